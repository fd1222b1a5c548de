/*
 * Implements the helpers declared in modeltestsupport.h. They provide one process-wide
 * QApplication with engine UI setup, a progress scope that captures posted messages under a mutex,
 * a kernel-launch recorder hooked into OpenCLManager, and builders for operator defaults,
 * EXIF-carrying JPEGs and scaled RGB16 pictures. ProgressCapture and KernelRecorder each install a
 * static hook when built and clear it when destroyed, so one of each at a time is assumed.
 * Accessors return copies taken under the lock, so a reader never iterates while a worker thread
 * appends.
 */
#include "modeltestsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QTimer>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_convert.h"

#include <FreeImage.h>

#include <cmath>
#include "runtime/openclmanager.h"

namespace modeltest {

bool OperatorDefaultRecord(const QDomElement& op, RZ_Params* p)
{
    int row = 0;
    // Rows are numbered kind by kind in this fixed order, not in document order: all sliders
    // first, then lines, then positions, and so on.
    for (const char* kind : {"slider", "line", "position", "spline", "color", "combo", "geometry"}) {
        for (QDomElement c = op.firstChildElement(QLatin1String(kind)); !c.isNull();
             c = c.nextSiblingElement(QLatin1String(kind)), ++row) {
            // The check comes before any write, so a definition with more controls than
            // RZ_MAX_PARAMETER returns false without writing past the record.
            if (row >= RZ_MAX_PARAMETER)
                return false;
            float* r = p->p[row];
            const QString k = QLatin1String(kind);
            if (k == QLatin1String("slider")) {
                r[0] = c.attribute(QStringLiteral("default")).toFloat();
            } else if (k == QLatin1String("line")) {
                r[0] = c.attribute(QStringLiteral("x1")).toFloat();
                r[1] = c.attribute(QStringLiteral("y1")).toFloat();
                r[2] = c.attribute(QStringLiteral("x2")).toFloat();
                r[3] = c.attribute(QStringLiteral("y2")).toFloat();
            } else if (k == QLatin1String("position")) {
                r[0] = c.attribute(QStringLiteral("x")).toFloat();
                r[1] = c.attribute(QStringLiteral("y")).toFloat();
            } else if (k == QLatin1String("spline")) {
                const bool mask = c.attribute(QStringLiteral("category")) == QLatin1String("1");
                for (int i = 0; i < 6; ++i) {
                    // Six control points at x = 0, 0.2, ... 1; a mask spline holds y = 1
                    // throughout, any other spline y = x.
                    r[2 * i] = (float)i / 5.0f;
                    r[2 * i + 1] = mask ? 1.0f : (float)i / 5.0f;
                }
            } else if (k == QLatin1String("color")) {
                // Colour channels go into entries 2..4; entries 0 and 1 keep whatever the record
                // already held.
                r[2] = c.attribute(QStringLiteral("r")).toFloat();
                r[3] = c.attribute(QStringLiteral("g")).toFloat();
                r[4] = c.attribute(QStringLiteral("b")).toFloat();
            } else if (k == QLatin1String("combo")) {
                // A combo only sets its opacity entry to 100; its selection is left untouched.
                r[1] = 100.0f;
            } else if (k != QLatin1String("geometry")) {
                return false;
            }
        }
    }
    return true;
}

namespace {

int ShowProgressAlways()
{
    // Display choice source handed to HDRProgressThread; it returns the same value on every call.
    return 3;
}

} // namespace

bool EnsureQApplication()
{
    // Any existing application, even a plain QCoreApplication, makes this return false, and
    // EnsureApplication then skips the engine initialisation.
    if (QCoreApplication::instance())
        return false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QApplication keeps references to argc and argv that must outlive this call.
    static int argc = 1;
    static char name[] = "model_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
    return true;
}

QByteArray JpegWithExif(const QByteArray& jpeg, const unsigned char* tiff, size_t tiffSize)
{
    QByteArray payload("Exif\0\0", 6);
    payload.append(reinterpret_cast<const char*>(tiff), static_cast<qsizetype>(tiffSize));
    QByteArray segment;
    segment.append(char(0xFF)).append(char(0xE1));
    // The APP1 length counts its own two bytes plus the payload and is written big-endian; a
    // 100-byte TIFF gives 6 + 100 + 2 = 108, stored as 0x00 0x6C.
    const int length = payload.size() + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    segment.append(payload);
    // The segment is inserted right after the 2-byte start-of-image marker.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

void EnsureApplication()
{
    if (EnsureQApplication())
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
}

ProgressCapture::ProgressCapture(EmptyText emptyText)
{
    EnsureApplication();
    HDRProgressThread::SetDisplayChoiceSource(&ShowProgressAlways);
    // The long delay keeps the progress window from showing during a test.
    m_pScope = new HDRProgressThread(3, 1000000);
    for (uint32_t category = 0; category < 3; ++category)
        HDRProgressThread::OpenCategory(category, false);
    const bool skipEmpty = emptyText == kSkipEmptyText;
    // With a direct connection the lambda runs in whichever thread posts, hence the mutex. In skip
    // mode, messages without text (pure progress updates) are dropped.
    QObject::connect(m_pScope, &HDRProgressThread::sendMessage, m_pScope,
                     [this, skipEmpty](SMessage message, f32) {
                         QMutexLocker lock(&m_Mutex);
                         if (!skipEmpty || !message.text.isEmpty())
                             m_Messages.push_back(message);
                     },
                     Qt::DirectConnection);
}

ProgressCapture::~ProgressCapture()
{
    // While the scope is deleted, a 10 ms timer keeps calling continueClicked, so a scope that
    // received an error is not left waiting for a press.
    QTimer press;
    press.setInterval(10);
    HDRProgressThread* scope = m_pScope;
    QObject::connect(&press, &QTimer::timeout, [scope] { scope->continueClicked(); });
    press.start();
    delete m_pScope;
    // The display source is reset only after the scope is gone.
    HDRProgressThread::SetDisplayChoiceSource(nullptr);
}

bool ProgressCapture::Has(uint32_t category, const QString& text, uint32_t level)
{
    QMutexLocker lock(&m_Mutex);
    for (const SMessage& m : m_Messages)
        if (m.category == category && m.text == text && m.level == level)
            return true;
    return false;
}

std::vector<SMessage> ProgressCapture::Messages()
{
    QMutexLocker lock(&m_Mutex);
    return m_Messages;
}

int ProgressCapture::Count(const QString& text)
{
    int n = 0;
    // Counting runs over a copy, so the lock is not held during the comparisons.
    for (const SMessage& m : Messages())
        n += m.text == text ? 1 : 0;
    return n;
}

size_t ProgressCapture::Count()
{
    QMutexLocker lock(&m_Mutex);
    return m_Messages.size();
}

KernelRecorder::KernelRecorder()
{
    // This object is registered as the context; Record casts it back.
    OpenCLManager::SetLaunchObserver(&KernelRecorder::Record, this);
}

KernelRecorder::~KernelRecorder()
{
    // Clearing the hook stops further launches from reaching this recorder after it is destroyed.
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);
}

void KernelRecorder::Record(const char* name, const RZ_Params* params, void* context)
{
    KernelRecorder* self = static_cast<KernelRecorder*>(context);
    QMutexLocker lock(&self->m_Mutex);
    // The record is copied by value, so later changes by the launcher do not alter stored entries.
    self->m_Launches.push_back(SLaunch{name, *params});
}

std::vector<KernelRecorder::SLaunch> KernelRecorder::Launches()
{
    QMutexLocker lock(&m_Mutex);
    return m_Launches;
}

std::vector<std::string> KernelRecorder::Names()
{
    std::vector<std::string> names;
    for (const SLaunch& launch : Launches())
        names.push_back(launch.name);
    return names;
}

std::vector<KernelRecorder::SLaunch> KernelRecorder::Of(const std::string& name)
{
    std::vector<SLaunch> result;
    for (const SLaunch& launch : Launches())
        if (launch.name == name)
            result.push_back(launch);
    return result;
}

void KernelRecorder::Clear()
{
    QMutexLocker lock(&m_Mutex);
    m_Launches.clear();
}

} // namespace modeltest

namespace modeltest {

bool LoadScaledJpeg(const QString& path, int width, int* height, std::vector<uint16_t>* pixels)
{
    const QByteArray file = path.toLocal8Bit();
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, file.constData(), JPEG_ACCURATE);
    if (!bitmap)
        return false;
    const int w0 = (int)FreeImage_GetWidth(bitmap), h0 = (int)FreeImage_GetHeight(bitmap);
    // The height keeps the aspect and is rounded; a 2048 x 1536 file at width 256 gives 192.
    const int h = (int)std::lround((double)h0 * width / w0);
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, h, FILTER_BILINEAR);
    FreeImage_Unload(bitmap);
    // Converted to 24 bits, so every source depth reaches the copy as three bytes per pixel; each
    // intermediate is unloaded once the next exists.
    FIBITMAP* rgb = scaled ? FreeImage_ConvertTo24Bits(scaled) : nullptr;
    if (scaled)
        FreeImage_Unload(scaled);
    if (!rgb)
        return false;
    *height = h;
    // Three 16-bit values per pixel, zero-filled before the copy.
    pixels->assign((size_t)width * h * 3, 0);
    RZ_own_FreeImage_frombitmap(width, h, rgb, (int)FreeImage_GetPitch(rgb), pixels->data());
    FreeImage_Unload(rgb);
    return true;
}

}  // namespace modeltest
