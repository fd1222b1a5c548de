// The room bracket through every exposure-fusion operator of the test add-on and the default
// operator, against enfuse and OpenCV's Mertens fusion on the same files in the same run.
//   nevko_exposure_kernels [rounds] [output folder] [plain]
//   nevko_exposure_kernels trace <kernel name, row label, or "default"> [output folder]
// Each operator merges the seven 640 x 427 shots of exposure-room/ as the program merges a
// series (CExposureSeries::AddSeries: loading, preparation, exposure optimisation as the
// load options default them, first full-size fusion with its finishing steps), with the
// operator's kernel and its default sliders read from the add-on fixture
// (tests/data/addons/exposurefusion). enfuse runs with its default options; OpenCV's
// createMergeMertens runs with its defaults when the program was built with OpenCV's photo
// module (a message says when it was not). "plain" turns the load options' exposure
// optimisation off for the program's rows (an experiment: the default has it on). The rows run interleaved, `rounds` times (3 by
// default); times are medians of the rounds.
// Columns: mean grey (mean of R, G and B on 0..255), R/G and B/G (ratios of the channel
// means), clipped share (pixels with a channel at or above 98 % or every channel at or below
// 2 %), the time in ms, and the load average at the end of the row's last round. With an
// output folder, every result is written there as an 8-bit PNG named after its row.
#include "bench_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/mergerun.h"
#include "model/addons.h"
#include "model/hdroperators.h"

#ifdef NEVKO_WITH_OPENCV_PHOTO
#include <opencv2/imgcodecs.hpp>
#include <opencv2/photo.hpp>
#endif

namespace {

// An 8-bit RGB picture, rows top to bottom.
struct Picture8 {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
};

struct Stats {
    double grey = 0.0, rg = 0.0, bg = 0.0, clipped = 0.0;
};

Stats Measure(const Picture8& p)
{
    Stats s;
    const size_t n = (size_t)p.w * p.h;
    if (n == 0)
        return s;
    double sum[3] = {0.0, 0.0, 0.0};
    size_t clipped = 0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* c = &p.px[3 * i];
        for (int k = 0; k < 3; ++k)
            sum[k] += c[k];
        const int top = std::max({c[0], c[1], c[2]});
        if (top >= 250 || top <= 5)
            ++clipped;
    }
    s.grey = (sum[0] + sum[1] + sum[2]) / (3.0 * (double)n);
    s.rg = sum[1] > 0.0 ? sum[0] / sum[1] : 0.0;
    s.bg = sum[1] > 0.0 ? sum[2] / sum[1] : 0.0;
    s.clipped = (double)clipped / (double)n;
    return s;
}

// The series' full-size result as 8 bits (the high byte, as the program shows it).
Picture8 FromSeries(const CExposureSeries& series)
{
    Picture8 p;
    if (!series.m_pBuffer)
        return p;
    p.w = (int)series.m_uiWidth;
    p.h = (int)series.m_uiHeight;
    p.px.resize((size_t)p.w * p.h * 3);
    for (size_t i = 0; i < p.px.size(); ++i)
        p.px[i] = (unsigned char)(series.m_pBuffer[i] >> 8);
    return p;
}

// A picture file read by FreeImage as 8-bit RGB (16-bit files keep their high byte).
Picture8 FromFile(const QString& path)
{
    Picture8 p;
    const QByteArray file = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
    FIBITMAP* bitmap = FreeImage_Load(format, file.constData(), 0);
    if (!bitmap)
        return p;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
    FreeImage_Unload(bitmap);
    if (!rgb)
        return p;
    p.w = (int)FreeImage_GetWidth(rgb);
    p.h = (int)FreeImage_GetHeight(rgb);
    p.px.resize((size_t)p.w * p.h * 3);
    for (int y = 0; y < p.h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(rgb, p.h - 1 - y);
        for (int x = 0; x < p.w; ++x) {
            p.px[((size_t)y * p.w + x) * 3 + 0] = row[x * 3 + FI_RGBA_RED];
            p.px[((size_t)y * p.w + x) * 3 + 1] = row[x * 3 + FI_RGBA_GREEN];
            p.px[((size_t)y * p.w + x) * 3 + 2] = row[x * 3 + FI_RGBA_BLUE];
        }
    }
    FreeImage_Unload(rgb);
    return p;
}

bool SavePng(const Picture8& p, const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Allocate(p.w, p.h, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < p.h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, p.h - 1 - y);
        for (int x = 0; x < p.w; ++x) {
            row[x * 3 + FI_RGBA_RED] = p.px[((size_t)y * p.w + x) * 3 + 0];
            row[x * 3 + FI_RGBA_GREEN] = p.px[((size_t)y * p.w + x) * 3 + 1];
            row[x * 3 + FI_RGBA_BLUE] = p.px[((size_t)y * p.w + x) * 3 + 2];
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// One row of the table: a program operator (kernel, empty for the default operator) or a
// reference tool.
struct Row {
    QString label;
    QString kernel;
    FusionParameterBlock block{};
    enum Kind { eOperator, eDefault, eEnfuse, eMertens } kind = eOperator;
    std::vector<double> ms;
    Stats stats;
    double load = 0.0;
    bool ok = false;
    QString skipped;  // why the row has no result
    Picture8 result;
};

// The folder that holds exposure-room/: the shared test data, or NEVKO_ROOM_DATA_DIR when
// set (a copy of the bracket changed for an experiment).
std::string DataDir()
{
    const QByteArray other = qgetenv("NEVKO_ROOM_DATA_DIR");
    return other.isEmpty() ? benchsupport::TestDataDir() : other.toStdString();
}

std::vector<std::string> RoomFiles()
{
    return mergerun::SetFiles(mergerun::Set::ExposureRoom, DataDir());
}

bool g_optimise = true;  // the load options' exposure optimisation ("plain": off)

void RunOperator(Row& row)
{
    std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
    series->m_LoadOptions.optimizeGroup = g_optimise;
    std::memset(&series->m_FusionParameters, 0, sizeof(FusionParameterBlock));
    series->m_strFusionKernel = row.kernel;
    if (row.kind == Row::eOperator)
        series->m_FusionParameters = row.block;
    QElapsedTimer timer;
    timer.start();
    mergerun::AddSet(mergerun::Set::ExposureRoom, DataDir(), *series);
    row.ms.push_back((double)timer.nsecsElapsed() / 1e6);
    row.ok = series->m_pBuffer != nullptr && series->GetFusionError().isEmpty();
    if (!row.ok)
        row.skipped = QStringLiteral("merge failed: ") + series->GetFusionError();
    else
        row.result = FromSeries(*series);
}

void RunEnfuse(Row& row)
{
    const QString enfuse = QStandardPaths::findExecutable(QStringLiteral("enfuse"));
    QTemporaryDir dir;
    if (enfuse.isEmpty() || !dir.isValid()) {
        row.skipped = QStringLiteral("enfuse is not on PATH: reference skipped");
        return;
    }
    const QString out = dir.filePath(QStringLiteral("out.tif"));
    QStringList arguments{QStringLiteral("-o"), out};
    for (const std::string& file : RoomFiles())
        arguments << QString::fromStdString(file);
    const benchsupport::ToolRun run = benchsupport::RunTool(enfuse, arguments);
    row.ms.push_back(run.ms);
    row.ok = run.ok;
    if (!row.ok) {
        row.skipped = QStringLiteral("enfuse failed");
        return;
    }
    row.result = FromFile(out);
}

void RunMertens(Row& row)
{
#ifdef NEVKO_WITH_OPENCV_PHOTO
    QElapsedTimer timer;
    timer.start();
    std::vector<cv::Mat> shots;
    for (const std::string& file : RoomFiles())
        shots.push_back(cv::imread(file, cv::IMREAD_COLOR));
    cv::Mat fused;
    cv::createMergeMertens()->process(shots, fused);
    row.ms.push_back((double)timer.nsecsElapsed() / 1e6);
    row.ok = !fused.empty();
    if (!row.ok) {
        row.skipped = QStringLiteral("OpenCV's Mertens fusion failed");
        return;
    }
    row.result.w = fused.cols;
    row.result.h = fused.rows;
    row.result.px.resize((size_t)fused.cols * fused.rows * 3);
    for (int y = 0; y < fused.rows; ++y)
        for (int x = 0; x < fused.cols; ++x) {
            const cv::Vec3f bgr = fused.at<cv::Vec3f>(y, x);
            for (int k = 0; k < 3; ++k) {
                const float v = std::min(255.0f, std::max(0.0f, bgr[2 - k] * 255.0f + 0.5f));
                row.result.px[((size_t)y * fused.cols + x) * 3 + k] = (unsigned char)v;
            }
        }
#else
    row.skipped = QStringLiteral("built without OpenCV's photo module: Mertens reference skipped");
#endif
}

// RGB16 samples as 8 bits (high byte).
Picture8 From16(const unsigned short* px, int w, int h)
{
    Picture8 p;
    p.w = w;
    p.h = h;
    p.px.resize((size_t)w * h * 3);
    for (size_t i = 0; i < p.px.size(); ++i)
        p.px[i] = (unsigned char)(px[i] >> 8);
    return p;
}

void PrintStats(const char* what, const Picture8& p)
{
    const Stats s = Measure(p);
    std::printf("  %-34s grey %6.1f  R/G %5.2f  B/G %5.2f  clipped %5.1f%%\n", what, s.grey, s.rg,
                s.bg, 100.0 * s.clipped);
}

// The picture at each step of a merge with `kernel` (empty: the default operator): the
// exposures after the import, their average weighted by the final weight maps (the fusion
// before its output curve), and the fusion with and without the black and white point.
void Trace(const QString& kernel, const FusionParameterBlock& block, bool optimise,
           const QString& folder)
{
    std::printf("trace of %s, exposure optimisation %s\n",
                kernel.isEmpty() ? "the default operator" : kernel.toLocal8Bit().constData(),
                optimise ? "on" : "off");
    std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
    series->m_LoadOptions.optimizeGroup = optimise;
    std::memset(&series->m_FusionParameters, 0, sizeof(FusionParameterBlock));
    series->m_strFusionKernel = kernel;
    if (!kernel.isEmpty())
        series->m_FusionParameters = block;
    mergerun::AddSet(mergerun::Set::ExposureRoom, DataDir(), *series);
    const int w = (int)series->m_uiWidth, h = (int)series->m_uiHeight;
    for (const std::string& file : RoomFiles()) {
        const Picture8 shot = FromFile(QString::fromStdString(file));
        PrintStats(("file " + file.substr(file.rfind('/') + 1)).c_str(), shot);
    }
    for (int i = 0; i < series->GetCount(); ++i) {
        const CExposure* e = series->m_vecExposures[i];
        char label[96];
        std::snprintf(label, sizeof(label), "exposure %d (lum %.3f, gw %.2f%s)", i,
                      e->m_fAverageLuminance, e->m_fGlobalWeight, e->m_bMaster ? ", master" : "");
        PrintStats(label, From16(e->m_pBuffer, w, h));
    }
    mergerun::SettingsScope settings;
    for (int bw = 0; bw < 2; ++bw) {
        CExposureSeries::SFusionSettings fusion = series->GetFusionSettings();
        fusion.bWeighedBW = bw != 0;
        series->SetFusionSettings(fusion);
        series->HDR(true, true);
        if (bw == 0) {
            // Average weighted by the maps the fusion used (normalised and smoothed).
            std::vector<unsigned short> mix((size_t)w * h * 3);
            for (size_t px = 0; px < (size_t)w * h; ++px) {
                double sum = 0.0, c[3] = {0.0, 0.0, 0.0};
                for (int i = 0; i < series->GetCount(); ++i) {
                    const CExposure* e = series->m_vecExposures[i];
                    const double wt = std::max(32.0, (double)e->m_pWeightMap[px]);
                    sum += wt;
                    for (int k = 0; k < 3; ++k)
                        c[k] += wt * e->m_pBuffer[3 * px + k];
                }
                for (int k = 0; k < 3; ++k)
                    mix[3 * px + k] = (unsigned short)(c[k] / sum);
            }
            PrintStats("weighted average (no output curve)", From16(mix.data(), w, h));
            std::printf("  mean weight share:");
            for (int i = 0; i < series->GetCount(); ++i) {
                double m = 0.0;
                for (size_t px = 0; px < (size_t)w * h; ++px)
                    m += series->m_vecExposures[i]->m_pWeightMap[px];
                std::printf(" %.3f", m / ((double)w * h * 65536.0));
            }
            std::printf("\n  weight share, upper right (flat dark wall):");
            const int x0 = w * 66 / 100, x1 = w * 98 / 100, y0 = h * 2 / 100, y1 = h * 26 / 100;
            for (int i = 0; i < series->GetCount(); ++i) {
                double m = 0.0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        m += series->m_vecExposures[i]->m_pWeightMap[(size_t)y * w + x];
                std::printf(" %.3f", m / ((double)(x1 - x0) * (y1 - y0) * 65536.0));
            }
            std::printf("\n  weight share, bottom 4 rows:");
            for (int i = 0; i < series->GetCount(); ++i) {
                double m = 0.0;
                for (size_t px = (size_t)w * (h - 4); px < (size_t)w * h; ++px)
                    m += series->m_vecExposures[i]->m_pWeightMap[px];
                std::printf(" %.3f", m / ((double)w * 4 * 65536.0));
            }
            std::printf("\n");
            PrintStats("fusion without black/white point", FromSeries(*series));
        } else {
            PrintStats("fusion with black/white point", FromSeries(*series));
        }
    }
    // The preview-size fusion, as the main window shows it.
    IExposure::sm_Options.bPreviewMode = true;
    series->HDR(true, false);
    IExposure::sm_Options.bPreviewMode = false;
    const Picture8 preview = From16(series->m_pPreviewBuffer, (int)series->m_uiPreviewWidth,
                                    (int)series->m_uiPreviewHeight);
    PrintStats("preview-size fusion", preview);
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        const QString stem = folder + QStringLiteral("/trace_") +
                             (kernel.isEmpty() ? QStringLiteral("default") : kernel.mid(12)) +
                             (optimise ? QStringLiteral("_optimised") : QStringLiteral("_plain"));
        SavePng(FromSeries(*series), stem + QStringLiteral(".png"));
        SavePng(preview, stem + QStringLiteral("_preview.png"));
    }
}

// The add-on fixture's operators (package description, then its operator file).
bool AddonOperators(std::vector<Row>* rows)
{
    const QString folder = QStringLiteral(NEVKO_SOURCE_DIR "/tests/data/addons/exposurefusion/");
    sAddon addon;
    AddonLoadToStructure(folder + QStringLiteral("ExposureFusion.araddon"), &addon);
    CHDROperatorDefinitions definitions;
    if (addon.ppxml.isEmpty() ||
        definitions.Load(folder + addon.xml + QLatin1Char('/') + addon.ppxml) !=
            CHDROperatorDefinitions::eOK)
        return false;
    for (const SHDROperator& op : definitions.Operators()) {
        Row row;
        row.label = op.sKernel.mid(12);  // after "RZ_calcPixel"
        row.kernel = op.sKernel;
        CHDROperatorDefinitions::DefaultParameterBlock(op, row.block);
        rows->push_back(row);
    }
    return !rows->empty();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool tracing = argc > 1 && std::strcmp(argv[1], "trace") == 0;
    const int rounds = argc > 1 && !tracing ? std::max(1, std::atoi(argv[1])) : 3;
    const QString outFolder = argc > 2 && !tracing ? QString::fromLocal8Bit(argv[2]) : QString();
    g_optimise = !(argc > 3 && !tracing && std::strcmp(argv[3], "plain") == 0);
    benchsupport::InitEngineOnce();
    benchsupport::JobThreadScope threads(true);

    std::vector<Row> rows;
    if (!AddonOperators(&rows)) {
        std::fprintf(stderr, "the add-on fixture's operators could not be read\n");
        return 1;
    }
    // "trace <kernel|default>": the steps of one merge instead of the table.
    if (argc > 2 && std::strcmp(argv[1], "trace") == 0) {
        const QString which = QString::fromLatin1(argv[2]);
        const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        for (const Row& row : rows)
            if (row.label == which || row.kernel == which) {
                Trace(row.kernel, row.block, true, folder);
                Trace(row.kernel, row.block, false, folder);
                return 0;
            }
        Trace(QString(), FusionParameterBlock(), true, folder);
        Trace(QString(), FusionParameterBlock(), false, folder);
        return 0;
    }
    Row standard;
    standard.label = QStringLiteral("default operator");
    standard.kind = Row::eDefault;
    rows.push_back(standard);
    Row enfuse;
    enfuse.label = QStringLiteral("enfuse");
    enfuse.kind = Row::eEnfuse;
    rows.push_back(enfuse);
    Row mertens;
    mertens.label = QStringLiteral("OpenCV Mertens");
    mertens.kind = Row::eMertens;
    rows.push_back(mertens);

    for (int r = 0; r < rounds; ++r)
        for (Row& row : rows) {
            if (!row.skipped.isEmpty())
                continue;
            switch (row.kind) {
            case Row::eOperator:
            case Row::eDefault: RunOperator(row); break;
            case Row::eEnfuse: RunEnfuse(row); break;
            case Row::eMertens: RunMertens(row); break;
            }
            row.load = benchsupport::LoadAverage();
        }

    const Row* reference = nullptr;
    for (Row& row : rows) {
        if (row.ok)
            row.stats = Measure(row.result);
        if (row.kind == Row::eEnfuse && row.ok)
            reference = &row;
    }
    std::printf("exposure-room, %d rounds, %d threads, exposure optimisation %s\n", rounds,
                QThread::idealThreadCount(), g_optimise ? "on" : "off");
    std::printf("%-22s %9s %6s %6s %8s %9s %6s  %s\n", "row", "mean grey", "R/G", "B/G",
                "clipped", "ms", "load", "verdict against enfuse");
    for (const Row& row : rows) {
        if (!row.ok) {
            std::printf("%-22s %s\n", row.label.toLocal8Bit().constData(),
                        row.skipped.toLocal8Bit().constData());
            continue;
        }
        QString verdict;
        if (reference && &row != reference) {
            const Stats& e = reference->stats;
            QStringList off;
            if (row.stats.grey < 0.6 * e.grey || row.stats.grey > 1.4 * e.grey)
                off << QStringLiteral("grey");
            if (std::fabs(row.stats.rg - e.rg) > 0.15)
                off << QStringLiteral("R/G");
            if (std::fabs(row.stats.bg - e.bg) > 0.15)
                off << QStringLiteral("B/G");
            verdict = off.isEmpty() ? QStringLiteral("within") : QStringLiteral("off: ") + off.join(QLatin1Char(' '));
        }
        std::printf("%-22s %9.1f %6.2f %6.2f %7.1f%% %9.1f %6.1f  %s\n",
                    row.label.toLocal8Bit().constData(), row.stats.grey, row.stats.rg,
                    row.stats.bg, 100.0 * row.stats.clipped, benchsupport::Median(row.ms),
                    row.load, verdict.toLocal8Bit().constData());
        if (!outFolder.isEmpty()) {
            QDir().mkpath(outFolder);
            QString name = row.label;
            name.replace(QLatin1Char(' '), QLatin1Char('_'));
            SavePng(row.result, outFolder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }
    return 0;
}
