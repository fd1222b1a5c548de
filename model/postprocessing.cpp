// Post-processing preset: construction, work buffers, pixmaps, launcher and host.
#include "model/postprocessing_run.h"

#include "engine/core/RZ_statistics.h"
#include "engine/core/RZ_zoom.h"
#include "engine/paint/RZ_stencil.h"
#include "model/exposure.h"
#include "runtime/openclmanager.h"
#include "runtime/translate.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// Full-size work picture, allocated with malloc by InitBuffer and freed by DeleteBuffer; a size of
// (-1, -1) means no buffer has been made yet.
unsigned short* CPostProcessing::_s_pusBuffer = nullptr;
QSize CPostProcessing::_s_Size(-1, -1);
unsigned short* CPostProcessing::_s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::_s_PreviewSize(-1, -1);
unsigned short* CPostProcessing::_s_pusInput = nullptr;
unsigned short* CPostProcessing::_s_pusPreviewInput = nullptr;
// True only while the twin holds exactly what its work buffer holds.
bool CPostProcessing::_s_bInputFresh = false;
bool CPostProcessing::_s_bPreviewInputFresh = false;

namespace {

// These defaults are used whenever no launcher or host is installed, so Launcher() and Host()
// never return null.
IPostProcessingLauncher s_defaultLauncher;
IPostProcessingHost s_defaultHost;
// Atomic pointers let a run on the batch thread read a launcher or host installed on the GUI
// thread. The store does not own them, so an installed object must outlive its use.
std::atomic<IPostProcessingLauncher*> s_pLauncher{nullptr};
std::atomic<IPostProcessingHost*> s_pHost{nullptr};

}  // namespace

// ---- Launcher and host --------------------------------------------------------------

int IPostProcessingLauncher::Launch(const char* name, unsigned width, unsigned height,
                                    unsigned short* source, unsigned short* destination,
                                    RZ_Params* params, int category, float progressStart,
                                    float progressSpan, bool /*previousOnCpu*/,
                                    bool /*nextOnCpu*/)
{
    // The route hints only matter to a graphics-processor route, which is not built: the
    // launcher's two flags keep their CPU meaning.
    return OpenCLManager::getInstance()->executeKernel(
        name, width, height, reinterpret_cast<float*>(source),
        reinterpret_cast<float*>(destination), 6, 6, params, category, progressStart,
        progressSpan, true, true);
}

int IPostProcessingLauncher::CalcSPEffects(SSePa_Data* record)
{
    return RZ_UI_CalcSPEffects(record);
}

void IPostProcessingLauncher::StencilCopyAll(int count, float* destinationX,
                                             float* destinationY, float* radius,
                                             float* sourceX, float* sourceY, int width,
                                             int height, unsigned short* destination,
                                             unsigned short* source)
{
    RZ_UI_StencilCopyAll(count, destinationX, destinationY, radius, sourceX, sourceY, width,
                         height, destination, source);
}

// The default is for runs without a main window: it writes both texts as UTF-8 and flushes at
// once.
void IPostProcessingHost::CriticalMessage(const QString& title, const QString& text)
{
    std::printf("%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stdout);
}

void CPostProcessing::SetLauncher(IPostProcessingLauncher* launcher)
{
    s_pLauncher.store(launcher);
}

IPostProcessingLauncher* CPostProcessing::Launcher()
{
    IPostProcessingLauncher* launcher = s_pLauncher.load();
    return launcher ? launcher : &s_defaultLauncher;
}

void CPostProcessing::SetHost(IPostProcessingHost* host)
{
    s_pHost.store(host);
}

IPostProcessingHost* CPostProcessing::Host()
{
    IPostProcessingHost* host = s_pHost.load();
    return host ? host : &s_defaultHost;
}

// ---- Construction -------------------------------------------------------------------

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetStructureData(int type, float v0, float v1, float v2, float v3,
                                       float v4, bool display, int c0, int c1, int c2, int c3)
{
    m_iStructureType = type;
    m_fStructureValues[0] = v0;
    m_fStructureValues[1] = v1;
    m_fStructureValues[2] = v2;
    m_fStructureValues[3] = v3;
    m_fStructureValues[4] = v4;
    m_bStructureDisplay = display;
    m_iStructureColors[0] = c0;
    m_iStructureColors[1] = c1;
    m_iStructureColors[2] = c2;
    m_iStructureColors[3] = c3;
}

// Copies from m_Panels, so it only reflects what the last SetPanelSettings stored.
void CPostProcessing::SetProcessData()
{
    m_iFilmType = m_Panels.iFilmType;
    m_fFilmIntensity = m_Panels.fFilmIntensity;
    m_fFilmGraining = m_Panels.fFilmGraining;
}

// ---- Work buffers -------------------------------------------------------------------

bool CPostProcessing::InitBuffer(const unsigned short* source, const QSize& sourceSize,
                                 const QSize& targetSize, bool preview)
{
    // The lock keeps the buffers from being replaced under a running run. When it is refused,
    // which happens inside a run on the same thread, nothing is changed.
    postprocessing::CRunLock lock;
    if (!lock.acquired())
        return false;
    int width = targetSize.width();
    int height = targetSize.height();
    // GetScaledSize adjusts width and height in place to fit the source; negative source sizes are
    // clamped to 0 first.
    IExposure::GetScaledSize(width, height, (unsigned)std::max(0, sourceSize.width()),
                             (unsigned)std::max(0, sourceSize.height()));
    // A null source or an empty fitted size returns before any buffer is touched.
    if (!source || width <= 0 || height <= 0)
        return false;
    // References to the preview or full-size set let the rest of the method treat both alike.
    unsigned short*& buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    unsigned short*& twin = preview ? _s_pusPreviewInput : _s_pusInput;
    bool& fresh = preview ? _s_bPreviewInputFresh : _s_bInputFresh;
    QSize& size = preview ? _s_PreviewSize : _s_Size;
    // Three 16-bit channels per pixel give 6 bytes; for 1920 x 1080 that is 12,441,600 bytes.
    const size_t bytes = (size_t)width * (size_t)height * 6u;
    // The buffer is reallocated only when it is missing or the fitted size changed; on the same
    // size the existing buffer and twin are overwritten.
    if (!buffer || size != QSize(width, height)) {
        unsigned short* fresher = static_cast<unsigned short*>(std::malloc(bytes));
        if (!fresher) {
            Host()->CriticalMessage(Tr("IExposure", "Kritischer Fehler"),
                                    Tr("IExposure",
                                       "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            return false;
        }
        // The old buffer and twin are freed only after the new buffer exists, so a failed
        // allocation leaves the old buffer, twin and size intact.
        std::free(buffer);
        std::free(twin);
        buffer = fresher;
        // The twin is optional: without it a run copies nothing and cannot restore.
        twin = static_cast<unsigned short*>(std::malloc(bytes));
        size = QSize(width, height);
    }
    RZ_MT_zoomPreviewPicture(source, buffer, (float)width, (float)height, (float)width,
                             (float)sourceSize.width(), (float)sourceSize.height(), 0.0f, 0.0f,
                             (float)sourceSize.width(), (float)sourceSize.height());
    // Same size: the zoom's threaded row copy.
    if (twin)
        RZ_MT_zoomPreviewPicture(buffer, twin, (float)width, (float)height, (float)width,
                                 (float)width, (float)height, 0.0f, 0.0f, (float)width,
                                 (float)height);
    // The twin now equals the freshly scaled picture, so it is marked fresh only when it exists.
    fresh = twin != nullptr;
    return true;
}

void CPostProcessing::DeleteBuffer()
{
    // When the lock is refused, nothing is freed and the sizes stay valid.
    postprocessing::CRunLock lock;
    if (!lock.acquired())
        return;
    for (unsigned short** p : {&_s_pusBuffer, &_s_pusPreviewBuffer, &_s_pusInput,
                               &_s_pusPreviewInput}) {
        std::free(*p);
        *p = nullptr;
    }
    _s_bInputFresh = false;
    _s_bPreviewInputFresh = false;
    // Resetting the sizes to (-1, -1) forces the next InitBuffer to allocate, and makes
    // CreatePixmap return a null pixmap until then.
    _s_Size = QSize(-1, -1);
    _s_PreviewSize = QSize(-1, -1);
}

QPixmap CPostProcessing::CreatePixmap(bool borderColour, bool preview)
{
    unsigned short* buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = preview ? _s_PreviewSize : _s_Size;
    // No buffer or a non-positive size gives a null pixmap, and the background colour is left
    // unchanged.
    if (!buffer || size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    const QPixmap pixmap = IExposure::CreatePixmap(buffer, (unsigned)size.width(),
                                                   (unsigned)size.height(),
                                                   (unsigned)size.width(),
                                                   (unsigned)size.height());
    // The border colour is read from IExposure::sm_pbRGBA at the work picture's size, and only
    // when that pointer is non-null; otherwise the grey reset below applies even when a border
    // colour was requested.
    if (borderColour && IExposure::sm_pbRGBA) {
        RZ_UI_GetBorderColorFromBuffer(size.width(), size.height(),
                                       reinterpret_cast<const uint32_t*>(IExposure::sm_pbRGBA),
                                       &IExposure::sm_pbBackgroundColor[0],
                                       &IExposure::sm_pbBackgroundColor[1],
                                       &IExposure::sm_pbBackgroundColor[2]);
    } else {
        IExposure::sm_pbBackgroundColor[0] = 46;
        IExposure::sm_pbBackgroundColor[1] = 46;
        IExposure::sm_pbBackgroundColor[2] = 46;
    }
    return pixmap;
}

QPixmap CPostProcessing::CreateHistogram(int width, int height, bool s1, bool s2, bool s3,
                                         bool s4, bool s5)
{
    // Works on the full-size buffer only; there is no preview variant.
    if (!_s_pusBuffer)
        return QPixmap();
    return IExposure::CreateHistogram(_s_pusBuffer, (unsigned)_s_Size.width(),
                                      (unsigned)_s_Size.height(), (unsigned)width,
                                      (unsigned)height, s1, s2, s3, s4, s5);
}
