/*
 * Turns operator XML into catalogue definitions. LoadDocument opens and parses one file.
 * ReadDocument walks its operator elements, builds one SPPOperatorDefinition per new kernel and
 * fills its controls through readControl, kind by kind in kBuildOrder. The caller's loadedKernels
 * list is shared across ReadDocument calls, so whichever document is read first keeps a kernel
 * that both define. An optional SPPReadTimes collects per-step timings, and the other helpers map
 * type texts to codes and tints, flag texture slots and check add-on file names.
 */
#include "model/ppoperatordefinitions.h"

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_system.h"
#include "model/operatordefinitions.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

using namespace OperatorDefinitions;

const char* const CPPOperatorDefinitions::RESOURCE_PATH = ":/operators/PPOperators.xml";
const char* const CPPOperatorDefinitions::TRANSLATION_CONTEXT = "PPOperators.xml";

namespace {

// Indexed by type code: TypeCode returns a name's position here, so this order fixes the codes
// 0..7 and the rows of kTypeColors follow it.
const char* const kTypeNames[CPPOperatorDefinitions::TYPE_COUNT] = {
    "tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork", "mask"};

// Item tints (red, green, blue, alpha) of the eight types; the ninth marks the panorama
// filter.
const int kTypeColors[CPPOperatorDefinitions::TYPE_COUNT + 1][4] = {
    {255, 127, 57, 28}, {248, 255, 57, 28}, {118, 255, 57, 28},
    {57, 255, 211, 28}, {57, 99, 255, 28},  {187, 57, 255, 28},
    {255, 57, 178, 28}, {128, 128, 128, 28}, {128, 128, 128, 28}};

// Control kinds in the order the reader builds them, with their element names.
struct SKindElement {
    int32_t eKind;
    const char* element;
};
// Outer order of ReadDocument's control loop; reordering it changes the position of every control
// in each operator's list.
const SKindElement kBuildOrder[] = {{eCOMBO, "combo"},   {eGEO, "geometry"},
                                    {eSLIDER, "slider"}, {eLINE, "line"},
                                    {ePOS, "position"},  {eSPLINE, "spline"},
                                    {eCOLOR, "color"}};

// Indexed by SPPReadTimes::EStep, so the labels follow the enum's order (spline before line), not
// kBuildOrder; all are nine characters wide so the LogLines columns line up.
const char* const kStepLabels[SPPReadTimes::eSTEPS] = {
    " init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
    " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};

// Fills the shared fields, then only those of its own kind; other kinds' fields keep their
// defaults, and eCOMBO and eGEO read nothing more. A control failing the acceptance test is still
// returned with bVisible false, so it keeps its position.
SPPControlDefinition readControl(const QDomElement& e, int32_t kind)
{
    SPPControlDefinition c;
    c.eKind = kind;
    c.bVisible = IsAccepted(e, CPPOperatorDefinitions::MAX_VERSION);
    c.sTooltip = e.attribute(QStringLiteral("tooltip"));
    c.sName = e.attribute(QStringLiteral("name"));
    switch (kind) {
    case eSLIDER:
        c.sLow = e.attribute(QStringLiteral("low"));
        c.sHigh = e.attribute(QStringLiteral("high"));
        c.sUnit = e.attribute(QStringLiteral("unit"));
        c.sStyle = e.attribute(QStringLiteral("style"));
        c.iMin = AttributeInt(e, "min");
        c.iMax = AttributeInt(e, "max");
        c.fDefault = AttributeFloat(e, "default");
        c.iGrating = AttributeInt(e, "grating");
        c.bRadius = AttributeFlag(e, "isradius");
        c.bTexture = AttributeFlag(e, "hastexture");
        break;
    case ePOS:
        c.uiPositionType = AttributeUInt(e, "type");
        c.fX = AttributeFloat(e, "x");
        c.fY = AttributeFloat(e, "y");
        break;
    case eLINE:
        c.fX1 = AttributeFloat(e, "x1");
        c.fY1 = AttributeFloat(e, "y1");
        c.fX2 = AttributeFloat(e, "x2");
        c.fY2 = AttributeFloat(e, "y2");
        break;
    case eSPLINE:
        c.uiCategory = AttributeUInt(e, "category");
        c.uiDefault = AttributeUInt(e, "default");
        c.uiColorMode = AttributeUInt(e, "color");
        break;
    case eCOLOR:
        c.fR = AttributeFloat(e, "r");
        c.fG = AttributeFloat(e, "g");
        c.fB = AttributeFloat(e, "b");
        break;
    default:
        break;
    }
    return c;
}

}  // namespace

// Resets out first so nothing of a previously held operator survives; the display name is
// translated here while the definition keeps the source text.
void SPPOperatorDefinition::ToTemplate(SOperator& out) const
{
    out = SOperator();
    out.sKernelName = sKernel;
    out.uiHash = OperatorEffectId(sKernel);
    out.sDisplayName = CPPOperatorDefinitions::Translate(sName);
    out.eType = eType;
    out.bActive = true;
    out.iprecalcSmooth = iprecalcSmooth;
    out.bReadBWPoint = bReadBWPoint;
    out.bCalcBW = bCalcBW;
    out.bCalcGradation = bCalcGradation;
    out.bPanorama = bPanorama;
}

// Kinds not listed, including any unknown value, are charged to the base step.
SPPReadTimes::EStep SPPReadTimes::StepOfKind(int32_t kind)
{
    switch (kind) {
    case ::eCOMBO: return eSTEP_COMBO;
    case ::eGEO: return eSTEP_GEO;
    case ::eSLIDER: return eSTEP_SLIDER;
    case ::eSPLINE: return eSTEP_SPLINE;
    case ::eLINE: return eSTEP_LINE;
    case ::ePOS: return eSTEP_POS;
    case ::eCOLOR: return eSTEP_COLOR;
    default: return eSTEP_BASE;
    }
}

// Each figure is truncated on its own, so the total may exceed the sum of the shown steps: 1.6 ms
// and 2.6 ms show as 1 and 2, while the total 4.2 shows as 4.
QStringList SPPReadTimes::LogLines() const
{
    QStringList lines;
    double total = 0.0;
    for (int i = 0; i < eSTEPS; ++i) {
        total += pdMs[i];
        lines << QStringLiteral("%1%2 ms (%3)")
                     .arg(QLatin1String(kStepLabels[i]))
                     .arg(qint64(std::trunc(pdMs[i])))
                     .arg(piCount[i]);
    }
    lines << QStringLiteral(" total   %1 ms").arg(qint64(std::trunc(total)));
    return lines;
}

void SPPReadTimes::Print() const
{
    for (const QString& line : LogLines())
        PrintLine(line);
}

// The document is cleared before the open is tried, so a file that cannot be opened leaves it
// empty rather than holding an earlier parse; ParseDocument gets only the file name, not the path.
bool CPPOperatorDefinitions::LoadDocument(const QString& path, QDomDocument& document)
{
    InitResources();
    document = QDomDocument();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray xml = file.readAll();
    ParseDocument(xml, QFileInfo(path).fileName(), document);
    return true;
}

// Reading the same document twice with one loadedKernels list yields an empty result the second
// time. fileLabel is always the translation context, whatever file the document came from, and is
// what HasSlotFor receives.
QVector<SPPOperatorDefinition> CPPOperatorDefinitions::ReadDocument(const QDomDocument& document,
                                                                    QStringList& loadedKernels,
                                                                    SPPReadTimes* times)
{
    const QString fileLabel = QString::fromLatin1(TRANSLATION_CONTEXT);
    QVector<SPPOperatorDefinition> result;
    for (const QDomElement& e : OperatorElements(document)) {
        // This timing covers only the acceptance test and is recorded for rejected elements too.
        double start = RZ_UI_GetActualTime();
        const bool accepted = IsAccepted(e, MAX_VERSION);
        if (times)
            times->Add(SPPReadTimes::eSTEP_INIT, RZ_UI_CalcTimeDifference(start));
        if (!accepted)
            continue;
        const QString kernel = e.attribute(QStringLiteral("kernel"));
        // The first definition of a kernel wins.
        if (loadedKernels.contains(kernel))
            continue;

        start = RZ_UI_GetActualTime();
        // The kernel is claimed before its controls are read, so an operator cut short by a full
        // slot table still blocks later definitions of it.
        loadedKernels.append(kernel);
        SPPOperatorDefinition op;
        op.sName = e.attribute(QStringLiteral("name"));
        op.sKernel = kernel;
        op.sType = e.attribute(QStringLiteral("type"));
        // TypeCode gives -1 for an unknown type; qMax raises it to 0, the first type.
        op.eType = qMax(0, TypeCode(op.sType));
        op.iprecalcSmooth = AttributeInt(e, "precalcSmooth");
        op.bReadBWPoint = AttributeFlag(e, "readBWpoint");
        op.bCalcBW = AttributeFlag(e, "calcBW");
        op.bCalcGradation = AttributeFlag(e, "calcGradation");
        op.bPanorama = AttributeFlag(e, "pano");
        if (times)
            times->Add(SPPReadTimes::eSTEP_BASE, RZ_UI_CalcTimeDifference(start));

        // Controls kind by kind; each kind in document order; one engine row per control.
        bool full = false;
        for (const SKindElement& kind : kBuildOrder) {
            // elementsByTagName finds descendants at any depth, not only direct children, in
            // document order.
            const QDomNodeList nodes = e.elementsByTagName(QString::fromLatin1(kind.element));
            for (int j = 0; j < nodes.count() && !full; ++j) {
                const QDomElement c = nodes.at(j).toElement();
                if (c.isNull())
                    continue;
                // Checked with the current count before each append. Once it refuses, the break
                // leaves this kind and full keeps later kinds from adding, though their lookups
                // still run. The operator is still appended with the controls it has.
                if (!HasSlotFor(op.controls.size(), fileLabel, kernel)) {
                    full = true;
                    break;
                }
                start = RZ_UI_GetActualTime();
                op.controls.append(readControl(c, kind.eKind));
                if (times)
                    times->Add(SPPReadTimes::StepOfKind(kind.eKind),
                               RZ_UI_CalcTimeDifference(start));
            }
        }
        result.append(op);
    }
    return result;
}

// Worked case of the clamp: min -3 and max 500 flag slots 0 up to RZ_TEXTURE_SLOTS - 1.
void CPPOperatorDefinitions::FlagNeededTextures(const SPPOperatorDefinition& op)
{
    for (const SPPControlDefinition& c : op.controls)
        if (c.eKind == eSLIDER && c.bTexture)
            // Slots outside the registry do not exist; an add-on cannot make this loop long.
            for (int slot = qMax(c.iMin, 0); slot <= qMin(c.iMax, RZ_TEXTURE_SLOTS - 1); ++slot)
                RZ_UI_SetTextureNeeded(slot, 1);
}

int CPPOperatorDefinitions::TypeCode(const QString& type)
{
    for (int i = 0; i < TYPE_COUNT; ++i)
        if (type == QLatin1String(kTypeNames[i]))
            return i;
    return -1;
}

// Out-of-range codes are clamped rather than refused: -1 gives entry 0, and anything above 8 gives
// entry 8, the panorama tint.
QColor CPPOperatorDefinitions::TypeColor(int index)
{
    const int i = qBound(0, index, TYPE_COUNT);
    return QColor(kTypeColors[i][0], kTypeColors[i][1], kTypeColors[i][2], kTypeColors[i][3]);
}

// Any ".." substring is refused, so "a..b.xml" fails just as ".." does.
bool CPPOperatorDefinitions::IsBareFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

QString CPPOperatorDefinitions::Translate(const QString& sourceText)
{
    return OperatorDefinitions::Translate(TRANSLATION_CONTEXT, sourceText);
}
