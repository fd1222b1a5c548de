// The post-processing dock's finishing panels with a fake main window: the magnifier and
// its compare hand-over, the point of interest, the painter launchers with fake painter
// windows, the information panel, and the web animation, video, VRML and host export
// panels with recording writers.
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "engine/paint/RZ_speffects.h"

#include "engine/core/RZ_settings.h"
#include "engine/preview/RZ_radar.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/srcomparewindow.h"
#include "model/postprocessing.h"
#include "tests/shared/stdoutcapture.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Dock = HDRPostProcessingDockWidget;

// One call of a writer with its ten (web, video) or six (VRML) values.
struct SWriterCall {
    // Holds "web", "video" or "vrml"; which of the fields below are filled depends on it.
    QString writer;
    bool flag = false;
    // Filled only by web and video calls, together with author and title.
    int frames = 0, quality = 0, width = 0, camera = 0, light = 0, rotation = 0, anaglyph = 0;
    QString author, title;
    // Filled only by ExportVrml, together with type and edges.
    float vrmlQuality = 0, vrmlWidth = 0, vrmlHeight = 0, walls = 0;
    int type = 0;
    bool edges = false;
};

// The main window as the finishing panels see it: the two pictures, the compare window,
// the painter windows and the writers record what they get; the preview mode, the
// options and the answers are set by the test.
struct SFinishingHost : IPostProcessingDockHost, ISRCompareHost {
    // Each host call is logged as one string, in order; tests compare whole lists or their tail.
    QStringList calls;
    bool previewMode = false;
    bool autoFullSize = false;
    bool autoUndo[2] = {false, false};  // selective, stencil
    // Returned by both painter windows. When false, the dock skips the recompute after the window.
    bool painterAnswer = true;
    // When false, the lock shortcut does nothing.
    bool mouseOver = true;
    // Three unsigned shorts per pixel, row by row. An empty vector is reported as a null picture.
    std::vector<unsigned short> fused, processed;
    int fusedW = 0, fusedH = 0, ppW = 0, ppH = 0;
    // What the compare window was handed.
    int compareShown = 0;
    std::wstring compareTitle;
    // Zero-filled until ShowCompareWindow copies the data in.
    RZ_SRCOMPARE_DATA compare = {};
    // What a painter window saw when it opened.
    struct SOpened {
        // Recorded at the moment the window opens, so a test sees the pass states the window got.
        bool previewMode;
        int selectiveMode, stencilMode;
        // Null for the selective painter, whose call passes no picture.
        const unsigned short* picture;
        int width, height;
    };
    std::vector<SOpened> painters;
    std::vector<SWriterCall> writes;
    // Stays at -1, -1 until the dock calls MoveViewTo.
    QPointF moved{-1, -1};

    bool PreviewMode() const override { return previewMode; }
    void TogglePreviewMode() override
    {
        previewMode = !previewMode;
        // Logs the engine's selective and stencil modes at the switch, e.g. "toggle 1 0" while the
        // stencil pass is off.
        calls << QStringLiteral("toggle %1 %2").arg(RZ_UI_GetPPSelectiveCalcMode()).arg(RZ_UI_GetPPStencilCopyMode());
    }
    void SetUndo() override { calls << QStringLiteral("undo"); }
    // The counter name is logged as given, which is why statistic names appear in the call lists.
    void CountStatistic(const QString& counter) override { calls << counter; }
    void ProcessEvents() override {}
    ISRCompareHost* CompareSource() override { return this; }
    const unsigned short* GetActualHDRBuffer(int* w, int* h) override
    {
        *w = fusedW;
        *h = fusedH;
        // The sizes are reported even when the picture is null.
        return fused.empty() ? nullptr : fused.data();
    }
    const unsigned short* GetActualPPBuffer(int* w, int* h) override
    {
        *w = ppW;
        *h = ppH;
        return processed.empty() ? nullptr : processed.data();
    }
    int ShowCompareWindow(const RZ_SRCOMPARE_DATA& data) override
    {
        ++compareShown;
        compare = data;
        // The title is copied so the check does not depend on the pointer after the call; a null
        // title becomes an empty string.
        compareTitle = data.title ? std::wstring(data.title) : std::wstring();
        return 1;
    }
    bool MouseOverView() const override { return mouseOver; }
    void MoveViewTo(float x, float y) override { moved = QPointF(x, y); }
    bool AutoFullSizeForPOI() const override { return autoFullSize; }
    bool AutoUndoBeforePainter(bool stencil) const override { return autoUndo[stencil ? 1 : 0]; }
    bool HasSelectivePainter() const override { return true; }
    // The painter's engine record, once a test gives one.
    const SSePa_Data* SelectivePainterData() const override { return selectiveData.get(); }
    // Null until a test creates a record; SelectivePainterData then returns null.
    std::unique_ptr<SSePa_Data> selectiveData;
    bool ShowSelectivePainter() override
    {
        // The selective painter gets no picture, so its size is recorded as 0, 0.
        painters.push_back({previewMode, RZ_UI_GetPPSelectiveCalcMode(), RZ_UI_GetPPStencilCopyMode(), nullptr, 0, 0});
        calls << QStringLiteral("selective painter");
        return painterAnswer;
    }
    bool ShowStencilPainter(unsigned short* picture, int width, int height) override
    {
        painters.push_back(
            {previewMode, RZ_UI_GetPPSelectiveCalcMode(), RZ_UI_GetPPStencilCopyMode(), picture, width, height});
        calls << QStringLiteral("stencil window");
        return painterAnswer;
    }
    void CalcWebAnim(bool flag, int frames, int quality, int width, int camera, int light, int rotation,
                     int anaglyph, const QString& author, const QString& title) override
    {
        // Aggregate initialisation follows SWriterCall's field order from writer to title;
        // reordering those fields would put the values in the wrong places.
        writes.push_back({QStringLiteral("web"), flag, frames, quality, width, camera, light, rotation, anaglyph,
                          author, title});
    }
    void CalcVideoAnim(bool flag, int frames, int quality, int width, int camera, int light, int rotation,
                       int anaglyph, const QString& author, const QString& title) override
    {
        writes.push_back({QStringLiteral("video"), flag, frames, quality, width, camera, light, rotation,
                          anaglyph, author, title});
    }
    void ExportVrml(float quality, float width, float height, int type, bool edges, float walls) override
    {
        SWriterCall c;
        c.writer = QStringLiteral("vrml");
        c.vrmlQuality = quality;
        c.vrmlWidth = width;
        c.vrmlHeight = height;
        c.type = type;
        c.edges = edges;
        c.walls = walls;
        writes.push_back(c);
    }
    void ClearPainter(bool stencil) override
    {
        calls << (stencil ? QStringLiteral("clear stencils") : QStringLiteral("clear masks"));
    }
    void SendToImportApplication() override { calls << QStringLiteral("send"); }
    // Logs the ask-for-save mode at exit time; the cancel-button test expects 0 here.
    void Exit() override { calls << QStringLiteral("exit %1").arg(RZ_UI_GetAskForSaveProjectMode()); }
};

// A picture with structure in every channel.
std::vector<unsigned short> Picture(int w, int h, int seed)
{
    // The size is computed in size_t so that large pictures do not overflow int.
    std::vector<unsigned short> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* px = &p[(size_t(y) * w + x) * 3];
            // Each channel is kept to 16 bits. The seed shifts all three channels, so pictures
            // made with seeds 1 and 2 differ in every channel.
            px[0] = (unsigned short)((x * 97 + seed * 1000) & 0xFFFF);
            px[1] = (unsigned short)((y * 251 + seed * 3000) & 0xFFFF);
            px[2] = (unsigned short)(((x ^ y) * 131 + seed) & 0xFFFF);
        }
    return p;
}

// The dock with the fake host and a current preset whose reruns are counted.
struct SFixture {
    guitest::TempUserFolder user;
    SFinishingHost host;
    std::unique_ptr<Dock> dock;
    CPostProcessing preset;
    int reruns = 0;
    // Default member initialisers run before the constructor body, so these hold the engine's
    // modes from before the test; the destructor puts them back.
    int selectiveMode = RZ_UI_GetPPSelectiveCalcMode();
    int stencilMode = RZ_UI_GetPPStencilCopyMode();
    int sizeMode = RZ_UI_GetImageSizeMode();

    SFixture()
    {
        // The engine's start state of the two painter passes.
        RZ_UI_SetPPSelectiveCalcMode(0);
        RZ_UI_SetPPStencilCopyMode(1);
        testshared::StdoutCapture capture;
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host);
        // The preset is set before the connection is made, so whatever that call emits is not
        // counted.
        dock->SetCurrentPostProcessing(&preset);
        QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [this] {
            ++reruns;
            // Each rerun logs both pass modes, e.g. "rerun 1 0" while the stencil pass is held
            // off.
            host.calls << QStringLiteral("rerun %1 %2")
                              .arg(RZ_UI_GetPPSelectiveCalcMode())
                              .arg(RZ_UI_GetPPStencilCopyMode());
        });
    }
    ~SFixture()
    {
        // The dock is destroyed first, so whatever it does on teardown happens before the engine
        // modes are restored.
        dock.reset();
        RZ_UI_SetPPSelectiveCalcMode(selectiveMode);
        RZ_UI_SetPPStencilCopyMode(stencilMode);
        RZ_UI_SetImageSizeMode(sizeMode);
        // The point of interest is reset to fixed values, not to saved ones.
        RZ_UI_SetPOIData(0, 0.5f, 0.5f, 0.1f);
    }
    void SetPictures(int fw, int fh, int pw, int ph)
    {
        host.fused = Picture(fw, fh, 1);
        host.processed = Picture(pw, ph, 2);
        host.fusedW = fw;
        host.fusedH = fh;
        host.ppW = pw;
        host.ppH = ph;
    }
    // The magnifier's picture as display words.
    std::vector<uint32_t> Shown() const
    {
        // ARGB32 gives one 32-bit word per pixel, which can be compared with the engine's output.
        const QImage image = dock->RadarLabel()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        std::vector<uint32_t> words(size_t(Dock::kRadarWidth) * Dock::kRadarHeight);
        // A picture of any other size gives an empty vector, which never equals the full-size
        // vector from Expected.
        if (image.width() != Dock::kRadarWidth || image.height() != Dock::kRadarHeight)
            return {};
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(&words[size_t(y) * Dock::kRadarWidth], image.constScanLine(y), size_t(Dock::kRadarWidth) * 4);
        return words;
    }
    // What the engine paints for the host's pictures at this point, view and lock.
    std::vector<uint32_t> Expected(float x, float y, int view, bool lock) const
    {
        std::vector<uint32_t> words(size_t(Dock::kRadarWidth) * Dock::kRadarHeight);
        // The row stride is the width in words, and the size passed is the processed picture's.
        RZ_UI_argb_paintRadarCompare(words.data(), Dock::kRadarWidth, Dock::kRadarHeight, Dock::kRadarWidth,
                                     host.ppW, host.ppH, x, y, host.fused.data(), host.processed.data(), view,
                                     lock ? 1 : 0);
        return words;
    }
};

// Translates only the magnifier's tooltip text.
struct SRadarTooltipTranslator : QTranslator {
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // Any other text gets a null string, which Qt treats as untranslated.
        return QByteArray(source) == "tooltip Radar groupBox" ? QStringLiteral("Die Taste %1 hält die Lupe fest.")
                                                              : QString();
    }
    bool isEmpty() const override { return false; }
};

void ExpectPOI(int active, float x, float y, float size)
{
    // Starts at -1, so a field the engine does not write fails the comparison.
    int a = -1;
    float px = -1, py = -1, ps = -1;
    RZ_UI_GetPOIData(&a, &px, &py, &ps);
    QCOMPARE(a, active);
    // Positions and size are compared within 1e-4.
    QVERIFY2(qAbs(px - x) < 1e-4f && qAbs(py - y) < 1e-4f, qPrintable(QStringLiteral("%1 %2").arg(px).arg(py)));
    QVERIFY2(qAbs(ps - size) < 1e-4f, qPrintable(QString::number(ps)));
}

}  // namespace

class PPDockFinishingTest : public QObject
{
    Q_OBJECT

private slots:
    // ---- Magnifier ----------------------------------------------------------------------

    void magnifierScalesLocksAndSwitchesItsView()
    {
        SFixture f;
        Dock& dock = *f.dock;
        f.SetPictures(600, 400, 600, 400);
        dock.show();
        // The dock must be shown, because the lock shortcut does nothing while it is hidden.
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        RZ_UI_SetImageSizeMode(2);

        // The view reports preview positions: factor 2 brings them to the loaded picture.
        dock.UpdateRadarLabel(0.3f, 0.2f);
        // With mode 2, 0.3 and 0.2 become 0.6 and 0.4.
        QCOMPARE(dock.RadarPoint(), QPointF(0.6f, 0.4f));
        QVERIFY(f.Shown() == f.Expected(0.6f, 0.4f, 0, false));
        dock.UpdateRadarLabel(0.6f, 0.7f);
        // 0.6 and 0.7 double to 1.2 and 1.4, which are clamped to 1.0.
        QCOMPARE(dock.RadarPoint(), QPointF(1.0, 1.0));

        // Locked: moves change nothing but are remembered; a result repaint keeps them.
        dock.UpdateRadarLabel(0.1f, 0.1f);
        // Locks at 0.1, 0.1 doubled, i.e. 0.2, 0.2.
        dock.OnRadarLock();
        QVERIFY(dock.IsRadarLocked());
        QVERIFY(f.Shown() == f.Expected(0.2f, 0.2f, 0, true));
        dock.UpdateRadarLabel(0.25f, 0.3f);
        // A position of -1, -1 stands for the result repaint: it keeps the lock and is not taken
        // as the view's last point.
        dock.UpdateRadarLabel(-1.0f, -1.0f);
        QCOMPARE(dock.RadarPoint(), QPointF(0.2f, 0.2f));
        QVERIFY(f.Shown() == f.Expected(0.2f, 0.2f, 0, true));
        // Unlocking jumps to the last point the view reported.
        dock.OnRadarLock();
        QVERIFY(!dock.IsRadarLocked());
        // The last real report, 0.25 and 0.3, doubled.
        QCOMPARE(dock.RadarPoint(), QPointF(0.5f, 0.6f));
        QVERIFY(f.Shown() == f.Expected(0.5f, 0.6f, 0, false));

        // The mouse elsewhere or the dock hidden: the shortcut does nothing.
        f.host.mouseOver = false;
        // The shortcut is refused while the mouse is not over the view.
        dock.OnRadarLock();
        QVERIFY(!dock.IsRadarLocked());
        f.host.mouseOver = true;

        // A click switches to side by side and back, with the same point.
        QTest::mouseClick(dock.RadarLabel(), Qt::LeftButton);
        QCOMPARE(dock.RadarView(), 1);
        // View 1 is painted at the same point.
        QVERIFY(f.Shown() == f.Expected(0.5f, 0.6f, 1, false));
        QTest::mouseClick(dock.RadarLabel(), Qt::LeftButton);
        QCOMPARE(dock.RadarView(), 0);
        dock.hide();
        // With the dock hidden, the shortcut does nothing.
        dock.OnRadarLock();
        QVERIFY(!dock.IsRadarLocked());
    }

    void magnifierKeepsItsPictureWhenSizesDiffer()
    {
        SFixture f;
        Dock& dock = *f.dock;
        f.SetPictures(300, 200, 300, 200);
        dock.UpdateRadarLabel(0.5f, 0.5f);
        // The first picture, painted with both pictures at 300 by 200.
        const std::vector<uint32_t> before = f.Shown();
        QVERIFY(!before.empty());
        // A preview-mode switch before the next result: the fused picture is smaller.
        f.SetPictures(150, 100, 300, 200);
        dock.UpdateRadarLabel(0.9f, 0.9f);
        // With unequal sizes the label keeps its previous picture.
        QVERIFY(f.Shown() == before);
        // And the other way round, and with a picture missing.
        f.SetPictures(300, 200, 150, 100);
        dock.UpdateRadarLabel(0.9f, 0.9f);
        QVERIFY(f.Shown() == before);
        f.host.processed.clear();
        dock.UpdateRadarLabel(0.1f, 0.1f);
        // A null processed picture also leaves the label as it was.
        QVERIFY(f.Shown() == before);

        // A new project: the empty picture with its middle line, the start state.
        dock.ResetRadarLabel();
        // Together, both calls give the state after construction: cleared picture, centre point,
        // view 0, unlocked.
        dock.ClearRadarLabel();
        std::vector<uint32_t> empty(size_t(Dock::kRadarWidth) * Dock::kRadarHeight);
        RZ_UI_argb_clearRadarCompare(empty.data(), Dock::kRadarWidth, Dock::kRadarHeight, Dock::kRadarWidth);
        QVERIFY(f.Shown() == empty);
        QCOMPARE(dock.RadarPoint(), QPointF(0.5, 0.5));
        QCOMPARE(dock.RadarView(), 0);
        QVERIFY(!dock.IsRadarLocked());
    }

    void magnifierTooltipAndCompareWindow()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // The tooltip's text takes the key where its translation says.
        SRadarTooltipTranslator translator;
        // Installed only around the update, so later texts are not translated.
        QCoreApplication::installTranslator(&translator);
        dock.UpdateRadarTooltip(QStringLiteral("Ctrl+L"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dock.RadarGroup()->TitleLabel()->toolTip(),
                 QStringLiteral("<H3><p>Die Taste Ctrl+L hält die Lupe fest.</p></H3><p></p>"));
        // The tooltip goes on the title label, not on the group.
        QVERIFY(dock.RadarGroup()->toolTip().isEmpty());
        QVERIFY(!dock.RadarWindowButton()->isCheckable());
        QCOMPARE(dock.RadarLabel()->size(), QSize(262, 196));

        f.SetPictures(64, 48, 64, 48);
        dock.RadarWindowButton()->click();
        // The compare window gets both pictures with their sizes, no texts, view 0 and the centre
        // as its start point.
        QCOMPARE(f.host.compareShown, 1);
        QCOMPARE(QString::fromStdWString(f.host.compareTitle), QStringLiteral("Vergleichsansicht"));
        QVERIFY(f.host.compare.original == f.host.fused.data());
        QVERIFY(f.host.compare.processed == f.host.processed.data());
        QCOMPARE(f.host.compare.originalwidth, 64);
        QCOMPARE(f.host.compare.processedheight, 48);
        QVERIFY(!f.host.compare.originaltext && !f.host.compare.processedtext);
        QCOMPARE(f.host.compare.displaymode, 0);
        QCOMPARE(f.host.compare.startx, 0.5f);
        QCOMPARE(f.host.compare.starty, 0.5f);
    }

    // ---- Point of interest --------------------------------------------------------------

    void pointOfInterestSizeAndReset()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // The start state: off, centred, 100 %, removed on saving; the engine holds it.
        QVERIFY(!dock.POIActivateButton()->isChecked());
        QVERIFY(dock.POIRemoveOnSaveButton()->isChecked());
        QVERIFY(!dock.POIResetButton()->isEnabled());
        QVERIFY(dock.POISizeSlider()->isHidden() && dock.POIPicker()->isHidden());
        QCOMPARE(dock.POISizeSlider()->GetValueInt(), 100);
        // The expected sizes fit (slider - 10) / 190: 100 gives 90/190 = 0.4737, 10 gives 0 and
        // 200 gives 1.
        ExpectPOI(0, 0.5f, 0.5f, 0.4737f);

        dock.POIActivateButton()->click();
        QVERIFY(!dock.POISizeSlider()->isHidden());
        // Activation switches the point on and leaves position and size unchanged.
        ExpectPOI(1, 0.5f, 0.5f, 0.4737f);
        dock.POISizeSlider()->SetValueInt(10);
        dock.POISliderChanged();
        ExpectPOI(1, 0.5f, 0.5f, 0.0f);
        QVERIFY(dock.POIResetButton()->isEnabled());
        dock.POISizeSlider()->SetValueInt(200);
        dock.POISliderChanged();
        ExpectPOI(1, 0.5f, 0.5f, 1.0f);
        // Set back without POISliderChanged. The later position change still ends at size 0.4737,
        // so that call takes the slider's size as well.
        dock.POISizeSlider()->SetValueInt(100);
        dock.POIPicker()->SetPos(0.7f, 0.2f, 0);
        const int before = f.reruns;
        dock.POIPositionChanged();
        // One rerun, and the view is moved to the picker's point.
        QCOMPARE(f.reruns, before + 1);
        QCOMPARE(f.host.moved, QPointF(0.7f, 0.2f));
        ExpectPOI(1, 0.7f, 0.2f, 0.4737f);
        QVERIFY(dock.POIResetButton()->isEnabled());
        // Unchecked so that the reset can be seen to check it again.
        dock.POIRemoveOnSaveButton()->setChecked(false);

        // Reset while active: the picker's reset recomputes, then once more.
        const int reset = f.reruns;
        dock.POIResetButton()->click();
        QCOMPARE(f.reruns, reset + 2);
        ExpectPOI(0, 0.5f, 0.5f, 0.4737f);
        QVERIFY(!dock.POIResetButton()->isEnabled());
        QVERIFY(!dock.POIActivateButton()->isChecked());
        QVERIFY(dock.POIRemoveOnSaveButton()->isChecked());
        QVERIFY(dock.POISizeSlider()->isHidden());
        // The keys of the size slider step at most every 400 ms.
        QCOMPARE(dock.POISizeSlider()->GetSlider()->MinKeyInterval(), 400.0);
    }

    void pointOfInterestActivationAtFullSize_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("calls");
        // Only with the option set and in preview mode is the point turned on through a size
        // toggle instead of a rerun. Both passes show 1 because after construction the selective
        // pass is on, as selectivePainterGetsTheFullSizePictureWithoutPasses also expects.
        QTest::newRow("option, preview mode") << true << true << QStringList{QStringLiteral("toggle 1 1")};
        QTest::newRow("option, full size") << true << false << QStringList{QStringLiteral("rerun 1 1")};
        QTest::newRow("no option") << false << true << QStringList{QStringLiteral("rerun 1 1")};
    }

    void pointOfInterestActivationAtFullSize()
    {
        QFETCH(bool, option);
        QFETCH(bool, preview);
        QFETCH(QStringList, calls);
        SFixture f;
        Dock& dock = *f.dock;
        f.host.autoFullSize = option;
        f.host.previewMode = preview;
        // The calls from construction are dropped, and moved is reset so the test can see
        // activation move the view to the centre.
        f.host.calls.clear();
        f.host.moved = QPointF(-1, -1);
        dock.POIActivateButton()->click();
        QCOMPARE(f.host.calls, calls);
        QCOMPARE(f.host.moved, QPointF(0.5, 0.5));
        // Switching off always recomputes at the current size.
        f.host.calls.clear();
        dock.POIActivateButton()->click();
        QCOMPARE(f.host.calls, QStringList{QStringLiteral("rerun 1 1")});
    }

    void pointOfInterestAroundASave()
    {
        SFixture f;
        Dock& dock = *f.dock;
        dock.POIActivateButton()->click();
        dock.POIPicker()->SetPos(0.3f, 0.6f, 0);
        dock.POIPositionChanged();
        QVERIFY(dock.IsPOIActive() && dock.IsPOIRemovedOnSave());
        const int before = f.reruns;
        // Prepare without a rerun turns the point off for saving and keeps its position.
        dock.PreparePOIforSaveImage(false);
        QCOMPARE(f.reruns, before);
        ExpectPOI(0, 0.3f, 0.6f, 0.4737f);
        // Recovery with a rerun turns the point back on and marks the preset changed.
        dock.RecoverPOIforSaveImage(true);
        QCOMPARE(f.reruns, before + 1);
        QVERIFY(f.preset.IsChanged());
        ExpectPOI(1, 0.3f, 0.6f, 0.4737f);
        // Prepare with a rerun recomputes once more.
        dock.PreparePOIforSaveImage(true);
        QCOMPARE(f.reruns, before + 2);
        QVERIFY(!dock.IsPOIActive());
        // The run snapshot says the picker is there to be redrawn.
        QVERIFY(f.preset.GetPanelSettings().bPointOfInterestPicker);
    }

    // ---- Painter launchers --------------------------------------------------------------

    void stencilWindowWorksAtPreviewSize()
    {
        SFixture f;
        Dock& dock = *f.dock;
        f.SetPictures(64, 48, 64, 48);
        // The stencil pass off: opening ends with it on.
        dock.StencilActiveButton()->click();
        // The click has turned the stencil pass off.
        QCOMPARE(RZ_UI_GetPPStencilCopyMode(), 0);
        // With auto-undo set for stencils, an undo comes before anything else.
        f.host.autoUndo[1] = true;
        f.host.calls.clear();
        dock.StencilOpenButton()->click();
        // Full size: switched to preview size for the window (the switch recomputes,
        // without stencils), back after it with one recompute.
        QCOMPARE(f.host.calls, (QStringList{QStringLiteral("undo"), QStringLiteral("m_iStencilWindowOpened"),
                                            QStringLiteral("toggle 1 0"), QStringLiteral("stencil window"),
                                            QStringLiteral("toggle 1 1")}));
        QCOMPARE(f.host.painters.size(), size_t(1));
        // The window opened in preview mode, with the processed picture at 64 pixels wide.
        QVERIFY(f.host.painters[0].previewMode);
        QVERIFY(f.host.painters[0].picture == f.host.processed.data());
        QCOMPARE(f.host.painters[0].width, 64);
        // After the window, full size is back and the stencil pass is on again.
        QVERIFY(!f.host.previewMode);
        QVERIFY(dock.StencilActiveButton()->isChecked());
        QCOMPARE(RZ_UI_GetPPStencilCopyMode(), 1);

        // Preview mode: the preset runs at preview size, and once more after the window.
        f.host.previewMode = true;
        f.host.autoUndo[1] = false;
        f.host.calls.clear();
        dock.StencilOpenButton()->click();
        // Already in preview mode, there is no size switch: the preset reruns without stencils
        // before the window and with them after it.
        QCOMPARE(f.host.calls, (QStringList{QStringLiteral("m_iStencilWindowOpened"), QStringLiteral("rerun 1 0"),
                                            QStringLiteral("stencil window"), QStringLiteral("rerun 1 1")}));

        // Closed by the program: no recompute, the size stays as switched.
        f.host.previewMode = false;
        f.host.painterAnswer = false;
        f.host.calls.clear();
        dock.StencilOpenButton()->click();
        // The window was the last call: no switch back and no rerun.
        QCOMPARE(f.host.calls.last(), QStringLiteral("stencil window"));
        // The size switched for the window stays at preview.
        QVERIFY(f.host.previewMode);
    }

    // A run's snapshot holds a copy of the painter's engine record; without a painter, none.
    void theRunSnapshotCopiesThePaintersRecord()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // Without a painter record the snapshot reports no selective painter.
        dock.UpdatePostProcessing(true, true);
        QVERIFY(!f.preset.GetPanelSettings().bSelectivePainter);
        f.host.selectiveData = std::make_unique<SSePa_Data>();
        // Static, so the mask's address stays valid for the pointer comparison below; 12 shorts
        // cover the 4 by 3 resolution.
        static unsigned short mask[12];
        f.host.selectiveData->SetMaskResolution(QSize(4, 3));
        f.host.selectiveData->pStandardMask[8] = mask;
        f.host.selectiveData->iStandardActive[8] = 1;
        dock.UpdatePostProcessing(true, true);
        const SPostProcessingPanels& panels = f.preset.GetPanelSettings();
        QVERIFY(panels.bSelectivePainter);
        QCOMPARE(panels.selectivePainter.iMaskWidth, 4);
        // The snapshot holds the same mask address, so the record is copied but the mask data is
        // not.
        QCOMPARE(panels.selectivePainter.pStandardMask[8], mask);
        QCOMPARE(panels.selectivePainter.iStandardActive[8], 1);
    }

    void selectivePainterGetsTheFullSizePictureWithoutPasses()
    {
        SFixture f;
        Dock& dock = *f.dock;
        QVERIFY(dock.SelectiveActiveButton()->isChecked());
        QCOMPARE(RZ_UI_GetPPSelectiveCalcMode(), 1);
        // The optimise button is hidden at the start.
        QVERIFY(dock.SelectiveOptimizeButton()->isHidden());
        f.host.previewMode = true;
        f.host.autoUndo[0] = true;
        // Opened twice to show that the first visit restores the state the second one needs.
        for (int opening = 0; opening < 2; ++opening) {
            f.host.calls.clear();
            dock.SelectiveOpenButton()->click();
            // The full-size picture is computed with neither pass; the window sees the
            // selective switch as it was, the stencils still off.
            QCOMPARE(f.host.calls,
                     (QStringList{QStringLiteral("undo"), QStringLiteral("m_iSelectivePaintWindowOpened"),
                                  QStringLiteral("toggle 0 0"), QStringLiteral("selective painter"),
                                  QStringLiteral("toggle 1 1")}));
            QVERIFY(!f.host.painters.back().previewMode);
            // The stencil pass was still off when the window opened.
            QCOMPARE(f.host.painters.back().stencilMode, 0);
            // Preview mode is back after the visit.
            QVERIFY(f.host.previewMode);
        }
        // The pass off before: on after the visit; both flags of the preset set.
        dock.SelectiveActiveButton()->click();
        QCOMPARE(RZ_UI_GetPPSelectiveCalcMode(), 0);
        f.host.previewMode = false;
        f.preset.SetPanelChanged(false);
        f.host.calls.clear();
        dock.SelectiveOpenButton()->click();
        // mid(2) skips the undo and the statistic entry; at full size the dock reruns instead of
        // toggling.
        QCOMPARE(f.host.calls.mid(2), (QStringList{QStringLiteral("rerun 0 0"), QStringLiteral("selective painter"),
                                                   QStringLiteral("rerun 1 1")}));
        QVERIFY(dock.SelectiveActiveButton()->isChecked());
        QCOMPARE(RZ_UI_GetPPSelectiveCalcMode(), 1);
        // The visit marks the panel as changed.
        QVERIFY(f.preset.IsPanelChanged());

        // Copying the result to the source clears the painters whose passes are on.
        dock.StencilActiveButton()->click();
        f.host.calls.clear();
        // The selective pass is on and the stencil pass now off, so only masks are cleared.
        dock.CopyToOriginalButton()->click();
        QVERIFY(f.host.calls.contains(QStringLiteral("clear masks")));
        QVERIFY(!f.host.calls.contains(QStringLiteral("clear stencils")));
        dock.StencilActiveButton()->click();
        dock.SelectiveActiveButton()->click();
        f.host.calls.clear();
        // The reverse: stencils on and selective off, so only stencils are cleared.
        dock.CopyToOriginalButton()->click();
        QVERIFY(!f.host.calls.contains(QStringLiteral("clear masks")));
        QVERIFY(f.host.calls.contains(QStringLiteral("clear stencils")));

        // A new project: the button and the pass agree.
        dock.SelectiveOptimizeButton()->setChecked(true);
        // Button and engine are put out of step before the reset.
        dock.SelectiveActiveButton()->setChecked(false);
        RZ_UI_SetPPSelectiveCalcMode(0);
        // The reset unchecks optimise, checks the active button and turns the engine's pass on.
        dock.ResetSelectivePainterArea();
        QVERIFY(!dock.SelectiveOptimizeButton()->isChecked());
        QVERIFY(dock.SelectiveActiveButton()->isChecked());
        QCOMPARE(RZ_UI_GetPPSelectiveCalcMode(), 1);
    }

    // ---- Information panel --------------------------------------------------------------

    void informationPanelListsTheActiveAssistants()
    {
        SFixture f;
        Dock& dock = *f.dock;
        dock.ExpertModeButton()->click();
        // One character per info line in enum order, 'x' for a shown line.
        const auto shown = [&dock] {
            QString s;
            for (int i = 0; i < Dock::eINFO_COUNT; ++i)
                s += dock.InfoLine(Dock::EInfoLine(i))->isHidden() ? QLatin1Char('-') : QLatin1Char('x');
            return s;
        };
        // Nothing active: only "keine Sonderfunktionen aktiv".
        QCOMPARE(shown(), QStringLiteral("-----x"));
        QCOMPARE(qobject_cast<QLabel*>(dock.InfoLine(Dock::eINFO_NONE))->text(),
                 QStringLiteral("keine Sonderfunktionen aktiv"));

        // The optimiser is read from its panel; its clear button clicks "Alle abschalten".
        dock.OptimizerAllOnButton()->click();
        // The optimiser's line, second in the string, follows its panel after a recalculation.
        dock.RecalcExpertInfoArea();
        QCOMPARE(shown(), QStringLiteral("-x----"));
        dock.InfoClearButton(Dock::eINFO_OPTIMIZER)->click();
        // Its clear button switches the optimiser from all on to all off.
        QVERIFY(!dock.OptimizerAllOnButton()->isChecked());
        QVERIFY(dock.OptimizerAllOffButton()->isChecked());
        QCOMPARE(shown(), QStringLiteral("-----x"));

        // The other assistants through a stand-in for their panels: only toning.
        QPushButton filmReset, toningReset;
        int filmResets = 0;
        QObject::connect(&filmReset, &QPushButton::clicked, [&filmResets] { ++filmResets; });
        // states is captured by reference, so each later assignment to it is what the next
        // recalculation reads.
        Dock::SInfoAssistants states;
        states.clear[Dock::eINFO_FILMTYPE] = &filmReset;
        states.clear[Dock::eINFO_COLORTONES] = &toningReset;
        dock.SetInfoAssistantSource([&states] { return states; });
        states.active[Dock::eINFO_COLORTONES] = true;
        dock.RecalcExpertInfoArea();
        // Toning is the third line.
        QCOMPARE(shown(), QStringLiteral("--x---"));
        // The film type's clear button clicks its reset.
        states = Dock::SInfoAssistants();
        // The fresh states drop the toning reset pointer.
        states.clear[Dock::eINFO_FILMTYPE] = &filmReset;
        states.active[Dock::eINFO_FILMTYPE] = true;
        states.active[Dock::eINFO_GRAINFRACTAL] = true;
        dock.RecalcExpertInfoArea();
        // Film type is the first line and fractal grain the fifth.
        QCOMPARE(shown(), QStringLiteral("x---x-"));
        dock.InfoClearButton(Dock::eINFO_FILMTYPE)->click();
        // The clear button clicks the reset button given in states.
        QCOMPARE(filmResets, 1);

        // A jump button shows the finishing layout, where the panel is hidden.
        dock.InfoJumpButton(Dock::eINFO_GRAINFRACTAL)->click();
        QVERIFY(dock.FinishModeButton()->isChecked());
        QVERIFY(!dock.ExpertModeButton()->isChecked());
        QVERIFY(dock.Panel(Dock::ePANEL_EXPERTINFO)->isHidden());
        QVERIFY(!dock.Panel(Dock::ePANEL_GRAIN)->isHidden());
        // With the source removed, the lines follow the panels again.
        dock.SetInfoAssistantSource(nullptr);

        // Without the stand-in the lines follow the panels themselves: a toning type, and
        // the natural grain while its reset button is enabled; their clear buttons switch
        // them off through those panels.
        dock.ExpertModeButton()->click();
        QCOMPARE(shown(), QStringLiteral("-----x"));
        dock.ColorTonesButton(3)->click();
        dock.GrainAnalogResetButton()->setEnabled(true);
        dock.RecalcExpertInfoArea();
        // Toning is the third line and analog grain the fourth.
        QCOMPARE(shown(), QStringLiteral("--xx--"));
        dock.InfoClearButton(Dock::eINFO_COLORTONES)->click();
        // Clearing toning sets its mode to 0.
        QCOMPARE(dock.GetColorTonesMode(), 0);
        QCOMPARE(shown(), QStringLiteral("---x--"));
        dock.InfoClearButton(Dock::eINFO_GRAINANALOG)->click();
        // Clearing analog grain switches it off.
        QVERIFY(!dock.IsGrainAnalogActive());
        QCOMPARE(shown(), QStringLiteral("-----x"));
    }

    // ---- Web animation, video, VRML, host export ----------------------------------------

    void webAnimationMasks_data()
    {
        QTest::addColumn<QList<int>>("camera");    // buttons clicked in order
        QTest::addColumn<QList<int>>("light");
        QTest::addColumn<QList<int>>("rotation");
        QTest::addColumn<int>("relief");
        QTest::addColumn<int>("cameraMask");
        QTest::addColumn<int>("lightMask");
        QTest::addColumn<int>("rotationMask");
        using Q = QList<int>;
        // The masks are the values the writer receives; the button clicks are applied in list
        // order.
        QTest::newRow("reset state") << Q{} << Q{} << Q{} << 3 << 0 << 0 << 0x92;
        QTest::newRow("rotation off, relief 3")
            << Q{} << Q{} << Q{Dock::eROT_OFF} << 3 << 0 << 0 << 0x90;
        QTest::newRow("relief 5 with X and Z")
            << Q{} << Q{} << Q{Dock::eROT_Y, Dock::eROT_X, Dock::eROT_Z} << 5 << 0 << 0 << 0xC5;
        QTest::newRow("relief 0, perspective") << Q{} << Q{} << Q{Dock::eROT_PERSPECTIVE} << 0 << 0 << 0 << 0x1A;
        QTest::newRow("camera 7, light 15")
            << Q{Dock::eCAM_LR, Dock::eCAM_UD, Dock::eCAM_Z}
            << Q{Dock::eLIGHT_LR, Dock::eLIGHT_UD, Dock::eLIGHT_Z, Dock::eLIGHT_SHADOW} << Q{} << 1 << 7 << 15
            << 0x22;
        // UD is clicked twice and ends unchecked, so the camera mask is 0.
        QTest::newRow("camera on and off again") << Q{Dock::eCAM_UD, Dock::eCAM_UD} << Q{Dock::eLIGHT_SHADOW}
                                                 << Q{} << 2 << 0 << 8 << 0x42;
        // Clicking off after a move clears that group's mask.
        QTest::newRow("off after moves") << Q{Dock::eCAM_LR, Dock::eCAM_OFF} << Q{Dock::eLIGHT_LR, Dock::eLIGHT_OFF}
                                         << Q{} << 4 << 0 << 0 << 0xA2;
    }

    void webAnimationMasks()
    {
        QFETCH(QList<int>, camera);
        QFETCH(QList<int>, light);
        QFETCH(QList<int>, rotation);
        QFETCH(int, relief);
        QFETCH(int, cameraMask);
        QFETCH(int, lightMask);
        QFETCH(int, rotationMask);
        SFixture f;
        Dock& dock = *f.dock;
        // The details are opened first, since the frames, camera and relief controls stay hidden
        // until then.
        dock.WebAnimDetailsButton()->click();
        for (int b : camera)
            dock.WebAnimCameraButton(b)->click();
        for (int b : light)
            dock.WebAnimLightButton(b)->click();
        for (int b : rotation)
            dock.WebAnimRotationButton(b)->click();
        // The relief is set after the rotation clicks.
        dock.WebAnimReliefCombo()->setCurrentIndex(relief);
        // One button of each group is always checked, off alone when nothing moves.
        QCOMPARE(dock.WebAnimCameraButton(Dock::eCAM_OFF)->isChecked(), cameraMask == 0);
        QCOMPARE(dock.WebAnimLightButton(Dock::eLIGHT_OFF)->isChecked(), lightMask == 0);
        QCOMPARE(dock.WebAnimReliefCombo()->isHidden(), (rotationMask & 0x0F) == 0);
        dock.WebAnimSaveButton()->click();
        QCOMPARE(f.host.writes.size(), size_t(1));
        const SWriterCall& w = f.host.writes[0];
        QCOMPARE(w.writer, QStringLiteral("web"));
        // Web saves pass false as the flag.
        QCOMPARE(w.flag, false);
        QCOMPARE(w.camera, cameraMask);
        QCOMPARE(w.light, lightMask);
        QCOMPARE(w.rotation, rotationMask);
        // These are the frame, width, quality and anaglyph values after construction.
        QCOMPARE(w.frames, 100);
        QCOMPARE(w.width, 800);
        QCOMPARE(w.quality, 80);
        QCOMPARE(w.anaglyph, 0);
    }

    void webAnimationFramesAnaglyphAndReset()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // After construction only title, author, details, reset, slider and saving show.
        QVERIFY(dock.WebAnimFrames()->isHidden());
        // Camera buttons are hidden while the details are closed.
        QVERIFY(dock.WebAnimCameraButton(0)->isHidden());
        QVERIFY(dock.WebAnimReliefCombo()->isHidden());
        // The reset button stays disabled until the details are shown.
        QVERIFY(!dock.WebAnimResetButton()->isEnabled());
        QVERIFY(!dock.WebAnimTitle()->isHidden());
        dock.WebAnimDetailsButton()->click();
        QVERIFY(!dock.WebAnimReliefCombo()->isHidden());  // Y axis from the reset
        QVERIFY(dock.WebAnimResetButton()->isEnabled());

        // 300 frames: all for the page, 200 for the video.
        dock.WebAnimFrames()->setValue(300);
        dock.WebAnimWidth()->setValue(1500);
        // The quality set through the slider reaches the writer as 30.
        dock.WebAnimQualitySlider()->SetValueInt(30);
        // Anaglyphs exclude one another, a second click leaves none.
        dock.WebAnimAnaglyphButton(Dock::eANA_RC)->click();
        dock.WebAnimAnaglyphButton(Dock::eANA_RB)->click();
        // Clicking RB unchecks RC.
        QVERIFY(!dock.WebAnimAnaglyphButton(Dock::eANA_RC)->isChecked());
        dock.WebAnimSaveButton()->click();
        // The video button writes the second call.
        dock.WebAnimVideoButton()->click();
        // A second click on RB leaves no anaglyph, hence 0 in the third write.
        dock.WebAnimAnaglyphButton(Dock::eANA_RB)->click();
        dock.WebAnimSaveButton()->click();
        dock.WebAnimAnaglyphButton(Dock::eANA_RG)->click();
        dock.WebAnimSaveButton()->click();
        QCOMPARE(f.host.writes.size(), size_t(4));
        QCOMPARE(f.host.writes[0].frames, 300);
        QCOMPARE(f.host.writes[1].writer, QStringLiteral("video"));
        QCOMPARE(f.host.writes[1].frames, 200);
        QCOMPARE(f.host.writes[0].width, 1500);
        QCOMPARE(f.host.writes[0].quality, 30);
        // The recorded writes give 2 for RB and 3 for RG.
        QCOMPARE(f.host.writes[0].anaglyph, 2);
        QCOMPARE(f.host.writes[2].anaglyph, 0);
        QCOMPARE(f.host.writes[3].anaglyph, 3);

        // The reset keeps title, author, quality and the details switch.
        dock.WebAnimTitle()->setText(QStringLiteral("T"));
        dock.WebAnimAuthor()->setText(QStringLiteral("A"));
        dock.WebAnimCameraButton(Dock::eCAM_Z)->click();
        // The reset runs with title, author and camera changed.
        dock.WebAnimResetButton()->click();
        QCOMPARE(dock.WebAnimFrames()->value(), 100.0);
        QCOMPARE(dock.WebAnimWidth()->value(), 800.0);
        QVERIFY(dock.WebAnimCameraButton(Dock::eCAM_OFF)->isChecked());
        QVERIFY(!dock.WebAnimCameraButton(Dock::eCAM_Z)->isChecked());
        QVERIFY(!dock.WebAnimAnaglyphButton(Dock::eANA_RG)->isChecked());
        // The relief returns to 3.
        QCOMPARE(dock.WebAnimReliefCombo()->currentIndex(), 3);
        QCOMPARE(dock.WebAnimTitle()->text(), QStringLiteral("T"));
        QCOMPARE(dock.WebAnimAuthor()->text(), QStringLiteral("A"));
        QCOMPARE(dock.WebAnimQualitySlider()->GetValueInt(), 30);
        QVERIFY(dock.WebAnimDetailsButton()->isChecked());
        // Hiding the details keeps their values.
        dock.WebAnimDetailsButton()->click();
        QVERIFY(dock.WebAnimFrames()->isHidden());
        QCOMPARE(dock.WebAnimFrames()->value(), 100.0);
    }

    void titleAndAuthorReachTheWriterUnchanged()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // Markup and entity characters, which must arrive unescaped.
        const QString title = QStringLiteral("</font><script>alert(1)</script>");
        const QString author = QStringLiteral("A & \"B\"");
        // Typed key by key, as a user would.
        QTest::keyClicks(dock.WebAnimTitle(), title);
        QTest::keyClicks(dock.WebAnimAuthor(), author);
        dock.WebAnimSaveButton()->click();
        dock.WebAnimVideoButton()->click();
        for (const SWriterCall& w : f.host.writes) {
            // Compared as UTF-8 bytes in both the web and the video call.
            QCOMPARE(w.title.toUtf8(), title.toUtf8());
            QCOMPARE(w.author.toUtf8(), author.toUtf8());
        }
        // Empty texts are passed as empty texts.
        dock.WebAnimTitle()->clear();
        dock.WebAnimAuthor()->clear();
        dock.WebAnimSaveButton()->click();
        // Cleared fields give empty strings.
        QVERIFY(f.host.writes.back().title.isEmpty() && f.host.writes.back().author.isEmpty());
    }

    void vrmlExport()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // Start values: type index 1, height 4 and walls 0.2.
        QCOMPARE(dock.VrmlTypeCombo()->currentIndex(), 1);
        QCOMPARE(dock.VrmlHeight()->value(), 4.0);
        QCOMPARE(dock.VrmlWalls()->value(), 0.2);
        dock.VrmlSaveButton()->click();
        dock.VrmlQualitySlider()->SetValueInt(0);
        dock.VrmlWalls()->setValue(0.01);
        dock.VrmlSaveButton()->click();
        dock.VrmlQualitySlider()->SetValueInt(100);
        dock.VrmlWidth()->setValue(15.0);
        dock.VrmlEdgeProtection()->setChecked(false);
        dock.VrmlTypeCombo()->setCurrentIndex(2);
        dock.VrmlSaveButton()->click();
        QCOMPARE(f.host.writes.size(), size_t(3));
        // The expected qualities fit slider / 200 with 0.01 as the lowest value: 50 gives 0.25,
        // 100 gives 0.5 and 0 gives 0.01.
        QCOMPARE(f.host.writes[0].vrmlQuality, 0.25f);
        // Width 10 is the start value.
        QCOMPARE(f.host.writes[0].vrmlWidth, 10.0f);
        QCOMPARE(f.host.writes[0].vrmlHeight, 4.0f);
        QCOMPARE(f.host.writes[0].type, 1);
        QVERIFY(f.host.writes[0].edges);
        QCOMPARE(f.host.writes[0].walls, 0.2f);
        QCOMPARE(f.host.writes[1].vrmlQuality, 0.01f);
        QCOMPARE(f.host.writes[1].walls, 0.01f);
        QCOMPARE(f.host.writes[2].vrmlQuality, 0.5f);
        QCOMPARE(f.host.writes[2].vrmlWidth, 15.0f);
        QCOMPARE(f.host.writes[2].type, 2);
        QVERIFY(!f.host.writes[2].edges);

        // The reset keeps the wall thickness.
        dock.VrmlWalls()->setValue(1.5);
        dock.VrmlHeight()->setValue(7.0);
        dock.VrmlResetButton()->click();
        // The reset keeps the walls and restores everything else, quality 50 included.
        QCOMPARE(dock.VrmlWalls()->value(), 1.5);
        QCOMPARE(dock.VrmlHeight()->value(), 4.0);
        QCOMPARE(dock.VrmlWidth()->value(), 10.0);
        QCOMPARE(dock.VrmlTypeCombo()->currentIndex(), 1);
        QVERIFY(dock.VrmlEdgeProtection()->isChecked());
        QCOMPARE(dock.VrmlQualitySlider()->GetValueInt(), 50);
    }

    void hostExportButtons_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");  // LR PS PSE cancel
        QTest::newRow("Lightroom") << QStringLiteral("Lightroom") << QString() << QStringLiteral("x---");
        QTest::newRow("Photoshop") << QStringLiteral("Photoshop") << QStringLiteral("FILTER")
                                   << QStringLiteral("-x-x");
        QTest::newRow("Elements") << QStringLiteral("Photoshop Elements") << QStringLiteral("AUTOMATE")
                                  << QStringLiteral("--x-");
        // The application name is matched with its case.
        QTest::newRow("case differs") << QStringLiteral("photoshop") << QString() << QStringLiteral("----");
        // FILTER alone shows only cancel.
        QTest::newRow("filter alone") << QStringLiteral("none") << QStringLiteral("FILTER") << QStringLiteral("---x");
        QTest::newRow("new project") << QStringLiteral("none") << QString() << QStringLiteral("----");
    }

    void hostExportButtons()
    {
        QFETCH(QString, application);
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        SFixture f;
        Dock& dock = *f.dock;
        // A first call with other values shows that the second call replaces them; e.g. the "new
        // project" row hides every button.
        dock.SetExportAreaByImportApplication(QStringLiteral("Lightroom"), QStringLiteral("FILTER"));
        dock.SetExportAreaByImportApplication(application, kind);
        QString seen;
        for (int i = 0; i < Dock::eEXPORT_COUNT; ++i)
            seen += dock.ExportButton(Dock::EExportButton(i))->isHidden() ? QLatin1Char('-') : QLatin1Char('x');
        QCOMPARE(seen, shown);

        // Every send button sends; cancel switches the save question off and exits.
        for (int i = Dock::eEXPORT_LR; i <= Dock::eEXPORT_PSE; ++i)
            dock.ExportButton(Dock::EExportButton(i))->click();
        // The mode is set to 1 and restored afterwards; the expected "exit 0" shows that cancel
        // switched it off before Exit.
        const int ask = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(1);
        dock.ExportButton(Dock::eEXPORT_CANCEL)->click();
        RZ_UI_SetAskForSaveProjectMode(ask);
        // Three sends, one for each send button including hidden ones, followed by the exit.
        QCOMPARE(f.host.calls.mid(f.host.calls.size() - 4),
                 (QStringList{QStringLiteral("send"), QStringLiteral("send"), QStringLiteral("send"),
                              QStringLiteral("exit 0")}));
    }

    // The finishing layout with the magnifier on a photograph of the room: the fused
    // picture, and as the "processed" one the same photograph with raised contrast. Saved
    // as pp_dock_magnifier.png in NEVKO_SCREENSHOT_DIR, else in "screenshots".
    void screenshotMagnifier()
    {
        const QImage photo(QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_3.jpg"));
        // Skipped where the data folder lacks the photograph.
        if (photo.isNull())
            QSKIP("The exposure-room photographs are not on this machine");
        guitest::ScreenshotTranslator translator;
        SFixture f;
        Dock& dock = *f.dock;
        const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
        const int w = rgb.width(), h = rgb.height();
        f.host.fused.resize(size_t(w) * h * 3);
        f.host.processed.resize(f.host.fused.size());
        for (int y = 0; y < h; ++y) {
            const uchar* line = rgb.constScanLine(y);
            for (int i = 0; i < w * 3; ++i) {
                // 8 bits to 16 bits: 255 times 257 is 65535.
                const int v = line[i] * 257;
                f.host.fused[size_t(y) * w * 3 + i] = (unsigned short)v;
                // Contrast 1.5 around 32768, clamped: 65535 gives 32767 * 3 / 2 + 32768 = 81918,
                // which is clamped to 65535.
                f.host.processed[size_t(y) * w * 3 + i] = (unsigned short)qBound(0, (v - 32768) * 3 / 2 + 32768, 65535);
            }
        }
        // Both pictures have the same size, because differing sizes make the magnifier keep its
        // old picture.
        f.host.fusedW = f.host.ppW = w;
        f.host.fusedH = f.host.ppH = h;
        dock.setFloating(true);
        dock.resize(Dock::kDockWidth, 1400);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        dock.finishModeButtonClicked();
        dock.POIActivateButton()->click();
        dock.UpdateRadarTooltip(QStringLiteral("L"));
        // Mode 1 leaves positions as reported, so Expected takes 0.42, 0.55 unchanged.
        RZ_UI_SetImageSizeMode(1);
        dock.UpdateRadarLabel(0.42f, 0.55f);
        QVERIFY(f.Shown() == f.Expected(0.42f, 0.55f, 0, false));
        QVERIFY(dock.RadarLabel()->isVisible());
        QVERIFY(dock.Panel(Dock::ePANEL_WEBANIM)->isVisible());
        // Falls back to "screenshots" in the current folder.
        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::currentPath() + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(out));
        // The file name carries the translator's suffix.
        QVERIFY(dock.grab().save(out + QStringLiteral("/pp_dock_magnifier") + translator.Suffix() +
                                 QStringLiteral(".png")));
    }
};

NEVKO_REGISTER_QTEST(PPDockFinishingTest)

#include "hdrpostprocessingdockwidget_finishing_test.moc"
