// The supported-camera window: the maker combo, the text for all makers and for one, the
// list's size for a screen, the page written for the browser (and nothing on an unwritable
// user folder), and the choice kept between openings.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/windows/hdrrawformatwindow.h"
#include "platform/desktop.h"
#include "test_registry.h"

namespace {

// Restores the screen-size hook, the user folder and the URL opener when it goes.
class RawformatHooks
{
public:
    // Saves the current screen-size hook and user folder before a test changes them, so the
    // destructor can put back the values from before the test.
    RawformatHooks() : m_ScreenSize(HDRRawformatWindow::s_ScreenSize), m_sUserFolder(HDRCollapsible::UserFolder())
    {
        // Every URL the window asks the desktop to open is recorded in m_Opened instead, and
        // reported as opened.
        nevko::platform::setOpenUrlRecorder([this](const QString& address) {
            m_Opened << address;
            return true;
        });
    }
    // Each test declares the hooks before the window, so the window is destroyed first and no
    // longer uses the hooks when they are restored.
    ~RawformatHooks()
    {
        HDRRawformatWindow::s_ScreenSize = m_ScreenSize;
        HDRCollapsible::SetUserFolder(m_sUserFolder);
        // An empty function removes the recorder again.
        nevko::platform::setOpenUrlRecorder({});
    }
    QStringList m_Opened;

private:
    std::function<QSize()> m_ScreenSize;
    QString m_sUserFolder;
};

}  // namespace

class HDRRawformatWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void comboAndTitle()
    {
        RawformatHooks hooks;
        HDRRawformatWindow window;
        GUI::CComboBox* combo = window.m_pProducerComboBox;
        // 72 entries: the all-makers entry at 0, an entry at 1 that cannot be chosen, then 70
        // makers from index 2 to 71, matching the 70 maker sections counted below.
        QCOMPARE(combo->count(), 72);
        QCOMPARE(combo->itemText(0), QStringLiteral("alle Hersteller"));
        const auto* model = qobject_cast<QStandardItemModel*>(combo->model());
        QVERIFY(model);
        QVERIFY(!(model->item(1)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(combo->itemText(2), QStringLiteral("AgfaPhoto"));
        QCOMPARE(combo->itemText(71), QStringLiteral("Xiaomi"));
        QCOMPARE(combo->maxVisibleItems(), 30);
        // The constructor builds no text.
        QVERIFY(window.m_strText.isEmpty());

        // Showing the window builds the text for the current choice, which is index 0, all makers.
        window.show();
        const QString all = window.m_strText;
        // The title carries the total model count, 1020.
        QVERIFY(all.startsWith(QStringLiteral("<center><p><font size=6><b>Rawformat Title (1020)</b></font></p></center>")));
        QCOMPARE(all.count(QStringLiteral("<u>")), 70);
        // Each model is one paragraph; the title's paragraph, one more outside the sections and
        // the 70 maker headings are subtracted to leave 1020.
        QCOMPARE(all.count(QStringLiteral("<p>")) - 2 - 70, 1020);
        // Each section is an underlined heading with the maker's model count, followed by its
        // models, one per paragraph.
        QVERIFY(all.contains(QStringLiteral("<u>AgfaPhoto (1)</u></font></p></center><center><font size=5><p>DC-833m</p>")));
        QVERIFY(all.contains(QStringLiteral("<u>Apple (9)</u>")));
        QVERIFY(all.contains(QStringLiteral("<u>Xiaomi (2)</u>")));
        // No untranslated model key is left in the page.
        QVERIFY(!all.contains(QStringLiteral("KEY_MODEL_")));
        // The filter line appears only when a single maker is chosen.
        QVERIFY(!all.contains(QStringLiteral("Suchfilter")));
        // The text also reaches the browser widget, not just m_strText.
        QCOMPARE(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("PowerShot 600")), true);
    }

    void oneMaker_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("first");
        // Rows are combo index, heading, model count and first model; index 9 is Canon with 138
        // models.
        QTest::newRow("Canon") << 9 << "Canon (138)" << 138 << "PowerShot 600";
        QTest::newRow("Alcatel") << 3 << "Alcatel (1)" << 1 << "5035D";
        QTest::newRow("Ricoh") << 55 << "Ricoh (14)" << 14 << "GR";
        QTest::newRow("Digital") << 13 << "Digital (2)" << 2 << "Bolex D16";
    }

    // One maker: the title keeps the whole count, the filter line names the maker, one
    // section with the maker's models in table order.
    void oneMaker()
    {
        QFETCH(int, index);
        QFETCH(QString, heading);
        QFETCH(int, paragraphs);
        QFETCH(QString, first);
        RawformatHooks hooks;
        HDRRawformatWindow window;
        window.show();
        // Changing the combo rebuilds the text at once, without showing the window again.
        window.m_pProducerComboBox->setCurrentIndex(index);
        const QString text = window.m_strText;
        QVERIFY(text.contains(QStringLiteral("Rawformat Title (1020)")));
        // The filter names the maker by the heading's first word: "Canon (138)" gives
        // "<i>Suchfilter: Canon</i>", and "Digital (2)" gives "Digital" although its first model
        // is "Bolex D16".
        QVERIFY(text.contains(QStringLiteral("<i>Suchfilter: ") + heading.section(QLatin1Char(' '), 0, 0) + "</i>"));
        QCOMPARE(text.count(QStringLiteral("<u>")), 1);
        QVERIFY(text.contains(QStringLiteral("<u>") + heading + QStringLiteral("</u>")));
        // Four paragraphs are not models here, against two plus one per heading on the full page;
        // for Canon 4 + 138 paragraphs are counted.
        QCOMPARE(text.count(QStringLiteral("<p>")) - 4, paragraphs);
        QVERIFY(text.contains(QStringLiteral("<center><font size=5><p>") + first + QStringLiteral("</p>")));
        // Going back to index 0 brings all 70 sections back.
        window.m_pProducerComboBox->setCurrentIndex(0);
        QCOMPARE(window.m_strText.count(QStringLiteral("<u>")), 70);
    }

    void browserSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("size");
        // Width is 70 % of the screen width and height half of that: 1920 gives 1344 and 672, 1440
        // gives 1008 and 504, a portrait 1080 gives 756 and 378.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1344, 672);
        QTest::newRow("1440 x 900") << QSize(1440, 900) << QSize(1008, 504);
        QTest::newRow("portrait") << QSize(1080, 1920) << QSize(756, 378);
        // On 3840 x 1080 the same rule would give 2688 x 1344, taller than the screen, so the list
        // is made smaller, 2111 x 1055, the height still half the width, truncated.
        QTest::newRow("3840 x 1080") << QSize(3840, 1080) << QSize(2111, 1055);
    }

    void browserSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, size);
        RawformatHooks hooks;
        // The hook must be set before the window is built, since the constructor sizes the browser
        // from it; hooks was declared first, so it saved the previous hook.
        HDRRawformatWindow::s_ScreenSize = [screen] { return screen; };
        HDRRawformatWindow window;
        // Both the stored text size and the browser widget's own size follow the screen.
        QCOMPARE(QSize(window.m_iTextWidth, window.m_iTextHeight), size);
        QCOMPARE(window.m_pTextBrowser->size(), size);
    }

    // The button writes the font tag and the shown text afresh and hands the file's URL on.
    void browserButtonWritesThePage()
    {
        RawformatHooks hooks;
        QTemporaryDir folder;
        // The window writes rawformat.html into the user folder, whose path ends with a slash.
        HDRCollapsible::SetUserFolder(folder.path() + QLatin1Char('/'));
        HDRRawformatWindow window;
        window.show();
        const QString path = folder.path() + QStringLiteral("/rawformat.html");
        // The click writes the page for the current choice, all makers, and hands its file URL to
        // the opener.
        window.m_pBrowserButton->click();
        QFile first(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        // The file holds the font tag, the text and one newline, read back as UTF-8.
        QCOMPARE(QString::fromUtf8(first.readAll()), QStringLiteral("<font face=Arial,Verdana>") + window.m_strText + "\n");
        first.close();
        // Index 3 is Alcatel; the second click overwrites the same file with that maker's text
        // alone.
        window.m_pProducerComboBox->setCurrentIndex(3);
        window.m_pBrowserButton->click();
        QFile second(path);
        QVERIFY(second.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(second.readAll());
        QCOMPARE(page, QStringLiteral("<font face=Arial,Verdana>") + window.m_strText + "\n");
        QVERIFY(!page.contains(QStringLiteral("Canon")));
        // Both clicks opened the same local-file URL, one entry each.
        QCOMPARE(hooks.m_Opened, QStringList(2, QUrl::fromLocalFile(path).toString()));
    }

    void unwritableFolderWritesNothing()
    {
        RawformatHooks hooks;
        // A user "folder" that is a plain file: nothing can be written below it.
        QTemporaryDir folder;
        QFile plain(folder.path() + QStringLiteral("/plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // The slash after a file's name makes every path below it unwritable.
        HDRCollapsible::SetUserFolder(plain.fileName() + QLatin1Char('/'));
        HDRRawformatWindow window;
        window.show();
        window.m_pBrowserButton->click();
        // A failed write opens nothing.
        QVERIFY(hooks.m_Opened.isEmpty());
        // The folder still holds only the plain file: no page was written beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain"});
        // The failure leaves the window open; the confirm button then hides it.
        QVERIFY(window.isVisible());
        window.m_pConfirmButton->click();
        QVERIFY(!window.isVisible());
    }

    // The chosen maker stays between openings.
    void choiceKeptBetweenOpenings()
    {
        RawformatHooks hooks;
        HDRRawformatWindow window;
        window.show();
        window.m_pProducerComboBox->setCurrentIndex(9);
        // CloseControlled hides the window without forgetting the combo's choice.
        window.CloseControlled();
        QVERIFY(!window.isVisible());
        // Showing again rebuilds the text from the kept index 9, so only Canon's section appears.
        window.show();
        QCOMPARE(window.m_pProducerComboBox->currentIndex(), 9);
        QVERIFY(window.m_strText.contains(QStringLiteral("<u>Canon (138)</u>")));
        QCOMPARE(window.m_strText.count(QStringLiteral("<u>")), 1);
    }
};

NEVKO_REGISTER_QTEST(HDRRawformatWindowTest)
#include "hdrrawformatwindow_test.moc"
