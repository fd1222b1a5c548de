// Frame stacking command: small frames written with FreeImage into a temporary folder, the
// dialogs answered by a fake host, the master file read back. The stacking's own cases
// (sizes, light frames, chunks, progress) are tested with the flow in the model tests.
#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "gui/commands/framestacking.h"
#include "runtime/hdrprogresswindow.h"
#include "test_registry.h"
#include "tests/shared/stackframes.h"

using stackframes::ReadFrame;
using stackframes::WriteFrame;
using stackframes::WriteGarbage;

namespace {

// Answers the command's questions from fields and records what it was asked.
class FakeHost : public IFrameStackingHost
{
public:
    int mode = STACK_DARK;
    QStringList files;
    QString saveAs;          // empty: the save dialog is cancelled
    bool loadAnswer = false;
    bool filterPlugin = false;
    bool series = false;
    bool newProjectAnswer = true;

    int modeAsked = 0;
    int openAsked = 0;
    int saveAsked = 0;
    int loadAsked = 0;
    int pluginNotice = -1;
    QString saveName;
    QString saveSelected;
    QStringList errors;
    QStringList loaded;
    std::vector<std::vector<float>> sliders;  // luminance weights shown, in order

    bool IsFilterPluginMode() const override { return filterPlugin; }
    void ShowFilterPluginModeInformation(int index) override { pluginNotice = index; }
    bool HasSeries() const override { return series; }
    void ShowLuminanceCoefficients(float r, float g, float b) override { sliders.push_back({r, g, b}); }
    bool NewProject() override { return newProjectAnswer; }
    void LoadImage(const QString& path, bool newProject) override
    {
        if (newProject)
            loaded << path;
    }
    int AskStackMode() override
    {
        ++modeAsked;
        return mode;
    }
    QStringList AskOpenFiles(const QString&, const QString&, const QString&) override
    {
        ++openAsked;
        return files;
    }
    QString AskSaveFile(const QString&, const QString&, const QString& name, const QString&,
                        const QString& selected) override
    {
        ++saveAsked;
        saveName = name;
        saveSelected = selected;
        return saveAs;
    }
    bool AskLoadResult() override
    {
        ++loadAsked;
        return loadAnswer;
    }
    void ShowError(const QString&, const QString& text) override { errors << text; }
    // Records the metadata source and writes through the default writer.
    QString metadataSource;
    bool SaveImageFile(const QString& path, const unsigned short* picture, int width, int height,
                       const QString& source) override
    {
        metadataSource = source;
        return IFrameStackingHost::SaveImageFile(path, picture, width, height, source);
    }
};

int NoProgressDisplay()
{
    return 0;
}

}  // namespace

class FrameStackingTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_Dir;
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        // No progress window: nothing waits for "Fortfahren" in a headless run.
        HDRProgressThread::SetDisplayChoiceSource(&NoProgressDisplay);
    }

    // Dark frames whose red values are 1, 2, 2 (per pixel offset), green near full scale
    // and blue at full scale: the sums must be exact (no 16-bit overflow) and the average
    // truncated: 5 / 3 -> 1.
    void darkAverageIsExactAndTruncated()
    {
        const int w = 5, h = 4;
        const int reds[3] = {1, 2, 2};
        const int greens[3] = {65000, 65001, 65003};
        QStringList files;
        for (int k = 0; k < 3; ++k) {
            const QString path = Path(QStringLiteral("avg_%1.tiff").arg(k));
            QVERIFY(WriteFrame(path, w, h, [&](int x, int y, unsigned short* rgb) {
                rgb[0] = static_cast<unsigned short>(reds[k] + 100 * (y * w + x));
                rgb[1] = static_cast<unsigned short>(greens[k] - 10 * x);
                rgb[2] = 65535;
            }));
            files << path;
        }
        FakeHost host;
        host.files = QStringList{files[2], files[0], files[1]};  // the command sorts them
        host.saveAs = Path(QStringLiteral("avg_master.tiff"));
        CFrameStacking stacking(&host);
        stacking.CalcLoadAndStackImages();

        const SFrameStackingResult& r = stacking.LastResult();
        QCOMPARE(r.added, 3);
        QCOMPARE(r.firstPath, files[0]);
        QCOMPARE(host.saveName, QStringLiteral("avg_0_plus_2_Masterdark"));
        QCOMPARE(host.saveSelected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        QCOMPARE(r.savedPath, host.saveAs);
        QCOMPARE(host.metadataSource, files[0]);  // the first frame's metadata
        QCOMPARE(host.loadAsked, 1);
        QVERIFY(host.loaded.isEmpty());

        int rw = 0, rh = 0;
        const std::vector<unsigned short> out = ReadFrame(host.saveAs, &rw, &rh);
        QCOMPARE(rw, w);
        QCOMPARE(rh, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned short* p = &out[(static_cast<size_t>(y) * w + x) * 3];
                QCOMPARE(int(p[0]), 1 + 100 * (y * w + x));                 // (1 + 2 + 2) / 3 = 1
                QCOMPARE(int(p[1]), (65000 + 65001 + 65003 - 30 * x) / 3);  // 65001 - 10x
                QCOMPARE(int(p[2]), 65535);
            }
    }

    // Three dark frames, the second unreadable: n = 2 and the default name ends in
    // _plus_1_Masterdark; the answer "Ja" opens the saved master as a new project.
    void unreadableFrameIsNotCounted()
    {
        const QString a = Path(QStringLiteral("dark_1.tiff"));
        const QString b = Path(QStringLiteral("dark_2.tiff"));
        const QString c = Path(QStringLiteral("dark_3.tiff"));
        QVERIFY(WriteFrame(a, 3, 2, [](int, int, unsigned short* rgb) { rgb[0] = rgb[1] = rgb[2] = 100; }));
        QVERIFY(WriteGarbage(b));
        QVERIFY(WriteFrame(c, 3, 2, [](int, int, unsigned short* rgb) { rgb[0] = rgb[1] = rgb[2] = 301; }));

        FakeHost host;
        host.files = QStringList{a, b, c};
        host.saveAs = Path(QStringLiteral("dark_master.tiff"));
        host.loadAnswer = true;
        CFrameStacking stacking(&host);
        stacking.CalcLoadAndStackImages();

        QCOMPARE(stacking.LastResult().added, 2);
        QCOMPARE(host.saveName, QStringLiteral("dark_1_plus_1_Masterdark"));
        QCOMPARE(host.loaded, QStringList{host.saveAs});
        int rw = 0, rh = 0;
        const std::vector<unsigned short> out = ReadFrame(host.saveAs, &rw, &rh);
        QCOMPARE(out.size(), size_t(3 * 2 * 3));
        for (unsigned short v : out)
            QCOMPARE(int(v), 200);  // (100 + 301) / 2 truncated
    }

    // A frame of another size is skipped with a message naming it and is not counted; the
    // command's outcome carries the flow's size, count and messages.
    void frameOfAnotherSizeIsSkippedWithMessage()
    {
        const QString a = Path(QStringLiteral("size_a.tiff"));
        const QString b = Path(QStringLiteral("size_b.tiff"));
        const QString c = Path(QStringLiteral("size_c.tiff"));
        QVERIFY(WriteFrame(a, 4, 3, [](int, int, unsigned short* rgb) { rgb[0] = rgb[1] = rgb[2] = 1000; }));
        QVERIFY(WriteFrame(b, 5, 3, [](int, int, unsigned short* rgb) { rgb[0] = rgb[1] = rgb[2] = 9000; }));
        QVERIFY(WriteFrame(c, 4, 3, [](int, int, unsigned short* rgb) { rgb[0] = rgb[1] = rgb[2] = 3000; }));

        FakeHost host;
        host.files = QStringList{a, b, c};
        host.saveAs = Path(QStringLiteral("size_master.tiff"));
        CFrameStacking stacking(&host);
        stacking.CalcLoadAndStackImages();

        const SFrameStackingResult& r = stacking.LastResult();
        QCOMPARE(r.added, 2);
        QCOMPARE(r.width, 4);
        QCOMPARE(r.height, 3);
        QCOMPARE(r.messages.size(), 1);
        QVERIFY2(r.messages.first().contains(QStringLiteral("size_b.tiff")), qPrintable(r.messages.first()));
        int rw = 0, rh = 0;
        const std::vector<unsigned short> out = ReadFrame(host.saveAs, &rw, &rh);
        QCOMPARE(rw, 4);
        for (unsigned short v : out)
            QCOMPARE(int(v), 2000);
    }

    // No readable frame: nothing is averaged, no save dialog, no file.
    void noReadableFrameWritesNothing()
    {
        const QString a = Path(QStringLiteral("none_a.tif"));
        QVERIFY(WriteGarbage(a));

        FakeHost host;
        host.mode = STACK_FLAT;
        host.files = QStringList{a, Path(QStringLiteral("missing.tif"))};
        host.saveAs = Path(QStringLiteral("none_master.tiff"));
        CFrameStacking stacking(&host);
        stacking.CalcLoadAndStackImages();

        QCOMPARE(stacking.LastResult().added, 0);
        QCOMPARE(host.saveAsked, 0);
        QCOMPARE(host.loadAsked, 0);
        QVERIFY(!QFile::exists(host.saveAs));
    }

    // Light frames: the options window's luminance sliders show the weights adapted to the
    // first frame during the run and the weights of before the run at its end; the engine
    // has them back too.
    void lightRunShowsAndGivesBackTheLuminanceWeights()
    {
        const int w = 32, h = 24;
        // A warm scene: the adapted weights differ from the default ones.
        auto scene = [](int x, int y, unsigned short* rgb) {
            rgb[0] = static_cast<unsigned short>(20000 + 900 * x);
            rgb[1] = static_cast<unsigned short>(8000 + 300 * y);
            rgb[2] = static_cast<unsigned short>(2000 + 50 * (x + y));
        };
        const QString a = Path(QStringLiteral("weights_1.tiff"));
        const QString b = Path(QStringLiteral("weights_2.tiff"));
        QVERIFY(WriteFrame(a, w, h, scene));
        QVERIFY(WriteFrame(b, w, h, scene));
        float r0 = 0.f, g0 = 0.f, b0 = 0.f;
        RZ_UI_GetLuminanzConvRGB(&r0, &g0, &b0);

        FakeHost host;
        host.mode = STACK_LIGHT;
        host.files = QStringList{a, b};
        CFrameStacking stacking(&host);
        stacking.CalcLoadAndStackImages();

        QCOMPARE(stacking.LastResult().added, 2);
        QCOMPARE(host.sliders.size(), size_t(2));
        QVERIFY(host.sliders[0] != (std::vector<float>{r0, g0, b0}));
        QCOMPARE(host.sliders[1], (std::vector<float>{r0, g0, b0}));
        // The engine's setter divides by the sum of the three: back within rounding.
        float r1 = 0.f, g1 = 0.f, b1 = 0.f;
        RZ_UI_GetLuminanzConvRGB(&r1, &g1, &b1);
        QVERIFY(std::fabs(r1 - r0) < 1e-6f && std::fabs(g1 - g0) < 1e-6f && std::fabs(b1 - b0) < 1e-6f);
    }

    // A failed save is reported and no reload is offered.
    void failedSaveIsReportedWithoutLoadQuestion()
    {
        const QString a = Path(QStringLiteral("fail_a.tiff"));
        QVERIFY(WriteFrame(a, 2, 2, [](int, int, unsigned short* rgb) { rgb[0] = rgb[1] = rgb[2] = 7; }));
        FakeHost host;
        host.files = QStringList{a};
        host.saveAs = Path(QStringLiteral("no_such_folder/master.tiff"));
        host.loadAnswer = true;
        CFrameStacking stacking(&host);
        stacking.CalcLoadAndStackImages();

        QVERIFY(stacking.LastResult().saveFailed);
        QVERIFY(stacking.LastResult().savedPath.isEmpty());
        QCOMPARE(host.errors.size(), 1);
        QCOMPARE(host.loadAsked, 0);
        QVERIFY(host.loaded.isEmpty());
    }

    // The ways the command ends before any file is read.
    void endsBeforeStacking_data()
    {
        QTest::addColumn<bool>("filterPlugin");
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<int>("modeAsked");
        QTest::addColumn<int>("openAsked");
        QTest::newRow("filter plug-in") << true << false << true << int(STACK_DARK) << true << 0 << 0;
        QTest::newRow("new project cancelled") << false << true << false << int(STACK_DARK) << true << 0 << 0;
        QTest::newRow("Abbrechen") << false << false << true << int(STACK_CANCEL) << true << 1 << 0;
        QTest::newRow("no files") << false << true << true << int(STACK_LIGHT) << false << 1 << 1;
    }
    void endsBeforeStacking()
    {
        QFETCH(bool, filterPlugin);
        QFETCH(bool, series);
        QFETCH(bool, newProject);
        QFETCH(int, mode);
        QFETCH(bool, withFiles);
        QFETCH(int, modeAsked);
        QFETCH(int, openAsked);
        FakeHost host;
        host.filterPlugin = filterPlugin;
        host.series = series;
        host.newProjectAnswer = newProject;
        host.mode = mode;
        if (withFiles)
            host.files = QStringList{Path(QStringLiteral("avg_0.tiff"))};
        host.saveAs = Path(QStringLiteral("never.tiff"));
        CFrameStacking stacking(&host);
        stacking.loadAndStackImages();
        QCOMPARE(host.pluginNotice, filterPlugin ? 1 : -1);
        QCOMPARE(host.modeAsked, modeAsked);
        QCOMPARE(host.openAsked, openAsked);
        QCOMPARE(host.saveAsked, 0);
        QVERIFY(!QFile::exists(host.saveAs));
    }

    void defaultResultName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("light") << "/p/IMG_0001.CR2" << 10 << int(STACK_LIGHT) << "IMG_0001_plus_9_Masterlight";
        QTest::newRow("backslashes, dots") << "C:\\a\\b.c\\x.y.tif" << 2 << int(STACK_FLAT) << "x.y_plus_1_Masterflat";
        QTest::newRow("no extension") << "/p/frame" << 1 << int(STACK_DARK) << "frame_plus_0_Masterdark";
    }
    void defaultResultName()
    {
        QFETCH(QString, first);
        QFETCH(int, added);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        QCOMPARE(CFrameStacking::DefaultResultName(first, added, mode), expected);
    }

    // The master goes through the program's writer: 16-bit files keep the values, 8-bit
    // files the high bytes, a JPEG carries the first frame's camera data.
    void saveFormats()
    {
        FakeHost host;
        const unsigned short picture[2 * 1 * 3] = {0x1234, 0xabcd, 65535, 0, 0x0100, 0x8000};
        const QString tiff16 = Path(QStringLiteral("w16.tiff"));
        const QString png16 = Path(QStringLiteral("w16.png"));
        const QString tif8 = Path(QStringLiteral("w8.tif"));
        QVERIFY(host.SaveImageFile(tiff16, picture, 2, 1, QString()));
        QVERIFY(host.SaveImageFile(png16, picture, 2, 1, QString()));
        QVERIFY(host.SaveImageFile(tif8, picture, 2, 1, QString()));
        for (const QString& path : {tiff16, png16}) {
            int w = 0, h = 0;
            const std::vector<unsigned short> out = ReadFrame(path, &w, &h);
            QCOMPARE(out, std::vector<unsigned short>(picture, picture + 6));
        }
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(tif8).constData());
        QVERIFY(bitmap);
        QCOMPARE(FreeImage_GetBPP(bitmap), 24u);
        const BYTE* line = FreeImage_GetScanLine(bitmap, 0);
        QCOMPARE(int(line[FI_RGBA_RED]), 0x12);
        QCOMPARE(int(line[FI_RGBA_GREEN]), 0xab);
        QCOMPARE(int(line[3 + FI_RGBA_BLUE]), 0x80);
        FreeImage_Unload(bitmap);
        QVERIFY(!host.SaveImageFile(Path(QStringLiteral("x.tiff")), nullptr, 2, 1, QString()));

        const QString room = QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_0.jpg");
        const QString jpg = Path(QStringLiteral("w8.jpg"));
        QVERIFY(host.SaveImageFile(jpg, picture, 2, 1, room));
        bitmap = FreeImage_Load(FIF_JPEG, QFile::encodeName(jpg).constData());
        QVERIFY(bitmap);
        FITAG* make = nullptr;
        QVERIFY(FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make);
        FreeImage_Unload(bitmap);
    }
};

NEVKO_REGISTER_QTEST(FrameStackingTest)
#include "framestacking_test.moc"
