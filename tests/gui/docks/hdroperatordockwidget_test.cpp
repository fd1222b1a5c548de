// Fusion dock: construction from the operator definitions, the getters, presets, smoothing
// and resets (signal counts on a fake main window), the fusion controls with the sigmoid
// optimisation and the fusion snapshot, project keys, fusion profiles, the de-ghosting
// mirror with the real load-options window, the export area, a real focus series fused
// from the dock's snapshot, and an offscreen screenshot.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QContextMenuEvent>
#include <QApplication>
#include <QMainWindow>
#include <QtTest>

#include <cmath>
#include <functional>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/shared/photoload.h"
#include "engine/RZ_calc.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdroperators.h"
#include "model/options.h"
#include "tests/gui/guitestsupport.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace {

// Stands in for the main window: counts the dock's signals through the slots the dock
// connects by name.
class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    // Each counter counts calls of the slot of the same name; DeGhostFull and DeGhostErase count
    // only calls whose argument is true, so Total() sums the calls with a visible effect.
    int updated = 0, forced = 0, hdrOnly = 0, full = 0, erase = 0;
    // Runs inside operatorUpdatedForced right after the count, so a test can inspect the series at
    // the moment the forced signal arrives, or run a real fusion there.
    std::function<void()> onForced;
    int Total() const { return updated + forced + hdrOnly + full + erase; }
public slots:
    void operatorUpdated() { ++updated; }
    void operatorUpdatedForced()
    {
        ++forced;
        if (onForced)
            onForced();
    }
    void DeGhostHDROnly() { ++hdrOnly; }
    // A call with again false leaves full unchanged; tests that expect no de-ghost recomputation
    // therefore also accept such calls.
    void DeGhostFull(bool again)
    {
        if (again)
            ++full;
    }
    void DeGhostErase(bool again)
    {
        if (again)
            ++erase;
    }
};

// Records what the dock asks of its host and answers from set fields.
class FakeHost : public IHDROperatorDockHost
{
public:
    // Incremented by every overridden host method, including each buffer read. Tests compare it
    // with 0 to show that the dock asked nothing of its host.
    int calls = 0;
    QStringList statistics;
    QList<int> profileMirrors;
    int refills = 0, exits = 0, sends = 0, depthSaves = 0;
    // Questions
    bool yes = false;
    // Counts AskYesNo calls; the answer returned is the field yes, so false plays the part of a
    // "Nein" reply.
    int questions = 0;
    QStringList informations;
    // AskText writes answerText into the caller's string and returns textAccepted; with
    // textAccepted false the call behaves like a cancelled name dialog.
    QString answerText;
    bool textAccepted = false;
    // Returned as is by AskOpenFiles; an empty list stands for a dialog in which nothing was
    // chosen.
    QStringList openFiles;
    // Returned by AskSaveFile; an empty string plays the part of a cancelled save dialog.
    QString saveFile;
    // Result and preview mode
    std::vector<unsigned short> result;
    int width = 0, height = 0;
    std::function<void()> onResult;  // runs on every result read
    // Answered by PreviewMode and flipped by TogglePreviewMode, so a sequence of toggles can be
    // followed through previewDuringReads.
    bool preview = false;
    int toggles = 0;
    // One entry per ActualHDRBuffer call, holding the preview flag at that read. This shows
    // whether the dock switched to preview before reading the result.
    QList<bool> previewDuringReads;

    void HandleStatistic(const QString& counter, int) override
    {
        ++calls;
        statistics << counter;
    }
    void SaveDepthMap() override { ++calls, ++depthSaves; }
    void SendToImportApplication() override { ++calls, ++sends; }
    void Exit() override { ++calls, ++exits; }
    void MirrorProfileIndex(int index) override { ++calls, profileMirrors << index; }
    void RefillPostProcessingProfiles() override { ++calls, ++refills; }
    // The interface method is const, but the fake has to count the read and run onResult. onResult
    // runs before the sizes are reported, so it can change the pixels this very read returns.
    const unsigned short* ActualHDRBuffer(int* w, int* h) const override
    {
        auto* self = const_cast<FakeHost*>(this);
        ++self->calls;
        if (self->onResult)
            self->onResult();
        self->previewDuringReads << preview;
        *w = width;
        *h = height;
        // An empty result gives nullptr while width and height are still written out; the sigmoid
        // tests use this to fuse with no result at all.
        return result.empty() ? nullptr : result.data();
    }
    bool PreviewMode() const override { return preview; }
    void TogglePreviewMode() override { ++calls, ++toggles, preview = !preview; }
    bool AskYesNo(const QString&, const QString&) override
    {
        ++calls, ++questions;
        return yes;
    }
    void ShowInformation(const QString&, const QString& text) override
    {
        ++calls, informations << text;
    }
    bool AskText(const QString&, const QString&, const QString&, QString* text) override
    {
        ++calls;
        *text = answerText;
        return textAccepted;
    }
    QStringList AskOpenFiles(const QString&, const QString&, const QString&) override
    {
        ++calls;
        return openFiles;
    }
    QString AskSaveFile(const QString&, const QString&, const QString&) override
    {
        ++calls;
        return saveFile;
    }
    // A constant grey result of luminance value / 65535.
    void SetGrey(unsigned short value)
    {
        width = height = 16;
        // Three values per pixel, so 16 × 16 × 3 = 768 entries, all equal. With luminance weights
        // of 1 each, SetGrey(32768) gives L of about 0.5.
        result.assign(16 * 16 * 3, value);
    }
};

// Members are built in declaration order and destroyed in reverse. The folder therefore exists
// before the dock is made, and the dock is destroyed before the window and host it was given.
struct Fixture {
    guitest::TempUserFolder folder;
    FakeMainWindow window;
    FakeHost host;
    std::unique_ptr<HDROperatorDockWidget> dock;
    // The dock is created in the body, after every other member exists; it receives the fake
    // window and the fake host, and relies on the default definitions file.
    Fixture() { dock.reset(new HDROperatorDockWidget(QStringLiteral("Fusion"), &window, {}, &host)); }
    // Returns the slider of an operator row and parameter slot; the pointer is null where that
    // operator has no slider in the slot, which construction checks for rows 0 and 1.
    HDRSlider* S(int row, int slot) const { return dock->m_pppParameterSliders[row][slot]; }
};

// Kernel names in list-row order; construction compares each row's user data with these, and
// parameterBlockWritesOnlySliderSlots compares GetKernelName after selecting each row.
const char* const kKernels[11] = {
    "RZ_calcPixelHDRaverage",             "RZ_calcPixelHDRfocusstackmce",
    "RZ_calcPixelHDRfocusstackmse",       "RZ_calcPixelHDRfocusstackrgb",
    "RZ_calcPixelHDRfocusstackvar",       "RZ_calcPixelHDRfocusstackpyramidmce",
    "RZ_calcPixelHDRfocusstackpyramidmse", "RZ_calcPixelHDRfocusstackpyramidrgb",
    "RZ_calcPixelHDRfocusstackpyramidvar", "RZ_calcPixelHDRfocusstacklin",
    "RZ_calcPixelHDRfocusstacklum"};

// Only direct children of the page are taken, in findChildren order, so the list gives a page's
// own sliders in the order the comparisons expect.
QStringList SliderNames(QWidget* page)
{
    QStringList names;
    for (HDRSlider* s : page->findChildren<HDRSlider*>(QString(), Qt::FindDirectChildrenOnly))
        names << s->GetName();
    return names;
}

// Writes an INI file with the given keys.
void WriteIni(const QString& path, const QVariantMap& keys)
{
    // A value that is not a string is stored through QSettings' own conversion. sync() flushes the
    // file before the function returns, so a reader opened right after sees every key.
    QSettings s(path, QSettings::IniFormat);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        s.setValue(it.key(), it.value());
    s.sync();
}

// Saves the dock's settings as the profile "Kept" through the save button; returns its keys.
QVariantMap SaveKeptProfile(Fixture& f)
{
    // Makes AskText accept the name "Kept", so the click saves without a dialog; the returned map
    // is the written file read back for later comparison.
    f.host.textAccepted = true;
    f.host.answerText = QStringLiteral("Kept");
    f.dock->m_pFusionProfileSaveButton->click();
    return guitest::ReadIni(HDROperatorDockWidget::ProfileFolder() + QStringLiteral("Kept.pfp"));
}

}  // namespace

// Each slot builds its own Fixture or dock, so no test depends on the state that another one
// leaves behind. Only the exposure options and the kernel output setting are changed for the whole
// run.
class HDROperatorDockWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The global exposure options are saved here and restored in cleanupTestCase. Preview mode
        // is switched off for every test in between.
        m_SavedOptions = IExposure::sm_Options;
        IExposure::sm_Options.bPreviewMode = false;
        RZ_UI_SetShowExecuteKernelOutput(0);
    }
    void cleanupTestCase() { IExposure::sm_Options = m_SavedOptions; }

    // ---- construction -----------------------------------------------------------------------

    void construction()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        // Constructing the dock registers it in the global pointer that other code reaches it
        // through.
        QCOMPARE(g_pHDROperatorDockWidget, &d);
        // Eleven operators come from the default definitions, which matches the eleven entries of
        // kKernels.
        QCOMPARE(d.m_iOperatorCount, 11);
        CHDROperatorDefinitions defs;
        QCOMPARE(defs.Load(), CHDROperatorDefinitions::eOK);
        for (int r = 0; r < 11; ++r) {
            QListWidgetItem* item = d.m_pOperatorListWidget->item(r);
            QCOMPARE(item->data(Qt::UserRole).toString(), QString::fromLatin1(kKernels[r]));
            QCOMPARE(item->text(), CHDROperatorDefinitions::Translate(defs.Operators()[r].sName));
            // Rows 0 and 5 to 8 have a background alpha of 0 and every other row 12. For example,
            // row 3 gives 12 and row 6 gives 0.
            const int alpha = (r >= 5 && r <= 8) || r == 0 ? 0 : 12;
            QCOMPARE(item->background().color().alpha(), alpha);
        }
        // The dock starts on row 1, and the stacked widget and group title follow that row.
        QCOMPARE(d.m_pOperatorListWidget->currentRow(), 1);
        QCOMPARE(d.m_pOperatorStackedWidget->currentIndex(), 1);
        QCOMPARE(d.m_pParameterGroupBox->title(), d.GetHDRAlgorithmText(1));
        QCOMPARE(SliderNames(d.m_pOperatorStackedWidget->widget(1)),
                 QStringList({"Radius", "Focus Glättung", "Kontrastgrenze", "Halo-Ausgleich"}));
        QCOMPARE(SliderNames(d.m_pOperatorStackedWidget->widget(0)), QStringList({"Kontrastgrenze"}));
        // Row 0 has a slider only in slot 3, while row 1 has none in slot 2 but one in slot 4.
        // parameterBlockWritesOnlySliderSlots relies on the same pattern.
        QVERIFY(!f.S(0, 0) && !f.S(0, 2) && f.S(0, 3));
        QVERIFY(!f.S(1, 2) && f.S(1, 4));
        // The height is twelve row heights for eleven items, with at least 8 px per row. A row
        // hint of 20 gives 240. The empty twelfth row is what contextMenuOnlyOverARow right-clicks
        // into.
        QCOMPARE(d.m_pOperatorListWidget->height(),
                 qMax(8, d.m_pOperatorListWidget->sizeHintForRow(0)) * 12);
        // 32 preset entries; entry 2 is selected at start and matches the sliders, so
        // IsChangedToPreset is false.
        QCOMPARE(d.m_pPresetComboBox->count(), 32);
        QCOMPARE(d.m_pPresetComboBox->currentIndex(), 2);
        QVERIFY(!d.IsChangedToPreset());
        QCOMPARE(d.m_pSmoothingComboBox->currentIndex(), 1);
        QCOMPARE(d.m_pSmoothingComboBox->currentText(), QStringLiteral("scharf"));
        // The preset, fusion, de-ghost, dynamic range and depth-map widgets all start hidden,
        // while the check states below are already set.
        QVERIFY(d.m_pPresetGroupBox->isHidden());
        QVERIFY(d.m_pHDRFusionGroupBox->isHidden());
        QVERIFY(d.m_pDeGhostGroupBox->isHidden());
        QVERIFY(d.m_pDynamicRangeLabel->isHidden());
        QVERIFY(d.m_pDepthmapGroupBox->isHidden());
        QVERIFY(d.m_pHDRFusionSumButton1->isChecked() && d.m_pHDRFusionSumButtonSharpen->isChecked());
        QVERIFY(d.m_pBWCheckBox->isChecked());
        QVERIFY(!d.m_pSigmoidCurveLabel->pixmap().isNull());
        // Nothing reached the main window or the host while the dock was built.
        QCOMPARE(f.window.Total(), 0);
        QCOMPARE(f.host.calls, 0);
        QString info;
        // GetInfoText fills the string passed by reference rather than returning it.
        d.GetInfoText(info);
        QCOMPARE(info, QStringLiteral("HDROperatorDockWidget nevko"));
        QVERIFY(d.IsRegistered());
    }

    // Switching to any operator keeps the dock content within the dock's content width, also
    // with the long titles of the pyramid operators' smoothing group.
    void everyOperatorKeepsTheContentInTheDock()
    {
        // The dock is added to a real, shown main window so that the layout gives real widths.
        // processEvents lets each row switch lay out before the width is measured.
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        QMainWindow main;
        main.addDockWidget(Qt::RightDockWidgetArea, &d);
        main.show();
        for (int row = 0; row < d.m_iOperatorCount; ++row) {
            d.m_pOperatorListWidget->setCurrentRow(row);
            QCoreApplication::processEvents();
            // The limit is the dock width minus the content margin; the message names the row and
            // the width that broke it.
            QVERIFY2(d.ContentWidget()->width() <= HDRDockWidget::kDockWidth - HDRDockWidget::kContentMargin,
                     qPrintable(QStringLiteral("row %1: content %2 wide").arg(row).arg(d.ContentWidget()->width())));
            QVERIFY(d.m_pSmoothingGroupBox->title().endsWith(QStringLiteral(" Focus Glättung")));
        }
        // addDockWidget made the main window the dock's parent. Without removing and unparenting
        // it, the main window (destroyed first) would delete the dock, and the Fixture's
        // unique_ptr would then delete it a second time.
        main.removeDockWidget(&d);
        d.setParent(nullptr);
    }

    void damagedDefinitionsGiveAnEmptyDock()
    {
        // The definitions are cut off in the middle of a tag, and the dock gets this file through
        // its last constructor argument with no main window.
        guitest::TempUserFolder folder;
        QFile file(folder.path() + QStringLiteral("/bad.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<operators><operator");
        file.close();
        FakeHost host;
        HDROperatorDockWidget d(QStringLiteral("Fusion"), nullptr, {}, &host, file.fileName());
        QCOMPARE(d.GetHDRAlgorithmAmount(), 0);
        QCOMPARE(d.GetKernelName(), QString());
        FusionParameterBlock block;
        // Every byte is set to 0x7f so that any value GetParameterValues does not write stays
        // nonzero; the loop then shows that the first value of each row is written as 0.
        std::memset(&block, 0x7f, sizeof(block));
        d.GetParameterValues(&block.p[0][0]);
        for (int r = 0; r < RZ_FUSION_PARAMETER_ROWS; ++r)
            QCOMPARE(block.p[r][0], 0.0f);
        // With no operators, only one preset entry remains. The reset, selection and preset calls
        // that follow must return with the smoothing combo disabled.
        QCOMPARE(d.m_pPresetComboBox->count(), 1);
        d.ResetAllValues();
        d.ResetValues(0);
        d.SetOperatorByIndex(0);
        d.comboBoxIndexChanged(0);
        QVERIFY(!d.m_pSmoothingComboBox->isEnabled());
    }

    void singleOperatorDefinitions()
    {
        // One accepted operator (the others hidden or of a later version): row 0 everywhere.
        guitest::TempUserFolder folder;
        QFile file(folder.path() + QStringLiteral("/one.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const char* const parameter =
            "<parameter visible=\"1\" order=\"0\" type=\"slider\" style=\"\" tooltip=\"t\" "
            "name=\"Radius\" low=\"a\" high=\"b\" unit=\"px\" min=\"0\" max=\"100\" "
            "default=\"0.30\" grating=\"0.0\"/>";
        // Three operators: one with visible="0", one at version 300 and one at version 301. Only
        // "Only" is accepted, so it becomes row 0 with kernel k1.
        file.write(QByteArray("<operators>") +
                   "<operator visible=\"0\" version=\"0\" name=\"Hidden\" kernel=\"k0\" whiteopacity=\"0\">" +
                   parameter + "</operator>" +
                   "<operator visible=\"1\" version=\"300\" name=\"Only\" kernel=\"k1\" whiteopacity=\"12\">" +
                   parameter + "</operator>" +
                   "<operator visible=\"1\" version=\"301\" name=\"Later\" kernel=\"k2\" whiteopacity=\"0\">" +
                   parameter + "</operator></operators>");
        file.close();
        FakeHost host;
        FakeMainWindow window;
        HDROperatorDockWidget d(QStringLiteral("Fusion"), &window, {}, &host, file.fileName());
        QCOMPARE(d.GetHDRAlgorithmAmount(), 1);
        QCOMPARE(d.GetKernelName(), QStringLiteral("k1"));
        QCOMPARE(d.GetCurrentHDRAlgorithmIndex(), 0);
        QCOMPARE(d.m_pPresetComboBox->count(), 2);  // custom and the averaging preset (row 0)
        // The slider is moved away from its default of 0.30 so the reset can be seen to restore
        // it.
        d.m_pppParameterSliders[0][0]->SetValueF(0.9f);
        d.ResetAllValues();
        QCOMPARE(d.GetCurrentHDRAlgorithmIndex(), 0);
        QCOMPARE(d.m_pppParameterSliders[0][0]->GetValueF(), 0.3f);
        // 11 rows of 256 floats, filled with -1. block[0] receives the one slider, while
        // block[256] (the first value of the next row) is written as 0.
        std::vector<float> block(11 * 256, -1.0f);
        d.GetParameterValues(block.data());
        QCOMPARE(block[0], 0.3f);
        QCOMPARE(block[256], 0.0f);
    }

    // ---- operator, presets, smoothing --------------------------------------------------------

    void parameterBlockWritesOnlySliderSlots()
    {
        // Each operator row is selected in turn, and every slider present gets 0.37 + 0.05 × slot.
        // For example, slot 3 gets 0.52 and slot 4 gets 0.57.
        Fixture f;
        for (int row = 0; row < 11; ++row) {
            f.dock->SetOperatorByIndex(row);
            for (int slot = 0; slot < 11; ++slot)
                if (f.S(row, slot))
                    f.S(row, slot)->SetValueF(0.37f + 0.05f * slot);
            std::vector<float> block(11 * 256, -1.0f);
            f.dock->GetParameterValues(block.data());
            // Row 0 has a slider only in slot 3, the others in slots 0, 1, 3 and 4.
            const QList<int> sliderSlots = row == 0 ? QList<int>{3} : QList<int>{0, 1, 3, 4};
            for (int i = 0; i < 11 * 256; ++i) {
                // Slot k lands at offset k × 256, for example slot 4 at 1024. Only these first
                // values of the slider slots carry a value; every other float, including the -1
                // fill, must come back as 0.
                const bool written = i % 256 == 0 && sliderSlots.contains(i / 256);
                if (written)
                    QCOMPARE(block[i], f.S(row, i / 256)->GetValueF());
                else
                    QCOMPARE(block[i], 0.0f);
            }
            QCOMPARE(f.dock->GetKernelName(), QString::fromLatin1(kKernels[row]));
        }
        QCOMPARE(f.window.Total(), 0);  // SetOperatorByIndex is silent
        // After the loop the last selected row is 10, and the title and page follow it even though
        // no signal was sent.
        QCOMPARE(f.dock->m_pParameterGroupBox->title(), f.dock->GetHDRAlgorithmText(10));
        QCOMPARE(f.dock->m_pOperatorStackedWidget->currentIndex(), 10);
    }

    void presetOfAnotherOperator()
    {
        Fixture f;
        // A preset that belongs to operator row 9 is chosen while row 1 is current. The dock
        // switches operator, loads the preset's slider values and keeps the combo on entry 27.
        f.dock->m_pPresetComboBox->setCurrentIndex(27);  // "HDR Preset FocusStackLin weich"
        QCOMPARE(f.dock->m_pPresetComboBox->currentText(), QStringLiteral("HDR Preset FocusStackLin weich"));
        QCOMPARE(f.dock->GetCurrentHDRAlgorithmIndex(), 9);
        QCOMPARE(f.dock->m_pOperatorStackedWidget->currentIndex(), 9);
        QCOMPARE(f.S(9, 0)->GetValueF(), 0.5f);
        QCOMPARE(f.S(9, 1)->GetValueF(), 0.0f);
        QCOMPARE(f.S(9, 3)->GetValueF(), 0.0f);
        QCOMPARE(f.S(9, 4)->GetValueF(), 0.5f);
        QCOMPARE(f.dock->m_pPresetComboBox->currentIndex(), 27);
        // Switching operator through a preset reaches the window as two plain updates, and the
        // smoothing combo follows the new slot-4 value.
        QCOMPARE(f.window.updated, 2);
        QCOMPARE(f.dock->m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));

        // The custom entry changes nothing and emits nothing.
        f.dock->m_pPresetComboBox->setCurrentIndex(0);
        QCOMPARE(f.window.updated, 2);
        QCOMPARE(f.dock->GetCurrentHDRAlgorithmIndex(), 9);
        QCOMPARE(f.S(9, 4)->GetValueF(), 0.5f);

        // A preset of the current operator: one signal.
        f.dock->m_pPresetComboBox->setCurrentIndex(28);
        QCOMPARE(f.window.updated, 3);
        QCOMPARE(f.S(9, 4)->GetValueF(), 1.0f);
    }

    // A parameter slider's fusion request comes from the event loop: slider events handled
    // in one pass of it (input queued behind a busy fusion) ask once.
    void sliderOffThePresetMovesToCustom()
    {
        // Moving a slider off the preset switches the combo to the custom entry at once, but the
        // update request only arrives after QTRY_COMPARE has run the event loop.
        Fixture f;
        f.S(1, 0)->SetValueF(0.6f);
        emit f.S(1, 0)->valueUpdated();
        QCOMPARE(f.dock->m_pPresetComboBox->currentIndex(), 0);
        QCOMPARE(f.window.updated, 0);
        QTRY_COMPARE(f.window.updated, 1);
        // Two slider changes before the event loop runs produce a single further request. The
        // extra processEvents shows that no late second one follows.
        f.S(1, 0)->SetValueF(0.5f);
        emit f.S(1, 0)->valueUpdated();
        f.S(1, 0)->SetValueF(0.4f);
        emit f.S(1, 0)->valueUpdated();
        QCOMPARE(f.dock->m_pPresetComboBox->currentIndex(), 0);
        QTRY_COMPARE(f.window.updated, 2);
        QCoreApplication::processEvents();
        QCOMPARE(f.window.updated, 2);
    }

    // Columns: the operator row, the value put into its slot-4 slider, and the smoothing entry
    // expected for it. The same value can map to different entries on different rows, as 0.1 does
    // for rows 1 and 10.
    void smoothingEntries_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("entry");
        QTest::newRow("MCE 0.1") << 1 << 0.1f << "scharf";
        QTest::newRow("RGB 0.25") << 3 << 0.25f << "normal";
        QTest::newRow("MCE 0.35") << 1 << 0.35f << "individuell";
        QTest::newRow("Lin 0.15") << 9 << 0.15f << "scharf";
        QTest::newRow("Lum 0.1") << 10 << 0.1f << "individuell";
        QTest::newRow("PVAR 1.0") << 8 << 1.0f << "sehr weich";
    }
    void smoothingEntries()
    {
        QFETCH(int, row);
        QFETCH(float, value);
        QFETCH(QString, entry);
        Fixture f;
        f.dock->SetOperatorByIndex(row);
        f.S(row, 4)->SetValueF(value);
        // Called directly, because SetValueF alone does not emit valueUpdated.
        f.dock->updateSmoothingComboBox();
        QCOMPARE(f.dock->m_pSmoothingComboBox->currentText(), entry);
        QVERIFY(f.dock->m_pSmoothingComboBox->isEnabled());
        QVERIFY(f.dock->m_pSmoothingGroupBox->title().endsWith(QStringLiteral(" Focus Glättung")));
    }

    void smoothingChoiceAndRowZero()
    {
        Fixture f;
        // Choosing a smoothing entry writes its value into row 1's slot 4 (0.5 for index 3), moves
        // the preset to custom and sends one update.
        f.dock->m_pSmoothingComboBox->setCurrentIndex(3);  // "weich"
        QCOMPARE(f.S(1, 4)->GetValueF(), 0.5f);
        QCOMPARE(f.dock->m_pPresetComboBox->currentIndex(), 0);
        QCOMPARE(f.window.updated, 1);
        // Row 0 has no slot-4 slider, so the smoothing combo is reduced to its single custom entry
        // and disabled.
        f.dock->SetOperatorByIndex(0);
        QVERIFY(!f.dock->m_pSmoothingComboBox->isEnabled());
        QCOMPARE(f.dock->m_pSmoothingComboBox->count(), 1);
        QCOMPARE(f.dock->m_pSmoothingComboBox->currentText(), QStringLiteral("individuell"));
    }

    void doubleClickAndContextResetARow()
    {
        Fixture f;
        f.S(3, 0)->SetValueF(0.9f);
        f.S(3, 3)->SetValueF(0.7f);
        // Double-clicking row 3 restores its defaults, 0.5 in slot 0 and 0.0 in slot 3, with one
        // update.
        f.dock->itemDoubleClicked(f.dock->m_pOperatorListWidget->item(3));
        QCOMPARE(f.S(3, 0)->GetValueF(), 0.5f);
        QCOMPARE(f.S(3, 3)->GetValueF(), 0.0f);
        QCOMPARE(f.window.updated, 1);

        f.S(5, 1)->SetValueF(0.1f);
        // The context item is set directly in place of a right-click, so the reset action works on
        // row 5 without a menu being opened.
        f.dock->m_pOperatorListWidget->m_pContextItem = f.dock->m_pOperatorListWidget->item(5);
        f.dock->m_pOperatorListWidget->m_pResetAction->trigger();
        QCOMPARE(f.S(5, 1)->GetValueF(), 0.5f);
        QCOMPARE(f.window.updated, 2);
        QCOMPARE(f.dock->m_pOperatorListWidget->m_pResetAction->text(), QStringLiteral("zurücksetzen"));
    }

    void contextMenuOnlyOverARow()
    {
        Fixture f;
        _QListWidgetWithContextMenu* list = f.dock->m_pOperatorListWidget;
        f.window.show();
        f.dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Every 5 ms the timer closes any popup that is open and counts it, so a menu shown by the
        // right-click does not keep the test waiting.
        int menus = 0;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ++menus;
                popup->close();
            }
        });
        closer.start();
        auto rightClick = [&](const QPoint& pos) {
            // Delivered synchronously to the viewport, with the global position mapped from the
            // viewport point.
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
            QCoreApplication::sendEvent(list->viewport(), &event);
        };
        // Below the last row: no item, no menu.
        rightClick(QPoint(10, list->viewport()->height() - 3));
        QVERIFY(!list->m_pContextItem);
        QCOMPARE(menus, 0);
        // On row 2: the menu with "zurücksetzen".
        rightClick(list->visualItemRect(list->item(2)).center());
        QCOMPARE(list->m_pContextItem, list->item(2));
        QCOMPARE(menus, 1);
        QCOMPARE(f.window.updated, 0);
    }

    void userRowChangeAndHoverTooltip()
    {
        Fixture f;
        // A row change made by the user sends one update and moves the preset to custom. Hovering
        // sets the list's tooltip from the row's kernel name without any signal.
        f.dock->m_pOperatorListWidget->setCurrentRow(4);
        QCOMPARE(f.window.updated, 1);
        QCOMPARE(f.dock->m_pOperatorStackedWidget->currentIndex(), 4);
        QCOMPARE(f.dock->m_pPresetComboBox->currentIndex(), 0);
        f.dock->listItemEntered(f.dock->m_pOperatorListWidget->item(2));
        QCOMPARE(f.dock->m_pOperatorListWidget->toolTip(),
                 QStringLiteral("<H3><p>tooltip RZ_calcPixelHDRfocusstackmse</p></H3><p></p>"));
        QCOMPARE(f.window.updated, 1);
        // ResetAllValues puts the sliders back and selects row 1 with signals flowing.
        f.S(4, 0)->SetValueF(0.2f);
        f.dock->ResetAllValues();
        QCOMPARE(f.S(4, 0)->GetValueF(), 0.5f);
        QCOMPARE(f.dock->GetCurrentHDRAlgorithmIndex(), 1);
        QCOMPARE(f.window.updated, 2);
    }

    // ---- fusion controls ---------------------------------------------------------------------

    void sumButtonsSnapshotThenSignal()
    {
        // Creating the series with true registers it globally, which is where the dock writes its
        // fusion snapshot.
        Fixture f;
        CExposureSeries series(true);
        QCOMPARE(g_pExposureSeries, &series);
        QList<bool> cubedAtSignal;
        // Records bSumCubed at each forced signal. The first entry being true shows that clicking
        // button 2 updated the series before the signal was sent.
        f.window.onForced = [&] { cubedAtSignal << series.GetFusionSettings().bSumCubed; };
        f.dock->m_pHDRFusionSumButton2->click();
        QVERIFY(!f.dock->m_pHDRFusionSumButton1->isChecked());
        QVERIFY(f.dock->m_pHDRFusionSumButton2->isChecked());
        QVERIFY(!f.dock->m_pHDRFusionSumButton3->isChecked());
        // Clicking the checked button again leaves all three sum buttons off, which still counts
        // as a forced fusion.
        f.dock->m_pHDRFusionSumButton2->click();  // none checked is allowed
        QVERIFY(!f.dock->m_pHDRFusionSumButton1->isChecked() && !f.dock->m_pHDRFusionSumButton2->isChecked());
        f.dock->m_pHDRFusionSumButton3->click();
        f.dock->m_pHDRFusionSumButtonSharpen->click();  // the sums stay
        QVERIFY(f.dock->m_pHDRFusionSumButton3->isChecked());
        QVERIFY(!f.dock->m_pHDRFusionSumButtonSharpen->isChecked());
        // Four clicks make four forced signals. After button 3, bSumCubed is false, and at the end
        // bSumInfinity is set with squared and sharp off.
        QCOMPARE(f.window.forced, 4);
        QCOMPARE(cubedAtSignal, QList<bool>({true, false, false, false}));
        const CExposureSeries::SFusionSettings s = series.GetFusionSettings();
        QVERIFY(s.bSumInfinity && !s.bSumSquared && !s.bRazorSharp && s.bWeighedBW);
        QCOMPARE(s.fSigmoid, 0.5f);
        QCOMPARE(s.fDepthmapSmooth, 0.5f);
        // Black-and-white box, depth-map controls and the sigmoid all ask for a forced fusion.
        f.dock->m_pBWCheckBox->click();
        QVERIFY(!series.GetFusionSettings().bWeighedBW);
        f.dock->m_pDepthmapInvertButton->click();
        QVERIFY(series.GetFusionSettings().bDepthmapInvert);
        f.dock->m_pDepthmapErodeSlider->SetValueF(0.3f);
        emit f.dock->m_pDepthmapErodeSlider->valueUpdated();
        QCOMPARE(series.GetFusionSettings().fDepthmapErode, 0.3f);
        // The black-and-white box, the invert button and the erode slider add three forced
        // signals, for seven. The save button only calls the host's SaveDepthMap.
        QCOMPARE(f.window.forced, 7);
        f.dock->m_pDepthmapSaveButton->click();
        QCOMPARE(f.host.depthSaves, 1);
        QCOMPARE(f.window.forced, 7);
        // SetHDRWeighedBWState fuses nothing.
        f.dock->SetHDRWeighedBWState(true);
        QVERIFY(f.dock->m_pBWCheckBox->isChecked());
        QCOMPARE(f.window.forced, 7);
    }

    void sigmoidOptimisation_data()
    {
        // Columns: which of the three sigmoid buttons is clicked, the slider value expected
        // afterwards, and the statistic counter the host should receive.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("counter");
        QTest::newRow("Hochkontrast 6.0") << 0 << -97 << "m_iHDRDynamicHighUsed";
        QTest::newRow("Optimal 2.2") << 1 << -57 << "m_iHDRDynamicOptimalUsed";
        QTest::newRow("Komprimiert 0.5") << 2 << 42 << "m_iHDRDynamicCompressedUsed";
    }
    void sigmoidOptimisation()
    {
        QFETCH(int, button);
        QFETCH(int, value);
        QFETCH(QString, counter);
        Fixture f;
        // With unit luminance weights and grey 32768, L is about 0.5 at every read. Preview is
        // already on, so no question is asked and nothing is toggled.
        RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
        f.host.SetGrey(32768);  // L = 0.5
        f.host.preview = true;  // no question
        QPushButton* buttons[3] = {f.dock->m_pSigmoidDarkButton, f.dock->m_pSigmoidOptimalButton,
                                   f.dock->m_pSigmoidBrightButton};
        buttons[button]->click();
        // With a result that does not change, the optimisation takes two passes, each with one
        // forced fusion, and reports its statistic once.
        QCOMPARE(f.dock->LastOptimizePasses(), 2);
        QCOMPARE(f.dock->m_pSigmoidSlider->GetValueInt(), value);
        QCOMPARE(f.window.forced, 2);
        QCOMPARE(f.host.statistics, QStringList({counter}));
        QCOMPARE(f.host.questions, 0);
        QCOMPARE(f.host.toggles, 0);
    }

    void sigmoidOptimisationStops()
    {
        Fixture f;
        RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
        f.host.preview = true;
        // A result whose brightness keeps changing: ten passes at most.
        bool bright = false;
        f.host.SetGrey(10000);
        // Each read flips the result between 10000 and 50000, so the measured brightness never
        // settles and the loop runs until its cap of ten passes.
        f.host.onResult = [&] {
            bright = !bright;
            std::fill(f.host.result.begin(), f.host.result.end(), bright ? 50000 : 10000);
        };
        f.dock->optimizeSigmoidByValue(2.2f);
        QCOMPARE(f.dock->LastOptimizePasses(), 10);
        QCOMPARE(f.window.forced, 10);

        // A set cancel request ends after the first pass.
        RZ_UI_SetIsCalculatingCancelRequest(1);
        f.dock->optimizeSigmoidByValue(2.2f);
        RZ_UI_SetIsCalculatingCancelRequest(0);
        QCOMPARE(f.dock->LastOptimizePasses(), 1);

        // A failed fusion ends it too, and its message is shown.
        std::vector<unsigned short> pixels(300 * 300 * 3, 30000);
        CExposureSeries series(true);
        auto* e = new CExposure();
        e->m_uiWidth = e->m_uiPreviewWidth = 300;
        e->m_uiHeight = e->m_uiPreviewHeight = 300;
        e->m_bMetadataRead = true;
        QVERIFY(e->CreateBuffer());
        // pixels.size() × 2 bytes, since each of the 270000 values is a two-byte unsigned short.
        std::memcpy(e->m_pBuffer, pixels.data(), pixels.size() * 2);
        series.AddExposure(e);
        // Width 0 makes series.HDR fail when the forced signal runs it. The optimisation stops
        // after one pass and passes the series' error text to ShowInformation.
        series.m_uiWidth = 0;  // no size: the fusion stops with an error
        f.window.onForced = [&] { series.HDR(true, true); };
        f.host.informations.clear();
        f.dock->optimizeSigmoidByValue(2.2f);
        QCOMPARE(f.dock->LastOptimizePasses(), 1);
        QVERIFY(!series.GetFusionError().isEmpty());
        QCOMPARE(f.host.informations, QStringList({series.GetFusionError()}));
    }

    void sigmoidOptimisationPreviewQuestion()
    {
        Fixture f;
        f.host.SetGrey(32768);
        // Preview off and the answer "Ja": the dock asks once, turns preview on for both reads,
        // and turns it off again, which gives two toggles.
        f.host.preview = false;
        f.host.yes = true;
        f.dock->optimizeSigmoidByValue(6.0f);
        QCOMPARE(f.host.questions, 1);
        QCOMPARE(f.host.toggles, 2);
        QVERIFY(!f.host.preview);
        QCOMPARE(f.host.previewDuringReads, QList<bool>({true, true}));
        // "Nein": full size, no toggle.
        f.host.yes = false;
        f.host.previewDuringReads.clear();
        f.dock->optimizeSigmoidByValue(6.0f);
        QCOMPARE(f.host.toggles, 2);
        // With "Nein", both reads happen at full size and the toggle count stays at 2.
        QCOMPARE(f.host.previewDuringReads, QList<bool>({false, false}));
        // Without any result L counts as 0: the slider ends at its maximum.
        f.host.result.clear();
        f.dock->optimizeSigmoidByValue(6.0f);
        QCOMPARE(f.dock->m_pSigmoidSlider->GetValueInt(), 100);
    }

    void dynamicRangeTextAndGroups()
    {
        Fixture f;
        // With no series, UpdateHDRContrastLabel leaves the text as it was, which the placeholder
        // text proves.
        f.dock->m_pDynamicRangeLabel->setText(QStringLiteral("unchanged"));
        f.dock->UpdateHDRContrastLabel();  // no series: unchanged
        QCOMPARE(f.dock->m_pDynamicRangeLabel->text(), QStringLiteral("unchanged"));
        CExposureSeries series(true);
        series.m_fDynamicRange = 255.0f;
        // With a series of dynamic range 255, the label text is set but the label stays hidden.
        f.dock->UpdateHDRContrastLabel();
        QCOMPARE(f.dock->m_pDynamicRangeLabel->text(), QStringLiteral("Dynamik: 255:1 ( 8.00 EV)"));
        QVERIFY(f.dock->m_pDynamicRangeLabel->isHidden());

        // The depth-map group and the sigmoid group replace each other: showing one hides the
        // other, and back. Neither change sends a signal.
        f.dock->SetDepthmapGroupboxVisible(true);
        QVERIFY(!f.dock->m_pDepthmapGroupBox->isHidden());
        QVERIFY(f.dock->m_pSigmoidGroupBox->isHidden());
        f.dock->SetDepthmapGroupboxVisible(false);
        QVERIFY(f.dock->m_pDepthmapGroupBox->isHidden());
        QVERIFY(!f.dock->m_pSigmoidGroupBox->isHidden());
        QCOMPARE(f.window.Total(), 0);
    }

    void fusionModeAndMetric()
    {
        Fixture f;
        // Fusion button 2 selects entry 1 of the mode combo, unchecks button 1, shows the metric
        // combo and asks for one forced fusion; changing the metric asks for another.
        f.dock->m_pHDRFusionButton2->click();
        QCOMPARE(f.dock->m_pFusionComboBox->currentIndex(), 1);
        QVERIFY(f.dock->m_pHDRFusionButton2->isChecked() && !f.dock->m_pHDRFusionButton1->isChecked());
        QVERIFY(!f.dock->m_pFusionMetricComboBox->isHidden());
        QCOMPARE(f.window.forced, 1);
        f.dock->m_pFusionMetricComboBox->setCurrentIndex(3);
        QCOMPARE(f.window.forced, 2);
    }

    // ---- project state -----------------------------------------------------------------------

    void projectRoundTrip()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        const QString path = f.folder.path() + QStringLiteral("/project.ini");
        d.SetOperatorByIndex(6);
        // The preset combo is put on the custom entry, so the stored preset is 0 and the slot
        // values saved are the ones loaded back.
        d.m_pPresetComboBox->SetCurrentIndex(0, true);
        f.S(6, 0)->SetValueF(0.33f);
        f.S(6, 4)->SetValueF(0.77f);
        f.S(2, 3)->SetValueF(0.21f);
        d.m_pSigmoidSlider->SetValueF(0.8f);
        d.m_pDepthmapSmoothSlider->SetValueF(0.1f);
        d.m_pDepthmapErodeSlider->SetValueF(0.6f);
        d.m_pDepthmapInvertButton->setChecked(true);
        d.m_pBWCheckBox->setChecked(false);
        d.m_pHDRFusionSumButton1->setChecked(false);
        d.m_pHDRFusionSumButton3->setChecked(true);
        d.m_pHDRFusionSumButtonSharpen->setChecked(false);
        d.m_pDeGhostGroupBox->setChecked(true);
        d.m_pDeGhostLocalCheckBox->setChecked(false);
        d.m_pDeGhostLocalComboBox->setCurrentIndex(1);
        d.m_pDeGhostBlendSlider->SetValueF(0.25f);
        d.m_pDeGhostSlider->SetValueF(0.9f);
        d.m_pDeGhostPanoramaCheckBox->setChecked(true);
        // The count before saving, so that the last comparison shows saving sends nothing to the
        // window.
        const int before = f.window.Total();
        {
            // Scoped so that the QSettings destructor writes the file before ReadIni reads it.
            QSettings s(path, QSettings::IniFormat);
            d.SaveProject(s, QString());
        }
        const QVariantMap stored = guitest::ReadIni(path);
        QCOMPARE(stored.value("OperatorDock/Operator").toInt(), 6);
        QCOMPARE(stored.value("OperatorDock/Preset").toInt(), 0);
        // Slot keys use four-digit numbers for operator and parameter. Slot 4 of row 6 is stored,
        // while slot 2, which has no slider, is not.
        QVERIFY(stored.contains("OperatorDock/Operator0006/Parameter0004"));
        QVERIFY(!stored.contains("OperatorDock/Operator0006/Parameter0002"));
        QVERIFY(stored.contains("OperatorDock/FusionProfileName"));

        // A second, fresh fixture loads the file, so every value compared must come from the file
        // and not from the first dock.
        Fixture g;
        {
            QSettings s(path, QSettings::IniFormat);
            g.dock->LoadProject(s, QString());
        }
        HDROperatorDockWidget& e = *g.dock;
        QCOMPARE(e.GetCurrentHDRAlgorithmIndex(), 6);
        QCOMPARE(g.S(6, 0)->GetValueF(), f.S(6, 0)->GetValueF());
        QCOMPARE(g.S(6, 4)->GetValueF(), f.S(6, 4)->GetValueF());
        QCOMPARE(g.S(2, 3)->GetValueF(), f.S(2, 3)->GetValueF());
        QCOMPARE(e.m_pSigmoidSlider->GetValueF(), d.m_pSigmoidSlider->GetValueF());
        QCOMPARE(e.m_pDepthmapSmoothSlider->GetValueF(), d.m_pDepthmapSmoothSlider->GetValueF());
        QCOMPARE(e.m_pDepthmapErodeSlider->GetValueF(), d.m_pDepthmapErodeSlider->GetValueF());
        QVERIFY(e.m_pDepthmapInvertButton->isChecked());
        QVERIFY(!e.m_pBWCheckBox->isChecked());
        QVERIFY(!e.m_pHDRFusionSumButton1->isChecked() && e.m_pHDRFusionSumButton3->isChecked());
        QVERIFY(!e.m_pHDRFusionSumButtonSharpen->isChecked());
        QVERIFY(e.m_pDeGhostGroupBox->isChecked());
        QVERIFY(!e.m_pDeGhostLocalCheckBox->isChecked());
        QCOMPARE(e.m_pDeGhostLocalComboBox->currentIndex(), 1);
        QCOMPARE(e.m_pDeGhostBlendSlider->GetValueF(), d.m_pDeGhostBlendSlider->GetValueF());
        QCOMPARE(e.m_pDeGhostSlider->GetValueF(), d.m_pDeGhostSlider->GetValueF());
        QVERIFY(e.m_pDeGhostPanoramaCheckBox->isChecked());
        QCOMPARE(g.window.Total(), 0);
        QCOMPARE(f.window.Total(), before);
    }

    void projectMissingKeys()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        const QString path = f.folder.path() + QStringLiteral("/empty.ini");
        // The file holds only an unrelated key, so every OperatorDock key is missing when the
        // project is loaded.
        WriteIni(path, {{"Other/Key", 1}});
        d.m_pFusionComboBox->SetCurrentIndex(1, true);
        d.m_pFusionMetricComboBox->SetCurrentIndex(4, true);
        d.m_pBWCheckBox->setChecked(false);
        d.m_pHDRFusionSumButton1->setChecked(false);
        d.m_pHDRFusionSumButton2->setChecked(true);
        d.m_pDepthmapInvertButton->setChecked(true);
        d.m_pDeGhostGroupBox->setChecked(true);
        d.m_pDeGhostLocalCheckBox->setChecked(false);
        d.m_pDeGhostLocalComboBox->setCurrentIndex(0);
        d.m_pDeGhostPanoramaCheckBox->setChecked(true);
        d.m_pSigmoidSlider->SetValueF(0.9f);
        // The signal count before loading; loading must add nothing to it.
        const int before = f.window.Total();
        {
            QSettings s(path, QSettings::IniFormat);
            d.LoadProject(s, QString());
        }
        // Parameters at their minimum (the preset entry 0 applies nothing), operator row 0.
        QCOMPARE(d.GetCurrentHDRAlgorithmIndex(), 0);
        QCOMPARE(f.S(1, 0)->GetValueF(), 0.0f);
        QCOMPARE(f.S(0, 3)->GetValueF(), 0.0f);
        QCOMPARE(d.m_pPresetComboBox->currentIndex(), 0);
        QCOMPARE(d.m_pSigmoidSlider->GetValueF(), 0.5f);
        QCOMPARE(d.m_pDepthmapSmoothSlider->GetValueF(), 0.5f);
        QVERIFY(!d.m_pDepthmapInvertButton->isChecked());
        QVERIFY(!d.m_pDeGhostGroupBox->isChecked());
        QVERIFY(d.m_pDeGhostLocalCheckBox->isChecked());
        QCOMPARE(d.m_pDeGhostLocalComboBox->currentIndex(), 2);
        QVERIFY(!d.m_pDeGhostLocalComboBox->isEnabled());
        // Unchanged where a key is missing.
        QVERIFY(!d.m_pBWCheckBox->isChecked());
        QVERIFY(!d.m_pHDRFusionSumButton1->isChecked() && d.m_pHDRFusionSumButton2->isChecked());
        QVERIFY(d.m_pDeGhostPanoramaCheckBox->isChecked());
        // Mode and metric on entry 0.
        QCOMPARE(d.m_pFusionComboBox->currentIndex(), 0);
        QCOMPARE(d.m_pFusionMetricComboBox->currentIndex(), 0);
        QVERIFY(d.m_pHDRFusionButton1->isChecked() && !d.m_pHDRFusionButton2->isChecked());
        QCOMPARE(f.window.Total(), before);
    }

    void storedPresetWinsOverSlots()
    {
        Fixture f;
        const QString path = f.folder.path() + QStringLiteral("/preset.ini");
        // The stored operator is 1, but preset 16 belongs to row 5. The slot values written for
        // row 5 differ from that preset, to show which of the two wins.
        WriteIni(path, {{"OperatorDock/Operator", 1},
                        {"OperatorDock/Preset", 16},  // PMSE sehr weich: row 5
                        {"OperatorDock/Operator0005/Parameter0000", 0.9f},
                        {"OperatorDock/Operator0005/Parameter0004", 0.2f},
                        {"OperatorDock/Operator0005/Parameter0003", 0.8f}});
        QSettings s(path, QSettings::IniFormat);
        f.dock->LoadProject(s, QString());
        // The preset decides both the operator and all its slots: slot 0 is 0.5 instead of the
        // stored 0.9, and slot 4 is 1.0 instead of 0.2.
        QCOMPARE(f.dock->GetCurrentHDRAlgorithmIndex(), 5);
        QCOMPARE(f.S(5, 0)->GetValueF(), 0.5f);
        QCOMPARE(f.S(5, 1)->GetValueF(), 0.5f);
        QCOMPARE(f.S(5, 4)->GetValueF(), 1.0f);
        QCOMPARE(f.S(5, 3)->GetValueF(), 0.0f);  // slot 3 comes from the preset too (0)
        QCOMPARE(f.window.Total(), 0);
    }

    void projectFixtureFile()
    {
        // A file written by this dock and kept in the repository: renamed keys fail here.
        // NEVKO_WRITE_FIXTURES=<folder> writes it anew into that folder.
        const QString out = qEnvironmentVariable("NEVKO_WRITE_FIXTURES");
        if (!out.isEmpty()) {
            // Only runs when the variable is set, writing the file that the second half then
            // reads; the values below must match that file.
            Fixture w;
            w.dock->SetOperatorByIndex(3);
            w.dock->m_pPresetComboBox->SetCurrentIndex(0, true);
            w.S(3, 0)->SetValueF(0.25f);
            w.dock->m_pSigmoidSlider->SetValueF(0.75f);
            w.dock->m_pHDRFusionSumButton2->setChecked(true);
            w.dock->m_pHDRFusionSumButton1->setChecked(false);
            w.dock->m_pDeGhostGroupBox->setChecked(true);
            QSettings s(out + QStringLiteral("/operatordock_project.ini"), QSettings::IniFormat);
            w.dock->SaveProject(s, QString());
        }
        Fixture f;
        // The file is read from the source tree, so the keys it holds were written by the dock at
        // the time it was produced.
        QSettings s(buildpaths::InSource("/tests/gui/data/operatordock_project.ini"), QSettings::IniFormat);
        QCOMPARE(s.status(), QSettings::NoError);
        f.dock->LoadProject(s, QString());
        QCOMPARE(f.dock->GetCurrentHDRAlgorithmIndex(), 3);
        QCOMPARE(f.S(3, 0)->GetValueF(), 0.25f);
        QCOMPARE(f.dock->m_pSigmoidSlider->GetValueF(), 0.75f);
        QVERIFY(f.dock->m_pHDRFusionSumButton2->isChecked());
        QVERIFY(f.dock->m_pDeGhostGroupBox->isChecked());
    }

    // ---- profiles ----------------------------------------------------------------------------

    void profileCompatibility_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<int>("code");
        // The values a fresh profile is written with; profileSaveNamesAndRefill checks
        // VersionBuild 2821 in a saved file.
        const QVariantMap current{{"VersionMajor", 4}, {"VersionMinor", 42}, {"VersionBuild", 2821},
                                  {"VersionFamily", 3}, {"VersionVersion", 300}};
        QTest::newRow("4.42.2821") << current << 1;
        QVariantMap newer = current;
        newer["VersionBuild"] = 2822;
        QTest::newRow("build 2822") << newer << -3;
        QVariantMap noFamily = current;
        noFamily.remove("VersionFamily");
        QTest::newRow("no family") << noFamily << -1;
        QVariantMap noVersion = current;
        noVersion.remove("VersionVersion");
        QTest::newRow("family 3, no version") << noVersion << -2;
        QVariantMap older = current;
        older["VersionMinor"] = 41;
        older["VersionBuild"] = 99999;
        // A lower minor version is accepted even with build 99999, while the same minor with build
        // 2822 gives -3. So the build is not compared on its own.
        QTest::newRow("4.41.99999") << older << 1;
    }
    void profileCompatibility()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(int, code);
        guitest::TempUserFolder folder;
        const QString path = folder.path() + QStringLiteral("/p.pfp");
        // Only the keys of the row are written, so a missing key is really absent from the file.
        WriteIni(path, keys);
        QCOMPARE(HDROperatorDockWidget::IsProfileCompatible(path), code);
    }

    void profileSaveNamesAndRefill()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        f.host.textAccepted = true;
        // Both "Ä" and "/" become "_", so the file and the combo entry are named "__b".
        f.host.answerText = QStringLiteral("Ä/b");
        d.m_pFusionProfileSaveButton->click();
        const QString folder = HDROperatorDockWidget::ProfileFolder();
        QVERIFY(QFile::exists(folder + QStringLiteral("__b.pfp")));
        QCOMPARE(d.m_pFusionProfileComboBox->currentText(), QStringLiteral("__b"));
        QCOMPARE(f.host.refills, 1);
        // After saving, the host refills its list once and mirrors combo index 2, the first entry
        // after the two fixed ones.
        QCOMPARE(f.host.profileMirrors.last(), 2);
        const QVariantMap keys = guitest::ReadIni(folder + QStringLiteral("__b.pfp"));
        QCOMPARE(keys.value("VersionBuild").toInt(), 2821);
        // A profile stores no FusionProfileName key, unlike a project, and passes
        // IsProfileCompatible with code 1.
        QVERIFY(!keys.contains("OperatorDock/FusionProfileName"));
        QCOMPARE(HDROperatorDockWidget::IsProfileCompatible(folder + QStringLiteral("__b.pfp")), 1);

        f.host.answerText = QStringLiteral("Alpha");
        d.m_pFusionProfileSaveButton->click();
        f.host.answerText = QStringLiteral("Zeta");
        d.m_pFusionProfileSaveButton->click();
        QStringList entries;
        for (int i = 0; i < d.m_pFusionProfileComboBox->count(); ++i)
            entries << d.m_pFusionProfileComboBox->itemText(i);
        // Entries after the two fixed ones are listed as Alpha, Zeta, __b, not in saving order;
        // the one just saved, Zeta, is selected at index 3.
        QCOMPARE(entries, QStringList({"Profil auswählen", "", "Alpha", "Zeta", "__b"}));
        QCOMPARE(d.m_pFusionProfileComboBox->currentIndex(), 3);

        // Saving under an existing name overwrites it and selects it in both combos.
        f.S(1, 0)->SetValueF(0.9f);
        f.host.answerText = QStringLiteral("Alpha");
        d.m_pFusionProfileSaveButton->click();
        QCOMPARE(d.m_pFusionProfileComboBox->currentIndex(), 2);
        QCOMPARE(f.host.profileMirrors.last(), 2);
        QCOMPARE(guitest::ReadIni(folder + QStringLiteral("Alpha.pfp"))
                     .value("OperatorDock/Operator0001/Parameter0000")
                     .toFloat(),
                 f.S(1, 0)->GetValueF());
        // A cancelled name dialog saves nothing.
        f.host.textAccepted = false;
        f.host.answerText = QStringLiteral("Never");
        d.m_pFusionProfileSaveButton->click();
        QVERIFY(!QFile::exists(folder + QStringLiteral("Never.pfp")));
        // No profile action reaches the main window.
        QCOMPARE(f.window.Total(), 0);
    }

    void profileApplyDeleteExport()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        f.host.textAccepted = true;
        f.host.answerText = QStringLiteral("Mine");
        // The profile is saved with row 7 current and slot 3 at 0.4; afterwards both are changed,
        // so applying the profile can be seen.
        d.SetOperatorByIndex(7);
        f.S(7, 3)->SetValueF(0.4f);
        d.m_pFusionProfileSaveButton->click();
        d.SetOperatorByIndex(2);
        f.S(7, 3)->SetValueF(0.0f);
        // Choosing the entry applies it and asks for one forced fusion.
        d.m_pFusionProfileComboBox->setCurrentIndex(0);
        d.m_pFusionProfileComboBox->setCurrentIndex(2);
        QCOMPARE(d.GetCurrentHDRAlgorithmIndex(), 7);
        QCOMPARE(f.S(7, 3)->GetValueF(), 0.4f);
        // Applying a profile sends one forced fusion and no plain update.
        QCOMPARE(f.window.forced, 1);
        QCOMPARE(f.window.updated, 0);

        // A cancelled export writes nothing; a chosen file gets the profile.
        const QString exported = f.folder.path() + QStringLiteral("/out.pfp");
        // An empty answer from the save dialog writes no file; the second click with a path
        // exports a profile that is compatible.
        f.host.saveFile.clear();
        d.m_pFusionProfileExportButton->click();
        QVERIFY(!QFile::exists(exported));
        f.host.saveFile = exported;
        d.m_pFusionProfileExportButton->click();
        QCOMPARE(HDROperatorDockWidget::IsProfileCompatible(exported), 1);

        // Deleting: with security questions and "Nein" the file stays.
        struct Asking : FakeHost {
            bool SecurityQuestions() const override { return true; }
        };
        Asking asking;
        d.SetHost(&asking);
        d.m_pFusionProfileDeleteButton->click();
        QCOMPARE(asking.questions, 1);
        QVERIFY(QFile::exists(HDROperatorDockWidget::ProfileFolder() + QStringLiteral("Mine.pfp")));
        asking.yes = true;
        d.m_pFusionProfileDeleteButton->click();
        QVERIFY(!QFile::exists(HDROperatorDockWidget::ProfileFolder() + QStringLiteral("Mine.pfp")));
        // After the file is deleted the combo returns to entry 0, so the next clicks have no
        // profile to work on.
        QCOMPARE(d.m_pFusionProfileComboBox->currentIndex(), 0);
        // Nothing chosen: delete and export only inform.
        d.m_pFusionProfileDeleteButton->click();
        d.m_pFusionProfileExportButton->click();
        QCOMPARE(asking.informations.size(), 2);
        // Restored before asking goes out of scope, so the dock does not keep a pointer to a
        // destroyed host.
        d.SetHost(&f.host);
    }

    void profileImport()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        const QString source = f.folder.path() + QStringLiteral("/source/");
        QVERIFY(QDir().mkpath(source));
        f.host.saveFile = source + QStringLiteral("Good.pfp");
        f.host.textAccepted = true;
        f.host.answerText = QStringLiteral("Existing");
        // Creates "Existing" in the profile folder; its bytes are kept to show the import does not
        // overwrite it.
        d.m_pFusionProfileSaveButton->click();  // "Existing" is in the profile folder
        const QString existing = HDROperatorDockWidget::ProfileFolder() + QStringLiteral("Existing.pfp");
        const QByteArray oldContent = [&] {
            QFile file(existing);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(d.SaveProfile(source + QStringLiteral("Good.pfp")));
        f.S(1, 0)->SetValueF(0.1f);
        // The source copy of "Existing" is saved after a slider change, so its content differs
        // from the one already installed.
        QVERIFY(d.SaveProfile(source + QStringLiteral("Existing.pfp")));
        // A file with only VersionFamily 2, which the import refuses with code -1.
        WriteIni(source + QStringLiteral("Old.pfp"), {{"VersionFamily", 2}});
        QVERIFY(d.SaveProfile(source + QStringLiteral("../source/we ird.pfp")));

        f.host.openFiles = QStringList({source + "Good.pfp", source + "Existing.pfp", source + "Old.pfp"});
        f.host.informations.clear();
        // The three files are imported in one go, and one information text lists the imported
        // profile first and then the refused ones with their reasons.
        d.m_pFusionProfileImportButton->click();
        QCOMPARE(f.host.informations.size(), 1);
        const QString text = f.host.informations[0];
        QVERIFY2(text.startsWith(QStringLiteral("<u>Importierte Profile</u><br/>- Good.pfp<br/>")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("<u>Nicht importierte Profile</u><br/>- Existing.pfp (")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("- Old.pfp (Fehlercode: -1)<br/>")), qPrintable(text));
        QVERIFY(QFile::exists(HDROperatorDockWidget::ProfileFolder() + QStringLiteral("Good.pfp")));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldContent);
        // The installed "Existing" keeps its bytes, and the profile combo stays on entry 0.
        QCOMPARE(d.m_pFusionProfileComboBox->currentIndex(), 0);
        // Nothing chosen: nothing happens.
        f.host.openFiles.clear();
        f.host.informations.clear();
        d.m_pFusionProfileImportButton->click();
        QVERIFY(f.host.informations.isEmpty());
    }

    void profileWriteFailureKeepsTheOldFile()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        const QString folder = HDROperatorDockWidget::ProfileFolder();
        const QVariantMap before = SaveKeptProfile(f);
        // A folder where the profile file would go: the write fails and is reported.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("Blocked.pfp")));
        f.host.informations.clear();
        f.host.answerText = QStringLiteral("Blocked");
        d.m_pFusionProfileSaveButton->click();
        QCOMPARE(f.host.informations.size(), 1);
        QVERIFY(QFileInfo(folder + QStringLiteral("Blocked.pfp")).isDir());
        QCOMPARE(guitest::ReadIni(folder + QStringLiteral("Kept.pfp")), before);
    }

    void profileReadOnlyFolderKeepsTheOldFile()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        const QString folder = HDROperatorDockWidget::ProfileFolder();
        const QVariantMap before = SaveKeptProfile(f);
        // Not enforced for the superuser: then skipped.
        QFile::Permissions saved = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + QStringLiteral("probe"));
        const bool enforced = !probe.open(QIODevice::WriteOnly);
        probe.close();
        QFile::remove(probe.fileName());
        if (enforced) {
            f.S(1, 0)->SetValueF(0.05f);
            f.host.informations.clear();
            f.host.answerText = QStringLiteral("Kept");
            d.m_pFusionProfileSaveButton->click();
            QCOMPARE(f.host.informations.size(), 1);
        }
        // Permissions are restored before the comparison and before QSKIP, which returns from the
        // function at once.
        QFile::setPermissions(folder, saved);
        QCOMPARE(guitest::ReadIni(folder + QStringLiteral("Kept.pfp")), before);
        if (!enforced)
            QSKIP("file permissions are not enforced for this user: read-only folder case not run");
    }

    // ---- de-ghosting and export area ---------------------------------------------------------

    void deGhostMirrorWithLoadOptionsWindow()
    {
        Fixture f;
        // Creating the window registers it globally; the dock reads and writes its de-ghost
        // controls through that.
        HDRRAWDevelopmentWindow window;
        QCOMPARE(g_pRAWDevelopment, &window);
        HDROperatorDockWidget& d = *f.dock;
        // Window's group off: intensity 200 %.
        window.m_pDeGhostGroupBox->setChecked(false);
        window.m_pDeGhostBlendSlider->SetValueF(0.2f);
        window.m_pDeGhostSlider->SetValueF(0.8f);
        window.m_pDeGhostLocalCheckBox->setChecked(false);
        window.m_pDeGhostLocalComboBox->setCurrentIndex(3);
        d.SetDeGhostValuesFromRAWDevelopment();
        // With the window's group off, the dock's intensity slider is set to 200. The other values
        // are copied unchanged, and nothing is sent to the main window.
        QCOMPARE(d.m_pDeGhostBlendSlider->GetValueInt(), 200);
        QCOMPARE(d.m_pDeGhostSlider->GetValueF(), window.m_pDeGhostSlider->GetValueF());
        QVERIFY(!d.m_pDeGhostLocalCheckBox->isChecked());
        QCOMPARE(d.m_pDeGhostLocalComboBox->currentIndex(), 3);
        QCOMPARE(f.window.Total(), 0);

        // Confirming, closing and resetting the window each mirror into the dock.
        window.m_pDeGhostGroupBox->setChecked(true);
        window.m_pDeGhostBlendSlider->SetValueF(0.3f);
        // confirmClicked, done(0) and ResetToDefaultValues each copy the window's values into the
        // dock; after the reset the group is off and the local combo is on entry 2.
        window.confirmClicked();
        QVERIFY(d.m_pDeGhostGroupBox->isChecked());
        QCOMPARE(d.m_pDeGhostBlendSlider->GetValueF(), window.m_pDeGhostBlendSlider->GetValueF());
        window.m_pDeGhostSlider->SetValueF(0.1f);
        window.done(0);
        QCOMPARE(d.m_pDeGhostSlider->GetValueF(), window.m_pDeGhostSlider->GetValueF());
        window.ResetToDefaultValues();
        QVERIFY(!d.m_pDeGhostGroupBox->isChecked());
        QCOMPARE(d.m_pDeGhostLocalComboBox->currentIndex(), 2);

        // A dock change mirrors back and renews the series' load options.
        CExposureSeries series(true);
        // filterPluginMode is set to show that renewing the load options changes only the de-ghost
        // field.
        series.m_LoadOptions.deGhostLocal = true;
        series.m_LoadOptions.filterPluginMode = true;
        d.m_pDeGhostLocalCheckBox->setChecked(false);
        d.deGhostLocalCheckBoxClicked();
        QVERIFY(!window.m_pDeGhostLocalCheckBox->isChecked());
        QVERIFY(!series.m_LoadOptions.deGhostLocal);
        QVERIFY(series.m_LoadOptions.filterPluginMode);
        // The dock's local checkbox copies into the window and the series' load options, and asks
        // for one full de-ghost recomputation. The local combo is disabled while the box is off.
        QCOMPARE(f.window.full, 1);
        QVERIFY(!d.m_pDeGhostLocalComboBox->isEnabled());
        d.m_pDeGhostLocalCheckBox->setChecked(true);
        d.deGhostLocalCheckBoxClicked();
        QVERIFY(d.m_pDeGhostLocalComboBox->isEnabled());  // the group is not consulted here
        d.SetDeGhostComboBoxTypeDisabledState();
        QVERIFY(!d.m_pDeGhostLocalComboBox->isEnabled());

        // The intensity slider asks only for a fusion; the others recompute the weights.
        f.window.full = 0;
        d.m_pDeGhostBlendSlider->SetValueF(0.7f);
        emit d.m_pDeGhostBlendSlider->valueUpdated();
        QCOMPARE(f.window.hdrOnly, 1);
        QCOMPARE(f.window.full, 0);
        QCOMPARE(window.m_pDeGhostBlendSlider->GetValueF(), d.m_pDeGhostBlendSlider->GetValueF());
        emit d.m_pDeGhostSlider->valueUpdated();
        d.m_pDeGhostPanoramaCheckBox->setChecked(true);
        d.deGhostPanoramaCheckBoxClicked();
        QVERIFY(window.m_pDeGhostPanoramaCheckBox->isChecked());
        d.m_pDeGhostLocalComboBox->setCurrentIndex(0);
        QCOMPARE(f.window.full, 3);
        QCOMPARE(f.window.hdrOnly, 1);
        QCOMPARE(window.m_pDeGhostLocalComboBox->currentIndex(), 0);
    }

    void deGhostGroupQuestion()
    {
        Fixture f;
        HDRRAWDevelopmentWindow window;
        struct Asking : FakeHost {
            bool SecurityQuestions() const override { return true; }
        };
        Asking asking;
        HDROperatorDockWidget& d = *f.dock;
        d.SetHost(&asking);
        // The dock and its de-ghost group are shown, and the check below confirms the group is
        // visible before it is clicked.
        f.window.show();
        d.show();
        d.m_pDeGhostGroupBox->show();
        QVERIFY(d.m_pDeGhostGroupBox->isVisible());
        window.m_pDeGhostGroupBox->setChecked(false);
        d.SetDeGhostValuesFromRAWDevelopment();
        // "Nein": group, window and weights stay.
        d.m_pDeGhostGroupBox->setChecked(true);
        // With "Nein", the group is set back to off and nothing is mirrored or recomputed.
        d.deGhostGroupBoxClicked();
        QCOMPARE(asking.questions, 1);
        QVERIFY(!d.m_pDeGhostGroupBox->isChecked());
        QVERIFY(!window.m_pDeGhostGroupBox->isChecked());
        QCOMPARE(f.window.full + f.window.erase, 0);
        // "Ja": on recomputes the weights, off erases them.
        asking.yes = true;
        // With "Ja", switching on mirrors to the window and recomputes the weights, while
        // switching off erases them.
        d.m_pDeGhostGroupBox->setChecked(true);
        d.deGhostGroupBoxClicked();
        QVERIFY(window.m_pDeGhostGroupBox->isChecked());
        QCOMPARE(f.window.full, 1);
        d.m_pDeGhostGroupBox->setChecked(false);
        d.deGhostGroupBoxClicked();
        QCOMPARE(f.window.erase, 1);
        // Restored before asking is destroyed, since the dock would otherwise keep a dangling host
        // pointer.
        d.SetHost(&f.host);
    }

    void exportArea_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("type");
        // Letters of the buttons expected to be visible: L, P and E for the three export buttons
        // and C for the cancel button, as the comparisons below map them.
        QTest::addColumn<QString>("visible");  // L, P, E, C
        QTest::newRow("Photoshop Elements") << "Photoshop Elements" << "" << "E";
        QTest::newRow("Photoshop") << "Photoshop" << "AUTOMATE" << "P";
        QTest::newRow("Lightroom filter") << "Lightroom" << "FILTER" << "LC";
        // The lower-case names show no button at all, so application and type are matched with
        // their letter case.
        QTest::newRow("letter case") << "lightroom" << "filter" << "";
        QTest::newRow("other host, FILTER") << "Aperture" << "FILTER" << "C";
        QTest::newRow("none") << "none" << "" << "";
    }
    void exportArea()
    {
        QFETCH(QString, application);
        QFETCH(QString, type);
        QFETCH(QString, visible);
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        d.SetExportAreaByImportApplication(application, type);
        QCOMPARE(!d.m_pExportLRButton->isHidden(), visible.contains('L'));
        QCOMPARE(!d.m_pExportPSButton->isHidden(), visible.contains('P'));
        QCOMPARE(!d.m_pExportPSEButton->isHidden(), visible.contains('E'));
        QCOMPARE(!d.m_pExportCancelButton->isHidden(), visible.contains('C'));
    }

    void exportButtonsAndStyles()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        d.m_pExportPSEButton->click();
        d.m_pExportLRButton->click();
        // The Elements and Lightroom buttons both hand over to the host's SendToImportApplication.
        QCOMPARE(f.host.sends, 2);
        const int saved = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(1);
        // Cancel clears the ask-for-save mode before calling Exit; the old mode is restored
        // afterwards for the tests that follow.
        d.m_pExportCancelButton->click();
        QCOMPARE(RZ_UI_GetAskForSaveProjectMode(), 0);
        QCOMPARE(f.host.exits, 1);
        RZ_UI_SetAskForSaveProjectMode(saved);
        QVERIFY(!d.m_pOperatorStackedWidget->styleSheet().isEmpty());
        // The style sheet contains no "STYLE_" text, so placeholders have been replaced, and it
        // sets the font family Arial.
        QVERIFY(!d.m_pOperatorStackedWidget->styleSheet().contains(QStringLiteral("STYLE_")));
        QVERIFY(d.m_pOperatorStackedWidget->styleSheet().contains(QStringLiteral("font-family: \"Arial\";")));
        QVERIFY(!d.m_pExportPSButton->styleSheet().isEmpty());
        QVERIFY(d.m_pExportPSButton->text().startsWith(QStringLiteral("  Export -> Photoshop")));
    }

    // ---- a real series -----------------------------------------------------------------------

    void realSeriesProfileReproducesResult()
    {
        Fixture f;
        HDROperatorDockWidget& d = *f.dock;
        CExposureSeries series(true);
        const std::string folder = NEVKO_TESTDATA_DIR "/focus-ring/";
        // Scales each photo to width 480 with the aspect kept: a 4000 × 3000 photo becomes 480 ×
        // 360.
        auto rule = [](int w, int h, int* ow, int* oh) {
            *ow = 480;
            *oh = h * 480 / w;
            return true;
        };
        for (int i = 0; i < 6; ++i) {
            std::vector<unsigned short> px;
            int w = 0, h = 0;
            if (!photoload::LoadJpegRGB16(folder + "step" + std::to_string(i) + ".jpg", &px, &w, &h, rule))
                QSKIP("focus-ring photos are not readable");
            auto* e = new CExposure();
            e->m_uiWidth = e->m_uiPreviewWidth = unsigned(w);
            e->m_uiHeight = e->m_uiPreviewHeight = unsigned(h);
            e->m_bMetadataRead = true;
            QVERIFY(e->CreateBuffer());
            // The same pixels go into the full and the preview buffers, because the widths and
            // heights of both were set equal.
            std::memcpy(e->m_pBuffer, px.data(), px.size() * sizeof(unsigned short));
            std::memcpy(e->m_pPreviewBuffer, px.data(), px.size() * sizeof(unsigned short));
            e->m_fAverageLuminance = RZ_UI_GetAverageLuminance(e->m_pBuffer, float(w), float(h));
            series.AddExposure(e);
        }
        // The main window's part: the dock's kernel, block and snapshot, then a fusion.
        auto fuse = [&] {
            series.m_strFusionKernel = d.GetKernelName();
            d.GetParameterValues(&series.m_FusionParameters.p[0][0]);
            d.ApplyFusionSettings();
            if (!series.HDR(true, true))
                return std::vector<unsigned short>();
            return std::vector<unsigned short>(series.m_pBuffer,
                                               series.m_pBuffer + size_t(series.m_uiWidth) * series.m_uiHeight * 3);
        };
        f.window.onForced = [] {};
        d.SetOperatorByIndex(3);
        f.S(3, 0)->SetValueF(0.2f);
        f.S(3, 4)->SetValueF(0.25f);
        d.m_pHDRFusionSumButton1->setChecked(false);
        d.m_pHDRFusionSumButtonSharpen->setChecked(false);
        const std::vector<unsigned short> first = fuse();
        QVERIFY(!first.empty());
        f.host.textAccepted = true;
        f.host.answerText = QStringLiteral("Ring");
        // "Ring" is saved only after the first fusion, so the profile holds exactly the settings
        // that produced first.
        d.m_pFusionProfileSaveButton->click();

        d.SetOperatorByIndex(9);
        f.S(9, 0)->SetValueF(0.7f);
        // Row 3's slider is changed too, so the profile has to restore the slots of its own
        // operator and not just the selection.
        f.S(3, 0)->SetValueF(0.6f);
        d.m_pHDRFusionSumButton2->setChecked(true);
        d.m_pSigmoidSlider->SetValueF(0.8f);
        const std::vector<unsigned short> changed = fuse();
        QVERIFY(!changed.empty());
        QVERIFY(changed != first);

        // Choosing the profile in the combo applies it and asks for the fusion.
        std::vector<unsigned short> again;
        f.window.onForced = [&] { again = fuse(); };
        const int entry = d.m_pFusionProfileComboBox->findText(QStringLiteral("Ring"));
        // The first two combo entries are the fixed ones, so a saved profile sits at index 2 or
        // higher.
        QVERIFY(entry >= 2);
        d.m_pFusionProfileComboBox->setCurrentIndex(0);
        // Index 0 first, so that choosing the entry is a change. The forced signal then runs fuse,
        // whose result must equal first.
        d.m_pFusionProfileComboBox->setCurrentIndex(entry);
        QCOMPARE(d.GetCurrentHDRAlgorithmIndex(), 3);
        QVERIFY(!again.empty());
        QVERIFY(again == first);
        QCOMPARE(series.GetFusionSettings().bSumSquared, false);
        QCOMPARE(series.GetFusionSettings().bSumCubed, false);
    }

    // ---- screenshot --------------------------------------------------------------------------

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshot taken");
        const guitest::ScreenshotTranslator translator;
        Fixture f;
        f.dock->show();
        f.dock->ContentWidget()->adjustSize();
        // The dock is sized to its fixed width and to the content height plus 40 px, and
        // processEvents paints it before grab().
        f.dock->resize(HDRDockWidget::kDockWidth, f.dock->ContentWidget()->height() + 40);
        QCoreApplication::processEvents();
        QVERIFY(f.dock->grab().save(folder + QStringLiteral("/operatordock%1.png").arg(translator.Suffix())));
        // A plug-in hand-over from Lightroom as a filter, the depth-map view, another operator.
        f.dock->SetExportAreaByImportApplication(QStringLiteral("Lightroom"), QStringLiteral("FILTER"));
        f.dock->SetDepthmapGroupboxVisible(true);
        f.dock->m_pOperatorListWidget->setCurrentRow(9);
        f.dock->m_pHDRFusionSumButton3->click();
        f.dock->ContentWidget()->adjustSize();
        f.dock->resize(HDRDockWidget::kDockWidth, f.dock->ContentWidget()->height() + 40);
        QCoreApplication::processEvents();
        QVERIFY(f.dock->grab().save(folder + QStringLiteral("/operatordock_plugin%1.png").arg(translator.Suffix())));
    }

private:
    // The exposure options as they were before the test case, written back in cleanupTestCase.
    SExposureOptions m_SavedOptions;
};

NEVKO_REGISTER_QTEST(HDROperatorDockWidgetTest)
#include "hdroperatordockwidget_test.moc"
