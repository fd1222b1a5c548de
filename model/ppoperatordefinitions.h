#pragma once
// Reader of the post-processing operator definitions: the built-in file
// ":/operators/PPOperators.xml" and the operator files of add-on packages.
//
// Each accepted <operator> element ("visible" exactly "1", "version" at most 3) becomes one
// catalogue definition: the operator's attributes and its controls, built kind by kind in a
// fixed order (all combos, geometries, sliders, lines, positions, splines, then colours, each
// kind in document order). A control whose own "visible"/"version" test fails keeps its place
// but is hidden. The first definition of a kernel wins: a later one (from the same or an
// add-on file) adds nothing. Texts stay untranslated; Translate() looks them up in the
// context "PPOperators.xml", whatever file they came from.

#include "model/operatortypes.h"

#include <QColor>
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QVector>

// One control element of an operator.
struct SPPControlDefinition {
    int32_t eKind = eSLIDER;  // EParameterType of the control
    bool bVisible = false;    // "visible" exactly "1" and "version" at most 3
    QString sTooltip;         // tool tip key (translation source text)
    QString sName;            // caption or picker title (translation source text)
    // slider
    QString sLow, sHigh;      // end labels (translation source texts)
    QString sUnit;            // not translated
    QString sStyle;           // groove colour stops (translation source text)
    int iMin = 0, iMax = 0;   // integer range; texture slots for a texture slider
    float fDefault = 0.0f;    // start position as a fraction of the range
    int iGrating = 0;         // quantisation step, 0 means 1
    bool bRadius = false;     // "isradius": the range follows the calculation quality
    bool bTexture = false;    // "hastexture": the value is a texture slot min..max
    // position
    unsigned uiPositionType = 0;
    float fX = 0.0f, fY = 0.0f;
    // line
    float fX1 = 0.0f, fY1 = 0.0f, fX2 = 0.0f, fY2 = 0.0f;
    // spline
    unsigned uiCategory = 0;   // 0 gradation presets, 1 effect presets
    unsigned uiDefault = 0;    // index of the default preset curve
    unsigned uiColorMode = 0;  // display colour mode of the curve
    // color
    float fR = 0.0f, fG = 0.0f, fB = 0.0f;

    // A slider's groove gradient: a style of at most one character means none.
    bool HasGrooveStyle() const { return sStyle.size() > 1; }
};

// One accepted operator element.
struct SPPOperatorDefinition {
    QString sName;             // display name (translation source text)
    QString sKernel;           // engine kernel name
    QString sType;             // "type" text as written
    int32_t eType = 0;         // type code 0..7 (an unknown type reads as 0)
    int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPanorama = false;
    QVector<SPPControlDefinition> controls;  // in build order (see above)

    // The catalogue template: kernel, effect id, translated display name, type, active,
    // flags and an empty parameter list.
    void ToTemplate(SOperator& out) const;
};

// Wall-clock sums of the reader's nine steps, in milliseconds, with their counts.
struct SPPReadTimes {
    enum EStep {
        eSTEP_INIT,
        eSTEP_BASE,
        eSTEP_COMBO,
        eSTEP_GEO,
        eSTEP_SLIDER,
        eSTEP_SPLINE,
        eSTEP_LINE,
        eSTEP_POS,
        eSTEP_COLOR,
        eSTEPS
    };
    double pdMs[eSTEPS] = {};
    int piCount[eSTEPS] = {};

    // Adds one counted item of a step.
    void Add(EStep step, double ms) { pdMs[step] += ms; ++piCount[step]; }
    // Adds time to an item already counted.
    void AddTime(EStep step, double ms) { pdMs[step] += ms; }
    // Step of a control kind.
    static EStep StepOfKind(int32_t kind);
    // The log lines: per step the nine-character label, the sum truncated to whole
    // milliseconds, " ms (", the count, ")"; then " total   " with the sum and " ms".
    QStringList LogLines() const;
    // Prints LogLines() on standard output.
    void Print() const;
};

class CPPOperatorDefinitions {
public:
    static const char* const RESOURCE_PATH;        // ":/operators/PPOperators.xml"
    static const char* const TRANSLATION_CONTEXT;  // "PPOperators.xml"
    static constexpr int MAX_VERSION = 3;
    static constexpr int TYPE_COUNT = 8;

    // Opens and parses a definitions file. False when it cannot be opened (the document is
    // then empty). A parse error prints "ERROR in <file name>: ..." and still returns true:
    // the document holds what was parsed and is read as it is.
    static bool LoadDocument(const QString& path, QDomDocument& document);

    // Reads one parsed document. Appends each accepted operator whose kernel is not in
    // `loadedKernels` to the result and its kernel to `loadedKernels`. Times the "init"
    // step of every operator element and the "base" step (template) of every accepted one
    // into `times` when given.
    static QVector<SPPOperatorDefinition> ReadDocument(const QDomDocument& document,
                                                       QStringList& loadedKernels,
                                                       SPPReadTimes* times = nullptr);

    // Flags the engine texture slots "min".."max" of every texture slider as needed
    // (hidden sliders included; none when min exceeds max).
    static void FlagNeededTextures(const SPPOperatorDefinition& op);

    // Type code of a "type" text, -1 for an unknown one.
    static int TypeCode(const QString& type);
    // The item colour of a type code (0..7), and entry 8 for the panorama filter.
    static QColor TypeColor(int index);

    // True for a bare file name of an add-on operator file: not empty, no "/" or "\",
    // not "." or "..", no "..".
    static bool IsBareFileName(const QString& name);

    // Translation of a definition text; the text itself when untranslated.
    static QString Translate(const QString& sourceText);
};
