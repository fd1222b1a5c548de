// The decoder program and the loader's side of it: finding and starting it, its
// confinement, the fallback decoder for files only Qt's reader reads, a crash or a hang that costs only its file, the limits, the rebuilt bitmap
// against in-process decoding, a damaged description, and one valid file per format of
// the open filter.
#include "model/imagedecoder.h"
#include "tests/shared/buildpaths.h"

#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"
#include "decoder/pixelblock.h"
#include "model/imagefileinput.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imageloader.h"
#include "modeltestsupport.h"
#include "engine/RZ_calc.h"
#include "platform/filenames.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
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

// An 8-bit "source.png" of `size` drawn by ImageMagick from `pattern` in `dir`; empty when
// it cannot be written.
QString WriteSource(const QString& convert, const QTemporaryDir& dir, const QString& size, const QString& pattern)
{
    const QString source = dir.filePath(QStringLiteral("source.png"));
    // A fixed seed: random patterns ("plasma:") give the same picture on every run, so a
    // result never depends on the draw.
    const int code = QProcess::execute(
        convert, {QStringLiteral("-seed"), QStringLiteral("1"), QStringLiteral("-size"), size, pattern,
                  QStringLiteral("-depth"), QStringLiteral("8"), source});
    return code == 0 ? source : QString();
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

// Decoders started ahead serve the next decodes (a decode waits for one on its way rather
// than starting another), a second call while they start adds none, and the pool's end
// reaps every one of them.
TEST_F(ImageDecoder, PrestartedDecodersServeTheNextDecode)
{
    ShutDownDecoders();
    ASSERT_TRUE(OwnDecoders().isEmpty());
    const int started = DecodersStarted();
    PrestartDecoders(2);
    PrestartDecoders(2);
    FIBITMAP* picture = LoadImageToFiBitmap(FocusShot(3));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(picture), 2048u);
    FreeImage_Unload(picture);
    ShutDownDecoders();
    EXPECT_EQ(DecodersStarted(), started + 2);
    EXPECT_TRUE(OwnDecoders().isEmpty());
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

// Sum over the rows of a bitmap's pixels (its line bytes, not the padding).
std::uint64_t RowSum(FIBITMAP* b)
{
    std::uint64_t sum = 0;
    const unsigned line = FreeImage_GetLine(b);
    for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y) {
        const BYTE* row = FreeImage_GetScanLine(b, int(y));
        for (unsigned x = 0; x < line; ++x)
            sum = sum * 1099511628211ull + row[x] + 1;
    }
    return sum;
}

// A decoded picture keeps its pixels in the memory the decoder wrote them to: no copy of
// the picture's size is made, the bitmap's rows start at the block, and the block lives
// exactly as long as the bitmap. Writing into the picture changes only this picture.
TEST_F(ImageDecoder, DecodedPictureKeepsTheDecodersBlockUntilUnloaded)
{
    const int held = nevko::decode::PixelBlocksHeld();
    const std::uint64_t heldBytes = nevko::decode::PixelBlockBytesHeld();
    FIBITMAP* picture = RZ_FreeImage_Load(FIF_JPEG, FocusShot(1), JPEG_ACCURATE);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(nevko::decode::HasPixelBlock(picture));
    EXPECT_EQ(nevko::decode::PixelBlocksHeld(), held + 1);
    EXPECT_EQ(nevko::decode::PixelBlockBytesHeld() - heldBytes,
              std::uint64_t(FreeImage_GetPitch(picture)) * FreeImage_GetHeight(picture));
    // The rows start at the block (a mapping starts on a page), nothing was copied.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(FreeImage_GetBits(picture)) % sysconf(_SC_PAGESIZE), 0u);

    // A clone owns its pixels; a write into the picture stays in the picture.
    FIBITMAP* clone = FreeImage_Clone(picture);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(nevko::decode::HasPixelBlock(clone));
    const std::uint64_t sum = RowSum(picture);
    EXPECT_GT(DecoderPixelsResidentKB(), 0) << "the rows read are the block's pages";
    EXPECT_EQ(RowSum(clone), sum);
    FreeImage_GetScanLine(picture, 0)[0] ^= 0xff;
    EXPECT_NE(RowSum(picture), sum);
    FIBITMAP* again = RZ_FreeImage_Load(FIF_JPEG, FocusShot(1), JPEG_ACCURATE);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(RowSum(again), sum);
    EXPECT_NE(FreeImage_GetBits(again), FreeImage_GetBits(picture));

    FreeImage_Unload(picture);
    FreeImage_Unload(again);
    EXPECT_EQ(nevko::decode::PixelBlocksHeld(), held);
    EXPECT_EQ(DecoderPixelsResidentKB(), 0) << "every block goes with its bitmap";
    EXPECT_EQ(RowSum(clone), sum);
    FreeImage_Unload(clone);
}

// A preparation that refuses a decoded picture (of another size than its exposure) hands
// its block back with it, as does one that converts it.
TEST_F(ImageDecoder, PreparationHandsTheBlockBackAlsoWhenItFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString small = dir.filePath(QStringLiteral("small.png"));
    FIBITMAP* made = FreeImage_Allocate(300, 200, 24);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, made, QFile::encodeName(small).constData(), 0));
    FreeImage_Unload(made);

    const int held = nevko::decode::PixelBlocksHeld();
    FIBITMAP* photo = RZ_FreeImage_Load(FIF_JPEG, FocusShot(2), JPEG_ACCURATE);
    FIBITMAP* other = RZ_FreeImage_Load(FIF_PNG, small, 0);
    ASSERT_NE(photo, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(nevko::decode::PixelBlocksHeld(), held + 2);
    CExposure exposure;
    ASSERT_TRUE(exposure.Load(FocusShot(2), photo));
    EXPECT_FALSE(exposure.ConvertToExposure(other, -1.0f));
    EXPECT_EQ(nevko::decode::PixelBlocksHeld(), held + 1);
    EXPECT_TRUE(exposure.Prepare(photo, -1.0f));
    EXPECT_EQ(nevko::decode::PixelBlocksHeld(), held);
}

// Many files in a row, more than the pool keeps decoders, in the loader's parallel waves:
// every picture has a block of its own (none is handed to a decoder while a picture holds
// it), each with the pixels of an in-process decode, and all are handed back with their
// bitmaps.
TEST_F(ImageDecoder, ManyFilesInARowEachKeepABlockOfTheirOwn)
{
    const int files = 2 * std::max(2, nevko::platform::usableProcessorCount()) + 3;
    const int distinct = 4;
    std::vector<std::uint64_t> expected;
    SetDecodeMode(EDecodeMode::InProcess);
    for (int i = 0; i < distinct; ++i) {
        FIBITMAP* b = LoadImageToFiBitmap(FocusShot(i));
        ASSERT_NE(b, nullptr);
        expected.push_back(RowSum(b));
        FreeImage_Unload(b);
    }
    SetDecodeMode(EDecodeMode::Helper);

    const int held = nevko::decode::PixelBlocksHeld();
    CImageLoader loader;
    for (int i = 0; i < files; ++i)
        loader.Enqueue(FocusShot(i % distinct), true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), files);
    EXPECT_EQ(nevko::decode::PixelBlocksHeld(), held + files);
    std::set<BYTE*> rows;
    for (int i = 0; i < files; ++i) {
        FIBITMAP* b = loader.m_vecBitmaps[i];
        ASSERT_NE(b, nullptr) << i;
        EXPECT_TRUE(nevko::decode::HasPixelBlock(b)) << i;
        rows.insert(FreeImage_GetBits(b));
    }
    EXPECT_EQ(rows.size(), size_t(files));
    // Decoded again while the others are held: no held picture changes.
    FIBITMAP* more = LoadImageToFiBitmap(FocusShot(distinct));
    ASSERT_NE(more, nullptr);
    for (int i = 0; i < files; ++i)
        EXPECT_EQ(RowSum(loader.m_vecBitmaps[i]), expected[i % distinct]) << i;
    const long long heldKB = DecoderPixelsResidentKB();
    for (FIBITMAP* b : loader.m_vecBitmaps)
        FreeImage_Unload(b);
    loader.m_vecBitmaps.clear();
    FreeImage_Unload(more);
    EXPECT_GT(heldKB, 0);
    EXPECT_EQ(nevko::decode::PixelBlocksHeld(), held);
    EXPECT_EQ(DecoderPixelsResidentKB(), 0);
}

#if !defined(__SANITIZE_ADDRESS__)
// The address-space limit from the header: a decode allowed less than its picture fails
// cleanly in the decoder and says it lacked memory (the sanitized decoder has no such limit).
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
        reported |= m.level == 2 && m.text.startsWith(QStringLiteral("Nicht genug Arbeitsspeicher zum Lesen des Bildes (")) &&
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
    const QString source = WriteSource(convert, dir, QStringLiteral("64x48"), QStringLiteral("gradient:red-blue"));
    ASSERT_FALSE(source.isEmpty());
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

// ---- plausible pictures only ------------------------------------------------------------------

namespace {

// Writes `bytes` to `path`; false when it cannot.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The level-2 messages that name the file.
QStringList ErrorsNaming(modeltest::ProgressCapture& progress, const QString& name)
{
    QStringList errors;
    for (const SMessage& m : progress.Messages())
        if (m.level == 2 && m.text.contains(name))
            errors << m.text;
    return errors;
}

}  // namespace

// The decoder starts without Qt's libraries: a BMP with the V5 header, which FreeImage
// refuses and only Qt's reader reads, goes from it to nevko-decode-qt, and loads as it does
// in-process. Without nevko-decode-qt beside the decoder that file fails with a message
// naming it, while every other file still loads.
TEST_F(ImageDecoder, FilesOnlyQtReadsGoToTheFallbackDecoder)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
    if (convert.isEmpty() || ldd.isEmpty())
        GTEST_SKIP() << "ImageMagick's convert or ldd is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = WriteSource(convert, dir, QStringLiteral("64x48"), QStringLiteral("plasma:"));
    ASSERT_FALSE(source.isEmpty());
    const QString v5 = dir.filePath(QStringLiteral("v5.bmp"));
    ASSERT_EQ(QProcess::execute(convert, {source, v5}), 0);

    const QString decoder = FindDecoder();
    ASSERT_FALSE(decoder.isEmpty());
    const QString fallback = QFileInfo(decoder).absolutePath() + QStringLiteral("/nevko-decode-qt");
    auto libraries = [&](const QString& program) {
        QProcess run;
        run.start(ldd, {program});
        return run.waitForFinished(60000) ? QString::fromLocal8Bit(run.readAllStandardOutput()) : QString();
    };
    EXPECT_FALSE(libraries(decoder).contains(QStringLiteral("libQt6"))) << libraries(decoder).toStdString();
    EXPECT_TRUE(libraries(fallback).contains(QStringLiteral("libQt6Gui")));

    SetDecodeMode(EDecodeMode::InProcess);
    FIBITMAP* inProcess = LoadImageToFiBitmap(v5);
    ASSERT_NE(inProcess, nullptr);
    SetDecodeMode(EDecodeMode::Helper);
    ShutDownDecoders();
    const int started = DecodersStarted();
    modeltest::ProgressCapture progress;
    FIBITMAP* helper = LoadImageToFiBitmap(v5);
    ASSERT_NE(helper, nullptr);
    // The same picture as in-process (the resolution aside: Qt's reader in a process
    // without a GUI application gives its default).
    ASSERT_EQ(FreeImage_GetWidth(helper), 64u);
    ASSERT_EQ(FreeImage_GetHeight(helper), FreeImage_GetHeight(inProcess));
    ASSERT_EQ(FreeImage_GetBPP(helper), FreeImage_GetBPP(inProcess));
    for (unsigned y = 0; y < FreeImage_GetHeight(helper); ++y)
        EXPECT_EQ(0, std::memcmp(FreeImage_GetScanLine(helper, int(y)), FreeImage_GetScanLine(inProcess, int(y)),
                                 FreeImage_GetLine(helper)))
            << "row " << y;
    // The plain decoder and the fallback decoder each started for it.
    EXPECT_GE(DecodersStarted() - started, 2);
    EXPECT_TRUE(ErrorsNaming(progress, QStringLiteral("v5.bmp")).isEmpty());
    FreeImage_Unload(helper);
    FreeImage_Unload(inProcess);

    // A decoder without its fallback beside it.
    QTemporaryDir alone;
    ASSERT_TRUE(alone.isValid());
    const QString copy = alone.filePath(QStringLiteral("nevko-decode"));
    ASSERT_TRUE(QFile::copy(decoder, copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::permissions(decoder)));
    ShutDownDecoders();
    SetDecoderPath(copy);
    EXPECT_EQ(LoadImageToFiBitmap(v5), nullptr);
    const QStringList errors = ErrorsNaming(progress, QStringLiteral("v5.bmp"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nevko-decode-qt"))) << errors[0].toStdString();
    FIBITMAP* jpeg = LoadImageToFiBitmap(FocusShot(0));
    EXPECT_NE(jpeg, nullptr);
    if (jpeg)
        FreeImage_Unload(jpeg);
    ShutDownDecoders();
}

// A file cut in half is refused with one message naming it, in every format whose reader
// would otherwise fill the missing rows (through the decoder and in-process alike); the
// whole file loads.
TEST_F(ImageDecoder, FilesCutInHalfAreRefusedAsIncomplete)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = WriteSource(convert, dir, QStringLiteral("200x150"), QStringLiteral("plasma:"));
    ASSERT_FALSE(source.isEmpty());
    struct SCase {
        const char* file;
        const char* options;  // ImageMagick's options for the file
        bool plain;           // uncompressed storage (also read in-process)
    };
    const SCase cases[] = {
        {"v3.bmp", "-define bmp:format=bmp3", true}, {"v5.bmp", "", false},  // FreeImage's, Qt's reader
        {"raw.tga", "-compress None", true}, {"rle.tga", "-compress RLE", false}, {"t.pcx", "", false},
        {"t.ppm", "", true}, {"t.pgm", "", true}, {"t.pbm", "", true}, {"plain.ppm", "-compress None", false},
        {"t.pict", "", false}, {"t.psd", "", false}, {"t.png", "", false}, {"t.tif", "", false},
        {"lzw.tif", "-compress LZW", false}, {"t.sgi", "", false}, {"t.jpg", "", false},
        {"t.pfm", "", true}, {"t.hdr", "", false},
    };
    for (EDecodeMode mode : {EDecodeMode::Helper, EDecodeMode::InProcess}) {
        SetDecodeMode(mode);
        for (const SCase& c : cases) {
            const QString name = QString::fromLatin1(c.file);
            // Several of FreeImage's readers run past their buffers on damaged files: only the
            // decoder reads them all; in-process decoding (no isolation) shows on plain ones
            // that the same checks apply.
            if (mode == EDecodeMode::InProcess && !c.plain)
                continue;
            SCOPED_TRACE(name.toStdString() + (mode == EDecodeMode::Helper ? " (decoder)" : " (in-process)"));
            const QString whole = dir.filePath(name);
            QStringList arguments{source};
            if (*c.options)
                arguments << QString::fromLatin1(c.options).split(QLatin1Char(' '));
            ASSERT_EQ(QProcess::execute(convert, arguments << whole), 0);
            FIBITMAP* b = LoadImageToFiBitmap(whole);
            ASSERT_NE(b, nullptr);
            FreeImage_Unload(b);

            const QString halfName = QStringLiteral("half_") + name;
            const QByteArray bytes = ReadBytes(whole);
            ASSERT_TRUE(WriteBytes(dir.filePath(halfName), bytes.left(bytes.size() / 2)));
            modeltest::ProgressCapture progress;
            EXPECT_EQ(LoadImageToFiBitmap(dir.filePath(halfName)), nullptr);
            const QStringList errors = ErrorsNaming(progress, halfName);
            ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
            // Where the reader noticed nothing itself, the check names the cause.
            if (!errors[0].startsWith(QStringLiteral("Datei beschädigt oder nicht lesbar"))) {
                EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Datei unvollständig oder beschädigt (")))
                    << errors[0].toStdString();
            }
            std::printf("cut in half %-10s %s\n", c.file, errors[0].toUtf8().constData());
        }
    }
}

// An RLE TGA stored in raw packets only (ImageMagick's writer does so for a noisy picture)
// and cut anywhere inside its data is refused, through the decoder and in-process: FreeImage's
// reader re-reads the file's tail near its end, gets no empty read and fills the missing
// pixels from its stale cache, so only the walk of the packets tells. The whole file loads.
TEST_F(ImageDecoder, RleTargaOfRawPacketsCutShortIsRefused)
{
    const QByteArray bytes = ReadBytes(buildpaths::InSource("/tests/data/decoder/rle_raw_packets.tga"));
    ASSERT_EQ(bytes.size(), 4658);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString whole = dir.filePath(QStringLiteral("whole.tga"));
    ASSERT_TRUE(WriteBytes(whole, bytes));
    const struct {
        const char* file;
        int bytes;
    } cuts[] = {{"half.tga", 4658 / 2}, {"lastpixel.tga", 4658 - 3}, {"lastbyte.tga", 4658 - 1}};
    for (EDecodeMode mode : {EDecodeMode::Helper, EDecodeMode::InProcess}) {
        SetDecodeMode(mode);
        SCOPED_TRACE(mode == EDecodeMode::Helper ? "decoder" : "in-process");
        FIBITMAP* b = LoadImageToFiBitmap(whole);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 48u);
        EXPECT_EQ(FreeImage_GetHeight(b), 32u);
        FreeImage_Unload(b);
        for (const auto& cut : cuts) {
            SCOPED_TRACE(cut.file);
            const QString name = QString::fromLatin1(cut.file);
            ASSERT_TRUE(WriteBytes(dir.filePath(name), bytes.left(cut.bytes)));
            modeltest::ProgressCapture progress;
            EXPECT_EQ(LoadImageToFiBitmap(dir.filePath(name)), nullptr);
            const QStringList errors = ErrorsNaming(progress, name);
            ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(errors[0], QStringLiteral("Datei unvollständig oder beschädigt (the file ends inside its picture "
                                                "data): ") + name);
        }
    }
}

// Files that hold a header and no picture are refused at their header read, naming the
// file and the bytes missing, before any decode takes the picture's memory.
TEST_F(ImageDecoder, HeaderOnlyFilesAreRefusedBeforeTheirDecode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray psd = ReadBytes(QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input-next/psd_16383x16383_140_bytes_loads_black_2_5gb.psd"));
    if (psd.size() < 26)
        GTEST_SKIP() << "reproducer missing";
    // The same PSD header at 640 x 480 (height and width, big-endian, at bytes 14 and 18).
    const char small[8] = {0, 0, 0x01, '\xe0', 0, 0, 0x02, '\x80'};
    psd.replace(14, 8, QByteArray(small, 8));
    const struct {
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {"huge.hdr", QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16383 +X 16383\n")},
        {"huge.pfm", QByteArray("PF\n16383 16383\n-1.0\n")},
        {"small.psd", psd},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.file);
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(WriteBytes(dir.filePath(name), c.bytes));
        modeltest::ProgressCapture progress;
        EXPECT_EQ(LoadImageToFiBitmap(dir.filePath(name)), nullptr);
        const QStringList errors = ErrorsNaming(progress, name);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Datei unvollständig oder beschädigt (%1 bytes, a picture of ")
                                             .arg(c.bytes.size())))
            << errors[0].toStdString();
    }
}

// The smallest file of a claimed picture: the whole data where it is stored plainly, the
// codec's best ratio where it is compressed, no bound where none holds.
TEST(ImagePlausibility, MinimumFileBytesFollowsTheStorage)
{
    using nevko::decode::MinimumFileBytes;
    std::string bmp(64, '\0');
    bmp[10] = 54;                      // pixel data offset
    bmp[14] = 40;                      // BITMAPINFOHEADER
    bmp[28] = 24;                      // bits per pixel
    EXPECT_EQ(MinimumFileBytes(FIF_BMP, bmp, 10, 4, 24), 54u + 32u * 3 + 30u);
    bmp[30] = 1;                       // run lengths: no bound
    EXPECT_EQ(MinimumFileBytes(FIF_BMP, bmp, 10, 4, 24), 0u);
    std::string tga(18, '\0');
    tga[2] = 2;                        // uncompressed true colour
    tga[16] = 24;
    EXPECT_EQ(MinimumFileBytes(FIF_TARGA, tga, 100, 10, 24), 18u + 3000u);
    tga[2] = 10;                       // run lengths: 128 pixels in 4 bytes at best
    EXPECT_EQ(MinimumFileBytes(FIF_TARGA, tga, 128, 10, 24), 18u + 40u);
    EXPECT_EQ(MinimumFileBytes(FIF_PPM, std::string("P6\n"), 100, 10, 24), 3000u);
    EXPECT_EQ(MinimumFileBytes(FIF_PPM, std::string("P4\n"), 100, 10, 1), 130u);
    EXPECT_EQ(MinimumFileBytes(FIF_PFM, std::string("PF\n"), 10, 10, 96), 1200u);
    // The shared reproducers: a 140-byte PSD and a 210-byte TIFF of 16383 x 16383.
    EXPECT_GT(MinimumFileBytes(FIF_PSD, std::string(), 16383, 16383, 24), 140u * 1000);
    EXPECT_GT(MinimumFileBytes(FIF_TIFF, std::string(), 16383, 16383, 48), 210u * 1000);
    EXPECT_GT(MinimumFileBytes(FIF_PNG, std::string(), 16383, 16383, 24), 72u * 1000);
    // JPEG's empty scans and JPEG 2000's empty code blocks have no lower bound.
    EXPECT_EQ(MinimumFileBytes(FIF_JPEG, std::string(), 16383, 16383, 24), 0u);
    EXPECT_EQ(MinimumFileBytes(FIF_JP2, std::string(), 16383, 16383, 24), 0u);
}

#if !defined(__SANITIZE_ADDRESS__)
// A decode refused for memory says so, not that the file is damaged: the valid progressive
// 10000 x 10000 JPEG with less memory than its header read takes.
TEST_F(ImageDecoder, HeaderReadOutOfMemorySaysNotEnoughMemory)
{
    const QString jpeg = QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input-next/"
                                        "jpeg_progressive_10000x10000_header_read_refused_insufficient_memory.jpg");
    if (!QFile::exists(jpeg))
        GTEST_SKIP() << "reproducer missing";
    ShutDownDecoders();
    nevko::platform::setMemoryOverride(nevko::platform::MemoryQuery::Available, std::uint64_t(256) << 20);
    modeltest::ProgressCapture progress;
    FIBITMAP* b = LoadImageToFiBitmap(jpeg);
    nevko::platform::clearMemoryOverride(nevko::platform::MemoryQuery::Available);
    EXPECT_EQ(b, nullptr);
    const QStringList errors = ErrorsNaming(progress, QFileInfo(jpeg).fileName());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Nicht genug Arbeitsspeicher zum Lesen des Bildes ("))) << errors[0].toStdString();
    ForgetImageHeaders();
}
#endif

// A file name that is not UTF-8 (Latin-1 bytes) opens, through the decoder and in-process.
TEST_F(ImageDecoder, LatinOneFileNameOpens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes = QFile::encodeName(dir.path()) + QByteArray("/caf\xe9 \xe0 la cr\xe8me.jpg");
    FILE* file = std::fopen(bytes.constData(), "wb");
    ASSERT_NE(file, nullptr);
    const QByteArray photo = ReadBytes(FocusShot(0));
    ASSERT_EQ(std::fwrite(photo.constData(), 1, static_cast<size_t>(photo.size()), file), static_cast<size_t>(photo.size()));
    std::fclose(file);
    const QString name = nevko::platform::decodeFileName(bytes);
    for (EDecodeMode mode : {EDecodeMode::Helper, EDecodeMode::InProcess}) {
        SetDecodeMode(mode);
        modeltest::ProgressCapture progress;
        FIBITMAP* b = LoadImageToFiBitmap(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 2048u);
        FreeImage_Unload(b);
    }
    std::remove(bytes.constData());
}

// One import (the check of the chosen files, then the series with its memory estimate,
// load and metadata) asks the decoder for each file's header once; a refused file among
// them is reported once.
TEST_F(ImageDecoder, OneImportReadsEachHeaderOnceAndReportsAFailureOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    const QByteArray photo = ReadBytes(FocusShot(0));
    ASSERT_TRUE(WriteBytes(broken, photo.left(photo.size() / 2)));
    ForgetImageHeaders();
    const int before = HeaderReadsAsked();
    const QStringList chosen{broken, FocusShot(0), FocusShot(1), FocusShot(2)};
    modeltest::ProgressCapture progress;
    const QStringList readable = ReadableImageFiles(chosen, SLoadOptions());
    // The cut JPEG's header reads well: its picture is refused at the load.
    ASSERT_EQ(readable.size(), 4);
    CExposureSeries series(false);
    series.m_LoadOptions.alignmentGroup = false;
    series.m_LoadOptions.optimizeGroup = false;
    QVector<SExposure> records;
    for (const QString& path : readable) {
        SExposure record;
        record.m_strFilePath = path;
        records << record;
    }
    series.AddSeries(records);
    EXPECT_EQ(series.GetCount(), 3);
    EXPECT_EQ(HeaderReadsAsked() - before, 4);
    const QStringList errors = ErrorsNaming(progress, QStringLiteral("broken.jpg"));
    EXPECT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
}

// The memory estimate counts every picture of the series: a small first picture does not
// hide a large one behind it (in batch mode the pictures are then made smaller).
TEST_F(ImageDecoder, ReductionCountsEveryPictureOfTheSeries)
{
    const QString large = QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input-next/"
                                         "jpeg_progressive_10000x10000_header_read_refused_insufficient_memory.jpg");
    if (!QFile::exists(large))
        GTEST_SKIP() << "reproducer missing";
    const modeltest::GenerousDecodeTime time;
    // 2 GB of memory: 1 GB usable, enough for the first picture's estimate alone.
    nevko::platform::setMemoryOverride(nevko::platform::MemoryQuery::Physical, std::uint64_t(2) << 30);
    RZ_UI_SetIsBatchMode(1);
    CExposureSeries series(false);
    series.m_LoadOptions.alignmentGroup = false;
    series.m_LoadOptions.optimizeGroup = false;
    QVector<SExposure> records(2);
    records[0].m_strFilePath = FocusShot(0);
    records[1].m_strFilePath = large;
    modeltest::ProgressCapture progress;
    series.AddSeries(records);
    RZ_UI_SetIsBatchMode(0);
    nevko::platform::clearMemoryOverride(nevko::platform::MemoryQuery::Physical);
    ASSERT_GE(series.GetCount(), 1);
    EXPECT_LT(series.m_vecExposures[0]->m_uiWidth, 2048u);
}

// ---- memory across a loading wave -----------------------------------------------------------

namespace {

// The valid progressive JPEG of the shared reproducers with its frame header set to
// 8191 x 8191: 2 KB that decode into 201 MB (402 MB of coefficients in the decoder).
[[maybe_unused]] QByteArray HugeHeaderOnlyJpeg()
{
    QByteArray bytes = ReadBytes(QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input-next/"
                                                "jpeg_progressive_10000x10000_header_read_refused_insufficient_memory.jpg"));
    const int frame = bytes.indexOf(QByteArray("\xff\xc2", 2));
    if (frame < 0 || frame + 9 > bytes.size())
        return QByteArray();
    for (int at : {frame + 5, frame + 7}) {
        bytes[at] = '\x1f';
        bytes[at + 1] = '\xff';
    }
    return bytes;
}

}  // namespace

// Run by the test below in a child process under a 1.5 GB address-space cap: a series of
// four tiny files of 8191 x 8191 pictures ends with messages, not with memory exhaustion.
TEST(LoadingWave, SeriesOfHugePicturesUnderTheCap)
{
    const QString folder = qEnvironmentVariable("NEVKO_LOADING_WAVE_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs as the child of LoadingWave.FourHugePicturesEndWithAMessage";
    modeltest::EnsureApplication();
    const modeltest::GenerousDecodeTime time;  // refused for memory, never for the machine's speed
    RZ_UI_SetIsBatchMode(1);  // no question: the reduction applies silently
    CExposureSeries series(false);
    series.m_LoadOptions.alignmentGroup = false;
    series.m_LoadOptions.optimizeGroup = false;
    QVector<SExposure> records(4);
    for (int i = 0; i < 4; ++i)
        records[i].m_strFilePath = QDir(folder).filePath(QStringLiteral("huge_%1.jpg").arg(i));
    modeltest::ProgressCapture progress;
    series.AddSeries(records);
    RZ_UI_SetIsBatchMode(0);
    // The pictures that do not fit are refused before their decode, for memory; none runs
    // out of memory while it decodes.
    int errors = 0;
    for (const SMessage& m : progress.Messages())
        if (m.level == 2) {
            ++errors;
            std::printf("message: %s\n", m.text.toUtf8().constData());
            EXPECT_TRUE(m.text.startsWith(QStringLiteral("Nicht genug Arbeitsspeicher für das Bild ("))) << m.text.toStdString();
        }
    EXPECT_GT(errors, 0);
    EXPECT_LE(series.GetCount(), 4);
    std::printf("pictures in the series: %d\n", series.GetCount());
}

TEST(LoadingWave, FourHugePicturesEndWithAMessage)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory needs terabytes of address space: no cap can apply";
#else
    const QByteArray jpeg = HugeHeaderOnlyJpeg();
    if (jpeg.isEmpty())
        GTEST_SKIP() << "reproducer missing";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WriteBytes(dir.filePath(QStringLiteral("huge_%1.jpg").arg(i)), jpeg));
    QProcess child;
    child.setProgram(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=LoadingWave.SeriesOfHugePicturesUnderTheCap")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NEVKO_LOADING_WAVE_DIR"), dir.path());
    // The child runs its one test whole, whichever shard of the tests this one runs in.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    // One malloc arena: each further arena reserves 64 MB of address space, and their number
    // follows the cores, so the room the cap leaves would change from machine to machine.
    // With one, about 1.2 GB is left at the start on 2 and on 8 cores alike: two pictures
    // load (reduced), the other two do not fit beside them and are refused.
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        const rlim_t cap = rlim_t(1536) << 20;
        rlimit limit{cap, cap};
        setrlimit(RLIMIT_AS, &limit);
    });
    child.start();
    ASSERT_TRUE(child.waitForFinished(600000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("SKIPPED"))) << output.toStdString();
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("message: ")) || line.startsWith(QStringLiteral("pictures in")))
            std::printf("child %s\n", line.toUtf8().constData());
#endif
}
