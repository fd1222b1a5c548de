// Shared set-up of the benchmarks: the 24-megapixel picture size and its generated
// contents, the real photographs of the shared test data as RGB16, and switching the
// engine thread count (and the task pool's size) for one benchmark run.
#pragma once

#include "core/RZ_convert.h"
#include "core/RZ_settings.h"

#include <FreeImage.h>

#include <QThread>
#include <QThreadPool>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace benchsupport {

// The 24-megapixel picture of the benchmarks.
constexpr int k24MPWidth = 6000;
constexpr int k24MPHeight = 4000;

// `values` 16-bit values, value i = bits 16..31 of i x 2654435761 (a cheap hash: every
// value differs from its neighbours, no period the kernels could profit from).
inline std::vector<uint16_t> HashValues(size_t values)
{
    std::vector<uint16_t> p(values);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (uint16_t)(i * 2654435761u >> 16);
    return p;
}

// A source picture of HashValues and a destination of the same size, for passes that read
// one buffer and write the other.
struct SourceAndDestination {
    std::vector<uint16_t> src;
    std::vector<uint16_t> dst;
    explicit SourceAndDestination(size_t values) : src(HashValues(values)), dst(values) {}
};

// `values` 16-bit values from the linear congruential generator s = s x 1664525 +
// 1013904223 started at seed: value i is bits 16..31 of the i-th state.
inline std::vector<uint16_t> LcgValues(size_t values, uint32_t seed)
{
    std::vector<uint16_t> p(values);
    uint32_t s = seed;
    for (auto& v : p) {
        s = s * 1664525u + 1013904223u;
        v = (uint16_t)(s >> 16);
    }
    return p;
}

// The shared test data beside the source tree (bench/ -> ../../shared/testdata).
inline std::string TestDataDir()
{
#ifdef NEVKO_TESTDATA_DIR
    return NEVKO_TESTDATA_DIR;
#else
    std::string here = __FILE__;
    here = here.substr(0, here.find_last_of('/'));
    return here + "/../../shared/testdata";
#endif
}

// The JPEG at path as a 24-bit FreeImage bitmap (the caller unloads it); null when it
// cannot be read or converted.
inline FIBITMAP* LoadJpeg24(const std::string& path)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), JPEG_ACCURATE);
    FIBITMAP* rgb = bitmap ? FreeImage_ConvertTo24Bits(bitmap) : nullptr;
    if (bitmap)
        FreeImage_Unload(bitmap);
    return rgb;
}

// A 24-bit bitmap as RGB16 (RZ_own_FreeImage_frombitmap); sets width and height.
inline void BitmapToRGB16(FIBITMAP* rgb, std::vector<uint16_t>* picture, int* width,
                          int* height)
{
    *width = (int)FreeImage_GetWidth(rgb);
    *height = (int)FreeImage_GetHeight(rgb);
    picture->assign((size_t)*width * *height * 3, 0);
    RZ_own_FreeImage_frombitmap(*width, *height, rgb, (int)FreeImage_GetPitch(rgb),
                                picture->data());
}

// Thread count of a run that compares one thread with all: QThread::idealThreadCount()
// when allThreads, else 1.
inline int RunThreads(bool allThreads)
{
    return allThreads ? QThread::idealThreadCount() : 1;
}

// Holds the global task pool to one thread while it lives when oneThread is set (so that
// a one-thread run measures one core), and restores the pool's size afterwards.
class PoolLimit {
public:
    explicit PoolLimit(bool oneThread)
        : saved_(QThreadPool::globalInstance()->maxThreadCount()), active_(oneThread)
    {
        if (active_)
            QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~PoolLimit()
    {
        if (active_)
            QThreadPool::globalInstance()->setMaxThreadCount(saved_);
    }
    PoolLimit(const PoolLimit&) = delete;
    PoolLimit& operator=(const PoolLimit&) = delete;

private:
    int saved_;
    bool active_;
};

// Sets the engine thread count (RZ_UI_SetIdealThreadCount) for one run and restores it;
// with limitPool the task pool is held to one thread meanwhile (PoolLimit).
class ThreadScope {
public:
    explicit ThreadScope(int threads, bool limitPool = false)
        : pool_(limitPool), saved_(RZ_UI_GetIdealThreadCount())
    {
        RZ_UI_SetIdealThreadCount(threads);
    }
    ~ThreadScope() { RZ_UI_SetIdealThreadCount(saved_); }
    ThreadScope(const ThreadScope&) = delete;
    ThreadScope& operator=(const ThreadScope&) = delete;

private:
    PoolLimit pool_;
    int saved_;
};

}  // namespace benchsupport
