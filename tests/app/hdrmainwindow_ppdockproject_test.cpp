// The post-processing dock as a project participant of the main window: its state and the
// stencil window's records come back when the project opens, and a failed save leaves the
// previous project with its old dock state.
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "gui/painters/stencilpainter.h"
#include "model/exposureseries.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

#include <memory>

class HDRMainWindowPPDockProjectTest : public QObject
{
    Q_OBJECT

private:
    shelltest::SharedShellWindow m_Window;

    HDRMainWindow* Window() const { return m_Window.get(); }
    HDRPostProcessingDockWidget* Dock() const { return Window()->m_pPostProcessingDockWidget; }
    CStencilPainter* Stencils() const { return Window()->m_pStencilPainter; }
    // Points the window at the path and re-enables the save action, then returns what
    // saveProjectFile reports; after a failed save the action is checked to be still enabled.
    bool Save(const QString& path)
    {
        Window()->m_sCurrentProjectPath = path;
        Window()->saveProjectAct->setEnabled(true);
        return Window()->saveProjectFile();
    }

private slots:
    void cleanupTestCase() { m_Window.Close(); }

    void dockStateComesBackAndSurvivesAFailedSave()
    {
        shelltest::EnsureEngine();
        m_Window.Fresh();
        QVERIFY(Dock() && Stencils());
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("work.nevkoProject"));
        // Deletes the window's old series before its pointer is replaced by a two-exposure series.
        delete Window()->m_pExposureSeries;
        Window()->m_pExposureSeries = shelltest::MainSeries(2, true).release();
        // The global stencil copy mode is kept here and restored after the open, since the project
        // overwrites it.
        const int stencilMode = RZ_UI_GetPPStencilCopyMode();

        Dock()->GreyScaleHueSlider()->SetValueF(0.3f);
        Dock()->ColorTonesButton(2)->setChecked(true);
        Dock()->StencilActiveButton()->setChecked(true);
        // Three stencils with distinct positions, and only the middle one without best-match
        // search, so each can be told apart after the open; stencil 2 gets destination (0.3, 0.2).
        for (unsigned i = 0; i < 3; ++i) {
            SStencilData d;
            d.fDstPosRel = QPointF(0.1 * (i + 1), 0.2);
            d.fSrcPosRel = QPointF(0.5, 0.1 * (i + 1));
            d.bFindBestMatch = i != 1;
            Stencils()->SetStencilData(i, d);
        }
        QVERIFY(Save(project));

        // A later state whose save fails (a folder where a buffer file goes): the project
        // keeps the old state.
        Dock()->GreyScaleHueSlider()->SetValueF(0.8f);
        Dock()->ColorTonesButton(2)->setChecked(false);
        Stencils()->Clear();
        // The first buffer file is moved aside, and a folder with content takes its name, so the
        // second save must fail while writing it.
        const QString data = dir.filePath(QStringLiteral("work.nevkodata"));
        QVERIFY(QFile::rename(data + QStringLiteral("/CMap0001.dat"), dir.filePath(QStringLiteral("kept.dat"))));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/CMap0001.dat/blocker")));
        QVERIFY(!Save(project));
        QVERIFY(Window()->saveProjectAct->isEnabled());
        // The blocker goes and the saved buffer file returns, so the project opened below is the
        // one written by the first save.
        QVERIFY(QDir(data + QStringLiteral("/CMap0001.dat")).removeRecursively());
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("kept.dat")), data + QStringLiteral("/CMap0001.dat")));

        // Mode 0 before the open means a mode of 1 afterwards can only have come from the project.
        RZ_UI_SetPPStencilCopyMode(0);
        // Answers the question about the unsaved changes made after the failed save.
        m_Window.Dialogs()->choiceAnswers << 1;  // "Nein": the unsaved state is dropped
        QVERIFY(Window()->openProject(project));
        QCOMPARE(Dock()->GreyScaleHueSlider()->GetValueF(), 0.3f);
        QVERIFY(Dock()->ColorTonesButton(2)->isChecked());
        QCOMPARE(Stencils()->GetNumStencils(), 3u);
        QCOMPARE(Stencils()->GetStencilData(2).fDstPosRel, QPointF(0.1 * 3, 0.2));
        QVERIFY(!Stencils()->GetStencilData(1).bFindBestMatch);
        QCOMPARE(RZ_UI_GetPPStencilCopyMode(), 1);
        RZ_UI_SetPPStencilCopyMode(stencilMode);
        // Leaves the shared window fresh for the cases that follow.
        m_Window.Fresh();
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowPPDockProjectTest)

#include "hdrmainwindow_ppdockproject_test.moc"
