// Add-ons and system textures through the main window: the start-up scan fills the table
// the docks ask, a dropped package is installed through the window's dialogs, the menu
// slots reach the commands, and the catalogue loads once.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <QImage>

#include "app/hdrmainwindow.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/kit/GUI_lineedit.h"
#include "apptestsupport.h"
#include "engine/core/RZ_memory.h"
#include "model/addoninstall.h"
#include "model/texturecatalogue_rows.h"
#include "shellwindowsupport.h"
#include "../shared/buildpaths.h"
#include "../shared/modalresponder.h"
#include "test_registry.h"

using namespace shelltest;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray Package(const QByteArray& name, const QByteArray& extra = QByteArray())
{
    return "[Addon]\nname=" + name + "\nfamily=3\nhash=318205\nmajorversion=4\nminorversion=42\nbuildversion=2821\n" + extra;
}

}  // namespace

class HDRMainWindowAddonsTest : public QObject
{
    Q_OBJECT

private slots:
    void startupScanFillsTheTable()
    {
        QTemporaryDir user, source;
        const QString userFolder = user.path() + "/";
        WriteFile(source.path() + "/Winter.araddon", Package("Winter", "ppxml=w.xml\npresets=WI_\ntextures_2d=true\n"));
        WriteFile(source.path() + "/w.xml", "<ops/>");
        QCOMPARE(AddonInstallPackage(SAddonFolders(userFolder), source.path() + "/Winter.araddon").outcome,
                 EAddonImport::Installed);
        WriteFile(userFolder + "Addons/textures/stray.dat", "x");
        ShellWindow window(userFolder);
        QVERIFY(window->AddonIsValid(0));
        QCOMPARE(window->AddonGetXmlName(0), QString("w.xml"));
        QCOMPARE(window->AddonGetPresetPrefix(0), QString("WI_"));
        QVERIFY(!window->AddonIsValid(1));
        QVERIFY(!QFile::exists(userFolder + "Addons/textures/stray.dat"));
        QVERIFY(window->AddonTable().TextureGates().on[kTextureGate2d]);
    }

    // The presets dock shows one tile per preset file of each valid add-on's prefix.
    void presetsDockReadsTheAddonPresetPrefix()
    {
        QTemporaryDir user, source;
        const QString userFolder = user.path() + "/";
        WriteFile(source.path() + "/Herbst.araddon", Package("Herbst", "presets=HB_\nsettings=set\n"));
        for (const char* name : {"HB_b.ini", "HB_a.ini", "XX_other.ini"})
            WriteFile(source.path() + "/set/" + name, "[General]\n");
        QCOMPARE(AddonInstallPackage(SAddonFolders(userFolder), source.path() + "/Herbst.araddon").outcome,
                 EAddonImport::Installed);
        ShellWindow window(userFolder);
        QVERIFY(window->AddonIsValid(0));
        const QString settings = QDir(userFolder + "Addons/settings").absolutePath() + "/";
        QCOMPARE(window->m_pPresetsDockWidget->AddonPresetPaths(),
                 (QStringList{settings + "HB_a.ini", settings + "HB_b.ini"}));
    }

    // Showing the batch window loads the system textures once.
    void batchWindowLoadsTheTextures()
    {
        ShellWindow window;
        QVERIFY(!window->TexturesLoaded());
        // The real modal run: closed by the test as soon as it shows.
        bool shown = false;
        modaltest::ModalResponder<HDRBatchWindow> closer([&](HDRBatchWindow* batch) {
            shown = true;
            batch->reject();
        });
        window->m_pBatchWindow->exec();
        QVERIFY(shown);
        QVERIFY(window->TexturesLoaded());
        QVERIFY(RZ_UI_GetTexturePointer(900) != nullptr);
        window->FreeAllTextures();
    }

    // The folder settings file as the program stores it (a committed copy): the main
    // window reads its "lastDialogPath", and the browser, set to start in the last folder,
    // opens there.
    void batchBrowserStartsInTheStoredFolder()
    {
        ShellWindow window;
        const QString settingsFile = window.User() + "lastsaveformat.ini";
        QFile::remove(settingsFile);
        QVERIFY(QFile::copy(buildpaths::InSource("/tests/app/fixtures/lastsaveformat.ini"), settingsFile));
        QFile::setPermissions(settingsFile, QFile::ReadOwner | QFile::WriteOwner);
        const QString stored = QStringLiteral("/Fotos/Ausflug 2026/Serie ä");
        QCOMPARE(window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), stored);

        QCheckBox* startInLast = window->m_pOptionsWindow->m_pBatchAutoLoadCheckBox;
        const bool wasChecked = startInLast->isChecked();
        startInLast->setChecked(true);
        HDRBatchWindow* batch = window->m_pBatchWindow;
        batch->setWindowMode(1);
        batch->DoShowBatchWindowActions();
        QCOMPARE(batch->m_pSourcePathLineEdit->text(), stored);
        batch->DoLeaveBatchWindowActions();
        batch->setWindowMode(0);
        startInLast->setChecked(wasChecked);
    }

    // A texture from a picture through the window's questions; the database round trip.
    void userTexturesThroughTheWindow()
    {
        ShellWindow window;
        FakeDialogs* dialogs = InstallFakeDialogs(window.get());
        QCOMPARE(window->SelectivePainterLoadAndCreateUserTexture(QString(), 900), -10);
        QCOMPARE(window->SelectivePainterLoadAndCreateUserTexture(QString(), 800), -8);  // dialog cancelled
        QCOMPARE(dialogs->imageDialogs, 1);
        const QString picture = window.User() + "pic.png";
        QImage image(80, 60, QImage::Format_RGB888);
        image.fill(QColor(200, 100, 50));
        QVERIFY(image.save(picture));
        dialogs->choiceAnswers = {-1};
        QCOMPARE(window->SelectivePainterLoadAndCreateUserTexture(picture, 800), -11);
        QVERIFY(!window->SelectivePainterIsUserTexture(800));
        dialogs->choiceAnswers = {2, 1};  // "Symmetrie", no brightness matching
        QCOMPARE(window->SelectivePainterLoadAndCreateUserTexture(picture, 800), 0);
        QCOMPARE(dialogs->choiceTexts.last(), QString("Helligkeitsangleich"));
        QVERIFY(window->SelectivePainterIsUserTexture(800));
        const QString database = window.User() + "set";
        QCOMPARE(window->SelectivePainterSaveTextureDatabase(database), 0);
        QCOMPARE(QFileInfo(database + ".tdb").size(), qint64(68 + 3 * 1024 * 1024));
        QCOMPARE(window->SelectivePainterRemoveAllUserTextures(), 0);
        QCOMPARE(window->SelectivePainterLoadTextureDatabase(database + ".tdb"), 0);
        QVERIFY(window->SelectivePainterIsUserTexture(800));
        QVERIFY(dialogs->errors.isEmpty());
        window->FreeAllTextures();
    }

    void dropAndMenuGoThroughTheWindowDialogs()
    {
        ShellWindow window;
        FakeDialogs* dialogs = InstallFakeDialogs(window.get());
        QTemporaryDir source;
        WriteFile(source.path() + "/Spring.araddon", Package("Spring"));
        window->DropPaths({source.path() + "/Spring.araddon"});
        QVERIFY(QFile::exists(window.User() + "Addons/Spring.araddon"));
        QCOMPARE(dialogs->notices.size(), 1);
        QVERIFY(dialogs->notices.last().startsWith("Addon importiert|"));
        QCOMPARE(window->AddonTable().m_slImportedAddons, QStringList{"Spring.araddon"});

        // Not installed at start-up: the removal finds nothing; the report lists the import.
        window->removeAddonClicked();
        QCOMPARE(dialogs->notices.last(), QString("Warnung|Es konnten keine importierten Addons gefunden werden."));
        window->infoAddonClicked();
        QVERIFY(dialogs->notices.last().contains("Spring.araddon - Aktivierung"));

        dialogs->fileAnswer.clear();
        window->importAddonClicked();
        QCOMPARE(dialogs->lastCaption, QString("Addon importieren"));
        QCOMPARE(dialogs->lastFilter, QString("arvello Addon (*.araddon)"));
        QCOMPARE(dialogs->notices.size(), 3);
    }

    void texturesLoadOncePerProcess()
    {
        ShellWindow window;
        QVERIFY(!window->TexturesLoaded());
        window->LoadAllTexturesIfNeeded();
        QVERIFY(window->TexturesLoaded());
        QVERIFY(RZ_UI_GetTexturePointer(900) != nullptr);
        QCOMPARE(RZ_UI_GetTextureSizeX(917), 64);
        window->FreeAllTextures();
        QVERIFY(!window->TexturesLoaded());
        QVERIFY(RZ_UI_GetTexturePointer(900) == nullptr);
    }

    // The program starts reading at start-up; the registry gets the textures only when the
    // first series is open, with the 3D bokeh of the built-in "3D-DepthOfField" among them.
    void texturesReadAtStartEnterTheRegistryAtTheFirstOpen()
    {
        ShellWindow window;
        window->FreeAllTextures();
        window->StartReadingTextures();
        QTest::qWait(200);
        QVERIFY(RZ_UI_GetTexturePointer(900) == nullptr);
        QVERIFY(RZ_UI_GetTexturePointer(550) == nullptr);
        window->LoadAllTexturesIfNeeded();
        QVERIFY(window->TexturesLoaded());
        QVERIFY(RZ_UI_GetTexturePointer(900) != nullptr);
        QCOMPARE(RZ_UI_GetTextureSizeX(581), 64);
        window->FreeAllTextures();
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowAddonsTest)
#include "hdrmainwindow_addons_test.moc"
