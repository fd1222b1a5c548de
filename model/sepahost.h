// What the selective painter's containers and painter need of their window: the pictures
// painted on, the paint settings and mask colour of the panels, the file choices of the
// mask load and save, and the painter. The painter window implements it; tests answer
// with a fake, so the model runs without widgets or modal dialogs.
#pragma once

#include "kit/helpertypes.h"
#include "model/sepamaskdescription.h"
#include "model/sepaparam.h"

#include <QColor>
#include <QImage>
#include <QString>

class CSePa_Painter;

// The brush at the cursor: its size, its view and picture positions and its picture.
struct SSePa_Brush
{
    int iSize = 0;
    float fSizeRel = 0.0f;
    Helper::CPoint ViewPos = Helper::CPoint(-1, -1);
    Helper::CPoint ImagePos = Helper::CPoint(-1, -1);
    QImage Image;
    bool bValid = false;

    SSePa_Brush() = default;
    void Reset() { *this = SSePa_Brush(); }
    void Set(const Helper::CPoint& view, const Helper::CPoint& picture, int size, float sizeRel, const QImage& image)
    {
        ViewPos = view;
        ImagePos = picture;
        iSize = size;
        fSizeRel = sizeRel;
        Image = image;
        bValid = true;
    }
    // Set, a size of at least 1, a relative size above 0, no negative coordinate and a picture.
    bool IsValid() const
    {
        return bValid && iSize >= 1 && fSizeRel > 0.0f && ViewPos.x() >= 0 && ViewPos.y() >= 0 &&
               ImagePos.x() >= 0 && ImagePos.y() >= 0 && !Image.isNull();
    }
};

class ISePa_Host
{
public:
    virtual ~ISePa_Host() = default;

    // The picture painted on (16-bit RGB) and the merged picture; empty when there is none.
    virtual Helper::SImageMetric GetSourceImage() const = 0;
    virtual Helper::SImageMetric GetHDRImage() const = 0;
    // The paint settings of a mask (the paint controls' record of it).
    virtual CSePa_PaintParam::SParam GetPaintParam(const CSePa_MaskDescription& mask) const = 0;
    // The colour masks and the brush are shown in.
    virtual QColor GetMaskColor() const { return QColor(224, 224, 32); }
    // The single-picture open dialog of a mask load; empty when cancelled.
    virtual QString AskMaskImageFile() = 0;
    // Asks for a file name and writes the 16-bit grey mask as a picture.
    virtual void SaveMaskImage(int width, int height, const unsigned short* mask) = 0;
    // The painter that recalculates the preview; null while there is none.
    virtual CSePa_Painter* Painter() const { return nullptr; }
};
