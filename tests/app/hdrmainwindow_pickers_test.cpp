// The main window's pickers behind the post-processing dock: an operator page's gradient
// button opens the window's gradient picker and takes the preset clicked there; closing the
// picker changes nothing.
#include <QPushButton>
#include <QtTest>

#include "../shared/modalresponder.h"
#include "app/hdrmainwindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdrgradientwindow.h"
#include "gui/windows/hdrpositionpicker.h"
#include "model/operatortypes.h"
#include "model/postprocessing.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

class HDRMainWindowPickersTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;

private slots:
    // Adding a vignette operator creates a page with a geometry, and its first gradient button
    // opens the picker; the test picks preset 36 and then closes the picker without a choice, so
    // the second pick must leave the geometry at that preset.
    void gradientButtonTakesThePickedPreset()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRPostProcessingDockWidget* dock = window.get()->m_pPostProcessingDockWidget;
        // The preset lives on this stack frame, so the dock is pointed away from it again before
        // the method returns.
        CPostProcessing preset;
        dock->SetCurrentPostProcessing(&preset);
        dock->addNewOperator(dock->FindOperatorListItem(OperatorEffectId(QLatin1String("RZ_calcPixelVignette"))));
        dock->selectOperator(0);
        const HDRPostProcessingDockWidget::SParameterSet& page =
            dock->ParameterSet(dock->FindOperatorListItemIdxByRow(0));
        // Reads the eight geometry values of the page's first geometry, the same eight that a
        // gradient preset row holds.
        auto geometry = [&] {
            QVector<float> v(8);
            page.geometries[0]->GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], 0);
            return v;
        };
        {
            // The responder is in place before the button is clicked and leaves scope right after,
            // so its lambda answers only this one picker.
            modaltest::ModalResponder<HDRGradientWindow> responder(
                [](HDRGradientWindow* picker) { picker->GradientButton(36)->click(); });
            page.geometryGradient[0]->click();
        }
        const float* expected = HDRPostProcessingDockWidget::s_GradientPresets[36];
        QCOMPARE(geometry(), QVector<float>(expected, expected + 8));
        {
            modaltest::ModalResponder<HDRGradientWindow> responder(
                [](HDRGradientWindow* picker) { picker->CloseButton()->click(); });
            page.geometryGradient[0]->click();
        }
        QCOMPARE(geometry(), QVector<float>(expected, expected + 8));
        // Clears the dock's pointer, which would otherwise dangle once the local preset goes out
        // of scope.
        dock->SetCurrentPostProcessing(nullptr);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowPickersTest)
#include "hdrmainwindow_pickers_test.moc"
