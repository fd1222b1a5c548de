// Starting afresh, opening projects and the close question of the main window: the save
// question's table of answers, the checks that keep the current work when a project cannot
// be read, a saved project opened again, the undo points a project brings, the examples and
// when the window closes.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "gui/painters/selectivepainter.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "gui/windows/cropcontrols.h"
#include "gui/windows/cropselection.h"
#include "gui/windows/cropwindow.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/painters/stencilpainter.h"
#include "app/hdrmainwindow.h"
#include "engine/core/RZ_settings.h"
#include "engine/frame/RZ_colormap.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/hdrexposurelabel.h"
#include "gui/views/hdrpanoramaview.h"
#include "gui/windows/sequenceplayer.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"
#include "../shared/fulldisk.h"
#include "../shared/modalresponder.h"
#include "gui/kit/hdrdialogs.h"

using shelltest::FakeDialogs;

namespace {

// Creates the parent folders first, so a path into a folder that does not exist yet still works.
// QFile's WriteOnly mode truncates an existing file. If the open fails, nothing is written and
// nothing is reported, so cases that need the file check for it afterwards, for example with
// QFileInfo::exists.
void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// The test class's window (or, with no shared window given, one of its own) with a fake
// dialog seam and a folder for projects.
class CProjectFixture
{
public:
    // Construction follows member declaration order: dir, then dialogs, then m_Switches, then
    // m_Window. So the engine is ready and both modes are set before the window is built.
    // Destruction runs in reverse, so the window is gone before the modes are restored and before
    // the temporary folder is removed.
    explicit CProjectFixture(shelltest::SharedShellWindow* shared = nullptr) : m_Window(shared)
    {
        // The cases queue their answers through this seam and read the recorded captions and
        // notices from it: choiceAnswers, fileAnswer, choiceTexts, notices and informations.
        dialogs = m_Window.Dialogs();
        // Every case starts with the safety queries on. Cases that test the other setting switch
        // it off through SetSafetyQueries.
        SetSafetyQueries(true);
    }
    HDRMainWindow* w() const { return m_Window.get(); }
    QString User() const { return m_Window.User(); }
    // Every project a case writes lands in the fixture's temporary folder. The folder is removed
    // when the fixture ends.
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Gives the window a series of n greys, as if it had been opened and changed.
    CExposureSeries* GiveSeries(int n = 2)
    {
        // The window holds the series through a plain pointer, so the old one is deleted here. The
        // release() below hands the new series' ownership to the window.
        delete w()->m_pExposureSeries;
        w()->m_pExposureSeries = shelltest::MainSeries(n, true).release();
        // Enabling both save actions is how the cases mark the work as changed. saveQuestion and
        // close switch saveProjectAct off to mean "no changes".
        w()->saveProjectAsAct->setEnabled(true);
        w()->saveProjectAct->setEnabled(true);
        return w()->m_pExposureSeries;
    }
    // Saves the window's work as project name; true when it was written.
    bool SaveAs(const QString& name)
    {
        // The path is set before the save, so saveProjectFile writes here without a save-as
        // question. saveProjectAct is switched on first, as fullDiskKeepsTheOldProject also does
        // before each of its repeated saves.
        w()->m_sCurrentProjectPath = Path(name);
        w()->saveProjectAct->setEnabled(true);
        return w()->saveProjectFile();
    }
    // Flips the options window's checkbox directly. The saveQuestion rows show that with it off
    // newProject asks nothing. The close rows show that closing still asks.
    void SetSafetyQueries(bool on)
    {
        w()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on);
    }

    // Declared before the window, so the folder outlives it and any file the window still holds is
    // gone only after the window is.
    QTemporaryDir dir;
    FakeDialogs* dialogs = nullptr;

private:
    // The engine ready, the save question and the timeline on while the fixture lives.
    struct SSwitches {
        // The default member initialisers run before the constructor body, so these hold the
        // engine's values from before the fixture overwrites them.
        int askForSave = RZ_UI_GetAskForSaveProjectMode();
        int timeline = RZ_UI_GetSaveTimeLineMode();
        SSwitches()
        {
            // The engine is made ready before its modes are set.
            shelltest::EnsureEngine();
            RZ_UI_SetAskForSaveProjectMode(1);
            RZ_UI_SetSaveTimeLineMode(1);
        }
        // Restoring here keeps per-case changes from reaching later cases. Examples are
        // RZ_UI_SetAskForSaveProjectMode(askMode) in saveQuestion and close, and
        // RZ_UI_SetSaveTimeLineMode(0) in projectUndoPoints.
        ~SSwitches()
        {
            RZ_UI_SetAskForSaveProjectMode(askForSave);
            RZ_UI_SetSaveTimeLineMode(timeline);
        }
    } m_Switches;
    shelltest::CaseWindow m_Window;
};

// The finishing state the end-to-end cases carry through a project: toning, grain, an
// optimiser kind.
void SetFinishingState(HDRPostProcessingDockWidget* dock)
{
    // Each value differs from the dock's starting state, so HasFinishingState can tell that it was
    // carried through a project.
    dock->ColorTonesButton(4)->setChecked(true);
    dock->ColorTonesSaturationSlider()->SetValueF(0.7f);
    dock->GrainAnalogButton()->setChecked(true);
    dock->GrainAnalogSizeSlider()->SetValueF(0.8f);
    dock->OptimizerSwitch(2)->setChecked(true);
    dock->OptimizerTypeCombo()->setCurrentIndex(1);
}

bool HasFinishingState(const HDRPostProcessingDockWidget* dock)
{
    // Floats are compared exactly: 0.7f and 0.8f must come back bit for bit after being written
    // and read.
    return dock->ColorTonesButton(4)->isChecked() && dock->ColorTonesSaturationSlider()->GetValueF() == 0.7f &&
           dock->GrainAnalogButton()->isChecked() && dock->GrainAnalogSizeSlider()->GetValueF() == 0.8f &&
           dock->OptimizerSwitch(2)->isChecked() && dock->OptimizerTypeCombo()->currentIndex() == 1;
}

// The post-processed picture the main view shows, after a run of the current preset on
// the full-size fused picture.
std::vector<unsigned short> RunCurrentPreset(HDRMainWindow* w, QSize* size)
{
    // With no current post-processing the result is empty and *size is left as the caller gave it.
    if (!w->m_pCurrentPostProcessing)
        return {};
    // The preset is flagged as changed before the update, so a run is requested even when nothing
    // was altered since the last one.
    w->m_pCurrentPostProcessing->SetChanged(true);
    w->updateCurrentPostProcessing();
    int width = 0, height = 0;
    const unsigned short* result = w->GetActualPPBuffer(&width, &height);
    *size = QSize(width, height);
    // Three unsigned shorts per pixel, so a 600 x 400 picture gives 720000 values. A null buffer
    // gives an empty vector, although *size has already been set from the returned width and
    // height.
    return result ? std::vector<unsigned short>(result, result + size_t(width) * height * 3)
                  : std::vector<unsigned short>();
}

}  // namespace

// Starting afresh and the save question.
class HDRMainWindowNewProjectTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;

private slots:
    // The shared window serves every case of this class and is closed once, after the last case.
    void cleanupTestCase() { m_Window.Close(); }
    // No series is given here. newProject still succeeds, but it leaves the project path and the
    // undo level exactly as set, and it asks no question at all.
    void withoutSeriesOnlyToolWindowsClose()
    {
        CProjectFixture f(&m_Window);
        f.w()->m_sCurrentProjectPath = f.Path("kept.nevkoProject");
        f.w()->m_iCurrentUndoLevel = 3;
        QVERIFY(f.w()->newProject());
        QCOMPARE(f.w()->m_sCurrentProjectPath, f.Path("kept.nevkoProject"));
        QCOMPARE(f.w()->m_iCurrentUndoLevel, 3);
        QCOMPARE(f.dialogs->choiceTexts.size(), 0);
    }

    // answer: the save question's choice (0 "Ja", 1 "Nein", -1 "Abbrechen"); save: where
    // "Ja" saves ("" never saved: save-as, answered by saveAs; "bad": a folder that cannot
    // be written).
    // A new project gives back the tone-mapping colour map's work buffers.
    void colourMapBuffersAreFreed()
    {
        CProjectFixture f(&m_Window);
        f.GiveSeries();
        // With the save action off the work counts as unchanged, so newProject resets without a
        // save question.
        f.w()->saveProjectAct->setEnabled(false);  // nothing to save: no question
        // Allocates the colour map's work buffers for a 64 x 48 picture. 0 is the result the case
        // expects, and st_sizex then records the width.
        QCOMPARE(RZ_alloc_TMcalcColmap(64, 48), 0);
        QCOMPARE(st_sizex, 64);
        QVERIFY(f.w()->newProject());
        // After the reset both size globals are zero and both buffer pointers are null.
        QCOMPARE(st_sizex, 0);
        QCOMPARE(st_sizey, 0);
        QVERIFY(!st_lumpic && !st_colmap2);
        QVERIFY(!f.w()->m_pExposureSeries);
    }

    // A new project resets the shared crop record and the aspect lists of both crop windows:
    // a list built on a large picture is built again (here on a small one: the free entry).
    void cropRecordAndAspectListsAreReset()
    {
        CProjectFixture f(&m_Window);
        f.GiveSeries();
        f.w()->saveProjectAct->setEnabled(false);
        // Two three-channel pictures filled with 0x4000: 600 x 400 for a full aspect list and 60 x
        // 60 for a small one.
        std::vector<unsigned short> large(size_t(600) * 400 * 3, 0x4000), small(size_t(60) * 60 * 3, 0x4000);
        // picture and side are captured by reference in the sources installed below. Changing them
        // later changes what those sources return without installing them again.
        const unsigned short* picture = large.data();
        int side[2] = {600, 400};
        for (CCropWindow* window : {f.w()->m_pCropWindow, f.w()->m_pCropWindowES}) {
            window->SetPictureSource([&](int* w, int* h) {
                *w = side[0];
                *h = side[1];
                return picture;
            });
            window->show();
            // Showing the window builds the list from the 600 x 400 picture, which gives 80
            // entries.
            QCOMPARE(window->TopControls()->AspectList()->count(), 80);
            window->hide();
        }
        // The shared static crop record is dirtied, so the reset can be seen.
        CCropWindow::s_Cropata.bIsCropUsed = true;
        CCropWindow::s_Cropata.strText = QStringLiteral("Nevko");
        QVERIFY(f.w()->newProject());
        QVERIFY(!CCropWindow::s_Cropata.bIsCropUsed);
        QVERIFY(CCropWindow::s_Cropata.strText.isEmpty());
        // From here the sources installed above report a 60 x 60 picture.
        picture = small.data();
        side[0] = side[1] = 60;
        for (CCropWindow* window : {f.w()->m_pCropWindow, f.w()->m_pCropWindowES}) {
            window->show();
            // The list is built again from the small picture and holds a single entry.
            QCOMPARE(window->TopControls()->AspectList()->count(), 1);
            window->hide();
            HDRMainWindow* main = f.w();
            // The source is replaced with one that reads the window's own result buffer. The old
            // lambda refers to locals that die with this case, and the shared window goes on to
            // later cases.
            window->SetPictureSource([main](int* w, int* h) { return main->GetActualResultBuffer(w, h); });
        }
        // The static record is shared by both crop windows and by later cases, so it is reset here
        // as well.
        CCropWindow::s_Cropata.Reset();
    }

    // A new project empties the stencil window and resets its switches.
    void stencilsAreCleared()
    {
        CProjectFixture f(&m_Window);
        f.GiveSeries();
        f.w()->saveProjectAct->setEnabled(false);
        CStencilPainter* stencils = f.w()->m_pStencilPainter;
        QVERIFY(stencils);
        // Both stencils get the same data at indices 0 and 1, and the sources are shown. The case
        // then starts from two stencils and ShowSources on.
        SStencilData d;
        d.fDstPosRel = QPointF(0.3, 0.4);
        stencils->SetStencilData(0, d);
        stencils->SetStencilData(1, d);
        stencils->OnShowSources(true);
        QCOMPARE(stencils->GetNumStencils(), 2u);
        QVERIFY(f.w()->newProject());
        QCOMPARE(stencils->GetNumStencils(), 0u);
        QVERIFY(!stencils->ShowSources());
    }

    // A new project empties the selective painter: masks, composite pictures, records.
    void selectivePainterIsCleared()
    {
        CProjectFixture f(&m_Window);
        f.GiveSeries();
        f.w()->saveProjectAct->setEnabled(false);
        CSelectivePainter* painter = f.w()->m_pSelectivePainter;
        QVERIFY(painter);
        CSePa_MaskContainer* masks = painter->MaskContainer();
        // Masks and composite images for an 8 x 6 picture are created, so IsCreated is true before
        // the reset.
        masks->tCreateMasks(Helper::CSize(8, 6));
        painter->ImageContainer()->tCreateImages(Helper::CSize(8, 6));
        const CSePa_MaskDescription standard(CSePa_MaskDescription::TYPE_STANDARD, 3);
        // Standard mask 3 gets a sample value, 999 at index 5, and is flagged occupied and active.
        // Composite 1 gets an image path. Each of these must be gone after newProject.
        masks->AccessMaskBuffer(standard)->GetData()[5] = 999;
        masks->GetBufferParam(standard)->bOccupied = true;
        masks->GetBufferParam(standard)->bActive = true;
        masks->GetParam(CSePa_MaskDescription(CSePa_MaskDescription::TYPE_COMPOSITE, 1))->strCOM_ImagePath = "/a.jpg";
        QVERIFY(f.w()->newProject());
        QVERIFY(!masks->IsCreated());
        QVERIFY(!painter->ImageContainer()->IsCreated());
        QVERIFY(!masks->GetBufferParam(standard)->bActive);
        QVERIFY(masks->GetParam(CSePa_MaskDescription(CSePa_MaskDescription::TYPE_COMPOSITE, 1))->strCOM_ImagePath.isEmpty());
        // The painter's own data no longer points at a buffer for standard mask 3.
        QCOMPARE(painter->GetData().pStandardMask[3], nullptr);
    }

    // Each row sets one case of the save question. The answer is used only when questions is 1. An
    // empty save-as entry means the file dialog returns nothing. The last three rows each suppress
    // the question on their own, so newProject resets without writing anything.
    void saveQuestion_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("safety");
        QTest::addColumn<int>("askMode");
        QTest::addColumn<bool>("example");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("reset");    // newProject's result: the work was reset
        QTest::addColumn<QString>("written");  // the project file that must exist after
        QTest::newRow("no changes") << false << true << 1 << false << 0 << "p.nevkoProject" << "" << 0 << true << "";
        QTest::newRow("Nein") << true << true << 1 << false << 1 << "p.nevkoProject" << "" << 1 << true << "";
        // -1 ("Abbrechen") makes newProject return false and keeps the work.
        QTest::newRow("Abbrechen") << true << true << 1 << false << -1 << "p.nevkoProject" << "" << 1 << false << "";
        QTest::newRow("Ja saves first") << true << true << 1 << false << 0 << "p.nevkoProject" << "" << 1 << true
                                        << "p.nevkoProject";
        QTest::newRow("Ja, save-as answered") << true << true << 1 << false << 0 << "" << "n.nevkoProject" << 1
                                              << true << "n.nevkoProject";
        // "Ja" on a never-saved project goes to save-as. When that dialog returns no file, the
        // reset is abandoned.
        QTest::newRow("Ja, save-as cancelled") << true << true << 1 << false << 0 << "" << "" << 1 << false << "";
        // "Ja" tries to save to a path under /proc. The save fails, so the work stays and nothing
        // is written.
        QTest::newRow("Ja, save fails") << true << true << 1 << false << 0 << "bad" << "" << 1 << false << "";
        QTest::newRow("safety questions off") << true << false << 1 << false << 0 << "p.nevkoProject" << "" << 0
                                              << true << "";
        QTest::newRow("example") << true << true << 1 << true << 0 << "p.nevkoProject" << "" << 0 << true << "";
        QTest::newRow("ask mode off") << true << true << 0 << false << 0 << "p.nevkoProject" << "" << 0 << true << "";
    }
    void saveQuestion()
    {
        QFETCH(bool, changed);
        QFETCH(bool, safety);
        QFETCH(int, askMode);
        QFETCH(bool, example);
        QFETCH(int, answer);
        QFETCH(QString, save);
        QFETCH(QString, saveAs);
        QFETCH(int, questions);
        QFETCH(bool, reset);
        QFETCH(QString, written);
        CProjectFixture f(&m_Window);
        CExposureSeries* series = f.GiveSeries();
        f.w()->saveProjectAct->setEnabled(changed);
        f.SetSafetyQueries(safety);
        RZ_UI_SetAskForSaveProjectMode(askMode);
        f.w()->m_bExampleProject = example;
        // "bad" maps to a path under /proc, which the data comment calls unwritable. An empty
        // entry maps to a null path, which sends "Ja" to save-as.
        f.w()->m_sCurrentProjectPath = save == "bad" ? QStringLiteral("/proc/nevko-test/p.nevkoProject")
                                       : save.isEmpty() ? QString() : f.Path(save);
        // A null file answer is what the fake save-as dialog returns when no file is chosen.
        f.dialogs->fileAnswer = saveAs.isEmpty() ? QString() : f.Path(saveAs);
        // Exactly one answer is queued, for the one question a row may ask.
        f.dialogs->choiceAnswers = {answer};

        QCOMPARE(f.w()->newProject(), reset);
        QCOMPARE(f.dialogs->choiceTexts.size(), questions);
        // The question's caption is "Warnung".
        if (questions)
            QCOMPARE(f.dialogs->choiceTexts.first(), QStringLiteral("Warnung"));
        if (!written.isEmpty())
            QVERIFY(QFileInfo::exists(f.Path(written)));
        // A reset clears the window's series and the global g_pExposureSeries, the path, both save
        // actions and the example flag. It sets the undo level to -1 and the change counter to 0.
        if (reset) {
            QVERIFY(!f.w()->m_pExposureSeries);
            QVERIFY(!g_pExposureSeries);
            QVERIFY(f.w()->m_sCurrentProjectPath.isEmpty());
            QVERIFY(!f.w()->saveProjectAct->isEnabled());
            QVERIFY(!f.w()->saveProjectAsAct->isEnabled());
            QVERIFY(!f.w()->m_bExampleProject);
            QCOMPARE(f.w()->m_iCurrentUndoLevel, -1);
            QCOMPARE(f.w()->m_iChangeCounter, 0);
        } else {
            // The same pointer shows that the very series object was kept, not a rebuilt one.
            QCOMPARE(f.w()->m_pExposureSeries, series);  // the work stays
            QVERIFY(f.w()->saveProjectAct->isEnabled());
        }
    }

    void sequencePlayerAndPanoramaViewAreReset()
    {
        CProjectFixture f(&m_Window);
        f.GiveSeries();
        f.w()->saveProjectAct->setEnabled(false);
        CSequencePlayer::SPlayParam param;
        param.ePlayMode = CSequencePlayer::SPlayParam::ePM_BACKWARD;
        // Backward play and a moved panorama view differ from the defaults checked below. Only
        // after newProject do PINGPONG, -1.57, 0 and 1.3 return.
        f.w()->m_pSequencePlayer->SetPlayParam(param);
        f.w()->m_pPanoramaView->SetView(2.0f, 0.5f, 0.0f, 0.0f, 3.0f, 3.0f);
        QVERIFY(f.w()->newProject());
        QCOMPARE(f.w()->m_pSequencePlayer->GetPlayParam().ePlayMode, CSequencePlayer::SPlayParam::ePM_PINGPONG);
        // The default view: slightly zoomed in, settling to 1.
        QCOMPARE(f.w()->m_pPanoramaView->HorizontalAngle(), -1.57f);
        QCOMPARE(f.w()->m_pPanoramaView->VerticalAngle(), 0.0f);
        QCOMPARE(f.w()->m_pPanoramaView->Zoom(), 1.3f);
    }
};

// Opening project files.
class HDRMainWindowProjectOpenTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;

private slots:
    void cleanupTestCase() { m_Window.Close(); }
    // A saved project opens in a fresh window with its pictures, keys and player record.
    void savedProjectOpensInAFreshWindow()
    {
        // Kept outside both fixtures, so the project written by the first window still exists when
        // the second window opens it.
        QTemporaryDir keep;
        const QString project = keep.filePath("trip.nevkoProject");
        std::vector<std::vector<unsigned short>> pixels;
        QStringList paths;
        {
            // No shared window is passed, so this fixture builds its own window. It is destroyed
            // at the end of the block, and the open below happens in a window that never held this
            // work.
            CProjectFixture f;
            CExposureSeries* series = f.GiveSeries(3);
            for (CExposure* e : series->m_vecExposures) {
                // Each exposure's pixels are copied as width x height x 3 values, together with
                // its file path, to be compared after the open.
                pixels.emplace_back(e->m_pBuffer, e->m_pBuffer + size_t(e->m_uiWidth) * e->m_uiHeight * 3);
                paths << e->m_strFilePath;
            }
            CSequencePlayer::SPlayParam param;
            param.ePlayMode = CSequencePlayer::SPlayParam::ePM_FORWARD;
            param.fSpeed = 2.5f;
            param.fWeightBlendRel = 0.25f;
            f.w()->m_pSequencePlayer->SetPlayParam(param);
            f.w()->m_sCurrentProjectPath = project;
            // The path is set directly, so saveProjectFile writes trip.nevkoProject without
            // asking.
            QVERIFY(f.w()->saveProjectFile());
        }
        CProjectFixture f;
        QVERIFY(f.w()->openProject(project));
        CExposureSeries* series = f.w()->m_pExposureSeries;
        QVERIFY(series);
        QCOMPARE(series->GetCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const CExposure* e = series->m_vecExposures[i];
            QCOMPARE(e->m_strFilePath, paths[i]);
            // The three series' pixels are compared exactly here.
            QVERIFY(std::equal(pixels[i].begin(), pixels[i].end(), e->m_pBuffer));
        }
        QCOMPARE(f.w()->m_sCurrentProjectPath, project);
        // A freshly opened project has no unsaved changes: save is off, while save-as stays
        // available.
        QVERIFY(!f.w()->saveProjectAct->isEnabled());
        QVERIFY(f.w()->saveProjectAsAct->isEnabled());
        QVERIFY(f.w()->windowTitle().endsWith(project));
        // The file was written by the current program, so it reads back as format 8.
        QCOMPARE(f.w()->m_iProjectFileFormat, 8);
        const CSequencePlayer::SPlayParam& read = f.w()->m_pSequencePlayer->GetPlayParam();
        QCOMPARE(read.ePlayMode, CSequencePlayer::SPlayParam::ePM_FORWARD);
        QCOMPARE(read.fSpeed, 2.5f);
        QCOMPARE(read.fWeightBlendRel, 0.25f);
        // bImageBlend was not set before saving and reads back as true.
        QVERIFY(read.bImageBlend);
    }

    // Without "SaveMode" the project is read in mode 3; an unknown play mode gives none.
    void missingKeysTakeTheirDefaults()
    {
        CProjectFixture f(&m_Window);
        f.GiveSeries(2);
        QVERIFY(f.SaveAs("old.nevkoProject"));
        {
            // The QSettings lives only in this block. Its destructor writes the changes to the
            // file before openProject reads it.
            QSettings settings(f.Path("old.nevkoProject"), QSettings::IniFormat);
            settings.remove("SaveMode");
            settings.remove("Version");
            settings.setValue("SequencePlayer/ePlayMode", "ePM_SIDEWAYS");
        }
        // The work counts as unchanged, so opening asks no question first.
        f.w()->saveProjectAct->setEnabled(false);
        QVERIFY(f.w()->openProject(f.Path("old.nevkoProject")));
        // With "SaveMode" removed, both the window and the static series setting fall back to 3.
        QCOMPARE(f.w()->m_iProjectFileFormat, 3);
        QCOMPARE(CExposureSeries::GetProjectSaveMode(), 3);
        QCOMPARE(f.w()->m_pExposureSeries->GetCount(), 2);
        // The unrecognised play mode name "ePM_SIDEWAYS" gives ePM_NONE instead of failing the
        // open.
        QCOMPARE(f.w()->m_pSequencePlayer->GetPlayParam().ePlayMode, CSequencePlayer::SPlayParam::ePM_NONE);
    }

    // A project that cannot be read leaves the current work as it was.
    void unreadableProjectKeepsTheWork_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("notice");
        // Each notice is recorded as caption and text joined by "|". A missing data folder and a
        // missing project file give the same text.
        QTest::newRow("missing data folder") << "data" << "Warnung|Projektdateien unvollständig.";
        QTest::newRow("missing file") << "file" << "Warnung|Projektdateien unvollständig.";
        QTest::newRow("version 301") << "version" << "Warnung|Projektdateien sind nicht kompatibel.";
    }
    void unreadableProjectKeepsTheWork()
    {
        QFETCH(QString, fault);
        QFETCH(QString, notice);
        CProjectFixture f(&m_Window);
        f.GiveSeries(2);
        QVERIFY(f.SaveAs("bad.nevkoProject"));
        // The project is first saved intact and then damaged in one way. Removing the .nevkodata
        // folder is one way.
        if (fault == "data")
            QVERIFY(QDir(f.Path("bad.nevkodata")).removeRecursively());
        else if (fault == "file")
            QVERIFY(QFile::remove(f.Path("bad.nevkoProject")));
        else
            QSettings(f.Path("bad.nevkoProject"), QSettings::IniFormat).setValue("Version", 301);
        // New work with three pictures and its own path replaces what was saved. The failed open
        // must leave exactly this behind.
        CExposureSeries* work = f.GiveSeries(3);
        f.w()->m_sCurrentProjectPath = f.Path("mine.nevkoProject");
        QVERIFY(!f.w()->openProject(f.Path("bad.nevkoProject")));
        // Exactly one notice is shown, with the row's text.
        QCOMPARE(f.dialogs->notices, QStringList{notice});
        QCOMPARE(f.w()->m_pExposureSeries, work);
        QCOMPARE(f.w()->m_sCurrentProjectPath, f.Path("mine.nevkoProject"));
        QVERIFY(f.w()->saveProjectAct->isEnabled());
        // The work is marked as changed, yet no save question is counted.
        QCOMPARE(f.dialogs->choiceTexts.size(), 0);  // nothing asked: nothing was to be lost
    }

    // Damaged copies of the stored project: every one is read and refused before anything
    // of the open work closes, so the series, its undo points and the post-processing stage
    // stay as they were and nothing is asked. The intact copy opens.
    void damagedStoredProjectKeepsTheWork_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("intact") << "" << "";
        QTest::newRow("other transform") << "ExposureSeries/BufferSaveMode=2" << "Die Angaben zu den Bilddaten";
        QTest::newRow("raw form announced") << "ExposureSeries/BufferCompression=0" << "Die Angaben zu den Bilddaten";
        QTest::newRow("width") << "ExposureSeries/Width=251" << "Die Angaben zu den Bilddaten";
        QTest::newRow("preview height") << "ExposureSeries/HeightPrev=124" << "Die Angaben zu den Bilddaten";
        QTest::newRow("real picture synthetic") << "Exposure0000/Synthetic=true" << "Die Angaben zu den Bilddaten";
        QTest::newRow("count 0") << "ExposureSeries/Size=0" << "Die Angaben zu den Bilddaten";
        // Removing LayoutCrc32 as well changes the reported reason. The same Size=0 now gives the
        // invalid picture count message instead of the image data message.
        QTest::newRow("hand-made count 0") << "ExposureSeries/Size=0;-ExposureSeries/LayoutCrc32"
                                           << "Ungültige Anzahl Bilder in der Projektdatei: 0";
        QTest::newRow("colour file cut") << "cut CMap0001.dat" << "CMap0001.dat: Datei fehlt";
        QTest::newRow("manual map missing") << "remove MWMap0002.dat" << "MWMap0002.dat: Datei fehlt";
        QTest::newRow("settings file noise") << "noise" << "Projektdatei fehlt";
    }
    void damagedStoredProjectKeepsTheWork()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        // A fixture with its own window, so the work checked afterwards belongs only to this case.
        CProjectFixture f;
        const QString project = f.Path("stored.nevkoProject");
        const QString data = f.Path("stored.nevkodata");
        // The stored project comes from the source tree. It is copied so the case can damage the
        // copy.
        const QString source = buildpaths::InSource("/tests/data/projects/series-v2");
        QVERIFY(QFile::copy(source + "/project.ini", project));
        // The copy is made readable and writable by its owner, so QSettings can change it and the
        // temporary folder can remove it.
        QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QDir().mkpath(data));
        for (const QString& name : QDir(source + "/data").entryList(QDir::Files))
            QVERIFY(QFile::copy(source + "/data/" + name, data + "/" + name));
        if (damage.startsWith("cut ")) {
            QFile file(data + "/" + damage.mid(4));
            // Halving keeps the file present but short. The data comment expects "Datei fehlt" for
            // this as well.
            QVERIFY(file.resize(file.size() / 2));
        } else if (damage.startsWith("remove ")) {
            QVERIFY(QFile::remove(data + "/" + damage.mid(7)));
        } else if (damage == "noise") {
            // 3000 bytes of a single repeated value replace the whole settings file.
            WriteFile(project, QByteArray(3000, '\x9c'));
        } else {
            QSettings settings(project, QSettings::IniFormat);
            // The entries are applied in order. section('=', 1) keeps everything after the first
            // '=' as the value.
            for (const QString& change : damage.split(';', Qt::SkipEmptyParts)) {
                if (change.startsWith('-'))
                    settings.remove(change.mid(1));
                else
                    settings.setValue(change.section('=', 0, 0), change.section('=', 1));
            }
        }

        // The open work: a series with unsaved changes, two undo points, post-processing.
        CExposureSeries* work = f.GiveSeries(3);
        f.w()->m_sCurrentProjectPath = f.Path("mine.nevkoProject");
        // Two undo folders, temp0 and temp1, each with 64 bytes of 'a' or 'b', stand in the user
        // folder. After a refused open both must still hold their 64 bytes.
        for (int i = 0; i < 2; ++i)
            WriteFile(f.User() + QStringLiteral("temp%1/undo.dat").arg(i), QByteArray(64, char('a' + i)));
        f.w()->m_iCurrentUndoLevel = 1;
        {
            // The blocker keeps the action's toggled slot from running. Only the checked state is
            // set, and it is checked again at the end.
            const QSignalBlocker quiet(f.w()->postProcessingAct);
            f.w()->postProcessingAct->setChecked(true);
        }
        // Only the intact row reaches the save question. "Nein" lets the stored project replace
        // the work without saving it.
        f.dialogs->choiceAnswers = {1};  // "Nein" when the intact project replaces the work

        // Every damaged row must return false before any part of the work is touched.
        const bool opened = f.w()->openProject(project);
        if (reason.isEmpty()) {
            QVERIFY(opened);
            QCOMPARE(f.w()->m_pExposureSeries->GetCount(), 3);
            QCOMPARE(f.w()->m_sCurrentProjectPath, project);
            return;
        }
        QVERIFY(!opened);
        QCOMPARE(f.dialogs->notices.size(), 1);
        // The expected text is a prefix of the notice. The full notice goes to the failure message
        // for diagnosis.
        QVERIFY2(f.dialogs->notices[0].startsWith("Warnung|Das Projekt kann nicht geöffnet werden:<br/>" + reason),
                 qPrintable(f.dialogs->notices[0]));
        QCOMPARE(f.dialogs->choiceTexts.size(), 0);  // nothing asked: nothing was to be lost
        QCOMPARE(f.w()->m_pExposureSeries, work);
        QCOMPARE(f.w()->m_pExposureSeries->GetCount(), 3);
        QCOMPARE(f.w()->m_sCurrentProjectPath, f.Path("mine.nevkoProject"));
        QVERIFY(f.w()->saveProjectAct->isEnabled());
        // The undo level, the undo files and the post-processing stage all stay as they were
        // before the open.
        QCOMPARE(f.w()->m_iCurrentUndoLevel, 1);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(QFileInfo(f.User() + QStringLiteral("temp%1/undo.dat").arg(i)).size(), qint64(64));
        QVERIFY(f.w()->postProcessingAct->isChecked());
    }

    // A project the program saved from an empty series opens as an empty project and says so.
    void emptySavedProjectSaysSo()
    {
        CProjectFixture f;
        const QString project = f.Path("empty.nevkoProject");
        QVERIFY(QDir().mkpath(f.Path("empty.nevkodata")));
        {
            // An empty series is saved straight through SaveProject, without a window. The
            // QSettings is destroyed at the end of the block, which writes the file.
            CExposureSeries empty(false);
            QSettings settings(project, QSettings::IniFormat);
            empty.SaveProject(settings, f.Path("empty.nevkodata"));
            QVERIFY(!empty.LastProjectError());
        }
        f.GiveSeries(2);
        // The two-picture work counts as unchanged, so no question comes before the open.
        f.w()->saveProjectAct->setEnabled(false);
        QVERIFY(!f.w()->openProject(project));
        QCOMPARE(f.dialogs->notices, QStringList{"Projekt laden|Das Projekt enthält keine Bilder."});
        // The window may be left with no series or with an empty one. Either passes.
        QVERIFY(!f.w()->m_pExposureSeries || f.w()->m_pExposureSeries->GetCount() == 0);
    }

    // Saving over a project on a disk that fills up: the save either completes or reports
    // the error and leaves the old project file and data folder byte for byte. The room
    // left is a little short of each file the new save writes, so that every file's last
    // buffered bytes (the flush Qt's own commit does not check) meet the full disk once.
    void fullDiskKeepsTheOldProject()
    {
        CProjectFixture f;
        // Lists every file under root, hidden ones included and in all subfolders, as its path
        // followed by the MD5 of its content. The list is sorted, so two listings compare
        // independently of the order the folder is walked in.
        const auto listing = [&](const QString& root) {
            QStringList files;
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                files << path + QLatin1Char(' ') +
                             QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
            }
            files.sort();
            return files;
        };
        // The sizes of the files the new work's save writes, from a save without a limit;
        // then the old project is written again.
        CExposureSeries* series = f.GiveSeries(3);
        QVERIFY(f.SaveAs("full.nevkoProject"));
        // The limits start with 0 bytes. Each file adds two more: one byte short of its size and
        // three quarters of it. A 1000-byte file adds 999 and 750. The list is then sorted and
        // duplicates dropped.
        QList<qint64> rooms = {0};
        for (const QString& line : listing(f.dir.path())) {
            const qint64 size = QFileInfo(line.section(' ', 0, 0)).size();
            rooms << size - 1 << size - size / 4;
        }
        std::sort(rooms.begin(), rooms.end());
        rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
        // The two-picture project written here over the three-picture one is the old project that
        // every failed save must leave untouched.
        f.GiveSeries(2);
        QVERIFY(f.SaveAs("full.nevkoProject"));
        QStringList old = listing(f.dir.path());
        series = f.GiveSeries(3);  // the work to save over the old project
        for (qint64 room : rooms) {
            // An empty file gives 0 - 1 = -1. That limit is skipped.
            if (room < 0)
                continue;
            bool saved = true;
            {
                // The disk limit lasts only for this block. The listings and saves that follow
                // have the whole disk again.
                testsupport::CFullDisk disk(room);
                QVERIFY(disk.On());
                f.w()->saveProjectAct->setEnabled(true);
                saved = f.w()->saveProjectFile();
            }
            if (saved) {
                // The new project fitted into the room after all: it must be whole, the same
                // files as a save without a limit writes.
                QVERIFY(room > 0);
                // A save without a limit must write exactly the same files and bytes. This shows
                // the limited save was whole.
                const QStringList written = listing(f.dir.path());
                f.w()->saveProjectAct->setEnabled(true);
                QVERIFY(f.w()->saveProjectFile());
                QCOMPARE(written, listing(f.dir.path()));
                // The two-picture project and the three-picture work are rebuilt, so the next
                // limit again saves over the old project.
                f.GiveSeries(2);
                QVERIFY(f.SaveAs("full.nevkoProject"));
                old = listing(f.dir.path());
                series = f.GiveSeries(3);
                f.w()->m_sCurrentProjectPath = f.Path("full.nevkoProject");
                continue;
            }
            // A failed save leaves every file byte for byte as before, keeps the same series and
            // still counts the work as unsaved.
            QCOMPARE(listing(f.dir.path()), old);
            QCOMPARE(f.w()->m_pExposureSeries, series);
            QVERIFY(f.w()->saveProjectAct->isEnabled());
        }
        f.w()->saveProjectAct->setEnabled(true);
        QVERIFY(f.w()->saveProjectFile());
        // Without a limit the three-picture work is finally written, and Size reads back as 3.
        QCOMPARE(QSettings(f.Path("full.nevkoProject"), QSettings::IniFormat).value("ExposureSeries/Size").toInt(), 3);
    }

    // Opening over modified work asks first: "Abbrechen" keeps it, "Ja" saves it first.
    void openingOverModifiedWork_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Abbrechen") << -1 << false;
        QTest::newRow("Ja") << 0 << true;
    }
    void openingOverModifiedWork()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        CProjectFixture f(&m_Window);
        f.GiveSeries(2);
        QVERIFY(f.SaveAs("other.nevkoProject"));
        CExposureSeries* work = f.GiveSeries(3);
        f.w()->m_sCurrentProjectPath = f.Path("mine.nevkoProject");
        // One answer for the question asked because the work is changed.
        f.dialogs->choiceAnswers = {answer};
        QCOMPARE(f.w()->openProject(f.Path("other.nevkoProject")), opened);
        QCOMPARE(f.dialogs->choiceTexts.size(), 1);
        if (opened) {
            // "Ja" first saved the three-picture work to mine.nevkoProject and then opened the
            // two-picture project.
            QCOMPARE(QSettings(f.Path("mine.nevkoProject"), QSettings::IniFormat).value("ExposureSeries/Size").toInt(),
                     3);
            QCOMPARE(f.w()->m_pExposureSeries->GetCount(), 2);
        } else {
            QCOMPARE(f.w()->m_pExposureSeries, work);
            // With "Abbrechen" the work was never saved and stays loaded.
            QVERIFY(!QFileInfo::exists(f.Path("mine.nevkoProject")));
        }
    }

    void openDialogCancelledOpensNothing()
    {
        CProjectFixture f(&m_Window);
        CExposureSeries* work = f.GiveSeries(2);
        // An empty path sends openProject to the file dialog. The dialog's caption and filter are
        // recorded. With no file chosen, nothing opens and the work stays.
        QVERIFY(!f.w()->openProject(QString()));
        QCOMPARE(f.dialogs->lastCaption, QStringLiteral("Projekt laden"));
        QCOMPARE(f.dialogs->lastFilter, f.w()->m_sOpenProjectFilter);
        QCOMPARE(f.w()->m_pExposureSeries, work);
    }

    // The undo points a project carries: "undolevel" clamped to the folders present, the
    // folders copied into the user folder, one row each with the newest selected.
    void projectUndoPoints_data()
    {
        // stored is the "undolevel" written to timeline.ini, with -2 meaning no such key. folders
        // is how many undo folders, starting at temp0, are given both files. level is the undo
        // level expected after the open.
        QTest::addColumn<int>("stored");   // "undolevel"; -2: key absent
        QTest::addColumn<int>("folders");  // temp0 .. temp<folders - 1> in the data folder
        QTest::addColumn<int>("level");
        QTest::newRow("level 2") << 2 << 3 << 2;
        // 99999 with only temp0 and temp1 present is clamped to 1.
        QTest::newRow("99999 with two folders") << 99999 << 2 << 1;
        QTest::newRow("key absent") << -2 << 1 << 0;
        // undolevel 3, but only temp0 is complete. temp2 holds a datetime.ini without an undo.dat
        // and temp1 is absent, so the level stays at 0.
        QTest::newRow("gap after temp0") << 3 << 1 << 0;
    }
    void projectUndoPoints()
    {
        QFETCH(int, stored);
        QFETCH(int, folders);
        QFETCH(int, level);
        CProjectFixture f(&m_Window);
        f.GiveSeries(2);
        // The timeline is switched off for this save. The case then writes the data folder's undo
        // folders and timeline.ini by hand.
        RZ_UI_SetSaveTimeLineMode(0);
        QVERIFY(f.SaveAs("timeline.nevkoProject"));
        const QString data = f.Path("timeline.nevkodata");
        for (int i = 0; i < folders; ++i) {
            // The datetime entry becomes the text of the timeline row, "point 0" for temp0.
            WriteFile(data + QStringLiteral("/temp%1/datetime.ini").arg(i),
                      QStringLiteral("[General]\ndatetime=point %1\n").arg(i).toUtf8());
            // 115200 bytes is 160 x 120 x 3 values of two bytes each, the full size of the
            // thumbnail that ReadUndoThumbnail returns below.
            WriteFile(data + QStringLiteral("/temp%1/undo.dat").arg(i), QByteArray(115200, char(i + 1)));
        }
        if (stored == 3)
            WriteFile(data + "/temp2/datetime.ini", "behind a gap");
        QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
        if (stored != -2)
            timeline.setValue("undolevel", stored);
        else
            timeline.setValue("other", 1);
        // Written to disk before the open reads the file.
        timeline.sync();
        // A file in the user folder's temp0 that the open must remove. The user's undo folders are
        // replaced, not merged.
        WriteFile(f.User() + "temp0/stale.txt", "replaced");
        f.w()->saveProjectAct->setEnabled(false);

        QVERIFY(f.w()->openProject(f.Path("timeline.nevkoProject")));
        QCOMPARE(f.w()->m_iCurrentUndoLevel, level);
        HDRTimelineDockWidget* dock = f.w()->m_pTimelineDock;
        // One timeline row per undo folder, up to the level. The rows carry the datetime texts,
        // and only the newest row is checked.
        QCOMPARE(dock->GetEntryAmount(), level + 1);
        for (int i = 0; i <= level; ++i) {
            QCOMPARE(dock->Texts()[i], QStringLiteral("point %1").arg(i));
            QCOMPARE(dock->Labels()[i]->IsChecked(), i == level);
            QVERIFY(QFileInfo::exists(f.User() + QStringLiteral("temp%1/undo.dat").arg(i)));
        }
        QVERIFY(!QFileInfo::exists(f.User() + "temp0/stale.txt"));
        // No undo folder beyond the level is copied into the user folder.
        QVERIFY(!QFileInfo::exists(f.User() + QStringLiteral("temp%1").arg(level + 1)));
        QVERIFY(f.w()->getUndoAct->isEnabled());
    }

    void missingOrShortThumbnailShowsTheBackground()
    {
        QTemporaryDir dir;
        // "short" holds an undo.dat of only 1000 bytes. "missing" does not exist at all.
        WriteFile(dir.filePath("short/undo.dat"), QByteArray(1000, char(0x7f)));
        const int colour = RZ_UI_GetBackgroundColor();
        for (const QString& folder : {dir.filePath("short"), dir.filePath("missing")}) {
            const std::vector<unsigned short> thumbnail = HDRMainWindow::ReadUndoThumbnail(folder);
            // Both folders yield a full 160 x 120 three-channel thumbnail filled with the
            // background colour.
            QCOMPARE(thumbnail.size(), size_t(160 * 120 * 3));
            // The colour is packed as 0xRRGGBB, and each byte is scaled by 256. For 0x336699 the
            // first value is 0x33 x 256 = 13056 and the last is 0x99 x 256 = 39168.
            QCOMPARE(int(thumbnail[0]), ((colour >> 16) & 0xff) * 256);
            QCOMPARE(int(thumbnail[160 * 120 * 3 - 1]), (colour & 0xff) * 256);
        }
    }

    // The recovery project a crash left is offered at the next start; "Ja" loads it as an
    // unnamed project with unsaved changes and only then deletes it.
    void recoveryProjectLoadsThenGoes()
    {
        shelltest::EnsureEngine();
        QTemporaryDir user;
        const QString folder = user.path() + QLatin1Char('/');
        {
            // The first window writes the recovery project into the user folder and is destroyed
            // at the end of the block. The next window then finds the file at start.
            shelltest::ShellWindow first(folder);
            delete first->m_pExposureSeries;
            first->m_pExposureSeries = shelltest::MainSeries(2, true).release();
            first->saveProjectAsAct->setEnabled(true);
            QVERIFY(first->SaveProjectFromFilePath(first->RecoveryProjectPath()));
        }
        int asked = 0;
        // Clicks Yes on every HDRMessageBox that opens and counts them. Exactly one is expected
        // while the second window starts.
        modaltest::ModalResponder<HDRMessageBox> responder([&](HDRMessageBox* box) {
            ++asked;
            box->YesButton()->click();
        });
        shelltest::ShellWindow second(folder);
        QCOMPARE(asked, 1);
        QVERIFY(second->m_pExposureSeries);
        QCOMPARE(second->m_pExposureSeries->GetCount(), 2);
        // The recovered work has no project path and counts as changed. Both recovery files are
        // gone afterwards.
        QVERIFY(second->m_sCurrentProjectPath.isEmpty());
        QVERIFY(second->saveProjectAct->isEnabled());
        QVERIFY(!QFileInfo::exists(folder + "Recover.nevkoProject"));
        QVERIFY(!QFileInfo::exists(folder + "Recover.nevkodata"));
    }

    // Without the example files the actions say so and keep the work.
    void missingExampleIsReported()
    {
        CProjectFixture f(&m_Window);
        CExposureSeries* work = f.GiveSeries(2);
        // The case needs the example files to be absent, so it is skipped wherever they are
        // installed.
        if (QFileInfo::exists(HDRMainWindow::ExampleProjectPath(2)))
            QSKIP("example projects are installed beside this test program");
        // The action reports incomplete project files, keeps the work and leaves the example flag
        // off.
        f.w()->example2Act->trigger();
        QCOMPARE(f.dialogs->notices, QStringList{"Warnung|Projektdateien unvollständig."});
        QCOMPARE(f.w()->m_pExposureSeries, work);
        QVERIFY(!f.w()->m_bExampleProject);
    }

    // An opened example refuses the save action; save-as makes it the user's project.
    void openedExampleRefusesItsOwnFile()
    {
        CProjectFixture f(&m_Window);
        f.GiveSeries(2);
        QVERIFY(f.SaveAs("1.nevkoProject"));
        // newProject runs before the flag is set, because a reset clears m_bExampleProject (see
        // saveQuestion).
        QVERIFY(f.w()->newProject());  // as the example action does before it sets the flag
        f.w()->m_bExampleProject = true;
        f.w()->m_sExampleProjectFile = f.Path("1.nevkoProject");
        QVERIFY(f.w()->openProject(f.Path("1.nevkoProject")));
        // Opening the file named as the example keeps the flag set.
        QVERIFY(f.w()->m_bExampleProject);
        // The file's bytes before the save attempt, for a byte-for-byte comparison.
        const QByteArray before = [&] {
            QFile file(f.Path("1.nevkoProject"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        f.w()->saveProjectAct->setEnabled(true);
        // saveProject, not saveProjectFile, is the action that refuses and shows the information
        // text.
        f.w()->saveProject();
        QCOMPARE(f.dialogs->informations, QStringList{"Beispielprojekte können nicht überschrieben werden."});
        QFile file(f.Path("1.nevkoProject"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

// The close question: the window closes exactly when the decision says so.
class HDRMainWindowCloseTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gets a fixture with its own window, because a closed window cannot serve the next
    // row. The columns match saveQuestion_data, with closes in place of reset.
    void close_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("example");
        QTest::addColumn<int>("askMode");
        QTest::addColumn<bool>("safety");
        QTest::addColumn<int>("answer");     // 0 "Ja", 1 "Nein", -1 "Abbrechen"
        QTest::addColumn<QString>("path");   // the project path; "bad": not writable
        QTest::addColumn<QString>("saveAs"); // save-as answer
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("written");
        QTest::newRow("Abbrechen") << true << false << 1 << true << -1 << "p.nevkoProject" << "" << 1 << false << "";
        QTest::newRow("Nein") << true << false << 1 << true << 1 << "p.nevkoProject" << "" << 1 << true << "";
        QTest::newRow("Ja") << true << false << 1 << true << 0 << "p.nevkoProject" << "" << 1 << true
                            << "p.nevkoProject";
        QTest::newRow("Ja, never saved, save-as answered")
            << true << false << 1 << true << 0 << "" << "s.nevkoProject" << 1 << true << "s.nevkoProject";
        QTest::newRow("Ja, save-as cancelled") << true << false << 1 << true << 0 << "" << "" << 1 << false << "";
        QTest::newRow("Ja, save fails") << true << false << 1 << true << 0 << "bad" << "" << 1 << false << "";
        QTest::newRow("no changes") << false << false << 1 << true << 0 << "p.nevkoProject" << "" << 0 << true << "";
        // "Ja" on a changed example goes to save-as, not to the example's own file.
        QTest::newRow("changed example, Ja opens save-as")
            << true << true << 1 << true << 0 << "p.nevkoProject" << "e.nevkoProject" << 1 << true
            << "e.nevkoProject";
        // With ask mode 0 the window closes without a question, even though the queued answer
        // would cancel.
        QTest::newRow("ask mode 0") << true << false << 0 << true << -1 << "p.nevkoProject" << "" << 0 << true << "";
        // Unlike newProject, closing asks even with the safety queries off, so "Abbrechen" keeps
        // the window open.
        QTest::newRow("safety questions off still ask")
            << true << false << 1 << false << -1 << "p.nevkoProject" << "" << 1 << false << "";
    }
    void close()
    {
        QFETCH(bool, changed);
        QFETCH(bool, example);
        QFETCH(int, askMode);
        QFETCH(bool, safety);
        QFETCH(int, answer);
        QFETCH(QString, path);
        QFETCH(QString, saveAs);
        QFETCH(int, questions);
        QFETCH(bool, closes);
        QFETCH(QString, written);
        CProjectFixture f;
        f.GiveSeries(2);
        f.w()->saveProjectAct->setEnabled(changed);
        f.w()->m_bExampleProject = example;
        // For example rows the project path is also declared as the example's file, which must
        // never be written.
        f.w()->m_sExampleProjectFile = example ? f.Path(path) : QString();
        RZ_UI_SetAskForSaveProjectMode(askMode);
        f.SetSafetyQueries(safety);
        f.w()->m_sCurrentProjectPath = path == "bad" ? QStringLiteral("/proc/nevko-test/p.nevkoProject")
                                       : path.isEmpty() ? QString() : f.Path(path);
        f.dialogs->fileAnswer = saveAs.isEmpty() ? QString() : f.Path(saveAs);
        f.dialogs->choiceAnswers = {answer};
        f.w()->show();
        // QWidget::close returns true only when the close event was accepted.
        QCOMPARE(f.w()->close(), closes);
        QCOMPARE(f.dialogs->choiceTexts.size(), questions);
        if (!written.isEmpty())
            QVERIFY(QFileInfo::exists(f.Path(written)));
        if (example && closes)
            QVERIFY(!QFileInfo::exists(f.Path(path)));  // the example's own file is never written
    }
};

// The real focus series through a project and back in a fresh window.
class HDRMainWindowProjectEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void focusRingSurvivesAProject()
    {
        // The photographs of the series live outside the source tree. Without them the case is
        // skipped.
        const QStringList files = shelltest::FocusRing();
        if (!QFileInfo::exists(files.first()))
            QSKIP("the focus-ring photographs are not available");
        shelltest::EnsureEngine();
        QTemporaryDir keep;
        const QString project = keep.filePath("ring.nevkoProject");

        // A snapshot of what each exposure must carry through the project: the flags, the weight,
        // the pixels and the manual weight map.
        struct SExposureState
        {
            QString path;
            bool active, master, synthetic;
            float weight;
            std::vector<unsigned short> pixels;
            std::vector<short> manual;
        };
        std::vector<SExposureState> saved;
        std::vector<unsigned short> fused;
        QSize size;
        {
            CProjectFixture f;
            // Preview mode is off in both windows, so the fused pictures compared below have the
            // same size.
            f.w()->previewModeToggled(false);
            f.w()->loadExposureLatitude(files, true);
            CExposureSeries* series = f.w()->m_pExposureSeries;
            QVERIFY(series);
            QCOMPARE(series->GetCount(), 6);
            // Choices a project must carry: a switched-off shot, a weight, a painted map.
            series->m_vecExposures[4]->m_bActive = false;
            series->m_vecExposures[2]->m_fGlobalWeight = 0.625f;
            CExposure* painted = series->m_vecExposures[1];
            std::fill_n(painted->m_pManualWeightMap, size_t(painted->m_uiWidth) * 40, short(1234));
            // The pictures are fused with these choices before the fused picture is copied.
            f.w()->UpdateHDRForced(false);
            int w = 0, h = 0;
            const unsigned short* result = f.w()->GetActualHDRBuffer(&w, &h);
            QVERIFY(result && w > 0);
            size = QSize(w, h);
            fused.assign(result, result + size_t(w) * h * 3);
            for (const CExposure* e : series->m_vecExposures) {
                const size_t n = size_t(e->m_uiWidth) * e->m_uiHeight;
                saved.push_back({e->m_strFilePath, e->m_bActive, e->m_bMaster, e->m_bSynthetic, e->m_fGlobalWeight,
                                 std::vector<unsigned short>(e->m_pBuffer, e->m_pBuffer + n * 3),
                                 std::vector<short>(e->m_pManualWeightMap, e->m_pManualWeightMap + n)});
            }
            SetFinishingState(f.w()->m_pPostProcessingDockWidget);
            f.w()->m_sCurrentProjectPath = project;
            QVERIFY(f.w()->saveProjectFile());
            // Saving leaves the live pictures as they were.
            for (size_t i = 0; i < saved.size(); ++i) {
                const CExposure* e = series->m_vecExposures[int(i)];
                QVERIFY(std::equal(saved[i].pixels.begin(), saved[i].pixels.end(), e->m_pBuffer));
            }
        }

        CProjectFixture f;
        f.w()->previewModeToggled(false);
        QVERIFY(f.w()->openProject(project));
        QVERIFY(HasFinishingState(f.w()->m_pPostProcessingDockWidget));
        const CExposureSeries* series = f.w()->m_pExposureSeries;
        QCOMPARE(series->GetCount(), 6);
        // Mode 8 stores the colour pictures through the 8 x 8 DCT: within 256 units.
        constexpr int kBound = 256;
        int worstExposure = 0;
        for (size_t i = 0; i < saved.size(); ++i) {
            const CExposure* e = series->m_vecExposures[int(i)];
            QCOMPARE(e->m_strFilePath, saved[i].path);
            QCOMPARE(e->m_bActive, saved[i].active);
            QCOMPARE(e->m_bMaster, saved[i].master);
            QCOMPARE(e->m_bSynthetic, saved[i].synthetic);
            QCOMPARE(e->m_fGlobalWeight, saved[i].weight);
            QVERIFY(std::equal(saved[i].manual.begin(), saved[i].manual.end(), e->m_pManualWeightMap));
            for (size_t k = 0; k < saved[i].pixels.size(); ++k)
                worstExposure = std::max(worstExposure, std::abs(int(e->m_pBuffer[k]) - int(saved[i].pixels[k])));
        }
        // The largest difference is shown on failure.
        QVERIFY2(worstExposure <= kBound, qPrintable(QString::number(worstExposure)));
        int w = 0, h = 0;
        const unsigned short* result = f.w()->GetActualHDRBuffer(&w, &h);
        QCOMPARE(QSize(w, h), size);
        int worstFused = 0;
        for (size_t k = 0; k < fused.size(); ++k)
            worstFused = std::max(worstFused, std::abs(int(result[k]) - int(fused[k])));
        qInfo("largest difference: exposures %d, fused %d (bound %d, fused %d)", worstExposure, worstFused, kBound,
              2 * kBound);
        // The fusion's closing sharpening lifts the storage error of the fused picture.
        QVERIFY2(worstFused <= 2 * kBound, qPrintable(QString::number(worstFused)));
    }

    // The finished picture through a project: with raw buffer files (no lossy transform)
    // the reopened program shows the very picture it showed before saving; with the packed
    // default (the 8 x 8 DCT form) it shows what the restored chain makes of the restored
    // pictures, not a picture left from a state before the dock's keys were read.
    void finishedPictureSurvivesAProject_data()
    {
        // 0 stores the buffers raw and 1 packs them. The exact comparison further down depends on
        // this.
        QTest::addColumn<int>("compression");  // the engine's buffer compression setting
        QTest::newRow("lossless buffers") << 0;
        QTest::newRow("lossy buffers") << 1;
    }
    void finishedPictureSurvivesAProject()
    {
        QFETCH(int, compression);
        const QStringList files = shelltest::FocusRing();
        if (!QFileInfo::exists(files.first()))
            QSKIP("the focus-ring photographs are not available");
        shelltest::EnsureEngine();
        const int savedCompression = RZ_UI_GetBufferCompressionMode();
        RZ_UI_SetBufferCompressionMode(compression);
        // The guard restores the compression mode even when a failing check returns early from the
        // case.
        const auto restore = qScopeGuard([savedCompression] { RZ_UI_SetBufferCompressionMode(savedCompression); });
        QTemporaryDir keep;
        const QString project = keep.filePath("ring.nevkoProject");

        QSize size;
        std::vector<unsigned short> finished;
        qsizetype entries = 0;
        {
            CProjectFixture f;
            f.w()->previewModeToggled(false);
            f.w()->loadExposureLatitude(files, true);
            QVERIFY(f.w()->m_pExposureSeries);
            // The case moves to the post-processing stage before the dock's state is set.
            f.w()->postProcessing();
            QVERIFY(!f.w()->IsFusionStage());
            SetFinishingState(f.w()->m_pPostProcessingDockWidget);
            // The fractal grain (it needs no texture) with a random value: state no control
            // shows.
            HDRPostProcessingDockWidget* dock = f.w()->m_pPostProcessingDockWidget;
            dock->GrainFraktalButton()->setChecked(true);
            // The slot is invoked by name through Qt's meta-object system. invokeMethod returns
            // true when the slot was found and run.
            QVERIFY(QMetaObject::invokeMethod(dock, "GrainFraktalRandomButtonClicked"));
            // The random value must differ from 0.5, so a reopened project that lost it would give
            // a different picture.
            QVERIFY(dock->GrainFraktalRandomValue() != 0.5f);
            finished = RunCurrentPreset(f.w(), &size);
            QVERIFY(!finished.empty());
            // The number of chain entries before saving. The reopened chain must have as many.
            entries = f.w()->m_pCurrentPostProcessing->Chain().size();
            f.w()->m_sCurrentProjectPath = project;
            QVERIFY(f.w()->saveProjectFile());
        }

        CProjectFixture f;
        f.w()->previewModeToggled(false);
        QVERIFY(f.w()->openProject(project));
        QVERIFY(!f.w()->IsFusionStage());
        QVERIFY(HasFinishingState(f.w()->m_pPostProcessingDockWidget));
        QVERIFY(f.w()->m_pCurrentPostProcessing);
        QCOMPARE(f.w()->m_pCurrentPostProcessing->Chain().size(), entries);
        int width = 0, height = 0;
        // The picture shown straight after the open, before anything is run again.
        const unsigned short* shown = f.w()->GetActualPPBuffer(&width, &height);
        QVERIFY(shown);
        QCOMPARE(QSize(width, height), size);
        const std::vector<unsigned short> reopened(shown, shown + size_t(width) * height * 3);
        QSize rerunSize;
        const std::vector<unsigned short> rerun = RunCurrentPreset(f.w(), &rerunSize);
        // A fresh run of the restored preset gives the very picture shown after the open. So the
        // shown picture came from the restored chain and pictures.
        QVERIFY(reopened == rerun);
        // Raw buffers reproduce the finished picture exactly. Packed buffers lose a little, so the
        // reopened picture differs.
        if (compression == 0)
            QVERIFY(reopened == finished);
        else
            QVERIFY(reopened != finished);  // the stored pictures lost a little
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowNewProjectTest)
NEVKO_REGISTER_QTEST(HDRMainWindowProjectOpenTest)
NEVKO_REGISTER_QTEST(HDRMainWindowCloseTest)
NEVKO_REGISTER_QTEST(HDRMainWindowProjectEndToEndTest)
#include "hdrmainwindow_projectopen_test.moc"
