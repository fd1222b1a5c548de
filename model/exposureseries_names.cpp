// Exposure series: how well a new image fits the series, and the names that describe the
// series (merged output name, camera name, profile name). Nothing here changes the series.
#include "model/exposureseries.h"

#include "engine/RZ_calc.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace
{

// Seconds before or after the series' capture span at which a new image no longer fits.
const float kCaptureSpanSeconds = 1200.0f;

// Camera makers in the order they are tested; the last match wins, so "Sony Ericsson"
// comes after "Sony".
const char* const kMakers[] = {
    "Canon",   "Fujifilm", "Leica",   "Nikon",           "Olympus", "Panasonic",
    "Pentax",  "Ricoh",    "Samsung", "Sigma",           "Sony",    "Apple",
    "Asus",    "BenQ",     "Casio",   "Epson",           "Hewlett Packard",
    "HTC",     "JVC",      "Kodak",   "Konica",          "Kyocera", "LG Electronics",
    "Maxell",  "Medion",   "Minolta", "Motorola",        "Sanyo",   "Sony Ericsson",
    "Toshiba"};

// Characters a profile name may keep when it is made fit for a file name.
const char kProfileCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ";

// Text after the last "." (case-sensitive search); empty without a ".".
QString Extension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// Text before the last "."; a name without "." stays whole.
QString WithoutExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

}  // namespace

float CExposureSeries::CalcCongruence(CExposure* exposure)
{
    if (!exposure || m_vecExposures.isEmpty())
        return 0.0f;
    if (exposure->m_uiWidth != m_uiWidth || exposure->m_uiHeight != m_uiHeight)
        return 0.0f;
    if (Extension(exposure->m_strFileName) != Extension(m_vecExposures.first()->m_strFileName))
        return 0.0f;

    const int count = m_vecExposures.size();

    // Capture-time factor: 1 inside the series' span, falling to 0 at 1200 s outside it.
    float factor = 1.0f;
    const int64_t t = exposure->m_iCaptureTime;
    if (t != -1 && count > 2) {
        int64_t smallest = std::numeric_limits<int32_t>::max();
        int64_t largest = 0;
        for (const CExposure* e : m_vecExposures) {
            if (e->m_iCaptureTime == -1)
                continue;
            smallest = std::min(smallest, e->m_iCaptureTime);
            largest = std::max(largest, e->m_iCaptureTime);
        }
        if (t < smallest) {
            if (t > largest)  // no exposure of the series had a capture time
                factor = 1.0f - static_cast<float>(t - largest) / kCaptureSpanSeconds;
            else
                factor = 1.0f - static_cast<float>(smallest - t) / kCaptureSpanSeconds;
        } else if (t > largest) {
            factor = 1.0f - static_cast<float>(t - largest) / kCaptureSpanSeconds;
        }
        if (factor < 0.0f)
            factor = 0.0f;
    }

    // The maps are made at the series' preview size; an image whose preview differs (or
    // is missing) cannot be compared without reading past its buffer.
    const int width = static_cast<int>(m_uiPreviewWidth);
    const int height = static_cast<int>(m_uiPreviewHeight);
    if (!exposure->m_pPreviewBuffer || exposure->m_uiPreviewWidth != m_uiPreviewWidth ||
        exposure->m_uiPreviewHeight != m_uiPreviewHeight || width <= 0 || height <= 0)
        return 0.0f;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height);
    unsigned char* reference = static_cast<unsigned char*>(std::malloc(bytes));
    unsigned char* temp = static_cast<unsigned char*>(std::malloc(bytes));
    unsigned char* work = static_cast<unsigned char*>(std::malloc(bytes));
    float result = 0.0f;
    if (reference && temp && work) {
        RZ_convertToMTB(exposure->m_pPreviewBuffer, reference, width, height, nullptr, nullptr,
                        nullptr);
        RZ_smoothMTB(2, width, height, reference, temp);

        const int step = std::max(1, count / 20);
        float sum = 0.0f;
        for (int i = 0; i < count; i += step) {
            const CExposure* e = m_vecExposures[i];
            // A member whose preview does not match the series' size counts as no fit.
            if (e->m_uiPreviewWidth != m_uiPreviewWidth ||
                e->m_uiPreviewHeight != m_uiPreviewHeight)
                continue;
            sum += RZ_UI_CalcImageCongruenceConstantSrc(reference, temp, work,
                                                        e->m_pPreviewBuffer, width, height);
        }
        const float average = sum / (static_cast<float>(count) / static_cast<float>(step));
        result = RZ_sqrt(factor * average);
    }
    std::free(reference);
    std::free(temp);
    std::free(work);
    return result;
}

QString CExposureSeries::GetMergedFilename(int maxLength, bool withSuffix)
{
    QStringList names;
    for (const CExposure* e : m_vecExposures)
        if (!e->m_bSynthetic)
            names.append(WithoutExtension(e->m_strFileName));
    if (names.isEmpty())
        return QString();

    if (m_strHostApplication == QLatin1String("Lightroom"))
        std::stable_sort(names.begin(), names.end(), caseInsensitiveGreaterThan);
    else
        std::stable_sort(names.begin(), names.end(), caseInsensitiveLessThan);

    int shortest = names.first().size();
    for (const QString& name : names)
        shortest = std::min(shortest, static_cast<int>(name.size()));

    int prefix = 0;
    for (int i = 1; i <= shortest; ++i) {
        const QString head = names.first().left(i);
        bool shared = true;
        for (int k = 1; k < names.size() && shared; ++k)
            shared = names[k].left(i) == head;
        if (!shared)
            break;
        prefix = i;
    }
    for (int k = 1; k < names.size(); ++k)
        names[k] = names[k].mid(prefix);

    QString result = names.first();
    for (int k = 1; k < names.size(); ++k)
        result += QLatin1Char('_') + names[k];
    if (withSuffix && names.size() == 1)
        result += QLatin1String("_NEVKO");

    if (result.size() > maxLength) {
        result = names.first();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names[1];
        if (names.size() >= 3)
            result += QLatin1String("___") + names.last();
    }
    return result;
}

QString CExposureSeries::GetMakerAndCameraName(bool withIso)
{
    QString result;
    for (const CExposure* e : m_vecExposures) {
        if (!e->m_bMaster)
            continue;
        QString model = e->m_strCameraModel.trimmed();
        const QString makerText = e->m_strCameraMaker.trimmed();
        QString maker = makerText;
        // Every entry is tested against the maker text as read, so the last match wins.
        for (const char* name : kMakers) {
            const QString known = QString::fromLatin1(name);
            if (makerText.contains(known, Qt::CaseInsensitive))
                maker = known;
        }
        for (const char* name : kMakers)
            if (model.contains(QString::fromLatin1(name), Qt::CaseInsensitive))
                maker.clear();
        model.truncate(25);
        maker.truncate(20);
        if (maker.size() >= 2)
            result += maker + QLatin1Char(' ');
        if (model.size() >= 2) {
            result += model;
            if (withIso && e->m_iISO > 0)
                result += QLatin1String(" - ISO ") + QString::number(e->m_iISO);
        }
    }
    for (const char* name : kMakers) {
        const QString known = QString::fromLatin1(name);
        const QString capitals = known.toUpper();
        if (result.contains(capitals, Qt::CaseSensitive))
            result.replace(capitals, known, Qt::CaseSensitive);
    }
    return result;
}

QString CExposureSeries::GetProfileName(bool sanitise)
{
    QString name = GetMakerAndCameraName(true);
    if (name.isEmpty())
        return QStringLiteral("Unknown");
    if (sanitise) {
        const QString allowed = QString::fromLatin1(kProfileCharacters);
        for (int i = 0; i < name.size(); ++i) {
            const QChar c = name.at(i);
            if (!allowed.contains(c))
                name.replace(c, QLatin1Char('_'));
        }
        name = name.trimmed();
    }
    return name;
}

bool CExposureSeries::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

bool CExposureSeries::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return b.toLower() < a.toLower();
}
