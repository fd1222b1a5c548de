// Kernel launcher: skip test, launcher fields of the parameter record, route choice,
// dispatch and timing line. See openclmanager.h for the contract and the locking rules.
#include "runtime/openclmanager.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "RZ_calccl.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_queries.h"

std::atomic<OpenCLManager*> OpenCLManager::m_pInstance{nullptr};

namespace {

// Longest kernel name the launcher accepts (its name copies hold 256 characters).
constexpr size_t kMaxKernelName = 255;
// Largest picture (pixels) for which the OpenCL slots are offered at all.
constexpr double kMaxOpenCLPixels = 715827881.0;

// Guards creation and deletion of the instance.
std::mutex g_instanceMutex;
// Names already reported as unknown; only touched with the launch guard held.
std::set<std::string> g_unknownReported;
// Observer of the kernels that run, and its context; only touched with the launch guard held.
OpenCLManager::LaunchObserver g_launchObserver = nullptr;
void* g_launchObserverContext = nullptr;

const char* ModeName(int mode)
{
    static const char* const names[4] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};
    return (mode >= 0 && mode < 4) ? names[mode] : "none";
}

void PrintLine(const char* text, const char* name)
{
    std::printf("OpenCLManager: %s %s\n", text, name ? name : "(null)");
    std::fflush(stdout);
}

using LaunchLock = OpenCLManager::ScopedLaunchLock;

// Checks the name and copies it into buffer (256 characters). Prints why a name is
// refused; returns false then.
bool CopyName(const char* name, char* buffer)
{
    if (name == nullptr) {
        PrintLine("refused launch without kernel name", nullptr);
        return false;
    }
    const size_t length = std::strlen(name);
    if (length > kMaxKernelName) {
        std::printf("OpenCLManager: refused kernel name of %zu characters (at most %zu): "
                    "%.64s...\n",
                    length, kMaxKernelName, name);
        std::fflush(stdout);
        return false;
    }
    std::memcpy(buffer, name, length + 1);
    return true;
}

// Prints a name for which the dispatcher runs no driver (misspelled, or its driver is
// not built), once per name.
void ReportIfUnknown(const char* name)
{
    if (RZ_UI_isKernelKnown(name))
        return;
    if (g_unknownReported.insert(name).second)
        PrintLine("unknown kernel, nothing runs:", name);
}

// Offers the OpenCL slots (modes 2 and 3) and the forced mode to the kernel. bytes is
// the device memory the run needs. Start-up leaves both slots without memory, so
// RZ_UI_SetCalcMode keeps mode 1.
void ChooseMode(const char* name, unsigned int width, unsigned int height, double bytes)
{
    const int forcesCpu = RZ_UI_checkKernelForcesCPU(name);
    if ((double)width * (double)height <= kMaxOpenCLPixels && forcesCpu == 0) {
        if (RZ_UI_GetMaxMemAllocSize(2) > bytes)
            RZ_UI_SetCalcMode(2);
        if (RZ_UI_GetMaxMemAllocSize(3) > bytes)
            RZ_UI_SetCalcMode(3);
    }
    if (RZ_UI_GetCalcForceMode() != 0 && forcesCpu == 0)
        RZ_UI_SetCalcMode(RZ_UI_GetCalcForceMode());
}

int EffectiveRadius(int kernelSize, float multiplier)
{
    const int r = (int)((float)kernelSize * multiplier);
    return r > 0 ? r : 1;
}

// The CPU call: mode 1, multiplier and window outline from the kernel size, dispatch.
int RunOnCpu(const char* name, unsigned int width, unsigned int height, float* source,
             float* destination, unsigned int sourcePixelBytes,
             unsigned int destinationPixelBytes, RZ_Params* params, int category,
             float progressStart, float progressSpan)
{
    RZ_UI_SetCalcMode(RZ_CALCMODE_CPU);
    params->unit_kernel_multiplier = OpenCLManager::getKernelMultiplier(name);
    const int kernelSize = RZ_UI_getKernelSize(name, params);
    OpenCLManager::setKernelSuperquadricTable(
        EffectiveRadius(kernelSize, params->unit_kernel_multiplier), params);
    if (g_launchObserver)
        g_launchObserver(name, params, g_launchObserverContext);
    return RZ_UI_executeKernel(name, width, height,
                               reinterpret_cast<unsigned short*>(source),
                               reinterpret_cast<unsigned short*>(destination),
                               sourcePixelBytes, destinationPixelBytes, params, category,
                               progressStart, progressSpan);
}

// Confines the kernel to the point-of-interest frame around (x, y) of size s (all
// relative to the picture) with four subtractive boxes in sets 28 to 31 of row `row`.
// In panorama mode the left and right boxes cover only the strip up to the picture's
// edge, so that they do not wrap around the seam; a box not written keeps the row's
// previous contents.
void WritePOIFrame(RZ_Params* params, int row, float x, float y, float s, bool panorama)
{
    const float d = (1.3f * s + 0.2f) * 0.1f;
    const float e = d + 1.0f;
    auto box = [&](int set, float xRadius, float yRadius, float cx, float cy) {
        OpenCLManager::SetGeometryToParams(params, row, set, 2.0f, xRadius, yRadius, 1.0f,
                                           1.0f, 1.0f, cx, cy);
    };
    if (!panorama) {
        box(31, 1.0f, 1.0f, x - e, y);
        box(30, 1.0f, 1.0f, x + e, y);
    } else {
        const float left = x - d;
        if (left > 0.0f)
            box(31, left * 1.001f * 0.5f, 1.0f, left * 0.5f, y);
        if (x + d < 1.0f) {
            const float q = 1.0f - (x + d);
            box(30, q * 1.001f * 0.5f, 1.0f, 1.0f - 0.5f * q, y);
        }
    }
    box(29, 1.0f, 1.0f, x, y - e);
    box(28, 1.0f, 1.0f, x, y + e);
}

// 1 + index of the last set of geometry row `row` whose type is not 0; 0 when none is.
int LastActiveGeometrySet(const RZ_Params* params, int row)
{
    for (int set = RZ_MAX_GEOMETRYSETS - 1; set >= 0; --set) {
        if (params->p[row][8 * set] != 0.0f)
            return set + 1;
    }
    return 0;
}

bool IsParameterRow(int row)
{
    return row >= 0 && row < RZ_MAX_PARAMETER;
}

}  // namespace

OpenCLManager* OpenCLManager::getInstance()
{
    OpenCLManager* instance = m_pInstance.load();
    if (instance)
        return instance;
    std::lock_guard<std::mutex> guard(g_instanceMutex);
    instance = m_pInstance.load();
    if (!instance) {
        instance = new OpenCLManager();
        m_pInstance.store(instance);
    }
    return instance;
}

OpenCLManager* OpenCLManager::getInstancePtr()
{
    return m_pInstance.load();
}

void OpenCLManager::destroy()
{
    LaunchLock launch;
    if (!launch.acquired()) {
        PrintLine("refused destroy during a launch", "");
        return;
    }
    std::lock_guard<std::mutex> guard(g_instanceMutex);
    delete m_pInstance.exchange(nullptr);
}

int OpenCLManager::executeKernel(const char* name, unsigned int width, unsigned int height,
                                 float* source, float* destination,
                                 unsigned int sourcePixelBytes,
                                 unsigned int destinationPixelBytes, RZ_Params* params,
                                 int category, float progressStart, float progressSpan,
                                 bool uploadSource, bool readBack)
{
    static char localkernelname[kMaxKernelName + 1];

    LaunchLock launch;
    if (!launch.acquired())
        return RZ_LaunchGuardRefuse("OpenCLManager", name);
    if (RZ_UI_GetIsCalculatingCancelRequest() == 1)
        return 0;
    // The engine stopwatch is restarted as other timing code expects; the timing line
    // uses its own start, which no other thread can move.
    RZ_UI_SetTime();
    const double start = RZ_UI_GetActualTime();
    if (!CopyName(name, localkernelname))
        return RZ_ERR_NOBUFFER;
    const char* kernel = localkernelname;
    if (params == nullptr) {
        PrintLine("refused launch without parameter record:", kernel);
        return RZ_ERR_NOBUFFER;
    }
    if (RZ_UI_isKernelExecutionNeeded(kernel, params) == 0)
        return 0;
    ReportIfUnknown(kernel);

    // Geometry row: point-of-interest frame and the number of sets the frame must look at.
    params->geometry_needed = 0;
    const int geometryRow = RZ_UI_getKernelGeometryIndex(kernel);
    if (IsParameterRow(geometryRow)) {
        int active = 0;
        float x = 0.0f, y = 0.0f, size = 0.0f;
        RZ_UI_GetPOIData(&active, &x, &y, &size);
        if (RZ_UI_GetPOIAllowMode() == 1 && active == 1)
            WritePOIFrame(params, geometryRow, x, y, size, RZ_UI_GetPanoramaMode() != 0);
        params->geometry_needed = LastActiveGeometrySet(params, geometryRow);
    }

    // Curve row: spline coefficients through its six points (x, y) = (p[2k], p[2k + 1]).
    const int splineRow = RZ_UI_getKernelSplineIndex(kernel);
    if (IsParameterRow(splineRow)) {
        const float* c = params->p[splineRow];
        RZ_cubicSplineCoefficients(params, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                                   c[5], c[7], c[9], c[11]);
    }

    params->panoramamode = RZ_UI_GetPanoramaMode();
    params->tmedgeprotectexp = RZ_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = RZ_UI_GetTMEdgeProtectExponentSlider();
    params->width = (int)width;
    params->height = (int)height;
    params->y_offset = 0;

    int kernelSize = RZ_UI_getKernelSize(kernel, params);
    if (kernelSize <= 0)
        kernelSize = 1;

    // Mode: CPU unless an OpenCL slot has room for one stripe of 500 rows plus the
    // window above and below it.
    RZ_UI_SetCalcMode(RZ_CALCMODE_CPU);
    const double pixelBytes = (double)sourcePixelBytes + (double)destinationPixelBytes;
    ChooseMode(kernel, width, height,
               pixelBytes * (double)width * (2.0 * kernelSize + RZ_KERNELSTRIPE_HEIGHT));

    params->unit_kernel_multiplier = getKernelMultiplier(kernel);
    params->anim_count = RZ_UI_GetAnimCount();
    const float loopstepMultiplier =
        (RZ_UI_getSpecificKernelMultiplier(kernel) * RZ_UI_GetKernelSampleRate()) * 17.5f;
    params->gpu_loopstep_mulitplier = loopstepMultiplier;
    params->cpu_loopstep_mulitplier = loopstepMultiplier;

    const int radius = EffectiveRadius(kernelSize, params->unit_kernel_multiplier);
    setKernelSuperquadricTable(radius, params);

    // Route. One piece when the picture is lower than one stripe with its window, when the
    // kernel needs the whole picture, or when the current mode can hold the whole picture.
    // Otherwise modes 2 and 3 would cut the picture into stripes on the OpenCL device; that
    // route is not built, so it falls back to the CPU call as after a failed device run,
    // and mode 1 computes the picture in one piece by the CPU call directly.
    const bool onePiece =
        (long long)height < (long long)radius + RZ_KERNELSTRIPE_HEIGHT ||
        RZ_UI_checkKernelNeedFullSize(kernel) != 0 ||
        RZ_UI_GetMaxMemAllocSize(RZ_UI_GetCalcMode()) >
            (double)height * (double)width * pixelBytes;
    int result;
    if (onePiece)
        result = runFull(kernel, width, height, source, destination, sourcePixelBytes,
                         destinationPixelBytes, params, category, progressStart,
                         progressSpan);
    else
        result = RunOnCpu(kernel, width, height, source, destination, sourcePixelBytes,
                          destinationPixelBytes, params, category, progressStart,
                          progressSpan);

    if (RZ_UI_GetShowExecuteKernelOutput() != 0) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", RZ_UI_CalcTimeDifference(start),
                    kernel, ModeName(RZ_UI_GetCalcMode()), "komplett", radius,
                    RZ_KERNELSTRIPE_HEIGHT, result);
        std::fflush(stdout);
    }
    (void)uploadSource;
    (void)readBack;
    return result;
}

int OpenCLManager::executeKernelFull(const char* name, unsigned int width,
                                     unsigned int height, float* source, float* destination,
                                     unsigned int sourcePixelBytes,
                                     unsigned int destinationPixelBytes, RZ_Params* params,
                                     int category, float progressStart, float progressSpan,
                                     bool uploadSource, bool readBack)
{
    LaunchLock launch;
    if (!launch.acquired())
        return RZ_LaunchGuardRefuse("OpenCLManager", name);
    if (params == nullptr) {
        PrintLine("refused launch without parameter record:", name);
        return RZ_ERR_NOBUFFER;
    }
    (void)uploadSource;
    (void)readBack;
    return runFull(name, width, height, source, destination, sourcePixelBytes,
                   destinationPixelBytes, params, category, progressStart, progressSpan);
}

int OpenCLManager::runFull(const char* name, unsigned int width, unsigned int height,
                           float* source, float* destination, unsigned int sourcePixelBytes,
                           unsigned int destinationPixelBytes, RZ_Params* params,
                           int category, float progressStart, float progressSpan)
{
    static char localkernelname[kMaxKernelName + 1];

    if (!CopyName(name, localkernelname))
        return RZ_ERR_NOBUFFER;
    const char* kernel = localkernelname;
    RZ_UI_SetCalcMode(RZ_CALCMODE_CPU);
    ChooseMode(kernel, width, height,
               ((double)sourcePixelBytes + (double)destinationPixelBytes) * (double)width *
                   (double)height);
    params->unit_kernel_multiplier = getKernelMultiplier(kernel);
    // Modes 2 and 3 would run the whole picture on the OpenCL device; that route is not
    // built, so every mode ends in the CPU call, as after a failed device run.
    return RunOnCpu(kernel, width, height, source, destination, sourcePixelBytes,
                    destinationPixelBytes, params, category, progressStart, progressSpan);
}

void OpenCLManager::SetLaunchObserver(LaunchObserver observer, void* context)
{
    LaunchLock launch;
    if (!launch.acquired()) {
        PrintLine("refused to change the launch observer during a launch", "");
        return;
    }
    g_launchObserver = observer;
    g_launchObserverContext = context;
}

void OpenCLManager::SetGeometryToParams(RZ_Params* params, int row, int set, float type,
                                        float xRadius, float yRadius, float sharpness,
                                        float shapeExponent, float intensity, float centreX,
                                        float centreY)
{
    if (params == nullptr || !IsParameterRow(row) || set < 0 || set >= RZ_MAX_GEOMETRYSETS)
        return;
    float* g = &params->p[row][8 * set];
    g[0] = type;
    g[1] = xRadius;
    g[2] = yRadius;
    g[3] = sharpness;
    g[4] = shapeExponent;
    g[5] = intensity;
    g[6] = centreX;
    g[7] = centreY;
}

void OpenCLManager::setKernelSuperquadricTable(int radius, RZ_Params* params)
{
    RZ_setKernelSuperquadricTable(radius, params);
}

float OpenCLManager::getKernelMultiplier(const char* name)
{
    (void)name;
    return RZ_UI_GetCalculationQuality();
}
