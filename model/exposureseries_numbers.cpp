// Exposure series: reverse-and-add number experiments. A driver that searches candidate
// numbers for long reverse-and-add chains and writes its findings to a text file. It uses
// none of the series' data; the digit arithmetic is the engine's (RZ_digits.h).
#include "model/exposureseries.h"

#include "engine/RZ_calc.h"
#include "engine/core/RZ_digits.h"
#include "runtime/hdrprogresswindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

// Candidate digit array size: a candidate stays below this many digits.
const int kCandidateDigits = 112;
// Iterations allowed per candidate digit.
const int kIterationsPerDigit = 17;
// Engine random seed set by every experiment driver.
const int kExperimentSeed = 305419896;

// Digits of a number stored least significant first, written most significant first.
QByteArray DigitText(const uint8_t* digits, size_t n)
{
    // Builds the text most significant digit first, e.g. stored digits {3,2,1} with n = 3 give
    // "123"; n = 0 gives an empty array.
    QByteArray text;
    text.reserve(static_cast<int>(n));
    // Counting i down from n and reading i - 1 keeps the unsigned index from wrapping below zero.
    for (size_t i = n; i > 0; --i)
        text.append(static_cast<char>('0' + digits[i - 1]));
    return text;
}

void AppendLine(QFile& file, const QByteArray& line)
{
    // Flushing after every line moves it out of QFile's buffer at once, so what a long run has
    // written so far is already handed to the operating system if the run is stopped.
    file.write(line);
    file.flush();
}

// Appends the line for a palindrome reached in iteration k to the file at path; digits()
// gives the palindrome's digits, most significant first.
template <typename Digits>
void WritePalindrome(const QString& path, qint64 k, qint64 iterations, size_t length,
                     const Digits& digits)
{
    // The same file name also serves checkpoints of this digit count, so append mode adds the
    // palindrome line after any checkpoint already there. If the file cannot be opened, nothing is
    // written. k counts from 0, so iteration k is written as k + 1.
    QFile result(path);
    if (result.open(QIODevice::WriteOnly | QIODevice::Append))
        result.write("Iteration: " + QByteArray::number(k + 1) + " (" +
                     QByteArray::number(iterations) + ") -> (" +
                     QByteArray::number(static_cast<qulonglong>(length)) + " digits) " +
                     digits() + "\r\n");
}

// Writes the checkpoint after iteration k to the file at path (folder, next iteration,
// iteration count, seconds() so far, digit count, digits()) and adds the time spent
// writing to pausedMs.
template <typename Seconds, typename Digits>
void WriteCheckpoint(const QString& path, const QString& folder, qint64 k, qint64 iterations,
                     size_t length, const Seconds& seconds, const Digits& digits,
                     qint64& pausedMs)
{
    // Times only the writing, so that span can be added to pausedMs and left out of the seconds
    // the run reports.
    QElapsedTimer writing;
    writing.start();
    HDRProgressThread::SetTitle(
        QString::asprintf("Lychrel-Iteration %lld - %f sec", k, seconds()));
    // WriteOnly truncates, so the file holds exactly one checkpoint. Its six lines are folder,
    // next iteration, iteration count, seconds, "N digits" and the digits. The single-number
    // drivers read them back by index.
    QFile checkpoint(path);
    if (checkpoint.open(QIODevice::WriteOnly)) {
        checkpoint.write(folder.toUtf8() + "\r\n" + QByteArray::number(k + 1) + "\r\n" +
                         QByteArray::number(iterations) + "\r\n" +
                         QByteArray::number(seconds()) + "\r\n" +
                         QByteArray::number(static_cast<qulonglong>(length)) + " digits\r\n" +
                         digits());
        checkpoint.close();
    }
    std::printf("Filesave: %f sec\n", writing.elapsed() / 1000.0);
    // seconds() subtracts pausedMs, so later checkpoints report time spent calculating, not time
    // spent saving.
    pausedMs += writing.elapsed();
}

}  // namespace

bool CExposureSeries::LychrelCalculate(const QString& startFile)
{
    // The seed is set first, so it is set even when the start file is then rejected.
    RZ_UI_SetRandomSeed(kExperimentSeed);

    // Start file: every value must be present and valid before anything is done.
    QFile start(startFile);
    if (!start.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Five lines are used: candidate digits, buffer size in bytes, lowest iteration index to
    // report, digit limit and output path. Any further lines are ignored.
    const QStringList lines = QString::fromUtf8(start.readAll()).split(QLatin1Char('\n'));
    start.close();
    if (lines.size() < 5)
        return false;
    const QString candidateText = lines[0].trimmed();
    bool okSize = false, okReport = false, okLimit = false;
    const qint64 bufferSize = lines[1].trimmed().toLongLong(&okSize);
    const qint64 lowestReport = lines[2].trimmed().toLongLong(&okReport);
    int digitLimit = lines[3].trimmed().toInt(&okLimit);
    const QString outputPath = lines[4].trimmed();
    // A buffer of fewer than 2 bytes cannot hold any sum. The candidate must have fewer than
    // kCandidateDigits characters so it fits the digit array with room to grow.
    if (!okSize || !okReport || !okLimit || bufferSize < 2 || outputPath.isEmpty() ||
        candidateText.isEmpty() || candidateText.size() >= kCandidateDigits)
        return false;
    // Only ASCII digits are accepted, so an inner space, a sign or any other character rejects the
    // whole file.
    for (const QChar ch : candidateText)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    // The candidate must stay below kCandidateDigits digits.
    digitLimit = std::min(digitLimit, kCandidateDigits - 1);

    // Digits are stored least significant first: "0120" becomes {0,2,1,0,...} with c = 3. c counts
    // only up to the highest non-zero digit, so leading zeros are dropped.
    uint8_t candidate[kCandidateDigits + 1] = {};
    int c = 0;
    for (int i = 0; i < candidateText.size(); ++i) {
        candidate[i] = static_cast<uint8_t>(candidateText.at(candidateText.size() - 1 - i).unicode() - '0');
        if (candidate[i])
            c = i + 1;
    }
    // An all-zero candidate has no digits to iterate and is rejected.
    if (c == 0)
        return false;

    // The lookup tables are filled once and shared by every test of this run.
    std::vector<uint16_t> pairTable(RZ_REVERSE_PAIR_ENTRIES);
    std::vector<uint8_t> carryTable(RZ_REVERSE_PAIR_ENTRIES);
    RZ_BuildReversePairTables(pairTable.data(), carryTable.data());
    const size_t size = static_cast<size_t>(bufferSize);
    uint8_t* bufferA = static_cast<uint8_t*>(std::malloc(size));
    uint8_t* bufferB = static_cast<uint8_t*>(std::malloc(size));
    // There is one flag per iteration index. Once a palindrome has been reported at iteration k,
    // later candidates that also stop at k are not written. The size covers the largest limit the
    // loop can reach (17 × 112).
    std::vector<char> reported(static_cast<size_t>(kIterationsPerDigit) * (kCandidateDigits + 1), 0);
    QFile output(outputPath);
    // free on a null pointer does nothing, so both buffers can be released whichever allocation or
    // the open failed.
    if (!bufferA || !bufferB || !output.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::free(bufferA);
        std::free(bufferB);
        return false;
    }

    // Each candidate gets 17 iterations per digit. addLowest raises the limit when the candidate
    // gains a digit.
    int limit = kIterationsPerDigit * c;
    qint64 count = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastCheckpoint = 0;

    // Reverse-and-add chain of the current candidate: reports the first palindrome when
    // it takes at least the lowest reported count of iterations and no candidate was
    // reported for that count yet.
    auto test = [&]() {
        // count is the number of candidates tested. It drives the checkpoint cadence and the
        // report lines.
        ++count;
        // Only c digits are copied. The chain then alternates between the two buffers, with a
        // holding the current number and b receiving its sum with its reverse.
        std::copy(candidate, candidate + c, bufferA);
        uint8_t* a = bufferA;
        uint8_t* b = bufferB;
        size_t length = static_cast<size_t>(c);
        for (int k = 0; k < limit; ++k) {
            // length + 1 bytes must fit because a sum can be one digit longer than its addends;
            // otherwise the chain ends without a report.
            if (length + 1 > size)  // the buffers cannot hold the next sum
                break;
            const int grew = RZ_MT_AddReverse(a, b, length, pairTable.data(), carryTable.data());
            // A negative result from the engine ends the chain without a report.
            if (grew < 0)
                break;
            length += static_cast<size_t>(grew);
            // After the swap, a holds the new sum, which the palindrome test and the report read.
            std::swap(a, b);
            if (RZ_IsDigitPalindrome(a, length)) {
                // k is zero-based, so lowestReport 10 reports chains needing 11 or more additions
                // ("Iteration: 11" and up). The flag lets only the first candidate for each count
                // appear.
                if (k >= lowestReport && !reported[static_cast<size_t>(k)]) {
                    reported[static_cast<size_t>(k)] = 1;
                    AppendLine(output, "NUMBER: " + DigitText(candidate, static_cast<size_t>(c)) +
                                           " --- Iteration: " + QByteArray::number(k + 1) +
                                           " (" + QByteArray::number(limit) + ") -> (" +
                                           QByteArray::number(static_cast<qulonglong>(length)) +
                                           " digits) " + DigitText(a, length) + "\r\n");
                }
                // The chain stops at its first palindrome, whether or not it was reported.
                break;
            }
        }
        // The clock is checked only at every 1048576th candidate, and a line is written only if
        // more than 10 s have passed since the last checkpoint line.
        if (count % 1048576 == 0 && clock.elapsed() - lastCheckpoint > 10000) {
            lastCheckpoint = clock.elapsed();
            HDRProgressThread::SetTitle(QString::asprintf("Lychrel-Count %lld", count));
            AppendLine(output, "CHECKPOINT - " + QByteArray::number(clock.elapsed() / 1000) +
                                   " sec - NUMBER: " +
                                   DigitText(candidate, static_cast<size_t>(c)) + " (" +
                                   QByteArray::number(limit) + ") -> Calced:" +
                                   QByteArray::number(count) + "/0\r\n");
        }
    };
    // Sets the digits below p to 0 and the digit at p to value.
    auto setDigits = [&](int p, int value) {
        // Keeps the digits above p, so the candidate jumps forward: with c = 4, setDigits(1, 5)
        // turns 3513 into 3550.
        std::fill(candidate, candidate + p, 0);
        candidate[p] = static_cast<uint8_t>(value);
    };
    // Adds amount to the lowest digit; a carry out of the highest digit appends a 1.
    auto addLowest = [&](int amount) {
        // Ripple carry from the lowest digit: 99 plus 1 leaves digits 0,0 and a carry that becomes
        // a new top digit, giving 100 with c = 3 and limit raised by 17. The amounts used below
        // are at most 10, so the carry out is never more than 1.
        int pos = 0;
        int carry = amount;
        while (carry && pos < c) {
            const int s = candidate[pos] + carry;
            candidate[pos] = static_cast<uint8_t>(s % 10);
            carry = s / 10;
            ++pos;
        }
        if (carry) {
            candidate[c] = 1;
            ++c;
            limit += kIterationsPerDigit;
        }
    };

    // Runs until the candidate reaches digitLimit digits. If the start candidate already has that
    // many, nothing is tested and only the FINISHED line is written.
    while (c < digitLimit) {
        const int d = candidate[c - 1];
        const int e = candidate[0];
        // Candidates that differ only in the order of digit pairs with equal sums give the
        // same first sum; the steps skip those that cannot start a new chain.
        if (e > 0 && e < d) {
            // Raises the lowest digit to equal the highest; e.g. 3412 has d = 3, e = 2 and becomes
            // 3413.
            addLowest(d - e);
            continue;
        }
        bool stepped = false;
        // Searches from the innermost low digit outward for a pair whose upper digit exceeds the
        // lower one, then jumps to that pair made equal: 3513 becomes 3550.
        if (c >= 4) {
            for (int p = c / 2 - 1; p >= 1 && !stepped; --p)
                if (candidate[c - 1 - p] > candidate[p]) {
                    setDigits(p, candidate[c - 1 - p]);
                    stepped = true;
                }
        }
        if (stepped)
            continue;
        // Adds d to the lowest digit, capped so it stays at most 9. Starting from 20 the steps are
        // 22, 24, 26, 28, then 29.
        if (d >= 2 && e <= 8) {
            addLowest(e == 0 ? d : std::min(d, 9 - e));
            continue;
        }
        // Reached with the lowest digit at 9 or the highest below 2. The first inner pair with a
        // non-zero upper digit and a lower digit of at most 8 is moved, and all digits below it
        // are cleared; e.g. 3559 (pair 5,5) becomes 3590.
        for (int p = c / 2 - 1; p >= 1 && !stepped; --p) {
            const int mirror = candidate[c - 1 - p];
            const int low = candidate[p];
            if (mirror != 0 && low <= 8) {
                setDigits(p, mirror > low ? mirror : std::min(low + mirror, 9));
                stepped = true;
            }
        }
        if (stepped)
            continue;
        // small holds when no digit pair sums above 9, and for an odd length twice the middle
        // digit does not either, so the first addition would have no carry.
        bool small = d + e <= 9;
        for (int p = 1; p <= c / 2 - 1 && small; ++p)
            small = candidate[p] + candidate[c - 1 - p] <= 9;
        if (small && (c & 1) && c >= 3)
            small = 2 * candidate[c / 2] <= 9;
        if (small) {
            // Makes the outer pair sum exactly 10: 10 has d = 1, e = 0 and jumps to 19.
            addLowest(10 - d - e);
            continue;
        }
        // Only candidates that passed every skip rule above run a chain; e.g. 19 is tested, then
        // the search moves on to 20.
        test();
        addLowest(1);
    }

    AppendLine(output, "FINISHED  - " + QByteArray::number(clock.elapsed() / 1000.0) +
                           " sec -> Calced:" + QByteArray::number(count) + "/0\r\n");
    HDRProgressThread::AddMessage(3, 1.0f);
    std::free(bufferA);
    std::free(bufferB);
    return true;
}

namespace
{

// Checkpoint interval of the single-number iteration by the number's digit count.
qint64 CheckpointInterval(size_t digits)
{
    // Maps a digit count to how many digit growths pass between checkpoints: 150 digits give 100,
    // 30000 give 25000.
    if (digits <= 9)
        return 1;
    if (digits <= 99)
        return 10;
    if (digits <= 999)
        return 100;
    if (digits <= 9999)
        return 1000;
    if (digits < 25000)
        return 10000;
    return 25000;
}

}  // namespace

bool CExposureSeries::LychrelCalculateSingle(const QString& checkpointFile)
{
    RZ_UI_SetRandomSeed(kExperimentSeed);

    QFile in(checkpointFile);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Reads the layout WriteCheckpoint writes. The folder line and the "N digits" line are not
    // used: results go next to the checkpoint file itself, and the digits are counted again.
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    if (lines.size() < 6)
        return false;
    // Findings go next to the checkpoint file.
    const QString folder = QFileInfo(checkpointFile).absolutePath() + QLatin1Char('/');
    bool okFirst = false, okSize = false, okElapsed = false;
    const qint64 first = lines[1].trimmed().toLongLong(&okFirst);
    const qint64 iterations = lines[2].trimmed().toLongLong(&okSize);
    const double elapsedBefore = lines[3].trimmed().toDouble(&okElapsed);
    const QByteArray number = lines[5].trimmed();
    // iterations is both the end of the iteration range and the byte size of each buffer, so the
    // number needs at least one spare byte to grow.
    if (!okFirst || !okSize || !okElapsed || first < 0 || iterations < 2 ||
        number.size() + 1 > iterations)
        return false;

    const size_t size = static_cast<size_t>(iterations);
    // The buffers are zero-filled, so every byte past the number's digits starts at 0.
    uint8_t* a = static_cast<uint8_t*>(std::calloc(size, 1));
    uint8_t* b = static_cast<uint8_t*>(std::calloc(size, 1));
    if (!a || !b) {
        std::free(a);
        std::free(b);
        return false;
    }
    size_t length = 0;
    for (int i = 0; i < number.size(); ++i) {
        const char ch = number.at(number.size() - 1 - i);
        // Unlike the 4-bit variant, a non-digit character is taken as 0 instead of rejecting the
        // file. length still stops at the highest non-zero digit.
        a[i] = (ch >= '0' && ch <= '9') ? static_cast<uint8_t>(ch - '0') : 0;
        if (a[i])
            length = static_cast<size_t>(i) + 1;
    }
    if (length == 0) {
        std::free(a);
        std::free(b);
        return false;
    }

    std::vector<uint16_t> pairTable(RZ_REVERSE_PAIR_ENTRIES);
    std::vector<uint8_t> carryTable(RZ_REVERSE_PAIR_ENTRIES);
    RZ_BuildReversePairTables(pairTable.data(), carryTable.data());
    qint64 interval = CheckpointInterval(length);
    // growth counts digit growths since the last checkpoint point. It is 0 at the start and after
    // each reset, and stays 0 through iterations without growth.
    qint64 growth = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 pausedMs = 0;  // time spent writing checkpoints, left out of the count
    // Adds the seconds stored in the checkpoint, so the reported time runs on across resumed runs.
    auto seconds = [&]() { return elapsedBefore + (clock.elapsed() - pausedMs) / 1000.0; };
    auto fileFor = [&](size_t digits) {
        // Names a file by digit count padded to ten digits, e.g. 150 digits give "0000000150.txt",
        // so files sort by length.
        return folder + QString::asprintf("%010lld.txt", static_cast<long long>(digits));
    };
    // Reads b, which holds the newest sum until the swap at the end of the iteration.
    auto plainText = [&]() { return DigitText(b, length); };

    // Each pass writes the sum of a and its reverse into b. The palindrome test and saving use b,
    // and the swap then makes b the next a; swapping earlier would save the old number.
    for (qint64 k = first; k < iterations; ++k) {
        if (length + 1 > size)  // the buffers cannot hold the next sum
            break;
        const int grew = RZ_MT_AddReverse(a, b, length, pairTable.data(), carryTable.data());
        if (grew < 0)
            break;
        // Only a growth of one digit is counted. With interval 10, the tenth growth sets growth
        // back to 0, which lets the next test write a checkpoint.
        if (grew == 1) {
            ++length;
            if (++growth >= interval)
                growth = 0;
            interval = CheckpointInterval(length);
        }
        if (RZ_IsDigitPalindrome(b, length)) {
            WritePalindrome(fileFor(length), k, iterations, length, plainText);
            break;
        }
        // While growth is 0 this condition holds on every iteration, but the existence test allows
        // at most one checkpoint per digit count. The last iteration also saves unless a file for
        // that count exists.
        if ((growth == 0 || k == iterations - 1) && !QFile::exists(fileFor(length))) {
            WriteCheckpoint(fileFor(length), folder, k, iterations, length, seconds, plainText,
                            pausedMs);
        }
        std::swap(a, b);
    }
    HDRProgressThread::AddMessage(3, 1.0f);
    std::free(a);
    std::free(b);
    return true;
}

bool CExposureSeries::LychrelCalculateSingle4Bit(const QString& checkpointFile, int bands)
{
    RZ_UI_SetRandomSeed(kExperimentSeed);
    // bands below 1 becomes 1. It is passed to the threaded addition and printed as the thread
    // count.
    if (bands < 1)
        bands = 1;
    std::printf("Threads: %d \r\n", bands);

    HDRProgressThread::SetTitle(QStringLiteral("Load..."));
    QFile in(checkpointFile);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    if (lines.size() < 6)
        return false;
    const QString folder = QFileInfo(checkpointFile).absolutePath() + QLatin1Char('/');
    bool okFirst = false, okSize = false, okElapsed = false;
    const qint64 first = lines[1].trimmed().toLongLong(&okFirst);
    const qint64 iterations = lines[2].trimmed().toLongLong(&okSize);
    const double elapsedBefore = lines[3].trimmed().toDouble(&okElapsed);
    const QByteArray number = lines[5].trimmed();
    if (!okFirst || !okSize || !okElapsed || first < 0 || iterations < 2 ||
        number.size() + 1 > iterations)
        return false;
    // Unlike LychrelCalculateSingle, any non-digit character rejects the file here.
    for (const char ch : number)
        if (ch < '0' || ch > '9')
            return false;

    // size bytes per buffer, as in the decimal form (room for twice as many digits).
    const size_t size = static_cast<size_t>(iterations);
    uint8_t* a = static_cast<uint8_t*>(std::calloc(size, 1));
    uint8_t* b = static_cast<uint8_t*>(std::calloc(size, 1));
    if (!a || !b) {
        std::free(a);
        std::free(b);
        return false;
    }
    HDRProgressThread::SetTitle(QStringLiteral("Convert..."));
    size_t length = 0;
    for (int i = 0; i < number.size(); ++i) {
        if (i % 1048576 == 0)
            HDRProgressThread::SetTitle(QString::asprintf("Convert... %d", i));
        const uint8_t digit = static_cast<uint8_t>(number.at(number.size() - 1 - i) - '0');
        // Stores digit i, least significant first, in the engine's packed form.
        RZ_SetPackedDigit(a, static_cast<size_t>(i), digit);
        if (digit)
            length = static_cast<size_t>(i) + 1;
    }
    if (length == 0) {
        std::free(a);
        std::free(b);
        return false;
    }
    // Unpacks n digits into text, most significant first, as DigitText does for one digit per
    // byte.
    auto digitText = [](const uint8_t* packed, size_t n) {
        QByteArray text;
        text.reserve(static_cast<int>(n));
        for (size_t i = n; i > 0; --i)
            text.append(static_cast<char>('0' + RZ_GetPackedDigit(packed, i - 1)));
        return text;
    };
    // Compares digit i with digit n - 1 - i over the first half; n of 0 or 1 counts as a
    // palindrome.
    auto palindrome = [](const uint8_t* packed, size_t n) {
        for (size_t i = 0; i < n / 2; ++i)
            if (RZ_GetPackedDigit(packed, i) != RZ_GetPackedDigit(packed, n - 1 - i))
                return false;
        return true;
    };

    std::vector<uint8_t> packedTable(RZ_REVERSE_PACKED_BYTES);
    RZ_BuildReversePackedTable(packedTable.data());
    HDRProgressThread::SetTitle(QStringLiteral("Start..."));
    qint64 interval = CheckpointInterval(length);
    qint64 growth = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 pausedMs = 0;
    auto seconds = [&]() { return elapsedBefore + (clock.elapsed() - pausedMs) / 1000.0; };
    auto fileFor = [&](size_t digits) {
        return folder + QString::asprintf("%010lld.txt", static_cast<long long>(digits));
    };
    auto packedText = [&]() { return digitText(b, length); };

    for (qint64 k = first; k < iterations; ++k) {
        // Packed storage holds two digits per byte, so the stop test uses length / 2 rather than
        // length.
        if (length / 2 + 1 >= size)  // the buffers cannot hold the next sum
            break;
        const int grew = RZ_MT_AddReverse4BitThreads(a, b, length, packedTable.data(), bands);
        if (grew < 0)
            break;
        if (grew == 1) {
            ++length;
            if (++growth >= interval)
                growth = 0;
            interval = CheckpointInterval(length);
        }
        const qint64 done = k - first + 1;
        // Every 100 iterations the title shows the iterations done in this run and their rate.
        // This clock still includes the time spent writing checkpoints.
        if (done % 100 == 0) {
            const double elapsed = clock.elapsed() / 1000.0;
            HDRProgressThread::SetTitle(QString::asprintf(
                "Lychrel-It(%d): %lld - I/sec: %6.2f", bands, done,
                elapsed > 0.0 ? done / elapsed : 0.0));
        }
        if (palindrome(b, length)) {
            WritePalindrome(fileFor(length), k, iterations, length, packedText);
            break;
        }
        // Besides the growth and last-iteration cases, a checkpoint is also attempted at k =
        // 9999999, 19999999 and so on. It is still skipped if a file for this digit count exists.
        if ((growth == 0 || k == iterations - 1 || k % 10000000 == 9999999) &&
            !QFile::exists(fileFor(length))) {
            WriteCheckpoint(fileFor(length), folder, k, iterations, length, seconds, packedText,
                            pausedMs);
        }
        // The swap comes after saving, since packedText reads b.
        std::swap(a, b);
    }
    HDRProgressThread::AddMessage(3, 1.0f);
    std::free(a);
    std::free(b);
    return true;
}
