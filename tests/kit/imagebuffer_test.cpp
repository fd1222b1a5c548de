/*
 * Tests for the growing buffers, the typed image buffers, checkerboard drawing, RGB conversion and
 * the list-based IO helpers. Several tests capture stdout because the buffers log allocations and
 * frees, which makes the exact log text part of what is checked. The IO tests use CTestIO to build
 * requests the public calls cannot, and they install counting or failing bulk calls through the
 * static SetBulkCalls to show that save and load go through them until they are removed.
 */
#include "kit/imagebuffer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMetaType>

#include <string>

using namespace Helper;

namespace
{

// Exposes the lists so that a test can build an inconsistent request.
class CTestIO : public CImageBufferIOBase
{
public:
    // Appends a path with no data, so the path list grows longer than the data list.
    void AddPathOnly(const QString& path) { m_ioPaths.append(path); }
    // Adds a path and its data together through the base helper, which keeps the lists the same
    // length.
    void AddEntry(const QString& path, unsigned char* data)
    {
        AppendIOEntry(path, data, 1, 1, 2);
    }
};

}  // namespace

TEST(ImageBuffer, GrowingBufferGrowsOnlyAndLogs)
{
    // Sizes in the log are in bytes, so 1000 unsigned shorts are 2000. A smaller request keeps the
    // block and its contents; a larger one frees first, logging the old size, then allocates
    // zero-filled memory, so 1234 is lost.
    CGrowingBuffer<unsigned short> buffer;
    EXPECT_EQ(buffer.GetData(), nullptr);

    testing::internal::CaptureStdout();
    buffer.tCreate(1000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::tCreate() -> Size: 2000\n");
    ASSERT_NE(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetData()[999], 0);  // zero-filled
    buffer.GetData()[10] = 1234;

    testing::internal::CaptureStdout();
    buffer.tCreate(500);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(buffer.GetCount(), 1000u);  // never shrinks
    EXPECT_EQ(buffer.GetData()[10], 1234);  // neither reallocated nor cleared

    testing::internal::CaptureStdout();
    buffer.tCreate(2000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::Destroy() -> Size: 2000\nCGrowingBuffer::tCreate() -> Size: 4000\n");
    EXPECT_EQ(buffer.GetData()[10], 0);
}

TEST(ImageBuffer, DestroyLogsOnlyWhenHoldingMemory)
{
    // Destroy on an empty buffer logs nothing; 1000 unsigned ints log as 4000 bytes.
    CGrowingBuffer<unsigned int> buffer;
    testing::internal::CaptureStdout();
    buffer.Destroy();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    buffer.tCreate(1000);
    testing::internal::CaptureStdout();
    buffer.Destroy();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::Destroy() -> Size: 4000\n");
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 0u);
}

TEST(ImageBuffer, ImageBufferSizeRules)
{
    // A zero or negative dimension throws CExceptionInvalidParameter and leaves the existing
    // buffer and its data as they were. A 4x3 RGB48 image holds 36 values, three per pixel, and
    // shrinking to 3x2 reuses the memory, so 77 survives.
    CRGB48Buffer image;
    EXPECT_EQ(image.GetSize(), QSize(0, 0));
    EXPECT_THROW(image.tCreate(CSize(0, 10)), CExceptionInvalidParameter);
    EXPECT_EQ(image.GetData(), nullptr);

    image.tCreate(CSize(4, 3));
    EXPECT_EQ(image.GetCount(), 36u);
    EXPECT_EQ(image.GetSize(), QSize(4, 3));
    image.GetData()[0] = 77;

    EXPECT_THROW(image.tCreate(CSize(5, -1)), CExceptionInvalidParameter);
    EXPECT_EQ(image.GetSize(), QSize(4, 3));  // unchanged
    EXPECT_EQ(image.GetData()[0], 77);

    image.tCreate(CSize(3, 2));  // fits: contents survive
    EXPECT_EQ(image.GetSize(), QSize(3, 2));
    EXPECT_EQ(image.GetData()[0], 77);

    image.Destroy();
    EXPECT_EQ(image.GetSize(), QSize(0, 0));
    EXPECT_FALSE(image.HasData());

    EXPECT_EQ(CRGB48Buffer::BYTES_PER_PIXEL, 6);
    EXPECT_EQ(CMono16Buffer::BYTES_PER_PIXEL, 2);
    EXPECT_EQ(CARGB32Buffer::BYTES_PER_PIXEL, 4);

    // The message is read through std::exception, so a handler catching the standard base still
    // gets the text.
    try
    {
        image.tCreate(CSize(0, 0));
        FAIL() << "no exception";
    }
    catch (const std::exception& e)
    {
        EXPECT_STREQ(e.what(), "Invalid parameter detected");
    }
    EXPECT_STREQ(CExceptionIOFailure().what(), "Failure during IO process detected");
}

TEST(ImageBuffer, DrawCheckerboardCellsAndBounds)
{
    const QColor background(0x58, 0x58, 0x58);
    const QColor squares(0xa8, 0xa8, 0xa8);
    // The red fill shows any pixel the checkerboard did not paint, since red matches neither
    // colour.
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(DrawCheckerboard(image, 24, background, squares));

    // 100 / 24 is below 16, so cells are 16 pixels; row 0 starts with a background cell.
    struct SProbe
    {
        int x, y;
        bool square;
    };
    // Cells alternate by row and column: x 99 lies in cell 6 (96..111), an even cell, so it is
    // background on row 0; at y 49, row 3, cell 6 + 3 is odd and so a square; x 80 is cell 5, a
    // square.
    for (const SProbe& p : {SProbe{0, 0, false}, SProbe{15, 15, false}, SProbe{16, 0, true},
                            SProbe{31, 15, true}, SProbe{32, 0, false}, SProbe{0, 16, true},
                            SProbe{16, 16, false}, SProbe{99, 0, false}, SProbe{99, 49, true},
                            SProbe{80, 0, true}})
        EXPECT_EQ(QColor(image.pixel(p.x, p.y)), p.square ? squares : background)
            << p.x << "," << p.y;

    QImage null;
    // A null image, a cell size of zero or an invalid colour makes the call return false.
    EXPECT_FALSE(DrawCheckerboard(null, 24, background, squares));
    EXPECT_FALSE(DrawCheckerboard(image, 0, background, squares));
    EXPECT_FALSE(DrawCheckerboard(image, 24, QColor(), squares));
}

TEST(ImageBuffer, SetCheckerboardAndConversion)
{
    CRGB48Buffer buffer;
    // The name line is logged even when the buffer is empty and nothing gets drawn.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(buffer.SetCheckerboard());  // 0 x 0
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRGB48Buffer::SetCheckerboard()\n");

    // The 48x48 buffer uses the same 16-pixel cells; the 8-bit grey 0x58 appears in every channel
    // widened to 0x5858, which is 0x58 * 257.
    buffer.tCreate(CSize(48, 48));
    ASSERT_TRUE(buffer.SetCheckerboard());
    const unsigned short* p = buffer.GetData();
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(p[c], 0x5858);            // (0, 0)
        EXPECT_EQ(p[16 * 3 + c], 0xa8a8);   // (16, 0)
        EXPECT_EQ(p[(16 * 48) * 3 + c], 0xa8a8);  // (0, 16)
    }

    // Each 8-bit channel is multiplied by 257: 0xff gives 65535, 0x80 gives 32896 (128 * 257) and
    // 0 gives 0; the second pixel's blue 0xff fills out[5].
    const unsigned int rgb[2] = {0xff8000u, 0x000000ffu};
    unsigned short out[6] = {};
    ConvertRGB888toRGB48(QSize(2, 1), out, rgb);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 32896);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[5], 65535);
    ConvertRGB888toRGB48(QSize(2, 1), nullptr, rgb);  // nothing happens
}

TEST(ImageBuffer, MaskPixelTypeIsRegistered)
{
    // The pixel type is registered under its qualified name, and a default pixel starts with
    // channel 0 at zero.
    EXPECT_TRUE(QMetaType::fromName("Helper::CMono16Buffer::SPixel").isValid());
    CMono16Buffer::SPixel pixel;
    EXPECT_EQ(pixel.channel[0], 0);
}

TEST(ImageBuffer, SetUpIOBufferFlattensTheList)
{
    CImageBufferIO<CMono16Buffer> io;
    // Setting up with no parameters throws. Each parameter becomes one entry, the empty buffer
    // included, which logs a null address and size 0x0; the last column is 2 in both lines,
    // matching CMono16Buffer::BYTES_PER_PIXEL.
    EXPECT_THROW(io.tSetUpIOBuffer(), CExceptionIOFailure);

    CMono16Buffer mask;
    mask.tCreate(CSize(3, 2));
    CMono16Buffer empty;
    io.AddParam("/tmp/a.dat", &mask);
    io.AddParam("/tmp/b.dat", &empty);
    testing::internal::CaptureStdout();
    EXPECT_EQ(io.tSetUpIOBuffer(), 2);
    const std::string log = testing::internal::GetCapturedStdout();
    // The address is formatted in lowercase hex the same way the log prints it, so the two can be
    // compared as text.
    const std::string hex = QString::number(reinterpret_cast<quintptr>(mask.GetData()), 16).toStdString();
    EXPECT_NE(log.find("/tmp/a.dat  0x" + hex + "   3   2   2\n"), std::string::npos) << log;
    EXPECT_NE(log.find("/tmp/b.dat  0x0   0   0   2\n"), std::string::npos) << log;
    EXPECT_EQ(io.GetIOCount(), 2);

    // Clearing drops every entry built by the setup.
    io.ClrIOBuffer();
    EXPECT_EQ(io.GetIOCount(), 0);
}

TEST(ImageBuffer, InvalidIORequestsThrowWithoutWriting)
{
    CTestIO empty;
    // Save and load both throw when no entries exist; four paths against three data pointers are
    // rejected in the same way.
    EXPECT_THROW(empty.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(empty.tLoadIOBuffer(), CExceptionIOFailure);

    unsigned char data[2] = {};
    CTestIO uneven;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i)
        uneven.AddEntry(QStringLiteral("/nonexistent-nevko-dir/%1.dat").arg(i), data);
    uneven.AddPathOnly("/nonexistent-nevko-dir/3.dat");  // four paths, three data pointers
    EXPECT_THROW(uneven.tSaveIOBuffer(), CExceptionIOFailure);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("MT_SaveDataBuffer"), std::string::npos);  // the writer never ran
}

namespace
{
// These counters persist for the whole process; the test reads them after one save and one load.
int g_iBulkSaves = 0;
int g_iBulkLoads = 0;
// Bulk save that adds the entry count and returns 0, which tSaveIOBuffer passes back as its
// result.
int CountingSave(int count, QString*, unsigned char**, int*, int*, int*)
{
    g_iBulkSaves += count;
    return 0;
}
// Bulk load that returns 1, which tLoadIOBuffer reports by throwing CExceptionIOFailure.
int FailingLoad(int count, QString*, unsigned char**, int*, int*, int*)
{
    g_iBulkLoads += count;
    return 1;
}
}  // namespace

TEST(ImageBuffer, InstalledBulkCallsServeTheListsUntilRemoved)
{
    unsigned char data[2] = {};
    CTestIO io;
    io.AddEntry(QStringLiteral("/nonexistent-nevko-dir/0.dat"), data);
    // The bulk calls are static and so affect every IO object; passing nullptr below removes them,
    // so later tests use the kit's writer again.
    CImageBufferIOBase::SetBulkCalls(&CountingSave, &FailingLoad);
    EXPECT_EQ(io.tSaveIOBuffer(), 0);  // the kit's writer would fail on the missing folder
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure);
    EXPECT_EQ(g_iBulkSaves, 1);
    EXPECT_EQ(g_iBulkLoads, 1);

    CImageBufferIOBase::SetBulkCalls(nullptr, nullptr);
    testing::internal::CaptureStdout();
    // Without the bulk call the kit's writer fails on the missing folder, and the save counter
    // stays at 1.
    EXPECT_THROW(io.tSaveIOBuffer(), CExceptionIOFailure);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_iBulkSaves, 1);
}
