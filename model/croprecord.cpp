/*
 * Holds the crop tool's record and its aspect-ratio chooser, and stores both in QSettings.
 * CAspectRatio keeps a selected ratio, two side values clamped into the fASPECT_VALUE range, and
 * fixed sides for eRATIO_FREE_AB_FIXED. Set looks the sides up in kRatios by enumerator, and Ratio
 * divides them. SCropData holds the relative crop rectangle, the ratio and guide settings, and the
 * caption. Save and Load write enums as their enumerator names, and CAspectRatio's group is nested
 * inside SCropData's.
 */
#include "model/croprecord.h"

#include <QSettings>

#include <cstdio>

namespace {

// name is the text stored in settings; a and b are the ratio's two sides.
struct SRatioRow {
    const char* name;
    float a;
    float b;
};

// Rows in enumerator order. The free entries carry placeholders: eRATIO_FREE asks for
// (-1, -1), eRATIO_FREE_AB_FIXED takes the object's fixed sides.
const SRatioRow kRatios[CAspectRatio::kRatioCount] = {
    {"eRATIO_FREE", -1.f, -1.f},
    {"eRATIO_FREE_AB_FIXED", 0.f, 0.f},
    {"eRATIO_FREE_AB", 1.f, 1.f},
    {"eRATIO_FOTO_00", 10.f, 7.f},
    {"eRATIO_FOTO_01", 7.f, 10.f},
    {"eRATIO_FOTO_02", 13.f, 9.f},
    {"eRATIO_FOTO_03", 9.f, 13.f},
    {"eRATIO_FOTO_04", 13.f, 10.f},
    {"eRATIO_FOTO_05", 10.f, 13.f},
    {"eRATIO_FOTO_06", 15.f, 10.f},
    {"eRATIO_FOTO_07", 10.f, 15.f},
    {"eRATIO_FOTO_08", 18.f, 13.f},
    {"eRATIO_FOTO_09", 13.f, 18.f},
    {"eRATIO_FOTO_10", 19.f, 13.f},
    {"eRATIO_FOTO_11", 13.f, 19.f},
    {"eRATIO_FOTO_12", 24.f, 18.f},
    {"eRATIO_FOTO_13", 18.f, 24.f},
    {"eRATIO_FOTO_14", 30.f, 20.f},
    {"eRATIO_FOTO_15", 20.f, 30.f},
    {"eRATIO_MITTELFORMAT_00", 4.f, 3.f},
    {"eRATIO_MITTELFORMAT_01", 3.f, 4.f},
    {"eRATIO_MITTELFORMAT_02", 6.f, 6.f},
    {"eRATIO_MITTELFORMAT_03", 7.f, 6.f},
    {"eRATIO_MITTELFORMAT_04", 6.f, 7.f},
    {"eRATIO_MITTELFORMAT_05", 9.f, 6.f},
    {"eRATIO_MITTELFORMAT_06", 6.f, 9.f},
    {"eRATIO_MISC_00", 17.f, 13.f},
    {"eRATIO_MISC_01", 13.f, 17.f},
    {"eRATIO_MISC_02", 28.f, 28.f},
    {"eRATIO_MISC_03", 24.f, 24.f},
    {"eRATIO_MISC_04", 11.f, 8.f},
    {"eRATIO_MISC_05", 8.f, 11.f},
    {"eRATIO_PORTRAIT_00", 2.f, 1.f},
    {"eRATIO_PORTRAIT_01", 1.f, 2.f},
    {"eRATIO_PORTRAIT_02", 3.f, 2.f},
    {"eRATIO_PORTRAIT_03", 2.f, 3.f},
    {"eRATIO_PORTRAIT_04", 4.f, 3.f},
    {"eRATIO_PORTRAIT_05", 3.f, 4.f},
    {"eRATIO_DIN_00", 29.7f, 21.f},
    {"eRATIO_DIN_01", 21.f, 29.7f},
    {"eRATIO_DIN_02", 35.3f, 25.f},
    {"eRATIO_DIN_03", 25.f, 35.3f},
    {"eRATIO_DIN_04", 32.4f, 22.9f},
    {"eRATIO_DIN_05", 22.9f, 32.4f},
    {"eRATIO_DIN_06", 27.2f, 19.2f},
    {"eRATIO_DIN_07", 19.2f, 27.2f},
    {"eRATIO_GOLDEN_RATIO_00", 16.18f, 10.f},
    {"eRATIO_GOLDEN_RATIO_01", 10.f, 16.18f},
    {"eRATIO_POSTCARD_00", 14.8f, 10.f},
    {"eRATIO_POSTCARD_01", 10.f, 14.8f},
    {"eRATIO_POSTCARD_02", 23.5f, 12.5f},
    {"eRATIO_POSTCARD_03", 12.5f, 23.5f},
    {"eRATIO_POSTCARD_04", 15.24f, 10.16f},
    {"eRATIO_POSTCARD_05", 10.16f, 15.24f},
    {"eRATIO_POSTCARD_06", 17.78f, 12.7f},
    {"eRATIO_POSTCARD_07", 12.7f, 17.78f},
    {"eRATIO_MONITOR_00", 3.f, 2.f},
    {"eRATIO_MONITOR_01", 2.f, 3.f},
    {"eRATIO_MONITOR_02", 4.f, 3.f},
    {"eRATIO_MONITOR_03", 3.f, 4.f},
    {"eRATIO_MONITOR_04", 5.f, 3.f},
    {"eRATIO_MONITOR_05", 3.f, 5.f},
    {"eRATIO_MONITOR_06", 5.f, 4.f},
    {"eRATIO_MONITOR_07", 4.f, 5.f},
    {"eRATIO_MONITOR_08", 16.f, 9.f},
    {"eRATIO_MONITOR_09", 9.f, 16.f},
    {"eRATIO_MONITOR_10", 16.f, 10.f},
    {"eRATIO_MONITOR_11", 10.f, 16.f},
    {"eRATIO_MONITOR_12", 17.f, 10.f},
    {"eRATIO_MONITOR_13", 10.f, 17.f},
    {"eRATIO_MONITOR_14", 25.f, 16.f},
    {"eRATIO_MONITOR_15", 16.f, 25.f},
};

// Names are indexed by enumerator value, three each. The To and From helpers below fall back to
// eHELPER_NONE and eTXT_NORMAL outside these entries.
const char* const kHelperNames[] = {"eHELPER_NONE", "eHELPER_LINES", "eHELPER_SPIRAL"};
const char* const kTextSizeNames[] = {"eTXT_SMALL", "eTXT_NORMAL", "eTXT_LARGE"};

// Index of text among names (case-sensitive), or fallback.
int IndexOfName(const QString& text, const char* const* names, int count, int fallback)
{
    // An exact, case-sensitive scan, so "ehelper_lines" matches nothing and gives fallback.
    for (int i = 0; i < count; ++i)
        if (text == QLatin1String(names[i]))
            return i;
    return fallback;
}

// A float key: settings written by the program hold float variants, hand-edited or older
// files decimal text; both convert, anything else reads as 0.
float ReadFloat(const QSettings& settings, const char* key, float fallback)
{
    return settings.value(QLatin1String(key), fallback).toFloat();
}

void WriteFloat(QSettings& settings, const char* key, float value)
{
    settings.setValue(QLatin1String(key), QVariant::fromValue<float>(value));
}

} // namespace

// ---------------------------------------------------------------------------------------
// CAspectRatio
// ---------------------------------------------------------------------------------------

CAspectRatio::CAspectRatio()
{
    // The fixed sides start at 1 and 1, so they hold defined values before any
    // Set(eRATIO_FREE_AB_FIXED) reads them.
    m_fFixedA = 1.0f;
    m_fFixedB = 1.0f;
    Reset();
}

void CAspectRatio::Reset()
{
    Set(eRATIO_FREE);
}

bool CAspectRatio::TableSides(ERatios ratio, float* a, float* b) const
{
    const int row = static_cast<int>(ratio);
    if (row < 0 || row >= kRatioCount)
        return false;
    // The fixed entry takes the object's own sides instead of its placeholder row (0, 0).
    if (ratio == eRATIO_FREE_AB_FIXED) {
        *a = m_fFixedA;
        *b = m_fFixedB;
    } else {
        *a = kRatios[row].a;
        *b = kRatios[row].b;
    }
    return true;
}

void CAspectRatio::Set(ERatios ratio)
{
    // Both values drop to -1 first, so an out-of-range ratio leaves -1, -1 and keeps the previous
    // m_eRatio.
    m_fValues[0] = -1.0f;
    m_fValues[1] = -1.0f;
    float a = 0.f, b = 0.f;
    if (!TableSides(ratio, &a, &b))
        return;
    Set(a, b, ratio);
}

void CAspectRatio::Set(float a, float b, ERatios ratio)
{
    SetValue(0, a);
    SetValue(1, b);
    m_eRatio = ratio;
}

void CAspectRatio::SetValue(unsigned index, float value)
{
    if (index > 1)
        return;
    // Both sides are clamped into fASPECT_VALUE_MIN..fASPECT_VALUE_MAX, so even eRATIO_FREE's (-1,
    // -1) is clamped.
    m_fValues[index] = Helper::MathClamp(value, fASPECT_VALUE_MIN, fASPECT_VALUE_MAX);
}

float CAspectRatio::GetValue(unsigned index) const
{
    return index > 1 ? -1.0f : m_fValues[index];
}

void CAspectRatio::SetFixedAB(float a, float b)
{
    // Only the stored sides change; the current values follow at the next
    // Set(eRATIO_FREE_AB_FIXED).
    m_fFixedA = a;
    m_fFixedB = b;
}

float CAspectRatio::Ratio() const
{
    // eRATIO_FREE gives -1 whatever the values are. Otherwise, for example, eRATIO_FOTO_06 with
    // values 15 and 10 gives 1.5, provided the clamp range holds both values.
    if (m_eRatio == eRATIO_FREE)
        return -1.0f;
    if (m_fValues[0] > 0.0f && m_fValues[1] > 0.0f)
        return m_fValues[0] / m_fValues[1];
    return -1.0f;
}

bool CAspectRatio::InputAvailable() const
{
    // This depends on enumerator order: it is true for eRATIO_FREE_AB and every table ratio after
    // it, and false for the two free ratios before it.
    return m_eRatio > eRATIO_FREE_AB_FIXED;
}

QString CAspectRatio::ToString(ERatios ratio) const
{
    const int row = static_cast<int>(ratio);
    // An out-of-range value is written as "eRATIO_FREE".
    if (row < 0 || row >= kRatioCount)
        return QLatin1String(kRatios[0].name);
    return QLatin1String(kRatios[row].name);
}

CAspectRatio::ERatios CAspectRatio::FromString(const QString& text) const
{
    // The match is case-sensitive, and an unknown name reads as eRATIO_FREE.
    for (int row = 0; row < kRatioCount; ++row)
        if (text == QLatin1String(kRatios[row].name))
            return static_cast<ERatios>(row);
    return eRATIO_FREE;
}

void CAspectRatio::Save(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("CAspectRatio"));
    // Only the ratio name and the fixed sides are stored. Load rebuilds m_fValues from the table
    // or the fixed sides, so values entered for eRATIO_FREE_AB come back as that row's 1 and 1.
    settings.setValue(QStringLiteral("m_eRatio"), ToString(m_eRatio));
    WriteFloat(settings, "m_fFixedA", m_fFixedA);
    WriteFloat(settings, "m_fFixedB", m_fFixedB);
    settings.endGroup();
}

void CAspectRatio::Load(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("CAspectRatio"));
    // Absent keys keep the current ratio and sides. The fixed sides are read before Set, so
    // eRATIO_FREE_AB_FIXED takes the loaded ones.
    m_eRatio = FromString(settings.value(QStringLiteral("m_eRatio"), ToString(m_eRatio)).toString());
    m_fFixedA = ReadFloat(settings, "m_fFixedA", m_fFixedA);
    m_fFixedB = ReadFloat(settings, "m_fFixedB", m_fFixedB);
    settings.endGroup();
    Set(m_eRatio);
}

// ---------------------------------------------------------------------------------------
// SCropData
// ---------------------------------------------------------------------------------------

SCropData::SCropData()
{
    Reset();
}

void SCropData::Reset()
{
    // A trace line goes to standard output on every reset, which includes construction and each
    // Load.
    std::printf("SCropData::Reset()\n");
    bIsCropUsed = false;
    // The crop covers the whole picture as relative edges 0..1. fAspectRatio -1 leaves the ratio
    // unenforced, since CreateCropLRTBvaluesFromData acts only on a positive value.
    rRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fHelperRatio = -1.0f;
    bCenterEnabled = false;
    bFlipHelperX = false;
    bFlipHelperY = false;
    eHelper = eHELPER_NONE;
    aspectRatio.Reset();
    bIsBottom = true;
    bHasBackground = false;
    eTextSize = eTXT_NORMAL;
    strText.clear();
    strFontName = QStringLiteral("Arial");
}

QString SCropData::TextSizeToString(ETextSize size) const
{
    const int i = static_cast<int>(size);
    // An out-of-range size is named "eTXT_NORMAL".
    return QLatin1String(kTextSizeNames[i >= 0 && i < 3 ? i : 1]);
}

SCropData::ETextSize SCropData::TextSizeFromString(const QString& text) const
{
    // Unknown text gives eTXT_NORMAL.
    return static_cast<ETextSize>(IndexOfName(text, kTextSizeNames, 3, eTXT_NORMAL));
}

QString SCropData::HelperToString(EHelper helper) const
{
    const int i = static_cast<int>(helper);
    // An out-of-range helper is named "eHELPER_NONE".
    return QLatin1String(kHelperNames[i >= 0 && i < 3 ? i : 0]);
}

SCropData::EHelper SCropData::HelperFromString(const QString& text) const
{
    return static_cast<EHelper>(IndexOfName(text, kHelperNames, 3, eHELPER_NONE));
}

void SCropData::Save(QSettings& settings) const
{
    // Everything is written inside the SCropData group, so aspectRatio.Save ends up under
    // SCropData/CAspectRatio.
    settings.beginGroup(QStringLiteral("SCropData"));
    settings.setValue(QStringLiteral("bIsCropUsed"), bIsCropUsed);
    WriteFloat(settings, "fRRectCropRelLeft", rRectCropRel.Left());
    WriteFloat(settings, "fRRectCropRelTop", rRectCropRel.Top());
    WriteFloat(settings, "fRRectCropRelRight", rRectCropRel.Right());
    WriteFloat(settings, "fRRectCropRelBottom", rRectCropRel.Bottom());
    WriteFloat(settings, "fAspectRatio", fAspectRatio);
    WriteFloat(settings, "fHelperRatio", fHelperRatio);
    settings.setValue(QStringLiteral("bCenterEnabled"), bCenterEnabled);
    settings.setValue(QStringLiteral("bFlipHelperX"), bFlipHelperX);
    settings.setValue(QStringLiteral("bFlipHelperY"), bFlipHelperY);
    settings.setValue(QStringLiteral("eHelper"), HelperToString(eHelper));
    aspectRatio.Save(settings);
    settings.setValue(QStringLiteral("bIsBottom"), bIsBottom);
    settings.setValue(QStringLiteral("bHasBackground"), bHasBackground);
    settings.setValue(QStringLiteral("eTextSize"), TextSizeToString(eTextSize));
    settings.setValue(QStringLiteral("strText"), strText);
    settings.setValue(QStringLiteral("strFontName"), strFontName);
    settings.endGroup();
}

void SCropData::Load(QSettings& settings)
{
    // Reset comes first, so every key absent from settings keeps its default.
    Reset();
    // The edges are gathered in locals, with the reset rectangle's 0..1 as defaults, and applied
    // together after the group ends.
    float left = rRectCropRel.Left(), top = rRectCropRel.Top();
    float right = rRectCropRel.Right(), bottom = rRectCropRel.Bottom();
    settings.beginGroup(QStringLiteral("SCropData"));
    bIsCropUsed = settings.value(QStringLiteral("bIsCropUsed"), bIsCropUsed).toBool();
    left = ReadFloat(settings, "fRRectCropRelLeft", left);
    top = ReadFloat(settings, "fRRectCropRelTop", top);
    right = ReadFloat(settings, "fRRectCropRelRight", right);
    bottom = ReadFloat(settings, "fRRectCropRelBottom", bottom);
    fAspectRatio = ReadFloat(settings, "fAspectRatio", fAspectRatio);
    fHelperRatio = ReadFloat(settings, "fHelperRatio", fHelperRatio);
    bCenterEnabled = settings.value(QStringLiteral("bCenterEnabled"), bCenterEnabled).toBool();
    bFlipHelperX = settings.value(QStringLiteral("bFlipHelperX"), bFlipHelperX).toBool();
    bFlipHelperY = settings.value(QStringLiteral("bFlipHelperY"), bFlipHelperY).toBool();
    eHelper = HelperFromString(
        settings.value(QStringLiteral("eHelper"), QStringLiteral("eHELPER_NONE")).toString());
    // This is read inside the SCropData group, so it finds the nested CAspectRatio group that Save
    // wrote.
    aspectRatio.Load(settings);
    bIsBottom = settings.value(QStringLiteral("bIsBottom"), bIsBottom).toBool();
    bHasBackground = settings.value(QStringLiteral("bHasBackground"), bHasBackground).toBool();
    eTextSize = TextSizeFromString(
        settings.value(QStringLiteral("eTextSize"), QStringLiteral("eTXT_NORMAL")).toString());
    // A stored caption or font name replaces the default, even when it is empty.
    strText = settings.value(QStringLiteral("strText"), strText).toString();
    strFontName = settings.value(QStringLiteral("strFontName"), strFontName).toString();
    settings.endGroup();
    rRectCropRel.SetLeft(left);
    rRectCropRel.SetTop(top);
    rRectCropRel.SetRight(right);
    rRectCropRel.SetBottom(bottom);
}
