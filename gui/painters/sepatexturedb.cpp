/*
 * Builds the selector page: a grid of m_iRows x m_iColumns texture thumbnails (8 x 8 by default),
 * cell i showing engine slot FIRST_SLOT + i, above a row with the database controls and the close
 * button. Clicks and overlay-button signals reach the selector's slots through lambdas that carry
 * the cell index. The slots turn the index into a slot through the thumbnail's icon parameter and
 * call the window's user textures or their commands. After a successful change, InitGrid redraws
 * every cell and re-enables the database buttons. A 25 ms single-shot timer steps the grid's dim
 * value towards a target, keeping user-texture and corner cells opaque.
 */
#include "gui/painters/sepatexturedb.h"

#include "engine/core/RZ_math.h"
#include "gui/commands/usertexturecommands.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_widgetbase.h"
#include "model/sepabuffer.h"
#include "model/usertextures.h"
#include "runtime/themeicon.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Translates the key in the given context and wraps it as a kit tooltip; the keys are marked with
// QT_TRANSLATE_NOOP where they are declared.
QString TdbTip(const char* context, const char* key)
{
    return GUI::KitTooltip(QCoreApplication::translate(context, key));
}

}  // namespace

// ---- Database controls ----------------------------------------------------------------------

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* selector)
    : QWidget(selector), m_pSelector(selector)
{
    // Single-shot, so one leave folds the set buttons once; enterEvent stops it, so coming back
    // within 500 ms keeps them unfolded.
    m_HideTimer.setSingleShot(true);
    m_HideTimer.setInterval(500);
    connect(&m_HideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    CreateControls();
}

void CSePa_TextureDatabaseControls::CreateControls()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_pMain = new QPushButton(tr("Texturdatenbank"), this);
    m_pMain->setFixedSize(212, 34);
    m_pMain->setIcon(NevkoThemeIcon(QStringLiteral("SP_tdb")));
    m_pMain->setToolTip(TdbTip("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Database Controls"));
    // Clicking the main button unfolds the set buttons; Update then disables it until they fold
    // again.
    connect(m_pMain, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    row->addWidget(m_pMain);
    row->addSpacing(17);
    struct SDesc
    {
        const char* icon;
        const char* tip;
        void (CSePa_Selector::*slot)();
    };
    // The order fixes m_pButtons: 0 load, 1 save, 2 reset. Update and the
    // LoadButton/SaveButton/ResetButton accessors rely on these indices, and the loop below
    // assumes exactly three entries.
    static const SDesc descs[] = {
        {"SP_tdb_load", QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Load Database"),
         &CSePa_Selector::OnLoadSet},
        {"SP_tdb_save", QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Save Database"),
         &CSePa_Selector::OnSaveSet},
        {"SP_tdb_default",
         QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Reset Database"),
         &CSePa_Selector::OnResetSet},
    };
    for (int i = 0; i < 3; ++i)
    {
        m_pCapsules[i] = new GUI::CPushButtonHideCapsule(this);
        auto* b = new GUI::CPushButton(this, false);
        b->setFixedSize(68, 34);
        const QString icon = QLatin1String(descs[i].icon);
        // The "_disabled" theme icon is passed as the second icon next to the normal one.
        b->SetIcon(NevkoThemeIcon(icon), NevkoThemeIcon(icon + QStringLiteral("_disabled")));
        b->setToolTip(TdbTip("CSePa_TextureDatabaseControls", descs[i].tip));
        // Connected straight to the selector, so these buttons run OnLoadSet, OnSaveSet and
        // OnResetSet without passing through this widget.
        connect(b, &QPushButton::clicked, m_pSelector, descs[i].slot);
        m_pCapsules[i]->AddObject(b);
        m_pButtons[i] = b;
        row->addWidget(m_pCapsules[i]);
    }
    // Sets the folded start state: main button enabled, capsules hidden, set buttons disabled.
    Update();
}

void CSePa_TextureDatabaseControls::ShowSetControls(bool show)
{
    m_bShowSetControls = show;
    Update();
}

// Runs on every fold change and after each InitGrid, since save and reset depend on the selector's
// user-texture flag from the last refresh. A null selector counts as having no user texture.
void CSePa_TextureDatabaseControls::Update()
{
    m_pMain->setEnabled(!m_bShowSetControls);
    for (GUI::CPushButtonHideCapsule* capsule : m_pCapsules)
        capsule->ShowObject(m_bShowSetControls ? 0 : -1);
    const bool user = m_pSelector && m_pSelector->HasUserTextures();
    m_pButtons[0]->setEnabled(m_bShowSetControls);
    m_pButtons[1]->setEnabled(m_bShowSetControls && user);
    m_pButtons[2]->setEnabled(m_bShowSetControls && user);
}

// Indices outside 0..2 give false rather than reading past the capsule array.
bool CSePa_TextureDatabaseControls::IsSetButtonShown(int idx) const
{
    return idx >= 0 && idx < 3 && m_pCapsules[idx]->currentIndex() == 1;
}

void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent* event)
{
    m_HideTimer.stop();
    QWidget::enterEvent(event);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent* event)
{
    // A running timer is not restarted, so repeated leave events do not postpone the fold.
    if (!m_HideTimer.isActive())
        m_HideTimer.start();
    QWidget::leaveEvent(event);
}

void CSePa_TextureDatabaseControls::showEvent(QShowEvent* event)
{
    // Every show starts folded, with no pending fold left over from before.
    m_HideTimer.stop();
    ShowSetControls(false);
    QWidget::showEvent(event);
}

// ---- General controls -----------------------------------------------------------------------

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector* selector) : QWidget(selector)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* capsule = new GUI::CPushButtonHideCapsule(this);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(212, 34);
    m_pClose->setToolTip(TdbTip("CSePa_TextureGeneralControls", "tooltip Selective Painter Window Texture Close Selector"));
    // Goes to CSePa_Selector::OnClose, which re-emits the current slot before closing.
    connect(m_pClose, &QPushButton::clicked, selector, &CSePa_Selector::OnClose);
    capsule->AddObject(m_pClose);
    capsule->ShowObject(0);
    row->addWidget(capsule);
}

// ---- Selector -------------------------------------------------------------------------------

CSePa_Selector::CSePa_Selector(ISePa_Window* window, QWidget* parent) : QWidget(parent), m_pWindow(window)
{
    // The layout must exist before CreateGrid and CreateBottomControls, because both cast layout()
    // to QVBoxLayout; the grid is added first so the controls sit below it.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CreateGrid();
    CreateBottomControls();
    m_DimTimer.setSingleShot(true);
    // Single-shot; OnDimTimeot restarts it after each step until the dim value reaches its target.
    m_DimTimer.setInterval(25);
    connect(&m_DimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

void CSePa_Selector::CreateGrid()
{
    // With no rows or columns no grid widget is created, and ResizeGrid keeps the same guard.
    if (m_iRows < 1 || m_iColumns < 1)
        return;
    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pGrid, 0, Qt::AlignCenter);
    auto* grid = new QGridLayout(m_pGrid);
    grid->setSpacing(18);
    m_Thumbnails.clear();
    for (int row = 0; row < m_iRows; ++row)
        for (int column = 0; column < m_iColumns; ++column)
        {
            // Cells are numbered row by row: with 8 columns, row 1 column 2 is idx 10 and slot
            // 810.
            const int idx = m_Thumbnails.size();
            auto* thumbnail = new CSePa_TextureThumbnail(false, nullptr);
            m_Thumbnails.append(thumbnail);
            grid->addWidget(thumbnail, row, column);
            // The cell's slot sits in its icon parameter from the first refresh on.
            thumbnail->SetTexture(CSePa_Thumbnail::SIconParam(false, false, FIRST_SLOT + idx, Helper::SImageMetric()));
            // idx is captured by value, so each cell reports its own index. A plain click
            // (released) selects; the other three come from the overlay buttons.
            connect(thumbnail, &QPushButton::released, this, [this, idx] { OnTextureSelect(idx); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, this, [this, idx] { OnTextureLoad(idx); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigSave, this, [this, idx] { OnTextureSave(idx); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, this, [this, idx] { OnTextureDelete(idx); });
        }
}

void CSePa_Selector::CreateBottomControls()
{
    // Stretch factors are equal, so free width splits 1 : 2 : 1 around and between the two
    // controls.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    row->addStretch();
    row->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    row->addStretch();
    row->addStretch();
    row->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    row->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void CSePa_Selector::Init(int slot)
{
    // The slot is stored before the refresh, so the matching cell is drawn with the selection
    // frame.
    m_iSlot = slot;
    InitGrid();
}

void CSePa_Selector::InitGrid()
{
    // The line colour is packed as 0xRRGGBB; e.g. 0x336699 gives "rgb( 51, 102, 153 )".
    const unsigned int line = static_cast<unsigned int>(RZ_UI_GetLineColor(1));
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((line >> 16) & 0xFF)
                               .arg((line >> 8) & 0xFF)
                               .arg(line & 0xFF);
    const CUserTextures* textures = m_pWindow ? m_pWindow->UserTextures() : nullptr;
    // Rebuilt from scratch on each call from the cells that hold a user texture.
    m_bUserTextures = false;
    for (int i = 0; i < m_Thumbnails.size(); ++i)
    {
        CSePa_TextureThumbnail* cell = m_Thumbnails[i];
        const int slot = FIRST_SLOT + i;
        // Opacity returns to full on each refresh, whatever the dim value is.
        cell->SetOpacity(1.0f);
        // Only grids with more than 64 cells reach this; such cells are emptied and disabled.
        if (slot >= FIRST_SLOT + 64)
        {
            cell->Clear();
            cell->setEnabled(false);
            continue;
        }
        const bool user = textures && textures->SelectivePainterIsUserTexture(slot);
        m_bUserTextures = m_bUserTextures || user;
        const QString sheet = user ? border : QString();
        // The style sheet is only set when it changes, so a refresh does not restyle every cell.
        if (cell->styleSheet() != sheet)
            cell->setStyleSheet(sheet);
        // SetTexture resets the shown kind, so each cell renders its texture again even when its
        // slot is unchanged.
        cell->SetTexture(CSePa_Thumbnail::SIconParam(slot == m_iSlot, user, slot, Helper::SImageMetric()));
        cell->setEnabled(true);
    }
    m_pDatabaseControls->Update();
}

void CSePa_Selector::ResizeGrid()
{
    const QRect area = contentsRect();
    // 68 pixels of height stay free for the bottom controls.
    const int usable = area.height() - 68;
    if (area.width() <= 0 || usable <= 0 || m_iRows < 1 || m_iColumns < 1)
        return;
    // The smaller of width per column and height per row, less the 18-pixel grid spacing. For an
    // 800 x 700 area and 8 x 8: usable 632, min(100, 79) - 18 = 61.
    const int side = std::min(area.width() / m_iColumns, usable / m_iRows) - 18;
    if (side <= 0)
        return;
    for (CSePa_TextureThumbnail* cell : m_Thumbnails)
        cell->SetFixedSize(Helper::CSize(side, side));
}

void CSePa_Selector::Reset()
{
    for (CSePa_TextureThumbnail* cell : m_Thumbnails)
        cell->SetButtonsVisible(false);
}

bool CSePa_Selector::IsCornerTexture(int idx) const
{
    // For the default 8 x 8 grid these are cells 0, 7, 63 and 56.
    return idx == 0 || idx == m_iColumns - 1 || idx == m_iColumns * m_iRows - 1 || idx == (m_iColumns - 1) * m_iRows;
}

void CSePa_Selector::SetGridOpacity()
{
    for (int i = 0; i < m_Thumbnails.size(); ++i)
    {
        CSePa_TextureThumbnail* cell = m_Thumbnails[i];
        // User textures and corner cells stay fully opaque; only the other cells take the dim
        // value.
        const bool full = cell->IconParam().bUserTexture || IsCornerTexture(i);
        cell->SetOpacity(full ? 1.0f : m_fOpacity);
    }
}

void CSePa_Selector::SetGridOpacityTarget(float target)
{
    m_fOpacityTarget = target;
    m_DimTimer.start();
}

void CSePa_Selector::OnDimTimeot()
{
    // Reaching the target ends the timer chain, because the timer is not restarted.
    if (m_fOpacity == m_fOpacityTarget)
        return;
    // Steps of 0.2, clamped to the target: from 1 towards 0.3 the values are 0.8, 0.6, 0.4, then
    // 0.3, four ticks of about 25 ms.
    if (m_fOpacity < m_fOpacityTarget)
        m_fOpacity = std::min(m_fOpacity + 0.2f, m_fOpacityTarget);
    else
        m_fOpacity = std::max(m_fOpacity - 0.2f, m_fOpacityTarget);
    SetGridOpacity();
    update();
    m_DimTimer.start();
}

void CSePa_Selector::OnTextureSelect(int idx)
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(idx));
    // Closes even for an invalid index; the slot is only emitted for a valid cell.
    if (IsValidIdx(idx))
        emit SigTextureSelect(SlotOf(idx));
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int idx)
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnTextureLoad() -> %1").arg(idx));
    CUserTextureCommands* commands = m_pWindow ? m_pWindow->UserTextureCommands() : nullptr;
    if (!IsValidIdx(idx) || !commands)
        return;
    // An empty path makes the commands ask for the picture (and how its edges are to match).
    SePa_Log(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1").arg(SlotOf(idx)));
    // A result of 0 means the texture was created, and only then are the cells refreshed.
    if (commands->SelectivePainterLoadAndCreateUserTexture(QString(), SlotOf(idx)) == 0)
        InitGrid();
}

void CSePa_Selector::OnTextureSave(int idx)
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnTextureSave() -> %1").arg(idx));
    CUserTextureCommands* commands = m_pWindow ? m_pWindow->UserTextureCommands() : nullptr;
    if (!IsValidIdx(idx) || !commands)
        return;
    SePa_Log(QStringLiteral("CSePa_Selector::OnTextureSave() -> Index: %1").arg(SlotOf(idx)));
    // The grid shows nothing new after an export, so there is no refresh and the result is
    // ignored.
    commands->SelectivePainterSaveUserTextureAsImage(QString(), SlotOf(idx));
}

void CSePa_Selector::OnTextureDelete(int idx)
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnTextureDelete() -> %1").arg(idx));
    CUserTextures* textures = m_pWindow ? m_pWindow->UserTextures() : nullptr;
    if (!IsValidIdx(idx) || !textures)
        return;
    SePa_Log(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(SlotOf(idx)));
    // On success the engine textures are updated before the refresh, so the cell renders the
    // slot's new content.
    if (textures->SelectivePainterRemoveUserTexture(SlotOf(idx)) == 0)
    {
        textures->SelectivePainterUpdateTextures();
        InitGrid();
    }
}

void CSePa_Selector::OnLoadSet()
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnLoadSet()"));
    CUserTextureCommands* commands = m_pWindow ? m_pWindow->UserTextureCommands() : nullptr;
    // The question comes before the file dialog. A non-null commands pointer implies the window
    // exists, so m_pWindow is not null here.
    if (!commands ||
        !m_pWindow->AskSafetyQuestion(this, tr("Texturdatenbank laden"),
                                      tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein")))
        return;
    const QString path = commands->TextureDatabaseLoadFileDialog();
    // An empty path means the dialog was cancelled; a non-zero load result leaves the grid as it
    // was.
    if (path.isEmpty() || commands->SelectivePainterLoadTextureDatabase(path) != 0)
        return;
    InitGrid();
    // Hides every thumbnail's overlay buttons once the new set is shown.
    Reset();
}

void CSePa_Selector::OnSaveSet()
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnSaveSet()"));
    CUserTextureCommands* commands = m_pWindow ? m_pWindow->UserTextureCommands() : nullptr;
    if (!commands)
        return;
    // Saving replaces nothing in the program, so there is no question; an empty path skips the
    // save.
    const QString path = commands->TextureDatabaseSaveFileDialog();
    if (!path.isEmpty())
        commands->SelectivePainterSaveTextureDatabase(path);
}

void CSePa_Selector::OnResetSet()
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnResetSet()"));
    CUserTextures* textures = m_pWindow ? m_pWindow->UserTextures() : nullptr;
    if (!textures ||
        !m_pWindow->AskSafetyQuestion(this, tr("Texturdatenbank zurücksetzen"),
                                      tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                                      tr("Nein")))
        return;
    // Removes every user texture and updates the engine textures; the refresh then turns save and
    // reset off.
    textures->SelectivePainterRemoveAllUserTextures();
    textures->SelectivePainterUpdateTextures();
    InitGrid();
    Reset();
}

void CSePa_Selector::OnClose()
{
    SePa_Log(QStringLiteral("CSePa_Selector::OnClose()"));
    // Re-emitting the slot the selector opened with hands the unchanged choice back; -1 emits
    // nothing.
    if (m_iSlot >= 0)
        emit SigTextureSelect(m_iSlot);
    emit SigClose();
}

void CSePa_Selector::resizeEvent(QResizeEvent* event)
{
    SePa_Log(QStringLiteral("CSePa_Selector::resizeEvent()"));
    ResizeGrid();
    QWidget::resizeEvent(event);
}

void CSePa_Selector::showEvent(QShowEvent* event)
{
    SePa_Log(QStringLiteral("CSePa_Selector::showEvent()"));
    ResizeGrid();
    // A show starts undimmed at once, without stepping.
    m_fOpacity = 1.0f;
    m_fOpacityTarget = 1.0f;
    SetGridOpacity();
    QWidget::showEvent(event);
}

void CSePa_Selector::hideEvent(QHideEvent* event)
{
    SePa_Log(QStringLiteral("CSePa_Selector::hideEvent()"));
    // Stops any dimming still in progress so it does not go on while hidden.
    m_DimTimer.stop();
    QWidget::hideEvent(event);
}
