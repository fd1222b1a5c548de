// The scattered-light operators of ":/operators/PPOperators.xml" (bubbles, and as they
// are bound snow, bubble tea, lightning, spot, firework and glow) at their default rows
// from the file, each run through the kernel launcher on a small picture with small
// generated textures in their slots: every one returns 0 and changes the picture.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

#include "core/RZ_memory.h"
#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"
#include "runtime/openclmanager.h"

static void initScatterOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

namespace {

// Slots first..first + count - 1 hold w x h textures of `itemSize` bytes per pixel (16-bit
// or 8-bit RGB): a bright disc on black, for the lifetime of the object.
class DiscTextures {
public:
    DiscTextures(int first, int count, int w, int h, int itemSize) : first_(first), count_(count)
    {
        for (int s = first; s < first + count; ++s) {
            RZ_UI_AllocTextureData(s, w, h, itemSize, 0);
            auto* bytes = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(s));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int dx = 2 * x - w, dy = 2 * y - h;
                    const bool in = dx * dx + dy * dy < w * h;
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = ((size_t)y * w + x) * 3 + c;
                        if (itemSize == 6)
                            reinterpret_cast<uint16_t*>(bytes)[i] = in ? (uint16_t)(40000 + 8000 * c) : 0;
                        else
                            bytes[i] = in ? (uint8_t)(160 + 30 * c) : 0;
                    }
                }
        }
    }
    ~DiscTextures()
    {
        for (int s = first_; s < first_ + count_; ++s)
            RZ_UI_FreeTextureData(s);
    }

private:
    int first_, count_;
};

}  // namespace

TEST(ScatterLightDefinitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    modeltest::EnsureApplication();
    initScatterOperatorResources();
    const DiscTextures bubbles(40, 6, 32, 32, 6);
    const DiscTextures snowAtlas(32, 1, 576, 640, 6);
    const DiscTextures glow(600, 1, 600, 600, 3), firework(720, 1, 512, 512, 3), spot(760, 1, 600, 600, 3);
    modeltest::ExpectDefinitionsRunAtTheirDefaults({"Seifenblasen", "Luftblasen", "Schnee", "Bubble-Tea", "Blitz",
                                                    "Struktur (Spot)", "Struktur (Feuerwerk)", "Struktur (Glow)"},
                                                   {});
}
