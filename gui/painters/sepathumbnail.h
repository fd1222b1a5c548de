// Picture buttons of the selective painter: CSePa_Thumbnail shows a composite picture or a
// texture of the engine's texture registry as its icon (an empty one shows nothing or a
// grey checkerboard); CSePa_TextureThumbnail adds five small overlay buttons drawn into
// the icon (open and close the extra buttons, load, save, delete the slot's texture), each
// a CSePa_ThumbnailButton that paints itself into its thumbnail and handles the mouse
// events the thumbnail passes on. GUI thread only.
#pragma once

#include "gui/kit/GUI_button.h"
#include "kit/helpertypes.h"
#include "kit/imagebuffer.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QVector>

class CSePa_TextureThumbnail;
class QMouseEvent;
class QPainter;

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT

public:
    // What a thumbnail is to show.
    struct SIconParam
    {
        bool bSelected = false;       // selection frame around a texture icon
        bool bUserTexture = false;    // the slot holds a texture of the user
        int iTextureIdx = -1;         // texture registry slot, -1 none
        Helper::SImageMetric Image;   // 16-bit RGB picture, reset for none

        SIconParam() = default;
        SIconParam(bool selected, bool user, int slot, const Helper::SImageMetric& image)
            : bSelected(selected), bUserTexture(user), iTextureIdx(slot), Image(image)
        {
        }
        void Reset() { *this = SIconParam(); }
    };

    enum EKind
    {
        KIND_NONE_YET = 0,
        KIND_EMPTY = 1,
        KIND_CHECKERBOARD = 2,
        KIND_IMAGE = 3,
        KIND_TEXTURE = 4,
    };

    // Scratch buffers shared by every thumbnail; grown on demand, emptied when any
    // thumbnail is destroyed.
    static Helper::CRGB48Buffer sRGB48BUFFER;
    static Helper::CARGB32Buffer sARGB32BUFFER;

    CSePa_Thumbnail(bool checkerboard, QWidget* parent = nullptr);
    ~CSePa_Thumbnail() override;

    // At least 20 x 20; the icon is 10 pixels smaller each way. A side below 1 is ignored.
    void SetFixedSize(const Helper::CSize& size);
    // Shows the picture of param (a valid one; else Clear).
    void SetImage(const SIconParam& param);
    // Shows the texture of param's slot (not negative; else Clear).
    void SetTexture(const SIconParam& param);
    // Empty: the checkerboard when built with it, else no icon.
    void Clear();
    const SIconParam& IconParam() const { return m_IconParam; }
    int ShownKind() const { return m_iShownKind; }
    // The icon's rectangle inside the button: from (5, 5), icon width by icon height.
    QRect GetIconRect() const;
    // The last icon picture rendered (for tests and the screenshot).
    const QImage& IconImage() const { return m_IconImage; }

protected:
    void SetIcon();
    void SetImage();
    void SetTexture();
    void SetCheckerboard();

private:
    void TakeIcon(const QImage& image);

    SIconParam m_IconParam;
    bool m_bCheckerboard;
    int m_iShownKind = KIND_NONE_YET;
    int m_iRequestedKind = KIND_NONE_YET;
    QImage m_IconImage;
};

// One overlay button of a texture thumbnail. Not a widget: its thumbnail paints it and
// hands it the mouse events.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT

public:
    enum EState
    {
        STATE_NORMAL = 0,
        STATE_HOVERED = 1,
        STATE_PRESSED = 2,
    };

    CSePa_ThumbnailButton(CSePa_TextureThumbnail* owner, bool delayed);

    // s x s at (0, 0); the icon inset by max(0, (s - 20) / 2) on every side.
    void SetSize(int size);
    void SetPosition(const QPoint& position);
    void SetEnable(bool enable) { m_bEnabled = enable; }
    void SetIcon(const QIcon& icon) { m_Icon = icon; }
    void SetToolTip(const QString& text) { m_strToolTip = text; }
    // A delayed button appears only after its timer ran; hiding stops the timer.
    void SetVisible(bool visible);
    bool IsHitting(const QPoint& point) const { return m_OuterRect.contains(point); }
    bool IsVisible() const { return m_bVisible; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsWaiting() const { return m_Timer.isActive(); }
    int State() const { return m_iState; }
    int InnerMargin() const { return m_iInnerMargin; }
    const QRect& OuterRect() const { return m_OuterRect; }
    const QRect& IconRect() const { return m_IconRect; }
    const QString& ToolTip() const { return m_strToolTip; }
    void Repaint();
    void HandleMousePosition(const QPoint& point);

    // Event handling passed on by the thumbnail; a press it takes is accepted.
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void Leave();
    void Paint(QPainter& painter) const;

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    void ShowToolTip(bool show);
    void SetState(int state);

    CSePa_TextureThumbnail* m_pOwner;
    bool m_bDelayed;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    bool m_bToolTipShown = false;
    int m_iInnerMargin = 0;
    QIcon m_Icon;
    QString m_strToolTip;
    QRect m_OuterRect;
    QRect m_IconRect;
    int m_iState = STATE_NORMAL;
    QTimer m_Timer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT

public:
    enum EButton
    {
        BUTTON_OPEN = 0,
        BUTTON_CLOSE = 1,
        BUTTON_LOAD = 2,
        BUTTON_SAVE = 3,
        BUTTON_DELETE = 4,
    };

    CSePa_TextureThumbnail(bool checkerboard, QWidget* parent = nullptr);
    ~CSePa_TextureThumbnail() override;

    // Sizes and places the five buttons for the current icon (on every show and resize).
    void SetControls();
    // Buttons 0..3 enabled; the delete button only while the slot holds a user texture.
    void UpdateControls();
    void SetButtonsVisible(bool visible);
    CSePa_ThumbnailButton* Button(int idx) const { return m_Buttons.value(idx); }
    // Button side for an icon: an even number 10..24 near a third of its shorter side.
    static int sButtonSize(const QSize& icon);

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QVector<CSePa_ThumbnailButton*> m_Buttons;
};
