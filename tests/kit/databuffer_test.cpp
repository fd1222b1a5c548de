/*
 * Checks that 16-bit image buffers survive a save and load through CImageBufferIO, the raw buffer
 * file functions and the bulk MT_ calls under each compression setting. The fixture records the
 * global compression mode, level and multithreading mode, sets multithreading to 1 and restores
 * all three after each test, since the tests change the mode before saving. Buffers get a seeded
 * pattern, are copied, saved into the fixture's temporary folder, loaded into freshly created
 * buffers of the same size and compared element by element. Further cases cover the header,
 * headerless and qCompress files, damaged, missing or smaller files, null arrays in the bulk calls
 * and a write that fails part-way.
 */
#include "kit/imagebuffer.h"
#include "kit/rawbufferfile.h"

#include "engine/RZ_calc.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <vector>

using namespace Helper;

namespace
{

// Keeps the engine settings the buffer files depend on and restores them afterwards.
class DataBufferTest : public testing::Test
{
protected:
    // The settings are read before any change so that TearDown can put back exactly what the test
    // started with.
    void SetUp() override
    {
        m_compression = RZ_UI_GetBufferCompressionMode();
        m_level = RZ_UI_GetCompressionLevel();
        m_multithreading = RZ_UI_GetUseMultithreadingMode();
        RZ_UI_SetUseMultithreadingMode(1);
        // A fatal failure in SetUp keeps the test body from running when the folder could not be
        // created.
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        RZ_UI_SetBufferCompressionMode(m_compression);
        RZ_UI_SetCompressionLevel(m_level);
        RZ_UI_SetUseMultithreadingMode(m_multithreading);
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // One temporary folder per test, removed with its files when the fixture is destroyed.
    QTemporaryDir m_dir;

private:
    int m_compression = 0;
    int m_level = 0;
    int m_multithreading = 0;
};

// A picture with smooth areas and noise, so that compression has work of both kinds.
void FillPattern(unsigned short* p, std::size_t count, unsigned int seed)
{
    // The seed is scrambled by one multiplication and then stepped as a linear congruential
    // generator, wrapping modulo 2^32. In blocks of 64 elements every third block takes the top 16
    // bits of the state as noise and the others a ramp of i × 7 truncated to 16 bits: elements
    // 0–63 noise, 64–191 ramp, 192–255 noise. The same seed gives the same data.
    unsigned int state = seed * 2654435761u + 1u;
    for (std::size_t i = 0; i < count; ++i)
    {
        state = state * 1664525u + 1013904223u;
        p[i] = (i / 64) % 3 == 0 ? static_cast<unsigned short>(state >> 16)
                                 : static_cast<unsigned short>(i * 7);
    }
}

// A copy taken before saving, so the later comparison does not read the buffer that was saved.
std::vector<unsigned short> Snapshot(const unsigned short* p, std::size_t count)
{
    return std::vector<unsigned short>(p, p + count);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, which then fails the size or content
    // expectations.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed ASSERT here returns only from this helper; the calling test carries on after it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// Saves an image and a mask through the buffer list and returns the paths.
void SaveImageAndMask(const QString& imagePath, const QString& maskPath, CRGB48Buffer& image,
                      CMono16Buffer& mask)
{
    // Each buffer type needs its own CImageBufferIO; every use in this file calls AddParam, then
    // tSetUpIOBuffer, then tSaveIOBuffer or tLoadIOBuffer in that order.
    CImageBufferIO<CRGB48Buffer> images;
    images.AddParam(imagePath, &image);
    images.tSetUpIOBuffer();
    images.tSaveIOBuffer();
    CImageBufferIO<CMono16Buffer> masks;
    masks.AddParam(maskPath, &mask);
    masks.tSetUpIOBuffer();
    masks.tSaveIOBuffer();
}

// The target must already be created at the size that was saved, as every caller does.
template <typename TBuffer>
void LoadOne(const QString& path, TBuffer& buffer)
{
    CImageBufferIO<TBuffer> io;
    io.AddParam(path, &buffer);
    io.tSetUpIOBuffer();
    io.tLoadIOBuffer();
}

}  // namespace

TEST_F(DataBufferTest, RoundTripAtEveryCompressionLevel)
{
    CRGB48Buffer image;
    image.tCreate(CSize(61, 37));
    const std::size_t imageCount = image.GetCount();
    FillPattern(image.GetData(), imageCount, 1);
    CMono16Buffer mask;
    mask.tCreate(CSize(33, 17));
    FillPattern(mask.GetData(), mask.GetCount(), 2);
    const auto imageData = Snapshot(image.GetData(), imageCount);
    const auto maskData = Snapshot(mask.GetData(), mask.GetCount());

    struct SCase
    {
        int compression;
        int level;
    };
    for (const SCase& c : {SCase{0, 0}, SCase{1, 0}, SCase{1, 1}, SCase{1, 2}, SCase{1, 3},
                           SCase{1, 4}, SCase{1, 5}})
    {
        SCOPED_TRACE(testing::Message() << "compression " << c.compression << " level " << c.level);
        RZ_UI_SetBufferCompressionMode(c.compression);
        RZ_UI_SetCompressionLevel(c.level);
        // File names carry only the level, so the first two cases share image0.dat and mask0.dat;
        // each case saves before it reads, so the reuse does not matter.
        const QString imagePath = Path(QStringLiteral("image%1.dat").arg(c.level));
        const QString maskPath = Path(QStringLiteral("mask%1.dat").arg(c.level));
        ASSERT_NO_THROW(SaveImageAndMask(imagePath, maskPath, image, mask));

        const QByteArray file = ReadFile(imagePath);
        ASSERT_GE(file.size(), 16);
        // The file starts with a 16-byte header whose first four bytes are NVKB and whose byte 5
        // holds the compression flag in bit 0; uncompressed files add exactly two bytes per
        // element.
        EXPECT_EQ(file.left(4), QByteArray("NVKB"));
        EXPECT_EQ(file.at(5) & 1, c.compression);
        if (c.compression == 0)
        {
            EXPECT_EQ(file.size(), static_cast<qsizetype>(16 + imageCount * 2));
        }

        // New targets each round, so data left by an earlier case cannot make a load look correct.
        CRGB48Buffer imageBack;
        imageBack.tCreate(CSize(61, 37));
        CMono16Buffer maskBack;
        maskBack.tCreate(CSize(33, 17));
        ASSERT_NO_THROW(LoadOne(imagePath, imageBack));
        ASSERT_NO_THROW(LoadOne(maskPath, maskBack));
        EXPECT_EQ(Snapshot(imageBack.GetData(), imageCount), imageData);
        EXPECT_EQ(Snapshot(maskBack.GetData(), maskBack.GetCount()), maskData);
    }
}

TEST_F(DataBufferTest, LargeBufferCrossesStreamWindows)
{
    RZ_UI_SetBufferCompressionMode(1);
    RZ_UI_SetCompressionLevel(1);
    CRGB48Buffer image;
    image.tCreate(CSize(700, 500));  // 2.1 MB: more than one read and write window
    FillPattern(image.GetData(), image.GetCount(), 3);
    const auto data = Snapshot(image.GetData(), image.GetCount());
    CImageBufferIO<CRGB48Buffer> io;
    io.AddParam(Path("big.dat"), &image);
    io.tSetUpIOBuffer();
    ASSERT_NO_THROW(io.tSaveIOBuffer());

    CRGB48Buffer back;
    back.tCreate(CSize(700, 500));
    ASSERT_NO_THROW(LoadOne(Path("big.dat"), back));
    EXPECT_EQ(Snapshot(back.GetData(), back.GetCount()), data);
}

TEST_F(DataBufferTest, CompressionSwitchBetweenSaveAndLoad)
{
    CMono16Buffer mask;
    mask.tCreate(CSize(40, 30));
    FillPattern(mask.GetData(), mask.GetCount(), 4);
    const auto data = Snapshot(mask.GetData(), mask.GetCount());

    struct SCase
    {
        int saveMode;
        int loadMode;
    };
    // The file is saved under one mode and loaded under the other in both directions, so the test
    // expects the loader to follow the file rather than the current setting.
    for (const SCase& c : {SCase{1, 0}, SCase{0, 1}})
    {
        SCOPED_TRACE(testing::Message() << "saved " << c.saveMode << " loaded " << c.loadMode);
        RZ_UI_SetBufferCompressionMode(c.saveMode);
        CImageBufferIO<CMono16Buffer> io;
        io.AddParam(Path("switch.dat"), &mask);
        io.tSetUpIOBuffer();
        ASSERT_NO_THROW(io.tSaveIOBuffer());

        RZ_UI_SetBufferCompressionMode(c.loadMode);
        CMono16Buffer back;
        back.tCreate(CSize(40, 30));
        ASSERT_NO_THROW(LoadOne(Path("switch.dat"), back));
        EXPECT_EQ(Snapshot(back.GetData(), back.GetCount()), data);
    }
}

TEST_F(DataBufferTest, HeaderlessFilesOfTheEarlierLayoutStillLoad)
{
    CMono16Buffer mask;
    mask.tCreate(CSize(20, 10));
    FillPattern(mask.GetData(), mask.GetCount(), 5);
    // The raw bytes of the buffer with no header; qCompress below wraps the same bytes in Qt's own
    // layout, again without the NVKB header.
    const QByteArray raw(reinterpret_cast<const char*>(mask.GetData()),
                         static_cast<qsizetype>(mask.GetByteSize()));
    WriteFile(Path("bare.dat"), raw);
    WriteFile(Path("qcompress.dat"), qCompress(raw, 1));

    for (int mode : {0, 1})
    {
        RZ_UI_SetBufferCompressionMode(mode);
        for (const char* name : {"bare.dat", "qcompress.dat"})
        {
            SCOPED_TRACE(testing::Message() << name << " mode " << mode);
            CMono16Buffer back;
            back.tCreate(CSize(20, 10));
            ASSERT_NO_THROW(LoadOne(Path(name), back));
            EXPECT_EQ(std::memcmp(back.GetData(), mask.GetData(), mask.GetByteSize()), 0);
        }
    }

    // A 12-byte buffer of zeros in the qCompress layout begins with 00 00 00 0C.
    const QByteArray zeros(12, '\0');
    const QByteArray packed = qCompress(zeros, 1);
    ASSERT_EQ(packed.left(4), QByteArray("\x00\x00\x00\x0c", 4));
    WriteFile(Path("zeros.dat"), packed);
    unsigned char target[12];
    // Filling the target with 0xee first shows that the zeros compared afterwards came from the
    // file.
    std::memset(target, 0xee, sizeof(target));
    EXPECT_EQ(LoadRawBufferFile(Path("zeros.dat"), target, sizeof(target)), RAWBUFFER_OK);
    EXPECT_EQ(std::memcmp(target, zeros.constData(), 12), 0);
}

TEST_F(DataBufferTest, TruncatedOrMissingFileRaisesAndLeavesTargetUntouched)
{
    CRGB48Buffer image;
    image.tCreate(CSize(32, 16));
    FillPattern(image.GetData(), image.GetCount(), 6);

    struct SCase
    {
        int compression;
        const char* name;
        int keep;  // bytes kept of the saved file; -1: no file at all
    };
    // Saved files cut to 1000 bytes raw, 200 bytes compressed, 10 bytes (shorter than the 16-byte
    // header) and 0 bytes, plus a file never written.
    for (const SCase& c : {SCase{0, "raw.dat", 1000}, SCase{1, "packed.dat", 200},
                           SCase{1, "header-only.dat", 10}, SCase{0, "empty.dat", 0},
                           SCase{1, "missing.dat", -1}})
    {
        SCOPED_TRACE(c.name);
        RZ_UI_SetBufferCompressionMode(c.compression);
        const QString path = Path(c.name);
        if (c.keep >= 0)
        {
            CImageBufferIO<CRGB48Buffer> io;
            io.AddParam(path, &image);
            io.tSetUpIOBuffer();
            ASSERT_NO_THROW(io.tSaveIOBuffer());
            ASSERT_TRUE(QFile::resize(path, c.keep));
        }

        CRGB48Buffer target;
        target.tCreate(CSize(32, 16));
        // The sentinel 0xabcd in every element shows afterwards whether the failed load wrote
        // anything into the target.
        MemFill(target.GetData(), target.GetCount(), static_cast<unsigned short>(0xabcd));
        EXPECT_THROW(LoadOne(path, target), CExceptionIOFailure);
        for (std::size_t i = 0; i < target.GetCount(); ++i)
            ASSERT_EQ(target.GetData()[i], 0xabcd) << "element " << i;
    }
}

TEST_F(DataBufferTest, SmallerStoredBufferIsAnError)
{
    RZ_UI_SetBufferCompressionMode(1);
    CMono16Buffer small;
    // The stored file covers 10 × 10 elements while the target expects 10 × 11, and the load must
    // throw.
    small.tCreate(CSize(10, 10));
    CImageBufferIO<CMono16Buffer> io;
    io.AddParam(Path("small.dat"), &small);
    io.tSetUpIOBuffer();
    ASSERT_NO_THROW(io.tSaveIOBuffer());

    CMono16Buffer bigger;
    bigger.tCreate(CSize(10, 11));
    EXPECT_THROW(LoadOne(Path("small.dat"), bigger), CExceptionIOFailure);
}

TEST_F(DataBufferTest, BulkCallsReportNullArraysAndSkipEmptyEntries)
{
    QString paths[2] = {Path("x.dat"), Path("y.dat")};
    unsigned short pixels[4] = {1, 2, 3, 4};
    // The second entry has null data; widths, heights and bpp give 2 × 1 × 4 = 8 bytes for the
    // first, the size of pixels.
    unsigned char* data[2] = {reinterpret_cast<unsigned char*>(pixels), nullptr};
    int widths[2] = {2, 2};
    int heights[2] = {1, 1};
    int bpp[2] = {4, 4};

    // Standard output is captured so the error lines the bulk calls print can be checked.
    testing::internal::CaptureStdout();
    // Null paths and null heights are both reported as -2; a count of 0 returns 0 and creates no
    // file.
    EXPECT_EQ(MT_SaveDataBuffer(2, nullptr, data, widths, heights, bpp), -2);
    EXPECT_EQ(MT_LoadDataBuffer(2, paths, data, widths, nullptr, bpp), -2);
    EXPECT_EQ(MT_SaveDataBuffer(0, paths, data, widths, heights, bpp), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("MT_SaveDataBuffer - Error:-2 - Time: "), std::string::npos) << log;
    EXPECT_NE(log.find("MT_LoadDataBuffer - Error:-2 - Time: "), std::string::npos) << log;
    EXPECT_FALSE(QFileInfo::exists(paths[0]));

    EXPECT_EQ(MT_SaveDataBuffer(2, paths, data, widths, heights, bpp), 0);
    EXPECT_TRUE(QFileInfo::exists(paths[0]));
    EXPECT_FALSE(QFileInfo::exists(paths[1]));  // null data: skipped

    unsigned char* noData[2] = {nullptr, nullptr};
    // Entries with null data are skipped, so a call where every entry is null still returns 0.
    EXPECT_EQ(MT_SaveDataBuffer(2, paths, noData, widths, heights, bpp), 0);
}

TEST_F(DataBufferTest, OneUnwritablePathFailsTheCallButOthersAreWritten)
{
    RZ_UI_SetBufferCompressionMode(1);
    const int count = 40;
    std::vector<QString> paths;
    // Each of the 40 buffers holds 64 × 8 elements, matching width 64, height 8 and bpp 2, i.e.
    // 1024 bytes.
    std::vector<std::vector<unsigned short>> buffers(count, std::vector<unsigned short>(64 * 8));
    std::vector<unsigned char*> data;
    std::vector<int> widths(count, 64), heights(count, 8), bpp(count, 2);
    for (int i = 0; i < count; ++i)
    {
        FillPattern(buffers[i].data(), buffers[i].size(), 10 + i);
        data.push_back(reinterpret_cast<unsigned char*>(buffers[i].data()));
        paths.push_back(i == 17 ? Path("no/such/folder/f.dat") : Path(QStringLiteral("f%1.dat").arg(i)));
    }
    // The single failed write makes the whole call return non-zero, while the other 39 files are
    // still written.
    EXPECT_NE(MT_SaveDataBuffer(count, paths.data(), data.data(), widths.data(), heights.data(),
                                bpp.data()),
              0);
    for (int i = 0; i < count; ++i)
    {
        if (i != 17)
        {
            EXPECT_TRUE(QFileInfo::exists(paths[i])) << i;
        }
    }

    // Reading back in parallel: the entry whose file is missing fails, the others load.
    std::vector<std::vector<unsigned short>> back(count, std::vector<unsigned short>(64 * 8, 0));
    std::vector<unsigned char*> backData;
    for (auto& b : back)
        backData.push_back(reinterpret_cast<unsigned char*>(b.data()));
    // Entry 17 has no file, so the test expects a result of 1, with every other buffer loaded and
    // matching its pattern.
    EXPECT_EQ(MT_LoadDataBuffer(count, paths.data(), backData.data(), widths.data(),
                                heights.data(), bpp.data()),
              1);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(back[i] == buffers[i], i != 17) << i;
}

TEST_F(DataBufferTest, FailedWriteIsReportedAndKeepsTheEarlierFile)
{
    RZ_UI_SetBufferCompressionMode(0);
    const QString path = Path("limited.dat");
    std::vector<unsigned char> first(100, 1);
    ASSERT_EQ(SaveRawBufferFile(path, first.data(), first.size(), false, 1), RAWBUFFER_OK);
    const QByteArray before = ReadFile(path);

    // A file size limit makes the write fail part-way, as a full disk would.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the child, SIGXFSZ is ignored so going past the 4096-byte limit makes the write fail
    // instead of killing the process; the exit code is 0 only for RAWBUFFER_WRITE_FAILED and 10
    // plus the result otherwise, so a wrong result shows in the failure message.
    EXPECT_EXIT(
        {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            limit.rlim_cur = 4096;
            limit.rlim_max = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::vector<unsigned char> big(1 << 20, 2);
            const int code = SaveRawBufferFile(path, big.data(), big.size(), false, 1);
            std::exit(code == RAWBUFFER_WRITE_FAILED ? 0 : 10 + code);
        },
        testing::ExitedWithCode(0), "");
    // The earlier 100-byte file must be byte for byte as it was before the failed write.
    EXPECT_EQ(ReadFile(path), before);
}
