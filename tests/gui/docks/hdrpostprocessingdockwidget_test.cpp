// The post-processing dock's frame and catalogue: construction from the real definitions
// with its log, add-on operator files (known kernels, faults, unsafe names), the two
// catalogue lists with their sorting, filters, headers and context menu, the chain
// list's height and activation buttons, and the type switches in a project.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/core/RZ_memory.h"
#include "engine/frame/RZ_queries.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/postprocessing.h"
#include "tests/shared/stdoutcapture.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Add-on slots from a table; files go into a temporary user folder.
struct SAddonHost : IPostProcessingDockHost {
    // Temporary user folder; `UserFolder` returns its path with a trailing slash, and add-on files
    // go under `Addons/xml` inside it. `QTemporaryDir` deletes it when the host is destroyed, so
    // each test gets a fresh folder.
    QTemporaryDir dir;
    // Slot to file name, as returned by `AddonXmlName`; a slot missing from the map yields an
    // empty `QString`.
    QMap<int, QString> names;
    // Slots that `AddonIsValid` reports as usable. `add` fills this unless `isValid` is false, so
    // a slot can have a name and a file yet still be refused.
    QSet<int> valid;
    // The global dock pointer as seen during a name lookup. It lets a test check that the global
    // is already set while add-ons are being read.
    HDRPostProcessingDockWidget* dockDuringRead = nullptr;

    // Creates the nested `Addons/xml` folder up front so that `add` can write its files without
    // creating directories itself.
    SAddonHost() { QDir(dir.path()).mkpath(QStringLiteral("Addons/xml")); }
    QString AddonXmlName(int slot) const override
    {
        // The override is const but has to record state, hence the `const_cast`; the construction
        // test compares the recorded pointer with the dock under test.
        const_cast<SAddonHost*>(this)->dockDuringRead = g_pHDRPostProcessingDockWidget;
        return names.value(slot);
    }
    bool AddonIsValid(int slot) const override { return valid.contains(slot); }
    QString UserFolder() const override { return dir.path() + QLatin1Char('/'); }
    // The name is appended unchecked, so "../x.xml" resolves to `Addons/x.xml` next to the xml
    // folder; the slot-2 case depends on this.
    QString path(const QString& name) const { return dir.path() + QStringLiteral("/Addons/xml/") + name; }
    // Always registers the name, and registers validity only when `isValid` is true. Empty `xml`
    // leaves a named slot with no file on disk (as slot 4 uses it), and a failed open is silently
    // skipped.
    void add(int slot, const QString& name, const QByteArray& xml, bool isValid = true)
    {
        names.insert(slot, name);
        if (isValid)
            valid.insert(slot);
        if (xml.isEmpty())
            return;
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(xml);
    }
};

QByteArray op(const char* kernel, const char* type, const char* extra = "", const char* body = "")
{
    // The kernel string serves as both the kernel and the name attribute, and `extra` is inserted
    // raw into the attribute list. For example, op("A", "color") yields `<operator visible="1"
    // kernel="A" name="A" type="color" ></operator>`.
    return QByteArray("<operator visible=\"1\" kernel=\"") + kernel + "\" name=\"" + kernel +
           "\" type=\"" + type + "\" " + extra + ">" + body + "</operator>";
}

// Wraps the operator elements in the `operators` root element that every add-on file uses here.
QByteArray file(const QByteArray& ops)
{
    return "<operators>" + ops + "</operators>";
}

// The labels of the dock's own " <n> ms - label" lines, in order.
QStringList stepLabels(const QString& log)
{
    QStringList labels;
    // Static so the pattern is compiled only once. Only step lines match; summary lines such as "
    // init …" start with a word rather than digits and are skipped.
    static const QRegularExpression line(QStringLiteral("^ \\d+ ms - (.*)$"));
    for (const QString& l : log.split(QLatin1Char('\n'))) {
        // Trimming and then prepending one space makes the match independent of the original
        // indentation. For example, "   12 ms - Clear Data" becomes " 12 ms - Clear Data", which
        // captures "Clear Data".
        const auto m = line.match(l.trimmed().prepend(QLatin1Char(' ')));
        if (m.hasMatch())
            labels << m.captured(1);
    }
    return labels;
}

QStringList shownTexts(const QListWidget* list)
{
    // Collects the texts of items that are not hidden, in row order; the filter tests count or
    // compare these.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            texts << list->item(i)->text();
    return texts;
}

int kernelCount(const Dock& dock, const QString& kernel)
{
    // Counts catalogue entries with this kernel name, so a test can see whether an add-on
    // duplicated a built-in kernel.
    return int(std::count_if(dock.Catalogue().begin(), dock.Catalogue().end(),
                             [&](const SOperator& o) { return o.sKernelName == kernel; }));
}

const SOperator& templateOf(const Dock& dock, const QListWidgetItem* item)
{
    // Maps a list item back to its catalogue entry through the id stored under `Qt::UserRole`. An
    // unknown id maps to entry 0, because of the fallback checked in the construction test.
    return dock.Catalogue()[dock.FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())];
}

// Filled by `recordMenu` in place of a real popup, so tests can inspect the actions a menu would
// have shown without blocking.
QList<QAction*> s_MenuActions;
// Counts runner calls, so a test can tell when no menu was built at all.
int s_MenuRuns = 0;
void recordMenu(const QList<QAction*>& actions)
{
    s_MenuActions = actions;
    ++s_MenuRuns;
}

void rightClick(QListWidget* list, QPoint pos)
{
    // The position is passed in viewport coordinates together with its global equivalent.
    // `sendEvent` delivers synchronously, so the menu runner has already run when this returns.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(list->viewport(), &event);
}

}  // namespace

// Each test builds its own dock, so the global dock pointer and the list contents never carry over
// between tests; the static menu runner and the texture flags are reset explicitly where they are
// used.
class PPDockFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void constructionFromTheRealDefinitions()
    {
        SAddonHost host;
        testshared::StdoutCapture capture;
        // The host has no names, so no add-on file is read. The dock still asks for names, which
        // is how `dockDuringRead` gets set.
        Dock dock(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host);
        const QString log = capture.text();

        QCOMPARE(g_pHDRPostProcessingDockWidget, &dock);
        QCOMPARE(host.dockDuringRead, &dock);
        // Catalogue, list items and stacked pages must agree one to one; 72 is the number of
        // built-in operators.
        QCOMPARE(dock.Catalogue().size(), 72);
        QCOMPARE(dock.CatalogueItems().size(), 72);
        QCOMPARE(dock.PageStack()->count(), 72);
        QCOMPARE(dock.PageCount(), 72);
        QCOMPARE(dock.Catalogue().first().sKernelName, QStringLiteral("RZ_calcPixelTMfattal"));
        QCOMPARE(dock.Catalogue().last().sKernelName, QStringLiteral("RZ_calcPixel3ddof"));
        QCOMPARE(dock.TypeList(), QStringList({"tonemapping", "mask", "enhance", "geometry",
                                               "exposure", "color", "smooth", "artwork"}));
        QCOMPARE(dock.LoadedKernels().size(), 72);
        for (int i = 0; i < 72; ++i) {
            QListWidgetItem* item = dock.CatalogueItems()[i];
            QCOMPARE(item->data(Qt::UserRole).toUInt(), dock.Catalogue()[i].uiHash);
            QCOMPARE(item->text(), dock.Catalogue()[i].sDisplayName);
            // Each item's background takes the colour of its operator type from the shared
            // palette, and the palette colour carries alpha 28, which is checked separately.
            QCOMPARE(item->background().color(), Dock::s_PPOperatorColors[dock.Catalogue()[i].eType]);
            QCOMPARE(item->background().color().alpha(), 28);
        }
        QVERIFY(dock.IsKernelInWidgetList(QStringLiteral("RZ_calcPixelVignette")));
        QVERIFY(!dock.IsKernelInWidgetList(QStringLiteral("RZ_calcPixelNothing")));
        // An unknown id falls back to index 0 rather than signalling failure, so callers cannot
        // tell a miss from the first entry.
        QCOMPARE(dock.FindOperatorListItemIdx(0xdeadbeefu), 0);  // unknown id: the first

        // Members set up by the constructor.
        for (int i = 0; i < 256; ++i)
            QCOMPARE(dock.GeometryClipboard()[i], 0.0f);
        // Constructor defaults: structure values start at 1.0 for every type and corner, and the
        // optimizer values start at 0.5; the 256 geometry clipboard floats above start at zero.
        for (int t = 0; t < Dock::kStructureTypes; ++t)
            for (int i = 0; i < 4; ++i)
                QCOMPARE(dock.StructureValue(t, i), 1.0f);
        for (int k = 0; k < Dock::kOptimizerKinds; ++k)
            QCOMPARE(dock.OptimizerValue(k), 0.5f);
        QVERIFY(!dock.CurrentPostProcessing());
        // The custom title bar is 10 px narrower than the dock's fixed width.
        QCOMPARE(dock.titleBarWidget()->width(), Dock::kDockWidth - 10);
        QVBoxLayout* layout = dock.ContentLayout();
        QCOMPARE(layout->spacing(), 19);
        QCOMPARE(layout->contentsMargins(), QMargins(9, 11, 7, 11));
        // The page stack must stay the last widget in the content layout, below every group box.
        QCOMPARE(layout->itemAt(layout->count() - 1)->widget(), dock.PageStack());

        // Every step logged in order, the reader's summary in between.
        const QStringList expected = {
            "Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeExportArea",
            "InitializeRadarLabel", "InitializePointOfInterestArea", "InitializeFusionProfileArea",
            "InitializeHDRAlgorithmArea", "InitializeExpertInfoArea", "InitializeSCAArea",
            "InitializeTonemappingPostprocessList", "InitializeGreyConversion", "InitializeFilmtypes",
            "InitializeMultipleTonemapping", "InitializeStructureDetection", "InitializeOptimizerArea",
            "InitializeColorTones", "InitializeGrainEngine", "InitializeSelectivePainter",
            "InitializeStencilPainter", "InitializeWebAnimArea", "InitializeVRMLExportArea",
            "InitializeFilterStack", "AddEffectsToStackedWidget", "Addons AddEffectsToStackedWidget",
            "AddEffectsToListWidgets", "RecalcExpertInfoArea", "updateListHeader",
            "SetDynamicStyleSheets", "ResetAllFilterButtons", "SetupDockWidgetByMode"};
        // The step labels must appear in exactly this order. Adding, removing or reordering an
        // initialisation step in the dock changes this list.
        QCOMPARE(stepLabels(log), expected);
        // The millisecond values vary between runs, so only the counts in parentheses are pinned
        // exactly.
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("\n init    \\d+ ms \\(252\\)"))));
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("\n base    \\d+ ms \\(72\\)"))));
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("\n eSLIDER \\d+ ms \\(203\\)"))));
        // The reader's summary (" total   ") is printed before the step that fills the stacked
        // widget, which places it between the logged steps.
        QVERIFY(log.indexOf(QStringLiteral(" total   ")) < log.indexOf(QStringLiteral(" ms - AddEffectsToStackedWidget")));
        QVERIFY(!log.contains(QStringLiteral("Addon XML ")));
    }

    void addonDefinitions()
    {
        // Texture-needed flags are global state, so they are cleared before this test and again at
        // its end, keeping it independent of test order.
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
        SAddonHost host;
        // Slot 0: a known kernel (with a texture slider) and a new one.
        host.add(0, QStringLiteral("known.xml"),
                 file(op("RZ_calcPixelTMfattal", "exposure", "",
                         "<slider visible=\"1\" hastexture=\"1\" min=\"950\" max=\"951\"/>") +
                      op("AddonNew", "color", "",
                         "<slider visible=\"0\" hastexture=\"1\" min=\"900\" max=\"917\"/>")));
        // Slot 1: malformed after its first operator.
        host.add(1, QStringLiteral("broken.xml"),
                 "<operators>" + op("AddonBroken", "smooth") + "<operator visible=\"1\"");
        // Slot 2: a name that leaves the add-on folder.
        host.add(2, QStringLiteral("../x.xml"), file(op("AddonEscaped", "color")));
        // `add` already wrote this file through the "../" name; it is written again here so that a
        // file certainly exists outside the xml folder. `AddonEscaped` must still stay out of the
        // catalogue.
        QFile escaped(host.dir.path() + QStringLiteral("/Addons/x.xml"));
        QVERIFY(escaped.open(QIODevice::WriteOnly));
        escaped.write(file(op("AddonEscaped", "color")));
        escaped.close();
        // Slot 3: not valid; slot 4: valid without a file; slot 5: the version rules.
        host.add(3, QStringLiteral("invalid.xml"), file(op("AddonInvalid", "color")), false);
        // A valid slot whose file does not exist; the log must not mention it.
        host.add(4, QStringLiteral("missing.xml"), QByteArray());
        // The content written by `add` is overwritten just below, adding a third operator whose
        // `visible` attribute is "true" instead of "1".
        host.add(5, QStringLiteral("versions.xml"),
                 file(op("AddonV3", "color", "version=\"3\"") + op("AddonV4", "color", "version=\"4\"")) +
                     QByteArray());
        {
            QFile v(host.path(QStringLiteral("versions.xml")));
            QVERIFY(v.open(QIODevice::WriteOnly));
            v.write(file(op("AddonV3", "color", "version=\"3\"") + op("AddonV4", "color", "version=\"4\"") +
                         "<operator visible=\"true\" kernel=\"AddonTrue\" type=\"color\"/>"));
        }

        testshared::StdoutCapture capture;
        // Construction reads the add-on slots, with stdout captured for the log checks.
        Dock dock(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host);
        const QString log = capture.text();

        QStringList added;
        for (int i = 72; i < dock.Catalogue().size(); ++i)
            added << dock.Catalogue()[i].sKernelName;
        // New kernels are appended after the 72 built-ins, in slot order and then file order.
        // `AddonBroken` is kept although its file is malformed after it, while `AddonEscaped`,
        // `AddonInvalid`, `AddonV4` and `AddonTrue` are absent.
        QCOMPARE(added, QStringList({"AddonNew", "AddonBroken", "AddonV3"}));
        // A known kernel in an add-on file is not appended a second time.
        QCOMPARE(kernelCount(dock, QStringLiteral("RZ_calcPixelTMfattal")), 1);
        // The known kernel keeps its built-in type 0, even though the add-on declared it as
        // "exposure".
        QCOMPARE(dock.Catalogue().first().eType, 0);
        // 72 built-ins plus 3 appended operators give 75 pages.
        QCOMPARE(dock.PageStack()->count(), 75);
        QCOMPARE(dock.PageCount(), 75);
        // The known kernel's texture slots stay free; the hidden new slider flags 18.
        QCOMPARE(RZ_UI_GetTextureNeeded(950), 0);
        // The texture slider on the known kernel (slots 950–951) is ignored along with the rest of
        // that definition.
        QCOMPARE(RZ_UI_GetTextureNeeded(951), 0);
        int flagged = 0;
        for (int slot = 900; slot <= 917; ++slot)
            flagged += RZ_UI_GetTextureNeeded(slot);
        // The inclusive range 900..917 covers 18 slots, and the sum is 18, even though that slider
        // is declared invisible.
        QCOMPARE(flagged, 18);
        // The add-on types follow in the type list; the colour type existed already.
        QCOMPARE(dock.TypeList().size(), 8);

        // A successful add-on file is logged with its full path.
        QVERIFY(log.contains(QStringLiteral("Addon XML ") + host.path(QStringLiteral("known.xml")) +
                             QStringLiteral(" successful")));
        QVERIFY(log.contains(QStringLiteral("ERROR in ") + host.path(QStringLiteral("broken.xml")) +
                             QStringLiteral(": ")));
        // The parse error for the malformed file carries a line and column position.
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("broken\\.xml: .* at line \\d+ column \\d+"))));
        // The escaping name is mentioned in the log even though its operator is not loaded.
        QVERIFY(log.contains(QStringLiteral("../x.xml")));
        // The invalid slot is skipped before any file access, so its name never appears in the
        // log.
        QVERIFY(!log.contains(QStringLiteral("invalid.xml")));
        QVERIFY(!log.contains(QStringLiteral("missing.xml")));
        // The add-on step is logged once, however many slots are read.
        QCOMPARE(log.count(QStringLiteral(" ms - Addons AddEffectsToStackedWidget")), 1);
        // Resets the global texture flags so later tests start clean.
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
    }

    void listsAreGroupedAndSorted()
    {
        Dock dock(QStringLiteral("Expertenmodus"));
        // Only catalogue entry 0 (type 0) goes to the tone-mapping list; the other 71 go to the
        // post-processing list.
        QCOMPARE(dock.TonemappingList()->count(), 1);
        QCOMPARE(dock.TonemappingList()->item(0)->text(), dock.Catalogue()[0].sDisplayName);
        QListWidget* list = dock.PostProcessList();
        QCOMPARE(list->count(), 71);
        QCOMPARE(dock.PostProcessGroup()->TitleLabel()->text(),
                 QStringLiteral("Post-Processing Filter (71/71)"));
        // The tone-mapping group is hidden in this mode.
        QVERIFY(dock.TonemappingGroup()->isHidden());
        // Grouped by type in the order of first appearance, each group sorted.
        const int typeOrder[7] = {7, 1, 2, 3, 4, 5, 6};
        // `group` only moves forward, so a type that reappears after a later type runs it past 7
        // and fails. For types 7, 7, 1, group stays at 0, then advances to 1.
        int group = 0;
        for (int i = 0; i < list->count(); ++i) {
            const int type = templateOf(dock, list->item(i)).eType;
            while (group < 7 && typeOrder[group] != type)
                ++group;
            QVERIFY2(group < 7, qPrintable(list->item(i)->text()));
            // Within one type, adjacent items must never be in strictly descending order under the
            // dock's comparison.
            if (i > 0 && templateOf(dock, list->item(i - 1)).eType == type)
                QVERIFY(!Dock::caseInsensitiveLessThan(list->item(i)->text(), list->item(i - 1)->text()));
        }
        // The first item is the alphabetically first entry of type 7, the first group.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Maske - Details"));
    }

    void caseInsensitiveOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        // "apfel" sorts before "Birne" once case is ignored, even though lowercase 'a' has a
        // higher code than 'B'.
        QTest::newRow("case") << "apfel" << "Birne" << true;
        QTest::newRow("case reversed") << "Birne" << "apfel" << false;
        // Strings that are equal apart from case are not less in either direction, so the
        // comparison is a strict ordering.
        QTest::newRow("equal but case") << "Aura" << "aura" << false;
        // The test expects "Ö" not to sort before "Z".
        QTest::newRow("umlaut after z") << QString::fromUtf8("Ölbild") << "Zebra" << false;
        // A proper prefix sorts before the longer string, regardless of case.
        QTest::newRow("prefix") << "Farb" << "farbton" << true;
    }
    void caseInsensitiveOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(Dock::caseInsensitiveLessThan(a, b), less);
    }

    void searchAndTypeFilters()
    {
        Dock dock(QStringLiteral("Expertenmodus"));
        QListWidget* list = dock.PostProcessList();
        // The header shows the count of shown items over the total; 71 is the size of the
        // post-processing list.
        const QString header = QStringLiteral("Post-Processing Filter (%1/71)");
        // Start state: types 1..7 on, panorama off, all importance levels.
        for (int t = 1; t <= 7; ++t)
            QVERIFY(dock.FilterButton(t)->isChecked());
        // The panorama switch is off at start while all seven type switches are on.
        QVERIFY(!dock.FilterButton(Dock::kFilterPanorama)->isChecked());
        QVERIFY(dock.ImportanceButton(0)->isChecked());
        QVERIFY(dock.TMImportanceButton(1)->isChecked());
        // Type 0 is tone mapping and has no visible switch in this list.
        QVERIFY(dock.FilterButton(0)->isHidden());

        // Search ignores case, including the umlaut: "SCHÄRFEN" matches exactly these two display
        // texts.
        dock.SearchField()->setText(QString::fromUtf8("SCHÄRFEN"));
        QCOMPARE(shownTexts(list), QStringList({QString::fromUtf8("Schärfen"),
                                                QString::fromUtf8("Schärfen Luminance (HD)")}));
        // A kernel-name fragment matches no display text, so all items are hidden (0/71).
        dock.SearchField()->setText(QStringLiteral("calcPixel"));
        QCOMPARE(dock.PostProcessGroup()->TitleLabel()->text(), header.arg(0));
        dock.SearchField()->clear();
        QCOMPARE(dock.PostProcessGroup()->TitleLabel()->text(), header.arg(71));

        // One type off, then all off and on; the panorama switch is never touched.
        dock.FilterButton(7)->click();
        // Switching type 7 off hides its 9 items, leaving 62 shown.
        QCOMPARE(shownTexts(list).size(), 62);
        // "None" switches every type off, so nothing is shown.
        dock.FilterButton(Dock::kFilterNone)->click();
        QCOMPARE(dock.PostProcessGroup()->TitleLabel()->text(), header.arg(0));
        dock.FilterButton(Dock::kFilterPanorama)->click();
        dock.FilterButton(Dock::kFilterAll)->click();
        QVERIFY(dock.FilterButton(Dock::kFilterPanorama)->isChecked());
        // `findItems` with an empty string and `MatchContains` returns every item, hidden ones
        // included.
        for (QListWidgetItem* item : list->findItems(QString(), Qt::MatchContains))
            QCOMPARE(item->isHidden(), !templateOf(dock, item).bPanorama);
        // With panorama on, only operators flagged for panorama stay shown; 20 of the 71 lack the
        // flag, leaving 51.
        QCOMPARE(shownTexts(list).size(), 71 - 20);
        // Neither "None" nor "All" changes the panorama switch; only its own click does, as the
        // next lines show.
        dock.FilterButton(Dock::kFilterNone)->click();
        QVERIFY(dock.FilterButton(Dock::kFilterPanorama)->isChecked());
        dock.FilterButton(Dock::kFilterPanorama)->click();
        // The reset restores all 71 items, including clearing the search and importance filters it
        // affects.
        dock.ResetAllFilterButtons();
        QCOMPARE(dock.PostProcessGroup()->TitleLabel()->text(), header.arg(71));
    }

    void importanceFilters()
    {
        Dock dock(QStringLiteral("Expertenmodus"));
        QListWidget* list = dock.PostProcessList();
        // Importance levels 0..3 are counted per item so that each level's button can be checked
        // against its count.
        int byLevel[4] = {};
        for (int i = 0; i < list->count(); ++i)
            ++byLevel[RZ_UI_getKernelImportance(templateOf(dock, list->item(i)).sKernelName.toLatin1().constData())];
        for (int level = 1; level <= 3; ++level) {
            // The importance buttons behave as an exclusive group: the chosen level becomes
            // checked and button 0 unchecked.
            dock.ImportanceButton(level)->click();
            dock.ImportanceButton(level)->click();  // a second click keeps it checked
            QVERIFY(dock.ImportanceButton(level)->isChecked());
            QVERIFY(!dock.ImportanceButton(0)->isChecked());
            for (int i = 0; i < list->count(); ++i) {
                const int importance = RZ_UI_getKernelImportance(
                    templateOf(dock, list->item(i)).sKernelName.toLatin1().constData());
                // Only items of exactly the chosen level stay shown; there is no "this level and
                // above".
                QCOMPARE(list->item(i)->isHidden(), importance != level);
            }
            QCOMPARE(shownTexts(list).size(), byLevel[level]);
        }
        // Button 0 shows every importance level again.
        dock.ImportanceButton(0)->click();
        QCOMPARE(shownTexts(list).size(), 71);
    }

    void toneMappingListHeight()
    {
        // 3 or 4 tone-mapping add-ons added to the one built-in entry give 4 or 5 rows.
        for (int extra : {3, 4}) {
            SAddonHost host;
            QByteArray ops;
            for (int i = 0; i < extra; ++i)
                ops += op(QByteArray("AddonTM").append(char('a' + i)).constData(), "tonemapping");
            // Operators named `AddonTMa`, `AddonTMb`, and so on, all of type tonemapping, in slot
            // 0.
            host.add(0, QStringLiteral("tm.xml"), file(ops));
            Dock dock(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host);
            // Level 0 shows every importance level, so all tone-mapping rows are counted.
            dock.TMImportanceButton(0)->click();
            QCOMPARE(shownTexts(dock.TonemappingList()).size(), 1 + extra);
            // Each extra row adds 18 px: 4 rows give 69 px and 5 rows give 87 px.
            QCOMPARE(dock.TonemappingList()->height(), extra == 3 ? 69 : 87);
            QCOMPARE(dock.TonemappingGroup()->TitleLabel()->text(),
                     QStringLiteral("Tonemapping (%1/%1)").arg(1 + extra));
        }
    }

    void chainListHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        // Up to the cap, the height is 22 px plus 21 px per row; for 5 rows, 22 + 5 × 21 = 127.
        QTest::newRow("0") << 0 << 22;
        QTest::newRow("1") << 1 << 43;
        QTest::newRow("5") << 5 << 127;
        // 22 + 199 × 21 would be 4201, so the height is capped at 4182; 250 rows hit the same cap.
        QTest::newRow("199") << 199 << 4182;
        QTest::newRow("250") << 250 << 4182;
    }
    void chainListHeight()
    {
        QFETCH(int, rows);
        QFETCH(int, height);
        Dock dock(QStringLiteral("Expertenmodus"));
        for (int i = 0; i < rows; ++i) {
            auto* item = new QListWidgetItem(QStringLiteral("x"), dock.ChainList());
            // Even rows are checked, so `(rows + 1) / 2` rows are active; for 5 rows these are
            // rows 0, 2 and 4, giving 3.
            item->setCheckState(i % 2 ? Qt::Unchecked : Qt::Checked);
        }
        // The items were added directly to the widget rather than through the dock, so the header
        // and height must be refreshed by hand.
        dock.updateListHeader();
        QCOMPARE(dock.ChainList()->height(), height);
        QCOMPARE(dock.ChainGroup()->title(),
                 QStringLiteral("gewählte Filter (%1/%2)").arg((rows + 1) / 2).arg(rows));
    }

    void contextMenuOfTheCatalogue()
    {
        Dock dock(QStringLiteral("Expertenmodus"));
        HDRPostProcessListWidget* list = dock.PostProcessList();
        // The size is chosen so that both the first item's centre and the point (100, 200) lie
        // inside the viewport.
        list->resize(256, 207);
        // The runner is static, so it is cleared at the end of this test; otherwise later tests
        // would keep recording instead of showing menus.
        HDRTonemappingListWidget::SetMenuRunner(recordMenu);
        QSignalSpy added(list, &HDRTonemappingListWidget::contextItemAdd);

        // Over an item: the add entry first; it adds that item.
        rightClick(list, list->visualItemRect(list->item(0)).center());
        // Over an item, the add entry comes first; the 12 entries split as 2 + 3 + 7.
        QCOMPARE(s_MenuActions.value(0), list->AddAction());
        QCOMPARE(s_MenuActions.size(), 2 + 3 + 7);
        // Panorama is not among the menu's switches.
        QVERIFY(!s_MenuActions.contains(list->m_pFilterPanoramaAct));
        // Triggering the add entry emits `contextItemAdd` with the item under the click.
        list->AddAction()->trigger();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.at(0).at(0).value<QListWidgetItem*>(), list->item(0));

        // A type entry toggles its switch and shows the state in its icon.
        list->m_pFilterEnhanceAct->trigger();
        // The enhance entry drives the same switch as `FilterButton(1)`, so the two always agree;
        // turning it off hides 7 items.
        QVERIFY(!dock.FilterButton(1)->isChecked());
        QCOMPARE(shownTexts(list).size(), 71 - 7);
        // The menu's "None" and "All" entries act like the corresponding buttons.
        list->m_pFilterNoneAct->trigger();
        QCOMPARE(shownTexts(list).size(), 0);
        list->m_pFilterAllAct->trigger();
        QCOMPARE(shownTexts(list).size(), 71);

        // Over empty space: no add entry.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setHidden(i > 0);
        // With every item but the first hidden, the point (100, 200) falls on empty space.
        rightClick(list, QPoint(100, 200));
        QVERIFY(!s_MenuActions.contains(list->AddAction()));
        // Without the add entry, the menu starts with the "All" entry.
        QCOMPARE(s_MenuActions.value(0), list->m_pFilterAllAct);

        // The tone-mapping list offers the add entry only, over an item only.
        const int runs = s_MenuRuns;
        // At (100, 60) there is no item of the one-item tone-mapping list, so no menu is built and
        // the run count stays unchanged.
        rightClick(dock.TonemappingList(), QPoint(100, 60));
        QCOMPARE(s_MenuRuns, runs);
        HDRTonemappingListWidget::SetMenuRunner(nullptr);
    }

    void chainActivationButtons()
    {
        Dock dock(QStringLiteral("Expertenmodus"));
        for (int i = 0; i < 3; ++i)
            new QListWidgetItem(QStringLiteral("x"), dock.ChainList());
        // "alle bis zum selektierten" without a selection: only the first row on.
        dock.ChainButton(1)->click();
        // The rows start unchecked; without a selection, button 1 turns on only row 0.
        QCOMPARE(dock.ChainList()->item(0)->checkState(), Qt::Checked);
        QCOMPARE(dock.ChainList()->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(dock.ChainList()->item(2)->checkState(), Qt::Unchecked);
        // With row 1 selected, button 1 turns on rows 0 through 1, giving 2 of 3.
        dock.ChainList()->item(1)->setSelected(true);
        dock.ChainButton(1)->click();
        QCOMPARE(dock.ChainGroup()->title(), QStringLiteral("gewählte Filter (2/3)"));
        // Button 2 leaves only the selected row on.
        dock.ChainButton(2)->click();
        QCOMPARE(dock.ChainGroup()->title(), QStringLiteral("gewählte Filter (1/3)"));
        QCOMPARE(dock.ChainList()->item(1)->checkState(), Qt::Checked);
        // Button 3 switches every row off, and button 0 switches every row on.
        dock.ChainButton(3)->click();
        QCOMPARE(dock.ChainGroup()->title(), QStringLiteral("gewählte Filter (0/3)"));
        dock.ChainButton(0)->click();
        QCOMPARE(dock.ChainGroup()->title(), QStringLiteral("gewählte Filter (3/3)"));
        // `ActiveStates` holds one entry per chain row.
        QCOMPARE(dock.ActiveStates().size(), 3);
    }

    // A project of the older dock holds only its type-switch keys "FilterButton1..8": they
    // change nothing, and the absent category keys switch those categories off.
    void olderTypeSwitchKeysAreIgnored()
    {
        // An INI-format project file in a temporary folder, loaded through `LoadProject`.
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("p.nevkoProject")), QSettings::IniFormat);
        for (int i = 1; i <= 8; ++i)
            settings.setValue(QStringLiteral("PostProcessingDock/FilterButton%1").arg(i), true);
        // The category key for enhance, which turns type switch 1 on.
        settings.setValue(QStringLiteral("PostProcessingDock/EnhanceButton"), true);
        Dock dock(QStringLiteral("Expertenmodus"));
        dock.LoadProject(settings, dir.path());
        // Only enhance and type 7 end up on; types 2–6 are off despite the older keys being set to
        // true.
        QVERIFY(dock.FilterButton(1)->isChecked());
        for (int t = 2; t <= 6; ++t)
            QVERIFY(!dock.FilterButton(t)->isChecked());
        QVERIFY(dock.FilterButton(7)->isChecked());
        QVERIFY(!dock.FilterButton(Dock::kFilterPanorama)->isChecked());
    }

    // The dock in expert mode with a three-entry chain (the second entry switched off, the
    // first selected): saved as pp_dock_expert.png in NEVKO_SCREENSHOT_DIR, else in
    // "screenshots".
    void screenshot()
    {
        // The translator provides the language suffix for the file name.
        guitest::ScreenshotTranslator translator;
        Dock dock(QStringLiteral("Expertenmodus"));
        CPostProcessing preset;
        preset.SetDisplayName(QStringLiteral("Landschaft"));
        // Setting a current preset puts its name into the window title, which is checked below.
        dock.SetCurrentPostProcessing(&preset);
        // Each kernel is located in the catalogue and appended to the chain in this order, so row
        // 0 is the vignette.
        for (const char* kernel : {"RZ_calcPixelVignette", "RZ_calcPixelSharpen", "RZ_calcPixelGradationLagrange"})
            dock.addNewOperator(dock.FindOperatorListItem(OperatorEffectId(QLatin1String(kernel))));
        // Switching row 1 off leaves 2 of the 3 rows active.
        dock.ChainList()->item(1)->setCheckState(Qt::Unchecked);
        dock.setFloating(true);
        dock.resize(Dock::kDockWidth, 1000);
        dock.show();
        // Waiting for exposure lets the visibility and size checks see the real layout.
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        dock.ExpertModeButton()->click();
        // Selecting chain row 0 turns the page stack to that operator's page.
        dock.selectOperator(0);
        QVERIFY(dock.ExpertModeButton()->isChecked());
        QVERIFY(!dock.FinishModeButton()->isChecked());
        QVERIFY(dock.PostProcessGroup()->isVisible());
        QVERIFY(dock.ChainGroup()->isVisible());
        QVERIFY(dock.PageStack()->isVisible());
        QVERIFY(!dock.TonemappingGroup()->isVisible());
        QVERIFY(dock.ChainGroup()->title().endsWith(QStringLiteral(" (2/3)")));
        // Three rows give 22 + 3 × 21 = 85 px, following the same rule as the chain-height data
        // rows.
        QCOMPARE(dock.ChainList()->height(), 85);
        // Every page fits the dock's content.
        QVERIFY(dock.PageStack()->width() <= Dock::kDockWidth - Dock::kContentMargin);
        // The page index equals the vignette's catalogue index, because each page sits at its
        // operator's catalogue index.
        QCOMPARE(dock.PageStack()->currentIndex(),
                 dock.FindOperatorListItemIdx(OperatorEffectId(QStringLiteral("RZ_calcPixelVignette"))));
        QVERIFY(dock.windowTitle().endsWith(QStringLiteral(": ") + preset.GetDisplayName()));

        // Falls back to a "screenshots" folder under the working directory when the variable is
        // empty or unset.
        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::currentPath() + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(out));
        // The file name combines "pp_dock_expert", the translator's suffix and ".png".
        QVERIFY(dock.grab().save(out + QStringLiteral("/pp_dock_expert") + translator.Suffix() +
                                 QStringLiteral(".png")));
    }
};

NEVKO_REGISTER_QTEST(PPDockFrameTest)

#include "hdrpostprocessingdockwidget_test.moc"
