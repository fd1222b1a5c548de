// Operators that read system textures, run at their default rows on a real photograph with
// the generated textures: the soap and air bubbles light the room without washing it out,
// and (with the whole generated set) every texture-reading operator changes the photograph
// without turning it black or white.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/RZ_memory.h"
#include "model/imagefileinput.h"
#include "model/texturecatalogue.h"
#include "model/texturecatalogue_rows.h"
#include "model/textureloader.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"

static void initTextureOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

namespace {

const QString kRoomPhoto = QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_3.jpg");

struct SPhoto {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
};

SPhoto LoadPhoto(const QString& path)
{
    SPhoto photo;
    GetImageResolution(path, &photo.width, &photo.height);
    photo.pixels.resize(size_t(photo.width) * photo.height * 3);
    if (photo.width < 1 || LoadImageToRGB48Buffer(path, photo.width, photo.height, photo.pixels.data()) != IMAGELOAD_OK)
        photo.pixels.clear();
    return photo;
}

// Shares of the pixels that are pure white, pure black and different from `before`.
struct SShares {
    double white = 0, black = 0, changed = 0;
};

SShares Shares(const std::vector<uint16_t>& after, const std::vector<uint16_t>& before)
{
    SShares shares;
    const size_t pixels = after.size() / 3;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* p = &after[3 * i];
        shares.white += p[0] == 65535 && p[1] == 65535 && p[2] == 65535;
        shares.black += p[0] == 0 && p[1] == 0 && p[2] == 0;
        shares.changed += !std::equal(p, p + 3, &before[3 * i]);
    }
    shares.white /= double(pixels);
    shares.black /= double(pixels);
    shares.changed /= double(pixels);
    return shares;
}

QDomElement Definition(const QDomDocument& document, const QString& name)
{
    const QDomNodeList nodes = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < nodes.count(); ++i)
        if (nodes.at(i).toElement().attribute(QStringLiteral("name")) == name)
            return nodes.at(i).toElement();
    return QDomElement();
}

// Writes an RGB16 picture as an 8-bit PNG into NEVKO_SCREENSHOT_DIR when that is set.
void SavePicture(const std::vector<uint16_t>& pixels, int width, int height, const QString& name)
{
    const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint16_t* p = &pixels[(size_t(y) * width + x) * 3];
            line[3 * x + FI_RGBA_RED] = BYTE(p[0] >> 8);
            line[3 * x + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
            line[3 * x + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
        }
    }
    FreeImage_Save(FIF_PNG, bitmap, (folder + QLatin1Char('/') + name).toUtf8().constData(), 0);
    FreeImage_Unload(bitmap);
}

class TextureOperatorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modeltest::EnsureApplication();
        initTextureOperatorResources();
        RZ_UI_FreeTexturesData();
    }
    void TearDown() override
    {
        RZ_UI_FreeTexturesData();
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
    }
};

// The generated bubbles: clear inside, a bright thin rim, and a highlight brighter still.
// At their defaults on the room, soap and air bubbles add visible light to much of the
// picture but leave under 5 % of it pure white.
TEST_F(TextureOperatorsTest, BubblesLightTheRoomWithoutWashingItOut)
{
    const STextureFolders folders = TextureFolders(QStringLiteral("/nonexistent/"));
    std::vector<uint16_t> strip(size_t(6 * 128) * 128 * 3);  // the six textures side by side
    for (int index = 1; index <= 6; ++index) {
        const int slot = 39 + index;
        const QString name = QStringLiteral("2d_bubble%1.dat").arg(index);
        ASSERT_FALSE(FindTextureFile(folders, name).isEmpty()) << name.toStdString();
        RZ_UI_SetTextureNeeded(slot, 1);
        LoadTexture(folders, name, slot, 128, 128, 6, 0, 1, 0);
        const auto* texels = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
        ASSERT_NE(texels, nullptr);
        double inside = 0, insideCount = 0, rimMax = 0, peak = 0, corner = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const double value = texels[(y * 128 + x) * 3] / 65535.0;
                std::copy_n(&texels[(y * 128 + x) * 3], 3, &strip[(size_t(y) * 6 * 128 + (index - 1) * 128 + x) * 3]);
                const double r = std::hypot(x + 0.5 - 64, y + 0.5 - 64) / 64.0;
                if (r < 0.45) {
                    inside += value;
                    ++insideCount;
                }
                if (r > 0.8 && r < 0.95)
                    rimMax = std::max(rimMax, value);
                if (r > 1.0)
                    corner = std::max(corner, value);
                peak = std::max(peak, value);
            }
        SCOPED_TRACE(name.toStdString());
        EXPECT_LT(inside / insideCount, 0.03);
        EXPECT_GT(rimMax, 0.15);
        EXPECT_GT(peak, 0.4);
        EXPECT_EQ(corner, 0.0);
    }

    SavePicture(strip, 6 * 128, 128, QStringLiteral("bubble_textures.png"));

    const SPhoto room = LoadPhoto(kRoomPhoto);
    ASSERT_FALSE(room.pixels.empty());
    const double whiteBefore = Shares(room.pixels, room.pixels).white;
    const QDomDocument definitions = modeltest::OperatorDefinitions();
    for (const char* name : {"Seifenblasen", "Luftblasen"}) {
        SCOPED_TRACE(name);
        const QDomElement op = Definition(definitions, QString::fromUtf8(name));
        ASSERT_FALSE(op.isNull());
        std::vector<uint16_t> out = room.pixels;
        EXPECT_EQ(modeltest::RunDefinitionAtItsDefaults(op, room.width, room.height, &out), 0);
        const SShares shares = Shares(out, room.pixels);
        EXPECT_LT(shares.white, 0.05) << "before: " << whiteBefore;
        EXPECT_GT(shares.changed, 0.1);
        SavePicture(out, room.width, room.height,
                    QStringLiteral("bubbles_%1.png").arg(QString::fromUtf8(name) == QLatin1String("Seifenblasen") ? "soap" : "air"));
    }
}

// The operators of the definitions file that read system textures (all but "3D-DepthOfField"
// reach the chain by kernel name from add-on definitions): those with a texture slider and
// those whose kernels read the slots the catalogue flags itself. Flags the sliders' slots.
QStringList TextureOperatorNames(const QDomDocument& definitions)
{
    QStringList names = {QStringLiteral("Glasscheibe"), QStringLiteral("Würfel"), QStringLiteral("Seifenblasen"),
                         QStringLiteral("Luftblasen"), QStringLiteral("Schnee"), QStringLiteral("Mond"),
                         QStringLiteral("Analoges_Korn")};
    const QDomNodeList nodes = definitions.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement op = nodes.at(i).toElement();
        const QDomNodeList sliders = op.elementsByTagName(QStringLiteral("slider"));
        for (int j = 0; j < sliders.count(); ++j)
            if (sliders.at(j).toElement().attribute(QStringLiteral("hastexture")) == QLatin1String("1")) {
                const QString name = op.attribute(QStringLiteral("name"));
                if (!names.contains(name))
                    names.append(name);
                for (int slot = sliders.at(j).toElement().attribute(QStringLiteral("min")).toInt();
                     slot <= sliders.at(j).toElement().attribute(QStringLiteral("max")).toInt(); ++slot)
                    RZ_UI_SetTextureNeeded(slot, 1);
            }
    }
    return names;
}

// With the whole generated set (the textures target, or NEVKO_TEXTURES_DIR naming it) loaded
// as the program loads it when add-ons switch every family on, every texture-reading operator at its defaults changes the room
// photograph and turns it neither all black nor all white.
TEST_F(TextureOperatorsTest, EveryTextureOperatorChangesThePhotoAtItsDefaults)
{
    const QString system = SystemTextureFolder();
    if (!QFileInfo(system + QStringLiteral("2d_structure.tif")).isFile())
        GTEST_SKIP() << "no full texture set in " << system.toStdString();
    // Every family on, as add-ons that offer these operators announce them.
    STextureGates gates;
    for (bool& gate : gates.on)
        gate = true;
    const QDomDocument definitions = modeltest::OperatorDefinitions();
    const QStringList names = TextureOperatorNames(definitions);  // flags the slider slots
    CSystemTextures textures;
    textures.LoadAllTextures(TextureFolders(QStringLiteral("/nonexistent/")), gates);

    const SPhoto room = LoadPhoto(kRoomPhoto);
    ASSERT_FALSE(room.pixels.empty());
    // A depth picture for the 3D operators: a soft bump in the middle.
    std::vector<uint16_t> depth(room.pixels.size());
    for (int y = 0; y < room.height; ++y)
        for (int x = 0; x < room.width; ++x) {
            const double dx = (x - room.width / 2.0) / room.width, dy = (y - room.height / 2.0) / room.height;
            const uint16_t d = uint16_t(65535.0 * std::exp(-(dx * dx + dy * dy) * 8.0));
            std::fill_n(&depth[(size_t(y) * room.width + x) * 3], 3, d);
        }
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QDomElement op = Definition(definitions, name);
        ASSERT_FALSE(op.isNull());
        std::vector<uint16_t> out = room.pixels;
        modeltest::RunDefinitionAtItsDefaults(op, room.width, room.height, &out, &depth);
        const SShares shares = Shares(out, room.pixels);
        std::printf("sweep %-32s changed %6.3f white %6.3f black %6.3f\n", name.toUtf8().constData(), shares.changed,
                    shares.white, shares.black);
        EXPECT_GT(shares.changed, 0.0) << "unchanged";
        EXPECT_LT(shares.white, 1.0) << "all white";
        EXPECT_LT(shares.black, 1.0) << "all black";
    }
}

}  // namespace
