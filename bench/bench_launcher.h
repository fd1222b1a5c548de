// The default post-processing launcher with a stopwatch around every launch: the total
// time spent inside the launches and each launch's kernel name and milliseconds in launch
// order. Shared by the post-processing and RAW adjustment benchmarks. Header only.
#pragma once

#include "model/postprocessing.h"

#include <chrono>
#include <string>
#include <vector>

namespace benchrows {

class TimingLauncher : public IPostProcessingLauncher {
public:
    struct Pass {
        std::string name;
        double ms = 0.0;
    };
    double kernelMs = 0.0;
    std::vector<Pass> passes;
    int Launch(const char* name, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, RZ_Params* params, int category, float start,
               float span, bool previousOnCpu, bool nextOnCpu) override
    {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = IPostProcessingLauncher::Launch(name, width, height, source, destination,
                                                       params, category, start, span,
                                                       previousOnCpu, nextOnCpu);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        kernelMs += ms;
        passes.push_back({name, ms});
        return rc;
    }
};

}  // namespace benchrows
