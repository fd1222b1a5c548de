// The selective painter's panels and canvas, hosted by a stand-in window: the canvas's zoom
// limits, mapping and brush position, the paint tool row's visible controls per tool and its
// per-mask records, the mask display overwrite, the mask panel's type row and mask lists,
// and the central area's pages.
#include <QApplication>
#include <QSet>
#include <QThread>
#include <QSignalSpy>
#include <QShortcut>
#include <QtTest>

#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_slider.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/sepamaskcontrols.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/painters/separadar.h"
#include "tests/gui/guitestsupport.h"
#include "tests/gui/sepapanelstestsupport.h"
#include "test_registry.h"

#include <cmath>

using sepagui::CTestWindow;
using Desc = CSePa_MaskDescription;

namespace {

QImage Grey(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(90, 100, 110));
    return image;
}

}  // namespace

class SePaPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RZ_UI_Init(nullptr, QThread::idealThreadCount()); }

    // A 6000 x 4000 picture in a 1200 x 800 canvas: 1:1 is z = 5, the most is z = 50, and
    // wheel steps never leave [1, 50]; zooming out recentres the picture.
    void canvasZoomLimits()
    {
        CTestWindow window;
        CSePa_Image canvas(&window);
        canvas.resize(1200, 800);
        canvas.show();
        QImage big(6000, 4000, QImage::Format_Mono);
        canvas.SetCanvasImage(big);
        QCOMPARE(canvas.SizeToZoomFactor(1.0f), 5.0f);
        QCOMPARE(canvas.GetZoomFactorMax(), 50.0f);
        canvas.OnZoom1To1();
        QVERIFY(canvas.Is1To1Zoom());
        QCOMPARE(canvas.PaintingRect().size(), QSize(6000, 4000));
        for (int i = 0; i < 60; ++i)
        {
            canvas.OnWheel(120);
            QVERIFY(canvas.GetZoomFactor() <= 50.0f + 1e-3f);
        }
        QCOMPARE(canvas.GetZoomFactor(), 50.0f);
        QCOMPARE(canvas.GetZoomStrengthRel(), 1.0f);
        canvas.OnSetZoomCenter(QPointF(0.9, 0.1));
        for (int i = 0; i < 60; ++i)
        {
            canvas.OnWheel(-120);
            QVERIFY(canvas.GetZoomFactor() >= 1.0f);
        }
        QCOMPARE(canvas.GetZoomFactor(), 1.0f);
        QCOMPARE(canvas.ZoomCenterRel(), QPointF(0.5, 0.5));
        QCOMPARE(canvas.PaintingRect(), Helper::CRect(0, 0, 1200, 800));

        // A picture smaller than the canvas is already above 1:1 at z = 1.
        canvas.SetCanvasImage(Grey(300, 100));
        QCOMPARE(canvas.SizeToZoomFactor(1.0f), 1.0f);
        QCOMPARE(canvas.PaintingRect(), Helper::CRect(0, 200, 1200, 400));
        QCOMPARE(canvas.GetImagePos(Helper::CPoint(600, 400)), Helper::CPoint(150, 50));
        QCOMPARE(canvas.GetImagePos(Helper::CPoint(-1, 5)), Helper::CPoint(-1, -1));

        // Double click: back to the fitted view, then 1:1 around the clicked point.
        canvas.SetCanvasImage(big);
        canvas.SetZoomParam(QPointF(0.5, 0.5), 3.0f);
        canvas.OnDoubleClick(QPointF(0.25, 0.25));
        QCOMPARE(canvas.GetZoomFactor(), 1.0f);
        canvas.OnDoubleClick(QPointF(0.25, 0.25));
        QVERIFY(canvas.Is1To1Zoom());
    }

    // Inside a draw block the brush sticks to the picture's border; outside one it is removed.
    void brushPositionFollowsTheDrawBlock()
    {
        CTestWindow window;
        CSePa_PaintControls paint(&window);
        window.paint = &paint;
        window.Open(Grey(200, 100));
        window.masks.OnSelectMask(CSePa_MaskDescription(Desc::TYPE_STANDARD, 8u));
        CSePa_Image canvas(&window);
        canvas.resize(400, 400);
        canvas.show();
        canvas.SetCanvasImage(Grey(200, 100));
        const Helper::CRect rect = canvas.iPaintingRect();
        QCOMPARE(rect, Helper::CRect(0, 100, 400, 200));

        window.painter.SetActive(CSePa_Painter::MODE_ADD);
        canvas.SetBrushPosition(Helper::CPoint(10, 50));
        QCOMPARE(canvas.BrushPos(), Helper::CPoint(-1, -1));
        canvas.SetBrushPosition(Helper::CPoint(10, 150));
        QCOMPARE(canvas.BrushPos(), Helper::CPoint(10, 150));

        window.painter.BeginDrawBlock();
        canvas.SetBrushPosition(Helper::CPoint(10, 50));
        QCOMPARE(canvas.BrushPos(), Helper::CPoint(10, 100));
        canvas.SetBrushPosition(Helper::CPoint(500, 350));
        QCOMPARE(canvas.BrushPos(), Helper::CPoint(399, 299));
        window.painter.EndDrawBlock();
        canvas.SetBrushPosition(Helper::CPoint(500, 350));
        QCOMPARE(canvas.BrushPos(), Helper::CPoint(-1, -1));
    }

    // The tool row shows per tool only its controls; a second click on the checked tool
    // switches the painter off and disables the stop key.
    void paintControlsFollowTheTool()
    {
        CTestWindow window;
        CSePa_PaintControls paint(&window);
        window.paint = &paint;
        window.Open(Grey(64, 48));
        window.masks.OnSelectMask(CSePa_MaskDescription(Desc::TYPE_STANDARD, 0u));
        paint.Init();
        paint.Update();
        using S = CSePa_PaintControls;
        struct SCase
        {
            int button;
            bool brushModes, pickModes, size, tolerance, opacity, edge, softness;
        } cases[] = {
            {0, true, false, true, false, true, true, true},     // add
            {4, true, false, true, false, true, true, true},     // smooth
            {5, false, true, false, true, false, false, false},  // pick
            {6, false, false, false, false, true, false, false},  // fill
        };
        QSignalSpy updates(&paint, &S::SigUpdate);
        for (const SCase& c : cases)
        {
            paint.EditButton(c.button)->click();
            paint.EnableControls();
            QCOMPARE(window.painter.Mode(), S::ModeOfButton(c.button));
            QCOMPARE(paint.IsBrushModeShown(), c.brushModes);
            QCOMPARE(paint.IsPickModeShown(), c.pickModes);
            QCOMPARE(paint.IsShown(S::SLIDER_SIZE), c.size);
            QCOMPARE(paint.IsShown(S::SLIDER_TOLERANCE), c.tolerance);
            QCOMPARE(paint.IsShown(S::SLIDER_OPACITY), c.opacity);
            QCOMPARE(paint.IsShown(S::SLIDER_EDGEDETECT), c.edge);
            QCOMPARE(paint.IsShown(S::SLIDER_SOFTNESS), c.softness);
            QVERIFY(paint.StopShortcut()->isEnabled());
        }
        QCOMPARE(updates.last().at(0).toUInt(), 0u);  // fill sends no bits
        paint.EditButton(6)->click();                  // uncheck the active tool
        QCOMPARE(window.painter.Mode(), CSePa_Painter::MODE_INACTIVE);
        QVERIFY(!paint.StopShortcut()->isEnabled());
        paint.EnableControls();
        QVERIFY(!paint.IsShown(S::SLIDER_OPACITY));
        QVERIFY(!paint.IsBrushModeShown());

        // Escape while a tool is active stops it.
        paint.EditButton(1)->click();
        QCOMPARE(window.painter.Mode(), CSePa_Painter::MODE_ADD_CLIP);
        emit paint.StopShortcut()->activated();
        QCOMPARE(window.painter.Mode(), CSePa_Painter::MODE_INACTIVE);
        QVERIFY(!paint.StopShortcut()->isEnabled());
    }

    // Every mask keeps its own brush settings; a composite mask starts at 100/100/50/75/50.
    void paintRecordsPerMask()
    {
        CTestWindow window;
        CSePa_PaintControls paint(&window);
        window.paint = &paint;
        window.Open(Grey(64, 48));
        paint.Init();
        window.masks.OnSelectMask(CSePa_MaskDescription(Desc::TYPE_COMPOSITE, 1u));
        paint.Update();
        using S = CSePa_PaintControls;
        QCOMPARE(paint.Slider(S::SLIDER_SIZE)->GetValue(), 100);
        QCOMPARE(paint.Slider(S::SLIDER_OPACITY)->GetValue(), 100);
        QCOMPARE(paint.Slider(S::SLIDER_EDGEDETECT)->GetValue(), 50);
        QCOMPARE(paint.Slider(S::SLIDER_SOFTNESS)->GetValue(), 75);
        QCOMPARE(paint.Slider(S::SLIDER_TOLERANCE)->GetValue(), 50);

        // Size steps from 1 (with a draw tool, which shows the slider): 5, then 10; stored
        // relative for this mask only.
        window.masks.OnSelectMask(CSePa_MaskDescription(Desc::TYPE_COMPOSITE, 1u));
        paint.EditButton(0)->click();
        paint.EnableControls();
        paint.Slider(S::SLIDER_SIZE)->SetValue(1, true);
        paint.Slider(S::SLIDER_SIZE)->SingleStepPlus();
        QCOMPARE(paint.Slider(S::SLIDER_SIZE)->GetValue(), 5);
        paint.Slider(S::SLIDER_SIZE)->SingleStepPlus();
        QCOMPARE(paint.Slider(S::SLIDER_SIZE)->GetValue(), 10);
        const float rel = paint.GetPaintParam(CSePa_MaskDescription(Desc::TYPE_COMPOSITE, 1u))->User().m_fBrushSizeRel;
        QVERIFY(qAbs(rel - 9.0f / 99.0f) < 1e-4f);
        QCOMPARE(paint.GetPaintParam(CSePa_MaskDescription(Desc::TYPE_COMPOSITE, 2u))->User().m_fBrushSizeRel, 1.0f);

        window.masks.OnSelectMask(CSePa_MaskDescription(Desc::TYPE_STANDARD, 2u));
        paint.Update();
        QCOMPARE(paint.Slider(S::SLIDER_SIZE)->GetValue(), 50);
        QCOMPARE(paint.Slider(S::SLIDER_SOFTNESS)->GetValue(), 50);
    }

    // The overwrite keys: minimum twice returns to the slider, minimum then Shift switches
    // straight to the maximum; the slider is disabled while an overwrite holds.
    void maskDisplayOverwrite()
    {
        CTestWindow window;
        CSePa_MaskDisplayControls display(&window);
        QCOMPARE(display.GetMaskColor(), QColor(224, 224, 32));
        QVERIFY(display.ColorButton(3)->isChecked());
        QCOMPARE(display.GetMaskOpacity(), 0.5f);
        display.OnOpacityOverwriteMin();
        QCOMPARE(display.GetMaskOpacity(), 0.0f);
        display.Update(0);
        QVERIFY(!display.OpacitySlider()->IsEnabled());
        display.OnOpacityOverwriteMin();
        QCOMPARE(display.GetMaskOpacity(), 0.5f);
        display.OnOpacityOverwriteMin();
        display.OnOpacityOverwriteMax();
        QCOMPARE(display.GetMaskOpacity(), 1.0f);
        QVERIFY(display.IsOverwriteActive());

        QSignalSpy updates(&display, &CSePa_MaskDisplayControls::SigUpdate);
        display.OnMaskColorChanged(1);
        QCOMPARE(display.GetMaskColor(), QColor(255, 32, 32));
        display.OnMaskColorChanged(1);  // the current colour again: nothing
        QCOMPARE(updates.count(), 1);
        QCOMPARE(CSePa_MaskDisplayControls::sMaskColor(9), QColor(255, 255, 255));
        display.Clear();
        QCOMPARE(display.GetMaskColor(), QColor(224, 224, 32));
        QCOMPARE(display.GetMaskOpacity(), 0.5f);
    }

    // With the shipped catalogue: standard and composite buttons only, the nine standard
    // masks in display order, composite names numbered from 1.
    void maskControlsListTheEnabledMasks()
    {
        CTestWindow window;
        window.Open(Grey(32, 24));
        CSePa_MaskControls controls(&window);
        QSignalSpy selected(&controls, &CSePa_MaskControls::SigSelected);
        connect(&controls, &CSePa_MaskControls::SigSelected, &window.masks, &CSePa_MaskContainer::OnSelectMask);
        controls.show();
        QCOMPARE(controls.NumUsableTypes(), 2);
        QVERIFY(controls.TypeButton(0)->isVisible());
        QVERIFY(controls.TypeButton(1)->isVisible());
        QVERIFY(!controls.TypeButton(2)->isVisible());
        QVERIFY(!controls.TypeButton(3)->isVisible());
        QVERIFY(controls.TypeButton(0)->isChecked());

        const QStringList expected = {"mask_standard_originalblend", "mask_standard_expose_pos", "mask_standard_expose_neg",
                                      "mask_standard_colorize_pos",  "mask_standard_colorize_neg", "mask_standard_details_pos",
                                      "mask_standard_details_neg",   "mask_standard_contrast_pos", "mask_standard_contrast_neg"};
        QStringList shown;
        for (int i = 0; i < controls.SubTypeSelector()->count(); ++i)
            shown << controls.SubTypeSelector()->itemText(i);
        QCOMPARE(shown, expected);
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.last().at(0).value<CSePa_MaskDescription>(), CSePa_MaskDescription(Desc::TYPE_STANDARD, 0u));

        QCOMPARE(controls.SubTypeName(0, 14), QStringLiteral("___UNKNOWN___"));
        QCOMPARE(controls.SubTypeName(-1, 0), QStringLiteral("___UNKNOWN___"));
        QCOMPARE(controls.SubTypeName(3, 0), QStringLiteral("___UNKNOWN___"));
        QCOMPARE(controls.SubTypeName(1, 0), QStringLiteral("mask_composite_1"));
        QCOMPARE(controls.MapToSubTypeIdx(0, 1), 12);
        QCOMPARE(controls.MapToSubTypeIdx(0, 14), -1);

        // The composite type lists four masks; pressing it again changes nothing.
        controls.TypeButton(1)->click();
        QTest::mousePress(controls.TypeButton(1), Qt::LeftButton);
        QCOMPARE(controls.SubTypeSelector()->count(), 4);
        QCOMPARE(controls.SubTypeSelector()->itemText(3), QStringLiteral("mask_composite_4"));
        const int before = selected.count();
        controls.OnTypeSelected(1);
        QCOMPARE(selected.count(), before);
        QTest::mouseRelease(controls.TypeButton(1), Qt::LeftButton);
    }

    // A mask switched on gets the green mark, shows its type page and enables its operations.
    void maskControlsFollowTheSelectedMask()
    {
        CTestWindow window;
        window.Open(Grey(32, 24));
        CSePa_MaskControls controls(&window);
        connect(&controls, &CSePa_MaskControls::SigSelected, &window.masks, &CSePa_MaskContainer::OnSelectMask);
        controls.show();
        controls.Update(0);
        QVERIFY(!controls.ActivateButton()->isChecked());
        QVERIFY(!controls.IntensitySlider()->IsEnabled());
        QVERIFY(!controls.OperationButton(0)->isEnabled());
        controls.ActivateButton()->click();
        controls.Update(0);
        QVERIFY(window.masks.GetSelectedMaskBufferParam()->bActive);
        QVERIFY(controls.IntensitySlider()->IsEnabled());
        QVERIFY(!controls.LayerFXSelector()->isVisible());
        QVERIFY(controls.SubTypeSelector()->itemIcon(0).cacheKey() != controls.SubTypeSelector()->itemIcon(1).cacheKey());
        QCOMPARE(controls.TypeStack()->currentIndex(), 1);
        // Operations need painted content.
        QVERIFY(!controls.OperationButton(0)->isEnabled());
        window.masks.GetSelectedMaskBufferParam()->bOccupied = true;
        controls.Update(0);
        QVERIFY(controls.OperationButton(5)->isEnabled());
    }

    // Opening the colour wheel stops painting before the update; Escape there returns to the
    // canvas, while on the canvas the close key is off.
    void centralAreaPages()
    {
        CTestWindow window;
        CSePa_CentralControls central(&window, nullptr, nullptr);
        window.central = &central;
        QStringList order;
        connect(&central, &CSePa_CentralControls::SigStopPainting, [&] { order << "stop"; });
        connect(&central, &CSePa_CentralControls::SigUpdate, [&](quint32) { order << "update"; });
        central.Init();
        QVERIFY(central.IsImageActive());
        QVERIFY(!central.CloseShortcut()->isEnabled());
        central.OnOpenColorWheel(3, QColor(1, 2, 3));
        QCOMPARE(order, QStringList({"stop", "update"}));
        QCOMPARE(central.CurrentArea(), CSePa_CentralControls::AREA_COLORWHEEL);
        QVERIFY(!window.IsImageActive());
        QVERIFY(central.CloseShortcut()->isEnabled());
        emit central.CloseShortcut()->activated();
        QVERIFY(central.IsImageActive());
        QVERIFY(!central.CloseShortcut()->isEnabled());

        // The panels are disabled while another page is shown.
        CSePa_PageControls page(&window);
        central.OnOpenSelector(802);
        page.Update();
        QVERIFY(!page.isEnabled());
        central.OnCloseCentralControls();
        page.Update();
        QVERIFY(page.isEnabled());
    }

    // The radar panel opens when its key is missing and remembers its state; the zoom slider
    // follows the canvas and the 1:1 button is off at 1:1.
    void mainControls()
    {
        guitest::TempUserFolder folder;
        CTestWindow window;
        CSePa_CentralControls central(&window, nullptr, nullptr);
        central.resize(600, 400);
        central.show();
        CSePa_MainControls main(&window, central.Image());
        main.Init();
        QVERIFY(main.Collapsible()->IsOpened());
        main.Collapsible()->Collapse(false);
        main.Exit(true);
        main.Init();
        QVERIFY(!main.Collapsible()->IsOpened());

        central.Image()->SetCanvasImage(Grey(3000, 2000));
        central.Image()->OnZoom1To1();
        main.Update(0x02);
        QVERIFY(!main.OneToOneButton()->isEnabled());
        QVERIFY(main.ZoomSlider()->GetValue() > 0);
        central.Image()->OnDoubleClick(QPointF(0.5, 0.5));
        main.Update(0);
        QCOMPARE(main.ZoomSlider()->GetValue(), 0);
        QVERIFY(main.OneToOneButton()->isEnabled());
    }

    // The radar outlines the visible part, or draws a cross below 5 x 5 pixels; a click
    // beside the picture gives a relative position outside 0..1.
    void radarArea()
    {
        CSePa_Radar radar;
        radar.setFixedSize(318, 238);
        radar.show();
        radar.SetImage(Grey(200, 100));
        radar.CalcParam();
        const Helper::CRect rect = radar.ImageRect();
        QCOMPARE(rect.width(), 312);
        QCOMPARE(rect.left(), 3);
        QVERIFY(rect.top() > 3);
        radar.OnSetZoomAera(Helper::CRectF(0, 0, 1, 1));
        QCOMPARE(radar.iMapToImageAera(Helper::CRectF(0, 0, 1, 1)), QRect(rect.topLeft(), rect.bottomRight()));
        QVERIFY(!radar.IsAreaDrawnAsCross());
        radar.OnSetZoomAera(Helper::CRectF(0.5, 0.5, 0.01, 0.01));
        QVERIFY(radar.IsAreaDrawnAsCross());
        QSignalSpy centre(&radar, &CSePa_Radar::SigSetZoomCenter);
        QTest::mousePress(&radar, Qt::LeftButton, Qt::NoModifier, QPoint(1, rect.center().y()));
        QCOMPARE(centre.count(), 1);
        QVERIFY(centre.last().at(0).toPointF().x() < 0.0);
        QVERIFY(qAbs(centre.last().at(0).toPointF().y() - 0.5) < 0.1);
    }

    // The grating wheel: six rings from the centre to the rim and hue steps of 12 degrees;
    // a black current colour shows no indicator, a picked colour closes the wheel.
    void colourWheel()
    {
        CSePa_ColorWheel wheel;
        wheel.resize(400, 400);
        wheel.Init(2, QColor(0, 0, 0));
        wheel.show();
        QTest::qWait(10);
        CSePa_ColorWheelLabel* label = wheel.Label();
        QVERIFY(label->Radius() > 50);
        QCOMPARE(label->IndicatorPos(), QPoint(0, 0));
        wheel.GratingButton()->click();
        QCOMPARE(label->Mode(), CSePa_ColorWheelLabel::MODE_GRATING);
        const QPoint c = label->Centre();
        QSet<QRgb> rings;
        for (int r = 0; r < label->Radius(); ++r)
            rings.insert(label->GetColor(c + QPoint(r, 0)).rgba());
        QCOMPARE(rings.size(), 6);
        QSet<QRgb> hues;
        const int r = label->Radius() - 2;
        for (int a = 0; a < 3600; ++a)
        {
            const double rad = a / 10.0 * M_PI / 180.0;
            hues.insert(label->GetColor(c + QPoint(qRound(r * std::cos(rad)), qRound(r * std::sin(rad)))).rgba());
        }
        QCOMPARE(hues.size(), 30);
        QCOMPARE(label->GetColor(QPoint(0, 0)).alpha(), 0);

        wheel.Init(2, QColor(255, 0, 0));
        label->SetCurrentColorPos();
        QVERIFY(label->IndicatorPos() != QPoint(0, 0));
        QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect);
        QSignalSpy closed(&wheel, &CSePa_ColorWheel::SigClose);
        QTest::mouseMove(label, QPoint(1, 1));
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(picked.count(), 0);  // a transparent corner sends nothing
        QTest::mouseMove(label, c);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, c);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.last().at(0).toInt(), 2);
        QCOMPARE(picked.last().at(1).value<QColor>(), QColor(255, 255, 255));
        QCOMPARE(closed.count(), 1);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

NEVKO_REGISTER_QTEST(SePaPanelsTest)
#include "sepapanels_test.moc"
