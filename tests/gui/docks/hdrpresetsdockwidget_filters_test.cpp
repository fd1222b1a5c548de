// The presets dock's filters: category buttons with their counts, the search over name and
// tag, the tag choice, presets that failed to load, and the favourites filter.
#include <QPushButton>
#include <QtTest>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "test_registry.h"
#include "tests/gui/presetsdocktestsupport.h"

using namespace presetstest;

namespace {

// Six presets: 0 natural, 1..3 color (3 tagged like 1), 4 landscape, 5 a color preset
// that fails to load.
struct Six {
    Folders folders;
    MissingKernelHost catalogue;
    std::unique_ptr<Dock> dock;
    Six()
    {
        CPostProcessing::SetHost(&catalogue);
        WritePreset(folders.System() + "nevkopp_v3_0.ini", 10, "Mild", "natural", "Straße");
        WritePreset(folders.System() + "nevkopp_v3_1.ini", 11, "Bunt", "color", "Sunset, warm");
        WritePreset(folders.System() + "nevkopp_v3_2.ini", 12, "Blass", "color");
        WritePreset(folders.System() + "nevkopp_v3_3.ini", 13, "Grell", "color", "Sunset, warm");
        WritePreset(folders.System() + "nevkopp_v3_4.ini", 14, "Landschaft Abendrot", "landscape");
        WritePreset(folders.System() + "nevkopp_v3_5.ini", 15, "Kaputt", "color", "Verloren",
                    {QStringLiteral("Kontrast"), QStringLiteral("Fehlt")});
        dock = std::make_unique<Dock>(folders);
    }
    ~Six() { CPostProcessing::SetHost(nullptr); }
    HDRPresetsDockWidget* operator->() const { return dock->dock; }
};

}  // namespace

class HDRPresetsDockWidgetFiltersTest : public QObject
{
    Q_OBJECT

private slots:
    // Counts, enabled states and the visibility of each button; a preset that failed to
    // load is never shown or counted.
    void buttonsCountAndFilter_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<int>>("visible");
        QTest::newRow("Alle") << 0 << "Alle: 5" << true << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("Benutzer") << 1 << "Benutzer" << false << QList<int>{};
        QTest::newRow("Natürlich") << 2 << "Natürlich: 1" << true << QList<int>{0};
        QTest::newRow("Farben") << 3 << "Farben: 3" << true << QList<int>{1, 2, 3};
        QTest::newRow("Landschaft") << 6 << "Landschaft: 1" << true << QList<int>{4};
        QTest::newRow("Favouriten") << 8 << "Favouriten" << false << QList<int>{};
    }
    void buttonsCountAndFilter()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QList<int>, visible);
        Six six;
        QVERIFY(six.dock->tile(5)->m_bLoadFailed);
        QCOMPARE(six->FilterButton(button)->text(), text);
        QCOMPARE(six->FilterButton(button)->isEnabled(), enabled);
        six->FilterButton(button)->setEnabled(true);
        six->SelectFilterButton(button);
        for (int i = 0; i < six->FilterButtonCount(); ++i)
            QCOMPARE(six->IsFilterButtonChecked(i), i == button);
        QCOMPARE(six.dock->Visible(), visible);
    }

    // Typing under "Landschaft" switches to "Alle" and keeps a matching selection;
    // letter case does not matter.
    void searchGivesWayToAllAndKeepsTheSelection()
    {
        Six six;
        six->SelectFilterButton(6);
        QCOMPARE(six.dock->Checked(), QList<int>{4});  // the first visible one was applied
        six.dock->window.applied.clear();
        six->SearchField()->setText("abend");
        QVERIFY(six->IsFilterButtonChecked(0));
        QVERIFY(!six->IsFilterButtonChecked(6));
        QCOMPARE(six.dock->Visible(), QList<int>{4});
        QCOMPARE(six.dock->Checked(), QList<int>{4});
        QVERIFY(six.dock->window.applied.isEmpty());  // nothing applied again
        QCOMPARE(six->TagCombo()->currentIndex(), 0);  // no known tag
        six->SearchField()->setText("sunset");          // the tag, any case
        QCOMPARE(six.dock->Visible(), (QList<int>{1, 3}));
        six->SearchField()->clear();
        QCOMPARE(six->TagCombo()->currentIndex(), 1);
        QCOMPARE(six.dock->Visible(), (QList<int>{0, 1, 2, 3, 4}));
        // A category click clears the search.
        six->SearchField()->setText("Bunt");
        six->SelectFilterButton(3);
        QCOMPARE(six->SearchField()->text(), QString());
        QCOMPARE(six.dock->Visible(), (QList<int>{1, 2, 3}));
    }

    // The tag choice: the whole tag once over all presets, then its words; Unicode words
    // stay whole; a tag of a preset that failed to load is still offered.
    void tagChoiceOffersTagsAndWords()
    {
        Six six;
        QCOMPARE(six->SearchTags(),
                 (QStringList{"", "", "Straße", "Sunset, warm", "Sunset", "warm", "Verloren"}));
        QCOMPARE(six->TagCombo()->count(), 7);
        QCOMPARE(six->TagCombo()->currentIndex(), 1);
        six->TagCombo()->setCurrentIndex(4);  // "Sunset"
        QCOMPARE(six->SearchField()->text(), QString("Sunset"));
        QCOMPARE(six->TagCombo()->currentIndex(), 4);
        QCOMPARE(six.dock->Visible(), (QList<int>{1, 3}));
        six->TagCombo()->setCurrentIndex(1);
        QCOMPARE(six->SearchField()->text(), QString());
    }

    // Removing the last favourite under the favourites filter switches to "Alle";
    // removing one of two hides it at once and applies the remaining one.
    void favouritesFilterFollowsTheList()
    {
        Six six;
        six.dock->tile(1)->FavouriteButton()->click();
        six.dock->tile(2)->FavouriteButton()->click();
        QCOMPARE(six->FilterButton(8)->text(), QString("Favouriten: 2"));
        six->SelectFilterButton(8);
        QCOMPARE(six.dock->Visible(), (QList<int>{1, 2}));
        six.dock->tile(1)->SetLabelHighlight(true);
        six.dock->window.applied.clear();
        six.dock->tile(1)->FavouriteButton()->click();
        QCOMPARE(six.dock->Visible(), QList<int>{2});
        QCOMPARE(six.dock->window.applied, QList<HDRPresetGroupBox*>{six.dock->tile(2)});
        six.dock->tile(2)->FavouriteButton()->click();
        QVERIFY(!six->FilterButton(8)->isEnabled());
        QCOMPARE(six->FilterButton(8)->text(), QString("Favouriten"));
        QVERIFY(six->IsFilterButtonChecked(0));
        QCOMPARE(six.dock->Visible(), (QList<int>{0, 1, 2, 3, 4}));
    }
};

NEVKO_REGISTER_QTEST(HDRPresetsDockWidgetFiltersTest)
#include "hdrpresetsdockwidget_filters_test.moc"
