// Load-options dialog: "rawdev.ini" (defaults, key order, round trip, missing keys, reset),
// the queries and the load-options snapshot, show/close with the confirmed flag, the
// white-balance list/box/scale interplay, the button groups and enabling rules, and the
// two white-balance widgets. Every test works in its own temporary user folder.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "engine/preview/RZ_diagrams.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

// The 49 keys in file order.
const char* const kKeys[] = {
    "Typ1Button", "Typ2Button", "Typ3Button", "Typ4Button", "Typ5Button", "Typ6Button", "Typ7Button",
    "Typ8Button", "Typ9Button", "m_pColorspaceGroupBox", "m_pColorspaceComboBox", "m_pOrientationCheckBox",
    "m_pRAWOptimizeCheckBox", "m_pRAWNormalizeCheckBox", "m_pScaleSpinBox", "m_pScaleComboBox",
    "m_pWhiteBalanceGroupBox", "m_pDenoiseGroupBox", "m_pDenoiseQualityButton1", "m_pDenoiseQualityButton2",
    "m_pDenoiseQualityButton3", "m_pDenoiseSlider", "m_pDenoiseDarkCheckBox", "m_pDenoiseHotPixelCheckBox",
    "m_pOptimizeGroupBox", "m_pOptimizeExposureCheckBox", "m_pOptimizeDarkGreyCheckBox",
    "m_pOptimizeLightsCheckBox", "m_pOptimizeUseSensorDataCheckBox", "m_pAlignmentGroupBox",
    "m_pAlignmentQualityButton1", "m_pAlignmentQualityButton2", "m_pAlignmentQualityButton3",
    "m_pAlignmentQualityButton4", "m_pAlignmentAutoCropCheckBox", "m_pAlignmentReduceArtifactsComboBox",
    "m_pAlignmentDisplacementCheckBox", "m_pAlignmentRotateCheckBox", "m_pAlignmentZoomCheckBox",
    "m_pAlignmentDetailCheckBox", "m_pAlignmentMicroDetailsCheckBox", "m_pAlignmentAlignGeneticCheckBox",
    "m_pDeGhostGroupBox", "m_pDeGhostLocalCheckBox", "m_pDeGhostLocalComboBox", "m_pDeGhostBlendSlider",
    "m_pDeGhostSlider", "m_pDeGhostPanoramaCheckBox", "m_pShowAgainCheckBox",
};
// Divides the array's byte size by one element's size, so the count follows the table at compile
// time: 49 now, and it changes by itself whenever a key is added to or removed from kKeys.
const int kKeyCount = static_cast<int>(sizeof(kKeys) / sizeof(kKeys[0]));

// Every field of two snapshots, compared one by one so that a failure names the field.
void CompareLoadOptions(const SLoadOptions& a, const SLoadOptions& b)
{
    // A single comparison of the two structs would only report that they differ; one QCOMPARE per
    // field names the first field that does not match.
    QCOMPARE(a.scalePercent, b.scalePercent);
    QCOMPARE(a.scaleFilterIndex, b.scaleFilterIndex);
    QCOMPARE(a.filterPluginMode, b.filterPluginMode);
    QCOMPARE(a.autoRotate, b.autoRotate);
    QCOMPARE(a.rawNormalize, b.rawNormalize);
    QCOMPARE(a.rawOptimize, b.rawOptimize);
    QCOMPARE(a.colorspaceGroup, b.colorspaceGroup);
    QCOMPARE(a.colorspaceIndex, b.colorspaceIndex);
    QCOMPARE(a.whiteBalanceGroup, b.whiteBalanceGroup);
    QCOMPARE(a.whiteBalanceKelvin, b.whiteBalanceKelvin);
    QCOMPARE(a.denoiseGroup, b.denoiseGroup);
    QCOMPARE(a.denoiseQuality, b.denoiseQuality);
    QCOMPARE(a.denoiseStrength, b.denoiseStrength);
    QCOMPARE(a.denoiseDark, b.denoiseDark);
    QCOMPARE(a.denoiseHotPixel, b.denoiseHotPixel);
    QCOMPARE(a.optimizeGroup, b.optimizeGroup);
    QCOMPARE(a.optimizeExposure, b.optimizeExposure);
    QCOMPARE(a.optimizeDarkGrey, b.optimizeDarkGrey);
    QCOMPARE(a.optimizeLights, b.optimizeLights);
    QCOMPARE(a.alignmentGroup, b.alignmentGroup);
    QCOMPARE(a.alignmentDisplacement, b.alignmentDisplacement);
    QCOMPARE(a.alignmentRotate, b.alignmentRotate);
    QCOMPARE(a.alignmentZoom, b.alignmentZoom);
    QCOMPARE(a.alignmentDetail, b.alignmentDetail);
    QCOMPARE(a.alignmentMicroDetails, b.alignmentMicroDetails);
    QCOMPARE(a.alignmentAutoCrop, b.alignmentAutoCrop);
    QCOMPARE(a.alignmentQuality, b.alignmentQuality);
    QCOMPARE(a.alignmentInterpolation, b.alignmentInterpolation);
    QCOMPARE(a.alignmentGenetic, b.alignmentGenetic);
    QCOMPARE(a.alignmentSearchRadius, b.alignmentSearchRadius);
    QCOMPARE(a.alignmentAccuracy, b.alignmentAccuracy);
    QCOMPARE(a.deGhostGroup, b.deGhostGroup);
    QCOMPARE(a.deGhostLocal, b.deGhostLocal);
    QCOMPARE(a.deGhostBlend, b.deGhostBlend);
    QCOMPARE(a.deGhostStrength, b.deGhostStrength);
    QCOMPARE(a.imageTypeIndex, b.imageTypeIndex);
}

// Sends a mouse event with the left button held to widget at x.
void SendMouse(QWidget* widget, QEvent::Type type, int x)
{
    // The event is placed at the widget's vertical middle, so only x decides where on the
    // white-balance scale the press, move or release lands.
    const QPointF local(x, widget->height() / 2);
    // While the button is held, a press or move reports the left button both as the trigger and in
    // the held buttons; a release reports no held buttons, as a real release would.
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the widget has handled the event and emitted its signals
    // before the next line runs.
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// Each slot builds its own dialogs. init and cleanup give every slot a new user folder and put the
// engine's two process-wide modes back, so no slot depends on another's files or mode changes.
class RAWDevelopmentWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<guitest::TempUserFolder> m_Dir;
    // The panorama mode as it was before the slot, put back in cleanup; the starting value is used
    // only if init fails before reading it.
    int m_iPanoramaBefore = 0;
    // The RAW-development-on-load mode as it was before the slot, put back in cleanup like the
    // panorama mode.
    int m_iRawDevOnLoadBefore = 1;

    // The path comes from the dialog's own helper, so the slots check the same file the dialog
    // reads and writes inside the temporary folder.
    QString IniPath() const { return HDRRAWDevelopmentWindow::SettingsFilePath(QStringLiteral("rawdev")); }

private slots:
    void init()
    {
        // A new folder for each slot, so every slot starts with no "rawdev.ini" unless it writes
        // one itself before building a dialog.
        m_Dir = std::make_unique<guitest::TempUserFolder>();
        QVERIFY(m_Dir->isValid());
        // Some slots set these engine modes, and the values outlive a single dialog, so they are
        // saved here and put back in cleanup.
        m_iPanoramaBefore = RZ_UI_GetPainterPanoramaMode();
        m_iRawDevOnLoadBefore = RZ_UI_GetRawDevOnLoadMode();
    }

    void cleanup()
    {
        RZ_UI_SetPainterPanoramaMode(m_iPanoramaBefore);
        RZ_UI_SetRawDevOnLoadMode(m_iRawDevOnLoadBefore);
        // The folder goes last, after the modes are put back, once no dialog of the slot is still
        // alive.
        m_Dir.reset();
    }

    // A fresh folder: the dialog starts at the defaults (those of the load-options
    // snapshot), writes nothing until it closes, then writes all 49 keys in their order
    // with the documented values and kinds.
    void freshFolderWritesDefaultsInKeyOrder()
    {
        // The constructor reads "rawdev.ini"; with no file present every widget keeps its built-in
        // default.
        HDRRAWDevelopmentWindow dialog;
        // Building the dialog makes it the one g_pRAWDevelopment points to.
        QCOMPARE(g_pRAWDevelopment, &dialog);
        QVERIFY(!QFile::exists(IniPath()));
        CompareLoadOptions(dialog.GetLoadOptions(), SLoadOptions());
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, -1.0f);
        QCOMPARE(dialog.m_pWhiteBalanceListWidget->currentRow(), 0);
        QVERIFY(!dialog.m_pShowAgainCheckBox->isChecked());
        QVERIFY(!dialog.m_pDeGhostLocalComboBox->isEnabled());  // group off

        dialog.show();
        // Closing through reject is enough to write the file; confirming is not required for that.
        dialog.reject();
        QVERIFY(QFile::exists(IniPath()));

        QStringList expected;
        for (const char* key : kKeys)
            expected << QString::fromLatin1(key);
        // The helper reads the key order from the file itself, so a widget stored out of place
        // fails here even when its value is right.
        QCOMPARE(guitest::IniKeyOrder(IniPath()), expected);

        QSettings s(IniPath(), QSettings::IniFormat);
        // An equal count, together with the order check, rules out extra keys as well as missing
        // ones.
        QCOMPARE(s.allKeys().size(), kKeyCount);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(s.value(QStringLiteral("Typ%1Button").arg(i)).toBool(), false);
        QCOMPARE(s.value("m_pColorspaceComboBox").toInt(), 1);
        QCOMPARE(s.value("m_pScaleSpinBox").toDouble(), 100.0);
        QCOMPARE(s.value("m_pScaleComboBox").toInt(), 4);
        QCOMPARE(s.value("m_pDenoiseQualityButton1").toBool(), false);
        QCOMPARE(s.value("m_pDenoiseQualityButton2").toBool(), true);
        // The slider is stored as a relative value. The asserts in this file fit (position − 1) /
        // 99: the de-ghost default 49/99 reads back as position 50, and position 1 gives 0.0.
        QCOMPARE(s.value("m_pDenoiseSlider").toFloat(), 24.0f / 99.0f);
        QCOMPARE(s.value("m_pOptimizeUseSensorDataCheckBox").toBool(), true);
        QCOMPARE(s.value("m_pAlignmentQualityButton2").toBool(), true);
        QCOMPARE(s.value("m_pAlignmentReduceArtifactsComboBox").toInt(), 6);
        QCOMPARE(s.value("m_pAlignmentAlignGeneticCheckBox").toBool(), true);
        QCOMPARE(s.value("m_pDeGhostLocalComboBox").toInt(), 2);
        QCOMPARE(s.value("m_pDeGhostBlendSlider").toFloat(), 0.5f);
        QCOMPARE(s.value("m_pDeGhostSlider").toFloat(), 49.0f / 99.0f);
        QCOMPARE(s.value("m_pShowAgainCheckBox").toBool(), false);
    }

    // The shown dialog: the image-type row and the de-ghosting group stay hidden, so do
    // the hidden widgets inside the visible groups; the zoom box shares the rotation tooltip.
    void frameShowsTheVisibleGroups()
    {
        HDRRAWDevelopmentWindow dialog;
        dialog.show();
        // The title is compared as it appears after show(), not only as set in the constructor.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("RAW-Entwicklung nevko"));
        for (QGroupBox* group : {dialog.m_pScaleGroupBox, dialog.m_pColorspaceGroupBox, dialog.m_pWhiteBalanceGroupBox,
                                 dialog.m_pRAWGroupBox, dialog.m_pDenoiseGroupBox, dialog.m_pOptimizeGroupBox,
                                 dialog.m_pAlignmentGroupBox}) {
            QVERIFY2(group->isVisible(), qPrintable(group->title()));
            // Every visible option group has the same fixed width of 320, so the column lines up
            // whatever the titles are.
            QCOMPARE(group->width(), 320);
        }
        // Hidden groups and widgets are still read and written; only their visibility is checked
        // here, so their keys stay among the 49.
        QVERIFY(!dialog.m_pImageTypeGroupBox->isVisible());
        QVERIFY(!dialog.m_pDeGhostGroupBox->isVisible());
        QVERIFY(!dialog.m_pDenoiseDarkCheckBox->isVisible());
        QVERIFY(!dialog.m_pOptimizeExposureCheckBox->isVisible());
        QVERIFY(!dialog.m_pOptimizeUseSensorDataCheckBox->isVisible());
        QVERIFY(!dialog.m_pAlignmentDetailCheckBox->isVisible());
        QVERIFY(!dialog.m_pAlignmentMicroDetailsCheckBox->isVisible());
        QVERIFY(!dialog.m_pAlignmentAccuracySlider->isVisible());
        QVERIFY(!dialog.m_pAlignmentSearchRadiusSlider->isVisible());
        QVERIFY(!dialog.m_pAlignmentAlignGeneticCheckBox->isVisible());
        QVERIFY(dialog.m_pDenoiseHotPixelCheckBox->isVisible());
        QVERIFY(dialog.m_pAlignmentZoomCheckBox->isVisible());
        // Zoom reuses the rotation tooltip, so the two are compared both with each other and with
        // the literal text.
        QCOMPARE(dialog.m_pAlignmentZoomCheckBox->toolTip(), dialog.m_pAlignmentRotateCheckBox->toolTip());
        QCOMPARE(dialog.m_pAlignmentZoomCheckBox->toolTip(),
                 QStringLiteral("<H3><p>RAW Align Rotate</p></H3><p></p>"));
        QCOMPARE(dialog.m_pColorspaceComboBox->count(), 24);
        QCOMPARE(dialog.m_pAlignmentReduceArtifactsComboBox->count(), 7);
        QCOMPARE(dialog.m_pWhiteBalanceLabel->size(), QSize(270, 30));
        int visibleRows = 0;
        for (int row = 0; row < dialog.m_pWhiteBalanceListWidget->count(); ++row)
            visibleRows += dialog.m_pWhiteBalanceListWidget->item(row)->isHidden() ? 0 : 1;
        QCOMPARE(visibleRows, 14);
        dialog.reject();
    }

    // Every stored widget moved away from its default survives close and a new dialog.
    void roundTripKeepsEveryValue()
    {
        // Captured inside the block, so it holds the file exactly as `a` wrote it, before `b` is
        // built.
        QVariantMap written;
        {
            // `a` lives only in this block and is destroyed before `b` is built, so `b`'s values
            // can come only from the file.
            HDRRAWDevelopmentWindow a;
            a.m_pTypButton[6]->setChecked(true);
            a.m_pColorspaceGroupBox->setChecked(true);
            a.m_pColorspaceComboBox->setCurrentIndex(17);
            a.m_pOrientationCheckBox->setChecked(false);
            a.m_pRAWOptimizeCheckBox->setChecked(true);
            a.m_pRAWNormalizeCheckBox->setChecked(false);
            a.m_pScaleSpinBox->setValue(250.0);
            a.m_pScaleComboBox->setCurrentIndex(5);
            a.m_pWhiteBalanceGroupBox->setChecked(true);
            a.m_pDenoiseGroupBox->setChecked(true);
            a.m_pDenoiseQualityButton2->setChecked(false);
            a.m_pDenoiseQualityButton3->setChecked(true);
            a.m_pDenoiseSlider->SetValueInt(100);
            a.m_pDenoiseDarkCheckBox->setChecked(false);
            a.m_pDenoiseHotPixelCheckBox->setChecked(true);
            a.m_pOptimizeGroupBox->setChecked(false);
            a.m_pOptimizeExposureCheckBox->setChecked(false);
            a.m_pOptimizeDarkGreyCheckBox->setChecked(true);
            a.m_pOptimizeLightsCheckBox->setChecked(true);
            a.m_pOptimizeUseSensorDataCheckBox->setChecked(false);
            a.m_pAlignmentGroupBox->setChecked(false);
            a.m_pAlignmentQualityButton2->setChecked(false);
            a.m_pAlignmentQualityButton1->setChecked(true);
            a.m_pAlignmentAutoCropCheckBox->setChecked(false);
            a.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);
            a.m_pAlignmentDisplacementCheckBox->setChecked(false);
            a.m_pAlignmentRotateCheckBox->setChecked(true);
            a.m_pAlignmentZoomCheckBox->setChecked(false);
            a.m_pAlignmentDetailCheckBox->setChecked(true);
            a.m_pAlignmentMicroDetailsCheckBox->setChecked(true);
            a.m_pAlignmentAlignGeneticCheckBox->setChecked(false);
            a.m_pDeGhostGroupBox->setChecked(true);
            a.m_pDeGhostLocalCheckBox->setChecked(false);
            a.m_pDeGhostLocalComboBox->setCurrentIndex(3);
            a.m_pDeGhostBlendSlider->SetValueInt(0);
            a.m_pDeGhostSlider->SetValueInt(1);
            a.m_pDeGhostPanoramaCheckBox->setChecked(true);
            a.m_pShowAgainCheckBox->setChecked(true);
            // Written explicitly, without closing `a`, so the map read next shows what ToSettings
            // itself writes.
            a.ToSettings(QStringLiteral("rawdev"));
            written = guitest::ReadIni(IniPath());
        }
        HDRRAWDevelopmentWindow b;
        QCOMPARE(b.getImageTypeIndex(), 7);
        QCOMPARE(b.m_pColorspaceComboBox->currentIndex(), 17);
        QCOMPARE(b.m_pScaleSpinBox->value(), 250.0);
        QCOMPARE(b.m_pDenoiseSlider->GetValueInt(), 100);
        QCOMPARE(b.m_pDeGhostBlendSlider->GetValueInt(), 0);
        QCOMPARE(b.m_pDeGhostSlider->GetValueInt(), 1);
        QCOMPARE(b.GetAlignQualityByCheckdState(), 0);
        QCOMPARE(b.GetDenoiseQualityByCheckdState(), 2);
        QVERIFY(b.m_pShowAgainCheckBox->isChecked());
        // The de-ghost group was stored on but the local box off, and the method box needs both,
        // so it comes back disabled.
        QVERIFY(!b.m_pDeGhostLocalComboBox->isEnabled());  // local box off
        // Rotation was stored on, and one checked alignment box is enough to enable the genetic
        // box (see enablingRules).
        QVERIFY(b.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        // Writing the restored dialog gives back exactly the same file content.
        b.ToSettings(QStringLiteral("copy"));
        // The copy is written under another name to another file. Comparing the whole map catches
        // any key whose value changes on a second read and write.
        QCOMPARE(guitest::ReadIni(HDRRAWDevelopmentWindow::SettingsFilePath(QStringLiteral("copy"))), written);
    }

    // Every integer slider position comes back unchanged through its stored relative value.
    void sliderPositionsRoundTrip()
    {
        HDRRAWDevelopmentWindow dialog;
        for (HDRSlider* slider : {dialog.m_pDenoiseSlider, dialog.m_pDeGhostBlendSlider, dialog.m_pDeGhostSlider}) {
            // Every whole position from minimum to maximum is tried, so a rounding loss at any
            // position would fail.
            for (int v = slider->minimum(); v <= slider->maximum(); ++v) {
                slider->SetValueInt(v);
                dialog.ToSettings(QStringLiteral("rawdev"));
                // Moves the slider somewhere other than v (to v + 1 when v is the minimum, else to
                // the minimum), so the compare can only pass if FromSettings really set the
                // position.
                slider->SetValueInt(slider->minimum() == v ? v + 1 : slider->minimum());
                // Reads the file back into the same dialog, so only this slider's stored value can
                // restore v.
                dialog.FromSettings(QStringLiteral("rawdev"));
                QCOMPARE(slider->GetValueInt(), v);
            }
        }
    }

    // Missing keys keep the defaults; the white balance row is never restored; several
    // quality buttons stored true all come back and the highest one counts.
    void missingKeysKeepDefaults()
    {
        {
            // QSettings writes the file when it is destroyed at the end of this block, so the
            // dialog built after it reads the file complete.
            QSettings s(IniPath(), QSettings::IniFormat);
            s.setValue("m_pScaleSpinBox", 50.0);
            s.setValue("m_pWhiteBalanceGroupBox", true);
            s.setValue("m_pAlignmentQualityButton1", true);
            s.setValue("m_pAlignmentQualityButton4", true);
        }
        HDRRAWDevelopmentWindow dialog;
        SLoadOptions expected;
        expected.scalePercent = 50.0;
        expected.whiteBalanceGroup = true;
        // Buttons 1 and 4 are stored true and button 2 keeps its default; of the three checked,
        // the highest (button 4) gives level 3.
        expected.alignmentQuality = 3;
        CompareLoadOptions(dialog.GetLoadOptions(), expected);
        QVERIFY(dialog.m_pAlignmentQualityButton1->isChecked());
        // With its key missing, button 2 keeps its default and is not cleared by the other buttons
        // being restored.
        QVERIFY(dialog.m_pAlignmentQualityButton2->isChecked());  // default, key missing
        QVERIFY(dialog.m_pAlignmentQualityButton4->isChecked());
        // None of the 49 keys stores the white-balance row or the temperature, so both always
        // start at "automatisch" and −1.
        QCOMPARE(dialog.m_pWhiteBalanceListWidget->currentRow(), 0);
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, -1.0f);
    }

    // Values of the wrong kind: the scale box and the sliders bound them; an index outside
    // a list and a slider value that is no number are ignored.
    void wrongValuesAreBounded()
    {
        {
            QSettings s(IniPath(), QSettings::IniFormat);
            s.setValue("m_pScaleSpinBox", QStringLiteral("nonsense"));
            // 7.5 lies far above the top relative value of 1.0, and the slider bounds it to its
            // maximum position of 100.
            s.setValue("m_pDenoiseSlider", 7.5f);
            // The string "nan" gives no slider position, and the slider keeps its default.
            s.setValue("m_pDeGhostSlider", QStringLiteral("nan"));
            // The colour-space list has 24 entries (indices 0 to 23), so 24 lies just past its end
            // and the default index 1 stays.
            s.setValue("m_pColorspaceComboBox", 24);
            // A negative index selects nothing, and the default filter index 4 stays.
            s.setValue("m_pScaleComboBox", -3);
        }
        HDRRAWDevelopmentWindow dialog;
        QCOMPARE(dialog.m_pScaleSpinBox->value(), 25.0);
        QCOMPARE(dialog.m_pDenoiseSlider->GetValueInt(), 100);
        // No position and no list entry for these: the defaults stay.
        QCOMPARE(dialog.m_pDeGhostSlider->GetValueInt(), 50);
        QCOMPARE(dialog.m_pColorspaceComboBox->currentIndex(), 1);
        QCOMPARE(dialog.m_pScaleComboBox->currentIndex(), 4);
    }

    // ResetToDefaultValues puts every widget back and rewrites the file at once.
    void resetToDefaultsRestoresAndWrites()
    {
        // Each value set below differs from its default, so the reset has something to undo in
        // every place.
        HDRRAWDevelopmentWindow dialog;
        dialog.m_pScaleSpinBox->setValue(300.0);
        dialog.m_pTypButton[2]->setChecked(true);
        dialog.m_pAlignmentQualityButton4->setChecked(true);
        dialog.m_pDeGhostGroupBox->setChecked(true);
        dialog.m_pDeGhostSlider->SetValueInt(90);
        dialog.m_pDenoiseSlider->SetValueInt(3);
        dialog.m_pAlignmentSearchRadiusSlider->SetValueInt(3);
        dialog.m_pShowAgainCheckBox->setChecked(true);
        dialog.m_pWhiteBalanceListWidget->setCurrentRow(4);
        // Writes the changed values first, so a file still holding them after the reset would show
        // that the reset did not write.
        dialog.ToSettings(QStringLiteral("rawdev"));

        dialog.ResetToDefaultValues();
        // The white-balance row and the show-again box are not in the snapshot, so they are
        // checked separately below.
        CompareLoadOptions(dialog.GetLoadOptions(), SLoadOptions());
        QVERIFY(!dialog.m_pShowAgainCheckBox->isChecked());
        QCOMPARE(dialog.m_pWhiteBalanceListWidget->currentRow(), 0);

        // A second dialog reads the file the reset left; the defaults it shows prove the reset
        // wrote them, without any close.
        HDRRAWDevelopmentWindow fresh;
        CompareLoadOptions(fresh.GetLoadOptions(), SLoadOptions());
        QVERIFY(!fresh.m_pShowAgainCheckBox->isChecked());
        // The rewrite after the reset is complete: all 49 keys are in the file.
        QCOMPARE(guitest::IniKeyOrder(IniPath()).size(), kKeyCount);
    }

    // ---- queries ------------------------------------------------------------------------

    void qualityAndImageType_data()
    {
        // Each character is one button, '1' checked and '0' not, in button order.
        QTest::addColumn<QString>("align");    // states of alignment buttons 1..4
        QTest::addColumn<int>("alignLevel");
        QTest::addColumn<QString>("denoise");  // states of de-noising buttons 1..3
        QTest::addColumn<int>("denoiseLevel");
        QTest::addColumn<QString>("types");    // states of image-type buttons 1..9
        QTest::addColumn<int>("typeIndex");
        // With nothing checked, both quality levels fall back to 1 and the image type to 0.
        QTest::newRow("none checked") << "0000" << 1 << "000" << 1 << "000000000" << 0;
        QTest::newRow("lowest") << "1000" << 0 << "100" << 0 << "100000000" << 1;
        QTest::newRow("middle") << "0100" << 1 << "010" << 1 << "000010000" << 5;
        QTest::newRow("high") << "0010" << 2 << "001" << 2 << "000000001" << 9;
        // "Ultra" exists only for alignment; the de-noising row here checks only button 3 and
        // gives 2.
        QTest::newRow("ultra") << "0001" << 3 << "001" << 2 << "000000010" << 8;
        // Quality takes the highest checked button (1 and 4 give 3; 1 and 2 give 1), while the
        // type takes the lowest: buttons 3 and 7 give 3.
        QTest::newRow("highest of several") << "1001" << 3 << "110" << 1 << "001000100" << 3;
        // With all nine type buttons checked the first one wins, giving 1.
        QTest::newRow("all") << "1111" << 3 << "111" << 2 << "111111111" << 1;
    }

    void qualityAndImageType()
    {
        QFETCH(QString, align);
        QFETCH(int, alignLevel);
        QFETCH(QString, denoise);
        QFETCH(int, denoiseLevel);
        QFETCH(QString, types);
        QFETCH(int, typeIndex);
        HDRRAWDevelopmentWindow dialog;
        QPushButton* alignButtons[] = {dialog.m_pAlignmentQualityButton1, dialog.m_pAlignmentQualityButton2,
                                       dialog.m_pAlignmentQualityButton3, dialog.m_pAlignmentQualityButton4};
        QPushButton* denoiseButtons[] = {dialog.m_pDenoiseQualityButton1, dialog.m_pDenoiseQualityButton2,
                                         dialog.m_pDenoiseQualityButton3};
        // setChecked is used here, not clicks. Clicks would go through the single-choice rules
        // (singleChoiceGroups) and could not set up several checked buttons.
        for (int i = 0; i < 4; ++i)
            alignButtons[i]->setChecked(align[i] == QLatin1Char('1'));
        for (int i = 0; i < 3; ++i)
            denoiseButtons[i]->setChecked(denoise[i] == QLatin1Char('1'));
        for (int i = 0; i < 9; ++i)
            dialog.m_pTypButton[i]->setChecked(types[i] == QLatin1Char('1'));
        QCOMPARE(dialog.GetAlignQualityByCheckdState(), alignLevel);
        QCOMPARE(dialog.GetDenoiseQualityByCheckdState(), denoiseLevel);
        // Each query is checked directly and again through the snapshot, so the snapshot is shown
        // to use the same rule.
        QCOMPARE(dialog.getImageTypeIndex(), typeIndex);
        const SLoadOptions o = dialog.GetLoadOptions();
        QCOMPARE(o.alignmentQuality, alignLevel);
        QCOMPARE(o.denoiseQuality, denoiseLevel);
        QCOMPARE(o.imageTypeIndex, typeIndex);
    }

    // The snapshot takes each field from its own widget.
    void loadOptionsFollowWidgets()
    {
        HDRRAWDevelopmentWindow dialog;
        dialog.m_pScaleSpinBox->setValue(37.0);
        dialog.m_pScaleComboBox->setCurrentIndex(2);
        dialog.m_pColorspaceGroupBox->setChecked(true);
        dialog.m_pColorspaceComboBox->setCurrentIndex(23);
        dialog.m_pWhiteBalanceGroupBox->setChecked(true);
        dialog.m_pWhiteBalanceListWidget->setCurrentRow(6);  // Leuchtstofflampe
        dialog.m_pDenoiseSlider->SetValueInt(1);
        dialog.m_pOptimizeLightsCheckBox->setChecked(true);
        dialog.m_pAlignmentRotateCheckBox->setChecked(true);
        dialog.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(3);
        dialog.m_pAlignmentAccuracySlider->SetValueInt(100);
        dialog.m_pDeGhostBlendSlider->SetValueInt(200);
        const SLoadOptions o = dialog.GetLoadOptions();
        QCOMPARE(o.scalePercent, 37.0);
        QCOMPARE(o.scaleFilterIndex, 2);
        QVERIFY(o.colorspaceGroup);
        QCOMPARE(o.colorspaceIndex, 23);
        QVERIFY(o.whiteBalanceGroup);
        QCOMPARE(o.whiteBalanceKelvin, 4000.0f);
        QCOMPARE(o.denoiseStrength, 0.0f);
        QVERIFY(o.optimizeLights);
        QVERIFY(o.alignmentRotate);
        QCOMPARE(o.alignmentInterpolation, 3);
        QCOMPARE(o.alignmentAccuracy, 1.0f);
        QCOMPARE(o.alignmentSearchRadius, 0.5f);
        QCOMPARE(o.deGhostBlend, 1.0f);
        // Nothing in the dialog sets the filter-plugin mode, so it keeps its snapshot default,
        // false.
        QVERIFY(!o.filterPluginMode);
    }

    // ---- show, close, confirmation ------------------------------------------------------

    // Escape: not confirmed, file written, closed() once. Continue: confirmed, engine
    // panorama switch set from the box. Every show clears the flag and takes the panorama
    // switch from the engine.
    void closeAndContinue()
    {
        HDRRAWDevelopmentWindow dialog;
        // Counts closed() over the three closes below; each kind of close, including Escape, emits
        // it exactly once.
        QSignalSpy closed(&dialog, &HDRRAWDevelopmentWindow::closed);

        // Set before show(), because show() copies the engine's panorama mode into the panorama
        // box.
        RZ_UI_SetPainterPanoramaMode(1);
        dialog.show();
        QVERIFY(dialog.m_pDeGhostPanoramaCheckBox->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.m_bConfirmed);
        QCOMPARE(closed.count(), 1);
        QVERIFY(QFile::exists(IniPath()));

        RZ_UI_SetPainterPanoramaMode(0);
        dialog.show();
        QVERIFY(!dialog.m_pDeGhostPanoramaCheckBox->isChecked());
        dialog.m_pDeGhostPanoramaCheckBox->setChecked(true);
        dialog.m_pScaleSpinBox->setValue(60.0);
        QTest::mouseClick(dialog.m_pConfirmButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.m_bConfirmed);
        QCOMPARE(RZ_UI_GetPainterPanoramaMode(), 1);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(QSettings(IniPath(), QSettings::IniFormat).value("m_pScaleSpinBox").toDouble(), 60.0);

        // A new show() clears the confirmed flag left by the last Continue.
        dialog.show();
        QVERIFY(!dialog.m_bConfirmed);
        // close() counts as not confirmed and still emits closed().
        dialog.close();
        QVERIFY(!dialog.m_bConfirmed);
        QCOMPARE(closed.count(), 3);
    }

    // A new series: the dialog is shown only with RAW development on load and "Fenster
    // immer anzeigen"; then only Continue lets the load go on.
    void newSeriesAsksOnlyWhenWanted()
    {
        HDRRAWDevelopmentWindow dialog;
        QSignalSpy closed(&dialog, &HDRRAWDevelopmentWindow::closed);

        // Development on load is on but the show-again box is off, so the call returns true
        // without showing the dialog and without emitting closed().
        RZ_UI_SetRawDevOnLoadMode(1);
        dialog.m_pShowAgainCheckBox->setChecked(false);
        QVERIFY(dialog.ConfirmBeforeNewSeries());
        QCOMPARE(closed.count(), 0);

        // Development on load is off; the dialog is not shown, whatever the show-again box says.
        RZ_UI_SetRawDevOnLoadMode(0);
        dialog.m_pShowAgainCheckBox->setChecked(true);
        QVERIFY(dialog.ConfirmBeforeNewSeries());
        QCOMPARE(closed.count(), 0);

        RZ_UI_SetRawDevOnLoadMode(1);
        // The call blocks while the dialog is shown, so the click is queued with a zero timer and
        // runs from inside that wait.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.m_pConfirmButton->click(); });
        QVERIFY(dialog.ConfirmBeforeNewSeries());
        // A shown dialog emits closed() once on the way out; the two earlier calls did not show
        // it.
        QCOMPARE(closed.count(), 1);

        // Rejecting the shown dialog makes the call return false, so the new series does not go
        // on.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        QVERIFY(!dialog.ConfirmBeforeNewSeries());
        QCOMPARE(closed.count(), 2);
        // The box is a stored setting: it was written at close.
        QVERIFY(QSettings(IniPath(), QSettings::IniFormat).value("m_pShowAgainCheckBox").toBool());
    }

    // ---- white balance ------------------------------------------------------------------

    void whiteBalanceInterplay()
    {
        HDRRAWDevelopmentWindow dialog;
        QListWidget* list = dialog.m_pWhiteBalanceListWidget;
        QSpinBox* box = dialog.m_pWhiteBalanceSpinBox;
        // Fifteen rows: row 0 "automatisch", light sources, and the hidden last row that the scale
        // and the box select.
        QCOMPARE(list->count(), 15);
        QVERIFY(list->item(14)->isHidden());
        QCOMPARE(list->item(0)->background().style(), Qt::NoBrush);
        // Light-source rows carry a faint tint (alpha 64). Row 1 leans red and row 13 leans blue,
        // matching the ends of the temperature scale.
        QCOMPARE(list->item(1)->background().color().alpha(), 64);
        QVERIFY(list->item(1)->background().color().red() > list->item(1)->background().color().blue());
        QVERIFY(list->item(13)->background().color().blue() > list->item(13)->background().color().red());

        // A light source: its temperature everywhere, text in the interface colour.
        list->setCurrentRow(1);
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, 1500.0f);
        QCOMPARE(box->value(), 1500);
        QVERIFY(!box->styleSheet().contains(QStringLiteral("transparent;")));

        // "automatisch": -1, the box at its minimum with invisible text.
        list->setCurrentRow(0);
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, -1.0f);
        // "automatisch" stores −1 but the box cannot show that; it is set to its minimum of 1000
        // with transparent text.
        QCOMPARE(box->value(), 1000);
        QVERIFY(box->styleSheet().contains(QStringLiteral("color: transparent;")));
        QCOMPARE(dialog.GetLoadOptions().whiteBalanceKelvin, -1.0f);

        // The scale: bounded value, the hidden row, the box shows the whole number.
        dialog.whiteBalanceSelected(f32(20000.0f));
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, 16500.0f);
        QCOMPARE(list->currentRow(), 14);
        QCOMPARE(box->value(), 16500);
        QVERIFY(box->styleSheet().contains(QStringLiteral("color: black;")));
        // Bounded at the lower end as well: −5 becomes 1000.
        dialog.whiteBalanceSelected(f32(-5.0f));
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, 1000.0f);
        // The box drops the fraction: 5432.9 shows 5432 and is not rounded up to 5433.
        dialog.whiteBalanceSelected(f32(5432.9f));
        QCOMPARE(box->value(), 5432);
        QCOMPARE(list->currentRow(), 14);

        // Choosing the hidden row itself changes nothing.
        dialog.whiteBalanceSelected(14);
        QCOMPARE(box->value(), 5432);

        // Typed into the box and left: the box value, the hidden row.
        list->setCurrentRow(3);
        box->setValue(4200);
        // setValue alone does not emit editingFinished, so the signal is emitted by hand as if the
        // user had left the box.
        emit box->editingFinished();
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, 4200.0f);
        // A typed value moves the list to the hidden row, since row 3's fixed temperature no
        // longer applies.
        QCOMPARE(list->currentRow(), 14);
        QCOMPARE(dialog.GetLoadOptions().whiteBalanceKelvin, 4200.0f);

        // Defaults bring "automatisch" back even when it is already the current row.
        dialog.whiteBalanceSelected(f32(3000.0f));
        // With signals blocked, the row moves to 0 without updating the temperature, so the list
        // already shows "automatisch" while 3000 is still stored.
        list->blockSignals(true);
        list->setCurrentRow(0);
        list->blockSignals(false);
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, 3000.0f);
        // Because row 0 is already current, no row-change signal would fire; defaultClicked must
        // still set −1 and the transparent box.
        dialog.defaultClicked();
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, -1.0f);
        QVERIFY(box->styleSheet().contains(QStringLiteral("color: transparent;")));
    }

    // 200-pixel scale: the middle gives 8750; a drag past the right edge gives more than
    // 16500, and the dialog shows 16500.
    void whiteBalanceLabelValues()
    {
        HDRWhiteBalanceLabel label;
        // With width 200 the scale maps x = 0 to 1000 and x = 200 to 16500.
        label.setFixedSize(200, 30);
        QSignalSpy values(&label, &HDRWhiteBalanceLabel::valueSelected);
        // x = 100 lies halfway: 1000 + 0.5 × 15500 = 8750.
        QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
        // A click may emit on both press and release, so only the first value is checked.
        QVERIFY(values.count() >= 1);
        QCOMPARE(values.first().first().toFloat(), 8750.0f);
        values.clear();
        // The press at x = 0 gives 1000.
        SendMouse(&label, QEvent::MouseButtonPress, 0);
        // The move to x = 260 goes past the right edge; the label itself does not bound this, so
        // the value lies above 16500.
        SendMouse(&label, QEvent::MouseMove, 260);
        SendMouse(&label, QEvent::MouseButtonRelease, 260);
        // Exactly two values, press and move: the release adds none.
        QCOMPARE(values.count(), 2);
        QCOMPARE(values.at(0).first().toFloat(), 1000.0f);
        QVERIFY(values.at(1).first().toFloat() > 16500.0f);

        HDRRAWDevelopmentWindow dialog;
        HDRWhiteBalanceLabel* bar = dialog.m_pWhiteBalanceLabel;
        QCOMPARE(bar->width(), 270);
        // The scale takes the mouse only while its group is on.
        SendMouse(bar, QEvent::MouseButtonPress, 135);
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, -1.0f);
        dialog.m_pWhiteBalanceGroupBox->setChecked(true);
        SendMouse(bar, QEvent::MouseButtonPress, 135);
        // 135 of 270 is the middle again: 8750.
        QCOMPARE(dialog.m_pWhiteBalanceSpinBox->value(), 8750);
        SendMouse(bar, QEvent::MouseMove, 400);
        // x = 400 is past the edge; the dialog bounds the label's value to 16500 in both the box
        // and the stored temperature.
        QCOMPARE(dialog.m_pWhiteBalanceSpinBox->value(), 16500);
        QCOMPARE(dialog.m_fWhiteBalanceKelvin, 16500.0f);
        // A negative x is bounded the same way, down to 1000.
        SendMouse(bar, QEvent::MouseMove, -40);
        QCOMPARE(dialog.m_pWhiteBalanceSpinBox->value(), 1000);
        // Values from the scale always select the hidden row.
        QCOMPARE(dialog.m_pWhiteBalanceListWidget->currentRow(), 14);
    }

    // The white-balance bar is the engine's colour-temperature bar: 100 x 30 from 1000 K to
    // 16500 K with the indicator at the chosen temperature; the temperature stays as chosen.
    void whiteBalanceBarIsTheEngines()
    {
        HDRRAWDevelopmentWindow dialog;
        for (const float kelvin : {4000.0f, -1.0f})
        {
            if (kelvin < 0.0f)
                dialog.whiteBalanceSelected(0);  // the row "automatisch"
            else
                dialog.whiteBalanceSelected(static_cast<f32>(kelvin));
            QCOMPARE(dialog.m_fWhiteBalanceKelvin, kelvin);
            const QImage image =
                dialog.m_pWhiteBalanceLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            // The painted bar is 100 by 30 whatever size the label has on screen (270 by 30).
            QCOMPARE(image.size(), QSize(100, 30));
            std::vector<uint32_t> expected(100 * 30);
            // The engine paints the expected pixels with a stride of 100 and the fraction (kelvin
            // − 1000) / 15500: for 4000 that is 3000 / 15500 ≈ 0.194, and for −1 it is below 0.
            RZ_UI_paintColorTemperatur(expected.data(), 100, 30, 100, 1000.0f, 16500.0f,
                                       (kelvin - 1000.0f) / 15500.0f);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 100; ++x)
                    QCOMPARE(static_cast<uint32_t>(image.pixel(x, y)), expected[static_cast<size_t>(y) * 100 + x]);
        }
    }

    // gotFocus comes once per focus-in, after the base handling (the box already has its
    // focus state then).
    void whiteBalanceSpinBoxFocus()
    {
        HDRWhiteBalanceSpinBox box;
        QSignalSpy focus(&box, &HDRWhiteBalanceSpinBox::gotFocus);
        // The event is sent directly, so the box need not be shown or really take focus.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &in);
        QCOMPARE(focus.count(), 1);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &out);
        // Focus-out emits nothing; only focus-in events count.
        QCOMPARE(focus.count(), 1);
        QFocusEvent again(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(&box, &again);
        // The second focus-in emits again, whatever the reason for the focus.
        QCOMPARE(focus.count(), 2);
    }

    // ---- button groups and enabling rules -----------------------------------------------

    void singleChoiceGroups()
    {
        HDRRAWDevelopmentWindow dialog;
        // The de-noising group is switched on so its buttons are enabled and take the clicks
        // below.
        dialog.m_pDenoiseGroupBox->setChecked(true);
        dialog.show();
        // De-noising: clicking the checked button keeps it; another moves the choice.
        QTest::mouseClick(dialog.m_pDenoiseQualityButton2, Qt::LeftButton);
        QVERIFY(dialog.m_pDenoiseQualityButton2->isChecked());
        QTest::mouseClick(dialog.m_pDenoiseQualityButton3, Qt::LeftButton);
        QVERIFY(!dialog.m_pDenoiseQualityButton2->isChecked());
        QVERIFY(dialog.m_pDenoiseQualityButton3->isChecked());
        QCOMPARE(dialog.GetDenoiseQualityByCheckdState(), 2);
        // Alignment, the same rule.
        QTest::mouseClick(dialog.m_pAlignmentQualityButton4, Qt::LeftButton);
        // A second click on the chosen button keeps it, unlike the image types below.
        QTest::mouseClick(dialog.m_pAlignmentQualityButton4, Qt::LeftButton);
        QVERIFY(dialog.m_pAlignmentQualityButton4->isChecked());
        QVERIFY(!dialog.m_pAlignmentQualityButton2->isChecked());
        QCOMPARE(dialog.GetAlignQualityByCheckdState(), 3);
        // Image types (hidden group): at most one, a second click leaves none.
        dialog.m_pTypButton[1]->click();
        dialog.m_pTypButton[4]->click();
        QCOMPARE(dialog.getImageTypeIndex(), 5);
        QVERIFY(!dialog.m_pTypButton[1]->isChecked());
        // A second click on the checked type clears it, and the type falls back to 0.
        dialog.m_pTypButton[4]->click();
        QCOMPARE(dialog.getImageTypeIndex(), 0);
        dialog.reject();
    }

    void enablingRules()
    {
        HDRRAWDevelopmentWindow dialog;
        QCheckBox* boxes[] = {dialog.m_pAlignmentDisplacementCheckBox, dialog.m_pAlignmentRotateCheckBox,
                              dialog.m_pAlignmentZoomCheckBox, dialog.m_pAlignmentDetailCheckBox,
                              dialog.m_pAlignmentMicroDetailsCheckBox};
        // With all five boxes off the genetic box is disabled; each of them on its own enables it
        // again.
        for (QCheckBox* box : boxes)
            box->setChecked(false);
        QVERIFY(!dialog.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        for (QCheckBox* box : boxes) {
            box->setChecked(true);
            QVERIFY(dialog.m_pAlignmentAlignGeneticCheckBox->isEnabled());
            box->setChecked(false);
            QVERIFY(!dialog.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        }

        // The local method box needs the group and the local box.
        dialog.m_pDeGhostGroupBox->setChecked(true);
        dialog.m_pDeGhostLocalCheckBox->setChecked(true);
        // setChecked emits toggled but not clicked, so the click handler is called by hand to
        // apply the rule.
        dialog.deGhostLocalClicked();
        QVERIFY(dialog.m_pDeGhostLocalComboBox->isEnabled());
        dialog.m_pDeGhostLocalCheckBox->setChecked(false);
        dialog.deGhostLocalClicked();
        QVERIFY(!dialog.m_pDeGhostLocalComboBox->isEnabled());

        // The mirror from the fusion dock applies the same rule.
        dialog.SetDeGhostValues(true, true, 0, 0.25f, 1.0f, true);
        QVERIFY(dialog.m_pDeGhostGroupBox->isChecked());
        QCOMPARE(dialog.m_pDeGhostLocalComboBox->currentIndex(), 0);
        QVERIFY(dialog.m_pDeGhostLocalComboBox->isEnabled());
        QCOMPARE(dialog.m_pDeGhostBlendSlider->GetValueInt(), 50);
        QCOMPARE(dialog.m_pDeGhostSlider->GetValueInt(), 100);
        QVERIFY(dialog.m_pDeGhostPanoramaCheckBox->isChecked());
        // Group off with local on is enough to disable the method box.
        dialog.SetDeGhostValues(false, true, 1, 0.5f, 0.5f, false);
        QVERIFY(!dialog.m_pDeGhostLocalComboBox->isEnabled());
    }

    // A "rawdev.ini" with the de-ghost group and its local option both on restores an
    // enabled method box with the stored method; either one off leaves it disabled.
    void deGhostMethodBoxFollowsTheRestoredOptions_data()
    {
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("local");
        QTest::newRow("both on") << true << true;
        QTest::newRow("group off") << false << true;
        QTest::newRow("local off") << true << false;
    }
    void deGhostMethodBoxFollowsTheRestoredOptions()
    {
        QFETCH(bool, group);
        QFETCH(bool, local);
        {
            QSettings s(IniPath(), QSettings::IniFormat);
            s.setValue("m_pDeGhostGroupBox", group);
            s.setValue("m_pDeGhostLocalCheckBox", local);
            // Method 1 is stored in all three rows, so the index is restored even where the box
            // comes back disabled.
            s.setValue("m_pDeGhostLocalComboBox", 1);
        }
        HDRRAWDevelopmentWindow dialog;
        QCOMPARE(dialog.m_pDeGhostGroupBox->isChecked(), group);
        QCOMPARE(dialog.m_pDeGhostLocalCheckBox->isChecked(), local);
        QCOMPARE(dialog.m_pDeGhostLocalComboBox->currentIndex(), 1);
        // The box is enabled only when both stored switches are on.
        QCOMPARE(dialog.m_pDeGhostLocalComboBox->isEnabled(), group && local);
    }

    // What a caller of SetDeGhostValues gets: the values in the load-options snapshot, in
    // "rawdev.ini" when the dialog closes, and back in the next dialog.
    void deGhostValuesHandedInReachTheSnapshotAndTheFile()
    {
        {
            // Handed in while the dialog is open (showing it reads the panorama box from
            // the engine).
            HDRRAWDevelopmentWindow dialog;
            dialog.show();
            // Handed in after show(), because show() takes the panorama box from the engine and
            // would overwrite an earlier value.
            dialog.SetDeGhostValues(true, true, 3, 0.25f, 0.75f, true);
            const SLoadOptions o = dialog.GetLoadOptions();
            QVERIFY(o.deGhostGroup);
            QVERIFY(o.deGhostLocal);
            // The sliders hold whole positions, so the fractions come back only within a small
            // tolerance.
            QVERIFY(qAbs(o.deGhostBlend - 0.25f) < 0.01f);
            QVERIFY(qAbs(o.deGhostStrength - 0.75f) < 0.01f);
            // The reject writes the handed-in values to "rawdev.ini".
            dialog.reject();
        }
        const QVariantMap stored = guitest::ReadIni(IniPath());
        QCOMPARE(stored.value("m_pDeGhostGroupBox").toBool(), true);
        QCOMPARE(stored.value("m_pDeGhostLocalCheckBox").toBool(), true);
        QCOMPARE(stored.value("m_pDeGhostLocalComboBox").toInt(), 3);
        QCOMPARE(stored.value("m_pDeGhostPanoramaCheckBox").toBool(), true);
        HDRRAWDevelopmentWindow again;
        QCOMPARE(again.m_pDeGhostLocalComboBox->currentIndex(), 3);
        // Group and local were both stored on, so the restored method box is enabled.
        QVERIFY(again.m_pDeGhostLocalComboBox->isEnabled());
        QVERIFY(qAbs(again.GetLoadOptions().deGhostStrength - 0.75f) < 0.01f);

        // Handing in "local off" disables the method box at once and reaches the snapshot.
        again.SetDeGhostValues(true, false, 3, 0.5f, 0.5f, false);
        QVERIFY(!again.m_pDeGhostLocalComboBox->isEnabled());
        QVERIFY(!again.GetLoadOptions().deGhostLocal);
    }

    // Remember, disable, recover leaves every group as it was; in between all checkable
    // option groups are off.
    void groupStatesAroundHandOver()
    {
        HDRRAWDevelopmentWindow dialog;
        dialog.m_pColorspaceGroupBox->setChecked(true);
        dialog.m_pDenoiseGroupBox->setChecked(true);
        dialog.m_pDeGhostGroupBox->setChecked(true);
        // The six checkable option groups; the scale and RAW groups are not part of this.
        QGroupBox* groups[] = {dialog.m_pColorspaceGroupBox, dialog.m_pWhiteBalanceGroupBox,
                               dialog.m_pDenoiseGroupBox,    dialog.m_pOptimizeGroupBox,
                               dialog.m_pAlignmentGroupBox,  dialog.m_pDeGhostGroupBox};
        bool before[6];
        for (int i = 0; i < 6; ++i)
            before[i] = groups[i]->isChecked();

        dialog.rememberGroupboxStates();
        // Every group is switched off; the earlier remember call is what lets recover bring them
        // back.
        dialog.disableAllGroupboxStates();
        for (QGroupBox* group : groups)
            QVERIFY(!group->isChecked());
        const SLoadOptions plain = dialog.GetLoadOptions();
        // With alignment off, the snapshot reports that alignment does not rebuild the preview.
        QVERIFY(!plain.AlignmentRebuildsPreview());
        QVERIFY(!plain.optimizeGroup);
        dialog.recoverGroupboxStates();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(groups[i]->isChecked(), before[i]);
    }

    // Screenshots of the dialog for review; only with NEVKO_SCREENSHOT_DIR set.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        // Without the folder the slot is skipped and reports why, rather than failing.
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        // The translator stays alive for the whole slot, so every grab below shows the same
        // translated text.
        const guitest::ScreenshotTranslator translator;
        HDRRAWDevelopmentWindow dialog;
        int n = 0;
        auto grab = [&] {
            // Pending layout and paint events are handled first, so each grab shows the last
            // change.
            QCoreApplication::processEvents();
            // ++n numbers the pictures 1, 2, 3 and so on, in the order of the grabs.
            QVERIFY(dialog.grab().save(folder + QStringLiteral("/rawdev_%1.png").arg(++n)));
        };
        dialog.show();
        grab();  // defaults: "automatisch", groups as after a first start
        dialog.m_pWhiteBalanceGroupBox->setChecked(true);
        dialog.m_pWhiteBalanceListWidget->setCurrentRow(1);
        dialog.m_pColorspaceGroupBox->setChecked(true);
        dialog.m_pDenoiseGroupBox->setChecked(true);
        grab();  // candle light, colour space and de-noising on
        dialog.whiteBalanceSelected(f32(12000.0f));
        dialog.m_pAlignmentGroupBox->setChecked(false);
        dialog.m_pOptimizeGroupBox->setChecked(false);
        grab();  // a temperature from the scale, alignment and optimisation off
        dialog.InfoButton()->click();
        grab();  // with the info area
        dialog.reject();
        // The file the close wrote, for review beside the pictures.
        QFile::remove(folder + QStringLiteral("/rawdev.ini"));
        QVERIFY(QFile::copy(IniPath(), folder + QStringLiteral("/rawdev.ini")));
    }
};

// Registers the class with the shared runner, which picks up and runs its slots.
NEVKO_REGISTER_QTEST(RAWDevelopmentWindowTest)
#include "hdrrawdevelopmentwindow_test.moc"
