// The history browser: the modal "History Viewer" in which the user picks an earlier image
// series or project to open again. Two entry lists (image series, projects), filtered by
// age and by a search text over the image paths, shown as an animated strip of thumbnails
// on a curved row with a scrub bar; a double-click on a picture chooses its entry and
// closes the window. Entries are the history files "hist_%09d.ini" of CHistoryStore, read
// here and never written.
//
// Window, lists and filters in hdrhistoryview.cpp; strip, picture cache and navigation in
// hdrhistoryview_strip.cpp. GUI thread only.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QPair>

#include <functional>

#include "gui/kit/hdrdialogs.h"
#include "gui/windows/toolwindowframe.h"
#include "kit/imagebuffer.h"

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;
namespace GUI {
class CComboBox;
class CLineEdit;
}

// The strip's scroll area: reports presses, drags, double-clicks and the wheel, and keeps
// the last mouse position for the hover test.
class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent);

    QPoint m_CurrentMousePos;
    QPoint m_LastMousePos;
    int m_iPressScrollH = 0;  // scroll-bar values at the last press
    int m_iPressScrollV = 0;
    bool m_bPressed = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The label that shows each frame of the strip.
class historyviewQLabel : public CFrameLabel
{
    Q_OBJECT
public:
    using CFrameLabel::CFrameLabel;
};

// What the browser needs of the main window; unset members do nothing (no lists, nothing
// cleared, no question asked).
struct SHistoryViewHost {
    // Appends all valid entries, oldest first, by kind (with the progress window).
    std::function<void(QStringList* projects, QStringList* images)> createLists;
    // Deletes every entry and thumbnail of the history folder.
    std::function<void()> clearAll;
    // Whether clearing asks first (the options' confirmation setting).
    std::function<bool()> confirmClearing;
};

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int CACHE_SLOTS = 500;
    enum EList { eIMAGES = 0, ePROJECTS = 1 };

    explicit HDRHistoryView(QWidget* parent = nullptr);

    static void SetHost(const SHistoryViewHost& host);
    // The screen size the strip is fitted to; empty (the default) takes the primary screen.
    static void SetScreenSize(const QSize& size);

    // Binds the six navigation keys of the "HistoryViewer" group; nothing without helper.
    void CreateShortcuts(CShortcutHelper* helper);
    // The next filtering places that list (projects for true) on its newest entry.
    void ResetPosition(bool isProject);
    // Runs the window modally; returns the chosen entry file, empty when none was chosen.
    QString RunBrowser();
    QString ChosenEntry() const { return m_strChosenEntry; }
    // Closes the window under program control (reject).
    void CloseControlled();
    void done(int result) override;
    void SetPixmap(const QPixmap& pixmap);

    // ---- Picture cache ----
    int AddImageToCache(const QString& path);
    int GetImageCacheIndex(const QString& path) const;
    void ClearImageCache();
    const QImage& CachedImage(int slot) const { return m_CacheImages[slot]; }

    // ---- Strip arithmetic ----
    // The frame period for a measured one: 16.66, 33.33, 50, 66.66 or 100 ms.
    static float StepFramePeriod(float measured);
    // A caption for strip width w: longer than w / 14 characters, its first and last
    // max(3, w / 28 - 2) characters around " ... ".
    static QString ShortenCaption(const QString& caption, int stripWidth);
    // The thumbnail of an entry file: "hist" -> "image" and ".ini" -> ".png" in the file name.
    static QString PicturePath(const QString& entryFile);
    // The entry's caption (project path, else first image path with " (+n)"), shortened.
    QString EntryCaption(const QString& entry) const;
    // The detail lines of entry `index` of `count`: (row as a fraction of the height, text).
    QVector<QPair<float, QString>> DetailLines(const QString& entry, int index, int count) const;

    // ---- State, for the main window's tests and the strip's tests ----
    EList CurrentList() const;
    const QStringList& ShownEntries(EList list) const { return m_ShownEntries[list]; }
    float ShownPosition(EList list) const { return m_fPosition[list]; }
    float TargetPosition(EList list) const { return m_fTarget[list]; }
    float LastIndex(EList list) const { return m_fLastIndex[list]; }
    void SetPositions(EList list, float shown, float target);
    float FramePeriod() const { return m_fFramePeriod; }
    void SetFramePeriod(float ms) { m_fFramePeriod = ms; }
    QSize StripSize() const { return QSize(m_iStripWidth, m_iStripHeight); }
    const QString& HoveredEntry() const { return m_strHoveredEntry; }
    const QString& Caption() const { return m_strCaption; }
    historyviewQScrollArea* StripArea() const { return m_pStripArea; }
    historyviewQLabel* StripLabel() const { return m_pStripLabel; }
    GUI::CLineEdit* SearchField() const { return m_pSearchField; }
    QPushButton* ImageButton() const { return m_pImageButton; }
    QPushButton* ProjectButton() const { return m_pProjectButton; }
    GUI::CComboBox* AgeBox() const { return m_pAgeBox; }
    QPushButton* ClearButton() const { return m_pClearButton; }
    QPushButton* AutomaticButton() const { return m_pAutomaticButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    QTimer* FrameTimer() const { return m_pFrameTimer; }

public slots:
    void resetData();
    void filterEntryLists();
    void daysBackIndexChanged();
    void imageButtonClicked();
    void projectButtonClicked();
    void clearClicked();
    void exitClicked();
    void calcView();
    void toNext();
    void toPrev();
    void nextPage();
    void previousPage();
    void toStart();
    void toEnd();
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void wheelZoom(qint32 delta);
    void doubleClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildStrip(QLayout* layout);
    void ClampTargets();
    // Sets the current list's target and clamps both targets.
    void MoveTarget(float target, bool clamp);
    void DrawDetails(QPainter& painter, const QString& entry, int index, int count);

    historyviewQScrollArea* m_pStripArea = nullptr;
    historyviewQLabel* m_pStripLabel = nullptr;
    GUI::CLineEdit* m_pSearchField = nullptr;
    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    GUI::CComboBox* m_pAgeBox = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pAutomaticButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QStringList m_ShownEntries[2];
    QStringList m_AllEntries[2];
    QImage m_CacheImages[CACHE_SLOTS];
    QString m_CacheKeys[CACHE_SLOTS];
    int m_iCacheCursor = 0;
    QString m_strHoveredEntry;
    QString m_strChosenEntry;
    QString m_strCaption;
    float m_fCaptionOpacity = 0.0f;
    float m_fAutomaticPhase = 0.01f;
    QTimer* m_pFrameTimer = nullptr;
    int m_iStripWidth = 0;
    int m_iStripHeight = 0;
    float m_fPosition[2] = {-1.0f, -1.0f};
    float m_fLastIndex[2] = {-1.0f, -1.0f};
    float m_fTarget[2] = {0.0f, 0.0f};
    int m_iScrubX0 = 2147483647, m_iScrubY0 = 2147483647, m_iScrubX1 = 0, m_iScrubY1 = 0;
    float m_fFramePeriod = 1.0f;
    QShortcut* m_pShortcuts[6] = {};
    // The frame's pixels: the window's own buffer, never the engine's scratch buffer, which
    // a batch kernel may be using.
    Helper::CGrowingBuffer<uint32_t> m_FrameBuffer;
};
