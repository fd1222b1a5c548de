/*
 * Keeps one picture for each enabled composite slot, all at one resolution. tCreateImages sizes
 * them and scales occupied pictures when the size changes. tLoad and tSave move each slot's record
 * through QSettings and the pixels of occupied slots through the shared batch I/O. The geometry
 * tasks hand each selected slot to the base container. Until creation succeeds, m_bCreated stays
 * false and AccessCompositeImageBuffer returns an emptied fallback instead of a slot. tInit needs
 * created pictures of positive size before it sets m_bInitialised.
 */
#include "model/sepaimagecontainer.h"

#include "engine/core/RZ_copy.h"
#include "engine/core/RZ_zoom.h"
#include "kit/rawbufferfile.h"
#include "model/sepamaskdescription.h"

#include <QSettings>
#include <QSize>

#include <cstring>
#include <vector>

// The first key holds the resolution in QSettings; FilePath joins the second with the folder and a
// slot index to name each picture file.
const QString CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION = QStringLiteral("CompositeImageResolution");
const QString CSePa_ImageContainer::ID_COMPOSITE_IMAGE = QStringLiteral("CompositeImage");

CSePa_ImageContainer::CSePa_ImageContainer(ISePa_Host* host, QObject* parent) : QObject(parent), m_pHost(host)
{
    // The fallback has no type and index -1 converted to unsigned, so it matches no slot.
    m_pFallback = std::make_unique<TSePa_ImageBuffer>(SSePa_ParamBase::PB_NONE, static_cast<unsigned int>(-1));
    for (unsigned int i = 0; i < m_pImages.size(); ++i)
        m_pImages[i] = std::make_unique<TSePa_ImageBuffer>(SSePa_ParamBase::PB_IMAGE_COMPOSITE, i);
    // Reset only clears m_bInitialised; no picture has storage until tCreateImages runs.
    Reset();
}

CSePa_ImageContainer::~CSePa_ImageContainer() { DestroyImages(); }

bool CSePa_ImageContainer::IsSlotEnabled(unsigned int slot)
{
    // A disabled slot never gets storage and is skipped by creation, loading, saving and every
    // geometry task.
    return CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::TYPE_COMPOSITE, slot);
}

void CSePa_ImageContainer::tCreateImages(const Helper::CSize& size)
{
    tCheckSize(size);

    // Occupied pictures of another size are scaled to the new size, records kept.
    struct SKept
    {
        unsigned int slot;
        SSePa_BufferParam record;
        Helper::CRGB48Buffer old;
    };
    std::vector<SKept> kept;
    Helper::CSize oldSize(0, 0);
    if (m_bCreated)
    {
        // Only enabled slots are compared, so the pictures of disabled slots, which have no
        // storage, cannot force a re-creation.
        bool fits = true;
        for (unsigned int i = 0; i < m_pImages.size(); ++i)
            if (IsSlotEnabled(i) && !IsBufferValid(*m_pImages[i], size))
                fits = false;
        if (fits)
            return;
        oldSize = m_Resolution;
        kept.reserve(m_pImages.size());
        for (unsigned int i = 0; i < m_pImages.size(); ++i)
        {
            TSePa_ImageBuffer& image = *m_pImages[i];
            // Unoccupied or unusable pictures are not kept; they come back as fresh checkerboards
            // with reset records.
            if (!IsSlotEnabled(i) || !image.GetParam()->bOccupied || !image.IsUsable())
                continue;
            kept.push_back(SKept{i, *image.GetParam(), {}});
            // Hands the memory over without a copy; the picture is left without storage.
            kept.back().old = std::move(static_cast<Helper::CRGB48Buffer&>(image));
        }
        // The kept pictures have no storage left, so DestroyImages skips them and frees only the
        // others.
        DestroyImages();
    }

    // The container counts as not created while memory is grown, so any access in between gets the
    // fallback. A failed allocation frees everything grown so far and rethrows.
    SetNotCreated();
    ClearStatistics();
    try
    {
        for (unsigned int i = 0; i < m_pImages.size(); ++i)
        {
            if (!IsSlotEnabled(i))
                continue;
            // The checkerboard below paints every pixel: no zeroing first.
            m_pImages[i]->GrowToUncleared(size);
            m_pImages[i]->GetParam()->Reset();
            CountBuffer(m_pImages[i]->GetByteSize());
        }
    }
    catch (...)
    {
        DestroyImages();
        throw;
    }
    SetCreated(size);
    // A picture whose checkerboard cannot be painted is zeroed instead, since GrowToUncleared left
    // its memory unset.
    if (m_uiBufferCount > 0)
        for (unsigned int i = 0; i < m_pImages.size(); ++i)
            if (IsSlotEnabled(i) && !m_pImages[i]->SetCheckerboard())
                RZ_MT_ClearBytes(m_pImages[i]->GetData(), m_pImages[i]->GetByteSize());
    for (SKept& k : kept)
    {
        TSePa_ImageBuffer& image = *m_pImages[k.slot];
        *image.GetParam() = k.record;
        ScaleInto(k.old, image);
        // Each old picture is freed as soon as it has been scaled, not when the function ends.
        k.old.Destroy();
    }
    if (!kept.empty())
        SePa_Log(QStringLiteral("CSePa_ImageContainer::tCreateImages() -> Rescaled %1 occupied picture(s) from %2/%3 to %4/%5.")
                     .arg(kept.size())
                     .arg(oldSize.width())
                     .arg(oldSize.height())
                     .arg(size.width())
                     .arg(size.height()));
}

void CSePa_ImageContainer::DestroyImages()
{
    SetNotCreated();
    ClearStatistics();
    for (auto& image : m_pImages)
    {
        // Only pictures with storage are counted and have their records reset.
        if (!image->HasStorage())
            continue;
        CountBuffer(image->GetByteSize());
        image->Destroy();
        image->GetParam()->Reset();
    }
    CommitDestroy();
}

TSePa_ImageBuffer* CSePa_ImageContainer::AccessCompositeImageBuffer(unsigned int slot)
{
    // The non-const overload forwards to the const one, so both follow one rule.
    return const_cast<TSePa_ImageBuffer*>(static_cast<const CSePa_ImageContainer*>(this)->AccessCompositeImageBuffer(slot));
}

const TSePa_ImageBuffer* CSePa_ImageContainer::AccessCompositeImageBuffer(unsigned int slot) const
{
    if (m_bCreated && slot < m_pImages.size())
        return m_pImages[slot].get();
    // The fallback is emptied and its record reset on every call. Anything written through an
    // earlier fallback pointer is lost. m_pFallback is mutable so the const overload can do this.
    m_pFallback->Destroy();
    m_pFallback->GetParam()->Reset();
    return m_pFallback.get();
}

void CSePa_ImageContainer::tInit()
{
    // Both calls clear m_bInitialised, so when a check below throws, the container stays
    // uninitialised.
    Exit();
    Reset();
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (m_Resolution.width() < 1 || m_Resolution.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    m_bInitialised = true;
}

void CSePa_ImageContainer::tLoad(QSettings& settings, const QString& folder, QPair<int, int>& version)
{
    SePa_Log(QStringLiteral("CSePa_ImageContainer::tLoad()"));
    const QSize size = tReadStoredResolution(settings, ID_COMPOSITE_RESOLUTION, "CSePa_ImageContainer::tLoad()");
    DestroyImages();
    // A stored size that is missing or zero means there were no pictures; they stay destroyed.
    if (size.width() < 1 || size.height() < 1)
    {
        SePa_Log(QStringLiteral("CSePa_ImageContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    tCreateImages(size);
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    // Records are read for every enabled slot. Only occupied slots queue a file, named by slot
    // index.
    ClearBatch();
    for (unsigned int i = 0; i < m_pImages.size(); ++i)
    {
        if (!IsSlotEnabled(i))
            continue;
        m_pImages[i]->GetParam()->Load(settings, version);
        if (m_pImages[i]->GetParam()->bOccupied)
            m_IO.AddParam(FilePath(folder, ID_COMPOSITE_IMAGE, i), m_pImages[i].get());
    }
    // A picture whose file cannot be read stays a checkerboard and is not occupied.
    tLoadBatch([](TSePa_ImageBuffer& picture) {
        picture.SetCheckerboard();
        picture.GetParam()->bOccupied = false;
    });
}

void CSePa_ImageContainer::tSave(QSettings& settings, const QString& folder) const
{
    SePa_Log(QStringLiteral("CSePa_ImageContainer::tSave()"));
    if (!m_bCreated)
    {
        SePa_Log(QStringLiteral("CSePa_ImageContainer::Save() -> There is nothing to save..."));
        return;
    }
    ClearBatch();
    // The batch queue belongs to the object, and the object is const here.
    auto& io = const_cast<Helper::CImageBufferIO<TSePa_ImageBuffer>&>(m_IO);
    // The resolution is written even when no slot is occupied, so tLoad recreates the pictures at
    // that size.
    settings.setValue(ID_COMPOSITE_RESOLUTION, QSize(m_Resolution.width(), m_Resolution.height()));
    for (unsigned int i = 0; i < m_pImages.size(); ++i)
    {
        if (!IsSlotEnabled(i))
            continue;
        m_pImages[i]->GetParam()->Save(settings);
        if (m_pImages[i]->GetParam()->bOccupied)
            io.AddParam(FilePath(folder, ID_COMPOSITE_IMAGE, i), m_pImages[i].get());
    }
    // Here the records are saved but no file is written.
    if (io.m_params.isEmpty())
    {
        SePa_Log(QStringLiteral("CSePa_ImageContainer::Save() -> There is nothing to save..."));
        return;
    }
    tSaveBatch();
}

void CSePa_ImageContainer::tPerformTask(ETask task, const SSePa_BufferDesc& desc, const Helper::CRect& rect,
                                        TSePa_ImageBuffer& scratch)
{
    for (unsigned int i = 0; i < m_pImages.size(); ++i)
    {
        // The cast turns -1 into a very large value, so -1 or any index above 3 selects every
        // slot. Example: iIndex 2 selects slot 2 only, while iIndex -1 becomes 4294967295 and
        // selects all four.
        const bool selected = static_cast<unsigned int>(desc.iIndex) > 3u || static_cast<unsigned int>(desc.iIndex) == i;
        if (selected && IsSlotEnabled(i))
            CSePa_BufferContainer<TSePa_ImageBuffer>::tPerformTask(task, rect, scratch, *m_pImages[i]);
    }
}

void CSePa_ImageContainer::tPerformCrop(const SSePa_BufferDesc& desc, const Helper::CRect& rect, TSePa_ImageBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_ImageContainer::tPerformCrop()"));
    tPerformTask(ETask::Crop, desc, rect, scratch);
}

void CSePa_ImageContainer::tPerformMirror(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_ImageContainer::tPerformMirror()"));
    // Mirror, flip and the rotations pass an empty rectangle; only Crop uses rect.
    tPerformTask(ETask::Mirror, desc, Helper::CRect(0, 0, 0, 0), scratch);
}

void CSePa_ImageContainer::tPerformFlip(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_ImageContainer::tPerformFlip()"));
    tPerformTask(ETask::Flip, desc, Helper::CRect(0, 0, 0, 0), scratch);
}

void CSePa_ImageContainer::tPerformRotateLeft(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_ImageContainer::tPerformRotateLeft()"));
    tPerformTask(ETask::RotateLeft, desc, Helper::CRect(0, 0, 0, 0), scratch);
}

void CSePa_ImageContainer::tPerformRotateRight(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_ImageContainer::tPerformRotateRight()"));
    tPerformTask(ETask::RotateRight, desc, Helper::CRect(0, 0, 0, 0), scratch);
}
