// Adding a series: memory estimate, the choice of a reduced load, parallel loading, the
// reference size and the hand-over of every picture to the series, then the post-import
// alignment and the first fusion.
//
// Threading: AddSeries runs on its caller's thread (the GUI thread, or the batch window's
// process thread with the engine's batch mode on). The one question it may ask is a
// modal message box that always runs on the GUI thread; from another thread the call
// waits for the answer. In batch mode nothing is asked.
#include "model/exposureseries.h"

#include "model/hdrstatistic.h"
#include "model/imagedecoder.h"
#include "model/imagefileinput.h"
#include "model/imageloader.h"
#include "model/loadscaling.h"

#include "engine/RZ_calc.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/translate.h"
#include "platform/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

constexpr uint32_t kCategoryLoad = 1;     // loading files
constexpr uint32_t kCategoryPrepare = 2;  // preparing pictures

// Every style group of ReplaceStyleSheetCodes.
constexpr int kAllStyleGroups = 2147483647;

// Megabytes of one fixed 1,000,000-pixel charge per picture (1000000 / 1048576).
constexpr float kFixedPictureMB = 0.95367431640625f;
// Pictures that the per-picture working charge of 5 bytes per pixel counts at most.
constexpr int kWorkingPictures = 32;

const char kQuestionStyle[] =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
    "QPushButton { min-width:200px; min-height: 20px;  background-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px "
    "solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
    "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
    "border: 1px solid #STYLE_MAINCOLOR+3; }";

// The user's answer to "not enough memory".
enum class EReduction { Downscale, Reduce, LoadAnyway };

// Reduction of one call: share of records left out and linear downscale factor.
struct SReduction {
    float skipShare = 0.0f;
    float factor = -1.0f;
};

// Asks the three-way question in a modal box without parent. GUI thread only.
EReduction AskReductionOnGuiThread()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(Tr("CExposureSeries", "Warnung"));
    box.setInformativeText(Tr("CExposureSeries", "Nicht genug physikalischer Speicher vorhanden"));
    QPushButton* downscale =
        box.addButton(Tr("CExposureSeries", "Bilder verkleinern?"), QMessageBox::ActionRole);
    QPushButton* reduce =
        box.addButton(Tr("CExposureSeries", "Reduzieren (empfohlen)"), QMessageBox::ActionRole);
    box.addButton(Tr("CExposureSeries", "Trotzdem laden?"), QMessageBox::ActionRole);
    box.setStyleSheet(ReplaceStyleSheetCodes(QString::fromUtf8(kQuestionStyle), kAllStyleGroups));
    // Three action buttons and no escape button: the box closes only through a button
    // (QMessageBox ignores closing and Escape without one).
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        const int centreX = g.left() + (g.right() - g.left() + 1) / 2;
        const int centreY = g.top() + (g.bottom() - g.top() + 1) / 2;
        box.move(centreX - 180, centreY - 381);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == downscale)
        return EReduction::Downscale;
    if (clicked == reduce)
        return EReduction::Reduce;
    return EReduction::LoadAnyway;
}

// The question from any thread: direct on the GUI thread, otherwise a blocking queued
// call to it. Without a widget application no box can be shown: the silent downscale
// of batch work applies then.
EReduction AskReduction()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return EReduction::Downscale;
    if (QThread::currentThread() == app->thread())
        return AskReductionOnGuiThread();
    EReduction answer = EReduction::LoadAnyway;
    QMetaObject::invokeMethod(app, [&answer] { answer = AskReductionOnGuiThread(); },
                              Qt::BlockingQueuedConnection);
    return answer;
}

// Size of a file from its header only (read quietly: the load reports a refused file),
// scaled by the load options' scaling; 0 x 0 for an empty path or a file without a
// readable format or header.
void ReadScaledSize(const QString& path, const SLoadOptions& options, int* scaledWidth, int* scaledHeight)
{
    *scaledWidth = 0;
    *scaledHeight = 0;
    if (path.isEmpty())
        return;
    const double start = RZ_UI_GetActualTime();
    SImageHeader header;
    // A picture beyond the largest side is refused by its load: it takes no memory.
    if (ReadImageHeader(path, -1, &header, false) != EImageOpen::Ok || header.width > kMaxImageSide ||
        header.height > kMaxImageSide)
        return;
    const int64_t w = header.width;
    const int64_t h = header.height;

    // The scaling value is a share of the pixel count; the sides scale by its root.
    const int64_t s = static_cast<int64_t>(100.0 * std::sqrt(options.scalePercent * 0.01));
    *scaledWidth = static_cast<int>(w * s / 100);
    *scaledHeight = static_cast<int>(h * s / 100);
    if (RZ_UI_GetShowExecuteKernelOutput()) {
        std::printf("              Size (%d/%d) - Scaled(%d/%d) \n", static_cast<int>(w),
                    static_cast<int>(h), *scaledWidth, *scaledHeight);
        std::printf("%8.2f ms   SizeLoad: %s\n", RZ_UI_CalcTimeDifference(start),
                    path.toLocal8Bit().constData());
    }
}

// Memory estimate of n pictures of the series' largest scaled size against the engine's
// usable memory, and the reduction chosen from it (asking the user outside batch mode).
// Every file's header counts (they are read once and kept for the load): a series whose
// first picture is small does not hide the large ones behind it.
SReduction ChooseReduction(const QVector<SExposure>& files, const SLoadOptions& options)
{
    SReduction reduction;
    if (options.filterPluginMode)
        return reduction;
    const int n = files.size();

    float totalMB = 0.0f, usableMB = 0.0f;
    RZ_UI_GetMemoryInformation(&totalMB, &usableMB);
    // A process under an address-space limit cannot use more than the limit leaves.
    std::uint64_t addressSpace = 0;
    if (nevko::platform::addressSpaceLeftBytes(&addressSpace))
        usableMB = std::min(usableMB, static_cast<float>(static_cast<double>(addressSpace) / 1048576.0));
    std::printf("Total: %d - Avail: %d\n", static_cast<int>(totalMB), static_cast<int>(usableMB));

    // The largest picture of the series at its scaled size.
    int w = 0, h = 0;
    for (const SExposure& file : files) {
        int fileWidth = 0, fileHeight = 0;
        ReadScaledSize(file.m_strFilePath, options, &fileWidth, &fileHeight);
        if (static_cast<int64_t>(fileWidth) * fileHeight > static_cast<int64_t>(w) * h) {
            w = fileWidth;
            h = fileHeight;
        }
    }

    int skipCount = 0;
    float skipAmount = 0.0f;
    if (w >= 1 && h >= 1) {
        const float megapixels = static_cast<float>(w) * static_cast<float>(h) / 1048576.0f;
        const float count = static_cast<float>(n);
        const float neededMB = 5.0f * megapixels * static_cast<float>(std::min(n, kWorkingPictures)) +
                               11.0f * count * kFixedPictureMB + 11.0f * count * megapixels;
        std::printf("Available (MB): %d - Needed (MB): %d\n", static_cast<int>(usableMB),
                    static_cast<int>(neededMB));
        if (neededMB > usableMB) {
            const float fitting = usableMB / neededMB * count;
            skipCount = n - static_cast<int>(fitting);
            skipAmount = count - fitting;
        }
    }
    std::printf("Skip Images: %d - %g of %d\n", skipCount, static_cast<double>(skipAmount), n);
    std::fflush(stdout);

    if (skipCount < 1 || n < 2)
        return reduction;
    const float downscale = std::pow(1.0f - skipAmount / static_cast<float>(n), 0.7f);
    if (RZ_UI_GetIsBatchMode() == 1) {
        reduction.factor = downscale;
        return reduction;
    }
    switch (AskReduction()) {
    case EReduction::Downscale:
        reduction.factor = downscale;
        break;
    case EReduction::Reduce:
        reduction.skipShare = std::min(0.99f, static_cast<float>(skipCount) / static_cast<float>(n));
        break;
    case EReduction::LoadAnyway:
        break;
    }
    return reduction;
}

// Which records are used: an accumulator grows by the skip share per record and every
// record at which it reaches 1 is left out (and the accumulator drops by 1).
QVector<bool> SelectRecords(int n, float skipShare)
{
    QVector<bool> used(n, true);
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        sum += skipShare;
        if (sum >= 1.0f) {
            sum -= 1.0f;
            used[i] = false;
        }
    }
    return used;
}

// Usage events of the online statistics. The main window's hook has no effect (and no
// main window exists yet), so the names go nowhere.
void ReportUsageEvent(const QString& name)
{
    Q_UNUSED(name);
}

QString ImageAmountEvent(int n)
{
    if (n <= 1)
        return QStringLiteral("0171_ImageAmount001");
    if (n <= 10)
        return QStringLiteral("%1_ImageAmount%2")
            .arg(170 + n, 4, 10, QLatin1Char('0'))
            .arg(n, 3, 10, QLatin1Char('0'));
    if (n <= 15) return QStringLiteral("0181_ImageAmount015");
    if (n <= 20) return QStringLiteral("0182_ImageAmount020");
    if (n <= 30) return QStringLiteral("0183_ImageAmount030");
    if (n <= 50) return QStringLiteral("0184_ImageAmount050");
    if (n <= 100) return QStringLiteral("0185_ImageAmount100");
    if (n <= 200) return QStringLiteral("0186_ImageAmount200");
    if (n <= 500) return QStringLiteral("0187_ImageAmount500");
    return QStringLiteral("0188_ImageAmountMore");
}

QString ImageSizeEvent(double megapixels)
{
    if (megapixels <= 1.0) return QStringLiteral("0151_ImageSizeTo001MP");
    if (megapixels <= 5.0) return QStringLiteral("0152_ImageSizeTo005MP");
    if (megapixels <= 10.0) return QStringLiteral("0153_ImageSizeTo010MP");
    if (megapixels <= 15.0) return QStringLiteral("0154_ImageSizeTo015MP");
    if (megapixels <= 20.0) return QStringLiteral("0155_ImageSizeTo020MP");
    if (megapixels <= 30.0) return QStringLiteral("0156_ImageSizeTo030MP");
    if (megapixels <= 50.0) return QStringLiteral("0157_ImageSizeTo050MP");
    if (megapixels <= 100.0) return QStringLiteral("0158_ImageSizeTo100MP");
    if (megapixels <= 200.0) return QStringLiteral("0159_ImageSizeTo200MP");
    if (megapixels <= 500.0) return QStringLiteral("0160_ImageSizeTo500MP");
    return QStringLiteral("0161_ImageSizeMoreMP");
}

}  // namespace

FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* bitmap, float factor, int width, int height)
{
    return ::RescaleFreeImage(bitmap, factor, width, height, m_LoadOptions);
}

void CExposureSeries::AddSeries(QVector<SExposure>& files)
{
    const int n = files.size();
    // The loader decodes up to one picture per processor at once: their decoders start
    // now, beside the header reads below, instead of each when its first picture comes.
    PrestartDecoders(std::min(n, nevko::platform::usableProcessorCount()));

    HDRProgressThread::OpenCategory(kCategoryLoad, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Ladevorgang"));

    // The reserve is taken once here and released exactly once below.
    bool reserveHeld = true;
    if (!CreateDummyBuffer()) {
        HDRProgressThread::AddMessage(
            kCategoryLoad, Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        ClearDummyBuffer();
        return;
    }

    const SReduction reduction = ChooseReduction(files, m_LoadOptions);
    const float factor = reduction.factor;

    const int countBefore = GetCount();
    const QVector<bool> used = SelectRecords(n, reduction.skipShare);

    CImageLoader loader(m_LoadOptions);
    for (int i = 0; i < n; ++i) {
        if (used[i] && !files[i].m_strFilePath.isEmpty())
            loader.Enqueue(files[i].m_strFilePath, true);
    }
    m_StageTimes = SStageTimes();
    double stageStart = RZ_UI_GetActualTime();
    loader.Load();
    m_StageTimes.load = RZ_UI_CalcTimeDifference(stageStart);
    stageStart = RZ_UI_GetActualTime();

    if (RZ_UI_GetIsBatchMode() != 1)
        ReportUsageEvent(ImageAmountEvent(n));

    HDRProgressThread::OpenCategory(kCategoryPrepare, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Bildvorbereitung"));

    const bool diagnostics = RZ_UI_GetShowExecuteKernelOutput() != 0;
    // Pictures are scaled by the load options' area share before they join; the size
    // comparison with the reference has to count it as the reference did.
    const float areaShare = LoadScaleAreaShare(m_LoadOptions);
    int refWidth = -1, refHeight = -1;
    int handled = 0;
    int next = 0;  // next loader result, in queue order
    for (int i = 0; i < n; ++i) {
        if (!used[i])
            continue;
        ++handled;
        SExposure& record = files[i];
        if (record.m_strFilePath.isEmpty())
            continue;

        HDRProgressThread::AddMessage(
            kCategoryPrepare,
            CExposure::ExtractFileName(record.m_strFilePath) + ": " +
                Tr("CExposureSeries", "Bild wird vorbereitet"),
            0, static_cast<float>(handled) / static_cast<float>(n));

        const int index = next++;
        FIBITMAP* picture = nullptr;
        float previewLuminance = -1.0f;
        if (index < loader.m_vecBitmaps.size()) {
            picture = loader.m_vecBitmaps[index];
            loader.m_vecBitmaps[index] = nullptr;  // handed on from here
        }
        if (index < loader.m_vecPreviewLuminance.size())
            previewLuminance = loader.m_vecPreviewLuminance[index];
        // A file the loader refused has had its reason reported: one message per file.
        if (!picture)
            continue;
        bool tooNarrow = false;
        const int w = picture ? static_cast<int>(FreeImage_GetWidth(picture)) : 0;
        const int h = picture ? static_cast<int>(FreeImage_GetHeight(picture)) : 0;

        if (refWidth != -1 && refHeight != -1) {
            // Products in 64 bits: a picture as loaded may exceed 2^31 pixels.
            const float refArea = static_cast<float>(static_cast<int64_t>(refWidth) * refHeight);
            float area = static_cast<float>(static_cast<int64_t>(w) * h) * areaShare;
            if (factor > 0.0f)
                area *= factor * factor;
            const float quotient = refArea / area;
            const float refAspect =
                static_cast<float>(refWidth) / static_cast<float>(std::max(1, refHeight));
            const float aspect = static_cast<float>(w) / static_cast<float>(std::max(1, h));
            if (diagnostics) {
                std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", refWidth, refHeight, w, h);
                std::printf("  Quotient: %f -> Scale: %f -> Aspect fixed: %f - Actual: %f\n",
                            static_cast<double>(quotient), static_cast<double>(factor),
                            static_cast<double>(refAspect), static_cast<double>(aspect));
            }
            if (refWidth > 0 && refHeight > 0 && quotient >= 0.5f && quotient <= 2.0f &&
                std::fabs(refAspect - aspect) < 0.25f)
                picture = ::RescaleFreeImage(picture, factor, refWidth, refHeight, m_LoadOptions, &tooNarrow);
            else
                picture = ::RescaleFreeImage(picture, factor, -1, -1, m_LoadOptions, &tooNarrow);
        } else {
            picture = ::RescaleFreeImage(picture, factor, -1, -1, m_LoadOptions, &tooNarrow);
        }
        if (tooNarrow)
            HDRProgressThread::AddMessage(
                kCategoryLoad,
                Tr("CExposureSeries", "Bild zu schmal für die Mindestgröße von 250 Pixeln (%1 x %2 Pixel): %3")
                    .arg(w)
                    .arg(h)
                    .arg(CExposure::ExtractFileName(record.m_strFilePath)),
                2);

        record.m_pBitmap = picture;
        if (refWidth == -1 && refHeight == -1 && picture) {
            refWidth = static_cast<int>(FreeImage_GetWidth(picture));
            refHeight = static_cast<int>(FreeImage_GetHeight(picture));
        }
        record.m_fPreviewLuminance = previewLuminance;

        if (Add(record)) {
            HDRProgressThread::AddMessage(
                kCategoryPrepare,
                Tr("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            int unloaded = 0;
            for (int k = 0; k < loader.m_vecBitmaps.size(); ++k) {
                if (loader.m_vecBitmaps[k]) {
                    FreeImage_Unload(loader.m_vecBitmaps[k]);
                    loader.m_vecBitmaps[k] = nullptr;
                    ++unloaded;
                }
            }
            if (unloaded > 0)
                HDRProgressThread::AddMessage(
                    kCategoryPrepare,
                    Tr("CExposureSeries", "Es konnten nicht alle Bilder geladen werden."), 2);
            break;
        }
    }

    UpdateMaster();
    m_StageTimes.prepare = RZ_UI_CalcTimeDifference(stageStart);

    if (GetCount() > countBefore) {
        ClearDummyBuffer();
        reserveHeld = false;
        AlignAndOptimizeFromDialog(nullptr, true);
        // The largest picture loaded (the counter keeps its maximum); pixel counts beyond
        // the counter's range are stored as its largest value.
        const qint64 pixels = static_cast<qint64>(m_uiWidth) * static_cast<qint64>(m_uiHeight);
        CountStatistic(QStringLiteral("m_iLargestImageLoaded"),
                       static_cast<int>(std::min<qint64>(pixels, std::numeric_limits<int>::max())));
        if (RZ_UI_GetIsBatchMode() != 1) {
            const double megapixels =
                static_cast<double>(m_uiWidth) * static_cast<double>(m_uiHeight) / 1000000.0;
            ReportUsageEvent(ImageSizeEvent(megapixels));
        }
        stageStart = RZ_UI_GetActualTime();
        HDR(false, true);
        m_StageTimes.fusion = RZ_UI_CalcTimeDifference(stageStart);
    }

    if (reserveHeld)
        ClearDummyBuffer();
}
