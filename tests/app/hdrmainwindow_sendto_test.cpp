// Sending the result to other programs and handing it back to a plug-in host: the private
// export folder and its cleanup, names with prefix, suffix, time stamp and counter, the
// host's export target checked again at write time (fixture hand-over files), the editor
// slot of each known host, and starting programs without a shell.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <FreeImage.h>

#include "app/hdrmainwindow.h"
#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace {

struct SLaunch
{
    QString id;
    QStringList files;
};

// A hand-over fixture with "@EXPORT@" replaced by folder, read as the window's reader
// reads it, and its state applied as an accepted hand-over applies it.
void ApplyHandOver(HDRMainWindow* window, const char* fixture, const QString& folder)
{
    // The fixture is read from the source tree, and every "@EXPORT@" in it is replaced by the
    // given folder, so the hand-over's export target points at a folder the test owns.
    QFile in(buildpaths::InSource("/tests/data/handover/") + QLatin1String(fixture));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    text.replace("@EXPORT@", folder.toUtf8());
    // The temporary folder and the rewritten copy in it are deleted when this function returns, so
    // ReadHandOverFile has to read the file before then, as it does here.
    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("handover.lif")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    // The parsed fields are copied into the window one by one, and SetImportApplication comes
    // last. This leaves the window in the state an accepted hand-over leaves it in, without going
    // through the window's own acceptance path.
    const SHandOverFile handOver = ReadHandOverFile(out.fileName());
    window->m_sPluginType = handOver.pluginType;
    window->m_sHandOverSourceFolder = handOver.sourcePath;
    window->m_sHandOverExportImage = handOver.exportImage;
    window->m_sHandOverImportFolder = handOver.importPath;
    window->m_sHandOverExportFolder = handOver.exportPath;
    window->SetImportApplication(handOver.sourceApplication, handOver.pluginType);
}

// FreeImage picks the format from the file's signature; the caller owns the returned bitmap and
// must release it with FreeImage_Unload.
FIBITMAP* Load(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    return FreeImage_Load(FreeImage_GetFileType(file.constData(), 0), file.constData(), 0);
}

}  // namespace

class HDRMainWindowSendToTest : public QObject
{
    Q_OBJECT

private:
    // One shell window per test, created in init and destroyed in cleanup, so no window state
    // carries over between cases.
    std::unique_ptr<shelltest::ShellWindow> m_pWindow;
    std::unique_ptr<CExposureSeries> m_pSeries;
    // Temporary cache root that XDG_CACHE_HOME points at during a test; this keeps the export
    // folder under it fresh for every case.
    std::unique_ptr<QTemporaryDir> m_pCache;
    std::unique_ptr<QTemporaryDir> m_pOut;
    shelltest::FakeDialogs* m_pDialogs = nullptr;
    // Every program start the window requests, recorded by the fake launcher instead of actually
    // run.
    QList<SLaunch> m_Launches;
    // XDG_CACHE_HOME as it was before init, written back in cleanup.
    QByteArray m_OldCache;
    // The save-project question mode as it was before the test, restored in cleanup because the
    // filter-mode case changes it.
    int m_iAskForSave = 0;

    HDRMainWindow* w() const { return m_pWindow->get(); }
    HDROptionsWindow* options() const { return w()->m_pOptionsWindow; }
    // The cache location comes from XDG_CACHE_HOME, which init points at the temporary cache, so
    // this path is rebuilt on every call. The trailing slash lets file names be appended directly.
    QString ExportFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/export/");
    }
    QString Merged() const { return m_pSeries->GetMergedFilename(30, false); }
    // Replaces the window's launcher, so no program starts; returning true reports each start as
    // successful.
    void RecordLaunches()
    {
        w()->SetExternalLauncher([this](const QString& id, const QStringList& files) {
            m_Launches << SLaunch{id, files};
            return true;
        });
    }

private slots:
    // XDG_CACHE_HOME is set before the window and series are built. The series is then merged with
    // HDR, and the docks are switched to the exposure-series stage, so every case starts with a
    // result ready to send.
    void init()
    {
        shelltest::EnsureEngine();
        m_OldCache = qgetenv("XDG_CACHE_HOME");
        m_pCache = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CACHE_HOME", m_pCache->path().toLocal8Bit());
        m_pOut = std::make_unique<QTemporaryDir>();
        m_iAskForSave = RZ_UI_GetAskForSaveProjectMode();
        COptions::getInstance()->m_bPreviewMode = false;
        m_pWindow = std::make_unique<shelltest::ShellWindow>();
        m_pDialogs = shelltest::InstallFakeDialogs(w());
        m_pSeries = shelltest::MainSeries(3, true);
        QVERIFY(m_pSeries->HDR(true, true));
        w()->updateDockWidgets(HDRMainWindow::eExposureSeries);
        m_Launches.clear();
        RecordLaunches();
    }
    // The write-failure hook is cleared first so that a hook installed by one case cannot make
    // later writes fail. The environment variable and the save mode are then put back.
    void cleanup()
    {
        SetImageWriteFailureHook(nullptr);
        m_pSeries.reset();
        m_pWindow.reset();
        RZ_UI_SetAskForSaveProjectMode(m_iAskForSave);
        qputenv("XDG_CACHE_HOME", m_OldCache);
    }

    // Sets up the export folder: earlier exports, a picture of another kind, a link, and a folder
    // whose name matches the export masks. Only the plain earlier files ("old.tif", "old.jpeg")
    // are expected to be removed. The folder, the PNG and the link stay, and the link's target
    // keeps its content "kept".
    void exportFolderIsPrivateAndCleanedOfEarlierExportsOnly()
    {
        // Earlier exports, a picture of another kind, a link and a folder matching the masks.
        QDir().mkpath(ExportFolder() + QStringLiteral("dir.tif"));
        for (const char* name : {"old.tif", "old.jpeg", "keep.png"}) {
            QFile file(ExportFolder() + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString outside = m_pOut->filePath(QStringLiteral("target.tif"));
        QFile target(outside);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("kept");
        target.close();
        QVERIFY(QFile::link(outside, ExportFolder() + QStringLiteral("link.tif")));

        options()->m_pUseOriginalPathCheckBox->setChecked(false);
        options()->m_pExternalLineEdit[0]->setText(QStringLiteral("org.example.Editor.desktop"));
        // Format index 2 is expected to produce a ".tiff" file, as the launched file name below
        // checks.
        options()->m_pExportFormatComboBox->setCurrentIndex(2);
        w()->sendResultImageToNo1();
        QCOMPARE(m_Launches.size(), 1);
        QCOMPARE(m_Launches[0].id, QStringLiteral("org.example.Editor.desktop"));
        QCOMPARE(m_Launches[0].files, QStringList(ExportFolder() + Merged() + QStringLiteral(".tiff")));
        // The export folder must be owner-only: full rights for the owner, and no group or other
        // bits at all.
        const QFile::Permissions mode = QFileInfo(ExportFolder()).permissions();
        QVERIFY(mode.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!(mode & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                          QFile::WriteOther | QFile::ExeOther)));
        QStringList left = QDir(ExportFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        left.sort();
        QStringList expected = {"dir.tif", "keep.png", "link.tif", Merged() + ".tiff"};
        expected.sort();
        QCOMPARE(left, expected);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("kept"));

        // The second send finds its first file removed by the cleanup: the same name again.
        w()->sendResultImageToNo1();
        // The second send must reuse the first file name. This shows the cleanup removed the
        // earlier ".tiff" before writing, so no counter or time stamp was needed.
        QCOMPARE(m_Launches.size(), 2);
        QCOMPARE(m_Launches[1].files, m_Launches[0].files);
    }

    // chopped(1) drops the trailing slash, so the link replaces the export folder itself. The send
    // must then write nothing through the link, start nothing, and show one notice naming
    // "Exportordner".
    void exportFolderPlantedAsALinkIsRefused()
    {
        const QString folder = ExportFolder();
        QDir().mkpath(QFileInfo(folder.chopped(1)).path());
        QVERIFY(QFile::link(m_pOut->path(), folder.chopped(1)));
        options()->m_pUseOriginalPathCheckBox->setChecked(false);
        w()->sendResultImageToNo1();
        QVERIFY(m_Launches.isEmpty());
        QCOMPARE(QDir(m_pOut->path()).entryList(QDir::Files), QStringList());
        QCOMPARE(m_pDialogs->notices.size(), 1);
        QVERIFY(m_pDialogs->notices[0].contains(QStringLiteral("Exportordner")));
    }

    void besideTheSourcesNothingIsOverwritten()
    {
        // Sets up export beside the sources. The source folder is the test's output folder, and
        // with prefix "P" and no suffix the expected name is "P_" followed by the merged name.
        options()->m_pUseOriginalPathCheckBox->setChecked(true);
        options()->m_pExportPrefixLineEdit->setText(QStringLiteral("P"));
        options()->m_pExportSuffixLineEdit->setText(QString());
        options()->m_pExportFormatComboBox->setCurrentIndex(2);
        w()->m_sHandOverSourceFolder = m_pOut->path() + QLatin1Char('/');
        const QString plain = m_pOut->filePath(QStringLiteral("P_") + Merged());
        // A ".tif" of the same name does not collide with the ".tiff" export.
        QFile tif(plain + QStringLiteral(".tif"));
        QVERIFY(tif.open(QIODevice::WriteOnly));
        tif.close();
        w()->sendResultImageTo();
        QCOMPARE(m_Launches.last().files, QStringList(plain + QStringLiteral(".tiff")));

        // Now the name exists: a time stamp, then a counter; the first file stays as it was.
        const QByteArray first = [&] {
            QFile f(plain + QStringLiteral(".tiff"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        w()->sendResultImageTo();
        w()->sendResultImageTo();
        QCOMPARE(m_Launches.size(), 3);
        // Accepts the plain name followed by "_", eight digits, "_", six digits, an optional "_"
        // plus a counter, and ".tiff". Two sends within the same second still need different
        // names, which is what the counter provides.
        const QRegularExpression stamped(QRegularExpression::escape(plain) +
                                         QStringLiteral("_\\d{8}_\\d{6}(_\\d+)?\\.tiff"));
        QVERIFY2(stamped.match(m_Launches[1].files[0]).hasMatch(), qPrintable(m_Launches[1].files[0]));
        QVERIFY2(stamped.match(m_Launches[2].files[0]).hasMatch(), qPrintable(m_Launches[2].files[0]));
        QVERIFY(m_Launches[1].files[0] != m_Launches[2].files[0]);
        QFile again(plain + QStringLiteral(".tiff"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), first);

        // Without prefix and suffix the merged name stands alone.
        options()->m_pExportPrefixLineEdit->setText(QString());
        w()->sendResultImageTo();
        QCOMPARE(m_Launches.last().files, QStringList(m_pOut->filePath(Merged() + QStringLiteral(".tiff"))));
    }

    void failedWriteStartsNothing()
    {
        options()->m_pUseOriginalPathCheckBox->setChecked(false);
        // The hook returns true for every path, so every image write fails; no program may be
        // started after that.
        SetImageWriteFailureHook([](const QString&) { return true; });
        w()->sendResultImageToNo1();
        QVERIFY(m_Launches.isEmpty());
    }

    // Filter mode: the host's "out.tif" already holds "old" and is replaced by a 24-bit picture of
    // the series' size. No program is launched and no other file appears. The window closes with
    // no save question, and the save mode is left at 0.
    void filterModeWritesTheHostFileAndCloses()
    {
        ApplyHandOver(w(), "filter.lif", m_pOut->path());
        QCOMPARE(w()->m_sHandOverExportImage, QStringLiteral("out.tif"));
        QFile existing(m_pOut->filePath(QStringLiteral("out.tif")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        existing.close();
        RZ_UI_SetAskForSaveProjectMode(1);
        w()->SendToImportApplication();
        QVERIFY(m_Launches.isEmpty());
        FIBITMAP* written = Load(m_pOut->filePath(QStringLiteral("out.tif")));
        QVERIFY(written);
        QCOMPARE(FreeImage_GetBPP(written), 24u);
        QCOMPARE(FreeImage_GetWidth(written), m_pSeries->m_uiWidth);
        QCOMPARE(FreeImage_GetHeight(written), m_pSeries->m_uiHeight);
        FreeImage_Unload(written);
        QCOMPARE(QDir(m_pOut->path()).entryList(QDir::Files), QStringList("out.tif"));
        // Closed, without the save question.
        QVERIFY(w()->m_uiClosingTime != 0);
        QCOMPARE(m_pDialogs->questions, 0);
        QCOMPARE(RZ_UI_GetAskForSaveProjectMode(), 0);
    }

    // Each row is an export folder or image name that must be refused when the write happens:
    // relative, missing, climbing out, containing a folder, not a picture name, or a folder that
    // has been removed.
    void filterModeChecksTheTargetAgainAtWriteTime_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("image");
        QTest::newRow("relative folder") << "rel" << "out.tif";
        QTest::newRow("missing folder") << "/nonexistent/nevko" << "out.tif";
        QTest::newRow("parent folder") << "../.." << "out.tif";
        QTest::newRow("climbing name") << "@OUT@" << "../../x.tif";
        QTest::newRow("name with folder") << "@OUT@" << "a/b.tif";
        QTest::newRow("script") << "@OUT@" << "x.sh";
        QTest::newRow("folder gone") << "@GONE@" << "out.tif";
    }
    void filterModeChecksTheTargetAgainAtWriteTime()
    {
        QFETCH(QString, folder);
        QFETCH(QString, image);
        ApplyHandOver(w(), "filter.lif", m_pOut->path());
        const QString gone = m_pOut->filePath(QStringLiteral("gone"));
        // The "gone" folder is created and then removed again, so its path is valid and absolute
        // but no longer exists when the write happens.
        QDir().mkpath(gone);
        folder.replace(QStringLiteral("@OUT@"), m_pOut->path()).replace(QStringLiteral("@GONE@"), gone);
        QDir(gone).removeRecursively();
        // The state as a reader that skipped its checks would leave it.
        w()->m_sHandOverExportFolder = folder;
        w()->m_sHandOverExportImage = image;
        w()->SendToImportApplication();
        // Nothing at all may appear in the output folder, not even subfolders. The window must not
        // close, and exactly one notice naming "Host-Anwendung" is expected.
        QCOMPARE(QDir(m_pOut->path()).entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(m_Launches.isEmpty());
        QCOMPARE(w()->m_uiClosingTime, 0u);
        QCOMPARE(m_pDialogs->notices.size(), 1);
        QVERIFY(m_pDialogs->notices[0].contains(QStringLiteral("Host-Anwendung")));
    }

    // Slot index per host name. An unknown host gets -1, which means nothing is launched and the
    // export folder is never created.
    void eachKnownHostLaunchesItsEditorSlot_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("slot");
        QTest::newRow("Photoshop") << "Photoshop" << 1;
        QTest::newRow("Lightroom") << "Lightroom" << 2;
        QTest::newRow("Photoshop Elements") << "Photoshop Elements" << 3;
        QTest::newRow("unknown host") << "Paint" << -1;
    }
    void eachKnownHostLaunchesItsEditorSlot()
    {
        QFETCH(QString, host);
        QFETCH(int, slot);
        // Each slot gets a distinct path, so the launched id alone shows which slot was used.
        for (int i = 0; i < 4; ++i)
            options()->m_pExternalLineEdit[i]->setText(QStringLiteral("/opt/editor%1").arg(i));
        options()->m_pUseOriginalPathCheckBox->setChecked(false);
        ApplyHandOver(w(), "lightroom.lif", m_pOut->path());
        // Only the host name is overridden, and the fixture's plugin type is kept, so the host
        // name alone selects the slot.
        w()->SetImportApplication(host, w()->m_sPluginType);
        w()->SendToImportApplication();
        if (slot < 0) {
            QVERIFY(m_Launches.isEmpty());
            QVERIFY(!QFileInfo::exists(ExportFolder()));
            return;
        }
        QCOMPARE(m_Launches.size(), 1);
        QCOMPARE(m_Launches[0].id, QStringLiteral("/opt/editor%1").arg(slot));
        QCOMPARE(options()->m_iExternalIndex, slot);
        QVERIFY(QFileInfo::exists(m_Launches[0].files.value(0)));
        QCOMPARE(w()->m_uiClosingTime, 0u);
    }

    // Setting the launcher to nullptr brings back the real launcher. The script appends each
    // argument it receives to the log, one per line.
    void programsStartWithoutAShell()
    {
        // The real launcher on a script that lists its arguments, one per line.
        w()->SetExternalLauncher(nullptr);
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("args.log"));
        const QString script = work.filePath(QStringLiteral("editor.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + log.toUtf8() + "\"; done\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString oldCurrent = QDir::currentPath();
        // The current folder is moved to the work folder so that any "touch pwned" run by a shell
        // would leave its file there. The old current folder is also checked below.
        QDir::setCurrent(work.path());
        // Both names contain shell syntax. If the files reached the script through a shell, a
        // "pwned" file would be created.
        const QStringList files = {work.filePath(QStringLiteral("x\"; touch pwned; \".jpg")),
                                   work.filePath(QStringLiteral("$(touch pwned).jpg"))};
        QVERIFY(w()->startExternalProgram(script, files));
        const auto logged = [&log] {
            QFile read(log);
            return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
        };
        // The program runs apart from the test, so this polls until both arguments are logged. The
        // log must then match the file list exactly, each name as one argument.
        QTRY_COMPARE(logged().count(QLatin1Char('\n')), 2);
        QCOMPARE(logged().split(QLatin1Char('\n'), Qt::SkipEmptyParts), files);
        QDir::setCurrent(oldCurrent);
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFileInfo::exists(oldCurrent + QStringLiteral("/pwned")));
        QVERIFY(m_pDialogs->notices.isEmpty());

        // A program that is not there: the warning names it.
        QVERIFY(!w()->startExternalProgram(QStringLiteral("/nonexistent/editor"), files));
        QCOMPARE(m_pDialogs->notices,
                 QStringList(QStringLiteral("Warnung|/nonexistent/editor: App konnte nicht gestartet werden.")));
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowSendToTest)
#include "hdrmainwindow_sendto_test.moc"
