/*
 * Draws a grey checkerboard into RGB48 buffers by way of a QImage and converts 8-bit RGB pixels to
 * 16-bit ones. It also keeps the five parallel request lists of the buffer list. tSetUpIOBuffer
 * fills those lists through AppendIOEntry, and tSaveIOBuffer or tLoadIOBuffer then passes them to
 * a bulk call. That bulk call is the one installed through SetBulkCalls, held in file-local
 * pointers that every list shares, or else MT_SaveDataBuffer or MT_LoadDataBuffer.
 */
#include "kit/imagebuffer.h"

#include "kit/rawbufferfile.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <climits>

namespace Helper
{

namespace
{
// Mask values travel in queued signals under this name.
const int s_iMono16PixelMetaType =
    qRegisterMetaType<Helper::CMono16Buffer::SPixel>("Helper::CMono16Buffer::SPixel");
}  // namespace

bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares)
{
    if (image.isNull() || cells < 1 || !background.isValid() || !squares.isValid())
        return false;
    QPainter painter(&image);
    if (!painter.isActive())
        return false;
    // Source mode makes the painted colours replace the existing pixels instead of blending with
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int width = image.width();
    const int height = image.height();
    // QRect corners are inclusive, so width - 1 and height - 1 cover the whole image.
    painter.fillRect(QRect(QPoint(0, 0), QPoint(width - 1, height - 1)), background);

    // Cells of at least 16 pixels; the grid may reach past the image.
    const float cell = std::max(static_cast<float>(std::max(width, height)) / cells, 16.0f);
    // Take 1920 × 1080 with 24 cells: each cell is 80 pixels. Take 200 × 100: 200 / 24 is about
    // 8.3, which is raised to 16, so the 24 cells span 384 pixels.
    for (int i = 0; i < cells; ++i)
    {
        // The last row, and in the same way the last column, is painted one pixel larger than a
        // cell.
        const float extraHeight = i == cells - 1 ? 1.0f : 0.0f;
        // Even rows start at cell 1 and odd rows at cell 0, stepping by 2, so the squares
        // alternate from row to row.
        for (int j = (i % 2 == 0) ? 1 : 0; j < cells; j += 2)
        {
            const float x = j * cell;
            const float y = i * cell;
            // Cells whose origin lies past the image are skipped. This happens when the 16-pixel
            // minimum stretches the grid beyond the image.
            if (x >= width || y >= height)
                continue;
            const float extraWidth = j == cells - 1 ? 1.0f : 0.0f;
            painter.fillRect(QRectF(x, y, cell + extraWidth, cell + extraHeight), squares);
        }
    }
    return true;
}

void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination,
                          const unsigned int* source)
{
    if (!destination || !source || size.width() <= 0 || size.height() <= 0)
        return;
    // The product is taken in size_t, so width × height cannot overflow int.
    const std::size_t pixels =
        static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
    for (std::size_t i = 0; i < pixels; ++i)
    {
        const unsigned int v = source[i];
        // Bits 16 to 23 become red, 8 to 15 green and 0 to 7 blue, and the top byte is dropped.
        // Multiplying by 257 spreads 0..255 over 0..65535: 0xff gives 65535 and 0x80 gives 32896.
        destination[3 * i + 0] = static_cast<unsigned short>(((v >> 16) & 0xffu) * 257u);
        destination[3 * i + 1] = static_cast<unsigned short>(((v >> 8) & 0xffu) * 257u);
        destination[3 * i + 2] = static_cast<unsigned short>((v & 0xffu) * 257u);
    }
}

bool CRGB48Buffer::SetCheckerboard()
{
    std::printf("CRGB48Buffer::SetCheckerboard()\n");
    std::fflush(stdout);
    if (!HasData())
        return false;
    // Each pixel needs 3 values. A buffer whose count is smaller than its stored size needs is
    // refused before anything is drawn.
    const std::size_t needed =
        static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * 3;
    if (GetCount() < needed)
        return false;
    QImage image(m_size, QImage::Format_RGB32);
    if (!DrawCheckerboard(image, 24, QColor(0x58, 0x58, 0x58), QColor(0xa8, 0xa8, 0xa8)))
        return false;
    // Format_RGB32 rows are 4 x width bytes: no padding.
    ConvertRGB888toRGB48(m_size, GetData(), reinterpret_cast<const unsigned int*>(image.constBits()));
    return true;
}

void CImageBufferIOBase::ClrIOBuffer()
{
    // All five lists are cleared together so that entry i stays aligned across them.
    m_ioPaths.clear();
    m_ioData.clear();
    m_ioWidths.clear();
    m_ioHeights.clear();
    m_ioBytesPerPixel.clear();
}

void CImageBufferIOBase::AppendIOEntry(const QString& path, unsigned char* data, int width,
                                       int height, int bytesPerPixel)
{
    m_ioPaths.append(path);
    m_ioData.append(data);
    m_ioWidths.append(width);
    m_ioHeights.append(height);
    m_ioBytesPerPixel.append(bytesPerPixel);
    // The logged line holds the path, the data pointer in hexadecimal, the width, the height and
    // the bytes per pixel.
    const QString line = QStringLiteral("%1  0x%2   %3   %4   %5")
                             .arg(path)
                             .arg(QString::number(reinterpret_cast<quintptr>(data), 16))
                             .arg(width)
                             .arg(height)
                             .arg(bytesPerPixel);
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

namespace
{
// These pointers are shared by every buffer list; while one is null, the kit's own call is used.
CImageBufferIOBase::BulkCall g_BulkSave = nullptr;
CImageBufferIOBase::BulkCall g_BulkLoad = nullptr;

bool IsRequestValid(qsizetype paths, qsizetype data, qsizetype widths, qsizetype heights,
                    qsizetype bytesPerPixel)
{
    // The count must fit in int because it is passed to the bulk call as int. All five lists must
    // have the same length.
    return paths > 0 && paths <= INT_MAX && data == paths && widths == paths &&
           heights == paths && bytesPerPixel == paths;
}
}  // namespace

void CImageBufferIOBase::SetBulkCalls(BulkCall save, BulkCall load)
{
    g_BulkSave = save;
    g_BulkLoad = load;
}

CImageBufferIOBase::BulkCall CImageBufferIOBase::InstalledBulkSave()
{
    return g_BulkSave;
}

CImageBufferIOBase::BulkCall CImageBufferIOBase::InstalledBulkLoad()
{
    return g_BulkLoad;
}

int CImageBufferIOBase::tSaveIOBuffer()
{
    if (!IsRequestValid(m_ioPaths.size(), m_ioData.size(), m_ioWidths.size(), m_ioHeights.size(),
                        m_ioBytesPerPixel.size()))
        throw CExceptionIOFailure();
    // The call is chosen at each save, so a later SetBulkCalls applies to the next request.
    const BulkCall save = g_BulkSave ? g_BulkSave : &MT_SaveDataBuffer;
    // The five arrays are handed over as contiguous arrays. Any nonzero result becomes
    // CExceptionIOFailure.
    if (save(static_cast<int>(m_ioPaths.size()), m_ioPaths.data(), m_ioData.data(),
             m_ioWidths.data(), m_ioHeights.data(), m_ioBytesPerPixel.data()) != 0)
        throw CExceptionIOFailure();
    return 0;
}

int CImageBufferIOBase::tLoadIOBuffer()
{
    if (!IsRequestValid(m_ioPaths.size(), m_ioData.size(), m_ioWidths.size(), m_ioHeights.size(),
                        m_ioBytesPerPixel.size()))
        throw CExceptionIOFailure();
    // This follows the same selection and failure rule as the save path.
    const BulkCall load = g_BulkLoad ? g_BulkLoad : &MT_LoadDataBuffer;
    if (load(static_cast<int>(m_ioPaths.size()), m_ioPaths.data(), m_ioData.data(),
             m_ioWidths.data(), m_ioHeights.data(), m_ioBytesPerPixel.data()) != 0)
        throw CExceptionIOFailure();
    return 0;
}

}  // namespace Helper
