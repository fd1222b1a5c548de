// Fingerprints of buffers and of the engine's calculation settings.
#include "core/RZ_fingerprint.h"

#include <cstring>
#include <new>
#include <vector>

#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

namespace {

// Odd 64-bit multipliers of every mixing step; changing any of them changes every fingerprint, so
// results kept under the old values would no longer match.
constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;

// Pieces of a buffer hashed on their own by RZ_MT_FingerprintBuffers.
constexpr size_t kPieceBytes = size_t(1) << 20;

// bits must be 1..63: 0 would shift v right by 64, which C++ leaves undefined. The calls here use
// 1, 7, 11, 12, 18, 27 and 31.
inline uint64_t Rotate(uint64_t v, int bits)
{
    return (v << bits) | (v >> (64 - bits));
}

// memcpy allows any alignment of p. The word is read in the host's byte order, so equal values are
// only promised on hosts of the same byte order.
inline uint64_t Load64(const unsigned char* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// One lane step: the new word is multiplied in, then rotated and multiplied again, so each word
// depends on everything before it in its lane.
inline uint64_t Mix(uint64_t acc, uint64_t value)
{
    acc += value * kPrime2;
    return Rotate(acc, 31) * kPrime1;
}

// Final xor-shift and multiply rounds, so that a change of any input bit spreads over all 64 bits
// of the result.
inline uint64_t Avalanche(uint64_t h)
{
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

// Fingerprint continued with one value of a setting (its bytes).
template <class T>
void AddValue(uint64_t& h, const T& value)
{
    // Hashes the object's bytes as stored. For an array global such as RZ_arrayrandomseed, T is
    // the array type, so the whole array is hashed. A type of another width gives another
    // fingerprint.
    h = RZ_FingerprintBytes(&value, sizeof(value), h);
}

}  // namespace

// Stripes of 32 bytes feed four lanes, then whole 8-byte words, then single tail bytes. Example:
// 40 bytes give one stripe, one word and no tail byte. With 0 bytes only seed + kPrime3 is
// avalanched.
uint64_t RZ_FingerprintBytes(const void* data, size_t bytes, uint64_t seed)
{
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* const end = p + bytes;
    uint64_t h;
    // At least 32 bytes keeps end - 32 inside the buffer and gives the do-while loop a full first
    // stripe.
    if (bytes >= 32) {
        // Four independent lanes over 32-byte stripes keep the multiplier busy.
        uint64_t a = seed + kPrime1 + kPrime2, b = seed + kPrime2, c = seed, d = seed - kPrime1;
        const unsigned char* const last = end - 32;
        do {
            a = Mix(a, Load64(p));
            b = Mix(b, Load64(p + 8));
            c = Mix(c, Load64(p + 16));
            d = Mix(d, Load64(p + 24));
            p += 32;
        } while (p <= last);
        h = Rotate(a, 1) + Rotate(b, 7) + Rotate(c, 12) + Rotate(d, 18);
        for (uint64_t lane : {a, b, c, d})
            h = (h ^ Mix(0, lane)) * kPrime1 + kPrime4;
    } else {
        h = seed + kPrime3;
    }
    // The length is folded in, so two inputs whose stripes and words agree but whose lengths
    // differ still give different values.
    h += (uint64_t)bytes;
    for (; p + 8 <= end; p += 8)
        h = Rotate(h ^ Mix(0, Load64(p)), 27) * kPrime1 + kPrime4;
    for (; p < end; ++p)
        h = Rotate(h ^ (*p * kPrime3), 11) * kPrime1;
    return Avalanche(h);
}

uint64_t RZ_MT_FingerprintBuffers(int count, const void* const* buffers, const size_t* bytes,
                                  uint64_t seed)
{
    struct Piece {
        const unsigned char* data;
        size_t bytes;
    };
    std::vector<Piece> pieces;
    uint64_t h = seed;
    try {
        for (int i = 0; i < count; ++i) {
            // Each buffer's length goes into h before its bytes, so the split points count:
            // buffers "ab","c" and "a","bc" give different values. A null buffer adds length 0.
            const size_t n = buffers[i] ? bytes[i] : 0;
            AddValue(h, (uint64_t)n);
            const auto* data = static_cast<const unsigned char*>(buffers[i]);
            // Example: a buffer of 2.5 MiB becomes pieces of 1 MiB, 1 MiB and 0.5 MiB, in that
            // order.
            for (size_t at = 0; at < n; at += kPieceBytes)
                pieces.push_back({data + at, n - at < kPieceBytes ? n - at : kPieceBytes});
        }
    } catch (const std::bad_alloc&) {
        // Without room for the list: the buffers one after the other on this thread.
        for (int i = 0; i < count; ++i)
            if (buffers[i])
                h = RZ_FingerprintBytes(buffers[i], bytes[i], h);
        return h;
    }
    // Each piece is hashed from seed 0 into its own slot, so the order in which bands finish
    // cannot change the combined value.
    std::vector<uint64_t> values(pieces.size());
    const int rows = (int)pieces.size();
    // The band count is capped at the piece count, so no band is asked for when there are fewer
    // pieces than threads.
    RZ_ForRowBands(rows, RZ_idealThreadCount < rows ? RZ_idealThreadCount : rows, [&](int first, int last) {
        for (int k = first; k < last; ++k)
            values[(size_t)k] = RZ_FingerprintBytes(pieces[(size_t)k].data, pieces[(size_t)k].bytes, 0);
    });
    // With no pieces (every buffer null or empty) h holds only the lengths. Otherwise the
    // per-piece values are hashed in piece order, seeded with h.
    return values.empty() ? h : RZ_FingerprintBytes(values.data(), values.size() * sizeof(uint64_t), h);
}

// Starts from seed 0 and adds each setting in a fixed order. Adding, removing or reordering a line
// changes every fingerprint, so kept results stop matching.
uint64_t RZ_UI_GetCalculationSettingsFingerprint()
{
    uint64_t h = 0;
    // Threads and the calculation route.
    AddValue(h, RZ_idealThreadCount);
    AddValue(h, RZ_idealThreadMultiplier);
    AddValue(h, RZ_useMultithreadingMode);
    AddValue(h, RZ_calcmode);
    AddValue(h, RZ_calcforcemode);
    AddValue(h, RZ_maxmemallocsize);
    AddValue(h, RZ_pixelperkernelpack);
    // Sizes.
    AddValue(h, RZ_PreviewSize);
    AddValue(h, RZ_PreviewScaleMode);
    AddValue(h, RZ_previewscalefactor);
    AddValue(h, RZ_heatmapmode);
    // Quality, windows, blur and normalisation.
    AddValue(h, RZ_kernel_exponent);
    AddValue(h, RZ_loopstep);
    AddValue(h, RZ_calculationquality);
    AddValue(h, RZ_kernelsamplerate);
    AddValue(h, RZ_blurmode);
    AddValue(h, RZ_hdrnormalizemode);
    AddValue(h, RZ_focusnormalizemode);
    AddValue(h, RZ_IntegralHDRMultiplier);
    AddValue(h, RZ_IntegralHDRFusionMetric);
    AddValue(h, RZ_isHDRLuminanceBalanceNeeded);
    AddValue(h, RZ_latitude_optimize_exponent);
    AddValue(h, RZ_alignmeshsmooth);
    AddValue(h, RZ_alignmultipassmode);
    AddValue(h, RZ_deghostlocalmode);
    AddValue(h, RZ_deghostlocalmethod);
    AddValue(h, RZ_BrushTypeMode);
    AddValue(h, RZ_PainterPanoramaMode);
    AddValue(h, RZ_panoramamode);
    AddValue(h, RZ_DB_size);
    AddValue(h, RZ_DB_kerneldivstep);
    AddValue(h, RZ_hdrgammavalue);
    AddValue(h, RZ_loadedishdrmode);
    AddValue(h, RZ_compressionLevel);
    AddValue(h, RZ_bufferCompressionMode);
    // Tone mapping.
    AddValue(h, RZ_tm3diterations);
    AddValue(h, RZ_TonemappingMultipleMode);
    AddValue(h, RZ_TMEdgeProtectExponent);
    AddValue(h, RZ_TMEdgeProtectExponentSlider);
    AddValue(h, RZ_AdaptiveLumPerPixelMode);
    AddValue(h, RZ_ToneMappingStyleMode);
    AddValue(h, RZ_ToneMappingStyleIterations);
    AddValue(h, RZ_ToneMappingStyleSoftness);
    AddValue(h, RZ_ToneMappingStyleSoftpow);
    AddValue(h, RZ_ToneMappingStyleDetail);
    AddValue(h, RZ_ToneMappingStyleBrightness);
    AddValue(h, RZ_ToneMappingStyleBrillance);
    AddValue(h, RZ_ToneMappingStyleShadows);
    AddValue(h, RZ_ToneMappingStyleLights);
    AddValue(h, RZ_ToneMappingStyleNormShadows);
    AddValue(h, RZ_ToneMappingStyleNormLights);
    AddValue(h, RZ_ToneMappingStyleAura);
    AddValue(h, RZ_ToneMappingStyleColor);
    // Point of interest, luminance weights, random seeds.
    AddValue(h, RZ_POIAllowMode);
    AddValue(h, RZ_POIactive);
    AddValue(h, RZ_POIposx);
    AddValue(h, RZ_POIposy);
    AddValue(h, RZ_POIsize);
    AddValue(h, RZ_LuminanzConv);
    AddValue(h, RZ_randomseed);
    AddValue(h, RZ_arrayrandomseed);
    return h;
}
