// Progress scope and progress window.
//
// A long operation runs synchronously on its calling thread inside a progress scope:
// an HDRProgressThread created at its start and destroyed at its end. While the scope
// is open the operation (and the engine kernels, through C_AddMessage) reports
// progress and messages through the static functions; the scope's small thread shows
// the HDRProgressWindow after a delay, so short operations never show a window. The
// window shows a weighted overall progress over numbered categories and a log. Only
// one scope is open at a time in the process; a scope opened inside another is inert.
// After an error-level message, closing the scope waits until the user presses
// "Fortfahren".
//
// Re-entrancy: reports pump the event loop (without user input) so the window stays
// painted. A queued slot or timer that runs during such a pump must not start a second
// engine operation: it checks HDRProgressThread::IsCalculating() (true from the
// construction to the destruction of any scope, inert or not, whatever the display
// setting) and defers or drops its work while it is true.
#pragma once

#include <QMetaType>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

typedef float f32;

// One report to the open scope; travels through queued signals.
struct SMessage {
    uint32_t category = 0;  // progress category the message belongs to
    QString text;           // text for the log; empty for a pure progress report
    uint32_t level = 0;     // 0 normal, 1 warning, 2 error
    float progress = -1.f;  // the category's progress 0..1, or -1 for none
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HDRProgressWindow(QWidget* parent = nullptr);
    ~HDRProgressWindow() override;

    // Hides the wait symbol and the continue button, enables and shows the cancel
    // button (and the log when showLog), moves the window to its screen position and
    // returns the cancel button for the caller to connect to.
    QPushButton* EnableCancelButton(bool showLog);
    // Hides the wait symbol, shows the continue button, logs the error notice, shows
    // the log and moves the window to its screen position.
    void EnableContinueButton();
    void SetWindowTitle(const QString& title);
    // A new disabled 48 x 48 label showing the theme icon iconName.
    QLabel* CreateLabel(const QString& iconName);
    // Adjusts the size and moves to the remembered position, or centres on the
    // primary screen's available area.
    void MoveToScreenPosition();

    uint32_t GetHighestLevel() const { return m_uiHighestLevel; }
    QTextEdit* GetLog() const { return m_pLog; }
    QProgressBar* GetProgressBar() const { return m_pProgressBar; }
    QLabel* GetWaitLabel() const { return m_pWaitLabel; }
    QPushButton* GetContinueButton() const { return m_pContinueButton; }
    QPushButton* GetCancelButton() const { return m_pCancelButton; }

    // Frame rectangles remembered for the life of the process (negative size: not set).
    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AppendLog(const QString& text, uint32_t level);

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pWaitLabel = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    uint32_t m_uiHighestLevel = 0;
    QString m_BaseTitle;
};

class HDRProgressThread : public QThread
{
    Q_OBJECT
public:
    struct SCategory {
        uint32_t id;
        float progress;
    };

    // Opens a scope titled tr("Fortschritt") (or title) that announces expectedCount
    // categories; the window appears after delay ms (the options may change the delay).
    HDRProgressThread(uint32_t expectedCount, uint32_t delay);
    HDRProgressThread(uint32_t expectedCount, const QString& title, uint32_t delay);
    // Closes the scope; after an error-level message waits for "Fortfahren".
    ~HDRProgressThread() override;

    static void OpenCategory(uint32_t category, bool lock);
    static void AddMessage(const SMessage& message);
    static void AddMessage(uint32_t category, const QString& text, uint32_t level, float progress);
    static void AddMessage(uint32_t category, float progress);
    static void AddMessage(uint32_t category, const QString& text, uint32_t level);
    static void SetTitle(const QString& text);
    // Quits the open scope at once (as closing does, without destroying it).
    static void ForcedQuit();
    static float GetCategoryWeight(uint32_t category);

    // True while any scope object exists (see the re-entrancy note above).
    static bool IsCalculating();
    // The open scope, or null.
    static HDRProgressThread* GetInstance();

    // The progress-bar choice of the options: 0 never, 1 after 1/2 s, 2 after 1 s,
    // 3 always; a source returning -1 (or no source) means the control is absent,
    // which counts as shown after 500 ms. The options window installs its source.
    typedef int (*DisplayChoiceSource)();
    static void SetDisplayChoiceSource(DisplayChoiceSource source);
    static bool IsDisplayEnabled();

    // Registers the engine sink so that C_AddMessage reaches the open scope.
    // Done by every scope's construction; callable earlier.
    static void InstallEngineMessageSink();

    HDRProgressWindow* GetProgressWindow() const { return m_pProgressWindow; }

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString text);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    void Init(uint32_t expectedCount, const QString& title, uint32_t delay);
    void Quit();
    void WaitUntilQuit();
    float OverallProgress() const;

    std::vector<SCategory> m_Categories;
    uint32_t m_uiExpectedCount = 0;
    bool m_bLocked = false;
    QMutex m_Mutex;
    bool m_bQuit = false;
    bool m_bWaitForContinue = false;
    uint32_t m_uiDelay = 0;
    QWaitCondition m_WaitCondition;
    HDRProgressWindow* m_pProgressWindow = nullptr;

    std::atomic<bool> m_bQuitDone{false};  // quit, continue wait and thread end are done
    uint32_t m_uiHighestLevel = 0;         // highest level of an accepted message

    static HDRProgressThread* s_pInstance;
};
