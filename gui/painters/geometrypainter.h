// The geometry painter: the modal window in which the user confines one post-processing
// operator to up to 32 soft positive or negative shapes. Above the canvas three sliders set
// roundness, sharpness and strength of the selected shape; below it buttons add, invert,
// duplicate and delete shapes, choose what the canvas shades, select the next or previous
// shape and close the window. Every finished edit is written into the operator's geometry
// picker at once and re-runs the chain, so the window has no accept or cancel step. One
// window per process, registered as g_pGeometryPainter. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class CGePaBottomControls;
class CGePaTopControls;
class CGeometryLabel;
class CShortcutHelper;
class HDRPositionPicker;
class QEnterEvent;
class QLabel;
class QShortcut;
class QTimer;
class QVBoxLayout;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr int kTIMER_INTERVAL_MS = 100;
    static constexpr int kMoveShortcuts = 12;

    // The picture the canvas shows (the main window's current result).
    using PictureSource = std::function<const unsigned short*(int* width, int* height)>;

    // 0.8 of the screen, fixed; title, sliders, canvas, buttons; sets g_pGeometryPainter.
    explicit CGeometryPainter(QWidget* parent = nullptr);
    ~CGeometryPainter() override;

    void SetPictureSource(PictureSource source);

    // Opens the window modally for the picker's shapes with the operator's name as title.
    // False for a null picker (nothing shown) and for a close from outside; closing with
    // "Beenden" or the title bar keeps the edits and gives true.
    bool Show(HDRPositionPicker* picker, const QString& title);
    // Re-renders the canvas when the window is visible; returns whether it did.
    bool Refresh();
    // Canvas, sliders and buttons brought up to date, then a repaint.
    void Update();
    // The pointer is over the window: the overlay, the shading and the shortcuts work.
    bool ShowGeometries() const { return m_bShowGeometries; }
    // Display mode (0 none, 1 selected, 2 all) and strength of the canvas's shading.
    int DisplayMode() const;
    float DisplayStrength() const;

    // Keys of the "GeometryPainter" group: moveLeft/Right/Up/Down plain, with Shift and with
    // Ctrl (1, 5 and 10 pixels), then the buttons' keys; all created blocked.
    void CreateShortcuts(CShortcutHelper* helper);
    void EnableShortcuts(bool on);
    void ResetsDialogControls();

    HDRPositionPicker* Picker() const { return m_pPicker; }
    CGeometryLabel* Canvas() const { return m_pCanvas; }
    QLabel* TitleLabel() const { return m_pTitle; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    QShortcut* MoveShortcut(int index) const
    {
        return index >= 0 && index < kMoveShortcuts ? m_pMoveShortcuts[index] : nullptr;
    }
    QTimer* BlinkTimer() const { return m_pTimer; }

    // The clock of the pulse ticks in milliseconds (RZ_UI_GetActualTime); tests step it.
    static double (*s_Clock)();

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iIdx);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateTimer();
    void CreateTitle(QVBoxLayout* layout);
    void CreateImage(QVBoxLayout* layout);
    void StartTimer();
    void StopTimer();

    QSize m_WindowSize;
    double m_dLastTick = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bShowGeometries = false;
    HDRPositionPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pCanvas = nullptr;
    QLabel* m_pTitle = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    QShortcut* m_pMoveShortcuts[kMoveShortcuts] = {};
    QTimer* m_pTimer = nullptr;
};

// The geometry painter; null until it is created.
extern CGeometryPainter* g_pGeometryPainter;
