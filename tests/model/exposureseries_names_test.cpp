// Exposure series: merged output names, camera and profile names, and the similarity of
// a new image to a series.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/exposure.h"
#include "model/exposureseries.h"
#include "modeltestsupport.h"

namespace {

using modeltest::EnsureApplication;

// Picture kinds for the preview buffers.
enum Pattern { kStripes, kCheckers, kNoise };

// An exposure of 64 x 48 (preview the same) with the given file name and a preview
// picture of the given pattern; no file is read.
CExposure* MakeExposure(const QString& name, Pattern pattern = kStripes, unsigned seed = 1)
{
    const unsigned w = 64, h = 48;
    CExposure* e = new CExposure();
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = w;
    e->m_uiPreviewHeight = h;
    e->m_bMetadataRead = true;
    e->m_strFileName = name;
    EXPECT_TRUE(e->CreateBuffer());
    unsigned state = seed * 2654435761u + 1;
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            unsigned v = 0;
            switch (pattern) {
            case kStripes: v = (x / 8) * 8000 + 2000; break;
            case kCheckers: v = (((x / 6) + (y / 6)) % 2) ? 60000 : 3000; break;
            case kNoise:
                state = state * 1103515245u + 12345u;
                v = (state >> 8) % 64000 + 500;
                break;
            }
            for (int c = 0; c < 3; ++c) {
                e->m_pPreviewBuffer[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    static_cast<unsigned short>(v);
                e->m_pBuffer[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    static_cast<unsigned short>(v);
            }
        }
    return e;
}

// A series of the named exposures (no file is read).
struct Series {
    explicit Series(const std::vector<QString>& names, Pattern pattern = kStripes)
        : series(false)
    {
        EnsureApplication();
        for (const QString& name : names)
            series.AddExposure(MakeExposure(name, pattern));
    }
    CExposureSeries series;
};

struct MergedCase {
    std::vector<QString> names;
    QString host;
    int maxLength;
    bool withSuffix;
    QString expected;
};

TEST(SeriesNames, MergedFilename)
{
    const MergedCase cases[] = {
        {{"IMG_1001.jpg", "IMG_1002.jpg", "IMG_1003.jpg"}, "", 100, false, "IMG_1001_2_3"},
        // Too long: the short form with the first, second and last rest.
        {{"IMG_1001.jpg", "IMG_1002.jpg", "IMG_1003.jpg"}, "", 8, false, "IMG_1001_2___3"},
        // Sorted case-insensitively, but the shared prefix is compared case-sensitively.
        {{"IMG_1003.jpg", "IMG_1001.jpg", "img_1002.jpg"}, "", 100, false,
         "IMG_1001_img_1002_IMG_1003"},
        {{"IMG_1003.jpg", "IMG_1001.jpg", "IMG_1002.jpg"}, "Lightroom", 100, false,
         "IMG_1003_2_1"},
        {{"A.jpg", "B.jpg"}, "", 100, false, "A_B"},
        {{"A.jpg", "B.jpg"}, "Lightroom", 100, false, "B_A"},
        {{"single.tif"}, "", 100, false, "single"},
        {{"single.tif"}, "", 100, true, "single_NEVKO"},
        // The suffix counts towards the length; the short form goes without it.
        {{"single.tif"}, "", 8, true, "single"},
        {{"noext"}, "", 100, false, "noext"},
        {{"a.b.c.jpg"}, "", 100, false, "a.b.c"},
        // Identical names share everything: their rests are empty.
        {{"x.jpg", "x.tif"}, "", 100, false, "x_"},
        {{"shot1.jpg", "shot10.jpg"}, "", 100, false, "shot1_0"},
    };
    for (const MergedCase& c : cases) {
        Series s(c.names);
        s.series.m_strHostApplication = c.host;
        EXPECT_EQ(s.series.GetMergedFilename(c.maxLength, c.withSuffix).toStdString(),
                  c.expected.toStdString())
            << c.names.front().toStdString() << " host " << c.host.toStdString();
    }
}

TEST(SeriesNames, MergedFilenameSkipsSyntheticExposures)
{
    Series s({"IMG_1001.jpg", "IMG_1002.jpg", "ZZZ.jpg"});
    s.series.m_vecExposures[2]->m_bSynthetic = true;
    EXPECT_EQ(s.series.GetMergedFilename(100, false), "IMG_1001_2");
}

struct CameraCase {
    QString maker;
    QString model;
    int iso;
    bool withIso;
    QString camera;
    QString profile;  // sanitised
};

TEST(SeriesNames, CameraAndProfileNames)
{
    const CameraCase cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 200, true, "Nikon D800 - ISO 200",
         "Nikon D800 - ISO 200"},
        {"NIKON CORPORATION", "NIKON D800", 200, false, "Nikon D800", "Nikon D800 - ISO 200"},
        {"Canon", "Canon EOS 5D", -1, true, "Canon EOS 5D", "Canon EOS 5D"},
        {"  SONY  ", "DSC/RX100", 0, true, "Sony DSC/RX100", "Sony DSC_RX100"},
        // Last match wins: "Sony Ericsson" after "Sony".
        {"Sony Ericsson Mobile", "K800i", 100, true, "Sony Ericsson K800i - ISO 100",
         "Sony Ericsson K800i - ISO 100"},
        // Unknown maker kept, cut to 20 characters; model cut to 25.
        {"Acme Camera Works International", "Model 123456789012345678901234", 50, true,
         "Acme Camera Works In Model 1234567890123456789 - ISO 50",
         "Acme Camera Works In Model 1234567890123456789 - ISO 50"},
        {"", "", 100, true, "", "Unknown"},
        // A one-character model is left out, and so is its ISO value.
        {"Leica", "M", 400, true, "Leica ", "Leica"},
    };
    for (const CameraCase& c : cases) {
        Series s({"a.jpg", "b.jpg"});
        s.series.SetMaster(s.series.m_vecExposures[0]);
        for (CExposure* e : s.series.m_vecExposures) {
            e->m_strCameraMaker = c.maker;
            e->m_strCameraModel = c.model;
            e->m_iISO = c.iso;
        }
        EXPECT_EQ(s.series.GetMakerAndCameraName(c.withIso), c.camera) << c.model.toStdString();
        EXPECT_EQ(s.series.GetProfileName(true), c.profile) << c.model.toStdString();
    }
}

TEST(SeriesNames, ProfileNameUnsanitisedKeepsCharacters)
{
    Series s({"a.jpg"});
    s.series.SetMaster(s.series.m_vecExposures[0]);
    s.series.m_vecExposures[0]->m_strCameraMaker = "Sony";
    s.series.m_vecExposures[0]->m_strCameraModel = "DSC/RX100";
    s.series.m_vecExposures[0]->m_iISO = 100;
    EXPECT_EQ(s.series.GetProfileName(false), "Sony DSC/RX100 - ISO 100");
}

TEST(SeriesNames, CaseInsensitiveOrder)
{
    EXPECT_TRUE(CExposureSeries::caseInsensitiveLessThan("abc", "ABD"));
    EXPECT_FALSE(CExposureSeries::caseInsensitiveLessThan("ABC", "abc"));
    EXPECT_TRUE(CExposureSeries::caseInsensitiveGreaterThan("b", "A"));
    EXPECT_FALSE(CExposureSeries::caseInsensitiveGreaterThan("a", "A"));
}

TEST(SeriesSimilarity, IdenticalPictureIsMaximalAndUnrelatedLower)
{
    Series s({"a.tif", "b.tif", "c.tif"});
    CExposure* same = MakeExposure("d.tif", kStripes);
    CExposure* other = MakeExposure("e.tif", kCheckers);
    CExposure* noise = MakeExposure("f.tif", kNoise, 7);
    const float sameValue = s.series.CalcCongruence(same);
    EXPECT_NEAR(sameValue, 1.0f, 1e-4f);
    EXPECT_LT(s.series.CalcCongruence(other), sameValue - 0.05f);
    EXPECT_LT(s.series.CalcCongruence(noise), sameValue - 0.05f);
    delete same;
    delete other;
    delete noise;
}

TEST(SeriesSimilarity, OtherSizeOrExtensionGivesZero)
{
    Series s({"a.TIF", "b.TIF"});
    CExposure* lower = MakeExposure("c.tif");
    EXPECT_EQ(s.series.CalcCongruence(lower), 0.0f);
    CExposure* upper = MakeExposure("c.TIF");
    EXPECT_GT(s.series.CalcCongruence(upper), 0.9f);
    upper->m_uiWidth += 1;
    EXPECT_EQ(s.series.CalcCongruence(upper), 0.0f);
    EXPECT_EQ(s.series.CalcCongruence(nullptr), 0.0f);
    delete lower;
    delete upper;
}

TEST(SeriesSimilarity, CaptureTimeFactor)
{
    // Five images taken 10 s apart from t0.
    const int64_t t0 = 1000000;
    Series five({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    for (int i = 0; i < 5; ++i)
        five.series.m_vecExposures[i]->m_iCaptureTime = t0 + 10 * i;
    CExposure* e = MakeExposure("x.jpg");
    e->m_iCaptureTime = -1;
    const float full = five.series.CalcCongruence(e);
    ASSERT_GT(full, 0.9f);
    struct { int64_t t; float factor; } cases[] = {
        {t0 + 20, 1.0f},          // inside the span
        {t0 + 40 + 600, 0.5f},    // 600 s after the last
        {t0 - 300, 0.75f},        // 300 s before the first
        {t0 + 40 + 1200, 0.0f},
        {t0 + 40 + 5000, 0.0f},
    };
    for (const auto& c : cases) {
        e->m_iCaptureTime = c.t;
        EXPECT_NEAR(five.series.CalcCongruence(e), std::sqrt(c.factor) * full, 1e-4f)
            << c.t - t0;
    }
    // Two images: the capture time is not considered.
    Series two({"a.jpg", "b.jpg"});
    for (CExposure* m : two.series.m_vecExposures)
        m->m_iCaptureTime = t0;
    e->m_iCaptureTime = t0 + 5000;
    EXPECT_NEAR(two.series.CalcCongruence(e), full, 1e-4f);
    delete e;
}

}  // namespace
