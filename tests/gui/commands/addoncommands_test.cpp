// The "Addons" menu commands with a fake host: counting, refusal and version boxes, the
// lists of changes, removal with its question, and the report's lines. With
// NEVKO_SCREENSHOT_DIR set, the report box is saved as addon_report<language>.png.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "gui/commands/addoncommands.h"
#include "gui/kit/hdrdialogs.h"
#include "model/programversion.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

using guitest::WriteFile;

// Builds a package text whose extra lines come after buildversion. The tests expect such a
// repeated key (hash=1, buildversion=2822) to override the earlier one.
QByteArray Package(const QByteArray& name, const QByteArray& extra = QByteArray())
{
    return "[Addon]\nname=" + name + "\nfamily=3\nhash=318205\nmajorversion=4\nminorversion=42\nbuildversion=2821\n" + extra;
}

// One ShowBox call as recorded; the fourth string passed to ShowBox is dropped.
struct SBox {
    QMessageBox::Icon icon;
    QString title, text;
};

// Shows nothing: every call is appended to a list, and the answers come from openAnswer and yes.
class FakeHost : public IAddonHost
{
public:
    QString AskOpenFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        // Joined with "|" so a single comparison checks caption, folder and filter together; an
        // empty folder gives "||".
        dialogs << caption + "|" + folder + "|" + filter;
        return openAnswer;
    }
    bool AskYesNo(const QString& title, const QString& text, const QString&, const QString&) override
    {
        questions << title + "|" + text;
        return yes;
    }
    void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text, const QString&) override
    {
        boxes.push_back({icon, title, text});
    }
    void CountStatistic(const QString& name) override { counted << name; }

    QString openAnswer;
    bool yes = true;
    QStringList dialogs, questions, counted;
    std::vector<SBox> boxes;
};

}  // namespace

class AddonCommandsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all slots; init wipes both subfolders before each slot so no package or list
    // survives from an earlier slot.
    QTemporaryDir m_Dir;
    QString User() const { return m_Dir.path() + "/user/"; }
    QString Source() const { return m_Dir.path() + "/src/"; }

private slots:
    void init()
    {
        QDir(User()).removeRecursively();
        QDir(Source()).removeRecursively();
        // Only the user folder is recreated here.
        QDir().mkpath(User());
    }

    void importCountsRefusesAndNotesOnce()
    {
        FakeHost host;
        CAddonTable table;
        CAddonCommands commands(&host, &table, User());
        // An empty path ends the import with neither a count nor a box.
        commands.AddonImport(QString());
        QVERIFY(host.counted.isEmpty());
        QVERIFY(host.boxes.empty());

        WriteFile(Source() + "Wrong.araddon", Package("Wrong", "hash=1\n"));
        commands.AddonImport(Source() + "Wrong.araddon");
        // A refused package is still counted.
        QCOMPARE(host.counted, QStringList{"m_iAddonImported"});
        QCOMPARE(host.boxes.back().title, QString("Warnung"));
        QCOMPARE(host.boxes.back().text, "Dieses Addon ist nicht kompatibel zu " + CAddonCommands::ProductName());

        WriteFile(Source() + "Newer.araddon", Package("Newer", "buildversion=2822\n"));
        commands.AddonImport(Source() + "Newer.araddon");
        // The required version comes from the package; the program's own build is shown padded to
        // five digits (02821).
        QCOMPARE(host.boxes.back().text,
                 QString("Dieses Addon benötigt mindestens die Programmversion V4.42.2822\r\n\r\n"
                         "Ihre Programmversion ist V4.42.02821"));
        // A refused package is neither copied nor listed.
        QVERIFY(!QFileInfo::exists(User() + "Addons/Newer.araddon"));
        QVERIFY(table.m_slImportedAddons.isEmpty());

        WriteFile(Source() + "Winter.araddon", Package("Winter"));
        WriteFile(Source() + "Spring.araddon", Package("Spring"));
        commands.AddonImport(Source() + "Winter.araddon");
        QCOMPARE(host.boxes.back().title, QString("Addon importiert"));
        QCOMPARE(host.boxes.back().icon, QMessageBox::Information);
        QVERIFY(host.boxes.back().text.startsWith("Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\n"));
        // Winter is imported twice, yet the list holds it once, with Spring first.
        commands.AddonImport(Source() + "Spring.araddon");
        commands.AddonImport(Source() + "Winter.araddon");
        QCOMPARE(table.m_slImportedAddons, (QStringList{"Spring.araddon", "Winter.araddon"}));
        // Five counts: Wrong, Newer, Winter, Spring and Winter again. Every import with a nonempty
        // path counts, refused ones and repeats included.
        QCOMPARE(host.counted.size(), 5);
        QVERIFY(QFileInfo::exists(User() + "Addons/Winter.ini"));

        // The import dialog: its title and filter.
        host.openAnswer.clear();
        // With openAnswer empty the dialog is answered with nothing; only the caption and filter
        // it was opened with are checked.
        commands.importAddonClicked();
        QCOMPARE(host.dialogs.last(), QString("Addon importieren||arvello Addon (*.araddon)"));
    }

    void removalAsksAndDeletes()
    {
        FakeHost host;
        CAddonTable table;
        CAddonCommands commands(&host, &table, User());
        // With nothing imported, the message box appears instead of the file dialog.
        commands.removeAddonClicked();
        QCOMPARE(host.boxes.back().text, QString("Es konnten keine importierten Addons gefunden werden."));
        QVERIFY(host.dialogs.isEmpty());

        WriteFile(Source() + "Winter.araddon", Package("Winter"));
        commands.AddonImport(Source() + "Winter.araddon");
        table.m_Addons[0].name = "Winter";
        table.m_Addons[0].status = 2;  // changed files: still removable

        host.yes = false;
        // A path outside the user folder; the question below still names the file only.
        host.openAnswer = "C:\\elsewhere\\Winter.araddon";
        commands.removeAddonClicked();
        // The deletion is counted even though the user then answers no.
        QCOMPARE(host.counted.last(), QString("m_iAddonDeleted"));
        QCOMPARE(host.questions.last(),
                 QString("Addon entfernen|Winter.araddon\r\n\r\nWollen Sie das Addon wirklich entfernen?"));
        // A "no" leaves the package in place and the removed list empty.
        QVERIFY(QFileInfo::exists(User() + "Addons/Winter.araddon"));
        QVERIFY(table.m_slRemovedAddons.isEmpty());

        host.yes = true;
        commands.removeAddonClicked();
        // A "yes" deletes the package and its ini together.
        QVERIFY(!QFileInfo::exists(User() + "Addons/Winter.araddon"));
        QVERIFY(!QFileInfo::exists(User() + "Addons/Winter.ini"));
        QCOMPARE(host.boxes.back().title, QString("Addon entfernt"));
        QVERIFY(host.boxes.back().text.startsWith("Das Addon wurde erfolgtreich entfernt.\r\n\r\n\r\n"));
        // No package file left: the warning instead of the dialog.
        commands.removeAddonClicked();
        QCOMPARE(host.boxes.back().title, QString("Warnung"));
        // Imported and removed again: the name stands once.
        commands.AddonImport(Source() + "Winter.araddon");
        // Importing and removing the same package again leaves its name once in each list.
        commands.removeAddonClicked();
        QCOMPARE(table.m_slRemovedAddons, QStringList{"Winter.araddon"});
        QCOMPARE(table.m_slImportedAddons, QStringList{"Winter.araddon"});
        // The first removal dialog opened in the user's Addons folder, not where openAnswer
        // pointed.
        QCOMPARE(host.dialogs.first(), "Addon entfernen|" + User() + "Addons/|arvello Addon (*.araddon)");
    }

    void reportLines()
    {
        FakeHost host;
        CAddonTable table;
        CAddonCommands commands(&host, &table, User());
        // A named entry with valid false and status 0 produces no report line.
        table.m_Addons[4].name = "unlisted";  // valid false, status 0: not installed
        QCOMPARE(commands.AddonReportHtml(), QString("Es konnten keine importierten Addons gefunden werden."));

        // Resets entry 0 to a default sAddon before its fields are set.
        table.m_Addons[0] = sAddon();
        table.m_Addons[0].valid = true;
        table.m_Addons[0].name = "<b>x</b>";
        table.m_Addons[1].status = 1;
        table.m_Addons[1].name = "Old";
        table.m_Addons[2].status = 2;
        table.m_Addons[2].name = "Changed";
        table.m_slImportedAddons << "New<i>.araddon";
        table.m_slRemovedAddons << "Gone.araddon";
        const QString html = commands.AddonReportHtml();
        // Names are HTML-escaped. A valid entry is green "aktiv", status 1 is red with the
        // required version, status 2 is red "veränderte Dateien". The restart header precedes the
        // imported (green) and removed (red) lines.
        const QString expected =
            "<font color=\"#5fbf5f\">Addon -> &lt;b&gt;x&lt;/b&gt; -  aktiv</font><br/><br/>"
            "<font color=\"#bf5f5f\">Addon -> Old -  deaktiviert - erfordert " + CAddonCommands::ProductName() +
            " V4.42.02821</font><br/><br/>"
            "<font color=\"#bf5f5f\">Addon -> Changed -  deaktiviert - veränderte Dateien wurden festgestellt.</font><br/><br/>"
            "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
            "<font color=\"#5fbf5f\">New&lt;i&gt;.araddon - Aktivierung</font><br/><br/>"
            "<font color=\"#bf5f5f\">Gone.araddon - Deaktivierung</font><br/><br/>";
        QCOMPARE(html, expected);
        // The information box carries exactly the report HTML as its text.
        commands.infoAddonClicked();
        QCOMPARE(host.boxes.back().title, QString("Addon Information"));
        QCOMPARE(host.boxes.back().text, expected);
    }

    // The report box and the refusal box as the user sees them.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        // Without the screenshot folder variable the slot is skipped rather than failed.
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QDir().mkpath(folder);
        const guitest::ScreenshotTranslator translator;
        FakeHost host;
        CAddonTable table;
        CAddonCommands commands(&host, &table, User());
        const char* names[] = {"Winterlandschaften", "Alte Filme", "Lichtspiele"};
        // The three names go to entries 0 to 2, which then get valid, status 1 and status 2.
        for (int i = 0; i < 3; ++i)
            table.m_Addons[size_t(i)].name = names[i];
        table.m_Addons[0].valid = true;
        table.m_Addons[1].status = 1;
        table.m_Addons[2].status = 2;
        table.m_slImportedAddons << "Herbst.araddon";
        table.m_slRemovedAddons << "Alte Filme.araddon";
        commands.infoAddonClicked();
        // FakeHost shows nothing, so a real box is built from the recorded icon, title and text.
        HDRMessageBox box(nullptr, host.boxes.back().icon, host.boxes.back().title, host.boxes.back().text,
                          QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
        box.setStyleSheet(CAddonCommands::BoxStyleSheet());
        box.show();
        // Lets the shown box lay itself out before it is grabbed.
        QCoreApplication::processEvents();
        // The translator's suffix puts the language into the file name, one image per language.
        QVERIFY(box.grab().save(QDir(folder).filePath("addon_report" + translator.Suffix() + ".png")));
    }
};

// Registers the class so the shared test runner executes its slots.
NEVKO_REGISTER_QTEST(AddonCommandsTest)
#include "addoncommands_test.moc"
