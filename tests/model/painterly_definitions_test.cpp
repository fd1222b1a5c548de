// The painterly operators of ":/operators/PPOperators.xml" (drawing, relief, tone and
// colour art, oil paint, segmented paintings, Polygonize, chalk, brush and watercolour
// strokes, light drawing and hatching, cubes, mosaics, dots and ornament; generated textures
// in their slots) at their default rows from the file, each run through the kernel
// launcher on a small picture: every one returns 0 and changes the picture. None is in the
// dock's built-in list; presets and add-ons name them.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_memory.h"
#include "modeltestsupport.h"
#include "tests/engine/painterly/painterly_textures.h"
#include "runtime/openclmanager.h"

static void initPainterlyOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}


// Generated textures while it lives: chalk slots 510..513 (512 x 512 8-bit RGB, a green
// grain, the only channel the chalk drawing reads), brush slots 440..471 (64 x 64) and
// watercolour slots 770..785 (128 x 128), both RGB16 with a disc of green coverage.
struct PainterlyTextures {
    PainterlyTextures()
    {
        for (int slot = 510; slot <= 513; ++slot) {
            RZ_UI_AllocTextureData(slot, 512, 512, 3, 0);
            auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
            for (int i = 0; i < 512 * 512; ++i) {
                t[i * 3] = 128;
                t[i * 3 + 1] = (uint8_t)(80 + (i * 37 + slot) % 176);
                t[i * 3 + 2] = 128;
            }
        }
        for (int slot = 440; slot <= 785; ++slot)
            if (slot <= 471 || slot >= 770)
                Brush(slot, slot <= 471 ? 64 : 128);
    }
    ~PainterlyTextures()
    {
        for (int slot = 440; slot <= 785; ++slot)
            if (slot <= 471 || (slot >= 510 && slot <= 513) || slot >= 770)
                RZ_UI_FreeTextureData(slot);
    }
    static void Brush(int slot, int size)
    {
        RZ_UI_AllocTextureData(slot, size, size, 6, 1);
        auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int dx = 2 * x - size, dy = 2 * y - size;
                uint16_t* q = t + ((size_t)y * size + x) * 3;
                q[0] = q[2] = 30000;
                q[1] = dx * dx + dy * dy < size * size * 3 / 4 ? 65535 : 0;
            }
    }
};

TEST(PainterlyDefinitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    modeltest::EnsureApplication();
    const PainterlyTextures textures;  // after the engine start, which empties the slots
    initPainterlyOperatorResources();
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(file.readAll()));

    const int w = 64, h = 48;
    std::vector<uint16_t> picture((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &picture[((size_t)y * w + x) * 3];
            q[0] = (uint16_t)(2000 + 900 * x);
            q[1] = (uint16_t)(3000 + 1200 * y);
            q[2] = (uint16_t)(((x / 6 + y / 6) % 2) ? 50000 : 9000);
        }

    const QStringList names = {"Bleistiftzeichnung", "Buntstiftzeichnung", "Wachsbild",   "Folie",
                               "Weiches Relief",     "Comic-Stil",         "Posterize",   "Solarize",
                               "Halftone",           "Unter Wasser",       "Psychedelic", "Pop-Art",
                               "Sin City",           "Sin City Invers",    "Gemälde",     "Pinselzeichnung",
                               "Barock Gemälde",
                               "Polygonize",
                               "Kreidezeichnung",
                               "Pinselstriche",
                               "Pinselstriche (Aquarell)",
                               // light drawing, hatching, cubes, mosaics, abstract dots, ornament
                               "Lichtzeichnung", "Schraffur", "Würfel", "Foto Themen-Mosaik", "Foto Mosaik",
                               "Abstrakte Malerei", "Ornament"};
    // Generated sheets in the slots of the cubes and the theme mosaic.
    painttest::FillCubeSheet(3);
    painttest::FillThemeSheet(540);
    QStringList found;
    const QDomNodeList nodes = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement op = nodes.at(i).toElement();
        const QString name = op.attribute(QStringLiteral("name"));
        if (!names.contains(name) || found.contains(name))
            continue;
        found.append(name);
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<RZ_Params> p(new RZ_Params());
        p->previewscalingfactor = 1.0f;
        RZ_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
        p->kernel_exponent = 2.0f;
        p->loopstep = 1;
        ASSERT_TRUE(modeltest::OperatorDefaultRecord(op, p.get()));
        std::vector<uint16_t> out = picture;
        float* data = reinterpret_cast<float*>(out.data());
        const QByteArray kernel = op.attribute(QStringLiteral("kernel")).toLatin1();
        EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(kernel.constData(), w, h, data, data, 6, 6, p.get(),
                                                              -1, 0.0f, 0.0f, true, true),
                  0);
        EXPECT_NE(out, picture) << "the operator changed nothing";
    }
    RZ_UI_FreeTextureData(3);
    RZ_UI_FreeTextureData(540);
    EXPECT_EQ(found.size(), names.size()) << found.join(QStringLiteral(", ")).toStdString();
}
