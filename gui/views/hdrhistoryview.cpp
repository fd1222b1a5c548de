// The history browser's window: its controls, the two entry lists with their age and
// search filters, the switch between the lists, clearing the history and the hand-back of
// the chosen entry.
#include "gui/views/hdrhistoryview.h"

#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/toolwindowframe.h"
#include "model/historystore.h"
#include "runtime/themeicon.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

namespace {

// Function-local static shared by every HDRHistoryView; SetHost replaces it, and its members stay
// empty std::function objects until then, so each caller checks a member before calling it.
SHistoryViewHost& host()
{
    static SHistoryViewHost h;
    return h;
}

// Shared by every view and read once per construction by FitAreaToScreen; SetScreenSize must
// therefore come before the window is built to affect the strip.
QSize& screenSize()
{
    static QSize size;
    return size;
}

// Age box: label, icon and the largest age in days.
struct SAge {
    const char* label;
    const char* icon;
    int days;
};
// Index 5 of the age box, and any index outside 0 to 4, uses this as the largest age, so the age
// test in filterEntryLists keeps practically every entry.
constexpr int kAllDays = 134217727;  // 0x7FFFFFF, also the day of an entry without one
// The array index is the age box index, so the order of rows must match the items added in the
// constructor. The age test keeps an entry when its age in days is at most the row's days: with "1
// Woche" (7) an entry 7 days old stays and one 8 days old is dropped; "heute" (0) keeps only
// entries dated today.
const SAge kAges[6] = {
    {QT_TRANSLATE_NOOP("HDRHistoryView", "heute"), "HistoryDays_1", 0},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "1 Woche"), "HistoryDays_7", 7},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "1 Monat"), "HistoryDays_30", 30},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "3 Monate"), "HistoryDays_90", 90},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "1 Jahr"), "HistoryDays_365", 365},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "alle"), "HistoryDays_all", kAllDays},
};

// Buttons of the window share one fixed size per row; checkable ones act as toggles.
QPushButton* fixedButton(const QString& text, QWidget* parent, int w, int h, bool checkable)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(w, h);
    button->setCheckable(checkable);
    return button;
}

}  // namespace

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    // Strip size: 0.9 of the screen width at half that height, smaller until it fits.
    const QSize strip = FitAreaToScreen(screenSize(), 1);
    // The strip size must be known before BuildStrip, which fixes both strip widgets to it.
    m_iStripWidth = strip.width();
    m_iStripHeight = strip.height();

    setWindowTitle(tr("History Viewer"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MainLayout()->addLayout(column);

    auto* top = new QHBoxLayout;
    m_pSearchField = new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QStringLiteral("LineeditSearch"), this);
    m_pSearchField->setMaxLength(100);
    m_pSearchField->setFixedSize(242, 24);
    m_pSearchField->setContextMenuPolicy(Qt::NoContextMenu);
    m_pImageButton = fixedButton(tr("Bilder"), this, 146, 34, true);
    // The image list is the one shown first, because CurrentList reads only this button's checked
    // state.
    m_pImageButton->setChecked(true);
    m_pProjectButton = fixedButton(tr("Projekte"), this, 146, 34, true);
    m_pAgeBox = new GUI::CComboBox(this, false);
    m_pAgeBox->setFixedSize(130, 34);
    m_pAgeBox->setMaxVisibleItems(20);
    for (const SAge& age : kAges)
        m_pAgeBox->addItem(NevkoThemeIcon(QString::fromLatin1(age.icon)), QStringLiteral("  ") + tr(age.label));
    // Selected before the signals are connected below, so this does not trigger filtering;
    // resetData filters when the window is shown.
    m_pAgeBox->setCurrentIndex(5);
    top->addWidget(m_pSearchField, 0, Qt::AlignLeft);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft);
    top->addWidget(m_pAgeBox, 0, Qt::AlignRight);
    column->addLayout(top);

    BuildStrip(column);

    auto* bottom = new QHBoxLayout;
    m_pClearButton = fixedButton(tr("History löschen"), this, 136, 34, false);
    // While checked, calcView moves the target itself; dragging, scrubbing and choosing an entry
    // uncheck it.
    m_pAutomaticButton = fixedButton(tr("Automatisch"), this, 136, 34, true);
    m_pExitButton = fixedButton(tr("History Exit"), this, 136, 34, false);
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pAutomaticButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);

    m_pSearchField->setToolTip(GUI::KitTooltip(tr("Tooltip Historyview Suchfilter")));
    m_pImageButton->setToolTip(GUI::KitTooltip(tr("tooltip Histoyview ImageButton")));
    m_pProjectButton->setToolTip(GUI::KitTooltip(tr("tooltip Histoyview ProjectButton")));
    m_pAgeBox->setToolTip(GUI::KitTooltip(tr("Tooltip History Daysback")));
    m_pClearButton->setToolTip(GUI::KitTooltip(tr("tooltip History löschen")));
    m_pAutomaticButton->setToolTip(GUI::KitTooltip(tr("tooltip History automatisch")));
    m_pExitButton->setToolTip(GUI::KitTooltip(tr("tooltip Historyview verlassen")));

    // Every keystroke refilters both lists at once.
    connect(m_pSearchField, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pAgeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);

    // Starts with every cache key empty, so AddImageToCache fills slots from 0 upwards.
    ClearImageCache();
}

void HDRHistoryView::SetHost(const SHistoryViewHost& h)
{
    host() = h;
}

void HDRHistoryView::SetScreenSize(const QSize& size)
{
    screenSize() = size;
}

HDRHistoryView::EList HDRHistoryView::CurrentList() const
{
    // imageButtonClicked and projectButtonClicked keep exactly one of the two buttons checked, so
    // this test decides the list alone.
    return m_pImageButton->isChecked() ? eIMAGES : ePROJECTS;
}

void HDRHistoryView::SetPositions(EList list, float shown, float target)
{
    // No clamping here; calcView clamps the shown position into the list's range on its next
    // frame.
    m_fPosition[list] = shown;
    m_fTarget[list] = target;
}

void HDRHistoryView::ResetPosition(bool isProject)
{
    // A negative position marks the list as having no place yet; the next filterEntryLists then
    // puts it just before the newest entry.
    m_fPosition[isProject ? ePROJECTS : eIMAGES] = -1.0f;
}

QString HDRHistoryView::RunBrowser()
{
    // Cleared first so a window closed without a double-click returns an empty string.
    m_strChosenEntry.clear();
    exec();
    return m_strChosenEntry;
}

void HDRHistoryView::CloseControlled()
{
    reject();
}

void HDRHistoryView::done(int result)
{
    // The timer is dropped before the dialog ends so calcView stops running on a hidden window;
    // showEvent makes a new one at the next opening.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(result);
}

void HDRHistoryView::SetPixmap(const QPixmap& pixmap)
{
    m_pStripLabel->setPixmap(pixmap);
}

void HDRHistoryView::resetData()
{
    // Called by showEvent at every opening, so each run starts with fresh lists and no caption.
    m_strCaption.clear();
    m_fCaptionOpacity = 0.0f;
    // The scrub band is set to an empty range (top above bottom), so mousePressed ignores every
    // press until the first drawn frame stores the real band.
    m_iScrubX0 = m_iScrubY0 = 2147483647;
    m_iScrubX1 = m_iScrubY1 = 0;
    m_strHoveredEntry.clear();
    m_strChosenEntry.clear();
    m_AllEntries[eIMAGES].clear();
    m_AllEntries[ePROJECTS].clear();
    // The store fills the project list first and the image list second, matching its parameter
    // order.
    if (host().createLists)
        host().createLists(&m_AllEntries[ePROJECTS], &m_AllEntries[eIMAGES]);
    daysBackIndexChanged();
    m_pAutomaticButton->setChecked(false);
    // The automatic glide restarts near phase 0, where its target is the newest entry.
    m_fAutomaticPhase = 0.01f;
    if (RZ_UI_GetShowExecuteKernelOutput()) {
        std::cout << "History Viewer initialized... " << std::endl;
        std::cout << "Image Entries found: " << m_ShownEntries[eIMAGES].size() << std::endl;
        std::cout << "Project Entries found: " << m_ShownEntries[ePROJECTS].size() << std::endl;
    }
}

void HDRHistoryView::daysBackIndexChanged()
{
    filterEntryLists();
}

void HDRHistoryView::filterEntryLists()
{
    const qint64 today = QDate::currentDate().toJulianDay();
    const int index = m_pAgeBox->currentIndex();
    const qint64 maxAge = index >= 0 && index <= 4 ? kAges[index].days : kAllDays;
    const QString text = m_pSearchField->text();
    for (int list : {eIMAGES, ePROJECTS}) {
        m_ShownEntries[list].clear();
        for (const QString& entry : m_AllEntries[list]) {
            // Age is today's Julian day minus the entry's: today J, entry J-8 and "1 Woche" (7)
            // gives 7 < 8, so the entry is skipped.
            if (maxAge < today - CHistoryStore::EntryJulianDay(entry))
                continue;
            // An entry is kept when any of its file paths contains the search text, ignoring case;
            // an empty search text matches every path, but an entry with no paths is always
            // dropped.
            const QStringList paths = CHistoryStore::EntryFilePaths(entry);
            const bool found = std::any_of(paths.begin(), paths.end(), [&text](const QString& path) {
                return path.contains(text, Qt::CaseInsensitive);
            });
            if (found)
                m_ShownEntries[list].append(entry);
        }
        // An empty list gets -1 here, which the clamps below rely on as the list's upper bound.
        m_fLastIndex[list] = float(m_ShownEntries[list].size() - 1);
        // A list without a place opens a quarter entry before its newest entry and glides on.
        if (m_fPosition[list] < 0.0f) {
            m_fPosition[list] = m_fLastIndex[list] - 0.25f;
            m_fTarget[list] = RZ_clamp(m_fLastIndex[list], 0.0f, m_fLastIndex[list]);
        }
        // Places carried over from an earlier filtering are pulled back into range when the list
        // has shrunk.
        m_fPosition[list] = RZ_clamp(m_fPosition[list], 0.0f, m_fLastIndex[list]);
        m_fTarget[list] = RZ_clamp(m_fTarget[list], 0.0f, m_fLastIndex[list]);
    }
    // The buttons show the filtered counts, not the totals.
    m_pImageButton->setText(tr("Bilder") + QStringLiteral(" (%1)").arg(m_ShownEntries[eIMAGES].size()));
    m_pProjectButton->setText(tr("Projekte") + QStringLiteral(" (%1)").arg(m_ShownEntries[ePROJECTS].size()));
}

void HDRHistoryView::ClampTargets()
{
    // Both lists are clamped, since a target may be out of range after a switch or a move.
    for (int list : {eIMAGES, ePROJECTS})
        m_fTarget[list] = RZ_clamp(m_fTarget[list], 0.0f, m_fLastIndex[list]);
}

void HDRHistoryView::imageButtonClicked()
{
    // A click on an already checked checkable button unchecks it before this slot runs, so both
    // buttons are set explicitly to keep one checked.
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pImageButton->setChecked(false);
    m_pProjectButton->setChecked(true);
    ClampTargets();
}

void HDRHistoryView::clearClicked()
{
    // Asks only when the host supplies the setting and it is on; without it the history is cleared
    // at once.
    if (host().confirmClearing && host().confirmClearing()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        box.exec();
        if (!box.YesClicked())
            return;
    }
    if (host().clearAll)
        host().clearAll();
    // The deleted history's thumbnails may still be in the cache, so every slot is released before
    // the window closes.
    ClearImageCache();
    close();
}

void HDRHistoryView::exitClicked()
{
    // m_strChosenEntry stays empty here, so RunBrowser returns an empty string.
    close();
}
