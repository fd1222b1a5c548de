/*
 * Lets the user pick two presets from the presets dock and preview their combination as a new
 * preset. Each showing makes a fresh temporary folder and fills both selectors with the dock
 * presets that loaded; every selection writes both chosen chains into that folder, loads A's file
 * then B's into one CPostProcessing, and writes and shows the result in a third tile. Confirming
 * asks for a name and writes the result into a new dock preset file. done restores the info dock
 * text saved in showEvent and deletes the folder, so paths into it hold only between show and
 * done.
 */
#include "gui/windows/hdrpresetcombinewindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/presetsdockhost.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrexposurelabel.h"
#include "model/hdrstatistic.h"
#include "model/postprocessing.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

namespace {

// Fixed picture size of the result tile, which sits alone on the page's second row under the A and
// B columns.
constexpr int kResultWidth = 596;
constexpr int kResultHeight = 320;

}  // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock)
{
    setWindowIcon(NevkoThemeIcon(QStringLiteral("PresetCombine")));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    // Inserted at index 0 so the page and buttons come before whatever HDRInfoDialog already put
    // in its main layout.
    auto* content = new QVBoxLayout();
    m_pMainLayout->insertLayout(0, content);

    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("combine_addition"));
    auto* pageLayout = new QVBoxLayout(page);
    // SetFixedSize makes the page take its layout's size hint, so it is neither shrunk nor
    // stretched.
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pageLayout->setSpacing(20);
    // The style text passes through ReplaceStyleSheetCodes first; the .QWidget selector applies it
    // to plain QWidgets only, not to their subclasses.
    page->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }"), -1));

    // A column: the selector in a margin-free row, the tile beneath.
    auto column = [&](GUI::CComboBox*& selector, HDRPresetGroupBox*& tile, const QString& selectorTip,
                      const QString& tileTip) {
        // The lambda writes the new combo and tile into the referenced members and returns the
        // column for the caller to place.
        auto* layout = new QVBoxLayout();
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        selector = new GUI::CComboBox(page, false);
        selector->setMaxVisibleItems(15);
        selector->setToolTip(GUI::KitTooltip(selectorTip));
        row->addWidget(selector);
        layout->addLayout(row);
        tile = new HDRPresetGroupBox(page, true);
        tile->setToolTip(GUI::KitTooltip(tileTip));
        layout->addWidget(tile);
        return layout;
    };
    auto* first = new QHBoxLayout();
    first->addLayout(column(m_pPresetSelectorA, m_pPresetGroupBoxA, tr("PostProcessing Preset A"),
                            tr("tooltip Preset Groupbox A")));
    first->addSpacing(10);
    auto* plus = new QLabel(page);
    plus->setPixmap(NevkoThemeIcon(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    first->addWidget(plus);
    first->addSpacing(10);
    first->addLayout(column(m_pPresetSelectorB, m_pPresetGroupBoxB, tr("PostProcessing Preset B"),
                            tr("tooltip Preset Groupbox B")));
    pageLayout->addLayout(first);

    auto* second = new QHBoxLayout();
    second->setAlignment(Qt::AlignCenter);
    m_pPresetGroupBoxResult = new HDRPresetGroupBox(page, true);
    m_pPresetGroupBoxResult->setToolTip(GUI::KitTooltip(tr("tooltip Preset Groupbox Result")));
    m_pPresetGroupBoxResult->PictureLabel()->SetFixedSize(kResultWidth, kResultHeight);
    second->addWidget(m_pPresetGroupBoxResult);
    pageLayout->addLayout(second);

    // All three tiles only display: not checkable, no buttons, and linked to the dock's host when
    // there is a dock.
    for (HDRPresetGroupBox* tile : {m_pPresetGroupBoxA, m_pPresetGroupBoxB, m_pPresetGroupBoxResult}) {
        tile->PictureLabel()->SetCheckable(false);
        tile->HideAllButtons();
        if (m_pPresetsDock)
            tile->SetHost(&m_pPresetsDock->Host());
    }

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(page, tr("Addieren"));
    content->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout();
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons->addWidget(spacer);
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(GUI::KitTooltip(tr("Kombinieren ausführen")));
    SetButtonStyleApply(m_pConfirmButton);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(GUI::KitTooltip(tr("Kombinieren abbrechen")));
    SetButtonStyleCancel(m_pCancelButton);
    buttons->addWidget(m_pConfirmButton);
    buttons->addWidget(m_pCancelButton);
    content->addLayout(buttons);

    // Both selectors share one slot, which rebuilds all three tiles from the current pair; its
    // index argument is not used.
    connect(m_pPresetSelectorA, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetCombineWindow::presetSelected);
    connect(m_pPresetSelectorB, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetCombineWindow::presetSelected);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);

    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

QString HDRPresetCombineWindow::ResultPath() const
{
    // Empty while no temporary folder exists, that is before the first show and after done.
    return m_pTempFolder ? m_pTempFolder->filePath(QStringLiteral("_result.ini")) : QString();
}

QString HDRPresetCombineWindow::TempPathA() const
{
    return m_pTempFolder ? m_pTempFolder->filePath(QStringLiteral("_tempA.ini")) : QString();
}

QString HDRPresetCombineWindow::TempPathB() const
{
    return m_pTempFolder ? m_pTempFolder->filePath(QStringLiteral("_tempB.ini")) : QString();
}

void HDRPresetCombineWindow::CloseControlled()
{
    // reject() only when visible, so calling this on a hidden dialog does nothing.
    if (isVisible())
        reject();
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    const SHost& host = Host();
    // Saved here and put back in done, since tabChanged replaces the info dock text while the
    // dialog is open.
    m_sSavedInfoText = host.infoDockHtml ? host.infoDockHtml() : QString();
    // setCurrentIndex(0) on the current tab emits nothing, so tab 0 is refreshed by a direct call
    // instead.
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);

    m_bConfirmed = false;
    // A fresh folder for each showing; assigning the new one deletes any previous folder with its
    // files.
    m_pTempFolder = std::make_unique<QTemporaryDir>();

    {
        // Blocked so that clear(), addItem and setCurrentIndex do not run presetSelected on
        // half-filled lists; it is called once below.
        const QSignalBlocker blockA(m_pPresetSelectorA);
        const QSignalBlocker blockB(m_pPresetSelectorB);
        m_pPresetSelectorA->clear();
        m_pPresetSelectorB->clear();
        int selected = 0;
        for (int i = 0; m_pPresetsDock && i < m_pPresetsDock->PresetCount(); ++i) {
            HDRPresetGroupBox* tile = m_pPresetsDock->GetPresetGroupBox(unsigned(i));
            // Presets that failed to load are left out, so a combo row and a dock index can
            // differ; the dock index is kept as item data. Example: with dock presets 0, 1, 2 and
            // 1 failed, rows 0 and 1 carry 0 and 2.
            if (tile->m_bLoadFailed)
                continue;
            m_pPresetSelectorA->addItem(QIcon(), tile->title(), i);
            m_pPresetSelectorB->addItem(QIcon(), tile->title(), i);
            // When several are highlighted, the last one becomes A's choice; B always starts at
            // the first row.
            if (tile->IsHighlighted())
                selected = m_pPresetSelectorA->count() - 1;
        }
        m_pPresetSelectorA->setCurrentIndex(selected);
        m_pPresetSelectorB->setCurrentIndex(0);
    }
    presetSelected(0);
    // The selector widths follow the tiles, which presetSelected has just filled.
    m_pPresetSelectorA->setFixedWidth(m_pPresetGroupBoxA->width());
    m_pPresetSelectorB->setFixedWidth(m_pPresetGroupBoxB->width());

    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::ShowTile(HDRPresetGroupBox* tile, const QString& path)
{
    tile->SetSettingsPath(path);
    tile->HideAllButtons();
    tile->UpdatePostProcessingInternal();
}

void HDRPresetCombineWindow::ClearTiles()
{
    for (HDRPresetGroupBox* tile : {m_pPresetGroupBoxA, m_pPresetGroupBoxB, m_pPresetGroupBoxResult}) {
        tile->ClearLabel();
        tile->setTitle(QString());
    }
}

void HDRPresetCombineWindow::presetSelected(int /*index*/)
{
    // With no dock, no temporary folder or an empty list, confirm is disabled and the tiles are
    // emptied.
    const bool offered = m_pPresetsDock && m_pTempFolder && m_pPresetSelectorA->count() > 0;
    m_pConfirmButton->setEnabled(offered);
    if (!offered) {
        ClearTiles();
        return;
    }
    const int a = m_pPresetSelectorA->currentData().toInt();
    const int b = m_pPresetSelectorB->currentData().toInt();
    const int count = m_pPresetsDock->PresetCount();
    // The stored dock indices are checked against the dock's current count before use.
    if (a < 0 || a >= count || b < 0 || b >= count) {
        m_pConfirmButton->setEnabled(false);
        ClearTiles();
        return;
    }
    CPostProcessing* chainA = m_pPresetsDock->GetPresetGroupBox(unsigned(a))->PostProcessing();
    CPostProcessing* chainB = m_pPresetsDock->GetPresetGroupBox(unsigned(b))->PostProcessing();
    const QString pathA = TempPathA();
    const QString pathB = TempPathB();
    const QString result = ResultPath();
    // Both chains go to files first; the tiles and the combination read them back from there.
    chainA->ToSettings(pathA, false);
    chainB->ToSettings(pathB, false);
    ShowTile(m_pPresetGroupBoxA, pathA);
    ShowTile(m_pPresetGroupBoxB, pathB);

    // Any earlier result file is removed before the new one is written.
    QFile::remove(result);
    CPostProcessing combined;
    combined.FromSettings(pathA);
    // A's file is loaded first and B's second into the same chain; the name joins both display
    // names with " + ".
    combined.FromSettings(pathB);
    combined.SetDisplayName(chainA->GetDisplayName() + QStringLiteral(" + ") + chainB->GetDisplayName());
    combined.SetCategory(QStringLiteral("user"));
    // A stamp of its own, so that the new preset is never taken for one of the dock's.
    const uint32_t now = uint32_t(std::max<qint64>(1, QDateTime::currentSecsSinceEpoch()));
    combined.SetTimeStamp(m_pPresetsDock->FreeTimeStamp(now));
    combined.ToSettings(result, false);
    ShowTile(m_pPresetGroupBoxResult, result);
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    const SHost& host = Host();
    // Only tab 0 has an info text; the dialog's own info browser then mirrors whatever the dock
    // now holds.
    if (index == 0 && host.updateInfoDock)
        host.updateInfoDock(tr("HDRPresetCombineWindow Addition"));
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(host.infoDockHtml ? host.infoDockHtml() : QString());
}

void HDRPresetCombineWindow::confirmClicked()
{
    // The enabled state doubles as the sign that presetSelected produced a valid result.
    if (!m_pPresetsDock || !m_pConfirmButton->isEnabled())
        return;
    IPresetsDockHost& host = m_pPresetsDock->Host();
    CPostProcessing* result = m_pPresetGroupBoxResult->PostProcessing();
    QString name;
    // Cancelling the name prompt leaves the dialog open and writes nothing.
    if (!host.AskText(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                      result->GetDisplayName(), &name))
        return;
    // The name goes into the result tile's chain, which is what gets written below.
    result->SetDisplayName(name);
    // Only now does the combination become a user preset, under the next free name.
    const QString path = m_pPresetsDock->CreateNewPresetFile();
    // A preset file that was created but could not be written is removed, and the dialog stays
    // open after the message.
    if (path.isEmpty() || !result->ToSettings(path, false)) {
        if (!path.isEmpty())
            QFile::remove(path);
        host.ShowMessage(this, tr("Voreinstellungen kombinieren"),
                         tr("Die kombinierte Voreinstellung konnte nicht geschrieben werden."), true);
        return;
    }
    // Set before close() so it is already true while the dialog ends; the new preset file lies
    // outside the temporary folder that ending deletes.
    m_bConfirmed = true;
    close();
    CountStatistic(QStringLiteral("m_iPresetCreated"), 1);
    // The dock builds the preset from the written file only after the window has closed.
    m_pPresetsDock->createNewPresetFromFilePath(path);
}

void HDRPresetCombineWindow::cancelClicked()
{
    close();
}

void HDRPresetCombineWindow::done(int result)
{
    const SHost& host = Host();
    // Restores the text saved in showEvent whether or not the dialog was confirmed.
    if (host.updateInfoDock)
        host.updateInfoDock(m_sSavedInfoText);
    // The tiles let go of the temporary files before they go.
    for (HDRPresetGroupBox* tile : {m_pPresetGroupBoxA, m_pPresetGroupBoxB, m_pPresetGroupBoxResult})
        tile->PostProcessing()->SetSettingsPath(QString());
    // Resetting deletes the temporary folder with its ini files; the next showEvent makes a new
    // one.
    m_pTempFolder.reset();
    HDRInfoDialog::done(result);
}
