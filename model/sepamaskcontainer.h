// The selective painter's masks: the painted masks of the four mask types (14 standard, 4
// composite, 16 texture, one 3D), three working masks (clipboard, undo, overlay), the
// display pictures of the selected mask and of the overlay, and the selection.
//
// All masks are 16-bit (0..65535) at the size of the picture painted on. The painter, the
// mask controls and the window reach them only through this class; the painter's engine
// record points into its buffers, so no buffer is freed or resized except by the window's
// life-cycle calls (tCreateMasks, DestroyMasks, tLoad, the geometry follow-up).
// A slot takes part in every loop only when the catalogue enables it.
//
// GUI thread only; the engine routines it calls split their work into row bands.
#pragma once

#include "model/sepabuffer.h"
#include "model/sepahost.h"
#include "model/sepamaskdescription.h"

#include <QImage>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QSettings;

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<TSePa_MaskBuffer>
{
    Q_OBJECT

public:
    enum class ECopyMode : int
    {
        Replace = 0,
        Maximum = 1,
        Minimum = 2,
        Difference = 3,
    };
    enum class EMaskOperations : int
    {
        Erode = 0,
        Dilate = 1,
        Smooth = 2,
    };

    static const QString ID_RESOLUTION;      // "MaskResolution"
    static const QString ID_STANDARD_MASK;   // "StandardMask"
    static const QString ID_COMPOSITE_MASK;  // "CompositeMask"
    static const QString ID_TEXTURE_MASK;    // "TextureMask"
    static const QString ID_3D_MASK;         // "3DMask"

    explicit CSePa_MaskContainer(ISePa_Host* host, QObject* parent = nullptr);
    ~CSePa_MaskContainer() override;

    // ---- Life cycle ------------------------------------------------------------------
    // Makes every enabled mask exist at size. Masks already at that size keep their
    // content. At another size occupied masks are scaled to it (bilinear; records kept)
    // and every other mask is rebuilt empty; one log line names the rescale. Throws
    // Helper::CExceptionInvalidParameter, changing nothing, for a side below 1 or above
    // MAX_SIDE; std::bad_alloc leaves no masks.
    void tCreateMasks(const Helper::CSize& size);
    // Prepares an opening of the window: display buffers, no selection, undo enabled.
    // Throws CSePa_ExceptionMasksNotAvailable without masks.
    void tInit();
    // Ends an opening: display buffers freed; masks untouched.
    void Exit();
    // Frees every mask and resets every record.
    void DestroyMasks();
    // Loads the records and the mask files of a project. "MaskResolution" missing or not
    // positive loads nothing; above MAX_SIDE it throws Helper::CExceptionInvalidParameter
    // before anything changes. A mask file that cannot be read raises
    // Helper::CExceptionIOFailure after every other mask was read, and leaves its mask
    // zeroed and not occupied.
    void tLoad(QSettings& settings, const QString& folder, QPair<int, int>& version);
    // Writes the resolution, the records of every enabled slot and one raw file per
    // occupied mask. Throws Helper::CExceptionIOFailure when a file cannot be written.
    void tSave(QSettings& settings, const QString& folder) const;

    // ---- Access ----------------------------------------------------------------------
    // The mask of a valid description, else the emptied fallback mask (0 x 0, no memory).
    TSePa_MaskBuffer* AccessMaskBuffer(const CSePa_MaskDescription& mask);
    const TSePa_MaskBuffer* AccessMaskBuffer(const CSePa_MaskDescription& mask) const;
    TSePa_MaskBuffer* AccessSelectedMaskBuffer() { return AccessMaskBuffer(m_SelectedMask); }
    const TSePa_MaskBuffer* AccessSelectedMaskBuffer() const { return AccessMaskBuffer(m_SelectedMask); }
    SSePa_MaskBufferParam* GetBufferParam(const CSePa_MaskDescription& mask) const;
    SSePa_MaskBufferParam* GetSelectedMaskBufferParam() const { return GetBufferParam(m_SelectedMask); }
    // Every mask is its own master: these answer the mask's own records.
    SSePa_MaskParam* GetMasterParam(const CSePa_MaskDescription& mask) const { return GetParam(mask); }
    SSePa_MaskBufferParam* GetMasterBufferParam(const CSePa_MaskDescription& mask) const
    {
        return GetBufferParam(mask);
    }
    SSePa_MaskBufferParam* GetSelectedMaskMasterBufferParam() const { return GetBufferParam(m_SelectedMask); }
    // The slot's mask record, or the freshly reset fallback record (with a log line).
    SSePa_MaskParam* GetParam(const CSePa_MaskDescription& mask) const;
    SSePa_MaskParam* GetSelectedMaskParam() const { return GetParam(m_SelectedMask); }
    void SetParam(const CSePa_MaskDescription& mask, const SSePa_MaskParam& param);
    void SetSelectedMaskParam(const SSePa_MaskParam& param) { SetParam(m_SelectedMask, param); }

    // ---- Selection, undo, clipboard queries ------------------------------------------
    void Reset();
    void ClearUndo() { m_UndoMask.Reset(); }
    bool IsInitialised() const { return m_bInitialised; }
    bool IsMaskSelected() const { return m_bInitialised && m_SelectedMask.IsValid(); }
    const CSePa_MaskDescription& SelectedMask() const { return m_SelectedMask; }
    bool IsUndoAvailable() const;
    bool IsClipboardAvailable() const { return IsMaskSelected() && m_ClipboardMask.IsValid(); }
    bool ClipboardEquatesSelected() const { return IsClipboardAvailable() && m_ClipboardMask == m_SelectedMask; }
    const QImage& GetSelectedMaskImage() const;

    // ---- Overlay mask ----------------------------------------------------------------
    TSePa_MaskBuffer* AccessOverlayMaskBuffer() { return m_pOverlay.get(); }
    const TSePa_MaskBuffer* AccessOverlayMaskBuffer() const { return m_pOverlay.get(); }
    const QImage& GetOverlayMaskImage() const { return m_bOverlayImageValid ? m_OverlayImage : m_EmptyImage; }
    void GenerateOverlayMaskImage();
    void UtilizeOverlayMask();
    void ClearOverlayMask();

    // ---- Operations on the selected mask (true: something changed) -------------------
    void GenerateSelectedMaskImage(const SSePa_Brush& brush);
    void RefreshSelectedMaskImage() { GenerateSelectedMaskImage(SSePa_Brush()); }
    bool UtilizeSelectedMask(const SSePa_Brush& brush);
    void CopySelectedMaskToUndo();
    bool CopyUndoToSelectedMask();
    void CopySelectedMaskToClipboard();
    bool CopyClipboardToSelectedMask(ECopyMode mode);
    bool LoadToSelectedMask();
    void SaveSelectedMask() const;
    bool ClearSelectedMask();
    bool InvertSelectedMask();
    bool PerformOnSelectedMask(EMaskOperations operation, bool strong);

public slots:
    // Selects the mask, redraws its picture, recalculates the preview, emits SigUpdate(0x11).
    void OnSelectMask(const CSePa_MaskDescription& mask);

signals:
    void SigUpdate(quint32 flags);

protected:
    void tPerformCrop(const SSePa_BufferDesc& desc, const Helper::CRect& rect, TSePa_MaskBuffer& scratch) override;
    void tPerformMirror(const SSePa_BufferDesc& desc, TSePa_MaskBuffer& scratch) override;
    void tPerformFlip(const SSePa_BufferDesc& desc, TSePa_MaskBuffer& scratch) override;
    void tPerformRotateLeft(const SSePa_BufferDesc& desc, TSePa_MaskBuffer& scratch) override;
    void tPerformRotateRight(const SSePa_BufferDesc& desc, TSePa_MaskBuffer& scratch) override;

private:
    using MaskPtr = std::unique_ptr<TSePa_MaskBuffer>;
    using ParamPtr = std::unique_ptr<SSePa_MaskParam>;

    // One enabled slot of a mask type, as the loops see it.
    struct SSlot
    {
        CSePa_MaskDescription::EType type;
        unsigned int index;
        TSePa_MaskBuffer* buffer;
        SSePa_MaskParam* param;
        const QString* stem;
    };
    // Every enabled standard, composite and texture slot, then the 3D slot if enabled.
    void ForEachEnabledSlot(const std::function<void(const SSlot&)>& visit) const;
    TSePa_MaskBuffer* SlotBuffer(CSePa_MaskDescription::EType type, unsigned int index) const;
    SSePa_MaskParam* SlotParam(CSePa_MaskDescription::EType type, unsigned int index) const;
    void PerformTask(ETask task, const Helper::CRect& rect, TSePa_MaskBuffer& scratch);
    // Makes the clipboard, undo and overlay masks and every enabled slot exist at size with
    // reset records, counted for the creation report. The helper masks are zeroed, the
    // slots only with clearSlots (a loader zeroes what no file fills). std::bad_alloc
    // leaves no masks.
    void tAllocateMasks(const Helper::CSize& size, bool clearSlots);
    // The selected mask when selected and usable, else null.
    TSePa_MaskBuffer* UsableSelectedMask();
    QColor MaskColor() const;

    ISePa_Host* m_pHost;
    bool m_bInitialised = false;
    bool m_bSelectedImageValid = false;
    bool m_bOverlayImageValid = false;
    bool m_bUndoEnabled = true;
    CSePa_MaskDescription m_SelectedMask;
    CSePa_MaskDescription m_ClipboardMask;
    CSePa_MaskDescription m_UndoMask;
    QImage m_SelectedImage;
    QImage m_OverlayImage;
    QImage m_EmptyImage;
    Helper::CARGB32Buffer m_Display1;
    Helper::CARGB32Buffer m_Display2;

    MaskPtr m_pClipboard, m_pUndo, m_pOverlay;
    std::array<MaskPtr, 14> m_pStandard;
    std::array<MaskPtr, 4> m_pComposite;
    std::array<MaskPtr, 16> m_pTexture;
    MaskPtr m_p3D;
    mutable MaskPtr m_pFallback;
    std::array<ParamPtr, 14> m_pStandardParam;
    std::array<ParamPtr, 4> m_pCompositeParam;
    std::array<ParamPtr, 16> m_pTextureParam;
    ParamPtr m_p3DParam;
    mutable ParamPtr m_pFallbackParam;
    mutable std::unique_ptr<SSePa_MaskBufferParam> m_pFallbackBufferParam;
};
