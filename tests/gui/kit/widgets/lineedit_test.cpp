// Search-style line edit of the widget kit: clear button, editing-finished reports and the
// paddings around icon and button.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "gui/kit/GUI_lineedit.h"
#include "kit_test_helpers.h"
#include "test_registry.h"

class KitLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void clearButtonFollowsTheText()
    {
        // Created with the clear-button flag and an icon name.
        GUI::CLineEdit edit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QStringLiteral("LineeditSearch"), nullptr);
        edit.resize(160, 24);
        edit.show();
        // Waits for the window to be exposed, so the visibility checks below reflect a really
        // shown widget.
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QToolButton* clear = edit.findChild<QToolButton*>();
        QVERIFY(clear);
        // With empty text the clear button is both hidden and disabled.
        QVERIFY(!clear->isVisible());
        QVERIFY(!clear->isEnabled());
        // The tooltip is HTML, and only its opening and closing frame are checked.
        QCOMPARE(clear->toolTip().left(8), QStringLiteral("<H3><p>t"));
        QVERIFY(clear->toolTip().endsWith(QStringLiteral("</p></H3><p></p>")));
        QVERIFY(!clear->icon().isNull());

        // setText alone, without any typing, shows and enables the button.
        edit.setText(QStringLiteral("abc"));
        QVERIFY(clear->isVisible());
        QVERIFY(clear->isEnabled());
        // A click clears the text and hides the button again.
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(edit.text().isEmpty());
        QVERIFY(!clear->isVisible());
    }

    void returnAndTabReportFocusLossDoesNot()
    {
        QDialog dialog;
        QVBoxLayout layout(&dialog);
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QString(), &dialog);
        auto* next = new QPushButton(QStringLiteral("Default"), &dialog);
        // In a QDialog the default button would normally take Return, so this shows that the edit
        // consumes the key.
        next->setDefault(true);
        layout.addWidget(edit);
        layout.addWidget(next);
        // Keyboard focus and key clicks need the dialog shown and active.
        QVERIFY(KitTest::ShowActive(&dialog));
        QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);
        QSignalSpy pressed(next, &QPushButton::clicked);

        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(pressed.count(), 0);  // Return does not reach the default button
        QVERIFY(dialog.isVisible());

        QTest::keyClicks(edit, QStringLiteral("y"));
        // Losing focus alone does not report; only Return and Tab do.
        next->setFocus();  // focus moves elsewhere (as by a click)
        QVERIFY(!edit->hasFocus());
        QCOMPARE(finished.count(), 1);

        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("z"));
        // Tab reports the edit and also moves focus on to the next widget.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(finished.count(), 2);
        QVERIFY(!edit->hasFocus());
    }

    void paddingsKeepTextClearOfIconAndButton()
    {
        GUI::CLineEdit edit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QStringLiteral("LineeditSearch"),
                            QStringLiteral("text"), nullptr);
        edit.setFixedHeight(24);
        edit.resize(200, 24);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QCOMPARE(edit.height(), 24);
        // The paddings keep the text clear of the 22 x 22 icon on the left and the 22 x 22 button
        // on the right, while the height stays at the fixed 24.
        QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit {padding-left: 30px;padding-right: 26px;}"));
        QLabel* icon = edit.findChild<QLabel*>();
        QToolButton* clear = edit.findChild<QToolButton*>();
        QVERIFY(icon && clear);
        QCOMPARE(icon->size(), QSize(22, 22));
        QCOMPARE(clear->size(), QSize(22, 22));
        QVERIFY(icon->pixmap().width() > 0);

        // Without flags nothing is added: no style sheet, no button and no layout.
        GUI::CLineEdit plain(GUI::CLineEdit::eFLAG_NONE, QString(), nullptr);
        plain.show();
        QVERIFY(plain.styleSheet().isEmpty());
        QVERIFY(!plain.findChild<QToolButton*>());
        QVERIFY(!plain.layout());
    }
};

NEVKO_REGISTER_QTEST(KitLineEditTest)
#include "lineedit_test.moc"
