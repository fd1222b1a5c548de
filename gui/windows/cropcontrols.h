// The three control rows of the crop window: the top row (aspect ratio list, A:B fields,
// helper lines, centre marking, spiral flips), the caption row (result window only) and the
// bottom row (reset, accept, cancel). Every handler writes its change straight into the
// shared crop record and asks the window to update through SigUpdate (flags of
// CCropWindow::Update). GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "model/croprecord.h"

#include <QVector>
#include <QWidget>

class CCropWindow;
class QButtonGroup;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace GUI
{
class CComboBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

class CCropTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // Order of the ratios in the aspect list and their descriptions (parts joined by
    // strDESC_SEPARATOR, each part translated in the context "CCropTopControls").
    static const CAspectRatio::ERatios peASPECT_ITEM_RATIO[CAspectRatio::kRatioCount];
    static const char* const pstrASPECT_ITEM_DESC[CAspectRatio::kRatioCount];
    static const char* const strDESC_SEPARATOR;

    explicit CCropTopControls(CCropWindow* window);

    void CreateControls(QHBoxLayout* layout);
    // Builds the aspect list once (after construction or Reset(true)): every ratio on a
    // large-enough picture, with a separator before each family, else only the free one.
    void SetUpAspectRatios();
    void UpdateControls(bool moveFocus);
    void SyncData(const SCropData& data);
    void Reset(bool resetAspectList);

    // For the window's tests.
    GUI::CComboBox* AspectList() const { return m_pAspectList; }
    QDoubleSpinBox* FieldA() const { return m_pValueA; }
    QDoubleSpinBox* FieldB() const { return m_pValueB; }
    QPushButton* AspectResetButton() const { return m_pAspectReset; }
    GUI::CPushButton* FlipXButton() const { return m_pFlipX; }
    GUI::CPushButton* FlipYButton() const { return m_pFlipY; }
    GUI::CPushButton* CenterButton() const { return m_pCenter; }
    GUI::CPushButton* HelperButton(int id) const { return id >= 0 && id < 4 ? m_pHelper[id] : nullptr; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnAspectReset();
    void OnAspectSelected(int index);
    void OnAspectValueChanged(int which);
    void OnHelperChanged(int id);
    void OnEnableCenter(bool on);
    void OnHelperFlipX(bool on);
    void OnHelperFlipY(bool on);

private:
    QDoubleSpinBox* CreateValueField(const char* tooltip);

    CCropWindow* m_pWindow;
    QPushButton* m_pAspectReset = nullptr;
    GUI::CPushButton* m_pCenter = nullptr;
    GUI::CPushButton* m_pFlipX = nullptr;
    GUI::CPushButton* m_pFlipY = nullptr;
    GUI::CComboBox* m_pAspectList = nullptr;
    QLabel* m_pColon = nullptr;
    QButtonGroup* m_pHelperGroup = nullptr;
    QDoubleSpinBox* m_pValueA = nullptr;
    QDoubleSpinBox* m_pValueB = nullptr;
    GUI::CPushButton* m_pHelper[4] = {nullptr, nullptr, nullptr, nullptr};
    QVector<CAspectRatio::ERatios> m_Ratios;  // offered ratios
    QVector<int> m_RatioEntries;              // their positions in the list
    bool m_bListBuilt = false;
};

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow* window);

    void CreateControls(QHBoxLayout* layout);
    void SyncData(const SCropData& data);
    void Reset();

    GUI::CLineEdit* CaptionField() const { return m_pCaption; }
    GUI::CPushButton* BackgroundButton() const { return m_pBackground; }
    QPushButton* PositionButton(int id) const { return id == 0 ? m_pBottom : (id == 1 ? m_pTop : nullptr); }
    QPushButton* SizeButton(int id) const { return id >= 0 && id < 3 ? m_pSize[id] : nullptr; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSubTitleChanged(const QString& text);
    void OnPositionChanged(int id);
    void OnSizeChanged(int id);
    void OnBackgroundChanged(bool on);

private:
    CCropWindow* m_pWindow;
    GUI::CLineEdit* m_pCaption = nullptr;
    GUI::CPushButton* m_pBackground = nullptr;
    QPushButton* m_pBottom = nullptr;
    QPushButton* m_pTop = nullptr;
    QPushButton* m_pSize[3] = {nullptr, nullptr, nullptr};
};

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow* window);

    void CreateControls(QHBoxLayout* layout);
    void CreateControlsA(QHBoxLayout* layout);  // result: "Speichern", "Abbrechen"
    void CreateControlsB(QHBoxLayout* layout);  // series: "Übernehmen", "Abbrechen"
    // The series window's apply button waits for a selection.
    void UpdateControls();

    QPushButton* ApplyButton() const { return m_pApply; }
    QPushButton* AcceptButton() const { return m_pAccept; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    void AddAcceptAndCancel(QHBoxLayout* layout, const QString& accept, const QString& acceptTip,
                            const QString& cancelTip);

    CCropWindow* m_pWindow;
    QPushButton* m_pApply = nullptr;   // series window only
    QPushButton* m_pAccept = nullptr;
    QPushButton* m_pCancel = nullptr;
};
