// The presets dock's preset browser: which presets it offers (the shown ones, in dock order,
// at most 512), the question above 100, the empty selection, the reference on the preset
// selected before, what the result selects, and the preview mode and view position it puts
// back.
#include <QtTest>

#include <memory>
#include <vector>

#include "test_registry.h"
#include "tests/gui/fakevariantbrowser.h"
#include "tests/gui/presetsdocktestsupport.h"

using namespace presetstest;

namespace {

// The dock's fake host with a browser, a shown picture whose high byte counts the presets
// applied so far, and the view's preview mode and position.
struct SBrowserHost : FakeHost {
    guitest::SFakeVariantBrowser browser;
    MainWindowDouble* window = nullptr;
    bool previewMode = false;
    int toggles = 0;
    int remembered = 0;
    int recovered = 0;
    mutable std::vector<unsigned short> picture;
    IVariantBrowser* VariantBrowser() override { return &browser; }
    const unsigned short* ResultBuffer(int* width, int* height) const override
    {
        *width = 4;
        *height = 2;
        picture.assign(4 * 2 * 3, (unsigned short)(window->applied.size() << 8));
        return picture.data();
    }
    void RememberImagePosition() override { ++remembered; }
    void RecoverImagePosition() override { ++recovered; }
    bool PreviewMode() const override { return previewMode; }
    void TogglePreviewMode() override
    {
        previewMode = !previewMode;
        ++toggles;
    }
};

// A dock over n user presets "p0".."p<n-1>" with the browser host installed.
struct SBrowserDock {
    Folders folders;
    std::unique_ptr<Dock> dock;
    SBrowserHost host;
    explicit SBrowserDock(int n)
    {
        for (int i = 0; i < n; ++i)
            WritePreset(folders.User() + QString("nevkopp_vu_%1.ini").arg(i, 6, 10, QLatin1Char('0')), 10 + i,
                        QString("p%1").arg(i), "user");
        dock = std::make_unique<Dock>(folders);
        host.window = &dock->window;
        (*dock)->SetHost(&host);
    }
    HDRPresetGroupBox* tile(int i) const { return dock->tile(i); }
};

}  // namespace

class HDRPresetsDockBrowserTest : public QObject
{
    Q_OBJECT
private slots:
    void offersTheShownPresetsAndAppliesThePick();
    void closingWithoutChoiceReappliesTheOneBefore();
    void closedByTheProgramDoesNothingMore();
    void emptySelectionShowsTheMessage();
    void manyPresetsAsk();
    void atMost512();
};

void HDRPresetsDockBrowserTest::offersTheShownPresetsAndAppliesThePick()
{
    SBrowserDock d(4);
    QCOMPARE((*d.dock)->PresetCount(), 4);
    d.dock->window.applied.clear();
    d.tile(1)->m_bFilterVisible = false;  // filtered out
    d.host.browser.answer = 1;            // entry 1: preset p2
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.host.browser.amount, 3);
    QCOMPARE(d.host.browser.names.size(), 3);
    QVERIFY(d.host.browser.names[0].contains(QLatin1String("p0")));
    QVERIFY(d.host.browser.names[1].contains(QLatin1String("p2")));
    QVERIFY(d.host.browser.names[2].contains(QLatin1String("p3")));
    // Each picture is taken after its own preset was applied.
    QCOMPARE(d.host.browser.firstBytes, (std::vector<int>{1, 2, 3}));
    // The pick is selected and applied.
    QCOMPARE(d.dock->window.applied.last(), d.tile(2));
    QCOMPARE((*d.dock)->GetSelectedPresetGroupBox(), d.tile(2));
    // Preview mode was switched on for the run and back off; the view position came back.
    QCOMPARE(d.host.toggles, 2);
    QVERIFY(!d.host.previewMode);
    QCOMPARE(d.host.remembered, 1);
    QCOMPARE(d.host.recovered, 1);
}

void HDRPresetsDockBrowserTest::closingWithoutChoiceReappliesTheOneBefore()
{
    SBrowserDock d(3);
    d.host.previewMode = true;
    (*d.dock)->LabelClicked(d.tile(2));
    d.dock->window.applied.clear();
    d.host.browser.answer = -1;
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.host.browser.current, 2);  // the reference frame on the preset selected before
    QCOMPARE(d.dock->window.applied.size(), 4);
    QCOMPARE(d.dock->window.applied.last(), d.tile(2));
    QCOMPARE(d.host.toggles, 0);  // already in preview mode
    QCOMPARE(d.host.recovered, 1);
}

void HDRPresetsDockBrowserTest::closedByTheProgramDoesNothingMore()
{
    SBrowserDock d(2);
    d.dock->window.applied.clear();
    d.host.browser.answer = -2;
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.dock->window.applied.size(), 2);  // the two pictures, nothing selected after
    QCOMPARE(d.host.recovered, 0);
}

void HDRPresetsDockBrowserTest::emptySelectionShowsTheMessage()
{
    SBrowserDock d(2);
    for (int i = 0; i < 2; ++i)
        d.tile(i)->m_bFilterVisible = false;
    d.dock->window.applied.clear();
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.host.messages,
             QStringList{QStringLiteral("Leere Auswahl|Aktuell sind keine Voreinstellungen ausgewählt")});
    QCOMPARE(d.host.browser.runs, 0);
    QVERIFY(d.dock->window.applied.isEmpty());
    QCOMPARE(d.host.remembered, 0);
}

void HDRPresetsDockBrowserTest::manyPresetsAsk()
{
    SBrowserDock d(101);
    d.host.security = true;
    d.host.yes = false;
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.host.questions, 1);
    QCOMPARE(d.host.browser.runs, 0);
    // Without the option no question.
    d.host.security = false;
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.host.questions, 1);
    QCOMPARE(d.host.browser.amount, 101);
    // 100 shown presets with the option: no question.
    d.tile(0)->m_bFilterVisible = false;
    d.host.security = true;
    d.host.browser.firstBytes.clear();  // a new run
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.host.questions, 1);
    QCOMPARE(d.host.browser.amount, 100);
    QCOMPARE(d.host.browser.runs, 2);
}

void HDRPresetsDockBrowserTest::atMost512()
{
    SBrowserDock d(513);
    (*d.dock)->presetBrowserButtonClicked();
    QCOMPARE(d.host.browser.amount, 512);
    QCOMPARE(d.host.browser.names.size(), 512);
    QVERIFY(d.host.browser.names.last().contains(QLatin1String("p511")));
}

NEVKO_REGISTER_QTEST(HDRPresetsDockBrowserTest)
#include "hdrpresetsdockwidget_browser_test.moc"
