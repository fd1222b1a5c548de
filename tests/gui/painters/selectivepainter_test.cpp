// The selective painter window: its size and flags, one opening with and without a source
// picture, Escape over the texture selector, shortcuts with no helper, the project round
// trip through the window (masks, composite picture and records byte for byte), the
// committed version 2.0 and version 1 projects, unknown versions, stale and foreign files,
// a failing save, clearing, and the geometry follow-ups of masks and composite pictures
// with a refused allocation; the hooks of the mask pages answered through the host and the
// texture selector as the central page; the layer effect list filled by the post-processing
// dock and the selector reset on every showing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "engine/core/RZ_system.h"
#include "gui/commands/usertexturecommands.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepamaskcontrols.h"
#include "gui/painters/sepatexturedb.h"
#include "kit/helperexceptions.h"
#include "model/project.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"
#include "model/sepastorage.h"
#include "model/usertextures.h"
#include "runtime/hdrprogresswindow.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"
#include "tests/shared/stdoutcapture.h"

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

using Desc = CSePa_MaskDescription;

namespace {

// The main window as the painter sees it: a picture painted on and the error boxes shown.
class CFakeHost : public ISelectivePainterHost
{
public:
    std::vector<unsigned short> picture;
    Helper::CSize size;
    QStringList errors;  // "title|text"

    void SetPicture(int width, int height)
    {
        size = Helper::CSize(width, height);
        picture.resize(static_cast<std::size_t>(width) * height * 3);
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
    }
    Helper::SImageMetric SourceImage() const override
    {
        if (picture.empty())
            return Helper::SImageMetric();
        return Helper::SImageMetric(const_cast<unsigned short*>(picture.data()), size);
    }
    Helper::SImageMetric HDRImage() const override { return SourceImage(); }
    void ShowCriticalError(const QString& title, const QString& text) override
    {
        errors << title + QLatin1Char('|') + text;
    }

    // The mask pages' questions, files and warnings, answered without a modal loop.
    QString compositeFile;
    bool questionAnswer = false;
    QStringList questions;  // titles asked
    QStringList warnings;   // "title|text"
    CUserTextures* textures = nullptr;
    CUserTextureCommands* textureCommands = nullptr;

    QString AskCompositeImageFile() override { return compositeFile; }
    bool AskSafetyQuestion(QWidget*, const QString& title, const QString&, const QString&, const QString&) override
    {
        questions << title;
        return questionAnswer;
    }
    void ShowWarning(QWidget*, const QString& title, const QString& text) override
    {
        warnings << title + QLatin1Char('|') + text;
    }
    CUserTextures* UserTextures() const override { return textures; }
    CUserTextureCommands* UserTextureCommands() const override { return textureCommands; }
};

QSize Screen() { return QSize(1920, 1200); }

Desc Standard(unsigned int slot) { return Desc(Desc::TYPE_STANDARD, slot); }
Desc Composite(unsigned int slot) { return Desc(Desc::TYPE_COMPOSITE, slot); }

unsigned short Pattern(int x, int y, int salt) { return static_cast<unsigned short>((x * 7 + y * 131 + salt) & 0xFFFF); }

void PaintPattern(TSePa_MaskBuffer& mask, int salt)
{
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            mask.GetData()[static_cast<std::size_t>(y) * mask.Width() + x] = Pattern(x, y, salt);
    mask.GetParam()->bOccupied = true;
    mask.GetParam()->bActive = true;
}

template <class B>
std::vector<unsigned short> Pixels(const B& b)
{
    return std::vector<unsigned short>(b.GetData(), b.GetData() + b.GetByteSize() / sizeof(unsigned short));
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of the painter's folder with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& dataFolder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(CSePa_Storage::Folder(dataFolder));
    for (const QString& name : dir.entryList(QDir::Files))
        files.insert(name, ReadAll(dir.filePath(name)));
    return files;
}

// The source picture's colour at (x, y) of a composite picture made from it.
void FillComposite(TSePa_ImageBuffer& picture, const QImage& image)
{
    const QImage scaled = image.scaled(picture.Width(), picture.Height()).convertToFormat(QImage::Format_RGBX64);
    for (int y = 0; y < picture.Height(); ++y)
    {
        const auto* line = reinterpret_cast<const unsigned short*>(scaled.constScanLine(y));
        for (int x = 0; x < picture.Width(); ++x)
            for (int c = 0; c < 3; ++c)
                picture.GetData()[(static_cast<std::size_t>(y) * picture.Width() + x) * 3 + c] = line[x * 4 + c];
    }
    picture.GetParam()->bOccupied = true;
}

}  // namespace

class SelectivePainterTest : public QObject
{
    Q_OBJECT

private:
    CFakeHost host;

    // A window on a width x height source picture, opened (Init) unless told otherwise.
    std::unique_ptr<CSelectivePainter> MakeWindow(int width, int height, bool open = true)
    {
        host.errors.clear();
        host.picture.clear();
        host.compositeFile.clear();
        host.questionAnswer = false;
        host.questions.clear();
        host.warnings.clear();
        host.textures = nullptr;
        host.textureCommands = nullptr;
        if (width > 0)
            host.SetPicture(width, height);
        auto window = std::make_unique<CSelectivePainter>(nullptr, &host);
        if (open && width > 0)
            [&] { QVERIFY(window->Init()); }();
        return window;
    }

private slots:
    void initTestCase()
    {
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        CSelectivePainter::s_ScreenSize = &Screen;
        // Picture loads show no progress window.
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    }
    void cleanupTestCase() { HDRProgressThread::SetDisplayChoiceSource(nullptr); }
    void cleanup()
    {
        CSelectivePainter::GeometryStepHook() = nullptr;
        CSePa_Storage::BeforeCommitHook() = nullptr;
    }

    // 90 % of a 1920 x 1200 screen, fixed, with the dialog's flags; a project participant.
    void windowSizeFlagsAndRegistration()
    {
        auto window = MakeWindow(0, 0, false);
        QCOMPARE(window->size(), QSize(1728, 1080));
        QCOMPARE(window->minimumSize(), QSize(1728, 1080));
        QCOMPARE(window->maximumSize(), QSize(1728, 1080));
        // The flags asked for are 0xA001103; Qt on Linux adds the system menu hint that a
        // close button implies.
        QCOMPARE(static_cast<unsigned int>(window->windowFlags() & ~Qt::WindowSystemMenuHint), 0xA001103u);
        QCOMPARE(window->windowModality(), Qt::WindowModal);
        QVERIFY(window->IsRegistered());
    }

    // No source picture: the error box and no dialog. With one, closing with the close
    // button answers true and a program close answers false.
    void showAnswers()
    {
        {
            auto window = MakeWindow(0, 0, false);
            QVERIFY(!window->Show());
            QCOMPARE(host.errors.size(), 1);
            QVERIFY(host.errors[0].startsWith(QStringLiteral("Critical Error|A system error has occurred: ")));
            QVERIFY(!window->isVisible());
        }
        auto window = MakeWindow(64, 48, false);
        QTimer::singleShot(0, window.get(), [&] { window->PageControls()->CloseButton()->click(); });
        QVERIFY(window->Show());
        QVERIFY(host.errors.isEmpty());
        QVERIFY(window->MaskContainer()->IsCreated());
        QVERIFY(!window->MaskContainer()->IsInitialised());  // Exit ran
        QTimer::singleShot(0, window.get(), [&] { window->CloseControlled(); });
        QVERIFY(!window->Show());
    }

    // Escape closes the window over the canvas, not over the texture selector.
    void escapeOnlyOverTheCanvas()
    {
        auto window = MakeWindow(64, 48, false);
        bool stillShown = false;
        QTimer::singleShot(0, window.get(), [&] {
            window->CentralControls()->ShowArea(CSePa_CentralControls::AREA_SELECTOR);
            window->reject();
            stillShown = window->isVisible();
            window->CentralControls()->ShowArea(CSePa_CentralControls::AREA_IMAGE);
            window->reject();
        });
        QVERIFY(window->Show());
        QVERIFY(stillShown);
    }

    // The composite page reaches the host through the window: the picture chosen in its
    // dialog fills the slot, an unreadable one ends in the warning, a declined safety
    // question keeps the mask, and a failure of the page ends in the error box.
    void maskPageHooksReachTheHost()
    {
        QTemporaryDir dir;
        auto window = MakeWindow(32, 24);
        CSePa_MaskControls* controls = window->MaskControls();
        controls->OnTypeSelected(1);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        masks.GetSelectedMaskBufferParam()->bActive = true;
        controls->Update(0x10);

        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        host.compositeFile = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(red.save(host.compositeFile));
        controls->COM_OnImageClicked();
        const unsigned int slot = masks.SelectedMask().SubTypeIdx();
        const TSePa_ImageBuffer& picture = *window->ImageContainer()->AccessCompositeImageBuffer(slot);
        QVERIFY(picture.GetParam()->bOccupied);
        QVERIFY(picture.GetData()[0] > 0xF000 && picture.GetData()[2] < 0x1000);  // red
        QCOMPARE(masks.GetSelectedMaskParam()->strCOM_ImagePath, host.compositeFile);

        host.compositeFile = dir.filePath(QStringLiteral("missing.png"));
        controls->COM_OnImageClicked();
        QCOMPARE(host.warnings.size(), 1);
        QVERIFY(host.warnings[0].startsWith(QStringLiteral("Bild laden|")));
        QCOMPARE(masks.GetSelectedMaskParam()->strCOM_ImagePath, dir.filePath(QStringLiteral("red.png")));

        host.questionAnswer = false;
        controls->RemoveButton()->click();
        QCOMPARE(host.questions, QStringList{QStringLiteral("Maske Löschen")});
        QVERIFY(masks.GetSelectedMaskBufferParam()->bActive);
        QVERIFY(picture.GetParam()->bOccupied);

        ISePa_Window* pages = window.get();
        pages->ProcessException(std::runtime_error("flip failed"), false);
        QCOMPARE(host.errors, QStringList{QStringLiteral("Critical Error|A system error has occurred: flip failed.")});
        QVERIFY(masks.IsCreated());
    }

    // The selector is the central page: a texture mask opening it hands over its slot,
    // the grid sees the host's user textures, a click chooses the texture for the mask
    // panel and returns to the canvas; the database reset asks the host first.
    void selectorIsTheCentralPage()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        CUserTextures textures(folder, {folder + "Addons/textures/", folder + "textures/", folder + "system/"});
        CUserTextureCommands commands(nullptr, &textures);
        auto window = MakeWindow(32, 24);
        host.textures = &textures;
        host.textureCommands = &commands;
        QVERIFY(QDir().mkpath(folder + "textures"));
        QFile texture(textures.FilePath(5));
        QVERIFY(texture.open(QIODevice::WriteOnly));
        texture.write("x");
        texture.close();

        CSePa_Selector* selector = window->Selector();
        QVERIFY(selector);
        auto* stack = qobject_cast<QStackedWidget*>(selector->parentWidget());
        QVERIFY(stack);
        QCOMPARE(stack->indexOf(selector), static_cast<int>(CSePa_CentralControls::AREA_SELECTOR));
        ISePa_Window* pages = window.get();
        QCOMPARE(pages->UserTextureCommands(), &commands);

        emit window->MaskControls()->SigSelectTexture(805);
        QCOMPARE(window->CentralControls()->CurrentArea(), CSePa_CentralControls::AREA_SELECTOR);
        QCOMPARE(stack->currentWidget(), selector);
        QCOMPARE(selector->CurrentSlot(), 805);
        QVERIFY(selector->HasUserTextures());
        QVERIFY(selector->Thumbnail(5)->IconParam().bSelected);
        QVERIFY(!window->IsImageActive());

        host.questionAnswer = false;
        selector->OnResetSet();
        QCOMPARE(host.questions.size(), 1);
        QVERIFY(textures.SelectivePainterIsUserTexture(805));

        window->MaskControls()->OnTypeSelected(2, true);
        QSignalSpy updates(window->MaskControls(), &CSePa_MaskControls::SigUpdate);
        selector->OnTextureSelect(3);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.at(0).at(0).toUInt(), 0x11u);
        QCOMPARE(window->CentralControls()->CurrentArea(), CSePa_CentralControls::AREA_IMAGE);
    }

    // The layer effect list is the post-processing dock's blend modes, 28 visible at once;
    // without a dock it stays empty. Choosing an entry stores its blend id in the mask.
    void layerEffectsComeFromTheDock()
    {
        QVERIFY(!g_pHDRPostProcessingDockWidget);
        QCOMPARE(MakeWindow(0, 0, false)->MaskControls()->LayerFXSelector()->count(), 0);

        GUI::CComboBox reference(nullptr, true);
        HDRPostProcessingDockWidget::FillLayerEffectComboBox(&reference);
        HDRPostProcessingDockWidget dock(QStringLiteral("Experte"));
        auto window = MakeWindow(32, 24);
        GUI::CComboBox* list = window->MaskControls()->LayerFXSelector();
        QVERIFY(reference.count() > 40);
        QCOMPARE(list->count(), reference.count());
        for (int i = 0; i < list->count(); ++i)
        {
            QCOMPARE(list->itemText(i), reference.itemText(i));
            QCOMPARE(list->itemData(i), reference.itemData(i));
        }
        QCOMPARE(list->maxVisibleItems(), 28);

        window->MaskControls()->OnTypeSelected(1);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        masks.GetSelectedMaskBufferParam()->bActive = true;
        window->MaskControls()->Update(0x10);
        const int entry = list->findData(5);
        QVERIFY(entry > 0 && entry != list->currentIndex());
        list->setCurrentIndex(entry);
        QCOMPARE(masks.GetSelectedMaskBufferParam()->iLayerFX, 5);
    }

    // Each showing of the window hides the overlay buttons the texture cells had shown.
    void showingResetsTheSelector()
    {
        auto window = MakeWindow(64, 48);
        emit window->MaskControls()->SigSelectTexture(805);
        CSePa_Selector* selector = window->Selector();
        QVERIFY(selector->NumThumbnails() > 6);
        // Shown or about to be shown (the delayed ones wait for their timer).
        const auto shown = [selector](int cell) {
            int n = 0;
            for (int b = CSePa_TextureThumbnail::BUTTON_OPEN; b <= CSePa_TextureThumbnail::BUTTON_DELETE; ++b)
                n += selector->Thumbnail(cell)->Button(b)->IsVisible() || selector->Thumbnail(cell)->Button(b)->IsWaiting();
            return n;
        };
        for (int cell : {0, 5})
        {
            selector->Thumbnail(cell)->SetButtonsVisible(true);
            QCOMPARE(shown(cell), 5);
        }
        window->CentralControls()->OnCloseCentralControls();
        QSignalSpy resets(window.get(), &CSelectivePainter::SigResetSelector);
        window->show();
        QCOMPARE(resets.count(), 1);
        for (int cell : {0, 5})
            QCOMPARE(shown(cell), 0);
        window->hide();
        window->Exit();
    }

    void createShortcutsWithoutHelperChangesNothing()
    {
        auto window = MakeWindow(0, 0, false);
        const int before = window->findChildren<QShortcut*>().size();
        window->CreateShortcuts(nullptr);
        QCOMPARE(window->findChildren<QShortcut*>().size(), before);
    }

    // Two painted standard masks and a composite picture from a photo come back byte for
    // byte, with their records; the settings file starts with version 2.0.
    void projectRoundTrip()
    {
        const QImage photo(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg"));
        if (photo.isNull())
            QSKIP("The focus-ring photographs are not available");
        QTemporaryDir dir;
        auto window = MakeWindow(96, 64);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        PaintPattern(*masks.AccessMaskBuffer(Standard(1)), 5);
        PaintPattern(*masks.AccessMaskBuffer(Standard(9)), 77);
        masks.GetBufferParam(Standard(9))->fIntensityRel = 0.375f;
        const QString copy = dir.filePath(QStringLiteral("ring.jpg"));
        QVERIFY(QFile::copy(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg"), copy));
        FillComposite(*window->ImageContainer()->AccessCompositeImageBuffer(2), QImage(copy));
        SSePa_MaskParam& record = *masks.GetParam(Composite(2));
        record.strCOM_ImagePath = copy;
        record.iCOM_OriginalWidth = photo.width();
        record.iCOM_OriginalHeight = photo.height();
        record.fCOM_ZoomRel = 0.8f;
        window->Exit();

        const auto m1 = Pixels(*masks.AccessMaskBuffer(Standard(1)));
        const auto m9 = Pixels(*masks.AccessMaskBuffer(Standard(9)));
        const auto c2 = Pixels(*window->ImageContainer()->AccessCompositeImageBuffer(2));
        QSettings project(dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
        window->SaveProject(project, dir.path());
        QVERIFY(!window->ProjectFailed());
        const auto saved = Snapshot(dir.path());
        QVERIFY(saved.value(QStringLiteral("SelectivePainter.ini")).startsWith("[General]"));
        const QSettings ini(CSePa_Storage::SettingsFilepath(CSePa_Storage::Folder(dir.path())), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("VersionMajor")).toInt(), 2);
        QCOMPARE(ini.value(QStringLiteral("VersionMinor")).toInt(), 0);
        QVERIFY(saved.contains(QStringLiteral("StandardMask01.dat")));
        QVERIFY(saved.contains(QStringLiteral("StandardMask09.dat")));
        QVERIFY(saved.contains(QStringLiteral("CompositeImage02.dat")));

        window->Clear();
        QVERIFY(!masks.IsCreated());
        window->LoadProject(project, dir.path());
        QVERIFY(host.errors.isEmpty());
        QCOMPARE(Pixels(*masks.AccessMaskBuffer(Standard(1))), m1);
        QCOMPARE(Pixels(*masks.AccessMaskBuffer(Standard(9))), m9);
        QCOMPARE(Pixels(*window->ImageContainer()->AccessCompositeImageBuffer(2)), c2);
        QCOMPARE(masks.GetBufferParam(Standard(9))->fIntensityRel, 0.375f);
        QCOMPARE(masks.GetParam(Composite(2))->strCOM_ImagePath, copy);
        QCOMPARE(masks.GetParam(Composite(2))->iCOM_OriginalWidth, photo.width());
        QCOMPARE(window->GetData().pStandardMask[1], masks.AccessMaskBuffer(Standard(1))->GetData());

        // Saved again, the files are the same bytes; an opening at the same size keeps them.
        QTemporaryDir again;
        window->SaveProject(project, again.path());
        const auto resaved = Snapshot(again.path());
        QCOMPARE(resaved.keys(), saved.keys());
        for (const QString& name : saved.keys())
        {
            const QList<QByteArray> a = saved.value(name).split('\n'), b = resaved.value(name).split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                QVERIFY2(a[i] == b[i], qPrintable(name + QLatin1Char(' ') + a[i] + QStringLiteral(" / ") + b[i]));
            QCOMPARE(a.size(), b.size());
        }
        QVERIFY(window->Init());
        QCOMPARE(Pixels(*masks.AccessMaskBuffer(Standard(9))), m9);
        window->Exit();
    }

    // The committed projects: version 2.0 as the current code writes it and a version 1
    // project whose switches live in the type group.
    void committedProjectsLoad()
    {
        auto window = MakeWindow(0, 0, false);
        QSettings unused;
        const CSePa_MaskContainer& masks = *window->MaskContainer();
        {
            testshared::StdoutCapture out;
            window->LoadProject(unused, buildpaths::InSource("/tests/data/selectivepainter-project"));
            QVERIFY(out.text().contains(QStringLiteral("Found data version  V2.0")));
        }
        QCOMPARE(masks.GetResolution(), Helper::CSize(7, 5));
        QVERIFY(masks.GetBufferParam(Standard(8))->bActive);
        QCOMPARE(masks.GetBufferParam(Standard(8))->iLayerFX, 5);
        QCOMPARE(masks.AccessMaskBuffer(Standard(8))->GetData()[7 * 2 + 3], Pattern(3, 2, 11));
        QVERIFY(window->ImageContainer()->AccessCompositeImageBuffer(1)->GetParam()->bOccupied);

        {
            testshared::StdoutCapture out;
            window->LoadProject(unused, buildpaths::InSource("/tests/data/selectivepainter-v1"));
            const QString log = out.text();
            QVERIFY2(log.contains(QStringLiteral("Found data version  V1.4")), qPrintable(log));
            QVERIFY2(log.contains(QStringLiteral("Converting saved data from V1.x to V2.x")), qPrintable(log));
        }
        QVERIFY(host.errors.isEmpty());
        QCOMPARE(masks.GetResolution(), Helper::CSize(7, 5));
        const SSePa_MaskBufferParam& v1 = *masks.GetBufferParam(Standard(8));
        QVERIFY(v1.bOccupied);
        QVERIFY(v1.bActive);
        QCOMPARE(v1.fIntensityRel, 0.375f);
        QCOMPARE(v1.iLayerFX, 2);
        QCOMPARE(masks.AccessMaskBuffer(Standard(8))->GetData()[7 * 4 + 6], Pattern(6, 4, 11));
        QVERIFY(!window->ImageContainer()->AccessCompositeImageBuffer(1)->GetParam()->bOccupied);
    }

    // A major version 3 or none loads nothing and says nothing.
    void unknownVersionsLoadNothing()
    {
        QTemporaryDir dir;
        auto window = MakeWindow(16, 12);
        PaintPattern(*window->MaskContainer()->AccessMaskBuffer(Standard(0)), 1);
        window->Exit();
        QSettings project;
        window->SaveProject(project, dir.path());
        const QString ini = CSePa_Storage::SettingsFilepath(CSePa_Storage::Folder(dir.path()));
        for (const QVariant& major : {QVariant(3), QVariant()})
        {
            {
                QSettings s(ini, QSettings::IniFormat);
                if (major.isValid())
                    s.setValue(QStringLiteral("VersionMajor"), major);
                else
                    s.remove(QStringLiteral("VersionMajor"));
            }
            window->LoadProject(project, dir.path());
            QVERIFY(!window->MaskContainer()->IsCreated());
            QVERIFY(host.errors.isEmpty());
        }
    }

    // A save removes the buffer file of a mask no longer painted and keeps a foreign file.
    void staleFilesGoForeignFilesStay()
    {
        QTemporaryDir dir;
        auto window = MakeWindow(16, 12);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        PaintPattern(*masks.AccessMaskBuffer(Standard(0)), 1);
        PaintPattern(*masks.AccessMaskBuffer(Standard(3)), 2);
        QSettings project;
        window->SaveProject(project, dir.path());
        QVERIFY(QFile::exists(CSePa_Storage::Folder(dir.path()) + QStringLiteral("/StandardMask03.dat")));
        QFile foreign(CSePa_Storage::Folder(dir.path()) + QStringLiteral("/notes.txt"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("mine");
        foreign.close();
        masks.GetBufferParam(Standard(3))->bOccupied = false;
        window->SaveProject(project, dir.path());
        QCOMPARE(Snapshot(dir.path()).keys(), QStringList({QStringLiteral("SelectivePainter.ini"),
                                                           QStringLiteral("StandardMask00.dat"),
                                                           QStringLiteral("notes.txt")}));
    }

    // A failing disk: the error box, the project save told of the failure, the previous
    // project still loadable.
    void aFailedSaveKeepsTheLastProject()
    {
        QTemporaryDir dir;
        auto window = MakeWindow(16, 12);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        PaintPattern(*masks.AccessMaskBuffer(Standard(2)), 9);
        const auto before = Pixels(*masks.AccessMaskBuffer(Standard(2)));
        QSettings project;
        window->SaveProject(project, dir.path());
        const auto saved = Snapshot(dir.path());

        PaintPattern(*masks.AccessMaskBuffer(Standard(2)), 1234);
        CSePa_Storage::BeforeCommitHook() = [] { throw Helper::CExceptionIOFailure(); };
        const QVector<IProject::SFailure> failures = IProject::Save(project, dir.path());
        CSePa_Storage::BeforeCommitHook() = nullptr;
        QVERIFY(window->ProjectFailed());
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures[0].posted);
        QCOMPARE(host.errors.size(), 1);
        QVERIFY(host.errors[0].contains(QStringLiteral("Failure during IO process detected")));
        QVERIFY(masks.IsCreated());  // a failed save keeps the painter's content
        QCOMPARE(Snapshot(dir.path()), saved);

        window->LoadProject(project, dir.path());
        QCOMPARE(Pixels(*masks.AccessMaskBuffer(Standard(2))), before);
        window->SaveProject(project, dir.path());
        QVERIFY(!window->ProjectFailed());
    }

    // Clear empties masks, pictures, records and the engine record.
    void clearEmptiesEverything()
    {
        auto window = MakeWindow(16, 12);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        PaintPattern(*masks.AccessMaskBuffer(Standard(4)), 3);
        masks.GetParam(Composite(0))->strCOM_ImagePath = QStringLiteral("/x.jpg");
        window->PaintControls()->GetPaintParam(Standard(4))->SetOpacityRel(0.1f);
        window->Exit();
        QVERIFY(window->GetData().pStandardMask[4] != nullptr);
        window->Clear();
        QVERIFY(!masks.IsCreated());
        QVERIFY(!window->ImageContainer()->IsCreated());
        QVERIFY(masks.GetParam(Composite(0))->strCOM_ImagePath.isEmpty());
        QCOMPARE(window->PaintControls()->GetPaintParam(Standard(4))->User().m_fOpacityRel,
                 CSePa_PaintParamSet().Record(4)->User().m_fOpacityRel);
        QCOMPARE(window->GetData().pStandardMask[4], nullptr);
        QCOMPARE(window->GetData().iMaskWidth, 0);
    }

    // Turns, flips and mirrors move mask and composite pixels together, and the engine record
    // follows with sizes and pointers.
    void geometryFollowUps_data()
    {
        QTest::addColumn<int>("task");
        // where the pixel (x, y) of a 5 x 3 picture goes (x', y') and the new size
        QTest::newRow("rotate right") << 0;
        QTest::newRow("rotate left") << 1;
        QTest::newRow("flip") << 2;
        QTest::newRow("mirror") << 3;
    }
    void geometryFollowUps()
    {
        QFETCH(int, task);
        constexpr int W = 5, H = 3;
        auto window = MakeWindow(W, H);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        PaintPattern(*masks.AccessMaskBuffer(Standard(0)), 0);
        TSePa_ImageBuffer& picture = *window->ImageContainer()->AccessCompositeImageBuffer(0);
        for (int i = 0; i < W * H * 3; ++i)
            picture.GetData()[i] = static_cast<unsigned short>(1000 + i);
        picture.GetParam()->bOccupied = true;
        window->Exit();

        using Step = bool (CSelectivePainter::*)();
        const Step steps[] = {&CSelectivePainter::RotateRight, &CSelectivePainter::RotateLeft,
                              &CSelectivePainter::Flip, &CSelectivePainter::Mirror};
        QVERIFY((window.get()->*steps[task])());
        const bool turn = task < 2;
        const int w = turn ? H : W, h = turn ? W : H;
        // The source pixel of the new (x, y).
        const auto from = [&](int x, int y) {
            switch (task)
            {
            case 0: return QPoint(y, H - 1 - x);  // clockwise
            case 1: return QPoint(W - 1 - y, x);
            case 2: return QPoint(x, H - 1 - y);  // upside down
            default: return QPoint(W - 1 - x, y);
            }
        };
        const TSePa_MaskBuffer& mask = *masks.AccessMaskBuffer(Standard(0));
        QCOMPARE(QSize(mask.Width(), mask.Height()), QSize(w, h));
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const QPoint s = from(x, y);
                QCOMPARE(mask.GetData()[y * w + x], Pattern(s.x(), s.y(), 0));
                QCOMPARE(picture.GetData()[(y * w + x) * 3 + 1], static_cast<unsigned short>(1000 + (s.y() * W + s.x()) * 3 + 1));
            }
        const SSePa_Data& data = window->GetData();
        QCOMPARE(data.iMaskWidth, w);
        QCOMPARE(data.iMaskHeight, h);
        QCOMPARE(data.pStandardMask[0], mask.GetData());
        QCOMPARE(data.pCompositeImage[0], picture.GetData());
        QVERIFY(host.errors.isEmpty());
    }

    // A crop whose right edge is the width keeps the last column.
    void cropKeepsTheLastColumn()
    {
        auto window = MakeWindow(6, 4);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        PaintPattern(*masks.AccessMaskBuffer(Standard(10)), 3);
        TSePa_ImageBuffer& picture = *window->ImageContainer()->AccessCompositeImageBuffer(3);
        for (int i = 0; i < 6 * 4 * 3; ++i)
            picture.GetData()[i] = static_cast<unsigned short>(7 * i);
        picture.GetParam()->bOccupied = true;
        window->Exit();
        QVERIFY(window->Crop(2, 1, 6, 3));
        const TSePa_MaskBuffer& mask = *masks.AccessMaskBuffer(Standard(10));
        QCOMPARE(QSize(mask.Width(), mask.Height()), QSize(4, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
            {
                QCOMPARE(mask.GetData()[y * 4 + x], Pattern(x + 2, y + 1, 3));
                QCOMPARE(picture.GetData()[(y * 4 + x) * 3], static_cast<unsigned short>(7 * ((y + 1) * 6 + x + 2) * 3));
            }
        QCOMPARE(window->GetData().iMaskWidth, 4);
        QCOMPARE(window->GetData().pStandardMask[10], mask.GetData());
    }

    // A refused allocation at either step: false, the error box, masks and pictures as
    // they were.
    void aRefusedAllocationLeavesTheMasks_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("masks") << QStringLiteral("masks");
        QTest::newRow("images") << QStringLiteral("images");
    }
    void aRefusedAllocationLeavesTheMasks()
    {
        QFETCH(QString, step);
        auto window = MakeWindow(5, 3);
        CSePa_MaskContainer& masks = *window->MaskContainer();
        PaintPattern(*masks.AccessMaskBuffer(Standard(0)), 21);
        const auto before = Pixels(*masks.AccessMaskBuffer(Standard(0)));
        const auto picture = Pixels(*window->ImageContainer()->AccessCompositeImageBuffer(0));
        window->Exit();
        CSelectivePainter::GeometryStepHook() = [step](const char* now) {
            if (step == QLatin1String(now))
                throw std::bad_alloc();
        };
        QVERIFY(!window->RotateRight());
        QCOMPARE(host.errors.size(), 1);
        QVERIFY(host.errors[0].startsWith(QStringLiteral("Critical Error|")));
        const TSePa_MaskBuffer& mask = *masks.AccessMaskBuffer(Standard(0));
        QCOMPARE(QSize(mask.Width(), mask.Height()), QSize(5, 3));
        QCOMPARE(Pixels(mask), before);
        QCOMPARE(Pixels(*window->ImageContainer()->AccessCompositeImageBuffer(0)), picture);
        QCOMPARE(window->GetData().iMaskWidth, 5);
        QCOMPARE(window->GetData().pStandardMask[0], mask.GetData());
    }
};

NEVKO_REGISTER_QTEST(SelectivePainterTest)
#include "selectivepainter_test.moc"
