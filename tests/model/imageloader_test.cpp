// Parallel image loader: waves, order of results, per-file progress, unreadable files,
// check-only mode, ownership of the results.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "model/imageloader.h"
#include "runtime/hdrprogresswindow.h"
#include "modeltestsupport.h"

namespace {

using modeltest::EnsureApplication;
using modeltest::kFocusDir;
using modeltest::ProgressCapture;

// Exercises CImageLoader from start to finish. Files are enqueued with a flag that chooses between
// a full decode and a readability check, and Load runs them in parallel waves bounded by
// m_iParallelThreads. The tests then read m_vecBitmaps, m_vecPreviewLuminance and m_vecThreads
// directly. A ProgressCapture scope collects every message the loader posts, so tests can count
// per-file lines and error texts and check how progress advances against file starts. Helpers
// build paths in the focus-stack folder, write an unreadable text file or a blank PNG into a
// temporary directory, and release the decoded bitmaps that the test holds after Load.
QString FocusFile(int i)
{
    // The index is zero-padded to three digits, so FocusFile(7) names pcb_007.JPG in the focus
    // folder.
    return kFocusDir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'));
}

QString WriteTextFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that no image format recognises, which drives the loader into its "Datei ist kein
    // Bild" message.
    file.write("this is no picture\n");
    return path;
}

QString WritePng(const QTemporaryDir& dir, const QString& name, unsigned w, unsigned h)
{
    const QString path = dir.filePath(name);
    // A 24-bit bitmap whose pixel content is irrelevant; only its width and height are checked
    // later.
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toUtf8().constData(), 0));
    FreeImage_Unload(bitmap);
    return path;
}

void UnloadAll(CImageLoader& loader)
{
    for (FIBITMAP*& bitmap : loader.m_vecBitmaps) {
        // Null slots (failed loads) and the kLoadCheckReadable marker are skipped, because the
        // marker is no bitmap of its own and must not reach FreeImage_Unload.
        if (bitmap && bitmap != kLoadCheckReadable)
            FreeImage_Unload(bitmap);
        // Each slot is nulled, so a repeated call finds nothing left to free.
        bitmap = nullptr;
    }
}

}  // namespace

class ImageLoaderTest : public ::testing::Test
{
protected:
    // Every test gets the shared application and engine setup before it builds a loader or a
    // progress scope.
    void SetUp() override { EnsureApplication(); }
};

TEST_F(ImageLoaderTest, FocusSeriesLoadsInWavesWithOneLinePerFile)
{
    ProgressCapture progress;
    CImageLoader loader;
    // Four at a time, so the ten files below run as waves of 4, 4 and 2.
    loader.m_iParallelThreads = 4;
    for (int i = 0; i < 10; ++i)
        loader.Enqueue(FocusFile(i), true);
    loader.Load();

    ASSERT_EQ(loader.m_vecBitmaps.size(), 10);
    ASSERT_EQ(loader.m_vecPreviewLuminance.size(), 10);
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
    EXPECT_FALSE(loader.HasNext());
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(loader.m_vecBitmaps[i], nullptr) << i;
        EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[i]), 2048u);
        EXPECT_EQ(FreeImage_GetHeight(loader.m_vecBitmaps[i]), 1536u);
        // A full load (flag true) leaves the preview luminance at -1 for every file.
        EXPECT_EQ(loader.m_vecPreviewLuminance[i], -1.0f);
    }

    // One log line per file, and the loader's own opening line.
    EXPECT_EQ(progress.Count(QStringLiteral("Ladevorgang")), 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(progress.Count(QStringLiteral("Lade Bild: pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'))), 1) << i;

    // Waves of 4, 4 and 2: a file of the next wave starts only after the progress of the
    // whole current wave was posted, and the progress never runs ahead of the starts.
    int started = 0;
    float progressSoFar = 0.f;
    for (const SMessage& m : progress.Messages()) {
        EXPECT_EQ(m.category, 1u);
        EXPECT_EQ(m.level, 0u);
        if (m.text.startsWith(QStringLiteral("Lade Bild: "))) {
            if (started == 4) {
                // When the fifth start appears, progress must already read 4/10, meaning the whole
                // first wave reported before the second began.
                EXPECT_FLOAT_EQ(progressSoFar, 0.4f);
            }
            if (started == 8) {
                EXPECT_FLOAT_EQ(progressSoFar, 0.8f);
            }
            ++started;
        } else if (m.text.isEmpty() && m.progress >= 0.f) {
            progressSoFar = m.progress;
            // Progress times ten may not exceed the files started so far; the 1e-4 tolerance
            // absorbs float rounding such as 0.4f * 10 landing just above 4.
            EXPECT_LE(progressSoFar * 10.f, static_cast<float>(started) + 1e-4f);
        }
    }
    EXPECT_EQ(started, 10);
    EXPECT_FLOAT_EQ(progressSoFar, 1.0f);
    UnloadAll(loader);
}

TEST_F(ImageLoaderTest, ResultsFollowTheQueueNotTheFinishingOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A large file first and small ones after: the small ones finish first.
    const QString files[] = {FocusFile(0), WritePng(dir, "a.png", 300, 260), WritePng(dir, "b.png", 320, 270),
                             WritePng(dir, "c.png", 340, 280)};
    ProgressCapture progress;
    CImageLoader loader;
    loader.m_iParallelThreads = 0;  // no limit: one wave
    for (const QString& f : files)
        loader.Enqueue(f, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 4);
    const unsigned widths[] = {2048, 300, 320, 340};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(loader.m_vecBitmaps[i], nullptr);
        // Widths follow queue positions: slot 0 holds the 2048-wide focus JPEG even though the
        // small PNGs behind it finish first.
        EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[i]), widths[i]) << i;
    }
    UnloadAll(loader);
}

TEST_F(ImageLoaderTest, BrokenFileGivesItsMessageAndTheOthersLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = WriteTextFile(dir, "broken.txt");
    ProgressCapture progress;
    CImageLoader loader;
    loader.m_iParallelThreads = 2;
    loader.Enqueue(FocusFile(0), true);
    loader.Enqueue(broken, true);
    loader.Enqueue(FocusFile(1), true);
    loader.Load();

    ASSERT_EQ(loader.m_vecBitmaps.size(), 3);
    EXPECT_NE(loader.m_vecBitmaps[0], nullptr);
    // The unreadable file leaves null only in its own slot; its neighbours in the same run still
    // load.
    EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
    EXPECT_NE(loader.m_vecBitmaps[2], nullptr);
    EXPECT_EQ(loader.m_vecPreviewLuminance[1], -1.0f);

    int errors = 0;
    for (const SMessage& m : progress.Messages()) {
        // Level 2 marks an error; exactly one must arrive, naming the file without its directory.
        if (m.level == 2) {
            ++errors;
            EXPECT_EQ(m.text, QStringLiteral("broken.txt: Datei ist kein Bild"));
            EXPECT_EQ(m.category, 1u);
        }
    }
    EXPECT_EQ(errors, 1);
    UnloadAll(loader);
}

TEST_F(ImageLoaderTest, CheckOnlyModeFlagsReadableImages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = WriteTextFile(dir, "notes.txt");
    ProgressCapture progress;
    CImageLoader loader;
    // False asks only whether each file is a readable picture, without keeping the decoded data.
    loader.Enqueue(FocusFile(2), false);
    loader.Enqueue(text, false);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
    // A readable file gets the kLoadCheckReadable marker instead of a bitmap, so this test has
    // nothing to unload.
    EXPECT_EQ(loader.m_vecBitmaps[0], kLoadCheckReadable);
    EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(loader.m_vecPreviewLuminance[0], -1.0f);
    EXPECT_EQ(loader.m_vecPreviewLuminance[1], -1.0f);
    EXPECT_EQ(progress.Count(QStringLiteral("Prüfe Datei: pcb_002.JPG")), 1);
    EXPECT_EQ(progress.Count(QStringLiteral("notes.txt: Datei ist kein Bild")), 1);
}

TEST_F(ImageLoaderTest, EmptyQueueReturnsAtOnce)
{
    ProgressCapture progress;
    CImageLoader loader;
    EXPECT_TRUE(loader.AllFinished());
    EXPECT_FALSE(loader.HasNext());
    loader.Load();
    EXPECT_TRUE(loader.m_vecBitmaps.isEmpty());
    EXPECT_TRUE(loader.m_vecPreviewLuminance.isEmpty());
    // Even an empty queue posts the loader's opening line once.
    EXPECT_EQ(progress.Count(QStringLiteral("Ladevorgang")), 1);
}

TEST_F(ImageLoaderTest, ResultsSurviveTheLoader)
{
    FIBITMAP* bitmap = nullptr;
    {
        CImageLoader loader;
        loader.Enqueue(FocusFile(3), true);
        loader.Load();
        ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
        // The pointer is kept beyond the loader's scope; the checks below show that destroying the
        // loader does not free its results.
        bitmap = loader.m_vecBitmaps[0];
    }
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(FreeImage_HasPixels(bitmap));
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 2048u);
    FreeImage_Unload(bitmap);
}

TEST_F(ImageLoaderTest, LoadNextTakesOneFileAtATime)
{
    CImageLoader loader;
    loader.Enqueue(FocusFile(4), true);
    loader.Enqueue(FocusFile(5), true);
    EXPECT_TRUE(loader.HasNext());
    loader.LoadNext();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
    EXPECT_NE(loader.m_vecBitmaps[0], nullptr);
    // After LoadNext the handled file's thread entry is null.
    EXPECT_EQ(loader.m_vecThreads[0], nullptr);
    EXPECT_TRUE(loader.HasNext());
    loader.LoadNext();
    EXPECT_FALSE(loader.HasNext());
    loader.LoadNext();  // nothing left: nothing loaded
    EXPECT_EQ(loader.m_vecBitmaps.size(), 2);
    UnloadAll(loader);
}

TEST_F(ImageLoaderTest, UnstartedThreadsAreDeletedWithTheLoader)
{
    CImageLoader loader;
    loader.Enqueue(FocusFile(6), true);
    loader.Enqueue(FocusFile(7), true);
    // Destroying the threads before any load empties the thread list, and the loader then counts
    // as finished.
    loader.DestroyThreads();
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
    EXPECT_TRUE(loader.AllFinished());
}
