// The selective painter's worker: turns what the picture view reports about the mouse into
// edits of the selected mask (brush strokes, flood fills, picks by colour or luminance),
// recomputes the preview of all local effects into a working copy of the picture painted
// on, and fills the engine record SSePa_Data that post-processing and the RAW geometry
// read (GetData; PrepareData is its only writer).
//
// GUI thread only. The engine routines it calls take the engine launch guard themselves (a
// nested call answers -2 and changes nothing) and split their work into row bands. The
// painter keeps no pointer into the engine's brush buffer across calls.
#pragma once

#include "engine/paint/RZ_speffects.h"
#include "kit/imagebuffer.h"
#include "model/exposureseries.h"
#include "model/sepahost.h"

#include <QObject>

class CSePa_MaskContainer;
class CSePa_ImageContainer;

class CSePa_Painter : public QObject
{
    Q_OBJECT

public:
    enum EMode : int
    {
        MODE_INACTIVE = 0,
        MODE_ADD = 1,
        MODE_ADD_CLIP = 2,
        MODE_SUB = 3,
        MODE_SUB_CLIP = 4,
        MODE_BLUR = 5,
        MODE_PICK = 6,
        MODE_PICK_MASK = 7,
        MODE_FILL = 8,
    };
    enum EBlock : int
    {
        BLOCK_NONE = 0,
        BLOCK_DRAW = 1,
        BLOCK_PICK = 2,
        BLOCK_PICK_MASK = 3,
        BLOCK_FILL = 4,
    };

    CSePa_Painter(ISePa_Host* host, CSePa_MaskContainer* masks, CSePa_ImageContainer* images);
    ~CSePa_Painter() override;

    // Prepares an opened window: the result picture becomes a copy of the source picture.
    // Throws CSePa_ExceptionMasksNotAvailable when the masks are not initialised and
    // Helper::CExceptionInvalidParameter when the merged or source picture is missing,
    // empty or of another size than the other.
    void tInit();
    // Frees the pictures and the engine's pick buffer; the record is left prepared for
    // post-processing.
    void Exit();
    void Reset();
    void ResetData() { m_Data.Reset(); }

    // Mode 0 also forgets the data id (-1); any other mode keeps the given one.
    void SetActive(EMode mode, int dataId = -1);
    int DataId() const { return m_iDataId; }
    EMode Mode() const { return m_eMode; }
    bool IsActive() const { return m_eMode != MODE_INACTIVE; }
    bool IsDrawMode() const { return m_eMode >= MODE_ADD && m_eMode <= MODE_BLUR; }
    bool IsClipMode() const { return m_eMode == MODE_ADD_CLIP || m_eMode == MODE_SUB_CLIP; }
    bool IsPickMode() const { return m_eMode == MODE_PICK; }
    bool IsPickMaskMode() const { return m_eMode == MODE_PICK_MASK; }
    int Block() const { return m_iBlock; }
    bool IsFillMode() const { return m_eMode == MODE_FILL; }

    // The draw brush in the draw modes, else a brush that stays reset.
    const SSePa_Brush& GetBrush() const { return IsDrawMode() ? m_DrawBrush : m_NoBrush; }
    // The result picture (null without memory).
    Helper::SImageMetric GetDestImage() const;
    // The engine record; post-processing and the RAW geometry copy it.
    const SSePa_Data& GetData() const { return m_Data; }
    unsigned int CommittedBrushes() const { return m_uiBrushCount; }

    // clamp(brush size / 4, 1, 5): the least distance between two committed samples.
    int MinAddDistance() const;
    bool IsPositionAvailable(const Helper::CPoint& position) const;

    void GenerateBrush(const Helper::CPoint& viewPos, const Helper::CPoint& imagePos);
    void BeginDrawBlock();
    bool EndDrawBlock();
    void BeginFillBlock();
    bool EndFillBlock();
    void BeginPickBlock();
    bool EndPickBlock();
    // The block of reading a mask value (pick-mask mode); its end stops the tool.
    void BeginPickMaskBlock();
    bool EndPickMaskBlock();
    void CommitBrush();
    void Fill(const Helper::CPoint& position);
    void Pick(const Helper::CPoint& position, bool overlay);

    // Fills the record from the masks, pictures and parameters; with internal set also the
    // picture pointers and size (when the merged and source pictures match).
    void PrepareData(bool internal);
    // Recomputes the preview within the brush's square (valid brush) or over the whole
    // picture. False under an engine cancel request: a whole recalculation then leaves the
    // preview as it was.
    bool CalcResult(const SSePa_Brush& brush);

    // The masks of the painter built last (the window's one painter), as the RAW geometry
    // moves them: the pointers and mask size of its record. The main window installs it
    // with CExposureSeries::SetPainterMaskSource; without a painter there are no masks.
    static CExposureSeries::SRawAdjustPainterMasks PublishedMasks();

signals:
    void SigUpdate(unsigned int flags);
    void SigStopPainting();

private:
    void BeginBlock(EBlock block, const char* name, const char* inactiveText);
    CSePa_PaintParam::SParam PaintParam() const;

    ISePa_Host* m_pHost;
    CSePa_MaskContainer* m_pMasks;
    CSePa_ImageContainer* m_pImages;
    EMode m_eMode = MODE_INACTIVE;
    int m_iBlock = BLOCK_NONE;
    int m_iDataId = -1;
    bool m_bMaskWasInactive = false;
    unsigned int m_uiBrushCount = 0;
    Helper::CPoint m_LastPos = Helper::CPoint(-1, -1);
    SSePa_Data m_Data;
    SSePa_Brush m_DrawBrush;
    SSePa_Brush m_NoBrush;
    Helper::CRGB48Buffer m_Result;
    Helper::CRGB48Buffer m_Backup;  // the preview before a whole recalculation
    Helper::CARGB32Buffer m_BrushImage;
};
