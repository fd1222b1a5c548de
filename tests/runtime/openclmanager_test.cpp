// Kernel launcher: timing line, skipping, launcher fields, point-of-interest frame,
// name checks and serialised launches from several threads.
#include <QRegularExpression>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "RZ_calccl.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_progress.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framewindow.h"
#include "frame/RZ_kernelshape.h"
#include "runtime/openclmanager.h"
#include "test_registry.h"
#include "../shared/stdoutcapture.h"

namespace {

using testshared::StdoutCapture;

const char* const kConversion = "RZ_calcPixelColorSpaceConversion";
const char* const kGeometryKernel = "RZ_calcPixelColorIntensity";  // geometry row 3, curve row 1

// A width x height RGB16 picture with distinct channel values.
std::vector<uint16_t> MakePicture(int width, int height, int seed)
{
    std::vector<uint16_t> picture((size_t)width * height * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = (uint16_t)((i * 2654435761u + (unsigned)seed * 977u) & 0xffff);
    return picture;
}

// Colour-space conversion that swaps red and blue (identity M1, permutation M2): exact.
void SetSwapRedBlue(RZ_Params& params)
{
    const float m1[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float m2[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};
    for (int i = 0; i < 9; ++i) {
        params.p[3][i] = m1[i];
        params.p[4][i] = m2[i];
    }
}

bool IsRedBlueSwapped(const std::vector<uint16_t>& in, const std::vector<uint16_t>& out)
{
    if (in.size() != out.size())
        return false;
    for (size_t i = 0; i + 2 < in.size(); i += 3) {
        if (out[i] != in[i + 2] || out[i + 1] != in[i + 1] || out[i + 2] != in[i])
            return false;
    }
    return true;
}

float* F(std::vector<uint16_t>& picture)
{
    return reinterpret_cast<float*>(picture.data());
}

int Launch(const char* name, std::vector<uint16_t>* source, std::vector<uint16_t>* destination,
           int width, int height, RZ_Params& params, int category = -1)
{
    return OpenCLManager::getInstance()->executeKernel(
        name, (unsigned)width, (unsigned)height, source ? F(*source) : nullptr,
        destination ? F(*destination) : nullptr, 6, 6, &params, category, 0.0f, 1.0f, true,
        true);
}

// Results of the launches a progress sink made while another kernel ran.
std::vector<int> g_nestedResults;

// Progress sink that launches the colour conversion again from inside the running kernel.
void LaunchFromProgressSink(int, float)
{
    std::vector<uint16_t> src = MakePicture(4, 4, 2), dst(src.size());
    RZ_Params params{};
    g_nestedResults.push_back(OpenCLManager::getInstance()->executeKernel(
        kConversion, 4, 4, F(src), F(dst), 6, 6, &params, -1, 0.0f, 1.0f, true, true));
}

// True when the sink launched at least once, every launch got -2 and each left its
// refusal line in the captured output.
bool NestedLaunchesRefusedAndLogged(const QString& output)
{
    const qsizetype lines =
        output.count(QStringLiteral("OpenCLManager: refused nested launch of RZ_calcPixelColorSpaceConversion"));
    return !g_nestedResults.empty() &&
           std::all_of(g_nestedResults.begin(), g_nestedResults.end(), [](int r) { return r == -2; }) &&
           lines == (qsizetype)g_nestedResults.size();
}

// The timing lines of a captured output.
QStringList TimingLines(const QString& output)
{
    QStringList lines;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        if (line.contains(" ms "))
            lines << line;
    }
    return lines;
}

// "%11.4f ms <name>/CPU/komplett(<r>,500),Err:<code>" with the duration in 11 characters.
bool IsTimingLine(const QString& line, const QString& name, int radius, int code)
{
    const QRegularExpression pattern(
        QStringLiteral("^[ 0-9]{5}[0-9]\\.[0-9]{4} ms %1/CPU/komplett\\(%2,500\\),Err:%3$")
            .arg(QRegularExpression::escape(name))
            .arg(radius)
            .arg(code));
    return pattern.match(line).hasMatch();
}

void ExpectSet(const RZ_Params& params, int row, int set, const QVector<float>& expected)
{
    for (int i = 0; i < 8; ++i) {
        const float value = params.p[row][8 * set + i];
        QVERIFY2(qAbs(value - expected[i]) <= 1e-6f,
                 qPrintable(QStringLiteral("set %1 value %2: %3, expected %4")
                                .arg(set)
                                .arg(i)
                                .arg(value)
                                .arg(expected[i])));
    }
}

}  // namespace

class LauncherTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RZ_UI_Init("", QThread::idealThreadCount());
    }
    void cleanup()
    {
        // Start-up settings again for the next test (threads, tables and textures stay).
        RZ_SetDefaultSettings();
        RZ_UI_SetCalcForceMode(0);
        RZ_UI_SetCalcMode(1);
        RZ_UI_SetPOIAllowMode(0);
        RZ_UI_SetPOIData(0, 0.5f, 0.5f, 0.5f);
    }
    void cleanupTestCase() { OpenCLManager::destroy(); }

    // Start-up settings, with and without the forced mode and with memory in the OpenCL
    // slots: the kernel always runs on the CPU in one piece and the line says so.
    void timingLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nullSource");
        QTest::addColumn<int>("forceMode");
        QTest::addColumn<double>("openclBytes");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("converted");
        QTest::newRow("start-up") << kConversion << false << 0 << 0.0 << 1 << 0 << true;
        QTest::newRow("forced CPU") << kConversion << false << 1 << 0.0 << 1 << 0 << true;
        QTest::newRow("OpenCL slots with memory")
            << kConversion << false << 3 << 1e12 << 1 << 0 << true;
        QTest::newRow("null source") << kConversion << true << 0 << 0.0 << 1 << -2 << false;
        // Unknown names run nothing; their kernel size is the default 500 (radius 250).
        QTest::newRow("unknown name")
            << "RZ_calcPixelNoSuchKernelForTiming" << false << 0 << 0.0 << 250 << 0 << false;
    }
    void timingLine()
    {
        QFETCH(QString, name);
        QFETCH(bool, nullSource);
        QFETCH(int, forceMode);
        QFETCH(double, openclBytes);
        QFETCH(int, radius);
        QFETCH(int, code);
        QFETCH(bool, converted);

        RZ_UI_SetCalcForceMode(forceMode);
        RZ_UI_SetMaxMemAllocSize(2, openclBytes);
        RZ_UI_SetMaxMemAllocSize(3, openclBytes);
        const int width = 37, height = 23;
        std::vector<uint16_t> source = MakePicture(width, height, 1);
        std::vector<uint16_t> destination(source.size(), 7);
        RZ_Params params{};
        SetSwapRedBlue(params);
        const QByteArray kernel = name.toLatin1();

        StdoutCapture capture;
        const int result = Launch(kernel.constData(), nullSource ? nullptr : &source,
                                  &destination, width, height, params);
        const QStringList lines = TimingLines(capture.text());

        QCOMPARE(result, code);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(IsTimingLine(lines[0], name, radius, code), qPrintable(lines[0]));
        QCOMPARE(RZ_UI_GetCalcMode(), 1);
        if (converted)
            QVERIFY(IsRedBlueSwapped(source, destination));
        else
            QVERIFY(std::all_of(destination.begin(), destination.end(),
                                [](uint16_t v) { return v == 7; }));
    }

    // No timing line while the kernel-output setting is off; the kernel still runs.
    void timingLineFollowsOutputSetting()
    {
        RZ_UI_SetShowExecuteKernelOutput(0);
        std::vector<uint16_t> source = MakePicture(8, 8, 2);
        std::vector<uint16_t> destination(source.size());
        RZ_Params params{};
        SetSwapRedBlue(params);
        StdoutCapture capture;
        const int result = Launch(kConversion, &source, &destination, 8, 8, params);
        QVERIFY(capture.text().isEmpty());
        QCOMPARE(result, 0);
        QVERIFY(IsRedBlueSwapped(source, destination));
    }

    // The launch observer hears each launch that reaches the dispatcher, with the
    // completed record (also a name without a driver), but no skipped launch; cleared, it
    // hears nothing.
    void launchObserverReportsKernelsThatRun()
    {
        struct Heard {
            std::vector<std::string> names;
            std::vector<int> widths;
        } heard;
        auto observer = [](const char* name, const RZ_Params* params, void* context) {
            Heard* h = static_cast<Heard*>(context);
            h->names.push_back(name);
            h->widths.push_back(params->width);
        };
        OpenCLManager::SetLaunchObserver(observer, &heard);
        std::vector<uint16_t> source = MakePicture(12, 5, 4);
        std::vector<uint16_t> destination(source.size());
        RZ_Params params{};
        SetSwapRedBlue(params);
        QCOMPARE(Launch(kConversion, &source, &destination, 12, 5, params), 0);
        RZ_Params neutral{};
        QCOMPARE(Launch("RZ_calcPixelSharpen", &source, &destination, 12, 5, neutral), 0);
        RZ_Params unknown{};
        QCOMPARE(Launch("RZ_calcPixelNoSuchKernelForObserver", &source, &destination, 12, 5, unknown), 0);
        OpenCLManager::SetLaunchObserver(nullptr, nullptr);
        RZ_Params again{};
        SetSwapRedBlue(again);
        QCOMPARE(Launch(kConversion, &source, &destination, 12, 5, again), 0);
        QCOMPARE(heard.names.size(), size_t(2));
        QCOMPARE(heard.names[0], std::string(kConversion));
        QCOMPARE(heard.widths[0], 12);
        QCOMPARE(heard.names[1], std::string("RZ_calcPixelNoSuchKernelForObserver"));
    }

    // Neutral controls and a cancel request: 0, no line, nothing prepared or written.
    void skippedLaunch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("neutral sharpen") << "RZ_calcPixelSharpen" << false;
        QTest::newRow("cancel request") << kConversion << true;
    }
    void skippedLaunch()
    {
        QFETCH(QString, name);
        QFETCH(bool, cancel);
        RZ_UI_SetIsCalculatingCancelRequest(cancel ? 1 : 0);
        std::vector<uint16_t> source = MakePicture(16, 16, 3);
        std::vector<uint16_t> destination(source.size(), 9);
        RZ_Params params{};  // sharpen: p0 = p2 = 0 leave the picture unchanged
        SetSwapRedBlue(params);
        const QByteArray kernel = name.toLatin1();

        StdoutCapture capture;
        const int result = Launch(kernel.constData(), &source, &destination, 16, 16, params);
        const QString output = capture.text();
        RZ_UI_SetIsCalculatingCancelRequest(0);

        QCOMPARE(result, 0);
        QVERIFY2(output.isEmpty(), qPrintable(output));
        QCOMPARE(params.width, 0);
        QCOMPARE(params.cpu_loopstep_mulitplier, 0.0f);
        QVERIFY(std::all_of(destination.begin(), destination.end(),
                            [](uint16_t v) { return v == 9; }));
    }

    // Launcher fields: multipliers from the settings, picture size and window. A kernel
    // of size 0 counts as size 1 for the logged radius; the CPU call rebuilds the window
    // from the kernel's own size (0 x multiplier, at least 1), so its window has radius 1.
    void launcherFields_data()
    {
        QTest::addColumn<float>("quality");
        QTest::addColumn<float>("sampleRate");
        QTest::addColumn<int>("radius");
        QTest::addColumn<float>("loopMultiplier");
        QTest::addColumn<int>("windowRadius");
        QTest::newRow("start-up") << 0.5f << 0.65f << 1 << 11.375f << 1;
        QTest::newRow("quality 0") << 0.0f << 0.65f << 1 << 11.375f << 1;
        QTest::newRow("quality 2.9") << 2.9f << 1.0f << 2 << 17.5f << 1;
    }
    void launcherFields()
    {
        QFETCH(float, quality);
        QFETCH(float, sampleRate);
        QFETCH(int, radius);
        QFETCH(float, loopMultiplier);
        QFETCH(int, windowRadius);
        RZ_UI_SetCalculationQuality(quality);
        RZ_UI_SetKernelSampleRate(sampleRate);
        RZ_UI_SetAnimCount(3.0f);
        RZ_UI_SetPanoramaMode(1);
        RZ_UI_SetTMEdgeProtectExponent(1.25f);
        RZ_UI_SetTMEdgeProtectExponentSliderValue(0.75f);

        std::vector<uint16_t> source = MakePicture(40, 30, 4);
        std::vector<uint16_t> destination(source.size());
        RZ_Params params{};
        SetSwapRedBlue(params);
        params.kernel_exponent = 2.0f;
        params.y_offset = 99;
        params.geometry_needed = 5;
        // Sets in some row do not count for a kernel without geometry row.
        OpenCLManager::SetGeometryToParams(&params, 3, 7, 1.0f, 0.2f, 0.2f, 1, 1, 1, 0.5f, 0.5f);

        StdoutCapture capture;
        const int result = Launch(kConversion, &source, &destination, 40, 30, params);
        const QStringList lines = TimingLines(capture.text());
        QCOMPARE(result, 0);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(IsTimingLine(lines[0], kConversion, radius, 0), qPrintable(lines[0]));

        QCOMPARE(params.unit_kernel_multiplier, quality);
        QCOMPARE(params.cpu_loopstep_mulitplier, loopMultiplier);
        QCOMPARE(params.gpu_loopstep_mulitplier, loopMultiplier);
        QCOMPARE(params.anim_count, 3.0f);
        QCOMPARE(params.panoramamode, 1);
        QCOMPARE(params.tmedgeprotectexp, 1.25f);
        QCOMPARE(params.tmedgeprotectmul, 0.75f);
        QCOMPARE(params.width, 40);
        QCOMPARE(params.height, 30);
        QCOMPARE(params.y_offset, 0);
        QCOMPARE(params.geometry_needed, 0);
        RZ_Params window{};
        window.kernel_exponent = 2.0f;
        RZ_setKernelSuperquadricTable(windowRadius, &window);
        QVERIFY(std::memcmp(params.lx, window.lx, sizeof window.lx) == 0);
        QCOMPARE(params.lx_max, window.lx_max);
        QVERIFY(params.lx_max >= 1);
    }

    // A tone-mapping kernel scales the sampling step by its specific multiplier 0.9.
    void toneMappingLoopMultiplier()
    {
        std::vector<uint16_t> picture = MakePicture(4, 4, 5);
        RZ_Params params{};
        StdoutCapture capture;
        // A null destination stops the dispatcher before the driver; the fields are set.
        const int result = Launch("RZ_calcPixelTMfattal", &picture, nullptr, 4, 4, params);
        capture.text();
        QCOMPARE(result, -2);
        QCOMPARE(params.cpu_loopstep_mulitplier, 10.2375f);
    }

    // The point-of-interest frame writes the subtractive boxes 28 to 31 of the kernel's
    // geometry row; in panorama mode the side boxes cover only the strip to the edge.
    void pointOfInterestFrame_data()
    {
        QTest::addColumn<int>("allow");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("panorama");
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("geometryNeeded");
        QTest::addColumn<QVector<float>>("set31");
        QTest::addColumn<QVector<float>>("set30");
        const float y = 0.4f;
        // Size 0.2: d = (1.3 x 0.2 + 0.2) x 0.1 = 0.046, e = 1.046.
        QTest::newRow("plain")
            << 1 << 1 << 0 << 0.5f << 32
            << QVector<float>{2, 1, 1, 1, 1, 1, 0.5f - 1.046f, y}
            << QVector<float>{2, 1, 1, 1, 1, 1, 0.5f + 1.046f, y};
        QTest::newRow("panorama")
            << 1 << 1 << 1 << 0.5f << 32
            << QVector<float>{2, 0.454f * 1.001f * 0.5f, 1, 1, 1, 1, 0.227f, y}
            << QVector<float>{2, 0.454f * 1.001f * 0.5f, 1, 1, 1, 1, 0.773f, y};
        // x - d < 0: no left box; the caller's (empty) set 31 stays.
        QTest::newRow("panorama at left edge")
            << 1 << 1 << 1 << 0.03f << 31 << QVector<float>{0, 0, 0, 0, 0, 0, 0, 0}
            << QVector<float>{2, 0.924f * 1.001f * 0.5f, 1, 1, 1, 1, 0.538f, y};
        // Frame not active or not allowed: the row keeps the caller's sets (set 4 only).
        QTest::newRow("inactive") << 1 << 0 << 0 << 0.5f << 5
                                  << QVector<float>(8, 0.0f) << QVector<float>(8, 0.0f);
        QTest::newRow("not allowed") << 0 << 1 << 0 << 0.5f << 5
                                     << QVector<float>(8, 0.0f) << QVector<float>(8, 0.0f);
    }
    void pointOfInterestFrame()
    {
        QFETCH(int, allow);
        QFETCH(int, active);
        QFETCH(int, panorama);
        QFETCH(float, x);
        QFETCH(int, geometryNeeded);
        QFETCH(QVector<float>, set31);
        QFETCH(QVector<float>, set30);
        const float y = 0.4f;
        RZ_UI_SetPOIAllowMode(allow);
        RZ_UI_SetPOIData(active, x, y, 0.2f);
        RZ_UI_SetPanoramaMode(panorama);

        std::vector<uint16_t> picture = MakePicture(10, 10, 6);
        RZ_Params params{};
        OpenCLManager::SetGeometryToParams(&params, 3, 4, 1.0f, 0.1f, 0.1f, 1, 1, 1, 0.5f, 0.5f);
        StdoutCapture capture;
        // A null source stops the dispatcher before the driver could rewrite the row.
        const int result = Launch(kGeometryKernel, nullptr, &picture, 10, 10, params);
        capture.text();
        QCOMPARE(result, -2);
        QCOMPARE(params.geometry_needed, geometryNeeded);
        ExpectSet(params, 3, 31, set31);
        ExpectSet(params, 3, 30, set30);
        if (geometryNeeded == 5)
            return;  // nothing written
        ExpectSet(params, 3, 29, {2, 1, 1, 1, 1, 1, x, y - 1.046f});
        ExpectSet(params, 3, 28, {2, 1, 1, 1, 1, 1, x, y + 1.046f});
        ExpectSet(params, 3, 4, {1, 0.1f, 0.1f, 1, 1, 1, 0.5f, 0.5f});
    }

    // The curve row's six points (x, y) = (p[2k], p[2k + 1]) give the spline coefficients.
    void curveCoefficients()
    {
        std::vector<uint16_t> picture = MakePicture(4, 4, 7);
        RZ_Params params{};
        const float points[12] = {0, 0.1f, 0.2f, 0.35f, 0.4f, 0.5f, 0.6f, 0.55f, 0.8f, 0.9f, 1, 1};
        std::copy(points, points + 12, params.p[1]);  // curve row 1 of the kernel
        StdoutCapture capture;
        Launch(kGeometryKernel, nullptr, &picture, 4, 4, params);
        capture.text();

        RZ_Params expected{};
        RZ_cubicSplineCoefficients(&expected, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.1f, 0.35f, 0.5f,
                                   0.55f, 0.9f, 1);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(params.a[i], expected.a[i]);
            QCOMPARE(params.b[i], expected.b[i]);
            QCOMPARE(params.c[i], expected.c[i]);
            QCOMPARE(params.d[i], expected.d[i]);
            QCOMPARE(params.xp[i], expected.xp[i]);
        }
        QVERIFY(params.b[2] != 0.0f);
    }

    void geometryToParamsIgnoresBadIndices()
    {
        RZ_Params params{};
        OpenCLManager::SetGeometryToParams(&params, 11, 0, 2, 1, 1, 1, 1, 1, 0, 0);
        OpenCLManager::SetGeometryToParams(&params, 0, 32, 2, 1, 1, 1, 1, 1, 0, 0);
        OpenCLManager::SetGeometryToParams(&params, -1, -1, 2, 1, 1, 1, 1, 1, 0, 0);
        OpenCLManager::SetGeometryToParams(nullptr, 0, 0, 2, 1, 1, 1, 1, 1, 0, 0);
        const RZ_Params zero{};
        QVERIFY(std::memcmp(&params, &zero, sizeof params) == 0);
    }

    // Names: up to 255 characters are accepted; longer and null names are refused with
    // -2 and a line; an unknown name runs nothing, returns 0 and is reported once.
    void kernelNames()
    {
        std::vector<uint16_t> source = MakePicture(4, 4, 8);
        std::vector<uint16_t> destination(source.size(), 5);
        RZ_Params params{};
        const std::string longest = "RZ_calcPixelUnknown" + std::string(255 - 19, 'x');
        const std::string tooLong = longest + "y";

        StdoutCapture capture;
        const int first = Launch(longest.c_str(), &source, &destination, 4, 4, params);
        const int second = Launch(longest.c_str(), &source, &destination, 4, 4, params);
        const int refused = Launch(tooLong.c_str(), &source, &destination, 4, 4, params);
        const int nullName = Launch(nullptr, &source, &destination, 4, 4, params);
        const QString output = capture.text();

        QCOMPARE(first, 0);
        QCOMPARE(second, 0);
        QCOMPARE(refused, -2);
        QCOMPARE(nullName, -2);
        QCOMPARE(output.count(QStringLiteral("unknown kernel, nothing runs: ") + QString::fromStdString(longest)),
                 1);
        const QStringList lines = TimingLines(output);
        QCOMPARE(lines.size(), 2);  // the refused launches print no timing line
        QVERIFY(IsTimingLine(lines[0], QString::fromStdString(longest), 250, 0));
        QVERIFY(output.contains(QStringLiteral("refused kernel name of 256 characters")));
        QVERIFY(output.contains(QStringLiteral("refused launch without kernel name")));
        QVERIFY(std::all_of(destination.begin(), destination.end(),
                            [](uint16_t v) { return v == 5; }));
    }

    // Two threads launching at the same time: the launches run one after the other and
    // each thread gets its own, correct picture (the drivers' task data is process-wide,
    // so overlapping runs would mix the two pictures' sizes and matrices).
    void concurrentLaunchesAreSerialised()
    {
        RZ_UI_SetShowExecuteKernelOutput(0);
        constexpr int kLaunches = 200;
        std::atomic<int> failures{0};
        auto worker = [&failures](int width, int height, int seed, bool swap) {
            std::vector<uint16_t> source = MakePicture(width, height, seed);
            for (int i = 0; i < kLaunches; ++i) {
                std::vector<uint16_t> destination(source.size(), 1);
                RZ_Params params{};
                if (swap) {
                    SetSwapRedBlue(params);
                } else {
                    for (int k = 0; k < 9; k += 4) {
                        params.p[3][k] = 1.0f;
                        params.p[4][k] = 1.0f;
                    }
                }
                const int result = OpenCLManager::getInstance()->executeKernel(
                    kConversion, width, height, F(source), F(destination), 6, 6, &params,
                    -1, 0.0f, 1.0f, true, true);
                const bool right = swap ? IsRedBlueSwapped(source, destination)
                                        : destination == source;
                if (result != 0 || !right)
                    ++failures;
            }
        };
        std::thread a(worker, 301, 257, 11, true);
        std::thread b(worker, 173, 411, 12, false);
        a.join();
        b.join();
        QCOMPARE(failures.load(), 0);
    }

    // The scoped launch lock is the launcher's own: while it is held, a launch from the
    // same thread is refused as nested and one from another thread waits for its release.
    void scopedLaunchLockHoldsLaunches()
    {
        RZ_UI_SetShowExecuteKernelOutput(0);
        std::vector<uint16_t> source = MakePicture(16, 16, 3);
        auto launch = [&source]() {
            std::vector<uint16_t> destination(source.size(), 1);
            RZ_Params params{};
            SetSwapRedBlue(params);
            return OpenCLManager::getInstance()->executeKernel(kConversion, 16, 16, F(source),
                                                                F(destination), 6, 6, &params,
                                                                -1, 0.0f, 1.0f, true, true);
        };
        std::atomic<bool> otherDone{false};
        std::thread other;
        {
            OpenCLManager::ScopedLaunchLock lock;
            QVERIFY(lock.acquired());
            {
                OpenCLManager::ScopedLaunchLock inner;
                QVERIFY(!inner.acquired());
            }
            QCOMPARE(launch(), -2);
            other = std::thread([&]() {
                launch();
                otherDone = true;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QVERIFY(!otherDone.load());
        }
        other.join();
        QVERIFY(otherDone.load());
        QCOMPARE(launch(), 0);
    }

    // A progress sink that launches again while a kernel runs (here an entry point that
    // holds the engine's launch guard and runs a windowed driver that reports every batch)
    // gets -2 and the refusal line; the running kernel is not disturbed.
    void progressSinkLaunchingAgainIsRefused()
    {
        RZ_UI_SetShowExecuteKernelOutput(0);
        g_nestedResults.clear();
        RZ_MessageSink previous = RZ_SetMessageSink(LaunchFromProgressSink);
        const int w = 12, h = 140;
        std::vector<uint16_t> source = MakePicture(w, h, 5), out(source.size()), reference(source.size());
        RZ_Params params{};
        params.loopstep = 1;
        params.previewscalingfactor = 1.0f;
        params.unit_kernel_multiplier = 1.0f;
        params.kernel_exponent = 2.0f;
        params.p[0][0] = 0.004f;  // radius 2
        params.p[1][1] = 100.0f;
        RZ_setKernelSuperquadricTable(2, &params);
        StdoutCapture capture;
        int rc = -9;
        {
            RZ_LaunchGuard guard;
            QVERIFY(guard.acquired());
            category = 1;
            progressstart = 0.0f;
            progressdelta = 1.0f;
            RZ_Params copy = params;
            rc = RZ_FrameWindowMean(w, h, source.data(), out.data(), &copy, 500.0f, RZ_FRAMEWINDOW_AUTO, nullptr);
            category = -1;
        }
        const QString output = capture.text();
        RZ_SetMessageSink(previous);
        QCOMPARE(rc, 0);
        QVERIFY(NestedLaunchesRefusedAndLogged(output));
        // Without the sink the same run gives the same picture.
        {
            RZ_LaunchGuard guard;
            RZ_Params copy = params;
            QCOMPARE(RZ_FrameWindowMean(w, h, source.data(), reference.data(), &copy, 500.0f, RZ_FRAMEWINDOW_AUTO, nullptr), 0);
        }
        QVERIFY(out == reference);
    }

    // The same refusal from inside the progress report of a launched tone mapper: the
    // nested launch gets -2 and its line, Fattal finishes with 0 and the picture it makes
    // without the sink.
    void progressSinkLaunchingFromFattalIsRefused()
    {
        RZ_UI_SetShowExecuteKernelOutput(0);
        g_nestedResults.clear();
        const int w = 12, h = 140;
        std::vector<uint16_t> source = MakePicture(w, h, 7), out(source.size()), reference(source.size());
        RZ_Params params{};
        params.loopstep = 1;
        params.previewscalingfactor = 1.0f;
        params.p[0][0] = 0.02f;
        params.p[1][0] = 0.65f;
        params.p[2][0] = 0.25f;
        const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::copy(flat, flat + 12, params.p[5]);
        params.p[6][1] = 100.0f;
        RZ_MessageSink previous = RZ_SetMessageSink(LaunchFromProgressSink);
        StdoutCapture capture;
        RZ_Params copy = params;
        const int rc = Launch("RZ_calcPixelTMfattal", &source, &out, w, h, copy, 1);
        const QString output = capture.text();
        RZ_SetMessageSink(previous);
        QCOMPARE(rc, 0);
        QVERIFY(NestedLaunchesRefusedAndLogged(output));
        copy = params;
        QCOMPARE(Launch("RZ_calcPixelTMfattal", &source, &reference, w, h, copy, -1), 0);
        QVERIFY(out == reference);
        QVERIFY(out != source);
    }
};

NEVKO_REGISTER_QTEST(LauncherTest)
#include "openclmanager_test.moc"
