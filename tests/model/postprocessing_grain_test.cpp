// The grain passes of a full run through the real kernels: analogue grain (its texture
// in slot 900) changes the picture, the same pattern value gives the same picture with one
// engine thread and with all of them, another pattern value another picture, and a
// preview run adds no grain.

#include "postprocessingtestsupport.h"

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_memory.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// A generated grain texture: 64 x 64 texels, a soft bump in the second value.
struct SGrainTexture {
    SGrainTexture()
    {
        RZ_UI_AllocTextureData(900, 64, 64, 6, 0);
        auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(900));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
                uint16_t* q = t + ((size_t)y * 64 + x) * 3;
                q[0] = 1234;
                q[1] = (uint16_t)(65535.0f * std::max(0.0f, 1.0f - d) * (0.6f + 0.1f * ((x * 7 + y * 3) % 5)));
                q[2] = 4321;
            }
    }
    ~SGrainTexture() { RZ_UI_FreeTextureData(900); }
};

class Threads {
public:
    explicit Threads(int n)
        : m_iEngine(RZ_UI_GetIdealThreadCount()), m_iPool(QThreadPool::globalInstance()->maxThreadCount())
    {
        RZ_UI_SetIdealThreadCount(n);
        QThreadPool::globalInstance()->setMaxThreadCount(n);
    }
    ~Threads()
    {
        RZ_UI_SetIdealThreadCount(m_iEngine);
        QThreadPool::globalInstance()->setMaxThreadCount(m_iPool);
    }

private:
    int m_iEngine, m_iPool;
};

class GrainRun : public pptest::PostProcessingTest {
protected:
    // Made after the base set-up: its first engine start empties the texture slots.
    std::optional<SGrainTexture> texture;
    void SetUp() override
    {
        pptest::PostProcessingTest::SetUp();
        texture.emplace();
    }
    void TearDown() override
    {
        texture.reset();
        pptest::PostProcessingTest::TearDown();
    }

    std::vector<unsigned short> Run(const SPostProcessingPanels& panels, bool preview = false)
    {
        Buffers(300, 260, preview);
        CPostProcessing preset;
        preset.SetPanelSettings(panels);
        preset.Process(300, 260, preview);
        const unsigned short* out = preview ? CPostProcessing::GetPreviewBuffer() : CPostProcessing::GetBuffer();
        return std::vector<unsigned short>(out, out + source.size());
    }
};

size_t Changed(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

TEST_F(GrainRun, AnalogGrainChangesThePictureAlikeAtAnyThreadCount)
{
    CPostProcessing::SetLauncher(nullptr);
    SPostProcessingPanels panels;
    panels.bAnalogGrain = true;
    panels.iAnalogGrainForm = 0;  // slot 900
    panels.fAnalogGrainIso = 0.25f;
    panels.fAnalogGrainSize = 0.3f;
    panels.fAnalogGrainRandom = 28798.0f / 32767.0f;

    std::vector<unsigned short> one, all;
    {
        Threads threads(1);
        one = Run(panels);
    }
    all = Run(panels);
    EXPECT_GT(Changed(one, source), source.size() / 4);
    EXPECT_EQ(Changed(one, all), 0u);

    panels.fAnalogGrainRandom = 8578.0f / 32767.0f;
    EXPECT_GT(Changed(Run(panels), one), source.size() / 10);

    // The preset tiles (preview runs) show no grain.
    EXPECT_EQ(Changed(Run(panels, true), source), 0u);
}

}  // namespace
