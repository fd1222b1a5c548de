// Shared set-up of the main-window shell tests: a main window built in a fresh user
// folder and program settings folder (restored afterwards), and small readers of what the
// shell placed in menus and tool bars.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>

#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

#include "app/hdrmainwindow.h"
#include "engine/RZ_calc.h"
#include "engine/core/RZ_settings.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"

namespace shelltest {

// Copies of photographs with their sides divided by `divisor`, made once per test process
// in a temporary folder under `name` (the test data is read-only). With divisor 1, or
// without the test data, the originals' own paths come back, so that the tests can skip.
inline QStringList ScaledPhotos(const QStringList& originals, const QString& name, int divisor)
{
    if (divisor <= 1 || originals.isEmpty() || !QFileInfo::exists(originals.first()))
        return originals;
    static QTemporaryDir s_Copies;
    const QString folder = s_Copies.filePath(QStringLiteral("%1-%2").arg(name).arg(divisor));
    QStringList files;
    for (const QString& original : originals) {
        const QString copy = folder + QLatin1Char('/') + QFileInfo(original).completeBaseName() + QStringLiteral(".jpg");
        if (!QFileInfo::exists(copy)) {
            QDir().mkpath(folder);
            const QImage picture(original);
            picture.scaled(picture.size() / divisor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(copy, "JPEG", 95);
        }
        files << copy;
    }
    return files;
}

// The six shots of the focus ring in the test data, in order ("step0.jpg" .. "step5.jpg"),
// with their sides divided by `divisor`: 1 gives the photographs themselves (1521 x 1141),
// 4 (the default) copies of 380 x 285 that still show the magnification change between the
// shots and open, align, fuse and save in a fraction of the time.
inline QStringList FocusRing(int divisor = 4)
{
    QStringList originals;
    for (int i = 0; i < 6; ++i)
        originals << QFileInfo(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i)).absoluteFilePath();
    return ScaledPhotos(originals, QStringLiteral("focus-ring"), divisor);
}

// The ten shots of the circuit board ("pcb_000.JPG" .. "pcb_009.JPG", 2048 x 1536), as
// copies with their sides divided by `divisor` (see ScaledPhotos).
inline QStringList CircuitBoard(int divisor = 8)
{
    QStringList originals;
    for (int i = 0; i < 10; ++i)
        originals << QFileInfo(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-pcb-depthmap/pcb_%1.JPG")
                                   .arg(i, 3, 10, QLatin1Char('0')))
                         .absoluteFilePath();
    return ScaledPhotos(originals, QStringLiteral("focus-pcb"), divisor);
}

// Initialises the engine once per test program (fusions need it).
inline void EnsureEngine()
{
    static bool s_bInitialised = false;
    if (!s_bInitialised) {
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        s_bInitialised = true;
    }
}

// An exposure of w x h pixels of one grey, with its preview, named path.
inline CExposure* GreyExposure(const QString& path, unsigned w, unsigned h, unsigned short grey)
{
    float pw = 0.f, ph = 0.f;
    RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)w, (float)h, RZ_UI_GetPreviewSize());
    CExposure* e = new CExposure();
    e->m_strFilePath = path;
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = (unsigned)pw;
    e->m_uiPreviewHeight = (unsigned)ph;
    e->m_bMetadataRead = true;
    if (e->CreateBuffer()) {
        for (size_t i = 0; i < (size_t)w * h * 3; ++i)
            e->m_pBuffer[i] = grey;
        for (size_t i = 0; i < (size_t)e->m_uiPreviewWidth * e->m_uiPreviewHeight * 3; ++i)
            e->m_pPreviewBuffer[i] = grey;
    }
    return e;
}

// The main series with n exposures named "/pictures/shot<i>.jpg", the first the master;
// with buffers, 256 x 256 greys that a fusion can work on, else sizes only.
inline std::unique_ptr<CExposureSeries> MainSeries(int n, bool buffers)
{
    auto series = std::make_unique<CExposureSeries>(true);
    for (int i = 0; i < n; ++i) {
        const QString path = QStringLiteral("/pictures/shot%1.jpg").arg(i);
        if (buffers) {
            series->AddExposure(GreyExposure(path, 256, 256, (unsigned short)(8000 + 9000 * i)));
        } else {
            CExposure* e = new CExposure();
            e->m_strFilePath = path;
            e->m_uiWidth = 300;
            e->m_uiHeight = 300;
            series->AddExposure(e);
        }
    }
    if (n > 0)
        series->SetMaster(series->m_vecExposures.first());
    return series;
}

// A main window in its own user folder and settings folder; both go with it.
class ShellWindow
{
public:
    // shortcuts: the text of the settings folder's "shortcuts.ini"; none when empty.
    explicit ShellWindow(const QByteArray& shortcuts) : ShellWindow(QString(), shortcuts) {}
    // userFolder: the user folder to build on (an earlier window's); empty: a fresh one.
    // handOver: what the command line hands over (paths one per line), opened at start-up.
    explicit ShellWindow(const QString& userFolder = QString(), const QByteArray& shortcuts = QByteArray(),
                         const QString& handOver = QString())
        : m_sUser(userFolder.isEmpty() ? m_User.path() + QLatin1Char('/') : userFolder),
          m_sOldUserFolder(HDRCollapsible::UserFolder()), m_OldSettingsDir(qgetenv("NEVKO_SETTINGS_DIR"))
    {
        HDRCollapsible::SetUserFolder(m_sUser);
        qputenv("NEVKO_SETTINGS_DIR", m_Settings.path().toLocal8Bit());
        if (!shortcuts.isEmpty()) {
            QFile file(m_Settings.filePath(QStringLiteral("shortcuts.ini")));
            if (file.open(QIODevice::WriteOnly))
                file.write(shortcuts);
        }
        m_pWindow = std::make_unique<HDRMainWindow>(-1, handOver, QStringLiteral("Test OS"));
        // The options window installed its progress choice: headless, no progress window
        // is shown, so a scope that reported an unreadable file waits for nobody.
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    }
    ~ShellWindow()
    {
        m_pWindow.reset();
        HDRCollapsible::SetUserFolder(m_sOldUserFolder);
        if (m_OldSettingsDir.isEmpty())
            qunsetenv("NEVKO_SETTINGS_DIR");
        else
            qputenv("NEVKO_SETTINGS_DIR", m_OldSettingsDir);
    }
    ShellWindow(const ShellWindow&) = delete;
    ShellWindow& operator=(const ShellWindow&) = delete;

    HDRMainWindow* operator->() const { return m_pWindow.get(); }
    HDRMainWindow* get() const { return m_pWindow.get(); }
    // The user folder with its trailing separator.
    QString User() const { return m_sUser; }

private:
    QTemporaryDir m_User;
    QString m_sUser;
    QTemporaryDir m_Settings;
    QString m_sOldUserFolder;
    QByteArray m_OldSettingsDir;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

// Dialog answers given in advance, with what the window asked.
class FakeDialogs : public IMainWindowDialogs
{
public:
    QString fileAnswer;     // the chosen file of either file dialog; empty: cancelled
    QStringList filesAnswer;  // the chosen files of the multi-file dialog
    bool yesAnswer = false;
    int stackModeAnswer = 0;  // the frame-stacking mode box's answer (STACK_CANCEL)
    QString lastCaption;
    QString lastDir;
    QString lastFilter;
    QString lastSelectedFilter;
    QString lastQuestion;
    bool lastYesIsDefault = false;
    int questions = 0;
    QStringList errors;
    QStringList informations;

    QString GetOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override
    {
        return Record(caption, dir, filter);
    }
    QStringList GetOpenFileNames(QWidget*, const QString& caption, const QString& dir,
                                 const QString& filter) override
    {
        Record(caption, dir, filter);
        return filesAnswer;
    }
    QString GetSaveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                            const QString& selectedFilter) override
    {
        lastSelectedFilter = selectedFilter;
        return Record(caption, dir, filter);
    }
    bool AskYesNo(QWidget*, const QString&, const QString& text, bool yesIsDefault) override
    {
        ++questions;
        lastQuestion = text;
        lastYesIsDefault = yesIsDefault;
        return yesAnswer;
    }
    int AskStackMode(QWidget*) override
    {
        ++questions;
        return stackModeAnswer;
    }
    void ShowError(QWidget*, const QString&, const QString& text) override { errors << text; }
    void ShowInformation(QWidget*, const QString&, const QString& text) override
    {
        informations << text;
    }

    // The image open dialog: the answer, the filter it reports as chosen.
    QString selectedFilterAnswer;
    QString selectedFilterGiven;
    bool lastMultiple = false;
    int imageDialogs = 0;
    std::function<void()> whileImageDialog;  // runs while the image open dialog would be open
    QStringList GetOpenImageFiles(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                                  QString* selectedFilter, bool multiple) override
    {
        ++imageDialogs;
        if (whileImageDialog)
            whileImageDialog();
        lastMultiple = multiple;
        Record(caption, dir, filter);
        if (selectedFilter) {
            selectedFilterGiven = *selectedFilter;
            *selectedFilter = selectedFilterAnswer;
        }
        return filesAnswer;
    }
    // Notices shown as "title|text"; choices answered from choiceAnswers in turn (-1 when
    // they run out), their texts in choiceTexts.
    QStringList notices;
    QList<int> choiceAnswers;
    QStringList choiceTexts;
    void ShowNotice(QWidget*, int, const QString& title, const QString& text, const QString&,
                    const QString&) override
    {
        notices << title + QLatin1Char('|') + text;
    }
    // The folder dialog's answer (empty: cancelled) and its caption.
    QString folderAnswer;
    QString lastFolderCaption;
    QString GetExistingDirectory(QWidget*, const QString& caption, const QString& dir) override
    {
        lastFolderCaption = caption;
        lastDir = dir;
        return folderAnswer;
    }
    // Plain-text notices as "title|text".
    QStringList textNotices;
    void ShowTextNotice(QWidget*, int, const QString& title, const QString& text, const QString&,
                        const QString&) override
    {
        textNotices << title + QLatin1Char('|') + text;
    }
    int AskChoice(QWidget*, const QString& text, const QString&, const QStringList&, const QString&,
                  const QString&) override
    {
        choiceTexts << text;
        return choiceAnswers.isEmpty() ? -1 : choiceAnswers.takeFirst();
    }

private:
    QString Record(const QString& caption, const QString& dir, const QString& filter)
    {
        lastCaption = caption;
        lastDir = dir;
        lastFilter = filter;
        return fileAnswer;
    }
};

// Installs a FakeDialogs in window; the window owns it, the pointer stays valid with it.
inline FakeDialogs* InstallFakeDialogs(HDRMainWindow* window)
{
    auto dialogs = std::make_unique<FakeDialogs>();
    FakeDialogs* raw = dialogs.get();
    window->SetDialogs(std::move(dialogs));
    return raw;
}

// One main window for all cases of a test class, in place of a window per case (building
// one is most of what a short case costs). Fresh() builds it at the first call and, at
// every later call, hands it back as the program itself resets its work: "Neues Projekt"
// (no question asked), the undo points and the history cleared, new fake dialogs. Call
// Fresh() in init() and Close() in cleanupTestCase(). What a case changes beyond that
// (options, docks, styles) it puts back itself; a case that checks how a window starts
// from its folders builds its own ShellWindow.
class SharedShellWindow
{
public:
    HDRMainWindow* Fresh()
    {
        if (!m_pWindow) {
            m_pWindow = std::make_unique<ShellWindow>();
        } else {
            const int ask = RZ_UI_GetAskForSaveProjectMode();
            RZ_UI_SetAskForSaveProjectMode(0);
            get()->newProject();
            RZ_UI_SetAskForSaveProjectMode(ask);
            get()->clearUndo();
            get()->HistoryClearAll();
            get()->m_iChangeCounter = 0;
        }
        m_pDialogs = InstallFakeDialogs(get());
        return get();
    }
    void Close() { m_pWindow.reset(); }

    HDRMainWindow* get() const { return m_pWindow->get(); }
    HDRMainWindow* operator->() const { return get(); }
    FakeDialogs* Dialogs() const { return m_pDialogs; }
    // The user folder with its trailing separator.
    QString User() const { return m_pWindow->User(); }

private:
    std::unique_ptr<ShellWindow> m_pWindow;
    FakeDialogs* m_pDialogs = nullptr;
};

// The window of one case: the test class's shared window, handed back fresh, or without
// one (a case that closes its window, or checks one as it starts) a window of its own.
class CaseWindow
{
public:
    explicit CaseWindow(SharedShellWindow* shared) : m_pShared(shared)
    {
        if (m_pShared) {
            m_pShared->Fresh();
            m_pDialogs = m_pShared->Dialogs();
        } else {
            m_pOwn = std::make_unique<ShellWindow>();
            m_pDialogs = InstallFakeDialogs(m_pOwn->get());
        }
    }
    HDRMainWindow* get() const { return m_pShared ? m_pShared->get() : m_pOwn->get(); }
    QString User() const { return m_pShared ? m_pShared->User() : m_pOwn->User(); }
    FakeDialogs* Dialogs() const { return m_pDialogs; }

private:
    SharedShellWindow* m_pShared;
    std::unique_ptr<ShellWindow> m_pOwn;
    FakeDialogs* m_pDialogs = nullptr;
};

// Photographs opened and fused in a case's window through the open action (the fake
// dialogs choose the files); null (the case skips) without the photographs or when no
// fused picture arrives.
inline HDRMainWindow* OpenPhotos(CaseWindow& window, const QStringList& files)
{
    if (files.isEmpty() || !QFileInfo::exists(files.first()))
        return nullptr;
    HDRMainWindow* w = window.get();
    window.Dialogs()->filesAnswer = files;
    w->loadExposureLatitudeAct->trigger();
    // A busy machine can take long to align and fuse; the wait ends with the result.
    if (!QTest::qWaitFor([w] { return w->m_pExposureSeries && w->GetActualHDRBuffer(nullptr, nullptr); },
                         60000))
        return nullptr;
    return w;
}

// The small focus ring, opened and fused as above.
inline HDRMainWindow* OpenFocusRing(CaseWindow& window)
{
    return OpenPhotos(window, FocusRing());
}

// Grabs the modal box the next command opens into file (after 400 ms), then closes it
// without a choice; *grabbed tells whether the picture was saved.
inline void GrabNextBox(const QString& file, bool* grabbed)
{
    QTimer::singleShot(400, [file, grabbed] {
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *grabbed = box->grab().save(file);
        box->reject();
    });
}

// Entries of a menu or tool bar as text: an action by its member name (found in names),
// "-" for a separator, "menu:<title>" for a submenu, "widget:<class>" for a widget entry.
using ActionNames = QList<QPair<const QAction*, QString>>;

inline QStringList Entries(const QList<QAction*>& actions, const ActionNames& names)
{
    QStringList out;
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            out << QStringLiteral("-");
            continue;
        }
        if (action->menu() && action->parent() == action->menu()) {
            out << QStringLiteral("menu:") + action->menu()->title().section(QLatin1Char(' '), 0, 0);
            continue;
        }
        if (const auto* widgetAction = qobject_cast<const QWidgetAction*>(action)) {
            out << QStringLiteral("widget:") + QString::fromLatin1(widgetAction->defaultWidget()->metaObject()->className());
            continue;
        }
        QString name = QStringLiteral("?") + action->text();
        for (const auto& entry : names) {
            if (entry.first == action)
                name = entry.second;
        }
        out << name;
    }
    return out;
}

}  // namespace shelltest
