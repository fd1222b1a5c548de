// The RAW window's exposure strip: one developed thumbnail per real exposure of the series
// (synthetic ones are left out), the master flagged and selected first; a click chooses the
// exposure of the large preview. Thumbnails share the preview thread one at a time and
// start only while visible. Shown only for more than one real exposure. GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "gui/raw/rawmodulelabel.h"

#include <QGroupBox>
#include <QVector>

class CRawModuleExposure;
class QLabel;
class QSignalMapper;
class QVBoxLayout;

class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    explicit CRawModuleExposureLabel(CRawModuleExposure* pParent);
    void Init();
    void Exit() { setPixmap(QPixmap()); }
    // Marks the thumbnail pending with calculate; starts a pending one only while visible.
    void Update(bool calculate, const SRawModuleData& values);

    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

protected:
    void paintEvent(QPaintEvent* event) override;
    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override { return &g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam&) override {}

private:
    void DrawSelectedFrame(QPainter& painter);

    CRawModuleExposure* m_pEntry;
};

class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    explicit CRawModuleExposure(QWidget* pParent);
    void Init();
    void Exit() { m_pLabel->Exit(); }
    void SetMaster(bool master) { m_bMaster = master; }
    void SetSourceIdx(unsigned int index) { m_uiSourceIdx = index; }
    void Select(bool selected) { m_bSelected = selected; }
    bool IsSelected() const { return m_bSelected; }
    bool IsMaster() const { return m_bMaster; }
    unsigned int GetSourceIdx() const { return m_uiSourceIdx; }
    bool NeedsCalc() const { return m_pLabel->NeedsCalc(); }
    void Update(bool calculate, const SRawModuleData& values) { m_pLabel->Update(calculate, values); }
    // Title: the file name shortened to the box width; tooltip: the whole name.
    void UpdateTitle();
    CRawModuleExposureLabel* Label() const { return m_pLabel; }
    QLabel* MasterLabel() const { return m_pMasterLabel; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_bSelected = false;
    bool m_bMaster = false;
    unsigned int m_uiSourceIdx = static_cast<unsigned int>(-1);
    CRawModuleExposureLabel* m_pLabel = nullptr;
    QLabel* m_pMasterLabel = nullptr;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(QWidget* pParent);
    // One entry per real exposure of the current series; the master selected.
    void Init();
    void Exit();
    // Only while visible: every entry's thumbnail (calculate = bit 1 of the window's flags).
    void Update(bool calculate, const SRawModuleData& values);
    void SelectExposure(int index);
    void DeselectAll();
    int GetSelectedExposureIdx() const;
    int GetSelectedExposureSourceIdx() const;
    int GetNumExposures() const { return m_Entries.size(); }
    int GetNumNeedsCalc() const;
    CRawModuleExposure* Entry(int i) const { return m_Entries.value(i); }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AdjustScrollAera();

    QVBoxLayout* m_pLayout = nullptr;
    QSignalMapper* m_pMapper = nullptr;
    QVector<CRawModuleExposure*> m_Entries;
};
