// Options dialog: "options.ini" (first start, round trip, missing keys, defaults), the engine
// values that apply derives, and the accessors other code calls. Every test runs in a
// temporary user folder.
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <memory>
#include <thread>

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdroptionswindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

// Every key of "options.ini" in the order applying writes them.
const char* const kAllKeys[] = {
    "paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets",
    "external/useoriginalpath", "external/saveformat", "external/editor", "external/editor_cs6",
    "external/editor_lr4", "external/editor_ele11", "external/index", "external/exportprefix",
    "external/exportsuffix", "gamma/value", "gamma/view", "OpenCL/activated", "compression/level",
    "compression/undosave", "compression/undoamountindex", "compression/undosafetymem",
    "previewsize/value", "previewsize/mode", "ToolTips/enabled", "ProgressBar/m_pProgressBarComboBox",
    "quality/quality", "quality/kernelexp", "quality/samplerate", "hdr/blurmode", "hdr/optimize",
    "luminance/auto", "luminance/perpixel", "luminance/preset", "luminance/r", "luminance/g",
    "luminance/b", "fileformat/m_pFFjpgQualitySlider", "fileformat/m_pFFjpgProgressiveCheckBox",
    "fileformat/m_pFFjpgOptimizeCheckBox", "fileformat/m_pFFtifCompressionComboBox",
    "fileformat/m_pFFpngCompressionComboBox", "fileformat/m_pFFpngInterlaceCheckBox",
    "automatics/m_pAutoFirstImageComboBox", "automatics/m_pResetHDRAlgorithmCheckBox",
    "automatics/m_pResetGrainEngineCheckBox", "automatics/m_pAutoSafeBoxCheckBox",
    "automatics/m_pAutoInfoBoxCheckBox", "automatics/m_pAutoUndoRAWCheckBox",
    "automatics/m_pAutoUndoHDRpaintCheckBox", "automatics/m_pAutoUndoStencilCheckBox",
    "automatics/m_pAutoUndoSelectivePaintCheckBox", "automatics/m_pAutoRawDevOnImportCheckBox",
    "automatics/m_pAutoSaveImagePreviewModeCheckBox", "automatics/m_pAutoSaveImageCropWindowCheckBox",
    "automatics/m_pAutoPOIFullsizeCheckBox", "automatics/m_pBatchRecsursiveCheckBox",
    "automatics/m_pBatchAutoLoadCheckBox", "automatics/m_pBatchAutoAddExtensionCheckBox",
};

// Removes any earlier file, then writes only the given keys through QSettings in INI format.
// QSettings writes its changes when it is destroyed, so the file is complete once this function
// returns and a following FromSettings() can read it.
void WriteFile(const QString& path, const QMap<QString, QVariant>& values)
{
    // Removing the file first means that keys the dialog wrote on construction do not survive, so
    // the tests for missing keys really see only the keys passed in.
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// Lists the automatics check boxes in the same order as their keys in kAllKeys, from
// m_pResetHDRAlgorithmCheckBox to m_pBatchAutoAddExtensionCheckBox; the defaults list in
// roundTripKeepsEveryValue is indexed by this order.
QList<QCheckBox*> AutomaticsBoxes(const HDROptionsWindow& w)
{
    return {w.m_pResetHDRAlgorithmCheckBox, w.m_pResetGrainEngineCheckBox, w.m_pAutoSafeBoxCheckBox,
            w.m_pAutoInfoBoxCheckBox, w.m_pAutoUndoRAWCheckBox, w.m_pAutoUndoHDRpaintCheckBox,
            w.m_pAutoUndoStencilCheckBox, w.m_pAutoUndoSelectivePaintCheckBox,
            w.m_pAutoRawDevOnImportCheckBox, w.m_pAutoSaveImagePreviewModeCheckBox,
            w.m_pAutoSaveImageCropWindowCheckBox, w.m_pAutoPOIFullsizeCheckBox,
            w.m_pBatchRecsursiveCheckBox, w.m_pBatchAutoLoadCheckBox, w.m_pBatchAutoAddExtensionCheckBox};
}

// Returns -1 when no sample-rate button is checked, the index when exactly one is, and 100 when
// more than one is. For example, with buttons 1 and 3 checked, k = 1 sets 1 and k = 3 then sets
// 100, so a test expecting 3 fails rather than passing by chance.
int CheckedSampleRateButton(const HDROptionsWindow& w)
{
    int checked = -1;
    for (int k = 0; k < HDROptionsWindow::kSampleRateCount; ++k)
        if (w.m_pSampleRateButton[k]->isChecked())
            checked = (checked == -1) ? k : 100;  // 100: more than one
    return checked;
}

}  // namespace

class HDROptionsWindowSettingsTest : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() and released in cleanup(), so each test gets a new folder and
    // firstStartWritesCompleteDefaults can expect no options file.
    std::unique_ptr<guitest::TempUserFolder> m_Dir;
    // Asks the dialog class for the path instead of building it here, so the tests follow wherever
    // the class puts "options.ini".
    QString OptionsPath() const { return HDROptionsWindow::OptionsFilePath(); }
    // The constructor already reads and writes "options.ini", as firstStartWritesCompleteDefaults
    // shows, so every call here touches the file.
    std::unique_ptr<HDROptionsWindow> NewDialog() { return std::make_unique<HDROptionsWindow>(nullptr); }

private slots:
    // Runs before each test; the force mode must be set before NewDialog, because the dialog reads
    // it when it is built.
    void init()
    {
        // A new folder for each test, so no file from an earlier test is loaded.
        m_Dir = std::make_unique<guitest::TempUserFolder>();
        QVERIFY(m_Dir->isValid());
        // The program forces the CPU route before the dialog exists.
        RZ_UI_SetCalcForceMode(1);
    }

    // Releasing the folder here keeps one test's files out of the next.
    void cleanup()
    {
        m_Dir.reset();
    }

    // First start: the file is written from the defaults with the whole key set.
    void firstStartWritesCompleteDefaults()
    {
        // No file before construction and one after: the constructor writes the first-start file
        // itself.
        QVERIFY(!QFile::exists(OptionsPath()));
        auto w = NewDialog();
        QVERIFY(QFile::exists(OptionsPath()));
        const QMap<QString, QVariant> values = guitest::ReadIni(OptionsPath());

        QStringList expected;
        for (const char* key : kAllKeys)
            expected << QString::fromLatin1(key);
        // The key order must match kAllKeys exactly, and the size check below rules out extra keys
        // the order list might not show.
        QCOMPARE(guitest::IniKeyOrder(OptionsPath()), expected);
        QCOMPARE(values.size(), expected.size());

        // With no editor preset, editor 0 is selected and the preset line edits are written empty.
        QCOMPARE(values.value("external/index").toInt(), 0);  // no editor preset: editor 0
        QCOMPARE(values.value("external/editor_cs6").toString(), QString());
        QCOMPARE(values.value("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
        QCOMPARE(values.value("external/saveformat").toInt(), 2);
        QCOMPARE(values.value("external/exportsuffix").toString(), QStringLiteral("NEVKO arvello"));
        // The OpenCL box is disabled under the forced CPU route set in init(), so 0 is written
        // whatever the default of the box is.
        QCOMPARE(values.value("OpenCL/activated").toInt(), 0);  // disabled box, CPU route kept
        QCOMPARE(values.value("ToolTips/enabled").toInt(), 2);
        QCOMPARE(values.value("compression/undoamountindex").toInt(), 5);
        QCOMPARE(values.value("quality/samplerate").toFloat(), 0.65f);
        // Sliders are stored normalised over their range: quality 100 on 1..200 gives (100 - 1) /
        // (200 - 1) = 99/199, and the kernel slider 50 on 1..100 gives 49/99 on the next line.
        QCOMPARE(values.value("quality/quality").toFloat(), 99.0f / 199.0f);
        QCOMPARE(values.value("quality/kernelexp").toFloat(), 49.0f / 99.0f);
        QCOMPARE(values.value("hdr/optimize").toFloat(), 0.5f);
        QCOMPARE(values.value("hdr/blurmode").toInt(), 1);
        QCOMPARE(values.value("luminance/preset").toInt(), 1);
        QCOMPARE(values.value("luminance/auto").toBool(), true);
        QCOMPARE(values.value("fileformat/m_pFFjpgQualitySlider").toFloat(), 85.0f / 90.0f);
        QCOMPARE(values.value("fileformat/m_pFFtifCompressionComboBox").toInt(), 3);
        QCOMPARE(values.value("fileformat/m_pFFpngCompressionComboBox").toInt(), 2);
        QCOMPARE(values.value("automatics/m_pAutoFirstImageComboBox").toInt(), 1);
        QCOMPARE(values.value("automatics/m_pBatchAutoAddExtensionCheckBox").toBool(), true);
        QCOMPARE(values.value("automatics/m_pAutoUndoRAWCheckBox").toBool(), false);
        // The compression level is stored as level / 5 (see applyPushesEngineValues): the default
        // level 1 gives 0.2, and the slider and the engine both hold 1.
        QCOMPARE(values.value("compression/level").toFloat(), 0.2f);
        QCOMPARE(w->m_pCompressionLevelSlider->GetValueInt(), 1);
        QCOMPARE(RZ_UI_GetCompressionLevel(), 1);
    }

    // Every value survives apply -> new dialog.
    void roundTripKeepsEveryValue()
    {
        // The path rows name subfolders of the temporary folder; only the line-edit text is
        // compared later, not what GetPath makes of it.
        const QString existing = m_Dir->path();
        {
            auto w = NewDialog();
            for (int row = 0; row < HDROptionsWindow::kPathCount; ++row)
                w->m_pPathLineEdit[row]->setText(existing + QStringLiteral("/row%1").arg(row));
            w->m_pUseOriginalPathCheckBox->setChecked(false);
            w->m_pExportFormatComboBox->setCurrentIndex(1);
            for (int e = 0; e < HDROptionsWindow::kExternalCount; ++e)
                w->m_pExternalLineEdit[e]->setText(QStringLiteral("editor%1.desktop").arg(e));
            // Selects editor 2; after reloading, both m_iExternalIndex and the single checked box
            // must show 2.
            w->SetExternalCheckboxByIndex(2);
            w->m_pExportPrefixLineEdit->setText(QStringLiteral("pre"));
            w->m_pExportSuffixLineEdit->setText(QStringLiteral("post"));
            w->m_pGammaSpinBox->setValue(1.8);
            w->m_pGammaViewCheckBox->setChecked(true);
            w->m_pCompressionLevelSlider->SetValueInt(3);
            w->m_pUndoSaveCheckBox->setChecked(false);
            w->m_pUndoMaxAmount->setCurrentIndex(2);
            w->m_pUndoSafetyMemSpinBox->setValue(1.0);
            w->m_pPreviewSizeSpinBox->setValue(1.5);
            w->m_pPreviewSizeFastButton->setChecked(true);
            w->m_pToolTipsCheckBox->setChecked(false);
            w->m_pProgressBarComboBox->setCurrentIndex(1);
            w->m_pQualitySlider->SetValueInt(150);
            w->m_pSuperquadricSlider->SetValueInt(30);
            // Leaves exactly button 3 checked, so CheckedSampleRateButton on the reloaded dialog
            // can only return 3 if the rate was stored and matched.
            for (int k = 0; k < HDROptionsWindow::kSampleRateCount; ++k)
                w->m_pSampleRateButton[k]->setChecked(k == 3);
            w->m_pBlurModeComboBox->setCurrentIndex(2);
            w->m_pOptimizeSlider->SetValueInt(40);
            // Automatic luminance is switched off so that the preset and the manual weights are
            // stored. The weights 0.5, 0.3 and 0.2 already sum to 1, so apply leaves them as they
            // are, and they reload as sliders 50, 30 and 20.
            w->SetLuminanceAutoMode(false, false);
            w->m_pLuminancePresetsComboBox->setCurrentIndex(0);
            w->SetLuminanceRGBSliderValues(0.5f, 0.3f, 0.2f);
            w->m_pFFjpgQualitySlider->SetValueInt(70);
            w->m_pFFjpgProgressiveCheckBox->setChecked(true);
            w->m_pFFjpgOptimizeCheckBox->setChecked(true);
            w->m_pFFtifCompressionComboBox->setCurrentIndex(1);
            w->m_pFFpngCompressionComboBox->setCurrentIndex(0);
            w->m_pFFpngInterlaceCheckBox->setChecked(true);
            w->m_pAutoFirstImageComboBox->setCurrentIndex(0);
            // Every automatics box is flipped from its default, so a box that failed to load would
            // show its default and fail the check at the end.
            for (QCheckBox* box : AutomaticsBoxes(*w))
                box->setChecked(!box->isChecked());
            // Apply writes the file, sets the applied flag and disables the apply button; the
            // dialog is then destroyed at the closing brace before the file is read.
            w->applyClicked();
            QVERIFY(w->IsApplied());
            QVERIFY(!w->m_pApplyButton->isEnabled());
        }
        // A snapshot of what the first dialog wrote, compared at the end with the file after the
        // second dialog has been built.
        const QMap<QString, QVariant> written = guitest::ReadIni(OptionsPath());

        // A new dialog loads from the file in its constructor; every widget below is checked
        // against what the first dialog set.
        auto r = NewDialog();
        for (int row = 0; row < HDROptionsWindow::kPathCount; ++row)
            QCOMPARE(r->m_pPathLineEdit[row]->text(), existing + QStringLiteral("/row%1").arg(row));
        QCOMPARE(r->m_pUseOriginalPathCheckBox->isChecked(), false);
        QCOMPARE(r->m_pExportFormatComboBox->currentIndex(), 1);
        for (int e = 0; e < HDROptionsWindow::kExternalCount; ++e)
            QCOMPARE(r->m_pExternalLineEdit[e]->text(), QStringLiteral("editor%1.desktop").arg(e));
        QCOMPARE(r->m_iExternalIndex, 2);
        for (int e = 0; e < HDROptionsWindow::kExternalCount; ++e)
            QCOMPARE(r->m_pExternalCheckBox[e]->isChecked(), e == 2);
        QCOMPARE(r->m_pExportPrefixLineEdit->text(), QStringLiteral("pre"));
        QCOMPARE(r->m_pExportSuffixLineEdit->text(), QStringLiteral("post"));
        QCOMPARE(r->m_pGammaSpinBox->value(), 1.8);
        QCOMPARE(r->m_pGammaViewCheckBox->isChecked(), true);
        QCOMPARE(r->m_pCompressionLevelSlider->GetValueInt(), 3);
        QCOMPARE(r->m_pUndoSaveCheckBox->isChecked(), false);
        QCOMPARE(r->m_pUndoMaxAmount->currentIndex(), 2);
        QCOMPARE(r->m_pUndoSafetyMemSpinBox->value(), 1.0);
        QCOMPARE(r->m_pPreviewSizeSpinBox->value(), 1.5);
        QCOMPARE(r->m_pPreviewSizeFastButton->isChecked(), true);
        // With the fast button checked, the 1:1 button is off and the preview-size spin box is
        // disabled.
        QCOMPARE(r->m_pPreviewSize1to1Button->isChecked(), false);
        QCOMPARE(r->m_pPreviewSizeSpinBox->isEnabled(), false);
        QCOMPARE(r->m_pToolTipsCheckBox->isChecked(), false);
        QCOMPARE(r->m_pProgressBarComboBox->currentIndex(), 1);
        QCOMPARE(r->m_pQualitySlider->GetValueInt(), 150);
        QCOMPARE(r->m_pSuperquadricSlider->GetValueInt(), 30);
        QCOMPARE(CheckedSampleRateButton(*r), 3);
        QCOMPARE(r->m_pBlurModeComboBox->currentIndex(), 2);
        QCOMPARE(r->m_pOptimizeSlider->GetValueInt(), 40);
        QCOMPARE(r->m_pLuminanceAutoCheckBox->isChecked(), false);
        QCOMPARE(r->m_pLuminancePresetsComboBox->currentIndex(), 0);
        QCOMPARE(r->m_pLuminanceRSlider->GetValueInt(), 50);
        QCOMPARE(r->m_pLuminanceGSlider->GetValueInt(), 30);
        QCOMPARE(r->m_pLuminanceBSlider->GetValueInt(), 20);
        QCOMPARE(r->m_pFFjpgQualitySlider->GetValueInt(), 70);
        QCOMPARE(r->m_pFFjpgProgressiveCheckBox->isChecked(), true);
        QCOMPARE(r->m_pFFjpgOptimizeCheckBox->isChecked(), true);
        QCOMPARE(r->m_pFFtifCompressionComboBox->currentIndex(), 1);
        QCOMPARE(r->m_pFFpngCompressionComboBox->currentIndex(), 0);
        QCOMPARE(r->m_pFFpngInterlaceCheckBox->isChecked(), true);
        QCOMPARE(r->m_pAutoFirstImageComboBox->currentIndex(), 0);
        const QList<QCheckBox*> boxes = AutomaticsBoxes(*r);
        // The default state of each box in AutomaticsBoxes order; every reloaded box must show the
        // opposite, because each one was flipped before apply.
        const QList<bool> defaults = {true, true, true, true, false, false, false, false,
                                      true, true, true, false, false, false, true};
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes[i]->isChecked(), !defaults[i]);

        // The second dialog applied the loaded state: the file is unchanged.
        QCOMPARE(guitest::ReadIni(OptionsPath()), written);
    }

    // Keys missing on load: some widgets keep their state, some fall back.
    void missingKeysOnLoad()
    {
        // Widget state is set before loading so the checks show which widgets keep their value
        // when a key is missing and which fall back to a default.
        auto w = NewDialog();
        w->m_pPathLineEdit[3]->setText(QStringLiteral("/kept/results"));
        w->m_pExportSuffixLineEdit->setText(QStringLiteral("before"));
        w->m_pGammaViewCheckBox->setChecked(true);
        w->m_pLuminancePerPixelCheckBox->setChecked(true);
        w->m_pAutoInfoBoxCheckBox->setChecked(false);
        w->m_pProgressBarComboBox->setCurrentIndex(0);
        w->m_pExternalLineEdit[1]->setText(QStringLiteral("kept.desktop"));
        w->m_pExternalLineEdit[0]->setText(QStringLiteral("dropped.desktop"));
        w->m_pLuminanceRSlider->SetValueInt(40);
        w->m_pPreviewSize1to1Button->setChecked(true);
        // The engine mode is set directly, to show that loading without "previewsize/mode" leaves
        // the engine alone.
        RZ_UI_SetPreviewScaleMode(1);

        // Only these four keys exist after this call; all the others are missing.
        WriteFile(OptionsPath(), {{"external/index", 7},
                                  {"quality/samplerate", 1.695f},
                                  {"luminance/r", 0.9f},
                                  {"luminance/auto", false}});
        // Reloads the widgets from the file on the existing dialog, without building a new one.
        w->FromSettings();

        // Missing keys are handled per key: the results path is cleared while the export suffix
        // keeps "before".
        QCOMPARE(w->m_pPathLineEdit[3]->text(), QString());              // set to empty
        QCOMPARE(w->m_pExportSuffixLineEdit->text(), QStringLiteral("before"));  // unchanged
        QCOMPARE(w->m_pGammaViewCheckBox->isChecked(), false);
        QCOMPARE(w->m_pLuminancePerPixelCheckBox->isChecked(), false);
        QCOMPARE(RZ_UI_GetAdaptiveLumPerPixelMode(), 0);
        QCOMPARE(w->m_pAutoInfoBoxCheckBox->isChecked(), true);
        // A missing progress-bar key falls back to 3, the same value the first-start file holds.
        QCOMPARE(w->m_pProgressBarComboBox->currentIndex(), 3);
        QCOMPARE(w->m_pExternalLineEdit[0]->text(), QString());
        QCOMPARE(w->m_pExternalLineEdit[1]->text(), QStringLiteral("kept.desktop"));
        // The stored index 7 is not accepted, so editor 0 is selected and its box checked.
        QCOMPARE(w->m_iExternalIndex, 0);  // 7 is out of range
        QCOMPARE(w->m_pExternalCheckBox[0]->isChecked(), true);
        QCOMPARE(CheckedSampleRateButton(*w), 3);  // 1.695 is "ultra"
        // Without "luminance/preset" the weights are not read.
        QCOMPARE(w->m_pLuminanceRSlider->GetValueInt(), 40);
        // Without "previewsize/mode" the buttons and the engine stay as they were.
        QCOMPARE(w->m_pPreviewSize1to1Button->isChecked(), true);
        // The engine mode also stays at 1, the value set directly above.
        QCOMPARE(RZ_UI_GetPreviewScaleMode(), 1);

        // An unknown stored mode shows neither button, and the engine follows the page.
        WriteFile(OptionsPath(), {{"previewsize/mode", 7}});
        w->FromSettings();
        QCOMPARE(w->m_pPreviewSize1to1Button->isChecked(), false);
        QCOMPARE(w->m_pPreviewSizeFastButton->isChecked(), false);
        QCOMPARE(w->m_pPreviewSizeSpinBox->isEnabled(), true);
        // With neither button checked the spin box is enabled and the engine gets mode 0, the same
        // mode apply derives when no preview button is set.
        QCOMPARE(RZ_UI_GetPreviewScaleMode(), 0);
    }

    // Maps a stored rate to the button it selects. 0.45 and 3.9 are the rates of buttons 0 and 5,
    // 1.695 falls within the tolerance of button 3, and an unmatched 1.2 selects button 1, whose
    // rate (0.65) is also what apply stores when no button is checked.
    void loadRules_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<int>("button");
        QTest::newRow("niedrig") << 0.45f << 0;
        QTest::newRow("ultra within tolerance") << 1.695f << 3;
        QTest::newRow("hidden ultimativ") << 3.9f << 5;
        QTest::newRow("no match -> normal") << 1.2f << 1;
    }

    void loadRules()
    {
        QFETCH(float, rate);
        QFETCH(int, button);
        auto w = NewDialog();
        // Every row uses the same other keys, so only the rate changes the checked button.
        WriteFile(OptionsPath(), {{"quality/samplerate", rate}, {"previewsize/mode", 2},
                                  {"OpenCL/activated", 2}, {"luminance/preset", 3},
                                  {"luminance/auto", false}, {"luminance/r", 0.25f}});
        w->FromSettings();
        QCOMPARE(CheckedSampleRateButton(*w), button);
        QCOMPARE(w->m_pPreviewSizeFastButton->isChecked(), true);
        QCOMPARE(w->m_pPreviewSizeSpinBox->isEnabled(), false);
        // Mode 2 checks the fast button, disables the spin box and reaches the engine directly on
        // load.
        QCOMPARE(RZ_UI_GetPreviewScaleMode(), 2);
        // The check box is disabled under the forced CPU route: the stored 2 is ignored.
        QCOMPARE(w->m_pOpenCLCheckBox->isChecked(), false);
        // Preset "HDTV" sets its weights, then the stored red weight overrides its slider.
        QCOMPARE(w->m_pLuminancePresetsComboBox->currentIndex(), 3);
        // Red comes from the stored 0.25, while green keeps the preset's weight: 0.7154 rounds to
        // 72, as in luminanceSetters.
        QCOMPARE(w->m_pLuminanceRSlider->GetValueInt(), 25);
        QCOMPARE(w->m_pLuminanceGSlider->GetValueInt(), 72);
    }

    // ResetToDefaults brings back exactly the first-start file; one flag resets one page.
    void resetToDefaults()
    {
        // The first-start file, kept for the comparison after the full reset.
        auto w = NewDialog();
        const QMap<QString, QVariant> defaults = guitest::ReadIni(OptionsPath());

        w->m_pPathLineEdit[0]->setText(QStringLiteral("/somewhere"));
        w->m_pQualitySlider->SetValueInt(10);
        w->m_pFFjpgQualitySlider->SetValueInt(20);
        w->m_pAutoSafeBoxCheckBox->setChecked(false);
        w->m_pExportSuffixLineEdit->setText(QStringLiteral("x"));
        // Writes the changed values, so the reset below has something to undo in the file.
        w->applyClicked();

        // Only the third flag is set: the quality page goes back to slider 100 while the project
        // path stays. The file then holds the default quality and the changed path, so
        // ResetToDefaults writes the file as well.
        w->ResetToDefaults(false, false, true, false, false);
        QCOMPARE(w->m_pQualitySlider->GetValueInt(), 100);
        QCOMPARE(w->m_pPathLineEdit[0]->text(), QStringLiteral("/somewhere"));
        QCOMPARE(guitest::ReadIni(OptionsPath()).value("quality/quality").toFloat(), 99.0f / 199.0f);
        QCOMPARE(guitest::ReadIni(OptionsPath()).value("paths/projects").toString(), QStringLiteral("/somewhere"));

        // With all five flags set, every key is back to its first-start value.
        w->ResetToDefaults(true, true, true, true, true);
        QCOMPARE(guitest::ReadIni(OptionsPath()), defaults);
    }

    // The default button resets only the page of the current tab and writes nothing.
    void defaultButtonResetsCurrentPage()
    {
        auto w = NewDialog();
        // Tab 2 is the page holding the quality slider but not the paths, as the checks after
        // defaultClicked show.
        w->m_pTabWidget->setCurrentIndex(2);
        w->m_pQualitySlider->SetValueInt(10);
        w->m_pPathLineEdit[0]->setText(QStringLiteral("/somewhere"));
        // The raw bytes, empty if the file cannot be opened, so the comparison below also catches
        // a rewrite that leaves the values unchanged.
        const QByteArray before = [&] {
            QFile f(OptionsPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Quality returns to 100 while the path stays, and the file bytes must not change.
        w->defaultClicked();
        QCOMPARE(w->m_pQualitySlider->GetValueInt(), 100);
        QCOMPARE(w->m_pPathLineEdit[0]->text(), QStringLiteral("/somewhere"));
        QFile f(OptionsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Apply hands the engine exactly the derived values.
    void applyPushesEngineValues_data()
    {
        // Each row sets the widgets and gives the engine values that apply must derive from them.
        QTest::addColumn<int>("quality");     // m_pQualitySlider 1..200
        QTest::addColumn<int>("kernel");      // m_pSuperquadricSlider 1..100
        QTest::addColumn<int>("optimize");    // m_pOptimizeSlider -100..100
        QTest::addColumn<int>("rateButton");  // -1: none checked
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("previewButtons");  // bit 0 "1:1 Pixel", bit 1 "schnell"
        QTest::addColumn<bool>("undoSave");
        QTest::addColumn<float>("expQuality");
        QTest::addColumn<float>("expKernel");
        QTest::addColumn<float>("expLatitude");
        QTest::addColumn<float>("expRate");
        QTest::addColumn<int>("expPreviewMode");

        // Quality slider 100 gives 99/199, which is about 0.4975; times 0.75 plus 0.25 is about
        // 0.623, and raised to 1.464 that is about 0.50. Kernel slider 50 gives (1 - 49/99) x 7,
        // about 3.54. Optimize 0 gives latitude 2.125, and button 1 gives rate 0.65.
        QTest::newRow("defaults") << 100 << 50 << 0 << 1 << 1 << 0 << true
                                  << std::pow(99.0f / 199.0f * 0.75f + 0.25f, 1.464f)
                                  << (1.0f - 49.0f / 99.0f) * 7.0f << 2.125f << 0.65f << 0;
        // At the lower ends the quality fraction is 0, so the expected value is 0.25^1.464, and
        // the kernel exponent is 7. Latitude is linear in the optimize slider: 2.125 - 1.875 x
        // (-100) / 100 = 4.0.
        QTest::newRow("minimum") << 1 << 1 << -100 << 0 << 0 << 1 << false
                                 << std::pow(0.25f, 1.464f) << 7.0f << 4.0f << 0.45f << 1;
        // At the upper ends quality is 1, the kernel exponent is 0 and latitude is 2.125 - 1.875 =
        // 0.25; button 5 gives 3.9, and the fast button gives preview mode 2.
        QTest::newRow("maximum") << 200 << 100 << 100 << 5 << 5 << 2 << true
                                 << 1.0f << 0.0f << 0.25f << 3.9f << 2;
        // With no rate button the rate is 0.65; with both preview buttons checked the fast one
        // wins, giving mode 2.
        QTest::newRow("no rate, both preview") << 100 << 50 << 0 << -1 << 2 << 3 << false
                                               << std::pow(99.0f / 199.0f * 0.75f + 0.25f, 1.464f)
                                               << (1.0f - 49.0f / 99.0f) * 7.0f << 2.125f << 0.65f << 2;
    }

    // The expected values are computed in float with the same expressions, so the exact QCOMPARE
    // on engine values holds.
    void applyPushesEngineValues()
    {
        QFETCH(int, quality);
        QFETCH(int, kernel);
        QFETCH(int, optimize);
        QFETCH(int, rateButton);
        QFETCH(int, compression);
        QFETCH(int, previewButtons);
        QFETCH(bool, undoSave);
        QFETCH(float, expQuality);
        QFETCH(float, expKernel);
        QFETCH(float, expLatitude);
        QFETCH(float, expRate);
        QFETCH(int, expPreviewMode);

        auto w = NewDialog();
        w->m_pQualitySlider->SetValueInt(quality);
        w->m_pSuperquadricSlider->SetValueInt(kernel);
        w->m_pOptimizeSlider->SetValueInt(optimize);
        for (int k = 0; k < HDROptionsWindow::kSampleRateCount; ++k)
            w->m_pSampleRateButton[k]->setChecked(k == rateButton);
        // Stored as compression / 5, so level 5 is written as 1.0, as the last check reads back.
        w->m_pCompressionLevelSlider->SetValueInt(compression);
        w->m_pPreviewSize1to1Button->setChecked(previewButtons & 1);
        w->m_pPreviewSizeFastButton->setChecked(previewButtons & 2);
        // The spin box value reaches the engine unchanged as the preview size.
        w->m_pPreviewSizeSpinBox->setValue(0.75);
        w->m_pUndoSaveCheckBox->setChecked(undoSave);
        w->m_pBlurModeComboBox->setCurrentIndex(3);
        w->m_pGammaSpinBox->setValue(1.5);
        w->applyClicked();

        QCOMPARE(RZ_UI_GetCalculationQuality(), expQuality);
        QCOMPARE(RZ_UI_GetKernelExponent(), expKernel);
        QCOMPARE(RZ_UI_GetLatitudeOptimizeExponent(), expLatitude);
        QCOMPARE(RZ_UI_GetKernelSampleRate(), expRate);
        QCOMPARE(RZ_UI_GetCompressionLevel(), compression);
        QCOMPARE(RZ_UI_GetPreviewScaleMode(), expPreviewMode);
        QCOMPARE(RZ_UI_GetPreviewSize(), 0.75f);
        QCOMPARE(RZ_UI_GetSaveTimeLineMode(), undoSave ? 1 : 0);
        QCOMPARE(RZ_UI_GetBlurMode(), 3);
        QCOMPARE(RZ_UI_GetHDRGammaValue(), 1.5f);
        // The OpenCL box stays disabled and unchecked, so apply keeps the CPU route set in init().
        QCOMPARE(RZ_UI_GetCalcForceMode(), 1);  // box disabled and unchecked: CPU route
        const QMap<QString, QVariant> stored = guitest::ReadIni(OptionsPath());
        QCOMPARE(stored.value("quality/samplerate").toFloat(), expRate);
        QCOMPARE(stored.value("previewsize/mode").toInt(), expPreviewMode);
        // The stored level must equal the engine level divided by 5.
        QCOMPARE(stored.value("compression/level").toFloat(), compression / 5.0f);
    }

    // Apply divides each slider weight by the sum of the three. For 30, 30, 30 each weight becomes
    // 1/3, and the red slider then shows 33. For 0, 0, 0 the weights stay 0, with no division.
    void applyNormalisesLuminanceWeights_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<float>("er");
        QTest::addColumn<float>("eg");
        QTest::addColumn<float>("eb");
        QTest::addColumn<int>("slider");  // red slider afterwards
        QTest::newRow("sum 1") << 50 << 50 << 0 << 0.5f << 0.5f << 0.0f << 50;
        QTest::newRow("equal thirds") << 30 << 30 << 30 << 1.0f / 3 << 1.0f / 3 << 1.0f / 3 << 33;
        QTest::newRow("all zero kept") << 0 << 0 << 0 << 0.0f << 0.0f << 0.0f << 0;
    }

    void applyNormalisesLuminanceWeights()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(float, er);
        QFETCH(float, eg);
        QFETCH(float, eb);
        QFETCH(int, slider);
        auto w = NewDialog();
        // Automatic mode is switched off so that the manual sliders are enabled and used by apply.
        w->SetLuminanceAutoMode(false, false);
        w->m_pLuminanceRSlider->SetValueInt(r);
        w->m_pLuminanceGSlider->SetValueInt(g);
        w->m_pLuminanceBSlider->SetValueInt(b);
        w->applyClicked();
        // Starts from -1 so that a getter that sets nothing fails every comparison.
        float lr = -1, lg = -1, lb = -1;
        RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
        QCOMPARE(lr, er);
        QCOMPARE(lg, eg);
        QCOMPARE(lb, eb);
        QCOMPARE(w->m_pLuminanceRSlider->GetValueInt(), slider);
        const QMap<QString, QVariant> stored = guitest::ReadIni(OptionsPath());
        // The file holds the normalised weights, not the raw slider values.
        QCOMPARE(stored.value("luminance/r").toFloat(), er);
        QCOMPARE(stored.value("luminance/b").toFloat(), eb);
    }

    // Cancel brings the widgets back to the file and writes nothing; the language reaches
    // "language.ini" on apply.
    void cancelAndLanguage()
    {
        auto w = NewDialog();
        // The constructor also writes "language.ini" in the user folder, with the locale of the
        // selected language entry.
        QVERIFY(QFile::exists(m_Dir->path() + QStringLiteral("/language.ini")));
        QCOMPARE(QSettings(m_Dir->path() + QStringLiteral("/language.ini"), QSettings::IniFormat)
                     .value("locale").toString(),
                 w->m_pLanguageComboBox->currentData().toString());

        const QMap<QString, QVariant> before = guitest::ReadIni(OptionsPath());
        w->m_pPathLineEdit[1]->setText(QStringLiteral("/changed"));
        // CompressionLevelChanged pushes level 4 to the engine at once, before any apply, which is
        // why cancel has to undo it in the engine too.
        w->m_pCompressionLevelSlider->SetValueInt(4);
        w->CompressionLevelChanged();
        QCOMPARE(RZ_UI_GetCompressionLevel(), 4);
        // Cancel reloads the widgets from the file, so path row 1 is empty again and the engine
        // returns to the stored level 1, while the file stays untouched.
        w->cancelClicked();
        QCOMPARE(w->m_pPathLineEdit[1]->text(), QString());
        QCOMPARE(RZ_UI_GetCompressionLevel(), 1);
        QCOMPARE(guitest::ReadIni(OptionsPath()), before);
    }

    // OK applies and closes; a dialog shown again starts with the flag clear; closing from
    // outside applies nothing.
    void okAndClosePaths()
    {
        auto w = NewDialog();
        w->show();
        // The applied flag starts clear.
        QVERIFY(!w->IsApplied());
        w->m_pPathLineEdit[4]->setText(m_Dir->path());
        // OK applies and hides, and the presets path reaches the file.
        w->confirmClicked();
        QVERIFY(!w->isVisible());
        QVERIFY(w->IsApplied());
        QCOMPARE(guitest::ReadIni(OptionsPath()).value("paths/presets").toString(), m_Dir->path());

        // Showing the dialog again clears the applied flag.
        w->show();
        QVERIFY(!w->IsApplied());
        w->m_pPathLineEdit[4]->setText(QString());
        // Closing from outside hides without applying, so the file still holds the folder set
        // before.
        w->CloseControlled();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->IsApplied());
        QCOMPARE(guitest::ReadIni(OptionsPath()).value("paths/presets").toString(), m_Dir->path());
    }

    // Accessors: start folders, editors and the luminance setters.
    void pathsAndEditors()
    {
        // Start folders, editor selection and starting an editor, all through the public
        // accessors.
        auto w = NewDialog();
        // The hidden "Einzelbilder" row: empty unless the file names a path.
        QCOMPARE(w->GetPath(HDROptionsWindow::ePathSingle), QString());
        // Row 2 is hidden yet still loaded and returned by GetPath.
        QVERIFY(w->m_pPathLabel[2]->isHidden());
        QVERIFY(w->m_pPathLineEdit[2]->isHidden());
        // After this load only the single-image path is set; every other path row is empty.
        WriteFile(OptionsPath(), {{"paths/single", m_Dir->path()}});
        w->FromSettings();
        QCOMPARE(w->GetPath(HDROptionsWindow::ePathSingle), m_Dir->path());

        // A deleted folder gives the current folder of the process.
        w->m_pPathLineEdit[0]->setText(m_Dir->path() + QStringLiteral("/gone"));
        // A path that no longer exists gives the current folder of the process, while an empty
        // path gives an empty string on the next line.
        QCOMPARE(w->GetPath(HDROptionsWindow::ePathProjects), QDir::currentPath());
        QCOMPARE(w->GetPath(HDROptionsWindow::ePathResults), QString());

        for (int e = 0; e < HDROptionsWindow::kExternalCount; ++e)
            w->m_pExternalLineEdit[e]->setText(QStringLiteral("editor%1").arg(e));
        w->SetExternalCheckboxByIndex(1);
        w->m_pApplyButton->setEnabled(false);
        // Index 4 is not accepted: the index and the check boxes stay at 1.
        w->SetExternalCheckboxByIndex(4);
        QCOMPARE(w->m_iExternalIndex, 1);
        for (int e = 0; e < HDROptionsWindow::kExternalCount; ++e)
            QCOMPARE(w->m_pExternalCheckBox[e]->isChecked(), e == 1);
        w->SetExternalCheckboxByIndex(2);
        for (int e = 0; e < HDROptionsWindow::kExternalCount; ++e)
            QCOMPARE(w->m_pExternalCheckBox[e]->isChecked(), e == 2);
        QCOMPARE(w->GetExternal(HDROptionsWindow::EExternals(w->m_iExternalIndex)), QStringLiteral("editor2"));
        // Selecting an editor through the accessor does not enable the apply button again.
        QCOMPARE(w->m_pApplyButton->isEnabled(), false);
        // An editor that names nothing is not started.
        w->m_pExternalLineEdit[3]->setText(QString());
        const QStringList files = {QStringLiteral("/tmp/x.tif")};
        // eExternalEditorELE11 reads line edit 3, which is now empty, so no program starts and the
        // call returns false.
        QCOMPARE(w->OpenFilesWithExternal(HDROptionsWindow::eExternalEditorELE11, files), false);
    }

    void luminanceSetters()
    {
        auto w = NewDialog();
        // Sliders take the weights times 100, rounded to the nearest whole: 71.54 becomes 72, not
        // 71. The engine then gets the slider values divided by 100, 0.21, 0.72 and 0.07, not the
        // exact weights passed in.
        w->SetLuminanceRGBSliderValues(0.2125f, 0.7154f, 0.0721f);
        QCOMPARE(w->m_pLuminanceRSlider->GetValueInt(), 21);
        QCOMPARE(w->m_pLuminanceGSlider->GetValueInt(), 72);
        QCOMPARE(w->m_pLuminanceBSlider->GetValueInt(), 7);
        float r = 0, g = 0, b = 0;
        RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
        QVERIFY(std::fabs(r - 0.21f) < 1e-6f);
        QVERIFY(std::fabs(g - 0.72f) < 1e-6f);
        QVERIFY(std::fabs(b - 0.07f) < 1e-6f);

        // The value form: read on the GUI thread, pushed from a worker without the dialog.
        const HDROptionsWindow::SLuminanceWeights weights = w->GetLuminanceWeights();
        // Other weights go into the engine first, so the push from the thread is visible.
        RZ_UI_SetLuminanzConvRGB(1, 0, 0);
        // The weights are captured by value and pushed by a static function on a worker thread,
        // with no access to the dialog.
        std::thread([weights] { HDROptionsWindow::PushLuminanceWeights(weights); }).join();
        RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
        QVERIFY(std::fabs(g - 0.72f) < 1e-6f);

        // Automatic mode with per-pixel on checks both boxes, selects preset 1 and disables the
        // manual sliders.
        w->SetLuminanceAutoMode(true, true);
        QCOMPARE(w->m_pLuminanceAutoCheckBox->isChecked(), true);
        QCOMPARE(w->m_pLuminancePerPixelCheckBox->isChecked(), true);
        QCOMPARE(w->m_pLuminancePresetsComboBox->currentIndex(), 1);
        QCOMPARE(w->m_pLuminanceRSlider->isEnabled(), false);
    }

    // What the writer and the undo trimming read from the widgets.
    void readerMeanings()
    {
        // GetJpegQuality(0) and GetJpegQuality(100) both give 95, 50 is returned as given, and -1
        // reads the slider, here 10.
        auto w = NewDialog();
        QCOMPARE(w->GetJpegQuality(0), 95);
        QCOMPARE(w->GetJpegQuality(50), 50);
        QCOMPARE(w->GetJpegQuality(100), 95);
        w->m_pFFjpgQualitySlider->SetValueInt(10);
        QCOMPARE(w->GetJpegQuality(-1), 10);
        // With both check boxes off no flag is set; each box then adds its own flag.
        QCOMPARE(w->GetJpegSaveFlags(), 0);
        w->m_pFFjpgOptimizeCheckBox->setChecked(true);
        w->m_pFFjpgProgressiveCheckBox->setChecked(true);
        QCOMPARE(w->GetJpegSaveFlags(), 0x20000 | 0x2000);

        // The flags each combo index must give, checked index by index for TIFF and PNG.
        const int tif[] = {0x0800, 0x0100, 0x0200, 0x4000};
        const int png[] = {0x0100, 1, 6, 9};
        for (int i = 0; i < 4; ++i) {
            w->m_pFFtifCompressionComboBox->setCurrentIndex(i);
            w->m_pFFpngCompressionComboBox->setCurrentIndex(i);
            QCOMPARE(w->GetTiffSaveFlags(), tif[i]);
            QCOMPARE(w->GetPngSaveFlags(), png[i]);
        }
        w->m_pFFpngInterlaceCheckBox->setChecked(true);
        // Interlace adds 0x0200 to the flags of PNG index 3.
        QCOMPARE(w->GetPngSaveFlags(), 9 | 0x0200);
        // In preview generation mode PNG gives 0x0100 whatever the index and interlace, and the
        // mode is set back to 0 so it does not reach later tests.
        RZ_UI_SetShowPreviewGenerationMode(1);
        QCOMPARE(w->GetPngSaveFlags(), 0x0100);
        RZ_UI_SetShowPreviewGenerationMode(0);

        // The undo amount for each combo index; first start stores index 5, the last value.
        const int amounts[] = {1, 5, 10, 20, 50, 134217727};
        for (int i = 0; i < 6; ++i) {
            w->m_pUndoMaxAmount->setCurrentIndex(i);
            QCOMPARE(w->GetUndoMaxAmount(), amounts[i]);
        }
        // The export extension for each format index; first start stores 2, which is ".tiff".
        const char* extensions[] = {".tif", ".jpg", ".tiff"};
        for (int i = 0; i < 3; ++i) {
            w->m_pExportFormatComboBox->setCurrentIndex(i);
            QCOMPARE(w->GetExportExtension(), QString::fromLatin1(extensions[i]));
        }
    }
};

NEVKO_REGISTER_QTEST(HDROptionsWindowSettingsTest)
#include "hdroptionswindow_settings_test.moc"
