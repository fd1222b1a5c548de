// The RAW adjustment window's value descriptors: for every control which item it fills,
// which value it edits, from which image side on it is offered, its display range and
// default and its texts; and the three tables (77 sliders, 3 spin boxes, 2 check boxes)
// that together cover the 80 values and the two switches once each. Plain value records,
// built once with the window's value container; GUI thread.
#pragma once

#include "model/rawadjustgroups.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

struct SRawModuleValueDescBase
{
    int eItem = -1;          // CRawModuleGroupData::EItem, -1 none
    int iMinImageSize = -1;  // smallest side of the series' pictures; -1 or 0: always

    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(int item, int minImageSize) : eItem(item), iMinImageSize(minImageSize) {}
    // Enters the descriptor's value as active; nothing for spacers and custom controls.
    virtual void SetValueActive() const {}
    // Whether a series whose smaller full-size side is `side` (0: no series) meets the
    // minimum side.
    bool IsSizeSatisfied(int side) const { return iMinImageSize <= 0 || side >= iMinImageSize; }
};

template <typename E>
struct SRawModuleValueDesc : SRawModuleValueDescBase
{
    int eValue = -1;  // the value edited (E), -1 none

    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int item, int minImageSize, E value)
        : SRawModuleValueDescBase(item, minImageSize), eValue(value)
    {
    }
    void SetValueActive() const override
    {
        if (eValue >= 0)
            CRawModuleContentManagement::sSetValueActive(static_cast<E>(eValue));
    }
    E Value() const { return static_cast<E>(eValue); }
};

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat>
{
    int iMin = 0, iMax = 0, iDefault = 0;

    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min,
                             int max, int def)
        : SRawModuleValueDesc(value), iMin(min), iMax(max), iDefault(def)
    {
    }
    int GetDefault() const { return iDefault; }
    // (default - minimum) / (maximum - minimum) clamped to 0..1; 0 for an empty range.
    float GetDefaultRel() const;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool>
{
    bool bDefault = false;

    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value, bool def)
        : SRawModuleValueDesc(value), bDefault(def)
    {
    }
    bool GetDefault() const { return bDefault; }
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc
{
    QString strGradient, strLabel, strTextLow, strTextHigh, strUnit, strToolTip;

    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min,
                         int max, int def, const QString& label, const QString& low,
                         const QString& high, const QString& unit, const QString& gradient,
                         const QString& toolTip)
        : SRawModuleValueFloatDesc(value, min, max, def), strGradient(gradient), strLabel(label),
          strTextLow(low), strTextHigh(high), strUnit(unit), strToolTip(toolTip)
    {
    }
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc
{
    QString strStyleSheet, strToolTip;

    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min,
                          int max, int def, const QString& styleSheet, const QString& toolTip)
        : SRawModuleValueFloatDesc(value, min, max, def), strStyleSheet(styleSheet),
          strToolTip(toolTip)
    {
    }
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc
{
    QString strLabel, strToolTip;

    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value, bool def,
                           const QString& label, const QString& toolTip)
        : SRawModuleValueBoolDesc(value, def), strLabel(label), strToolTip(toolTip)
    {
    }
};

struct SRawModuleSpacerDesc : SRawModuleValueDescBase
{
    SRawModuleSpacerDesc() : SRawModuleValueDescBase(CRawModuleGroupData::eITEM_SPACER, -1) {}
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase
{
    SRawModuleCustomControlDesc() = default;
    SRawModuleCustomControlDesc(int item, int minImageSize)
        : SRawModuleValueDescBase(item, minImageSize)
    {
    }
};

// Non-template base so that the containers can carry Qt's meta-object.
class CRawModuleDescContainerBase : public QObject
{
    Q_OBJECT
public:
    CRawModuleDescContainerBase() : QObject(nullptr) {}
};

template <typename D>
class CRawModuleDescContainer : public CRawModuleDescContainerBase
{
public:
    int GetCount() const { return m_List.size(); }
    // The descriptor at `index`; the empty descriptor outside the list.
    const D& Get(int index) const
    {
        return index >= 0 && index < m_List.size() ? m_List[index] : m_Default;
    }
    // The first descriptor for `item`, or null.
    const D* Find(int item) const
    {
        for (const D& d : m_List)
            if (d.eItem == item)
                return &d;
        return nullptr;
    }

protected:
    void Append(const D& d) { m_List.append(d); }

private:
    D m_Default;
    QVarLengthArray<D, 256> m_List;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

// The window's three tables, built in this order for the life of the window.
class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* parent = nullptr) : QObject(parent) {}
    CRawModuleSliderDescContainer m_Sliders;
    CRawModuleSpinBoxDescContainer m_SpinBoxes;
    CRawModuleCheckBoxDescContainer m_CheckBoxes;

    // A record holding every descriptor's default (relative defaults of sliders and spin
    // boxes, defaults of the check boxes).
    SRawModuleData DefaultData() const;
    // Enters every value, item and group of the three tables and the three custom controls
    // as available.
    void SetAllAvailable() const;
    // The activation pass: empties the active lists, then enters as active every available
    // item whose minimum side the series meets (smallerSide 0: no series), with its value
    // and group, and writes the status lines.
    void Activate(int smallerSide) const;
};
