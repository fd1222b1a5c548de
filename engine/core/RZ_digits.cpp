// Reverse-and-add steps on long decimal numbers (see RZ_digits.h).
#include "core/RZ_digits.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/RZ_tasks.h"

namespace
{

// Band count of the parallel paths; RZ_MT_AddReverse keeps its band ends in a stack array of this
// size.
const int kBands = 256;

// Data of one call, shared read-only by its band tasks (pdata1); each band writes only
// its own output range and its own carry byte.
struct ReverseJob {
    const uint8_t* digits;
    uint8_t* out;
    size_t n;
    // Used by the decimal path only; packed jobs leave it and carryTable null.
    const uint16_t* pairTable;
    const uint8_t* carryTable;
    // Used by the packed path only.
    const uint8_t* packedTable;
    // One byte per band, set by RunBands for the call and reset to null afterwards; band b stores
    // the carry out of its last digit here.
    uint8_t* bandCarries;
};

// Decimal form over [from, to): two digits per table lookup, the rest one at a time.
uint8_t AddReverseRange(const uint8_t* d, uint8_t* out, size_t n, size_t from, size_t to,
                        const uint16_t* pair, const uint8_t* carries)
{
    // Every band starts with carry 0; RunBands adds the carry it returns back in at the first
    // digit of the next band.
    unsigned carry = 0;
    size_t i = from;
    for (; i + 1 < to; i += 2) {
        const unsigned lo = d[i] + d[n - 1 - i] + carry;
        const unsigned hi = d[i + 1] + d[n - 2 - i];
        // lo is at most 9 + 9 + 1 = 19 and hi at most 18, so the key stays inside the 0..20 x
        // 0..20 part that the table fills. Example: digit 7, mirror 8, carry 1 give lo 16; digits
        // 4 and 5 give hi 9; the entry yields digits 6 and 0 and carry 1, because 9 + 1 = 10.
        const unsigned key = hi * 256u + lo;
        const uint16_t entry = pair[key];
        out[i] = static_cast<uint8_t>(entry & 0xFF);
        out[i + 1] = static_cast<uint8_t>(entry >> 8);
        carry = carries[key];
    }
    // Runs at most once, for the odd digit of an odd-length range.
    for (; i < to; ++i) {
        const unsigned s = d[i] + d[n - 1 - i] + carry;
        out[i] = static_cast<uint8_t>(s % 10);
        carry = s >= 10 ? 1 : 0;
    }
    return static_cast<uint8_t>(carry);
}

// Packed form over [from, to) with `from` even: whole output bytes through the packed
// table, a last odd digit on its own.
uint8_t AddReverseRangePacked(const uint8_t* d, uint8_t* out, size_t n, size_t from, size_t to,
                              const uint8_t* table)
{
    unsigned carry = 0;
    size_t i = from;
    for (; i + 1 < to; i += 2) {
        // i + 1 < n keeps m at least 1. For odd m, digits m and m - 1 share byte m / 2 in the
        // needed order. For even m (then at least 2) they sit in two bytes and are spliced
        // together.
        const size_t m = n - 1 - i;  // mirror of digit i; m - 1 mirrors digit i + 1
        unsigned mirror;
        if (m & 1)
            mirror = d[m >> 1];  // high half digit m, low half digit m - 1
        else
            mirror = ((d[m >> 1] & 15u) << 4) | (d[(m - 1) >> 1] >> 4);
        // The carry is added to the forward byte's low digit (at most 9 + 1, still inside its four
        // bits), which matches the table's index layout. Whole output bytes are written, so `from`
        // must be even and no two bands may share a byte.
        const size_t index = (static_cast<size_t>(mirror) * 256u + d[i >> 1] + carry) * 2u;
        out[i >> 1] = table[index];
        carry = table[index + 1];
    }
    // Only an odd last digit reaches this loop; RZ_SetPackedDigit keeps the other half of its
    // byte.
    for (; i < to; ++i) {
        const unsigned s = RZ_GetPackedDigit(d, i) + RZ_GetPackedDigit(d, n - 1 - i) + carry;
        RZ_SetPackedDigit(out, i, static_cast<uint8_t>(s % 10));
        carry = s >= 10 ? 1 : 0;
    }
    return static_cast<uint8_t>(carry);
}

// Adds 1 at position `pos` of a number of `length` digits and ripples it upwards; a
// carry out of the highest digit appends a digit 1. Returns the new length.
size_t RippleDecimal(uint8_t* out, size_t length, size_t pos)
{
    // Example: digits 9, 9, 3 (low digit first) with pos 0 become 0, 0, 4 and the length stays.
    // When every digit up to length is 9, the new top digit 1 goes into out[length], which must
    // exist.
    while (pos < length && out[pos] == 9)
        out[pos++] = 0;
    if (pos < length) {
        ++out[pos];
        return length;
    }
    out[length] = 1;
    return length + 1;
}

size_t RipplePacked(uint8_t* out, size_t length, size_t pos)
{
    while (pos < length && RZ_GetPackedDigit(out, pos) == 9)
        RZ_SetPackedDigit(out, pos++, 0);
    if (pos < length) {
        RZ_SetPackedDigit(out, pos, static_cast<uint8_t>(RZ_GetPackedDigit(out, pos) + 1));
        return length;
    }
    RZ_SetPackedDigit(out, length, 1);
    return length + 1;
}

// Runs the bands [0, ends[0]), [ends[0], ends[1]), ... as tasks, then repairs the band
// carries from the highest band down. Returns 1 when the number grew, -1 when the band
// carries could not be allocated.
int RunBands(ReverseJob& job, const int* ends, int bands, RZ_TaskFunc task, bool packed)
{
    // calloc, so bands skipped below as empty keep carry 0.
    uint8_t* carries = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(bands), 1));
    if (!carries)
        return -1;
    job.bandCarries = carries;
    int start = 0;
    for (int b = 0; b < bands; ++b) {
        // A band whose end does not pass the previous end is empty and is not queued.
        if (ends[b] > start) {
            TaskFuncParams tp;
            std::memset(&tp, 0, sizeof(tp));
            tp.yfrom = start;
            tp.yto = ends[b];
            tp.taskidx = b;
            tp.taskcount = bands;
            tp.pdata1 = &job;
            // A band the pool refuses runs here: a step must always be whole.
            if (!RZ_TryAddTask(task, tp))
                task(tp);
        }
        start = ends[b];
    }
    // The band carries are read only after every task has finished.
    C_WaitTasks();
    size_t length = job.n;
    // Each band carry becomes +1 at ends[b], the first digit of the next band, and ripples
    // upwards. The top band's carry lands at n and appends the digit 1. Because the bands are
    // worked from the top down, that digit is already in place when lower ripples run, so they
    // stop at it.
    for (int b = bands - 1; b >= 0; --b)
        if (carries[b])
            length = packed ? RipplePacked(job.out, length, static_cast<size_t>(ends[b]))
                            : RippleDecimal(job.out, length, static_cast<size_t>(ends[b]));
    std::free(carries);
    job.bandCarries = nullptr;
    // job.n is the starting length, so a ripple past the top digit shows up as growth.
    return length > job.n ? 1 : 0;
}

int AddReversePacked(const uint8_t* digits, uint8_t* out, size_t n, const uint8_t* table,
                     int bands)
{
    if (!digits || !out || !table || n == 0)
        return 0;
    if (bands < 1)
        bands = 1;
    // Ranges of 16 or fewer digits per band, and numbers too long for int band ends, run in one
    // range on this thread.
    if (static_cast<size_t>(bands) * 16u >= n || n > static_cast<size_t>(INT_MAX)) {
        if (AddReverseRangePacked(digits, out, n, 0, n, table)) {
            RZ_SetPackedDigit(out, n, 1);
            return 1;
        }
        return 0;
    }
    int* ends = static_cast<int*>(std::malloc(sizeof(int) * static_cast<size_t>(bands)));
    if (!ends)
        return -1;
    for (int b = 0; b < bands; ++b) {
        // Ends are rounded down to multiples of 16 digits, so every band starts on a whole byte;
        // the last band ends exactly at n. Example: n = 10000 with 256 bands gives ends 32, 64,
        // 112, ..., 10000.
        const size_t end = (static_cast<size_t>(b) + 1) * n / static_cast<size_t>(bands);
        ends[b] = static_cast<int>(b == bands - 1 ? n : (end & ~static_cast<size_t>(15)));
    }
    ReverseJob job = {digits, out, n, nullptr, nullptr, table, nullptr};
    const int result = RunBands(job, ends, bands, RZ_Task_AddReverse3Table_4Bit, true);
    std::free(ends);
    return result;
}

}  // namespace

void RZ_BuildReversePairTables(uint16_t* pairTable, uint8_t* carryTable)
{
    if (!pairTable || !carryTable)
        return;
    std::memset(pairTable, 0, RZ_REVERSE_PAIR_ENTRIES * sizeof(uint16_t));
    std::memset(carryTable, 0, RZ_REVERSE_PAIR_ENTRIES);
    // hi and lo run to 20, which covers the largest values AddReverseRange forms (lo 19, hi 18).
    // Keys outside this range stay 0.
    for (unsigned hi = 0; hi <= 20; ++hi)
        for (unsigned lo = 0; lo <= 20; ++lo) {
            const unsigned key = hi * 256u + lo;
            const unsigned upper = hi + (lo >= 10 ? 1u : 0u);
            pairTable[key] = static_cast<uint16_t>((lo % 10) | ((upper % 10) << 8));
            carryTable[key] = upper >= 10 ? 1 : 0;
        }
}

void RZ_BuildReversePackedTable(uint8_t* packedTable)
{
    if (!packedTable)
        return;
    std::memset(packedTable, 0, RZ_REVERSE_PACKED_BYTES);
    for (unsigned mh = 0; mh <= 9; ++mh)
        for (unsigned ml = 0; ml <= 9; ++ml)
            for (unsigned fh = 0; fh <= 9; ++fh)
                for (unsigned fl = 0; fl <= 9; ++fl)
                    for (unsigned c = 0; c <= 1; ++c) {
                        // Example: forward byte 0x48 (digit i is 8, digit i + 1 is 4) and mirror
                        // byte 0x35 (digit m is 3, digit m - 1 is 5) with carry 1. first = 12 and
                        // second = 4 + 5 + 1 = 10, so the entry byte is 0x02 and the carry is 1.
                        const unsigned first = fl + mh + c;
                        const unsigned second = fh + ml + (first >= 10 ? 1u : 0u);
                        const size_t index =
                            ((mh * 16u + ml) * 256u + (fh * 16u + fl) + c) * 2u;
                        packedTable[index] =
                            static_cast<uint8_t>((first % 10) + 16u * (second % 10));
                        packedTable[index + 1] = second >= 10 ? 1 : 0;
                    }
}

int RZ_MT_AddReverse(const uint8_t* digits, uint8_t* out, size_t n, const uint16_t* pairTable,
                     const uint8_t* carryTable)
{
    if (!digits || !out || !pairTable || !carryTable || n == 0)
        return 0;
    // Below the threshold, and above INT_MAX where int band ends cannot hold n, the sum runs in
    // one range on this thread; a carry out then writes the extra digit directly.
    if (n < RZ_REVERSE_BAND_THRESHOLD || n > static_cast<size_t>(INT_MAX)) {
        if (AddReverseRange(digits, out, n, 0, n, pairTable, carryTable)) {
            out[n] = 1;
            return 1;
        }
        return 0;
    }
    // Decimal bands need no alignment: ends are (b + 1) x n / 256, e.g. 19, 39, 58 for n = 5000,
    // and the last is exactly n.
    int ends[kBands];
    for (int b = 0; b < kBands; ++b)
        ends[b] = static_cast<int>(b == kBands - 1
                                       ? n
                                       : (static_cast<size_t>(b) + 1) * n / kBands);
    ReverseJob job = {digits, out, n, pairTable, carryTable, nullptr, nullptr};
    return RunBands(job, ends, kBands, RZ_Task_AddReverse1, false);
}

int RZ_MT_AddReverse4Bit(const uint8_t* digits, uint8_t* out, size_t n,
                         const uint8_t* packedTable)
{
    if (n < RZ_REVERSE_BAND_THRESHOLD)
        return AddReversePacked(digits, out, n, packedTable, 1 << 30);
    return AddReversePacked(digits, out, n, packedTable, kBands);
}

int RZ_MT_AddReverse4BitThreads(const uint8_t* digits, uint8_t* out, size_t n,
                                const uint8_t* packedTable, int bands)
{
    // No digit threshold here: only AddReversePacked's bands x 16 >= n test decides between one
    // thread and bands.
    return AddReversePacked(digits, out, n, packedTable, bands);
}

bool RZ_IsDigitPalindrome(const uint8_t* digits, size_t n)
{
    if (!digits)
        return false;
    // Only the lower half is compared, so a middle digit is never checked; n of 0 or 1 gives true.
    for (size_t i = 0; i < n / 2; ++i)
        if (digits[i] != digits[n - 1 - i])
            return false;
    return true;
}

void RZ_Task_AddReverse1(TaskFuncParams tp)
{
    ReverseJob* job = static_cast<ReverseJob*>(tp.pdata1);
    // Writes only out[yfrom..yto) and this band's slot of bandCarries; everything else in the job
    // is only read.
    job->bandCarries[tp.taskidx] =
        AddReverseRange(job->digits, job->out, job->n, static_cast<size_t>(tp.yfrom),
                        static_cast<size_t>(tp.yto), job->pairTable, job->carryTable);
}

void RZ_Task_AddReverse3Table_4Bit(TaskFuncParams tp)
{
    ReverseJob* job = static_cast<ReverseJob*>(tp.pdata1);
    // The band ranges come from AddReversePacked with even starts, as AddReverseRangePacked
    // requires.
    job->bandCarries[tp.taskidx] =
        AddReverseRangePacked(job->digits, job->out, job->n, static_cast<size_t>(tp.yfrom),
                              static_cast<size_t>(tp.yto), job->packedTable);
}
