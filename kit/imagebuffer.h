// Growable pixel buffers of the application layer, the grey checkerboard, and the buffer
// list that stores groups of buffers in raw buffer files and restores them.
//
// A buffer reallocates only when it must grow, clears new memory, and reports every
// allocation and release on standard output. Buffers are not locked.
#pragma once

#include "kit/helperexceptions.h"
#include "kit/helpertypes.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

namespace Helper
{

// ---------------------------------------------------------------------------------------
// Growing buffer
// ---------------------------------------------------------------------------------------

// An owned array of T that only grows. Copying is not allowed; moving hands the memory over.
template <typename T>
class CGrowingBuffer
{
public:
    CGrowingBuffer() = default;
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;
    CGrowingBuffer(CGrowingBuffer&& other) noexcept
        : m_count(std::exchange(other.m_count, 0)), m_pData(std::exchange(other.m_pData, nullptr))
    {
    }
    CGrowingBuffer& operator=(CGrowingBuffer&& other) noexcept
    {
        if (this != &other)
        {
            CGrowingBuffer::Destroy();
            m_count = std::exchange(other.m_count, 0);
            m_pData = std::exchange(other.m_pData, nullptr);
        }
        return *this;
    }

    // Makes room for n elements. When no memory is held or fewer than n elements are:
    // Destroy() (through the virtual table), allocate n elements, zero them and print
    // "CGrowingBuffer::tCreate() -> Size: <bytes>". Otherwise the memory and its contents
    // stay; the buffer never shrinks. An allocation failure throws std::bad_alloc and
    // leaves the buffer empty.
    void tCreate(std::size_t n) { Allocate(n, true); }
    // As tCreate, but new memory is left as it comes: for a caller that writes every
    // element before anything reads it (a file read over it, a pattern drawn on it), so
    // that nothing is written twice and fresh pages are first touched where the data goes in.
    void tCreateUncleared(std::size_t n) { Allocate(n, false); }

private:
    void Allocate(std::size_t n, bool clear)
    {
        if (m_pData && m_count >= n)
            return;
        Destroy();
        m_pData = new T[n > 0 ? n : 1];
        m_count = n;
        if (clear)
            std::memset(static_cast<void*>(m_pData), 0, (n > 0 ? n : 1) * sizeof(T));
        std::printf("CGrowingBuffer::tCreate() -> Size: %zu\n", m_count * sizeof(T));
        std::fflush(stdout);
    }

public:
    // Releases the memory, printing "CGrowingBuffer::Destroy() -> Size: <bytes>"; an empty
    // buffer prints nothing.
    virtual void Destroy()
    {
        if (!m_pData && m_count == 0)
            return;
        std::printf("CGrowingBuffer::Destroy() -> Size: %zu\n", m_count * sizeof(T));
        std::fflush(stdout);
        m_count = 0;
        delete[] m_pData;
        m_pData = nullptr;
    }

    // The memory, or null while the count is 0.
    T* GetData() const { return m_count > 0 ? m_pData : nullptr; }
    // Number of elements allocated.
    std::size_t GetCount() const { return m_count; }
    std::size_t GetByteSize() const { return m_count * sizeof(T); }

protected:
    std::size_t m_count = 0;
    T* m_pData = nullptr;
};

// ---------------------------------------------------------------------------------------
// Image buffers
// ---------------------------------------------------------------------------------------

// A row-major image of N interleaved channels of T per pixel with its size beside it.
template <typename T, unsigned int N>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    // The N channel values of one pixel.
    struct SNestedPixelData
    {
        T channel[N] = {};
    };

    // Bytes per pixel of this buffer class in raw buffer files.
    static constexpr int BYTES_PER_PIXEL = static_cast<int>(sizeof(T) * N);

    CImageBuffer() = default;
    CImageBuffer(CImageBuffer&& other) noexcept
        : CGrowingBuffer<T>(std::move(other)), m_size(std::exchange(other.m_size, CSize(0, 0)))
    {
    }
    CImageBuffer& operator=(CImageBuffer&& other) noexcept
    {
        if (this != &other)
        {
            CGrowingBuffer<T>::operator=(std::move(other));
            m_size = std::exchange(other.m_size, CSize(0, 0));
        }
        return *this;
    }

    using CGrowingBuffer<T>::tCreate;
    using CGrowingBuffer<T>::tCreateUncleared;

    // Makes room for width x height pixels and stores the size. Throws
    // CExceptionInvalidParameter (buffer unchanged) when width or height is below 1.
    // Contents survive when the memory held is large enough.
    void tCreate(const CSize& size)
    {
        tCreate(PixelCount(size));
        m_size = CSize(size.width(), size.height());
    }
    // The same with new memory left uncleared (see CGrowingBuffer::tCreateUncleared).
    void tCreateUncleared(const CSize& size)
    {
        tCreateUncleared(PixelCount(size));
        m_size = CSize(size.width(), size.height());
    }

    // Sets the size to 0 x 0, then releases the memory as the growing buffer does.
    void Destroy() override
    {
        m_size = CSize(0, 0);
        CGrowingBuffer<T>::Destroy();
    }

    const CSize& GetSize() const { return m_size; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    // Stores a size for memory made with tCreate(n); the caller keeps it within the count.
    void SetSize(const CSize& size) { m_size = CSize(size.width(), size.height()); }
    // Memory held and a size of at least 1 x 1.
    bool HasData() const { return this->GetData() && m_size.width() > 0 && m_size.height() > 0; }

protected:
    CSize m_size = CSize(0, 0);

private:
    static std::size_t PixelCount(const CSize& size)
    {
        if (size.width() < 1 || size.height() < 1)
            throw CExceptionInvalidParameter();
        return static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * N;
    }
};

// 16-bit red, green, blue (6 bytes per pixel): composite images of selective painting.
class CRGB48Buffer : public CImageBuffer<unsigned short, 3u>
{
public:
    typedef SNestedPixelData SPixel;

    // Fills the buffer with the grey checkerboard (24 cells along the longer side, #a8a8a8
    // squares on #585858). False, with the buffer untouched, when none could be drawn (such
    // as for a 0 x 0 buffer). Prints "CRGB48Buffer::SetCheckerboard()".
    bool SetCheckerboard();
};

// One 16-bit value per pixel (2 bytes per pixel): masks.
class CMono16Buffer : public CImageBuffer<unsigned short, 1u>
{
public:
    typedef SNestedPixelData SPixel;
};

// 32-bit ARGB as in QImage::Format_ARGB32 (4 bytes per pixel): display images.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1u>
{
public:
    typedef SNestedPixelData SPixel;
};

// Paints a checkerboard of n cells along the longer side (cells of at least 16 pixels) on
// image: background everywhere, squares on every other cell, the cell at (0, 0) staying
// background. False for a null image, n < 1 or an invalid colour.
bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares);

// Converts size.width() x size.height() 32-bit RGB pixels into 16-bit red, green, blue
// (each 8-bit component times 257). No row padding on either side; nothing happens for a
// null pointer.
void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination,
                          const unsigned int* source);

// ---------------------------------------------------------------------------------------
// Buffer lists and raw buffer files
// ---------------------------------------------------------------------------------------

// The flattened request for the raw buffer writer and reader: five parallel lists, entry i
// of each describing one buffer. Up to 256 entries need no allocation.
class CImageBufferIOBase
{
public:
    CImageBufferIOBase() = default;

    // A bulk writer or reader with the arguments and result of MT_SaveDataBuffer.
    using BulkCall = int (*)(int count, QString* paths, unsigned char** data, int* widths,
                             int* heights, int* bytesPerPixel);
    // The application installs the bulk calls its job scheduler runs; null (the default)
    // restores the kit's own MT_SaveDataBuffer / MT_LoadDataBuffer. Set on the GUI thread
    // while no list is being written or read.
    static void SetBulkCalls(BulkCall save, BulkCall load);
    // The installed calls (null: the kit's own).
    static BulkCall InstalledBulkSave();
    static BulkCall InstalledBulkLoad();

    // Empties the five lists (their capacity stays).
    void ClrIOBuffer();
    // Writes every listed buffer to its file (MT_SaveDataBuffer). Throws
    // CExceptionIOFailure, writing nothing, when the lists are empty or of different
    // lengths, and when any file fails (files of the other entries stay written).
    // Returns 0.
    int tSaveIOBuffer();
    // Reads every listed buffer back from its file (MT_LoadDataBuffer). Throws
    // CExceptionIOFailure when the lists are empty or of different lengths, and when any
    // file is missing, short or damaged (that buffer stays untouched). Returns 0.
    int tLoadIOBuffer();

    int GetIOCount() const { return static_cast<int>(m_ioPaths.size()); }

protected:
    QVarLengthArray<QString, 256> m_ioPaths;
    QVarLengthArray<unsigned char*, 256> m_ioData;
    QVarLengthArray<int, 256> m_ioWidths;
    QVarLengthArray<int, 256> m_ioHeights;
    QVarLengthArray<int, 256> m_ioBytesPerPixel;

    void AppendIOEntry(const QString& path, unsigned char* data, int width, int height,
                       int bytesPerPixel);
};

// A buffer list over buffers of class T (a buffer class above or one derived from it). The
// owner fills m_params with (path, buffer) records; tSetUpIOBuffer turns them into the five
// lists. The buffers are not owned.
template <typename T>
class CImageBufferIO : public CImageBufferIOBase
{
public:
    struct SIOParam
    {
        QString path;
        T* buffer = nullptr;

        SIOParam() = default;
        SIOParam(const QString& filePath, T* imageBuffer) : path(filePath), buffer(imageBuffer) {}
    };

    QVarLengthArray<SIOParam, 256> m_params;

    void ClrParams() { m_params.clear(); }
    void AddParam(const QString& path, T* buffer) { m_params.append(SIOParam(path, buffer)); }

    // Rebuilds the five lists from m_params, printing one line per entry; returns the number
    // of entries. Throws CExceptionIOFailure when m_params is empty. A buffer without memory
    // gets a null data pointer (the writer and reader skip it).
    int tSetUpIOBuffer()
    {
        ClrIOBuffer();
        if (m_params.isEmpty())
            throw CExceptionIOFailure();
        for (const SIOParam& param : m_params)
        {
            T* buffer = param.buffer;
            unsigned char* data = nullptr;
            int width = 0;
            int height = 0;
            if (buffer)
            {
                if (buffer->GetCount() > 0)
                    data = reinterpret_cast<unsigned char*>(buffer->GetData());
                width = buffer->Width();
                height = buffer->Height();
            }
            AppendIOEntry(param.path, data, width, height, T::BYTES_PER_PIXEL);
        }
        return GetIOCount();
    }
};

}  // namespace Helper

Q_DECLARE_METATYPE(Helper::CMono16Buffer::SPixel)
