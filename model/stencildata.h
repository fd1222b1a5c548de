// Stencil records: one stencil of the stencil window (SStencilData), the flat list in the
// form the engine takes it (SStencilRawData), a relative picture position (CImagePosRel),
// and the automatic source search of one stencil. Plain values; the raw list travels to
// post-processing as a copy taken on the GUI thread.
#pragma once

#include <QPointF>

// The most stencils of a picture.
constexpr int STENCIL_MAX = 200;

// One stencil: copies the disc around fSrcPosRel onto fDstPosRel with a soft rim.
struct SStencilData {
    static constexpr float fRADIUS_REL_MIN = 0.009f;
    static constexpr float fRADIUS_REL_MAX = 0.05f;
    static constexpr float fRADIUS_REL_SPAN = fRADIUS_REL_MAX - fRADIUS_REL_MIN;

    // The source position is searched automatically whenever the stencil changes.
    bool bFindBestMatch;
    // Radius relative to min(picture width, picture height).
    float fRadiusRel;
    // Kept and stored with the project; the copy always works at full strength.
    float fOpacity;
    // Destination (the spot to hide) and source centres, relative to width and height.
    QPointF fDstPosRel;
    QPointF fSrcPosRel;

    SStencilData() : fDstPosRel(0.0, 0.0), fSrcPosRel(0.0, 0.0) { Reset(); }
    // Every field to its default: automatic search on, radius 0.025, opacity 1, both
    // positions (0.5, 0.5).
    void Reset();

    // The size sliders' value 0..1 of a radius (clamped to the radius range first).
    static float RadiusRelToPercent(float radius);
    // The radius of a size slider value (clamped to 0..1 first).
    static float PercentToRadiusRel(float percent);
};

// The valid stencils in slot order, as the engine's list copy and search take them.
// Entries uiCount .. 199 are 0.
struct SStencilRawData {
    unsigned uiCount;
    float fDstX[STENCIL_MAX];
    float fDstY[STENCIL_MAX];
    float fSrcX[STENCIL_MAX];
    float fSrcY[STENCIL_MAX];
    float fRadius[STENCIL_MAX];

    SStencilRawData() { Reset(); }
    void Reset();
};

// A relative picture position: 0..1 inside the picture; (-1, -1) stands for none.
class CImagePosRel
{
public:
    CImagePosRel() = default;
    CImagePosRel(double x, double y) : m_x(x), m_y(y) {}
    CImagePosRel& operator=(const QPointF& p)
    {
        m_x = p.x();
        m_y = p.y();
        return *this;
    }
    void Reset() { m_x = m_y = 0.0; }
    bool IsHittingImage() const { return m_x >= 0.0 && m_x < 1.0 && m_y >= 0.0 && m_y < 1.0; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    QPointF ToPointF() const { return QPointF(m_x, m_y); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

// Searches a new source for stencil `index` of `list` (the raw list the stencil belongs
// to) on the untouched picture (width x height RGB16) with the engine's best-match search
// at full quality, holding the engine's launch guard. On success the record's source
// becomes the found position and the result is 0; on any failure (the engine's code, or
// -2 for an index outside the list, a missing picture or a nested engine entry) the
// source stays and bFindBestMatch turns off.
int StencilSearchSource(SStencilData* record, const SStencilRawData& list, unsigned index, int width,
                        int height, const unsigned short* picture);
