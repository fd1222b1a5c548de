// The texture overlay operators of ":/operators/PPOperators.xml" (motifs, flags, structures,
// vignette, projection, film frame, double exposure) at their default rows from the file, each run through the kernel launcher on a small picture with a generated 8-bit
// texture (red and green ramps, a blue checker) in the slot its "Typ" default names (the
// first of its family): every one returns 0 and changes the picture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"
#include "tests/shared/overlaytexture.h"

static void initOverlayTextureOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

TEST(OverlayTextureDefinitions, TextureOverlaysRunAtTheirDefaults)
{
    modeltest::EnsureApplication();
    initOverlayTextureOperatorResources();
    std::vector<std::unique_ptr<overlaytest::SlotTexture>> textures;
    for (int slot : {480, 420, 360, 33, 400, 25, 18, 11, 46, 4, 200, 240, 340, 300, 280})
        textures.push_back(std::make_unique<overlaytest::SlotTexture>(slot, 64, 48));
    modeltest::ExpectDefinitionsRunAtTheirDefaults(
        {"Motive (Halloween)", "Motive (Fußball)", "Flaggen", "Struktur (Puzzle)", "Struktur (Wellen)",
         "Struktur (Metalle)", "Struktur (Papier)", "Struktur (Risse)", "Struktur (Leinen)",
         "Struktur (Stoffe)", "Struktur (Stein)", "Struktur (Vignette)", "Struktur (Projektion)",
         "Struktur (Filmrahmen)", "Struktur (Doppelbelichtung)"},
        {});
}
