// Reverse-and-add steps on long decimal numbers, in both storage forms, against a plain
// digit-by-digit reference.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <random>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_digits.h"

namespace {

// Initialises the engine once per process with the machine's ideal thread count; the flag is set
// before the call, so every later call returns at once.
void EnsureEngine()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RZ_UI_Init(nullptr, QThread::idealThreadCount());
}

// Least significant digit first.
std::vector<uint8_t> FromText(const std::string& text)
{
    // Characters must be '0'..'9', since no check is made; for example "12" gives {2, 1}.
    std::vector<uint8_t> d;
    for (auto it = text.rbegin(); it != text.rend(); ++it)
        d.push_back(static_cast<uint8_t>(*it - '0'));
    return d;
}

std::string ToText(const std::vector<uint8_t>& d)
{
    // Inverse of FromText: the last vector entry becomes the first character, and an empty vector
    // gives an empty string.
    std::string s;
    for (auto it = d.rbegin(); it != d.rend(); ++it)
        s.push_back(static_cast<char>('0' + *it));
    return s;
}

// Plain reverse-and-add.
std::vector<uint8_t> Reference(const std::vector<uint8_t>& d)
{
    // Worked example for 89, held as {9, 8}: i = 0 gives 9 + 8 = 17, so 7 with carry 1; i = 1
    // gives 8 + 9 + 1 = 18, so 8 with carry 1; the final carry appends 1, giving {7, 8, 1}, which
    // is "187". An empty input gives an empty output.
    const size_t n = d.size();
    std::vector<uint8_t> out(n);
    unsigned carry = 0;
    for (size_t i = 0; i < n; ++i) {
        // d[n - 1 - i] is the mirror digit, so the sum is at most 9 + 9 + 1 = 19 and the carry
        // never exceeds 1, which is why a single 1 is appended at the end.
        const unsigned s = d[i] + d[n - 1 - i] + carry;
        out[i] = static_cast<uint8_t>(s % 10);
        carry = s / 10;
    }
    if (carry)
        out.push_back(1);
    return out;
}

// Lookup tables that the engine's step functions take as arguments, sized by the engine's
// constants; each test builds its own set.
struct Tables {
    Tables() : pair(RZ_REVERSE_PAIR_ENTRIES), carry(RZ_REVERSE_PAIR_ENTRIES),
               packed(RZ_REVERSE_PACKED_BYTES)
    {
        EnsureEngine();
        RZ_BuildReversePairTables(pair.data(), carry.data());
        RZ_BuildReversePackedTable(packed.data());
    }
    std::vector<uint16_t> pair;
    std::vector<uint8_t> carry;
    std::vector<uint8_t> packed;
};

// One decimal step; the result vector has the sum's length.
std::vector<uint8_t> StepDecimal(const Tables& t, const std::vector<uint8_t>& d)
{
    // Room for one extra digit. The filler 0xEE is not a digit, so any position the step leaves
    // unwritten shows up as a mismatch against Reference.
    std::vector<uint8_t> out(d.size() + 1, 0xEE);
    const int grew = RZ_MT_AddReverse(d.data(), out.data(), d.size(), t.pair.data(),
                                      t.carry.data());
    EXPECT_TRUE(grew == 0 || grew == 1) << grew;  // 1: the sum has one more digit
    // Drops the spare slot when the sum kept the input's length.
    out.resize(d.size() + (grew == 1 ? 1 : 0));
    return out;
}

std::vector<uint8_t> StepPacked(const Tables& t, const std::vector<uint8_t>& d, int bands)
{
    const size_t n = d.size();
    // Both buffers start zeroed, with n / 2 + 1 bytes for n digits.
    std::vector<uint8_t> packed(n / 2 + 1, 0), out(n / 2 + 1, 0);
    for (size_t i = 0; i < n; ++i)
        RZ_SetPackedDigit(packed.data(), i, d[i]);
    // A positive band count selects the threaded variant with that many bands; 0 selects the
    // single-threaded one.
    const int grew = bands > 0 ? RZ_MT_AddReverse4BitThreads(packed.data(), out.data(), n,
                                                             t.packed.data(), bands)
                               : RZ_MT_AddReverse4Bit(packed.data(), out.data(), n,
                                                      t.packed.data());
    EXPECT_TRUE(grew == 0 || grew == 1) << grew;  // 1: the sum has one more digit
    // Unpacks digit by digit into the plain form, so the result compares directly with Reference.
    std::vector<uint8_t> result(n + (grew == 1 ? 1 : 0));
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = RZ_GetPackedDigit(out.data(), i);
    return result;
}

// Steps until a palindrome (returns the step count) or -1 after `limit` steps.
int StepsToPalindrome(const Tables& t, std::vector<uint8_t> d, int limit, std::string* last)
{
    // Counting starts at 1 and the check follows each step, so an input that is already a
    // palindrome is not counted as 0 steps. For example, "10" becomes 11 at step 1.
    for (int k = 1; k <= limit; ++k) {
        d = StepDecimal(t, d);
        if (RZ_IsDigitPalindrome(d.data(), d.size())) {
            if (last)
                *last = ToText(d);
            return k;
        }
    }
    return -1;
}

TEST(NumberExperiments, KnownReverseAndAddCases)
{
    Tables t;
    EXPECT_EQ(ToText(StepDecimal(t, FromText("89"))), "187");
    std::string palindrome;
    EXPECT_EQ(StepsToPalindrome(t, FromText("89"), 100, &palindrome), 24);
    EXPECT_EQ(palindrome, "8813200023188");
    EXPECT_EQ(palindrome.size(), 13u);
    EXPECT_EQ(StepsToPalindrome(t, FromText("10"), 10, nullptr), 1);
    // 196 reaches no palindrome within 300 steps, so the result is -1.
    EXPECT_EQ(StepsToPalindrome(t, FromText("196"), 300, nullptr), -1);
    // A single digit can grow: 5 + 5 = 10.
    EXPECT_EQ(ToText(StepDecimal(t, FromText("5"))), "10");
    EXPECT_TRUE(RZ_IsDigitPalindrome(FromText("12321").data(), 5));
    EXPECT_FALSE(RZ_IsDigitPalindrome(FromText("12331").data(), 5));
}

TEST(NumberExperiments, ThreadedStepsMatchReference)
{
    Tables t;
    // A fixed seed keeps the random numbers the same on every run.
    std::mt19937 random(12345);
    std::vector<std::vector<uint8_t>> numbers;
    // All nines: every position sums to 18, so a carry runs through the whole number.
    numbers.push_back(std::vector<uint8_t>(5000, 9));
    // Every mirror pair sums to 9 except the outermost: the carry from the lowest digit
    // ripples across every band into a new digit.
    std::vector<uint8_t> ripple(5000);
    for (size_t i = 0; i < ripple.size(); ++i)
        ripple[i] = i < ripple.size() / 2 ? 4 : 5;
    // Trace: the lowest position gives 9 + 9 = 18, so 8 with carry 1; each inner position gives 4
    // + 5 + 1 = 10, so 0 with carry 1; the top gives 9 + 9 + 1 = 19, so 9, and the carry becomes a
    // new digit 1.
    ripple.front() = ripple.back() = 9;
    numbers.push_back(ripple);
    // Sizes on both sides of 4096, odd and even, large, small and a single digit.
    for (size_t n : {4096u, 4097u, 9999u, 20000u, 33u, 1u}) {
        std::vector<uint8_t> d(n);
        for (uint8_t& v : d)
            v = static_cast<uint8_t>(random() % 10);
        // A nonzero leading digit gives each number exactly n digits.
        d.back() = static_cast<uint8_t>(1 + random() % 9);
        numbers.push_back(d);
    }
    for (const std::vector<uint8_t>& d : numbers) {
        const std::vector<uint8_t> expected = Reference(d);
        EXPECT_EQ(StepDecimal(t, d), expected) << "decimal n=" << d.size();
        EXPECT_EQ(StepPacked(t, d, 0), expected) << "packed n=" << d.size();
        // For the 1- and 33-digit numbers, these counts include more bands than there are digits.
        for (int bands : {1, 3, 16, 256, 1000})
            EXPECT_EQ(StepPacked(t, d, bands), expected)
                << "packed n=" << d.size() << " bands " << bands;
    }
    const std::vector<uint8_t> grown = StepDecimal(t, ripple);
    ASSERT_EQ(grown.size(), ripple.size() + 1);
    EXPECT_EQ(grown.back(), 1);
    EXPECT_EQ(grown.front(), 8);
}

}  // namespace

#include <QFile>
#include <QTemporaryDir>

#include "model/exposureseries.h"

namespace {

// Writes a start file of five CRLF lines (candidate, 10000, lowestReport, digitLimit, output
// path), runs LychrelCalculate on it and returns the output file's contents, or empty if no output
// was written. The temporary folder is removed only after the read.
QByteArray RunSearch(const QString& candidate, int lowestReport, int digitLimit, bool* ok)
{
    EnsureEngine();
    QTemporaryDir dir;
    const QString startPath = dir.filePath("start.txt");
    const QString outputPath = dir.filePath("out.txt");
    QFile start(startPath);
    EXPECT_TRUE(start.open(QIODevice::WriteOnly));
    start.write((candidate + "\r\n10000\r\n" + QString::number(lowestReport) + "\r\n" +
                 QString::number(digitLimit) + "\r\n" + outputPath + "\r\n").toUtf8());
    start.close();
    CExposureSeries series(false);
    *ok = series.LychrelCalculate(startPath);
    QFile output(outputPath);
    if (!output.open(QIODevice::ReadOnly))
        return QByteArray();
    return output.readAll();
}

TEST(NumberExperiments, SearchReportsLongChains)
{
    bool ok = false;
    const QByteArray text = RunSearch("10", 20, 3, &ok);
    EXPECT_TRUE(ok);
    // The chain of 89 seen in KnownReverseAndAddCases: 24 iterations to the 13-digit palindrome.
    EXPECT_TRUE(text.contains("Iteration: 24 (34) -> (13 digits) 8813200023188\r\n"));
    EXPECT_TRUE(text.startsWith("NUMBER: "));
    EXPECT_TRUE(text.contains("FINISHED  - "));
}

// A missing start file and a candidate that is not all digits both fail, and the second writes no
// output.
TEST(NumberExperiments, SearchWithoutStartFileDoesNothing)
{
    CExposureSeries series(false);
    EXPECT_FALSE(series.LychrelCalculate("/nonexistent/dir/start.txt"));
    // ok starts true, so the check below shows that RunSearch overwrote it.
    bool ok = true;
    EXPECT_TRUE(RunSearch("12a", 20, 3, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

}  // namespace

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file can't be opened, so the endsWith checks fail instead of
    // reading a missing file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(NumberExperiments, SingleNumberFromCheckpointAndResume)
{
    EnsureEngine();
    QTemporaryDir dir;
    const QString startPath = dir.filePath("start.txt");
    QFile start(startPath);
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    // Six lines, the last without CRLF; the folder on the first line is not where the output goes.
    start.write("ignored/\r\n0\r\n1000\r\n0\r\n2 digits\r\n89");
    start.close();
    CExposureSeries series(false);
    ASSERT_TRUE(series.LychrelCalculateSingle(startPath));
    const QString folder = dir.path() + "/";
    // As the expectations show, outputs go beside the start file and are named by the number's
    // digit count, ten digits wide: 0000000013 for the 13-digit palindrome and 0000000003 for 187.
    EXPECT_TRUE(ReadAll(folder + "0000000013.txt")
                    .endsWith("Iteration: 24 (1000) -> (13 digits) 8813200023188\r\n"));
    // The checkpoint after the first step: 187 with iteration 1 next.
    const QByteArray checkpoint = ReadAll(folder + "0000000003.txt");
    // Every line ends in CRLF except the last, so splitting on '\n' gives six parts, with '\r'
    // kept on all but the final one.
    const QList<QByteArray> lines = checkpoint.split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], folder.toUtf8() + "\r");
    EXPECT_EQ(lines[1], "1\r");
    EXPECT_EQ(lines[2], "1000\r");
    EXPECT_EQ(lines[4], "3 digits\r");
    EXPECT_EQ(lines[5], "187");

    // Resuming from the checkpoint elsewhere reaches the same palindrome.
    QTemporaryDir other;
    const QString resumed = other.filePath("resume.txt");
    // The copy still names the first folder, yet the output is expected in `other`, beside the
    // file that is read.
    ASSERT_TRUE(QFile::copy(folder + "0000000003.txt", resumed));
    ASSERT_TRUE(series.LychrelCalculateSingle(resumed));
    EXPECT_TRUE(ReadAll(other.path() + "/0000000013.txt")
                    .endsWith("Iteration: 24 (1000) -> (13 digits) 8813200023188\r\n"));

    EXPECT_FALSE(series.LychrelCalculateSingle(other.filePath("missing.txt")));

    // The packed form with a few bands gives the same findings.
    QTemporaryDir packed;
    const QString packedStart = packed.filePath("start.txt");
    ASSERT_TRUE(QFile::copy(startPath, packedStart));
    ASSERT_TRUE(series.LychrelCalculateSingle4Bit(packedStart, 3));
    EXPECT_TRUE(ReadAll(packed.path() + "/0000000013.txt")
                    .endsWith("Iteration: 24 (1000) -> (13 digits) 8813200023188\r\n"));
    // value(5) gives an empty array if there are fewer lines, so the comparison fails.
    EXPECT_EQ(ReadAll(packed.path() + "/0000000003.txt").split('\n').value(5), "187");
    EXPECT_FALSE(series.LychrelCalculateSingle4Bit(packed.filePath("missing.txt"), 4));
}

}  // namespace
