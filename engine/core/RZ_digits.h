// Reverse-and-add on very long decimal numbers: one step adds a number to the number
// formed by its digits in reverse order. Two storage forms:
//   decimal  one byte per digit (0..9), index 0 the least significant digit;
//   packed   two digits per byte, digit i in byte i / 2, low four bits for even i, high
//            four bits for odd i.
// A sum has n or n + 1 digits; the extra digit is always 1. The tables are built once
// by the caller (RZ_BuildReversePairTables, RZ_BuildReversePackedTable) and only read.
//
// Threading: long numbers are split into bands queued on the calling thread's task list
// (C_AddTask / C_WaitTasks), so these functions must be called from a driver thread,
// never from a task. Each call keeps its band data in its own storage; calls on
// different arrays may run at once from different threads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"

// Entries of the decimal pair table (16-bit) and of the carry table (bytes).
constexpr size_t RZ_REVERSE_PAIR_ENTRIES = 16384;
// Bytes of the packed table (65536 entries of two bytes).
constexpr size_t RZ_REVERSE_PACKED_BYTES = 131072;
// Digit count from which a step is split into parallel bands.
constexpr size_t RZ_REVERSE_BAND_THRESHOLD = 4097;

// Fills the pair table (RZ_REVERSE_PAIR_ENTRIES values) and the carry table (as many
// bytes). Key hi x 256 + lo: lo = two low digits plus the incoming carry, hi = the two
// digits above; entry low byte lo mod 10, high byte (hi + (lo >= 10)) mod 10; carry 1
// when hi + (lo >= 10) >= 10. Unused keys are 0. Allocates nothing; any thread.
void RZ_BuildReversePairTables(uint16_t* pairTable, uint8_t* carryTable);

// Fills the packed table (RZ_REVERSE_PACKED_BYTES bytes), index (mirror byte x 256 +
// forward byte + carry) x 2: first byte the two result digits, second byte the outgoing
// carry. Unused entries are 0. Allocates nothing; any thread.
void RZ_BuildReversePackedTable(uint8_t* packedTable);

// Decimal form: out = digits + reverse(digits). `out` holds at least n + 1 bytes and must
// not overlap `digits`; out[n] is set to 1 only when the sum grows. Returns 1 when the
// sum has n + 1 digits, else 0 (also for n == 0 or a null pointer, nothing written).
// From RZ_REVERSE_BAND_THRESHOLD digits on it runs 256 bands on the task pool (band
// ranges in int: n must stay below 2^31 for that path, longer numbers run on one thread).
// Allocates the band carries and ends for the call; returns -1 when they cannot be had.
int RZ_MT_AddReverse(const uint8_t* digits, uint8_t* out, size_t n, const uint16_t* pairTable,
                     const uint8_t* carryTable);

// Packed form, 256 bands from RZ_REVERSE_BAND_THRESHOLD digits on (ends rounded down to
// multiples of 16 digits). `out` holds at least n / 2 + 1 bytes, no overlap. Same results
// as RZ_MT_AddReverse.
int RZ_MT_AddReverse4Bit(const uint8_t* digits, uint8_t* out, size_t n,
                         const uint8_t* packedTable);

// Packed form with `bands` bands (below 1 counts as 1); one thread when bands x 16 >= n.
int RZ_MT_AddReverse4BitThreads(const uint8_t* digits, uint8_t* out, size_t n,
                                const uint8_t* packedTable, int bands);

// True when the first n digits read the same in both directions (decimal form).
bool RZ_IsDigitPalindrome(const uint8_t* digits, size_t n);
// Packed digit access.
inline uint8_t RZ_GetPackedDigit(const uint8_t* packed, size_t i)
{
    return (i & 1) ? (packed[i >> 1] >> 4) : (packed[i >> 1] & 15);
}
inline void RZ_SetPackedDigit(uint8_t* packed, size_t i, uint8_t digit)
{
    uint8_t& b = packed[i >> 1];
    b = (i & 1) ? static_cast<uint8_t>((b & 0x0F) | (digit << 4))
                : static_cast<uint8_t>((b & 0xF0) | (digit & 15));
}

// Band tasks (digit range [yfrom, yto), band index taskidx, the call's job record in
// pdata1). They write only their own output range and their own band carry.
void RZ_Task_AddReverse1(TaskFuncParams tp);
void RZ_Task_AddReverse3Table_4Bit(TaskFuncParams tp);
