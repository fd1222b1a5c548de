/*
 * Unit tests for the kit's math helpers, its string copy and format helpers, path copying and two
 * GUI rounding helpers, each feeding known inputs and checking exact or tolerance-bound results.
 * Scalar checks go through ExpectIntCases and ExpectFloatCases, which take a braced list of
 * already computed results, so every helper call runs before any assertion and each failure
 * carries its label. The copy tests build trees in a QTemporaryDir with WriteFile and read them
 * back with ReadFile, which returns a marker instead of failing, so a missing file shows up as a
 * content mismatch.
 */
#include "kit/helperexceptions.h"
#include "kit/helpermath.h"
#include "kit/helpertypes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <cstring>

using namespace Helper;

namespace
{

// One labelled check: got holds the value already returned by the helper under test, expected the
// required value, and what is streamed into the failure message.
struct SIntCase
{
    int got;
    int expected;
    const char* what;
};

// Same shape as SIntCase for float results, which are compared within a tolerance rather than
// exactly.
struct SFloatCase
{
    float got;
    float expected;
    const char* what;
};

// EXPECT_EQ does not stop the test, so every failing case is reported, not just the first; an
// empty list checks nothing.
void ExpectIntCases(std::initializer_list<SIntCase> cases)
{
    for (const SIntCase& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

// The default 1e-5 absorbs float rounding, for example 1.3, which has no exact float form; the
// angle and log checks pass a wider 1e-4.
void ExpectFloatCases(std::initializer_list<SFloatCase> cases, float tolerance = 1e-5f)
{
    for (const SFloatCase& c : cases)
        EXPECT_NEAR(c.got, c.expected, tolerance) << c.what;
}

// Returns the marker text when the file cannot be opened, so a missing target fails the content
// comparison instead of aborting the test.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Succeeds only if the open works and every byte is written; opening write-only truncates an
// existing file, which the overwrite tests rely on.
bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

// MathClamp must accept its bounds in either order: MathClamp(-3, 10, 0) gives 0 and MathClamp(12,
// 10, 0) gives 10, the same as with bounds 0 and 10.
TEST(HelperMath, ClampAcceptsBoundsInEitherOrder)
{
    ExpectIntCases({
        {MathClamp(5, 10, 0), 5, "inside reversed"},
        {MathClamp(-3, 10, 0), 0, "below reversed"},
        {MathClamp(12, 10, 0), 10, "above reversed"},
        {MathClamp(-3, 0, 10), 0, "below"},
        {MathClamp(12, 0, 10), 10, "above"},
        {MathClamp(7, 0, 10), 7, "inside"},
        {static_cast<int>(MathClamp(7u, 10u, 2u)), 7, "unsigned reversed"},
        {static_cast<int>(MathClamp(1u, 10u, 2u)), 2, "unsigned below reversed"},
    });
    ExpectFloatCases({
        {MathClamp(1.5f, 1.0f, 0.0f), 1.0f, "float above reversed"},
        {MathClamp(-0.5f, 0, 1), 0.0f, "float with int bounds"},
        {static_cast<float>(MathClamp(0.25, 1.0, 0.0)), 0.25f, "double reversed"},
    });
    // Points clamp per component: x -5 between 10 and 0 becomes 0, and y 50 between 0 and 20
    // becomes 20.
    EXPECT_EQ(MathClamp(QPoint(-5, 50), QPoint(10, 0), QPoint(0, 20)), QPoint(0, 20));
    EXPECT_EQ(MathClamp(QPointF(0.5, 3.0), QPointF(1.0, 0.0), QPointF(0.0, 2.0)), QPointF(0.5, 2.0));
    // Width 30 is clamped to 20 and height -1 to 0, each independently.
    EXPECT_EQ(MathClamp(QSize(30, -1), QSize(0, 0), QSize(20, 10)), QSize(20, 0));
}

TEST(HelperMath, MinMaxAbsAndFill)
{
    EXPECT_EQ(MathMin(3, -2), -2);
    EXPECT_EQ(MathMin(3u, 4u), 3u);
    EXPECT_EQ(MathMax(2.0, 1.0, 5.0), 5.0);
    EXPECT_EQ(MathMax(2.0f, 7.0f, 5.0f), 7.0f);
    // For sizes and points MathMin and MathMax work per component, so the result (3, 2) equals
    // neither argument.
    EXPECT_EQ(MathMin(QSize(3, 9), QSize(5, 2)), QSize(3, 2));
    EXPECT_EQ(MathMax(QPoint(3, 9), QPoint(5, 2)), QPoint(5, 9));
    EXPECT_EQ(MathMax(CSize(3, 9), CSize(5, 2)), CSize(5, 9));
    EXPECT_EQ(MathAbs(-4), 4);
    EXPECT_EQ(MathAbs(-0.0f), 0.0f);
    // -0.0f compares equal to 0.0f, so only signbit shows that MathAbs cleared the sign.
    EXPECT_FALSE(std::signbit(MathAbs(-0.0f)));

    // ArrFill takes the array's declared length, so all 256 entries are written, including the
    // last.
    unsigned int table[256];
    ArrFill(table, 7u);
    EXPECT_EQ(table[0], 7u);
    EXPECT_EQ(table[255], 7u);
    int dummy = 0;
    int* pointers[3] = {&dummy, &dummy, &dummy};
    ArrFill(pointers, nullptr);
    EXPECT_EQ(pointers[2], nullptr);
    float* none = nullptr;
    // No assertion follows; the check passes as long as the call returns without a crash.
    MemFill(none, 10, 1.0f);  // nothing happens for a null pointer
}

// Ties round away from zero in both directions: 2.5 gives 3 and -2.5 gives -3, where
// round-half-to-even would give 2 and -2.
TEST(HelperMath, RoundsHalfAwayFromZero)
{
    // Values beyond the int range saturate: 1e20 gives INT_MAX and -1e20 gives INT_MIN.
    ExpectIntCases({
        {MathRound(2.5f), 3, "2.5"},
        {MathRound(-2.5f), -3, "-2.5"},
        {MathRound(2.4f), 2, "2.4"},
        {MathRound(-2.4f), -2, "-2.4"},
        {MathRound(-0.5f), -1, "-0.5"},
        {MathRound(0.0f), 0, "0"},
        {MathRound(1e20f), INT_MAX, "saturates high"},
        {MathRound(-1e20f), INT_MIN, "saturates low"},
    });
    // The two-argument form rounds to a number of decimals, so 1.25 with one decimal gives 1.3 and
    // -1.25 gives -1.3; asking for more than 8 decimals returns the input.
    ExpectFloatCases({
        {MathRound(1.25f, 1), 1.3f, "1.25 to one decimal"},
        {MathRound(-1.25f, 1), -1.3f, "-1.25 to one decimal"},
        {MathRound(1.23f, 9), 1.23f, "more than 8 decimals: unchanged"},
        {MathRound(2.5f, 0), 3.0f, "no decimals"},
        {MathRound(3.14159f, 3), 3.142f, "three decimals"},
    });
    // The exact comparison shows that the unchanged value comes back bit for bit, not merely
    // within tolerance.
    EXPECT_EQ(MathRound(1.23f, 9), 1.23f);
}

TEST(HelperMath, InterpolationStaysBetweenEndPoints)
{
    // MathLerp clamps t to [0, 1], so 1.5 yields the end and -1 the start; integer results are
    // rounded, so 10 + (0 - 10) * 0.25 = 7.5 gives 8, and the clamped t keeps the 16-bit case at
    // 65535. MathCycle runs from start to end over the first half of t and back over the second:
    // 0.25 gives 50, 0.5 gives 100, 0.75 gives 50, 1.0 gives 0, and t 3.0 clamps to 1.0.
    ExpectIntCases({
        {MathLerp(10, 0, 1.5f), 0, "int past the end"},
        {MathLerp(10, 0, 0.25f), 8, "int rounds 7.5 to 8"},
        {MathLerp(0, 10, -1.0f), 0, "int before the start"},
        {MathLerp(-10, 10, 0.5f), 0, "int centre"},
        {static_cast<int>(MathLerp(static_cast<unsigned short>(0), static_cast<unsigned short>(65535), 2.0f)), 65535, "16-bit"},
        {MathCycle(0, 100, 0.25f), 50, "cycle quarter"},
        {MathCycle(0, 100, 0.5f), 100, "cycle half"},
        {MathCycle(0, 100, 0.75f), 50, "cycle three quarters"},
        {MathCycle(0, 100, 1.0f), 0, "cycle end"},
        {MathCycle(0, 100, -3.0f), 0, "cycle t clamped low"},
        {MathCycle(0, 100, 3.0f), 0, "cycle t clamped high"},
    });
    // MathPos is the inverse of MathLerp: 5 in [0, 10] gives 0.5 and is clamped to 1 beyond the
    // end, while the reversed range gives 0. The MathLimitToMax cases follow their labels: 1.5 is
    // clamped to 1, and 2.25 yields its fractional part, 0.25.
    ExpectFloatCases({
        {MathLerp(1.0f, 3.0f, 0.5f), 2.0f, "float centre"},
        {MathLerp(3.0f, 1.0f, -1.0f), 3.0f, "float reversed before start"},
        {MathLerp(3.0f, 1.0f, 4.0f), 1.0f, "float reversed past end"},
        {MathPos(0.0f, 10.0f, 5.0f), 0.5f, "pos centre"},
        {MathPos(0.0f, 10.0f, 20.0f), 1.0f, "pos clamped"},
        {MathPos(10.0f, 0.0f, 5.0f), 0.0f, "pos empty range"},
        {MathLimitToMax(3, 2, 0), 1.0f, "1.5 clamped"},
        {MathLimitToMax(3, 2, 0.75f), 0.25f, "frac(2.25)"},
        {MathLimitToMax(-1, 2, 0.5f), 0.0f, "negative a"},
    });
    // Every channel including alpha is interpolated: red 0 to 100 at t 0.5 gives 50, and alpha 255
    // to 55 gives 155.
    const QColor mixed = MathLerp(QColor(0, 100, 200, 255), QColor(100, 0, 200, 55), 0.5f);
    EXPECT_EQ(mixed, QColor(50, 50, 200, 155));
    EXPECT_EQ(mixed.spec(), QColor::Rgb);
    // At t 0.5 MathCycle reaches its turning point, which is the second colour.
    EXPECT_EQ(MathCycle(QColor(0, 0, 0), QColor(200, 100, 50), 0.5f), QColor(200, 100, 50));
}

TEST(HelperMath, LoopWrapsIntoRange)
{
    // Wrapping uses the inclusive span hi - lo + 1 = 10: 11 gives 1, -25 + 30 gives 5 and 25 - 20
    // gives 5. With reversed bounds there is no wrapping, only a clamp, so 12 between 9 and 0
    // gives 9.
    ExpectIntCases({
        {MathLoop(11, 0, 9), 1, "one past"},
        {MathLoop(10, 0, 9), 0, "hi + 1 gives lo"},
        {MathLoop(-1, 0, 9), 9, "lo - 1 gives hi"},
        {MathLoop(-25, 0, 9), 5, "several turns below"},
        {MathLoop(25, 0, 9), 5, "several turns above"},
        {MathLoop(-10, 0, 9), 0, "exact turns below"},
        {MathLoop(7, 5, 7), 7, "inside"},
        {MathLoop(5, 9, 0), 5, "reversed: only clamped, inside"},
        {MathLoop(12, 9, 0), 9, "reversed: only clamped, above"},
    });
    // Far outside: the float division loses precision, but the result stays in range.
    const int far = MathLoop(INT_MAX, 0, 9);
    EXPECT_TRUE(far >= 0 && far <= 9) << far;
}

TEST(HelperMath, TestsDistancesAndAngles)
{
    // A difference of 1e-6 counts as equal and one of 1e-5 does not, which places the tolerance
    // between them; points compare per component.
    EXPECT_TRUE(MathIsEqualFlt(1.0f, 1.000001f));
    EXPECT_FALSE(MathIsEqualFlt(1.0f, 1.00001f));
    EXPECT_TRUE(MathIsEqualFlt(QPointF(1.0, 2.0), QPointF(1.0000005, 2.0)));
    EXPECT_FALSE(MathIsEqualFlt(QPointF(1.0, 2.0), QPointF(1.0, 2.001)));
    // MathIsInRange does not reorder its bounds, so 5 is outside 10..0, and both ends are
    // inclusive.
    EXPECT_FALSE(MathIsInRange(5, 10, 0));
    EXPECT_TRUE(MathIsInRange(10, 0, 10));
    // An index is valid only when 0 <= i < n, so a count of zero or below, INT_MIN included,
    // admits no index.
    EXPECT_FALSE(MathIsIndexValid(0, 0));
    EXPECT_TRUE(MathIsIndexValid(4, 5));
    EXPECT_FALSE(MathIsIndexValid(5, 5));
    EXPECT_FALSE(MathIsIndexValid(-1, 5));
    EXPECT_FALSE(MathIsIndexValid(0, INT_MIN));
    EXPECT_TRUE(MathIsIndexValid(QPoint(3, 1), QSize(4, 2)));
    // Each axis is checked on its own: y 2 is not below height 2.
    EXPECT_FALSE(MathIsIndexValid(QPoint(3, 2), QSize(4, 2)));

    // The integer distance of (1, 1) is sqrt(2) ≈ 1.414 reduced to 1; 3-4-5 gives exactly 5.
    EXPECT_EQ(MathDist(QPoint(0, 0), QPoint(3, 4)), 5);
    EXPECT_EQ(MathDist(QPoint(0, 0), QPoint(1, 1)), 1);
    EXPECT_FLOAT_EQ(MathDist(QPointF(1, 1), QPointF(4, 5)), 5.0f);
    // The expected 20 equals the sum of the RGB differences, 10 + 10, although the alphas differ
    // by 255.
    EXPECT_EQ(MathDist(QColor(10, 20, 30, 0), QColor(20, 10, 30, 255)), 20);

    // A base of 1 and an x below 1 both give 0. Angles use y growing downward: (1, -1) from the
    // origin is up-right at 45 and (0, 1) is straight down at 270. Normalising adds or subtracts
    // one turn only, so 725 becomes 365.
    ExpectFloatCases({
        {MathLogB(2, 8), 3.0f, "log2 of 8"},
        {MathLogB(1, 8), 0.0f, "base 1"},
        {MathLogB(2, 0.5f), 0.0f, "x below 1"},
        {MathAngle(QPointF(0, 0), QPointF(1, -1)), 45.0f, "up right"},
        {MathAngle(QPointF(0, 0), QPointF(0, 1)), 270.0f, "down"},
        {MathAngle(QPointF(5, 5), QPointF(4, 5)), 180.0f, "left"},
        {MathNormalizeAngleDeg(-90.0f), 270.0f, "negative"},
        {MathNormalizeAngleDeg(360.0f), 0.0f, "full turn"},
        {MathNormalizeAngleDeg(725.0f), 365.0f, "only once"},
    }, 1e-4f);
}

TEST(HelperMath, ColourAndAspect)
{
    QColor c;
    // The largest channel, green at 0.4, is scaled to 1, so each colour channel is multiplied by
    // 2.5: 0.2 gives 0.5 and 0.1 gives 0.25, while alpha stays 0.5.
    c.setRgbF(0.2f, 0.4f, 0.1f, 0.5f);
    const QColor n = MathNormalizeColorMax(c);
    EXPECT_NEAR(n.redF(), 0.5f, 1e-3f);
    EXPECT_NEAR(n.greenF(), 1.0f, 1e-3f);
    EXPECT_NEAR(n.blueF(), 0.25f, 1e-3f);
    EXPECT_NEAR(n.alphaF(), 0.5f, 1e-3f);
    // All-zero black has no channel to scale and comes back unchanged, as does a colour given in
    // HSV.
    EXPECT_EQ(MathNormalizeColorMax(QColor(0, 0, 0)), QColor(0, 0, 0));
    const QColor hsv = QColor::fromHsv(120, 100, 100);
    EXPECT_EQ(MathNormalizeColorMax(hsv), hsv);

    // One side shrinks to meet the aspect: 400x100 at 2:1 keeps height 100 and gets width 200,
    // while 100x400 keeps width 100 and gets height 50; a zero width is returned as is.
    EXPECT_EQ(MathAdjustAspect(QSize(400, 100), QSize(2, 1)), QSize(200, 100));
    EXPECT_EQ(MathAdjustAspect(QSize(100, 400), QSize(2, 1)), QSize(100, 50));
    EXPECT_EQ(MathAdjustAspect(QSize(100, 50), QSize(2, 1)), QSize(100, 50));
    EXPECT_EQ(MathAdjustAspect(QSize(0, 400), QSize(2, 1)), QSize(0, 400));
    EXPECT_EQ(MathAdjustAspect(QSizeF(300, 100), QSizeF(1, 1)), QSizeF(100, 100));
}

TEST(HelperMath, StrCopyAndPrintF)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof(buffer));
    // StrCopy writes at most size - 1 characters and terminates, so the 8-byte buffer gets seven
    // letters with NUL at index 7.
    StrCopy(buffer, sizeof(buffer), "abcdefghijklmnopqrst");
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_EQ(buffer[7], '\0');

    std::memset(buffer, 'x', sizeof(buffer));
    // The destination pointer is returned, and a null destination returns null.
    EXPECT_EQ(StrCopy(buffer, sizeof(buffer), ""), buffer);
    EXPECT_EQ(std::memcmp(buffer, "xxxxxxxx", 8), 0);  // empty source: untouched
    EXPECT_EQ(StrCopy(nullptr, 8, "abc"), nullptr);

    // The terminator after "ab" ends the string even though later bytes still hold x.
    StrCopy(buffer, sizeof(buffer), "ab");
    EXPECT_STREQ(buffer, "ab");

    char small[6];
    // StrPrintF returns the full formatted length, 12 for "42-long text", while only five
    // characters and a NUL fit in six bytes; a null buffer just measures, giving 3 for 123.
    EXPECT_EQ(StrPrintF(small, sizeof(small), "%d-%s", 42, "long text"), 12);
    EXPECT_STREQ(small, "42-lo");
    EXPECT_EQ(StrPrintF(nullptr, 100, "%d", 123), 3);
}

TEST(HelperMath, PathsAndSleep)
{
    // The app data path is expected to be empty here; the picture location and the sleep are only
    // called to show that they return.
    EXPECT_TRUE(GetAppDataPath().isEmpty());
    GetPictureLocation();  // any folder; must not crash headless
    CSleep::msleep(1);
}

TEST(HelperCopyPath, FileRulesAndErrors)
{
    // The third CopyPath argument allows overwriting and the fourth creates missing parent
    // folders, as the pairs of calls below show.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("a.txt");
    const QString target = dir.filePath("b.txt");
    ASSERT_TRUE(WriteFile(source, "new"));
    ASSERT_TRUE(WriteFile(target, "old"));

    // An existing target without permission to overwrite still counts as success; only its
    // contents are left alone.
    EXPECT_TRUE(CopyPath(source, target, false, false));
    EXPECT_EQ(ReadFile(target), QByteArray("old"));  // kept without overwrite
    EXPECT_TRUE(CopyPath(source, target, true, false));
    EXPECT_EQ(ReadFile(target), QByteArray("new"));

    EXPECT_TRUE(CopyPath(source, dir.filePath("c.txt"), false, false));
    EXPECT_EQ(ReadFile(dir.filePath("c.txt")), QByteArray("new"));

    // A missing source, an empty source path or an empty target fails even with both flags set.
    EXPECT_FALSE(CopyPath(dir.filePath("missing"), dir.filePath("d"), true, true));
    EXPECT_FALSE(CopyPath(QString(), target, true, true));
    EXPECT_FALSE(CopyPath(source, QString(), true, true));
}

TEST(HelperCopyPath, CopiesTreesAndDoesNotFollowLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("src");
    ASSERT_TRUE(QDir().mkpath(source + "/sub/deeper"));
    ASSERT_TRUE(WriteFile(source + "/top.dat", "1"));
    ASSERT_TRUE(WriteFile(source + "/.hidden", "2"));
    ASSERT_TRUE(WriteFile(source + "/sub/deeper/leaf.dat", "3"));
    // A link back to the tree's root would make a following copy recurse without end.
    ASSERT_TRUE(QFile::link("..", source + "/sub/loop"));
    // This relative link points at a sibling, so in the copy it resolves to the copied top.dat.
    ASSERT_TRUE(QFile::link("top.dat", source + "/alias.dat"));

    const QString target = dir.filePath("out/level/copy");
    EXPECT_FALSE(CopyPath(source, target, false, false));  // parent missing, not created
    // With parent creation on, out and out/level are made and the whole tree is copied, the hidden
    // file included.
    ASSERT_TRUE(CopyPath(source, target, false, true));

    EXPECT_EQ(ReadFile(target + "/top.dat"), QByteArray("1"));
    EXPECT_EQ(ReadFile(target + "/.hidden"), QByteArray("2"));
    EXPECT_EQ(ReadFile(target + "/sub/deeper/leaf.dat"), QByteArray("3"));
    const QFileInfo loop(target + "/sub/loop");
    // The loop is copied as a link, not as a folder, which is why the copy ends.
    EXPECT_TRUE(loop.isSymLink());
    const QFileInfo alias(target + "/alias.dat");
    EXPECT_TRUE(alias.isSymLink());
    EXPECT_EQ(ReadFile(target + "/alias.dat"), QByteArray("1"));  // relative link, resolves in the copy
    // In the copied tree, ".." from sub resolves to the copy's root, which holds top.dat.
    EXPECT_TRUE(QFileInfo(target + "/sub/loop/top.dat").exists());

    // Copying again without overwrite keeps changed files.
    ASSERT_TRUE(WriteFile(target + "/top.dat", "changed"));
    // Copying over an existing tree succeeds in both modes; only overwrite restores the original
    // top.dat.
    EXPECT_TRUE(CopyPath(source, target, false, false));
    EXPECT_EQ(ReadFile(target + "/top.dat"), QByteArray("changed"));
    EXPECT_TRUE(CopyPath(source, target, true, false));
    EXPECT_EQ(ReadFile(target + "/top.dat"), QByteArray("1"));
}

TEST(KitMath, MeanTruncatesAndQuantiseRoundsHalfAwayFromZero)
{
    // KitMathMean truncates toward zero: 255 / 2 = 127.5 gives 127 and -7 / 2 = -3.5 gives -3.
    // KitMathQuantise rounds to the nearest multiple with halves away from zero, so 5 gives 10, -5
    // gives -10, -3 gives 0 and 95 gives 100; a step of zero or below returns the value.
    EXPECT_EQ(GUI::KitMathMean(0, 255), 127);
    EXPECT_EQ(GUI::KitMathMean(-7, 0), -3);  // truncates toward zero
    EXPECT_EQ(GUI::KitMathQuantise(5, 10), 10);
    EXPECT_EQ(GUI::KitMathQuantise(-5, 10), -10);
    EXPECT_EQ(GUI::KitMathQuantise(-3, 10), 0);
    EXPECT_EQ(GUI::KitMathQuantise(95, 10), 100);
    EXPECT_EQ(GUI::KitMathQuantise(7, 0), 7);
    EXPECT_EQ(GUI::KitMathQuantise(7, -2), 7);
}
