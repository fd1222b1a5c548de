// The post-processing dock's whole-image assistant panels: film type (with its table and
// launcher), colour toning, grain, grey conversion, structure assistant, light modes and
// colour space. Each panel is driven through its buttons and sliders; what a run gets is
// checked on the run snapshot and, through a recording launcher, on the kernels launched.
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "model/postprocessing.h"
#include "tests/shared/buildpaths.h"
#include "tests/shared/stdoutcapture.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Dock = HDRPostProcessingDockWidget;

// Stands in for the variant browser and records what the dock hands it; -1 in the three ints means
// the dock never set that value. Exec returns `answer` without showing anything, so a test decides
// which variant the user "picks", and -1 plays a closed browser.
struct SFakeBrowser : IVariantBrowser {
    int amount = -1, current = -1, answer = -1;
    QStringList names;
    void SetImageBufferPointer(const unsigned char*, int, int, int) override {}
    void SetCurrentVariant(int variant) override { current = variant; }
    void SetImageAmount(int n) override { amount = n; }
    void SetOperatorNames(const QStringList& n) override { names = n; }
    int Exec() override { return answer; }
};

// The program around the dock: records what the panels hand on.
struct SFakeHost : IPostProcessingDockHost {
    // Order log: the host appends "stop" and "create", and the fixture's signal handler appends
    // "rerun", so the list shows whether a recompute sits between stopping and recreating the
    // previews.
    QStringList calls;
    QList<int> filmTypes;
    QList<QPair<float, float>> greyScales;
    QList<int> structureTypes;
    QList<bool> structureDisplays;
    QList<QPair<bool, bool>> luminanceModes;
    SFakeBrowser browser;
    // 4 × 4 pixels × 3 channels = 48 values, each 1000; ResultBuffer reports exactly these
    // dimensions.
    std::vector<unsigned short> result = std::vector<unsigned short>(4 * 4 * 3, 1000);
    bool previewMode = true;

    void StopAllPreviews() override { calls << QStringLiteral("stop"); }
    void CreateAllPreviews(bool) override { calls << QStringLiteral("create"); }
    bool PresetsDockVisible() const override { return true; }
    bool PreviewMode() const override { return previewMode; }
    void SetAllFilmTypes(int row) override { filmTypes << row; }
    void SetAllGreyScale(float h, float s) override { greyScales << qMakePair(h, s); }
    // Only the type and the display flag are kept; the other structure values are ignored by these
    // tests.
    void SetAllStructureData(int type, float, float, float, float, float, bool display, int, int, int,
                             int) override
    {
        structureTypes << type;
        structureDisplays << display;
    }
    void SetLuminanceAutoMode(bool automatic, bool perPixel) override
    {
        luminanceModes << qMakePair(automatic, perPixel);
    }
    IVariantBrowser* VariantBrowser() override { return &browser; }
    // The 4 × 4 written here must match the 48-element `result`, or a reader of the buffer would
    // run past its end.
    const unsigned short* ResultBuffer(int* w, int* h) const override
    {
        *w = 4;
        *h = 4;
        return result.data();
    }
};

// A launcher that records the kernel names and records of a run.
struct SRecorder : IPostProcessingLauncher {
    // Parallel lists in launch order: names[i] and params[i] belong to the same launch. The record
    // is copied at each launch, so later changes to it by the engine do not alter what was
    // recorded.
    std::vector<std::string> names;
    std::vector<RZ_Params> params;
    int Launch(const char* name, unsigned, unsigned, unsigned short*, unsigned short*, RZ_Params* p, int, float,
               float, bool, bool) override
    {
        names.push_back(name);
        params.push_back(*p);
        // Each launch reports 0 and does no pixel work, so a recorded run leaves the picture
        // untouched.
        return 0;
    }
};

// The dock built over `table` (a film-type file; empty: the shipped one), with a current
// preset whose reruns are counted.
struct SFixture {
    guitest::TempUserFolder user;
    SFakeHost host;
    // Members are destroyed in reverse order, so the dock is destroyed before `host`, which it was
    // given a pointer to and calls into.
    std::unique_ptr<Dock> dock;
    CPostProcessing preset;
    int reruns = 0;
    QString log;

    explicit SFixture(const QString& table = QString())
    {
        // The path must be set before the dock is built, because the dock reads the table while
        // constructing. It is cleared again right after, so the next fixture built without a table
        // gets the shipped one.
        Dock::SetFilmTypeTablePath(table);
        // Everything the dock prints while being built goes into `log`; tests search it for the
        // film-type listing and for the missing-file warning.
        testshared::StdoutCapture capture;
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host);
        log = capture.text();
        Dock::SetFilmTypeTablePath(QString());
        // The handler is connected only after construction and after the preset is attached, so
        // `reruns` counts only recomputes caused by the test's own clicks.
        dock->SetCurrentPostProcessing(&preset);
        QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [this] {
            ++reruns;
            host.calls << QStringLiteral("rerun");
        });
    }
    // Each call asks the dock again, so the snapshot shows the widgets as they are at that moment,
    // not as they were when the fixture was built.
    SPostProcessingPanels Snapshot() const
    {
        SPostProcessingPanels panels;
        dock->FillAssistantPanelSettings(panels);
        return panels;
    }
    // The kernels of a run of the current snapshot over a small picture.
    SRecorder Run(bool preview = false) const
    {
        // The recorder is installed as the engine's launcher for the run and removed before the
        // function returns, so the engine is never left pointing at this local object after it
        // goes away.
        SRecorder recorder;
        CPostProcessing::SetLauncher(&recorder);
        // 260 × 260 × 3 = 202,800 samples, all 20000: a flat grey picture, large enough for the
        // run to process.
        std::vector<unsigned short> picture(260 * 260 * 3, 20000);
        CPostProcessing::InitBuffer(picture.data(), QSize(260, 260), QSize(260, 260), preview);
        // A fresh processor fed only the snapshot, so the run depends on the panel settings and
        // not on the fixture's preset.
        CPostProcessing run;
        run.SetPanelSettings(Snapshot());
        run.Process(260, 260, preview);
        CPostProcessing::SetLauncher(nullptr);
        // The engine's buffer is freed so the next Run or test starts from a new InitBuffer.
        CPostProcessing::DeleteBuffer();
        return recorder;
    }
};

QString Fixture(const char* name)
{
    // Builds a path into the source tree's film-type test data; the file need not exist, and the
    // missing-file test relies on that.
    return buildpaths::InSource("/tests/data/filmtypes/") + QLatin1String(name);
}

void Compare3(const float* c, float r, float g, float b)
{
    // Each channel must be within 1e-5 of the expected value, and the message prints the actual
    // triple. On failure QVERIFY2 returns only from this helper; the failure is still recorded,
    // but the calling test keeps running.
    QVERIFY2(std::fabs(c[0] - r) < 1e-5f && std::fabs(c[1] - g) < 1e-5f && std::fabs(c[2] - b) < 1e-5f,
             qPrintable(QStringLiteral("%1 %2 %3").arg(c[0]).arg(c[1]).arg(c[2])));
}

}  // namespace

// Engine UI settings are global, so init saves four of them before every test function (and every
// data row) and cleanup writes them back, keeping one test's button clicks from leaking into the
// next.
class PPDockAssistantsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Snapshot taken before the test body touches any of these engine settings.
        m_filmAfter = RZ_UI_GetFilmTypeAfterPPMode();
        m_multiple = RZ_UI_GetTonemappingMultipleMode();
        m_perPixel = RZ_UI_GetAdaptiveLumPerPixelMode();
        m_edge = RZ_UI_GetTMEdgeProtectExponent();
    }
    void cleanup()
    {
        // Restored in the same set of four that init saved, whether the test passed or failed.
        RZ_UI_SetFilmTypeAfterPPMode(m_filmAfter);
        RZ_UI_SetTonemappingMultipleMode(m_multiple);
        RZ_UI_SetAdaptiveLumPerPixelMode(m_perPixel);
        RZ_UI_SetTMEdgeProtectExponent(m_edge);
    }

    // ---- Film type ------------------------------------------------------------------------

    void filmTypeTableFillsTheSelectionBox()
    {
        SFixture f(Fixture("four_entries.xml"));
        GUI::CComboBox* box = f.dock->FilmTypeCombo();
        // Four entries in the table file: index 0 "none" with data 0, index 1 a separator, then
        // two films with data 1 and 2. So a combo index differs from the film row once it is past
        // the separator: index 2 is row 1.
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemData(0), QVariant(0));
        // The separator has no item data and no text; only real entries carry a film row.
        QVERIFY(!box->itemData(1).isValid());
        QVERIFY(box->itemText(1).isEmpty());
        QCOMPARE(box->itemData(2), QVariant(1));
        QCOMPARE(box->itemData(3), QVariant(2));
        QCOMPARE(box->currentIndex(), 0);
        // The log lists every table entry in file order, the separator's label included.
        QVERIFY(f.log.contains(QStringLiteral("filmtypes: none, --Separator--, first film, second film, ")));
        // Built hidden, at the start state; no film type in the snapshot.
        QVERIFY(f.dock->Panel(Dock::ePANEL_FILMTYPE)->isHidden());
        QVERIFY(!f.dock->FilmTypeResetButton()->isEnabled());
        QCOMPARE(f.dock->FilmTypeIntensitySlider()->GetValueInt(), 100);
        QCOMPARE(f.dock->FilmTypeGrainingSlider()->GetValueInt(), 20);
        // The before button is checked exactly when the engine's after-processing mode is 0.
        QCOMPARE(f.dock->FilmTypePreButton()->isChecked(), RZ_UI_GetFilmTypeAfterPPMode() == 0);
        QCOMPARE(f.Snapshot().iFilmType, 0);

        // A missing file: an empty box, its warning, no film type ever.
        SFixture missing(Fixture("absent.xml"));
        // A missing table file yields an empty box; the warning in the log names the file.
        QCOMPARE(missing.dock->FilmTypeCombo()->count(), 0);
        QVERIFY(missing.log.contains(QStringLiteral("absent.xml")));
        QCOMPARE(missing.Snapshot().iFilmType, 0);
        // With no film type and default panels, a run launches no kernel at all.
        QVERIFY(missing.Run().names.empty());
    }

    void filmTypeSelectionResetsIntensityAndGraining()
    {
        SFixture f(Fixture("four_entries.xml"));
        Dock& dock = *f.dock;
        // The sliders are moved away from their defaults first, to show that choosing a film
        // overwrites them.
        dock.FilmTypeIntensitySlider()->SetValueInt(30);
        dock.FilmTypeGrainingSlider()->SetValueInt(90);
        dock.FilmTypeCombo()->setCurrentIndex(2);  // "first film", row 1
        QCOMPARE(dock.FilmTypeIntensitySlider()->GetValueInt(), 100);
        // Graining comes from the row's grain strength × 100: 0.4 becomes 40; intensity always
        // returns to 100.
        QCOMPARE(dock.FilmTypeGrainingSlider()->GetValueInt(), 40);  // its grainstrength 0.4
        QVERIFY(dock.FilmTypeResetButton()->isEnabled());
        QCOMPARE(f.host.filmTypes, QList<int>{1});
        QCOMPARE(f.preset.GetFilmTyp(), 1);
        // One selection gives exactly one recompute, wrapped in stopping and recreating the
        // previews.
        QCOMPARE(f.host.calls, (QStringList{"stop", "rerun", "create"}));
        const SPostProcessingPanels panels = f.Snapshot();
        QCOMPARE(panels.iFilmType, 1);
        QCOMPARE(panels.fFilmIntensity, 1.0f);
        QCOMPARE(panels.fFilmGraining, 0.4f);
        // The snapshot's row compares equal to table row 1, so a run sees the row's full data and
        // not just its number.
        QVERIFY(panels.filmTypeRow == dock.FilmTypeTable().Row(1));
        // The run applies that row: its gradation and its graining.
        const SRecorder r = f.Run();
        QVERIFY(std::find(r.names.begin(), r.names.end(), "RZ_calcPixelGradationLagrange") != r.names.end());
        QVERIFY(std::find(r.names.begin(), r.names.end(), "RZ_calcPixelAddGrain") != r.names.end());

        // The reset returns to the first entry and recomputes; at the first entry it does
        // nothing.
        dock.FilmTypeResetButton()->click();
        // The reset reruns once, so the count goes from 1 to 2. Calling the slot again at the
        // first entry adds nothing, as the unchanged count below shows.
        QCOMPARE(dock.FilmTypeCombo()->currentIndex(), 0);
        QVERIFY(!dock.FilmTypeResetButton()->isEnabled());
        QCOMPARE(f.reruns, 2);
        dock.filmTypResetButtonClicked();
        QCOMPARE(f.reruns, 2);
    }

    void filmTypeBeforeButtonRecomputesOnlyWithAFilm()
    {
        SFixture f(Fixture("four_entries.xml"));
        Dock& dock = *f.dock;
        // The engine is forced to mode 1 and the button to unchecked, so the click below turns
        // "before" on from a known state.
        RZ_UI_SetFilmTypeAfterPPMode(1);
        dock.FilmTypePreButton()->setChecked(false);
        dock.FilmTypePreButton()->click();
        QCOMPARE(RZ_UI_GetFilmTypeAfterPPMode(), 0);
        QVERIFY(!dock.FilmTypePostButton()->isChecked());
        // With "none" selected the mode still changes, but nothing is recomputed.
        QCOMPARE(f.reruns, 0);
        dock.FilmTypeCombo()->setCurrentIndex(3);
        QCOMPARE(f.reruns, 1);
        // The second click unchecks "before": the mode goes back to 1, "after" is checked, and
        // with a film now chosen it recomputes.
        dock.FilmTypePreButton()->click();
        QCOMPARE(RZ_UI_GetFilmTypeAfterPPMode(), 1);
        QVERIFY(dock.FilmTypePostButton()->isChecked());
        QCOMPARE(f.reruns, 2);
    }

    void filmTypeLauncherSkipsSeparators_data()
    {
        // `answer` is the variant the browser returns; `entry` is the combo index expected
        // afterwards. Variants count films without the separator: variant 1 is index 2 and variant
        // 2 is index 3. -1 leaves index 2, which is chosen before opening.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("entry");
        QTest::newRow("variant 1 is the first film") << 1 << 2;
        QTest::newRow("variant 2 is the second film") << 2 << 3;
        QTest::newRow("closed: the one before") << -1 << 2;
    }

    void filmTypeLauncherSkipsSeparators()
    {
        QFETCH(int, answer);
        QFETCH(int, entry);
        SFixture f(Fixture("four_entries.xml"));
        Dock& dock = *f.dock;
        // Choosing "first film" first makes the browser open at variant 1 and gives the -1 row its
        // expected fallback.
        dock.FilmTypeCombo()->setCurrentIndex(2);
        QList<int> computed;
        QObject::connect(&dock, &Dock::updateCurrentPostProcessing,
                         [&] { computed << f.preset.GetPanelSettings().iFilmType; });
        f.host.browser.answer = answer;
        dock.FilmTypeBrowserButton()->click();
        // Three variants and three names: the separator is left out of the browser.
        QCOMPARE(f.host.browser.amount, 3);
        QCOMPARE(f.host.browser.names, (QStringList{"none", "first film", "second film"}));
        QCOMPARE(f.host.browser.current, 1);
        // Every film row once, then the chosen one.
        QCOMPARE(computed.mid(0, 3), (QList<int>{0, 1, 2}));
        QCOMPARE(dock.FilmTypeCombo()->currentIndex(), entry);
        // The final recompute uses the row that ends up selected, which for a closed browser is
        // the row selected before opening.
        QCOMPARE(computed.last(), dock.FilmTypeRow());
    }

    // ---- Colour toning ---------------------------------------------------------------------

    void toningColoursFollowTheHueAngle()
    {
        float c1[3], c2[3];
        // The angle is a fraction of a full turn. 0 and 1 give the same pair, 0.5 swaps the two
        // colours, and the two colours are always complements.
        Dock::ColorTonesColorsOfAngle(0.0f, c1, c2);
        Compare3(c1, 1.0f, 0.1f, 0.1f);
        Compare3(c2, 0.1f, 1.0f, 1.0f);
        Dock::ColorTonesColorsOfAngle(1.0f / 12.0f, c1, c2);
        // At 1/12 of a turn the middle channel sits halfway between the low and high levels: 0.1 +
        // 0.9 × 0.5 = 0.55.
        Compare3(c1, 1.0f, 0.55f, 0.1f);
        Dock::ColorTonesColorsOfAngle(1.0f, c1, c2);
        Compare3(c1, 1.0f, 0.1f, 0.1f);
        Compare3(c2, 0.1f, 1.0f, 1.0f);
        Dock::ColorTonesColorsOfAngle(0.5f, c1, c2);
        Compare3(c1, 0.1f, 1.0f, 1.0f);
        Compare3(c2, 1.0f, 0.1f, 0.1f);
        float s[3];
        // Saturation 0 turns (1, 0.1, 0.1) into three equal channels near 0.577, each checked
        // within 0.03.
        Dock::SaturateColorTones(1.0f, 0.1f, 0.1f, 0.0f, &s[0], &s[1], &s[2]);
        for (float v : s)
            QVERIFY(std::fabs(v - 0.577f) < 0.03f);
        // Saturation 1 leaves the colour nearly as it was: red above 0.98, green below 0.12.
        Dock::SaturateColorTones(1.0f, 0.1f, 0.1f, 1.0f, &s[0], &s[1], &s[2]);
        QVERIFY(s[0] > 0.98f && s[1] < 0.12f);
        // Black stays 0. The green output pointer is passed as null here, and the call still fills
        // the other outputs.
        Dock::SaturateColorTones(0.0f, 0.0f, 0.0f, 0.5f, &s[0], nullptr, &s[2]);
        QCOMPARE(s[0], 0.0f);
    }

    void toningButtonsLoadTheirSettingAndTheRunTonesTwice()
    {
        SFixture f;
        Dock& dock = *f.dock;
        QVERIFY(!dock.ColorTonesResetButton()->isEnabled());
        QVERIFY(dock.ColorTonesAngleSlider()->isHidden());
        // Clicking a toning type loads that type's stored settings (intensity 0.4 for type 5) and
        // shows its sliders.
        dock.ColorTonesButton(5)->click();
        QCOMPARE(dock.GetColorTonesMode(), 5);
        QCOMPARE(dock.GetColorTonesIntensity(), 0.4f);
        QVERIFY(!dock.ColorTonesAngleSlider()->isHidden());
        QVERIFY(dock.ColorTonesResetButton()->isEnabled());
        QCOMPARE(f.host.calls, (QStringList{"stop", "rerun", "create"}));
        // Type 5: colour 2 towards the dark end first, then colour 1.
        const SPostProcessingPanels panels = f.Snapshot();
        const SRecorder r = f.Run(true);
        // Type 5 toning is two sepia passes, launched in that order.
        QVERIFY(r.names == (std::vector<std::string>{"RZ_calcPixelSepia", "RZ_calcPixelSepia"}));
        const float I = 0.4f;
        // The odd slots of p[0] hold six weights. With I = 0.4 the first pass falls from 0.4 to 0,
        // for example 0.9 × 0.4 = 0.36 in the second slot, while the second pass rises from 0 to
        // 0.4.
        const float first[6] = {I, 0.9f * I, 0.7f * I, 0.3f * I, 0.1f * I, 0.0f};
        const float second[6] = {0.0f, 0.35f * I, 0.6f * I, 0.75f * I, 0.9f * I, I};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(r.params[0].p[0][2 * i + 1], first[i]);
            QCOMPARE(r.params[1].p[0][2 * i + 1], second[i]);
        }
        float c1[3], c2[3], sat[3];
        Dock::ColorTonesColorsOfAngle(0.4f, c1, c2);
        // The expected colour 2 for type 5 is its complement at angle 0.4, saturated at 0.6. The
        // first pass carries it in p[1][2..4], and the snapshot carries the same values.
        Dock::SaturateColorTones(c2[0], c2[1], c2[2], 0.6f, &sat[0], &sat[1], &sat[2]);
        Compare3(&r.params[0].p[1][2], sat[0], sat[1], sat[2]);
        Compare3(panels.fColorTone2, sat[0], sat[1], sat[2]);

        // Button 3 after 5: only 3, at its setting.
        dock.ColorTonesButton(3)->click();
        // The toning buttons are exclusive: after clicking 3, only 3 is checked.
        for (int t = 1; t <= 8; ++t)
            QCOMPARE(dock.ColorTonesButton(t)->isChecked(), t == 3);
        QCOMPARE(dock.GetColorTonesIntensity(), 0.5f);
        QCOMPARE(dock.GetColorTonesSaturation(), 0.4f);
        QCOMPARE(dock.GetColorTonesAngle(), 0.3f);
        // Type 3 is a single sepia pass.
        QCOMPARE(f.Run(true).names.size(), size_t(1));

        // The reset: nothing checked, sliders at 0 and hidden, no toning run.
        dock.ColorTonesResetButton()->click();
        QCOMPARE(dock.GetColorTonesMode(), 0);
        QCOMPARE(dock.GetColorTonesAngle(), 0.0f);
        QVERIFY(dock.ColorTonesAngleSlider()->isHidden());
        QVERIFY(!dock.ColorTonesResetButton()->isEnabled());
        // With no type selected, a preview run launches nothing.
        QVERIFY(f.Run(true).names.empty());
    }

    void saturationGrooveFollowsTheHue()
    {
        SFixture f;
        Dock& dock = *f.dock;
        dock.ColorTonesButton(1)->click();
        // 180 of 360 degrees; the dock's handler only runs once valueUpdated is emitted.
        dock.ColorTonesAngleSlider()->SetValueInt(180);  // cyan
        emit dock.ColorTonesAngleSlider()->valueUpdated();
        // Cyan unsaturated and fully saturated.
        QString sheet = dock.ColorTonesSaturationSlider()->GetSlider()->styleSheet();
        // The saturation groove's gradient runs from the unsaturated to the fully saturated colour
        // of the current hue, so changing the hue changes its end stop.
        QVERIFY2(sheet.contains(QStringLiteral("stop:0.0 #909494, stop:1.0 #11b3b3")), qPrintable(sheet));
        dock.ColorTonesAngleSlider()->SetValueInt(0);  // red
        emit dock.ColorTonesAngleSlider()->valueUpdated();
        sheet = dock.ColorTonesSaturationSlider()->GetSlider()->styleSheet();
        QVERIFY2(sheet.contains(QStringLiteral("stop:1.0 #fc1818")), qPrintable(sheet));
    }

    // ---- Grain -------------------------------------------------------------------------------

    void grainRandomButtonSeedsTheEngine()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // The random button is disabled until analog grain is switched on; the value starts at
        // 0.5.
        QVERIFY(!dock.GrainAnalogRandomButton()->isEnabled());
        dock.GrainAnalogButton()->click();
        QVERIFY(dock.GrainAnalogRandomButton()->isEnabled());
        QCOMPARE(dock.GrainAnalogRandomValue(), 0.5f);
        dock.GrainAnalogRandomButton()->click();
        // Seeded with 1,265,060,736: the draw leaves one generator step of it behind.
        const uint32_t seeded = 1265060736u;
        // One step of the linear congruential generator (× 214013 + 2531011), done in uint32 so it
        // wraps modulo 2^32 just as the engine's seed does.
        QCOMPARE(uint32_t(RZ_UI_GetRandomSeed()), seeded * 214013u + 2531011u);
        // Each draw is divided by 32767, giving a value in [0, 1]; a second click draws the next
        // number from the generator.
        QCOMPARE(dock.GrainAnalogRandomValue(), 28798.0f / 32767.0f);
        dock.GrainAnalogRandomButton()->click();
        QCOMPARE(dock.GrainAnalogRandomValue(), 8578.0f / 32767.0f);
        QCOMPARE(f.Snapshot().fAnalogGrainRandom, 8578.0f / 32767.0f);
        // Three recomputes: switching analog grain on and two random draws.
        QCOMPARE(f.reruns, 3);
    }

    void grainResetRuleAndSelections()
    {
        SFixture f;
        Dock& dock = *f.dock;
        QVERIFY(!dock.GrainAnalogResetButton()->isEnabled());
        QVERIFY(!dock.GrainFraktalResetButton()->isEnabled());
        QVERIFY(!dock.IsGrainAnalogActive());
        // ISO 6 units off its centre still counts as at the centre, 7 units do not.
        dock.GrainAnalogISOSlider()->SetValueInt(106);
        // The change handler is called directly, because setting the value alone does not update
        // the reset rule here.
        dock.GrainAnalogISOSliderChanged();
        QVERIFY(!dock.GrainAnalogResetButton()->isEnabled());
        dock.GrainAnalogISOSlider()->SetValueInt(107);
        dock.GrainAnalogISOSliderChanged();
        QVERIFY(dock.GrainAnalogResetButton()->isEnabled());
        dock.GrainAnalogResetButton()->click();
        QCOMPARE(dock.GrainAnalogISOSlider()->GetValueInt(), 100);
        QVERIFY(!dock.GrainAnalogResetButton()->isEnabled());
        QCOMPARE(f.reruns, 2);  // the two slider changes; the reset with grain off computes nothing
        // The range buttons alone do not count.
        dock.GrainAnalogMaskButton(1)->click();
        QVERIFY(!dock.GrainAnalogResetButton()->isEnabled());
        // An iteration change of the fractal grain makes it report itself active.
        dock.GrainFraktalIterationSlider()->SetValueInt(51);
        dock.GrainFraktalIterationSliderChanged();
        QVERIFY(dock.IsGrainFraktalActive());

        // Re-clicking the selected shape recomputes nothing; another shape does.
        dock.GrainAnalogButton()->click();
        // Counts from after analog grain was switched on, so only the shape clicks are measured.
        const int before = f.reruns;
        dock.GrainAnalogFormButton(0)->click();
        QVERIFY(dock.GrainAnalogFormButton(0)->isChecked());
        QCOMPARE(f.reruns, before);
        dock.GrainAnalogFormButton(3)->click();
        QCOMPARE(f.reruns, before + 1);
        // The six shape buttons are exclusive, and switching shape keeps the ISO slider shown.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(dock.GrainAnalogFormButton(i)->isChecked(), i == 3);
        QVERIFY(!dock.GrainAnalogISOSlider()->isHidden());
    }

    void grainPassesFromThePanel_data()
    {
        // `shape` and `range` are button indices (shape button 0 is "shape 1"); `curve` is the six
        // mask weights expected for that range.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("range");
        QTest::addColumn<QList<float>>("curve");
        const QList<float> whole = {1, 1, 1, 1, 1, 1};
        QTest::newRow("shape 1, whole") << 0 << 0 << whole;
        QTest::newRow("shape 2, highlights") << 1 << 1 << QList<float>{0, 0.05f, 0.15f, 0.4f, 0.85f, 1};
        QTest::newRow("shape 5, shadows") << 4 << 2 << QList<float>{1, 0.85f, 0.4f, 0.15f, 0.05f, 0};
        // Both-ends weights are symmetric, 1, 0.7, 0.1 mirrored, while highlights and shadows are
        // mirror images of each other.
        QTest::newRow("shape 6, both ends") << 5 << 3 << QList<float>{1, 0.7f, 0.1f, 0.1f, 0.7f, 1};
    }

    void grainPassesFromThePanel()
    {
        QFETCH(int, shape);
        QFETCH(int, range);
        QFETCH(QList<float>, curve);
        SFixture f;
        Dock& dock = *f.dock;
        dock.GrainAnalogButton()->click();
        dock.GrainFraktalButton()->click();
        dock.GrainAnalogFormButton(shape)->click();
        dock.GrainAnalogMaskButton(range)->click();
        dock.GrainAnalogSizeSlider()->SetValueInt(30);
        dock.GrainFraktalISOSlider()->SetValueInt(640);
        const SRecorder r = f.Run();
        // Analog grain is always launched before fractal grain when both are on.
        QVERIFY(r.names == (std::vector<std::string>{"RZ_calcPixelAnalogGrain", "RZ_calcPixelFractalGrain"}));
        const RZ_Params& a = r.params[0];
        // The shape index is encoded as 3 × shape / 17 plus 1e-6; for shape 4 that is 12/17 +
        // 0.000001.
        QCOMPARE(a.p[0][0], float(3 * shape) / 17.0f + 0.000001f);
        QCOMPARE(a.p[1][0], 0.015625f);
        // The size slider's 30 arrives divided by 100.
        QCOMPARE(a.p[2][0], 0.3f);
        QCOMPARE(a.p[3][0], 0.5f);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(a.p[4][2 * i + 1], curve[i]);
        QCOMPARE(a.p[5][2], 1.0f);
        QCOMPARE(a.p[6][1], 100.0f);
        const RZ_Params& fr = r.params[1];
        QCOMPARE(fr.p[0][0], 0.1f);
        QCOMPARE(fr.p[1][0], 0.5f);
        QCOMPARE(fr.p[2][0], 0.5f);
        // Preview runs (the preset tiles) carry no grain.
        QVERIFY(f.Run(true).names.empty());
    }

    // ---- The small panels -----------------------------------------------------------------

    void lightModesSetTheEngine()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // Engine defaults, which cleanup restores after every test.
        QCOMPARE(RZ_UI_GetTonemappingMultipleMode(), 0);
        QCOMPARE(RZ_UI_GetTMEdgeProtectExponent(), 1.0f);
        QVERIFY(dock.Panel(Dock::ePANEL_LIGHT)->isHidden());
        dock.LightModeButton(2)->click();
        QCOMPARE(RZ_UI_GetTonemappingMultipleMode(), 2);
        QVERIFY(!dock.LightModeButton(0)->isChecked());
        QCOMPARE(f.host.calls, (QStringList{"stop", "rerun", "create"}));
        // Clicking the selected mode again keeps it checked and does not recompute.
        dock.LightModeButton(2)->click();
        QVERIFY(dock.LightModeButton(2)->isChecked());
        QCOMPARE(f.reruns, 1);
        // An engine mode set from outside; syncing the buttons checks button 0 for mode 5, which
        // has no button of its own.
        RZ_UI_SetTonemappingMultipleMode(5);
        dock.setTonemappingMultipleButtonStateByMode();
        QVERIFY(dock.LightModeButton(0)->isChecked());
        QVERIFY(!dock.LightModeButton(2)->isChecked());
        // Slider 100 gives an edge-protect exponent of 0.3, compared within 1e-5 rather than
        // exactly.
        dock.LightModeEdgeProtectSlider()->SetValueInt(100);
        emit dock.LightModeEdgeProtectSlider()->valueUpdated();
        QVERIFY(std::fabs(RZ_UI_GetTMEdgeProtectExponent() - 0.3f) < 1e-5f);
        QCOMPARE(f.reruns, 2);
    }

    void greyConversionFilters()
    {
        SFixture f;
        Dock& dock = *f.dock;
        QVERIFY(dock.Panel(Dock::ePANEL_GREY)->isHidden());
        QVERIFY(!dock.GreyScaleResetButton()->isEnabled());
        // The strength is set without a handler run, to show that a filter click overwrites it
        // with the filter's own strength.
        dock.GreyScaleStrengthSlider()->SetValueInt(250);
        dock.GreyScaleFilterButton(5)->click();  // cyan
        QCOMPARE(dock.GreyScaleHueSlider()->GetValueInt(), 180);
        QCOMPARE(dock.GreyScaleStrengthSlider()->GetValueInt(), 100);
        QVERIFY(dock.GreyScaleResetButton()->isEnabled());
        QCOMPARE(f.host.greyScales.size(), 1);
        // The hue reaches the host as a fraction of 360 degrees: 180 / 360 = 0.5.
        QCOMPARE(f.host.greyScales[0].first, 0.5f);
        QCOMPARE(f.host.greyScales[0].second, 1.0f / 3.0f);
        dock.GreyScaleFilterButton(2)->click();  // orange
        QCOMPARE(dock.GreyScaleHueSlider()->GetValueInt(), 30);
        // The white filter does what the reset does: hue back to 180, strength 0, reset disabled.
        dock.GreyScaleFilterButton(0)->click();  // white: as the reset
        QCOMPARE(dock.GreyScaleHueSlider()->GetValueInt(), 180);
        QCOMPARE(dock.GreyScaleStrengthSlider()->GetValueInt(), 0);
        QVERIFY(!dock.GreyScaleResetButton()->isEnabled());
        // One recompute per filter click and none for the bare slider change: three in all.
        QCOMPARE(f.reruns, 3);
    }

    void structureTypesRememberTheirValues()
    {
        SFixture f;
        Dock& dock = *f.dock;
        QCOMPARE(dock.getStructureType(), 0);
        QVERIFY(!dock.StructureDisplayButton()->isEnabled());
        QVERIFY(dock.StructureClassSlider(0)->isHidden());
        // Type 8 uses three class sliders; the fourth stays hidden. Type 1, chosen next, uses all
        // four.
        dock.StructureTypeButton(8)->click();
        QCOMPARE(dock.getStructureType(), 8);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dock.StructureClassSlider(i)->isHidden(), i == 3);
        QCOMPARE(dock.StructureClassSlider(0)->GetName(), QStringLiteral("hohe Schärfe"));
        QCOMPARE(dock.StructureClassColor(3), 0x0F0F0F);
        QVERIFY(dock.StructureDisplayButton()->isEnabled());

        dock.StructureTypeButton(1)->click();
        QVERIFY(!dock.StructureClassSlider(3)->isHidden());
        // A slider change remembers the value with its type, and so does a type switch.
        dock.StructureClassSlider(1)->SetValueInt(30);
        emit dock.StructureClassSlider(1)->valueUpdated();
        dock.StructureClassSlider(2)->SetValueInt(40);
        dock.StructureTypeButton(2)->click();
        // Type 2 brings back its own value, 100, not type 1's 30.
        QCOMPARE(dock.StructureClassSlider(1)->GetValueInt(), 100);
        dock.StructureTypeButton(1)->click();
        QCOMPARE(dock.StructureClassSlider(1)->GetValueInt(), 30);
        QCOMPARE(dock.StructureClassSlider(2)->GetValueInt(), 40);
        QCOMPARE(f.host.structureTypes.last(), 1);
        // The display switch reaches the snapshot: the run leaves out the optimiser.
        dock.StructureDisplayButton()->click();
        QVERIFY(f.host.structureDisplays.last());
        QVERIFY(f.Snapshot().bStructureDisplay);

        // An out-of-range type falls back to 0, and then no type button is checked.
        dock.setStructureType(11);
        QCOMPARE(dock.getStructureType(), 0);
        for (int t = 0; t < Dock::kStructureTypes; ++t)
            QVERIFY(!dock.StructureTypeButton(t)->isChecked());
    }

    void colourSpaceChoices()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // The default is index 1, and construction already reported automatic, not per-pixel, to
        // the host once.
        QCOMPARE(dock.SCAComboBox()->currentIndex(), 1);
        QCOMPARE(dock.SCAComboBox()->currentText(), QStringLiteral("Bildmittelwert"));
        QCOMPARE(RZ_UI_GetAdaptiveLumPerPixelMode(), 0);
        QCOMPARE(f.host.luminanceModes, (QList<QPair<bool, bool>>{qMakePair(true, false)}));
        QVERIFY(dock.SCAActiveButton()->isHidden());
        dock.SCAComboBox()->setCurrentIndex(3);
        // Index 3 switches on per-pixel mode: the engine gets this nonzero value and the host gets
        // (true, true).
        QCOMPARE(RZ_UI_GetAdaptiveLumPerPixelMode(), 139809);
        QCOMPARE(f.host.luminanceModes.last(), qMakePair(true, true));
        QCOMPARE(f.reruns, 1);
        dock.SCAComboBox()->setCurrentIndex(0);
        QCOMPARE(RZ_UI_GetAdaptiveLumPerPixelMode(), 0);
        QCOMPARE(f.host.luminanceModes.last(), qMakePair(false, false));
        QCOMPARE(f.reruns, 2);
        // The same index again changes nothing; the view button reaches the snapshot.
        dock.SCAComboBox()->setCurrentIndex(0);
        QCOMPARE(f.reruns, 2);
        QVERIFY(!f.Snapshot().bColorSpaceView);
        // The view button reaches the snapshot and also counts as a recompute.
        dock.SCAActiveButton()->click();
        QVERIFY(f.Snapshot().bColorSpaceView);
        QCOMPARE(f.reruns, 3);
    }

    // A run on another thread from a snapshot, while the panels change on the GUI thread,
    // gives the snapshot's picture (the run reads no widget).
    void workerRunFromTheSnapshot()
    {
        SFixture f(Fixture("four_entries.xml"));
        Dock& dock = *f.dock;
        dock.FilmTypeCombo()->setCurrentIndex(2);
        dock.ColorTonesButton(5)->click();
        dock.GrainFraktalButton()->click();
        // A separate preset built from one snapshot; it is the only thing the worker reads, so
        // later panel clicks cannot reach it.
        CPostProcessing preset;
        SPostProcessingPanels panels;
        dock.FillAssistantPanelSettings(panels);
        preset.SetPanelSettings(panels);

        // Not square and larger than Run's picture; no recorder is installed, so the real kernels
        // run.
        const int w = 280, h = 260;
        std::vector<unsigned short> picture(size_t(w) * h * 3);
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = (unsigned short)((i * 7919u) % 50000u + 5000u);
        // The film's grain starts from the engine's global seed: both runs start alike.
        const auto run = [&] {
            // Reseeding before each run gives the film's grain the same random sequence on both
            // threads.
            RZ_UI_SetRandomSeed(305419896);
            CPostProcessing::InitBuffer(picture.data(), QSize(w, h), QSize(w, h), false);
            preset.Process(w, h, false);
            const unsigned short* out = CPostProcessing::GetBuffer();
            return std::vector<unsigned short>(out, out + picture.size());
        };
        const std::vector<unsigned short> onGui = run();
        // The reference run must change the picture, or the equality check below would prove
        // nothing.
        QVERIFY(onGui != picture);

        std::vector<unsigned short> onWorker;
        // `onWorker` is captured by reference and read only after wait() returns, so the GUI
        // thread never reads it while the worker is writing it.
        QThread* worker = QThread::create([&] { onWorker = run(); });
        worker->start();
        // These clicks change toning, film, fractal grain and analog grain on the GUI thread while
        // the worker is running.
        dock.ColorTonesButton(2)->click();
        dock.FilmTypeResetButton()->click();
        dock.GrainFraktalResetButton()->click();
        dock.GrainAnalogButton()->click();
        QVERIFY(worker->wait(60000));
        delete worker;
        // The engine's shared buffer is freed only after the worker has finished with it.
        CPostProcessing::DeleteBuffer();
        QVERIFY(onWorker == onGui);
        // The panels did change: a new snapshot differs.
        QCOMPARE(f.Snapshot().iColorTonesMode, 2);
        QCOMPARE(f.Snapshot().iFilmType, 0);
    }

    // The finishing layout with colour toning (type 5) and both grains on, saved as
    // pp_dock_toning_grain.png in NEVKO_SCREENSHOT_DIR, else in "screenshots".
    void screenshotToningAndGrain()
    {
        // The translator's suffix goes into the file name, so screenshots taken in different
        // languages do not overwrite each other.
        guitest::ScreenshotTranslator translator;
        SFixture f;
        Dock& dock = *f.dock;
        dock.ColorTonesButton(5)->click();
        dock.GrainAnalogButton()->click();
        dock.GrainAnalogFormButton(2)->click();
        dock.GrainAnalogMaskButton(1)->click();
        dock.GrainFraktalButton()->click();
        // Floating at the dock's fixed width and 1400 pixels high, so all the opened panels fit
        // into the grab.
        dock.setFloating(true);
        dock.resize(Dock::kDockWidth, 1400);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // The finishing layout shows toning, grain and the colour-space panel with their sliders,
        // while the film-type panel stays out of view.
        dock.finishModeButtonClicked();
        QVERIFY(dock.Panel(Dock::ePANEL_COLORTONES)->isVisible());
        QVERIFY(dock.Panel(Dock::ePANEL_GRAIN)->isVisible());
        QVERIFY(dock.Panel(Dock::ePANEL_SCA)->isVisible());
        QVERIFY(dock.ColorTonesAngleSlider()->isVisible());
        QVERIFY(dock.GrainAnalogISOSlider()->isVisible());
        QVERIFY(dock.GrainFraktalIterationSlider()->isVisible());
        QVERIFY(!dock.Panel(Dock::ePANEL_FILMTYPE)->isVisible());
        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::currentPath() + QStringLiteral("/screenshots");
        // The folder is created if needed; a failed mkpath or save fails the test.
        QVERIFY(QDir().mkpath(out));
        QVERIFY(dock.grab().save(out + QStringLiteral("/pp_dock_toning_grain") + translator.Suffix() +
                                 QStringLiteral(".png")));
    }

private:
    // Initial values only; init overwrites all four before each test.
    int m_filmAfter = 1, m_multiple = 0, m_perPixel = 0;
    float m_edge = 1.0f;
};

NEVKO_REGISTER_QTEST(PPDockAssistantsTest)

#include "hdrpostprocessingdockwidget_assistants_test.moc"
