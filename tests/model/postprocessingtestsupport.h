// Helpers of the post-processing tests: a launcher that records every launch of a run
// (and may act on the picture like a kernel), a host that records the main-window calls
// and the catalogue test, chain entries and a fixture that owns the work buffers and puts
// the engine switches back. Header only.
#pragma once

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_types.h"
#include "model/postprocessing.h"
#include "modeltestsupport.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSize>
#include <QString>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pptest {

struct SLaunch {
    std::string name;
    RZ_Params params;
    int category;
    float start;
    float span;
    bool previousOnCpu;
    bool nextOnCpu;
    bool sourceIsDestination;
    const unsigned short* source;
    unsigned short sourceFirst[3];  // the source's first pixel at launch time (0 without)
    int panoramaMode;   // the engine's panorama mode during the launch
    int forceMode;      // the engine's forced calculation mode during the launch
    int adaptiveMode;   // the adaptive-luminance-per-pixel mode during the launch
};

// Records every launch, the selective-painting and stencil calls. `act`, when set, runs
// for every launch with the launch's name and destination, as a kernel would.
class RecordingLauncher : public IPostProcessingLauncher {
public:
    std::vector<SLaunch> launches;
    std::vector<SSePa_Data> selective;
    int stencilCalls = 0;
    int stencilCount = -1;
    const unsigned short* stencilDestination = nullptr;
    const unsigned short* stencilSource = nullptr;
    std::function<void(const std::string&, unsigned short*, unsigned, unsigned)> act;
    bool renderSelective = false;  // hand the selective painting on to the engine

    int Launch(const char* name, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, RZ_Params* params, int category,
               float progressStart, float progressSpan, bool previousOnCpu,
               bool nextOnCpu) override
    {
        SLaunch l;
        l.name = name;
        std::memcpy(&l.params, params, sizeof(RZ_Params));
        l.category = category;
        l.start = progressStart;
        l.span = progressSpan;
        l.previousOnCpu = previousOnCpu;
        l.nextOnCpu = nextOnCpu;
        l.sourceIsDestination = source == destination;
        l.source = source;
        for (int i = 0; i < 3; ++i)
            l.sourceFirst[i] = source ? source[i] : 0;
        l.panoramaMode = RZ_UI_GetPanoramaMode();
        l.forceMode = RZ_UI_GetCalcForceMode();
        l.adaptiveMode = RZ_UI_GetAdaptiveLumPerPixelMode();
        launches.push_back(l);
        if (act)
            act(l.name, destination, width, height);
        return 0;
    }
    int CalcSPEffects(SSePa_Data* record) override
    {
        selective.push_back(*record);
        return renderSelective ? IPostProcessingLauncher::CalcSPEffects(record) : 0;
    }
    void StencilCopyAll(int count, float*, float*, float*, float*, float*, int, int,
                        unsigned short* destination, unsigned short* source) override
    {
        ++stencilCalls;
        stencilCount = count;
        stencilDestination = destination;
        stencilSource = source;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SLaunch& l : launches)
            names.push_back(l.name);
        return names;
    }
    std::vector<SLaunch> Of(const std::string& name) const
    {
        std::vector<SLaunch> of;
        for (const SLaunch& l : launches)
            if (l.name == name)
                of.push_back(l);
        return of;
    }
};

// Records every launch with its result, running it through the default (real) launcher.
class RealLauncher : public RecordingLauncher {
public:
    std::vector<int> results;
    int Launch(const char* name, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, RZ_Params* params, int category, float progressStart,
               float progressSpan, bool previousOnCpu, bool nextOnCpu) override
    {
        RecordingLauncher::Launch(name, width, height, source, destination, params, category,
                                  progressStart, progressSpan, previousOnCpu, nextOnCpu);
        results.push_back(IPostProcessingLauncher::Launch(name, width, height, source, destination, params,
                                                          category, progressStart, progressSpan, previousOnCpu,
                                                          nextOnCpu));
        return results.back();
    }
};

class RecordingHost : public IPostProcessingHost {
public:
    int fullRuns = 0;
    int cancelled = 0;
    int poiRefreshes = 0;
    std::vector<std::pair<int, float>> optimizerValues;
    QSet<QString> catalogue;  // empty: every kernel is known
    QString lastMessage;

    void FullRunStarted() override { ++fullRuns; }
    void FullRunCancelled() override { ++cancelled; }
    void OptimizerValue(int kind, float value) override
    {
        optimizerValues.push_back({kind, value});
    }
    void RefreshPointOfInterest() override { ++poiRefreshes; }
    bool IsKernelInCatalogue(const QString& kernel) const override
    {
        return catalogue.isEmpty() || catalogue.contains(kernel);
    }
    void CriticalMessage(const QString& title, const QString& text) override
    {
        lastMessage = title + QStringLiteral(": ") + text;
    }
};

// A chain entry of kernel `name` with the given parameter kinds; slider values and the
// blend selector's opacity 100 as given.
inline SOperator Entry(const char* name, std::vector<int> kinds, bool active = true)
{
    SOperator e;
    e.sKernelName = QString::fromLatin1(name);
    e.uiHash = OperatorEffectId(e.sKernelName);
    e.sDisplayName = e.sKernelName;
    e.bActive = active;
    for (int kind : kinds) {
        SParameter p;
        p.eType = kind;
        if (kind == eCOMBO)
            p.pfValues[1] = 100.0f;
        e.parameters.append(p);
    }
    return e;
}

// A preset without random effects: one re-exposure from 0.5 to 0.62.
inline std::shared_ptr<CPostProcessing> Brighten()
{
    auto preset = std::make_shared<CPostProcessing>();
    SOperator e = Entry("RZ_calcPixelReExposePicture", {eSLIDER, eSLIDER, eGEO});
    e.parameters[0].pfValues[0] = 0.5f;
    e.parameters[1].pfValues[0] = 0.62f;
    preset->Chain() = {e};
    preset->SetChanged(true);
    return preset;
}

// Installs the recording launcher and host, keeps the engine switches that runs read
// and puts them back, and frees the work buffers afterwards.
class PostProcessingTest : public ::testing::Test {
protected:
    RecordingLauncher launcher;
    RecordingHost host;
    std::vector<unsigned short> source;

    void SetUp() override
    {
        modeltest::EnsureApplication();
        CPostProcessing::SetLauncher(&launcher);
        CPostProcessing::SetHost(&host);
        m_panorama = RZ_UI_GetPanoramaMode();
        m_force = RZ_UI_GetCalcForceMode();
        m_adaptive = RZ_UI_GetAdaptiveLumPerPixelMode();
        m_iterations = RZ_UI_GetTM3dIterations();
        m_multiple = RZ_UI_GetTonemappingMultipleMode();
        m_stencil = RZ_UI_GetPPStencilCopyMode();
        m_selective = RZ_UI_GetPPSelectiveCalcMode();
        RZ_UI_SetIsCalculatingCancelRequest(0);
        RZ_UI_SetPPStencilCopyMode(0);
        RZ_UI_SetPPSelectiveCalcMode(0);
        RZ_UI_SetTM3dIterations(0);
        RZ_UI_SetTonemappingMultipleMode(0);
    }
    void TearDown() override
    {
        CPostProcessing::SetLauncher(nullptr);
        CPostProcessing::SetHost(nullptr);
        CPostProcessing::DeleteBuffer();
        RZ_UI_SetPanoramaMode(m_panorama);
        RZ_UI_SetCalcForceMode(m_force);
        RZ_UI_SetAdaptiveLumPerPixelMode(m_adaptive);
        RZ_UI_SetTM3dIterations(m_iterations);
        RZ_UI_SetTonemappingMultipleMode(m_multiple);
        RZ_UI_SetPPStencilCopyMode(m_stencil);
        RZ_UI_SetPPSelectiveCalcMode(m_selective);
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }

    // Fills the full-size (or preview) work buffer with a width x height gradient picture.
    void Buffers(int width, int height, bool preview = false)
    {
        source.assign((size_t)width * height * 3, 0);
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = (unsigned short)((i * 977u) % 60000u + 1000u);
        ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(width, height),
                                                QSize(width, height), preview));
    }

private:
    int m_panorama = 0, m_force = 0, m_adaptive = 0, m_iterations = 0, m_multiple = 0;
    int m_stencil = 0, m_selective = 0;
};

}  // namespace pptest
