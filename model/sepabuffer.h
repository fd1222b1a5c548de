// Buffers of the selective painter and the container machinery they share.
//
// CSePa_Buffer is an image buffer of the kit (16-bit masks or 16-bit RGB composite
// pictures) with its parameter record. CSePa_BufferContainer holds what all buffers of
// one container share: their one resolution, whether they exist, the scratch buffer of the
// geometry tasks (rotate, mirror, flip, crop), the statistics of the creation and
// destruction reports and the batch with which the buffers are written to and read from
// raw buffer files. The derived containers own their buffers and implement the five
// virtual tasks by calling tPerformTask for each buffer that takes part.
//
// GUI thread only; the raw buffer files of a batch are written and read in parallel by the
// kit, and the buffers must not be touched until that call returns.
#pragma once

#include "engine/core/RZ_zoom.h"
#include "kit/helperexceptions.h"
#include "kit/helpertypes.h"
#include "kit/imagebuffer.h"
#include "kit/rawbufferfile.h"
#include "model/sepaparam.h"

#include <QSettings>
#include <QSize>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

// "Masks are not available": the mask container holds no masks.
class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Masks are not available"; }
};

// "Images are not available": the image container holds no composite pictures.
class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Images are not available"; }
};

// Prints one line on standard output at once.
void SePa_Log(const QString& line);

// An image buffer with its parameter record (created and deleted with the buffer).
template <class TImageBuffer, class TParam>
class CSePa_Buffer : public TImageBuffer
{
public:
    using ImageBuffer = TImageBuffer;
    using Param = TParam;

    CSePa_Buffer(SSePa_ParamBase::EType kind, unsigned int index) : m_pParam(new TParam(kind, index)) {}

    // True draws the buffer as a translucent overlay (alpha = mask value); false opaque.
    bool m_bTransparentDisplay = true;

    TParam* GetParam() const { return m_pParam.get(); }
    // Memory held (pointer and capacity) whatever the size.
    bool HasStorage() const { return this->m_pData != nullptr && this->m_count != 0; }
    // Memory held and a size of at least 1 x 1.
    bool IsUsable() const { return HasStorage() && this->Width() > 0 && this->Height() > 0; }
    // Grows to size (zero-filled when new memory is needed, else the content stays) and
    // takes the size. Throws Helper::CExceptionInvalidParameter for a side below 1.
    void GrowTo(const Helper::CSize& size) { TImageBuffer::tCreate(size); }
    // The same with new memory left uncleared: the caller writes every pixel (a file read
    // over it, a pattern drawn on it) before anything reads it.
    void GrowToUncleared(const Helper::CSize& size) { TImageBuffer::tCreateUncleared(size); }

private:
    std::unique_ptr<TParam> m_pParam;
};

using TSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using TSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

// The buffer a geometry task is meant for: -1 (or any index outside the container) every
// buffer. The mask container ignores it; the image container can turn one picture alone.
struct SSePa_BufferDesc
{
    int iIndex = -1;
    SSePa_BufferDesc() = default;
    explicit SSePa_BufferDesc(int index) : iIndex(index) {}
};

// The common part of the mask and image containers over buffer type T.
template <class T>
class CSePa_BufferContainer
{
public:
    using SSePa_BufferDesc = ::SSePa_BufferDesc;

    enum class ETask : int
    {
        Crop = 0,
        Mirror = 1,
        Flip = 2,
        RotateLeft = 3,
        RotateRight = 4,
    };

    CSePa_BufferContainer() : m_Scratch(SSePa_ParamBase::PB_NONE, static_cast<unsigned int>(-1)) {}
    CSePa_BufferContainer(const CSePa_BufferContainer&) = delete;
    CSePa_BufferContainer& operator=(const CSePa_BufferContainer&) = delete;

    // The largest side a stored or requested resolution may have (the engine's).
    static constexpr int MAX_SIDE = 16383;

    // "<folder>/<stem><slot>.dat" with the slot as two digits (StandardMask03.dat).
    static QString FilePath(const QString& folder, const QString& stem, unsigned int slot)
    {
        return QStringLiteral("%1/%2%3.dat").arg(folder, stem).arg(slot, 2, 10, QLatin1Char('0'));
    }

    // Throws Helper::CExceptionInvalidParameter for a side below 1 or above MAX_SIDE.
    static void tCheckSize(const Helper::CSize& size)
    {
        if (size.width() < 1 || size.height() < 1 || size.width() > MAX_SIDE || size.height() > MAX_SIDE)
            throw Helper::CExceptionInvalidParameter();
    }

    bool IsCreated() const { return m_bCreated; }
    const Helper::CSize& GetResolution() const { return m_Resolution; }

    // Sets the created flag and the resolution; reports the creation when buffers were made.
    void SetCreated(const Helper::CSize& size)
    {
        m_bCreated = true;
        m_Resolution = size;
        if (m_uiBufferCount > 0)
            SePa_Log(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                         .arg(m_uiBufferCount)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(Helper::MemorySizeString(static_cast<unsigned long>(m_uiByteTotal))));
    }

    // The buffer's width and height equal size (its memory is not looked at).
    bool IsBufferValid(const T& buffer, const Helper::CSize& size) const
    {
        const bool valid = buffer.Width() == size.width() && buffer.Height() == size.height();
        SePa_Log(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                                "Requested size: ( %3 / %4 ) -> %5")
                     .arg(buffer.Width())
                     .arg(buffer.Height())
                     .arg(size.width())
                     .arg(size.height())
                     .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
        return valid;
    }

    // The destruction report after a derived container freed its buffers.
    void CommitDestroy()
    {
        if (m_uiBufferCount > 0)
            SePa_Log(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                         .arg(m_uiBufferCount)
                         .arg(Helper::MemorySizeString(static_cast<unsigned long>(m_uiByteTotal))));
    }

    // Applies a task to one buffer: an occupied target is transformed into the scratch
    // buffer; a target with memory is then rebuilt zero-filled at the scratch size and,
    // when transformed, receives the scratch content. A target without memory stays as it
    // was. Throws Helper::CExceptionInvalidParameter for a scratch side below 1.
    void tPerformTask(ETask task, const Helper::CRect& rect, T& scratch, T& target)
    {
        bool transformed = false;
        if (target.GetParam()->bOccupied)
        {
            SePa_Log(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> "
                                    "Performing task."));
            transformed = Transform(task, rect, target, scratch);
        }
        if (target.HasStorage())
        {
            target.Destroy();
            target.GrowTo(scratch.GetSize());
        }
        if (transformed && target.IsUsable() && scratch.IsUsable() && target.GetCount() == scratch.GetCount())
            std::memcpy(target.GetData(), scratch.GetData(), target.GetByteSize());
    }

    // Crops to rect, whose right and bottom lie one past the last kept column and row.
    // Nothing unless created; Helper::CExceptionInvalidParameter, before any change, for
    // a rectangle below one pixel.
    void tCrop(const SSePa_BufferDesc& desc, const Helper::CRect& rect)
    {
        if (!m_bCreated)
            return;
        const Helper::CRect inclusive(QPoint(rect.left(), rect.top()), QPoint(rect.right() - 1, rect.bottom() - 1));
        if (inclusive.width() < 1 || inclusive.height() < 1)
            throw Helper::CExceptionInvalidParameter();
        SePa_Log(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                     .arg(inclusive.top())
                     .arg(inclusive.left())
                     .arg(inclusive.bottom())
                     .arg(inclusive.right()));
        const Helper::CSize size(inclusive.width(), inclusive.height());
        m_Scratch.GrowTo(size);
        m_Scratch.GetParam()->Reset();
        RunAndEmptyScratch([&] { tPerformCrop(desc, inclusive, m_Scratch); });
        m_Resolution = size;
    }

    void tRotateRight(const SSePa_BufferDesc& desc) { RunGeometry(ETask::RotateRight, desc); }
    void tRotateLeft(const SSePa_BufferDesc& desc) { RunGeometry(ETask::RotateLeft, desc); }
    void tFlip(const SSePa_BufferDesc& desc) { RunGeometry(ETask::Flip, desc); }
    void tMirror(const SSePa_BufferDesc& desc) { RunGeometry(ETask::Mirror, desc); }

protected:
    // The resolution stored under key (0 x 0 when missing). Stored sizes are outside
    // input: a side above MAX_SIDE is refused with a log line and
    // Helper::CExceptionInvalidParameter before anything changes.
    static QSize tReadStoredResolution(const QSettings& settings, const QString& key, const char* who)
    {
        const QSize size = settings.value(key, QSize(0, 0)).toSize();
        if (size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        {
            SePa_Log(QStringLiteral("%1 -> Refusing resolution %2/%3.")
                         .arg(QLatin1String(who))
                         .arg(size.width())
                         .arg(size.height()));
            throw Helper::CExceptionInvalidParameter();
        }
        return size;
    }

    // Reads every listed buffer of the batch. The batch does not say which file failed:
    // on a failure each is read once more on its own, failed(buffer) is called for every
    // buffer whose file cannot be read, and Helper::CExceptionIOFailure is raised again.
    template <class Failed>
    void tLoadBatch(Failed failed)
    {
        if (m_IO.m_params.isEmpty())
            return;
        m_IO.tSetUpIOBuffer();
        try
        {
            m_IO.tLoadIOBuffer();
        }
        catch (const Helper::CExceptionIOFailure&)
        {
            for (const auto& entry : m_IO.m_params)
                if (Helper::LoadRawBufferFile(entry.path, entry.buffer->GetData(), entry.buffer->GetByteSize()) != 0)
                {
                    SePa_Log(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tLoadBatch() -> Could not read %1.")
                                 .arg(entry.path));
                    failed(*entry.buffer);
                }
            throw;
        }
    }

    // Writes every listed buffer of the batch (nothing for an empty list); the list holds
    // pointers to the buffers, which writing does not change.
    void tSaveBatch() const
    {
        auto& io = const_cast<Helper::CImageBufferIO<T>&>(m_IO);
        if (io.m_params.isEmpty())
            return;
        io.tSetUpIOBuffer();
        io.tSaveIOBuffer();
    }
    void ClearBatch() const
    {
        auto& io = const_cast<Helper::CImageBufferIO<T>&>(m_IO);
        io.ClrIOBuffer();
        io.ClrParams();
    }

    // The pixels of an old buffer scaled into target (bilinear on the 16-bit values).
    static void ScaleInto(const typename T::ImageBuffer& old, T& target)
    {
        const float dw = static_cast<float>(target.Width());
        const float dh = static_cast<float>(target.Height());
        const float sw = static_cast<float>(old.Width());
        const float sh = static_cast<float>(old.Height());
        if (T::BYTES_PER_PIXEL == 2)
            RZ_MT_zoomWeightBufferInterpolate(old.GetData(), target.GetData(), 0, 0, 0, 0, dw, dh, dw, sw, sh, 0.0f,
                                              0.0f, sw, sh);
        else
            RZ_MT_zoomPreviewPictureInterpolate(old.GetData(), target.GetData(), 0, 0, 0, 0, dw, dh, dw, sw, sh, 0.0f,
                                                0.0f, sw, sh);
    }

    virtual void tPerformCrop(const SSePa_BufferDesc& desc, const Helper::CRect& rect, T& scratch) = 0;
    virtual void tPerformMirror(const SSePa_BufferDesc& desc, T& scratch) = 0;
    virtual void tPerformFlip(const SSePa_BufferDesc& desc, T& scratch) = 0;
    virtual void tPerformRotateLeft(const SSePa_BufferDesc& desc, T& scratch) = 0;
    virtual void tPerformRotateRight(const SSePa_BufferDesc& desc, T& scratch) = 0;

    // The statistics of the next creation or destruction report.
    void ClearStatistics()
    {
        m_uiBufferCount = 0;
        m_uiByteTotal = 0;
    }
    void CountBuffer(std::uint64_t bytes)
    {
        ++m_uiBufferCount;
        m_uiByteTotal += bytes;
    }
    void SetNotCreated()
    {
        m_bCreated = false;
        m_Resolution = Helper::CSize(0, 0);
    }

    bool m_bCreated = false;
    Helper::CSize m_Resolution = Helper::CSize(0, 0);
    T m_Scratch;
    Helper::CImageBufferIO<T> m_IO;
    std::uint64_t m_uiBufferCount = 0;
    std::uint64_t m_uiByteTotal = 0;

private:
    void RunGeometry(ETask task, const SSePa_BufferDesc& desc)
    {
        if (!m_bCreated)
            return;
        const int w = m_Resolution.width();
        const int h = m_Resolution.height();
        if (w < 1 || h < 1)
            throw Helper::CExceptionInvalidParameter();
        const bool turn = task == ETask::RotateLeft || task == ETask::RotateRight;
        m_Scratch.GrowTo(turn ? Helper::CSize(h, w) : Helper::CSize(w, h));
        m_Scratch.GetParam()->Reset();
        RunAndEmptyScratch([&] {
            switch (task)
            {
            case ETask::RotateRight: tPerformRotateRight(desc, m_Scratch); break;
            case ETask::RotateLeft: tPerformRotateLeft(desc, m_Scratch); break;
            case ETask::Flip: tPerformFlip(desc, m_Scratch); break;
            case ETask::Mirror: tPerformMirror(desc, m_Scratch); break;
            case ETask::Crop: break;
            }
        });
        if (turn)
            m_Resolution = Helper::CSize(h, w);
    }

    // Runs the task and frees the scratch buffer afterwards, also when the task throws.
    template <class F>
    void RunAndEmptyScratch(F&& run)
    {
        struct SEmpty
        {
            T& scratch;
            ~SEmpty()
            {
                scratch.Destroy();
                scratch.GetParam()->Reset();
            }
        } empty{m_Scratch};
        run();
    }

    // The transformed target in the scratch buffer; false when a precondition fails.
    static bool Transform(ETask task, const Helper::CRect& rect, const T& target, T& scratch)
    {
        constexpr int N = T::BYTES_PER_PIXEL / 2;
        if (!target.IsUsable() || !scratch.IsUsable())
            return false;
        const int W = target.Width();
        const int H = target.Height();
        const int sw = scratch.Width();
        const int sh = scratch.Height();
        const unsigned short* src = target.GetData();
        unsigned short* dst = scratch.GetData();
        auto put = [&](int sx, int sy, int tx, int ty) {
            std::memcpy(dst + (static_cast<std::size_t>(sy) * sw + sx) * N,
                        src + (static_cast<std::size_t>(ty) * W + tx) * N, N * sizeof(unsigned short));
        };
        switch (task)
        {
        case ETask::Crop:
            if (sw != rect.right() - rect.left() + 1 || sh != rect.bottom() - rect.top() + 1 || rect.left() < 0 ||
                rect.top() < 0 || rect.top() + sh > H || rect.left() + sw > W)
                return false;
            for (int i = 0; i < sh; ++i)
                std::memcpy(dst + static_cast<std::size_t>(i) * sw * N,
                            src + (static_cast<std::size_t>(rect.top() + i) * W + rect.left()) * N,
                            static_cast<std::size_t>(sw) * N * sizeof(unsigned short));
            return true;
        case ETask::Mirror:
        case ETask::Flip:
            if (sw != W || sh != H)
                return false;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    task == ETask::Mirror ? put(x, y, W - 1 - x, y) : put(x, y, x, H - 1 - y);
            return true;
        case ETask::RotateLeft:
        case ETask::RotateRight:
            if (sw != H || sh != W)
                return false;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    task == ETask::RotateLeft ? put(y, W - 1 - x, x, y) : put(H - 1 - y, x, x, y);
            return true;
        }
        return false;
    }
};
