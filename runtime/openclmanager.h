// Kernel launcher: the one entry through which the application runs an engine effect
// kernel by name.
//
// OpenCLManager::executeKernel skips kernels whose controls leave the picture unchanged,
// completes the launcher fields of the caller's RZ_Params (point-of-interest frame,
// geometry count, curve coefficients, panorama and tone-mapping settings, picture size,
// kernel multipliers, the window outline lx/lx_max), picks the route, runs the kernel
// through the dispatcher RZ_UI_executeKernel and, while the engine's kernel-output
// setting is on, prints one timing line on standard output:
//
//     "%11.4f ms %s/%s/%s(%d,%d),Err:%d"
//     milliseconds, kernel name, mode ("none", "CPU", "OCL_CPU", "OCL_GPU"),
//     route ("komplett" one piece, "zerlegt" stripes), effective radius, 500, result
//
// Route: only the CPU route is built. The OpenCL route (calculation modes 2 and 3) is not
// part of this program; start-up gives its memory slots no memory, so the mode test
// always ends in mode 1. Should a caller give those slots memory anyway, the launcher
// treats the device run as failed and falls back to the CPU call, exactly as it does
// after a failed device run, so the result and the log line always come from the CPU.
// The class therefore keeps no OpenCL objects.
//
// Concurrency: the engine's drivers keep their task data, the progress span and the
// scratch buffer in process-wide statics, and the launcher keeps the kernel name in a
// process-wide buffer, so only one kernel may run at a time in the whole process. One
// process-wide launch lock serialises executeKernel and executeKernelFull: a launch from
// a second thread waits until the running launch has returned. A launch from a thread
// that is already inside a launch (a driver, or an event pumped by a progress report,
// re-entering the launcher) cannot wait for itself: it is refused with -2 and the line
// "OpenCLManager: refused nested launch of <name>" on standard output, and nothing runs.
// A waiting GUI thread processes no events until the other thread's kernel returns; the
// drivers only post queued progress reports, so the running kernel never waits for it.
// Drivers that other engine code calls directly, not through the launcher, are outside
// this lock.
//
// Names: a kernel name of up to 255 characters is supported; a longer one is refused
// with -2 and a log line, as is a null name. A name for which the dispatcher runs no
// driver (unknown, misspelled, or its driver not built) runs nothing and returns 0
// (callers rely on that); the launcher prints
// "OpenCLManager: unknown kernel, nothing runs: <name>" once per such name (whatever the
// kernel-output setting), so that misspelled or missing kernels show up in the log.
#pragma once

#include <atomic>

#include "core/RZ_launchguard.h"
#include "core/RZ_types.h"

class OpenCLManager
{
public:
    // The process-wide launcher, created on first use. Thread-safe.
    static OpenCLManager* getInstance();
    // The instance or null, without creating it.
    static OpenCLManager* getInstancePtr();
    // Deletes the instance and clears the pointer; called once at program exit. Waits for
    // a running launch to return; refused (with a log line) from inside a launch.
    static void destroy();

    // Runs kernel `name` over a width x height picture from source to destination.
    // source, destination: caller-owned pictures (declared float, for the engine's
    //   kernels 16-bit RGB pictures); they may be the same buffer.
    // sourcePixelBytes, destinationPixelBytes: 6 for 16-bit RGB, 2 for a 16-bit map.
    // params: the caller's record holding its own fields; the launcher fills its fields
    //   (the record may be reused for further launches).
    // category: progress category of the open progress scope, -1 for none;
    //   progressStart, progressSpan: the part of the overall progress this kernel covers.
    // uploadSource, readBack: read only by the OpenCL route, which is not built; callers
    //   pass true, true.
    // Result: 0 when skipped (cancel request, neutral controls), when the kernel ran
    //   successfully or when no kernel has that name; else the driver's code (-1 no
    //   working memory, -2 a picture or mask missing). -2 also for a null, too long or
    //   nested launch (see above). Blocks while another thread's launch runs.
    int executeKernel(const char* name, unsigned int width, unsigned int height,
                      float* source, float* destination, unsigned int sourcePixelBytes,
                      unsigned int destinationPixelBytes, RZ_Params* params, int category,
                      float progressStart, float progressSpan, bool uploadSource,
                      bool readBack);

    // Runs the kernel on the whole picture in one piece, without the skip test and the
    // preparation of executeKernel (the record must already be complete). Same arguments,
    // result and locking as executeKernel; normally only executeKernel calls it.
    int executeKernelFull(const char* name, unsigned int width, unsigned int height,
                          float* source, float* destination, unsigned int sourcePixelBytes,
                          unsigned int destinationPixelBytes, RZ_Params* params,
                          int category, float progressStart, float progressSpan,
                          bool uploadSource, bool readBack);

    // Writes the eight floats of geometry set `set` (0..31) of parameter row `row`
    // (0..10): type (0 off, 1 additive, 2 subtractive), x and y radius, sharpness, shape
    // exponent, intensity, centre x and y (radii and centre relative to the picture).
    // A null record or an index out of range writes nothing. Any thread, own record.
    static void SetGeometryToParams(RZ_Params* params, int row, int set, float type,
                                    float xRadius, float yRadius, float sharpness,
                                    float shapeExponent, float intensity, float centreX,
                                    float centreY);

    // Fills params->lx and params->lx_max for a window of the given radius, as
    // RZ_setKernelSuperquadricTable does (the launcher never passes a radius below 1).
    static void setKernelSuperquadricTable(int radius, RZ_Params* params);

    // Factor applied to every kernel radius: the engine's calculation quality
    // (RZ_UI_GetCalculationQuality, 0.5 after start-up), the same for every kernel.
    static float getKernelMultiplier(const char* name);

    // Observer of the launches: while set, observer(name, params, context) is called on
    // the launching thread for every launch of executeKernel or executeKernelFull that
    // reaches the dispatcher, just before it, with the record as the launcher completed
    // it; also for a name whose driver is not built (which then runs nothing). Skipped
    // and refused launches are not reported. For tests that check which kernels a chain
    // launches and with which record. A null observer clears it; waits for a running
    // launch; refused (with a log line) from inside a launch.
    typedef void (*LaunchObserver)(const char* name, const RZ_Params* params, void* context);
    static void SetLaunchObserver(LaunchObserver observer, void* context);

    // The engine's launch guard (core/RZ_launchguard.h) under the launcher's name: holds
    // the process-wide launch lock for its lifetime, for code that touches the kernels'
    // shared engine state outside a launch (the geometry painter view prepares the
    // process-wide geometry tables, the result writer runs kernels directly): launches
    // from other threads wait meanwhile, and a launch from this thread is refused as
    // nested. On a thread already inside a launch it takes nothing (acquired() is false):
    // that thread holds the lock already.
    using ScopedLaunchLock = RZ_LaunchGuard;

private:
    OpenCLManager() = default;
    ~OpenCLManager() = default;
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // executeKernelFull with the launch lock held by the caller.
    int runFull(const char* name, unsigned int width, unsigned int height, float* source,
                float* destination, unsigned int sourcePixelBytes,
                unsigned int destinationPixelBytes, RZ_Params* params, int category,
                float progressStart, float progressSpan);

    static std::atomic<OpenCLManager*> m_pInstance;
};
