// Helpers of the selective painter tests: a window stand-in that answers the containers
// and the painter without widgets or dialogs, pattern masks and a stdout capture.
#pragma once

#include "model/sepahost.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

namespace sepatest {

// The window as the model sees it: pictures, paint settings, answers of the file dialogs.
class CFakeHost : public ISePa_Host
{
public:
    Helper::SImageMetric hdr;
    Helper::SImageMetric source;
    CSePa_PaintParam::SParam paint;
    QString answerLoad;        // the open dialog's answer; empty: cancelled
    int loadAsked = 0;
    int saved = 0;
    std::vector<unsigned short> savedMask;
    CSePa_Painter* painter = nullptr;

    CFakeHost()
    {
        paint.iPickMode = 1;
        paint.iBrushType = 2;
        paint.iBrushSize = 40;
        paint.fBrushFraction = 40.0f / 1024.0f;
        paint.fOpacity = 1.0f;
        paint.fEdgeDetect = 0.0f;
        paint.fSoftness = 0.0f;
        paint.fTolerance = 0.2f;
    }
    Helper::SImageMetric GetSourceImage() const override { return source; }
    Helper::SImageMetric GetHDRImage() const override { return hdr; }
    CSePa_PaintParam::SParam GetPaintParam(const CSePa_MaskDescription&) const override { return paint; }
    QString AskMaskImageFile() override
    {
        ++loadAsked;
        return answerLoad;
    }
    void SaveMaskImage(int width, int height, const unsigned short* mask) override
    {
        ++saved;
        savedMask.assign(mask, mask + static_cast<std::size_t>(width) * height);
    }
    CSePa_Painter* Painter() const override { return painter; }
};

// A value per pixel that differs between neighbours and rows: (x * 7 + y * 131 + salt) mod 65536.
inline unsigned short Pattern(int x, int y, int salt = 0)
{
    return static_cast<unsigned short>((x * 7 + y * 131 + salt) & 0xFFFF);
}

// Fills a mask with the pattern and marks it occupied (and active).
inline void PaintPattern(TSePa_MaskBuffer& mask, int salt = 0)
{
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            mask.GetData()[static_cast<std::size_t>(y) * mask.Width() + x] = Pattern(x, y, salt);
    mask.GetParam()->bOccupied = true;
    mask.GetParam()->bActive = true;
}

inline std::vector<unsigned short> Pixels(const Helper::CMono16Buffer& b)
{
    return std::vector<unsigned short>(b.GetData(), b.GetData() + static_cast<std::size_t>(b.Width()) * b.Height());
}
inline std::vector<unsigned short> Pixels(const Helper::CRGB48Buffer& b)
{
    return std::vector<unsigned short>(b.GetData(), b.GetData() + static_cast<std::size_t>(b.Width()) * b.Height() * 3);
}

// Standard mask i as a description.
inline CSePa_MaskDescription Standard(unsigned int i)
{
    return CSePa_MaskDescription(CSePa_MaskDescription::TYPE_STANDARD, i);
}
inline CSePa_MaskDescription Composite(unsigned int i)
{
    return CSePa_MaskDescription(CSePa_MaskDescription::TYPE_COMPOSITE, i);
}

}  // namespace sepatest
