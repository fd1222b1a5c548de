// The crop selection of the crop window: the label that shows the rendered crop view and
// receives mouse and keyboard input, the crop rectangle it owns (with the picture's frame,
// the default rectangle of the chosen aspect ratio and the aspect lock) and the nine grips
// at its corners, edges and centre.
//
// Everything is in label pixel coordinates; the relative rectangle that the crop record
// stores is derived through the picture's frame (GetRel / SetRel). Every measure follows
// from the window's handle size s: large handle 3 s, minimum selection 12 s + 4, hit
// distance 3 s, label border 2 s. GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "kit/helpertypes.h"

#include <QPoint>
#include <QRect>
#include <QVector>

class CAspectRatio;
class CCropLabel;
class CCropSelection;
class CCropWindow;
class CShortcutHelper;
class QEvent;
class QMouseEvent;
class QPainter;
struct SCropData;

// The grips of a selection with handle size s at pos: the L-shaped corner bracket (arms 3 s
// long, 2 s thick, mirrored by the signs so that it opens into the box) and the bevelled
// side bar (6 s by 2 s, across the side for horizontal). Drawn with GUI::DrawPolygon in the
// painter's pen and brush.
void DrawGripCorner(QPainter& painter, const QPoint& pos, int s, int signX, int signY);
void DrawGripSide(QPainter& painter, const QPoint& pos, int s, bool horizontal);

// One grip of the selection. Plain class.
class CCropHandle
{
public:
    // The sides a handle moves.
    enum EAlignment : unsigned
    {
        eALIGN_LEFT = 1,
        eALIGN_TOP = 2,
        eALIGN_RIGHT = 4,
        eALIGN_BOTTOM = 8,
        eALIGN_CENTER = 16  // moves the whole selection
    };

    explicit CCropHandle(CCropSelection* selection);

    // Disabled, not hovered, not active, position and offset (0, 0).
    void Reset();
    void SetEnable(bool enable) { m_bEnabled = enable; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsHovered() const { return m_bHovered; }
    void SetAlignment(unsigned alignment) { m_uAlignment = alignment; }
    unsigned GetAlignment() const { return m_uAlignment; }
    void SetPos(const QPoint& pos) { m_Pos = pos; }
    QPoint GetPos() const { return m_Pos; }
    QPoint GetOffset() const { return m_Offset; }
    // Enabled and being dragged.
    bool IsActive() const { return m_bEnabled && m_bActive; }
    // 3 x the handle size.
    int HitDistance() const;
    // Centre handle: inside the selection; others: within HitDistance of the position.
    bool IsHitting(const QPoint& pos) const;

    // Hover update (enabled, not dragged, no button held).
    void OnMouseMoveEvent(const QMouseEvent* event);
    // Starts a drag with the action button on a hovered handle.
    void OnMousePressEvent(const QMouseEvent* event);
    // Ends a drag with the action button and recomputes the hover at once.
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);

    // Draws the grip (nothing for a disabled or the centre handle).
    void OnPaint(QPainter& painter) const;
    void DrawCorner(QPainter& painter, int signX, int signY) const;
    void DrawSide(QPainter& painter, bool horizontal) const;

private:
    CCropSelection* m_pSelection;
    bool m_bEnabled = false;
    bool m_bHovered = false;
    bool m_bActive = false;
    unsigned m_uAlignment = 0;
    QPoint m_Pos;
    QPoint m_Offset;  // mouse position minus handle position at the press
};

// The crop rectangle inside the picture's frame. Plain class.
class CCropSelection
{
public:
    static constexpr unsigned kHandleCount = 9;
    static constexpr unsigned kNoHandle = 0xFFFFFFFFu;
    // Spiral orientation switches only past 1 -/+ this margin of width / height.
    static constexpr float fSPIRAL_FLIP_MARGIN = 0.05f;
    // The spiral stops at squares narrower than this many pixels.
    static constexpr float fSPIRAL_SEGMENT_MIN = 5.0f;

    explicit CCropSelection(CCropLabel* label);
    ~CCropSelection();
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    int HandleSize() const;
    int HandleSizeLarge() const { return 3 * HandleSize(); }
    int SizeMin() const { return 4 * HandleSizeLarge() + 4; }

    // Ratios 1, spiral orientation unset, frame, default and selection cleared, handles
    // reset.
    void Reset();
    // Takes the picture's frame (right and bottom excluded) when none is set yet, with the
    // default selection and the range of ratios the frame admits; else nothing.
    void SetFrame(const Helper::SRangedRect<int>& frame);
    // The largest centred rectangle of the record's aspect ratio inside frame (the frame
    // itself for a free ratio).
    Helper::SRangedRect<int> GetDefaultSelection(const Helper::SRangedRect<int>& frame) const;
    bool HasDefaultSelection() const;
    // Whether the user has chosen a crop: for the picture's own ratio the selection differs
    // from the default, for every other ratio from the frame.
    bool HasSelection() const;
    bool IsHitting(const QPoint& pos) const;
    unsigned GetActiveHandle() const;
    bool IsHandleActive() const { return GetActiveHandle() < kHandleCount; }
    bool KeepAspect() const;
    // Places and enables the handles.
    void Update();

    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    // Moves the selection at constant size, stopping at the frame.
    void OnMoveSelection(const QPoint& delta);

    // The selection relative to the frame; (0, 0, 1, 1) without a selection.
    Helper::SRangedRectRel GetRel() const;
    // Sets the selection from relative edges; nothing before a frame exists.
    void SetRel(const Helper::SRangedRectRel& rel);
    // Under aspect lock, sizes the other dimension of rect symmetrically about the
    // selection's centre after an edge drag; false for a free ratio or a non-edge side.
    bool AdjustAspectOnEdge(CCropHandle::EAlignment side, QRect& rect) const;

    // Drawing of the outline, helpers and handles.
    void OnPaint(QPainter& painter);
    void DrawHelper(QPainter& painter);
    void DrawCenter(QPainter& painter, const SCropData& data) const;
    void DrawCenterMark(QPainter& painter, const QPoint& centre) const;
    void DrawCenterLines(QPainter& painter, const QPoint& centre, const QPoint& topLeft,
                         const QPoint& bottomRight) const;
    void DrawHelpLines(QPainter& painter, const SCropData& data) const;
    void DrawHelpSpiral(QPainter& painter, const SCropData& data);
    void DrawSpiralSegment(int index, QPainter& painter, const QRect& rect, const SCropData& data,
                           unsigned depth);
    void DrawSegmentFrame(QPainter& painter, const QRect& rect);
    void DrawSpiralArc(QPainter& painter, const QRect& square, int quadrant) const;
    QRect GetHorizontalPortion(const QRect& rect, float value, bool upper) const;
    QRect GetVerticalPortion(const QRect& rect, float value, bool leftPart) const;

    // Read access for the window, the controls and tests.
    const Helper::SRangedRect<int>& Frame() const { return m_Frame; }
    const Helper::SRangedRect<int>& DefaultSelection() const { return m_DefaultSelection; }
    const Helper::SRangedRect<int>& Selection() const { return m_Selection; }
    CCropHandle* Handle(unsigned index) const { return index < kHandleCount ? m_pHandles[index] : nullptr; }
    float SmallestRatio() const { return m_fSmallestRatio; }
    float LargestRatio() const { return m_fLargestRatio; }
    int SpiralOrientation() const { return m_iSpiralOrientation; }
    bool IsLargeEnough() const { return m_bLargeEnough; }
    void SetLargeEnough(bool large) { m_bLargeEnough = large; }
    const SCropData& Data() const;

private:
    bool FrameEmpty() const { return m_Frame.IsEmpty(); }

    CCropLabel* m_pLabel;
    bool m_bLargeEnough = false;
    Helper::SRangedRect<int> m_Frame;
    Helper::SRangedRect<int> m_DefaultSelection;
    Helper::SRangedRect<int> m_Selection;
    CCropHandle* m_pHandles[kHandleCount];
    float m_fSmallestRatio = 1.0f;
    float m_fLargestRatio = 1.0f;
    int m_iSpiralOrientation = -1;  // -1 unset, 0 landscape, 1 portrait
    QVector<int> m_HorizontalLines;  // spiral frame lines drawn in this paint
    QVector<int> m_VerticalLines;
};

// The label of the crop window that shows the rendered view and takes the input.
class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow* window);
    ~CCropLabel() override;

    // The shared record of the crop windows.
    const SCropData* GetCropData() const;
    const CAspectRatio& AspectRatio() const;
    CCropWindow* Window() const { return m_pWindow; }
    CCropSelection* Selection() const { return m_pSelection; }

    int HandleSize() const;
    int BorderSize() const { return 2 * HandleSize(); }
    bool IsMouseInRange(const QMouseEvent*) const { return true; }

    bool HasSelection() const;
    bool HasDefaultSelection() const;
    void Update();
    // Selection and image frame cleared.
    void Reset();
    // The picture's rectangle in the view (fractions) mapped into the label minus its border.
    void SetImageFrameRel(const Helper::SRangedRectRel& rel);
    const Helper::SRangedRect<int>& ImageFrame() const { return m_ImageFrame; }

    // Window shortcuts of the "CropWindow" group: moveLeft/Right/Up/Down plain, with Shift
    // and with Ctrl (1, 5 and 10 pixels), without auto-repeat.
    void CreateShortcuts(CShortcutHelper* helper);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMoveSelection(int code);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;

    CCropWindow* m_pWindow;
    CCropSelection* m_pSelection;
    Helper::SRangedRect<int> m_ImageFrame;
};
