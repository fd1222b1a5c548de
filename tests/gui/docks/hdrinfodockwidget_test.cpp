// The info dock: a new text replaces the old one, the fixed sizing by dock area (left or
// right, top or bottom, floating), the start-screen instance centred without scroll bars
// after every show and resize, and help texts of a highlighted dock and of the options
// dialog's pages reaching it through the kit's hooks.
#include <QMainWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "gui/docks/hdrinfodockwidget.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/windows/hdroptionswindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

HDRInfoDockWidget* s_pInfo = nullptr;

void ToInfoDock(const QString& html)
{
    if (s_pInfo)
        s_pInfo->UpdateText(html);
}

// A side dock with a help text of its own.
class CHelpDock : public HDRDockWidget
{
public:
    explicit CHelpDock(QWidget* parent) : HDRDockWidget(QStringLiteral("Hilfe"), parent) {}
    void GetInfoText(QString& text) override { text = QStringLiteral("<p>Hilfe der Belichtungsreihe</p>"); }
};

QString LongText()
{
    QString html;
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Zeile %1 mit einem recht langen Text, der breiter ist als das Fenster des "
                               "Startbildschirms</p>")
                    .arg(i);
    return html;
}

}  // namespace

class HDRInfoDockWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void textIsReplacedWhole()
    {
        QMainWindow window;
        HDRInfoDockWidget dock(QStringLiteral("Informationen"), &window);
        dock.UpdateText(QStringLiteral("<p>erster</p>"));
        dock.UpdateText(QStringLiteral("<p>zweiter</p>"));
        QCOMPARE(dock.TextBrowser()->toPlainText(), QStringLiteral("zweiter"));
        dock.UpdateText(QString());
        QCOMPARE(dock.TextBrowser()->toPlainText(), QString());
        QCOMPARE(dock.allowedAreas(), Qt::AllDockWidgetAreas);
        QCOMPARE(dock.sizeHint(), QSize(1, 1));
    }

    // Right: width 312, height free from 200; moved to the bottom and shown again: height
    // 193, width free; floating: width from 312, height from 200.
    void fixedSizingFollowsTheDockArea()
    {
        QMainWindow window;
        window.resize(1000, 800);
        HDRInfoDockWidget dock(QStringLiteral("Informationen"), &window);
        window.addDockWidget(Qt::RightDockWidgetArea, &dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dock.EnableFixedSize(true);
        QCOMPARE(dock.minimumWidth(), 312);
        QCOMPARE(dock.maximumWidth(), 312);
        QCOMPARE(dock.minimumHeight(), 200);
        QCOMPARE(dock.maximumHeight(), QWIDGETSIZE_MAX);

        window.addDockWidget(Qt::BottomDockWidgetArea, &dock);
        dock.hide();
        dock.show();
        QCOMPARE(dock.minimumHeight(), 193);
        QCOMPARE(dock.maximumHeight(), 193);
        QCOMPARE(dock.minimumWidth(), 1);
        QCOMPARE(dock.maximumWidth(), QWIDGETSIZE_MAX);

        window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
        dock.hide();
        dock.show();
        QCOMPARE(dock.width(), 312);

        dock.setFloating(true);
        dock.hide();
        dock.show();
        QCOMPARE(dock.minimumWidth(), 312);
        QCOMPARE(dock.maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(dock.minimumHeight(), 200);
    }

    void startScreenStaysCentredWithoutScrollBars()
    {
        QMainWindow window;
        window.resize(900, 700);
        HDRInfoDockWidget start(QString(), &window);
        start.SetIsTitleScreen(true);
        start.setTitleBarWidget(new QWidget());
        start.EnableFixedSize(false);
        start.UpdateText(LongText());
        window.addDockWidget(Qt::RightDockWidgetArea, &start);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QSize& size : {QSize(400, 300), QSize(250, 500)}) {
            start.resize(size);
            QApplication::processEvents();
            start.hide();
            start.show();
            QScrollBar* bar = start.TextBrowser()->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            QCOMPARE(bar->value(), bar->maximum() / 2);
            QCOMPARE(start.TextBrowser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(start.TextBrowser()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(start.TextBrowser()->width(), start.width() - 10);
        }
    }

    // The kit's hooks as the main window installs them: a highlighted dock's help text and
    // the page help of the options dialog reach the info dock; closing the dialog gives the
    // earlier text back.
    void helpTextsReachTheInfoDock()
    {
        guitest::TempUserFolder folder;
        QMainWindow window;
        HDRInfoDockWidget info(QStringLiteral("Informationen"), &window);
        s_pInfo = &info;
        HDRDockWidget::SetInfoTextReceiver(&ToInfoDock);
        HDRInfoDialog::SHost host;
        host.updateInfoDock = &ToInfoDock;
        host.infoDockHtml = []() -> QString { return s_pInfo ? s_pInfo->Text() : QString(); };
        HDRInfoDialog::SetHost(host);

        CHelpDock dock(&window);
        dock.SetHighlighted(true);
        QCOMPARE(info.Text(), QStringLiteral("<p>Hilfe der Belichtungsreihe</p>"));

        info.UpdateText(QStringLiteral("<p>vorher</p>"));
        {
            HDROptionsWindow options(&window);
            options.show();
            QVERIFY(info.Text().startsWith(
                QCoreApplication::translate("HDROptionsWindow", "HDROptionsWindow Programm nevko")));
            options.m_pTabWidget->setCurrentIndex(2);
            QCOMPARE(info.Text(), QCoreApplication::translate("HDROptionsWindow", "HDROptionsWindow Berechnung nevko"));
            options.close();
        }
        QCOMPARE(info.Text(), QStringLiteral("<p>vorher</p>"));

        HDRInfoDialog::SetHost(HDRInfoDialog::SHost());
        HDRDockWidget::SetInfoTextReceiver(nullptr);
        s_pInfo = nullptr;
    }
};

NEVKO_REGISTER_QTEST(HDRInfoDockWidgetTest)
#include "hdrinfodockwidget_test.moc"
