// Texture loader: needed flag, folder and format order, image scaling, raw copies of any
// length, the 8-bit conversion and the progress ratio.
#include "model/textureloader.h"

#include "engine/core/RZ_memory.h"
#include "modeltestsupport.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Empties every slot and clears every needed flag.
void ResetRegistry()
{
    // Slot data is freed first. Then the needed flag of every slot from 0 to RZ_TEXTURE_SLOTS - 1
    // is cleared, so no test sees another's slots.
    RZ_UI_FreeTexturesData();
    for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
        RZ_UI_SetTextureNeeded(slot, 0);
}

// Uniform 8-bit picture saved in the format of the file name's extension.
void WriteImage(const QString& path, int width, int height, BYTE red, BYTE green, BYTE blue)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            // FI_RGBA_* give each channel's byte position within a 24-bit pixel on this platform,
            // so the colour lands right whatever the byte order.
            row[3 * x + FI_RGBA_RED] = red;
            row[3 * x + FI_RGBA_GREEN] = green;
            row[3 * x + FI_RGBA_BLUE] = blue;
        }
    }
    // A ".jpg" name is saved as JPEG at superb quality; every other name is saved as TIFF with
    // default flags.
    const bool jpeg = path.endsWith(QStringLiteral(".jpg"));
    ASSERT_TRUE(FreeImage_Save(jpeg ? FIF_JPEG : FIF_TIFF, bitmap, path.toUtf8().constData(),
                               jpeg ? JPEG_QUALITYSUPERB : 0));
    FreeImage_Unload(bitmap);
}

// Raw file of `pixels` RGB16 pixels all set to value.
void WriteRaw(const QString& path, int pixels, unsigned short value)
{
    std::vector<unsigned short> data(size_t(pixels) * 3, value);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The byte length is twice the value count, for example 16 pixels giving 48 values and 96
    // bytes.
    file.write(reinterpret_cast<const char*>(data.data()), qint64(data.size() * 2));
}

// It views a slot's data as 16-bit values and is null while the slot holds nothing.
const unsigned short* Pixels16(int slot) { return static_cast<const unsigned short*>(RZ_UI_GetTexturePointer(slot)); }

class TextureLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modeltest::EnsureApplication();
        ASSERT_TRUE(m_Dir.isValid());
        // The folders are given in the order addon, user, system, which is the search order the
        // tests below expect.
        m_Folders = {m_Dir.path() + "/addon/", m_Dir.path() + "/user/", m_Dir.path() + "/system/"};
        for (const QString& folder : {m_Folders.addon, m_Folders.user, m_Folders.system})
            QDir().mkpath(folder);
        ResetRegistry();
    }
    void TearDown() override { ResetRegistry(); }

    QTemporaryDir m_Dir;
    STextureFolders m_Folders;
};

TEST_F(TextureLoaderTest, ClearNeededFlagLeavesTheSlotAndReportsNothing)
{
    WriteRaw(m_Folders.system + "t.dat", 16, 1000);
    // The slot is preallocated at 2 x 2 with item size 6, which is 24 bytes, all set to 0x11.
    RZ_UI_AllocTextureData(5, 2, 2, 6, 0);
    std::memset(RZ_UI_GetTexturePointer(5), 0x11, 24);
    modeltest::ProgressCapture progress;
    // The needed flag of slot 5 is 0, so the load must keep the 2 x 2 slot and its 0x1111 values
    // and post no progress message.
    LoadTexture(m_Folders, "t.dat", 5, 4, 4, 6, 0, 0, 0);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(5), 2);
    EXPECT_EQ(Pixels16(5)[0], 0x1111);
    EXPECT_EQ(progress.Count(), 0u);
}

// Which file is chosen: the folder order beats the format order.
TEST_F(TextureLoaderTest, FolderOrderBeatsFormatOrder)
{
    struct Case {
        QStringList files;  // "addon/x", "user/x", "system/x"
        QString expected;
    };
    // Cases: an addon raw beats a user TIFF, and a user JPEG beats a system TIFF. Within one
    // folder TIFF comes before JPEG before raw. With no file the result is an empty string.
    const std::vector<Case> cases = {
        {{"addon/t.dat", "user/t.tif"}, "addon/t.dat"},
        {{"user/t.jpg", "system/t.tif"}, "user/t.jpg"},
        {{"system/t.dat", "system/t.jpg", "system/t.tif"}, "system/t.tif"},
        {{"system/t.dat", "system/t.jpg"}, "system/t.jpg"},
        {{"system/t.dat"}, "system/t.dat"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const STextureFolders folders{dir.path() + "/addon/", dir.path() + "/user/", dir.path() + "/system/"};
        for (const QString& file : c.files) {
            QDir().mkpath(QFileInfo(dir.path() + "/" + file).path());
            // Only the file's existence matters, so each candidate is a one-pixel raw.
            WriteRaw(dir.path() + "/" + file, 1, 0);
        }
        bool isRaw = false;
        const QString found = FindTextureFile(folders, "t.dat", &isRaw);
        EXPECT_EQ(found, c.expected.isEmpty() ? QString() : dir.path() + "/" + c.expected) << c.files.join(",").toStdString();
        // isRaw must be true exactly when the chosen file ends in ".dat", and false in the empty
        // case.
        EXPECT_EQ(isRaw, found.endsWith(".dat"));
    }
    // A name without ".dat": the raw candidate is the name itself, the images name + extension.
    WriteRaw(m_Folders.user + "plain", 1, 0);
    EXPECT_EQ(FindTextureFile(m_Folders, "plain"), m_Folders.user + "plain");
    WriteImage(m_Folders.user + "plain.tif", 4, 4, 0, 0, 0);
    // Within the user folder the TIFF now wins over the raw file of the same name.
    EXPECT_EQ(FindTextureFile(m_Folders, "plain"), m_Folders.user + "plain.tif");
}

TEST_F(TextureLoaderTest, AddonRawIsLoadedBeforeUserTiff)
{
    WriteRaw(m_Folders.addon + "t.dat", 16, 4321);
    WriteImage(m_Folders.user + "t.tif", 4, 4, 255, 255, 255);
    RZ_UI_SetTextureNeeded(7, 1);
    // A 4 x 4 slot with item size 6 holds 48 values, so index 47 is the last pixel's blue. The
    // slot's type is taken from the argument after the item size, here 2.
    LoadTexture(m_Folders, "t.dat", 7, 4, 4, 6, 2, 1, 0);
    ASSERT_NE(Pixels16(7), nullptr);
    EXPECT_EQ(Pixels16(7)[0], 4321);
    EXPECT_EQ(Pixels16(7)[47], 4321);
    EXPECT_EQ(RZ_UI_GetTextureTyp(7), 2);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(7), 6);
}

TEST_F(TextureLoaderTest, ImageOfAnotherSizeIsStretchedToTheSlot)
{
    WriteImage(m_Folders.system + "pic.jpg", 300, 200, 200, 100, 50);
    RZ_UI_SetTextureNeeded(3, 1);
    // A 300 x 200 JPEG is stretched to 64 x 64. Corners and an inner pixel are checked by their
    // high bytes within 2, since JPEG is lossy.
    LoadTexture(m_Folders, "pic.dat", 3, 64, 64, 6, 0, 0, 0);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(3), 64);
    EXPECT_EQ(RZ_UI_GetTextureSizeY(3), 64);
    const unsigned short* pixels = Pixels16(3);
    ASSERT_NE(pixels, nullptr);
    for (int pixel : {0, 64 * 64 - 1, 32 * 64 + 17}) {
        EXPECT_NEAR(pixels[3 * pixel] >> 8, 200, 2);
        EXPECT_NEAR(pixels[3 * pixel + 1] >> 8, 100, 2);
        EXPECT_NEAR(pixels[3 * pixel + 2] >> 8, 50, 2);
    }
}

// Raw files shorter and longer than the slot; a missing file leaves zeros.
TEST_F(TextureLoaderTest, RawCopyReachesAsFarAsTheFileAndZeroFillsTheRest)
{
    // Ten pixels give 30 values, so index 29 is the last copied and 30 onward stay zero. Forty
    // pixels exceed the 48-value slot and are cut at its end.
    WriteRaw(m_Folders.system + "short.dat", 10, 777);
    WriteRaw(m_Folders.system + "long.dat", 40, 888);
    for (int slot : {10, 11, 12})
        RZ_UI_SetTextureNeeded(slot, 1);
    LoadTexture(m_Folders, "short.dat", 10, 4, 4, 6, 0, 0, 0);
    LoadTexture(m_Folders, "long.dat", 11, 4, 4, 6, 0, 0, 0);
    // A needed slot with no file is still allocated and zero-filled.
    LoadTexture(m_Folders, "missing.dat", 12, 4, 4, 6, 0, 0, 0);
    EXPECT_EQ(Pixels16(10)[29], 777);
    EXPECT_EQ(Pixels16(10)[30], 0);
    EXPECT_EQ(Pixels16(10)[47], 0);
    EXPECT_EQ(Pixels16(11)[47], 888);
    ASSERT_NE(Pixels16(12), nullptr);
    for (int i = 0; i < 48; ++i)
        ASSERT_EQ(Pixels16(12)[i], 0) << i;
}

TEST_F(TextureLoaderTest, ConvertFlagMakesEightBitHighBytes)
{
    std::vector<unsigned short> data = {65535, 511, 256, 255, 0, 32768};
    QFile file(m_Folders.system + "c.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(data.data()), 12);
    file.close();
    for (int seventh : {0, 1}) {
        RZ_UI_SetTextureNeeded(20, 1);
        // With convert set, the 2 x 1 slot ends with item size 3, and each byte is the value's
        // high byte. So 65535 gives 255, 511 and 256 give 1, 255 and 0 give 0, and 32768 gives
        // 128. Both values of the seventh argument give the same bytes.
        LoadTexture(m_Folders, "c.dat", 20, 2, 1, 6, 3, seventh, 1);
        EXPECT_EQ(RZ_UI_GetTextureItemsize(20), 3);
        EXPECT_EQ(RZ_UI_GetTextureSizeX(20), 2);
        EXPECT_EQ(RZ_UI_GetTextureSizeY(20), 1);
        EXPECT_EQ(RZ_UI_GetTextureTyp(20), 3);
        const auto* bytes = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(20));
        const std::vector<int> got(bytes, bytes + 6);
        EXPECT_EQ(got, (std::vector<int>{255, 1, 1, 0, 0, 128})) << "seventh flag " << seventh;
    }
}

TEST_F(TextureLoaderTest, ProgressRatioCountsHeldOverNeededSlots)
{
    // Nothing held and nothing needed gives 0.
    EXPECT_FLOAT_EQ(TextureProgressRatio(), 0.f);
    RZ_UI_AllocTextureData(900, 1, 1, 6, 0);  // held but not needed: divisor stays 1
    EXPECT_FLOAT_EQ(TextureProgressRatio(), 1.f);
    RZ_UI_FreeTextureData(900);
    for (int slot = 100; slot < 110; ++slot)
        RZ_UI_SetTextureNeeded(slot, 1);
    for (int slot = 100; slot < 103; ++slot)
        RZ_UI_AllocTextureData(slot, 1, 1, 6, 0);
    modeltest::ProgressCapture progress;
    // Ten slots are needed and three are held. The missing file still fills slot 103, making four
    // held, so the category 1 message carries 4 / 10 = 0.4.
    LoadTexture(m_Folders, "none.dat", 103, 2, 2, 6, 0, 0, 0);
    bool found = false;
    for (const SMessage& message : progress.Messages())
        found = found || (message.category == 1 && std::abs(message.progress - 0.4f) < 1e-6f);
    EXPECT_TRUE(found);
}

// Image files of the slot's size are taken pixel for pixel, rows from the top: 8-bit files
// as v << 8, or as their bytes when the slot ends 8-bit; 16-bit files by their high bytes.
TEST_F(TextureLoaderTest, ImageOfTheSlotSizeIsTakenPixelForPixel)
{
    // 3 x 2 pixels, every channel of every pixel different.
    auto value = [](int x, int y, int c) { return 10 + 40 * (y * 3 + x) + c; };
    FIBITMAP* eight = FreeImage_Allocate(3, 2, 24);
    FIBITMAP* sixteen = FreeImage_AllocateT(FIT_RGB16, 3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // FreeImage stores scanlines bottom-up, so picture row y is scanline 1 - y. The loader
            // must hand back rows top first.
            BYTE* p = FreeImage_GetScanLine(eight, 1 - y) + 3 * x;
            p[FI_RGBA_RED] = BYTE(value(x, y, 0));
            p[FI_RGBA_GREEN] = BYTE(value(x, y, 1));
            p[FI_RGBA_BLUE] = BYTE(value(x, y, 2));
            FIRGB16* q = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(sixteen, 1 - y)) + x;
            // The low byte 0x7F shows whether a 16-bit file's low bytes survive or are dropped.
            q->red = WORD(value(x, y, 0) << 8 | 0x7F);
            q->green = WORD(value(x, y, 1) << 8 | 0x7F);
            q->blue = WORD(value(x, y, 2) << 8 | 0x7F);
        }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, eight, (m_Folders.system + "e.tif").toUtf8().constData(), 0));
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, sixteen, (m_Folders.system + "s.tif").toUtf8().constData(), 0));
    FreeImage_Unload(eight);
    FreeImage_Unload(sixteen);

    struct Case {
        const char* file;
        int convert;
        int itemSize;
        int shift;  // expected value: value << shift, plus 0x7F for the 16-bit file kept 16-bit
    };
    // Expected results: an 8-bit file kept 16-bit gives v << 8; converted it gives v. A 16-bit
    // file converted gives its high byte v; kept 16-bit it gives v << 8 | 0x7F.
    for (const Case& c : {Case{"e.dat", 0, 6, 8}, Case{"e.dat", 1, 3, 0}, Case{"s.dat", 1, 3, 0}, Case{"s.dat", 0, 6, 8}}) {
        RZ_UI_SetTextureNeeded(30, 1);
        LoadTexture(m_Folders, c.file, 30, 3, 2, 6, 1, 0, c.convert);
        ASSERT_EQ(RZ_UI_GetTextureItemsize(30), c.itemSize) << c.file << c.convert;
        const bool keep16 = c.file[0] == 's' && c.itemSize == 6;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    // Values run pixel by pixel from the top row, each pixel's three channels in a
                    // row.
                    const size_t i = size_t(y * 3 + x) * 3 + ch;
                    const int got = c.itemSize == 6 ? Pixels16(30)[i]
                                                    : static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(30))[i];
                    EXPECT_EQ(got, (value(x, y, ch) << c.shift) | (keep16 ? 0x7F : 0))
                        << c.file << " convert " << c.convert << " at " << x << "," << y << "," << ch;
                }
    }
}

}  // namespace
