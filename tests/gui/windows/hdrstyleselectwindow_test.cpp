// The interface colour window: its layout, the bright form and pick point derived from the
// stored colour, picking on the colour field (clamped fractions), the bright toggle, and
// what confirming and discarding hand back.
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstdint>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/windows/hdrstyleselectwindow.h"
#include "test_registry.h"

namespace {

// The field colour at a pick point, from the engine directly.
int FieldColorAt(float x, float y, bool bright)
{
    // One 32-bit value per pixel of a kFieldWidth x kFieldHeight field; the painted picture itself
    // is thrown away.
    std::vector<uint32_t> pixels(HDRStyleSelectWindow::kFieldWidth * HDRStyleSelectWindow::kFieldHeight);
    // The engine paints the field in the bright or dark form with the pick point x, y and the
    // field width as stride; its return value is taken as the colour under the pick point, the
    // value the window's working colour is compared with.
    return static_cast<int>(RZ_UI_paintStyleColorSelect(pixels.data(), HDRStyleSelectWindow::kFieldWidth,
                                                        HDRStyleSelectWindow::kFieldHeight,
                                                        HDRStyleSelectWindow::kFieldWidth, bright ? 1 : 0, x, y));
}

// The colour the swatch shows.
QRgb SwatchColor(const HDRStyleSelectWindow& window)
{
    // Pixel 75, 75 is the middle of the 150 x 150 swatch.
    return window.m_pColorLabel->pixmap().toImage().pixel(75, 75);
}

void SendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    // Presses and releases carry the left button as the event's own button; moves carry none, and
    // only the buttons state tells whether the left button is held while moving.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is mapped from the target's local one.
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once, so any signal is emitted before SendMouse returns and the spy
    // sees it.
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

class HDRStyleSelectWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        HDRStyleSelectWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Interface Stil anpassen"));
        // The field is 350 x 150 and the swatch 150 x 150; the pick fractions and the swatch pixel
        // below depend on these sizes.
        QCOMPARE(window.m_pColorSelectLabel->size(), QSize(350, 150));
        QCOMPARE(window.m_pColorLabel->size(), QSize(150, 150));
        // The field picture is scaled to the label.
        QVERIFY(window.m_pColorSelectLabel->hasScaledContents());
        // Before SetData both boxes start checked.
        QVERIFY(window.m_pBrightCheckBox->isChecked());
        QVERIFY(window.m_pBorderCheckBox->isChecked());
        QCOMPARE(window.m_pBrightCheckBox->text(), QStringLiteral("helles Design"));
        QCOMPARE(window.m_pBorderCheckBox->text(), QStringLiteral("rundes Design"));
        QCOMPARE(window.m_pConfirmButton->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(window.m_pDiscardButton->text(), QStringLiteral("Verwerfen"));
        QCOMPARE(window.m_pConfirmButton->size(), QSize(106, 34));
        QCOMPARE(window.m_pDiscardButton->size(), QSize(106, 34));
        // Only the discard button has a style sheet of its own.
        QVERIFY(window.m_pConfirmButton->styleSheet().isEmpty());
        QVERIFY(window.m_pDiscardButton->styleSheet().contains(QLatin1String("#8f6f6f")));  // the red button
        QCOMPARE(window.m_pColorSelectLabel->toolTip(),
                 QStringLiteral("<H3><p>Tooltip ColorSelectLabel</p></H3><p></p>"));
        QCOMPARE(window.m_pDiscardButton->toolTip(), QStringLiteral("<H3><p>tooltip Verwerfen</p></H3><p></p>"));
        auto* group = window.findChild<QGroupBox*>();
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Stil anpassen"));
        QCOMPARE(group->width(), 550);
    }

    // R + G + B above 383 opens the bright form; the pick point is the nearest place of the
    // colour on a 400 x 100 grid, and the swatch shows the field colour there.
    void openingDerivesBrightFormAndPickPoint_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("bright");
        // 128 three times sums to 384, above 383, so bright; the next row's 127 + 128 + 128 is
        // 383, not above, so dark.
        QTest::newRow("(128, 128, 128)") << 0x808080 << true;
        QTest::newRow("(127, 128, 128)") << 0x7f8080 << false;
        // 95 * 3 = 285 opens dark, 191 * 3 = 573 opens bright.
        QTest::newRow("stored default") << 0x5f5f5f << false;
        QTest::newRow("light preset") << 0xbfbfbf << true;
    }
    void openingDerivesBrightFormAndPickPoint()
    {
        QFETCH(int, color);
        QFETCH(bool, bright);
        HDRStyleSelectWindow window;
        // The box is first set to the wrong form, so only showing can set it right.
        window.m_pBrightCheckBox->setChecked(!bright);
        // SetData takes the colour and the round flag; false unchecks the border box at once,
        // before showing.
        window.SetData(color, false);
        QVERIFY(!window.m_pBorderCheckBox->isChecked());
        window.show();
        // Showing derives the form from the stored colour's sum.
        QCOMPARE(window.m_pBrightCheckBox->isChecked(), bright);
        float x = -1, y = -1;
        // The engine gives the expected pick point on a 400 x 100 grid; x and y start at -1, so an
        // unset value would fail.
        RZ_UI_getStyleColorSelectPos(400, 100, static_cast<uint32_t>(color), bright ? 1 : 0, &x, &y);
        QCOMPARE(window.PickX(), x);
        QCOMPARE(window.PickY(), y);
        // The working colour is the field's colour at the pick point, which can differ from the
        // stored colour.
        QCOMPARE(window.WorkingColor(), FieldColorAt(x, y, bright));
        // The swatch shows the working colour fully opaque.
        QCOMPARE(SwatchColor(window), 0xFF000000u | static_cast<QRgb>(window.WorkingColor()));
        // The field picture has the label's size, 350 x 150.
        QCOMPARE(window.m_pColorSelectLabel->pixmap().size(), QSize(350, 150));
        window.close();
    }

    void clicksAndDragsGiveClampedFractions()
    {
        HDRStyleSelectWindow window;
        window.SetData(0x5f5f5f, false);
        window.show();
        HDRStyleColorLabel* field = window.m_pColorSelectLabel;
        // valueSelected carries the pick as fractions of the field's width and height.
        QSignalSpy spy(field, &HDRStyleColorLabel::valueSelected);
        // A press at the corner 0, 0 gives 0.001, not 0: fractions are kept between 0.001 and
        // 0.999.
        SendMouse(field, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton);
        // Releases emit nothing; otherwise more than four signals would arrive.
        SendMouse(field, QEvent::MouseButtonRelease, QPointF(0, 0), Qt::NoButton);
        // The far corner 350, 150 gives 1.0 each, clamped to 0.999.
        SendMouse(field, QEvent::MouseButtonPress, QPointF(350, 150), Qt::LeftButton);
        // While the button is held, a move emits even outside the field: -40 and 500 clamp to
        // 0.001 and 0.999.
        SendMouse(field, QEvent::MouseMove, QPointF(-40, 500), Qt::LeftButton);  // dragged outside
        // 175 / 350 and 75 / 150 give 0.5 and 0.5.
        SendMouse(field, QEvent::MouseMove, QPointF(175, 75), Qt::LeftButton);
        SendMouse(field, QEvent::MouseButtonRelease, QPointF(175, 75), Qt::NoButton);
        SendMouse(field, QEvent::MouseMove, QPointF(35, 15), Qt::NoButton);  // no button: nothing
        const QList<QPair<float, float>> expected = {{0.001f, 0.001f}, {0.999f, 0.999f}, {0.001f, 0.999f}, {0.5f, 0.5f}};
        QCOMPARE(spy.count(), expected.size());
        for (int i = 0; i < spy.count(); ++i) {
            QCOMPARE(spy.at(i).at(0).toFloat(), expected[i].first);
            QCOMPARE(spy.at(i).at(1).toFloat(), expected[i].second);
        }
        // The last pick is the window's pick point and the swatch follows it.
        QCOMPARE(window.PickX(), 0.5f);
        QCOMPARE(window.PickY(), 0.5f);
        QCOMPARE(window.WorkingColor(), FieldColorAt(0.5f, 0.5f, false));
        QCOMPARE(SwatchColor(window), 0xFF000000u | static_cast<QRgb>(window.WorkingColor()));
        // The mark sits at the pick point of the field picture.
        QCOMPARE(window.m_pColorSelectLabel->pixmap().toImage().pixel(175, 75), 0xFFE5E5E5u);
        window.close();
    }

    void brightToggleKeepsThePickPoint()
    {
        HDRStyleSelectWindow window;
        // Round flag true; 0x5f5f5f sums to 285, so the form opens dark.
        window.SetData(0x5f5f5f, true);
        window.show();
        // The slot is called directly, as a pick at 0.2, 0.3 would.
        window.styleColorSelected(0.2f, 0.3f);
        const int dark = window.WorkingColor();
        const QRgb darkSwatch = SwatchColor(window);
        // Switching to bright keeps the pick point and takes the colour at the same point of the
        // bright field.
        window.m_pBrightCheckBox->click();
        QVERIFY(window.m_pBrightCheckBox->isChecked());
        QCOMPARE(window.PickX(), 0.2f);
        QCOMPARE(window.PickY(), 0.3f);
        QCOMPARE(window.WorkingColor(), FieldColorAt(0.2f, 0.3f, true));
        // The two fields differ at this point, so the colour and the swatch both change.
        QVERIFY(window.WorkingColor() != dark);
        QVERIFY(SwatchColor(window) != darkSwatch);
        window.close();
    }

    void clickingTheSwatchChangesNothing()
    {
        HDRStyleSelectWindow window;
        window.SetData(0x405060, false);
        window.show();
        const int working = window.WorkingColor();
        const float x = window.PickX(), y = window.PickY();
        // A click low in the swatch, at 10, 140.
        QTest::mouseClick(window.m_pColorLabel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 140));
        // The swatch takes no picks: working colour and pick point are as before.
        QCOMPARE(window.WorkingColor(), working);
        QCOMPARE(window.PickX(), x);
        QCOMPARE(window.PickY(), y);
        window.close();
    }

    // Confirming right after opening hands back the field colour under the pick point and
    // the round flag of the check box; discarding, the close button and Escape hand back
    // the stored values.
    void confirmAndDiscard()
    {
        HDRStyleSelectWindow window;
        // Each round calls SetData again, so it starts from the stored colour and round flag.
        window.SetData(0x5f5f5f, true);
        window.show();
        window.m_pBorderCheckBox->click();  // unchecked
        QVERIFY(!window.WorkingRound());
        // Discarding drops the unchecked box: the confirmed values stay the stored ones.
        window.m_pDiscardButton->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.ConfirmedColor(), 0x5f5f5f);
        QCOMPARE(window.ConfirmedRound(), true);

        window.SetData(0x5f5f5f, true);
        window.show();
        // Escape closes the window and, like discarding, keeps the stored colour.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.ConfirmedColor(), 0x5f5f5f);

        window.SetData(0x5f5f5f, true);
        window.show();
        // Taken right after opening, before any pick.
        const int field = window.WorkingColor();
        QVERIFY(field != 0x5f5f5f);  // the nearest field colour differs a little
        // Unchecks round again, since SetData checked it.
        window.m_pBorderCheckBox->click();
        // Confirming hands back the working colour and the box's state.
        window.m_pConfirmButton->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.ConfirmedColor(), field);
        QCOMPARE(window.ConfirmedRound(), false);
    }
};

NEVKO_REGISTER_QTEST(HDRStyleSelectWindowTest)
#include "hdrstyleselectwindow_test.moc"
