// Helpers shared by the model tests: the process-wide QApplication and an open progress
// scope that records the messages it accepts.
#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QMutex>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RZ_types.h"

#include "model/imagedecoder.h"
#include "runtime/hdrprogresswindow.h"

namespace modeltest {

// The rows of an operator definition's controls at the file's defaults, counted kind by kind
// (sliders, lines, positions, splines, colours, combo, geometry) into p: a slider's default
// in p[row][0], a position's x, y, a line's x1, y1, x2, y2, a colour's r, g, b in
// p[row][2..4], a combo at opacity 100; a masking spline (category 1) as the full mask (1
// everywhere), any other spline as the diagonal. False for more rows than a record holds.
bool OperatorDefaultRecord(const QDomElement& op, RZ_Params* p);

// Folder of the focus-stack test pictures.
inline const QString kFocusDir = QStringLiteral(NEVKO_TESTDATA_DIR "/focus-pcb-depthmap/");

// A JPEG of the test data scaled to `width` columns (aspect kept) as RGB16 into *pixels,
// its height into *height. False when the file cannot be read.
bool LoadScaledJpeg(const QString& path, int width, int* height, std::vector<uint16_t>* pixels);

// Creates the QApplication of the test program (offscreen unless the environment says
// otherwise) if there is none yet; it lives until the process ends. A QApplication, so
// that every suite of this program that needs widgets can share it. Returns true when
// this call created it.
bool EnsureQApplication();

// The JPEG with an EXIF APP1 segment ("Exif\0\0" and the given TIFF structure) put
// behind its start-of-image marker.
QByteArray JpegWithExif(const QByteArray& jpeg, const unsigned char* tiff, size_t tiffSize);

// EnsureQApplication, and when it created the application also initialises the engine
// UI layer with the ideal thread count.
void EnsureApplication();

// An open progress scope (categories 0 to 2) that records every message it accepts,
// from whichever thread posts it. Its window never shows (long delay); closing it after
// an error message presses "Fortfahren" by itself.
class ProgressCapture
{
public:
    enum EmptyText { kKeepEmptyText, kSkipEmptyText };

    explicit ProgressCapture(EmptyText emptyText = kKeepEmptyText);
    ~ProgressCapture();
    ProgressCapture(const ProgressCapture&) = delete;
    ProgressCapture& operator=(const ProgressCapture&) = delete;

    // Whether a message with exactly this category, text and level was recorded.
    bool Has(uint32_t category, const QString& text, uint32_t level);
    std::vector<SMessage> Messages();
    // Messages with text equal to `text`.
    int Count(const QString& text);
    // All recorded messages.
    size_t Count();

private:
    HDRProgressThread* m_pScope = nullptr;
    QMutex m_Mutex;
    std::vector<SMessage> m_Messages;
};

// While it lives, records every launch that reaches the dispatcher (name and the record
// as the launcher completed it; also names whose driver is not built yet), from whichever
// thread launches. One at a time.
class KernelRecorder
{
public:
    struct SLaunch {
        std::string name;
        RZ_Params params;
    };

    KernelRecorder();
    ~KernelRecorder();
    KernelRecorder(const KernelRecorder&) = delete;
    KernelRecorder& operator=(const KernelRecorder&) = delete;

    std::vector<SLaunch> Launches();
    // The kernel names in launch order.
    std::vector<std::string> Names();
    // The launches of kernel `name`, in order.
    std::vector<SLaunch> Of(const std::string& name);
    void Clear();

private:
    static void Record(const char* name, const RZ_Params* params, void* context);
    QMutex m_Mutex;
    std::vector<SLaunch> m_Launches;
};

// For a test that expects the large valid reproducer (a 10000 x 10000 progressive JPEG) to
// load: on a busy machine or in an instrumented build its decode can take longer than the
// 30 s a request may take, which would make the test measure the machine. The time limits
// are raised while it lives (the memory limits stay); the watchdog itself has its own tests
// with short limits.
class GenerousDecodeTime
{
public:
    GenerousDecodeTime() : m_Saved(GetDecodeLimits())
    {
        SDecodeLimits limits = m_Saved;
        limits.timeoutMs = 300000;
        limits.cpuSeconds = 300;
        SetDecodeLimits(limits);
    }
    ~GenerousDecodeTime() { SetDecodeLimits(m_Saved); }
    GenerousDecodeTime(const GenerousDecodeTime&) = delete;
    GenerousDecodeTime& operator=(const GenerousDecodeTime&) = delete;

private:
    SDecodeLimits m_Saved;
};

} // namespace modeltest
