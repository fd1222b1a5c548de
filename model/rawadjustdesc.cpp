/*
 * Builds the descriptions of the raw-adjust controls (sliders, colour spin boxes and check boxes)
 * and uses them to fill default data and to set availability and activation state. Each
 * description container's constructor appends one entry per row of a fixed table, translating its
 * texts once at construction. CRawModuleValueContainer then walks its three containers in the
 * order sliders, spin boxes, check boxes. DefaultData turns each description into a starting
 * value, and SetAllAvailable and Activate push item, value and group flags into the static state
 * of CRawModuleContentManagement. Activate only enables items already marked available, so
 * availability has to be set before it is called.
 */
#include "model/rawadjustdesc.h"

#include "kit/helpermath.h"

#include <QColor>
#include <QCoreApplication>

#include <cstdio>

namespace {

// One slider row as the table gives it; the texts are translation keys of the slider
// container's context (the unit is not translated).
struct SSliderRow {
    // item is cast to a content-management item and passed to CRawModuleGroupData::sGetItemGroup
    // in Activate, so it must match an enumerator there. minSide becomes the second argument of
    // the value description, the one that IsSizeSatisfied is later asked about; rows not tied to a
    // size give -1, the same value the spin boxes, check boxes and custom controls use.
    int item, minSide;
    // Float slot in SRawModuleData that this slider reads and writes. DefaultData stores the
    // slider's relative default there, and Activate marks it active through SetValueActive.
    SRawModuleData::EValueFloat value;
    // Integer range and default of the slider. DefaultData does not store def directly but the
    // normalised position (def - min) / (max - min), for example 5700 in 1000..14500 gives 4700 /
    // 13500, about 0.348. Every row in the table has min below max and a default inside the range.
    int min, max, def;
    // label, low and high are passed through Tr with the slider container's context, and unit goes
    // through QString::fromUtf8 because it may hold the non-ASCII per-mille sign. gradient is a
    // list of "stop:position colour" pairs with positions from 0 to 1, converted with fromLatin1
    // since it is plain ASCII.
    const char *label, *low, *high, *unit, *gradient, *toolTip;
};

// Per-mille sign used as the unit of rows whose range is given in thousandths, such as 0..1000 or
// -1000..1000. As a narrow string literal it becomes a multi-byte sequence, which is why the unit
// field is decoded as UTF-8.
#define kPerMille "\u2030"

// Each row becomes one slider description, appended in table order rather than item order; for
// example the rows for items 30 and 31 come before the one for item 29. Anything that walks the
// slider container by index sees this order. The context string in every QT_TRANSLATE_NOOP must
// equal the one the constructor passes to Tr, or the runtime lookup finds no translation.
const SSliderRow kSliders[] = {
    {0, -1, SRawModuleData::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"), "K",
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, 10, SRawModuleData::eDENOISE_QUALITY, 1, 10, 3, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "), "",
     "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, 10, SRawModuleData::eDENOISE_NOISE, 0, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), kPerMille,
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, 50, SRawModuleData::eDENOISE_COLOR, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, 250, SRawModuleData::eDENOISE_COLORCLOUDS, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, 500, SRawModuleData::eDENOISE_BANDING, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, 50, SRawModuleData::eDENOISE_SMOOTH, 0, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"), kPerMille,
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, -1, SRawModuleData::eDENOISE_HOTPIXEL, 0, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), kPerMille,
     "stop:0 #efefef, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, 10, SRawModuleData::eDENOISE_SHARPEN, 0, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), kPerMille,
     "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {13, -1, SRawModuleData::eCOLORBALANCE_CR, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), "%",
     "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {14, -1, SRawModuleData::eCOLORBALANCE_MG, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), "%",
     "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {15, -1, SRawModuleData::eCOLORBALANCE_YB, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"), "%",
     "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {16, -1, SRawModuleData::eCOLORBALANCE_WHITE, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #9f9f9f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {17, -1, SRawModuleData::eCOLORBALANCE_WHITE_CR, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%",
     "stop:0 #7fdfdf, stop:1 #df7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {18, -1, SRawModuleData::eCOLORBALANCE_WHITE_MG, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%",
     "stop:0 #df7fdf, stop:1 #7fdf7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {19, -1, SRawModuleData::eCOLORBALANCE_WHITE_YB, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%",
     "stop:0 #dfdf7f, stop:1 #7f7fdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {20, -1, SRawModuleData::eCOLORBALANCE_BLACK, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #000000, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {21, -1, SRawModuleData::eCOLORBALANCE_BLACK_CR, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%",
     "stop:0 #1f5f5f, stop:1 #5f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {22, -1, SRawModuleData::eCOLORBALANCE_BLACK_MG, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%",
     "stop:0 #5f1f5f, stop:1 #1f5f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {23, -1, SRawModuleData::eCOLORBALANCE_BLACK_YB, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%",
     "stop:0 #5f5f1f, stop:1 #1f1f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {24, -1, SRawModuleData::eEXPOSE_BRILLIANCE, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"), "%",
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {25, -1, SRawModuleData::eEXPOSE_GAMMA, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {26, -1, SRawModuleData::eEXPOSE_DYN_BRIGHTNESS, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #2f2f2f, stop:1 #cfcfcf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {27, -1, SRawModuleData::eEXPOSE_CONTRAST, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%",
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {28, -1, SRawModuleData::eEXPOSE_SHADOWS, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%",
     "stop:0 #000000, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {30, -1, SRawModuleData::eEXPOSE_BALANCE_SHADOWS, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%",
     "stop:0 #3f3f3f, stop:1 #000000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {31, -1, SRawModuleData::eEXPOSE_BALANCE_LIGHTS, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%",
     "stop:0 #c0c0c0, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {29, -1, SRawModuleData::eEXPOSE_LIGHTS, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%",
     "stop:0 #404040, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {32, -1, SRawModuleData::eEXPOSE_BLACKPOINT, 0, 50, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), "%",
     "stop:0 #000000, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {33, -1, SRawModuleData::eEXPOSE_WHITEPOINT, 50, 100, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"), "%",
     "stop:0 #808080, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {34, 500, SRawModuleData::eDETAIL_CLARITY, -100, 300, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"), "%",
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {35, 500, SRawModuleData::eDETAIL_CLARITY_SHADOWS, 0, 200, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {36, 500, SRawModuleData::eDETAIL_CLARITY_MIDTONES, 0, 200, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {37, 500, SRawModuleData::eDETAIL_CLARITY_LIGHTS, 0, 200, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {38, 50, SRawModuleData::eDETAIL_MICRODETAIL, -100, 300, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%",
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {39, 50, SRawModuleData::eDETAIL_MICRODETAIL_SHADOWS, 0, 200, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {40, 50, SRawModuleData::eDETAIL_MICRODETAIL_MIDTONES, 0, 200, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {41, 50, SRawModuleData::eDETAIL_MICRODETAIL_LIGHTS, 0, 200, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {42, -1, SRawModuleData::eCOLOR_CA_GREEN, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), kPerMille,
     "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {43, -1, SRawModuleData::eCOLOR_CA_BLUE, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), kPerMille,
     "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {44, -1, SRawModuleData::eCOLOR_CA_RED, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), kPerMille,
     "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {45, 30, SRawModuleData::eCOLOR_ABERRATION, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%",
     "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {46, -1, SRawModuleData::eCOLOR_DYNAMIC, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%",
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {47, -1, SRawModuleData::eCOLOR_INTENSITY, -100, 300, 100, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%",
     "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {48, -1, SRawModuleData::eCOLOR_SHADOWS, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%",
     "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {49, -1, SRawModuleData::eCOLOR_LIGHTS, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%",
     "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {50, -1, SRawModuleData::ePALETTE_RED, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {51, -1, SRawModuleData::ePALETTE_ORANGE, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #ff7f00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {52, -1, SRawModuleData::ePALETTE_YELLOW, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #ffff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {53, -1, SRawModuleData::ePALETTE_GREEN, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {54, -1, SRawModuleData::ePALETTE_CYAN, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #007fff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {55, -1, SRawModuleData::ePALETTE_BLUE, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {56, -1, SRawModuleData::ePALETTE_PURPLE, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #7f00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {57, -1, SRawModuleData::ePALETTE_MAGENTA, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #ff00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {59, -1, SRawModuleData::eDISTORTION_VIGNETTE, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), kPerMille,
     "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {60, -1, SRawModuleData::eDISTORTION_LENS, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"), kPerMille,
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {61, -1, SRawModuleData::eDISTORTION_ROTATE, -1200, 1200, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "'",
     "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {63, -1, SRawModuleData::eDISTORTION_VERTICAL, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"), kPerMille,
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {64, -1, SRawModuleData::eDISTORTION_HORIZONTAL, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), kPerMille,
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {65, -1, SRawModuleData::eDISTORTION_ZOOM, 500, 1500, 1000, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"), kPerMille,
     "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {66, -1, SRawModuleData::eDISTORTION_TRAPEZV, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), kPerMille,
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {67, -1, SRawModuleData::eDISTORTION_TRAPEZH, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), kPerMille,
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {68, -1, SRawModuleData::eDISTORTION_STRETCHH, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), kPerMille,
     "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {69, -1, SRawModuleData::eDISTORTION_STRETCHV, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), kPerMille,
     "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {70, -1, SRawModuleData::eDISTORTION_ASPECT, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"), kPerMille,
     "stop:0 #7f7f7f, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {71, -1, SRawModuleData::eDISTORTION_SCROLLH, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "), kPerMille,
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {72, -1, SRawModuleData::eDISTORTION_SCROLLV, -1000, 1000, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), kPerMille,
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {74, 250, SRawModuleData::eFX_FOG, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%",
     "stop:0 #8f8f8f, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {75, 20, SRawModuleData::eFX_HIGHLIGHTS, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #dfdfdf, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {76, 50, SRawModuleData::eFX_GAUSS_BLUR, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gauss-Blur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Gauss-Blur")},
    {77, 50, SRawModuleData::eFX_AURA, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aura"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "keine"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Aura")},
    {78, -1, SRawModuleData::eFX_SEPIA, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:1 #af976f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {79, 20, SRawModuleData::eFX_GRAIN, 0, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%",
     "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {80, -1, SRawModuleData::eFX_ND_TOP, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {81, -1, SRawModuleData::eFX_ND_BOTTOM, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {82, -1, SRawModuleData::eFX_ND_LEFT, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {83, -1, SRawModuleData::eFX_ND_RIGHT, -100, 100, 0, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
};

// Thin wrapper so that the table's raw keys, which QT_TRANSLATE_NOOP only marks for extraction and
// leaves unchanged, are translated at run time.
QString Tr(const char* context, const char* text)
{
    // Uses whatever translators are installed when the container is built, so the texts are fixed
    // in that language. If no translation exists for the key, the key itself comes back.
    return QCoreApplication::translate(context, text);
}

}  // namespace

// Gives the default as a fraction of the value's range, which is the form DefaultData stores for
// sliders and spin boxes. For example, Zoom 500..1500 with default 1000 gives 0.5, Intensity
// -100..300 with default 100 gives 200 / 400 = 0.5, and the colour spin boxes (0..255, default
// 255) give 1.0.
float SRawModuleValueFloatDesc::GetDefaultRel() const
{
    // An empty or inverted range would make the divisor zero or negative, so such a description
    // gets position 0 instead of a division by zero or a meaningless fraction.
    if (iMax <= iMin)
        return 0.0f;
    // The clamp keeps a default outside the range at the nearer end, 0 or 1. For the rows defined
    // in this file the defaults already lie inside their ranges, so the clamp leaves the quotient
    // unchanged; for example Denoise quality 1..10 with default 3 gives 2 / 9, about 0.222.
    return Helper::MathClamp((float)(iDefault - iMin) / (float)(iMax - iMin), 0.0f, 1.0f);
}

// Fills the slider container from kSliders, one Append per row, so its count equals the number of
// table rows and its indices follow table order.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    // Must be the same context string used in the table's QT_TRANSLATE_NOOP calls, since
    // translation files are keyed by context plus text.
    const char* const context = "CRawModuleSliderDescContainer";
    // The value description pairs the row's item, minSide and float slot. The range, default,
    // translated texts, unit and gradient follow in the order the SRawModuleSliderDesc constructor
    // takes them. Empty unit strings (as in the quality row) yield an empty QString.
    for (const SSliderRow& r : kSliders)
        Append(SRawModuleSliderDesc(
            SRawModuleValueDesc<SRawModuleData::EValueFloat>(r.item, r.minSide, r.value), r.min,
            r.max, r.def, Tr(context, r.label), Tr(context, r.low), Tr(context, r.high),
            QString::fromUtf8(r.unit), QString::fromLatin1(r.gradient), Tr(context, r.toolTip)));
}

// Creates one spin box for each white-balance colour channel (red, green, blue). All three share
// the range 0..255, default 255 and a single tooltip, and differ only in item, value slot and
// border colour.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    // Translated once and reused for all three spin boxes, since they share the same help text.
    const QString toolTip = Tr("CRawModuleSpinBoxDescContainer",
                               QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer",
                                                 "tooltip Raw Adjust Window Weißabgleich Farbe"));
    // Local table for the spin boxes; unlike the slider rows, the items here are named
    // CRawModuleGroupData enumerators and none carries a size limit.
    const struct {
        // Item enumerator for the channel; it is stored as the description's item and later cast
        // to the content-management item type in SetAllAvailable and Activate.
        int item;
        // Float slot in SRawModuleData that the spin box edits; DefaultData writes GetDefaultRel
        // of 0..255 with default 255 into it, which is 1.0.
        SRawModuleData::EValueFloat value;
        // Border colour of the spin box. QColor::name() formats it as "#rrggbb", so QColor(0xBF,
        // 0x2F, 0x2F) becomes "#bf2f2f" in the style sheet.
        QColor border;
    } rows[] = {
        {CRawModuleGroupData::eITEM_WHITEBALANCE_RED, SRawModuleData::eWHITEBALANCE_RED, QColor(0xBF, 0x2F, 0x2F)},
        {CRawModuleGroupData::eITEM_WHITEBALANCE_GREEN, SRawModuleData::eWHITEBALANCE_GREEN, QColor(0x1F, 0x6F, 0x1F)},
        {CRawModuleGroupData::eITEM_WHITEBALANCE_BLUE, SRawModuleData::eWHITEBALANCE_BLUE, QColor(0x3F, 0x3F, 0xDF)},
    };
    // Each row builds a description with second argument -1 and range 0..255, default 255. Its
    // style sheet draws a 2-pixel solid border in the row's colour, substituted into %1 by arg().
    for (const auto& r : rows)
        Append(SRawModuleSpinBoxDesc(
            SRawModuleValueDesc<SRawModuleData::EValueFloat>(r.item, -1, r.value), 0, 255, 255,
            QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                .arg(r.border.name()),
            toolTip));
}

// Adds exactly two check boxes, automatic fitting for distortion and the panorama mode, each bound
// to a bool slot of SRawModuleData rather than a float one.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    // Context for Tr; it must match the context written in the QT_TRANSLATE_NOOP calls below, or
    // the translation lookup misses.
    const char* const context = "CRawModuleCheckBoxDescContainer";
    // Automatic fitting starts switched on: true is the default DefaultData copies into
    // eDISTORTION_AUTOFIT.
    Append(SRawModuleCheckBoxDesc(
        SRawModuleValueDesc<SRawModuleData::EValueBool>(CRawModuleGroupData::eITEM_DISTORTION_AUTOFIT,
                                                        -1, SRawModuleData::eDISTORTION_AUTOFIT),
        true, Tr(context, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen")),
        Tr(context, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer",
                                      "tooltip Raw Adjust Window DistortionAutofit"))));
    // Panorama mode starts switched off, so DefaultData writes false into ePANORAMA_MODE.
    Append(SRawModuleCheckBoxDesc(
        SRawModuleValueDesc<SRawModuleData::EValueBool>(CRawModuleGroupData::eITEM_PANORAMA_MODE, -1,
                                                        SRawModuleData::ePANORAMA_MODE),
        false, Tr(context, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus")),
        Tr(context, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer",
                                      "tooltip Raw Adjust Window PanoramaMode"))));
}

// ---- Value container --------------------------------------------------------------------

namespace {

// Controls without a value description of their own. SetAllAvailable marks them available, and
// Activate wraps each in a temporary SRawModuleCustomControlDesc with second argument -1 so it
// passes through the same checks as the others.
const CRawModuleGroupData::EItem kCustomItems[] = {CRawModuleGroupData::eITEM_COLOR_PICKER,
                                                   CRawModuleGroupData::eITEM_GRID,
                                                   CRawModuleGroupData::eITEM_ROTATE_PICKER};

// Visits every entry of a description container by index from 0 to GetCount() - 1. An empty
// container calls f zero times.
template <typename C, typename F>
void ForEach(const C& container, F f)
{
    // GetCount is read again before each step, and f receives whatever Get(i) returns, so the
    // lambdas below must accept that type: a float description for sliders and spin boxes, a
    // check-box description for check boxes, or the shared base type in Activate.
    for (int i = 0; i < container.GetCount(); ++i)
        f(container.Get(i));
}

}  // namespace

// Returns a fresh SRawModuleData holding the starting value of every described control. Float
// slots get the normalised default from GetDefaultRel, not the raw table default, and bool slots
// get the check box's default as is.
SRawModuleData CRawModuleValueContainer::DefaultData() const
{
    // Slots not covered by any description keep whatever SRawModuleData's own constructor gives
    // them.
    SRawModuleData d;
    // Shared by sliders and spin boxes, since both are float descriptions. It writes the 0..1
    // position, so Temperature gets about 0.348 rather than 5700.
    auto relative = [&d](const SRawModuleValueFloatDesc& desc) {
        d.SetValue(desc.Value(), desc.GetDefaultRel());
    };
    // Sliders are written first, then spin boxes, then check boxes; if two descriptions named the
    // same slot, the later write would be the one kept.
    ForEach(m_Sliders, relative);
    // Each of the three white-balance channels ends up at 1.0, because 255 is the top of 0..255.
    ForEach(m_SpinBoxes, relative);
    // Check boxes are bool descriptions, so their default is stored directly with no scaling: true
    // for autofit and false for panorama mode.
    ForEach(m_CheckBoxes, [&d](const SRawModuleCheckBoxDesc& desc) {
        d.SetValue(desc.Value(), desc.GetDefault());
    });
    // Returned by value; the containers themselves are not changed, which is why the method is
    // const.
    return d;
}

// Marks every described value, every described item, each custom control and every group as
// available in the static content-management state. It changes nothing in the containers
// themselves.
void CRawModuleValueContainer::SetAllAvailable() const
{
    using CM = CRawModuleContentManagement;
    // For float descriptions both the data slot and the control's item are flagged, so that
    // Activate's availability check later succeeds for them.
    auto floatValue = [](const SRawModuleValueFloatDesc& desc) {
        // Flags the SRawModuleData slot, identified by the description's value, as available.
        CM::sSetValueAvailable(desc.Value());
        // eItem holds the table's integer item number and is cast to the content-management item
        // enum, so those numbers must be valid enumerators of that type.
        CM::sSetItemAvailable(static_cast<CM::EItem>(desc.eItem));
    };
    // Same lambda for sliders and spin boxes; check boxes need their own because their Value()
    // names a bool slot.
    ForEach(m_Sliders, floatValue);
    // Flags the three white-balance spin boxes and their value slots.
    ForEach(m_SpinBoxes, floatValue);
    // Same two flags as for float descriptions, applied to the autofit and panorama check boxes.
    ForEach(m_CheckBoxes, [](const SRawModuleCheckBoxDesc& desc) {
        CM::sSetValueAvailable(desc.Value());
        CM::sSetItemAvailable(static_cast<CM::EItem>(desc.eItem));
    });
    // Custom controls have no value slot, so only their item is flagged. The loop variable is the
    // content-management item type, so these enumerators must convert to it.
    for (CM::EItem item : kCustomItems)
        CM::sSetItemAvailable(item);
    // Every group index from 0 to kNumGroups - 1 is flagged, regardless of whether any of its
    // items were flagged above.
    for (int g = 0; g < CRawModuleGroupData::kNumGroups; ++g)
        CM::sSetGroupAvailable(g);
}

// Clears all active flags, then activates each control whose item is available and whose size
// condition holds for smallerSide. For each control activated this way it also activates its group
// and its value slot. Only items already marked available can become active, so availability must
// be set before this call, for example by SetAllAvailable.
void CRawModuleValueContainer::Activate(int smallerSide) const
{
    using CM = CRawModuleContentManagement;
    // Clearing first makes the result depend only on this call: an item active for a larger image
    // is dropped when a smaller smallerSide no longer satisfies it.
    CM::sDeactivateContent();
    // Takes the shared base type so that sliders, spin boxes, check boxes and the custom controls
    // can all go through one lambda.
    auto activate = [smallerSide](const SRawModuleValueDescBase& desc) {
        // The same int-to-enum cast as in SetAllAvailable; the resulting item drives the
        // availability test, the item flag and the group lookup.
        const auto item = static_cast<CM::EItem>(desc.eItem);
        // A control is skipped if its item was never made available or if IsSizeSatisfied rejects
        // smallerSide; either condition alone is enough to leave it and its value inactive.
        if (!CM::sIsItemAvailable(item) || !desc.IsSizeSatisfied(smallerSide))
            return;
        // The item is made active before its group, so a group is activated once at least one of
        // its items passes; repeated activation of the same group by later items is harmless.
        CM::sSetItemActive(item);
        // The group comes from CRawModuleGroupData::sGetItemGroup, so the item-to-group mapping
        // lives there, not in these descriptions.
        CM::sSetGroupActive(CRawModuleGroupData::sGetItemGroup(item));
        // Lets the description activate its own value slot, which it knows as either a float or a
        // bool value.
        desc.SetValueActive();
    };
    // Sliders are visited in table order; this order only affects the sequence of flag changes,
    // not which flags end up set.
    ForEach(m_Sliders, activate);
    // The spin boxes were built with -1 as their size argument, the same as most sliders and all
    // custom controls.
    ForEach(m_SpinBoxes, activate);
    // Check boxes go through the same lambda, which sees them only through the base type.
    ForEach(m_CheckBoxes, activate);
    // Each custom item gets a temporary description with second argument -1. It lives only for the
    // call, which is enough because the lambda keeps nothing from it.
    for (CM::EItem item : kCustomItems)
        activate(SRawModuleCustomControlDesc(item, -1));
    // Called after every control has been handled, so it sees the final active state of this
    // activation pass.
    CM::sDBG_ContentStatus();
}
