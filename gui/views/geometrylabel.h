// The canvas of the geometry painter: the current result fitted into the label with a
// 6-pixel margin, the shapes' selective area shaded into it by the engine's geometry view,
// and the overlay of the 32 shape slots on top. It owns the slots, routes the mouse to them
// in slot order, keeps the pulse phase of idle centres and offers the list operations of
// the window's buttons and shortcuts. GUI thread only; the view render runs its rows on
// the engine's tasks under the launch guard and returns when they are done.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "gui/painters/geometryrules.h"
#include "kit/imagebuffer.h"
#include "model/geometryshape.h"

#include <QSize>

#include <functional>

class CGeometry;
class CGeometryPainter;
class HDRPositionPicker;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    // The picture the canvas shows: a 16-bit RGB buffer and its size, null without one.
    using PictureSource = std::function<const unsigned short*(int* width, int* height)>;

    // Creates the 32 slots and connects them to the window (which may be null in tests);
    // mouse tracking on; Reset().
    explicit CGeometryLabel(CGeometryPainter* window);
    ~CGeometryLabel() override;

    CGeometryPainter* Window() const { return m_pWindow; }
    CGeometry* Geometry(unsigned slot) const { return slot < unsigned(kGeometrySlots) ? m_pSlots[slot] : nullptr; }
    void SetPictureSource(PictureSource source) { m_PictureSource = std::move(source); }
    // The size of the current picture; (0, 0) without one.
    QSize PictureSize() const;

    // Pulse phase 0, working size (0, 0), both frames cleared, all slots reset, display
    // buffer zero.
    void Reset();
    // The size of the picture the window works on; the view renders only while the
    // current result has exactly this size.
    void SetWorkingSize(const QSize& size) { m_WorkingSize = size; }
    QSize WorkingSize() const { return m_WorkingSize; }
    const Helper::SRangedRect<int>& GetFrame() const { return m_Frame; }
    const Helper::SRangedRect<int>& GetImageFrame() const { return m_ImageFrame; }
    // Lays the picture's frames for contents of cw x ch pixels whose view shows the picture
    // at the relative rectangle rel: image frame inside the 6-pixel margin, frame 6 pixels
    // wider, both with their edges as ranges.
    void PlaceFrames(int cw, int ch, const Helper::SRangedRectRel& rel);
    bool IsHittingFrame(const QPoint& pos) const;
    float BlinkPhase() const { return m_fBlinkPhase; }

    // What the window decides: its show flag, display mode and display strength (false,
    // 0 and 0.5 without a window).
    bool ShowGeometries() const;
    int DisplayMode() const;
    float DisplayStrength() const;

    // ---- counting ----
    unsigned GetNumGeometries() const;
    bool IsGeometryInUse() const { return GetNumGeometries() > 0; }
    unsigned GetUnusedGeometry() const;
    bool IsGeometryUnused() const { return GetUnusedGeometry() != GeometryRules::kNO_SLOT; }
    unsigned GetHighestUsedGeometry() const;
    unsigned GetSelectedGeometry() const;
    bool IsGeometrySelected() const { return GetSelectedGeometry() != GeometryRules::kNO_SLOT; }

    // ---- selection and editing (no signal of their own but SigSelectionChanged) ----
    void DeselectGeometries();
    void SelectGeometry(unsigned slot);
    void SelectOther(bool next);
    void AddGeometry(bool positive);
    void DuplicateSelectedGeometry();
    void DeleteSelectedGeometry();
    void InvertGeometry(unsigned slot);
    void InvertAll();
    void InvertSelectedGeometry();
    void MoveSelectedGeometry(const QPoint& delta);
    SGeometryData GetSelectedData() const;
    void SetSelectedData(const SGeometryData& data);

    // ---- hand-over with the operator's picker ----
    // Picker back to its defaults (redrawn), then all 32 slots written; nothing for null.
    void GetGeometries(HDRPositionPicker* picker) const;
    // All 32 slots read from the picker; nothing for null.
    void SetGeometries(const HDRPositionPicker* picker);

    // Adds ms to the pulse phase while a picture is shown.
    void OnTimer(float ms);
    // Renders the view of the current result with the shapes' shading and places the
    // handles; leaves the previous picture when anything is missing or the render refuses.
    void Update();
    // The pixels of the last render (tests and the benchmark read them).
    const Helper::CGrowingBuffer<unsigned int>& ViewBuffer() const { return m_ViewBuffer; }
    const float* DisplayBuffer() const { return m_fDisplay; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;

    CGeometryPainter* m_pWindow;
    float m_fBlinkPhase = 0.0f;
    QSize m_WorkingSize;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
    Helper::SRangedRect<int> m_Frame;
    Helper::SRangedRect<int> m_ImageFrame;
    CGeometry* m_pSlots[kGeometrySlots];
    float m_fDisplay[kGeometryFloats];
    PictureSource m_PictureSource;
};
