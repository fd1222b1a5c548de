// Weight-map painting through the main window: the brush values handed to the central view,
// the exclusive colour, tool and size actions, the dabs one stroke gives each tool on the
// exposures' manual maps (generated greys), the whole-series resets, and painting end to
// end on the focus ring (undo point, fused result, saved project).
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

using shelltest::FakeDialogs;
using shelltest::FocusRing;
using shelltest::ShellWindow;

namespace {

// A grey exposure of w x h with a preview of pw x ph, both manual maps zero.
CExposure* SizedExposure(int index, unsigned w, unsigned h, unsigned pw, unsigned ph)
{
    // The exposure is created with new and handed back as a raw pointer; UseSeries passes it
    // straight to AddExposure.
    CExposure* e = new CExposure();
    e->m_strFilePath = QStringLiteral("/pictures/shot%1.jpg").arg(index);
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = pw;
    e->m_uiPreviewHeight = ph;
    e->m_bMetadataRead = true;
    // CreateBuffer runs only after the full and preview sizes above are set. The grey fills happen
    // only when it succeeds; on failure the exposure comes back without filled buffers.
    if (e->CreateBuffer()) {
        // Each exposure's grey is 8000 + 9000 × index: 8000, 17000 and 26000 for the first three.
        // Index 6 gives 62000, and index 7 (71000) would no longer fit an unsigned short.
        std::fill_n(e->m_pBuffer, size_t(w) * h * 3, (unsigned short)(8000 + 9000 * index));
        std::fill_n(e->m_pPreviewBuffer, size_t(pw) * ph * 3, (unsigned short)(8000 + 9000 * index));
    }
    return e;
}

// The map is row-major with one value per pixel, so at width 256 the point (100, 100) is index
// 25700. There is no bounds check, so callers must keep x below width and y below the map's
// height.
short At(const short* map, unsigned width, int x, int y)
{
    return map[size_t(y) * width + x];
}

// The disc brush's centre change for strength s (radius R whole): trunc(s x 32767).
short CentreDelta(float strength)
{
    // trunc rounds toward zero, so 0.1 gives 3276 (from 3276.7) and -0.06 gives -1966 (from
    // -1966.02).
    return short(std::trunc(strength * 32767.0f));
}

}  // namespace

// One shell window serves every case. Each case swaps in its own series through UseSeries, and
// init and cleanup reset the global painting state around it.
class HDRMainWindowPaintTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellWindow> m_pWindow;
    // This points at the dialogs object installed afresh in each init; cases read its question and
    // error counts.
    FakeDialogs* m_pDialogs = nullptr;
    // These hold the engine's preview factor and ask-for-save mode as they were before the run,
    // and cleanup restores them after every case.
    float m_fPreviewFactor = 1.0f;
    int m_iAskForSave = 1;

    HDRMainWindow* w() const { return m_pWindow->get(); }
    CExposureSeries* Series() const { return w()->m_pExposureSeries; }
    // Painting is ended while the old series still exists, then the old series is deleted and the
    // new one is released into the window. Passing nullptr, as cleanupTestCase does, leaves the
    // window without a series.
    void SetSeries(std::unique_ptr<CExposureSeries> series)
    {
        w()->endPaintMode();
        delete w()->m_pExposureSeries;
        w()->m_pExposureSeries = series.release();
    }
    // n exposures of w x h (preview pw x ph), the first the master, in the exposure list.
    void UseSeries(int n, unsigned width = 256, unsigned height = 256, unsigned pw = 256, unsigned ph = 256)
    {
        auto series = std::make_unique<CExposureSeries>(true);
        for (int i = 0; i < n; ++i)
            series->AddExposure(SizedExposure(i, width, height, pw, ph));
        series->SetMaster(series->m_vecExposures.first());
        series->m_uiWidth = width;
        series->m_uiHeight = height;
        SetSeries(std::move(series));
        w()->updateExposureDisplay(false, true, true);
    }
    // Painting entered through the action (the dock colours the rows), target colour chosen.
    void EnterPainting(QAction* colour)
    {
        // The edit action is enabled and triggered only while unchecked, because triggering a
        // checked checkable action would uncheck it and leave painting.
        w()->editWeightMapsAct->setEnabled(true);
        if (!w()->editWeightMapsAct->isChecked())
            w()->editWeightMapsAct->trigger();
        // A null colour keeps whichever colour the window picked on entry, which
        // colourAndSizeChoicesKeepExactlyOneChecked relies on.
        if (colour && !colour->isChecked())
            colour->trigger();
    }
    void ChooseTool(QAction* tool)
    {
        // The tool is triggered only when it is unchecked, because triggering the checked tool
        // unchecks it and turns paint mode off, as toolsExcludeEachOtherAndGateTheStamp shows with
        // erase.
        if (!tool->isChecked())
            tool->trigger();
    }
    // One stroke at picture points (the view at 100 %, full-size picture points when the
    // preview mode is off).
    void Stroke(std::initializer_list<QPoint> points, float size, float opacity = 1.0f)
    {
        w()->m_pImagePreview->m_pZoomSlider->SetValueInt(100);
        QVarLengthArray<QPoint, 256> list;
        for (const QPoint& p : points)
            list.append(p);
        // The cases treat size as a diameter (40 gives radius 20). At opacity 1 a brush dab adds
        // CentreDelta(0.1) at its centre; opacity 2 doubles that to CentreDelta(0.2).
        w()->weightDrawEnded(list, size, opacity);
    }
    const _QPreviewLabel* Label() const { return w()->m_pImagePreview->m_pPreviewLabel; }

private slots:
    void initTestCase()
    {
        // The engine and the window are set up once for all cases; the preview factor and the ask
        // mode are recorded before any case changes them.
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
        m_pWindow = std::make_unique<ShellWindow>();
        m_fPreviewFactor = RZ_UI_GetPreviewScalingFactor();
        m_iAskForSave = RZ_UI_GetAskForSaveProjectMode();
    }

    void init()
    {
        m_pDialogs = shelltest::InstallFakeDialogs(w());
        // Both preview flags, the one in COptions and the one in the exposure options, are
        // switched off together. Cases that need preview mode set both of them.
        COptions::getInstance()->m_bPreviewMode = false;
        IExposure::sm_Options.bPreviewMode = false;
        // The image-size, preview-factor and brush-type modes are put back to the same values
        // before every case, so one case's settings never carry into the next.
        RZ_UI_SetImageSizeMode(1);
        RZ_UI_SetPreviewScalingFactor(1.0f);
        RZ_UI_SetBrushTypeMode(0);
        w()->m_pExposureSeriesDock->setVisible(true);
        // The automatic undo point stays off here; only the focus-ring case turns it on, and it
        // switches it off again at its end.
        w()->m_pOptionsWindow->m_pAutoUndoHDRpaintCheckBox->setChecked(false);
        w()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    }

    void cleanup()
    {
        // Tools and colours are cleared with setChecked rather than trigger, so only toggled is
        // emitted and no triggered handler runs during cleanup.
        w()->endPaintMode();
        for (QAction* action : {w()->paintBrushAct, w()->paintSoftenAct, w()->paintFlatAct, w()->paintEraseAct,
                                w()->paintStampAct, w()->paintColorRedAct, w()->paintColorGreenAct,
                                w()->paintColorBlueAct})
            action->setChecked(false);
        RZ_UI_SetPreviewScalingFactor(m_fPreviewFactor);
        RZ_UI_SetAskForSaveProjectMode(m_iAskForSave);
    }

    void cleanupTestCase()
    {
        // The last series is deleted through SetSeries before the window itself goes.
        SetSeries(nullptr);
        m_pWindow.reset();
    }

    // ---- Painting rules ----

    void brushSizeAndOpacityReachTheViewAtTheSliderEnds()
    {
        UseSeries(3);
        EnterPainting(w()->paintColorGreenAct);
        ChooseTool(w()->paintBrushAct);
        HDRImagePreview* view = w()->m_pImagePreview;
        struct SCase { int slider; float size; float opacity; };
        // Only the two slider ends are checked. Slider 1 gives size 0.04 and opacity 0.1; slider
        // 100 gives 4.0 and 2.0.
        for (const SCase& c : {SCase{1, 0.04f, 0.1f}, SCase{100, 4.0f, 2.0f}}) {
            view->m_pBrushSlider->SetValueInt(c.slider);
            view->m_pBrushOpacitySlider->SetValueInt(c.slider);
            // brushSliderUpdated is called directly so the label receives the new slider values.
            w()->brushSliderUpdated();
            QVERIFY(Label()->m_bPaintMode);
            QCOMPARE(Label()->m_fBrushSize, c.size);
            QCOMPARE(Label()->m_fBrushOpacity, c.opacity);
        }
        // With green as the target colour, the label's brush colour is (0, 255, 0).
        QCOMPARE(Label()->m_uiBrushRed, 0u);
        QCOMPARE(Label()->m_uiBrushGreen, 255u);
        QCOMPARE(Label()->m_uiBrushBlue, 0u);
        // The minus and plus steps stop at the slider's ends.
        view->m_pBrushSlider->SetValueInt(2);
        // From slider value 2, a minus step of about 1/33 (0.03) goes below zero and clamps at
        // 0.0; the second press stays there.
        w()->paintSizeMinusAct->trigger();
        QCOMPARE(view->GetBrushSliderValue(), 0.0f);
        w()->paintSizeMinusAct->trigger();
        QCOMPARE(view->GetBrushSliderValue(), 0.0f);
        view->m_pBrushSlider->SetValueInt(99);
        w()->paintSizePlusAct->trigger();
        QCOMPARE(view->GetBrushSliderValue(), 1.0f);
        w()->paintSizePlusAct->trigger();
        QCOMPARE(view->GetBrushSliderValue(), 1.0f);
        view->m_pBrushSlider->SetValueInt(50);
        const float middle = view->GetBrushSliderValue();
        w()->paintSizePlusAct->trigger();
        // The 0.011 tolerance allows the step of 1/33 to land on a whole slider position.
        QVERIFY(std::fabs(view->GetBrushSliderValue() - middle - 1.0f / 33.0f) < 0.011f);
    }

    void colourAndSizeChoicesKeepExactlyOneChecked()
    {
        UseSeries(3);
        EnterPainting(nullptr);
        // The dock coloured the master green and its neighbour blue; no row is red.
        QVERIFY(!w()->paintColorRedAct->isEnabled());
        QVERIFY(w()->paintColorGreenAct->isEnabled());
        QVERIFY(w()->paintColorGreenAct->isChecked());  // the first colour with an exposure
        QCOMPARE(w()->PaintTarget(), Series()->m_vecExposures[0]);
        // Colour actions behave as an exclusive group: re-triggering the checked one keeps it
        // checked instead of unchecking it.
        w()->paintColorGreenAct->trigger();  // clicking the checked colour keeps it
        QVERIFY(w()->paintColorGreenAct->isChecked());
        w()->paintColorBlueAct->trigger();
        QVERIFY(w()->paintColorBlueAct->isChecked());
        QVERIFY(!w()->paintColorGreenAct->isChecked());
        QCOMPARE(w()->PaintTarget(), Series()->m_vecExposures[1]);

        QVERIFY(w()->paintSizeMediumAct->isChecked());
        w()->paintSizeLargeAct->trigger();
        QVERIFY(w()->paintSizeLargeAct->isChecked());
        QVERIFY(!w()->paintSizeMediumAct->isChecked());
        // Size actions keep exactly one checked in the same way.
        w()->paintSizeLargeAct->trigger();
        QVERIFY(w()->paintSizeLargeAct->isChecked());
    }

    void toolsExcludeEachOtherAndGateTheStamp()
    {
        UseSeries(2);
        EnterPainting(w()->paintColorGreenAct);
        // The stamp only becomes available once brush, soften or flat is chosen.
        QVERIFY(!w()->paintStampAct->isEnabled());
        for (QAction* tool : {w()->paintBrushAct, w()->paintSoftenAct, w()->paintFlatAct}) {
            ChooseTool(tool);
            QVERIFY(w()->paintStampAct->isEnabled());
            for (QAction* other : {w()->paintBrushAct, w()->paintSoftenAct, w()->paintFlatAct, w()->paintEraseAct})
                QCOMPARE(other->isChecked(), other == tool);
        }
        // The stamp is checked here while flat, the last tool in the loop, is still the chosen
        // tool.
        w()->paintStampAct->trigger();
        QVERIFY(w()->paintStampAct->isChecked());
        // Cursors are compared by their pixmap cache keys, which tells the stamp cursor apart from
        // the plain clear cursor.
        const qint64 cursor = w()->m_pImagePreview->m_pScrollArea->cursor().pixmap().cacheKey();
        QCOMPARE(cursor, HDRCursor::ClearStamp.pixmap().cacheKey());
        QVERIFY(cursor != HDRCursor::Clear.pixmap().cacheKey());
        // Erase turns the stamp off and disables it, even though flat had enabled it.
        ChooseTool(w()->paintEraseAct);
        QVERIFY(!w()->paintFlatAct->isChecked());
        QVERIFY(!w()->paintStampAct->isChecked());
        QVERIFY(!w()->paintStampAct->isEnabled());
        QVERIFY(Label()->m_bPaintMode);
        w()->paintEraseAct->trigger();  // unchecked: no tool, paint mode off
        QVERIFY(!Label()->m_bPaintMode);
        ChooseTool(w()->paintBrushAct);
        // Quitting the drawing unchecks the tool and leaves paint mode, in the same way as
        // unchecking it by hand.
        w()->weightDrawQuit();
        QVERIFY(!w()->paintBrushAct->isChecked());
        QVERIFY(!w()->paintStampAct->isEnabled());
        QVERIFY(!Label()->m_bPaintMode);
    }

    // Points 2 pixels apart: the brush applies both, soften only the first.
    void closePointsGiveOneSoftenDabButTwoBrushDabs()
    {
        UseSeries(2);
        EnterPainting(w()->paintColorGreenAct);
        CExposure* target = Series()->m_vecExposures[0];
        ChooseTool(w()->paintBrushAct);
        Stroke({QPoint(100, 100)}, 40.0f);
        const short one = At(target->m_pManualWeightMap, 256, 100, 100);
        QCOMPARE(one, CentreDelta(0.1f));
        Series()->ClearManualWeightmaps();
        // With the map cleared, two overlapping dabs both add at (100, 100), so the centre value
        // ends up above the single-dab value.
        Stroke({QPoint(100, 100), QPoint(102, 102)}, 40.0f);
        QCOMPARE(w()->m_LastPaintStroke.dabs, 2);
        QVERIFY(At(target->m_pManualWeightMap, 256, 100, 100) > one);

        ChooseTool(w()->paintSoftenAct);
        Stroke({QPoint(100, 100), QPoint(102, 102)}, 40.0f);
        QCOMPARE(w()->m_LastPaintStroke.dabs, 1);
        QCOMPARE(w()->m_LastPaintStroke.skipped, 1);
        // (2, 2) is skipped but (3, 1) is not, although both offsets sum to 4, so soften's spacing
        // does not measure the sum of the offsets.
        Stroke({QPoint(100, 100), QPoint(103, 101)}, 40.0f);
        QCOMPARE(w()->m_LastPaintStroke.dabs, 2);
    }

    // The stamp raises the target and lowers every other exposure by h / (n - 1) + h; with
    // one exposure only the target changes.
    void stampLowersEveryOtherExposure()
    {
        UseSeries(3);
        EnterPainting(w()->paintColorGreenAct);
        ChooseTool(w()->paintBrushAct);
        w()->paintStampAct->trigger();
        // At opacity 2 the target's centre rises by CentreDelta(0.2) = 6553.
        Stroke({QPoint(60, 80)}, 40.0f, 2.0f);
        const auto& exposures = Series()->m_vecExposures;
        QCOMPARE(At(exposures[0]->m_pManualWeightMap, 256, 60, 80), CentreDelta(0.2f));
        // h = 0.05 × opacity = 0.1. With n = 3 the others drop by 0.1 / 2 + 0.1 = 0.15, which
        // gives -4915.
        const float h = 0.05f * 2.0f;
        for (int i : {1, 2}) {
            QCOMPARE(At(exposures[i]->m_pManualWeightMap, 256, 60, 80), CentreDelta(-(h / 2.0f + h)));
            // Preview maps follow (same size here).
            QCOMPARE(At(exposures[i]->m_pPreviewManualWeightMap, 256, 60, 80), CentreDelta(-(h / 2.0f + h)));
            // (200, 200) lies far outside the radius of 20 around (60, 80), so it stays 0.
            QCOMPARE(At(exposures[i]->m_pManualWeightMap, 256, 200, 200), short(0));
        }

        // With a single exposure the stamp has no other exposure to lower, so the target just gets
        // the plain brush value of 0.1.
        UseSeries(1);
        EnterPainting(w()->paintColorGreenAct);
        ChooseTool(w()->paintBrushAct);
        w()->paintStampAct->setChecked(true);
        Stroke({QPoint(60, 80)}, 40.0f);
        QCOMPARE(At(Series()->m_vecExposures[0]->m_pManualWeightMap, 256, 60, 80), CentreDelta(0.1f));
    }

    // In preview mode a flat stroke neutralises both maps of the target at matching places
    // (the preview point divided by the preview factor), each with its own radius; the other
    // exposure keeps its weights.
    void flatInPreviewModeNeutralisesBothMaps()
    {
        const float previewSize = RZ_UI_GetPreviewSize();
        RZ_UI_SetPreviewSize(0.1f);
        float pw = 0.0f, ph = 0.0f, p = 0.0f;
        RZ_UI_calcPreviewResolution(&pw, &ph, &p, 800.0f, 400.0f, RZ_UI_GetPreviewSize());
        // The exact factor is not fixed here, only that it lies between 0.4 and 0.7 for an 800 ×
        // 400 picture at this preview size.
        QVERIFY(p > 0.4f && p < 0.7f);
        UseSeries(2, 800, 400, unsigned(pw), unsigned(ph));
        COptions::getInstance()->m_bPreviewMode = true;
        IExposure::sm_Options.bPreviewMode = true;
        for (CExposure* e : Series()->m_vecExposures) {
            // Both maps start at 1000 in every exposure, so a neutralised value of 0 stands out.
            std::fill_n(e->m_pManualWeightMap, 800 * 400, short(1000));
            std::fill_n(e->m_pPreviewManualWeightMap, size_t(pw) * size_t(ph), short(1000));
        }
        EnterPainting(w()->paintColorGreenAct);
        ChooseTool(w()->paintFlatAct);
        // The stroke point is a preview point. With p = 0.5, for example, (100, 60) would land at
        // (200, 120) on the full map.
        RZ_UI_SetPreviewScalingFactor(p);
        Stroke({QPoint(100, 60)}, 40.0f);  // full-size radius 20
        RZ_UI_SetPreviewSize(previewSize);
        const CExposure* target = Series()->m_vecExposures[0];
        const int fx = int(100.0f / p), fy = int(60.0f / p);
        QCOMPARE(At(target->m_pPreviewManualWeightMap, unsigned(pw), 100, 60), short(0));
        // Thirty preview pixels to the right is outside the preview dab, so the preview radius is
        // below 30.
        QCOMPARE(At(target->m_pPreviewManualWeightMap, unsigned(pw), 100 + 30, 60), short(1000));
        QCOMPARE(At(target->m_pManualWeightMap, 800, fx, fy), short(0));
        // Nineteen pixels from the centre is inside the full-size radius of 20, and 21 pixels is
        // outside it.
        QCOMPARE(At(target->m_pManualWeightMap, 800, fx + 19, fy), short(0));
        QCOMPARE(At(target->m_pManualWeightMap, 800, fx + 21, fy), short(1000));
        // For p between 0.4 and 0.7, fx is at least 142, so (100, 60) is more than 40 pixels from
        // the dab.
        QCOMPARE(At(target->m_pManualWeightMap, 800, 100, 60), short(1000));  // not at the preview place
        QCOMPARE(At(Series()->m_vecExposures[1]->m_pManualWeightMap, 800, fx, fy), short(1000));
    }

    // Erase lowers the target by 0.03 x opacity per applied point and ignores the stamp.
    void eraseLowersTheTargetOnlyAndIgnoresTheStamp()
    {
        UseSeries(2);
        EnterPainting(w()->paintColorGreenAct);
        ChooseTool(w()->paintEraseAct);
        w()->paintStampAct->setChecked(true);  // even when it is checked
        // At opacity 2 the centre falls by 0.03 × 2 = 0.06, which gives CentreDelta(-0.06) =
        // -1966.
        Stroke({QPoint(120, 90)}, 40.0f, 2.0f);
        const CExposure* target = Series()->m_vecExposures[0];
        QCOMPARE(At(target->m_pManualWeightMap, 256, 120, 90), CentreDelta(-0.06f));
        QCOMPARE(At(target->m_pPreviewManualWeightMap, 256, 120, 90), CentreDelta(-0.06f));
        QCOMPARE(At(Series()->m_vecExposures[1]->m_pManualWeightMap, 256, 120, 90), short(0));
    }

    // A soften dab whose working region finds no memory changes nothing and says so once.
    void softenWithoutMemoryLeavesTheMapsWithAMessage()
    {
        UseSeries(2);
        EnterPainting(w()->paintColorGreenAct);
        ChooseTool(w()->paintSoftenAct);
        CExposure* target = Series()->m_vecExposures[0];
        for (int i = 0; i < 256 * 256; ++i)
            target->m_pManualWeightMap[i] = short((i * 37) % 2001 - 1000);
        const std::vector<short> before(target->m_pManualWeightMap, target->m_pManualWeightMap + 256 * 256);
        // Radius 10^5: a working region of (2 x 10^5 + 70)^2 values (80 GB).
        Stroke({QPoint(100, 100)}, 200000.0f);
        QCOMPARE(w()->m_LastPaintStroke.dabs, 1);
        QCOMPARE(w()->m_LastPaintStroke.failed, 1);
        QVERIFY(std::equal(before.begin(), before.end(), target->m_pManualWeightMap));
        QCOMPARE(m_pDialogs->errors.size(), 1);
        // A dab that fits smooths.
        Stroke({QPoint(100, 100)}, 40.0f);
        QCOMPARE(w()->m_LastPaintStroke.failed, 0);
        QVERIFY(!std::equal(before.begin(), before.end(), target->m_pManualWeightMap));
        // The error count is still one, so the dab that fits adds no second message.
        QCOMPARE(m_pDialogs->errors.size(), 1);
    }

    // No colour checked (or none assigned): a stroke changes nothing.
    void strokeWithoutTargetIsIgnored()
    {
        UseSeries(2);
        EnterPainting(w()->paintColorGreenAct);
        ChooseTool(w()->paintBrushAct);
        // Clearing the weight colours leaves the stroke with no target exposure, which shows as
        // zero dabs.
        w()->m_pExposureSeriesDock->ClearAllWeightColors();
        Stroke({QPoint(100, 100)}, 40.0f);
        for (const CExposure* e : Series()->m_vecExposures)
            QCOMPARE(At(e->m_pManualWeightMap, 256, 100, 100), short(0));
        QCOMPARE(w()->m_LastPaintStroke.dabs, 0);
    }

    // "Nein" keeps every map and unchecks the action; "Ja" clears them all.
    void eraseAllAsksFirst()
    {
        UseSeries(2);
        for (CExposure* e : Series()->m_vecExposures)
            e->m_pManualWeightMap[7] = e->m_pPreviewManualWeightMap[7] = 500;
        m_pDialogs->yesAnswer = false;
        // The answer is no: nothing is cleared, and the action is unchecked all the same.
        w()->paintFullEraseAct->trigger();
        QCOMPARE(m_pDialogs->questions, 1);
        QCOMPARE(m_pDialogs->lastQuestion, HDRMainWindow::tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?"));
        QVERIFY(!w()->paintFullEraseAct->isChecked());
        for (const CExposure* e : Series()->m_vecExposures)
            QCOMPARE(e->m_pManualWeightMap[7], short(500));
        // The de-ghost reset asks the same way, and its "Nein" also leaves the maps as they were.
        w()->paintFullDeGhostAct->trigger();  // "Nein" again
        QCOMPARE(m_pDialogs->questions, 2);
        for (const CExposure* e : Series()->m_vecExposures)
            QCOMPARE(e->m_pManualWeightMap[7], short(500));
        m_pDialogs->yesAnswer = true;
        w()->paintFullEraseAct->trigger();
        QVERIFY(!w()->paintFullEraseAct->isChecked());
        for (const CExposure* e : Series()->m_vecExposures) {
            QCOMPARE(e->m_pManualWeightMap[7], short(0));
            QCOMPARE(e->m_pPreviewManualWeightMap[7], short(0));
        }
    }

    void leavingPaintingHidesTheBarAndTakesTheColours()
    {
        UseSeries(3);
        EnterPainting(w()->paintColorGreenAct);
        QVERIFY(w()->IsPaintToolBarShown());
        QVERIFY(w()->m_pExposureSeriesDock->GetExposureByWeightColor(EWeightColor::eGreen));
        ChooseTool(w()->paintBrushAct);
        w()->endPaintMode();
        QVERIFY(!w()->editWeightMapsAct->isChecked());
        QVERIFY(!w()->IsPaintToolBarShown());
        QVERIFY(!w()->m_pExposureSeriesDock->GetExposureByWeightColor(EWeightColor::eGreen));
        QVERIFY(!Label()->m_bPaintMode);
    }

    // ---- Painting end to end ----

    void paintingOnTheFocusRingMovesTheResultAndSurvivesAProject()
    {
        COptions::getInstance()->m_bPreviewMode = true;
        IExposure::sm_Options.bPreviewMode = true;
        // The work of the earlier cases goes without the save question.
        RZ_UI_SetAskForSaveProjectMode(0);
        w()->loadExposureLatitude(FocusRing(2), true);
        QVERIFY(Series() && Series()->GetCount() == 6);
        CExposure* master = Series()->m_pMaster;
        QVERIFY(master);

        // From the post-processing view with the automatic undo point on.
        w()->postProcessing();
        QVERIFY(w()->postProcessingAct->isChecked());
        w()->m_pOptionsWindow->m_pAutoUndoHDRpaintCheckBox->setChecked(true);
        const int level = w()->m_iCurrentUndoLevel;
        w()->editWeightMapsAct->trigger();
        QVERIFY(w()->editWeightMapsAct->isChecked());
        QVERIFY(w()->IsFusionStage());
        QVERIFY(!w()->postProcessingAct->isChecked());
        QCOMPARE(w()->m_iCurrentUndoLevel, level + 1);
        QCOMPARE(w()->m_pExposureSeriesDock->GetExposureByWeightColor(EWeightColor::eGreen), master);

        // The 64 x 64 block of the preview where the fused picture is farthest from the master.
        int width = 0, height = 0;
        const unsigned short* fused = w()->GetActualHDRBuffer(&width, &height);
        QVERIFY(fused && width == int(master->m_uiPreviewWidth));
        // This is the mean absolute difference per sample over a 64 × 64 × 3 block. The buffer is
        // fetched again on each call because painting changes the fused result; it shares the
        // master preview's layout, as checked just above.
        const auto meanDifference = [&](int bx, int by) {
            const unsigned short* f = w()->GetActualHDRBuffer(&width, &height);
            double sum = 0.0;
            for (int y = by; y < by + 64; ++y)
                for (int x = bx; x < bx + 64; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * width + x) * 3 + c;
                        sum += std::abs(int(f[i]) - int(master->m_pPreviewBuffer[i]));
                    }
            return sum / (64.0 * 64.0 * 3.0);
        };
        int bestX = 0, bestY = 0;
        double before = -1.0;
        // Blocks start every 32 pixels and keep a 32-pixel margin past their end; for a height of
        // 400 the last block starts at 288. The strict > keeps the first block on ties.
        for (int by = 32; by + 96 < height; by += 32)
            for (int bx = 32; bx + 96 < width; bx += 32) {
                const double d = meanDifference(bx, by);
                if (d > before) {
                    before = d;
                    bestX = bx;
                    bestY = by;
                }
            }
        QVERIFY(before > 0.0);

        if (!w()->paintColorGreenAct->isChecked())
            w()->paintColorGreenAct->trigger();
        ChooseTool(w()->paintBrushAct);
        QVarLengthArray<QPoint, 256> stroke;
        const float p = RZ_UI_GetPreviewScalingFactor();
        // The stroke is a 9 × 9 grid, 81 points at steps of 8 across the block, which fits the
        // array's 256 inline slots.
        for (int y = bestY; y <= bestY + 64; y += 8)
            for (int x = bestX; x <= bestX + 64; x += 8)
                stroke.append(QPoint(x, y));
        w()->m_pImagePreview->m_pZoomSlider->SetValueInt(100);
        // The size is divided by the preview factor; for p = 0.5 it is 120. Opacity 2 doubles each
        // dab's strength.
        w()->weightDrawEnded(stroke, 60.0f / p, 2.0f);
        const double after = meanDifference(bestX, bestY);
        // Raising the master's weight pulls the fused block toward the master, so the mean
        // difference must fall by at least 20 %.
        QVERIFY2(after < before * 0.8, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));

        // A saved and reopened project keeps the painted maps.
        std::vector<std::vector<short>> painted;
        for (const CExposure* e : Series()->m_vecExposures)
            painted.emplace_back(e->m_pManualWeightMap, e->m_pManualWeightMap + size_t(e->m_uiWidth) * e->m_uiHeight);
        QTemporaryDir folder;
        const QString project = folder.filePath(QStringLiteral("painted.nevkoProject"));
        w()->m_sCurrentProjectPath = project;
        QVERIFY(w()->saveProjectFile());
        // Reopening replaces the series. The comparison goes by index, so exposures must come back
        // in the same order.
        QVERIFY(w()->openProject(project));
        QCOMPARE(int(Series()->m_vecExposures.size()), 6);
        for (int i = 0; i < 6; ++i) {
            const CExposure* e = Series()->m_vecExposures[i];
            QVERIFY(std::equal(painted[i].begin(), painted[i].end(), e->m_pManualWeightMap));
        }
        const std::vector<short>& masterMap = painted[size_t(Series()->m_vecExposures.indexOf(Series()->m_pMaster))];
        // The green brush raised the master's weights, so its saved map holds at least one
        // positive value.
        QVERIFY(std::any_of(masterMap.begin(), masterMap.end(), [](short v) { return v > 0; }));
        w()->m_pOptionsWindow->m_pAutoUndoHDRpaintCheckBox->setChecked(false);
        // Automatic undo is switched off and the undo points are dropped, so later cases do not
        // inherit them.
        w()->clearUndo();
    }

    // With NEVKO_SCREENSHOT_DIR set: the main window painting the focus ring's master
    // (green) with the brush, after one stroke across the picture.
    void paintingScreenshot()
    {
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshot taken");
        QDir().mkpath(folder);
        COptions::getInstance()->m_bPreviewMode = true;
        IExposure::sm_Options.bPreviewMode = true;
        w()->resize(1600, 1000);
        w()->show();
        RZ_UI_SetAskForSaveProjectMode(0);
        w()->loadExposureLatitude(FocusRing(), true);
        QVERIFY(Series() && Series()->GetCount() == 6);
        w()->editWeightMapsAct->trigger();
        if (!w()->paintColorGreenAct->isChecked())
            w()->paintColorGreenAct->trigger();
        ChooseTool(w()->paintBrushAct);
        // Processing events lets the shown window lay out before the label's size is read for the
        // stroke.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // A stroke along the label's middle row at the view's zoom.
        const QSize label = Label()->size();
        QVarLengthArray<QPoint, 256> stroke;
        // The stroke runs across the middle three fifths in steps of 4. It wobbles by up to 40
        // pixels with a period of about 251 pixels (2π × 40).
        for (int x = label.width() / 5; x < label.width() * 4 / 5; x += 4)
            stroke.append(QPoint(x, label.height() / 2 + int(40.0 * std::sin(x / 40.0))));
        // The size is the larger picture side × 0.05 × the label's brush size; for example, a
        // 4000-pixel side with brush size 1 gives 200.
        const float size = float(std::max(Series()->m_uiWidth, Series()->m_uiHeight)) * 0.05f * Label()->m_fBrushSize;
        w()->weightDrawEnded(stroke, size, 2.0f);
        QVERIFY(w()->m_LastPaintStroke.dabs > 0);
        // The overlay at 70 % weight blending shows the coloured exposures' weights.
        w()->m_pImagePreview->m_pWeightSlider->SetValueInt(70);
        w()->weightSliderUpdated();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // The grab is taken only after the weight overlay has been updated and the events
        // processed.
        QVERIFY(w()->grab().save(QDir(folder).filePath(QStringLiteral("weightpainting_stroke.png"))));
        w()->hide();
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowPaintTest)
#include "hdrmainwindow_paint_test.moc"
