// The two control rows of the geometry painter: the sliders of the selected shape above the
// canvas (roundness, sharpness, strength) and the buttons below it (reset, add, invert,
// duplicate, delete, the display mode with its strength menu, select next and previous,
// finish). GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"

#include <QPoint>

#include <functional>

class CGeometryPainter;
class CShortcutHelper;
class HDRSlider;
class QAction;
class QButtonGroup;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QShortcut;

namespace GUI
{
class CContextMenuPushButton;
}

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter* window);

    // The sliders work only while a shape is selected.
    void Update();
    // All three sliders to 0.5.
    void ResetsDialogControls();
    // Selected shape -> sliders (toSliders) or sliders -> selected shape; nothing without a
    // selection.
    void SyncSliderControls(bool toSliders);

    HDRSlider* RoundnessSlider() const { return m_pRoundness; }
    HDRSlider* SharpnessSlider() const { return m_pSharpness; }
    HDRSlider* StrengthSlider() const { return m_pStrength; }

signals:
    // The canvas renders anew; the operator is not touched.
    void SigUpdate();
    // The picker is written and the operator runs.
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    void CreateControls(QHBoxLayout* layout);
    HDRSlider* CreateSlider(QHBoxLayout* layout, const QString& title, const QString& left, const QString& right,
                            const char* tooltipKey);

    CGeometryPainter* m_pWindow;
    HDRSlider* m_pRoundness = nullptr;
    HDRSlider* m_pSharpness = nullptr;
    HDRSlider* m_pStrength = nullptr;
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    enum EDisplayMode
    {
        eDISPLAY_NONE = 0,
        eDISPLAY_SELECTED = 1,
        eDISPLAY_ALL = 2
    };

    explicit CGePaBottomControls(CGeometryPainter* window);

    // Buttons enabled as the shapes allow.
    void Update();
    // Display none.
    void ResetsDialogControls();
    void AddGeometry(bool positive);
    // The strength menu at the global position, opening upward.
    void GeometryContextMenu(const QPoint& rPos);
    void CreateShortcuts(CShortcutHelper* helper);
    void EnableShortcuts(bool on);

    int DisplayMode() const { return m_iDisplayMode; }
    float DisplayStrength() const { return m_fDisplayStrength; }

    QPushButton* ResetButton() const { return m_pReset; }
    QPushButton* FinishButton() const { return m_pFinish; }
    QPushButton* AddPositiveButton() const { return m_pAddPositive; }
    QPushButton* AddNegativeButton() const { return m_pAddNegative; }
    QPushButton* InvertSelectedButton() const { return m_pInvertSelected; }
    QPushButton* DuplicateButton() const { return m_pDuplicate; }
    QPushButton* DeleteButton() const { return m_pDelete; }
    QPushButton* InvertAllButton() const { return m_pInvertAll; }
    GUI::CContextMenuPushButton* DisplayButton(int id) const
    {
        return id >= 0 && id < 3 ? m_pDisplay[id] : nullptr;
    }
    QPushButton* SelectNextButton() const { return m_pSelectNext; }
    QPushButton* SelectPreviousButton() const { return m_pSelectPrevious; }

    // Seam for tests: runs the strength menu at a global position and returns the chosen
    // action (QMenu::exec when empty).
    static std::function<QAction*(QMenu& menu, const QPoint& pos)> s_MenuRun;

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, const QPoint& rPos);

private:
    void CreateControls(QHBoxLayout* layout);
    QPushButton* CreateIconButton(QHBoxLayout* row, QPushButton* button, const char* icon, const char* tooltipKey);

    CGeometryPainter* m_pWindow;
    bool m_bShortcutsCreated = false;
    float m_fDisplayStrength = 0.5f;
    int m_iDisplayMode = eDISPLAY_NONE;
    QPushButton* m_pReset = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pAddPositive = nullptr;
    QPushButton* m_pAddNegative = nullptr;
    QPushButton* m_pInvertSelected = nullptr;
    QPushButton* m_pDuplicate = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pInvertAll = nullptr;
    GUI::CContextMenuPushButton* m_pDisplay[3] = {};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QPushButton* m_pSelectNext = nullptr;
    QPushButton* m_pSelectPrevious = nullptr;
    QShortcut* m_pDeleteShortcut = nullptr;
    QShortcut* m_pSelectShortcuts[2] = {};
    QShortcut* m_pDisplayShortcuts[3] = {};
};
