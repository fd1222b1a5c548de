// Presets dock: construction, the title area, the tiles and their sources, layout,
// scrolling and selection.
#include "gui/docks/hdrpresetsdockwidget.h"

#include <QDir>

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <iostream>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/presetsdockhost.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/addons.h"
#include "model/hdrstatistic.h"
#include "model/postprocessing.h"
#include "platform/externalapps.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

// Set at the end of the constructor, once the tiles exist and the tag box is filled; the
// destructor clears it only while it still points at this dock.
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

namespace {

// The preset format generation of the system presets' names.
constexpr int kPresetGeneration = 3;

// Writes " <ms> ms - <step>" and starts the next step's clock.
void LogStep(double& start, const char* step)
{
    // The elapsed time since start is truncated to whole milliseconds; resetting start makes each
    // logged step measure only itself.
    std::cout << " " << int(RZ_UI_CalcTimeDifference(start)) << " ms - " << step << std::endl;
    start = RZ_UI_GetActualTime();
}

}  // namespace

// Builds in this order: frame, title area, tile scroll area, tiles from the system, add-on and
// user folders, connections, tag box, selection reset, a neutral tile if none was created, filter
// buttons, visibility. An empty userFolder falls back to HDRCollapsible::UserFolder().
HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                           IPresetsDockHost* host, const CAddonTable* addons,
                                           const QString& userFolder)
    : HDRDockWidget(title, parent, flags), m_pHost(host),
      m_sUserFolder(userFolder.isEmpty() ? HDRCollapsible::UserFolder() : userFolder)
{
    // The user and add-on paths are built by plain concatenation, so the folder must end in a
    // slash: "/home/u" becomes "/home/u/", and "nevkopp_vu_a.ini" then gives
    // "/home/u/nevkopp_vu_a.ini".
    if (!m_sUserFolder.endsWith(QLatin1Char('/')))
        m_sUserFolder += QLatin1Char('/');
    double start = RZ_UI_GetActualTime();
    // A repeating 20 ms timer that drives createOnePreview once connected below; it is only
    // configured here, not started.
    m_PreviewTimer.setSingleShot(false);
    m_PreviewTimer.setInterval(20);

    // 2. The dock base's frame.
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    ContentLayout()->setContentsMargins(5, 11, 5, 11);
    // Both scroll bars of the base scroll area are off; vertical scrolling of the tiles is done by
    // the inner preset scroll area created below.
    ScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }"),
        2147483647));
    setMinimumHeight(300);

    // 3, 4. Title area and the tile area below it.
    CreateTitleWidget();
    // The title area goes into the content layout first, so it sits above the tile area.
    ContentLayout()->addWidget(m_pTitleWidget);
    m_pPresetScrollArea = new QScrollArea(this);
    m_pPresetScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPresetScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPresetScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The tile widget must be installed (setWidget below) before any tile is created, because
    // every tile is parented to m_pPresetScrollArea->widget().
    auto* tileWidget = new QWidget(m_pPresetScrollArea);
    m_pPresetGridLayout = new QGridLayout(tileWidget);
    m_pPresetGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With SetFixedSize the tile widget follows the size of the grid's content, so the scroll area
    // can scroll over all the tiles.
    m_pPresetGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetGridLayout->setSpacing(5);
    m_pPresetScrollArea->setWidget(tileWidget);
    ContentLayout()->addWidget(m_pPresetScrollArea);

    // 5 to 7. The three sources, in this order.
    CreateSystemPresetTiles();
    // A null add-on table gives no add-on tiles.
    if (addons)
        CreateAddonPresetTiles(*addons);
    CreateUserPresetTiles();

    // 8.
    start = RZ_UI_GetActualTime();
    ConnectToParent(parent);
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    LogStep(start, "Connect");
    // 9 to 13.
    FillFilterTagComboBoxFromPresets();
    LogStep(start, "FillFilterTagComboBoxFromPresets");
    g_pHDRPresetsDockWidget = this;
    // Clears every highlight, so with preset files present no tile is selected at this point; only
    // the neutral tile, when it is created, selects itself.
    resetLabelHighlights();
    CreateNeutralTileWhenEmpty();
    LogStep(start, "resetLabelHighlights");
    EnableFilterButtons();
    LogStep(start, "EnableFilterButtons");
    setAllVisibleStates();
    LogStep(start, "ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double start = RZ_UI_GetActualTime();
    // Stopped first, so createOnePreview cannot run on tiles that are being deleted.
    m_PreviewTimer.stop();
    // Tiles are deleted from last to first and their slots nulled; the vector keeps its size.
    for (int i = m_vTiles.size() - 1; i >= 0; --i) {
        delete m_vTiles[i];
        m_vTiles[i] = nullptr;
    }
    // Runs after every tile, and so every chain owned by a tile, has been deleted.
    CPostProcessing::DeleteBuffer();
    std::cout << "~HDRPresetsDockWidget: " << int(RZ_UI_CalcTimeDifference(start)) << " ms" << std::endl;
    // Another dock that has since taken the global pointer keeps it.
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

IPresetsDockHost& HDRPresetsDockWidget::Host() const
{
    // A null host falls back to IPresetsDockHost::Default().
    return m_pHost ? *m_pHost : IPresetsDockHost::Default();
}

void HDRPresetsDockWidget::SetHost(IPresetsDockHost* host)
{
    // Tiles created later receive m_pHost in CreateHDRPresetGroupBox; a null host is passed on as
    // null.
    m_pHost = host;
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->SetHost(host);
}

QString HDRPresetsDockWidget::SystemPresetsFolder()
{
    return nevko::platform::programSettingsFolder();
}

void HDRPresetsDockWidget::ConnectToParent(QWidget* parent)
{
    // The main window's preset slots; a parent without them (tests, a bare window) gets
    // no connection. Direct: the slot has run when the emitting call returns.
    if (!parent)
        return;
    // Each pair is the SIGNAL() string of one overload of updatePostProcessing and the bare slot
    // signature that indexOfSlot expects.
    static const char* const pairs[][2] = {
        {SIGNAL(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)),
         "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)"},
        {SIGNAL(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)),
         "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)"},
    };
    const QMetaObject* meta = parent->metaObject();
    for (const auto& pair : pairs) {
        // The two overloads are checked independently: a parent can get one, both or none of the
        // connections, and a missing slot is skipped rather than left to a failed connect.
        if (meta->indexOfSlot(pair[1]) < 0)
            continue;
        const QByteArray slot = QByteArray("1") + pair[1];  // the SLOT() form
        connect(this, pair[0], parent, slot.constData(), Qt::DirectConnection);
    }
}

// ---- Title area -----------------------------------------------------------------------

_QPushButton* HDRPresetsDockWidget::CreateCategoryButton(QWidget* parent, const QString& label,
                                                         const QString& key, int height)
{
    auto* button = new _QPushButton(label, key, parent);
    button->setFixedWidth(140);
    button->setCheckable(true);
    // Only the first button created ("Alle") starts checked, since the list is empty only then.
    button->setChecked(m_vFilterButtons.isEmpty());
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::cout << " Create Preset Category: " << label.toLocal8Bit().constData() << std::endl;
    // A height of 0 leaves the button's default height.
    if (height > 0)
        button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    // The label list stays parallel to m_vFilterButtons: the same index names the same button.
    m_slCategoryLabels << label;
    m_vFilterButtons.append(button);
    return button;
}

void HDRPresetsDockWidget::CreateTitleWidget()
{
    m_pTitleWidget = new QWidget(this);
    auto* column = new QVBoxLayout(m_pTitleWidget);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(2);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // A spacing below zero keeps the layout's default spacing; left aligns the row's widgets to
    // the left.
    auto row = [&](int spacing, bool left) {
        auto* line = new QHBoxLayout();
        line->setContentsMargins(0, 0, 0, 0);
        if (spacing >= 0)
            line->setSpacing(spacing);
        if (left)
            line->setAlignment(Qt::AlignLeft);
        column->addLayout(line);
        return line;
    };
    QHBoxLayout* line = row(16, false);
    line->addWidget(CreateCategoryButton(m_pTitleWidget, tr("Alle"), QString(), 20));
    line->addWidget(CreateCategoryButton(m_pTitleWidget, tr("Benutzer"), QStringLiteral("user"), 20));
    const struct {
        const char* label;
        const char* key;
    } categories[] = {{QT_TR_NOOP("Natürlich"), "natural"}, {QT_TR_NOOP("Farben"), "color"},
                      {QT_TR_NOOP("Monochrome"), "monochrome"}, {QT_TR_NOOP("3D"), "3d"},
                      {QT_TR_NOOP("Landschaft"), "landscape"}, {QT_TR_NOOP("Leuchten"), "glow"}};
    // Three rows of two category buttons; the bound 6 is the number of entries in categories.
    for (int i = 0; i < 6; i += 2) {
        line = row(16, false);
        for (int k = i; k < i + 2; ++k)
            line->addWidget(CreateCategoryButton(m_pTitleWidget, tr(categories[k].label),
                                                 QString::fromLatin1(categories[k].key), 0));
    }
    // The width the first category button has after its fixed width of 140; with that, the
    // favourites button is 284 wide, gallery and combiner 123, import and export 122.
    const int w = m_vFilterButtons.first()->width();
    line = row(16, false);
    _QPushButton* favourites =
        CreateCategoryButton(m_pTitleWidget, tr("Favouriten"), QStringLiteral("favourites"), 0);
    // Alle is 0, Benutzer 1 and the six categories 2 to 7, so favourites gets index 8.
    m_iFavouritesButtonIndex = m_vFilterButtons.size() - 1;
    favourites->setFixedSize(2 * w + 4, 18);
    favourites->setIcon(NevkoThemeIcon(QStringLiteral("PresetFavourite")));
    line->addWidget(favourites);

    auto iconButton = [&](const char* icon, int width, int height, const char* tooltip) {
        auto* button = new QPushButton(m_pTitleWidget);
        button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
        button->setFixedSize(width, height);
        button->setToolTip(GUI::KitTooltip(tr(tooltip)));
        return button;
    };
    auto textButton = [&](const QString& text, int width, int height, const char* tooltip) {
        auto* button = new QPushButton(text, m_pTitleWidget);
        button->setFixedSize(width, height);
        button->setToolTip(GUI::KitTooltip(tr(tooltip)));
        return button;
    };
    line = row(16, true);
    m_pGalleryButton = iconButton("Gallery", w - 17, 26, "tooltip Galerie erstellen");
    m_pBrowserButton = iconButton("HDRBrowser", 30, 26, "tooltip PresetBrowser erstellen");
    m_pCombineButton = iconButton("PresetCombiner", w - 17, 26, "tooltip Votreinstellungen kombinieren");
    connect(m_pGalleryButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::galleryButtonClicked);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);
    line->addWidget(m_pGalleryButton);
    line->addWidget(m_pBrowserButton);
    line->addWidget(m_pCombineButton);

    line = row(16, true);
    QPushButton* import = textButton(tr("Preset Import"), w - 18, 28, "Tooltip Preset Import");
    QPushButton* shop = iconButton("ShopPage", 32, 32, "Tooltip Shop");
    QPushButton* exportButton = textButton(tr("Preset Export"), w - 18, 28, "Tooltip Preset Export");
    import->setObjectName(QStringLiteral("PresetImportButton"));
    exportButton->setObjectName(QStringLiteral("PresetExportButton"));
    connect(import, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    connect(shop, &QPushButton::clicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    connect(exportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);
    line->addWidget(import);
    line->addWidget(shop);
    line->addWidget(exportButton);

    line = row(-1, false);
    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QStringLiteral("LineeditSearch"),
                                           m_pTitleWidget);
    m_pSearchLineEdit->setFixedSize(142, 24);
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearchLineEdit->setToolTip(GUI::KitTooltip(tr("Tooltip PP Preset Suchfilter")));
    // The filter is updated on every change of the text, each keystroke included.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    m_pFilterTagComboBox = new GUI::CComboBox(m_pTitleWidget, false);
    m_pFilterTagComboBox->setFixedSize(142, 24);
    m_pFilterTagComboBox->setMaxVisibleItems(20);
    m_pFilterTagComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    // Set before the signal below is connected, so this call does not reach
    // filterTagComboBoxIndexChanged; the items are added later by
    // FillFilterTagComboBoxFromPresets.
    m_pFilterTagComboBox->setCurrentIndex(1);
    m_pFilterTagComboBox->setToolTip(GUI::KitTooltip(tr("Tooltip PP Preset SearchTag Combobox")));
    connect(m_pFilterTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    line->addWidget(m_pSearchLineEdit);
    line->addSpacing(2);
    line->addWidget(m_pFilterTagComboBox);
}

// ---- Sources --------------------------------------------------------------------------

void HDRPresetsDockWidget::CreateSystemPresetTiles()
{
    double start = RZ_UI_GetActualTime();
    const QDir folder(SystemPresetsFolder());
    // Only files of the current generation match: "nevkopp_v3_x.ini" does, "nevkopp_v2_x.ini" does
    // not. They are sorted by name, and the tiles have no edit buttons.
    const QStringList names = folder.entryList({QStringLiteral("nevkopp_v%1_*.ini").arg(kPresetGeneration)},
                                               QDir::Files, QDir::Name);
    LogStep(start, "System getPresetsFromFolder");
    for (const QString& name : names)
        CreateHDRPresetGroupBox(folder.filePath(name), false);
    LogStep(start, "System CreatePresetGroupBoxes");
}

void HDRPresetsDockWidget::CreateAddonPresetTiles(const CAddonTable& addons)
{
    // The add-on presets are read from "<user folder>/Addons/settings/".
    const QDir folder(m_sUserFolder + QStringLiteral("Addons/") + QStringLiteral("settings/"));
    for (int index = 0; index < kAddonTableSize; ++index) {
        const QString prefix = addons.AddonGetPresetPrefix(index);
        // An empty prefix would make the pattern "*.ini" and match every file in the folder.
        if (!addons.AddonIsValid(index) || prefix.isEmpty())
            continue;
        double start = RZ_UI_GetActualTime();
        const QStringList names = folder.entryList({prefix + QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            // One list of used paths over all add-ons: a file two prefixes match gives one tile.
            const QString path = folder.filePath(name);
            if (m_AddonPresetPaths.contains(path))
                continue;
            m_AddonPresetPaths << path;
            CreateHDRPresetGroupBox(path, true);
        }
        // The log line names the add-on by its XML name.
        const QByteArray step = "Addon " + addons.AddonGetXmlName(index).toLocal8Bit() + " CreatePresetGroupBoxes";
        LogStep(start, step.constData());
    }
}

void HDRPresetsDockWidget::CreateUserPresetTiles()
{
    double start = RZ_UI_GetActualTime();
    const QDir folder(m_sUserFolder);
    // The "nevkopp_vu_" names carry the "_vu_" that marks a user preset for the tile, so these
    // tiles show their edit buttons.
    const QStringList names = folder.entryList({QStringLiteral("nevkopp_vu_*.ini")}, QDir::Files, QDir::Name);
    LogStep(start, "User getPresetsFromFolder");
    for (const QString& name : names)
        CreateHDRPresetGroupBox(m_sUserFolder + name, true);
    LogStep(start, "User CreatePresetGroupBoxes");
}

void HDRPresetsDockWidget::CreateNeutralTileWhenEmpty()
{
    // Without any preset file the post-processing stage still needs a preset to run: one
    // tile with an empty chain and no file, selected.
    if (!m_vTiles.isEmpty())
        return;
    // No settings path is set and the tile has no edit buttons; only the two labelClicked
    // connections and copy are made, so favourite, delete and move requests go nowhere.
    auto* tile = new HDRPresetGroupBox(m_pPresetScrollArea->widget(), false);
    tile->SetHost(m_pHost);
    // Nothing to reload without a file.
    tile->SetReloadButtonEnabledState(false);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    m_vTiles.append(tile);
    tile->SetLabelHighlight(true);
}

HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString& path, bool withEditButtons)
{
    auto* tile = new HDRPresetGroupBox(m_pPresetScrollArea->widget(), withEditButtons);
    tile->SetHost(m_pHost);
    tile->setToolTip(GUI::KitTooltip(tr("tooltip Preset Groupbox")));
    // The file is read before the tile is connected, and before the tile takes its size from the
    // first tile.
    tile->SetSettingsPath(path);
    // The preset is applied first, the highlights cleared afterwards; the tile then checks
    // its own label, so the clicked tile ends as the only selected one.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    // Every later tile takes the size the first tile has at that moment; the first tile itself is
    // not fixed here.
    if (!m_vTiles.isEmpty()) {
        const QRect first = m_vTiles.first()->geometry();
        tile->setFixedSize(first.width(), first.height());
    }
    m_vTiles.append(tile);
    return tile;
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox* tile = CreateHDRPresetGroupBox(FilePath, true);
    EnableFilterButtons();
    // Under the All or User filter the new tile is already eligible and only needs laying out.
    // Otherwise the User filter is clicked, and m_bSelectOnFilter set to false makes
    // SelectFirstVisiblePreset return at once during that click.
    if (IsFilterButtonChecked(eFilterAll) || IsFilterButtonChecked(eFilterUser)) {
        ReLayout();
    } else {
        m_bSelectOnFilter = false;
        m_vFilterButtons[eFilterUser]->click();
        m_bSelectOnFilter = true;
    }
    // Reads the file without asking and forces a recompute; its labelClicked applies the new
    // preset and selects it, so it and not the first visible tile ends selected.
    tile->reloadClicked(true, false);
    // The new tile was appended last, so the end of the scroll area shows it.
    ScrollToEnd();
}

HDRPresetGroupBox* HDRPresetsDockWidget::TileOfPath(const QString& path) const
{
    for (HDRPresetGroupBox* tile : m_vTiles) {
        // Exact comparison of paths; the first tile that matches wins, and none gives null.
        if (tile->PostProcessing()->GetSettingsPath() == path)
            return tile;
    }
    return nullptr;
}

// ---- Layout and scrolling -------------------------------------------------------------

void HDRPresetsDockWidget::ReLayout()
{
    if (m_vTiles.isEmpty())
        return;
    const int width = this->width();
    const int tileWidth = m_vTiles.first()->width();
    // Every tile leaves the grid; hidden tiles are not put back, and this code does not hide them.
    for (HDRPresetGroupBox* tile : m_vTiles)
        m_pPresetGridLayout->removeWidget(tile);
    // At least one column, also when the floating dock is narrower than a tile.
    const int columns = isFloating() ? std::max(1, width / (tileWidth + 8)) : 1;
    int k = 0;
    for (HDRPresetGroupBox* tile : m_vTiles) {
        if (!tile->m_bFilterVisible)
            continue;
        // k counts only visible tiles, so filtered-out tiles leave no gaps; with two columns the
        // fourth visible tile (k = 3) goes to row 1, column 1.
        m_pPresetGridLayout->addWidget(tile, k / columns, k % columns);
        tile->show();
        ++k;
    }
    m_pPresetGridLayout->setVerticalSpacing(20);
    m_pPresetGridLayout->activate();
    if (width - 12 > 0)
        m_pPresetScrollArea->setFixedWidth(width - 12);
    // Example: a docked dock 800 high with a 200-high title area gives 545; floating it gives 570.
    // Non-positive results leave the previous size.
    const int height = this->height() - m_pTitleWidget->height() - 55 + (isFloating() ? 25 : 0);
    if (height > 0)
        m_pPresetScrollArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    // Tiles are re-laid out on every resize, after the base class has handled it.
    ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    if (isVisible()) {
        if (isFloating()) {
            // Floating, the dock can grow without limit (16777215 is Qt's largest widget size);
            // docked, it stays 312 wide.
            setMinimumWidth(312);
            setMaximumWidth(16777215);
        } else {
            setFixedWidth(312);
        }
    }
    // Done before the base class handles the show.
    ContentWidget()->adjustSize();
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::ScrollToStart()
{
    m_pPresetScrollArea->horizontalScrollBar()->setValue(0);
    m_pPresetScrollArea->verticalScrollBar()->setValue(0);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pPresetScrollArea->horizontalScrollBar()->setValue(m_pPresetScrollArea->horizontalScrollBar()->maximum());
    m_pPresetScrollArea->verticalScrollBar()->setValue(m_pPresetScrollArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ScrollToActivePreset()
{
    if (m_vTiles.isEmpty())
        return;
    // Falls back to the first tile, even when the filters hide it, if no visible tile is
    // highlighted.
    HDRPresetGroupBox* target = m_vTiles.first();
    for (HDRPresetGroupBox* tile : m_vTiles) {
        if (tile->m_bFilterVisible && tile->IsHighlighted()) {
            target = tile;
            break;
        }
    }
    // Keeps a 50-pixel margin around the tile where possible.
    m_pPresetScrollArea->ensureWidgetVisible(target, 50, 50);
}

// ---- Selection ------------------------------------------------------------------------

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    // Only applies the preset; the tile's second connection clears the highlights and the tile
    // then checks its own label. With the direct connection to the main window, the preset has
    // been applied when this returns.
    emit updatePostProcessing(pPresetGroupBox->PostProcessing(), pPresetGroupBox);
}

// For callers outside the tiles: clears, applies, then highlights, the same end state as a click
// on the tile.
void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    emit updatePostProcessing(tile->PostProcessing(), tile);
    tile->SetLabelHighlight(true);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->m_bCalculated = false;
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    // Disabled while a new preset is being selected after a filter click; with no visible tile
    // nothing changes.
    if (!m_bSelectOnFilter || m_vTiles.isEmpty())
        return;
    for (HDRPresetGroupBox* tile : m_vTiles) {
        if (!tile->m_bFilterVisible)
            continue;
        // Only the first visible tile is selected and applied, and then scrolled into view.
        resetCalculatedStates();
        resetLabelHighlights();
        tile->SetLabelHighlight(true);
        labelClicked(tile);
        ScrollToActivePreset();
        return;
    }
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    // The first checked tile; null when none is selected.
    for (HDRPresetGroupBox* tile : m_vTiles) {
        if (tile->IsHighlighted())
            return tile;
    }
    return nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetPresetGroupBoxByTitle(const QString& title) const
{
    for (HDRPresetGroupBox* tile : m_vTiles) {
        // Exact title match; the first tile with that title wins.
        if (tile->title() == title)
            return tile;
    }
    return nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    // Three translated texts joined in order, ended by "</br>"; kept in m_sInfoText and copied to
    // text.
    m_sInfoText = tr("HDRPresetsDockWidget nevko") + tr("HDRPresetsDockWidget PresetCombiner") +
                  tr("HDRPresetsDockWidget PresetImportExport") + QStringLiteral("</br>");
    text = m_sInfoText;
}

// ---- Buttons of the title area --------------------------------------------------------

void HDRPresetsDockWidget::combineButtonClicked()
{
    // Counted in the local statistics and through the host's online counter before the dock
    // signals the request.
    CountStatistic(QStringLiteral("m_iPresetCombinerOpened"), 1);
    Host().OnlineStatisticCallCounter(QStringLiteral("0405_PresetCombiner"));
    emit combineClicked();
}

void HDRPresetsDockWidget::shopButtonClicked()
{
    Host().Homepage();
}
