// The presets dock inside the main window: the window connects nothing itself and the dock
// reaches the window's two preset slots; a new piece of work clears the search, drops the
// unsaved changes of every preset and the previews; a style change applies the selected
// tile again.
#include <QAction>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrexposurelabel.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

class HDRMainWindowPresetsTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;
    HDRMainWindow* w() const { return m_Window.get(); }

private slots:
    void initTestCase()
    {
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
    }
    void init() { m_Window.Fresh(); }
    void cleanupTestCase() { m_Window.Close(); }

    // A click on a tile reaches the window's slot once: the tile's chain becomes current
    // and the tile carries the calculated flag.
    void tileClickReachesTheWindowOnce()
    {
        HDRPresetsDockWidget* dock = w()->m_pPresetsDockWidget;
        HDRPresetGroupBox* tile = dock->GetPresetGroupBox(0);
        w()->m_pExposureSeries = shelltest::MainSeries(2, true).release();
        int runs = 0;
        const QMetaObject::Connection counter =
            connect(dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                    this, [&] { ++runs; });
        tile->SetCalculated(false);
        QTest::mouseClick(tile->PictureLabel(), Qt::LeftButton);
        disconnect(counter);
        QCOMPARE(runs, 1);
        QCOMPARE(w()->m_pCurrentPostProcessing, tile->PostProcessing());
        QVERIFY(tile->IsCalculated());
        QVERIFY(tile->IsHighlighted());
    }

    // A style change applies the selected tile again while the dock is shown and a
    // preset is current, and frames it as selected.
    void styleChangeAppliesTheSelectedTileAgain()
    {
        HDRPresetsDockWidget* dock = w()->m_pPresetsDockWidget;
        HDRPresetGroupBox* tile = dock->GetPresetGroupBox(0);
        w()->m_pExposureSeries = shelltest::MainSeries(2, true).release();
        w()->show();
        dock->show();
        QVERIFY(dock->isVisible());
        dock->LabelClicked(tile);
        QCOMPARE(w()->m_pCurrentPostProcessing, tile->PostProcessing());
        int runs = 0;
        const QMetaObject::Connection counter =
            connect(dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                    this, [&] { ++runs; });
        const int refreshes = w()->m_iStyleRefreshes;
        QAction* other = w()->styleSheet3Act->isChecked() ? w()->styleSheet2Act : w()->styleSheet3Act;
        QAction* before = other == w()->styleSheet3Act ? w()->styleSheet2Act : w()->styleSheet3Act;
        other->trigger();
        QCOMPARE(w()->m_iStyleRefreshes, refreshes + 1);
        QCOMPARE(runs, 1);
        QVERIFY(tile->IsHighlighted());
        dock->hide();
        other->trigger();  // hidden: nothing applied
        QCOMPARE(runs, 1);
        disconnect(counter);
        before->trigger();
        w()->hide();
    }

    // "Neues Projekt" with a series: the search is cleared, the presets lose their unsaved
    // changes, the previews are gone.
    void newProjectResetsTheDock()
    {
        HDRPresetsDockWidget* dock = w()->m_pPresetsDockWidget;
        HDRPresetGroupBox* tile = dock->GetPresetGroupBox(0);
        w()->m_pExposureSeries = shelltest::MainSeries(2, true).release();
        dock->SearchField()->setText(QStringLiteral("abc"));
        tile->SetReloadButtonEnabledState(true);
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        tile->PictureLabel()->setPixmap(picture);
        const int ask = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(0);
        QVERIFY(w()->newProject());
        RZ_UI_SetAskForSaveProjectMode(ask);
        QCOMPARE(dock->SearchField()->text(), QString());
        QVERIFY(!tile->ResetButton()->isEnabled());
        QVERIFY(tile->PictureLabel()->pixmap().isNull());
        QVERIFY(!dock->PreviewTimer()->isActive());
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowPresetsTest)
#include "hdrmainwindow_presets_test.moc"
