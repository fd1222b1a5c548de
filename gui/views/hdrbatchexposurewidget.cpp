/*
 * Shows one batch exposure series as a group box: up to 40 rows of 25 small thumbnails, a larger
 * preview of the last image and a context menu. The widget owns its CExposureSeries;
 * AddExposureBatch and RemoveExposureBatch change it and call RefreshExposureSeries, which
 * rebuilds the thumbnails only at thinning steps unless forced and then renews the title. Hovering
 * shows a thumbnail in HDRBatchWindow's preview label through statics shared by every series
 * widget. Menu entries emit signals for the window, carrying the label found when the menu was
 * prepared. Mode 0 makes the box checkable; mode 1 makes thumbnails checkable.
 */
#include "gui/views/hdrbatchexposurewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/batchnames.h"
#include "model/exposure.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

namespace
{

const int kAllStyleGroups = 0xFFFF;
// The thumbnail grid holds at most 25 x 40 = 1000 labels; EnsureLabels and the paste check both
// use this cap.
const int kLabelsPerRow = 25;
const int kRows = 40;
const int kMaxLabels = kLabelsPerRow * kRows;

// %1 to %3 take the background's RGB through arg; the STYLE_ codes are replaced by
// ReplaceStyleSheetCodes.
const char* const kThumbnailStyle =
    "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "background: rgb(%1, %2, %3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  "
    "background: #STYLE_MAINCOLOR-2; } QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }";

const char* const kPreviewStyle =
    "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "background: #STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; "
    "background: #STYLE_MAINCOLOR-2; }";

}  // namespace

// ---- thumbnail and preview labels -----------------------------------------------------------

_HDRExposureLabel::_HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags)
    : HDRExposureLabel(parent, flags)
{
    setScaledContents(true);
}

void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    // Without a pixmap nothing is painted, not even the base label's frame.
    if (picture.isNull())
        return;
    // The picture is fitted into the label less one pixel on each side, keeping its aspect, then
    // centred; a 300 x 200 picture in a 27 x 22 label becomes 25 x 16, drawn at (1, 3).
    const QPixmap scaled = picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

HDRPreviewLabel::HDRPreviewLabel(QWidget* parent, Qt::WindowFlags flags) : _HDRExposureLabel(parent, flags) {}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The signal goes out before the base label handles the double click.
    emit SigDoubleClicked();
    HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---- the series widget ----------------------------------------------------------------------

HDRBatchExposureWidget::HDRBatchExposureWidget(int mode) : QGroupBox(nullptr), m_iMode(mode)
{
    // Only mode 0 gets a check box, and it starts checked.
    setCheckable(mode == 0);
    setChecked(true);
    setToolTip(GUI::KitTooltip(mode == 0 ? tr("gefundene Belichtungsreihe nevko")
                                         : tr("gefundene Belichtungsreihe nevko Browser")));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    m_pThumbnailColumn = new QVBoxLayout();
    m_pThumbnailColumn->setSpacing(0);
    outer->addLayout(m_pThumbnailColumn);
    // Reserving the full cap keeps appends from reallocating the label list.
    m_vecExposureLabels.reserve(kMaxLabels);
    // Refreshes show at least this many thumbnails, three rows, even for shorter series.
    m_iNumVisibleLabels = 75;
    // All 40 rows exist from the start (empty layouts cost nothing); their labels are made
    // when a refresh first needs them.
    for (int r = 0; r < kRows; ++r) {
        auto* row = new QHBoxLayout();
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->setSpacing(-1);
        m_pThumbnailColumn->addLayout(row);
        m_vecRows.append(row);
    }
    // Only the first row's labels exist and show now; EnsureLabels makes the rest when a refresh
    // needs them.
    EnsureLabels(kLabelsPerRow);
    for (int k = 0; k < kLabelsPerRow; ++k)
        m_vecExposureLabels[k]->show();

    // Fixed gap between the thumbnail grid and the preview.
    outer->addSpacing(25);
    m_pSeriesPreviewLabel = new HDRPreviewLabel(this);
    outer->addWidget(m_pSeriesPreviewLabel);
    m_pSeriesPreviewLabel->setFixedSize(84, 68);
    m_pSeriesPreviewLabel->setStyleSheet(ReplaceStyleSheetCodes(QString::fromLatin1(kPreviewStyle), kAllStyleGroups));
    m_pSeriesPreviewLabel->SetCheckable(false);
    connect(m_pSeriesPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pSeriesPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pSeriesPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this,
            &HDRBatchExposureWidget::OnPreviewDoubleClicked);

    // Each action gets a themed icon and translated text; QT_TR_NOOP only marks the literal for
    // translation, tr translates it here. Every action goes to contextMenuClicked, which tells
    // them apart by sender.
    const auto action = [this](const char* icon, const char* text) {
        auto* a = new QAction(NevkoThemeIcon(QString::fromLatin1(icon)), tr(text), this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pActionOpenAsProject = action("BatchSeriesLoad", QT_TR_NOOP("Als Projekt öffnen"));
    m_pActionDeactivate = action("BatchSeriesDeactivate", QT_TR_NOOP("Belichtungsreihe deaktivieren"));
    m_pActionRemoveSeries = action("BatchSeriesDelete", QT_TR_NOOP("Belichtungsreihe entfernen"));
    m_pActionMoveToNewSeries = action("BatchSeriesNew", QT_TR_NOOP("Bild in neue Reihe verschieben"));
    m_pActionCut = action("BatchImageCut", QT_TR_NOOP("Bild ausschneiden"));
    m_pActionPaste = action("BatchImagePaste", QT_TR_NOOP("Bild einfügen"));
    m_pActionRemoveImage = action("BatchImageDelete", QT_TR_NOOP("Bild entfernen"));

    // A batch series is never the main series: it leaves g_pExposureSeries alone.
    m_pExposureSeries = new CExposureSeries(false);
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    DeleteExposureSeries();
}

void HDRBatchExposureWidget::EnsureLabels(int count)
{
    // Label k goes into row k / 25, so label 60 lands in row 2; new labels start hidden.
    count = std::min(count, kMaxLabels);
    for (int k = m_vecExposureLabels.size(); k < count; ++k) {
        auto* label = new _HDRExposureLabel(this);
        m_vecRows[k / kLabelsPerRow]->addWidget(label);
        label->setFixedSize(27, 22);
        label->setLineWidth(0);
        label->SetCheckable(false);
        label->hide();
        m_vecExposureLabels.append(label);
        // Direct connections run the hover slots inside the label's own emit call.
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered, Qt::DirectConnection);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
    }
}

int HDRBatchExposureWidget::ImageLabelCount() const
{
    // Only images that have a label count; images past the label count get none.
    const int n = m_pExposureSeries ? m_pExposureSeries->GetCount() : 0;
    return std::min<int>(n, m_vecExposureLabels.size());
}

QPixmap HDRBatchExposureWidget::ImagePixmap(int index) const
{
    // value returns null for an index outside the list, which gives an empty pixmap.
    const CExposure* image = m_pExposureSeries->m_vecExposures.value(index);
    if (!image || !image->m_pPreviewBuffer)
        return QPixmap();
    return IExposure::CreatePixmap(image->m_pPreviewBuffer, image->m_uiPreviewWidth, image->m_uiPreviewHeight,
                                   image->m_uiPreviewWidth, image->m_uiPreviewHeight);
}

int HDRBatchExposureWidget::RefreshStep(int n)
{
    // Returns the step of the first bound not below n; n = 25 gives 7, so 25 images skip the
    // rebuild and 28 do it; beyond 499 every hundredth count rebuilds.
    static const int kBounds[][2] = {{1, 1},   {3, 2},   {9, 4},    {19, 5},   {29, 7},  {49, 10},
                                     {79, 15}, {119, 20}, {149, 30}, {299, 50}, {499, 75}};
    for (const auto& bound : kBounds)
        if (n <= bound[0])
            return bound[1];
    return 100;
}

void HDRBatchExposureWidget::RefreshExposureSeries(bool force)
{
    if (!m_pExposureSeries)
        return;
    const int n = m_pExposureSeries->GetCount();
    // Rebuilds when forced or when the count is a multiple of its step; otherwise the thumbnails
    // stay as they were.
    if (force || n % RefreshStep(n) == 0) {
        // Labels for every image, or at least the visible minimum.
        EnsureLabels(std::max(n, m_iNumVisibleLabels));
        // Every label is first cleared, unstyled and unchecked, and hidden beyond the visible
        // count.
        for (int k = 0; k < m_vecExposureLabels.size(); ++k) {
            HDRExposureLabel* label = m_vecExposureLabels[k];
            label->setStyleSheet(QString());
            label->clear();
            label->setLineWidth(0);
            label->setVisible(k < m_iNumVisibleLabels);
            label->SetCheckable(false);
        }
        // The style is built once for all thumbnails of this rebuild.
        const QString style = ReplaceStyleSheetCodes(
            QString::fromLatin1(kThumbnailStyle).arg(46).arg(46).arg(46), kAllStyleGroups);
        for (int j = 0; j < n; ++j) {
            HDRExposureLabel* label = m_vecExposureLabels[j];
            label->setStyleSheet(style);
            label->setPixmap(ImagePixmap(j));
            label->setLineWidth(2);
            label->show();
            // In mode 1 each rebuild leaves every thumbnail checkable and unchecked.
            if (m_iMode == 1) {
                label->SetCheckable(true);
                label->SetChecked(false);
            }
        }
        if (n > 0) {
            // The preview shows the last image; a null pixmap keeps the previous preview.
            const QPixmap last = ImagePixmap(n - 1);
            if (!last.isNull())
                m_pSeriesPreviewLabel->setPixmap(last);
        }
    }
    // The title is renewed on every call with images, even when the thumbnails are not rebuilt.
    if (n > 0)
        GenerateFileName();
}

bool HDRBatchExposureWidget::AddExposureBatch(CExposureBatch* exposure)
{
    if (!m_pExposureSeries)
        return false;
    const int before = m_pExposureSeries->GetCount();
    m_pExposureSeries->AddExposure(exposure);
    // Success is judged by the count growing; when it does not, there is no refresh and false is
    // returned.
    if (m_pExposureSeries->GetCount() <= before)
        return false;
    RefreshExposureSeries(false);
    return true;
}

CExposureBatch* HDRBatchExposureWidget::RemoveExposureBatch(HDRExposureLabel* label, bool deleteIt)
{
    const int n = ImageLabelCount();
    int index = -1;
    // Only labels that show an image are searched.
    for (int i = 0; i < n; ++i)
        if (m_vecExposureLabels[i] == label)
            index = i;
    if (index < 0)
        return nullptr;
    auto* image = static_cast<CExposureBatch*>(m_pExposureSeries->m_vecExposures[index]);
    // The window computes a new preview (fusion included) after every change, so the
    // series only re-chooses its master here; force allows taking the master out.
    m_pExposureSeries->RemoveNoCalcHDR(image, deleteIt, true);
    RefreshExposureSeries(false);
    // With deleteIt the image is gone and null comes back; otherwise the removed image is
    // returned.
    return deleteIt ? nullptr : image;
}

void HDRBatchExposureWidget::DeleteExposureSeries()
{
    delete m_pExposureSeries;
    // Null afterwards, so the methods that check the series return early.
    m_pExposureSeries = nullptr;
}

void HDRBatchExposureWidget::RememberFilePaths()
{
    // Cleared first; without a series the list stays empty.
    m_vecFiles.clear();
    if (!m_pExposureSeries)
        return;
    QStringList paths;
    for (int i = 0; i < m_pExposureSeries->GetCount(); ++i)
        paths << m_pExposureSeries->m_vecExposures[i]->m_strFilePath;
    // Sorted case-sensitively, so the order does not depend on the order in which images were
    // added.
    paths.sort(Qt::CaseSensitive);
    for (const QString& path : paths) {
        SExposure file;
        file.m_strFilePath = path;
        // Each entry carries only its path, with no bitmap and a luminance of -1.
        file.m_pBitmap = nullptr;
        file.m_fPreviewLuminance = -1.0f;
        m_vecFiles.append(file);
    }
}

HDRExposureLabel* HDRBatchExposureWidget::FindExposureLabel(HDRExposureLabel* label) const
{
    // Maps a sender to a label of this widget: the preview or a thumbnail showing an image; any
    // other label gives null.
    if (label && label == m_pSeriesPreviewLabel)
        return label;
    const int n = ImageLabelCount();
    for (int i = 0; i < n; ++i)
        if (m_vecExposureLabels[i] == label)
            return label;
    return nullptr;
}

bool HDRBatchExposureWidget::ExposureLabelIsChecked(int index) const
{
    // An index outside the list counts as unchecked.
    if (index < 0 || index >= m_vecExposureLabels.size())
        return false;
    return m_vecExposureLabels[index]->IsChecked();
}

void HDRBatchExposureWidget::GenerateFileName()
{
    if (!m_pExposureSeries || m_pExposureSeries->GetCount() == 0)
        return;
    const QString first = m_pExposureSeries->GetFileName(0);
    // The part after the last slash; without a slash lastIndexOf gives -1 and the whole string is
    // kept.
    const QString firstName = first.mid(first.lastIndexOf(QLatin1Char('/')) + 1);
    const unsigned perSeries = HDRBatchWindow::s_uiNumExposuresPerSeries;
    // The option counts only when the options window and its check box both exist.
    const bool addExtension = g_pOptionsWindow && g_pOptionsWindow->m_pBatchAutoAddExtensionCheckBox &&
                              g_pOptionsWindow->m_pBatchAutoAddExtensionCheckBox->isChecked();
    const QString merged = m_pExposureSeries->GetMergedFilename(30, false);
    setTitle(BatchSeriesTitle(merged, firstName, perSeries, addExtension));
}

// ---- hover preview --------------------------------------------------------------------------

void HDRBatchExposureWidget::labelEntered()
{
    // Hover is ignored while this widget's menu is disabled or any series' context menu is open.
    if (!m_bContextMenuEnabled || HDRBatchWindow::s_bContextMenuOpen)
        return;
    HDRExposureLabel* label = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    // Re-entering the label already shown does nothing.
    if (!label || label == HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    const QPixmap picture = label->pixmap();
    if (picture.isNull() || !HDRBatchWindow::s_pPreviewLabel)
        return;
    // The shared preview takes the picture's size and remembers the label, so only that label's
    // leave clears it.
    HDRBatchWindow::s_pPreviewLabel->setPixmap(picture);
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(picture.size());
    HDRBatchWindow::s_pCurrentExposureLabel = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bContextMenuEnabled || HDRBatchWindow::s_bContextMenuOpen)
        return;
    HDRExposureLabel* label = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    if (!label || label != HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    if (HDRBatchWindow::s_pPreviewLabel) {
        HDRBatchWindow::s_pPreviewLabel->clear();
        // The preview shrinks to one pixel instead of being hidden.
        HDRBatchWindow::s_pPreviewLabel->setFixedSize(1, 1);
    }
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bContextMenuEnabled)
        emit openSeriesAsProject();
}

// ---- context menu ---------------------------------------------------------------------------

QList<QAction*> HDRBatchExposureWidget::PrepareMenu(HDRExposureLabel* labelUnderMouse)
{
    QList<QAction*> entries;
    // With the menu disabled, mode 0 offers only deactivation and mode 1 offers nothing, which
    // makes contextMenuEvent show no menu.
    if (!m_bContextMenuEnabled) {
        if (m_iMode == 0)
            entries << m_pActionDeactivate;
        return entries;
    }
    // The preview label counts as no label, so the image entries turn off over it.
    m_pLabelUnderMouse = FindExposureLabel(labelUnderMouse) == m_pSeriesPreviewLabel
                             ? nullptr
                             : FindExposureLabel(labelUnderMouse);
    const int n = m_pExposureSeries ? m_pExposureSeries->GetCount() : 0;
    const HDRBatchExposureWidget* cut = HDRBatchWindow::s_pCurrentlyCutBatchExposure;
    // Paste needs a cut from another series widget, room below the 1000-label cap and a series of
    // the same width and height.
    const bool pasteable = cut && HDRBatchWindow::s_pCurrentlyCutExposureLabel && cut != this &&
                           n < kMaxLabels && m_pExposureSeries && cut->m_pExposureSeries &&
                           m_pExposureSeries->m_uiWidth == cut->m_pExposureSeries->m_uiWidth &&
                           m_pExposureSeries->m_uiHeight == cut->m_pExposureSeries->m_uiHeight;
    const bool onLabel = m_pLabelUnderMouse != nullptr;
    m_pActionOpenAsProject->setEnabled(true);
    m_pActionDeactivate->setEnabled(true);
    m_pActionRemoveSeries->setEnabled(true);
    // Moving an image to a new series needs at least two images.
    m_pActionMoveToNewSeries->setEnabled(onLabel && n > 1);
    m_pActionCut->setEnabled(onLabel);
    m_pActionPaste->setEnabled(pasteable);
    m_pActionRemoveImage->setEnabled(onLabel);

    // Null entries become separators in contextMenuEvent.
    entries << m_pActionOpenAsProject << nullptr;
    if (m_iMode == 0)
        entries << m_pActionDeactivate << m_pActionRemoveSeries;
    entries << nullptr << m_pActionMoveToNewSeries << nullptr << m_pActionCut << m_pActionPaste
            << m_pActionRemoveImage;
    return entries;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Clears the hover label and sets the flag that blocks hover handling while the menu is open.
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    HDRBatchWindow::s_bContextMenuOpen = true;
    setChecked(true);
    QMenu menu(this);
    HDRExposureLabel* under = nullptr;
    // The first image thumbnail under the mouse, or null.
    for (int i = 0; i < ImageLabelCount() && !under; ++i)
        if (m_vecExposureLabels[i]->underMouse())
            under = m_vecExposureLabels[i];
    for (QAction* entry : PrepareMenu(under)) {
        if (entry)
            menu.addAction(entry);
        else
            menu.addSeparator();
    }
    // exec blocks until the menu closes, so the flag is reset only afterwards.
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
    HDRBatchWindow::s_bContextMenuOpen = false;
    QWidget::contextMenuEvent(event);
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    // The label stored by PrepareMenu goes with the image signals.
    const QObject* source = sender();
    if (source == m_pActionOpenAsProject)
        emit openSeriesAsProject();
    else if (source == m_pActionDeactivate)
        setChecked(false);
    else if (source == m_pActionRemoveSeries)
        emit removeSeries();
    else if (source == m_pActionMoveToNewSeries)
        emit createNewSeries(m_pLabelUnderMouse);
    else if (source == m_pActionCut)
        emit cutExposure(m_pLabelUnderMouse);
    else if (source == m_pActionPaste)
        emit pasteExposure();
    else if (source == m_pActionRemoveImage)
        emit removeExposure(m_pLabelUnderMouse);
}
