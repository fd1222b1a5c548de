#pragma once
// Reader of the fusion operator definitions ":/operators/HDROperators.xml".
//
// The fusion operators offered by the fusion dock are not compiled into code: each one is
// an <operator> element naming an engine weight kernel and listing up to 11 <parameter>
// elements. A parameter's position inside its operator (0..n-1, document order) is its
// slot: the row of the FusionParameterBlock that receives its slider value. The "order"
// attribute only decides where its slider sits on the operator's page.
//
// The reader keeps the texts untranslated (they are translation source texts in the
// context "HDROperators.xml"); Translate() looks them up.

#include "engine/core/RZ_types.h"
#include "engine/fusion/RZ_hdrdata.h"
#include "model/operatortypes.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// One <parameter> element, attributes converted as the definitions format reads them.
struct SHDROperatorParameter {
    bool bVisible = false;  // "visible" is exactly "1"
    int iOrder = 0;         // display position on the page (ascending)
    QString sType;          // only "slider" produces a control
    QString sStyle;         // groove gradient stops (translation source text)
    QString sTooltip;       // tool tip key (translation source text)
    QString sName;          // caption (translation source text)
    QString sLow;           // label at the low end (translation source text)
    QString sHigh;          // label at the high end (translation source text)
    QString sUnit;          // unit, not translated ("px", "%" or " ")
    int iMin = 0;           // integer range of the slider
    int iMax = 0;
    float fDefault = 0.0f;  // start and reset value, normalised to 0..1 over min..max
    int iGrating = 0;       // quantisation step; 0 means none (step 1)

    // True when the parameter becomes a slider: visible and of type "slider".
    bool IsSlider() const;
};

// One accepted <operator> element.
struct SHDROperator {
    int iVersion = 0;
    QString sName;          // display name (translation source text)
    QString sKernel;        // engine kernel name, not translated
    int iWhiteOpacity = 0;  // alpha 0..255 of the white background of the list row
    // Parameters by slot (document order), at most HDR_OPERATOR_MAX_SLOTS.
    QVector<SHDROperatorParameter> parameters;
};

// Rows of the fusion parameter block: an operator has at most this many parameter slots.
constexpr int HDR_OPERATOR_MAX_SLOTS = RZ_FUSION_PARAMETER_ROWS;
static_assert(HDR_OPERATOR_MAX_SLOTS == RZ_MAX_PARAMETER, "one parameter slot per kernel row");
// Operators with a version above this are left out (made for a later program version).
constexpr int HDR_OPERATOR_MAX_VERSION = 300;

class CHDROperatorDefinitions {
public:
    enum EResult {
        eOK = 0,
        eOPEN_FAILED = 1,  // the file or resource could not be opened (no message)
        ePARSE_ERROR = 2   // the XML is malformed (one line on standard output)
    };

    // Path of the definitions compiled into the program.
    static const char* const RESOURCE_PATH;
    // Translation context of every translated text of the definitions.
    static const char* const TRANSLATION_CONTEXT;

    // Reads the definitions from a file or resource path (the built-in resource by default).
    // Replaces whatever was read before; on failure the list is empty.
    EResult Load(const QString& path = QString::fromLatin1(RESOURCE_PATH));
    // Reads definitions from XML text in memory (same rules as Load).
    EResult LoadFromData(const QByteArray& xml);

    // Accepted operators in document order; index = operator row of the fusion dock.
    const QVector<SHDROperator>& Operators() const { return m_vOperators; }
    int Count() const { return m_vOperators.size(); }
    // Row of the first accepted operator with this kernel name, -1 when there is none.
    int FindKernel(const QString& kernel) const;

    // Parser message of the last failed read ("" after a successful one), with the
    // line and column of the fault for a parse error.
    const QString& ErrorMessage() const { return m_sError; }
    int ErrorLine() const { return m_iErrorLine; }
    int ErrorColumn() const { return m_iErrorColumn; }

    // Slots of the operator's sliders in display order: ascending "order", equal orders in
    // slot order; parameters that are hidden, not sliders, or whose order lies outside
    // 0..n-1 are left out.
    static QVector<int> SliderSlotsInDisplayOrder(const SHDROperator& op);

    // The slider position a slider holds after being set to the normalised value x:
    // value = min + trunc((max - min + 1) x) held inside min..max (and rounded to the
    // grating), returned as (value - min) / (max - min). 0 for an empty range.
    static float SliderPosition(const SHDROperatorParameter& parameter, float x);

    // The fusion parameter block an operator starts with: all rows cleared, then element 0
    // of every slot that has a slider set to the slider position of its default.
    static void DefaultParameterBlock(const SHDROperator& op, FusionParameterBlock& block);

    // The operator as a plain operator record: kernel name, its hash, translated display
    // name and one slider parameter per slot holding the default block value (0 for slots
    // without a slider).
    static void ToOperator(const SHDROperator& op, SOperator& out);

    // Translation of a source text of the definitions; the text itself when untranslated.
    static QString Translate(const QString& sourceText);
    // Key of the hover tool tip of an operator: "tooltip " + kernel name.
    static QString KernelTooltipKey(const QString& kernel);

private:
    EResult Parse(const QByteArray& xml);

    QVector<SHDROperator> m_vOperators;
    QString m_sError;
    int m_iErrorLine = 0;
    int m_iErrorColumn = 0;
};
