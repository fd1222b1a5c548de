// The split compare dock (offscreen): its state after Reset, the controls and their icons,
// the pictures of each work step with flip and display gamma, sizing docked and floating,
// refreshes while hidden, mouse input over the picture, and screenshots of two real photos.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/views/luminancebar.h"
#include "gui/windows/hdroptionswindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"
#include "tests/shared/photoload.h"

namespace {

using Picture = std::vector<unsigned short>;

// Builds a w x h picture of three channels per pixel, every value v; for 200 x 100 that is 60000
// values.
Picture Flat(int w, int h, unsigned short v)
{
    return Picture((size_t)w * h * 3, v);
}

// The main window's pictures as the dock sees them.
struct FakeHost : ICompareDockHost {
    // Read by the dock to choose its pair of buffers: false compares master with HDR, true
    // compares HDR with the post-processed picture, as the cases of
    // picturesOfEachWorkStepWithFlipAndGamma show.
    bool postProcessing = false;
    int width = 200, height = 100;
    // Three flat greys from dark to bright, so a sampled pixel tells which buffer it came from:
    // 0x2000 master, 0x8000 fused, 0xE000 post-processed.
    Picture master = Flat(200, 100, 0x2000), hdr = Flat(200, 100, 0x8000), pp = Flat(200, 100, 0xE000);
    int ppWidth = 200;  // the post-processed picture may differ in size

    bool IsPostProcessingStep() const override { return postProcessing; }
    const unsigned short* GetActualMasterBuffer(int* w, int* h) const override { return Get(master, width, w, h); }
    const unsigned short* GetActualHDRBuffer(int* w, int* h) const override { return Get(hdr, width, w, h); }
    const unsigned short* GetActualPPBuffer(int* w, int* h) const override { return Get(pp, ppWidth, w, h); }

    // Reports the buffer's size through w and h; an empty picture reports 0 x 0 and a null
    // pointer, which is how the tests make a buffer go missing.
    const unsigned short* Get(const Picture& p, int pw, int* w, int* h) const
    {
        *w = p.empty() ? 0 : pw;
        *h = p.empty() ? 0 : height;
        return p.empty() ? nullptr : p.data();
    }
};

// Icons are told apart by their theme name, so the checks below compare names and not pixels.
QString IconName(const QPushButton* button)
{
    return button->icon().name();
}

// The picture's word at a point of the frame: fx, fy as fractions of the frame.
QRgb FramePixel(const CCompareDockWidget& dock, float fx, float fy)
{
    // The point is taken inside the divider's image frame: with a frame of left 10 and width 300,
    // fx 0.1 samples column 10 + 30 = 40.
    const Helper::SRangedRect<int>& f = dock.m_pImage->Divider()->GetImageFrame();
    const QImage image = dock.m_pImage->pixmap().toImage();
    return image.pixel(f.Left() + (int)(fx * f.Width()), f.Top() + (int)(fy * f.Height()));
}

QRgb GreyWord(unsigned short v, bool gamma)
{
    // The colour a grey of v should show: without gamma its high byte (0x8000 gives 128), with
    // gamma the entry for v in the high table for the current HDR gamma value.
    const unsigned int c = gamma ? RZ_GetDisplayGammaTable(RZ_UI_GetHDRGammaValue())->high[v] : v >> 8;
    return qRgb(c, c, c);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is mapped from the local point, and sendEvent delivers at once, so the
    // label has handled the event when this returns.
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

class CompareDockWidgetTest : public QObject
{
    Q_OBJECT

private:
    // Held as a member, so it lasts as long as the test object and spans every slot.
    guitest::TempUserFolder m_UserFolder;

private slots:
    void stateAfterReset()
    {
        FakeHost host;
        CCompareDockWidget dock;
        dock.SetHost(&host);
        dock.show();
        // Waits until the dock is exposed, so the first render has happened before its controls
        // are checked.
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Compare Window"));
        QCOMPARE(dock.m_pOrientationGroup->checkedId(), 0);
        QVERIFY(dock.m_pOrientationButtons[0]->isChecked());
        for (int i = 1; i < 4; ++i)
            QVERIFY(!dock.m_pOrientationButtons[i]->isChecked());
        QVERIFY(!dock.m_pFlipButton->isChecked());
        QVERIFY(!dock.m_pLuminanceButton->isChecked());
        QVERIFY(dock.m_pGreyButton == nullptr);
        QCOMPARE(IconName(dock.m_pLuminanceModeButton), QStringLiteral("CompareLuminanceSelect1"));
        QCOMPARE(IconName(dock.m_pOrientationButtons[2]), QStringLiteral("CompareDiagonal1"));
        QCOMPARE(IconName(dock.m_pFlipButton), QStringLiteral("CompareBufferFlip"));
        QCOMPARE(IconName(dock.m_pLuminanceButton), QStringLiteral("CompareLuminanceSelectOnOff"));
        QVERIFY(!dock.m_pLuminanceModeButton->isEnabled());
        QVERIFY(!dock.m_pLuminanceBar->isEnabled());
        QVERIFY(dock.m_pLuminanceButton->isEnabled());
        QVERIFY(dock.m_pFlipButton->isEnabled());  // the picture has a frame
        QCOMPARE(dock.m_pImage->Divider()->GetOrientation(), CCompareDivider::eVertical);
        QCOMPARE(dock.m_pOrientationButtons[0]->toolTip(),
                 QStringLiteral("<H3><p>tooltip Compare Window Vertikal</p></H3><p></p>"));

        // Changes, then Reset brings everything back.
        dock.m_pLuminanceButton->setChecked(true);
        dock.m_pFlipButton->setChecked(true);
        // With luminance on, this advances the mode and moves the low handle, so Reset has a mode,
        // a handle, a flip and an orientation to undo.
        dock.OnLuminanceMode();
        dock.m_pLuminanceBar->SetHandlePos(0, 0.4f);
        // Orientation 3 is set here so that the later checks of button 0 and eVertical show that
        // Reset restored them.
        dock.OnOrientationChanged(3);
        dock.Reset();
        dock.Update();
        QVERIFY(!dock.IsFlipped() && !dock.IsLuminanceOn() && !dock.IsGrey());
        QCOMPARE(dock.LuminanceMode(), 0);
        QCOMPARE(dock.ModeIndex(), 0u);
        QCOMPARE(dock.m_pOrientationGroup->checkedId(), 0);
        // The low handle's default is exactly 1/22 of the bar, compared as a float without
        // tolerance.
        QCOMPARE(dock.m_pLuminanceBar->GetPosRel(0), 1.0f / 22.0f);
        QCOMPARE(dock.m_pImage->Divider()->GetOrientation(), CCompareDivider::eVertical);
        QCOMPARE(dock.m_pImage->Divider()->GetPosition(), 0.5f);
        QCOMPARE(IconName(dock.m_pOrientationButtons[0]), QStringLiteral("CompareVertikal"));
        QVERIFY(!dock.m_pLuminanceBar->isEnabled());
    }

    void luminanceControls()
    {
        FakeHost host;
        CCompareDockWidget dock;
        dock.SetHost(&host);
        dock.show();
        QTest::mouseClick(dock.m_pLuminanceButton, Qt::LeftButton);
        QVERIFY(dock.IsLuminanceOn());
        QVERIFY(dock.m_pLuminanceModeButton->isEnabled() && dock.m_pLuminanceBar->isEnabled());
        // Mode index is 0 while luminance is off and mode + 1 while on: here on with mode 0 gives
        // 1, and mode 1 gives 2 in the screenshot test.
        QCOMPARE(dock.ModeIndex(), 1u);
        // Each click moves to the next mode and shows its icon: 0 to 1 (Select2), 1 to 2
        // (Select3), then back to 0 (Select1).
        const char* const icons[3] = {"CompareLuminanceSelect2", "CompareLuminanceSelect3", "CompareLuminanceSelect1"};
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(dock.m_pLuminanceModeButton, Qt::LeftButton);
            QCOMPARE(IconName(dock.m_pLuminanceModeButton), QString::fromLatin1(icons[i]));
        }
        QCOMPARE(dock.LuminanceMode(), 0);
        // Mode index 3 (outside the thresholds 0.2 and 0.8) hatches the dark master and not
        // the mid grey of the fused picture.
        dock.OnLuminanceMode();
        // Two advances from mode 0 reach mode 2, so the index becomes 2 + 1 = 3.
        dock.OnLuminanceMode();
        dock.m_pLuminanceBar->SetHandlePos(0, 0.2f);
        dock.m_pLuminanceBar->SetHandlePos(1, 0.8f);
        dock.Update();
        QCOMPARE(dock.ModeIndex(), 3u);
        bool masterHatched = false, fusedHatched = false;
        const QImage image = dock.m_pImage->pixmap().toImage();
        const Helper::SRangedRect<int>& f = dock.m_pImage->Divider()->GetImageFrame();
        // Six columns near the frame's left edge lie on the master side; each is mirrored to
        // f.Right() - x + f.Left() on the fused side. Any pixel that is not plain grey counts as
        // hatched.
        for (int x = f.Left() + 2; x < f.Left() + 8; ++x) {
            masterHatched = masterHatched || image.pixel(x, f.Top() + 20) != GreyWord(0x2000, false);
            fusedHatched = fusedHatched || image.pixel(f.Right() - x + f.Left(), f.Top() + 20) != GreyWord(0x8000, false);
        }
        QVERIFY(masterHatched);
        QVERIFY(!fusedHatched);
        // Off again: both disabled.
        QTest::mouseClick(dock.m_pLuminanceButton, Qt::LeftButton);
        QVERIFY(!dock.m_pLuminanceModeButton->isEnabled() && !dock.m_pLuminanceBar->isEnabled());
        QCOMPARE(dock.ModeIndex(), 0u);
    }

    void picturesOfEachWorkStepWithFlipAndGamma()
    {
        // The options window owns the gamma-view check box that each case below ticks or clears.
        HDROptionsWindow options(nullptr);
        FakeHost host;
        CCompareDockWidget dock;
        dock.SetHost(&host);
        dock.show();
        // Sample points at a tenth and nine tenths of the frame width, one on each side of the
        // centred divider.
        const float left = 0.1f, right = 0.9f;
        const struct {
            bool postProcessing, gamma, flip;
            unsigned short leftValue, rightValue;
            bool leftGamma, rightGamma;
        } cases[] = {
            {false, false, false, 0x2000, 0x8000, false, false},
            {false, true, false, 0x2000, 0x8000, true, true},   // fusion: gamma on both sides
            {true, true, false, 0x8000, 0xE000, true, false},   // post-processing: fused side only
            {true, true, true, 0xE000, 0x8000, false, true},    // flipped: gamma stays with the fused
            {false, false, true, 0x8000, 0x2000, false, false},
        };
        // For example, the third case: post-processing with gamma and no flip shows the fused
        // 0x8000 on the left through the gamma table, and the post-processed 0xE000 on the right
        // as its plain high byte.
        for (const auto& c : cases) {
            host.postProcessing = c.postProcessing;
            options.m_pGammaViewCheckBox->setChecked(c.gamma);
            dock.m_pFlipButton->setChecked(c.flip);
            dock.Update();
            QCOMPARE(FramePixel(dock, left, 0.5f), GreyWord(c.leftValue, c.leftGamma));
            QCOMPARE(FramePixel(dock, right, 0.5f), GreyWord(c.rightValue, c.rightGamma));
        }
        // Flipped icons.
        dock.m_pFlipButton->setChecked(true);
        // With flip on, every orientation icon takes its "Flipped" name; once flip is off again,
        // button 3 returns to CompareDiagonal2.
        for (int i = 0; i < 4; ++i)
            QVERIFY(IconName(dock.m_pOrientationButtons[i]).endsWith(QLatin1String("Flipped")));
        dock.m_pFlipButton->setChecked(false);
        QCOMPARE(IconName(dock.m_pOrientationButtons[3]), QStringLiteral("CompareDiagonal2"));
    }

    void missingOrMismatchedPicturesKeepTheLastPicture()
    {
        FakeHost host;
        CCompareDockWidget dock;
        dock.SetHost(&host);
        dock.show();
        // The first render is the reference that the two failing updates must leave untouched.
        const QImage before = dock.m_pImage->pixmap().toImage();
        QVERIFY(!before.isNull());
        host.postProcessing = true;
        // A 150-wide post-processed buffer against a 200-wide fused one is a size mismatch.
        host.ppWidth = 150;  // sizes differ
        dock.Update();
        QCOMPARE(dock.m_pImage->pixmap().toImage(), before);
        // Emptying the buffer makes Get return null and 0 x 0.
        host.pp.clear();
        dock.Update();
        QCOMPARE(dock.m_pImage->pixmap().toImage(), before);
        // Without a host there is nothing to compare: no picture, no frame.
        CCompareDockWidget empty;
        empty.show();
        QVERIFY(empty.m_pImage->pixmap().isNull());
        QVERIFY(!empty.m_pFlipButton->isEnabled());
        QVERIFY(!empty.m_pLuminanceBar->pixmap().isNull());  // the bar renders anyway
    }

    void sizingDockedAndFloating()
    {
        QMainWindow window;
        window.resize(1000, 800);
        FakeHost host;
        auto* dock = new CCompareDockWidget(&window);
        dock->SetHost(&host);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Docked, the dock keeps 312 x 312, and an explicit resize does not change it.
        QCOMPARE(dock->size(), QSize(312, 312));
        dock->resize(500, 500);
        QCOMPARE(dock->size(), QSize(312, 312));

        dock->setFloating(true);
        // Hidden and shown again after floating, then it resizes freely, but never below 312 in
        // either direction.
        dock->hide();
        dock->show();
        dock->resize(600, 450);
        QCOMPARE(dock->size(), QSize(600, 450));
        dock->resize(100, 100);
        QVERIFY(dock->width() >= 312 && dock->height() >= 312);
        // A resize renders again at the new size.
        dock->resize(640, 480);
        // The picture is rendered again for the new size, so its width follows the dock past 312.
        QVERIFY(dock->m_pImage->pixmap().width() > 312);
    }

    void refreshOnlyWhileVisible()
    {
        FakeHost host;
        CCompareDockWidget dock;
        dock.SetHost(&host);
        // Refresh reports false and renders neither picture while the dock is hidden.
        QVERIFY(!dock.Refresh());
        QVERIFY(dock.m_pImage->pixmap().isNull());
        QVERIFY(dock.m_pLuminanceBar->pixmap().isNull());
        dock.show();
        QVERIFY(dock.Refresh());
        QVERIFY(!dock.m_pImage->pixmap().isNull());
        dock.hide();
        // The fused buffer turns white while the dock is hidden; the right side still showing
        // 0x8000 proves nothing was rendered.
        host.hdr = Flat(200, 100, 0xFFFF);
        QVERIFY(!dock.Refresh());
        QCOMPARE(FramePixel(dock, 0.9f, 0.5f), GreyWord(0x8000, false));  // not rendered again
    }

    void mouseOverThePictureMovesTheDivider()
    {
        FakeHost host;
        CCompareDockWidget dock;
        dock.SetHost(&host);
        dock.show();
        CCompareLabel* label = dock.m_pImage;
        // One SigUpdate is expected for each of the three mouse events sent below.
        QSignalSpy updates(label, &CCompareLabel::SigUpdate);
        const Helper::SRangedRect<int> f = label->Divider()->GetImageFrame();
        // A fifth across the frame at mid height: with frame left 10 and width 300, x = 70.
        const QPoint target(f.Left() + f.Width() / 5, f.Top() + f.Height() / 2);
        SendMouse(label, QEvent::MouseMove, target, Qt::NoButton, Qt::NoButton);
        SendMouse(label, QEvent::MouseButtonPress, target, Qt::LeftButton, Qt::LeftButton);
        SendMouse(label, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(updates.count(), 3);
        // The divider's first point follows the mouse to within one pixel.
        QVERIFY(std::abs(label->Divider()->GetDividerPoints().x1() - target.x()) <= 1);
        // The picture follows: left of the new divider the master, right of it the fused.
        QCOMPARE(FramePixel(dock, 0.1f, 0.5f), GreyWord(0x2000, false));
        QCOMPARE(FramePixel(dock, 0.3f, 0.5f), GreyWord(0x8000, false));
        // The orientation button that is already checked re-centres the divider.
        QTest::mousePress(dock.m_pOrientationButtons[0], Qt::LeftButton);
        QTest::mouseRelease(dock.m_pOrientationButtons[0], Qt::LeftButton);
        QCOMPARE(label->Divider()->GetPosition(), 0.5f);
        QTest::mousePress(dock.m_pOrientationButtons[1], Qt::LeftButton);
        // The orientation changes on the press alone, before the release.
        QCOMPARE(label->Divider()->GetOrientation(), CCompareDivider::eHorizontal);
        QTest::mouseRelease(dock.m_pOrientationButtons[1], Qt::LeftButton);
        QCOMPARE(FramePixel(dock, 0.5f, 0.1f), GreyWord(0x2000, false));  // above: the left buffer
        QCOMPARE(FramePixel(dock, 0.5f, 0.9f), GreyWord(0x8000, false));
    }

    void tooSmallForAFrame()
    {
        FakeHost host;
        host.width = host.ppWidth = 6000;  // a 6000 x 100 picture fits about 5 pixels high
        host.master = Flat(6000, 100, 0x2000);
        host.hdr = Flat(6000, 100, 0x8000);
        CCompareDockWidget dock;
        dock.SetHost(&host);
        dock.show();
        // The frame is too small, so comparing is off: flip and orientation buttons are disabled.
        QVERIFY(!dock.m_pImage->IsCompareAvailable());
        QVERIFY(!dock.m_pFlipButton->isEnabled());
        QVERIFY(!dock.m_pOrientationButtons[0]->isEnabled());
        QVERIFY(!dock.m_pImage->pixmap().isNull());  // rendered: the whole frame shows the right buffer
    }

    // The dock floating at 600 x 450 with two photographs of a focus series, divider centred,
    // then luminance mode 2. Left of the divider the picture equals a render of the first
    // photo on both sides, right of it one of the second. Saved as PNG in
    // NEVKO_SCREENSHOT_DIR, else in "screenshots" below the working folder.
    void screenshotsWithRealPhotos()
    {
        // The focus-ring photographs are read from the test data folder.
        const std::string folder = std::string(NEVKO_TESTDATA_DIR) + "/focus-ring/";
        FakeHost host;
        int w0 = 0, h0 = 0, w5 = 0, h5 = 0;
        // Scales the longer side to 1200: 4000 x 3000 gives s = 0.3 and 1200 x 900. Returns false
        // when the longer side is already 1200 or less.
        const auto rule = [](int fw, int fh, int* w, int* h) {
            const float s = 1200.0f / (float)std::max(fw, fh);
            if (s >= 1.0f)
                return false;
            *w = std::max(1, (int)(fw * s));
            *h = std::max(1, (int)(fh * s));
            return true;
        };
        // The test is skipped when either photograph cannot be loaded.
        if (!photoload::LoadJpegRGB16(folder + "step0.jpg", &host.master, &w0, &h0, rule) ||
            !photoload::LoadJpegRGB16(folder + "step5.jpg", &host.hdr, &w5, &h5, rule))
            QSKIP("The focus-ring photographs are not available");
        // Both photos must share one size, because the host reports a single width and height for
        // every buffer.
        QCOMPARE(QSize(w0, h0), QSize(w5, h5));
        host.width = host.ppWidth = w0;
        host.height = h0;

        CCompareDockWidget dock;
        dock.SetHost(&host);
        dock.setFloating(true);
        dock.show();
        dock.resize(600, 450);
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // Rendered again after the resize, so the pixmap matches the floating size.
        dock.Update();

        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::currentPath() + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(out));

        // Step 0 is the plain compare; step 1 turns luminance on and moves to mode 1.
        for (int step = 0; step < 2; ++step) {
            if (step == 1) {
                dock.m_pLuminanceButton->setChecked(true);
                dock.OnLuminanceMode();  // mode 1: index 2, between the thresholds
            }
            QCOMPARE(dock.ModeIndex(), step == 0 ? 0u : 2u);
            // The halves against renders of one photo on both sides.
            const QImage shown = dock.m_pImage->pixmap().toImage();
            const int W = shown.width(), H = shown.height();
            Helper::SRangedPointRel p1, p2;
            // The divider's end points in relative units are passed to the reference renders, so
            // those split exactly where the dock does.
            dock.m_pImage->GetDividerPointsRel(p1, p2);
            std::vector<uint32_t> only0((size_t)W * H), only5((size_t)W * H);
            const float low = dock.m_pLuminanceBar->GetPosRel(0), high = dock.m_pLuminanceBar->GetPosRel(1);
            // A reference render with the first photo on both sides, using the dock's divider,
            // thresholds and mode index; only0 then holds what the left half must show.
            RZ_UI_previewCompareViewLumMode(W, H, only0.data(), w0, h0, host.master.data(), p1.X(), p1.Y(), p2.X(),
                                            p2.Y(), low, high, host.master.data(), 0, 0, 0, (int)dock.ModeIndex(), 1);
            RZ_UI_previewCompareViewLumMode(W, H, only5.data(), w0, h0, host.hdr.data(), p1.X(), p1.Y(), p2.X(),
                                            p2.Y(), low, high, host.hdr.data(), 0, 0, 0, (int)dock.ModeIndex(), 1);
            const int split = dock.m_pImage->Divider()->GetDividerPoints().x1();
            const Helper::SRangedRect<int>& f = dock.m_pImage->Divider()->GetImageFrame();
            // The divider must be well inside the frame, at least 50 pixels from each edge, so
            // both halves are compared.
            QVERIFY(split > f.Left() + 50 && split < f.Right() - 50);
            int differing = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // Columns within two pixels of the divider are not compared.
                    if (std::abs(x - split) <= 2)
                        continue;
                    const uint32_t expected = (x < split ? only0 : only5)[(size_t)y * W + x];
                    // The alpha byte of the shown pixel is forced to opaque before it is compared
                    // with the reference word.
                    if ((shown.pixel(x, y) | 0xFF000000u) != expected)
                        ++differing;
                }
            QCOMPARE(differing, 0);
            // The two photos differ in their focus, so the halves differ from each other.
            QVERIFY(only0 != only5);

            const QString file = out + (step == 0 ? QStringLiteral("/compare_dock_focus.png")
                                                  : QStringLiteral("/compare_dock_focus_luminance2.png"));
            // The whole floating dock is grabbed and saved, one PNG per step.
            QVERIFY(dock.grab().save(file));
        }
    }
};

// Registers the test class with the shared test runner.
NEVKO_REGISTER_QTEST(CompareDockWidgetTest)
#include "comparedockwidget_test.moc"
