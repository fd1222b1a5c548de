/*
 * Owns every mask of the selective painter: standard, composite, texture and 3D slots, plus
 * clipboard, undo and overlay working masks, each paired with its parameters. ForEachEnabledSlot
 * drives creation, rescaling, loading, saving and the geometry tasks in one fixed order, and
 * SlotBuffer and SlotParam turn a mask description into its storage. When the container is not
 * created or a description is invalid, access falls back to an emptied fallback mask. tInit builds
 * two display buffers, and the selected and overlay QImages are converted into them. All edits on
 * the selected mask, including undo, clipboard, file load, invert and morphology, require a usable
 * selected mask and refresh its image afterwards.
 */
#include "model/sepamaskcontainer.h"

#include "engine/core/RZ_copy.h"
#include "engine/core/RZ_zoom.h"
#include "engine/paint/RZ_spmorphology.h"
#include "kit/rawbufferfile.h"
#include "model/imagefileinput.h"
#include "model/sepapainter.h"

#include <QSettings>
#include <QSize>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using EType = CSePa_MaskDescription::EType;

// The resolution key is written by tSave and read by tLoad; the other four are the file-name stems
// of each slot group, joined with the slot index by FilePath.
const QString CSePa_MaskContainer::ID_RESOLUTION = QStringLiteral("MaskResolution");
const QString CSePa_MaskContainer::ID_STANDARD_MASK = QStringLiteral("StandardMask");
const QString CSePa_MaskContainer::ID_COMPOSITE_MASK = QStringLiteral("CompositeMask");
const QString CSePa_MaskContainer::ID_TEXTURE_MASK = QStringLiteral("TextureMask");
const QString CSePa_MaskContainer::ID_3D_MASK = QStringLiteral("3DMask");

void SePa_Log(const QString& line)
{
    // The line is converted to the local 8-bit encoding and flushed each time, so it appears at
    // once even when stdout is buffered.
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

namespace {

// Used as the index of the fallbacks and working masks, which belong to no slot.
constexpr unsigned int kNoIndex = static_cast<unsigned int>(-1);

std::unique_ptr<TSePa_MaskBuffer> NewMask(SSePa_ParamBase::EType kind, unsigned int index)
{
    return std::make_unique<TSePa_MaskBuffer>(kind, index);
}

// Grows a mask to size with a reset record; zeroed with clear (on all cores: a full-size
// mask is megabytes of fresh pages), else left for the caller to fill.
void GrowEmpty(TSePa_MaskBuffer& mask, const Helper::CSize& size, bool clear)
{
    mask.GrowToUncleared(size);
    mask.GetParam()->Reset();
    if (clear)
        RZ_MT_ClearBytes(mask.GetData(), mask.GetByteSize());
}

const char* ResultName(int result)
{
    // Turns the engine result codes into names for the log of LoadToSelectedMask; any other value
    // is logged as unknown.
    switch (result)
    {
    case 0: return "RZ_SUCCESS";
    case -1: return "RZ_OUTOFMEMORY";
    case -2: return "RZ_ZEROPOINTER";
    case -7: return "RZ_NORESOLUTION";
    case -8: return "RZ_NOPATH";
    default: return "___UNKNOWN___";
    }
}

}  // namespace

CSePa_MaskContainer::CSePa_MaskContainer(ISePa_Host* host, QObject* parent) : QObject(parent), m_pHost(host)
{
    // Every buffer and parameter object is created here without pixels; masks get storage only in
    // tAllocateMasks.
    m_pFallback = NewMask(SSePa_ParamBase::PB_NONE, kNoIndex);
    m_pFallbackBufferParam = std::make_unique<SSePa_MaskBufferParam>(SSePa_ParamBase::PB_NONE, kNoIndex);
    m_pFallbackParam = std::make_unique<SSePa_MaskParam>(SSePa_ParamBase::PB_NONE, kNoIndex);
    m_pClipboard = NewMask(SSePa_ParamBase::PB_NONE, kNoIndex);
    m_pUndo = NewMask(SSePa_ParamBase::PB_NONE, kNoIndex);
    m_pOverlay = NewMask(SSePa_ParamBase::PB_NONE, kNoIndex);
    for (unsigned int i = 0; i < m_pStandard.size(); ++i)
    {
        m_pStandard[i] = NewMask(SSePa_ParamBase::PB_MASK_STANDARD, i);
        m_pStandardParam[i] = std::make_unique<SSePa_MaskParam>(SSePa_ParamBase::PB_TYPE_STANDARD, i);
    }
    for (unsigned int i = 0; i < m_pComposite.size(); ++i)
    {
        m_pComposite[i] = NewMask(SSePa_ParamBase::PB_MASK_COMPOSITE, i);
        m_pCompositeParam[i] = std::make_unique<SSePa_MaskParam>(SSePa_ParamBase::PB_TYPE_COMPOSITE, i);
    }
    for (unsigned int i = 0; i < m_pTexture.size(); ++i)
    {
        m_pTexture[i] = NewMask(SSePa_ParamBase::PB_MASK_TEXTURE, i);
        m_pTextureParam[i] = std::make_unique<SSePa_MaskParam>(SSePa_ParamBase::PB_TYPE_TEXTURE, i);
    }
    m_p3D = NewMask(SSePa_ParamBase::PB_MASK_3D, 0);
    // The 3D mask is always converted with transparency flag 0 when shown as the selected mask.
    m_p3D->m_bTransparentDisplay = false;
    m_p3DParam = std::make_unique<SSePa_MaskParam>(SSePa_ParamBase::PB_TYPE_3D, kNoIndex);
    Reset();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    // DestroyMasks frees the pixels; Exit then drops the display buffers and the images built on
    // them.
    DestroyMasks();
    Exit();
}

void CSePa_MaskContainer::ForEachEnabledSlot(const std::function<void(const SSlot&)>& visit) const
{
    // Slots are visited in a fixed order: standard, composite, texture, then the single 3D mask.
    // Only enabled slots are visited.
    for (unsigned int i = 0; i < m_pStandard.size(); ++i)
        if (CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::TYPE_STANDARD, i))
            visit({CSePa_MaskDescription::TYPE_STANDARD, i, m_pStandard[i].get(), m_pStandardParam[i].get(),
                   &ID_STANDARD_MASK});
    for (unsigned int i = 0; i < m_pComposite.size(); ++i)
        if (CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::TYPE_COMPOSITE, i))
            visit({CSePa_MaskDescription::TYPE_COMPOSITE, i, m_pComposite[i].get(), m_pCompositeParam[i].get(),
                   &ID_COMPOSITE_MASK});
    for (unsigned int i = 0; i < m_pTexture.size(); ++i)
        if (CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::TYPE_TEXTURE, i))
            visit({CSePa_MaskDescription::TYPE_TEXTURE, i, m_pTexture[i].get(), m_pTextureParam[i].get(),
                   &ID_TEXTURE_MASK});
    if (CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::TYPE_3D, 0u))
        visit({CSePa_MaskDescription::TYPE_3D, 0, m_p3D.get(), m_p3DParam.get(), &ID_3D_MASK});
}

TSePa_MaskBuffer* CSePa_MaskContainer::SlotBuffer(EType type, unsigned int index) const
{
    // An out-of-range index or an unknown type gives nullptr, and callers then use the fallback.
    switch (type)
    {
    case CSePa_MaskDescription::TYPE_STANDARD: return index < 14 ? m_pStandard[index].get() : nullptr;
    case CSePa_MaskDescription::TYPE_COMPOSITE: return index < 4 ? m_pComposite[index].get() : nullptr;
    case CSePa_MaskDescription::TYPE_TEXTURE: return index < 16 ? m_pTexture[index].get() : nullptr;
    case CSePa_MaskDescription::TYPE_3D: return index == 0 ? m_p3D.get() : nullptr;
    default: return nullptr;
    }
}

SSePa_MaskParam* CSePa_MaskContainer::SlotParam(EType type, unsigned int index) const
{
    switch (type)
    {
    case CSePa_MaskDescription::TYPE_STANDARD: return index < 14 ? m_pStandardParam[index].get() : nullptr;
    case CSePa_MaskDescription::TYPE_COMPOSITE: return index < 4 ? m_pCompositeParam[index].get() : nullptr;
    case CSePa_MaskDescription::TYPE_TEXTURE: return index < 16 ? m_pTextureParam[index].get() : nullptr;
    case CSePa_MaskDescription::TYPE_3D: return index == 0 ? m_p3DParam.get() : nullptr;
    default: return nullptr;
    }
}

QColor CSePa_MaskContainer::MaskColor() const
{
    // Without a host, a fixed colour is used.
    return m_pHost ? m_pHost->GetMaskColor() : QColor(224, 224, 32);
}

// ---- Life cycle ---------------------------------------------------------------------

void CSePa_MaskContainer::tCreateMasks(const Helper::CSize& size)
{
    tCheckSize(size);

    // At another size every enabled slot keeps its records, and the pixels of occupied
    // masks are taken out and scaled to the new size below: nothing painted is lost when
    // the picture changed its size. Only unoccupied masks come back empty.
    struct SKept
    {
        TSePa_MaskBuffer* mask;
        SSePa_MaskParam* slotParam;
        SSePa_MaskBufferParam record;
        SSePa_MaskParam param;
        Helper::CMono16Buffer old;  // the pixels of an occupied mask, else empty
    };
    std::vector<SKept> kept;
    int rescaled = 0;
    Helper::CSize oldSize(0, 0);
    if (m_bCreated)
    {
        // The working masks are compared too, so a size mismatch in any of them re-creates
        // everything.
        bool fits = IsBufferValid(*m_pClipboard, size) && IsBufferValid(*m_pUndo, size) &&
                    IsBufferValid(*m_pOverlay, size);
        ForEachEnabledSlot([&](const SSlot& slot) { fits = fits && IsBufferValid(*slot.buffer, size); });
        if (fits)
            return;
        oldSize = m_Resolution;
        kept.reserve(40);
        // The records and parameters of every enabled slot are kept. Only occupied, usable masks
        // also give up their pixels, and only those count as rescaled.
        ForEachEnabledSlot([&](const SSlot& slot) {
            kept.push_back(SKept{slot.buffer, slot.param, *slot.buffer->GetParam(), *slot.param, {}});
            if (slot.buffer->GetParam()->bOccupied && slot.buffer->IsUsable())
            {
                // Hands the memory over without a copy; the mask is left without storage.
                kept.back().old = std::move(static_cast<Helper::CMono16Buffer&>(*slot.buffer));
                ++rescaled;
            }
        });
        DestroyMasks();
    }

    // With clearSlots set every mask is zeroed, so unoccupied slots start empty and scaled masks
    // are written over a zeroed base.
    tAllocateMasks(size, true);
    for (SKept& k : kept)
    {
        *k.mask->GetParam() = k.record;
        *k.slotParam = k.param;
        // Records and parameters return to every kept slot; only masks that gave up pixels are
        // scaled.
        if (!k.old.HasData())
            continue;
        ScaleInto(k.old, *k.mask);
        k.old.Destroy();
    }
    SetCreated(size);
    // This logs whenever a created container changes size with any enabled slot, even when the
    // count of rescaled masks is 0.
    if (!kept.empty())
        SePa_Log(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Rescaled %1 occupied mask(s) from %2/%3 to %4/%5.")
                     .arg(rescaled)
                     .arg(oldSize.width())
                     .arg(oldSize.height())
                     .arg(size.width())
                     .arg(size.height()));
}

void CSePa_MaskContainer::tAllocateMasks(const Helper::CSize& size, bool clearSlots)
{
    SetNotCreated();
    ClearStatistics();
    try
    {
        // The clipboard, undo and overlay masks are always zeroed, whatever clearSlots says.
        for (TSePa_MaskBuffer* mask : {m_pClipboard.get(), m_pUndo.get(), m_pOverlay.get()})
        {
            GrowEmpty(*mask, size, true);
            CountBuffer(mask->GetByteSize());
        }
        ForEachEnabledSlot([&](const SSlot& slot) {
            GrowEmpty(*slot.buffer, size, clearSlots);
            CountBuffer(slot.buffer->GetByteSize());
        });
    }
    catch (...)
    {
        // A failed allocation frees everything grown so far and rethrows, leaving the container
        // not created.
        DestroyMasks();
        throw;
    }
}

void CSePa_MaskContainer::tInit()
{
    Exit();
    Reset();
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    if (m_Resolution.width() < 1 || m_Resolution.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // Both display buffers take the mask resolution. Without them, the Generate methods return
    // before converting anything.
    m_Display1.tCreate(m_Resolution);
    m_Display2.tCreate(m_Resolution);
    m_bInitialised = true;
}

void CSePa_MaskContainer::Exit()
{
    // m_SelectedImage and m_OverlayImage point into the display memory without a copy (QImage's
    // external-buffer constructor), so all four are dropped together.
    m_Display1.Destroy();
    m_Display2.Destroy();
    m_SelectedImage = QImage();
    m_OverlayImage = QImage();
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
    m_bInitialised = false;
}

void CSePa_MaskContainer::DestroyMasks()
{
    SetNotCreated();
    ClearStatistics();
    // Only masks with storage are touched, and their bytes are counted before they are freed.
    auto destroy = [&](TSePa_MaskBuffer& mask) {
        if (mask.HasStorage())
        {
            CountBuffer(mask.GetByteSize());
            mask.Destroy();
            mask.GetParam()->Reset();
        }
    };
    destroy(*m_pClipboard);
    destroy(*m_pUndo);
    destroy(*m_pOverlay);
    for (auto& m : m_pStandard)
        destroy(*m);
    for (auto& m : m_pComposite)
        destroy(*m);
    for (auto& m : m_pTexture)
        destroy(*m);
    destroy(*m_p3D);
    // Parameters are reset for every slot, including disabled ones.
    for (auto& p : m_pStandardParam)
        p->Reset();
    for (auto& p : m_pCompositeParam)
        p->Reset();
    for (auto& p : m_pTextureParam)
        p->Reset();
    m_p3DParam->Reset();
    CommitDestroy();
}

void CSePa_MaskContainer::tLoad(QSettings& settings, const QString& folder, QPair<int, int>& version)
{
    SePa_Log(QStringLiteral("CSePa_MaskContainer::tLoad()"));
    const QSize size = tReadStoredResolution(settings, ID_RESOLUTION, "CSePa_MaskContainer::tLoad()");
    DestroyMasks();
    if (size.width() < 1 || size.height() < 1)
    {
        SePa_Log(QStringLiteral("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    // The masks a file fills are not zeroed first: each is either read whole or zeroed
    // below, so pages are first touched by the parallel readers. Every other mask is
    // zeroed.
    tCheckSize(size);
    // Slots are left unzeroed; each one is either filled from a file or zeroed in the lambda
    // below.
    tAllocateMasks(size, false);
    SetCreated(size);

    ClearBatch();
    ForEachEnabledSlot([&](const SSlot& slot) {
        // The 3D slot reads its buffer record before its parameters, and the other slots do the
        // reverse; tSave writes in the same two orders. The 3D file always uses index 0.
        if (slot.type == CSePa_MaskDescription::TYPE_3D)
        {
            slot.buffer->GetParam()->Load(settings, version);
            if (slot.buffer->GetParam()->bOccupied)
                m_IO.AddParam(FilePath(folder, *slot.stem, 0), slot.buffer);
            else
            {
                SePa_Log(QStringLiteral("CSePa_MaskContainer::tLoad() -> Mask isn't occupied -> Skipping load of buffer data."));
                RZ_MT_ClearBytes(slot.buffer->GetData(), slot.buffer->GetByteSize());
            }
            slot.param->Load(settings, version);
            return;
        }
        slot.param->Load(settings, version);
        slot.buffer->GetParam()->Load(settings, version);
        if (slot.buffer->GetParam()->bOccupied)
            m_IO.AddParam(FilePath(folder, *slot.stem, slot.index), slot.buffer);
        else
            RZ_MT_ClearBytes(slot.buffer->GetData(), slot.buffer->GetByteSize());
    });
    // A mask whose file cannot be read is left zeroed and not occupied.
    tLoadBatch([](TSePa_MaskBuffer& mask) {
        RZ_MT_ClearBytes(mask.GetData(), mask.GetByteSize());
        mask.GetParam()->bOccupied = false;
        // Besides being zeroed, the mask is marked inactive, so a failed file also drops the
        // mask's active state.
        mask.GetParam()->bActive = false;
    });
}

void CSePa_MaskContainer::tSave(QSettings& settings, const QString& folder) const
{
    SePa_Log(QStringLiteral("CSePa_MaskContainer::tSave()"));
    if (!m_bCreated)
    {
        SePa_Log(QStringLiteral("CSePa_MaskContainer::Save() -> There is nothing to save..."));
        return;
    }
    ClearBatch();
    // The batch queue belongs to the object, and the object is const here.
    auto& io = const_cast<Helper::CImageBufferIO<TSePa_MaskBuffer>&>(m_IO);
    // The resolution is written before any slot. tLoad reads it first to size every mask.
    settings.setValue(ID_RESOLUTION, QSize(m_Resolution.width(), m_Resolution.height()));
    ForEachEnabledSlot([&](const SSlot& slot) {
        if (slot.type == CSePa_MaskDescription::TYPE_3D)
        {
            slot.buffer->GetParam()->Save(settings);
            if (slot.buffer->GetParam()->bOccupied)
                io.AddParam(FilePath(folder, *slot.stem, 0), slot.buffer);
            else
                SePa_Log(QStringLiteral("CSePa_MaskContainer::tSave() -> Mask isn't occupied -> Skipping save of buffer data."));
            slot.param->Save(settings);
            return;
        }
        slot.param->Save(settings);
        slot.buffer->GetParam()->Save(settings);
        if (slot.buffer->GetParam()->bOccupied)
            io.AddParam(FilePath(folder, *slot.stem, slot.index), slot.buffer);
    });
    if (!CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::TYPE_3D, 0u))
        SePa_Log(QStringLiteral("CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its parameter."));
    // The batch runs even when no slot queued a file.
    tSaveBatch();
}

// ---- Access ---------------------------------------------------------------------------

TSePa_MaskBuffer* CSePa_MaskContainer::AccessMaskBuffer(const CSePa_MaskDescription& mask)
{
    return const_cast<TSePa_MaskBuffer*>(static_cast<const CSePa_MaskContainer*>(this)->AccessMaskBuffer(mask));
}

const TSePa_MaskBuffer* CSePa_MaskContainer::AccessMaskBuffer(const CSePa_MaskDescription& mask) const
{
    // When the container is not created, the description is invalid or no slot matches, the
    // fallback is emptied and returned.
    if (m_bCreated && mask.IsValid())
        if (TSePa_MaskBuffer* buffer = SlotBuffer(mask.Type(), mask.SubTypeIdx()))
            return buffer;
    m_pFallback->Destroy();
    m_pFallback->GetParam()->Reset();
    return m_pFallback.get();
}

SSePa_MaskBufferParam* CSePa_MaskContainer::GetBufferParam(const CSePa_MaskDescription& mask) const
{
    // Never null: with no matching slot, this is the record of the emptied fallback.
    return AccessMaskBuffer(mask)->GetParam();
}

SSePa_MaskParam* CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& mask) const
{
    if (m_bCreated && mask.IsValid())
        if (SSePa_MaskParam* param = SlotParam(mask.Type(), mask.SubTypeIdx()))
            return param;
    // Logs on every call and resets the fallback parameters each time, so writes made through the
    // returned pointer do not persist.
    SePa_Log(QStringLiteral("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback."));
    m_pFallbackParam->Reset();
    return m_pFallbackParam.get();
}

void CSePa_MaskContainer::SetParam(const CSePa_MaskDescription& mask, const SSePa_MaskParam& param)
{
    // Requests made before tInit, or for an invalid description or an unknown slot, are ignored
    // silently.
    if (!m_bInitialised || !mask.IsValid())
        return;
    if (SSePa_MaskParam* slot = SlotParam(mask.Type(), mask.SubTypeIdx()))
        *slot = param;
}

// ---- Selection, undo, clipboard queries -----------------------------------------------

void CSePa_MaskContainer::Reset()
{
    // Clears the selection, clipboard and undo descriptions and re-enables undo. The pixels stay
    // allocated.
    m_bInitialised = false;
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
    m_bUndoEnabled = true;
    m_SelectedMask.Reset();
    m_ClipboardMask.Reset();
    m_UndoMask.Reset();
}

bool CSePa_MaskContainer::IsUndoAvailable() const
{
    // Undo applies only to the mask the copy was taken from. Example: copy from standard slot 3,
    // then select texture slot 0, and undo is unavailable.
    return m_bUndoEnabled && IsMaskSelected() && m_UndoMask.IsValid() && m_UndoMask == m_SelectedMask;
}

const QImage& CSePa_MaskContainer::GetSelectedMaskImage() const
{
    // When nothing is selected or the image is stale, the shared empty image is returned.
    return (IsMaskSelected() && m_bSelectedImageValid) ? m_SelectedImage : m_EmptyImage;
}

TSePa_MaskBuffer* CSePa_MaskContainer::UsableSelectedMask()
{
    if (!IsMaskSelected())
        return nullptr;
    TSePa_MaskBuffer* mask = AccessMaskBuffer(m_SelectedMask);
    return mask->IsUsable() ? mask : nullptr;
}

// ---- Overlay mask ---------------------------------------------------------------------

void CSePa_MaskContainer::GenerateOverlayMaskImage()
{
    const QColor colour = MaskColor();
    m_bOverlayImageValid = false;
    // Needs a usable overlay and the display buffer built by tInit; otherwise the image stays
    // invalid.
    if (!m_pOverlay->IsUsable() || !m_Display2.HasData())
        return;
    const int w = m_pOverlay->Width();
    const int h = m_pOverlay->Height();
    // The whole overlay is converted, always with transparency flag 1.
    RZ_MT_ConvertGrey16toARGB8888(w, h, 0, 0, w, h, 1.0f, m_Display2.Width(), m_Display2.Height(),
                                  m_pOverlay->GetData(), m_Display2.GetData(), 1, colour.red(), colour.green(),
                                  colour.blue());
    // The QImage wraps m_Display2 with a row stride of w*4 bytes (one ARGB32 pixel is 4 bytes), so
    // it is valid only while m_Display2 keeps its memory.
    m_OverlayImage = QImage(reinterpret_cast<uchar*>(m_Display2.GetData()), w, h, w * 4, QImage::Format_ARGB32);
    m_bOverlayImageValid = true;
}

void CSePa_MaskContainer::UtilizeOverlayMask()
{
    if (!m_pOverlay->IsUsable())
        return;
    m_pOverlay->GetParam()->bOccupied = true;
    GenerateOverlayMaskImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // An unoccupied overlay is left as it is: it is not zeroed, redrawn or logged.
    if (!m_pOverlay->IsUsable() || !m_pOverlay->GetParam()->bOccupied)
        return;
    m_pOverlay->GetParam()->bOccupied = false;
    std::memset(m_pOverlay->GetData(), 0, m_pOverlay->GetByteSize());
    GenerateOverlayMaskImage();
    SePa_Log(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

// ---- Operations on the selected mask ----------------------------------------------------

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription& mask)
{
    // Selection changes are ignored until tInit has run.
    if (!m_bInitialised)
        return;
    m_SelectedMask = mask;
    GenerateSelectedMaskImage(SSePa_Brush());
    // The painter result is recomputed only when a host with a painter exists.
    if (CSePa_Painter* painter = m_pHost ? m_pHost->Painter() : nullptr)
        painter->CalcResult(SSePa_Brush());
    emit SigUpdate(0x11);
}

void CSePa_MaskContainer::GenerateSelectedMaskImage(const SSePa_Brush& brush)
{
    if (!IsMaskSelected())
        return;
    const QColor colour = MaskColor();
    const TSePa_MaskBuffer* mask = AccessMaskBuffer(m_SelectedMask);
    const int w = mask->Width();
    const int h = mask->Height();
    // A full conversion happens when the cached image is stale or no valid brush is given.
    if (!m_bSelectedImageValid || !brush.IsValid())
    {
        m_bSelectedImageValid = false;
        if (!mask->IsUsable() || !m_Display1.HasData())
            return;
        RZ_MT_ConvertGrey16toARGB8888(w, h, 0, 0, w, h, 1.0f, m_Display1.Width(), m_Display1.Height(),
                                      mask->GetData(), m_Display1.GetData(), mask->m_bTransparentDisplay ? 1 : 0,
                                      colour.red(), colour.green(), colour.blue());
        m_SelectedImage = QImage(reinterpret_cast<uchar*>(m_Display1.GetData()), w, h, w * 4, QImage::Format_ARGB32);
        m_bSelectedImageValid = true;
        return;
    }
    // Only the brush square widened by 2 pixels, clamped to the mask.
    const int half = Helper::MathRound(static_cast<float>(brush.iSize) * 0.5f);
    const int x0 = std::max(0, brush.ImagePos.x() - half - 2);
    const int y0 = std::max(0, brush.ImagePos.y() - half - 2);
    const int x1 = std::min(w - 1, brush.ImagePos.x() - half + brush.iSize + 1);
    const int y1 = std::min(h - 1, brush.ImagePos.y() - half + brush.iSize + 1);
    // A brush entirely outside the mask gives x1 < x0 or y1 < y0, and nothing is redrawn.
    if (x1 < x0 || y1 < y0 || !mask->IsUsable())
        return;
    // The square is converted in place: the display rows from (x0, y0) on, a whole display
    // row apart, take the place of a destination of the display's width.
    RZ_MT_ConvertGrey16toARGB8888(w, h, x0, y0, x1 + 1, y1 + 1, 1.0f, w, h - y0, mask->GetData(),
                                  m_Display1.GetData() + static_cast<std::size_t>(y0) * w + x0,
                                  mask->m_bTransparentDisplay ? 1 : 0, colour.red(), colour.green(), colour.blue());
}

bool CSePa_MaskContainer::UtilizeSelectedMask(const SSePa_Brush& brush)
{
    if (!UsableSelectedMask())
        return false;
    SSePa_MaskBufferParam* record = GetBufferParam(m_SelectedMask);
    // Painting marks the mask occupied and active, then redraws only around the brush.
    record->bOccupied = true;
    record->bActive = true;
    GenerateSelectedMaskImage(brush);
    return true;
}

void CSePa_MaskContainer::CopySelectedMaskToUndo()
{
    if (!m_bUndoEnabled)
        return;
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    // The copy is skipped without notice when undo is disabled, no usable mask is selected, or the
    // pixel counts differ.
    if (!mask || !m_pUndo->IsUsable() || m_pUndo->GetCount() != mask->GetCount())
        return;
    std::memcpy(m_pUndo->GetData(), mask->GetData(), mask->GetByteSize());
    m_UndoMask = m_SelectedMask;
}

bool CSePa_MaskContainer::CopyUndoToSelectedMask()
{
    if (!m_bUndoEnabled || !IsUndoAvailable())
        return false;
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !m_pUndo->IsUsable() || m_pUndo->GetCount() != mask->GetCount())
        return false;
    std::memcpy(mask->GetData(), m_pUndo->GetData(), mask->GetByteSize());
    // Restoring always marks the mask occupied.
    mask->GetParam()->bOccupied = true;
    ClearUndo();
    RefreshSelectedMaskImage();
    return true;
}

void CSePa_MaskContainer::CopySelectedMaskToClipboard()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    // The copy is skipped without notice when the clipboard is missing or its pixel count differs
    // from the selected mask's.
    if (!mask || !m_pClipboard->IsUsable() || m_pClipboard->GetCount() != mask->GetCount())
        return;
    std::memcpy(m_pClipboard->GetData(), mask->GetData(), mask->GetByteSize());
    m_ClipboardMask = m_SelectedMask;
}

bool CSePa_MaskContainer::CopyClipboardToSelectedMask(ECopyMode mode)
{
    if (!IsClipboardAvailable())
        return false;
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    // Here the two masks must match in width and height, not just in pixel count.
    if (!mask || mask->GetSize() != m_pClipboard->GetSize())
        return false;
    int engineMode = static_cast<int>(mode);
    // Only modes 0 to 3 reach the engine; any other value falls back to Replace.
    if (engineMode < 0 || engineMode > 3)
        engineMode = static_cast<int>(ECopyMode::Replace);
    // When the engine returns a nonzero code, the method returns false and the flags stay
    // unchanged.
    if (RZ_MT_CalcSPGrey16PasteBoolean(engineMode, mask->Width(), mask->Height(), m_pClipboard->GetData(),
                                       mask->GetData()) != 0)
        return false;
    mask->GetParam()->bOccupied = true;
    mask->GetParam()->bActive = true;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    // With no host or an empty path, the method returns false and logs nothing.
    const QString path = m_pHost ? m_pHost->AskMaskImageFile() : QString();
    if (path.isEmpty())
        return false;
    const int result = LoadImageToGrey16Buffer(path, mask->Width(), mask->Height(), mask->GetData());
    if (result == 0)
    {
        mask->GetParam()->bOccupied = true;
        mask->GetParam()->bActive = true;
        RefreshSelectedMaskImage();
    }
    // The result name is logged for success and failure alike.
    SePa_Log(QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                 .arg(mask->Width())
                 .arg(mask->Height())
                 .arg(QLatin1String(ResultName(result))));
    return result == 0;
}

void CSePa_MaskContainer::SaveSelectedMask() const
{
    if (!IsMaskSelected())
        return;
    const TSePa_MaskBuffer* mask = AccessMaskBuffer(m_SelectedMask);
    if (!mask->IsUsable())
        return;
    SePa_Log(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
                 .arg(mask->Width())
                 .arg(mask->Height()));
    // Without a host, only the log line is written.
    if (m_pHost)
        m_pHost->SaveMaskImage(mask->Width(), mask->Height(), mask->GetData());
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    // The mask is no longer occupied, but its active flag is left as it was.
    mask->GetParam()->bOccupied = false;
    std::memset(mask->GetData(), 0, mask->GetByteSize());
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    mask->GetParam()->bOccupied = true;
    unsigned short* p = mask->GetData();
    const std::size_t n = static_cast<std::size_t>(mask->Width()) * static_cast<std::size_t>(mask->Height());
    // Example: 0 becomes 65535 and 1000 becomes 64535. Any selected mask becomes occupied.
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<unsigned short>(65535u - p[i]);
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::PerformOnSelectedMask(EMaskOperations operation, bool strong)
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    SePa_Log(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strong: %2")
                 .arg(static_cast<int>(operation))
                 .arg(strong ? 1 : 0));
    // A strong erode or dilate runs five passes instead of one; Smooth receives strength as a
    // flag.
    const int passes = strong ? 5 : 1;
    int result = 0;
    switch (operation)
    {
    case EMaskOperations::Erode:
        result = RZ_MT_CalcSPGrey16Erode(passes, mask->Width(), mask->Height(), mask->GetData());
        break;
    case EMaskOperations::Dilate:
        result = RZ_MT_CalcSPGrey16Dilate(passes, mask->Width(), mask->Height(), mask->GetData());
        break;
    case EMaskOperations::Smooth:
        result = RZ_MT_CalcSPGrey16Smooth(strong ? 1 : 0, mask->Width(), mask->Height(), mask->GetData());
        break;
    // An unknown operation returns false without a refresh.
    default: return false;
    }
    if (result != 0)
        return false;
    RefreshSelectedMaskImage();
    return true;
}

// ---- Geometry follow-up -----------------------------------------------------------------

void CSePa_MaskContainer::PerformTask(ETask task, const Helper::CRect& rect, TSePa_MaskBuffer& scratch)
{
    // Undo and clipboard are lost; the working masks come out empty at the new size.
    ClearUndo();
    m_ClipboardMask.Reset();
    // Each working mask that has storage is regrown at scratch's size; one without storage stays
    // empty.
    for (TSePa_MaskBuffer* work : {m_pClipboard.get(), m_pUndo.get(), m_pOverlay.get()})
        if (work->HasStorage())
        {
            work->Destroy();
            work->GrowTo(scratch.GetSize());
        }
    const bool turn = task == ETask::RotateLeft || task == ETask::RotateRight;
    ForEachEnabledSlot([&](const SSlot& slot) {
        tPerformTask(task, rect, scratch, *slot.buffer);
        // A rotation swaps the original size stored for composite masks. Example: 3000x2000
        // becomes 2000x3000.
        if (turn && slot.type == CSePa_MaskDescription::TYPE_COMPOSITE)
            std::swap(slot.param->iCOM_OriginalWidth, slot.param->iCOM_OriginalHeight);
    });
}

// The descriptor is ignored: every enabled mask follows each geometry task.
void CSePa_MaskContainer::tPerformCrop(const SSePa_BufferDesc&, const Helper::CRect& rect, TSePa_MaskBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_MaskContainer::tPerformCrop()"));
    PerformTask(ETask::Crop, rect, scratch);
}

void CSePa_MaskContainer::tPerformMirror(const SSePa_BufferDesc&, TSePa_MaskBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_MaskContainer::tPerformMirror()"));
    PerformTask(ETask::Mirror, Helper::CRect(), scratch);
}

void CSePa_MaskContainer::tPerformFlip(const SSePa_BufferDesc&, TSePa_MaskBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_MaskContainer::tPerformFlip()"));
    PerformTask(ETask::Flip, Helper::CRect(), scratch);
}

void CSePa_MaskContainer::tPerformRotateLeft(const SSePa_BufferDesc&, TSePa_MaskBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_MaskContainer::tPerformRotateLeft()"));
    PerformTask(ETask::RotateLeft, Helper::CRect(), scratch);
}

void CSePa_MaskContainer::tPerformRotateRight(const SSePa_BufferDesc&, TSePa_MaskBuffer& scratch)
{
    SePa_Log(QStringLiteral("CSePa_MaskContainer::tPerformRotateRight()"));
    PerformTask(ETask::RotateRight, Helper::CRect(), scratch);
}
