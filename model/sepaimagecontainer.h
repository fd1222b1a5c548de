// The external pictures of the selective painter's composite masks: one 16-bit RGB
// picture per composite slot at the size of the picture painted on, with their records,
// storage and the geometry follow-up (the common machinery is CSePa_BufferContainer).
//
// An empty slot shows a grey checkerboard. GUI thread only.
#pragma once

#include "model/sepabuffer.h"
#include "model/sepahost.h"

#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <memory>

class QSettings;

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<TSePa_ImageBuffer>
{
    Q_OBJECT

public:
    static const QString ID_COMPOSITE_RESOLUTION;  // "CompositeImageResolution"
    static const QString ID_COMPOSITE_IMAGE;       // "CompositeImage"

    explicit CSePa_ImageContainer(ISePa_Host* host, QObject* parent = nullptr);
    ~CSePa_ImageContainer() override;

    // Makes every enabled picture exist at size. Pictures already at that size keep their
    // content. At another size occupied pictures are scaled to it (bilinear; records kept),
    // the others start as checkerboards; one log line names the rescale. Throws
    // Helper::CExceptionInvalidParameter, changing nothing, for a side below 1 or above
    // MAX_SIDE.
    void tCreateImages(const Helper::CSize& size);
    void DestroyImages();
    // The slot's picture when created and the slot is 0..3, else the emptied fallback.
    TSePa_ImageBuffer* AccessCompositeImageBuffer(unsigned int slot);
    const TSePa_ImageBuffer* AccessCompositeImageBuffer(unsigned int slot) const;

    void tInit();
    void Exit() { m_bInitialised = false; }
    void Reset() { m_bInitialised = false; }
    bool IsInitialised() const { return m_bInitialised; }
    // Loads the pictures of a project; the stored size is refused above MAX_SIDE before
    // anything changes. A picture file that cannot be read raises
    // Helper::CExceptionIOFailure and leaves its slot a checkerboard, not occupied.
    void tLoad(QSettings& settings, const QString& folder, QPair<int, int>& version);
    void tSave(QSettings& settings, const QString& folder) const;

    // A geometry task for the pictures the descriptor selects (-1: every picture).
    void tPerformTask(ETask task, const SSePa_BufferDesc& desc, const Helper::CRect& rect, TSePa_ImageBuffer& scratch);

protected:
    void tPerformCrop(const SSePa_BufferDesc& desc, const Helper::CRect& rect, TSePa_ImageBuffer& scratch) override;
    void tPerformMirror(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch) override;
    void tPerformFlip(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch) override;
    void tPerformRotateLeft(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch) override;
    void tPerformRotateRight(const SSePa_BufferDesc& desc, TSePa_ImageBuffer& scratch) override;

private:
    using CSePa_BufferContainer<TSePa_ImageBuffer>::tPerformTask;
    static bool IsSlotEnabled(unsigned int slot);

    ISePa_Host* m_pHost;
    bool m_bInitialised = false;
    std::array<std::unique_ptr<TSePa_ImageBuffer>, 4> m_pImages;
    mutable std::unique_ptr<TSePa_ImageBuffer> m_pFallback;
};
