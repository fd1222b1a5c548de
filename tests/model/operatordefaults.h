// Operators of the definitions file run at their default rows (OperatorDefaultRecord), with
// generated textures for the slots the geometry operators read.
#pragma once

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "runtime/openclmanager.h"

namespace modeltest {

// Generated textures while it lives: slot 2 (glass structure: red and blue slopes, 0.5
// flat, 64 x 64) and slots 180..194 (brushes: 512 x 512, 4 x 4 discs of radius 40 in a
// colour per brush and slot, near white for the snow slots 193 and 194, magenta around
// them).
struct GeometryTextures {
    GeometryTextures()
    {
        RZ_UI_AllocTextureData(2, 64, 64, 6, 1);
        auto* glass = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(2));
        for (int i = 0; glass != nullptr && i < 64 * 64; ++i) {
            glass[i * 3] = (uint16_t)(32767 + 20000 * std::sin(i % 64 * 0.19635));
            glass[i * 3 + 1] = 32767;
            glass[i * 3 + 2] = (uint16_t)(32767 + 20000 * std::cos(i / 64 * 0.19635));
        }
        for (int slot = 180; slot <= 194; ++slot) {
            RZ_UI_AllocTextureData(slot, 512, 512, 6, 1);
            auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
            for (int y = 0; t != nullptr && y < 512; ++y)
                for (int x = 0; x < 512; ++x) {
                    const int dx = x % 128 - 64, dy = y % 128 - 64, b = (y / 128) * 4 + x / 128;
                    const bool in = dx * dx + dy * dy <= 40 * 40;
                    uint16_t* p = t + ((size_t)y * 512 + x) * 3;
                    const bool snow = slot >= 193;
                    p[0] = in ? (uint16_t)(snow ? 58000 + 400 * b : 3000 * b + 8000) : 65535;
                    p[1] = in ? (uint16_t)(snow ? 60000 : 60000 - 2000 * (slot % 7)) : 0;
                    p[2] = in ? (uint16_t)(snow ? 63000 : 40000) : 65535;
                }
        }
    }
    ~GeometryTextures()
    {
        RZ_UI_FreeTextureData(2);
        for (int slot = 180; slot <= 194; ++slot)
            RZ_UI_FreeTextureData(slot);
    }
    GeometryTextures(const GeometryTextures&) = delete;
    GeometryTextures& operator=(const GeometryTextures&) = delete;
};

// The operator definitions of ":/operators/PPOperators.xml" (the resource must be initialised).
inline QDomDocument OperatorDefinitions()
{
    QDomDocument document;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bool(document.setContent(file.readAll())));
    return document;
}

// Runs operator `op` at its default rows through the kernel launcher on `picture` (w x h,
// RGB16, changed in place), with `depth` (RGB16 of the same size) as the depth picture when
// given. Returns the kernel's result.
inline int RunDefinitionAtItsDefaults(const QDomElement& op, int w, int h, std::vector<uint16_t>* picture,
                                      std::vector<uint16_t>* depth = nullptr)
{
    std::unique_ptr<RZ_Params> p(new RZ_Params());
    p->previewscalingfactor = 1.0f;
    RZ_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    EXPECT_TRUE(OperatorDefaultRecord(op, p.get()));
    if (depth) {
        p->depthmap = depth->data();
        p->depthmapwidth = w;
        p->depthmapheight = h;
    }
    float* data = reinterpret_cast<float*>(picture->data());
    const QByteArray kernel = op.attribute(QStringLiteral("kernel")).toLatin1();
    return OpenCLManager::getInstance()->executeKernel(kernel.constData(), w, h, data, data, 6, 6, p.get(), -1,
                                                       0.0f, 0.0f, true, true);
}

// Runs each operator of ":/operators/PPOperators.xml" named in `names` (the resource must
// be initialised) at its default rows through the kernel launcher on a 48 x 36 picture
// with a depth picture (a bump): each returns 0 and changes the picture, except those in
// `neutral`, which leave it as it was. Texture slots are the caller's.
inline void ExpectDefinitionsRunAtTheirDefaults(const QStringList& names, const QStringList& neutral)
{
    const QDomDocument document = OperatorDefinitions();

    const int w = 48, h = 36;
    std::vector<uint16_t> picture((size_t)w * h * 3), depth((size_t)w * h * 3, 32767);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &picture[((size_t)y * w + x) * 3];
            q[0] = (uint16_t)(2000 + 1200 * x);
            q[1] = (uint16_t)(3000 + 1500 * y);
            q[2] = (uint16_t)(((x / 4 + y / 4) % 2) ? 50000 : 9000);
            const double dx = x - w / 2.0, dy = y - h / 2.0;
            depth[((size_t)y * w + x) * 3 + 1] = (uint16_t)(65535.0 * std::exp(-(dx * dx + dy * dy) / 200.0));
        }

    QStringList found;
    const QDomNodeList nodes = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement op = nodes.at(i).toElement();
        const QString name = op.attribute(QStringLiteral("name"));
        if (!names.contains(name) || found.contains(name))
            continue;
        found.append(name);
        SCOPED_TRACE(name.toStdString());
        std::vector<uint16_t> out = picture;
        EXPECT_EQ(RunDefinitionAtItsDefaults(op, w, h, &out, &depth), 0);
        if (neutral.contains(name))
            EXPECT_EQ(out, picture) << "neutral at the defaults";
        else
            EXPECT_NE(out, picture) << "the operator changed nothing";
    }
    EXPECT_EQ(found.size(), names.size()) << found.join(QStringLiteral(", ")).toStdString();
}

}  // namespace modeltest
