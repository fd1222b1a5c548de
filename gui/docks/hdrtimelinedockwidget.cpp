/*
 * Builds and maintains the undo timeline dock. Each undo folder gets one row inside a horizontally
 * scrolling row layout: a group box holding a thumbnail label and load, note and delete buttons.
 * Parallel vectors (labels, texts, tool tips, the three button kinds, group boxes) are appended
 * together in AddItem and shrunk together in RemoveRow, so position i in each vector is row i and
 * folder "temp<i>". Button slots find their row by looking up the sender in the matching vector,
 * then act through the host, and every host call is skipped while none is set. Deletion removes
 * the folder first, renames later folders down, then drops the row and lowers the host's undo
 * level and m_iLastIndex; tool tips and title are rebuilt afterwards because both depend on row
 * positions.
 */
#include "gui/docks/hdrtimelinedockwidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

#include "engine/RZ_calc.h"
#include "gui/docks/dockhost.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/hdrexposurelabel.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/themeicon.h"

namespace {

const int kDockHeight = 193;
const int kMinimumWidth = 640;
const int kThumbnailWidth = 160;
const int kThumbnailHeight = 120;
const int kButtonSize = 26;
const int kShownTextLength = 27;
// Texts longer than kShownTextLength are cut to kShortTextLength characters plus "...", so the
// shortened text is again 27 characters long.
const int kShortTextLength = 24;
const uint32_t kProgressCategory = 17;
// 2^30 bytes, so sizes are reported in binary gigabytes.
const double kBytesPerGB = 1073741824.0;

// Free space of the disk holding the user folder in GB; -1 when it cannot be measured.
double FreeDiskSpaceGB()
{
    // Callers treat a negative result as unmeasured: SetTitle then omits the free space, and the
    // automatic deletion stops.
    double freeGB = -1.0;
    RZ_UI_GetDiskSpaceInformationInGB(QFile::encodeName(HDRCollapsible::UserFolder()).constData(), nullptr,
                                      &freeGB);
    return freeGB;
}

// The number of undo folders "temp0", "temp1", ... that exist without a gap from 0.
int ContiguousUndoFolders()
{
    int count = 0;
    // Counting stops at the first missing folder: with temp0, temp1 and temp3 present the result
    // is 2.
    while (QFileInfo(HDRTimelineDockWidget::UndoFolderPath(count)).isDir())
        ++count;
    return count;
}

}  // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(kMinimumWidth);
    setFixedHeight(kDockHeight);

    for (auto* vector : {&m_vTexts, &m_vTooltips})
        vector->reserve(100);
    m_vLabels.reserve(100);
    m_vLoadButtons.reserve(100);
    m_vNoteButtons.reserve(100);
    m_vDeleteButtons.reserve(100);
    m_vGroupBoxes.reserve(100);

    m_pRowLayout = new QHBoxLayout();
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 10 above the rows (not more): the group-box titles and the dock's title bar of this
    // platform leave just enough height in the 193-pixel dock for a 120-pixel thumbnail.
    m_pRowLayout->setContentsMargins(10, 10, 10, 0);
    m_pContent = new QWidget(this);
    m_pContent->setLayout(m_pRowLayout);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidget(m_pContent);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pScrollArea);

    // -1 means no undo point yet; with no rows SetTitle shows only the base title.
    m_iLastIndex = -1;
    SetTitle();
    m_bKeepEntries = false;
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

QString HDRTimelineDockWidget::UndoFolderPath(int index)
{
    // For example, index 3 yields the user folder followed by "temp3/".
    return HDRCollapsible::UserFolder() + QString::asprintf("temp%d/", index);
}

QString HDRTimelineDockWidget::ShortText(const QString& text)
{
    // A 30-character text becomes its first 24 characters plus "...".
    if (text.size() > kShownTextLength)
        return text.left(kShortTextLength) + QStringLiteral("...");
    return text;
}

// ---- rows ------------------------------------------------------------------------------------

void HDRTimelineDockWidget::AddItem(const unsigned short* thumbnail, int width, int height, int index,
                                    const QString& text, bool refreshTitle)
{
    // 1: the row's group box, titled with the (shortened) text.
    auto* rowLayout = new QHBoxLayout();
    rowLayout->setContentsMargins(1, 1, 1, 1);
    rowLayout->setSpacing(4);
    auto* group = new QGroupBox(this);
    group->setLayout(rowLayout);
    group->setTitle(ShortText(text));
    m_pRowLayout->addWidget(group);
    m_vGroupBoxes.append(group);

    // 2, 3: the thumbnail with its picture and tool tip.
    auto* label = new HDRExposureLabel(this);
    rowLayout->addWidget(label);
    label->SetFixedSize(kThumbnailWidth, kThumbnailHeight);
    label->SetChecked(false);
    QString tooltip;
    // The size is computed in size_t, at 4 bytes per ARGB pixel, so large thumbnails do not
    // overflow int. A null thumbnail or a non-positive size leaves the row without picture and
    // with an empty tool tip.
    uint32_t* pixels = (thumbnail && width > 0 && height > 0)
                           ? static_cast<uint32_t*>(std::malloc(static_cast<size_t>(width) * 4u * height))
                           : nullptr;
    if (pixels) {
        RZ_UI_ConvertRGB48toARGB8888(width, height, thumbnail, pixels);
        // The QImage only refers to the buffer and does not own it, so the buffer is freed below,
        // after the pixmap has been taken from it.
        QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32);
        HDRPixmapCreator creator(&image);
        label->setPixmap(creator.m_Pixmap);
        label->setScaledContents(true);
        label->SetBorderWidth(2);
        label->SetStayChecked(true);
        label->SetIgnoreMousePress(true);
        tooltip = GetTooltipString(index, text);
        label->setToolTip(tooltip);
        std::free(pixels);
    }

    // 4, 5: the earlier rows' tool tips, then the new row's entries.
    SetAllTooltips();
    m_vLabels.append(label);
    m_vTexts.append(text);
    m_vTooltips.append(tooltip);

    // 6: load, note and delete buttons.
    auto* buttonLayout = new QVBoxLayout();
    rowLayout->addLayout(buttonLayout);
    // Table that drives the three buttons. Its order fixes their top-to-bottom order, and each
    // button is appended to its own vector so that its slot can find the row by position.
    struct SButton {
        const char* icon;
        const char* tooltip;
        Qt::Alignment alignment;
        void (HDRTimelineDockWidget::*slot)();
        QVector<QPushButton*>* vector;
    };
    const SButton buttons[] = {
        {"TimelineLoad", QT_TR_NOOP("tooltip Timeline-Punkt einladen"), Qt::AlignHCenter | Qt::AlignTop,
         &HDRTimelineDockWidget::loadButtonClicked, &m_vLoadButtons},
        {"TimelineEdit", QT_TR_NOOP("tooltip Timeline-Notiz editieren"), Qt::AlignHCenter | Qt::AlignVCenter,
         &HDRTimelineDockWidget::noteButtonClicked, &m_vNoteButtons},
        {"TimelineDelete", QT_TR_NOOP("tooltip Timeline-Punkt löschen"), Qt::AlignHCenter | Qt::AlignBottom,
         &HDRTimelineDockWidget::deleteButtonClicked, &m_vDeleteButtons},
    };
    for (const SButton& b : buttons) {
        auto* button = new QPushButton(this);
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setCheckable(false);
        button->setIcon(NevkoThemeIcon(QString::fromLatin1(b.icon)));
        // QT_TR_NOOP only marks the texts; tr translates them here at run time.
        button->setToolTip(GUI::KitTooltip(tr(b.tooltip)));
        buttonLayout->addWidget(button, 0, b.alignment);
        connect(button, &QPushButton::clicked, this, b.slot);
        b.vector->append(button);
    }

    // 7, 8: the new point is the current state; bring it into view.
    SelectOnly(m_vLabels.size() - 1);
    m_pContent->adjustSize();
    // Lets the layout take in the new row first; otherwise the scroll bar's maximum would not yet
    // include it and the view would stop short of the newest point.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    // 9.
    m_iLastIndex = index;
    if (refreshTitle)
        SetTitle();
}

// Precondition: index must be an existing row, because takeAt and removeAt are not range-checked.
// The row's widgets are deleted and its entry is removed from all seven vectors, so they stay the
// same length.
void HDRTimelineDockWidget::RemoveRow(int index)
{
    delete m_vLabels.takeAt(index);
    m_vTexts.removeAt(index);
    delete m_vLoadButtons.takeAt(index);
    delete m_vNoteButtons.takeAt(index);
    delete m_vDeleteButtons.takeAt(index);
    delete m_vGroupBoxes.takeAt(index);
    m_vTooltips.removeAt(index);
}

void HDRTimelineDockWidget::Reset()
{
    // The keep flag is one-shot. LoadRow sets it so that the Reset which follows a restore keeps
    // the rows, and it is cleared below in both cases.
    if (!m_bKeepEntries) {
        while (!m_vLabels.isEmpty())
            RemoveRow(m_vLabels.size() - 1);
    }
    m_iLastIndex = -1;
    m_bKeepEntries = false;
    SetTitle();
}

bool HDRTimelineDockWidget::DeleteItem(int index)
{
    if (index < 0 || index >= m_vLabels.size())
        return false;

    // The folder goes first: when it cannot be removed, rows and folders stay as they are.
    const bool removed = m_pHost && m_pHost->removeDir(UndoFolderPath(index));
    if (!removed) {
        ShowMessage(tr("Der Undo-Punkt konnte nicht gelöscht werden, weil sich sein Ordner %1 nicht "
                       "entfernen ließ.")
                        .arg(QDir::toNativeSeparators(UndoFolderPath(index))));
        return false;
    }

    // The later folders move down by one, in ascending order so that each target is free.
    bool renamed = true;
    // Example: newest index 4 and index 1 deleted gives temp2→temp1, then temp3→temp2, then
    // temp4→temp3. chopped(1) drops the trailing "/" that QDir::rename does not take.
    for (int f = index; f < m_iLastIndex; ++f) {
        const QString from = UndoFolderPath(f + 1);
        const QString to = UndoFolderPath(f);
        if (!QDir().rename(from.chopped(1), to.chopped(1))) {
            renamed = false;
            break;
        }
    }

    RemoveRow(index);
    int removedRows = 1;
    if (!renamed) {
        // The rows follow the folders that exist from 0 on without a gap; later points
        // cannot be reached any more.
        const int keep = qMin(ContiguousUndoFolders(), m_vLabels.size());
        while (m_vLabels.size() > keep) {
            RemoveRow(m_vLabels.size() - 1);
            ++removedRows;
        }
    }

    if (m_pHost)
        m_pHost->setUndoLevel(m_pHost->GetUndoLevel() - removedRows);
    m_iLastIndex -= removedRows;
    SetTitle();
    if (m_pHost)
        m_pHost->SetTimelineVisibleByEntryAmount();
    // Tool tips name their folder by position, and every row after index has moved down by one.
    SetAllTooltips();

    if (!renamed)
        ShowMessage(tr("Die Undo-Ordner konnten nicht vollständig neu nummeriert werden. Es werden nur "
                       "noch die ersten %1 Undo-Punkte angezeigt.")
                        .arg(m_vLabels.size()));
    return true;
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    for (HDRExposureLabel* label : m_vLabels)
        label->SetChecked(false);
}

void HDRTimelineDockWidget::SetSelectedByIndex(int index)
{
    if (index >= 0 && index < m_vLabels.size())
        m_vLabels[index]->SetChecked(true);
}

void HDRTimelineDockWidget::SelectOnly(int index)
{
    SetAllUnselected();
    SetSelectedByIndex(index);
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (adjust && isFloating())
        resize(sizeHint());
}

void HDRTimelineDockWidget::ShowMessage(const QString& text)
{
    // Printed in every case, so the notice is kept even when no host can show the box.
    std::printf("HDRTimelineDockWidget -> %s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
    if (!m_pHost)
        return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Undo-Punkte"), text, QString(), tr("OK"));
    m_pHost->ExecMessageBox(box);
}

// ---- slots ---------------------------------------------------------------------------------

template <typename T>
int HDRTimelineDockWidget::IndexOfSender(const QVector<T*>& vector, QObject* sender)
{
    // sender() is null when a slot is called directly, so the lookup then yields -1 and the slots
    // return without acting.
    for (int i = 0; i < vector.size(); ++i)
        if (vector[i] == sender)
            return i;
    return -1;
}

void HDRTimelineDockWidget::LoadRow(int index)
{
    m_bKeepEntries = true;
    if (m_pHost)
        m_pHost->RestoreTimeline(index);
    SelectOnly(index);
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int i = IndexOfSender(m_vLoadButtons, sender());
    // The picture differs from every point: it becomes a point of its own first.
    if (m_pHost && m_pHost->GetChangeCounter() > 3)
        m_pHost->SaveUndo();
    if (i < 0)
        return;
    LoadRow(i);
}

void HDRTimelineDockWidget::labelDoubleClicked()
{
    const int i = IndexOfSender(m_vLabels, sender());
    if (i < 0)
        return;
    m_vLabels[i]->SetChecked(true);
    if (m_pHost && m_pHost->GetChangeCounter() > 2)
        m_pHost->SaveUndo();
    LoadRow(i);
}

void HDRTimelineDockWidget::labelClicked()
{
    const int i = IndexOfSender(m_vLabels, sender());
    if (i >= 0)
        SelectOnly(i);
}

void HDRTimelineDockWidget::labelEntered()
{
    const int i = IndexOfSender(m_vLabels, sender());
    if (i < 0)
        return;
    int width = 0;
    int height = 0;
    if (m_pHost)
        m_pHost->GetTimeLineImageSize(&width, &height);
    // When the dock has a parent, its top-level window is used as the frame; otherwise the dock's
    // own window is used.
    const QWidget* frame = parentWidget() ? parentWidget()->window() : window();
    const QPoint centre = frame->mapToGlobal(frame->rect().center());
    // Offsets the tool tip so that an image of width+20 by height+30 is centred on the frame.
    // Example: a 400×300 image shifts the tip's corner 210 pixels left of and 165 above the
    // centre.
    QToolTip::showText(QPoint(centre.x() - (width + 20) / 2, centre.y() - (height + 30) / 2), m_vTooltips[i]);
}

void HDRTimelineDockWidget::labelLeft()
{
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int i = IndexOfSender(m_vDeleteButtons, sender());
    if (i < 0)
        return;
    if (GUI::SafetyQueriesOn()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        // Without a host the question cannot be asked, so nothing is deleted.
        if (!m_pHost || !m_pHost->ExecMessageBox(box))
            return;
    }
    DeleteItem(i);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const int i = IndexOfSender(m_vNoteButtons, sender());
    // Needs a host, because the dialog is run through it.
    if (i < 0 || !m_vGroupBoxes[i] || !m_pHost)
        return;
    HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_vTexts[i], tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    if (!m_pHost->ExecInputDialog(dialog))
        return;
    const QString note = dialog.textValue();

    // The note replaces the point's text in its folder; when that fails the old text stays.
    QSettings settings(UndoFolderPath(i) + QStringLiteral("datetime.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("datetime"), note);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        ShowMessage(tr("Die Notiz konnte nicht gespeichert werden (%1). Der Undo-Punkt behält seinen "
                       "bisherigen Text.")
                        .arg(QDir::toNativeSeparators(settings.fileName())));
        return;
    }
    m_vGroupBoxes[i]->setTitle(ShortText(note));
    m_vTexts[i] = note;
    // Rebuilds every tool tip, since the heading of this row's tip is the note.
    SetAllTooltips();
}

// ---- tool tips, title and automatic deletion ------------------------------------------------

QString HDRTimelineDockWidget::GetTooltipString(int index, const QString& text) const
{
    QString picture = UndoFolderPath(index) + QStringLiteral("undo.png");
    // Falls back to the JPEG only when no PNG exists; the JPEG itself is not checked.
    if (!QFileInfo::exists(picture))
        picture = UndoFolderPath(index) + QStringLiteral("undo.jpg");
    QString url = QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded);
    // The URL goes inside a single-quoted src attribute, so a quote in the path is percent-encoded
    // to keep it from ending the attribute. The text is HTML-escaped for the same reason.
    url.replace(QLatin1Char('\''), QStringLiteral("%27"));
    return QStringLiteral("<H3>") + text.toHtmlEscaped() + QStringLiteral("<br/></H3><img src = '") + url +
           QStringLiteral("'>");
}

void HDRTimelineDockWidget::SetAllTooltips()
{
    for (int i = 0; i < m_vTexts.size(); ++i) {
        const QString tooltip = GetTooltipString(i, m_vTexts[i]);
        // Guards the case where AddItem calls this before appending the new row, or a label
        // pointer is null.
        if (i < m_vLabels.size() && m_vLabels[i])
            m_vLabels[i]->setToolTip(tooltip);
        if (i < m_vTooltips.size())
            m_vTooltips[i] = tooltip;
    }
}

void HDRTimelineDockWidget::SetTitle()
{
    const int n = m_vLabels.size();
    QString title = m_sTitle;
    if (n >= 1) {
        // Example: three rows give "<base> - 3 Undo-Einträge - 1.25 GB (40.00 GB verfügbar)". The
        // values are narrowed to float before printing.
        title += QString::asprintf(" - %d ", n) + (n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = GetUsedHDDMemoryInGB();
        // A zero total comes back negative from GetUsedHDDMemoryInGB, so the used part is then
        // left out.
        if (used > 0.0)
            title += QString::asprintf(" - %.2f GB ", static_cast<double>(static_cast<float>(used)));
        const double freeGB = FreeDiskSpaceGB();
        if (freeGB >= 0.0)
            title += QString::asprintf("(%.2f GB ", static_cast<double>(static_cast<float>(freeGB))) +
                     tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

double HDRTimelineDockWidget::GetUsedHDDMemoryInGB() const
{
    qint64 bytes = 0;
    // Walks folders 0 to m_iLastIndex rather than the rows; a missing folder simply yields no
    // files.
    for (int i = 0; i <= m_iLastIndex; ++i) {
        QDirIterator it(UndoFolderPath(i), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            bytes += it.fileInfo().size();
        }
    }
    // The one byte subtracted makes an empty set of folders negative (−1/2^30), which the callers
    // read as nothing to measure.
    return (static_cast<double>(bytes) - 1.0) / kBytesPerGB;
}

int HDRTimelineDockWidget::GetAutoDeleteAmount(int limit, double minimumFreeGB) const
{
    const double used = GetUsedHDDMemoryInGB();
    const double freeGB = FreeDiskSpaceGB();
    if (used <= 0.0 || freeGB <= 0.0)
        return -1;
    // n is the newest index, so there are n+1 points.
    const int n = m_iLastIndex;
    const bool spaceShort = freeGB < minimumFreeGB;
    if (n <= 0 || (!spaceShort && n < limit))
        return -1;
    // Points beyond the limit. Example: limit 10 and newest index 12 give 13 points, so 3 must go.
    const int overLimit = n >= limit ? n - limit + 1 : 0;
    // The shortfall divided by the average size of a point, truncated. Example: 5 GB wanted, 3 GB
    // free and 4 GB over 4 points (n=3) give 2.
    const int forSpace = spaceShort ? static_cast<int>((minimumFreeGB - freeGB) / (used / (n + 1))) : 0;
    return qMax(overLimit, forSpace);
}

void HDRTimelineDockWidget::AutoDeleteCheck(int limit, double minimumFreeGB, int expectedCount)
{
    // With no expected deletions even the closing progress message is skipped.
    if (expectedCount < 1)
        return;
    int deleted = 0;
    for (;;) {
        const double used = GetUsedHDDMemoryInGB();
        const double freeGB = FreeDiskSpaceGB();
        if (used <= 0.0 || freeGB <= 0.0)
            break;
        const int n = m_iLastIndex;
        // Under the free-space minimum it deletes while more than one point exists; otherwise it
        // deletes while there are at least limit+1 points, so it stops at limit points. Either way
        // index 0 is deleted and the rest move down.
        const bool wanted = freeGB < minimumFreeGB ? n > 0 : (n >= limit && n > 0);
        if (!wanted)
            break;
        // A failed deletion changes nothing: trying again would not end.
        if (!DeleteItem(0))
            break;
        ++deleted;
        HDRProgressThread::AddMessage(kProgressCategory, static_cast<float>(deleted) / expectedCount);
    }
    // Reports completion whether the loop stopped on the rule or on a failure.
    HDRProgressThread::AddMessage(kProgressCategory, 1.0f);
}

// ---- events ---------------------------------------------------------------------------------

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    // Listeners are told before the base class handles the close.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void HDRTimelineDockWidget::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
}
