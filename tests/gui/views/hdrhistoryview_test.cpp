// The history browser on entries written by the history store into a temporary folder,
// with thumbnails made from the focus-ring shots: the age and search filters, the list
// positions, clearing, the strip's navigation, frame periods, captions and detail lines,
// the picture cache, and choosing an entry by double-click.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui/views/hdrhistoryview.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "model/historystore.h"
#include "tests/shared/modalresponder.h"
#include "test_registry.h"

namespace {

using View = HDRHistoryView;

QString shot(int i)
{
    // The focus-ring test shots are numbered step0.jpg, step1.jpg and so on; only the paths go
    // into entries, while thumbnails are read from these files.
    return QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i);
}

// A history folder (inside a folder whose name holds "hist") with entries of the store and
// the browser's host reading it; the strip sized for a 1600 x 1000 screen (1440 x 720).
struct SHistory {
    // The temporary folder and every entry written into it are removed when SHistory is destroyed.
    QTemporaryDir dir;
    // dir is declared before store, so it exists when the store's path is built from it.
    CHistoryStore store{dir.filePath(QStringLiteral("old_hist_files.ini/History"))};
    bool confirm = true;
    // The host is static state of the view, so every View created while this SHistory lives lists,
    // clears and confirms through this store; confirm sets the host's clearing answer.
    SHistory()
    {
        QDir().mkpath(store.Folder());
        SHistoryViewHost host;
        host.createLists = [this](QStringList* projects, QStringList* images) {
            store.CreateLists(projects, images, true, true);
        };
        host.clearAll = [this] { store.ClearAll(); };
        host.confirmClearing = [this] { return confirm; };
        View::SetHost(host);
        // For 1600 x 1000, 0.9 x 1600 gives 1440, and half of that, 720, fits the height, so the
        // strip is 1440 x 720.
        View::SetScreenSize(QSize(1600, 1000));
    }
    ~SHistory()
    {
        // Puts back an empty host and screen size, so later tests do not reach this store after it
        // is gone.
        View::SetHost(SHistoryViewHost());
        View::SetScreenSize(QSize());
    }
    // An image entry of the given shots made `daysAgo` days ago, with a thumbnail.
    QString Images(const QList<int>& shots, int daysAgo, bool thumbnail = true)
    {
        SHistoryEntryData data;
        data.bSeriesOpen = true;
        for (int i : shots)
            data.imagePaths << shot(i);
        data.bHasMaster = true;
        data.strCameraData = QStringLiteral("Testkamera");
        data.uiWidth = 640;
        data.uiHeight = 480;
        // The entry's time is now minus daysAgo days; a negative value puts it in the future.
        const int number = store.CreateEntry(data, QDateTime::currentDateTime().addDays(-daysAgo));
        const QString entry = store.EntryFile(number);
        // The thumbnail is a 258 x 193 PNG of the first shot, stored under the store's thumbnail
        // name for the entry; with false the entry has none.
        if (thumbnail)
            QImage(shot(shots.first())).scaled(258, 193).save(CHistoryStore::ThumbnailFile(entry), "PNG");
        return entry;
    }
    QString Project(const QString& path, bool withSeries)
    {
        QFile file(path);
        // Only an empty file is created at the project path; the entry itself goes through the
        // store.
        file.open(QIODevice::WriteOnly);
        SHistoryEntryData data;
        data.bProject = true;
        data.strProjectPath = path;
        data.bSeriesOpen = withSeries;
        if (withSeries)
            data.imagePaths << shot(4);
        const int number = store.CreateEntry(data, QDateTime::currentDateTime());
        const QString entry = store.EntryFile(number);
        QImage(shot(4)).scaled(258, 193).save(CHistoryStore::ThumbnailFile(entry), "PNG");
        return entry;
    }
};

}  // namespace

class HistoryViewTest : public QObject
{
    Q_OBJECT

private slots:
    void windowAndStripSize()
    {
        SHistory h;
        View view;
        QCOMPARE(view.windowTitle(), QStringLiteral("History Viewer"));
        QCOMPARE(view.StripSize(), QSize(1440, 720));
        // There are six age choices, the last one preselected, and the image list is shown first.
        QCOMPARE(view.AgeBox()->count(), 6);
        QCOMPARE(view.AgeBox()->currentIndex(), 5);
        QVERIFY(view.ImageButton()->isChecked());
        struct SCase {
            QSize screen, strip;
        };
        // 0.9 of the width unless half of it does not fit the height: then 0.05 less.
        for (const SCase& c : {SCase{QSize(800, 600), QSize(720, 360)}, SCase{QSize(2000, 800), QSize(1500, 750)},
                               SCase{QSize(1000, 10), QSize(100, 50)}}) {
            // From the cases: for 2000 x 800 the factor steps down to 0.75, giving 1500 x 750, so
            // 0.8, whose half equals the height, counts as not fitting; for 1000 x 10 nothing fits
            // and the result stops at 0.1, giving 100 x 50.
            View::SetScreenSize(c.screen);
            View sized;
            QCOMPARE(sized.StripSize(), c.strip);
        }
    }

    void filtersByAgeAndSearch()
    {
        SHistory h;
        const QString yesterday = h.Images({0}, 1);
        const QString today = h.Images({1}, 0);
        // -3 days ago is three days ahead, a future entry.
        const QString future = h.Images({2}, -3);
        const QString withoutImages = h.Project(h.dir.filePath(QStringLiteral("empty.nevkoProject")), false);
        const QString project = h.Project(h.dir.filePath(QStringLiteral("ring.nevkoProject")), true);
        View view;
        view.resetData();
        // Entries are listed oldest first: yesterday, today, then the future one.
        QCOMPARE(view.ShownEntries(View::eIMAGES), QStringList({yesterday, today, future}));
        // An entry without image paths never shows.
        QCOMPARE(view.ShownEntries(View::ePROJECTS), QStringList({project}));
        QCOMPARE(view.ImageButton()->text(), QStringLiteral("Bilder (3)"));
        QCOMPARE(view.ProjectButton()->text(), QStringLiteral("Projekte (1)"));

        // The "heute" filter drops yesterday but keeps the future entry.
        view.AgeBox()->setCurrentIndex(0);  // "heute"
        QCOMPARE(view.ShownEntries(View::eIMAGES), QStringList({today, future}));
        view.AgeBox()->setCurrentIndex(1);
        QCOMPARE(view.ShownEntries(View::eIMAGES).size(), 3);

        // The search matches step1 in today's image path despite the different case.
        view.SearchField()->setText(QStringLiteral("STEP1"));
        QCOMPARE(view.ShownEntries(View::eIMAGES), QStringList({today}));
        // With a single match, both the last index and the shown position are 0.
        QCOMPARE(view.LastIndex(View::eIMAGES), 0.0f);
        QCOMPARE(view.ShownPosition(View::eIMAGES), 0.0f);
        view.SearchField()->clear();
        QCOMPARE(view.ShownEntries(View::eIMAGES).size(), 3);
        Q_UNUSED(withoutImages);
    }

    void positionsOpenOnTheNewestAndSurvive()
    {
        SHistory h;
        for (int i = 0; i < 3; ++i)
            h.Images({i}, 0);
        h.Project(h.dir.filePath(QStringLiteral("a.nevkoProject")), true);
        h.Project(h.dir.filePath(QStringLiteral("b.nevkoProject")), true);
        View view;
        view.resetData();
        // A quarter entry before the newest, gliding onto it.
        QCOMPARE(view.ShownPosition(View::eIMAGES), 1.75f);
        // The list opens 0.25 before its newest index and glides onto it: with three images, 1.75
        // toward 2.
        QCOMPARE(view.TargetPosition(View::eIMAGES), 2.0f);
        QCOMPARE(view.ShownPosition(View::ePROJECTS), 0.75f);
        view.SetPositions(View::eIMAGES, 0.5f, 1.0f);
        view.SetPositions(View::ePROJECTS, 0.0f, 0.0f);
        h.Project(h.dir.filePath(QStringLiteral("c.nevkoProject")), true);
        // After ResetPosition(true) and a reload, the project list, now three long, reopens on its
        // newest entry, while the image list keeps the 0.5 / 1.0 set before.
        view.ResetPosition(true);
        view.resetData();
        QCOMPARE(view.ShownPosition(View::ePROJECTS), 1.75f);
        QCOMPARE(view.TargetPosition(View::ePROJECTS), 2.0f);
        QCOMPARE(view.ShownPosition(View::eIMAGES), 0.5f);  // the image list stays
        QCOMPARE(view.TargetPosition(View::eIMAGES), 1.0f);

        // Switching to a shorter list clamps its own target only.
        view.SetPositions(View::eIMAGES, 2.0f, 2.0f);
        // A target of 5 in a three-entry project list.
        view.SetPositions(View::ePROJECTS, 0.0f, 5.0f);
        view.ProjectButton()->click();
        QVERIFY(!view.ImageButton()->isChecked());
        // Switching to projects pulls their target back to index 2; the image target is untouched.
        QCOMPARE(view.TargetPosition(View::ePROJECTS), 2.0f);
        QCOMPARE(view.TargetPosition(View::eIMAGES), 2.0f);
        // A second click does not uncheck the button, so one list always stays selected.
        view.ProjectButton()->click();  // stays checked
        QVERIFY(view.ProjectButton()->isChecked());
    }

    void clearingAsksFirst()
    {
        SHistory h;
        const QString entry = h.Images({0}, 0);
        View view;
        // The view is shown because clearing hides it, which the checks below depend on.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        {
            QString question;
            // Each responder sits in its own block, so it stops answering before the next
            // clearClicked.
            modaltest::ModalResponder<QMessageBox> no([&](QMessageBox* box) {
                question = box->text();
                modaltest::ButtonWithText(box, QStringLiteral("Nein"))->click();
            });
            view.clearClicked();
            QCOMPARE(question, QStringLiteral("Wollen Sie alle History Einträge endgültig löschen?"));
        }
        QVERIFY(QFile::exists(entry));
        QVERIFY(view.isVisible());
        {
            modaltest::ModalResponder<QMessageBox> yes(
                [](QMessageBox* box) { modaltest::ButtonWithText(box, QStringLiteral("Ja"))->click(); });
            view.clearClicked();
        }
        // Answering "Ja" deletes both the entry and its thumbnail, hides the view, leaves no
        // chosen entry and drops the frame timer.
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!QFile::exists(CHistoryStore::ThumbnailFile(entry)));
        QVERIFY(!view.isVisible());
        QVERIFY(view.ChosenEntry().isEmpty());
        QVERIFY(!view.FrameTimer());
        // Reopened: both counts 0.
        view.resetData();
        QCOMPARE(view.ImageButton()->text(), QStringLiteral("Bilder (0)"));
        QCOMPARE(view.ProjectButton()->text(), QStringLiteral("Projekte (0)"));
    }

    void navigationTable()
    {
        SHistory h;
        for (int i = 0; i < 6; ++i)
            h.Images({i}, 0);
        View view;
        view.resetData();
        // calcView has to run once first; until then presses in the scrub-bar zone have nothing to
        // hit.
        view.calcView();  // places the scrub-bar zone
        struct SCase {
            const char* name;
            float from;
            std::function<void(View&)> act;
            float want;
        };
        // Six entries, so the last index is 5. toPrev and toNext snap to the neighbouring whole
        // index, so from 0.3 toPrev goes to 0 and from 2 it goes to 1. A page here is 3 entries. A
        // 350 px drag moves 1.5 entries. Scrubbing maps x from 0 to 1440 onto 0 to 5. A press at
        // int(0.96 x 720) - 11 = 680 is outside the zone, and the wheel leaves the target alone.
        const SCase cases[] = {
            {"toPrev from 0.3", 0.3f, [](View& v) { v.toPrev(); }, 0.0f},
            {"toPrev from 2", 2.0f, [](View& v) { v.toPrev(); }, 1.0f},
            {"toNext from 2.5", 2.5f, [](View& v) { v.toNext(); }, 3.0f},
            {"nextPage stops at the end", 4.0f, [](View& v) { v.nextPage(); }, 5.0f},
            {"previousPage", 4.0f, [](View& v) { v.previousPage(); }, 1.0f},
            {"toStart", 3.0f, [](View& v) { v.toStart(); }, 0.0f},
            {"toEnd", 1.0f, [](View& v) { v.toEnd(); }, 5.0f},
            {"drag 350 px left", 1.0f, [](View& v) { v.cursorDrag(350, 9); }, 2.5f},
            {"scrub far right", 1.0f, [](View& v) { v.mousePressed(1440, 700); }, 5.0f},
            {"scrub middle", 1.0f, [](View& v) { v.mousePressed(720, 700); }, 2.5f},
            {"just above the zone", 1.0f, [](View& v) { v.mousePressed(1440, int(0.96f * 720) - 11); }, 1.0f},
            {"wheel", 1.0f, [](View& v) { v.wheelZoom(120); }, 1.0f},
        };
        for (const SCase& c : cases) {
            view.SetPositions(View::eIMAGES, c.from, c.from);
            c.act(view);
            // On failure the message shows the case name and the target actually reached.
            QVERIFY2(view.TargetPosition(View::eIMAGES) == c.want,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name)).arg(view.TargetPosition(View::eIMAGES))));
        }

        // A drag stops the sweep; the keys do not, and the sweep sets the target again.
        view.AutomaticButton()->setChecked(true);
        // A key step leaves the automatic sweep running.
        view.toNext();
        QVERIFY(view.AutomaticButton()->isChecked());
        // With the sweep on, calcView sets the target itself, here to almost the last entry.
        view.SetFramePeriod(30.0f);
        view.calcView();
        QVERIFY(view.TargetPosition(View::eIMAGES) > 4.9f);  // phase 0.01: the newest entry
        view.cursorDrag(10, 0);
        QVERIFY(!view.AutomaticButton()->isChecked());
        view.AutomaticButton()->setChecked(true);
        // Only a press inside the scrub zone would count as taking over from the sweep.
        view.mousePressed(10, 10);  // outside the zone: the sweep goes on
        QVERIFY(view.AutomaticButton()->isChecked());
    }

    void glideAndSweepPerFramePeriod()
    {
        SHistory h;
        for (int i = 0; i < 5; ++i)
            h.Images({i}, 0);
        View view;
        view.resetData();
        struct SCase {
            float period, from, target, want;
        };
        // A tenth of the distance per 30 ms.
        for (const SCase& c : {SCase{30.0f, 0.0f, 4.0f, 0.4f}, SCase{60.0f, 4.0f, 0.0f, 3.2f},
                               SCase{16.66f, 2.0f, 2.0f, 2.0f}}) {
            // The glide is linear in the frame period. 30 ms covers a tenth of the 4-entry
            // distance, giving 0.4. 60 ms covers two tenths, so 4 - 0.8 = 3.2, not a compounded
            // step. When the position equals the target nothing moves.
            view.SetPositions(View::eIMAGES, c.from, c.target);
            view.SetFramePeriod(c.period);
            view.calcView();
            QVERIFY2(std::fabs(view.ShownPosition(View::eIMAGES) - c.want) < 1e-5f,
                     qPrintable(QString::number(view.ShownPosition(View::eIMAGES))));
        }
        struct SStep {
            float measured, period;
        };
        // Measured periods are rounded up to fixed steps of 16.66, 33.33, 50, 66.66 and 100 ms;
        // the sampled values put the boundaries at 16, 32, 49 and 65, and anything from 65 up
        // gives 100.
        for (const SStep& s : {SStep{0.0f, 16.66f}, SStep{15.9f, 16.66f}, SStep{16.0f, 33.33f}, SStep{31.9f, 33.33f},
                               SStep{32.0f, 50.0f}, SStep{48.9f, 50.0f}, SStep{49.0f, 66.66f}, SStep{64.9f, 66.66f},
                               SStep{65.0f, 100.0f}, SStep{500.0f, 100.0f}})
            QCOMPARE(View::StepFramePeriod(s.measured), s.period);
    }

    void captionsAndDetailLines()
    {
        // The five replaced characters at 49 to 53 are exactly the ones the shortening drops:
        // left(49) ends before them and right(49) starts after them.
        const QString longCaption = QString(103, QLatin1Char('a')).replace(49, 5, QStringLiteral("MIDDL"));
        const QString shortened = View::ShortenCaption(longCaption, 1440);
        QCOMPARE(shortened, longCaption.left(49) + QStringLiteral(" ... ") + longCaption.right(49));
        // At width 1440 a 102-character caption is kept whole, while 103 characters are shortened.
        QCOMPARE(View::ShortenCaption(QString(102, QLatin1Char('b')), 1440), QString(102, QLatin1Char('b')));
        // At width 100 only three characters stay on each side.
        QCOMPARE(View::ShortenCaption(QStringLiteral("abcdefghij"), 100), QStringLiteral("abc ... hij"));

        SHistory h;
        const QString three = h.Images({0, 1, 2}, 0);
        View view;
        view.resetData();
        // Each line is a pair of a float value and the text. Index 0 of a list of 1 reads "Eintrag
        // 1 / 1". The path line names the first image and adds the count of the others. 640 x 480
        // is 307200 pixels, shown as 0.31 megapixel.
        const auto lines = view.DetailLines(three, 0, 1);
        QStringList texts;
        for (const auto& line : lines)
            texts << line.second;
        QCOMPARE(texts.value(0), QStringLiteral("Eintrag 1 / 1"));
        QCOMPARE(texts.value(1), shot(0) + QStringLiteral(" (+2)"));
        QCOMPARE(texts.value(2), QStringLiteral("Auflösung: 640 x 480  - 0.31 Megapixel"));
        QCOMPARE(texts.value(3), QStringLiteral("Focus-Stack mit 3 Bildern"));
        QCOMPARE(texts.value(4), QStringLiteral("Kameradaten: Testkamera"));
        QVERIFY(texts.value(5).startsWith(QStringLiteral("Hinzugefügt: ")));
        QCOMPARE(lines[3].first, 0.18f);
        // Picture files are named image_ followed by the entry number zero-padded to nine digits,
        // in the store's folder.
        QCOMPARE(View::PicturePath(h.store.EntryFile(7)), h.store.Folder() + QStringLiteral("image_000000007.png"));
    }

    void pictureCacheReusesSlotsInOrder()
    {
        View view;
        // Each new path takes the next slot, even when its file is missing.
        for (int i = 0; i < View::CACHE_SLOTS; ++i)
            QCOMPARE(view.AddImageToCache(QStringLiteral("/missing/%1.png").arg(i)), i);
        // A path already cached gives back its slot without loading the file again.
        QCOMPARE(view.AddImageToCache(QStringLiteral("/missing/7.png")), 7);  // found, not loaded
        // Once the cache is full, new paths reuse slots in order starting from 0, so 0.png is
        // pushed out and, added again, takes slot 3.
        QCOMPARE(view.AddImageToCache(QStringLiteral("/missing/a.png")), 0);
        QCOMPARE(view.AddImageToCache(QStringLiteral("/missing/b.png")), 1);
        QCOMPARE(view.AddImageToCache(QStringLiteral("/missing/c.png")), 2);
        QCOMPARE(view.GetImageCacheIndex(QStringLiteral("/missing/0.png")), -1);  // pushed out
        QCOMPARE(view.AddImageToCache(QStringLiteral("/missing/0.png")), 3);
        // A missing file is cached as a null image.
        QVERIFY(view.CachedImage(3).isNull());
        view.ClearImageCache();
        QCOMPARE(view.GetImageCacheIndex(QStringLiteral("/missing/b.png")), -1);
        // After clearing, slots start again at 0, and a real file loads as a non-null image.
        QCOMPARE(view.AddImageToCache(QString::fromUtf8(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg")), 0);
        QVERIFY(!view.CachedImage(0).isNull());
    }

    void hoverAndDoubleClickChoose()
    {
        SHistory h;
        const QString first = h.Images({0}, 0);
        const QString second = h.Images({1}, 0);
        const QString damaged = h.Images({2}, 0, false);
        // A thumbnail file whose content cannot be loaded as a picture, next to the missing entry
        // that has no thumbnail at all.
        QFile broken(CHistoryStore::ThumbnailFile(damaged));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\x89PNG\r\n\x1a\n this is no picture");
        broken.close();
        const QString missing = h.Images({3}, 0, false);
        const QString last = h.Images({5}, 0);
        View view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.FrameTimer());
        // With the timer stopped, only the explicit calcView calls below draw and update the
        // hover.
        view.FrameTimer()->stop();
        // The middle picture (258 x 193 at scale 1.24) spans x 560 .. 880, its right
        // neighbour x 924 .. 1208; both reach down to y 456 or lower.
        const int y = 432;
        // The position chooses which entry sits in the middle; the mouse point is set directly on
        // the strip area and read by calcView.
        struct SCase {
            float position;
            int x, y;
            QString hovered;
        };
        // The x values hit the middle picture (560 to 880), the gap up to 924, and the right
        // neighbour; positions 2 and 3 centre the damaged and the missing entries.
        const SCase cases[] = {
            {0.0f, 720, y, first},
            {0.0f, 1000, y, second},
            {0.0f, 900, y, QString()},  // between two pictures
            {0.0f, 720, 700, QString()},  // below them
            {2.0f, 720, y, QString()},  // damaged thumbnail: not drawn, not hoverable
            {3.0f, 720, y, QString()},  // missing thumbnail
            {4.0f, 720, y, last},
        };
        for (const SCase& c : cases) {
            view.SetPositions(View::eIMAGES, c.position, c.position);
            view.StripArea()->m_CurrentMousePos = QPoint(c.x, c.y);
            view.calcView();
            QVERIFY2(view.HoveredEntry() == c.hovered,
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(c.position).arg(c.x).arg(c.y)));
        }
        // The damaged picture is in the cache as a null picture: it is not loaded again.
        const int slot = view.GetImageCacheIndex(View::PicturePath(damaged));
        // The damaged picture holds a slot, so later frames find it instead of reading the file
        // again.
        QVERIFY(slot >= 0);
        QVERIFY(view.CachedImage(slot).isNull());
        // Between pictures a double-click leaves the window open.
        view.SetPositions(View::eIMAGES, 0.0f, 0.0f);
        // x 900 lies in the gap, so nothing is hovered and the double click has no entry to
        // choose.
        view.StripArea()->m_CurrentMousePos = QPoint(900, y);
        view.calcView();
        emit view.StripArea()->doubleClick();
        QVERIFY(view.isVisible());
        QVERIFY(view.ChosenEntry().isEmpty());
        view.SetPositions(View::eIMAGES, 4.0f, 4.0f);
        view.StripArea()->m_CurrentMousePos = QPoint(720, y);
        view.calcView();
        // The caption is the hovered entry's image path.
        QCOMPARE(view.Caption(), shot(5));
        view.AutomaticButton()->setChecked(true);
        // Choosing an entry hides the view, stores the entry, turns off the sweep and frees the
        // frame timer.
        emit view.StripArea()->doubleClick();
        QVERIFY(!view.isVisible());
        QCOMPARE(view.ChosenEntry(), last);
        QVERIFY(!view.AutomaticButton()->isChecked());
        QVERIFY(!view.FrameTimer());
        Q_UNUSED(missing);
    }

    void emptyListShowsItsText()
    {
        SHistory h;
        View view;
        view.resetData();
        view.calcView();
        QVERIFY(view.HoveredEntry().isEmpty());
        // An empty list reports -1 as its last index.
        QCOMPARE(view.LastIndex(View::eIMAGES), -1.0f);
        const QImage frame = view.StripLabel()->pixmap().toImage();
        // Even without entries, the strip pixmap is drawn at full size.
        QCOMPARE(frame.size(), QSize(1440, 720));
        // The white text on the middle row.
        bool white = false;
        // The middle tenth of the height is searched for a pixel with red and green above 200,
        // which the white empty-list text provides.
        for (int x = 0; x < 1440 && !white; ++x)
            for (int y = int(0.45 * 720); y < int(0.55 * 720) && !white; ++y)
                white = qRed(frame.pixel(x, y)) > 200 && qGreen(frame.pixel(x, y)) > 200;
        QVERIFY(white);
    }
};

NEVKO_REGISTER_QTEST(HistoryViewTest)
#include "hdrhistoryview_test.moc"
