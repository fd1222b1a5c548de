// Dialog and message-box bases: CDialog::Show results, message boxes and safety questions
// answered by a timer, the input dialog and the info area of HDRInfoDialog.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "gui/kit/hdrdialogs.h"
#include "tests/shared/modalresponder.h"
#include "test_registry.h"

namespace {

using modaltest::ButtonWithText;
using modaltest::ModalResponder;

// Counts and closes the boxes that appear while it lives (where no box may appear).
struct ModalWatch
{
    // The number of modal widgets found active and closed during the watch's lifetime.
    int seen = 0;
    QTimer timer;
    ModalWatch()
    {
        // The timer polls every 5 ms, so the 30 ms wait in noticesRunModally gives it several
        // chances to catch a box.
        timer.setInterval(5);
        // The timer is a member, so the connection and the captured this both end when the watch
        // is destroyed.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
            {
                ++seen;
                modal->close();
            }
        });
        timer.start();
    }
};

bool s_SafetyQueriesOn = true;
// The function handed to GUI::SetSafetyQuerySource; each securityQuery row sets s_SafetyQueriesOn
// before SecurityQuery reads it.
bool SafetyQueriesForTest()
{
    return s_SafetyQueriesOn;
}

// Host of the info dialogs for the test: the main window's show-info action and info dock.
struct InfoHostState
{
    // Returned by the host's showInfoChecked callback and decides whether the info button starts
    // checked.
    bool showInfoChecked = false;
    // Counts the write-backs made when the dialog closes; accept and reject each add one.
    int setShowInfoCalls = 0;
    // Value of the most recent write-back.
    bool lastSetShowInfo = false;
    // Counts how often the dialog asked the host to hide the info dock on showing.
    int hideDockCalls = 0;
    // HTML the dialog copies into its info browser each time it is shown.
    QString dockHtml;
} s_Host;

// Stands in for the main window: receives showInfo through showInfoClickedExternal.
class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    // Values in the order the slot received them.
    QList<bool> received;
public slots:
    // Clicking the info button reaches this slot on the parent window, and the test expects
    // exactly {true} after one click.
    void showInfoClickedExternal(bool checked) { received.append(checked); }
};

// A derived info dialog with some content, as the program's dialogs are built.
class SampleInfoDialog : public HDRInfoDialog
{
public:
    explicit SampleInfoDialog(QWidget* parent) : HDRInfoDialog(parent)
    {
        QLabel* content = new QLabel(QStringLiteral("content"), this);
        content->setFixedSize(120, 80);
        // The content has to be added before CreateInfoArea, which appends the separator and info
        // column; infoDialogConstruction counts these three layout items.
        MainLayout()->addWidget(content);
        CreateInfoArea();
    }
};

}  // namespace

// cleanup runs after each test and resets the static query source and host, then closes any modal
// widget still open so the next test is not blocked.
class KitDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        GUI::SetSafetyQuerySource(nullptr);
        HDRInfoDialog::SetHost(HDRInfoDialog::SHost());
        // The loop repeats because closing one modal widget can leave another one active.
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    }

    // Each "how" code matches a case in showResult's switch; Escape and window close count as
    // rejection, while CloseControlled and any exec code other than accept or reject give
    // eCONTROLLED_CLOSED.
    void showResult_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("accept") << 0 << int(GUI::CDialog::eACCEPTED);
        QTest::newRow("reject") << 1 << int(GUI::CDialog::eREJECTED);
        QTest::newRow("escape") << 2 << int(GUI::CDialog::eREJECTED);
        QTest::newRow("window close") << 3 << int(GUI::CDialog::eREJECTED);
        QTest::newRow("controlled close") << 4 << int(GUI::CDialog::eCONTROLLED_CLOSED);
        QTest::newRow("other exec code") << 5 << int(GUI::CDialog::eCONTROLLED_CLOSED);
    }
    void showResult()
    {
        QFETCH(int, how);
        QFETCH(int, expected);
        GUI::CDialog dialog;
        // Show() blocks until the callback ends the dialog, so the chosen ending alone decides the
        // value compared below.
        ModalResponder<GUI::CDialog> responder([how](GUI::CDialog* d) {
            switch (how)
            {
            case 0: d->accept(); break;
            case 1: d->reject(); break;
            case 2: QTest::keyClick(d, Qt::Key_Escape); break;
            case 3: d->close(); break;
            case 4: d->CloseControlled(); break;
            default: d->done(7); break;
            }
        });
        QCOMPARE(dialog.Show(), expected);
        // The dialog must be hidden after every kind of ending.
        QVERIFY(!dialog.isVisible());
    }

    // The controlled-close flag lives for one Show() only, and a hidden dialog ignores
    // CloseControlled().
    void controlledCloseIsPerRun()
    {
        GUI::CDialog dialog;
        {
            ModalResponder<GUI::CDialog> responder([](GUI::CDialog* d) { d->CloseControlled(); });
            QCOMPARE(dialog.Show(), int(GUI::CDialog::eCONTROLLED_CLOSED));
        }

        QSignalSpy finished(&dialog, &QDialog::finished);
        // After a run has ended the dialog is hidden, so CloseControlled emits no finished signal.
        dialog.CloseControlled();  // hidden: nothing happens
        QCOMPARE(finished.count(), 0);

        {
            // Normal results on the next two runs prove that the controlled flag from the first
            // run was cleared.
            ModalResponder<GUI::CDialog> responder([](GUI::CDialog* d) { d->accept(); });
            QCOMPARE(dialog.Show(), int(GUI::CDialog::eACCEPTED));
        }
        {
            ModalResponder<GUI::CDialog> responder([](GUI::CDialog* d) { d->reject(); });
            QCOMPARE(dialog.Show(), int(GUI::CDialog::eREJECTED));
        }
    }

    // CloseControlled runs a derived window's reject handling.
    void controlledCloseRunsDerivedReject()
    {
        // The overridden reject counts calls, showing that CloseControlled goes through the
        // virtual reject while Show still returns eCONTROLLED_CLOSED and not eREJECTED.
        struct Counting : GUI::CDialog
        {
            int rejects = 0;
            void reject() override
            {
                ++rejects;
                GUI::CDialog::reject();
            }
        } dialog;
        ModalResponder<GUI::CDialog> responder([](GUI::CDialog* d) { d->CloseControlled(); });
        QCOMPARE(dialog.Show(), int(GUI::CDialog::eCONTROLLED_CLOSED));
        QCOMPARE(dialog.rejects, 1);
    }

    void messageBoxButtons()
    {
        // An empty yes text gives a single button: YesButton is null and the one button is
        // NoButton, which is also the default.
        HDRMessageBox single(nullptr, QMessageBox::Information, QStringLiteral("T"),
                             QStringLiteral("Text"), QString(), QStringLiteral("OK"));
        QCOMPARE(single.buttons().size(), 1);
        QVERIFY(single.YesButton() == nullptr);
        QCOMPARE(single.defaultButton(), single.NoButton());
        QVERIFY(single.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        // The exact style sheet sets a minimum button size of 50 by 20 pixels.
        QCOMPARE(single.styleSheet(), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));

        HDRMessageBox two(nullptr, QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Text"),
                          QStringLiteral("Ja"), QStringLiteral("Nein"));
        QCOMPARE(two.buttons().size(), 2);
        QCOMPARE(two.buttonRole(two.YesButton()), QMessageBox::YesRole);
        QCOMPARE(two.buttonRole(two.NoButton()), QMessageBox::NoRole);
        QCOMPARE(two.defaultButton(), two.NoButton());
        // No stays the default button until SetYesIsStandardButton moves the default to Yes.
        two.SetYesIsStandardButton();
        QCOMPARE(two.defaultButton(), two.YesButton());
        QVERIFY(!two.YesClicked());  // nothing clicked yet
    }

    // Which button ends the box, and what YesClicked says then.
    void messageBoxAnswer_data()
    {
        // The last row passes an empty yes text, so only No exists and Enter must pick it.
        QTest::addColumn<QString>("yesText");
        QTest::addColumn<bool>("yesDefault");
        QTest::addColumn<int>("how");  // 0 click Yes, 1 click No, 2 Enter, 3 Escape, 4 close
        QTest::addColumn<bool>("expected");
        QTest::newRow("click yes") << "Ja" << false << 0 << true;
        QTest::newRow("click no") << "Ja" << false << 1 << false;
        QTest::newRow("enter hits no") << "Ja" << false << 2 << false;
        QTest::newRow("enter hits yes when default") << "Ja" << true << 2 << true;
        QTest::newRow("escape") << "Ja" << false << 3 << false;
        QTest::newRow("window close") << "Ja" << false << 4 << false;
        QTest::newRow("single button enter") << "" << false << 2 << false;
    }
    void messageBoxAnswer()
    {
        QFETCH(QString, yesText);
        QFETCH(bool, yesDefault);
        QFETCH(int, how);
        QFETCH(bool, expected);
        HDRMessageBox box(nullptr, QMessageBox::Question, QStringLiteral("Titel"),
                          QStringLiteral("Frage?"), yesText, QStringLiteral("Nein"));
        if (yesDefault)
            box.SetYesIsStandardButton();
        bool noClicked = false;
        ModalResponder<HDRMessageBox> responder([how, &noClicked](HDRMessageBox* b) {
            switch (how)
            {
            case 0: b->YesButton()->click(); break;
            case 1: b->NoButton()->click(); break;
            case 2: QTest::keyClick(b, Qt::Key_Return); break;
            case 3: QTest::keyClick(b, Qt::Key_Escape); break;
            default: b->close(); break;
            }
            // Set after every action, so the check below proves the responder ran before exec
            // returned.
            noClicked = true;
        });
        box.exec();
        QVERIFY(noClicked);
        QCOMPARE(box.YesClicked(), expected);
        // Every ending other than Yes, including Escape and closing the window, must leave
        // NoButton as the clicked button.
        if (!expected)
            QCOMPARE(box.clickedButton(), box.NoButton());
    }

    void noticesRunModally_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("error") << 0 << int(QMessageBox::Critical);
        QTest::newRow("information") << 1 << int(QMessageBox::Information);
        QTest::newRow("warning") << 2 << int(QMessageBox::Warning);
    }
    // With the last argument true, Error, Information and Warning each open a modal box with icon
    // Critical, Information or Warning and one button; with false, none opens.
    void noticesRunModally()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        int seenIcon = -1;
        int seenButtons = 0;
        QString seenTitle, seenText;
        ModalResponder<HDRMessageBox> responder([&](HDRMessageBox* b) {
            seenIcon = b->icon();
            seenButtons = b->buttons().size();
            seenTitle = b->windowTitle();
            seenText = b->text();
            // Clicking the single button by its text is what ends the blocking call.
            ButtonWithText(b, QStringLiteral("Schließen"))->click();
        });
        const QString title = QStringLiteral("Hinweis");
        const QString text = QStringLiteral("Datei konnte nicht geöffnet werden.");
        const QString button = QStringLiteral("Schließen");
        if (kind == 0)
            GUI::Error(nullptr, title, text, button, true);
        else if (kind == 1)
            GUI::Information(nullptr, title, text, button, true);
        else
            GUI::Warning(nullptr, title, text, button, true);
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, 1);
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenText, text);

        // The watch catches any box opened by the false calls; the 30 ms wait lets it poll several
        // times before the count is checked.
        ModalWatch watch;
        GUI::Error(nullptr, title, text, button, false);
        GUI::Information(nullptr, title, text, button, false);
        GUI::Warning(nullptr, title, text, button, false);
        QTest::qWait(30);
        QCOMPARE(watch.seen, 0);
    }

    void securityQuery_data()
    {
        // The rules from the table: show false or queries off with suppressible return true
        // without asking; otherwise the box asks, Yes gives true, and No or Escape give false.
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("queriesOn");
        QTest::addColumn<bool>("suppressible");
        QTest::addColumn<int>("answer");  // 0 Yes, 1 No, 2 Escape
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("show false") << false << true << true << 0 << false << true;
        QTest::newRow("queries off, suppressible") << true << false << true << 1 << false << true;
        QTest::newRow("queries off, not suppressible, yes") << true << false << false << 0 << true << true;
        QTest::newRow("queries off, not suppressible, no") << true << false << false << 1 << true << false;
        QTest::newRow("queries on, suppressible, yes") << true << true << true << 0 << true << true;
        QTest::newRow("queries on, suppressible, no") << true << true << true << 1 << true << false;
        QTest::newRow("queries on, escape") << true << true << true << 2 << true << false;
    }
    void securityQuery()
    {
        QFETCH(bool, show);
        QFETCH(bool, queriesOn);
        QFETCH(bool, suppressible);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, expected);
        s_SafetyQueriesOn = queriesOn;
        // Installed again for each row; cleanup removes it afterwards.
        GUI::SetSafetyQuerySource(&SafetyQueriesForTest);

        bool wasAsked = false;
        int icon = -1;
        // Only one of these helpers is created per row, chosen by "asked", and both are released
        // when the function returns.
        std::unique_ptr<ModalResponder<HDRMessageBox>> responder;
        std::unique_ptr<ModalWatch> watch;
        if (asked)
        {
            responder.reset(new ModalResponder<HDRMessageBox>([&](HDRMessageBox* b) {
                wasAsked = true;
                icon = b->icon();
                if (answer == 0)
                    ButtonWithText(b, QStringLiteral("Ja"))->click();
                else if (answer == 1)
                    ButtonWithText(b, QStringLiteral("Nein"))->click();
                else
                    QTest::keyClick(b, Qt::Key_Escape);
            }));
        }
        else
        {
            watch.reset(new ModalWatch());  // a box that appears is counted and closed
        }
        const bool result = GUI::SecurityQuery(nullptr, QStringLiteral("Zurücksetzen"),
                                               QStringLiteral("Alle Einstellungen zurücksetzen?"),
                                               QStringLiteral("Ja"), QStringLiteral("Nein"), show,
                                               suppressible);
        QCOMPARE(result, expected);
        if (asked)
        {
            QVERIFY(wasAsked);
            // The question is shown with the Question icon.
            QCOMPARE(icon, int(QMessageBox::Question));
        }
        else
        {
            QCOMPARE(watch->seen, 0);
        }
    }

    // Without an installed source the options' box counts as checked: the question is asked.
    void securityQueryDefaultsToAsking()
    {
        // A null source counts as the option being checked, so a suppressible question is still
        // asked and No gives false.
        GUI::SetSafetyQuerySource(nullptr);
        bool wasAsked = false;
        ModalResponder<HDRMessageBox> responder([&](HDRMessageBox* b) {
            wasAsked = true;
            b->NoButton()->click();
        });
        QVERIFY(!GUI::SecurityQuery(nullptr, QStringLiteral("T"), QStringLiteral("?"),
                                    QStringLiteral("Ja"), QStringLiteral("Nein"), true, true));
        QVERIFY(wasAsked);
    }

    void inputDialog()
    {
        HDRInputDialog dialog(nullptr, QStringLiteral("Umbenennen"), QStringLiteral("Name:"),
                              QStringLiteral("Alt"), QStringLiteral("OK"), QStringLiteral("Abbrechen"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Umbenennen"));
        // The label text is the given text followed by 50 spaces.
        QCOMPARE(dialog.labelText(), QStringLiteral("Name:") + QString(50, QLatin1Char(' ')));
        QCOMPARE(dialog.textValue(), QStringLiteral("Alt"));
        QCOMPARE(dialog.okButtonText(), QStringLiteral("OK"));
        QCOMPARE(dialog.cancelButtonText(), QStringLiteral("Abbrechen"));
        QCOMPARE(dialog.inputMode(), QInputDialog::TextInput);

        ModalResponder<HDRInputDialog> responder([](HDRInputDialog* d) {
            d->setTextValue(QStringLiteral("Neu"));
            ButtonWithText(d, QStringLiteral("OK"))->click();
        });
        // Clicking OK after the new text is set makes exec return Accepted with the updated
        // textValue.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.textValue(), QStringLiteral("Neu"));
    }

    void fileDialogIsDialogWindow()
    {
        HDRFileDialog dialog(nullptr, QStringLiteral("Öffnen"), QStringLiteral("/tmp"),
                             QStringLiteral("*.png"), QFileDialog::ExistingFile,
                             QFileDialog::DontUseNativeDialog);
        // The file dialog is created as a Qt::Dialog window type.
        QCOMPARE(dialog.windowType(), Qt::Dialog);
    }

    void infoDialogConstruction()
    {
        FakeMainWindow mainWindow;
        SampleInfoDialog dialog(&mainWindow);
        // The window is modal to its parent, and its fixed-size layout lets it resize to its
        // content; infoDialogFollowsShowInfo relies on this when it checks that the width grows.
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        QCOMPARE(dialog.layout(), static_cast<QLayout*>(dialog.MainLayout()));
        QCOMPARE(dialog.MainLayout()->sizeConstraint(), QLayout::SetFixedSize);
        QVERIFY(dialog.InfoButton()->isCheckable());
        QCOMPARE(dialog.InfoButton()->size(), QSize(34, 34));
        // The tooltip is the exact HTML heading followed by an empty paragraph.
        QCOMPARE(dialog.InfoButton()->toolTip(),
                 QStringLiteral("<H3><p>Informationen</p></H3><p></p>"));
        // The browser is fixed at 300 pixels wide.
        QCOMPARE(dialog.InfoBrowser()->minimumWidth(), 300);
        QCOMPARE(dialog.InfoBrowser()->maximumWidth(), 300);
        QVERIFY(dialog.InfoBrowser()->openExternalLinks());
        // content, separator, info column
        QCOMPARE(dialog.MainLayout()->count(), 3);
    }

    // Opened while the show-info action is unchecked: button unchecked, no browser;
    // checking the button shows the browser and tells the main window; closing writes the
    // state back.
    void infoDialogFollowsShowInfo()
    {
        // s_Host is global and outlives each test, so it is reset before new values are set.
        s_Host = InfoHostState();
        s_Host.showInfoChecked = false;
        s_Host.dockHtml = QStringLiteral("<p>Hilfetext der Belichtungen</p>");
        HDRInfoDialog::SHost host;
        // These lambdas capture nothing and read the global s_Host, so changes made later in the
        // test reach the dialog.
        host.showInfoChecked = [] { return s_Host.showInfoChecked; };
        host.setShowInfoChecked = [](bool on) {
            ++s_Host.setShowInfoCalls;
            s_Host.lastSetShowInfo = on;
        };
        host.infoDockHtml = [] { return s_Host.dockHtml; };
        host.hideInfoDock = [] { ++s_Host.hideDockCalls; };
        HDRInfoDialog::SetHost(host);

        FakeMainWindow mainWindow;
        SampleInfoDialog dialog(&mainWindow);
        // When shown, the button follows the host's state, the browser holds the dock's text, and
        // the dock is hidden exactly once.
        QSignalSpy showInfo(&dialog, &HDRInfoDialog::showInfo);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.InfoButton()->isChecked());
        QVERIFY(!dialog.InfoBrowser()->isVisible());
        QVERIFY(dialog.InfoBrowser()->toPlainText().contains(QStringLiteral("Hilfetext der Belichtungen")));
        QCOMPARE(s_Host.hideDockCalls, 1);
        // The width is recorded before the browser appears, so the growth can be checked after the
        // click.
        const int narrowWidth = dialog.width();

        // One click checks the button, shows the browser, emits showInfo(true) once and delivers
        // true to the main window's slot.
        QTest::mouseClick(dialog.InfoButton(), Qt::LeftButton);
        QVERIFY(dialog.InfoButton()->isChecked());
        QVERIFY(dialog.InfoBrowser()->isVisible());
        QCOMPARE(showInfo.count(), 1);
        QCOMPARE(showInfo.at(0).at(0).toBool(), true);
        QCOMPARE(mainWindow.received, QList<bool>{true});
        QVERIFY(dialog.width() > narrowWidth);  // the dialog takes the size of its content

        // Closing with accept writes the button's state back once through setShowInfoChecked.
        dialog.accept();
        QCOMPARE(s_Host.setShowInfoCalls, 1);
        QVERIFY(s_Host.lastSetShowInfo);

        // Shown again with the action checked: the browser shows at once.
        s_Host.showInfoChecked = true;
        // New host values before the second show check that the state and the dock text are read
        // again each time the dialog opens.
        s_Host.dockHtml = QStringLiteral("<p>Anderer Text</p>");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.InfoButton()->isChecked());
        QVERIFY(dialog.InfoBrowser()->isVisible());
        QVERIFY(dialog.InfoBrowser()->toPlainText().contains(QStringLiteral("Anderer Text")));
        QTest::mouseClick(dialog.InfoButton(), Qt::LeftButton);
        QVERIFY(!dialog.InfoBrowser()->isVisible());
        // Reject also writes back, so the total reaches 2 and the last value is the unchecked
        // state.
        dialog.reject();
        QCOMPARE(s_Host.setShowInfoCalls, 2);
        QVERIFY(!s_Host.lastSetShowInfo);
    }

    // With no host installed the dialog still opens (action counts as unchecked).
    void infoDialogWithoutHost()
    {
        // With no parent and the default host from cleanup, the dialog still opens with the button
        // unchecked and the browser hidden.
        SampleInfoDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.InfoButton()->isChecked());
        QVERIFY(!dialog.InfoBrowser()->isVisible());
        dialog.reject();
    }
};

NEVKO_REGISTER_QTEST(KitDialogTest)
#include "kitdialogs_test.moc"
