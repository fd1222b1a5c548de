// The selective painter's project storage: 13 full masks (the nine standard and four
// composite masks, every one occupied) of a 6-megapixel picture written and read back
// through CSePa_Storage with buffer compression on, one thread (Arg 1: the job scheduler
// runs one file at a time, the engine's multithreading mode off) and all threads (Arg 0;
// counters speedup and cores on the all-thread row, goal speedup >= 0.7 x cores):
//   BM_MaskCanvas_StorageSave: settings file and 13 buffer files into a staging folder,
//                              then replacing the previous files.
//   BM_MaskCanvas_StorageLoad: the same folder read back (masks cleared and recreated).
// The masks hold smooth strokes (as painted masks do), so compression has real work.
#include "bench_rows.h"
#include "bench_support.h"

#include "core/RZ_settings.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapaintparams.h"
#include "model/sepastorage.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

class CBenchHost : public ISePa_Host
{
public:
    Helper::SImageMetric GetSourceImage() const override { return Helper::SImageMetric(); }
    Helper::SImageMetric GetHDRImage() const override { return Helper::SImageMetric(); }
    CSePa_PaintParam::SParam GetPaintParam(const CSePa_MaskDescription&) const override
    {
        return CSePa_PaintParam::SParam();
    }
    QString AskMaskImageFile() override { return QString(); }
    void SaveMaskImage(int, int, const unsigned short*) override {}
};

struct SStorageModel
{
    CBenchHost host;
    CSePa_MaskContainer masks{&host};
    CSePa_ImageContainer images{&host};
    CSePa_PaintParamSet paint;
    QTemporaryDir folder;

    SStorageModel()
    {
        benchsupport::InitEngineOnce();
        masks.tCreateMasks(Helper::CSize(kWidth, kHeight));
        images.tCreateImages(Helper::CSize(kWidth, kHeight));
        paint.Init(Helper::SImageMetric());
        for (int type = 0; type < 2; ++type)
        {
            const auto t = type == 0 ? CSePa_MaskDescription::TYPE_STANDARD : CSePa_MaskDescription::TYPE_COMPOSITE;
            for (int slot = 0; slot < CSePa_MaskDescription::sMaxSubTypes(t); ++slot)
            {
                const CSePa_MaskDescription mask(t, static_cast<unsigned int>(slot));
                if (!mask.IsValid())
                    continue;
                TSePa_MaskBuffer& m = *masks.AccessMaskBuffer(mask);
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x)
                    {
                        const double v = 0.5 + 0.5 * std::sin(x * 0.003 + slot) * std::cos(y * 0.004 + type);
                        m.GetData()[static_cast<size_t>(y) * kWidth + x] = static_cast<uint16_t>(v * 65535.0);
                    }
                m.GetParam()->bOccupied = true;
                m.GetParam()->bActive = true;
            }
        }
        CSePa_Storage::tSave(folder.path(), masks, images, paint);
    }
};

SStorageModel& Model()
{
    static SStorageModel model;
    return model;
}

template <class Body>
void Row(benchmark::State& state, const std::string& name, Body body)
{
    const int threadsArg = static_cast<int>(state.range(0));
    benchsupport::JobThreadScope threads(threadsArg != 1);
    const int compression = RZ_UI_GetBufferCompressionMode();
    RZ_UI_SetBufferCompressionMode(1);
    const double ms = benchrows::Measure(state, name + "/" + std::to_string(threadsArg), body);
    RZ_UI_SetBufferCompressionMode(compression);
    benchrows::SpeedUp(state, name, threadsArg, ms);
}

void BM_MaskCanvas_StorageSave(benchmark::State& state)
{
    SStorageModel& m = Model();
    Row(state, "storage save", [&] { CSePa_Storage::tSave(m.folder.path(), m.masks, m.images, m.paint); });
}

void BM_MaskCanvas_StorageLoad(benchmark::State& state)
{
    SStorageModel& m = Model();
    Row(state, "storage load", [&] { CSePa_Storage::tLoad(m.folder.path(), m.masks, m.images, m.paint); });
}

}  // namespace

BENCHMARK(BM_MaskCanvas_StorageSave)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskCanvas_StorageLoad)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
