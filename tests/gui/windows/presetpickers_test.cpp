// The small pickers: the texture picker's layouts (which one a range takes, a layout the
// area cannot hold), its thumbnails of generated textures with the slot in use outlined,
// choosing and closing; the gradient picker's choice and its closing; the tone-mapping
// style picker's choice. With NEVKO_SCREENSHOT_DIR set, also photographs the three pickers
// (in the language of NEVKO_SCREENSHOT_QM).
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_memory.h"
#include "gui/painters/textureselector.h"
#include "gui/windows/hdrgradientwindow.h"
#include "gui/windows/hdrtmstylewindow.h"
#include "runtime/stylesheetcodes.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"
#include "tests/shared/modalresponder.h"

namespace {

constexpr int kFirst = 800;
constexpr int kLast = 811;

// Slots 800..810 hold small generated 16-bit textures of distinct colours (type 2); 811
// stays empty.
struct STextures {
    STextures()
    {
        for (int slot = kFirst; slot < kLast; ++slot) {
            RZ_UI_AllocTextureData(slot, 8, 6, 6, 2);
            auto* pixels = static_cast<unsigned short*>(RZ_UI_GetTexturePointer(slot));
            for (int i = 0; i < 8 * 6; ++i) {
                pixels[i * 3 + 0] = (unsigned short)(slot - kFirst) * 5000;
                pixels[i * 3 + 1] = (unsigned short)(i * 1000);
                pixels[i * 3 + 2] = 20000;
            }
        }
        RZ_UI_FreeTextureData(kLast);
    }
    ~STextures()
    {
        for (int slot = kFirst; slot <= kLast; ++slot)
            RZ_UI_FreeTextureData(slot);
    }
};

QSize Area()
{
    return QSize(900, 600);
}

QRgb SelectColour()
{
    return 0xFF000000u | ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR"), -1).toUInt(nullptr, 16);
}

}  // namespace

class PresetPickersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        CTextureSelector::s_ScreenSize = &Area;
    }

    // The lowest layout that holds the range, the last one for more than 50.
    void layoutForARange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("layout");
        for (auto [count, layout] : {std::pair{1, 0}, {3, 0}, {4, 1}, {12, 5}, {13, 6}, {36, 13}, {50, 16}, {51, 16}})
            QTest::addRow("%d slots", count) << count << layout;
    }
    void layoutForARange()
    {
        QFETCH(int, count);
        QFETCH(int, layout);
        CTextureSelector picker;
        picker.SetupGrids(QSize(1344, 756));
        QCOMPARE(int(picker.GetGridIdx(count)), layout);
        // Every layout of this area: the cells hold the square thumbnail and its frame.
        const CTextureSelector::SGridData& grid = picker.GridData(unsigned(layout));
        QVERIFY(grid.GetGridSize().width() <= 1344 && grid.GetGridSize().height() <= 756);
        QVERIFY(grid.iThumbnailSize > 0);
    }

    // An area too narrow for six columns: the 6 x 1 layout holds nothing, so five slots
    // take the 4 x 2 layout; a range or value below 0 does not open the picker.
    void layoutTheAreaCannotHold()
    {
        CTextureSelector picker;
        picker.SetupGrids(QSize(60, 1000));
        QCOMPARE(picker.GridData(2).MaxThumbnails(), 0);
        QCOMPARE(picker.GridData(2).iThumbnailSize, 0);
        QCOMPARE(picker.GridData(1).MaxThumbnails(), 4);
        QCOMPARE(picker.GridData(1).iThumbnailSize, 5);  // 60 / 4 - 2 x 5
        QCOMPARE(int(picker.GetGridIdx(5)), 3);
        QCOMPARE(picker.Show(-1, 5, 2), 2);
        QCOMPARE(picker.Show(3, 5, -1), -1);
        QVERIFY(!picker.isVisible());
    }

    // Slots 800..811 in a 4 x 3 grid: ten thumbnails, the slot in use outlined, the empty
    // slot a disabled button; a click returns its slot, closing returns the value in use.
    void thumbnailsPickAndClose()
    {
        STextures textures;
        CTextureSelector picker;
        int outlined = -1;
        int enabled = 0;
        QList<int> ids;
        QSize grid;
        bool fourthRowShown = true;
        // Reads what the shown picker offers, then picks slot 802 (the picker always
        // closes, so a wrong grid fails the checks below instead of waiting forever).
        modaltest::ModalResponder<CTextureSelector> responder([&](CTextureSelector* shown) {
            grid = QSize(shown->GetGridData().GetNumX(), shown->GetGridData().GetNumY());
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column) {
                    QPushButton* button = shown->Button(row, column);
                    ids << (button->isVisible() ? shown->ButtonGroup()->id(button) : -100);
                    if (!button->isEnabled())
                        continue;
                    ++enabled;
                    const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
                    if (icon.pixel(0, 0) == SelectColour() && icon.pixel(1, 1) == SelectColour() &&
                        icon.pixel(2, 2) == qRgb(46, 46, 46))
                        outlined = shown->ButtonGroup()->id(button);
                }
            fourthRowShown = shown->Button(3, 0)->isVisible();
            shown->Button(0, 2)->click();
            if (shown->isVisible())
                shown->reject();
        });
        QCOMPARE(picker.Show(kFirst, kLast, 805), 802);
        QCOMPARE(grid, QSize(4, 3));
        QVERIFY(!fourthRowShown);
        QCOMPARE(enabled, 11);
        QCOMPARE(outlined, 805);
        QCOMPARE(ids.mid(0, 11), QList<int>({800, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810}));
        QVERIFY(ids[11] < 0 && ids[11] != -100);

        modaltest::ModalResponder<CTextureSelector> closer([](CTextureSelector* shown) { shown->reject(); });
        QCOMPARE(picker.Show(kFirst, kLast, 807), 807);
    }

    // Each gradient button returns its position; "Schließen" and the close box return -1,
    // also after an earlier choice.
    void gradientPicker()
    {
        HDRGradientWindow picker;
        QCOMPARE(picker.findChildren<QPushButton*>().size(), 57);
        for (int index : {0, 17, 55}) {
            modaltest::ModalResponder<HDRGradientWindow> responder(
                [index](HDRGradientWindow* shown) { shown->GradientButton(index)->click(); });
            picker.exec();
            QCOMPARE(picker.ChosenIndex(), index);
        }
        {
            modaltest::ModalResponder<HDRGradientWindow> responder(
                [](HDRGradientWindow* shown) { shown->CloseButton()->click(); });
            picker.exec();
            QCOMPARE(picker.ChosenIndex(), -1);
        }
        picker.show();
        picker.GradientButton(3)->click();
        QCOMPARE(picker.ChosenIndex(), 3);
        picker.show();
        picker.close();
        QCOMPARE(picker.ChosenIndex(), -1);
        picker.show();
        picker.CloseControlled();
        QVERIFY(!picker.isVisible());
    }

    // A style button chooses its style and closes; showing again forgets it.
    void toneMappingStylePicker()
    {
        HDRTMStyleWindow picker;
        picker.show();
        QCOMPARE(picker.ChosenIndex(), -1);
        picker.StyleButton(3)->click();
        QCOMPARE(picker.ChosenIndex(), 3);
        QVERIFY(!picker.isVisible());
        picker.show();
        QCOMPARE(picker.ChosenIndex(), -1);
        picker.CloseControlled();
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.ChosenIndex(), -1);
    }

    void screenshots()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QVERIFY(QDir().mkpath(out));
        guitest::ScreenshotTranslator translator;
        const QString suffix = translator.Installed() ? translator.Suffix() : QStringLiteral("_de");
        HDRGradientWindow gradients;
        gradients.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gradients));
        QVERIFY(gradients.grab().save(out + "/gradient_picker" + suffix + ".png"));
        gradients.close();

        HDRTMStyleWindow styles;
        styles.show();
        QVERIFY(QTest::qWaitForWindowExposed(&styles));
        QVERIFY(styles.grab().save(out + "/tmstyle_picker" + suffix + ".png"));
        styles.close();

        STextures textures;
        CTextureSelector picker;
        bool shot = false;
        modaltest::ModalResponder<CTextureSelector> responder([&](CTextureSelector* shown) {
            shot = shown->grab().save(out + "/texture_picker" + suffix + ".png");
            shown->reject();
        });
        picker.Show(kFirst, kLast, 805);
        QVERIFY(shot);
    }
};

NEVKO_REGISTER_QTEST(PresetPickersTest)
#include "presetpickers_test.moc"
