// Frame stacking's flow without widgets: small frames written with FreeImage into a
// temporary folder, stacked by CFrameStackingFlow, the master checked pixel by pixel and
// the reports checked through a recording listener.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "model/framestackingflow.h"
#include "modeltestsupport.h"
#include "tests/shared/stackframes.h"

using stackframes::WriteFrame;
using stackframes::WriteGarbage;

namespace {

// Records what the flow reports, in order.
class RecordingListener : public IFrameStackingListener
{
public:
    struct SLuminance {
        float r, g, b;
    };
    std::vector<QString> titles;
    std::vector<float> progress;
    // Title and progress in one sequence: "T <title>" and "P <fraction>".
    QStringList events;
    QStringList messages;
    std::vector<uint32_t> levels;
    std::vector<SLuminance> luminance;

    void Title(const QString& title) override
    {
        titles.push_back(title);
        events << QStringLiteral("T ") + title;
    }
    void Progress(float fraction) override
    {
        progress.push_back(fraction);
        events << QStringLiteral("P %1").arg(double(fraction), 0, 'f', 3);
    }
    void Message(const QString& text, uint32_t level) override
    {
        messages << text;
        levels.push_back(level);
    }
    void LuminanceCoefficients(float r, float g, float b) override { luminance.push_back({r, g, b}); }
};

// The outcome of one run and its master (empty when the flow made none).
struct SStacked : SFrameStackingOutcome {
    std::vector<unsigned short> master;
};

SStacked Stack(const QStringList& files, int mode, IFrameStackingListener* listener = nullptr,
               int chunkSize = 0)
{
    SFrameStackingFlowSettings settings;
    settings.mode = mode;
    settings.chunkSize = chunkSize;
    CFrameStackingFlow flow(settings, listener);
    flow.Stack(files);
    std::unique_ptr<unsigned short[]> result = flow.TakeResult();
    flow.Restore();
    SStacked out;
    static_cast<SFrameStackingOutcome&>(out) = flow.Outcome();
    if (result)
        out.master.assign(result.get(), result.get() + static_cast<size_t>(out.width) * out.height * 3);
    return out;
}

unsigned short Red(const SStacked& s, int x, int y)
{
    return s.master[(static_cast<size_t>(y) * s.width + x) * 3];
}

class FrameStackingFlow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    // A frame of one grey value.
    QString Flat(const QString& name, int w, int h, unsigned short value)
    {
        const QString path = Path(name);
        EXPECT_TRUE(WriteFrame(path, w, h, [value](int, int, unsigned short* rgb) { rgb[0] = rgb[1] = rgb[2] = value; }));
        return path;
    }

    QTemporaryDir m_Dir;
};

}  // namespace

// Dark frames whose red values are 1, 2, 2 (per pixel offset), green near full scale and
// blue at full scale: the sums must be exact (no 16-bit overflow) and the average
// truncated: 5 / 3 -> 1.
TEST_F(FrameStackingFlow, DarkAverageIsExactAndTruncated)
{
    const int w = 5, h = 4;
    const int reds[3] = {1, 2, 2};
    const int greens[3] = {65000, 65001, 65003};
    QStringList files;
    for (int k = 0; k < 3; ++k) {
        files << Path(QStringLiteral("avg_%1.tiff").arg(k));
        ASSERT_TRUE(WriteFrame(files.last(), w, h, [&](int x, int y, unsigned short* rgb) {
            rgb[0] = static_cast<unsigned short>(reds[k] + 100 * (y * w + x));
            rgb[1] = static_cast<unsigned short>(greens[k] - 10 * x);
            rgb[2] = 65535;
        }));
    }
    const SStacked s = Stack(files, STACK_DARK);
    EXPECT_EQ(s.added, 3);
    EXPECT_EQ(s.firstPath, files[0]);
    EXPECT_TRUE(s.messages.isEmpty());
    ASSERT_EQ(s.width, w);
    ASSERT_EQ(s.height, h);
    ASSERT_EQ(s.master.size(), size_t(w * h * 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short* p = &s.master[(static_cast<size_t>(y) * w + x) * 3];
            EXPECT_EQ(int(p[0]), 1 + 100 * (y * w + x));                 // (1 + 2 + 2) / 3 = 1
            EXPECT_EQ(int(p[1]), (65000 + 65001 + 65003 - 30 * x) / 3);  // 65001 - 10x
            EXPECT_EQ(int(p[2]), 65535);
        }
}

// Three dark frames, the second unreadable: it is skipped without a message and not counted.
TEST_F(FrameStackingFlow, UnreadableFrameIsNotCounted)
{
    const QString a = Flat(QStringLiteral("dark_1.tiff"), 3, 2, 100);
    const QString b = Path(QStringLiteral("dark_2.tiff"));
    ASSERT_TRUE(WriteGarbage(b));
    const QString c = Flat(QStringLiteral("dark_3.tiff"), 3, 2, 301);

    const SStacked s = Stack({a, b, c}, STACK_DARK);
    EXPECT_EQ(s.added, 2);
    EXPECT_TRUE(s.messages.isEmpty());
    ASSERT_EQ(s.master.size(), size_t(3 * 2 * 3));
    for (unsigned short v : s.master)
        EXPECT_EQ(int(v), 200);  // (100 + 301) / 2 truncated
}

// A frame of another size is skipped with one warning naming it and is not counted.
TEST_F(FrameStackingFlow, FrameOfAnotherSizeIsSkippedWithWarning)
{
    const QString a = Flat(QStringLiteral("size_a.tiff"), 4, 3, 1000);
    const QString b = Flat(QStringLiteral("size_b.tiff"), 5, 3, 9000);
    const QString c = Flat(QStringLiteral("size_c.tiff"), 4, 3, 3000);

    RecordingListener listener;
    const SStacked s = Stack({a, b, c}, STACK_DARK, &listener);
    EXPECT_EQ(s.added, 2);
    EXPECT_EQ(s.width, 4);
    EXPECT_EQ(s.height, 3);
    ASSERT_EQ(s.messages.size(), 1);
    EXPECT_TRUE(s.messages.first().contains(QStringLiteral("size_b.tiff"))) << s.messages.first().toStdString();
    EXPECT_TRUE(s.messages.first().contains(QStringLiteral("5 x 3"))) << s.messages.first().toStdString();
    EXPECT_EQ(listener.messages, s.messages);
    EXPECT_EQ(listener.levels, std::vector<uint32_t>{1u});
    ASSERT_FALSE(s.master.empty());
    for (unsigned short v : s.master)
        EXPECT_EQ(int(v), 2000);
}

// No readable frame: nothing is averaged and no master is made.
TEST_F(FrameStackingFlow, NoReadableFrameMakesNoMaster)
{
    const QString a = Path(QStringLiteral("none_a.tif"));
    ASSERT_TRUE(WriteGarbage(a));
    const SStacked s = Stack({a, Path(QStringLiteral("missing.tif"))}, STACK_FLAT);
    EXPECT_EQ(s.added, 0);
    EXPECT_EQ(s.width, 0);
    EXPECT_TRUE(s.firstPath.isEmpty());
    EXPECT_TRUE(s.master.empty());
}

// A light frame taken upside down relative to the first one is turned by 180 degrees: the
// master keeps the bright corner of the first frame at the top left. The engine's
// luminance weights are adapted to the first frame for the run and given back after it,
// and the listener hears of both.
TEST_F(FrameStackingFlow, UpsideDownLightFrameIsTurned)
{
    const int w = 96, h = 64;
    auto scene = [w, h](int x, int y, unsigned short* rgb) {
        // A bright block at the top left on a dim gradient.
        unsigned short v = static_cast<unsigned short>(4000 + 40 * x + 30 * y);
        if (x < w / 4 && y < h / 4)
            v = 60000;
        rgb[0] = rgb[1] = rgb[2] = v;
    };
    const QString a = Path(QStringLiteral("light_1.tiff"));
    const QString b = Path(QStringLiteral("light_2.tiff"));
    ASSERT_TRUE(WriteFrame(a, w, h, scene));
    ASSERT_TRUE(WriteFrame(b, w, h, [&](int x, int y, unsigned short* rgb) { scene(w - 1 - x, h - 1 - y, rgb); }));

    float r0 = 0.f, g0 = 0.f, b0 = 0.f;
    RZ_UI_GetLuminanzConvRGB(&r0, &g0, &b0);
    RecordingListener listener;
    const SStacked s = Stack({a, b}, STACK_LIGHT, &listener);
    EXPECT_EQ(s.added, 2);
    ASSERT_EQ(s.flipped.size(), size_t(1));
    EXPECT_EQ(s.flipped.front(), b);
    ASSERT_EQ(s.width, w);
    // Both frames agree after the turn: the top-left block stays bright, the bottom right
    // stays dim (an unturned stack would average them to about half).
    EXPECT_GT(Red(s, 5, 5), 55000);
    EXPECT_LT(Red(s, w - 5, h - 5), 15000);

    // The engine's setter divides by the sum of the three: back within rounding.
    float r1 = 0.f, g1 = 0.f, b1 = 0.f;
    RZ_UI_GetLuminanzConvRGB(&r1, &g1, &b1);
    EXPECT_NEAR(r1, r0, 1e-6f);
    EXPECT_NEAR(g1, g0, 1e-6f);
    EXPECT_NEAR(b1, b0, 1e-6f);
    ASSERT_EQ(listener.luminance.size(), size_t(2));  // adapted, then given back
    EXPECT_EQ(listener.luminance[1].r, r0);
    EXPECT_EQ(listener.luminance[1].g, g0);
    EXPECT_EQ(listener.luminance[1].b, b0);
}

// A light frame taken a few pixels off is moved onto the first one by the alignment jobs
// before it is added: the block's edge stays sharp in the master.
TEST_F(FrameStackingFlow, ShiftedLightFrameIsAligned)
{
    const int w = 128, h = 96;
    const int dx = 4, dy = 3;
    auto scene = [](int x, int y, unsigned short* rgb) {
        // A bright block off the centre on a textured dim background.
        unsigned short v = static_cast<unsigned short>(6000 + ((x * 7 + y * 13) % 17) * 400);
        if (x >= 16 && x < 56 && y >= 20 && y < 52)
            v = 60000;
        rgb[0] = rgb[1] = rgb[2] = v;
    };
    const QString a = Path(QStringLiteral("shift_1.tiff"));
    const QString b = Path(QStringLiteral("shift_2.tiff"));
    ASSERT_TRUE(WriteFrame(a, w, h, scene));
    ASSERT_TRUE(WriteFrame(b, w, h, [&](int x, int y, unsigned short* rgb) { scene(x - dx, y - dy, rgb); }));

    const SStacked s = Stack({a, b}, STACK_LIGHT);
    EXPECT_EQ(s.added, 2);
    EXPECT_TRUE(s.flipped.empty());
    ASSERT_EQ(s.width, w);
    // Just inside the first frame's block, where the unmoved second frame is still
    // background: an unaligned stack averages to about half.
    for (const QPoint p : {QPoint(17, 35), QPoint(35, 21)})
        EXPECT_GT(Red(s, p.x(), p.y()), 55000) << p.x() << "," << p.y();
}

// The chunk size (frames loaded at once) changes nothing of the master: flat frames of
// different brightness, matched to the first one across chunk borders, give the same
// pixels in chunks of 1, 2 and all frames. The brightness matching itself works: the
// frames differ by more than the master's spread.
TEST_F(FrameStackingFlow, ChunkSizeLeavesTheMasterAlone)
{
    const int w = 24, h = 16;
    const int gains[5] = {100, 125, 115, 120, 110};
    QStringList files;
    for (int k = 0; k < 5; ++k) {
        files << Path(QStringLiteral("flat_%1.tiff").arg(k));
        ASSERT_TRUE(WriteFrame(files.last(), w, h, [&](int x, int y, unsigned short* rgb) {
            // Vignetting: brighter in the middle.
            const int d = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2);
            const int v = (30000 - 60 * d) * gains[k] / 100;
            rgb[0] = static_cast<unsigned short>(v);
            rgb[1] = static_cast<unsigned short>(v * 9 / 10);
            rgb[2] = static_cast<unsigned short>(v * 8 / 10);
        }));
    }
    const SStacked whole = Stack(files, STACK_FLAT, nullptr, 5);
    ASSERT_EQ(whole.added, 5);
    ASSERT_FALSE(whole.master.empty());
    for (int chunk : {1, 2}) {
        const SStacked s = Stack(files, STACK_FLAT, nullptr, chunk);
        EXPECT_EQ(s.added, 5) << "chunk " << chunk;
        EXPECT_TRUE(s.master == whole.master) << "chunk " << chunk;
    }
    // Unmatched (dark frames) the centre is the average of the gains, 114 % of the first
    // frame's; matched, it stays much nearer the first frame's (the power curve of the
    // re-exposure matches the average brightness, not every pixel).
    const SStacked dark = Stack(files, STACK_DARK, nullptr, 5);
    EXPECT_EQ(int(Red(dark, w / 2, h / 2)), 34200);
    EXPECT_LT(std::abs(int(Red(whole, w / 2, h / 2)) - 30000), (34200 - 30000) / 2);
}

// Progress follows the frames: for every file the title " - j/count" and j / count, the
// chunk's frames as they are added (" - k/count", k / count), then (j + 1) / count.
TEST_F(FrameStackingFlow, ProgressFollowsTheFramesChunkByChunk)
{
    const QStringList files = {Flat(QStringLiteral("p_1.tiff"), 2, 2, 10), Flat(QStringLiteral("p_2.tiff"), 2, 2, 20),
                               Flat(QStringLiteral("p_3.tiff"), 2, 2, 30)};
    RecordingListener listener;
    const SStacked s = Stack(files, STACK_DARK, &listener, 2);
    EXPECT_EQ(s.added, 3);
    const QString t = QStringLiteral("T Bildsequenz Stapeln - ");
    const QStringList expected = {
        "P 0.000",
        t + "0/3", "P 0.000", t + "1/3", "P 0.333", t + "2/3", "P 0.667", "P 0.333",  // chunk 1, 2
        t + "1/3", "P 0.333", "P 0.667",
        t + "2/3", "P 0.667", t + "3/3", "P 1.000", "P 1.000"};                       // chunk 3
    EXPECT_EQ(listener.events, expected) << listener.events.join(QStringLiteral(" | ")).toStdString();
}
