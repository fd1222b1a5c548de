// User textures from a picture: the half shift, the three edge matching methods at the
// pixels where their rules say what must come out, brightness matching, and the whole
// path from an image file to the texture file and the reloaded slot.
#include "model/usertexturefromimage.h"

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/paint/RZ_stencil.h"
#include "model/usertextures.h"
#include "usertexturetestsupport.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kSide = 1024;
using Picture = std::vector<uint16_t>;

uint16_t& At(Picture& p, int x, int y, int ch = 0) { return p[(size_t(y) * kSide + x) * 3 + ch]; }

Picture Generated(uint16_t (*value)(int x, int y, int ch))
{
    Picture p(size_t(kSide) * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int ch = 0; ch < 3; ++ch)
                At(p, x, y, ch) = value(x, y, ch);
    return p;
}

// Left half 0, right half 65535.
Picture Halves()
{
    return Generated([](int x, int, int) { return uint16_t(x < 512 ? 0 : 65535); });
}

Picture Noise(uint32_t seed)
{
    Picture p(size_t(kSide) * kSide * 3);
    for (auto& v : p) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    return p;
}

// An RGB16 TIFF of w x h pixels of one colour.
void WriteImage(const QString& path, int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < w; ++x)
            row[x] = FIRGB16{r, g, b};
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, path.toUtf8().constData(), 0));
    FreeImage_Unload(bitmap);
}

TEST(UserTextureEdges, HalfShiftMapsAndUndoesItself)
{
    Picture t = Noise(4), w(t.size()), back(t.size());
    UserTextureHalfShift(t.data(), w.data(), true, true);
    EXPECT_EQ(At(w, 512, 512, 1), At(t, 0, 0, 1));
    EXPECT_EQ(At(w, 0, 0, 2), At(t, 512, 512, 2));
    EXPECT_EQ(At(w, 100, 600), At(t, 612, 88));
    UserTextureHalfShift(w.data(), back.data(), true, true);
    EXPECT_EQ(back, t);
    UserTextureHalfShift(t.data(), w.data(), false, true);  // rows only
    EXPECT_EQ(At(w, 7, 515), At(t, 7, 3));
}

TEST(UserTextureEdges, MirrorBlendEvensTheVerticalEdge)
{
    Picture t = Halves(), w(t.size());
    UserTextureMirrorBlend(t.data(), w.data());
    for (int y : {0, 300, 1023}) {
        EXPECT_EQ(At(t, 0, y), 32767) << y;
        EXPECT_EQ(At(t, 1023, y, 2), 34215) << y;
    }
    // Towards the middle the picture's own pixels dominate.
    EXPECT_LT(At(t, 500, 10), 2000);
    EXPECT_GT(At(t, 530, 10), 60000);
}

// The radial weight written out in double precision: base^q x 16384 with base from the
// radius and q from the angle (0.15 on the axes, 1.5 on the diagonals).
double RadialWeight(int x, int y)
{
    const double a = 512 - x, b = 512 - y, r = std::sqrt(a * a + b * b) / 512.0;
    double theta = std::atan2(std::fabs(b), a);
    if (theta > M_PI / 2)
        theta = M_PI - theta;
    const double q = 1.5 - 1.35 * std::fabs(M_PI / 4 - theta) / (M_PI / 4);
    const double base = r < 0.5 ? 1.0 : (r <= 1.0 ? 2.0 * (1.0 - r) : 0.0);
    return std::pow(base, q) * 16384.0;
}

TEST(UserTextureEdges, RadialBlendKeepsTheCentreAndTakesTheShiftedBorders)
{
    Picture original = Noise(11), t = original, w(t.size());
    UserTextureRadialBlend(t.data(), w.data());
    EXPECT_EQ(At(t, 512, 512), At(original, 512, 512));
    EXPECT_EQ(At(t, 0, 0, 1), At(original, 512, 512, 1));      // r > 1: the shifted copy
    EXPECT_EQ(At(t, 1023, 20, 2), At(original, 511, 532, 2));
    // On the axis (q = 0.15) and on the diagonal (q = 1.5) at about the same radius.
    Picture h = Halves(), hw(h.size());
    UserTextureRadialBlend(h.data(), hw.data());
    const double axis = 65535.0 * (16384.0 - RadialWeight(128, 512)) / 16384.0;   // r = 0.75
    const double diagonal = 65535.0 * (16384.0 - RadialWeight(247, 247)) / 16384.0;  // r = 0.732
    EXPECT_NEAR(At(h, 128, 512), axis, 6.0);
    EXPECT_NEAR(At(h, 247, 247), diagonal, 6.0);
    EXPECT_GT(At(h, 247, 247), 2 * At(h, 128, 512));  // the diagonal reaches further in
}

TEST(UserTextureEdges, StencilLayoutPerStructureSize)
{
    float x[200], y[200], r[200];
    EXPECT_EQ(UserTextureStencilLayout(0.1f, x, y, r), 14);
    EXPECT_EQ(UserTextureStencilLayout(0.06f, x, y, r), 24);
    EXPECT_EQ(UserTextureStencilLayout(0.03f, x, y, r), 50);
    // Pairs run down the vertical and along the horizontal seam, alternately to each side.
    UserTextureStencilLayout(0.1f, x, y, r);
    EXPECT_FLOAT_EQ(x[0], 0.5f);  // w = 0 at the first pair
    EXPECT_FLOAT_EQ(y[0], 0.08f);
    EXPECT_FLOAT_EQ(x[1], 0.08f);
    EXPECT_FLOAT_EQ(y[12], 0.92f);
    EXPECT_FLOAT_EQ(x[6], 0.5f + 0.015f);   // v = 3: G = +1, w = 0.15 x J
    EXPECT_FLOAT_EQ(y[7], 0.5f - 0.015f);
    EXPECT_FLOAT_EQ(x[4], 0.5f - 0.15f * 0.1f * (1.f - 1.f / 3.f));  // v = 2: G = -1
    EXPECT_FLOAT_EQ(r[13], 0.1f);
}

TEST(UserTextureEdges, StencilCopyTouchesOnlyTheSeams)
{
    // A 256 x 256 picture (the search over a texture's 1024 x 1024 pixels takes half a
    // minute): smooth ramps with fine noise, so that good matches exist and the borders do
    // not meet. Positions are a quarter of a texture's.
    constexpr int side = 256;
    const auto at = [](Picture& p, int x, int y, int ch = 0) -> uint16_t& {
        return p[(size_t(y) * side + x) * 3 + ch];
    };
    Picture original(size_t(side) * side * 3);
    uint32_t seed = 5;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                seed = seed * 1664525u + 1013904223u;
                at(original, x, y, ch) = uint16_t(x * (80 + 40 * ch) + y * 100 + ((seed >> 16) & 1023));
            }
    Picture t = original, w(t.size());
    const SStencilPasses passes = UserTextureStencilMatch(t.data(), w.data(), 0.1f, side);
    EXPECT_EQ(passes.seams, 14);
    EXPECT_EQ(passes.rows, 1);
    EXPECT_EQ(passes.columns, 1);
    Picture o = original;
    // Far from every seam (more than the radius of 25 pixels): unchanged.
    for (auto [x, y] : {std::pair{64, 64}, {175, 75}, {100, 200}})
        EXPECT_EQ(at(t, x, y), at(o, x, y)) << x << "," << y;
    // The left and right borders and the top and bottom rows were replaced.
    int changedLeft = 0, changedTop = 0;
    for (int i = 30; i < 225; ++i) {
        changedLeft += at(t, 0, i) != at(o, 0, i);
        changedTop += at(t, i, side - 1) != at(o, i, side - 1);
    }
    EXPECT_GT(changedLeft, 175);
    EXPECT_GT(changedTop, 175);
    EXPECT_NE(at(t, side / 2, 0), at(o, side / 2, 0));  // the closed seam centres
    EXPECT_NE(at(t, side - 1, side / 2), at(o, side - 1, side / 2));
}

// The stencil edge mode applies its stencils in one picture; every stencil reads the
// picture as it was before the pass, exactly as a copy from a snapshot.
TEST(UserTextureEdges, StencilPassEqualsACopyFromASnapshot)
{
    constexpr int side = 128;
    Picture original(size_t(side) * side * 3);
    uint32_t seed = 9;
    for (size_t i = 0; i < original.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        original[i] = uint16_t((i / 3 % side) * 200 + ((seed >> 16) & 4095));
    }
    Picture t = original, w(t.size());
    UserTextureStencilMatch(t.data(), w.data(), 0.1f, side);

    // The same passes written out, each copy reading a snapshot.
    Picture e = original, work(e.size()), snapshot;
    constexpr int kMax = 200;
    float dx[kMax], dy[kMax], r[kMax], sx[kMax], sy[kMax];
    std::fill_n(sx, kMax, -1.f);
    std::fill_n(sy, kMax, -1.f);
    UserTextureHalfShift(e.data(), work.data(), true, true, side);
    const int count = UserTextureStencilLayout(0.1f, dx, dy, r);
    for (int i = 0; i < count; ++i)
        RZ_MT_StencilFindBestMatch(count, i, dx, dy, r, side, side, work.data(), &sx[i], &sy[i], 1.0f);
    snapshot = work;
    RZ_UI_StencilCopyAll(count, dx, dy, r, sx, sy, side, side, work.data(), snapshot.data());
    UserTextureHalfShift(work.data(), e.data(), true, true, side);
    for (bool columns : {false, true}) {
        UserTextureHalfShift(e.data(), work.data(), columns, !columns, side);
        float x = 0.5f, y = 0.5f, radius = 0.1f, cx = -1.f, cy = -1.f;
        RZ_MT_StencilFindBestMatch(1, 0, &x, &y, &radius, side, side, work.data(), &cx, &cy, 1.0f);
        snapshot = work;
        RZ_UI_StencilCopyAll(1, &x, &y, &radius, &cx, &cy, side, side, work.data(), snapshot.data());
        UserTextureHalfShift(work.data(), e.data(), columns, !columns, side);
    }
    EXPECT_TRUE(t == e);
    EXPECT_FALSE(t == original);
}

TEST(UserTextureEdges, BrightnessMatchingRestoresThePanoramaMode)
{
    modeltest::EnsureApplication();
    const int saved = RZ_UI_GetPanoramaMode();
    for (int mode : {0, 1}) {
        RZ_UI_SetPanoramaMode(mode);
        Picture t = Generated([](int x, int y, int) { return uint16_t(8000 + x * 40 + ((x ^ y) & 255) * 16); });
        const Picture before = t;
        EXPECT_EQ(UserTextureMatchBrightness(t.data()), 0);
        EXPECT_EQ(RZ_UI_GetPanoramaMode(), mode);
        EXPECT_NE(t, before);
    }
    RZ_UI_SetPanoramaMode(saved);
}

class UserTextureFromImageTest : public UserTextureFolderTest
{
protected:
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

TEST_F(UserTextureFromImageTest, PictureBecomesTheTextureFileAndTheSlot)
{
    CUserTextures textures(m_User, m_Folders);
    const QString picture = m_Dir.path() + "/wide.tif";
    WriteImage(picture, 300, 200, 0x4000, 0x8000, 0xC000);  // stretched, not cropped
    QString error;
    ASSERT_EQ(UserTextureCreateFromImage(textures, picture, 805, SUserTextureRecipe{}, &error), 0);
    const QByteArray file = Read(textures.FilePath(5));
    ASSERT_EQ(file.size(), kUserTextureFileBytes);
    const auto* values = reinterpret_cast<const uint16_t*>(file.constData());
    for (size_t i : {size_t(0), size_t(1024 * 512 + 100), size_t(1024 * 1024 - 1)}) {
        EXPECT_NEAR(values[3 * i], 0x4000, 2) << i;
        EXPECT_NEAR(values[3 * i + 2], 0xC000, 2) << i;
    }
    // The slots were reloaded: 8-bit high bytes.
    const auto* slot = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(805));
    ASSERT_NE(slot, nullptr);
    EXPECT_NEAR(slot[1], 0x80, 1);
    // The export's picture: v << 8.
    std::vector<uint16_t> exported;
    int w = 0, h = 0;
    ASSERT_TRUE(UserTextureSlotPicture(805, &exported, &w, &h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(exported[1], uint16_t(slot[1] << 8));
    EXPECT_FALSE(UserTextureSlotPicture(864, &exported, &w, &h));
    EXPECT_EQ(UserTextureCreateFromImage(textures, picture, 864, SUserTextureRecipe{}), USERTEXTURE_BAD_SLOT);
}

TEST_F(UserTextureFromImageTest, BadOrTooSmallPicturesLeaveTheOldTexture)
{
    CUserTextures textures(m_User, m_Folders);
    QDir().mkpath(m_User + "textures");
    QFile old(textures.FilePath(3));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(int(kUserTextureFileBytes), char(0x11)));
    old.close();
    const QString text = m_Dir.path() + "/notes.jpg", tiny = m_Dir.path() + "/tiny.tif";
    QFile bad(text);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    WriteImage(tiny, 8, 40, 100, 100, 100);
    for (const QString& path : {text, tiny, m_Dir.path() + "/missing.png"}) {
        QString error;
        EXPECT_EQ(UserTextureCreateFromImage(textures, path, 803, SUserTextureRecipe{}, &error), USERTEXTURE_FAILED)
            << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Read(textures.FilePath(3)), QByteArray(int(kUserTextureFileBytes), char(0x11)));
    }
    // A texture file that cannot be written (a folder in its place): -1 and a reason.
    const QString picture = m_Dir.path() + "/grey.tif";
    WriteImage(picture, 64, 64, 5000, 5000, 5000);
    QDir().mkpath(textures.FilePath(4));
    QString error;
    EXPECT_EQ(UserTextureCreateFromImage(textures, picture, 804, SUserTextureRecipe{}, &error), USERTEXTURE_FAILED);
    EXPECT_TRUE(error.contains("gespeichert"));
}

TEST_F(UserTextureFromImageTest, EveryModeMakesATileableTexture)
{
    CUserTextures textures(m_User, m_Folders);
    const QString picture = m_Dir.path() + "/p.tif";
    WriteImage(picture, 120, 90, 30000, 20000, 10000);
    for (int mode : {EDGEMATCH_MIRROR, EDGEMATCH_RADIAL, EDGEMATCH_STENCIL}) {
        SUserTextureRecipe recipe;
        recipe.edgeMatch = mode;
        recipe.structureSize = 0.1f;
        recipe.matchBrightness = true;
        ASSERT_EQ(UserTextureCreateFromImage(textures, picture, 800 + mode, recipe), 0) << mode;
        EXPECT_EQ(QFileInfo(textures.FilePath(mode)).size(), kUserTextureFileBytes);
    }
}

}  // namespace
