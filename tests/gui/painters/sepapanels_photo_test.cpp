// The selective painter's panels put together as the window lays them out, on a real
// photograph: a drag with the add tool on "details +" paints the mask along the path and
// changes the preview only there, and both survive the painter's project storage. With
// NEVKO_SCREENSHOT_DIR set, the panels are also saved as a picture (the canvas with the
// yellow overlay and the brush cursor), in the language of NEVKO_SCREENSHOT_QM.
#include <QDir>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/sepamaskcontrols.h"
#include "model/sepastorage.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"
#include "tests/gui/sepapanelstestsupport.h"

using sepagui::CTestWindow;
using Desc = CSePa_MaskDescription;

namespace {

QString Shot(int i) { return QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i); }

// The panels in the window's two columns, wired as the window wires them.
struct SPanels
{
    CTestWindow& window;
    QWidget host;
    CSePa_PaintControls* paint;
    CSePa_CentralControls* central;
    CSePa_MainControls* main;
    CSePa_MaskDisplayControls* display;
    CSePa_MaskControls* masks;
    CSePa_PageControls* page;

    explicit SPanels(CTestWindow& w) : window(w)
    {
        auto* row = new QHBoxLayout(&host);
        auto* left = new QVBoxLayout();
        auto* right = new QVBoxLayout();
        paint = new CSePa_PaintControls(&window, &host);
        central = new CSePa_CentralControls(&window, nullptr, nullptr, &host);
        main = new CSePa_MainControls(&window, central->Image(), &host);
        display = new CSePa_MaskDisplayControls(&window, &host);
        masks = new CSePa_MaskControls(&window, &host);
        page = new CSePa_PageControls(&window, &host);
        left->addWidget(paint);
        left->addWidget(central, 1);
        right->addWidget(main);
        right->addWidget(display);
        right->addWidget(masks, 1);
        right->addWidget(page);
        row->addLayout(left, 1);
        row->addLayout(right);
        window.paint = paint;
        window.display = display;
        window.central = central;

        auto dispatch = [this](quint32 flags) { Update(flags); };
        QObject::connect(paint, &CSePa_PaintControls::SigUpdate, dispatch);
        QObject::connect(central, &CSePa_CentralControls::SigUpdate, dispatch);
        QObject::connect(display, &CSePa_MaskDisplayControls::SigUpdate, dispatch);
        QObject::connect(masks, &CSePa_MaskControls::SigUpdate, dispatch);
        QObject::connect(&window.masks, &CSePa_MaskContainer::SigUpdate, dispatch);
        QObject::connect(masks, &CSePa_MaskControls::SigSelected, &window.masks, &CSePa_MaskContainer::OnSelectMask);
        QObject::connect(masks, &CSePa_MaskControls::SigStopPainting, paint, &CSePa_PaintControls::OnStopPainting);
        QObject::connect(central, &CSePa_CentralControls::SigStopPainting, paint, &CSePa_PaintControls::OnStopPainting);
    }

    void Update(quint32 flags)
    {
        central->Update(flags);
        main->Update(flags);
        display->Update(flags);
        paint->Update();
        masks->Update(flags);
        page->Update();
    }
};

}  // namespace

class SePaPanelsPhotoTest : public QObject
{
    Q_OBJECT

    QString m_SkipReason;

private slots:
    void initTestCase()
    {
        if (!QFile::exists(Shot(0))) {
            m_SkipReason = QStringLiteral("The focus-ring photographs are not available");
            return;
        }
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
    }

    // A skip in initTestCase would make every later class of this process run nothing
    // (Qt 6.4 keeps the skip), so the reason is kept and each function skips on its own.
    void init()
    {
        if (!m_SkipReason.isEmpty())
            QSKIP(qPrintable(m_SkipReason));
    }

    void dragPaintsTheMaskAlongThePath()
    {
        guitest::ScreenshotTranslator translator;
        guitest::TempUserFolder folder;
        CTestWindow window;
        window.Open(QImage(Shot(0)));
        SPanels panels(window);
        panels.host.resize(1500, 900);
        panels.paint->Init();
        panels.central->Init();
        panels.main->Init();
        panels.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panels.host));

        // "details +" (slot 8) is the sixth entry of the standard list.
        GUI::CComboBox* combo = panels.masks->SubTypeSelector();
        const int entry = combo->findData(8u);
        QCOMPARE(entry, 5);
        combo->setCurrentIndex(entry);
        QCOMPARE(window.masks.SelectedMask(), CSePa_MaskDescription(Desc::TYPE_STANDARD, 8u));
        panels.Update(0x03);

        CSePa_Image* canvas = panels.central->Image();
        const Helper::CRect rect = canvas->iPaintingRect();
        QVERIFY(!rect.isEmpty());
        // Without edge detection the brush covers its whole disc (with it, it stops at the
        // ring's edges, which this test is not about).
        panels.paint->GetPaintParam(window.masks.SelectedMask())->SetEdgeDetectRel(0.0f);
        panels.paint->EditButton(0)->click();
        QCOMPARE(window.painter.Mode(), CSePa_Painter::MODE_ADD);

        // A horizontal drag across the middle of the picture.
        const int y = rect.center().y();
        const QPoint from(rect.left() + rect.width() / 4, y);
        const QPoint to(rect.left() + rect.width() * 3 / 4, y);
        QTest::mouseMove(canvas, from);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        for (int x = from.x(); x <= to.x(); x += 4)
            QTest::mouseMove(canvas, QPoint(x, y));
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(window.painter.CommittedBrushes() > 1);

        const TSePa_MaskBuffer& mask = *window.masks.AccessMaskBuffer(window.masks.SelectedMask());
        QVERIFY(mask.GetParam()->bOccupied);
        QVERIFY(mask.GetParam()->bActive);
        const Helper::CPoint a = canvas->GetImagePos(from);
        const Helper::CPoint b = canvas->GetImagePos(to);
        const int w = mask.Width();
        const int h = mask.Height();
        auto at = [&](int x, int yy) { return mask.GetData()[static_cast<std::size_t>(yy) * w + x]; };
        for (int x = a.x(); x <= b.x(); x += 20)
            QVERIFY2(at(x, a.y()) > 0, qPrintable(QStringLiteral("unpainted at %1").arg(x)));
        QCOMPARE(at(5, 5), 0);
        QCOMPARE(at(w - 5, h - 5), 0);

        // The preview changed on the path and nowhere far from it.
        const Helper::SImageMetric result = window.painter.GetDestImage();
        auto pixel = [&](const unsigned short* p, int x, int yy, int c) {
            return p[(static_cast<std::size_t>(yy) * w + x) * 3 + c];
        };
        int changedOnPath = 0;
        for (int x = a.x(); x <= b.x(); x += 10)
            for (int c = 0; c < 3; ++c)
                changedOnPath += pixel(result.data, x, a.y(), c) != pixel(window.source.data(), x, a.y(), c);
        QVERIFY(changedOnPath > 0);
        for (int yy = 0; yy < h; yy += 7)
            for (int x = 0; x < w; x += 7)
                if (at(x, yy) == 0)
                    for (int c = 0; c < 3; ++c)
                        QCOMPARE(pixel(result.data, x, yy, c), pixel(window.source.data(), x, yy, c));

        // The brush under the pointer for the picture.
        QTest::mouseMove(canvas, QPoint(rect.center().x(), rect.top() + rect.height() / 3));
        QVERIFY(window.painter.GetBrush().IsValid());
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (!out.isEmpty())
        {
            QVERIFY(QDir().mkpath(out));
            QVERIFY(panels.host.grab().save(out + QStringLiteral("/selective_painter_panels%1.png").arg(translator.Suffix())));
        }

        // Mask and settings survive the project storage.
        QTemporaryDir project;
        CSePa_Storage::tSave(project.path(), window.masks, window.images, panels.paint->ParamSet());
        CTestWindow reopened;
        CSePa_PaintParamSet paint;
        QVERIFY(CSePa_Storage::tLoad(project.path(), reopened.masks, reopened.images, paint));
        const TSePa_MaskBuffer& loaded = *reopened.masks.AccessMaskBuffer(CSePa_MaskDescription(Desc::TYPE_STANDARD, 8u));
        QVERIFY(loaded.GetParam()->bActive);
        QVERIFY(std::equal(mask.GetData(), mask.GetData() + static_cast<std::size_t>(w) * h, loaded.GetData()));
    }
};

NEVKO_REGISTER_QTEST(SePaPanelsPhotoTest)
#include "sepapanels_photo_test.moc"
