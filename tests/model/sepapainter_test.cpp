// Selective painter: strokes, fills and picks on the selected mask, the preview
// recalculation they trigger (brush square or whole picture) and the engine record that
// post-processing reads.
#include "model/sepapainter.h"

#include "modeltestsupport.h"
#include "sepatestsupport.h"
#include "tests/shared/stdoutcapture.h"

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace sepatest;

class SePaPainter : public testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }

    // W and H size both pictures and every mask. Tests index the interleaved RGB pictures as (y *
    // W + x) * 3 + channel and the one-channel masks as y * W + x.
    static constexpr int W = 96, H = 64;
    // These vectors own the pixel storage that the host's image metrics point into. They are
    // declared before the host, so they are built first and destroyed last.
    std::vector<unsigned short> hdrPixels, sourcePixels;
    CFakeHost host;
    CSePa_MaskContainer masks{&host};
    CSePa_ImageContainer images{&host};
    // Members are initialised in declaration order, so host, masks and images already exist when
    // the painter takes their addresses.
    CSePa_Painter painter{&host, &masks, &images};

    void SetUp() override
    {
        // A mid-grey picture with a soft gradient, the merged picture a little darker.
        sourcePixels.resize(W * H * 3);
        hdrPixels.resize(W * H * 3);
        for (int i = 0; i < W * H; ++i)
            for (int c = 0; c < 3; ++c)
            {
                // Source values are 20000 + column * 100 + channel * 500. The largest, at column
                // 95 and channel 2, is 20000 + 9500 + 1000 = 30500, which fits an unsigned short.
                sourcePixels[i * 3 + c] = static_cast<unsigned short>(20000 + (i % W) * 100 + c * 500);
                // The merged picture is 4000 below the source. Its smallest value, 20000 - 4000 =
                // 16000, cannot wrap below zero.
                hdrPixels[i * 3 + c] = static_cast<unsigned short>(sourcePixels[i * 3 + c] - 4000);
            }
        host.source = Helper::SImageMetric(sourcePixels.data(), Helper::CSize(W, H));
        host.hdr = Helper::SImageMetric(hdrPixels.data(), Helper::CSize(W, H));
        // The painter pointer can only be set here, after the painter member has been constructed.
        host.painter = &painter;
        host.paint.iBrushSize = 8;
        // The brush fraction is the brush size over 1024, matching iBrushSize = 8.
        host.paint.fBrushFraction = 8.0f / 1024.0f;
        // Masks and images are created at the picture size before any init. The painter's tInit
        // runs last because it throws when the masks are not available (see
        // InitRefusesPicturesOfDifferentSizes).
        masks.tCreateMasks(Helper::CSize(W, H));
        images.tCreateImages(Helper::CSize(W, H));
        masks.tInit();
        images.tInit();
        painter.tInit();
        masks.OnSelectMask(Standard(2));  // brightens
    }

    unsigned short* Result() { return painter.GetDestImage().data; }
    // Marks a result pixel far from (10, 10) so that a whole recalculation shows itself.
    void MarkFarPixel() { Result()[(60 * W + 90) * 3] = 1; }
    bool FarPixelMarked() { return Result()[(60 * W + 90) * 3] == 1; }

    // One dab: the brush is generated with equal start and end points before the block opens, and
    // then exactly one sample is committed.
    void Click(const Helper::CPoint& p)
    {
        painter.GenerateBrush(p, p);
        painter.BeginDrawBlock();
        painter.CommitBrush();
    }
};

TEST_F(SePaPainter, MinimumDistanceBetweenSamplesAndTheFirstSampleAlwaysCommits)
{
    const struct {
        int size, distance;
    } rows[] = {{2, 1}, {4, 1}, {8, 2}, {12, 3}, {20, 5}, {40, 5}};
    for (const auto& r : rows)
    {
        host.paint.iBrushSize = r.size;
        EXPECT_EQ(painter.MinAddDistance(), r.distance) << r.size;
    }
    host.paint.iBrushSize = 40;  // 5 pixels apart at least
    host.paint.fBrushFraction = 40.0f / 1024.0f;
    painter.SetActive(CSePa_Painter::MODE_ADD);
    // This first commit lands at x = 20 and opens the block.
    Click(Helper::CPoint(20, 20));
    EXPECT_EQ(painter.CommittedBrushes(), 1u);
    // CommitBrush is called without a new BeginDrawBlock because the block is still open. Distance
    // is measured from the last committed sample: 22 and 24 are 2 and 4 from x = 20, so both are
    // dropped. 25 is 5 from x = 20 and commits, even though it is only 1 from the dropped 24.
    for (int x : {22, 24, 25})  // 2 and 4 pixels from the last commit: skipped; 5: committed
    {
        painter.GenerateBrush(Helper::CPoint(x, 20), Helper::CPoint(x, 20));
        painter.CommitBrush();
    }
    EXPECT_EQ(painter.CommittedBrushes(), 2u);
    // EndDrawBlock reports true because the block committed at least one brush.
    EXPECT_TRUE(painter.EndDrawBlock());
    // A new block commits its first sample wherever it is.
    Click(Helper::CPoint(25, 20));
    // The count restarts with the new block, and the sample at 25 commits even though it sits at
    // distance 0 from the previous block's last commit.
    EXPECT_EQ(painter.CommittedBrushes(), 1u);
}

// Each committed dab brings only the brush square of the mask display up to date: after
// dabs inside and at the borders the display equals one converted whole.
TEST_F(SePaPainter, DabsKeepTheMaskDisplayEqualToAWholeConversion)
{
    painter.SetActive(CSePa_Painter::MODE_ADD);
    painter.BeginDrawBlock();
    ASSERT_FALSE(masks.GetSelectedMaskImage().isNull());
    // The points cover the interior and brushes clipped by the borders, including the last pixel
    // (95, 63) and the corner (0, 0).
    for (const Helper::CPoint& p : {Helper::CPoint(50, 30), Helper::CPoint(1, 62), Helper::CPoint(94, 1),
                                    Helper::CPoint(95, 63), Helper::CPoint(0, 0)})
    {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        painter.GenerateBrush(p, p);
        painter.CommitBrush();
        // copy() takes a detached snapshot of the partially updated display before the refresh
        // rebuilds it in full.
        const QImage partial = masks.GetSelectedMaskImage().copy();
        masks.RefreshSelectedMaskImage();
        EXPECT_EQ(partial, masks.GetSelectedMaskImage());
    }
    // With brush size 8 the minimum distance is 2, and all five points are far apart, so none is
    // dropped.
    EXPECT_EQ(painter.CommittedBrushes(), 5u);
}

TEST_F(SePaPainter, OneClickOnAnActiveMaskRecalculatesOnlyTheBrushArea)
{
    masks.GetSelectedMaskBufferParam()->bActive = true;
    painter.SetActive(CSePa_Painter::MODE_ADD);
    MarkFarPixel();
    // The capture collects stdout only while it is alive, so the log is read before it leaves
    // scope.
    testshared::StdoutCapture out;
    Click(Helper::CPoint(10, 10));
    EXPECT_TRUE(painter.EndDrawBlock());
    const std::string log = out.text().toStdString();
    EXPECT_NE(log.find("CSePa_Painter::CalcResult() -> Brush area only: Yes"), std::string::npos) << log;
    // The far pixel still holding 1 proves that pixels outside the brush square were not
    // recalculated.
    EXPECT_TRUE(FarPixelMarked());
    // Mask index 10 * 96 + 10 = 970 is the clicked pixel, which must now carry a nonzero mask
    // value.
    EXPECT_GT(masks.AccessSelectedMaskBuffer()->GetData()[10 * W + 10], 0);
    // The painted pixel is brighter than the source.
    EXPECT_GT(Result()[(10 * W + 10) * 3 + 1], sourcePixels[(10 * W + 10) * 3 + 1]);
}

TEST_F(SePaPainter, OneClickOnAnInactiveMaskActivatesItAndRecalculatesTheWholePicture)
{
    // A freshly created mask starts inactive, so this click exercises the enabling path.
    ASSERT_FALSE(masks.GetSelectedMaskBufferParam()->bActive);
    painter.SetActive(CSePa_Painter::MODE_ADD);
    MarkFarPixel();
    testshared::StdoutCapture out;
    Click(Helper::CPoint(10, 10));
    EXPECT_TRUE(painter.EndDrawBlock());
    const std::string log = out.text().toStdString();
    EXPECT_NE(log.find("Mask needs to be enabled."), std::string::npos);
    EXPECT_NE(log.find("Brush area only: No"), std::string::npos) << log;
    // The far pixel was overwritten, so the whole picture was recalculated after the mask was
    // enabled.
    EXPECT_FALSE(FarPixelMarked());
    EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bActive);
    EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bOccupied);

    // A block without a committed brush ends without recalculation.
    MarkFarPixel();
    painter.BeginDrawBlock();
    // EndDrawBlock returns false when the block committed nothing, and the preview is left
    // untouched.
    EXPECT_FALSE(painter.EndDrawBlock());
    EXPECT_TRUE(FarPixelMarked());
}

TEST_F(SePaPainter, FillOrPickReleasedOutsideThePictureClosesTheBlockWithoutEditing)
{
    for (CSePa_Painter::EMode mode : {CSePa_Painter::MODE_FILL, CSePa_Painter::MODE_PICK})
    {
        painter.SetActive(mode);
        // Each mode snapshots the mask so the test can show that the release outside the picture
        // left it unchanged.
        const std::vector<unsigned short> before = Pixels(*masks.AccessSelectedMaskBuffer());
        MarkFarPixel();
        if (mode == CSePa_Painter::MODE_FILL)
        {
            painter.BeginFillBlock();
            // x = W + 3 = 99 lies right of the 96-pixel width. The pick below uses x = -1, left of
            // it.
            painter.Fill(Helper::CPoint(W + 3, 5));
            // The first End closes the open block and returns true. A second End, with no block
            // open, returns false.
            EXPECT_TRUE(painter.EndFillBlock());
            EXPECT_FALSE(painter.EndFillBlock());  // closed
        }
        else
        {
            painter.BeginPickBlock();
            painter.Pick(Helper::CPoint(-1, 5), false);
            EXPECT_TRUE(painter.EndPickBlock());
            EXPECT_FALSE(painter.EndPickBlock());
        }
        EXPECT_EQ(Pixels(*masks.AccessSelectedMaskBuffer()), before);
        // The far pixel is overwritten even though the mask did not change, so closing the block
        // still recalculates the whole preview.
        EXPECT_FALSE(FarPixelMarked()) << mode;
    }
    // Inside, the fill sets the whole (empty, connected) mask to the opacity level less the
    // engine's margin of 192.
    painter.SetActive(CSePa_Painter::MODE_FILL);
    host.paint.fOpacity = 0.5f;
    painter.BeginFillBlock();
    painter.Fill(Helper::CPoint(40, 30));
    EXPECT_TRUE(painter.EndFillBlock());
    // Opacity 0.5 corresponds to 32768, minus the margin, giving 32576. Index 5 is pixel (5, 0),
    // well away from the click at (40, 30), so the fill reached it.
    EXPECT_EQ(masks.AccessSelectedMaskBuffer()->GetData()[5], 32768 - 192);
    EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bOccupied);
}

TEST_F(SePaPainter, ANestedEngineEntryChangesNothing)
{
    painter.SetActive(CSePa_Painter::MODE_ADD);
    const std::vector<unsigned short> before = Pixels(*masks.AccessSelectedMaskBuffer());
    painter.GenerateBrush(Helper::CPoint(10, 10), Helper::CPoint(10, 10));
    // Outside the guard the generated brush is valid, which gives a baseline for the changes
    // inside the guard.
    ASSERT_TRUE(painter.GetBrush().IsValid());
    {
        // While the guard lives, committing is ignored, generating a brush yields an invalid one,
        // and a mask operation such as Dilate reports false.
        RZ_LaunchGuard held;  // this thread is inside the engine already
        painter.BeginDrawBlock();
        painter.CommitBrush();
        EXPECT_EQ(painter.CommittedBrushes(), 0u);
        painter.GenerateBrush(Helper::CPoint(12, 10), Helper::CPoint(12, 10));
        EXPECT_FALSE(painter.GetBrush().IsValid());
        EXPECT_FALSE(masks.PerformOnSelectedMask(CSePa_MaskContainer::EMaskOperations::Dilate, true));
    }
    // Nothing was committed inside the guard, so ending the block reports false.
    EXPECT_FALSE(painter.EndDrawBlock());
    EXPECT_EQ(Pixels(*masks.AccessSelectedMaskBuffer()), before);
    // The mask data is unchanged and the mask is still not marked occupied.
    EXPECT_FALSE(masks.GetSelectedMaskBufferParam()->bOccupied);
}

TEST_F(SePaPainter, InitRefusesPicturesOfDifferentSizes)
{
    std::vector<unsigned short> small(10 * 10 * 3, 1000);
    // A 10x10 merged picture does not match the 96x64 source, so init throws.
    host.hdr = Helper::SImageMetric(small.data(), Helper::CSize(10, 10));
    EXPECT_THROW(painter.tInit(), Helper::CExceptionInvalidParameter);
    // An empty metric is rejected the same way.
    host.hdr = Helper::SImageMetric();
    EXPECT_THROW(painter.tInit(), Helper::CExceptionInvalidParameter);
    masks.Exit();
    host.hdr = Helper::SImageMetric(hdrPixels.data(), Helper::CSize(W, H));
    // Once the sizes match again, the remaining failure comes from the exited masks, which raises
    // a different exception type.
    EXPECT_THROW(painter.tInit(), CSePa_ExceptionMasksNotAvailable);
}

TEST_F(SePaPainter, PrepareDataFillsTheRecordForPostProcessing)
{
    SSePa_MaskBufferParam* standard = masks.GetBufferParam(Standard(4));
    standard->bActive = true;
    standard->fIntensityRel = 0.25f;
    SSePa_MaskBufferParam* composite = masks.GetBufferParam(Composite(2));
    composite->bActive = true;
    composite->iLayerFX = 7;
    SSePa_MaskParam* param = masks.GetParam(Composite(2));
    param->fCOM_ZoomRel = 1.0f;
    param->fCOM_ScrollHRel = 0.0f;
    param->bCOM_Tiling = true;
    param->fCOM_LuminanceRel = 0.25f;
    param->bCOM_AutoAspect = true;
    param->fCOM_AspectRel = 0.75f;
    param->iCOM_OriginalWidth = 640;
    param->iCOM_OriginalHeight = 480;

    testshared::StdoutCapture out;
    // PrepareData(false) fills the record without picture pointers. The three null image pointers
    // below confirm this.
    painter.PrepareData(false);
    EXPECT_NE(out.text().toStdString().find("CSePa_Painter::PrepareData() -> Prepared for external use."), std::string::npos);
    const SSePa_Data& d = painter.GetData();
    EXPECT_EQ(d.iMaskWidth, W);
    EXPECT_EQ(d.iMaskHeight, H);
    EXPECT_EQ(d.pHDRImage, nullptr);
    EXPECT_EQ(d.pSourceImage, nullptr);
    EXPECT_EQ(d.pDestImage, nullptr);
    // No brush is generated in this test, so the brush position is -1.
    EXPECT_EQ(d.iBrushX, -1);
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
    {
        // Only standard masks 0 to 4 and 8 to 11 are expected to publish a buffer pointer. Every
        // other index stays null.
        const bool enabled = i <= 4 || (i >= 8 && i <= 11);
        EXPECT_EQ(d.pStandardMask[i] != nullptr, enabled) << i;
        if (enabled)
        {
            EXPECT_EQ(d.pStandardMask[i], masks.AccessMaskBuffer(Standard(i))->GetData());
        }
    }
    EXPECT_EQ(d.iStandardActive[4], 1);
    EXPECT_EQ(d.iStandardActive[3], 0);
    EXPECT_FLOAT_EQ(d.fStandardIntensity[4], 0.25f);
    // Mask 3 was left untouched and shows the default intensity of 1.0, while mask 4 carries the
    // 0.25 set above.
    EXPECT_FLOAT_EQ(d.fStandardIntensity[3], 1.0f);
    EXPECT_EQ(d.pCompositeMask[2], masks.AccessMaskBuffer(Composite(2))->GetData());
    EXPECT_EQ(d.pCompositeImage[2], images.AccessCompositeImageBuffer(2)->GetData());
    EXPECT_EQ(d.iCompositeActive[2], 1);
    // Relative settings are converted for the record: ZoomRel 1.0 becomes 1.5, ScrollHRel 0.0
    // becomes -1.0, LuminanceRel 0.25 becomes 0.55 and AspectRel 0.75 becomes 1.45.
    EXPECT_FLOAT_EQ(d.fCompositeZoom[2], 1.5f);
    EXPECT_FLOAT_EQ(d.fCompositeScrollH[2], -1.0f);
    EXPECT_FLOAT_EQ(d.fCompositeScrollV[2], 0.0f);
    EXPECT_EQ(d.iCompositeTiling[2], 1);
    EXPECT_FLOAT_EQ(d.fCompositeLuminance[2], 0.55f);
    EXPECT_EQ(d.iCompositeAutoAspect[2], 1);
    EXPECT_FLOAT_EQ(d.fCompositeAspect[2], 1.45f);
    EXPECT_EQ(d.iCompositeOriginalWidth[2], 640);
    EXPECT_EQ(d.iCompositeOriginalHeight[2], 480);
    EXPECT_EQ(d.iCompositeLayerFX[2], 7);
    // Composite 1 was not configured and keeps tiling off.
    EXPECT_EQ(d.iCompositeTiling[1], 0);
    // No texture is set up, so every texture slot holds a null mask, index -1, inactive, and the
    // listed default factors.
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
    {
        EXPECT_EQ(d.pTextureMask[i], nullptr);
        EXPECT_EQ(d.iTextureIndex[i], -1);
        EXPECT_EQ(d.iTextureActive[i], 0);
        EXPECT_FLOAT_EQ(d.fTextureScale[i], 1.0f);
        EXPECT_FLOAT_EQ(d.fTextureSpecularity[i], 1.0f);
        EXPECT_FLOAT_EQ(d.fTextureImageStructure[i], 0.4f);
        EXPECT_FLOAT_EQ(d.fTextureLuminance[i], 1.0f);
        EXPECT_FLOAT_EQ(d.fTextureGammaR[i], 0.5f);
    }

    // With true, the record also carries the merged, source and result pictures and the image
    // width.
    painter.PrepareData(true);
    EXPECT_EQ(painter.GetData().pHDRImage, hdrPixels.data());
    EXPECT_EQ(painter.GetData().pSourceImage, sourcePixels.data());
    EXPECT_EQ(painter.GetData().pDestImage, Result());
    EXPECT_EQ(painter.GetData().iImageWidth, W);

    // The RAW geometry's mask source reads the same record.
    const CExposureSeries::SRawAdjustPainterMasks raw = CSePa_Painter::PublishedMasks();
    EXPECT_EQ(raw.iMaskWidth, W);
    EXPECT_EQ(raw.pStandardMask[4], masks.AccessMaskBuffer(Standard(4))->GetData());
    EXPECT_EQ(raw.pCompositeImage[2], images.AccessCompositeImageBuffer(2)->GetData());

    // After the window closed, the record holds the masks without pictures.
    painter.Exit();
    EXPECT_EQ(painter.GetData().pSourceImage, nullptr);
    EXPECT_EQ(painter.GetData().pStandardMask[2], masks.AccessMaskBuffer(Standard(2))->GetData());
    EXPECT_EQ(painter.GetDestImage().data, nullptr);
}

TEST_F(SePaPainter, ACancelDuringAWholeRecalculationKeepsThePreview)
{
    masks.GetSelectedMaskBufferParam()->bActive = true;
    // A fully set mask makes every pixel differ from its previous value, so a completed whole
    // recalculation must overwrite the far pixel.
    std::fill(masks.AccessSelectedMaskBuffer()->GetData(), masks.AccessSelectedMaskBuffer()->GetData() + W * H, 65535);
    MarkFarPixel();
    // An empty SSePa_Brush asks for a whole recalculation. The cancel request is raised first, and
    // it is cleared before the second call so that call can finish.
    RZ_UI_SetIsCalculatingCancelRequest(1);
    const bool done = painter.CalcResult(SSePa_Brush());
    RZ_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_FALSE(done);
    // The cancelled run returns false and leaves the existing preview, including the far marker,
    // as it was.
    EXPECT_TRUE(FarPixelMarked());
    EXPECT_TRUE(painter.CalcResult(SSePa_Brush()));
    EXPECT_FALSE(FarPixelMarked());
}

// The whole path on a real photo: a stroke over the ring into the brightening mask.
TEST(SePaPainterPhoto, AStrokeBrightensThePaintedAreaOnly)
{
    modeltest::EnsureApplication();
    int h = 0;
    std::vector<uint16_t> photo;
    // The photo is loaded scaled to a width of 760. Its height comes back through h.
    ASSERT_TRUE(modeltest::LoadScaledJpeg(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step2.jpg"), 760, &h, &photo));
    const int w = 760;
    std::vector<unsigned short> source(photo.begin(), photo.end());
    CFakeHost host;
    host.source = Helper::SImageMetric(source.data(), Helper::CSize(w, h));
    // The merged picture is the source itself, so any difference between the result and the source
    // comes from the painting.
    host.hdr = host.source;
    host.paint.iBrushSize = 40;
    host.paint.fBrushFraction = 40.0f / 1024.0f;
    host.paint.iBrushType = 2;
    CSePa_MaskContainer masks(&host);
    CSePa_ImageContainer images(&host);
    CSePa_Painter painter(&host, &masks, &images);
    host.painter = &painter;
    masks.tCreateMasks(Helper::CSize(w, h));
    images.tCreateImages(Helper::CSize(w, h));
    masks.tInit();
    images.tInit();
    painter.tInit();
    masks.OnSelectMask(Standard(2));
    painter.SetActive(CSePa_Painter::MODE_ADD);

    // Across the middle of the ring, left to right.
    const int y = h / 2;
    // As in Click, a brush is generated before the block opens.
    painter.GenerateBrush(Helper::CPoint(200, y), Helper::CPoint(200, y));
    painter.BeginDrawBlock();
    // The stroke takes 73 samples, 5 pixels apart. For size 40 that equals the minimum distance,
    // so the samples can commit and more than 50 are expected.
    for (int x = 200; x <= 560; x += 5)
    {
        painter.GenerateBrush(Helper::CPoint(x, y), Helper::CPoint(x, y));
        painter.CommitBrush();
    }
    EXPECT_TRUE(painter.EndDrawBlock());
    EXPECT_GT(painter.CommittedBrushes(), 50u);

    const unsigned short* result = painter.GetDestImage().data;
    const unsigned short* mask = masks.AccessSelectedMaskBuffer()->GetData();
    double paintedGain = 0;
    int painted = 0, farChanged = 0;
    for (int yy = 0; yy < h; ++yy)
        for (int x = 0; x < w; ++x)
        {
            // The pixel index is computed in size_t before it is multiplied by 3 for the channel
            // offset.
            const std::size_t i = static_cast<std::size_t>(yy) * w + x;
            int luma = 0, lumaSource = 0;
            for (int c = 0; c < 3; ++c)
            {
                luma += result[i * 3 + c];
                lumaSource += source[i * 3 + c];
            }
            // Pixels whose mask value is above 60000 count as painted. Their gain is summed over
            // the three channels.
            if (mask[i] > 60000)
            {
                paintedGain += luma - lumaSource;
                ++painted;
            }
            // The far region lies more than 60 rows from the stroke or more than 60 columns beyond
            // its 200 to 560 span, which is wider than the brush size of 40.
            const bool far = std::abs(yy - y) > 60 || x < 140 || x > 620;
            if (far)
                for (int c = 0; c < 3; ++c)
                    farChanged += std::abs(int(result[i * 3 + c]) - int(source[i * 3 + c])) > 1;
        }
    ASSERT_GT(painted, 1000);
    // On average the three channels of a painted pixel together gain more than 300.
    EXPECT_GT(paintedGain / painted, 300.0);
    EXPECT_EQ(farChanged, 0);
}

}  // namespace
