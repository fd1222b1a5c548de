#include "testsupport.h"

#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "tests/shared/photoload.h"


#include <FreeImage.h>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <random>

namespace testsupport {

Picture16 NoisePicture(int w, int h, uint32_t seed, int channels, int maxValue)
{
    Picture16 p((size_t)w * h * channels);
    uint32_t s = seed;
    for (auto& v : p)
        v = (uint16_t)((LcgNext(&s) >> 16) % ((uint32_t)maxValue + 1));
    return p;
}

Picture16 MtValues16(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    Picture16 v(n);
    for (auto& x : v)
        x = (uint16_t)(rng() & 0xFFFF);
    return v;
}

Picture16 UniformValues16(size_t n, unsigned seed, int lo, int hi)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(lo, hi);
    Picture16 v(n);
    for (auto& x : v)
        x = (uint16_t)dist(rng);
    return v;
}

Picture16 FlatPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Picture16 p((size_t)w * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

Picture16 CheckerPicture(int w, int h, int base, int a)
{
    Picture16 p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = (uint16_t)(((x + y) & 1) ? base - a : base + a);
    return p;
}

std::unique_ptr<RZ_HDR_DATA> NewFusionRecord(int w, int h)
{
    std::unique_ptr<RZ_HDR_DATA> d(new RZ_HDR_DATA);
    std::memset(d.get(), 0, sizeof(RZ_HDR_DATA));
    d->width = w;
    d->height = h;
    d->sigmoid = 0.5f;
    return d;
}

std::string TestDataPath(const std::string& relative)
{
    return std::string(NEVKO_TESTDATA_DIR) + "/" + relative;
}

bool LoadPhotoRGB16(const std::string& path, Picture16* picture, int* width, int* height,
                    int maxSide)
{
    if (maxSide <= 0)
        return photoload::LoadJpegRGB16(path, picture, width, height);
    return photoload::LoadJpegRGB16(path, picture, width, height,
                                    [maxSide](int fw, int fh, int* w, int* h) {
                                        const float s =
                                            std::min(1.0f, (float)maxSide / (float)std::max(fw, fh));
                                        *w = std::max(1, (int)(fw * s));
                                        *h = std::max(1, (int)(fh * s));
                                        return true;
                                    });
}

std::string WriteContactSheetPng(const std::string& name, const uint32_t* argb, int w, int h)
{
    if (!argb || w <= 0 || h <= 0)
        return std::string();
    const QByteArray env = qgetenv("NEVKO_CONTACT_SHEET_DIR");
    const QString folder = env.isEmpty() ? QDir::current().absoluteFilePath("contactsheet")
                                         : QString::fromLocal8Bit(env);
    if (!QDir().mkpath(folder))
        return std::string();
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 32);
    if (!bitmap)
        return std::string();
    // FreeImage stores the bottom row first; its 32-bit pixel layout on little-endian
    // machines is the ARGB word itself (blue in the lowest byte).
    for (int y = 0; y < h; ++y)
        std::memcpy(FreeImage_GetScanLine(bitmap, h - 1 - y), argb + (size_t)y * w,
                    (size_t)w * 4);
    const std::string path = QDir(folder).absoluteFilePath(QString::fromStdString(name))
                                 .toStdString();
    const bool ok = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT) != 0;
    FreeImage_Unload(bitmap);
    return ok ? path : std::string();
}

int AllThreads()
{
    return std::max(2, QThread::idealThreadCount());
}

ThreadCountScope::ThreadCountScope() : saved_(RZ_UI_GetIdealThreadCount()) {}

ThreadCountScope::ThreadCountScope(int threads) : saved_(RZ_UI_GetIdealThreadCount())
{
    RZ_UI_SetIdealThreadCount(threads);
}

ThreadCountScope::~ThreadCountScope()
{
    RZ_UI_SetIdealThreadCount(saved_);
}

void WithThreads(int threads, const std::function<void()>& fn)
{
    ThreadCountScope scope(threads);
    fn();
}

CancelRequestScope::CancelRequestScope()
{
    RZ_UI_SetIsCalculatingCancelRequest(1);
}

CancelRequestScope::~CancelRequestScope()
{
    RZ_UI_SetIsCalculatingCancelRequest(0);
}

void ThreadsAndLuminanceTest::SetUp()
{
    savedThreads_ = RZ_UI_GetIdealThreadCount();
    RZ_UI_GetLuminanzConvRGB(&lum_[0], &lum_[1], &lum_[2]);
}

void ThreadsAndLuminanceTest::TearDown()
{
    RZ_UI_SetIdealThreadCount(savedThreads_);
    RZ_UI_SetLuminanzConvRGB(lum_[0], lum_[1], lum_[2]);
}

}  // namespace testsupport
