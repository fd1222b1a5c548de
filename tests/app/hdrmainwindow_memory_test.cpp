// What the main window remembers between runs: the window layout ("window.ini") seen by a
// new window on the same user folder, the shared dialog folder ("lastsaveformat.ini"), the
// image-open filter ("lastfilefilter.ini") and the curve file dialogs.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// The log line written when the window refuses a stored state; the damaged-state case expects it
// exactly once for one window.
const char kRefusedLine[] = "window.ini: stored window state refused";

// Area of the compare dock other than where the default layout puts it.
Qt::DockWidgetArea OtherArea(Qt::DockWidgetArea area)
{
    // The result always differs from the input: Top gives Bottom, and any other area, such as
    // Left, gives Top. Moving the dock there proves that the area was restored and not just left
    // at the default.
    return area == Qt::TopDockWidgetArea ? Qt::BottomDockWidgetArea : Qt::TopDockWidgetArea;
}

}  // namespace

// Each case works on its own empty user folder, so what a closed window writes to window.ini is
// exactly what the next window built on that folder reads.
class HDRMainWindowLayoutMemoryTest : public QObject
{
    Q_OBJECT

private:
    // Replaced by init before every case; the replaced QTemporaryDir removes its folder when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_pFolder;  // a fresh user folder for each test
    // Ends with a slash, so file names such as "window.ini" can be appended directly.
    QString User() const { return m_pFolder->path() + QLatin1Char('/'); }
    // Plants one key in window.ini before a window reads it, to give it damaged or partial stored
    // state.
    void WriteWindowIni(const QString& key, const QVariant& value) const
    {
        QSettings settings(User() + QStringLiteral("window.ini"), QSettings::IniFormat);
        settings.setValue(key, value);
    }

private slots:
    void init() { m_pFolder = std::make_unique<QTemporaryDir>(); }

    void newWindowFindsTheClosedWindowsLayout()
    {
        QSize size(900, 640);
        Qt::DockWidgetArea compareArea;
        {
            // Scoped, so the first window is destroyed at the closing brace before the second
            // exists; the second sees only what the first left on disk.
            shelltest::ShellWindow first(User());
            first->show();
            compareArea = OtherArea(first->dockWidgetArea(first->m_pCompareDock));
            first->addDockWidget(compareArea, first->m_pCompareDock);
            first->resize(size);
            // Each listed action is switched on so the second window can be checked for every one
            // of them.
            for (QAction* action : {first->showInfoAct, first->showExifAct, first->showHistogramAct,
                                    first->frameColorAct, first->compareWindowAct, first->timelineWindowAct})
                action->setChecked(true);
            first->m_pImagePreview->m_pAdditionalButton->setChecked(true);
            // close must be accepted; the second window's expectations rest on the layout being
            // stored as this window closes.
            QVERIFY(first->close());
        }
        shelltest::ShellWindow second(User());
        QCOMPARE(second->size(), size);
        QCOMPARE(second->dockWidgetArea(second->m_pCompareDock), compareArea);
        QVERIFY(second->showInfoAct->isChecked());
        QVERIFY(second->showExifAct->isChecked());
        QVERIFY(second->showHistogramAct->isChecked());
        // Never set in the first window; it is expected to follow the restored histogram action.
        QVERIFY(second->showHistogramMenuAct->isChecked());
        QVERIFY(second->frameColorAct->isChecked());
        QVERIFY(second->compareWindowAct->isChecked());
        QVERIFY(second->m_pImagePreview->m_pAdditionalButton->isChecked());
        // Stored checked, but the timeline has no entries: it stays closed.
        QVERIFY(QSettings(User() + QStringLiteral("window.ini"), QSettings::IniFormat)
                    .value(QStringLiteral("timelinewindowact/checked")).toBool());
        QVERIFY(!second->timelineWindowAct->isChecked());
        QVERIFY(second->m_pTimelineDock->isHidden());
        // Nothing is loaded, so the information action is disabled: the start dock shows.
        QVERIFY(!second->m_pInfoDockWidgetStart->isHidden());
        QVERIFY(second->m_pInfoDockWidget->isHidden());
    }

    void closingInFullScreenStoresTheNormalGeometry()
    {
        const QSize size(820, 600);
        {
            shelltest::ShellWindow first(User());
            first->show();
            first->resize(size);
            // A disabled QAction ignores trigger, so it is enabled by hand first.
            first->showFullscreenAct->setEnabled(true);
            first->showFullscreenAct->trigger();
            QVERIFY(first->isFullScreen());
            QVERIFY(first->close());
        }
        shelltest::ShellWindow second(User());
        QVERIFY(!second->isFullScreen());
        // The size set before going full screen, 820x600, is what comes back, not the full-screen
        // size.
        QCOMPARE(second->size(), size);
    }

    void damagedStateKeepsTheDefaultLayoutWithOneLogLine()
    {
        Qt::DockWidgetArea defaultArea;
        {
            shelltest::ShellWindow fresh(User());
            // The default area comes from a window on the still-empty folder, before the damaged
            // state is written.
            defaultArea = fresh->dockWidgetArea(fresh->m_pCompareDock);
        }
        // Bytes that cannot be read as a saved window state.
        WriteWindowIni(QStringLiteral("window/state"), QByteArray("not a window state"));
        // Capture begins after the fresh window is gone, so only the damaged window's output is
        // counted.
        apptest::CoutCapture log;
        shelltest::ShellWindow damaged(User());
        QCOMPARE(log.Text().count(QLatin1String(kRefusedLine)), 1);
        QCOMPARE(damaged->dockWidgetArea(damaged->m_pCompareDock), defaultArea);
    }

    void presetsWidthWithoutHeightLeavesTheDock()
    {
        QSize defaultSize;
        {
            shelltest::ShellWindow fresh(User());
            defaultSize = fresh->m_pPresetsDockWidget->size();
        }
        // Only the width is stored, 77 above the default; without a height the dock keeps its
        // default size in both dimensions.
        WriteWindowIni(QStringLiteral("presetsdock/width"), defaultSize.width() + 77);
        shelltest::ShellWindow window(User());
        QCOMPARE(window->m_pPresetsDockWidget->size(), defaultSize);
    }

    void geometryOnNoScreenComesOntoThePrimaryScreen()
    {
        {
            shelltest::ShellWindow first(User());
            first->show();
            first->resize(700, 500);
            // Far outside any usual screen geometry; persistentWindowState(true) then stores this
            // position without closing the window.
            first->move(60000, 60000);
            first->persistentWindowState(true);
        }
        shelltest::ShellWindow second(User());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // On failure the message reports where the restored window was placed.
        QVERIFY2(available.intersects(second->frameGeometry()),
                 qPrintable(QStringLiteral("window at %1,%2").arg(second->x()).arg(second->y())));
    }

    void failedWriteIsLoggedOnce()
    {
        shelltest::ShellWindow window(User());
        // A folder with the ini file's name stands where the file would go, so writing it fails.
        QVERIFY(QDir().mkpath(User() + QStringLiteral("window.ini")));  // cannot be written
        apptest::CoutCapture log;
        window->persistentWindowState(true);
        // One write attempt gives exactly one such line, and the message names the file that
        // failed.
        QCOMPARE(log.Text().count(QLatin1String("Settings not written")), 1);
        QVERIFY(log.Text().contains(QLatin1String("window.ini")));
    }
};

// All cases share one window, reset by init; they rely on the window reading the ini files anew at
// each call, so deleting the files between cases is enough to forget them.
class HDRMainWindowDialogMemoryTest : public QObject
{
    Q_OBJECT

private:
    shelltest::SharedShellWindow m_Window;
    shelltest::FakeDialogs* m_pDialogs = nullptr;
    HDRMainWindow* w() const { return m_Window.get(); }
    // cleanPath drops the trailing slash, so expected dialog paths can be built as UserFolder() +
    // "/My Curve".
    QString UserFolder() const { return QDir::cleanPath(m_Window.User()); }
    void SetPresetsFolder(const QString& folder) const
    {
        w()->m_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::ePathPresets]->setText(folder);
    }

private slots:
    void init()
    {
        // The class's one window, with nothing remembered: the files the cases write go
        // (the window reads them anew at each call) and no presets folder is set.
        m_Window.Fresh();
        m_pDialogs = m_Window.Dialogs();
        for (const char* file : {"lastsaveformat.ini", "lastfilefilter.ini"})
            QFile::remove(m_Window.User() + QLatin1String(file));
        SetPresetsFolder(QString());
    }
    void cleanupTestCase() { m_Window.Close(); }

    // With cut set, the last path component is dropped: "/home/anna/Bilder/a.tif" stores
    // "/home/anna/Bilder", and "/a.tif" stores "/". Backslashes become slashes, and a name with no
    // separator is stored unchanged.
    void storedFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("stored");
        QTest::newRow("backslashes, file") << "C:\\Bilder\\Serie\\IMG_1.jpg" << true << "C:/Bilder/Serie";
        QTest::newRow("backslashes, folder") << "C:\\Bilder\\Serie" << false << "C:/Bilder/Serie";
        QTest::newRow("file") << "/home/anna/Bilder/a.tif" << true << "/home/anna/Bilder";
        QTest::newRow("folder") << "/home/anna/Bilder" << false << "/home/anna/Bilder";
        QTest::newRow("no separator") << "a.tif" << true << "a.tif";
        QTest::newRow("file in the root") << "/a.tif" << true << "/";
    }
    void storedFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, cut);
        QFETCH(QString, stored);
        // Holds only because init deleted the file; reading must not create it either.
        QVERIFY(w()->pathfromFolderSettings(QStringLiteral("lastDialogPath")).isEmpty());
        QVERIFY(!QFile::exists(m_Window.User() + QStringLiteral("lastsaveformat.ini")));  // not created by reading
        w()->pathToFolderSettings(path, QStringLiteral("lastDialogPath"), cut);
        QCOMPARE(w()->pathfromFolderSettings(QStringLiteral("lastDialogPath")), stored);
        QCOMPARE(QSettings(m_Window.User() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("lastDialogPath")).toString(),
                 stored);
    }

    void fileFilterRoundTrip()
    {
        QVERIFY(w()->fileFilterFromSettings().isEmpty());
        const QString filter = QStringLiteral("TIFF (*.tif *.tiff)");
        w()->fileFilterToSettings(filter);
        QCOMPARE(w()->fileFilterFromSettings(), filter);
        QCOMPARE(QSettings(m_Window.User() + QStringLiteral("lastfilefilter.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("FileFilter")).toString(),
                 filter);
    }

    void curveDialogsStartFolder()
    {
        QTemporaryDir last;
        QTemporaryDir chosen;
        const QString file = chosen.path() + QStringLiteral("/Kurve.ini");

        // Nothing stored: the user folder; the save dialog proposes "My Curve" there.
        QVERIFY(w()->SplineSaveFileDialog().isEmpty());  // cancelled
        QCOMPARE(m_pDialogs->lastCaption, QStringLiteral("Kurvendatei speichern"));
        QCOMPARE(m_pDialogs->lastDir, UserFolder() + QStringLiteral("/My Curve"));
        QCOMPARE(m_pDialogs->lastFilter, QStringLiteral("Kuvendatei (*.ini)"));
        // A cancelled dialog leaves the stored folder empty.
        QVERIFY(w()->pathfromFolderSettings(QStringLiteral("lastDialogPath")).isEmpty());
        w()->SplineLoadFileDialog();
        QCOMPARE(m_pDialogs->lastCaption, QStringLiteral("Kurvendatei einladen"));
        QCOMPARE(m_pDialogs->lastDir, UserFolder());

        // The last folder; a chosen file stores its folder.
        w()->pathToFolderSettings(last.path(), QStringLiteral("lastDialogPath"), false);
        // Every later fake dialog returns this file until the answer is changed.
        m_pDialogs->fileAnswer = file;
        QCOMPARE(w()->SplineLoadFileDialog(), file);
        QCOMPARE(m_pDialogs->lastDir, last.path());
        // The folder of the chosen file is stored, not the file itself and not the folder the
        // dialog started in.
        QCOMPARE(w()->pathfromFolderSettings(QStringLiteral("lastDialogPath")), chosen.path());

        // A last folder that no longer exists: the user folder.
        w()->pathToFolderSettings(last.path() + QStringLiteral("/gone"), QStringLiteral("lastDialogPath"), false);
        w()->SplineSaveFileDialog();
        QCOMPARE(m_pDialogs->lastDir, UserFolder() + QStringLiteral("/My Curve"));

        // A presets folder: always there, and the last folder stays.
        w()->pathToFolderSettings(last.path(), QStringLiteral("lastDialogPath"), false);
        QTemporaryDir presets;
        SetPresetsFolder(presets.path());
        // The presets folder wins over the stored last folder, and the fake still answers with the
        // same file.
        QCOMPARE(w()->SplineSaveFileDialog(), file);
        QCOMPARE(m_pDialogs->lastDir, presets.path() + QStringLiteral("/My Curve"));
        QCOMPARE(w()->SplineLoadFileDialog(), file);
        QCOMPARE(m_pDialogs->lastDir, presets.path());
        // Dialogs that started in the presets folder do not overwrite the stored last folder.
        QCOMPARE(w()->pathfromFolderSettings(QStringLiteral("lastDialogPath")), last.path());
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowLayoutMemoryTest)
NEVKO_REGISTER_QTEST(HDRMainWindowDialogMemoryTest)
#include "hdrmainwindow_memory_test.moc"
