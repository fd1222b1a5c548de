// The geometry and depth operators of ":/operators/PPOperators.xml" at their default rows
// from the file, each run through the kernel launcher on a small picture with a depth
// picture (and a generated aperture in slot 550): every one returns 0 and changes the
// picture, except the two that are neutral at their defaults.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStringList>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "runtime/openclmanager.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so the resource is registered from this
// file-scope function instead of from the test body.
static void initGeometryOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}


TEST(GeometryDefinitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    modeltest::EnsureApplication();
    initGeometryOperatorResources();
    // The XML is read from the compiled-in resource, which is only reachable after the
    // registration above.
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(file.readAll()));

    const int w = 48, h = 36;
    // The depth picture has three 16-bit channels per pixel, all starting at mid value 32767; only
    // channel 1 is overwritten below, so channels 0 and 2 stay flat.
    std::vector<uint16_t> picture((size_t)w * h * 3), depth((size_t)w * h * 3, 32767);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &picture[((size_t)y * w + x) * 3];
            // Red climbs 1200 per column and green 1500 per row, so the largest values (2000 +
            // 1200 × 47 = 58400 and 3000 + 1500 × 35 = 55500) still fit in 16 bits without
            // wrapping.
            q[0] = (uint16_t)(2000 + 1200 * x);
            q[1] = (uint16_t)(3000 + 1500 * y);
            // Blue is a checkerboard of 4 × 4 cells, giving every operator edges to move.
            q[2] = (uint16_t)(((x / 4 + y / 4) % 2) ? 50000 : 9000);
            const double dx = x - w / 2.0, dy = y - h / 2.0;
            // A Gaussian bump peaking at 65535 in the picture's centre; 10 px away exp(-100 / 200)
            // gives about 39748.
            depth[((size_t)y * w + x) * 3 + 1] = (uint16_t)(65535.0 * std::exp(-(dx * dx + dy * dy) / 200.0));
        }
    RZ_UI_AllocTextureData(550, 64, 64, 6, 1);
    auto* aperture = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(550));
    ASSERT_NE(aperture, nullptr);
    // Fills the aperture with a white disc of radius 28 (28² = 784) centred at (31.5, 31.5), black
    // outside, the same in all three channels.
    for (int i = 0; i < 64 * 64; ++i) {
        const int x = i % 64, y = i / 64;
        for (int c = 0; c < 3; ++c)
            aperture[i * 3 + c] = (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) <= 784.0 ? 65535 : 0;
    }

    const QStringList names = {"Drehung",         "Horizont ausrichten", "Motiv verkleinern",
                               "Linsenkorrektur", "3D-Tiefennebel",      "3D-Licht",
                               "3D-Brennweite/Drehung", "3D-Anaglyph",   "3D-DepthOfField",
                               "3D-Rotation",     "Offset",              "Chromatische Verschiebung",
                               "3D-Depthmap"};
    QStringList found;
    const QDomNodeList nodes = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement op = nodes.at(i).toElement();
        const QString name = op.attribute(QStringLiteral("name"));
        // Only the first element carrying a listed name is run; later elements with the same name
        // are skipped.
        if (!names.contains(name) || found.contains(name))
            continue;
        found.append(name);
        SCOPED_TRACE(name.toStdString());
        // The preview scale, luminance weights, exponent and loop step are set before the defaults
        // are read in, and the depth picture is attached afterwards.
        std::unique_ptr<RZ_Params> p(new RZ_Params());
        p->previewscalingfactor = 1.0f;
        RZ_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
        p->kernel_exponent = 2.0f;
        p->loopstep = 1;
        ASSERT_TRUE(modeltest::OperatorDefaultRecord(op, p.get()));
        p->depthmap = depth.data();
        p->depthmapwidth = w;
        p->depthmapheight = h;
        // Each operator works on a fresh copy, so every comparison below is against the untouched
        // picture.
        std::vector<uint16_t> out = picture;
        float* data = reinterpret_cast<float*>(out.data());
        const QByteArray kernel = op.attribute(QStringLiteral("kernel")).toLatin1();
        EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(kernel.constData(), w, h, data, data, 6, 6, p.get(),
                                                              -1, 0.0f, 0.0f, true, true),
                  0);
        // "Linsenkorrektur" and "Offset" are neutral at their defaults.
        if (name != QLatin1String("Linsenkorrektur") && name != QLatin1String("Offset"))
            EXPECT_NE(out, picture) << "the operator changed nothing";
        else
            EXPECT_EQ(out, picture) << "neutral at the defaults";
    }
    RZ_UI_FreeTextureData(550);
    // Every listed name must be found in the file; the joined list shows which ones were.
    EXPECT_EQ(found.size(), names.size()) << found.join(QStringLiteral(", ")).toStdString();
}
