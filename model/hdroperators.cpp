/*
 * Reads the fusion operator XML into SHDROperator records, and turns those records into slider
 * positions, default parameter blocks and plain operator records. Load and LoadFromData both clear
 * the list and the error state, then hand the bytes to Parse, which appends accepted operators in
 * document order. The static helpers read only the record they are given. DefaultParameterBlock
 * and ToOperator both get each slider's start value from SliderPosition, so the block and the
 * record agree.
 */
#include "model/hdroperators.h"

#include "model/operatordefinitions.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

const char* const CHDROperatorDefinitions::RESOURCE_PATH = ":/operators/HDROperators.xml";
const char* const CHDROperatorDefinitions::TRANSLATION_CONTEXT = "HDROperators.xml";

using namespace OperatorDefinitions;

namespace {

const QString kSlider = QStringLiteral("slider");

}  // namespace

bool SHDROperatorParameter::IsSlider() const
{
    return bVisible && sType == kSlider;
}

CHDROperatorDefinitions::EResult CHDROperatorDefinitions::Load(const QString& path)
{
    InitResources();
    // Clearing before the open means a failed read leaves an empty list and only that read's
    // error.
    m_vOperators.clear();
    m_sError.clear();
    m_iErrorLine = 0;
    m_iErrorColumn = 0;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Line and column stay 0 here; only a parse error sets them.
        m_sError = file.errorString();
        return eOPEN_FAILED;
    }
    const QByteArray xml = file.readAll();
    file.close();
    return Parse(xml);
}

CHDROperatorDefinitions::EResult CHDROperatorDefinitions::LoadFromData(const QByteArray& xml)
{
    m_vOperators.clear();
    m_sError.clear();
    m_iErrorLine = 0;
    m_iErrorColumn = 0;
    return Parse(xml);
}

CHDROperatorDefinitions::EResult CHDROperatorDefinitions::Parse(const QByteArray& xml)
{
    QDomDocument document;
    // ParseDocument writes the message, line and column straight into the members.
    if (!ParseDocument(xml, QString::fromLatin1(TRANSLATION_CONTEXT), document, &m_sError,
                       &m_iErrorLine, &m_iErrorColumn))
        return ePARSE_ERROR;

    // Hidden operators and those of a later format version leave no trace.
    for (const QDomElement& e : OperatorElements(document)) {
        if (!IsAccepted(e, HDR_OPERATOR_MAX_VERSION))
            continue;
        const int version = AttributeInt(e, "version");

        SHDROperator op;
        op.iVersion = version;
        op.sName = e.attribute(QStringLiteral("name"));
        op.sKernel = e.attribute(QStringLiteral("kernel"));
        // Out-of-range opacities are clamped: 300 becomes 255 and -5 becomes 0.
        op.iWhiteOpacity = qBound(0, AttributeInt(e, "whiteopacity"), 255);

        const QDomNodeList parameterNodes = e.elementsByTagName(QStringLiteral("parameter"));
        for (int j = 0; j < parameterNodes.count(); ++j) {
            const QDomElement p = parameterNodes.at(j).toElement();
            if (p.isNull())
                continue;
            // The parameter block has 11 rows: further parameters have no slot.
            if (!HasSlotFor(op.parameters.size(), QString::fromLatin1(TRANSLATION_CONTEXT),
                            op.sKernel))
                break;
            SHDROperatorParameter parameter;
            parameter.bVisible = AttributeFlag(p, "visible");
            parameter.iOrder = AttributeInt(p, "order");
            parameter.sType = p.attribute(QStringLiteral("type"));
            parameter.sStyle = p.attribute(QStringLiteral("style"));
            parameter.sTooltip = p.attribute(QStringLiteral("tooltip"));
            parameter.sName = p.attribute(QStringLiteral("name"));
            parameter.sLow = p.attribute(QStringLiteral("low"));
            parameter.sHigh = p.attribute(QStringLiteral("high"));
            parameter.sUnit = p.attribute(QStringLiteral("unit"));
            parameter.iMin = AttributeInt(p, "min");
            parameter.iMax = AttributeInt(p, "max");
            parameter.fDefault = AttributeFloat(p, "default");
            parameter.iGrating = AttributeInt(p, "grating");
            // A parameter's slot is its index here, which is the number of parameters kept before
            // it.
            op.parameters.append(parameter);
        }
        m_vOperators.append(op);
    }
    return eOK;
}

int CHDROperatorDefinitions::FindKernel(const QString& kernel) const
{
    // Linear search, so when two operators share a kernel the earlier row wins.
    for (int i = 0; i < m_vOperators.size(); ++i)
        if (m_vOperators[i].sKernel == kernel)
            return i;
    return -1;
}

QVector<int> CHDROperatorDefinitions::SliderSlotsInDisplayOrder(const SHDROperator& op)
{
    QVector<int> order;
    const int n = op.parameters.size();
    // The outer loop runs over order values and the inner loop over slots, giving ascending order
    // with ties in slot order. An order below 0 or at least n is never matched.
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j) {
            const SHDROperatorParameter& p = op.parameters[j];
            if (p.iOrder == k && p.IsSlider())
                order.append(j);
        }
    return order;
}

float CHDROperatorDefinitions::SliderPosition(const SHDROperatorParameter& parameter, float x)
{
    const int lo = parameter.iMin;
    const int hi = parameter.iMax;
    // An empty or inverted range, or a NaN or infinite x, returns 0 before the division by range.
    if (hi <= lo || !std::isfinite(x))
        return 0.0f;
    const double range = static_cast<double>(hi) - lo;
    // With min 0, max 10 and x 0.5, trunc(11 × 0.5) = 5, which gives position 0.5. With x 1,
    // trunc(11) = 11 is clamped to 10, which gives 1.0.
    double v = lo + std::trunc((range + 1.0) * static_cast<double>(x));
    v = std::min(std::max(v, static_cast<double>(lo)), static_cast<double>(hi));
    if (parameter.iGrating > 1) {
        const double g = parameter.iGrating;
        // With grating 4, v 5 gives round(1.25) × 4 = 4, so the position is 0.4.
        v = std::round(v / g) * g;
        // Rounding can pass max: with max 10 and grating 4, v 10 becomes 12, and this clamp brings
        // it back to 10.
        v = std::min(std::max(v, static_cast<double>(lo)), static_cast<double>(hi));
    }
    return static_cast<float>((v - lo) / range);
}

void CHDROperatorDefinitions::DefaultParameterBlock(const SHDROperator& op,
                                                    FusionParameterBlock& block)
{
    // Rows of non-slider slots, and rows past the operator's parameters, stay zero.
    std::memset(&block, 0, sizeof(block));
    // The bound keeps the slot index inside the block's rows even for a record with more
    // parameters.
    const int n = std::min<int>(op.parameters.size(), HDR_OPERATOR_MAX_SLOTS);
    for (int slot = 0; slot < n; ++slot) {
        const SHDROperatorParameter& p = op.parameters[slot];
        if (p.IsSlider())
            block.p[slot][0] = SliderPosition(p, p.fDefault);
    }
}

void CHDROperatorDefinitions::ToOperator(const SHDROperator& op, SOperator& out)
{
    // Resetting first keeps nothing of what out held before.
    out = SOperator();
    out.sKernelName = op.sKernel;
    out.uiHash = OperatorEffectId(op.sKernel);
    out.sDisplayName = Translate(op.sName);
    const int n = std::min<int>(op.parameters.size(), HDR_OPERATOR_MAX_SLOTS);
    for (int slot = 0; slot < n; ++slot) {
        const SHDROperatorParameter& p = op.parameters[slot];
        SParameter parameter;
        // Every slot gets a parameter, slider or not, so the parameter indices of out match the
        // block rows.
        parameter.eType = eSLIDER;
        if (p.IsSlider())
            parameter.pfValues[0] = SliderPosition(p, p.fDefault);
        out.parameters.append(parameter);
    }
}

QString CHDROperatorDefinitions::Translate(const QString& sourceText)
{
    return OperatorDefinitions::Translate(TRANSLATION_CONTEXT, sourceText);
}

QString CHDROperatorDefinitions::KernelTooltipKey(const QString& kernel)
{
    return QStringLiteral("tooltip ") + kernel;
}
