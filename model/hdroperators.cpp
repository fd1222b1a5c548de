#include "model/hdroperators.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// The resource lives in the static model library; registering it here also makes the
// linker keep it whenever the reader is used.
static void initOperatorResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(operators);
        return true;
    }();
    (void)registered;
}

const char* const CHDROperatorDefinitions::RESOURCE_PATH = ":/operators/HDROperators.xml";
const char* const CHDROperatorDefinitions::TRANSLATION_CONTEXT = "HDROperators.xml";

namespace {

const QString kSlider = QStringLiteral("slider");
const QString kVisible = QStringLiteral("1");

// Decimal integer; text that is not an integer reads as 0.
int attributeInt(const QDomElement& e, const char* name)
{
    bool ok = false;
    const int v = e.attribute(QString::fromLatin1(name)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

float attributeFloat(const QDomElement& e, const char* name)
{
    bool ok = false;
    const float v = e.attribute(QString::fromLatin1(name)).trimmed().toFloat(&ok);
    return ok ? v : 0.0f;
}

void printLine(const QString& text)
{
    const QByteArray line = text.toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

bool SHDROperatorParameter::IsSlider() const
{
    return bVisible && sType == kSlider;
}

CHDROperatorDefinitions::EResult CHDROperatorDefinitions::Load(const QString& path)
{
    initOperatorResources();
    m_vOperators.clear();
    m_sError.clear();
    m_iErrorLine = 0;
    m_iErrorColumn = 0;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, &message, &line, &column)) {
        m_sError = message;
        m_iErrorLine = line;
        m_iErrorColumn = column;
        printLine(QStringLiteral("ERROR in HDROperators.xml: %1 at line %2 column %3")
                      .arg(message)
                      .arg(line)
                      .arg(column));
        return ePARSE_ERROR;
    }

    // All <operator> elements below the document element, in document order.
    const QDomNodeList operatorNodes =
        document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < operatorNodes.count(); ++i) {
        const QDomElement e = operatorNodes.at(i).toElement();
        if (e.isNull())
            continue;
        // Hidden operators and those of a later format version leave no trace.
        if (e.attribute(QStringLiteral("visible")) != kVisible)
            continue;
        const int version = attributeInt(e, "version");
        if (version > HDR_OPERATOR_MAX_VERSION)
            continue;

        SHDROperator op;
        op.iVersion = version;
        op.sName = e.attribute(QStringLiteral("name"));
        op.sKernel = e.attribute(QStringLiteral("kernel"));
        op.iWhiteOpacity = qBound(0, attributeInt(e, "whiteopacity"), 255);

        const QDomNodeList parameterNodes = e.elementsByTagName(QStringLiteral("parameter"));
        for (int j = 0; j < parameterNodes.count(); ++j) {
            const QDomElement p = parameterNodes.at(j).toElement();
            if (p.isNull())
                continue;
            // The parameter block has 11 rows: further parameters have no slot.
            if (op.parameters.size() >= HDR_OPERATOR_MAX_SLOTS) {
                printLine(QStringLiteral("WARNING in HDROperators.xml: operator %1 has more "
                                         "than %2 parameters, the rest are ignored")
                              .arg(op.sKernel)
                              .arg(HDR_OPERATOR_MAX_SLOTS));
                break;
            }
            SHDROperatorParameter parameter;
            parameter.bVisible = p.attribute(QStringLiteral("visible")) == kVisible;
            parameter.iOrder = attributeInt(p, "order");
            parameter.sType = p.attribute(QStringLiteral("type"));
            parameter.sStyle = p.attribute(QStringLiteral("style"));
            parameter.sTooltip = p.attribute(QStringLiteral("tooltip"));
            parameter.sName = p.attribute(QStringLiteral("name"));
            parameter.sLow = p.attribute(QStringLiteral("low"));
            parameter.sHigh = p.attribute(QStringLiteral("high"));
            parameter.sUnit = p.attribute(QStringLiteral("unit"));
            parameter.iMin = attributeInt(p, "min");
            parameter.iMax = attributeInt(p, "max");
            parameter.fDefault = attributeFloat(p, "default");
            parameter.iGrating = attributeInt(p, "grating");
            op.parameters.append(parameter);
        }
        m_vOperators.append(op);
    }
    return eOK;
}

int CHDROperatorDefinitions::FindKernel(const QString& kernel) const
{
    for (int i = 0; i < m_vOperators.size(); ++i)
        if (m_vOperators[i].sKernel == kernel)
            return i;
    return -1;
}

QVector<int> CHDROperatorDefinitions::SliderSlotsInDisplayOrder(const SHDROperator& op)
{
    QVector<int> order;
    const int n = op.parameters.size();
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
    if (hi <= lo || !std::isfinite(x))
        return 0.0f;
    const double range = static_cast<double>(hi) - lo;
    double v = lo + std::trunc((range + 1.0) * static_cast<double>(x));
    v = std::min(std::max(v, static_cast<double>(lo)), static_cast<double>(hi));
    if (parameter.iGrating > 1) {
        const double g = parameter.iGrating;
        v = std::round(v / g) * g;
        v = std::min(std::max(v, static_cast<double>(lo)), static_cast<double>(hi));
    }
    return static_cast<float>((v - lo) / range);
}

void CHDROperatorDefinitions::DefaultParameterBlock(const SHDROperator& op,
                                                    FusionParameterBlock& block)
{
    std::memset(&block, 0, sizeof(block));
    const int n = std::min<int>(op.parameters.size(), HDR_OPERATOR_MAX_SLOTS);
    for (int slot = 0; slot < n; ++slot) {
        const SHDROperatorParameter& p = op.parameters[slot];
        if (p.IsSlider())
            block.p[slot][0] = SliderPosition(p, p.fDefault);
    }
}

void CHDROperatorDefinitions::ToOperator(const SHDROperator& op, SOperator& out)
{
    out = SOperator();
    out.sKernelName = op.sKernel;
    out.uiHash = OperatorEffectId(op.sKernel);
    out.sDisplayName = Translate(op.sName);
    const int n = std::min<int>(op.parameters.size(), HDR_OPERATOR_MAX_SLOTS);
    for (int slot = 0; slot < n; ++slot) {
        const SHDROperatorParameter& p = op.parameters[slot];
        SParameter parameter;
        parameter.eType = eSLIDER;
        if (p.IsSlider())
            parameter.pfValues[0] = SliderPosition(p, p.fDefault);
        out.parameters.append(parameter);
    }
}

QString CHDROperatorDefinitions::Translate(const QString& sourceText)
{
    const QByteArray source = sourceText.toUtf8();
    return QCoreApplication::translate(TRANSLATION_CONTEXT, source.constData());
}

QString CHDROperatorDefinitions::KernelTooltipKey(const QString& kernel)
{
    return QStringLiteral("tooltip ") + kernel;
}
