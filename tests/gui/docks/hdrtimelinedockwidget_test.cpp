// The undo timeline dock on real undo folders in a temporary user folder: rows and their
// texts, selection, deleting with renumbering (and the failures of removing and renaming),
// loading through the main window, the keep flag, notes, tool tips, the title with its
// disk figures and the automatic deletion by count and free space. Disk figures come from
// the platform's override; the used size from sparse files of exact sizes.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/shared/photoload.h"
#include "tests/gui/nulldockhost.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/hdrexposurelabel.h"
#include "tests/gui/guitestsupport.h"
#include "platform/platform.h"
#include "test_registry.h"

namespace {

const qint64 kGiB = qint64(1) << 30;

// Writes undo folder index as the main window does: "datetime.ini" with the text, a small
// "undo.png" and a marker naming the point, then pads the folder with a sparse file in the
// project's data folder so that its files add up to bytes (when bytes is larger than what
// is there).
void MakeUndoFolder(int index, const QString& text, qint64 bytes = 0)
{
    const QString folder = HDRTimelineDockWidget::UndoFolderPath(index);
    QVERIFY(QDir().mkpath(folder));
    {
        QSettings ini(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("datetime"), text);
    }
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(folder + QStringLiteral("undo.png")));
    QFile marker(folder + QStringLiteral("marker.txt"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write(text.toUtf8());
    marker.close();
    qint64 present = 0;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files))
        present += info.size();
    if (bytes > present) {
        // In the project's data folder: files at any depth count.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("undo.nevkodata")));
        QFile data(folder + QStringLiteral("undo.nevkodata/buffers.dat"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        QVERIFY(data.resize(bytes - present));  // sparse: takes no disk space
    }
}

QString Marker(int index)
{
    QFile marker(HDRTimelineDockWidget::UndoFolderPath(index) + QStringLiteral("marker.txt"));
    return marker.open(QIODevice::ReadOnly) ? QString::fromUtf8(marker.readAll()) : QString();
}

QStringList UndoFolders()
{
    QDir dir(HDRCollapsible::UserFolder());
    QStringList names = dir.entryList({QStringLiteral("temp*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    return names;
}

// The main window as the timeline sees it: an undo level, a change counter, saving and
// restoring points as the main window does, and answers for its questions.
struct FakeHost : NullDockHost {
    HDRTimelineDockWidget* dock = nullptr;
    int undoLevel = -1;
    int changeCounter = 0;
    bool removeFails = false;
    bool answerYes = true;
    bool acceptNote = true;
    QString note;
    QStringList calls;
    QStringList boxes;     // "title|text" of every message box run
    QStringList dialogs;   // "title|label|value" of every input dialog run
    std::vector<unsigned short> thumbnail = std::vector<unsigned short>(160 * 120 * 3, 0x6000);

    void SaveUndo() override
    {
        calls << QStringLiteral("SaveUndo");
        setUndoLevel(undoLevel + 1);
        changeCounter = 2;
        const QString text = QStringLiteral("saved %1").arg(undoLevel);
        MakeUndoFolder(undoLevel, text);
        dock->AddItem(thumbnail.data(), 160, 120, undoLevel, text, true);
    }
    void RestoreTimeline(int index) override
    {
        calls << QStringLiteral("RestoreTimeline %1").arg(index);
        const int level = undoLevel;
        const int last = dock->LastIndex();
        dock->Reset();  // the new project's step
        undoLevel = -1;
        changeCounter = 0;
        undoLevel = level;
        dock->SetLastIndex(last);
        dock->SetTitle();
    }
    int GetUndoLevel() const override { return undoLevel; }
    void setUndoLevel(int level) override
    {
        calls << QStringLiteral("setUndoLevel %1").arg(level);
        undoLevel = level < 0 ? -1 : level;
    }
    int GetChangeCounter() const override { return changeCounter; }
    bool removeDir(const QString& path) override
    {
        calls << QStringLiteral("removeDir ") + QDir(path).dirName();
        return !removeFails && QDir(path).removeRecursively();
    }
    void SetTimelineVisibleByEntryAmount() override { calls << QStringLiteral("SetTimelineVisibleByEntryAmount"); }
    void GetTimeLineImageSize(int* width, int* height) const override
    {
        *width = 640;
        *height = 480;
    }
    bool ExecMessageBox(HDRMessageBox& box) override
    {
        boxes << box.windowTitle() + QLatin1Char('|') + box.text();
        return answerYes && box.YesButton();
    }
    bool ExecInputDialog(HDRInputDialog& dialog) override
    {
        dialogs << dialog.windowTitle() + QLatin1Char('|') + dialog.labelText().trimmed() + QLatin1Char('|') +
                       dialog.textValue();
        if (!acceptNote)
            return false;
        dialog.setTextValue(note);
        return true;
    }
};

// A timeline in a fresh user folder with its fake main window and fixed disk figures
// (1000 GB disk, freeGB free).
struct Fixture {
    guitest::TempUserFolder folder;
    QMainWindow window;
    HDRTimelineDockWidget* dock;
    FakeHost host;

    explicit Fixture(double freeGB = 120.0)
    {
        nevko::platform::setDiskSpaceOverride(1000 * quint64(kGiB), quint64(freeGB * double(kGiB)));
        dock = new HDRTimelineDockWidget(QStringLiteral("Timeline Window"), &window);
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        host.dock = dock;
        dock->SetHost(&host);
    }
    ~Fixture() { nevko::platform::clearDiskSpaceOverride(); }

    // count points "point 0", "point 1", ..., each folder bytes large; the undo level is
    // the newest point.
    void AddPoints(int count, qint64 bytes = 0)
    {
        for (int i = 0; i < count; ++i) {
            MakeUndoFolder(i, QStringLiteral("point %1").arg(i), bytes);
            dock->AddItem(host.thumbnail.data(), 160, 120, i, QStringLiteral("point %1").arg(i), i == count - 1);
        }
        host.undoLevel = count - 1;
        host.calls.clear();
    }

    QStringList CheckedRows() const
    {
        QStringList rows;
        for (int i = 0; i < dock->Labels().size(); ++i)
            if (dock->Labels()[i]->IsChecked())
                rows << QString::number(i);
        return rows;
    }
};

bool SafetyOn()
{
    return true;
}

bool SafetyOff()
{
    return false;
}

}  // namespace

class HDRTimelineDockWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { GUI::SetSafetyQuerySource(nullptr); }

    void constructionAndEmptyState()
    {
        Fixture f;
        QCOMPARE(f.dock->windowTitle(), QStringLiteral("Timeline Window"));
        QCOMPARE(f.dock->allowedAreas(), Qt::BottomDockWidgetArea);
        QCOMPARE(f.dock->minimumWidth(), 640);
        QCOMPARE(f.dock->minimumHeight(), 193);
        QCOMPARE(f.dock->maximumHeight(), 193);
        QCOMPARE(f.dock->GetEntryAmount(), 0);
        QCOMPARE(f.dock->LastIndex(), -1);
        QCOMPARE(f.dock->ScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(f.dock->GetUsedHDDMemoryInGB() < 0.0, true);
        QSignalSpy closed(f.dock, &HDRTimelineDockWidget::SigClosed);
        f.dock->close();
        QCOMPARE(closed.count(), 1);
    }

    // Each new row is the only checked one, shows its text shortened beyond 27 characters,
    // keeps the whole text, carries three themed buttons and ignores mouse presses.
    void addItemRowsTextsAndSelection()
    {
        Fixture f;
        const QString text27 = QStringLiteral("abcdefghijklmnopqrstuvwxyz1");
        const QString text28 = text27 + QStringLiteral("2");
        MakeUndoFolder(0, text27);
        f.dock->AddItem(f.host.thumbnail.data(), 160, 120, 0, text27, true);
        QCOMPARE(f.CheckedRows(), QStringList{"0"});
        MakeUndoFolder(1, text28);
        f.dock->AddItem(f.host.thumbnail.data(), 160, 120, 1, text28, true);
        QCOMPARE(f.CheckedRows(), QStringList{"1"});
        QCOMPARE(f.dock->LastIndex(), 1);

        QCOMPARE(f.dock->GroupBoxes()[0]->title(), text27);
        QCOMPARE(f.dock->GroupBoxes()[1]->title(), QStringLiteral("abcdefghijklmnopqrstuvwx..."));
        QCOMPARE(f.dock->Texts()[1], text28);

        HDRExposureLabel* label = f.dock->Labels()[0];
        QCOMPARE(label->size(), QSize(160, 120));
        QVERIFY(!label->pixmap().isNull());
        QVERIFY(label->IsIgnoringMousePress());
        QSignalSpy clicked(label, &HDRExposureLabel::clicked);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(f.CheckedRows(), QStringList{"1"});

        const struct {
            const QVector<QPushButton*>& buttons;
            const char* icon;
        } rows[] = {{f.dock->LoadButtons(), "TimelineLoad"},
                    {f.dock->NoteButtons(), "TimelineEdit"},
                    {f.dock->DeleteButtons(), "TimelineDelete"}};
        for (const auto& row : rows) {
            QCOMPARE(row.buttons.size(), 2);
            QCOMPARE(row.buttons[1]->size(), QSize(26, 26));
            QCOMPARE(row.buttons[1]->icon().name(), QString::fromLatin1(row.icon));
            QVERIFY(!row.buttons[1]->icon().isNull());
            QVERIFY(f.dock->GroupBoxes()[1]->isAncestorOf(row.buttons[1]));
        }

        f.dock->SetAllUnselected();
        QVERIFY(f.CheckedRows().isEmpty());
        f.dock->SetSelectedByIndex(0);
        f.dock->SetSelectedByIndex(1);
        QCOMPARE(f.CheckedRows(), (QStringList{"0", "1"}));
    }

    // A row without picture has an empty tool tip until the next rebuild fills it in.
    void addItemWithoutPicture()
    {
        Fixture f;
        MakeUndoFolder(0, QStringLiteral("a"));
        f.dock->AddItem(nullptr, 160, 120, 0, QStringLiteral("a"), true);
        QVERIFY(f.dock->Labels()[0]->pixmap().isNull());
        QCOMPARE(f.dock->Tooltips()[0], QString());
        f.dock->SetAllTooltips();
        QVERIFY(f.dock->Tooltips()[0].contains(QStringLiteral("temp0/undo.png")));
    }

    void deleteFirstOfThreeRenumbers()
    {
        Fixture f;
        f.AddPoints(3);
        QVERIFY(f.dock->DeleteItem(0));
        QCOMPARE(UndoFolders(), (QStringList{"temp0", "temp1"}));
        QCOMPARE(Marker(0), QStringLiteral("point 1"));
        QCOMPARE(Marker(1), QStringLiteral("point 2"));
        QCOMPARE(f.dock->Texts(), (QVector<QString>{"point 1", "point 2"}));
        QCOMPARE(f.host.undoLevel, 1);
        QCOMPARE(f.dock->LastIndex(), 1);
        QCOMPARE(f.host.calls, (QStringList{"removeDir temp0", "setUndoLevel 1", "SetTimelineVisibleByEntryAmount"}));
        // The tool tips point at the renumbered folders.
        for (int i = 0; i < 2; ++i) {
            const QString expected = QUrl::fromLocalFile(HDRTimelineDockWidget::UndoFolderPath(i) + "undo.png").toString();
            QVERIFY2(f.dock->Tooltips()[i].contains(expected), qPrintable(f.dock->Tooltips()[i]));
            QVERIFY(f.dock->Tooltips()[i].contains(QStringLiteral("point %1").arg(i + 1)));
            QCOMPARE(f.dock->Labels()[i]->toolTip(), f.dock->Tooltips()[i]);
        }
        QVERIFY(f.host.boxes.isEmpty());
    }

    void deleteNewestRenamesNothing()
    {
        Fixture f;
        f.AddPoints(3);
        QVERIFY(f.dock->DeleteItem(2));
        QCOMPARE(UndoFolders(), (QStringList{"temp0", "temp1"}));
        QCOMPARE(Marker(0), QStringLiteral("point 0"));
        QCOMPARE(Marker(1), QStringLiteral("point 1"));
        QCOMPARE(f.host.undoLevel, 1);
    }

    // A folder that cannot be removed leaves rows, folders and the level alone and says so.
    void deleteWithFailedRemovalChangesNothing()
    {
        Fixture f;
        f.AddPoints(3);
        f.host.removeFails = true;
        QVERIFY(!f.dock->DeleteItem(1));
        QCOMPARE(f.dock->GetEntryAmount(), 3);
        QCOMPARE(f.dock->LastIndex(), 2);
        QCOMPARE(f.host.undoLevel, 2);
        QCOMPARE(UndoFolders(), (QStringList{"temp0", "temp1", "temp2"}));
        QCOMPARE(f.host.boxes.size(), 1);
        QVERIFY(f.host.boxes[0].contains(QStringLiteral("temp1")));
    }

    // A rename that fails (its folder went missing) stops the renumbering; the rows then
    // follow the folders that exist from 0 without a gap, and a message says so.
    void deleteWithFailedRenameKeepsRowsAndFoldersTogether()
    {
        Fixture f;
        f.AddPoints(4);
        QVERIFY(QDir(HDRTimelineDockWidget::UndoFolderPath(2)).removeRecursively());
        QVERIFY(f.dock->DeleteItem(0));
        QCOMPARE(UndoFolders(), (QStringList{"temp0", "temp3"}));
        QCOMPARE(Marker(0), QStringLiteral("point 1"));
        QCOMPARE(f.dock->Texts(), (QVector<QString>{"point 1"}));
        QCOMPARE(f.dock->GetEntryAmount(), 1);
        QCOMPARE(f.dock->LastIndex(), 0);
        QCOMPARE(f.host.undoLevel, 0);
        QCOMPARE(f.host.boxes.size(), 1);
        QCOMPARE(f.dock->Tooltips().size(), 1);
        QCOMPARE(f.dock->GroupBoxes().size(), 1);
    }

    void deleteButtonAsksWhenSafetyQuestionsAreOn_data()
    {
        QTest::addColumn<bool>("safety");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("asked, no") << true << false << 1 << 3;
        QTest::newRow("asked, yes") << true << true << 1 << 2;
        QTest::newRow("not asked") << false << false << 0 << 2;
    }

    void deleteButtonAsksWhenSafetyQuestionsAreOn()
    {
        QFETCH(bool, safety);
        QFETCH(bool, yes);
        QFETCH(int, questions);
        QFETCH(int, rowsLeft);
        Fixture f;
        f.AddPoints(3);
        GUI::SetSafetyQuerySource(safety ? &SafetyOn : &SafetyOff);
        f.host.answerYes = yes;
        f.dock->DeleteButtons()[1]->click();
        QCOMPARE(f.host.boxes.size(), questions);
        if (questions)
            QCOMPARE(f.host.boxes[0], QStringLiteral("Löschen eines Undo-Punktes|Soll dieser Undo-Punkt wirklich "
                                                     "gelöscht werden?"));
        QCOMPARE(f.dock->GetEntryAmount(), rowsLeft);
        QCOMPARE(UndoFolders().size(), rowsLeft);
    }

    // The load button loads at change counter 3; at 4 it saves the current state first, and
    // the requested row is then the only checked one. Restoring keeps the rows.
    void loadButtonSavesFirstAboveThree_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("rows");
        QTest::newRow("3") << 3 << QStringList{"RestoreTimeline 1"} << 3;
        QTest::newRow("4") << 4 << QStringList{"SaveUndo", "setUndoLevel 3", "RestoreTimeline 1"} << 4;
    }

    void loadButtonSavesFirstAboveThree()
    {
        QFETCH(int, counter);
        QFETCH(QStringList, calls);
        QFETCH(int, rows);
        Fixture f;
        f.AddPoints(3);
        f.host.changeCounter = counter;
        f.dock->LoadButtons()[1]->click();
        QCOMPARE(f.host.calls, calls);
        QCOMPARE(f.dock->GetEntryAmount(), rows);
        QCOMPARE(f.CheckedRows(), QStringList{"1"});
        QCOMPARE(f.dock->LastIndex(), rows - 1);
        QVERIFY(!f.dock->m_bKeepEntries);  // the restore's Reset cleared it
    }

    void resetKeepsRowsOnceWhenAsked()
    {
        Fixture f;
        f.AddPoints(2);
        f.dock->m_bKeepEntries = true;
        f.dock->Reset();
        QCOMPARE(f.dock->GetEntryAmount(), 2);
        QCOMPARE(f.dock->LastIndex(), -1);
        QVERIFY(!f.dock->m_bKeepEntries);
        f.dock->Reset();
        QCOMPARE(f.dock->GetEntryAmount(), 0);
        QVERIFY(f.dock->Texts().isEmpty() && f.dock->Tooltips().isEmpty() && f.dock->GroupBoxes().isEmpty());
        QCOMPARE(f.dock->windowTitle(), QStringLiteral("Timeline Window"));
    }

    // A 30-character note (with HTML characters) goes whole into "datetime.ini" and escaped
    // into the tool tip; the row shows 24 characters and "...".
    void noteIsStoredAndShown()
    {
        Fixture f;
        f.AddPoints(2);
        f.host.note = QStringLiteral("<b>Abend & Licht</b> am See 12");
        QCOMPARE(f.host.note.size(), 30);
        f.dock->NoteButtons()[1]->click();
        QCOMPARE(f.host.dialogs, QStringList{"Notiz eintragen|Geben Sie eine Notiz ein:|point 1"});
        QSettings ini(HDRTimelineDockWidget::UndoFolderPath(1) + "datetime.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("datetime").toString(), f.host.note);
        QCOMPARE(f.dock->GroupBoxes()[1]->title(), f.host.note.left(24) + "...");
        QCOMPARE(f.dock->Texts()[1], f.host.note);
        QVERIFY(f.dock->Tooltips()[1].startsWith(
            QStringLiteral("<H3>&lt;b&gt;Abend &amp; Licht&lt;/b&gt; am See 12<br/></H3><img src = 'file://")));
        QCOMPARE(f.dock->Labels()[1]->toolTip(), f.dock->Tooltips()[1]);
    }

    void noteCancelledOrUnwritableChangesNothing()
    {
        Fixture f;
        f.AddPoints(2);
        f.host.acceptNote = false;
        f.host.note = QStringLiteral("neu");
        f.dock->NoteButtons()[0]->click();
        QCOMPARE(f.dock->Texts()[0], QStringLiteral("point 0"));
        QSettings ini(HDRTimelineDockWidget::UndoFolderPath(0) + "datetime.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("datetime").toString(), QStringLiteral("point 0"));
        QVERIFY(f.host.boxes.isEmpty());

        // "datetime.ini" replaced by a folder: the write fails, the old note stays.
        const QString file = HDRTimelineDockWidget::UndoFolderPath(1) + "datetime.ini";
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        f.host.acceptNote = true;
        f.dock->NoteButtons()[1]->click();
        QCOMPARE(f.dock->Texts()[1], QStringLiteral("point 1"));
        QCOMPARE(f.dock->GroupBoxes()[1]->title(), QStringLiteral("point 1"));
        QCOMPARE(f.host.boxes.size(), 1);
    }

    // The title: count, used space (files of exact sizes) and free space (injected).
    void title_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<qint64>("bytesPerPoint");
        QTest::addColumn<double>("freeGB");  // < 0: the disk cannot be measured
        QTest::addColumn<QString>("title");
        // 3 x 178956971 bytes = 2^29 + 1: exactly 0.5 GB after the one byte taken off.
        QTest::newRow("three") << 3 << qint64(178956971) << 120.0
                               << "Timeline Window - 3 Undo-Einträge - 0.50 GB (120.00 GB verfügbar)";
        QTest::newRow("one") << 1 << qint64(3) * kGiB / 2 + 1 << 7.25
                             << "Timeline Window - 1 Undo-Eintrag - 1.50 GB (7.25 GB verfügbar)";
        QTest::newRow("none") << 0 << qint64(0) << 120.0 << "Timeline Window";
        QTest::newRow("disk unknown") << 2 << qint64(kGiB) << -1.0 << "Timeline Window - 2 Undo-Einträge - 2.00 GB ";
    }

    void title()
    {
        QFETCH(int, points);
        QFETCH(qint64, bytesPerPoint);
        QFETCH(double, freeGB);
        QFETCH(QString, title);
        Fixture f(freeGB);
        if (freeGB < 0)
            nevko::platform::setDiskSpaceQueryFailure();
        f.AddPoints(points, bytesPerPoint);
        f.dock->SetTitle();
        QCOMPARE(f.dock->windowTitle(), title);
    }

    // Without any undo file the used part is left out and the free part follows directly.
    void titleWithoutUsedSpace()
    {
        Fixture f;
        f.dock->AddItem(f.host.thumbnail.data(), 160, 120, 0, QStringLiteral("x"), true);
        QCOMPARE(f.dock->windowTitle(), QStringLiteral("Timeline Window - 1 Undo-Eintrag(120.00 GB verfügbar)"));
    }

    // The deletion rule and the deletion itself, on folders of exact sizes with an injected
    // free space.
    void autoDelete_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("limit");
        QTest::addColumn<double>("minimumFreeGB");
        QTest::addColumn<double>("freeGB");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("left");
        QTest::newRow("limit 5, 7 points") << 7 << 5 << 10.0 << 120.0 << 2 << 5;
        QTest::newRow("limit 5, 5 points") << 5 << 5 << 10.0 << 120.0 << -1 << 5;
        QTest::newRow("unlimited, space enough") << 7 << 134217727 << 10.0 << 120.0 << -1 << 7;
        QTest::newRow("short by 1.5 GB, 4 points of 0.5 GB") << 4 << 5 << 10.0 << 8.5 << 3 << 1;
        QTest::newRow("unlimited, short by 1.5 GB") << 4 << 134217727 << 10.0 << 8.5 << 3 << 1;
        QTest::newRow("short by less than a point") << 4 << 5 << 10.0 << 9.75 << 0 << 4;
        QTest::newRow("one point, space short") << 1 << 5 << 10.0 << 1.0 << -1 << 1;
        QTest::newRow("no disk figure") << 7 << 5 << 10.0 << 0.0 << -1 << 7;
    }

    void autoDelete()
    {
        QFETCH(int, points);
        QFETCH(int, limit);
        QFETCH(double, minimumFreeGB);
        QFETCH(double, freeGB);
        QFETCH(int, amount);
        QFETCH(int, left);
        Fixture f(freeGB);
        f.AddPoints(points, kGiB / 2);
        QCOMPARE(f.dock->GetAutoDeleteAmount(limit, minimumFreeGB), amount);
        f.dock->AutoDeleteCheck(limit, minimumFreeGB, amount);
        QCOMPARE(f.dock->GetEntryAmount(), left);
        QCOMPARE(f.dock->LastIndex(), left - 1);
        QCOMPARE(f.host.undoLevel, left - 1);
        QCOMPARE(UndoFolders().size(), left);
        // The oldest points went: folder 0 now holds point (points - left).
        QCOMPARE(Marker(0), QStringLiteral("point %1").arg(points - left));
        QCOMPARE(Marker(left - 1), QStringLiteral("point %1").arg(points - 1));
    }

    // A deletion that fails ends the automatic deletion instead of trying forever.
    void autoDeleteStopsWhenDeletingFails()
    {
        Fixture f(1.0);
        f.AddPoints(3, kGiB / 2);
        f.host.removeFails = true;
        f.dock->AutoDeleteCheck(5, 10.0, 2);
        QCOMPARE(f.dock->GetEntryAmount(), 3);
        QCOMPARE(f.host.boxes.size(), 1);
    }

    // Three points with thumbnails of a real focus series, docked under a window: saved as
    // "timeline_dock.png" in NEVKO_SCREENSHOT_DIR, else in "screenshots" below the working
    // folder.
    void screenshotThreePoints()
    {
        Fixture f(120.0);
        const std::string folder = std::string(NEVKO_TESTDATA_DIR) + "/focus-ring/";
        const auto rule = [](int, int, int* w, int* h) {
            *w = 160;
            *h = 120;
            return true;
        };
        const QStringList texts = {"14.12.2026 - 20:41:07", "14.12.2026 - 20:43:52", "Schärfe vorne, Ring oben"};
        for (int i = 0; i < 3; ++i) {
            std::vector<unsigned short> picture;
            int w = 0, h = 0;
            if (!photoload::LoadJpegRGB16(folder + "step" + std::to_string(i * 2) + ".jpg", &picture, &w, &h, rule))
                QSKIP("The focus-ring photographs are not available");
            MakeUndoFolder(i, texts[i], 40 * 1024 * 1024);
            f.dock->AddItem(picture.data(), w, h, i, texts[i], i == 2);
        }
        f.window.resize(900, 400);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.dock->SetSelectedByIndex(2);
        QCOMPARE(f.dock->windowTitle(),
                 QStringLiteral("Timeline Window - 3 Undo-Einträge - 0.12 GB (120.00 GB verfügbar)"));
        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::currentPath() + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(out));
        // Every row lies whole inside the visible strip.
        for (QGroupBox* group : f.dock->GroupBoxes())
            QVERIFY(group->geometry().bottom() < f.dock->ScrollArea()->viewport()->height());
        QVERIFY(f.dock->grab().save(out + QStringLiteral("/timeline_dock.png")));
    }
};

NEVKO_REGISTER_QTEST(HDRTimelineDockWidgetTest)
#include "hdrtimelinedockwidget_test.moc"
