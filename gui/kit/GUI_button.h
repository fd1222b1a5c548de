// Buttons of the widget kit and the containers that switch among controls:
// - CPushButton: modified border, a separate icon for the disabled state, switchable
//   tooltips, hover signals, and a wheel that passes through a disabled button;
// - CContextMenuPushButton: reports context-menu requests with an id;
// - COpacityPushButton: a push button painted with an opacity;
// - CButtonGroup: an exclusive group of checkable kit buttons identified by ids;
// - CSliderHideCapsule, CPushButtonHideCapsule: stacks that keep the room of a set of
//   controls while showing one of them or none.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QPushButton>
#include <QStackedWidget>
#include <QVector>

#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_widgetbase.h"

namespace GUI
{

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    CPushButton(QWidget* parent, bool wheelPassThrough);
    CPushButton(const QString& text, QWidget* parent, bool wheelPassThrough);
    CPushButton(const QIcon& icon, const QString& text, QWidget* parent, bool wheelPassThrough);

    void Construct(bool wheelPassThrough);

    // Icons for the enabled and the disabled state (a null disabled icon uses the icon);
    // they take effect at the next show or change of the enabled state.
    void SetIcon(const QIcon& icon, const QIcon& disabledIcon);
    void UtilizeIcon();

    void SetTooltipEnabled(bool enabled);
    void SetModifiedColor(const QColor& color);  // stores only
    // Modified style (a border in the modified colour) on or off.
    void SetModified(bool modified);
    void SetChecked(bool checked, bool suppressSignals);

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* event) override;

private:
    bool m_bWheelPassThrough = false;
    bool m_bTooltipsEnabled = true;
    QColor m_ModifiedColor = QColor(Qt::red);
    QIcon m_Icon;
    QIcon m_DisabledIcon;
};

class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent);

    // -1: no context menu.
    void SetContextMenuId(int id);
    // Offer the context menu only while the button is checked.
    void SetCheckedOnly(bool checkedOnly);

signals:
    void SigContextMenu(int id, QPoint globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iContextMenuId = -1;
    bool m_bCheckedOnly = false;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Exclusive group of checkable kit buttons; the "enabled" button is the checked one.
// Buttons are owned by their Qt parents, not by the group.
class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    struct SButtonDesc
    {
        CPushButton* pButton = nullptr;
        int iId = -1;
    };

    // allowUncheck: whether a click may leave the group without a checked button.
    CButtonGroup(bool allowUncheck, QObject* parent);

    // Ignored for a null button, a negative id, a button already in the group or a used id.
    void AddButton(CPushButton* button, int id);

    void SetEnabledButtonById(int id, bool suppressSignals);
    void SetEnabledButtonByIdx(int index, bool suppressSignals);
    int GetEnabledIdx() const;  // first checked button, -1 when none
    int GetEnabledId() const;   // its id, -1 when none

    void SetEnabled(bool enabled);
    void SetVisible(bool visible);

    int FindButtonById(int id) const;
    int FindButtonByPtr(CPushButton* button) const;
    bool IsIndexValid(int index) const;

    void UpdateButtonStatesByIdx(int index);
    void UpdateButtonStatesById(int id);

signals:
    void SigButtonPressed(int id);

public slots:
    void OnButtonClicked();

private:
    bool m_bAllowUncheck;
    QVector<SButtonDesc> m_Buttons;
};

// Stack of controls of type T: page 0 is an empty placeholder with the size limits of the
// first control, control i is page i + 1. Showing one control or none never changes the
// room the capsule takes.
template <typename T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* parent) : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    virtual void ActivateObject(int index, bool active) = 0;
    virtual bool IsObjectActive(int index) const = 0;

    // Adds a control (it becomes a child of the capsule); returns its index, -1 for null.
    int AddObject(T* object)
    {
        if (!object)
            return -1;
        if (!m_Objects.contains(object)) {
            if (count() == 0) {
                setSizePolicy(object->sizePolicy());
                setMinimumSize(object->minimumSize());
                setMaximumSize(object->maximumSize());
                QWidget* placeholder = new QWidget(this);
                placeholder->setAttribute(Qt::WA_NoSystemBackground);
                placeholder->setAttribute(Qt::WA_TranslucentBackground);
                placeholder->setSizePolicy(object->sizePolicy());
                placeholder->setMinimumSize(object->minimumSize());
                placeholder->setMaximumSize(object->maximumSize());
                placeholder->setVisible(true);
                addWidget(placeholder);
            }
            m_Objects.append(object);
            object->setVisible(true);
            addWidget(object);
        }
        return m_Objects.indexOf(object);
    }

    // Activates and shows the control at index and deactivates all others; an invalid
    // index (typically -1) shows the empty placeholder.
    void ShowObject(int index)
    {
        for (int j = 0; j < m_Objects.size(); ++j)
            if (IsObjectActive(j) != (j == index))
                ActivateObject(j, j == index);
        const int page = (index >= 0 && index < m_Objects.size()) ? index + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

    int NumObjects() const { return m_Objects.size(); }
    T* GetObject(int index) const
    {
        return (index >= 0 && index < m_Objects.size()) ? m_Objects[index] : nullptr;
    }

protected:
    QVector<T*> m_Objects;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
    Q_OBJECT
public:
    explicit CSliderHideCapsule(QWidget* parent);

    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
    Q_OBJECT
public:
    explicit CPushButtonHideCapsule(QWidget* parent);

    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

}  // namespace GUI
