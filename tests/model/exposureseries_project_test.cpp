// Series project data: keys and buffer files of a series saved into a project folder and
// loaded into a fresh series, the stored forms, damaged projects, and the JPEG job.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "model/alignmentthreads.h"
#include "platform/platform.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "modeltestsupport.h"
#include "../shared/fulldisk.h"
#include "tests/shared/buildpaths.h"

namespace {

using modeltest::EnsureApplication;

// Not multiples of 8, so the block transforms also meet their plain strips.
constexpr unsigned kW = 260, kH = 252, kPW = 130, kPH = 126;

// Progress capture with the two project categories open.
class ProjectLog : public modeltest::ProgressCapture
{
public:
    ProjectLog() : ProgressCapture(kSkipEmptyText)
    {
        HDRProgressThread::OpenCategory(9, false);
        HDRProgressThread::OpenCategory(10, false);
    }
};

// A smooth picture (gentle gradients and a low wave), distinct per seed.
void FillSmooth(unsigned short* p, unsigned w, unsigned h, unsigned seed)
{
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c) {
                const double v = 9000.0 + 6000.0 * seed + 80.0 * x + 50.0 * y + 3000.0 * c +
                                 1500.0 * std::sin((x + 2.0 * y) / 23.0 + c);
                p[((size_t)y * w + x) * 3 + c] = (unsigned short)std::clamp(v, 0.0, 65535.0);
            }
}

CExposure* MakeExposure(unsigned seed)
{
    CExposure* e = new CExposure();
    e->m_uiWidth = kW;
    e->m_uiHeight = kH;
    e->m_uiPreviewWidth = kPW;
    e->m_uiPreviewHeight = kPH;
    e->m_bMetadataRead = true;  // choosing it as master reads no file
    e->m_strFileName = QString("IMG_%1.tif").arg(seed);
    e->m_strFilePath = QString("/photos/IMG_%1.tif").arg(seed);
    EXPECT_TRUE(e->CreateBuffer());
    FillSmooth(e->m_pBuffer, kW, kH, seed);
    FillSmooth(e->m_pPreviewBuffer, kPW, kPH, seed);
    for (size_t i = 0; i < (size_t)kW * kH; ++i)
        e->m_pManualWeightMap[i] = (short)((int)((i * 7919 + seed * 131) % 60001) - 30000);
    e->m_fAverageLuminance = 0.2f * (float)seed;
    return e;
}

// Two real exposures (the second is the master) and a synthetic copy of the master.
void BuildSeries(CExposureSeries& series)
{
    CExposure* a = MakeExposure(1);
    a->m_bFlatFrame = true;
    a->m_fGlobalWeight = 0.25f;
    CExposure* b = MakeExposure(2);
    b->m_bDarkFrame = true;
    b->m_bActive = false;
    series.AddExposure(a);
    series.AddExposure(b);
    series.SetMaster(b);
    series.AddSynthetic(nullptr, 0.7f, true, false);
    ASSERT_EQ(series.GetCount(), 3);
    ASSERT_TRUE(series.m_vecExposures[2]->m_bSynthetic);
    series.m_vecExposures[2]->m_fGlobalWeight = 1.75f;
}

std::vector<unsigned short> Copy(const unsigned short* p, size_t n)
{
    return std::vector<unsigned short>(p, p + n);
}

std::vector<short> Copy(const short* p, size_t n)
{
    return std::vector<short>(p, p + n);
}

int MaxDifference(const unsigned short* a, const unsigned short* b, size_t n)
{
    int worst = 0;
    for (size_t i = 0; i < n; ++i)
        worst = std::max(worst, std::abs((int)a[i] - (int)b[i]));
    return worst;
}

class SeriesProject : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        m_Options = IExposure::sm_Options;
        m_pGlobal = g_pExposureSeries;
        m_iCompression = RZ_UI_GetBufferCompressionMode();
        m_iLevel = RZ_UI_GetCompressionLevel();
        m_iSaveMode = CExposureSeries::GetProjectSaveMode();
        m_fScaling = RZ_UI_GetPreviewScalingFactor();
        // Synthetic copies follow the full-size buffers.
        IExposure::sm_Options.bPreviewMode = false;
        ASSERT_TRUE(m_Dir.isValid());
        ASSERT_TRUE(QDir(m_Dir.path()).mkpath("data"));
        m_strData = m_Dir.filePath("data");
        m_strIni = m_Dir.filePath("project.ini");
    }
    void TearDown() override
    {
        IExposure::sm_Options = m_Options;
        g_pExposureSeries = m_pGlobal;
        RZ_UI_SetBufferCompressionMode(m_iCompression);
        RZ_UI_SetCompressionLevel(m_iLevel);
        CExposureSeries::SetProjectSaveMode(m_iSaveMode);
        RZ_UI_SetPreviewScalingFactor(m_fScaling);
    }

    void Save(const CExposureSeries& series, const QString& data)
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        series.SaveProject(settings, data);
    }
    void Load(CExposureSeries& series)
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        series.LoadProject(settings, m_strData);
    }
    QString DataFile(const char* name) const { return m_strData + "/" + name; }

    SExposureOptions m_Options;
    CExposureSeries* m_pGlobal = nullptr;
    int m_iCompression = 0, m_iLevel = 0, m_iSaveMode = 0;
    float m_fScaling = 1.0f;
    QTemporaryDir m_Dir;
    QString m_strData, m_strIni;
};

// ---- round trip -------------------------------------------------------------------------

struct SForm
{
    int packed;
    int flags;
    int bound;  // largest difference of a restored colour value
};

class SeriesProjectRoundTrip : public SeriesProject, public ::testing::WithParamInterface<SForm>
{
};

// Saving leaves the live pictures bit-identical; loading into a fresh series, with the
// opposite settings, restores sizes, keys, maps and pixels in the recorded form.
TEST_P(SeriesProjectRoundTrip, RestoresTheSeriesInTheRecordedForm)
{
    const SForm form = GetParam();
    RZ_UI_SetBufferCompressionMode(form.packed);
    RZ_UI_SetCompressionLevel(3);
    CExposureSeries::SetProjectSaveMode(form.flags);

    CExposureSeries series(false);
    BuildSeries(series);
    const size_t full = (size_t)kW * kH, preview = (size_t)kPW * kPH;
    std::vector<std::vector<unsigned short>> pictures, previews;
    std::vector<std::vector<short>> maps;
    for (CExposure* e : series.m_vecExposures) {
        pictures.push_back(Copy(e->m_pBuffer, full * 3));
        previews.push_back(Copy(e->m_pPreviewBuffer, preview * 3));
        maps.push_back(Copy(e->m_pManualWeightMap, full));
    }
    // Left over from a larger earlier series, and a colour file at the synthetic's index.
    for (const char* stale : {"CMap0002.dat", "CMap0005.dat", "MWMap0999.dat"}) {
        QFile file(DataFile(stale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }

    {
        ProjectLog log;
        Save(series, m_strData);
        EXPECT_FALSE(series.LastProjectError()) << series.LastProjectErrorText().toStdString();
        EXPECT_TRUE(log.Has(9, "Projekt gespeichert", 0));
        EXPECT_TRUE(log.Has(9, "Belichtungsreihenbild wird komprimiert ... 3/3", 0));
    }
    for (int i = 0; i < 3; ++i) {
        CExposure* e = series.m_vecExposures[i];
        EXPECT_EQ(0, std::memcmp(e->m_pBuffer, pictures[i].data(), full * 6)) << i;
        EXPECT_EQ(0, std::memcmp(e->m_pPreviewBuffer, previews[i].data(), preview * 6)) << i;
        EXPECT_EQ(0, std::memcmp(e->m_pManualWeightMap, maps[i].data(), full * 2)) << i;
    }

    // Files: colour files of the real exposures only, every manual map, no stale files.
    EXPECT_TRUE(QFile::exists(DataFile("CMap0000.dat")));
    EXPECT_TRUE(QFile::exists(DataFile("CMap0001.dat")));
    EXPECT_FALSE(QFile::exists(DataFile("CMap0002.dat")));
    EXPECT_FALSE(QFile::exists(DataFile("CMap0005.dat")));
    EXPECT_FALSE(QFile::exists(DataFile("MWMap0999.dat")));
    for (const char* name : {"MWMap0000.dat", "MWMap0001.dat", "MWMap0002.dat"})
        EXPECT_TRUE(QFile::exists(DataFile(name))) << name;
    QFile colour(DataFile("CMap0000.dat"));
    ASSERT_TRUE(colour.open(QIODevice::ReadOnly));
    if (form.packed) {
        const QByteArray head = colour.read(4);
        ASSERT_EQ(head.size(), 4);
        EXPECT_EQ(qFromBigEndian<quint32>(head.constData()), full * 6);
    } else {
        EXPECT_EQ(colour.size(), (qint64)(full * 6));
    }
    colour.close();

    // Other settings at load time: the recorded form decides, and the settings come back.
    RZ_UI_SetBufferCompressionMode(1 - form.packed);
    CExposureSeries::SetProjectSaveMode(form.flags == 3 ? 8 : 3);
    CExposureSeries loaded(false);
    {
        ProjectLog log;
        Load(loaded);
        EXPECT_FALSE(loaded.LastProjectError()) << loaded.LastProjectErrorText().toStdString();
        EXPECT_TRUE(log.Has(10, "Projekt geladen", 0));
    }
    EXPECT_EQ(RZ_UI_GetBufferCompressionMode(), 1 - form.packed);
    EXPECT_EQ(CExposureSeries::GetProjectSaveMode(), form.flags == 3 ? 8 : 3);

    ASSERT_EQ(loaded.GetCount(), 3);
    EXPECT_EQ(loaded.m_uiWidth, kW);
    EXPECT_EQ(loaded.m_uiHeight, kH);
    EXPECT_EQ(loaded.m_uiPreviewWidth, kPW);
    EXPECT_EQ(loaded.m_uiPreviewHeight, kPH);
    EXPECT_EQ(loaded.m_pMaster, loaded.m_vecExposures[1]);
    for (int i = 0; i < 3; ++i) {
        const CExposure* was = series.m_vecExposures[i];
        const CExposure* now = loaded.m_vecExposures[i];
        EXPECT_EQ(now->m_strFileName, was->m_strFileName);
        EXPECT_EQ(now->m_strFilePath, was->m_strFilePath);
        EXPECT_EQ(now->m_bActive, was->m_bActive) << i;
        EXPECT_EQ(now->m_bMaster, was->m_bMaster) << i;
        EXPECT_EQ(now->m_bDarkFrame, was->m_bDarkFrame) << i;
        EXPECT_EQ(now->m_bFlatFrame, was->m_bFlatFrame) << i;
        EXPECT_EQ(now->m_bSynthetic, was->m_bSynthetic) << i;
        EXPECT_FLOAT_EQ(now->m_fGlobalWeight, was->m_fGlobalWeight) << i;
        EXPECT_FLOAT_EQ(now->m_fExposureValue, was->m_fExposureValue) << i;
        EXPECT_NEAR(now->m_fAverageLuminance, was->m_fAverageLuminance, 0.001f) << i;
        EXPECT_EQ(now->m_uiWidth, kW);
        EXPECT_EQ(now->m_uiPreviewHeight, kPH);
        EXPECT_EQ(0, std::memcmp(now->m_pManualWeightMap, maps[i].data(), full * 2)) << i;
        // The synthetic copy is made again from the restored master.
        EXPECT_LE(MaxDifference(now->m_pBuffer, pictures[i].data(), full * 3),
                  was->m_bSynthetic ? 2 * form.bound : form.bound)
            << i;
    }
    // Previews are rebuilt from the restored full-size pictures.
    std::vector<unsigned short> expected(preview * 3);
    RZ_UI_zoomPreviewPicture(loaded.m_vecExposures[0]->m_pBuffer, expected.data(), kPW, kPH, kPW,
                             kW, kH, 0.f, 0.f, kW, kH);
    EXPECT_EQ(0, std::memcmp(loaded.m_vecExposures[0]->m_pPreviewBuffer, expected.data(),
                             preview * 6));
}

// Raw and packed without transform and with the byte planes are exact; the row deltas
// lose the lowest bit; the zigzag DCT form stays within 64 units (0.1 %) on smooth
// pictures (its fixed-point cosines cost up to about 45 units on steep gradients).
INSTANTIATE_TEST_SUITE_P(SeriesProjectForms, SeriesProjectRoundTrip,
                         ::testing::Values(SForm{0, 8, 0}, SForm{1, 0, 0}, SForm{1, 1, 0},
                                           SForm{1, 3, 1}, SForm{1, 8, 64}));

// ---- damaged projects ----------------------------------------------------------------------

struct SDamage
{
    const char* name;
    const char* reason;  // start of the error text
    int packed;
    std::function<void(const QString& ini, const QString& data)> apply;
};

void Resize(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.exists()) << path.toStdString();
    ASSERT_TRUE(file.resize(size));
}

void Append(const QString& path, qint64 bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(bytes, '\x5a'));
}

void SetKey(const QString& ini, const char* key, const QVariant& value)
{
    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue(key, value);
}

// Writes `bytes` as the whole settings file.
void WriteIni(const QString& ini, const QByteArray& bytes)
{
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadIni(const QString& ini)
{
    QFile file(ini);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Flips one byte in the middle of a file.
void FlipByte(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    char byte = 0;
    ASSERT_TRUE(file.getChar(&byte));
    file.seek(file.size() / 2);
    file.putChar((char)(byte ^ 0x10));
}

// Each damage makes the load fail with a message; the series keeps what it held.
TEST_F(SeriesProject, DamagedProjectsLeaveTheSeriesAsItWas)
{
    const qint64 colourBytes = (qint64)kW * kH * 6;
    const std::vector<SDamage> damages = {
        {"truncated raw colour file", "CMap0000.dat: Datei fehlt", 0,
         [=](const QString&, const QString& d) { Resize(d + "/CMap0000.dat", colourBytes / 2); }},
        {"oversized raw colour file", "CMap0001.dat: Datei enthält mehr", 0,
         [](const QString&, const QString& d) { Append(d + "/CMap0001.dat", 1000); }},
        {"truncated packed manual map", "MWMap0001.dat: Datei fehlt", 1,
         [](const QString&, const QString& d) {
             QFile f(d + "/MWMap0001.dat");
             const qint64 size = f.size();
             Resize(d + "/MWMap0001.dat", size / 2);
         }},
        {"packed colour file with garbage after the stream", "CMap0000.dat: Datei enthält mehr", 1,
         [](const QString&, const QString& d) { Append(d + "/CMap0000.dat", 64); }},
        {"packed colour file with a wrong count", "CMap0000.dat: Datei fehlt", 1,
         [=](const QString&, const QString& d) {
             QFile f(d + "/CMap0000.dat");
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             unsigned char head[4];
             qToBigEndian<quint32>((quint32)(colourBytes + 600), head);
             f.write((const char*)head, 4);
         }},
        {"damaged packed stream", "CMap0001.dat: Datei fehlt", 1,
         [](const QString&, const QString& d) {
             QFile f(d + "/CMap0001.dat");
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(f.size() / 2);
             f.write(QByteArray(32, '\xff'));
         }},
        {"missing manual map", "MWMap0002.dat: Datei fehlt", 0,
         [](const QString&, const QString& d) { QFile::remove(d + "/MWMap0002.dat"); }},
        {"width 10^9", "Ungültige Bildgröße", 0,
         [](const QString& ini, const QString&) {
             SetKey(ini, "ExposureSeries/Width", 1000000000u);
         }},
        // A count above the series' maximum loads the first 1000 pictures; this project
        // holds three, so the fourth file is missing (seen in a project saved before the
        // keys that say how to read the files had a checksum).
        {"count 1001 without the layout checksum", "CMap0003.dat: Datei fehlt", 0,
         [](const QString& ini, const QString&) {
             SetKey(ini, "ExposureSeries/Size", 1001);
             QSettings(ini, QSettings::IniFormat).remove("ExposureSeries/LayoutCrc32");
         }},
        // Keys that say how to read the files, changed to other valid values: only the
        // checksum over them can tell (other pixels, or the same bytes at another size).
        {"count 1001", "Die Angaben zu den Bilddaten in der Projektdatei sind beschädigt", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "ExposureSeries/Size", 1001); }},
        {"other transform of the colour files", "Die Angaben zu den Bilddaten", 1,
         [](const QString& ini, const QString&) { SetKey(ini, "ExposureSeries/BufferSaveMode", 2); }},
        {"raw form announced for packed files", "Die Angaben zu den Bilddaten", 1,
         [](const QString& ini, const QString&) { SetKey(ini, "ExposureSeries/BufferCompression", 0); }},
        {"width and height swapped", "Die Angaben zu den Bilddaten", 0,
         [](const QString& ini, const QString&) {
             SetKey(ini, "ExposureSeries/Width", kH);
             SetKey(ini, "ExposureSeries/Height", kW);
         }},
        {"preview height changed", "Die Angaben zu den Bilddaten", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "ExposureSeries/HeightPrev", kPH - 1); }},
        {"real picture made synthetic", "Die Angaben zu den Bilddaten", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "Exposure0000/Synthetic", true); }},
        {"checksum not a number", "Die Angaben zu den Bilddaten", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "ExposureSeries/LayoutCrc32", "x"); }},
        {"count 0 over the files", "Ungültige Anzahl Bilder in der Projektdatei: 0", 0,
         [](const QString& ini, const QString&) {
             SetKey(ini, "ExposureSeries/Size", 0);
             QSettings(ini, QSettings::IniFormat).remove("ExposureSeries/LayoutCrc32");
         }},
        {"count not a number", "Ungültige Anzahl Bilder", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "ExposureSeries/Size", "many"); }},
        {"preview larger than the picture", "Ungültige Bildgröße", 0,
         [](const QString& ini, const QString&) {
             SetKey(ini, "ExposureSeries/HeightPrev", kH + 1);
         }},
        {"both block transforms", "Unbekanntes Speicherformat", 1,
         [](const QString& ini, const QString&) {
             SetKey(ini, "ExposureSeries/BufferSaveMode", 12);
         }},
        // The settings file itself: missing, empty, a folder, random bytes, UTF-16.
        {"project.ini missing", "Projektdatei fehlt", 0,
         [](const QString& ini, const QString&) { QFile::remove(ini); }},
        {"project.ini empty", "Projektdatei fehlt", 0,
         [](const QString& ini, const QString&) { WriteIni(ini, QByteArray()); }},
        {"project.ini a folder", "Projektdatei fehlt", 0,
         [](const QString& ini, const QString&) {
             QFile::remove(ini);
             QDir().mkpath(ini);
         }},
        {"project.ini random bytes", "Projektdatei fehlt", 0,
         [](const QString& ini, const QString&) {
             QByteArray noise(4096, '\0');
             for (int i = 0; i < noise.size(); ++i)
                 noise[i] = (char)((i * 2654435761u) >> 13);
             WriteIni(ini, noise);
         }},
        {"project.ini in UTF-16", "Projektdatei fehlt", 0,
         [](const QString& ini, const QString&) {
             const QString text = QString::fromUtf8(ReadIni(ini));
             QByteArray utf16("\xff\xfe", 2);
             utf16.append((const char*)text.utf16(), text.size() * 2);
             WriteIni(ini, utf16);
         }},
        // Float keys must be finite and in their ranges.
        {"synthetic exposure value 1e38", "Ungültiger Wert in der Projektdatei: Exposure0002/ExposureValue", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "Exposure0002/ExposureValue", "1e38"); }},
        {"exposure value nan", "Ungültiger Wert in der Projektdatei: Exposure0000/ExposureValue", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "Exposure0000/ExposureValue", "nan"); }},
        {"global weight inf", "Ungültiger Wert in der Projektdatei: Exposure0001/GlobalWeight", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "Exposure0001/GlobalWeight", "inf"); }},
        {"average luminance nan", "Ungültiger Wert in der Projektdatei: Exposure0001/AvgLuminance", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "Exposure0001/AvgLuminance", "nan"); }},
        {"average luminance not a number", "Ungültiger Wert in der Projektdatei: Exposure0000/AvgLuminance", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "Exposure0000/AvgLuminance", "hell"); }},
        {"scaling factor -2", "Ungültiger Wert in der Projektdatei: ExposureSeries/ScalingFactor", 0,
         [](const QString& ini, const QString&) { SetKey(ini, "ExposureSeries/ScalingFactor", -2.0); }},
        // One flipped byte: the raw forms have nothing but the checksum to tell.
        {"flipped byte in a raw colour file", "CMap0000.dat: Datei fehlt", 0,
         [](const QString&, const QString& d) { FlipByte(d + "/CMap0000.dat"); }},
        {"flipped byte in a raw manual map", "MWMap0002.dat: Datei fehlt", 0,
         [](const QString&, const QString& d) { FlipByte(d + "/MWMap0002.dat"); }},
        {"checksum key of another file", "CMap0001.dat: Datei fehlt", 1,
         [](const QString& ini, const QString&) {
             QSettings settings(ini, QSettings::IniFormat);
             settings.setValue("ExposureSeries/CMap0001Crc32",
                               settings.value("ExposureSeries/CMap0000Crc32"));
         }},
    };

    for (const SDamage& damage : damages) {
        SCOPED_TRACE(damage.name);
        RZ_UI_SetBufferCompressionMode(damage.packed);
        CExposureSeries::SetProjectSaveMode(1);
        {
            CExposureSeries source(false);
            BuildSeries(source);
            ProjectLog log;
            Save(source, m_strData);
            ASSERT_FALSE(source.LastProjectError());
        }
        damage.apply(m_strIni, m_strData);

        // The check without loading finds the same fault.
        {
            const QSettings settings(m_strIni, QSettings::IniFormat);
            QString problem;
            EXPECT_FALSE(CExposureSeries::CheckProject(settings, m_strData, &problem));
            EXPECT_TRUE(problem.startsWith(QString::fromUtf8(damage.reason))) << problem.toStdString();
        }

        // The series that opens the damaged project already holds a picture of its own.
        CExposureSeries target(false);
        CExposure* own = MakeExposure(5);
        target.AddExposure(own);
        target.SetMaster(own);
        const std::vector<unsigned short> ownPixels = Copy(own->m_pBuffer, (size_t)kW * kH * 3);
        const float scaling = RZ_UI_GetPreviewScalingFactor();
        {
            ProjectLog log;
            Load(target);
            EXPECT_TRUE(log.Has(10, "Projekt could not be loaded", 2));
        }
        EXPECT_TRUE(target.LastProjectError());
        EXPECT_TRUE(target.LastProjectErrorText().startsWith(QString::fromUtf8(damage.reason)))
            << target.LastProjectErrorText().toStdString();
        EXPECT_FALSE(target.LastProjectErrorText().isEmpty());
        ASSERT_EQ(target.GetCount(), 1);
        EXPECT_EQ(target.m_vecExposures[0], own);
        EXPECT_EQ(target.m_pMaster, own);
        EXPECT_EQ(target.m_uiWidth, kW);
        EXPECT_EQ(target.m_uiPreviewHeight, kPH);
        EXPECT_EQ(0, std::memcmp(own->m_pBuffer, ownPixels.data(), ownPixels.size() * 2));
        EXPECT_EQ(RZ_UI_GetPreviewScalingFactor(), scaling);
        EXPECT_EQ(RZ_UI_GetBufferCompressionMode(), damage.packed);
        EXPECT_EQ(CExposureSeries::GetProjectSaveMode(), 1);
        QFile::remove(m_strIni);
        QDir(m_strIni).removeRecursively();
    }
}

// A project without exposures loads as an empty series; a missing "Dark" key reads as no
// dark frame.
TEST_F(SeriesProject, MissingKeysReadAsTheirDefaults)
{
    RZ_UI_SetBufferCompressionMode(0);
    {
        CExposureSeries source(false);
        BuildSeries(source);
        ProjectLog log;
        Save(source, m_strData);
    }
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        settings.remove("Exposure0001/Dark");
        settings.remove("ExposureSeries/BufferCompression");  // older project: current setting
        settings.remove("ExposureSeries/BufferSaveMode");
        // Saved before the buffer files had checksums.
        for (const QString& key : settings.allKeys())
            if (key.endsWith("Crc32"))
                settings.remove(key);
        ASSERT_FALSE(settings.contains("ExposureSeries/CMap0000Crc32"));
    }
    CExposureSeries loaded(false);
    {
        ProjectLog log;
        Load(loaded);
    }
    ASSERT_FALSE(loaded.LastProjectError()) << loaded.LastProjectErrorText().toStdString();
    ASSERT_EQ(loaded.GetCount(), 3);
    EXPECT_FALSE(loaded.m_vecExposures[1]->m_bDarkFrame);

}

// A count of 0 would replace the open series with nothing: only a project the program
// saved from an empty series loads (and says so); a hand-made one, or one whose files are
// still there, is refused and the series keeps its pictures.
TEST_F(SeriesProject, EmptyProjectOnlyAsTheProgramSavedIt)
{
    RZ_UI_SetBufferCompressionMode(0);
    {
        CExposureSeries source(false);
        ProjectLog log;
        Save(source, m_strData);
        ASSERT_FALSE(source.LastProjectError());
    }
    const QByteArray saved = ReadIni(m_strIni);
    struct SCase {
        const char* name;
        std::function<void()> change;
        bool loads;
    };
    const SCase cases[] = {
        {"saved empty", [] {}, true},
        {"hand-made count 0", [&] {
             QSettings settings(m_strIni, QSettings::IniFormat);
             settings.clear();
             settings.setValue("ExposureSeries/Size", 0);
         }, false},
        {"saved empty, files left", [&] { Append(m_strData + "/MWMap0000.dat", 10); }, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(m_strIni, saved);
        QFile::remove(m_strData + "/MWMap0000.dat");
        c.change();
        CExposureSeries target(false);
        CExposure* own = MakeExposure(5);
        target.AddExposure(own);
        ProjectLog log;
        Load(target);
        EXPECT_EQ(target.LastProjectError(), !c.loads) << target.LastProjectErrorText().toStdString();
        EXPECT_EQ(target.GetCount(), c.loads ? 0 : 1);
        EXPECT_EQ(log.Has(10, "Das Projekt enthält keine Bilder.", 1), c.loads);
        if (!c.loads) {
            EXPECT_EQ(target.LastProjectErrorText(), QStringLiteral("Ungültige Anzahl Bilder in der Projektdatei: 0"));
        }
    }
}

// Saving records a CRC-32 of every buffer file as written, in both forms; the synthetic
// exposure has no colour file and no colour checksum.
TEST_F(SeriesProject, SavingRecordsTheChecksumOfEveryBufferFile)
{
    for (int packed : {0, 1}) {
        SCOPED_TRACE(packed);
        RZ_UI_SetBufferCompressionMode(packed);
        CExposureSeries series(false);
        BuildSeries(series);
        {
            ProjectLog log;
            Save(series, m_strData);
        }
        ASSERT_FALSE(series.LastProjectError());
        QSettings settings(m_strIni, QSettings::IniFormat);
        for (const char* file : {"CMap0000", "CMap0001", "MWMap0000", "MWMap0001", "MWMap0002"}) {
            const QByteArray bytes = ReadIni(DataFile(file) + ".dat");
            ASSERT_FALSE(bytes.isEmpty()) << file;
            const quint32 crc = (quint32)crc32(0L, (const Bytef*)bytes.constData(), (uInt)bytes.size());
            EXPECT_EQ(settings.value(QString("ExposureSeries/%1Crc32").arg(file)).toUInt(), crc) << file;
        }
        EXPECT_FALSE(settings.contains("ExposureSeries/CMap0002Crc32"));
    }
}

// A buffer file that cannot be written makes the save fail: the error reaches the caller
// and the project is not reported as saved.
TEST_F(SeriesProject, UnwritableDataFolderFailsTheSave)
{
    for (int packed : {0, 1}) {
        RZ_UI_SetBufferCompressionMode(packed);
        CExposureSeries series(false);
        BuildSeries(series);
        ProjectLog log;
        Save(series, m_Dir.filePath("no/such/folder"));
        EXPECT_TRUE(series.LastProjectError()) << packed;
        EXPECT_TRUE(log.Has(9, "Dateifehler: Eine Datei konnte nicht geschrieben werden", 2));
        EXPECT_FALSE(log.Has(9, "Projekt gespeichert", 0));
    }
}

// ---- buffer files ---------------------------------------------------------------------------

// The reader never writes past the bytes asked for and tells short, long and damaged files
// apart, in both forms.
TEST_F(SeriesProject, BufferFilesAreReadWithinTheirData)
{
    std::vector<char> data(3000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (char)(i * 13 + 7);
    const QString path = DataFile("buffer.dat");
    constexpr size_t kGuard = 64;

    for (int packed : {0, 1}) {
        SCOPED_TRACE(packed);
        RZ_UI_SetBufferCompressionMode(packed);
        ASSERT_EQ(CExposureSeries::SaveDataBuffer(data.data(), data.size(), path),
                  CExposureSeries::kDataBufferOk);

        struct SCase
        {
            uint64_t asked;
            int result;
        };
        for (const SCase c : {SCase{data.size(), CExposureSeries::kDataBufferOk},
                              SCase{data.size() - 100, CExposureSeries::kDataBufferOversize},
                              SCase{data.size() + 1, CExposureSeries::kDataBufferShort}}) {
            std::vector<char> back(c.asked + kGuard, '\x11');
            EXPECT_EQ(CExposureSeries::LoadDataBuffer(back.data(), c.asked, path), c.result)
                << c.asked;
            const size_t valid = (size_t)std::min<uint64_t>(c.asked, data.size());
            if (c.result != CExposureSeries::kDataBufferShort) {
                EXPECT_EQ(0, std::memcmp(back.data(), data.data(), valid));
            }
            EXPECT_TRUE(std::all_of(back.begin() + (ptrdiff_t)c.asked, back.end(),
                                    [](char v) { return v == '\x11'; }));
        }
        EXPECT_EQ(CExposureSeries::LoadDataBuffer(data.data(), 10, DataFile("missing.dat")),
                  CExposureSeries::kDataBufferOpenFailed);
        EXPECT_EQ(CExposureSeries::SaveDataBuffer(nullptr, 10, path),
                  CExposureSeries::kDataBufferInvalid);
    }

    // Packed files: a cut stream and a damaged one.
    RZ_UI_SetBufferCompressionMode(1);
    ASSERT_EQ(CExposureSeries::SaveDataBuffer(data.data(), data.size(), path), 0);
    QByteArray file;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        file = f.readAll();
    }
    std::vector<char> back(data.size());
    QByteArray wrongCount = file;
    qToBigEndian<quint32>((quint32)(data.size() + 600), wrongCount.data());
    struct SBad
    {
        const char* name;
        QByteArray bytes;
        int result;
    };
    for (const SBad& bad : {SBad{"stream cut off", file.left(file.size() - 8), CExposureSeries::kDataBufferShort},
                            SBad{"no room for the count", file.left(3), CExposureSeries::kDataBufferShort},
                            SBad{"damaged stream", file.left(6) + QByteArray(file.size() - 6, '\x42'),
                                 CExposureSeries::kDataBufferCorrupt},
                            SBad{"count above the stream", wrongCount, CExposureSeries::kDataBufferCorrupt},
                            SBad{"bytes after the stream", file + QByteArray(16, '\x5a'),
                                 CExposureSeries::kDataBufferOversize}}) {
        SCOPED_TRACE(bad.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bad.bytes);
        f.close();
        EXPECT_EQ(CExposureSeries::LoadDataBuffer(back.data(), back.size(), path), bad.result);
    }
}

// A buffer file saved over an old one on a disk that fills up (in both forms, the room a
// little or one byte short): the save fails and the old file stays byte for byte, or it
// succeeds with the whole file.
TEST_F(SeriesProject, BufferFileOnAFullDiskKeepsTheOldFile)
{
    // Below Qt's 16 KB write buffer: the last bytes reach the disk only at the final flush.
    std::vector<char> fresh(6000), old(fresh.size(), '\x33');
    for (size_t i = 0; i < fresh.size(); ++i)
        fresh[i] = (char)((i * 2654435761u) >> 11);  // packs poorly: the packed file is large
    const QString path = DataFile("MWMap0000") + ".dat";
    for (int packed : {0, 1}) {
        RZ_UI_SetBufferCompressionMode(packed);
        ASSERT_EQ(CExposureSeries::SaveDataBuffer(fresh.data(), fresh.size(), path), 0);
        const QByteArray whole = ReadIni(path);
        for (qint64 room : {qint64(0), qint64(whole.size() / 2), qint64(whole.size() - 1), qint64(whole.size())}) {
            SCOPED_TRACE(testing::Message() << "packed " << packed << " room " << room);
            ASSERT_EQ(CExposureSeries::SaveDataBuffer(old.data(), old.size(), path), 0);
            const QByteArray kept = ReadIni(path);
            int result = -1;
            {
                testsupport::CFullDisk disk(room);
                result = CExposureSeries::SaveDataBuffer(fresh.data(), fresh.size(), path);
            }
            EXPECT_EQ(result, room >= whole.size() ? (int)CExposureSeries::kDataBufferOk
                                                   : (int)CExposureSeries::kDataBufferWriteFailed);
            EXPECT_EQ(ReadIni(path), result == 0 ? whole : kept);
            EXPECT_EQ(QDir(m_strData).entryList(QDir::Files | QDir::Hidden).size(), 1);
        }
    }
}

// ---- the stored project fixture -------------------------------------------------------------

// tests/data/projects/series-v1: a project written once by the program (packed buffer
// files, no transform) holding two 250 x 250 exposures and a synthetic copy of the master,
// from before the buffer files and the layout keys had checksums; series-v2: the same
// project written with both. Reading them checks every key against the values written, so
// a key renamed on both the saving and the loading side fails here, and projects of the
// older program stay readable. To write series-v2 again (only when the stored form changes
// on purpose; series-v1 stays as it is):
//   NEVKO_FIXTURE_OUT=$PWD/tests/data/projects/series-v2 build/tests/model_tests
//     --gtest_also_run_disabled_tests
//     --gtest_filter='SeriesProject.DISABLED_WriteStoredProjectFixture'
// (one command line)
constexpr unsigned kFW = 250, kFH = 250, kFPW = 125, kFPH = 125;

// Colour and manual-map values of fixture exposure `seed` (blocks of 10 x 10 pixels, so
// that the packed files stay a few KB).
unsigned short FixtureColour(unsigned x, unsigned y, unsigned c, unsigned seed)
{
    return (unsigned short)(2000 * seed + 700 * (x / 10) + 300 * (y / 10) + 5000 * c);
}
short FixtureMap(unsigned x, unsigned y, unsigned seed)
{
    return (short)(100 * (int)(x / 25) - 150 * (int)(y / 25) + 1000 * (int)seed);
}

CExposure* MakeFixtureExposure(unsigned seed)
{
    CExposure* e = new CExposure();
    e->m_uiWidth = kFW;
    e->m_uiHeight = kFH;
    e->m_uiPreviewWidth = kFPW;
    e->m_uiPreviewHeight = kFPH;
    e->m_bMetadataRead = true;
    e->m_strFileName = QString::asprintf("IMG_%04u.tif", seed);
    e->m_strFilePath = QString::asprintf("/photos/fixture/IMG_%04u.tif", seed);
    EXPECT_TRUE(e->CreateBuffer());
    for (unsigned y = 0; y < kFH; ++y)
        for (unsigned x = 0; x < kFW; ++x) {
            for (unsigned c = 0; c < 3; ++c)
                e->m_pBuffer[((size_t)y * kFW + x) * 3 + c] = FixtureColour(x, y, c, seed);
            e->m_pManualWeightMap[(size_t)y * kFW + x] = FixtureMap(x, y, seed);
        }
    return e;
}

// The keys the fixture holds, as written.
struct SFixtureExposure
{
    const char* name;
    bool active, master, dark, flat, synthetic;
    float globalWeight, exposureValue, averageLuminance;
};
const SFixtureExposure kFixture[3] = {
    {"IMG_0001.tif", true, false, false, true, false, 0.25f, 0.375f, 0.3125f},
    {"IMG_0002.tif", false, true, true, false, false, 1.5f, 0.625f, 0.5625f},
    {"", true, false, false, false, true, 1.75f, 0.75f, 0.0f},  // synthetic: no file
};
constexpr float kFixtureScaling = 0.5f;

TEST_F(SeriesProject, DISABLED_WriteStoredProjectFixture)
{
    const QString out = qEnvironmentVariable("NEVKO_FIXTURE_OUT");
    ASSERT_FALSE(out.isEmpty()) << "set NEVKO_FIXTURE_OUT to the fixture folder";
    ASSERT_TRUE(QDir().mkpath(out + "/data"));
    RZ_UI_SetBufferCompressionMode(1);
    RZ_UI_SetCompressionLevel(9);
    CExposureSeries::SetProjectSaveMode(0);
    RZ_UI_SetPreviewScalingFactor(kFixtureScaling);
    CExposureSeries series(false);
    for (unsigned seed : {1u, 2u}) {
        CExposure* e = MakeFixtureExposure(seed);
        const SFixtureExposure& k = kFixture[seed - 1];
        e->m_bActive = k.active;
        e->m_bDarkFrame = k.dark;
        e->m_bFlatFrame = k.flat;
        e->m_fGlobalWeight = k.globalWeight;
        e->m_fExposureValue = k.exposureValue;
        e->m_fAverageLuminance = k.averageLuminance;
        series.AddExposure(e);
    }
    series.SetMaster(series.m_vecExposures[1]);
    series.AddSynthetic(nullptr, kFixture[2].exposureValue, true, false);
    ASSERT_EQ(series.GetCount(), 3);
    series.m_vecExposures[2]->m_fGlobalWeight = kFixture[2].globalWeight;
    series.m_vecExposures[2]->m_fAverageLuminance = kFixture[2].averageLuminance;
    QFile::remove(out + "/project.ini");
    ProjectLog log;
    QSettings settings(out + "/project.ini", QSettings::IniFormat);
    series.SaveProject(settings, out + "/data");
    ASSERT_FALSE(series.LastProjectError());
}

class StoredProject : public SeriesProject
{
protected:
    void SetUp() override
    {
        SeriesProject::SetUp();
        CopyFixture();
    }
    // A fresh copy of the fixture in the test's own folder (no test changes the fixture),
    // and settings unlike the stored form: loading must follow the stored form.
    void CopyFixture(const char* name = "series-v1")
    {
        QFile::remove(m_strIni);
        QDir(m_strData).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strData));
        const QString source = buildpaths::InSource("/tests/data/projects/") + QLatin1String(name);
        ASSERT_TRUE(QFile::copy(source + "/project.ini", m_strIni)) << source.toStdString();
        QFile::setPermissions(m_strIni, QFile::ReadOwner | QFile::WriteOwner);
        QDirIterator files(source + "/data", QDir::Files);
        int copied = 0;
        while (files.hasNext()) {
            const QString file = files.next();
            ASSERT_TRUE(QFile::copy(file, m_strData + "/" + QFileInfo(file).fileName()));
            ++copied;
        }
        ASSERT_EQ(copied, 5);  // two colour files, three manual maps
        RZ_UI_SetBufferCompressionMode(0);
        CExposureSeries::SetProjectSaveMode(3);
        RZ_UI_SetPreviewScalingFactor(1.0f);
    }
    void SetKey(const char* key, const QVariant& value)
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        settings.setValue(key, value);
    }
    void RemoveKey(const char* key)
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        settings.remove(key);
    }
    // Loads into a fresh series; returns the error text (empty on success).
    QString LoadInto(CExposureSeries& series)
    {
        ProjectLog log;
        Load(series);
        return series.LastProjectError() ? series.LastProjectErrorText() : QString();
    }
};

// Every key of the stored project arrives where it belongs, and every pixel and map value.
TEST_F(StoredProject, EveryKeyOfTheStoredProjectIsRead)
{
    for (const char* fixture : {"series-v1", "series-v2"}) {
        SCOPED_TRACE(fixture);
        CopyFixture(fixture);
        EXPECT_EQ(QSettings(m_strIni, QSettings::IniFormat).contains("ExposureSeries/LayoutCrc32"),
                  fixture == std::string("series-v2"));
        CExposureSeries series(false);
        ASSERT_EQ(LoadInto(series), QString());
        ASSERT_EQ(series.GetCount(), 3);
        EXPECT_EQ(series.m_uiWidth, kFW);
        EXPECT_EQ(series.m_uiHeight, kFH);
        EXPECT_EQ(series.m_uiPreviewWidth, kFPW);
        EXPECT_EQ(series.m_uiPreviewHeight, kFPH);
        EXPECT_EQ(RZ_UI_GetPreviewScalingFactor(), kFixtureScaling);
        EXPECT_EQ(series.m_pMaster, series.m_vecExposures[1]);
        // The stored form (packed, no transform) was read; the settings came back.
        EXPECT_EQ(RZ_UI_GetBufferCompressionMode(), 0);
        EXPECT_EQ(CExposureSeries::GetProjectSaveMode(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const SFixtureExposure& k = kFixture[i];
            const CExposure* e = series.m_vecExposures[i];
            EXPECT_EQ(e->m_strFileName, QString::fromLatin1(k.name));
            EXPECT_EQ(e->m_strFilePath,
                      k.synthetic ? QString() : QStringLiteral("/photos/fixture/") + QString::fromLatin1(k.name));
            EXPECT_EQ(e->m_bActive, k.active);
            EXPECT_EQ(e->m_bMaster, k.master);
            EXPECT_EQ(e->m_bDarkFrame, k.dark);
            EXPECT_EQ(e->m_bFlatFrame, k.flat);
            EXPECT_EQ(e->m_bSynthetic, k.synthetic);
            EXPECT_EQ(e->m_fGlobalWeight, k.globalWeight);
            EXPECT_EQ(e->m_fExposureValue, k.exposureValue);
            if (!k.synthetic) {
                EXPECT_EQ(e->m_fAverageLuminance, k.averageLuminance);
            }
            EXPECT_EQ(e->m_uiWidth, kFW);
            EXPECT_EQ(e->m_uiPreviewWidth, kFPW);
            const unsigned seed = (unsigned)i + 1;
            int wrongMap = 0, wrongColour = 0;
            for (unsigned y = 0; y < kFH; ++y)
                for (unsigned x = 0; x < kFW; ++x) {
                    // The synthetic copy was stored with a neutral map.
                    const short map = k.synthetic ? (short)0 : FixtureMap(x, y, seed);
                    wrongMap += e->m_pManualWeightMap[(size_t)y * kFW + x] != map;
                    if (!k.synthetic)
                        for (unsigned c = 0; c < 3; ++c)
                            wrongColour += e->m_pBuffer[((size_t)y * kFW + x) * 3 + c] != FixtureColour(x, y, c, seed);
                }
            EXPECT_EQ(wrongMap, 0);
            EXPECT_EQ(wrongColour, 0);
        }
        // The synthetic copy is made again from the master with its stored exposure value.
        EXPECT_NE(0, std::memcmp(series.m_vecExposures[2]->m_pBuffer, series.m_vecExposures[1]->m_pBuffer,
                                 (size_t)kFW * kFH * 6));
    }
}

// The stored preview scaling is handed to the engine; a missing or unusable one gives way
// to the ratio of the preview's longer side to the picture's.
TEST_F(StoredProject, PreviewScalingIsRestoredOrDerivedFromTheSizes)
{
    struct SCase { const char* name; QVariant value; bool remove; float expected; };
    // Derived: the longer preview side (200) over the longer picture side (250).
    const SCase cases[] = {
        {"stored", QVariant(), false, kFixtureScaling},
        {"missing", QVariant(), true, 0.8f},
        {"zero", QVariant(0.0), false, 0.8f},
        {"one, the top of the range, as stored", QVariant(1.0), false, 1.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CopyFixture();
        if (c.remove)
            RemoveKey("ExposureSeries/ScalingFactor");
        else if (c.value.isValid())
            SetKey("ExposureSeries/ScalingFactor", c.value);
        // Another preview size than the stored one, so the derived ratio shows.
        SetKey("ExposureSeries/WidthPrev", 200);
        SetKey("ExposureSeries/HeightPrev", 100);
        RZ_UI_SetPreviewScalingFactor(0.123f);
        CExposureSeries series(false);
        ASSERT_EQ(LoadInto(series), QString());
        EXPECT_FLOAT_EQ(RZ_UI_GetPreviewScalingFactor(), c.expected);
    }
    // A factor outside 0..1 is no scaling at all: the project is refused and the engine's
    // factor stays as it was.
    CopyFixture();
    SetKey("ExposureSeries/ScalingFactor", 1.5);
    RZ_UI_SetPreviewScalingFactor(0.123f);
    CExposureSeries series(false);
    EXPECT_NE(LoadInto(series), QString());
    EXPECT_FLOAT_EQ(RZ_UI_GetPreviewScalingFactor(), 0.123f);
}

// The count and the sizes are checked: a negative count is refused, the largest side is
// 16383 (a larger one is refused before anything is read), a count the memory cannot hold
// is refused, and several master flags make the last of them the master.
TEST_F(StoredProject, CountSizesMemoryAndMasterRules)
{
    struct SCase
    {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> keys;
        const char* reason;  // start of the error text, empty for success
    };
    const std::vector<SCase> cases = {
        {"negative count", {{"ExposureSeries/Size", -1}}, "Ungültige Anzahl Bilder"},
        // Accepted sizes: the keys pass, the buffer files (of 250 x 250) are too short.
        {"width 16383", {{"ExposureSeries/Size", 1}, {"ExposureSeries/Width", 16383}}, "CMap0000.dat: Datei fehlt"},
        {"height 16383", {{"ExposureSeries/Size", 1}, {"ExposureSeries/Height", 16383}}, "CMap0000.dat: Datei fehlt"},
        {"width 16384", {{"ExposureSeries/Size", 1}, {"ExposureSeries/Width", 16384}}, "Ungültige Bildgröße"},
        {"height 16384", {{"ExposureSeries/Size", 1}, {"ExposureSeries/Height", 16384}}, "Ungültige Bildgröße"},
        {"side 249", {{"ExposureSeries/Width", 249}}, "Ungültige Bildgröße"},
        {"more than the memory holds",
         {{"ExposureSeries/Size", 1}, {"ExposureSeries/Width", 16383}, {"ExposureSeries/Height", 16383}},
         "Es steht nicht genug Arbeitsspeicher zur Verfügung."},
        {"two masters", {{"Exposure0000/Master", true}}, ""},
    };
    using nevko::platform::MemoryQuery;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CopyFixture();
        for (const auto& key : c.keys)
            SetKey(key.first, key.second);
        // 2 GB of memory: 1 GB usable, which a 16383 x 16383 picture exceeds.
        nevko::platform::setMemoryOverride(MemoryQuery::Physical, uint64_t(2048) << 20);
        CExposureSeries series(false);
        const QString error = LoadInto(series);
        nevko::platform::clearMemoryOverride(MemoryQuery::Physical);
        if (*c.reason) {
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.reason))) << error.toStdString();
            EXPECT_EQ(series.GetCount(), 0);
        } else {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            ASSERT_EQ(series.GetCount(), 3);
            EXPECT_EQ(series.m_pMaster, series.m_vecExposures[1]);  // the last master flag wins
            EXPECT_TRUE(series.m_vecExposures[0]->m_bMaster);    // the flags stay as stored
            EXPECT_TRUE(series.m_vecExposures[1]->m_bMaster);
        }
    }
}

// A settings file that cannot be written fails the save with its own message.
TEST_F(SeriesProject, UnwritableSettingsFileFailsTheSave)
{
    RZ_UI_SetBufferCompressionMode(1);
    CExposureSeries series(false);
    BuildSeries(series);
    // The settings file's folder is a plain file: the keys cannot be written.
    QFile blocker(m_Dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProjectLog log;
    {
        QSettings settings(m_Dir.filePath("blocker/project.ini"), QSettings::IniFormat);
        series.SaveProject(settings, m_strData);
    }
    EXPECT_TRUE(series.LastProjectError());
    EXPECT_EQ(series.LastProjectErrorText(),
              QString::fromUtf8("Dateifehler: Die Projektdatei konnte nicht geschrieben werden"));
    EXPECT_TRUE(log.Has(9, QString::fromUtf8("Dateifehler: Die Projektdatei konnte nicht geschrieben werden"), 2));
    EXPECT_FALSE(log.Has(9, "Projekt gespeichert", 0));
}

// ---- job 32 -------------------------------------------------------------------------------

TEST_F(SeriesProject, JpegJobWritesTheHighBytes)
{
    const int w = 40, h = 24;
    std::vector<unsigned short> picture((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &picture[((size_t)y * w + x) * 3];
            p[0] = (unsigned short)(y < h / 2 ? 0xE0FF : 0x2000);  // red: bright top half
            p[1] = 0x8000;
            p[2] = 0x4000;
        }
    const QString good = DataFile("out.JPG"), other = DataFile("out.jpeg");
    CAlignmentScheduler scheduler(0);
    for (const QString& path : {good, other}) {
        CAlignmentThread* job = scheduler.Enqueue(eJobSaveJpeg);
        job->m_sFile1 = path;
        job->m_pBuffer1 = picture.data();
        job->m_iWidth = w;
        job->m_iHeight = h;
    }
    CAlignmentThread* empty = scheduler.Enqueue(eJobSaveJpeg);
    empty->m_sFile1 = DataFile("empty.jpg");
    empty->m_iWidth = w;
    empty->m_iHeight = h;
    scheduler.Process();

    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(DataFile("empty.jpg")));
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, QFile::encodeName(good).constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ((int)FreeImage_GetWidth(bitmap), w);
    EXPECT_EQ((int)FreeImage_GetHeight(bitmap), h);
    RGBQUAD top, bottom;
    ASSERT_TRUE(FreeImage_GetPixelColor(bitmap, 5, h - 3, &top));  // FreeImage: bottom row 0
    ASSERT_TRUE(FreeImage_GetPixelColor(bitmap, 5, 2, &bottom));
    EXPECT_NEAR(top.rgbRed, 0xE0, 6);
    EXPECT_NEAR(bottom.rgbRed, 0x20, 6);
    EXPECT_NEAR(top.rgbGreen, 0x80, 6);
    EXPECT_NEAR(top.rgbBlue, 0x40, 6);
    FreeImage_Unload(bitmap);
}

}  // namespace
