// The histogram dock: its five curve switches with their start states, one request for a
// new picture per toggle, the large histogram on a click, and its fixed picture size.
#include <QCheckBox>
#include <QMainWindow>
#include <QSignalSpy>
#include <QtTest>

#include "gui/docks/hdrhistogramdockwidget.h"
#include "test_registry.h"

class HDRHistogramDockWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void switchesStartStatesAndSignals()
    {
        QMainWindow window;
        HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"), &window);
        const struct {
            QCheckBox* box;
            const char* text;
            bool checked;
        } rows[] = {{dock.m_pLuminanceBox, "Luminanz", true},
                    {dock.m_pRedBox, "R", true},
                    {dock.m_pGreenBox, "G", true},
                    {dock.m_pBlueBox, "B", true},
                    {dock.m_pCumulativeBox, "kumulativ", false}};
        QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
        QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
        int toggles = 0;
        for (const auto& row : rows) {
            QCOMPARE(row.box->text(), QString::fromUtf8(row.text));
            QCOMPARE(row.box->isChecked(), row.checked);
            QVERIFY(row.box->toolTip().startsWith(QStringLiteral("<H3><p>tooltip Histogramm")));
            row.box->toggle();
            row.box->toggle();
            toggles += 2;
            QCOMPARE(update.count(), toggles);
        }
        QVERIFY(dock.m_pRedBox->styleSheet().contains(QStringLiteral("color: red")));
        QCOMPARE(show.count(), 0);

        QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
        QCOMPARE(show.count(), 1);
        QCOMPARE(update.count(), toggles);

        // The picture keeps the label's size whatever it is given; the dock is as high as
        // its content plus 25.
        QCOMPARE(dock.m_pHistogramLabel->size(), QSize(270, 160));
        QPixmap big(600, 400);
        big.fill(Qt::gray);
        dock.SetPixmap(big);
        QCOMPARE(dock.m_pHistogramLabel->size(), QSize(270, 160));
        QCOMPARE(dock.height(), dock.ContentWidget()->height() + 25);
        QVERIFY(dock.ContentWidget()->height() > 160);

        QSignalSpy closed(&dock, &HDRHistogramDockWidget::closeClicked);
        dock.close();
        QCOMPARE(closed.count(), 1);
    }
};

NEVKO_REGISTER_QTEST(HDRHistogramDockWidgetTest)
#include "hdrhistogramdockwidget_test.moc"
