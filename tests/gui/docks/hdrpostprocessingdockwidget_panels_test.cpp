// The post-processing dock's column of side panels: their order and width, both mode
// layouts, handing a panel change to the preset, the style refresh, copying the result
// into the source pictures, the stored open state of the groups, the texture button of
// an operator page, and the optimiser panel with its learned trends.
#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"
#include "runtime/stylesheetcodes.h"
#include "tests/shared/stdoutcapture.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

#include <memory>
#include <vector>

namespace {

using Dock = HDRPostProcessingDockWidget;

// The main window as the dock sees it: every call is recorded; the preview mode, the
// result picture, the series and the answers are set by the test.
struct SFakeHost : IPostProcessingDockHost {
    // Each host call appends a short tag in call order, and the fixture's rerun handler appends
    // "rerun" to the same list, so tests can check the relative order of dock and host activity,
    // such as "undo" first and "remember" before the first "toggle".
    QStringList calls;
    QString folder;
    // Flipped by TogglePreviewMode and read by ResultBuffer to pick the preview or the full
    // buffer, so two toggles during a copy leave it as it began.
    bool previewMode = false;
    // When true the dock is expected to call Ask before a reset; Ask counts each call in asked and
    // returns answer, so setting answer to false plays a refused question.
    bool securityQuestions = false;
    bool answer = true;
    int asked = 0;
    // Returned as is by ChooseTexture; the texture test uses -1 as a cancelled choice and a slider
    // value as a picked one.
    int texture = -1;
    // Records the slider that the last ChooseTexture call was made for; reset to nullptr by hand
    // to see whether a later press reaches the host at all.
    const HDRSlider* textureSlider = nullptr;
    CExposureSeries* series = nullptr;
    // Result pictures as three values per pixel, so a picture of w by h holds w*h*3 values; the
    // dimensions below must match the vector lengths the test assigns.
    std::vector<unsigned short> preview, full;
    int previewW = 0, previewH = 0, fullW = 0, fullH = 0;

    QString UserFolder() const override { return folder; }
    bool SecurityQuestions() const override { return securityQuestions; }
    bool Ask(QWidget*, const QString&, const QString&) override
    {
        ++asked;
        return answer;
    }
    bool PreviewMode() const override { return previewMode; }
    void TogglePreviewMode() override
    {
        previewMode = !previewMode;
        calls << QStringLiteral("toggle");
    }
    void SetUndo() override { calls << QStringLiteral("undo"); }
    // Reports the dimensions of the buffer for the current mode and returns its data; an empty
    // vector gives nullptr with those dimensions still written, e.g. preview mode on with previewW
    // 4, previewH 3 and an empty preview gives 4, 3 and nullptr.
    const unsigned short* ResultBuffer(int* w, int* h) const override
    {
        const bool p = previewMode;
        *w = p ? previewW : fullW;
        *h = p ? previewH : fullH;
        const std::vector<unsigned short>& b = p ? preview : full;
        return b.empty() ? nullptr : b.data();
    }
    CExposureSeries* ExposureSeries() const override { return series; }
    // The bool is passed to arg as an int, so a call with false records "fuse 0", the tag the copy
    // test looks for.
    void UpdateHDRForced(bool redraw) override { calls << QStringLiteral("fuse %1").arg(redraw); }
    void RememberImagePosition() override { calls << QStringLiteral("remember"); }
    void RecoverImagePosition() override { calls << QStringLiteral("recover"); }
    void StopAllPreviews() override { calls << QStringLiteral("stop"); }
    void CreateAllPreviews(bool) override { calls << QStringLiteral("create"); }
    bool PresetsDockVisible() const override { return true; }
    bool PostProcessingView() const override { return true; }
    // Keeps the slider so the test can check which one the texture button belongs to, then hands
    // back the preset answer.
    int ChooseTexture(const HDRSlider* slider) override
    {
        textureSlider = slider;
        return texture;
    }
};

// The dock with the fake host, a current preset whose reruns are counted.
struct SDockFixture {
    // The temporary user folder gives each fixture its own empty directory, so optimizer.ini and
    // other files written by one test are not seen by the next.
    guitest::TempUserFolder user;
    SFakeHost host;
    std::unique_ptr<Dock> dock;
    CPostProcessing preset;
    // Counts emissions of updateCurrentPostProcessing after the fixture's connect; tests zero it
    // before the step they measure.
    int reruns = 0;
    QStringList log;

    SDockFixture()
    {
        // The trailing slash lets tests build file paths by plain appending, as with folder +
        // "optimizer.ini".
        host.folder = user.path() + QLatin1Char('/');
        // The capture lives until the end of the constructor, and its text is split into lines
        // right after the dock is built, so log holds only the constructor's output; the first
        // test reads its first two lines.
        testshared::StdoutCapture capture;
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host);
        log = capture.text().split(QLatin1Char('\n'));
        dock->SetInitialUserPath(host.folder);
        // The preset is set before the connect, so emissions during construction and setup do not
        // reach reruns.
        dock->SetCurrentPostProcessing(&preset);
        // The handler also writes "rerun" into host.calls, which puts the dock's own recompute in
        // the same ordered list as the host calls.
        QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [this] {
            ++reruns;
            host.calls << QStringLiteral("rerun");
        });
    }
};

// Builds an exposure with both buffers filled by one value; the sizes and the metadata flag are
// set before CreateBuffer, which is expected to allocate from them, and on failure the exposure is
// deleted and nullptr returned, which the copy test checks for.
CExposure* MakeExposure(int w, int h, int pw, int ph, unsigned short value)
{
    auto* e = new CExposure();
    e->m_uiWidth = unsigned(w);
    e->m_uiHeight = unsigned(h);
    e->m_uiPreviewWidth = unsigned(pw);
    e->m_uiPreviewHeight = unsigned(ph);
    e->m_bMetadataRead = true;
    if (!e->CreateBuffer()) {
        delete e;
        return nullptr;
    }
    // Three values per pixel: for 8 by 6 that is 144 values, for the 4 by 3 preview 36.
    std::fill(e->m_pBuffer, e->m_pBuffer + size_t(w) * h * 3, value);
    std::fill(e->m_pPreviewBuffer, e->m_pPreviewBuffer + size_t(pw) * ph * 3, value);
    return e;
}

// True when every one of the n values equals v; an empty range gives true.
bool allEqual(const unsigned short* b, size_t n, unsigned short v)
{
    return std::all_of(b, b + n, [v](unsigned short x) { return x == v; });
}

}  // namespace

class PPDockPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks the widget order of the dock's content column, the panel titles in enum order, the
    // fixed panel width, the first log lines and where the export buttons live.
    void panelsStandInOrderAtTheirWidth()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        QList<QWidget*> column;
        // Only items that hold a widget are collected, so spacers or stretches in the layout do
        // not disturb the comparison.
        for (int i = 0; i < dock.ContentLayout()->count(); ++i)
            if (QWidget* w = dock.ContentLayout()->itemAt(i)->widget())
                column << w;
        const QList<QWidget*> expected = {
            dock.Panel(Dock::ePANEL_RADAR), dock.Panel(Dock::ePANEL_POI),
            dock.Panel(Dock::ePANEL_FUSIONPROFILE), dock.Panel(Dock::ePANEL_ALGORITHM),
            dock.Panel(Dock::ePANEL_EXPERTINFO), dock.Panel(Dock::ePANEL_SCA),
            dock.TonemappingGroup(), dock.PostProcessGroup(), dock.Panel(Dock::ePANEL_GREY),
            dock.Panel(Dock::ePANEL_FILMTYPE), dock.Panel(Dock::ePANEL_LIGHT),
            dock.Panel(Dock::ePANEL_STRUCTURE), dock.Panel(Dock::ePANEL_OPTIMIZER),
            dock.Panel(Dock::ePANEL_COLORTONES), dock.Panel(Dock::ePANEL_GRAIN),
            dock.Panel(Dock::ePANEL_SELECTIVE), dock.Panel(Dock::ePANEL_STENCIL),
            dock.Panel(Dock::ePANEL_WEBANIM), dock.Panel(Dock::ePANEL_VRML), dock.ChainGroup(),
            dock.PageStack()};
        QCOMPARE(column, expected);
        // Indexed by the panel enum, so the list needs one title per panel in enum order,
        // seventeen here, matching the seventeen panel letters of the layout table.
        const QStringList titles = {"Lupe", "Point of Interest", "Focus-Fusions Profile",
                                    "Nevko Algorithmen", "Informations-Assistent",
                                    "intelligenter Farbraum (SCA)", "Grauwandlung", "Filmtyp",
                                    "Lichtwirkung", "Struktur-Assistent", "Optimierungs-Assistent",
                                    "Farbtonungen", "Filmkorn", "lokale Anpassungen",
                                    "Kratzer/Sensorverunreinigungen", "Web-Animationen", "VRML Export"};
        for (int p = 0; p < Dock::ePANEL_COUNT; ++p) {
            QWidget* panel = dock.Panel(Dock::EPanel(p));
            // The magnifier's title is read from its collapsible's label; every other panel is
            // cast to QGroupBox, so a panel that is not a group box would give a null pointer
            // here.
            const QString title = p == Dock::ePANEL_RADAR ? dock.RadarGroup()->TitleLabel()->text()
                                                          : qobject_cast<QGroupBox*>(panel)->title();
            QCOMPARE(title, titles[p]);
            if (p == Dock::ePANEL_FUSIONPROFILE)
                continue;  // sized by its contents
            // Minimum and maximum both equal kPanelWidth, which fixes the width of every panel
            // except the fusion profile.
            QCOMPARE(panel->minimumWidth(), Dock::kPanelWidth);
            QCOMPARE(panel->maximumWidth(), Dock::kPanelWidth);
        }
        // The first two steps of the log, then the builders (covered with the catalogue).
        QVERIFY(f.log.value(0).endsWith(QStringLiteral(" ms - Clear Data")));
        QVERIFY(f.log.value(1).endsWith(QStringLiteral(" ms - SetupOptimizerTrends")));
        // The title bar: the mode row, then the four hidden export buttons.
        for (int i = 0; i < Dock::eEXPORT_COUNT; ++i) {
            // Each export button must be hidden and parented to the title bar widget, not the
            // content column.
            QVERIFY(dock.ExportButton(Dock::EExportButton(i))->isHidden());
            QCOMPARE(dock.ExportButton(Dock::EExportButton(i))->parentWidget(), dock.titleBarWidget());
        }
    }

    // One row per mode; the shown string is compared letter by letter against what modeLayouts
    // collects, so its order must follow the panel enum and then the three groups.
    void modeLayouts_data()
    {
        QTest::addColumn<bool>("expert");
        QTest::addColumn<QString>("shown");  // one letter per panel of the table, S or H
        // RADAR POI PROFILE ALG INFO SCA GREY FILM LIGHT STRUCT OPT TONES GRAIN SEL STENCIL WEB VRML
        // then the tone-mapping group, the catalogue group, the chain group.
        QTest::newRow("finishing") << false << QStringLiteral("SSHSHSHHHHSSSSSSS" "HHH");
        // Expert: only the first two panels and algorithms and info stay among the panels, and the
        // catalogue and chain groups appear while tone mapping stays hidden.
        QTest::newRow("expert") << true << QStringLiteral("SSHSSHHHHHHHHHHHH" "HSS");
    }

    // Builds the H/S string from isHidden of each panel and group, then compares it with the table
    // row.
    void modeLayouts()
    {
        QFETCH(bool, expert);
        QFETCH(QString, shown);
        SDockFixture f;
        Dock& dock = *f.dock;
        // Start from the other layout, so that every row of the table is applied.
        (expert ? dock.FinishModeButton() : dock.ExpertModeButton())->click();
        (expert ? dock.ExpertModeButton() : dock.FinishModeButton())->click();
        QCOMPARE(dock.ExpertModeButton()->isChecked(), expert);
        QCOMPARE(dock.FinishModeButton()->isChecked(), !expert);
        QString seen;
        for (int p = 0; p < Dock::ePANEL_COUNT; ++p)
            seen += dock.Panel(Dock::EPanel(p))->isHidden() ? QLatin1Char('H') : QLatin1Char('S');
        for (QWidget* w : {static_cast<QWidget*>(dock.TonemappingGroup()),
                           static_cast<QWidget*>(dock.PostProcessGroup()),
                           static_cast<QWidget*>(dock.ChainGroup())})
            seen += w->isHidden() ? QLatin1Char('H') : QLatin1Char('S');
        QCOMPARE(seen, shown);
        // An empty chain leaves the page stack hidden in both layouts.
        QVERIFY(dock.PageStack()->isHidden());
        // The collapsible magnifier is left as it is: hidden by hand, it stays hidden.
        dock.Panel(Dock::ePANEL_RADAR)->hide();
        // Reapplying the current mode must not show the magnifier again after it was hidden by
        // hand.
        dock.SetupDockWidgetByMode();
        QVERIFY(dock.Panel(Dock::ePANEL_RADAR)->isHidden());
    }

    // Clicking the checked expert button twice must end with it still checked, and calling the
    // finishing slot directly must switch the check marks and hide the chain group.
    void checkedExpertButtonStaysChecked()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        dock.ExpertModeButton()->click();
        dock.ExpertModeButton()->click();  // a checkable button unchecks itself first
        QVERIFY(dock.ExpertModeButton()->isChecked());
        QVERIFY(!dock.FinishModeButton()->isChecked());
        QVERIFY(!dock.ChainGroup()->isHidden());
        // The slot is called directly rather than through a click, which shows that it sets both
        // buttons' check states itself.
        dock.finishModeButtonClicked();
        QVERIFY(!dock.ExpertModeButton()->isChecked());
        QVERIFY(dock.FinishModeButton()->isChecked());
        QVERIFY(dock.ChainGroup()->isHidden());
    }

    // UpdatePostProcessing marks the current preset changed, its second argument decides the
    // panel-changed flag, and each call with a preset emits one rerun.
    void panelChangeReachesThePreset()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        dock.UpdatePostProcessing(true, true);
        QVERIFY(f.preset.IsChanged());
        QVERIFY(f.preset.IsPanelChanged());
        QCOMPARE(f.reruns, 1);
        // After switching presets the flags land on the new preset only.
        CPostProcessing other;
        dock.SetCurrentPostProcessing(&other);
        dock.UpdatePostProcessing(true, false);
        QVERIFY(other.IsChanged());
        QVERIFY(!other.IsPanelChanged());
        QCOMPARE(f.reruns, 2);
        // Without a preset nothing happens.
        dock.SetCurrentPostProcessing(nullptr);
        dock.UpdatePostProcessing(true, true);
        QCOMPARE(f.reruns, 2);
    }

    // Clears every export button's style, then checks that SetDynamicStyleSheets gives the range
    // from eEXPORT_LR to eEXPORT_PSE the green style and leaves cancel alone, while a newly built
    // dock starts with a red cancel button.
    void styleRefreshColoursTheExportButtons()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        QPushButton green, red;
        SetButtonStyleGreen(&green);
        SetButtonStyleRed(&red);
        // The two styles must differ, or the comparisons below could not tell green from red.
        QVERIFY(green.styleSheet() != red.styleSheet());
        for (int i = 0; i < Dock::eEXPORT_COUNT; ++i)
            dock.ExportButton(Dock::EExportButton(i))->setStyleSheet(QString());
        dock.SetDynamicStyleSheets();
        // The loop relies on the export enum running contiguously from eEXPORT_LR to eEXPORT_PSE,
        // with cancel outside that range.
        for (int i = Dock::eEXPORT_LR; i <= Dock::eEXPORT_PSE; ++i)
            QCOMPARE(dock.ExportButton(Dock::EExportButton(i))->styleSheet(), green.styleSheet());
        // The cancel button keeps what it had.
        QCOMPARE(dock.ExportButton(Dock::eEXPORT_CANCEL)->styleSheet(), QString());
        // Built with only a title, so no host is involved; the red cancel style must come from
        // construction, not from the refresh.
        Dock fresh(QStringLiteral("x"));
        QCOMPARE(fresh.ExportButton(Dock::eEXPORT_CANCEL)->styleSheet(), red.styleSheet());
    }

    // Copies the full result into the source pictures and checks which exposures receive it, which
    // are left alone, how the host's preview mode is switched and restored, and that the chain and
    // optimiser are reset.
    void copyToSource()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        // Full pictures are 8 by 6 and previews 4 by 3; each exposure gets its own fill value so a
        // copy or its absence can be seen.
        const int W = 8, H = 6, PW = 4, PH = 3;
        CExposureSeries series(false);
        CExposure* master = MakeExposure(W, H, PW, PH, 1000);
        CExposure* dark = MakeExposure(W, H, PW, PH, 2000);
        CExposure* flat = MakeExposure(W, H, PW, PH, 3000);
        CExposure* normal = MakeExposure(W, H, PW, PH, 4000);
        CExposure* synthetic = MakeExposure(W, H, PW, PH, 5000);
        // Width 6 instead of 8 no longer matches the result, and the test expects it to keep its
        // 6000 fill in both buffers.
        CExposure* odd = MakeExposure(W - 2, H, PW, PH, 6000);  // smaller: an unchecked copy overruns it
        QVERIFY(master && dark && flat && normal && synthetic && odd);
        master->m_bMaster = true;
        dark->m_bDarkFrame = true;
        flat->m_bFlatFrame = true;
        synthetic->m_bSynthetic = true;
        synthetic->m_fExposureValue = 0.5f;
        for (CExposure* e : {master, dark, flat, normal, synthetic, odd})
            series.AddExposure(e);
        series.m_pMaster = master;
        f.host.series = &series;
        // The full result is 50000 everywhere; since it is uniform, any preview the dock derives
        // from it must also read 50000.
        f.host.full.assign(size_t(W) * H * 3, 50000);
        f.host.fullW = W;
        f.host.fullH = H;
        // Preview mode starts on, so the dock has to switch to the full result, and the 777
        // preview must not appear in any exposure.
        f.host.preview.assign(size_t(PW) * PH * 3, 777);  // must not be the one copied
        f.host.previewW = PW;
        f.host.previewH = PH;
        f.host.previewMode = true;
        // Something to reset: a chain entry on, an optimiser kind on.
        dock.addNewOperator(dock.FindOperatorListItem(OperatorEffectId(QStringLiteral("RZ_calcPixelVignette"))));
        QCOMPARE(dock.ChainList()->item(0)->checkState(), Qt::Checked);
        dock.OptimizerSwitch(eOPT_GAMMA)->click();
        // Calls and reruns are cleared so only the copy's own activity is checked below.
        f.host.calls.clear();
        f.reruns = 0;

        dock.CopyToOriginalButton()->click();

        // Here full is 144 values and prev 36.
        const size_t full = size_t(W) * H * 3, prev = size_t(PW) * PH * 3;
        for (CExposure* e : {master, normal}) {
            QVERIFY(allEqual(e->m_pBuffer, full, 50000));
            QVERIFY(allEqual(e->m_pPreviewBuffer, prev, 50000));
            QVERIFY(e->m_bActive);
        }
        // Dark and flat frames keep their original fills.
        QVERIFY(allEqual(dark->m_pBuffer, full, 2000));
        QVERIFY(allEqual(flat->m_pBuffer, full, 3000));
        QVERIFY(allEqual(odd->m_pBuffer, size_t(W - 2) * H * 3, 6000));
        QVERIFY(allEqual(odd->m_pPreviewBuffer, prev, 6000));
        // The synthetic exposure is made again from the master and ends inactive.
        QVERIFY(!synthetic->m_bActive);
        // (in the buffer of the series' own preview mode)
        const unsigned short* remade =
            IExposure::sm_Options.bPreviewMode ? synthetic->m_pPreviewBuffer : synthetic->m_pBuffer;
        // Only the first value of the remade synthetic buffer is compared with the master's copied
        // value.
        QCOMPARE(remade[0], (unsigned short)50000);
        // Every reset ran; the preview mode ends as it began, with one recompute by the
        // size switch.
        QCOMPARE(dock.ChainList()->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(!dock.OptimizerSwitch(eOPT_GAMMA)->isChecked());
        QVERIFY(f.host.previewMode);
        // Undo is saved before anything else; the image is fused without redraw; the position is
        // remembered before the first toggle; two toggles restore preview mode; and the sequence
        // ends with toggle, recover and create.
        QCOMPARE(f.host.calls.first(), QStringLiteral("undo"));
        QVERIFY(f.host.calls.contains(QStringLiteral("fuse 0")));
        QCOMPARE(f.host.calls.mid(f.host.calls.size() - 3),
                 QStringList({"toggle", "recover", "create"}));
        QCOMPARE(f.host.calls.count(QStringLiteral("toggle")), 2);
        QVERIFY(f.host.calls.indexOf(QStringLiteral("remember")) < f.host.calls.indexOf(QStringLiteral("toggle")));

        // Preview mode off: nothing to switch, the dock recomputes itself (changed flag only).
        f.host.previewMode = false;
        f.host.calls.clear();
        // Both flags are cleared first so the copy's effect on each can be seen.
        f.preset.SetChanged(false);
        f.preset.SetPanelChanged(false);
        dock.CopyToOriginalButton()->click();
        QVERIFY(!f.host.calls.contains(QStringLiteral("toggle")));
        QVERIFY(f.preset.IsChanged());
        QVERIFY(!f.preset.IsPanelChanged());
        QVERIFY(f.host.calls.indexOf(QStringLiteral("rerun")) < f.host.calls.indexOf(QStringLiteral("recover")));

        // No series: nothing copied, every reset still runs.
        f.host.series = nullptr;
        f.host.calls.clear();
        dock.CopyToOriginalButton()->click();
        QVERIFY(f.host.calls.contains(QStringLiteral("fuse 0")));
        QVERIFY(f.host.calls.contains(QStringLiteral("rerun")));
    }

    // The radius display button and the panorama box write the global UI modes and each click
    // reruns the preset; the old modes are saved first and written back at the end.
    void radiusDisplayAndPanoramaSwitches()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        const int radius = RZ_UI_GetRadiusDisplayMode(), panorama = RZ_UI_GetPanoramaMode();
        // Enabled by the chain editor while the selected entry has a radius slider.
        dock.RadiusDisplayButton()->setEnabled(true);
        dock.RadiusDisplayButton()->click();
        QVERIFY(dock.RadiusDisplayButton()->isChecked());
        QCOMPARE(RZ_UI_GetRadiusDisplayMode(), 1);
        QCOMPARE(f.reruns, 1);
        QVERIFY(f.preset.IsPanelChanged());
        dock.PanoramaCheckBox()->click();
        QCOMPARE(RZ_UI_GetPanoramaMode(), 1);
        QCOMPARE(f.reruns, 2);
        // A second click on the checkbox sets the mode back to 0, without the rerun count being
        // checked.
        dock.PanoramaCheckBox()->click();
        QCOMPARE(RZ_UI_GetPanoramaMode(), 0);
        RZ_UI_SetRadiusDisplayMode(radius);
        RZ_UI_SetPanoramaMode(panorama);
    }

    // Reads and writes the open state of the magnifier and the filter group in the shared
    // collapsible settings file; Collapse(true) opens and Collapse(false) closes, as the asserts
    // show.
    void collapsiblesFromSettings()
    {
        {
            SDockFixture f;
            Dock& dock = *f.dock;
            // Closed by hand: a file without the keys must not open them.
            dock.RadarGroup()->Collapse(false);
            dock.PostProcessGroup()->Collapse(false);
            const bool radar = dock.RadarGroup()->IsOpened();
            const bool filters = dock.PostProcessGroup()->IsOpened();
            QVERIFY(!radar && !filters);
            // Writes only an unrelated key, so the file exists without the dock's keys, and
            // loading must leave both groups as they were set by hand.
            QSettings(HDRCollapsible::SettingsFilePath(), QSettings::IniFormat).setValue(QStringLiteral("Other/x"), true);
            dock.CollapsiblesFromSettings();
            QCOMPARE(dock.RadarGroup()->IsOpened(), radar);
            QCOMPARE(dock.PostProcessGroup()->IsOpened(), filters);
            {
                // The settings object is scoped so that its value is written to the file before
                // the dock reads it.
                QSettings s(HDRCollapsible::SettingsFilePath(), QSettings::IniFormat);
                s.setValue(QStringLiteral("PostProcessingDock/Radar"), false);
            }
            // Radar is opened by hand so that loading the stored false visibly closes it, while
            // the filter group has no key and keeps its state.
            dock.RadarGroup()->Collapse(true);
            dock.CollapsiblesFromSettings();
            QVERIFY(!dock.RadarGroup()->IsOpened());
            QCOMPARE(dock.PostProcessGroup()->IsOpened(), filters);
            dock.RadarGroup()->Collapse(true);
            dock.PostProcessGroup()->Collapse(!filters);
            // Both groups are stored: the magnifier open, the filter group flipped from its
            // earlier state.
            dock.CollapsiblesToSettings();
            QSettings s(HDRCollapsible::SettingsFilePath(), QSettings::IniFormat);
            QCOMPARE(s.value(QStringLiteral("PostProcessingDock/Radar")).toBool(), true);
            QCOMPARE(s.value(QStringLiteral("PostProcessingDock/PostProcess")).toBool(), !filters);
        }
    }

    // Picks the first catalogue page with at least four sliders, puts it in the chain and checks
    // that its third slider's texture button asks the host for that slider, leaves it alone on
    // cancel and sets it and reruns on a choice.
    void textureButtonOpensThePickerForItsSlider()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        // The first catalogue operator with at least four sliders, as the chain's row 0.
        int page = -1;
        // The loop stops at the first match because the condition also requires page to be still
        // unset.
        for (int p = 0; p < dock.PageCount() && page < 0; ++p)
            if (dock.ParameterSet(p).sliders.size() >= 4)
                page = p;
        QVERIFY(page >= 0);
        // Adding the operator and selecting chain row 0 makes its page the one the buttons act on.
        dock.addNewOperator(dock.CatalogueItems()[page]);
        dock.ChainList()->setCurrentRow(0);
        const Dock::SParameterSet& set = dock.ParameterSet(page);
        // The third slider's button reports to the texture slot.
        QPushButton* third = set.sliderButtons[2];
        // The button is connected by hand so pressed reaches the texture slot in this fixture.
        connect(third, &QPushButton::pressed, &dock, &Dock::textureButtonPressed);
        QSignalSpy moved(set.sliders[2], &HDRSlider::valueUpdated);
        const int before = set.sliders[2]->value();
        // A return of -1 must leave the value unchanged, emit no valueUpdated and cause no rerun,
        // even after the event loop runs.
        f.host.texture = -1;  // cancelled
        f.reruns = 0;
        emit third->pressed();
        QCOMPARE(f.host.textureSlider, set.sliders[2]);
        QCOMPARE(set.sliders[2]->value(), before);
        QCOMPARE(moved.size(), 0);
        QCoreApplication::processEvents();  // slider runs come from the event loop
        QCOMPARE(f.reruns, 0);
        // The chosen value always differs from the current one: the minimum, or one above it when
        // the slider already sits at the minimum, e.g. minimum 0 and value 0 gives 1.
        const int chosen = set.sliders[2]->minimum() + (before == set.sliders[2]->minimum() ? 1 : 0);
        f.host.texture = chosen;
        emit third->pressed();
        QCOMPARE(set.sliders[2]->value(), chosen);
        QCOMPARE(moved.size(), 1);
        // The rerun comes through the event loop, so the count is polled until it reaches 1.
        QTRY_COMPARE(f.reruns, 1);
        // A sender that is no slider's button opens nothing.
        f.host.textureSlider = nullptr;
        // This button belongs to no slider, so its press must not reach ChooseTexture and the
        // recorded slider stays null.
        QPushButton stray;
        connect(&stray, &QPushButton::pressed, &dock, &Dock::textureButtonPressed);
        emit stray.pressed();
        QVERIFY(!f.host.textureSlider);
    }

    // The groove is dark (#5f5f5f) with a band between the two values; the band ends 0.001 inside
    // the dark stops on each side and is #bfbfbf when the second value is not below the first,
    // #9f9f9f when it is.
    void optimizerGrooveStops()
    {
        QCOMPARE(Dock::CalcOptimizeSliderStylesheet(0.4f, 0.6f),
                 QStringLiteral("stop:0 #5f5f5f, stop:0.399000 #5f5f5f, stop:0.400000 #bfbfbf, "
                                "stop:0.600000 #bfbfbf, stop:0.601000 #5f5f5f, stop:1 #5f5f5f"));
        // With 0.2 below 0.4 the band runs from 0.2 to 0.4, so the order of the arguments does not
        // change its extent, only its colour.
        QCOMPARE(Dock::CalcOptimizeSliderStylesheet(0.4f, 0.2f),
                 QStringLiteral("stop:0 #5f5f5f, stop:0.199000 #5f5f5f, stop:0.200000 #9f9f9f, "
                                "stop:0.400000 #9f9f9f, stop:0.401000 #5f5f5f, stop:1 #5f5f5f"));
        // Equal values collapse the band to a single stop at 0.5 between the dark stops at 0.499
        // and 0.501.
        QCOMPARE(Dock::CalcOptimizeSliderStylesheet(0.5f, 0.5f),
                 QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, "
                                "stop:0.501000 #5f5f5f, stop:1 #5f5f5f"));
    }

    // Checks that the colour slider shows the automatic value plus the user trend, clamped to 1,
    // and that moving the slider sets the trend to the difference and reruns.
    void optimizerAutomaticValueAndUserTrend()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        // Before the panel exists a setter changes nothing (covered by the constructor).
        dock.OptimizerSwitch(eOPT_COLOR)->click();
        QVERIFY(!dock.OptimizerSlider(eOPT_COLOR)->isHidden());
        QVERIFY(!dock.OptimizerOpacitySlider()->isHidden());
        QVERIFY(dock.OptimizerSlider(eOPT_GAMMA)->isHidden());
        dock.SetOptimizerUserTrend(eOPT_COLOR, 0.5f);
        dock.SetOptimizeColorSliderValueF(0.7f);
        // Automatic value 0.7 plus trend 0.5 gives 1.2, shown as 1.0; the automatic value is kept
        // as the slider's centre.
        QCOMPARE(dock.OptimizerSlider(eOPT_COLOR)->GetValueF(), 1.0f);
        QCOMPARE(dock.OptimizerSlider(eOPT_COLOR)->GetCenterValueF(), 0.7f);
        QCOMPARE(dock.OptimizerUserTrend(eOPT_COLOR), 0.5f);
        dock.SetOptimizeColorSliderValueF(0.3f);
        // With an automatic value of 0.3 the same trend shows 0.3 + 0.5 = 0.8.
        QCOMPARE(dock.OptimizerSlider(eOPT_COLOR)->GetValueF(), 0.8f);
        QCOMPARE(dock.OptimizerValue(eOPT_COLOR), 0.3f);
        // The user moves the slider onto A: U becomes 0, the preset reruns with it.
        f.reruns = 0;
        dock.OptimizerSlider(eOPT_COLOR)->SetValueF(0.3f);
        emit dock.OptimizerSlider(eOPT_COLOR)->valueUpdated();
        QCOMPARE(dock.OptimizerUserTrend(eOPT_COLOR), 0.0f);
        QCOMPARE(f.reruns, 1);
        QVERIFY(f.preset.IsPanelChanged());
        // The snapshot the run takes: switches, U, opacity, type.
        dock.OptimizerTypeCombo()->setCurrentIndex(5);
        const SPostProcessingPanels& panels = f.preset.GetPanelSettings();
        QCOMPARE(panels.iOptimizerType, 5);
        QVERIFY(panels.bOptimize[eOPT_COLOR]);
        QVERIFY(!panels.bOptimize[eOPT_GAMMA]);
        QCOMPARE(panels.fOptimizerOpacity, 1.0f);
        QCOMPARE(panels.fOptimizeTrend[eOPT_COLOR], 0.0f);
    }

    // Sharpen counts as a second-pass kind and denoise as a first-pass kind; the all-on button is
    // checked while any switch is on, and all-off while none is.
    void optimizerSwitchesAndPassQueries()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        QVERIFY(!dock.IsOptimizerPass1Active());
        QVERIFY(!dock.IsOptimizerPass2Active());
        QVERIFY(dock.OptimizerAllOffButton()->isChecked());
        QVERIFY(!dock.OptimizerAllOnButton()->isChecked());
        dock.OptimizerSwitch(eOPT_SHARPEN)->click();
        QVERIFY(!dock.IsOptimizerPass1Active());
        QVERIFY(dock.IsOptimizerPass2Active());
        QVERIFY(dock.OptimizerAllOnButton()->isChecked());
        QVERIFY(!dock.OptimizerAllOffButton()->isChecked());
        dock.OptimizerSwitch(eOPT_DENOISE)->click();
        QVERIFY(dock.IsOptimizerPass1Active());
        // All-off unchecks every switch and hides the opacity slider.
        dock.OptimizerAllOffButton()->click();
        for (int k = 0; k < Dock::kOptimizerKinds; ++k)
            QVERIFY(!dock.OptimizerSwitch(k)->isChecked());
        QVERIFY(dock.OptimizerOpacitySlider()->isHidden());
        QVERIFY(dock.OptimizerAllOffButton()->isChecked());
        dock.OptimizerSwitch(eOPT_DENOISE)->click();
        QVERIFY(dock.IsOptimizerPass1Active());
        QVERIFY(!dock.IsOptimizerPass2Active());
        // All-on shows the slider of every kind.
        dock.OptimizerAllOnButton()->click();
        for (int k = 0; k < Dock::kOptimizerKinds; ++k)
            QVERIFY(!dock.OptimizerSlider(k)->isHidden());
    }

    // Learned trends are read from optimizer.ini in the user folder when a dock is built; a kind
    // switched on starts its user trend at the learned value, switching it off keeps the user
    // trend, and a save appends the kinds that are on.
    void learnedTrendsStartASwitchedKind()
    {
        SDockFixture f;
        {
            // One stored gamma entry with trend 25, read back as 0.25, so trends are stored in
            // hundredths.
            QSettings s(f.host.folder + QStringLiteral("optimizer.ini"), QSettings::IniFormat);
            s.setValue(QStringLiteral("Gamma/amount"), 1);
            s.setValue(QStringLiteral("Gamma/0/trend"), 25);
            s.setValue(QStringLiteral("Gamma/0/timestamp"), 1000);
        }
        // Swallows the second dock's constructor log, which this test does not check.
        testshared::StdoutCapture capture;
        Dock dock(QStringLiteral("x"), nullptr, Qt::WindowFlags(), &f.host);
        QCOMPARE(dock.OptimizerLearnedTrend(eOPT_GAMMA), 0.25f);
        QCOMPARE(dock.OptimizerUserTrend(eOPT_GAMMA), 0.25f);
        // A non-zero trend is enough to enable the reset button right after construction.
        QVERIFY(dock.OptimizerResetButton()->isEnabled());
        dock.SetOptimizerUserTrend(eOPT_GAMMA, -0.1f);
        // Switching on replaces the user trend -0.1 with the learned 0.25.
        dock.OptimizerSwitch(eOPT_GAMMA)->click();
        QCOMPARE(dock.OptimizerUserTrend(eOPT_GAMMA), 0.25f);
        // Switching off keeps U.
        dock.SetOptimizerUserTrend(eOPT_GAMMA, 0.4f);
        dock.OptimizerSwitch(eOPT_GAMMA)->click();
        QCOMPARE(dock.OptimizerUserTrend(eOPT_GAMMA), 0.4f);
        // A save appends the kinds that are on and reads the trends again.
        dock.OptimizerSwitch(eOPT_GAMMA)->click();
        dock.SetOptimizerUserTrend(eOPT_GAMMA, 0.45f);
        dock.OptimizerDataToSettings();
        QSettings s(f.host.folder + QStringLiteral("optimizer.ini"), QSettings::IniFormat);
        // The save adds entry 1 with 0.45 stored as 45 and raises the count to 2; sharpen is off,
        // so it gets no keys at all.
        QCOMPARE(s.value(QStringLiteral("Gamma/amount")).toInt(), 2);
        QCOMPARE(s.value(QStringLiteral("Gamma/1/trend")).toInt(), 45);
        QVERIFY(!s.contains(QStringLiteral("Sharpen/amount")));
        // The learned gamma trend is read again from both entries and must now exceed 0.25, while
        // the user trend stays at 0.45.
        QVERIFY(dock.OptimizerLearnedTrend(eOPT_GAMMA) > 0.25f);
        QCOMPARE(dock.OptimizerUserTrend(eOPT_GAMMA), 0.45f);
    }

    // The reset button is enabled only while opacity is below 100 % or a trend counts as set; a
    // reset asks first when safety questions are on, then deletes optimizer.ini, zeroes the trends
    // and restores full opacity while keeping the switches and the type.
    void optimizerReset()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        const QString file = f.host.folder + QStringLiteral("optimizer.ini");
        // Creates the file so its removal by the reset can be checked.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Color/amount"), 0);
        QVERIFY(QFile::exists(file));
        // Opacity 100 % and no trend: disabled; 99 % enables it.
        dock.EnableOptimizerResetButton();
        QVERIFY(!dock.OptimizerResetButton()->isEnabled());
        dock.OptimizerOpacitySlider()->SetValueF(0.99f);
        dock.EnableOptimizerResetButton();
        QVERIFY(dock.OptimizerResetButton()->isEnabled());
        dock.OptimizerOpacitySlider()->SetValueF(1.0f);
        // A trend of 0.009 is too small to count, so the button stays disabled.
        dock.SetOptimizerUserTrend(eOPT_SHARPEN, 0.009f);
        dock.EnableOptimizerResetButton();
        QVERIFY(!dock.OptimizerResetButton()->isEnabled());
        dock.SetOptimizerUserTrend(eOPT_SHARPEN, -0.3f);
        dock.OptimizerSwitch(eOPT_SHARPEN)->setChecked(true);
        dock.OptimizerTypeCombo()->setCurrentIndex(3);
        dock.OptimizerOpacitySlider()->SetValueF(0.5f);
        dock.EnableOptimizerResetButton();
        QVERIFY(dock.OptimizerResetButton()->isEnabled());

        // With the safety questions on, "Nein" keeps everything.
        f.host.securityQuestions = true;
        f.host.answer = false;
        dock.OptimizerResetButton()->click();
        QCOMPARE(f.host.asked, 1);
        QVERIFY(QFile::exists(file));
        QCOMPARE(dock.OptimizerUserTrend(eOPT_SHARPEN), -0.3f);
        // Without them no question: file gone, trends 0, opacity 100 %, switches and type kept.
        f.host.securityQuestions = false;
        f.reruns = 0;
        // With questions off, asked stays at 1, which shows no second question was asked.
        dock.OptimizerResetButton()->click();
        QCOMPARE(f.host.asked, 1);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(dock.OptimizerUserTrend(eOPT_SHARPEN), 0.0f);
        QCOMPARE(dock.OptimizerOpacitySlider()->GetValueF(), 1.0f);
        QVERIFY(dock.OptimizerSwitch(eOPT_SHARPEN)->isChecked());
        QCOMPARE(dock.OptimizerTypeCombo()->currentIndex(), 3);
        QVERIFY(!dock.OptimizerResetButton()->isEnabled());
        // The reset reruns the preset once.
        QCOMPARE(f.reruns, 1);
    }

    // Remembers the optimiser state, switches everything on and then off as a batch run would, and
    // checks that recovering brings back the switches, trends, slider visibility and the all-on
    // state.
    void batchRememberAndRecover()
    {
        SDockFixture f;
        Dock& dock = *f.dock;
        dock.OptimizerSwitch(eOPT_CONTRAST)->click();
        dock.SetOptimizerUserTrend(eOPT_CONTRAST, 0.2f);
        dock.SetOptimizerUserTrend(eOPT_COLOR, -0.1f);
        dock.RememberOptimizerForBatchProcessing();
        dock.SetAllOptimizerButtonsActive();
        // No optimizer.ini exists in this folder, so the learned trend is 0 and switching all on
        // sets the user trend to 0.
        QCOMPARE(dock.OptimizerUserTrend(eOPT_CONTRAST), 0.0f);  // U = L = 0
        dock.SetAllOptimizerButtonsInActive();
        dock.RecoverOptimizerForBatchProcessing();
        for (int k = 0; k < Dock::kOptimizerKinds; ++k)
            QCOMPARE(dock.OptimizerSwitch(k)->isChecked(), k == eOPT_CONTRAST);
        QCOMPARE(dock.OptimizerUserTrend(eOPT_CONTRAST), 0.2f);
        QCOMPARE(dock.OptimizerUserTrend(eOPT_COLOR), -0.1f);
        QVERIFY(!dock.OptimizerSlider(eOPT_CONTRAST)->isHidden());
        QVERIFY(dock.OptimizerAllOnButton()->isChecked());
    }

    // A right click on the catalogue list opens a menu holding only the add action, reports the
    // clicked item on trigger and ignores empty space and other senders.
    void catalogueListAddMenu()
    {
        HDRTonemappingListWidget widget;
        HDRTonemappingListWidget* list = &widget;
        for (const char* name : {"Fattal", "Drago", "Reinhard"})
            new QListWidgetItem(QLatin1String(name), list);
        list->resize(256, 400);
        // Static so the lambda can reach them without a capture; they record each menu run in
        // place of a real popup, and the runner is cleared at the end of the test.
        static QList<QAction*> s_Actions;
        static int s_Runs = 0;
        HDRTonemappingListWidget::SetMenuRunner([](const QList<QAction*>& actions) {
            s_Actions = actions;
            ++s_Runs;
        });
        QSignalSpy added(list, &HDRTonemappingListWidget::contextItemAdd);
        const auto rightClick = [list](QPoint pos) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
            QCoreApplication::sendEvent(list->viewport(), &event);
        };
        // Empty space below the entries: no menu, no context item, nothing emitted.
        rightClick(QPoint(100, 380));
        QCOMPARE(s_Runs, 0);
        QVERIFY(!list->ContextItem());
        // On the second entry with the first selected: the add entry reports the second.
        list->setCurrentRow(0);
        rightClick(list->visualItemRect(list->item(1)).center());
        QCOMPARE(s_Runs, 1);
        QCOMPARE(s_Actions, QList<QAction*>({list->AddAction()}));
        QCOMPARE(list->AddAction()->text(), QStringLiteral("hinzufügen"));
        // The runner returns without a choice, which stands for closing the menu, so nothing is
        // emitted until the action is triggered.
        QCOMPARE(added.size(), 0);  // closing the menu emits nothing
        list->AddAction()->trigger();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.at(0).at(0).value<QListWidgetItem*>(), list->item(1));
        // Another sender than the add entry does nothing.
        QMetaObject::invokeMethod(list, "contextClick");
        QCOMPARE(added.size(), 1);
        HDRTonemappingListWidget::SetMenuRunner(nullptr);
    }

    // The finishing layout with the optimiser's tonal value and dynamics on: saved as
    // pp_dock_finishing.png in NEVKO_SCREENSHOT_DIR, else in "screenshots".
    void screenshotFinishing()
    {
        // The translator's suffix is appended to the file name.
        guitest::ScreenshotTranslator translator;
        SDockFixture f;
        Dock& dock = *f.dock;
        dock.OptimizerSwitch(eOPT_GAMMA)->click();
        dock.OptimizerSwitch(eOPT_COLOR)->click();
        // Gamma and colour are on with set values and a negative colour trend, so the screenshot
        // shows both sliders.
        dock.SetOptimizeGammaSliderValueF(0.4f);
        dock.SetOptimizerUserTrend(eOPT_COLOR, -0.2f);
        dock.SetOptimizeColorSliderValueF(0.6f);
        // The dock is floated, sized to kDockWidth by 1100 and shown before switching modes,
        // because isVisible below is only true for widgets in a shown window.
        dock.setFloating(true);
        dock.resize(Dock::kDockWidth, 1100);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        dock.finishModeButtonClicked();
        QVERIFY(dock.Panel(Dock::ePANEL_OPTIMIZER)->isVisible());
        QVERIFY(!dock.ChainGroup()->isVisible());
        QVERIFY(!dock.PostProcessGroup()->isVisible());
        QVERIFY(dock.OptimizerSlider(eOPT_GAMMA)->isVisible());
        QVERIFY(dock.OptimizerOpacitySlider()->isVisible());
        // Sharpen is off, so its slider must not be visible.
        QVERIFY(!dock.OptimizerSlider(eOPT_SHARPEN)->isVisible());
        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::currentPath() + QStringLiteral("/screenshots");
        // Creates the output directory, including missing parents, before saving the grab.
        QVERIFY(QDir().mkpath(out));
        QVERIFY(dock.grab().save(out + QStringLiteral("/pp_dock_finishing") + translator.Suffix() +
                                 QStringLiteral(".png")));
    }
};

NEVKO_REGISTER_QTEST(PPDockPanelsTest)

#include "hdrpostprocessingdockwidget_panels_test.moc"
