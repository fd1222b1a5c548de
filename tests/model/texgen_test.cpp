// The generated system textures of the test build: every ungated file and the named
// examples of each type code exist at their catalogue size, in their bit depth, with the
// content their type code promises. The run command generates the whole set, which holds
// every slot the operators read.
#include "model/textureloader.h"
#include "model/texturecatalogue_rows.h"
#include "tests/shared/buildpaths.h"

#include <FreeImage.h>

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

struct SProbe {
    long long pixels = 0, grey = 0, magenta = 0, blueZero = 0, greenZeroBright = 0;
    double mean = 0.0;
};

// Reads a TIFF and sums what the type codes are about, in 16-bit terms.
SProbe Probe(FIBITMAP* bitmap)
{
    SProbe probe;
    const bool sixteen = FreeImage_GetImageType(bitmap) == FIT_RGB16;
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < width; ++x) {
            unsigned r, g, b;
            if (sixteen) {
                const auto* p = reinterpret_cast<const FIRGB16*>(line) + x;
                r = p->red, g = p->green, b = p->blue;
            } else {
                r = unsigned(line[3 * x + FI_RGBA_RED]) << 8;
                g = unsigned(line[3 * x + FI_RGBA_GREEN]) << 8;
                b = unsigned(line[3 * x + FI_RGBA_BLUE]) << 8;
            }
            ++probe.pixels;
            probe.grey += r == g && g == b;
            probe.magenta += r >= 65280 && b >= 65280 && g == 0;
            probe.blueZero += b == 0;
            // Every pixel with green 0 and bright red and blue must be the exact marker.
            probe.greenZeroBright += g == 0 && r >= 0xF000 && b >= 0xF000;
            probe.mean += r;
        }
    }
    probe.mean /= double(probe.pixels);
    return probe;
}

TEST(GeneratedTextures, TestSetHasItsSizesAndKinds)
{
    const QString folder = SystemTextureFolder();
    const std::string named[] = {"2d_theme01.dat", "an_double01.dat", "an_obscura01.dat", "an_frame01.dat"};
    int checked = 0, typesSeen[4] = {0, 0, 0, 0};
    for (const STextureRow& row : kSystemTextureRows) {
        for (int index = 0; index < row.count; ++index) {
            const std::string name = TextureRowFileName(row, index);
            if (row.gate != kTextureGateNone && std::find(std::begin(named), std::end(named), name) == std::end(named))
                continue;
            const QString path = folder + QString::fromStdString(name.substr(0, name.size() - 4)) + ".tif";
            ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
            FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, path.toUtf8().constData(), 0);
            ASSERT_NE(bitmap, nullptr) << name;
            EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), TextureRowWidth(row, index)) << name;
            EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), TextureRowHeight(row, index)) << name;
            EXPECT_EQ(FreeImage_GetBPP(bitmap), row.convert ? 24u : 48u) << name;
            const SProbe probe = Probe(bitmap);
            FreeImage_Unload(bitmap);
            switch (row.type) {
            case 0: EXPECT_EQ(probe.grey, probe.pixels) << name; break;
            case 1:
                // Magenta marks the transparent ground; the 6 x 6 tile sheets are opaque.
                if (TextureRowWidth(row, index) != 384) {
                    EXPECT_GT(probe.magenta, 0) << name;
                }
                EXPECT_EQ(probe.magenta, probe.greenZeroBright) << name;
                EXPECT_LT(probe.grey, probe.pixels) << name;
                break;
            case 2:
                EXPECT_EQ(probe.grey, probe.pixels) << name;
                EXPECT_NEAR(probe.mean, 32768.0, 8192.0) << name;
                break;
            case 3:
                EXPECT_EQ(probe.blueZero, probe.pixels) << name;
                EXPECT_LT(probe.grey, probe.pixels) << name;
                break;
            }
            ++typesSeen[row.type];
            ++checked;
        }
    }
    EXPECT_EQ(checked, 65 + 4);
    for (int type = 0; type < 4; ++type)
        EXPECT_GT(typesSeen[type], 0) << type;
}

// Every slot a kernel of the built-in operators reads: the ranges of the texture sliders and
// the fixed readSlots the catalogue flags itself (glass, cubes, bubbles, snow, moon, grain).
std::set<int> SlotsTheOperatorsRead()
{
    std::set<int> readSlots = {1, 2, 3, 32};
    for (int slot = 40; slot <= 45; ++slot) readSlots.insert(slot);
    for (int slot = 900; slot <= 917; ++slot) readSlots.insert(slot);
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    EXPECT_TRUE(bool(document.setContent(&file)));
    const QDomNodeList sliders = document.elementsByTagName(QStringLiteral("slider"));
    for (int i = 0; i < sliders.size(); ++i) {
        const QDomElement slider = sliders.at(i).toElement();
        if (slider.attribute(QStringLiteral("hastexture")) != QLatin1String("1"))
            continue;
        for (int slot = slider.attribute(QStringLiteral("min")).toInt(); slot <= slider.attribute(QStringLiteral("max")).toInt(); ++slot)
            readSlots.insert(slot);
    }
    return readSlots;
}

// The file that ends in each slot when every family is on (the later family of a shared slot).
std::map<int, std::pair<const STextureRow*, int>> CatalogueFileOfEachSlot()
{
    std::map<int, std::pair<const STextureRow*, int>> files;
    for (const STextureRow& row : kSystemTextureRows)
        for (int index = 0; index < row.count; ++index)
            files[row.firstSlot + index] = {&row, index};
    return files;
}

// The README's run command builds the whole texture set into the tree it starts the program
// from, and that set has a file for every slot the operators read.
TEST(GeneratedTextures, RunCommandBuildsEverySlotTheOperatorsRead)
{
    QFile script(buildpaths::InSource("/scripts/run.sh"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(script.readAll());
    const QRegularExpressionMatch build =
        QRegularExpression(QStringLiteral("cmake --build \"\\$build_dir\" --target ([^\n]*)")).match(text);
    ASSERT_TRUE(build.hasMatch());
    const QStringList targets = build.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_TRUE(targets.contains(QStringLiteral("nevko")));
    EXPECT_TRUE(targets.contains(QStringLiteral("textures"))) << build.captured(1).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("exec \"$build_dir/app/nevko\"")));

    const std::set<int> read = SlotsTheOperatorsRead();
    EXPECT_GT(read.size(), 400u);
    const auto files = CatalogueFileOfEachSlot();
    for (int slot : read)
        EXPECT_TRUE(files.count(slot)) << "slot " << slot << " is read but no catalogue file fills it";
}

// The whole set as the textures target writes it (run with NEVKO_TEXTURES_DIR naming such a
// set; the test build itself generates only the ungated rows): a file of the catalogue's size
// for every slot the operators read.
TEST(GeneratedTextures, FullSetHoldsEverySlotTheOperatorsRead)
{
    const QString folder = SystemTextureFolder();
    if (!QFileInfo(folder + QStringLiteral("2d_structure.tif")).isFile())
        GTEST_SKIP() << "no full texture set in " << folder.toStdString();
    const auto files = CatalogueFileOfEachSlot();
    for (int slot : SlotsTheOperatorsRead()) {
        const auto found = files.find(slot);
        ASSERT_NE(found, files.end()) << slot;
        const STextureRow& row = *found->second.first;
        const int index = found->second.second;
        const std::string name = TextureRowFileName(row, index);
        const QString path = folder + QString::fromStdString(name.substr(0, name.size() - 4)) + ".tif";
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, path.toUtf8().constData(), FIF_LOAD_NOPIXELS);
        ASSERT_NE(bitmap, nullptr) << "slot " << slot << ": " << path.toStdString();
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), TextureRowWidth(row, index)) << name;
        EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), TextureRowHeight(row, index)) << name;
        FreeImage_Unload(bitmap);
    }
}

}  // namespace
