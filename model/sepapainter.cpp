/*
 * Turns the painter window's gestures into edits of the selected 16-bit mask and recomputes the
 * preview. The window picks a mode with SetActive and calls tInit, which copies the source picture
 * into the preview m_Result. Each gesture is then wrapped in a Begin/End block pair: the begin
 * snapshots the mask to undo, CommitBrush, Fill or Pick change mask pixels through engine
 * routines, and the end calls CalcResult. CalcResult fills the engine record m_Data from the mask
 * and image containers via PrepareData, then runs RZ_UI_CalcSPEffects into the preview. The most
 * recently constructed painter publishes its record's mask pointers through PublishedMasks.
 */
#include "model/sepapainter.h"

#include "engine/core/RZ_settings.h"
#include "engine/paint/RZ_createmask.h"
#include "engine/paint/RZ_spbrush.h"
#include "engine/paint/RZ_spmorphology.h"
#include "kit/helpermath.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"

#include <cstring>
#include <vector>

using EType = CSePa_MaskDescription::EType;

namespace {

// Names the engine's return codes for the calculation log; any other code is logged as unknown.
const char* CalcResultName(int result)
{
    switch (result)
    {
    case 0: return "RZ_SUCCESS";
    case -1: return "RZ_OUTOFMEMORY";
    case -2: return "RZ_ZEROPOINTER";
    default: return "___UNKNOWN___";
    }
}

bool Inside(const Helper::CPoint& p, const Helper::SImageMetric& picture)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < picture.size.width() && p.y() < picture.size.height();
}

// The painter whose record PublishedMasks reads. Each constructor sets it, and only that same
// painter's destructor clears it, so destroying an older painter never unpublishes a newer one.
const CSePa_Painter* s_pPublished = nullptr;

// Maps an opacity onto the 16-bit mask range with Helper::MathLerp between 0 and 65535.
unsigned short Level(float opacity) { return Helper::MathLerp(static_cast<unsigned short>(0), static_cast<unsigned short>(65535), opacity); }

}  // namespace

CSePa_Painter::CSePa_Painter(ISePa_Host* host, CSePa_MaskContainer* masks, CSePa_ImageContainer* images)
    : m_pHost(host), m_pMasks(masks), m_pImages(images)
{
    // Reset puts mode, block and brushes at their idle values before the painter is published.
    Reset();
    s_pPublished = this;
}

CSePa_Painter::~CSePa_Painter()
{
    if (s_pPublished == this)
        s_pPublished = nullptr;
    m_BrushImage.Destroy();
    m_Result.Destroy();
    m_Backup.Destroy();
}

void CSePa_Painter::Reset()
{
    m_eMode = MODE_INACTIVE;
    m_iBlock = BLOCK_NONE;
    m_iDataId = -1;
    m_bMaskWasInactive = false;
    m_uiBrushCount = 0;
    m_LastPos = Helper::CPoint(-1, -1);
    m_DrawBrush.Reset();
    m_NoBrush.Reset();
    ResetData();
}

void CSePa_Painter::SetActive(EMode mode, int dataId)
{
    SePa_Log(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(static_cast<int>(mode)).arg(dataId));
    m_eMode = mode;
    // An inactive painter always drops its data id to -1, whatever was passed.
    m_iDataId = mode == MODE_INACTIVE ? -1 : dataId;
}

CSePa_PaintParam::SParam CSePa_Painter::PaintParam() const
{
    // Without a host, the default parameters stand in for brush size, opacity and tolerance.
    return m_pHost ? m_pHost->GetPaintParam(m_pMasks->SelectedMask()) : CSePa_PaintParam::SParam();
}

Helper::SImageMetric CSePa_Painter::GetDestImage() const
{
    // Before tInit creates the preview, or after Exit frees it, this answers an empty metric.
    if (!m_Result.HasData())
        return Helper::SImageMetric();
    return Helper::SImageMetric(const_cast<unsigned short*>(m_Result.GetData()), m_Result.GetSize());
}

void CSePa_Painter::tInit()
{
    // Drops what an earlier opening left (engine buffer, preview, backup, brush picture) and any
    // block or brush state before the inputs are checked.
    Exit();
    Reset();
    if (!m_pMasks->IsInitialised())
        throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageMetric hdr = m_pHost ? m_pHost->GetHDRImage() : Helper::SImageMetric();
    const Helper::SImageMetric source = m_pHost ? m_pHost->GetSourceImage() : Helper::SImageMetric();
    // Both pictures must exist at the same size, because PrepareData gives the engine one image
    // resolution for both.
    if (!hdr.IsValid() || !source.IsValid() || hdr.size != source.size)
        throw Helper::CExceptionInvalidParameter();
    // The preview starts as an exact copy of the source; the byte sizes match because it is
    // created at source.size.
    m_Result.tCreate(source.size);
    std::memcpy(m_Result.GetData(), source.data, m_Result.GetByteSize());
}

void CSePa_Painter::Exit()
{
    // Rebuilds the engine record without its image branch, so the record is not handed the preview
    // pointer freed below.
    PrepareData(false);
    RZ_UI_ReleaseCreateMaskBuffer();
    m_Result.Destroy();
    m_Backup.Destroy();
    m_BrushImage.Destroy();
}

int CSePa_Painter::MinAddDistance() const
{
    // A quarter of the brush size, kept within 1..5 pixels: size 12 gives 3, size 40 gives 5 and
    // size 2 gives 1.
    return Helper::MathClamp(PaintParam().iBrushSize / 4, 1, 5);
}

bool CSePa_Painter::IsPositionAvailable(const Helper::CPoint& position) const
{
    // A negative last position marks a new stroke, so its first dab is always accepted.
    if (m_LastPos.x() < 0 || m_LastPos.y() < 0)
        return true;
    const int dx = position.x() - m_LastPos.x();
    const int dy = position.y() - m_LastPos.y();
    const int d = MinAddDistance();
    // Squared distances avoid a square root. With d = 3, a move of (2, 2) gives 8 < 9 and is
    // refused, while a move of (3, 0) gives 9 and is accepted.
    return dx * dx + dy * dy >= d * d;
}

// ---- Brush ----------------------------------------------------------------------------

void CSePa_Painter::GenerateBrush(const Helper::CPoint& viewPos, const Helper::CPoint& imagePos)
{
    // Reset comes first, so every early return leaves no brush to draw or commit.
    m_DrawBrush.Reset();
    if (!IsDrawMode() || !m_pHost)
        return;
    const Helper::SImageMetric source = m_pHost->GetSourceImage();
    if (!source.IsValid() || !Inside(imagePos, source))
        return;
    const CSePa_PaintParam::SParam p = PaintParam();
    // A refused brush (a nested entry) leaves the draw brush reset, not the last one.
    if (RZ_UI_CalcSPBrush(p.iBrushType, imagePos.x(), imagePos.y(), source.size.width(), source.size.height(),
                          source.data, p.fBrushFraction, p.fOpacity, p.fEdgeDetect, p.fSoftness) != 0)
        return;
    // 1048576 is 1024 x 1024 pixels; the buffer only ever grows and is reused between calls.
    if (!m_BrushImage.GetData() || m_BrushImage.GetCount() < 1048576)
        m_BrushImage.tCreate(static_cast<std::size_t>(1048576));
    m_BrushImage.SetSize(Helper::CSize(1024, 1024));
    const QColor colour = m_pHost->GetMaskColor();
    // Converts the engine's 16-bit brush picture to a 1024 x 1024 ARGB picture in the host's mask
    // colour.
    RZ_MT_ConvertGrey16toARGB8888(1024, 1024, 0, 0, 1024, 1024, 0.25f, 1024, 1024, RZ_UI_GetSPBrushPointer(),
                                  m_BrushImage.GetData(), 1, colour.red(), colour.green(), colour.blue());
    // Wraps the brush buffer without copying it; 4096 bytes per row are 1024 pixels of 4 bytes
    // each.
    const QImage image(reinterpret_cast<const uchar*>(m_BrushImage.GetData()), 1024, 1024, 4096, QImage::Format_ARGB32);
    m_DrawBrush.Set(viewPos, imagePos, p.iBrushSize, p.fBrushFraction, image);
}

void CSePa_Painter::CommitBrush()
{
    // Dabs count only inside a draw block on a selected mask.
    if (!IsDrawMode() || m_iBlock != BLOCK_DRAW || !m_pMasks->IsMaskSelected())
        return;
    TSePa_MaskBuffer* mask = m_pMasks->AccessSelectedMaskBuffer();
    // IsPositionAvailable thins the stroke: a dab too close to the last committed one is dropped.
    if (!mask->IsUsable() || !m_DrawBrush.IsValid() || !IsPositionAvailable(m_DrawBrush.ImagePos))
        return;
    const unsigned short level = Level(PaintParam().fOpacity);
    const int x = m_DrawBrush.ImagePos.x();
    const int y = m_DrawBrush.ImagePos.y();
    const int w = mask->Width();
    const int h = mask->Height();
    unsigned short* pixels = mask->GetData();
    int result = 0;
    switch (m_eMode)
    {
    // The plain add, subtract and blur routines take no level; only the clip variants receive the
    // opacity level.
    case MODE_ADD: result = RZ_UI_AddSPBrushToMask(x, y, w, h, pixels); break;
    case MODE_ADD_CLIP: result = RZ_UI_AddSPBrushToMaskClip(x, y, w, h, pixels, level); break;
    case MODE_SUB: result = RZ_UI_SubSPBrushToMask(x, y, w, h, pixels); break;
    case MODE_SUB_CLIP: result = RZ_UI_SubSPBrushToMaskClip(x, y, w, h, pixels, level); break;
    case MODE_BLUR: result = RZ_UI_BlurSPBrushToMask(x, y, w, h, pixels); break;
    // Any other mode, such as fill or pick, commits nothing.
    default: return;
    }
    // A refused routine (a nested entry answers -2) changed nothing: nothing is committed.
    if (result != 0)
        return;
    // Reached only when the routine answered 0. The brush goes to the container, the position
    // becomes the next distance reference, and the count tells EndDrawBlock how much to
    // recalculate.
    m_pMasks->UtilizeSelectedMask(m_DrawBrush);
    m_LastPos = m_DrawBrush.ImagePos;
    ++m_uiBrushCount;
}

// ---- Blocks ---------------------------------------------------------------------------

void CSePa_Painter::BeginBlock(EBlock block, const char* name, const char* inactiveText)
{
    SePa_Log(QLatin1String(name));
    m_iBlock = block;
    // Whether the mask was inactive at the start decides, in EndDrawBlock, that the whole picture
    // is recalculated.
    m_bMaskWasInactive = false;
    if (!m_pMasks->GetSelectedMaskBufferParam()->bActive)
    {
        SePa_Log(QLatin1String(inactiveText));
        m_bMaskWasInactive = true;
    }
    // The undo copy is taken before any gesture of the block, so undo reverts the block as one
    // step.
    m_pMasks->CopySelectedMaskToUndo();
}

void CSePa_Painter::BeginDrawBlock()
{
    if (!IsDrawMode())
        return;
    m_uiBrushCount = 0;
    // A new stroke starts with no dabs and no distance reference.
    m_LastPos = Helper::CPoint(-1, -1);
    BeginBlock(BLOCK_DRAW, "CSePa_Painter::BeginDrawBlock()", "CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled.");
}

void CSePa_Painter::BeginFillBlock()
{
    if (IsFillMode())
        BeginBlock(BLOCK_FILL, "CSePa_Painter::BeginFillBlock()",
                   "CSePa_Painter::BeginFillBlock() -> Mask needs to be anabled.");
}

void CSePa_Painter::BeginPickBlock()
{
    if (IsPickMode())
        BeginBlock(BLOCK_PICK, "CSePa_Painter::BeginPickBlock()",
                   "CSePa_Painter::BeginPickBlock() -> Mask needs to be anabled.");
}

bool CSePa_Painter::EndDrawBlock()
{
    if (!IsDrawMode() || m_iBlock != BLOCK_DRAW)
        return false;
    SePa_Log(QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(m_uiBrushCount));
    bool result = false;
    // A stroke without committed dabs changed nothing and triggers no calculation.
    if (m_uiBrushCount > 0)
    {
        m_pMasks->RefreshSelectedMaskImage();
        // A single dab on a mask that was already active recalculates only that brush area.
        // Several dabs, or a mask inactive at the start, need the whole picture, which is asked
        // for with an empty brush.
        const bool whole = m_bMaskWasInactive || m_uiBrushCount > 1;
        result = CalcResult(whole ? SSePa_Brush() : m_DrawBrush);
    }
    // The block ends whether the calculation ran, was skipped or was cancelled.
    m_iBlock = BLOCK_NONE;
    return result;
}

bool CSePa_Painter::EndFillBlock()
{
    if (!IsFillMode() || m_iBlock != BLOCK_FILL)
        return false;
    SePa_Log(QStringLiteral("CSePa_Painter::EndFillBlock()"));
    // A fill can change any part of the mask, so the whole picture is recalculated.
    const bool done = CalcResult(SSePa_Brush());
    m_iBlock = BLOCK_NONE;
    return done;
}

bool CSePa_Painter::EndPickBlock()
{
    if (!IsPickMode() || m_iBlock != BLOCK_PICK)
        return false;
    SePa_Log(QStringLiteral("CSePa_Painter::EndPickBlock()"));
    const bool done = CalcResult(SSePa_Brush());
    m_iBlock = BLOCK_NONE;
    return done;
}

void CSePa_Painter::BeginPickMaskBlock()
{
    if (!IsPickMaskMode())
        return;
    SePa_Log(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
    m_iBlock = BLOCK_PICK_MASK;
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (!IsPickMaskMode() || m_iBlock != BLOCK_PICK_MASK)
        return false;
    SePa_Log(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
    m_iBlock = BLOCK_NONE;
    // Picking a mask runs no calculation; it only ends the block and asks the window to stop
    // painting.
    emit SigStopPainting();
    return true;
}

// ---- Fill and pick ----------------------------------------------------------------------

void CSePa_Painter::Fill(const Helper::CPoint& position)
{
    // Fills count only inside a fill block on a selected mask, with a host to supply the source
    // picture.
    if (!IsFillMode() || m_iBlock != BLOCK_FILL || !m_pMasks->IsMaskSelected() || !m_pHost)
        return;
    TSePa_MaskBuffer* mask = m_pMasks->AccessSelectedMaskBuffer();
    const Helper::SImageMetric source = m_pHost->GetSourceImage();
    if (!mask->IsUsable() || !source.IsValid())
        return;
    const unsigned short level = Level(PaintParam().fOpacity);
    // The position is checked against the source picture, not the mask; a position outside it is
    // logged and ignored.
    if (!Inside(position, source))
    {
        SePa_Log(QStringLiteral("CSePa_Painter::Fill() -> Position isn't within image."));
        return;
    }
    // Only a fill that answered 0 is handed on, with an empty brush standing for the whole mask.
    if (RZ_UI_FillMaskAtPos(position.x(), position.y(), mask->Width(), mask->Height(), mask->GetData(), level) == 0)
        m_pMasks->UtilizeSelectedMask(SSePa_Brush());
}

void CSePa_Painter::Pick(const Helper::CPoint& position, bool overlay)
{
    if (!IsPickMode() || !m_pHost)
        return;
    TSePa_MaskBuffer* target = nullptr;
    // The overlay can be picked in any block, but the selected mask only inside a pick block.
    if (overlay)
        target = m_pMasks->AccessOverlayMaskBuffer();
    else if (m_iBlock == BLOCK_PICK && m_pMasks->IsMaskSelected())
        target = m_pMasks->AccessSelectedMaskBuffer();
    const Helper::SImageMetric source = m_pHost->GetSourceImage();
    if (!target || !target->IsUsable() || !source.IsValid())
        return;
    if (!Inside(position, source))
    {
        // Moving outside the picture clears the overlay, so no overlay from an earlier position
        // remains.
        if (overlay)
            m_pMasks->ClearOverlayMask();
        return;
    }
    const CSePa_PaintParam::SParam p = PaintParam();
    // Any pick mode other than 1 is passed as 0; the second argument is 0 for the overlay and 1
    // for the selected mask.
    if (RZ_UI_CreateMaskAtPos(p.iPickMode == 1 ? 1 : 0, overlay ? 0 : 1, position.x(), position.y(), target->Width(),
                              target->Height(), p.fTolerance, target->GetData(), source.data) != 0)
        return;
    if (overlay)
        m_pMasks->UtilizeOverlayMask();
    else
        m_pMasks->UtilizeSelectedMask(SSePa_Brush());
}

// ---- Engine record and preview ------------------------------------------------------------

void CSePa_Painter::PrepareData(bool internal)
{
    // Starts from a reset record; without created masks, the mask resolution is 0 x 0.
    ResetData();
    if (m_pMasks->IsCreated())
        m_Data.SetMaskResolution(m_pMasks->GetResolution());
    else
        m_Data.SetMaskResolution(Helper::CSize(0, 0));
    // A mask without storage is passed to the engine as null.
    auto pixels = [](TSePa_MaskBuffer* mask) { return mask->HasStorage() ? mask->GetData() : nullptr; };
    for (unsigned int i = 0; i < SEPA_STANDARD_MASKS; ++i)
    {
        // A slot the catalogue refuses gives an invalid description and prints its refusal. The
        // container then answers its fallback mask and records, so the engine sees a null mask
        // there.
        const CSePa_MaskDescription d(CSePa_MaskDescription::TYPE_STANDARD, i);
        m_Data.pStandardMask[i] = pixels(m_pMasks->AccessMaskBuffer(d));
        const SSePa_MaskBufferParam* record = m_pMasks->GetBufferParam(d);
        m_Data.iStandardActive[i] = record->bActive ? 1 : 0;
        m_Data.fStandardIntensity[i] = record->Intensity();
    }
    for (unsigned int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
    {
        const CSePa_MaskDescription d(CSePa_MaskDescription::TYPE_COMPOSITE, i);
        m_Data.pCompositeMask[i] = pixels(m_pMasks->AccessMaskBuffer(d));
        // The composite's picture comes from the image container by slot number and is null
        // without storage.
        TSePa_ImageBuffer* image = m_pImages->AccessCompositeImageBuffer(i);
        m_Data.pCompositeImage[i] = image->HasStorage() ? image->GetData() : nullptr;
        const SSePa_MaskBufferParam* record = m_pMasks->GetBufferParam(d);
        const SSePa_MaskParam* param = m_pMasks->GetParam(d);
        m_Data.iCompositeActive[i] = record->bActive ? 1 : 0;
        m_Data.fCompositeIntensity[i] = record->Intensity();
        m_Data.fCompositeZoom[i] = param->COM_Zoom();
        m_Data.fCompositeScrollH[i] = param->COM_ScrollH();
        m_Data.fCompositeScrollV[i] = param->COM_ScrollV();
        m_Data.iCompositeTiling[i] = param->bCOM_Tiling ? 1 : 0;
        m_Data.fCompositeLuminance[i] = param->COM_Luminance();
        m_Data.iCompositeAutoAspect[i] = param->bCOM_AutoAspect ? 1 : 0;
        m_Data.fCompositeAspect[i] = param->COM_Aspect();
        m_Data.iCompositeOriginalWidth[i] = param->iCOM_OriginalWidth;
        m_Data.iCompositeOriginalHeight[i] = param->iCOM_OriginalHeight;
        m_Data.iCompositeLayerFX[i] = record->iLayerFX;
    }
    for (unsigned int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
    {
        const CSePa_MaskDescription d(CSePa_MaskDescription::TYPE_TEXTURE, i);
        m_Data.pTextureMask[i] = pixels(m_pMasks->AccessMaskBuffer(d));
        const SSePa_MaskBufferParam* record = m_pMasks->GetBufferParam(d);
        const SSePa_MaskParam* param = m_pMasks->GetParam(d);
        m_Data.iTextureActive[i] = record->bActive ? 1 : 0;
        m_Data.fTextureIntensity[i] = record->Intensity();
        m_Data.iTextureIndex[i] = param->iTXT_TextureIdx;
        m_Data.iTextureQuality[i] = param->iTXT_TextureQuality;
        m_Data.fTextureScale[i] = param->TXT_Scale();
        m_Data.fTextureScaleH[i] = param->TXT_Scale_H();
        m_Data.fTextureScaleV[i] = param->TXT_Scale_V();
        m_Data.fTexturePerspectiveH[i] = param->TXT_Perspective_H();
        m_Data.fTexturePerspectiveV[i] = param->TXT_Perspective_V();
        m_Data.fTextureOffsetH[i] = param->TXT_Offset_H();
        m_Data.fTextureOffsetV[i] = param->TXT_Offset_V();
        m_Data.fTextureLuminance[i] = param->TXT_Luminance();
        m_Data.fTextureContrast[i] = param->TXT_Contrast();
        m_Data.fTextureGammaR[i] = param->TXT_GammaR();
        m_Data.fTextureGammaG[i] = param->TXT_GammaG();
        m_Data.fTextureGammaB[i] = param->TXT_GammaB();
        m_Data.fTextureColorSource[i] = param->TXT_ColorSource();
        m_Data.fTextureSpecularity[i] = param->TXT_Specularity();
        m_Data.fTextureImageStructure[i] = param->TXT_ImageStructure();
        m_Data.fTextureDistortH[i] = param->TXT_DistortH();
        m_Data.fTextureDistortV[i] = param->TXT_DistortV();
        m_Data.iTextureLayerFX[i] = record->iLayerFX;
    }
    if (internal)
    {
        const Helper::SImageMetric hdr = m_pHost ? m_pHost->GetHDRImage() : Helper::SImageMetric();
        const Helper::SImageMetric source = m_pHost ? m_pHost->GetSourceImage() : Helper::SImageMetric();
        // Image pointers are set only for internal use, and only when the HDR and source pictures
        // agree in size; otherwise the image fields keep their reset values.
        if (hdr.IsValid() && source.IsValid() && hdr.size == source.size)
        {
            m_Data.pHDRImage = hdr.data;
            m_Data.pSourceImage = source.data;
            // The preview is the destination, and its size is the image resolution.
            m_Data.pDestImage = m_Result.HasData() ? m_Result.GetData() : nullptr;
            m_Data.SetImageResolution(m_Result.GetSize());
        }
        SePa_Log(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
    }
    else
        SePa_Log(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
}

bool CSePa_Painter::CalcResult(const SSePa_Brush& brush)
{
    if (IsDrawMode())
        SePa_Log(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: %1")
                     .arg(brush.IsValid() ? QStringLiteral("Yes") : QStringLiteral("No")));
    PrepareData(true);
    // A valid brush limits the calculation to its area; -1, -1 and size 0 ask for the whole
    // picture.
    if (brush.IsValid())
        m_Data.SetBrush(brush.ImagePos.x(), brush.ImagePos.y(), brush.fSizeRel);
    else
        m_Data.SetBrush(-1, -1, 0.0f);
    // A cancel request stops the renderer after its current effect; the preview of a whole
    // recalculation is then put back as it was.
    const bool keep = !brush.IsValid() && m_Result.HasData();
    if (keep)
    {
        m_Backup.tCreate(m_Result.GetSize());
        std::memcpy(m_Backup.GetData(), m_Result.GetData(), m_Result.GetByteSize());
    }
    // The engine's return code is only logged; the answer depends only on the cancel request.
    const int result = RZ_UI_CalcSPEffects(&m_Data);
    SePa_Log(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: %1").arg(QLatin1String(CalcResultName(result))));
    if (RZ_UI_GetIsCalculatingCancelRequest())
    {
        // A cancelled brush-area calculation has no backup, so whatever it wrote stays in the
        // preview.
        if (keep)
            std::memcpy(m_Result.GetData(), m_Backup.GetData(), m_Result.GetByteSize());
        SePa_Log(QStringLiteral("CSePa_Painter::CalcResult() -> Cancelled: preview kept."));
        return false;
    }
    return true;
}

CExposureSeries::SRawAdjustPainterMasks CSePa_Painter::PublishedMasks()
{
    CExposureSeries::SRawAdjustPainterMasks masks;
    // Without a published painter, the masks come back at their default values.
    if (!s_pPublished)
        return masks;
    // Copies pointers, not pixels; they point into the buffers that painter's last PrepareData
    // stored in its record.
    const SSePa_Data& d = s_pPublished->GetData();
    masks.iMaskWidth = d.iMaskWidth;
    masks.iMaskHeight = d.iMaskHeight;
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        masks.pStandardMask[i] = d.pStandardMask[i];
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
    {
        masks.pCompositeMask[i] = d.pCompositeMask[i];
        masks.pCompositeImage[i] = d.pCompositeImage[i];
    }
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
        masks.pTextureMask[i] = d.pTextureMask[i];
    return masks;
}
