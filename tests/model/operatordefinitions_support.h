// Shared checks of the operator-definition tests: the controls a kernel's definition is
// expected to hold, in the row order its driver reads, and the check of the built-in
// elements of those kernels (read at an accepted version) against them. Header only.
#pragma once

#include "model/ppoperatordefinitions.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <string>
#include <vector>

namespace definitionstest {

struct Control {
    int kind;
    const char* name;  // slider, spline, colour, position and line captions; nullptr for combo and geometry
    int min, max;      // sliders
    const char* unit;  // sliders
    float value;       // slider default; spline default preset
    bool radius = false;
    float a = 1.0f, b = 1.0f, c = 1.0f;  // colour r, g, b; position x, y
};

struct Operator {
    const char* kernel;
    const char* name;
    std::vector<Control> controls;
    int pano = -1;  // the "pano" flag, 1 or 0; -1 not checked
};

inline Control Slider(const char* name, int min, int max, const char* unit, float def, bool radius = false)
{
    return Control{eSLIDER, name, min, max, unit, def, radius};
}
inline Control Spline() { return Control{eSPLINE, "Maskierung", 0, 0, "", 1.0f}; }
inline Control Colour(const char* name, float r, float g, float b)
{
    return Control{eCOLOR, name, 0, 0, "", 0.0f, false, r, g, b};
}
inline Control Position(const char* name, float x, float y)
{
    return Control{ePOS, name, 0, 0, "", 0.0f, false, x, y};
}
inline Control Combo() { return Control{eCOMBO, nullptr, 0, 0, "", 0.0f}; }
inline Control Geometry() { return Control{eGEO, nullptr, 0, 0, "", 0.0f}; }

inline QDomDocument BuiltIn()
{
    QDomDocument document;
    EXPECT_TRUE(CPPOperatorDefinitions::LoadDocument(QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH),
                                                     document));
    return document;
}

// The built-in operator elements of the given kernels, each at version 0, as one document.
inline QVector<SPPOperatorDefinition> ReadAtAcceptedVersion(const QDomDocument& builtIn,
                                                            const std::vector<Operator>& expected)
{
    QDomDocument out;
    QDomElement root = out.createElement(QStringLiteral("operators"));
    out.appendChild(root);
    const QDomNodeList ops = builtIn.elementsByTagName(QStringLiteral("operator"));
    for (const Operator& o : expected)
        for (int i = 0; i < ops.size(); ++i) {
            const QDomElement e = ops.at(i).toElement();
            if (e.attribute(QStringLiteral("kernel")) != QLatin1String(o.kernel))
                continue;
            QDomElement copy = out.importNode(e, true).toElement();
            copy.setAttribute(QStringLiteral("version"), QStringLiteral("0"));
            root.appendChild(copy);
            break;
        }
    QStringList kernels;
    return CPPOperatorDefinitions::ReadDocument(out, kernels);
}

inline const char* ElementOf(int kind)
{
    switch (kind) {
    case eSLIDER: return "slider";
    case eSPLINE: return "spline";
    case eCOLOR: return "color";
    case eLINE: return "line";
    case ePOS: return "position";
    case eCOMBO: return "combo";
    default: return "geometry";
    }
}

inline void ExpectControl(const Control& c, const SPPControlDefinition& d)
{
    ASSERT_EQ(c.kind, d.eKind);
    if (c.name != nullptr) {
        EXPECT_EQ(QString::fromUtf8(c.name), d.sName);
    }
    switch (c.kind) {
    case eSLIDER:
        EXPECT_EQ(c.min, d.iMin);
        EXPECT_EQ(c.max, d.iMax);
        EXPECT_EQ(QString::fromUtf8(c.unit), d.sUnit);
        EXPECT_FLOAT_EQ(c.value, d.fDefault);
        EXPECT_EQ(c.radius, d.bRadius);
        break;
    case eSPLINE:
        EXPECT_EQ(1u, d.uiCategory);
        EXPECT_EQ(1u, d.uiDefault);
        break;
    case eCOLOR:
        EXPECT_FLOAT_EQ(c.a, d.fR);
        EXPECT_FLOAT_EQ(c.b, d.fG);
        EXPECT_FLOAT_EQ(c.c, d.fB);
        break;
    case ePOS:
        EXPECT_FLOAT_EQ(c.a, d.fX);
        EXPECT_FLOAT_EQ(c.b, d.fY);
        break;
    case eLINE:
        EXPECT_FLOAT_EQ(0.4f, d.fX1);
        EXPECT_FLOAT_EQ(0.55f, d.fY1);
        EXPECT_FLOAT_EQ(0.6f, d.fX2);
        EXPECT_FLOAT_EQ(0.45f, d.fY2);
        break;
    default:
        break;
    }
}

// Checks every expected operator against its built-in element read at an accepted version:
// kernel, display name, the panorama flag, the control elements in document order (the rows
// the kernel reads) and each control, kind by kind in document order as the reader builds
// them.
inline void ExpectDefinitions(const QDomDocument& builtIn, const std::vector<Operator>& expected)
{
    const QVector<SPPOperatorDefinition> ops = ReadAtAcceptedVersion(builtIn, expected);
    ASSERT_EQ((int)expected.size(), ops.size());
    const QDomNodeList elements = builtIn.elementsByTagName(QStringLiteral("operator"));
    for (size_t i = 0; i < expected.size(); ++i) {
        const Operator& x = expected[i];
        const SPPOperatorDefinition& op = ops[(int)i];
        SCOPED_TRACE(x.kernel);
        EXPECT_EQ(QLatin1String(x.kernel), op.sKernel);
        EXPECT_EQ(QString::fromUtf8(x.name), op.sName);
        if (x.pano >= 0) {
            EXPECT_EQ(x.pano == 1, op.bPanorama);
        }

        QDomElement element;
        for (int k = 0; k < elements.size() && element.isNull(); ++k)
            if (elements.at(k).toElement().attribute(QStringLiteral("kernel")) == QLatin1String(x.kernel))
                element = elements.at(k).toElement();
        std::vector<std::string> tags;
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            tags.push_back(c.tagName().toStdString());
        std::vector<std::string> rows;
        for (const Control& c : x.controls)
            rows.push_back(ElementOf(c.kind));
        EXPECT_EQ(rows, tags);

        ASSERT_EQ((int)x.controls.size(), op.controls.size());
        for (int kind : {eSLIDER, eSPLINE, eCOLOR, eLINE, ePOS, eCOMBO, eGEO}) {
            std::vector<const SPPControlDefinition*> read;
            for (const SPPControlDefinition& d : op.controls)
                if (d.eKind == kind)
                    read.push_back(&d);
            size_t n = 0;
            for (const Control& c : x.controls) {
                if (c.kind != kind)
                    continue;
                SCOPED_TRACE(testing::Message() << ElementOf(kind) << " " << n);
                ASSERT_LT(n, read.size());
                ExpectControl(c, *read[n++]);
            }
            EXPECT_EQ(n, read.size()) << ElementOf(kind);
        }
    }
}

}  // namespace definitionstest
