// The interactive loop on the small focus ring: a burst of slider events (delivered without
// the event loop running between them, as input events queued behind a busy calculation
// are) gives one run, and its picture is the picture of the last value set alone; for the
// fusion dock's radius slider and for a post-processing slider in a chain of two.
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/hdrslider.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposureseries.h"
#include "model/operatortypes.h"
#include "model/postprocessing.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// What the window shows after a change: the work picture behind it and the view's pixmap.
struct SPicture {
    std::vector<unsigned short> pixels;
    QImage shown;
    bool operator==(const SPicture& o) const { return pixels == o.pixels && shown == o.shown; }
};

SPicture Take(const unsigned short* buffer, int width, int height, HDRMainWindow* w)
{
    SPicture p;
    if (buffer)
        p.pixels.assign(buffer, buffer + size_t(width) * height * 3);
    p.shown = w->ImagePreview()->ShownPixmap().toImage();
    return p;
}

}  // namespace

class HDRMainWindowSliderLoopTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Shared;

    // Sets the values one after the other, each with the slider's own signal, and returns
    // how many pictures the view received until the loop had nothing left to do.
    static int Burst(HDRMainWindow* w, HDRSlider* slider, std::initializer_list<float> values)
    {
        QSignalSpy shown(w->ImagePreview(), &HDRImagePreview::pixmapSet);
        for (float v : values) {
            slider->SetValueF(v);
            emit slider->valueUpdated();
        }
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return int(shown.count());
    }

private slots:
    void initTestCase()
    {
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
    }

    void cleanupTestCase() { m_Shared.Close(); }

    void fusionRadiusBurstEqualsLastValueAlone()
    {
        shelltest::CaseWindow window(&m_Shared);
        HDRMainWindow* w = shelltest::OpenFocusRing(window);
        if (!w)
            QSKIP("The focus-ring photographs are not on this machine");
        HDROperatorDockWidget* dock = w->OperatorDock();
        const int row = dock->GetCurrentHDRAlgorithmIndex();
        QVERIFY(row >= 0);
        HDRSlider* radius = dock->m_pppParameterSliders[row][0];
        QVERIFY(radius);
        const auto fused = [w] {
            int width = 0, height = 0;
            const unsigned short* p = w->GetActualHDRBuffer(&width, &height);
            return Take(p, width, height, w);
        };

        QCOMPARE(Burst(w, radius, {0.9f}), 1);
        const SPicture last = fused();
        QCOMPARE(Burst(w, radius, {0.1f}), 1);
        const SPicture first = fused();
        QVERIFY2(!(first.pixels == last.pixels), "the radius must change the fused picture");

        QCOMPARE(Burst(w, radius, {0.3f, 0.5f, 0.9f}), 1);
        QVERIFY(fused() == last);
    }

    void chainSliderBurstEqualsLastValueAlone()
    {
        shelltest::CaseWindow window(&m_Shared);
        HDRMainWindow* w = shelltest::OpenFocusRing(window);
        if (!w)
            QSKIP("The focus-ring photographs are not on this machine");
        w->postProcessingAct->trigger();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        CPostProcessing* preset = dock->CurrentPostProcessing();
        QVERIFY(preset);
        dock->clearOperatorList();
        for (const char* kernel : {"RZ_calcPixelVignette", "RZ_calcPixelSharpen"})
            QVERIFY2(dock->addNewOperator(dock->FindOperatorListItem(OperatorEffectId(QLatin1String(kernel)))), kernel);
        QCOMPARE(preset->Chain().size(), 2);
        dock->selectOperator(0);
        const uint vignette = OperatorEffectId(QStringLiteral("RZ_calcPixelVignette"));
        HDRSlider* slider = dock->ParameterSet(dock->FindOperatorListItemIdx(vignette)).sliders.value(0);
        QVERIFY(slider);
        const auto result = [w] {
            const QSize size = CPostProcessing::GetBufferSize();
            return Take(CPostProcessing::GetBuffer(), size.width(), size.height(), w);
        };

        QCOMPARE(Burst(w, slider, {0.95f}), 1);
        const SPicture last = result();
        QCOMPARE(preset->Chain()[0].parameters[0].pfValues[0], slider->GetValueF());
        QCOMPARE(Burst(w, slider, {0.05f}), 1);
        const SPicture first = result();
        QVERIFY2(!(first.pixels == last.pixels), "the vignette must change the picture");

        QCOMPARE(Burst(w, slider, {0.3f, 0.6f, 0.95f}), 1);
        QVERIFY(result() == last);
        QCOMPARE(preset->Chain()[0].parameters[0].pfValues[0], slider->GetValueF());
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowSliderLoopTest)
#include "hdrmainwindow_sliderloop_test.moc"
