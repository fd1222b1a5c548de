// The luminance threshold bar under the compare dock's picture: a grey ramp with ten tick
// columns and two draggable handles, the lower (0) and the upper (1) threshold as fractions
// of the luminance range. It hatches the luminances that the picture hatches, so it serves
// as the legend; while the dock's luminance flag is off it is disabled and shows only a
// dimmed ramp. GUI thread only.
#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

#include "gui/kit/GUI_labels.h"
#include "kit/helpertypes.h"
#include "kit/imagebuffer.h"

class CLuminanceLabel;
class QEvent;
class QMouseEvent;
class QPainter;

// One threshold handle of the bar. Plain class.
class CLuminanceHandle
{
public:
    // Mouse reach of a handle in pixels (inclusive).
    static constexpr int kHitDistance = 8;

    explicit CLuminanceHandle(CLuminanceLabel* owner);

    // Hover and drag off, drag offset 0, position 0.
    void Reset();

    // x of the handle in the bar.
    int GetPos() const;
    float GetPosRel() const { return m_Position; }
    void SetPosRel(const Helper::SRangedValueRel& position) { m_Position = position; }
    bool IsHovered() const { return m_bHover; }
    bool IsDragging() const { return m_bDrag; }
    int GetDragOffset() const { return m_iDragOffset; }

    bool IsHitting(int x) const;

    // Without a drag and with updateHover: hover = IsHitting(x).
    void OnMouseMove(int x, bool updateHover);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);

    // The threshold line over the ramp and the grip under it.
    void OnPaint(QPainter& painter) const;
    // A small triangle pointing up at p.
    void DrawGrip(QPainter& painter, const QPoint& p) const;

private:
    CLuminanceLabel* m_pOwner = nullptr;
    Helper::SRangedValueRel m_Position;
    bool m_bHover = false;
    bool m_bDrag = false;
    int m_iDragOffset = 0;  // handle x minus mouse x at the start of the drag
};

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    // Least distance between the two thresholds.
    static constexpr float fHANDLE_MIN_DIST_REL = 0.05f;
    // Default positions of handle 0 and handle 1: 1/22 and 21/22.
    static const float pfHANDLE_DEFAULT_POS[2];

    explicit CLuminanceLabel(QWidget* parent);
    ~CLuminanceLabel() override;

    // Both handles back to their default positions.
    void Reset();
    // Renders the ramp for the mode index (0 dimmed, 1..3 hatching the selected
    // luminances) and shows it; a bar too small for a ramp keeps its last picture.
    void Update(unsigned int modeIndex);

    // Position of handle 0 or 1; 0 for any other index.
    float GetPosRel(unsigned int index) const;
    // Moves one handle (clamped to 0..1) and keeps the other at least fHANDLE_MIN_DIST_REL
    // away; any other index changes nothing.
    void SetHandlePos(unsigned int index, float value);
    // x of a relative value in the gradient rectangle, and back.
    int GetPos(Helper::SRangedValueRel value) const;
    Helper::SRangedValueRel GetXPosRel(int x) const;
    // The ramp's part of the bar: (4, 1) to (width - 5, height - 12), inclusive.
    QRect GetGradientRect() const;
    // Lowest index whose hover (drag) flag is set; any value above 1 means none.
    unsigned int GetMouseOverHandle() const;
    unsigned int GetActiveHandle() const;
    const CLuminanceHandle* Handle(unsigned int index) const { return index < 2 ? m_pHandles[index] : nullptr; }
    // The colour while enabled, a darker one while disabled.
    QColor AdjustColor(const QColor& color) const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;

    CLuminanceHandle* m_pHandles[2] = {nullptr, nullptr};
    Helper::CGrowingBuffer<uint32_t> m_Buffer;  // the ramp's display words
};
