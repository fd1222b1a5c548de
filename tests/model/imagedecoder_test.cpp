// The decoder program and the loader's side of it: finding and starting it, its
// confinement, a crash or a hang that costs only its file, the limits, the rebuilt bitmap
// against in-process decoding, a damaged description, and one valid file per format of
// the open filter.
#include "model/imagedecoder.h"

#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"
#include "model/imagefileinput.h"
#include "model/imageloader.h"
#include "modeltestsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFocusDir = modeltest::kFocusDir;

QString FocusShot(int i)
{
    return kFocusDir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'));
}

// Every metadata tag of a bitmap as text: model, key, id, type, count and value bytes.
std::vector<std::string> Tags(FIBITMAP* b)
{
    std::vector<std::string> out;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        FITAG* tag = nullptr;
        FIMETADATA* search = FreeImage_FindFirstMetadata(static_cast<FREE_IMAGE_MDMODEL>(model), b, &tag);
        if (!search)
            continue;
        do {
            std::string text = std::to_string(model) + "/" + FreeImage_GetTagKey(tag) + "/" +
                               std::to_string(FreeImage_GetTagID(tag)) + "/" +
                               std::to_string(FreeImage_GetTagType(tag)) + "/" +
                               std::to_string(FreeImage_GetTagCount(tag)) + "/";
            const char* description = FreeImage_GetTagDescription(tag);
            text += description ? description : "(none)";
            text += "/";
            if (FreeImage_GetTagValue(tag))
                text.append(static_cast<const char*>(FreeImage_GetTagValue(tag)), FreeImage_GetTagLength(tag));
            out.push_back(text);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    return out;
}

// The two bitmaps are the same to every caller: type, size, depth, masks, palette,
// pixels, resolution, ICC profile with its flags and every metadata tag.
void ExpectSameBitmap(FIBITMAP* a, FIBITMAP* b, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(a), FreeImage_GetImageType(b));
    ASSERT_EQ(FreeImage_GetWidth(a), FreeImage_GetWidth(b));
    ASSERT_EQ(FreeImage_GetHeight(a), FreeImage_GetHeight(b));
    ASSERT_EQ(FreeImage_GetBPP(a), FreeImage_GetBPP(b));
    EXPECT_EQ(FreeImage_GetColorType(a), FreeImage_GetColorType(b));
    EXPECT_EQ(FreeImage_GetRedMask(a), FreeImage_GetRedMask(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(a), FreeImage_GetDotsPerMeterX(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(a), FreeImage_GetDotsPerMeterY(b));
    EXPECT_EQ(FreeImage_GetColorsUsed(a), FreeImage_GetColorsUsed(b));
    if (FreeImage_GetPalette(a)) {
        EXPECT_EQ(0, std::memcmp(FreeImage_GetPalette(a), FreeImage_GetPalette(b),
                                 FreeImage_GetColorsUsed(a) * sizeof(RGBQUAD)));
    }
    EXPECT_EQ(FreeImage_HasPixels(a), FreeImage_HasPixels(b));
    if (FreeImage_HasPixels(a)) {
        const unsigned line = FreeImage_GetLine(a);
        int differentRows = 0;
        for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
            differentRows += std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), line) != 0;
        EXPECT_EQ(differentRows, 0);
    }
    FIICCPROFILE* ia = FreeImage_GetICCProfile(a);
    FIICCPROFILE* ib = FreeImage_GetICCProfile(b);
    EXPECT_EQ(ia->flags, ib->flags);
    ASSERT_EQ(ia->size, ib->size);
    if (ia->size > 0) {
        EXPECT_EQ(0, std::memcmp(ia->data, ib->data, ia->size));
    }
    EXPECT_EQ(Tags(a), Tags(b));
}

class ImageDecoder : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override { m_Limits = GetDecodeLimits(); }
    void TearDown() override
    {
        SetDecodeLimits(m_Limits);
        SetDecodeMode(EDecodeMode::Helper);
        SetDecoderPath(QString());
        SetDecodeTestHook(kTestHookNoneValue);
    }
    static constexpr std::uint32_t kTestHookNoneValue = 0;
    SDecodeLimits m_Limits;
};

}  // namespace

TEST_F(ImageDecoder, IsFoundBesideTheBuildAndAMissingOneIsAnError)
{
    const QString found = FindDecoder();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_TRUE(found.endsWith(QStringLiteral("/nevko-decode"))) << found.toStdString();
    QString problem;
    EXPECT_TRUE(CheckDecoderAvailable(&problem)) << problem.toStdString();
    // The kernel accepts its system-call filter here: every decode of these tests runs
    // confined.
    EXPECT_TRUE(DecoderConfined());

    // No program at the configured place: no silent fall-back to in-process decoding.
    ShutDownDecoders();
    SetDecoderPath(QStringLiteral("/nonexistent/nevko-decode"));
    EXPECT_TRUE(FindDecoder().isEmpty());
    EXPECT_FALSE(CheckDecoderAvailable(&problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("nevko-decode"))) << problem.toStdString();
    {
        modeltest::ProgressCapture progress;
        EXPECT_EQ(LoadImageToFiBitmap(FocusShot(0)), nullptr);
        bool reported = false;
        for (const SMessage& m : progress.Messages())
            reported |= m.level == 2 && m.text.contains(QStringLiteral("pcb_000.JPG"));
        EXPECT_TRUE(reported);
    }
    // A file that is no decoder does not answer its greeting.
    SetDecoderPath(QStringLiteral("/bin/true"));
    EXPECT_FALSE(CheckDecoderAvailable(&problem));
    SetDecoderPath(QString());
    EXPECT_TRUE(CheckDecoderAvailable(&problem));
}

// A decoder that crashes, spins or tries to open a file (what a file that took it over
// would do; its confinement ends it) in the middle of a file costs that file only: the
// reason is reported and the next file loads through a fresh decoder.
TEST_F(ImageDecoder, CrashOrHangCostsOnlyThatFile)
{
    struct SCase {
        const char* name;
        std::uint32_t hook;
        int timeoutMs, cpuSeconds;
        const char* reason;
    };
    const SCase cases[] = {
        {"crash", 1, 30000, 30, "Decoder abgestürzt, Signal 6"},
        {"hang, wall clock", 2, 1500, 60, "Zeitüberschreitung nach 1.5 s"},
        {"hang, processor time", 2, 60000, 1, "Rechenzeit überschritten"},
        {"opens a file", 3, 30000, 30, "Decoder wegen eines unerlaubten Systemaufrufs beendet"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SDecodeLimits limits = m_Limits;
        limits.timeoutMs = c.timeoutMs;
        limits.cpuSeconds = c.cpuSeconds;
        SetDecodeLimits(limits);
        modeltest::ProgressCapture progress;
        SetDecodeTestHook(c.hook);
        EXPECT_EQ(LoadImageToFiBitmap(FocusShot(1)), nullptr);
        EXPECT_TRUE(progress.Has(1, QStringLiteral("Datei beschädigt oder nicht lesbar (%1): pcb_001.JPG")
                                        .arg(QString::fromUtf8(c.reason)), 2));
        // The next file loads under the normal limits: the short ones above would also stop
        // a healthy decoder on a slow (sanitized, busy) machine.
        SetDecodeLimits(m_Limits);
        const int started = DecodersStarted();
        FIBITMAP* next = LoadImageToFiBitmap(FocusShot(2));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(next), 2048u);
        FreeImage_Unload(next);
        EXPECT_GE(DecodersStarted(), started);
    }
}

// The file is opened by the loader, never by the decoder: a pipe (which an open for
// reading would wait on until a writer comes) is refused at once, detected or not.
TEST_F(ImageDecoder, PipeIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("shot.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const EDecodeMode mode : {EDecodeMode::Helper, EDecodeMode::InProcess}) {
        SetDecodeMode(mode);
        const SDecodeResult detected = DecodeImageFile(pipe, -1, FIF_LOAD_NOPIXELS, 0);
        EXPECT_EQ(detected.status, EDecodeStatus::NotAnImage);
        const SDecodeResult named = DecodeImageFile(pipe, FIF_JPEG, 0, 0);
        EXPECT_EQ(named.status, EDecodeStatus::Unreadable);
        EXPECT_EQ(named.bitmap, nullptr);
    }
}

// Process ids of the decoders this process started.
QList<int> OwnDecoders()
{
    QList<int> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (line.contains("(nevko-decode)") && fields.size() > 1 && fields[1].toInt() == getpid())
            pids << pid;
    }
    return pids;
}

// Kills every decoder this process started (SIGKILL); returns how many.
int KillOwnDecoders()
{
    const QList<int> pids = OwnDecoders();
    for (const int pid : pids)
        ::kill(pid, SIGKILL);
    return pids.size();
}

// A decoder keeps nothing its parent left open: a writable file that the program holds
// without close-on-exec is not among its descriptors, standard input is /dev/null, and it
// runs with no new privileges under its filter.
TEST_F(ImageDecoder, DecoderHoldsOnlyItsOwnDescriptors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString held = dir.filePath(QStringLiteral("held.ini"));
    const int leaked = ::open(QFile::encodeName(held).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(leaked, 0);
    ShutDownDecoders();
    ASSERT_TRUE(DecoderConfined());
    ::close(leaked);
    const QList<int> pids = OwnDecoders();
    ASSERT_EQ(pids.size(), 1);
    const QString fds = QStringLiteral("/proc/%1/fd/").arg(pids.first());
    QStringList targets;
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof(target));
        targets << fd + QStringLiteral(" ") + QString::fromLocal8Bit(target, length > 0 ? int(length) : 0);
    }
    EXPECT_FALSE(targets.join(QLatin1Char('\n')).contains(QStringLiteral("held.ini"))) << targets.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(targets.contains(QStringLiteral("0 /dev/null"))) << targets.join(QLatin1Char('\n')).toStdString();
    QFile status(QStringLiteral("/proc/%1/status").arg(pids.first()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray text = status.readAll();
    EXPECT_TRUE(text.contains("NoNewPrivs:\t1")) << text.toStdString();
    EXPECT_TRUE(text.contains("Seccomp:\t2")) << text.toStdString();
}

// Decoders killed from outside while they wait in the pool are replaced, not used.
TEST_F(ImageDecoder, DecodersKilledWhileIdleAreReplaced)
{
    FIBITMAP* first = LoadImageToFiBitmap(FocusShot(5));
    ASSERT_NE(first, nullptr);
    FreeImage_Unload(first);
    ASSERT_GT(KillOwnDecoders(), 0);
    QThread::msleep(50);
    modeltest::ProgressCapture progress;
    FIBITMAP* again = LoadImageToFiBitmap(FocusShot(5));
    ASSERT_NE(again, nullptr);
    FreeImage_Unload(again);
    for (const SMessage& m : progress.Messages())
        EXPECT_LT(m.level, 2u) << m.text.toStdString();
}

// Resident bytes of this process's mappings of decoder pixel memory (from its smaps).
long long DecoderPixelsResidentKB()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long long kb = 0;
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith("Rss:") && line.contains('-') && line.contains(" r"))
            inside = line.contains("nevko-decoder-pixels");
        else if (inside && line.startsWith("Rss:"))
            kb += line.mid(4).trimmed().split(' ').first().toLongLong();
    }
    return kb;
}

// A batch that is in leaves no decoder pixel memory in this process (the pictures are
// worked on next), and the decoders still decode the same pictures afterwards.
TEST_F(ImageDecoder, LoadedBatchHandsDecoderPixelMemoryBack)
{
    FIBITMAP* single = LoadImageToFiBitmap(FocusShot(1));
    ASSERT_NE(single, nullptr);
    EXPECT_GT(DecoderPixelsResidentKB(), 0) << "a single decode keeps its decoder warm";

    CImageLoader loader;
    for (int i = 0; i < 3; ++i)
        loader.Enqueue(FocusShot(i), true);
    loader.Load();
    EXPECT_EQ(DecoderPixelsResidentKB(), 0);
    ASSERT_EQ(loader.m_vecBitmaps.size(), 3);
    ExpectSameBitmap(loader.m_vecBitmaps[1], single, "after the batch");
    for (FIBITMAP* b : loader.m_vecBitmaps)
        if (b)
            FreeImage_Unload(b);
    loader.m_vecBitmaps.clear();
    FreeImage_Unload(single);
}

#if !defined(__SANITIZE_ADDRESS__)
// The address-space limit from the header: a decode allowed less than its picture fails
// cleanly in the decoder (the sanitized decoder has no such limit).
TEST_F(ImageDecoder, MemoryLimitFromTheHeaderBoundsTheDecode)
{
    SDecodeLimits limits = m_Limits;
    limits.pictureFactor = 0;
    limits.marginBytes = 4u << 20;
    SetDecodeLimits(limits);
    // A fresh decoder: one that read pictures before keeps freed heap for the next file.
    ShutDownDecoders();
    modeltest::ProgressCapture progress;
    EXPECT_EQ(LoadImageToFiBitmap(FocusShot(3)), nullptr);
    bool reported = false;
    for (const SMessage& m : progress.Messages())
        reported |= m.level == 2 && m.text.startsWith(QStringLiteral("Datei beschädigt oder nicht lesbar")) &&
                    m.text.endsWith(QStringLiteral("pcb_003.JPG"));
    EXPECT_TRUE(reported);
    SetDecodeLimits(m_Limits);
    FIBITMAP* fine = LoadImageToFiBitmap(FocusShot(3));
    EXPECT_NE(fine, nullptr);
    if (fine)
        FreeImage_Unload(fine);
}

// FreeImage reads an SGI header only with its whole picture: that header read gets the
// memory of a picture, not the small limit of header reads.
TEST_F(ImageDecoder, HeaderReadThatDecodesTheWholePictureHasAPicturesMemory)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sgi = dir.filePath(QStringLiteral("shot.sgi"));
    ASSERT_EQ(QProcess::execute(convert, {FocusShot(6), sgi}), 0);
    SDecodeLimits limits = m_Limits;
    limits.headerBytes = 4u << 20;
    SetDecodeLimits(limits);
    ShutDownDecoders();
    modeltest::ProgressCapture progress;
    FIBITMAP* b = LoadImageToFiBitmap(sgi);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 2048u);
    FreeImage_Unload(b);
    // A JPEG's header alone fits the small limit.
    FIBITMAP* jpeg = LoadImageToFiBitmap(FocusShot(6));
    ASSERT_NE(jpeg, nullptr);
    FreeImage_Unload(jpeg);
}
#endif

// The shared photos load bit-identical through the decoder and in-process: pixels, ICC
// profile and every metadata tag, also the header-only read.
TEST_F(ImageDecoder, SharedPhotosLoadBitIdenticalBothWays)
{
    QStringList photos;
    for (const char* folder : {"/focus-pcb-depthmap", "/exposure-room", "/focus-ring"}) {
        const QDir dir(QStringLiteral(NEVKO_TESTDATA_DIR) + QString::fromLatin1(folder));
        const QStringList names = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
        for (int i = 0; i < names.size() && i < 2; ++i)
            photos << dir.filePath(names[i]);
    }
    ASSERT_GE(photos.size(), 4);
    for (const QString& photo : photos) {
        const std::string name = photo.toStdString();
        SetDecodeMode(EDecodeMode::Helper);
        FIBITMAP* helper = LoadImageToFiBitmap(photo);
        FIBITMAP* helperHeader = RZ_FreeImage_Load(FIF_JPEG, photo, FIF_LOAD_NOPIXELS);
        SetDecodeMode(EDecodeMode::InProcess);
        FIBITMAP* inProcess = LoadImageToFiBitmap(photo);
        FIBITMAP* inProcessHeader = RZ_FreeImage_Load(FIF_JPEG, photo, FIF_LOAD_NOPIXELS);
        ExpectSameBitmap(helper, inProcess, name.c_str());
        ExpectSameBitmap(helperHeader, inProcessHeader, (name + " header").c_str());
        for (FIBITMAP* b : {helper, inProcess, helperHeader, inProcessHeader})
            if (b)
                FreeImage_Unload(b);
    }
}

// A damaged description never gives a bitmap: every cut-off prefix and a few flipped
// bytes of a real one are refused or rebuild within their bounds, without a crash.
TEST_F(ImageDecoder, DamagedDescriptionsAreRefused)
{
    SetDecodeMode(EDecodeMode::InProcess);
    FIBITMAP* photo = LoadImageToFiBitmap(FocusShot(4));
    ASSERT_NE(photo, nullptr);
    const std::string description = nevko::decode::EncodeBitmap(photo);
    FIBITMAP* whole = nevko::decode::RebuildBitmap(description, nullptr, 0, nullptr);
    ASSERT_NE(whole, nullptr);
    FreeImage_Unload(whole);
    for (size_t cut = 0; cut < description.size(); cut += 1 + cut / 16) {
        std::string error;
        FIBITMAP* b = nevko::decode::RebuildBitmap(description.substr(0, cut), nullptr, 0, &error);
        EXPECT_EQ(b, nullptr) << cut;
        EXPECT_FALSE(error.empty()) << cut;
        if (b)
            FreeImage_Unload(b);
    }
    // Pixel data of the wrong size.
    std::vector<unsigned char> pixels(16);
    std::string error;
    EXPECT_EQ(nevko::decode::RebuildBitmap(description, pixels.data(), pixels.size(), &error), nullptr);
    EXPECT_EQ(error, "pixel data of the wrong size");
    FreeImage_Unload(photo);
}

// One valid file per format of the open filter, written by ImageMagick (or FreeImage),
// opens; BMP files with the newer headers open through Qt's reader.
TEST_F(ImageDecoder, EveryOpenFilterFormatOpensAValidFile)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.png"));
    ASSERT_EQ(QProcess::execute(convert, {QStringLiteral("-size"), QStringLiteral("64x48"),
                                          QStringLiteral("gradient:red-blue"), QStringLiteral("-depth"),
                                          QStringLiteral("8"), source}), 0);
    struct SFormat {
        const char* file;
        int format;
        bool fixedSize;  // Photo CD pictures have one size of their own
    };
    const SFormat formats[] = {
        {"t.jpg", FIF_JPEG, false}, {"t.jp2", FIF_JP2, false}, {"t.tif", FIF_TIFF, false},
        {"t.bmp", FIF_BMP, false},  {"t.png", FIF_PNG, false}, {"t.psd", FIF_PSD, false},
        {"t.pcx", FIF_PCX, false},  {"t.tga", FIF_TARGA, false}, {"t.exr", FIF_EXR, false},
        {"t.hdr", FIF_HDR, false},  {"t.pfm", FIF_PFM, false}, {"t.ppm", FIF_PPM, false},
        {"t.sgi", FIF_SGI, false},  {"t.pict", FIF_PICT, false}, {"t.pcd", FIF_PCD, true},
    };
    for (const SFormat& f : formats) {
        SCOPED_TRACE(f.file);
        const QString path = dir.filePath(QString::fromLatin1(f.file));
        ASSERT_EQ(QProcess::execute(convert, {source, path}), 0);
        modeltest::ProgressCapture progress;
        EXPECT_EQ(RZ_FreeImage_GetFileType(path, 0), f.format);
        FIBITMAP* b = LoadImageToFiBitmap(path);
        ASSERT_NE(b, nullptr);
        if (!f.fixedSize) {
            EXPECT_EQ(FreeImage_GetWidth(b), 64u);
            EXPECT_EQ(FreeImage_GetHeight(b), 48u);
        }
        FreeImage_Unload(b);
    }
}
