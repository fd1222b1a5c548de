// A screenshot of the variant browser with twelve variants of the first focus-ring shot
// (brightness and colour steps), one tile flagged, the pointer on another and the first made
// the reference. Saved as PNG in NEVKO_SCREENSHOT_DIR; without that folder the test reports
// itself skipped.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include "gui/windows/hdralgorithmbrowser.h"
#include "test_registry.h"

class HDRAlgorithmBrowserScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void twelveVariants()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QVERIFY(QDir().mkpath(out));
        QImage shot(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg"));
        if (shot.isNull())
            QSKIP("The focus-ring photographs are not available");
        // Scaling to 480 wide and converting to RGB888 gives 3 bytes per pixel, the same layout as
        // the buffers below; rows are still read one by one with constScanLine because QImage
        // scanlines may be padded.
        shot = shot.scaledToWidth(480, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);

        HDRAlgorithmBrowser browser;
        std::vector<std::unique_ptr<unsigned char[]>> pictures;
        QStringList names;
        const int width = shot.width();
        const int height = shot.height();
        for (int k = 0; k < 12; ++k) {
            // The size is computed in size_t so width * height * 3 is not evaluated in int.
            std::unique_ptr<unsigned char[]> picture(new unsigned char[size_t(width) * height * 3]);
            // Gain runs from 0.7 at k = 0 to 1.25 at k = 11; warm cycles 0, 0.06, 0.12, 0.18 every
            // four variants, raising red and lowering blue by that fraction.
            const float gain = 0.7f + 0.05f * float(k);
            const float warm = float(k % 4) * 0.06f;
            for (int y = 0; y < height; ++y) {
                const uchar* in = shot.constScanLine(y);
                unsigned char* row = picture.get() + size_t(y) * width * 3;
                for (int x = 0; x < width * 3; x += 3) {
                    // std::min clamps at 255 before the cast, so bright pixels saturate instead of
                    // wrapping.
                    row[x] = (unsigned char)std::min(255.0f, float(in[x]) * gain * (1.0f + warm));
                    row[x + 1] = (unsigned char)std::min(255.0f, float(in[x + 1]) * gain);
                    row[x + 2] = (unsigned char)std::min(255.0f, float(in[x + 2]) * gain * (1.0f - warm));
                }
            }
            browser.SetImageBufferPointer(picture.get(), k, width, height);
            // The vector keeps every buffer alive until the test returns, after exec has finished.
            pictures.push_back(std::move(picture));
            names << QStringLiteral("Variante %1").arg(k + 1);
        }
        browser.SetReferenceIndex(0);
        browser.SetImageAmount(12);
        browser.SetOperatorNames(names);

        bool saved = false;
        // A zero-delay timer fires only once exec's event loop is running, so the steps below act
        // on the shown dialog.
        QTimer::singleShot(0, &browser, [&] {
            QElapsedTimer clock;
            clock.start();
            // About 800 ms of qWait lets the browser draw frames before any input arrives.
            while (clock.elapsed() < 800)
                QTest::qWait(20);
            // Flag tile 6, then rest the pointer on tile 5 (4 x 3 grid).
            QWidget* viewport = browser.ViewArea()->viewport();
            const QSize view = browser.ViewSize();
            const auto moveTo = [&](int k) {
                // Centre of tile k in a 4 x 3 grid: k = 6 is column 2, row 1, giving x = 5/8 and y
                // = 1/2 of the view; k = 5 gives x = 3/8.
                const QPoint at(view.width() * (2 * (k % 4) + 1) / 8, view.height() * (2 * (k / 4) + 1) / 6);
                QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(viewport, &move);
                QTest::qWait(100);
            };
            moveTo(6);
            browser.shortcutDelete();
            moveTo(5);
            // The extra wait lets the flagged tile's fade show in the grab.
            QTest::qWait(600);
            saved = browser.grab().save(out + QStringLiteral("/variant_browser.png"));
            std::printf("Variant browser frame interval: %.2f ms\n", double(browser.FrameInterval()));
            // Closing here ends exec, so the check on saved runs afterwards.
            browser.CloseControlled();
        });
        browser.exec();
        QVERIFY(saved);
    }
};

NEVKO_REGISTER_QTEST(HDRAlgorithmBrowserScreenshotTest)
#include "hdralgorithmbrowser_screenshot_test.moc"
