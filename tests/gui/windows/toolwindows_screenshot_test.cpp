// Screenshots of the tool windows on real photographs: the history browser with entries of
// the focus-ring shots, the panorama viewer on a focus-ring shot beside its mirror image,
// and a curve and a colour picker. Saved as PNG in NEVKO_SCREENSHOT_DIR (in the language of
// NEVKO_SCREENSHOT_QM); without that folder the test reports itself skipped. The measured
// frame periods are printed.
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <vector>

#include "engine/core/RZ_system.h"
#include "gui/windows/cropcontrols.h"
#include "gui/windows/cropselection.h"
#include "gui/windows/cropwindow.h"
#include "gui/views/geometrylabel.h"
#include "gui/painters/geometrypainter.h"
#include "gui/painters/geometrypaintercontrols.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/views/hdrpanoramaview.h"
#include "gui/windows/hdrpositionpicker.h"
#include "tests/gui/guitestsupport.h"
#include "model/historystore.h"
#include "test_registry.h"

namespace {

// Builds the path of the i-th focus-ring photograph under the compile-time test-data folder; the
// functions below use indices 0 to 5, and initTestCase checks only that index 0 exists.
QString shot(int i)
{
    return QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i);
}

// The photo as the program's 16-bit RGB buffer (and as loaded, for its size).
std::vector<unsigned short> PhotoRGB16(const QString& path, QImage* photoOut)
{
    // RGBX64 stores four 16-bit values per pixel, so the loop copies the first three and drops the
    // padding: pixel x = 2 reads line[8..10] and writes picture[(y × width + 2) × 3] onward. A
    // file that fails to load gives a null image of width 0 and an empty vector.
    const QImage photo = QImage(path).convertToFormat(QImage::Format_RGBX64);
    // The size_t cast comes before the multiplications, so width × height × 3 is not computed in
    // int.
    std::vector<unsigned short> picture(size_t(photo.width()) * photo.height() * 3);
    for (int y = 0; y < photo.height(); ++y) {
        const auto* line = reinterpret_cast<const unsigned short*>(photo.constScanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            for (int c = 0; c < 3; ++c)
                picture[(size_t(y) * photo.width() + x) * 3 + c] = line[x * 4 + c];
    }
    *photoOut = photo;
    return picture;
}

// Waits in 20 ms steps until at least ms have passed, processing events throughout so timers and
// repaints of the shown window can run; the wait can end about one step past ms.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QTest::qWait(20);
}

}  // namespace

// Each test function builds one window or page, gives it time to paint and saves a grab into
// m_Out; initTestCase decides once whether anything can run, and init turns that decision into a
// skip per function.
class ToolWindowScreenshotTest : public QObject
{
    Q_OBJECT

    QString m_Out;
    QString m_Suffix;
    // Non-empty when the output folder is unset or the photographs are absent; init skips on it.
    QString m_SkipReason;

private slots:
    void initTestCase()
    {
        // An unset or empty variable leaves m_Out empty, which is what triggers the skip.
        m_Out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (m_Out.isEmpty()) {
            m_SkipReason = QStringLiteral("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
            return;
        }
        // mkpath also creates missing parent folders and succeeds if the folder already exists.
        QVERIFY(QDir().mkpath(m_Out));
        if (!QFile::exists(shot(0))) {
            m_SkipReason = QStringLiteral("The focus-ring photographs are not available");
            return;
        }
        // The engine's pictures (the pickers' colour circle) as the program's start makes them.
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
    }

    // A skip in initTestCase would make every later class of this process run nothing
    // (Qt 6.4 keeps the skip), so the reason is kept and each function skips on its own.
    void init()
    {
        // An empty reason means initTestCase completed its setup; otherwise the function body
        // never runs.
        if (!m_SkipReason.isEmpty())
            QSKIP(qPrintable(m_SkipReason));
    }

    // The result crop window over a focus-ring shot: the 16:9 entry, the golden spiral, the
    // centre marking and a caption on its background at the bottom.
    void cropWindow()
    {
        guitest::ScreenshotTranslator translator;
        QImage photo;
        std::vector<unsigned short> picture = PhotoRGB16(shot(3), &photo);
        // The window's static screen-geometry hook is replaced by a fixed 1440 × 900 rectangle; it
        // is not restored afterwards, and geometryPainter sets the same value again.
        CCropWindow::s_ScreenGeometry = [] { return QRect(0, 0, 1440, 900); };
        CCropWindow window(nullptr, CCropWindow::eMODE_RESULT);
        const QSize size = photo.size();
        // The source lambda holds picture by reference; window is declared after picture and is
        // therefore destroyed first, so the pointer it returns stays valid for the window's whole
        // life.
        window.SetPictureSource([&picture, size](int* w, int* h) {
            *w = size.width();
            *h = size.height();
            return static_cast<const unsigned short*>(picture.data());
        });
        // s_Cropata is static state shared by every crop window, so it is reset before the caption
        // and background are set and reset again at the end of the function.
        CCropWindow::s_Cropata.Reset();
        CCropWindow::s_Cropata.strText = QStringLiteral("Nevko \u00b7 focus ring");
        CCropWindow::s_Cropata.bHasBackground = true;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GUI::CComboBox* list = window.TopControls()->AspectList();
        // Entries without data are skipped; the last entry whose ratio equals eRATIO_MONITOR_08
        // becomes current, and if none matches the current index stays as it was.
        for (int i = 0; i < list->count(); ++i)
            if (list->itemData(i).isValid() &&
                list->itemData(i).value<CAspectRatio::ERatios>() == CAspectRatio::eRATIO_MONITOR_08)
                list->setCurrentIndex(i);
        window.TopControls()->HelperButton(3)->click();
        window.TopControls()->CenterButton()->click();
        Helper::SRangedRectRel rel;
        rel.Set(0.12f, 0.10f, 0.82f, 0.80f);
        window.Label()->Selection()->SetRel(rel);
        window.Update(3);
        // The grab waits 300 ms of event processing so the repaints triggered by the settings
        // above can run first.
        settle(300);
        QVERIFY(window.grab().save(m_Out + QStringLiteral("/crop_window%1.png").arg(translator.Suffix())));
        window.hide();
        CCropWindow::s_Cropata.Reset();
    }

    // The geometry painter over a focus-ring shot: two positive shapes and a negative one,
    // all shaded, the middle one selected with its handles.
    void geometryPainter()
    {
        guitest::ScreenshotTranslator translator;
        QImage photo;
        std::vector<unsigned short> picture = PhotoRGB16(shot(3), &photo);
        CCropWindow::s_ScreenGeometry = [] { return QRect(0, 0, 1440, 900); };
        CGeometryPainter window(nullptr);
        const QSize size = photo.size();
        window.SetPictureSource([&picture, size](int* w, int* h) {
            *w = size.width();
            *h = size.height();
            return static_cast<const unsigned short*>(picture.data());
        });
        // The picker carries the three shapes handed to the painter by Show; the last argument of
        // each SetGeometry call is the slot, 0 to 2.
        HDRPositionPicker picker(HDRPositionPicker::eGEOMETRY, QString(), nullptr);
        // type, radius x, radius y, sharpness, roundness, intensity, centre x, centre y
        picker.SetGeometry(1.0f, 0.22f, 0.30f, 0.3f, 0.5f, 1.0f, 0.30f, 0.45f, 0);
        picker.SetGeometry(2.0f, 0.10f, 0.14f, 0.6f, 0.8f, 0.9f, 0.34f, 0.50f, 1);
        picker.SetGeometry(1.0f, 0.16f, 0.20f, 0.5f, 0.2f, 0.7f, 0.74f, 0.62f, 2);
        bool saved = false;
        // The capture is queued on a zero-delay timer before Show is called, so it runs from the
        // event processing inside Show; OnFinish at its end lets Show return, and saved is checked
        // only after that.
        QTimer::singleShot(0, &window, [&] {
            // sendEvent delivers the enter event synchronously, so the window has handled it
            // before the display button is clicked.
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
            QCoreApplication::sendEvent(&window, &enter);
            window.BottomControls()->DisplayButton(2)->click();
            window.Canvas()->SelectGeometry(1);
            window.Update();
            settle(300);
            saved = window.grab().save(m_Out + QStringLiteral("/geometry_painter%1.png").arg(translator.Suffix()));
            window.OnFinish();
        });
        QVERIFY(window.Show(&picker, QStringLiteral("Tonwertkorrektur")));
        QVERIFY(saved);
    }

    void historyBrowser()
    {
        guitest::ScreenshotTranslator translator;
        // The temporary folder and everything the store writes into it are removed when dir goes
        // out of scope at the end of the function.
        QTemporaryDir dir;
        CHistoryStore store(dir.filePath(QStringLiteral("History")));
        QDir().mkpath(store.Folder());
        for (int i = 0; i < 6; ++i) {
            SHistoryEntryData data;
            data.bSeriesOpen = true;
            data.imagePaths << shot(i);
            // Entry 4 gets three images, shot(4), shot(0) and shot(5); every other entry has one.
            if (i == 4)
                data.imagePaths << shot(0) << shot(5);
            data.bHasMaster = true;
            data.strCameraData = QStringLiteral("Focus Ring Camera");
            const QImage photo(shot(i));
            data.uiWidth = unsigned(photo.width());
            data.uiHeight = unsigned(photo.height());
            // Dates run from six days ago for i = 0 to one day ago for i = 5, so each entry has a
            // distinct past date.
            const int number = store.CreateEntry(data, QDateTime::currentDateTime().addDays(i - 6));
            // The thumbnail is scaled to exactly 258 × 193, ignoring the aspect ratio, and written
            // as PNG at the path ThumbnailFile derives from the entry file.
            photo.scaled(258, 193, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(CHistoryStore::ThumbnailFile(store.EntryFile(number)), "PNG");
        }
        SHistoryViewHost host;
        // The hook holds store by reference; the view lives in the inner scope below and is gone
        // before the host is reset to an empty one, so the hook does not outlive this function.
        host.createLists = [&store](QStringList* projects, QStringList* images) {
            store.CreateLists(projects, images, true, true);
        };
        HDRHistoryView::SetHost(host);
        {
            HDRHistoryView view;
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            qInfo("history browser: strip %d x %d, frame period %.2f ms (measured over five frames)",
                  view.StripSize().width(), view.StripSize().height(), double(view.FramePeriod()));
            settle(1500);
            // The mouse over the middle picture shows its details.
            view.StripArea()->m_CurrentMousePos =
                QPoint(view.StripSize().width() / 2, int(view.StripSize().height() * 0.6));
            settle(2500);
            QVERIFY(!view.HoveredEntry().isEmpty());
            QVERIFY(view.grab().save(m_Out + QStringLiteral("/history_browser%1.png").arg(translator.Suffix())));
            view.ExitButton()->click();
        }
        HDRHistoryView::SetHost(SHistoryViewHost());
    }

    void panoramaViewer()
    {
        guitest::ScreenshotTranslator translator;
        // The shot beside its mirror image: a picture twice as wide, seamless at both joins.
        const QImage photo = QImage(shot(0)).convertToFormat(QImage::Format_RGB32);
        const int w = photo.width(), h = photo.height();
        std::vector<unsigned short> picture(size_t(2 * w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 2 * w; ++x) {
                // Columns past w read the photo mirrored: x = w reads column w − 1 and x = 2w − 1
                // reads column 0, so neighbours match at the middle join and again where the right
                // edge wraps to the left.
                const QRgb c = photo.pixel(x < w ? x : 2 * w - 1 - x, y);
                unsigned short* p = picture.data() + (size_t(y) * 2 * w + x) * 3;
                // Multiplying by 257 maps 0..255 onto the full 16-bit range exactly: 255 × 257 =
                // 65535.
                p[0] = static_cast<unsigned short>(qRed(c) * 257);
                p[1] = static_cast<unsigned short>(qGreen(c) * 257);
                p[2] = static_cast<unsigned short>(qBlue(c) * 257);
            }
        // The static source holds picture and the sizes by reference; the view is destroyed in the
        // inner scope before the source is cleared at the end of the function.
        HDRPanoramaView::SetPictureSource([&](int* width, int* height) -> const unsigned short* {
            *width = 2 * w;
            *height = h;
            return picture.data();
        });
        {
            HDRPanoramaView view;
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            qInfo("panorama viewer: view %d x %d, first frame %.2f ms, frame period %.2f ms",
                  view.ViewSize().width(), view.ViewSize().height(), double(view.ViewLabel()->m_fFrameMs),
                  double(view.FramePeriod()));
            settle(2500);
            QVERIFY(!view.ViewLabel()->pixmap().isNull());
            QVERIFY(view.grab().save(m_Out + QStringLiteral("/panorama_viewer%1.png").arg(translator.Suffix())));
            view.ExitButton()->click();
        }
        HDRPanoramaView::SetPictureSource({});
    }

    void pickers()
    {
        guitest::ScreenshotTranslator translator;
        QWidget page;
        // The layout and the three pickers all have page as their parent, so they are deleted with
        // page at the end of the function.
        auto* layout = new QVBoxLayout(&page);
        auto* curve = new HDRPositionPicker(HDRPositionPicker::eSPLINE, QStringLiteral("Kurve"), &page,
                                            HDRPositionPicker::eGRADATION);
        curve->SetSplineMode(HDRPositionPicker::eGRADATION, 8);
        auto* colour = new HDRPositionPicker(HDRPositionPicker::eCOLOR, QStringLiteral("Farbe"), &page);
        colour->SetDefaultValue(200, 120, 40);
        // The colour is set as default first and then applied with ResetToDefaultValues; the
        // position picker below follows the same two steps.
        colour->ResetToDefaultValues(true);
        auto* position = new HDRPositionPicker(HDRPositionPicker::ePOSITION, QStringLiteral("Mitte"), &page);
        position->SetDefaultValue(0.3f, 0.6f, 0u);
        position->ResetToDefaultValues(true);
        for (QWidget* picker : {static_cast<QWidget*>(curve), static_cast<QWidget*>(colour),
                                static_cast<QWidget*>(position)})
            layout->addWidget(picker);
        curve->UpdateDisplay();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle(500);
        QVERIFY(page.grab().save(m_Out + QStringLiteral("/pickers%1.png").arg(translator.Suffix())));
    }
};

NEVKO_REGISTER_QTEST(ToolWindowScreenshotTest)
#include "toolwindows_screenshot_test.moc"
