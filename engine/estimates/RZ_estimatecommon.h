// Pieces shared by the optimiser estimates and the quality estimates (internal): the
// fixed-point band sums, the constants of the noise measures, the sampling grid and the
// Laplacian response of RGB16 channel sums.
#pragma once

#include <cstdint>

namespace RZ_estimate {

// Float terms are summed per row in double and added to the band's sum as fixed-point
// integers with 32 fraction bits; integer addition does not depend on how rows are grouped
// into bands, and 128 bits hold any picture the engine accepts.
__extension__ typedef unsigned __int128 FixSum;
const double kFixScale = 4294967296.0;

inline FixSum ToFix(double rowSum)
{
    return rowSum > 0.0 ? (FixSum)(rowSum * kFixScale) : (FixSum)0;
}

inline double FromFix(FixSum sum)
{
    return (double)sum / kFixScale;
}

const float kThird = 0.33333f;          // mean of three channels
const float kToFloat = 1.5259022e-05f;  // 1 / 65535
const float kSqrtHalfPi = 1.2533141f;   // mean |Laplacian| to standard deviation
const int kMaxBands = 32;               // band slots of a call's record

inline bool ValidPicture(int width, int height, const unsigned short* picture)
{
    return picture && width > 0 && height > 0;
}

inline int IntAbs(int v)
{
    return v < 0 ? -v : v;
}

inline int ChannelSum(const uint16_t* p)
{
    return (int)p[0] + (int)p[1] + (int)p[2];
}

// First row at or after `from` on the grid origin, origin + step, ...
inline int GridStart(int from, int origin, int step)
{
    const int y = from < origin ? origin : from;
    const int r = (y - origin) % step;
    return r ? y + step - r : y;
}

// Laplacian response 4C - 2(N + S + E + W) + (NW + NE + SW + SE) of channel sums at column
// x (up and down are the neighbouring rows, RGB16).
inline int Laplace3(const uint16_t* up, const uint16_t* row, const uint16_t* down, int x)
{
    const int l = 3 * (x - 1), c = 3 * x, r = 3 * (x + 1);
    return 4 * ChannelSum(row + c) -
           2 * (ChannelSum(up + c) + ChannelSum(down + c) + ChannelSum(row + l) +
                ChannelSum(row + r)) +
           (ChannelSum(up + l) + ChannelSum(up + r) + ChannelSum(down + l) +
            ChannelSum(down + r));
}

}  // namespace RZ_estimate
