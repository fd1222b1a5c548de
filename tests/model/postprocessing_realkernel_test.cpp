// A preset run through the real kernel launcher on a photograph: a re-expose entry
// brightens the picture (an inactive one does nothing), the preview run agrees with the
// scaled full-size result, only the full run clears the changed flag, runs started from
// two threads at once are serialised and both right, and a luminance mask confines the
// entries after it until "Maske entfernen".

#include "postprocessingtestsupport.h"
#include "tests/shared/photoload.h"

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "engine/mask/RZ_fxmask.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* const kReExpose = "RZ_calcPixelReExposePicture";

// A re-expose entry from exposure value `from` to `to`.
SOperator ReExpose(float from, float to, bool active = true)
{
    SOperator e;
    e.sKernelName = QString::fromLatin1(kReExpose);
    e.uiHash = OperatorEffectId(e.sKernelName);
    e.bActive = active;
    SParameter p0, p1, geometry;
    p0.pfValues[0] = from;
    p1.pfValues[0] = to;
    geometry.eType = eGEO;
    e.parameters.append(p0);
    e.parameters.append(p1);
    e.parameters.append(geometry);
    return e;
}

// A mask entry in the standard layout: kind slider, smoothing, luminance add, invert, show,
// then the hidden combo and geometry.
SOperator MaskEntry(const char* kernel, float kind = 0.5f, float smoothing = 0.0f)
{
    SOperator e;
    e.sKernelName = QString::fromLatin1(kernel);
    e.uiHash = OperatorEffectId(e.sKernelName);
    e.bActive = true;
    const float rows[5] = {kind, smoothing, 0.5f, 0.0f, 0.0f};
    for (float v : rows) {
        SParameter p;
        p.pfValues[0] = v;
        e.parameters.append(p);
    }
    SParameter combo, geometry;
    combo.eType = eCOMBO;
    geometry.eType = eGEO;
    e.parameters.append(combo);
    e.parameters.append(geometry);
    return e;
}

SOperator MaskRemove()
{
    SOperator e;
    e.sKernelName = QString::fromLatin1("RZ_calcPixelMaskRemove");
    e.uiHash = OperatorEffectId(e.sKernelName);
    e.bActive = true;
    SParameter combo, geometry;
    combo.eType = eCOMBO;
    geometry.eType = eGEO;
    e.parameters.append(combo);
    e.parameters.append(geometry);
    return e;
}

double Mean(const unsigned short* p, size_t values)
{
    double sum = 0;
    for (size_t i = 0; i < values; ++i)
        sum += p[i];
    return sum / (double)values;
}

// The default launcher, noting which thread made each launch.
class ThreadNotingLauncher : public IPostProcessingLauncher {
public:
    QMutex mutex;
    std::vector<Qt::HANDLE> threads;
    int Launch(const char* name, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, RZ_Params* params, int category, float start,
               float span, bool previousOnCpu, bool nextOnCpu) override
    {
        {
            QMutexLocker lock(&mutex);
            threads.push_back(QThread::currentThreadId());
        }
        return IPostProcessingLauncher::Launch(name, width, height, source, destination,
                                               params, category, start, span, previousOnCpu,
                                               nextOnCpu);
    }
};

class RealKernel : public pptest::PostProcessingTest {
protected:
    std::vector<unsigned short> photo;
    int width = 0, height = 0;

    void SetUp() override
    {
        PostProcessingTest::SetUp();
        CPostProcessing::SetLauncher(nullptr);  // the real launcher
        ASSERT_TRUE(photoload::LoadJpegRGB16(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg", &photo,
                                             &width, &height));
    }
};

TEST_F(RealKernel, ReExposeBrightensPreviewAndFullAlike)
{
    const QSize full(width, height);
    ASSERT_TRUE(CPostProcessing::InitBuffer(photo.data(), full, full, false));
    ASSERT_TRUE(CPostProcessing::InitBuffer(photo.data(), full, QSize(640, 640), true));
    const QSize previewSize = CPostProcessing::GetPreviewBufferSize();
    ASSERT_EQ(previewSize.width(), 640);
    const size_t fullValues = (size_t)width * height * 3;
    const size_t previewValues = (size_t)previewSize.width() * previewSize.height() * 3;
    const double before = Mean(CPostProcessing::GetBuffer(), fullValues);

    CPostProcessing preset;
    preset.Chain() = {ReExpose(0.5f, 0.7f), ReExpose(0.5f, 0.1f, false)};
    preset.SetChanged(true);
    preset.Process((unsigned)width, (unsigned)height, true);
    EXPECT_TRUE(preset.IsChanged());
    preset.Process((unsigned)width, (unsigned)height, false);
    EXPECT_FALSE(preset.IsChanged());

    // Brighter by the kernel's own curve (the inactive darkening entry did nothing).
    const float t = std::pow(1.5f - 0.7f, 1.3f) / std::pow(1.5f - 0.5f, 1.3f);
    const unsigned short* out = CPostProcessing::GetBuffer();
    for (size_t i = 0; i < fullValues; i += 7919) {
        const int expected = (int)(std::pow(photo[i] / 65535.0f, t) * 65535.0f);
        ASSERT_LE(std::abs((int)out[i] - expected), 1) << i;
    }
    EXPECT_GT(Mean(out, fullValues), before + 1000.0);  // a bright photo: about +1800

    // The preview result is the full result at preview size, within a few levels.
    std::vector<unsigned short> scaled(previewValues);
    RZ_MT_zoomPreviewPicture(out, scaled.data(), (float)previewSize.width(),
                             (float)previewSize.height(), (float)previewSize.width(),
                             (float)width, (float)height, 0.0f, 0.0f, (float)width,
                             (float)height);
    const unsigned short* preview = CPostProcessing::GetPreviewBuffer();
    double difference = 0;
    for (size_t i = 0; i < previewValues; ++i)
        difference += std::abs((int)preview[i] - (int)scaled[i]);
    EXPECT_LT(difference / (double)previewValues, 20.0);  // about 4 measured
}

TEST_F(RealKernel, RunsFromTwoThreadsAreSerialisedAndBothRight)
{
    const QSize full(width, height);
    ASSERT_TRUE(CPostProcessing::InitBuffer(photo.data(), full, full, false));
    ASSERT_TRUE(CPostProcessing::InitBuffer(photo.data(), full, QSize(500, 500), true));
    const size_t fullValues = (size_t)width * height * 3;
    const QSize ps = CPostProcessing::GetPreviewBufferSize();
    const size_t previewValues = (size_t)ps.width() * ps.height() * 3;
    const std::vector<unsigned short> fullInput(CPostProcessing::GetBuffer(),
                                                CPostProcessing::GetBuffer() + fullValues);
    const std::vector<unsigned short> previewInput(
        CPostProcessing::GetPreviewBuffer(), CPostProcessing::GetPreviewBuffer() + previewValues);

    // Three launches per run; each thread runs its preset several times on its buffer.
    CPostProcessing brighten, darken;
    brighten.Chain() = {ReExpose(0.5f, 0.55f), ReExpose(0.5f, 0.55f), ReExpose(0.5f, 0.55f)};
    darken.Chain() = {ReExpose(0.5f, 0.45f), ReExpose(0.5f, 0.45f), ReExpose(0.5f, 0.45f)};
    const int runs = 3;

    // Reference results, one run after the other on one thread.
    std::vector<unsigned short> fullReference, previewReference;
    for (int r = 0; r < runs; ++r)
        brighten.Process((unsigned)width, (unsigned)height, false);
    fullReference.assign(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + fullValues);
    for (int r = 0; r < runs; ++r)
        darken.Process((unsigned)width, (unsigned)height, true);
    previewReference.assign(CPostProcessing::GetPreviewBuffer(),
                            CPostProcessing::GetPreviewBuffer() + previewValues);
    ASSERT_NE(fullReference, fullInput);

    std::copy(fullInput.begin(), fullInput.end(), CPostProcessing::GetBuffer());
    std::copy(previewInput.begin(), previewInput.end(), CPostProcessing::GetPreviewBuffer());
    ThreadNotingLauncher noting;
    CPostProcessing::SetLauncher(&noting);
    QThread* a = QThread::create([&] {
        for (int r = 0; r < runs; ++r)
            brighten.Process((unsigned)width, (unsigned)height, false);
    });
    QThread* b = QThread::create([&] {
        for (int r = 0; r < runs; ++r)
            darken.Process((unsigned)width, (unsigned)height, true);
    });
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;

    EXPECT_EQ(0, std::memcmp(CPostProcessing::GetBuffer(), fullReference.data(), fullValues * 2));
    EXPECT_EQ(0, std::memcmp(CPostProcessing::GetPreviewBuffer(), previewReference.data(),
                             previewValues * 2));
    // The launches of one run are never interleaved with another run's.
    ASSERT_EQ(noting.threads.size(), (size_t)(2 * runs * 3));
    for (size_t i = 0; i < noting.threads.size(); i += 3) {
        EXPECT_EQ(noting.threads[i], noting.threads[i + 1]) << i;
        EXPECT_EQ(noting.threads[i], noting.threads[i + 2]) << i;
    }
}

TEST_F(RealKernel, LuminanceMaskConfinesTheEntriesAfterItUntilRemoved)
{
    const QSize full(width, height);
    ASSERT_TRUE(CPostProcessing::InitBuffer(photo.data(), full, full, false));
    ASSERT_TRUE(CPostProcessing::InitBuffer(photo.data(), full, QSize(640, 640), true));
    const size_t pixels = (size_t)width * height;

    // The luminance mask of the photo, from its formula: luminance with the engine's 14-bit
    // weights, softness 0.5 (exponent 1), stretched to 0..65532; no smoothing. The weights
    // are those the run sets from its snapshot (the preset's defaults), not whatever an
    // earlier run left in the engine.
    const SPostProcessingPanels panels;
    ASSERT_FALSE(panels.bSmartColorspace);
    const float lr = panels.fLuminanceR, lg = panels.fLuminanceG, lb = panels.fLuminanceB;
    const int64_t wr = (int)(lr * 16384.0f), wg = (int)(lg * 16384.0f), wb = (int)(lb * 16384.0f);
    const float eps = (0.5f * 0.99f + 0.01f) * 0.0001f;
    std::vector<int> t(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned short* px = &photo[i * 3];
        const int Y = (int)std::min<int64_t>(65535, (wr * px[0] + wg * px[1] + wb * px[2]) >> 14);
        t[i] = (int)(((float)Y / 65535.0f * (1.0f - eps) + eps) * 65535.0f);
    }
    const int lo = *std::min_element(t.begin(), t.end());
    const int hi = *std::max_element(t.begin(), t.end());
    ASSERT_LT(lo, hi);
    const float e = std::pow(1.5f - 0.7f, 1.3f) / std::pow(1.5f - 0.5f, 1.3f);
    auto brightened = [&](int v) { return (int)(std::pow(v / 65535.0f, e) * 65535.0f); };

    CPostProcessing preset;
    preset.Chain() = {MaskEntry("RZ_calcPixelMaskLuminance"), ReExpose(0.5f, 0.7f)};
    preset.Process((unsigned)width, (unsigned)height, true);  // a preview run first
    preset.Process((unsigned)width, (unsigned)height, false);
    EXPECT_EQ(RZ_FXMaskBufferGetImage(), nullptr);  // the run freed the set
    const unsigned short* out = CPostProcessing::GetBuffer();
    size_t unmasked = 0, fullWeight = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const int mask = 4 * ((t[i] - lo) * 16383 / (hi - lo));
        const int d = mask >> 2;
        for (int c = 0; c < 3; ++c) {
            const int before = photo[i * 3 + c];
            const int expected = (before * (16384 - d) + brightened(before) * d) >> 14;
            ASSERT_LE(std::abs((int)out[i * 3 + c] - expected), 1) << i << "," << c;
            if (mask == 0) {
                ASSERT_EQ(out[i * 3 + c], before) << "under mask 0 nothing changes: " << i;
            }
        }
        unmasked += mask == 0;
        fullWeight += mask == 65532;
    }
    EXPECT_GT(unmasked, 0u);
    EXPECT_GT(fullWeight, 0u);

    // After "Maske entfernen" a further entry acts everywhere again.
    ASSERT_TRUE(CPostProcessing::InitBuffer(photo.data(), full, full, false));
    CPostProcessing removed;
    removed.Chain() = {MaskEntry("RZ_calcPixelMaskLuminance"), ReExpose(0.5f, 0.5f), MaskRemove(),
                       ReExpose(0.5f, 0.7f)};
    removed.Process((unsigned)width, (unsigned)height, false);
    out = CPostProcessing::GetBuffer();
    for (size_t i = 0; i < pixels * 3; i += 4999)
        ASSERT_LE(std::abs((int)out[i] - brightened(photo[i])), 2) << i;
}

}  // namespace
