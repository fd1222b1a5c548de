// The post-processing dock's project keys: a round trip through a project file, the keys as
// written, a stored project fixture, the loading order, the keys a project may lack, and
// damaged or hostile values.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "model/postprocessing.h"
#include "tests/shared/buildpaths.h"
#include "tests/shared/stdoutcapture.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Dock = HDRPostProcessingDockWidget;

// The stencil painter's list: 200 slots, counting the records it is handed.
struct SCountingStore : IStencilStore {
    // The stencils as the dock sees them. GetNumStencils reports its size, and Snapshot reads it
    // directly, in order.
    std::vector<SStencilData> held;
    // Counts every SetStencilData call, including the ones dropped for an index at or above
    // STENCIL_MAX. hostileStencilCounts uses it to show that a huge stored amount does not turn
    // into a huge number of writes.
    int setCalls = 0;
    // Counts Clear calls; hostileStencilCounts expects exactly one per load.
    int clears = 0;
    unsigned GetNumStencils() const override { return unsigned(held.size()); }
    // Callers must pass an index below GetNumStencils(), because held is indexed directly.
    SStencilData GetStencilData(unsigned index) const override { return held[index]; }
    void SetStencilData(unsigned index, const SStencilData& data) override
    {
        ++setCalls;
        // Writes at or beyond STENCIL_MAX are counted but never stored, so held never grows past
        // STENCIL_MAX entries, however many records a load hands over.
        if (index >= unsigned(STENCIL_MAX))
            return;
        // Grows held on demand, so records may arrive in any order. For example, writing index 2
        // into an empty store gives size 3, with entries 0 and 1 default-constructed.
        if (held.size() <= index)
            held.resize(index + 1);
        held[index] = data;
    }
    void Clear() override
    {
        ++clears;
        // Emptying held here is what lets a load replace the stencils instead of appending to
        // them. The round trip pre-seeds one stencil that must not survive.
        held.clear();
    }
};

// Test host: it hands the dock the counting stencil store and records every grey-scale call
// instead of applying it.
struct SProjectHost : IPostProcessingDockHost {
    SCountingStore stencils;
    QList<QPointF> greyScale;  // (hue, strength) handed to every preset
    IStencilStore* StencilStore() override { return &stencils; }
    // Appends rather than overwrites, so greyScale.last() is the most recent call and the tests
    // read that one.
    void SetAllGreyScale(float hue, float strength) override { greyScale << QPointF(hue, strength); }
};

// The engine switches that loading sets, restored after each case.
struct SEngineSwitches {
    // The members are initialised in declaration order from the engine's current state when the
    // guard is created.
    int panorama = RZ_UI_GetPanoramaMode();
    int radius = RZ_UI_GetRadiusDisplayMode();
    int filmAfter = RZ_UI_GetFilmTypeAfterPPMode();
    int stencil = RZ_UI_GetPPStencilCopyMode();
    int selective = RZ_UI_GetPPSelectiveCalcMode();
    int perPixel = RZ_UI_GetAdaptiveLumPerPixelMode();
    int light = RZ_UI_GetTonemappingMultipleMode();
    // Restoring in the destructor keeps each case from leaking the engine switches that
    // LoadProject or ChangeEverything set into later cases.
    ~SEngineSwitches()
    {
        RZ_UI_SetPanoramaMode(panorama);
        RZ_UI_SetRadiusDisplayMode(radius);
        RZ_UI_SetFilmTypeAfterPPMode(filmAfter);
        RZ_UI_SetPPStencilCopyMode(stencil);
        RZ_UI_SetPPSelectiveCalcMode(selective);
        RZ_UI_SetAdaptiveLumPerPixelMode(perPixel);
        RZ_UI_SetTonemappingMultipleMode(light);
    }
};

// A fresh dock with its host and a preset; counts the recomputations it asks for.
struct SDock {
    // Declared before dock, so it is constructed first and destroyed after the dock that holds its
    // address.
    SProjectHost host;
    // Held by pointer so the dock can be built inside the constructor after the film-type table
    // path has been set.
    std::unique_ptr<Dock> dock;
    // The post-processing object the dock edits; the dock is given its address in the constructor.
    CPostProcessing preset;
    // Counts updateCurrentPostProcessing emissions. Every loading test expects it to stay 0.
    int reruns = 0;
    SDock()
    {
        // Output written to stdout while the dock is constructed is captured for the scope of this
        // block.
        testshared::StdoutCapture capture;
        // The table path is a static setting. It is set only around construction and cleared right
        // after, so nothing else in the process inherits it.
        Dock::SetFilmTypeTablePath(buildpaths::InSource("/tests/data/filmtypes/four_entries.xml"));
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host);
        Dock::SetFilmTypeTablePath(QString());
        // Fusion profiles as the fusion dock would list them (two carry one name).
        for (const char* name : {"Profil auswählen", "Landschaft", "Makro", "Landschaft"})
            dock->ProfileCombo()->addItem(QString::fromUtf8(name));
        // The preset is attached before the signal is connected, so no emission during setup
        // reaches reruns.
        dock->SetCurrentPostProcessing(&preset);
        QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [this] { ++reruns; });
    }
    void Load(QSettings& settings)
    {
        testshared::StdoutCapture capture;
        // The loading flag is raised only for the duration of LoadProject. Edits a test makes
        // afterwards therefore run with it cleared.
        IProject::s_bLoading = true;
        // An empty project path is passed: these cases keep everything in the settings object
        // itself.
        dock->LoadProject(settings, QString());
        IProject::s_bLoading = false;
    }
};

// Argument order is destination, then source, then radius and best match. The opacity is fixed at
// 0.75 so that a stored opacity can be told apart from the default of 1.0 checked in
// hostileStencilCounts.
SStencilData Stencil(double dx, double dy, double sx, double sy, float radius, bool best)
{
    SStencilData d;
    d.fDstPosRel = QPointF(dx, dy);
    d.fSrcPosRel = QPointF(sx, sy);
    d.fRadiusRel = radius;
    d.fOpacity = 0.75f;
    d.bFindBestMatch = best;
    return d;
}

// Every stored control of the dock as "name=value" lines (sliders as positions).
QStringList Snapshot(SDock& d)
{
    Dock& k = *d.dock;
    // The order of lines is fixed by this function. Comparing two snapshots as QStringLists
    // therefore matches control for control.
    QStringList s;
    // Values are compared as QVariant text, so floats must come back with an identical text form;
    // a tiny drift fails the comparison.
    const auto add = [&](const char* name, const QVariant& v) { s << QLatin1String(name) + QLatin1Char('=') + v.toString(); };
    add("tonemapping", k.TonemappingGroup()->IsOpened());
    add("profile", k.ProfileCombo()->currentIndex());
    add("postprocess", k.PostProcessGroup()->IsOpened());
    // Category buttons are numbered from 1 up to and including kFilterPanorama.
    for (int t = 1; t <= Dock::kFilterPanorama; ++t)
        s << QStringLiteral("category%1=%2").arg(t).arg(k.FilterButton(t)->isChecked());
    add("panorama", k.PanoramaCheckBox()->isChecked());
    add("radius", k.RadiusDisplayButton()->isChecked());
    add("grey hue", k.GreyScaleHueSlider()->GetValueF());
    add("grey strength", k.GreyScaleStrengthSlider()->GetValueF());
    add("film before", k.FilmTypePreButton()->isChecked());
    add("film after", k.FilmTypePostButton()->isChecked());
    add("optimiser opacity", k.OptimizerOpacitySlider()->GetValueF());
    for (int i = 0; i < Dock::kOptimizerKinds; ++i) {
        s << QStringLiteral("optimiser switch %1=%2").arg(i).arg(k.OptimizerSwitch(i)->isChecked());
        s << QStringLiteral("optimiser trend %1=%2").arg(i).arg(k.OptimizerUserTrend(i));
    }
    add("optimiser type", k.OptimizerTypeCombo()->currentIndex());
    // Zero-initialised so the line is well defined even if GetPos leaves the outputs unset.
    float x = 0, y = 0;
    k.POIPicker()->GetPos(&x, &y, 0);
    add("poi", QStringLiteral("%1,%2").arg(x).arg(y));
    add("poi active", k.POIActivateButton()->isChecked());
    add("poi size", k.POISizeSlider()->GetValueF());
    add("poi on save", k.POIRemoveOnSaveButton()->isChecked());
    // The eight colour-toning buttons are numbered from 1.
    for (int t = 1; t <= 8; ++t)
        s << QStringLiteral("toning %1=%2").arg(t).arg(k.ColorTonesButton(t)->isChecked());
    add("toning opacity", k.ColorTonesIntensitySlider()->GetValueF());
    add("toning saturation", k.ColorTonesSaturationSlider()->GetValueF());
    add("toning angle", k.ColorTonesAngleSlider()->GetValueF());
    add("sca", k.SCAComboBox()->currentIndex());
    add("analog on", k.GrainAnalogButton()->isChecked());
    add("analog random", k.GrainAnalogRandomValue());
    for (int i = 0; i < 6; ++i)
        s << QStringLiteral("shape %1=%2").arg(i).arg(k.GrainAnalogFormButton(i)->isChecked());
    // The ISO sliders keep a centre and a value, and both belong to the project.
    add("analog iso centre", k.GrainAnalogISOSlider()->GetCenterValueF());
    add("analog iso", k.GrainAnalogISOSlider()->GetValueF());
    add("analog size", k.GrainAnalogSizeSlider()->GetValueF());
    for (int i = 0; i < 4; ++i)
        s << QStringLiteral("range %1=%2").arg(i).arg(k.GrainAnalogMaskButton(i)->isChecked());
    add("fractal on", k.GrainFraktalButton()->isChecked());
    add("fractal random", k.GrainFraktalRandomValue());
    add("fractal iso centre", k.GrainFraktalISOSlider()->GetCenterValueF());
    add("fractal iso", k.GrainFraktalISOSlider()->GetValueF());
    add("fractal quality", k.GrainFraktalIterationSlider()->GetValueF());
    add("web author", k.WebAnimAuthor()->text());
    add("web title", k.WebAnimTitle()->text());
    add("web details", k.WebAnimDetailsButton()->isChecked());
    add("web frames", k.WebAnimFrames()->value());
    add("web width", k.WebAnimWidth()->value());
    for (int i = 0; i < Dock::eCAM_COUNT; ++i)
        s << QStringLiteral("camera %1=%2").arg(i).arg(k.WebAnimCameraButton(i)->isChecked());
    for (int i = 0; i < Dock::eLIGHT_COUNT; ++i)
        s << QStringLiteral("light %1=%2").arg(i).arg(k.WebAnimLightButton(i)->isChecked());
    for (int i = 0; i < Dock::eROT_COUNT; ++i)
        s << QStringLiteral("rotation %1=%2").arg(i).arg(k.WebAnimRotationButton(i)->isChecked());
    for (int i = 0; i < Dock::eANA_COUNT; ++i)
        s << QStringLiteral("anaglyph %1=%2").arg(i).arg(k.WebAnimAnaglyphButton(i)->isChecked());
    add("relief", k.WebAnimReliefCombo()->currentIndex());
    add("web quality", k.WebAnimQualitySlider()->GetValueF());
    add("vrml type", k.VrmlTypeCombo()->currentIndex());
    add("vrml edges", k.VrmlEdgeProtection()->isChecked());
    add("vrml width", k.VrmlWidth()->value());
    add("vrml height", k.VrmlHeight()->value());
    add("vrml walls", k.VrmlWalls()->value());
    add("vrml quality", k.VrmlQualitySlider()->GetValueF());
    add("stencil active", k.StencilActiveButton()->isChecked());
    add("selective active", k.SelectiveActiveButton()->isChecked());
    add("selective optimise", k.SelectiveOptimizeButton()->isChecked());
    // Stencils are read straight from the host's store, so this checks what loading wrote through
    // the store interface, including its order.
    for (const SStencilData& st : d.host.stencils.held)
        s << QStringLiteral("stencil=%1,%2,%3,%4,%5,%6,%7")
                 .arg(st.fSrcPosRel.x()).arg(st.fSrcPosRel.y()).arg(st.fDstPosRel.x()).arg(st.fDstPosRel.y())
                 .arg(st.fRadiusRel).arg(st.fOpacity).arg(st.bFindBestMatch);
    return s;
}

// Changes every panel that the project stores away from its start state.
void ChangeEverything(SDock& d)
{
    Dock& k = *d.dock;
    // Every change below moves a control away from its start state, so a key that fails to save or
    // load shows up as a snapshot difference.
    k.TonemappingGroup()->Collapse(true);
    // Entry 1 is the first of the two "Landschaft" entries; loading selects entry 3, which is why
    // the tests reselect entry 1 before comparing.
    k.ProfileCombo()->setCurrentIndex(1);
    k.PostProcessGroup()->Collapse(false);
    k.FilterButton(2)->click();                  // geometry category off
    // A click toggles the button, so the panorama category goes from off to on.
    // writtenKeysAndTypes then expects PanoramaButton=true and GeometryButton=false.
    k.FilterButton(Dock::kFilterPanorama)->click();  // panorama category on
    k.PanoramaCheckBox()->setChecked(true);
    k.RadiusDisplayButton()->setChecked(true);
    k.GreyScaleHueSlider()->SetValueF(0.3f);
    k.GreyScaleStrengthSlider()->SetValueF(0.6f);
    k.FilmTypePreButton()->setChecked(true);
    // The film-after button and the engine's film-after mode are both set to 0 so they agree. The
    // written FilmTypPrePost is then 0, and after the round trip the engine mode reads 0.
    k.FilmTypePostButton()->setChecked(false);
    RZ_UI_SetFilmTypeAfterPPMode(0);
    k.OptimizerOpacitySlider()->SetValueF(0.2f);
    k.OptimizerSwitch(1)->setChecked(true);
    k.OptimizerSwitch(4)->setChecked(true);
    // The trend is set through the dock rather than a widget; Snapshot reads it back with
    // OptimizerUserTrend.
    k.SetOptimizerUserTrend(2, 0.7f);
    k.OptimizerTypeCombo()->setCurrentIndex(2);
    k.POIActivateButton()->setChecked(true);
    k.POIPicker()->SetPos(0.25f, 0.75f, 0);
    k.POISizeSlider()->SetValueF(0.4f);
    k.POIRemoveOnSaveButton()->setChecked(true);
    k.ColorTonesButton(3)->setChecked(true);
    k.ColorTonesIntensitySlider()->SetValueF(0.6f);
    k.ColorTonesAngleSlider()->SetValueF(0.1f);
    k.SCAComboBox()->setCurrentIndex(2);
    k.GrainAnalogButton()->setChecked(true);
    k.GrainAnalogISOSlider()->SetCenterValueF(0.7f);
    k.GrainAnalogISOSlider()->SetValueF(0.3f);
    k.GrainAnalogSizeSlider()->SetValueF(0.9f);
    k.GrainAnalogFormButton(4)->setChecked(true);
    k.GrainAnalogMaskButton(2)->setChecked(true);
    k.GrainFraktalButton()->setChecked(true);
    k.GrainFraktalISOSlider()->SetCenterValueF(0.2f);
    k.GrainFraktalIterationSlider()->SetValueF(0.8f);
    k.WebAnimAuthor()->setText(QStringLiteral("Ana"));
    k.WebAnimTitle()->setText(QStringLiteral("Brücke"));
    // Inverting the current state guarantees a change whatever the start state is. The same is
    // done for VRML edge protection below.
    k.WebAnimDetailsButton()->setChecked(!k.WebAnimDetailsButton()->isChecked());
    k.WebAnimFrames()->setValue(12);
    k.WebAnimWidth()->setValue(640);
    k.WebAnimRotationButton(2)->setChecked(true);
    k.WebAnimLightButton(4)->setChecked(true);
    k.WebAnimAnaglyphButton(1)->setChecked(true);
    k.WebAnimReliefCombo()->setCurrentIndex(3);
    k.WebAnimQualitySlider()->SetValueF(0.8f);
    k.VrmlTypeCombo()->setCurrentIndex(2);
    k.VrmlEdgeProtection()->setChecked(!k.VrmlEdgeProtection()->isChecked());
    // A fractional width checks that the VRML sizes are stored as non-integers.
    k.VrmlWidth()->setValue(33.5);
    k.VrmlWalls()->setValue(0.5);
    k.VrmlQualitySlider()->SetValueF(0.3f);
    k.StencilActiveButton()->setChecked(true);
    k.SelectiveActiveButton()->setChecked(true);
    // The three stencils go straight into the store and bypass SetStencilData. Saving must still
    // write all of them: 3 groups of 7 keys, with StencilAmount=3.
    d.host.stencils.held = {Stencil(0.1, 0.2, 0.3, 0.4, 0.02f, false), Stencil(0.5, 0.5, 0.6, 0.6, 0.03f, true),
                             Stencil(0.9, 0.8, 0.7, 0.6, 0.01f, false)};
}

// The 21 loading steps in the order LoadProject runs them. Both ProjectStepNames and the step
// observer are compared with this list.
const QStringList kStepOrder = {
    "groups", "fusion profile", "category buttons", "panorama category", "panorama and radius display",
    "grey conversion", "film type reset", "light modes reset", "film type placement", "structure reset",
    "optimiser", "point of interest", "editing mode", "web animation", "VRML", "colour toning", "stencils",
    "selective painting", "colour space", "grain", "information panel"};

QString FixturePath()
{
    // The committed fixture in the source tree; writeFixture rewrites it and storedFixtureLoads
    // reads it.
    return buildpaths::InSource("/tests/data/projects/ppdock-v1/project.ini");
}

}  // namespace

class PPDockProjectTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTripRestoresEveryStoredControl()
    {
        SEngineSwitches engine;
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        QStringList before;
        {
            SDock source;
            ChangeEverything(source);
            before = Snapshot(source);
            source.dock->SaveProject(settings, dir.path());
        }
        // Flushes the written keys to the file before a second dock reads the same settings
        // object.
        settings.sync();
        // The engine switches are set against what the saved project holds. The checks after
        // loading can then only pass if loading set them.
        RZ_UI_SetPanoramaMode(0);
        RZ_UI_SetRadiusDisplayMode(0);
        RZ_UI_SetFilmTypeAfterPPMode(1);
        RZ_UI_SetPPStencilCopyMode(0);
        RZ_UI_SetPPSelectiveCalcMode(0);
        RZ_UI_SetAdaptiveLumPerPixelMode(0);
        SDock target;
        // This pre-seeded stencil must be gone after loading, because the load clears the store
        // before writing the three saved ones.
        target.host.stencils.held = {Stencil(0.4, 0.4, 0.4, 0.4, 0.04f, true)};  // replaced
        target.Load(settings);
        // "Landschaft" names entries 1 and 3: the last one is selected.
        QCOMPARE(target.dock->ProfileCombo()->currentIndex(), 3);
        // Entry 3 carries the same name as entry 1, so entry 1 is reselected to match the source's
        // snapshot.
        target.dock->ProfileCombo()->setCurrentIndex(1);
        QCOMPARE(Snapshot(target), before);
        // Loading the whole project must not ask for a single recomputation.
        QCOMPARE(target.reruns, 0);
        QCOMPARE(RZ_UI_GetPanoramaMode(), 1);
        QCOMPARE(RZ_UI_GetRadiusDisplayMode(), 1);
        QCOMPARE(RZ_UI_GetFilmTypeAfterPPMode(), 0);
        QCOMPARE(RZ_UI_GetPPStencilCopyMode(), 1);
        QCOMPARE(RZ_UI_GetPPSelectiveCalcMode(), 1);
        // Only a nonzero per-pixel mode is checked after loading.
        QVERIFY(RZ_UI_GetAdaptiveLumPerPixelMode() != 0);
        // The last grey-scale call must carry the saved hue 0.3 and strength 0.6. The tolerance
        // absorbs the float-to-double widening.
        const QPointF grey = target.host.greyScale.last();
        QVERIFY(qAbs(grey.x() - 0.3) < 1e-6 && qAbs(grey.y() - 0.6) < 1e-6);
    }

    // The file as written: names and types of the three tables; no editing-mode key and none
    // of the older type-switch keys.
    void writtenKeysAndTypes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        {
            QSettings settings(path, QSettings::IniFormat);
            SDock source;
            ChangeEverything(source);
            source.dock->SaveProject(settings, dir.path());
        }
        QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        for (const QString& key : keys)
            QVERIFY2(key.startsWith(QLatin1String("PostProcessingDock/")), qPrintable(key));
        QVERIFY(!keys.contains(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked")));
        QVERIFY(!keys.contains(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked")));
        // Categories are stored under named keys such as GeometryButton and PanoramaButton, not
        // under numbered FilterButton keys.
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!keys.contains(QStringLiteral("PostProcessingDock/FilterButton%1").arg(i)));
        int recover = 0;
        for (const QString& key : keys)
            recover += key.startsWith(QLatin1String("PostProcessingDock/StructureDetectionRecoverTyp"));
        // Pins the exact count of keys with this prefix, so adding or dropping one fails here. The
        // Typ10/Value4 key below is one of them.
        QCOMPARE(recover, 44);
        QVERIFY(keys.contains(QStringLiteral("PostProcessingDock/StructureDetectionRecoverTyp10/Value4")));
        // Three stencils times seven keys each, matching the three records ChangeEverything placed
        // in the store.
        QCOMPARE(keys.filter(QRegularExpression(QStringLiteral("^PostProcessingDock/Stencil\\d+/"))).size(), 3 * 7);
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/StencilAmount")).toInt(), 3);
        // A few values checked by type and content.
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/FusionProfileName")).toString(),
                 QStringLiteral("Landschaft"));
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/GeometryButton")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/PanoramaButton")).toBool(), true);
        // The key name is checked exactly as the dock writes it; it carries the panorama check
        // box.
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/ParnoramaMode")).toBool(), true);
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/WebAnimWidth")).toFloat(), 640.0f);
        // Stencil2 is the third record, whose destination x is 0.9 in ChangeEverything.
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/Stencil2/dstx")).toDouble(), 0.9);
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/OptimizerGammaChecked")).toBool(), true);
        // 0 matches the film-after button that ChangeEverything left unchecked.
        QCOMPARE(settings.value(QStringLiteral("PostProcessingDock/FilmTypPrePost")).toInt(), 0);
    }

    // The committed project written by this dock: every value it holds comes back. To write
    // it again (only when the stored form changes on purpose):
    //   NEVKO_FIXTURE_OUT=$PWD/tests/data/projects/ppdock-v1/project.ini \
    //     build/tests/gui/gui_tests PPDockProjectTest writeFixture
    void writeFixture()
    {
        // Without the variable, the case is skipped, so an ordinary run never rewrites the
        // committed file.
        const QByteArray out = qgetenv("NEVKO_FIXTURE_OUT");
        if (out.isEmpty())
            QSKIP("writes the stored fixture only when NEVKO_FIXTURE_OUT names it");
        SEngineSwitches engine;
        // Removing the old file first keeps keys that are no longer written from surviving in the
        // fixture, since QSettings would otherwise keep them alongside the new ones.
        QFile::remove(QString::fromLocal8Bit(out));
        QSettings settings(QString::fromLocal8Bit(out), QSettings::IniFormat);
        SDock source;
        ChangeEverything(source);
        source.dock->SaveProject(settings, QString());
    }

    void storedFixtureLoads()
    {
        SEngineSwitches engine;
        QVERIFY(QFile::exists(FixturePath()));
        QSettings settings(FixturePath(), QSettings::IniFormat);
        // The expected state is built with the same ChangeEverything, so the fixture must load to
        // exactly what the current code produces from that sequence.
        SDock expected;
        ChangeEverything(expected);
        SDock target;
        target.Load(settings);
        QCOMPARE(target.dock->ProfileCombo()->currentIndex(), 3);
        target.dock->ProfileCombo()->setCurrentIndex(1);
        QCOMPARE(Snapshot(target), Snapshot(expected));
        QCOMPARE(target.reruns, 0);
    }

    void loadingRunsItsStepsInOrder()
    {
        // The static list of step names is checked before any load.
        QCOMPARE(Dock::ProjectStepNames(), kStepOrder);
        SEngineSwitches engine;
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        SDock target;
        QStringList seen;
        // The observer records each step name as it runs.
        target.dock->SetProjectStepObserver([&](const QString& step) { seen << step; });
        // Empty settings still run all 21 steps in order; a missing key does not skip a step.
        target.Load(settings);
        QCOMPARE(seen, kStepOrder);
    }

    // Loading puts film type, light modes and structure assistant on fixed values whatever
    // the file says; keys a project lacks act as the tables say.
    void resetsAndMissingKeys()
    {
        SEngineSwitches engine;
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        // These keys carry values that the load must overrule: the film type, light modes and
        // structure assistant are reset regardless.
        settings.setValue(QStringLiteral("PostProcessingDock/FilmTyp"), 3);
        settings.setValue(QStringLiteral("PostProcessingDock/TonemappingMultipleMode"), 2);
        settings.setValue(QStringLiteral("PostProcessingDock/StructureDetectionTyp"), 4);
        settings.setValue(QStringLiteral("PostProcessingDock/GreyScaleColor"), 0.9f);
        settings.setValue(QStringLiteral("PostProcessingDock/POIPositionX"), 0.2f);
        // The numbered category key is ignored: category 2 stays off, as the loop over categories
        // 1 to 6 shows.
        settings.setValue(QStringLiteral("PostProcessingDock/FilterButton2"), true);  // older dock
        // The editing-mode keys are not read. The expert button stays checked and the finish
        // button unchecked even though the file says otherwise.
        settings.setValue(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked"), true);
        settings.setValue(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked"), false);
        SDock target;
        Dock& k = *target.dock;
        // Each control is moved away from its reset or default value first, so the checks below
        // prove that loading put it back.
        k.FilmTypeCombo()->setCurrentIndex(2);
        k.LightModeButton(2)->click();
        k.StructureTypeButton(3)->click();
        k.OptimizerOpacitySlider()->SetValueF(0.9f);
        k.RadarGroup()->Collapse(true);
        // Category 7 has no key in this file. Its state before the load is recorded to show that
        // loading leaves it as it was.
        const bool maskBefore = k.FilterButton(7)->isChecked();
        // The setup clicks may emit; the counter is zeroed so that only the load's emissions are
        // counted.
        target.reruns = 0;
        target.Load(settings);
        QCOMPARE(k.FilmTypeCombo()->currentIndex(), 0);
        QCOMPARE(k.FilmTypeGrainingSlider()->GetValueF(), k.FilmTypeGrainingSlider()->GetCenterValueF());
        QCOMPARE(RZ_UI_GetTonemappingMultipleMode(), 0);
        QVERIFY(k.LightModeButton(0)->isChecked());
        QCOMPARE(k.LightModeEdgeProtectSlider()->GetValueF(), k.LightModeEdgeProtectSlider()->GetCenterValueF());
        QCOMPARE(k.getStructureType(), 0);
        // The structure smoothing goes to 0.25 and the four class sliders to 1.0 on every load.
        QCOMPARE(k.StructureSmoothingSlider()->GetValueF(), 0.25f);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(k.StructureClassSlider(i)->GetValueF(), 1.0f);
        QCOMPARE(RZ_UI_GetFilmTypeAfterPPMode(), 1);
        QVERIFY(k.FilmTypePostButton()->isChecked());
        for (int t = 1; t <= 6; ++t)
            QVERIFY2(!k.FilterButton(t)->isChecked(), qPrintable(QString::number(t)));
        QCOMPARE(k.FilterButton(7)->isChecked(), maskBefore);
        QVERIFY(!k.FilterButton(Dock::kFilterPanorama)->isChecked());
        // With no hue key, the hue comes back 0.5 and the strength 0.0; the GreyScaleColor key
        // does not set either. The host receives the same pair.
        QCOMPARE(k.GreyScaleHueSlider()->GetValueF(), 0.5f);
        QCOMPARE(k.GreyScaleStrengthSlider()->GetValueF(), 0.0f);
        QCOMPARE(target.host.greyScale.last(), QPointF(0.5, 0.0));
        float x = 0, y = 0;
        k.POIPicker()->GetPos(&x, &y, 0);
        // X is taken from the file; the missing Y comes back 0.5.
        QCOMPARE(x, 0.2f);
        QCOMPARE(y, 0.5f);
        // A missing opacity key returns the slider to its centre, replacing the 0.9 set before the
        // load.
        QCOMPARE(k.OptimizerOpacitySlider()->GetValueF(), k.OptimizerOpacitySlider()->GetCenterValueF());
        // A missing group key opens the radar group despite the collapse made before loading,
        // while the tonemapping group ends up closed.
        QVERIFY(k.RadarGroup()->IsOpened());
        QVERIFY(!k.TonemappingGroup()->IsOpened());
        QVERIFY(k.ExpertModeButton()->isChecked());
        QVERIFY(!k.FinishModeButton()->isChecked());
        // With no profile name stored, entry 0 is selected.
        QCOMPARE(k.ProfileCombo()->currentIndex(), 0);
        QCOMPARE(target.reruns, 0);
    }

    void unknownProfileNameSelectsEntryZero()
    {
        SEngineSwitches engine;
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("PostProcessingDock/FusionProfileName"), QStringLiteral("gibt es nicht"));
        SDock target;
        GUI::CComboBox* combo = target.dock->ProfileCombo();
        // The last entry is selected so that a move to entry 0 is a real change the spy could see.
        if (combo->count() > 1)
            combo->setCurrentIndex(combo->count() - 1);
        // The load must move the combo to entry 0 without emitting currentIndexChanged.
        QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
        target.Load(settings);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void hostileStencilCounts_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<int>("stored");
        // Amounts above the store's limit are capped at 200, while a negative amount or text gives
        // 0 stencils. A small valid amount such as 2 is taken as it is.
        QTest::newRow("10^9") << QVariant(1000000000u) << 200;
        QTest::newRow("2^31-1") << QVariant(2147483647) << 200;
        QTest::newRow("-5") << QVariant(-5) << 0;
        QTest::newRow("text") << QVariant(QStringLiteral("viele")) << 0;
        QTest::newRow("2") << QVariant(2u) << 2;
    }
    void hostileStencilCounts()
    {
        QFETCH(QVariant, amount);
        QFETCH(int, stored);
        SEngineSwitches engine;
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("PostProcessingDock/StencilAmount"), amount);
        // Out-of-range values for stencil 0: the destination is clamped to (1.0, 0.0), the NaN
        // radius falls back to 0.025, and the explicit false for best match is kept.
        settings.setValue(QStringLiteral("PostProcessingDock/Stencil0/dstx"), 1e9);
        settings.setValue(QStringLiteral("PostProcessingDock/Stencil0/dsty"), -3.0);
        settings.setValue(QStringLiteral("PostProcessingDock/Stencil0/radius"), std::numeric_limits<float>::quiet_NaN());
        settings.setValue(QStringLiteral("PostProcessingDock/Stencil0/findbestmatch"), false);
        SDock target;
        target.Load(settings);
        QCOMPARE(int(target.host.stencils.held.size()), stored);
        // Even an amount of 10^9 costs at most 200 store writes.
        QVERIFY(target.host.stencils.setCalls <= 200);
        // Each load clears the store once, whatever the amount.
        QCOMPARE(target.host.stencils.clears, 1);
        if (stored > 0) {
            const SStencilData& s0 = target.host.stencils.held[0];
            QCOMPARE(s0.fDstPosRel, QPointF(1.0, 0.0));
            QCOMPARE(s0.fRadiusRel, 0.025f);
            QVERIFY(!s0.bFindBestMatch);
            // Stencil 1 has no sub-group: every field at its default.
            const SStencilData& s1 = target.host.stencils.held[1];
            QCOMPARE(s1.fSrcPosRel, QPointF(0.5, 0.5));
            QCOMPARE(s1.fRadiusRel, 0.025f);
            QCOMPARE(s1.fOpacity, 1.0f);
            QVERIFY(s1.bFindBestMatch);
        }
    }

    void hostileCombosAndNumbers()
    {
        SEngineSwitches engine;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        {
            // The file is written byte for byte so it can hold forms that QSettings would not
            // produce itself.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The older program's serialised float, a plain number, combo indexes outside
            // their boxes and text in number keys.
            file.write("[PostProcessingDock]\n"
                       "POISize=@Variant(\\0\\0\\0\\x87?\\0\\0\\0)\n"
                       "ColorTonesSlider1=0.5\n"
                       "OptimizeType=99\n"
                       "ScaSelectIndex=-1\n"
                       "WebAnim3DTyp=6\n"
                       "VrmlTyp=3\n"
                       "ColorTonesSlider2=abc\n");
        }
        QSettings settings(path, QSettings::IniFormat);
        SDock target;
        Dock& k = *target.dock;
        // Every combo is set to a valid, non-default index first. An out-of-range stored index
        // must then leave the combo where it was, as the checks at 544 to 547 show.
        k.OptimizerTypeCombo()->setCurrentIndex(1);
        k.SCAComboBox()->setCurrentIndex(2);
        k.WebAnimReliefCombo()->setCurrentIndex(4);
        k.VrmlTypeCombo()->setCurrentIndex(1);
        // A nonzero saturation makes the text value's read as 0 visible.
        k.ColorTonesSaturationSlider()->SetValueF(0.8f);
        target.Load(settings);
        QCOMPARE(k.POISizeSlider()->GetValueF(), 0.5f);
        // A plain number in the file is applied as it is.
        QCOMPARE(k.ColorTonesIntensitySlider()->GetValueF(), 0.5f);
        QCOMPARE(k.OptimizerTypeCombo()->currentIndex(), 1);
        QCOMPARE(k.SCAComboBox()->currentIndex(), 2);
        QCOMPARE(k.WebAnimReliefCombo()->currentIndex(), 4);
        QCOMPARE(k.VrmlTypeCombo()->currentIndex(), 1);
        // Text in a number key reads as 0 and is applied.
        QCOMPARE(k.ColorTonesSaturationSlider()->GetValueF(), 0.0f);
    }
};

NEVKO_REGISTER_QTEST(PPDockProjectTest)

#include "hdrpostprocessingdockwidget_project_test.moc"
