// Clickable framed thumbnails of the exposure list, the preset tiles and the undo timeline:
// a picture label that can be checked by clicking, styled with the interface colours.
// GUI thread only.
#pragma once

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // When checkable: applies the checked or unchecked style and stores the state;
    // otherwise nothing.
    void SetChecked(bool checked);
    bool IsChecked() const { return m_bChecked; }
    // Sets the checked (outset border of border width + 2, selection colour) or unchecked
    // style (1-pixel gradient border) without changing the state.
    void UpdateStyle(bool checked);
    void SetFixedSize(int width, int height);

    // Off: SetChecked does nothing, a click only emits clicked().
    void SetCheckable(bool checkable) { m_bCheckable = checkable; }
    bool IsCheckable() const { return m_bCheckable; }
    // On: clicking a checked label leaves it checked.
    void SetStayChecked(bool stayChecked) { m_bStayChecked = stayChecked; }
    bool IsStayChecked() const { return m_bStayChecked; }
    // On: mouse presses are ignored entirely (no signal, no state change).
    void SetIgnoreMousePress(bool ignore) { m_bIgnoreMousePress = ignore; }
    bool IsIgnoringMousePress() const { return m_bIgnoreMousePress; }
    void SetBorderWidth(int width) { m_iBorderWidth = width; }
    int BorderWidth() const { return m_iBorderWidth; }

signals:
    void clicked();
    void doubleClicked();
    // The mouse entered / left the label (the batch window's hover preview follows them).
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Emit entered() / left(), then the plain widget handling.
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    bool m_bChecked = false;
    bool m_bCheckable = true;
    bool m_bStayChecked = false;
    bool m_bIgnoreMousePress = false;
    int m_iBorderWidth = 2;
};

// The narrow weight-colour field beside an exposure: emits clicked() on every press and
// never changes its state or style by itself.
class HDRExposureLabelWeightColor : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabelWeightColor(QWidget* parent = nullptr,
                                         Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
