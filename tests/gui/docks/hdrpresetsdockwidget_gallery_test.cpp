// The presets dock's gallery with a fake folder dialog, a fixed clock and a recorded browser:
// the pictures it writes (the fused one, then one per shown preset), the tables of the page,
// the folder and page names from the category, the camera line, presets whose names are
// hostile to paths and HTML, Escape with "Ja", and failed picture and page writes.
#include <QDirIterator>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "model/exposure.h"
#include "model/imagefileoutput.h"
#include "platform/desktop.h"
#include "test_registry.h"
#include "tests/gui/presetsdocktestsupport.h"

using namespace presetstest;

namespace {

// The dock's fake host with the gallery's services: the chosen folder, the fused and the
// shown picture, the master exposure, the real image writer (with an injected failure and a
// hook after each picture), a page writer that can fail, and a fixed clock.
struct SGalleryHost : FakeHost {
    QString folder;
    const CExposure* master = nullptr;
    mutable std::vector<unsigned short> picture = std::vector<unsigned short>(16 * 12 * 3, 30000);
    bool previewMode = true;
    int toggles = 0;
    int recovered = 0;
    bool failPage = false;
    std::function<void(const QString&)> afterPicture;

    QString AskFolder(QWidget*, const QString&, const QString&) override { return folder; }
    const unsigned short* HDRBuffer(int* width, int* height) const override
    {
        *width = 16;
        *height = 12;
        return picture.data();
    }
    const unsigned short* ResultBuffer(int* width, int* height) const override { return HDRBuffer(width, height); }
    const CExposure* MasterExposure() const override { return master; }
    bool SaveImage(const QString& path, const unsigned short* p, int width, int height) override
    {
        const bool written = IPresetsDockHost::SaveImage(path, p, width, height);
        if (afterPicture)
            afterPicture(path);
        return written;
    }
    bool WriteFile(const QString& path, const QByteArray& bytes) override
    {
        return !failPage && IPresetsDockHost::WriteFile(path, bytes);
    }
    QDateTime Now() const override { return QDateTime(QDate(2026, 12, 16), QTime(8, 30, 5)); }
    bool PreviewMode() const override { return previewMode; }
    void TogglePreviewMode() override
    {
        previewMode = !previewMode;
        ++toggles;
    }
    void RecoverImagePosition() override { ++recovered; }
};

// A dock over user presets with the given names, the gallery host installed, the chosen
// folder a temporary one and the browser recorded.
struct SGallery {
    Folders folders;
    QTemporaryDir target;
    std::unique_ptr<Dock> dock;
    SGalleryHost host;
    QStringList opened;
    explicit SGallery(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            WritePreset(folders.User() + QString("nevkopp_vu_%1.ini").arg(i + 1, 6, 10, QLatin1Char('0')), 10 + i,
                        names[i], "user");
        dock = std::make_unique<Dock>(folders);
        (*dock)->SetHost(&host);
        host.folder = target.path();
        nevko::platform::setOpenUrlRecorder([this](const QString& url) {
            opened << url;
            return true;
        });
        RZ_UI_SetKeyPressedMode(0);
    }
    ~SGallery()
    {
        nevko::platform::setOpenUrlRecorder({});
        SetImageWriteFailureHook(nullptr);
        RZ_UI_SetKeyPressedMode(0);
    }
    // The gallery folder of the fixed clock.
    QString Gallery() const { return target.path() + "/VERSION_NAME Nevko Gallery 20261216_083005/"; }
    QByteArray Page(const QString& category) const
    {
        QFile file(Gallery() + category + ".html");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file below the chosen folder, relative to it.
    QStringList Files() const
    {
        QStringList files;
        QDirIterator it(target.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(target.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

// The distinct link targets of a page (hrefs and srcs), decoded.
QStringList Links(const QByteArray& page)
{
    QStringList links;
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    auto it = link.globalMatch(QString::fromUtf8(page));
    while (it.hasNext()) {
        const QString target = QUrl::fromPercentEncoding(it.next().captured(1).toUtf8());
        if (!links.contains(target))
            links << target;
    }
    return links;
}

}  // namespace

class HDRPresetsDockWidgetGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    // Three shown presets of four: pictures 000 (the fused one) to 003 and one table of
    // four cells; every link names a written file; the selection, the preview mode and the
    // view come back; the browser is asked once with the page.
    void threeShownPresetsMakeOneTable()
    {
        SGallery g({"Eins", "Zwei", "Drei", "Vier"});
        g.dock->tile(2)->m_bFilterVisible = false;
        (*g.dock)->LabelClicked(g.dock->tile(1));
        g.host.previewMode = false;
        g.host.security = true;
        g.host.yes = true;  // preview size: "Ja"
        (*g.dock)->galleryButtonClicked();

        const QString c = (*g.dock)->GetActiveCategoryName();
        QVERIFY(c.size() >= 2);
        const QString images = "VERSION_NAME Nevko Gallery 20261216_083005/images/" + c + "/";
        QCOMPARE(g.Files(), QStringList({"VERSION_NAME Nevko Gallery 20261216_083005/" + c + ".html",
                                         images + "000_Focus Fusion.jpg", images + "001_user Eins.jpg",
                                         images + "002_user Zwei.jpg", images + "003_user Vier.jpg"}));
        QVERIFY(!QImage(g.target.path() + "/" + images + "001_user Eins.jpg").isNull());
        const QByteArray page = g.Page(c);
        QCOMPARE(page.count("<table"), 1);
        QCOMPARE(page.count("<td"), 4);
        QVERIFY(page.contains("<title>VERSION_NAME Nevko Arvello - Gallery</title>"));
        QVERIFY(page.contains("<br/> <a href=\"images/" + QUrl::toPercentEncoding(c) + "/001_user%20Eins.jpg\">user Eins</a>"));
        for (const QString& link : Links(page))
            QVERIFY2(QFile::exists(g.Gallery() + link), qPrintable(link));
        QVERIFY(!page.contains("Kamera"));
        QCOMPARE(g.opened, QStringList({QUrl::fromLocalFile(g.Gallery() + c + ".html").toString()}));
        // The tile selected before is applied and highlighted again.
        QCOMPARE(g.dock->window.applied.last(), g.dock->tile(1));
        QVERIFY(g.dock->tile(1)->IsHighlighted());
        QCOMPARE(g.host.questions, 1);
        QCOMPARE(g.host.toggles, 2);  // on for the gallery, off again after it
        QVERIFY(!g.host.previewMode);
        QCOMPARE(g.host.recovered, 1);
        QVERIFY(g.host.events.contains("0406_PresetHtmlGallery"));
    }

    // Five pictures make two tables (four cells, an empty line, one cell); a category name
    // shorter than two characters makes the folder images/gallery/ and the page gallery.html.
    void fivePicturesTwoTablesAndShortCategory()
    {
        SGallery g({"a", "b", "c", "d"});
        for (int i = 0; i < (*g.dock)->FilterButtonCount(); ++i)
            (*g.dock)->FilterButton(i)->setChecked(false);
        QCOMPARE((*g.dock)->GetActiveCategoryName(), QString());
        (*g.dock)->galleryButtonClicked();
        const QByteArray page = g.Page("gallery");
        QVERIFY(!page.isEmpty());
        QCOMPARE(page.count("<table"), 2);
        QCOMPARE(page.count("<td"), 5);
        QVERIFY(page.contains("        </table>\n\n        <table"));
        QVERIFY(page.contains("<h1 align=\"center\">VERSION_NAME Nevko Arvello - Gallery 'gallery'</h1>"));
        QVERIFY(QFile::exists(g.Gallery() + "images/gallery/004_user d.jpg"));
    }

    // The camera line: model and ISO of a real photograph, the ISO alone, and none.
    void cameraLine_data()
    {
        QTest::addColumn<bool>("model");
        QTest::addColumn<int>("iso");
        QTest::addColumn<QString>("line");
        QTest::newRow("model and ISO") << true << -2 << "";
        QTest::newRow("ISO alone") << false << 400 << "    <p align=\"center\">Kamera: ISO 400</p>\n\n";
        QTest::newRow("neither") << false << 0 << "";
    }
    void cameraLine()
    {
        QFETCH(bool, model);
        QFETCH(int, iso);
        QFETCH(QString, line);
        CExposure master;
        if (iso == -2) {
            master.SetFilePath(QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_0.jpg"));
            master.LoadExif();
            if (!QFile::exists(master.m_strFilePath))
                QSKIP("The exposure-room photographs are not available");
            QVERIFY2(master.m_strCameraModel.size() >= 2,
                     qPrintable(QString("model '%1', maker '%2', ISO %3")
                                    .arg(master.m_strCameraModel, master.m_strCameraMaker)
                                    .arg(master.m_iISO)));
            QCOMPARE(master.m_iISO, 200);
            line = "    <p align=\"center\">Kamera: " + master.m_strCameraModel.toHtmlEscaped() + " - ISO 200</p>\n\n";
        } else {
            master.m_strCameraModel = model ? "X" : "";
            master.m_iISO = iso;
        }
        SGallery g({"a"});
        g.host.master = &master;
        (*g.dock)->galleryButtonClicked();
        const QByteArray page = g.Page((*g.dock)->GetActiveCategoryName());
        QVERIFY(page.contains("<body"));
        if (line.isEmpty())
            QVERIFY(!page.contains("Kamera"));
        else
            QVERIFY2(page.contains(line.toUtf8()), page.constData());
    }

    // Names hostile to paths and HTML write nothing outside the images folder, every link
    // names a written file, and no raw markup reaches the page.
    void hostileNamesStayInside()
    {
        SGallery g({"../../x", "a/b", "<script>alert(1)</script>", "\"&'", ".."});
        (*g.dock)->galleryButtonClicked();
        const QString c = (*g.dock)->GetActiveCategoryName();
        const QString images = "VERSION_NAME Nevko Gallery 20261216_083005/images/" + c + "/";
        const QStringList files = g.Files();
        QCOMPARE(files.size(), 7);
        for (const QString& file : files)
            QVERIFY2(file.startsWith(images) || file.endsWith(".html"), qPrintable(file));
        QCOMPARE(QDir(g.target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
        const QByteArray page = g.Page(c);
        QVERIFY(!page.contains("<script"));
        QVERIFY(page.contains("&lt;script&gt;"));
        QVERIFY(page.contains("&quot;&amp;&#39;") || page.contains("&quot;&amp;'"));
        const QStringList links = Links(page);
        QCOMPARE(links.size(), 6);
        for (const QString& link : links)
            QVERIFY2(QFile::exists(g.Gallery() + link) && !link.contains(".."), qPrintable(link));
    }

    // Escape during the loop, then "Ja": the gallery stops after the picture just written,
    // the page lists only what was written, and the selection comes back.
    void escapeThenYesWritesAShorterPage()
    {
        SGallery g({"a", "b", "c", "d", "e"});
        (*g.dock)->LabelClicked(g.dock->tile(4));
        int pictures = 0;
        g.host.afterPicture = [&](const QString&) {
            if (++pictures == 3)  // the fused picture and two presets
                RZ_UI_SetKeyPressedMode(1);
        };
        g.host.yes = true;
        (*g.dock)->galleryButtonClicked();
        QCOMPARE(g.host.questions, 1);
        const QByteArray page = g.Page((*g.dock)->GetActiveCategoryName());
        QCOMPARE(page.count("<td"), 3);
        QCOMPARE(g.Files().size(), 4);
        QCOMPARE(g.dock->window.applied.last(), g.dock->tile(4));
        QVERIFY(g.dock->tile(4)->IsHighlighted());
        QCOMPARE(RZ_UI_GetShowPreviewGenerationMode(), 0);
        QCOMPARE(g.opened.size(), 1);
    }

    // A failed picture or page write is shown, opens nothing and leaves the older page as
    // it was; a cancelled folder dialog writes nothing.
    void failedWritesKeepTheOlderPage()
    {
        SGallery g({"a", "b"});
        (*g.dock)->galleryButtonClicked();
        const QString c = (*g.dock)->GetActiveCategoryName();
        const QByteArray before = g.Page(c);
        QVERIFY(!before.isEmpty());
        QCOMPARE(g.opened.size(), 1);

        // Same second, new content: a picture write fails.
        g.dock->tile(0)->PostProcessing()->SetDisplayName("neu");
        SetImageWriteFailureHook([](const QString& path) { return path.contains("002_"); });
        (*g.dock)->galleryButtonClicked();
        SetImageWriteFailureHook(nullptr);
        QCOMPARE(g.host.messages.size(), 1);
        QCOMPARE(g.opened.size(), 1);
        QCOMPARE(g.Page(c), before);

        g.host.failPage = true;
        (*g.dock)->galleryButtonClicked();
        QCOMPARE(g.host.messages.size(), 2);
        QCOMPARE(g.opened.size(), 1);
        QCOMPARE(g.Page(c), before);

        g.host.folder.clear();
        const QStringList files = g.Files();
        (*g.dock)->galleryButtonClicked();
        QCOMPARE(g.Files(), files);
        QCOMPARE(g.host.events.count("0406_PresetHtmlGallery"), 4);
    }
};

NEVKO_REGISTER_QTEST(HDRPresetsDockWidgetGalleryTest)
#include "hdrpresetsdockwidget_gallery_test.moc"
