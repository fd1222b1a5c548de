// Options dialog: the five pages as built, and the behaviour of the change slots (dependent
// widgets, luminance weights, editor choice, warnings, showing the dialog). Choosers and
// warnings are answered by hooks; the user folder is a temporary folder.
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

// One call to the warning hook, kept so tests can check how many warnings were raised, in which
// order, and with which title and text.
struct SWarning
{
    QString title;
    QString text;
};

// Shared by the hooks and the tests: RecordWarning appends here, and Create empties the list, so
// each test counts only the warnings its own dialog raised.
QList<SWarning> s_Warnings;
// Returned by the file-chooser hook; an empty value makes the dialog behave as if the user
// cancelled the chooser.
QString s_ChosenFile;
// Returned by the folder-chooser hook; as with the file, an empty value stands for a cancelled
// chooser.
QString s_ChosenFolder;

// Installed as the warning hook, so no modal box blocks the test; the parent widget is ignored.
void RecordWarning(QWidget*, const QString& title, const QString& text)
{
    s_Warnings.append({title, text});
}

// Ignores the caption, start folder and filter and answers with whatever the running test put in
// s_ChosenFile.
QString ChooseFile(QWidget*, const QString&, const QString&, const QString&)
{
    return s_ChosenFile;
}

QString ChooseFolder(QWidget*, const QString&, const QString&)
{
    return s_ChosenFolder;
}

// Collects the visible item texts in index order, so a whole combo box can be checked with one
// QStringList comparison.
QStringList ItemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Gives one entry per item, including items without data, which come back as invalid QVariants;
// comboItemsAndSpinBoxes relies on that to tell "no data" from wrong data.
QVariantList ItemData(const QComboBox* box)
{
    QVariantList data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i);
    return data;
}

// Slider position 0..100 of a luminance weight.
int Step(const HDRSlider* slider)
{
    return slider->GetValueInt();
}

}  // namespace

// Each test builds its own dialog through Create, so no widget state carries from one test to the
// next; only the engine settings, the environment and the hook globals are shared, and
// initTestCase and cleanupTestCase set and restore those.
class HDROptionsWindowTest : public QObject
{
    Q_OBJECT

private:
    // Used as the collapsible user folder and, in comboItemsAndSpinBoxes, as the volume whose size
    // caps the undo safety memory.
    QTemporaryDir m_UserDir;
    QTemporaryDir m_TranslationDir;  // empty: no translation is available
    // Stands in as XDG_DATA_HOME so the desktop entry written by editorChoice lies under its
    // applications folder.
    QTemporaryDir m_XdgDir;
    // Kept as read, including the null state, so cleanupTestCase can tell an unset variable from
    // one that was set to an empty value.
    QByteArray m_OldXdgDataHome;

    // Clears the warnings before building, so that warnings raised by the constructor are counted
    // for the test that asked for the dialog.
    std::unique_ptr<HDROptionsWindow> Create()
    {
        s_Warnings.clear();
        auto dialog = std::make_unique<HDROptionsWindow>(nullptr);
        return dialog;
    }

private slots:
    // Runs once before every test: it points the user folder, the translation folder and the data
    // home at temporary folders and installs the hooks, so no real file, real setting or modal
    // dialog is touched.
    void initTestCase()
    {
        QVERIFY(m_UserDir.isValid());
        // The trailing slash is added because the folder is passed as a prefix rather than a bare
        // path.
        HDRCollapsible::SetUserFolder(m_UserDir.path() + QLatin1Char('/'));
        COptions::SetTranslationFolder(m_TranslationDir.path() + QLatin1Char('/'));
        m_OldXdgDataHome = qgetenv("XDG_DATA_HOME");
        // QFile::encodeName turns the path into the local 8-bit encoding that environment
        // variables hold.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_XdgDir.path()));
        // From here on, folder choosers, file choosers and warnings go to the three functions
        // above instead of opening windows.
        HDROptionsWindow::SetDialogHooks(&ChooseFolder, &ChooseFile, &RecordWarning);
    }

    // Undoes initTestCase in reverse order, so later test classes in the same process see no hooks
    // and the original environment.
    void cleanupTestCase()
    {
        HDROptionsWindow::SetDialogHooks(nullptr, nullptr, nullptr);
        HDRCollapsible::SetUserFolder(QString());
        COptions::SetTranslationFolder(QString());
        // qgetenv returns a null array for an unset variable, so unsetting restores "unset"
        // instead of leaving an empty value behind.
        if (m_OldXdgDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_OldXdgDataHome);
    }

    // The progress scopes follow the progress-bar box while the dialog exists, also when a
    // scope opens on another thread (the value last read on the GUI thread).
    void progressBarChoiceDrivesTheProgressScope()
    {
        {
            // Index 0 is "ProgressBar Nie", the never-show choice.
            auto dialog = Create();
            dialog->m_pProgressBarComboBox->setCurrentIndex(0);
            QVERIFY(!HDRProgressThread::IsDisplayEnabled());
            // Starts as true, so a false result can only come from the call made on the worker.
            bool enabledOnWorker = true;
            std::thread worker([&] { enabledOnWorker = HDRProgressThread::IsDisplayEnabled(); });
            // Joining before the check keeps the read of enabledOnWorker after the worker's write.
            worker.join();
            QVERIFY(!enabledOnWorker);
            // Index 3 is "ProgressBar Immer", the always-show choice, which turns the display back
            // on.
            dialog->m_pProgressBarComboBox->setCurrentIndex(3);
            QVERIFY(HDRProgressThread::IsDisplayEnabled());
        }
        // Without the dialog the caller's delay holds: the display is on.
        QVERIFY(HDRProgressThread::IsDisplayEnabled());
    }

    // Tabs, page names, the global pointer and the state right after construction.
    void frame()
    {
        auto dialog = Create();
        // The constructor registers the dialog in the global pointer; the reset at the end checks
        // that destruction clears it again.
        QCOMPARE(g_pOptionsWindow, dialog.get());
        QTabWidget* tabs = dialog->m_pTabWidget;
        QCOMPARE(tabs->objectName(), QStringLiteral("options_programm_tab"));
        QCOMPARE(tabs->count(), 5);
        const QStringList titles = {"Programm", "Export", "Berechnung", "Speicherformate",
                                    "Automatiken"};
        // The program and export pages share one object name on purpose of the check: both must
        // carry it.
        const QStringList names = {"properties_program", "properties_program", "properties_calc",
                                   "properties_fileformat", "properties_automatics"};
        QWidget* const pages[] = {dialog->m_pProgramPage, dialog->m_pExportPage,
                                  dialog->m_pCalculationPage, dialog->m_pFileFormatPage,
                                  dialog->m_pAutomaticsPage};
        // For each tab, the title, the page widget and the page's object name must all match the
        // same position.
        for (int i = 0; i < 5; ++i)
        {
            QCOMPARE(tabs->tabText(i), titles[i]);
            QCOMPARE(tabs->widget(i), pages[i]);
            QCOMPARE(pages[i]->objectName(), names[i]);
        }
        QCOMPARE(dialog->m_pPathsGroupBox->width(), 798);
        QCOMPARE(dialog->m_pLuminanceGroupBox->width(), 798);
        QCOMPARE(tabs->currentIndex(), 0);
        // After construction the keyboard focus is on the OK button, not on the first field.
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->m_pOkButton));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(dialog->m_pApplyButton->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(dialog->m_pCancelButton->text(), QStringLiteral("Abbrechen"));
        // Building, defaults, settings and apply warn about nothing.
        QVERIFY(s_Warnings.isEmpty());

        // Destroying the dialog explicitly, rather than at scope end, lets the test see the global
        // pointer cleared.
        dialog.reset();
        QVERIFY(g_pOptionsWindow == nullptr);
    }

    // Ranges, centre values and steps of every slider of the dialog.
    void sliderRanges()
    {
        auto dialog = Create();
        // One row per slider; a step of -1 means the single step is not checked for that slider.
        struct SCase
        {
            const char* name;
            HDRSlider* slider;
            int min, max, centre, step;
        };
        const SCase cases[] = {
            {"compression", dialog->m_pCompressionLevelSlider, 0, 5, 2, 1},
            {"quality", dialog->m_pQualitySlider, 1, 200, 100, 10},
            {"superquadric", dialog->m_pSuperquadricSlider, 1, 100, 50, 5},
            {"optimize", dialog->m_pOptimizeSlider, -100, 100, 0, -1},
            {"tm3d", dialog->m_pTM3dRSlider, 0, 20, 0, 1},
            {"lumR", dialog->m_pLuminanceRSlider, 0, 100, 50, -1},
            {"lumG", dialog->m_pLuminanceGSlider, 0, 100, 50, -1},
            {"lumB", dialog->m_pLuminanceBSlider, 0, 100, 50, -1},
            {"jpg", dialog->m_pFFjpgQualitySlider, 10, 100, 95, 1},
        };
        // QVERIFY2 prints the case name on failure, so a failing row can be told apart from the
        // others.
        for (const SCase& c : cases)
        {
            QVERIFY2(c.slider, c.name);
            QVERIFY2(c.slider->minimum() == c.min, c.name);
            QVERIFY2(c.slider->maximum() == c.max, c.name);
            QVERIFY2(c.slider->GetCenterValueInt() == c.centre, c.name);
            if (c.step > 0)
                QVERIFY2(c.slider->singleStep() == c.step, c.name);
        }
        // The JPEG quality never goes below 10.
        dialog->m_pFFjpgQualitySlider->SetValueInt(0);
        // SetValueInt(0) lies below the minimum of 10, and the slider reports 10, the lowest value
        // it accepts.
        QCOMPARE(dialog->m_pFFjpgQualitySlider->GetValueInt(), 10);
    }

    // Items and item data of every combo box, and the spin box limits.
    void comboItemsAndSpinBoxes()
    {
        auto dialog = Create();
        // One row per combo box, with the texts and, optionally, the data expected at each index.
        struct SCase
        {
            const char* name;
            QComboBox* box;
            QStringList texts;
            QVariantList data;  // empty: no item data
        };
        // The preset data is not in item order: "SDTV" holds 3 and "HDTV" holds 2, matching the
        // types named in luminancePresets.
        const SCase cases[] = {
            {"progress", dialog->m_pProgressBarComboBox,
             {"ProgressBar Nie", "ProgressBar nach 1/2 Sekunden", "ProgressBar nach 1 Sekunden",
              "ProgressBar Immer"},
             {}},
            {"undo", dialog->m_pUndoMaxAmount, {"1", "5", "10", "20", "50", "beliebig"}, {}},
            {"export", dialog->m_pExportFormatComboBox,
             {"TIF 8-Bit (*.tif)", "Jpeg 8-Bit (*.jpg)", "TIFF 16-Bit (*.tiff)"},
             {".tif", ".jpg", ".tiff"}},
            {"blur", dialog->m_pBlurModeComboBox,
             {"Linear", "Bilinear", "Trilinear", "Quadlinear"}, {0, 1, 2, 3}},
            {"presets", dialog->m_pLuminancePresetsComboBox, {"Benutzer", "Linear", "SDTV", "HDTV"},
             {-1, 1, 3, 2}},
            {"tif", dialog->m_pFFtifCompressionComboBox,
             {"nicht komprimiert", "Packbits", "Deflate", "LZW"}, {}},
            {"png", dialog->m_pFFpngCompressionComboBox,
             {"nicht komprimiert", "png compress schnell", "png compress normal",
              "png compress maximal"},
             {}},
            {"first", dialog->m_pAutoFirstImageComboBox, {"Focus-Stack-Bild", "Post-Processing"},
             {}},
        };
        for (const SCase& c : cases)
        {
            QVERIFY2(ItemTexts(c.box) == c.texts, c.name);
            const QVariantList data = ItemData(c.box);
            // The loop runs over the box's real items; a row without expected data demands that
            // every item has invalid data.
            for (int i = 0; i < data.size(); ++i)
            {
                if (c.data.isEmpty())
                    QVERIFY2(!data[i].isValid(), c.name);
                else
                    QVERIFY2(data[i] == c.data[i], c.name);
            }
        }

        // No translation available: the single item "English GB" with the data "en_GB".
        QCOMPARE(ItemTexts(dialog->m_pLanguageComboBox), QStringList{"English GB"});
        // The translation folder is an empty temporary folder, so only this built-in entry is
        // offered.
        QCOMPARE(dialog->m_pLanguageComboBox->itemData(0).toString(), QStringLiteral("en_GB"));

        QCOMPARE(dialog->m_pGammaSpinBox->minimum(), 0.1);
        QCOMPARE(dialog->m_pGammaSpinBox->maximum(), 9.9);
        QCOMPARE(dialog->m_pGammaSpinBox->decimals(), 1);
        QCOMPARE(dialog->m_pPreviewSizeSpinBox->minimum(), 0.3);
        QCOMPARE(dialog->m_pPreviewSizeSpinBox->maximum(), 2.5);
        QCOMPARE(dialog->m_pPreviewSizeSpinBox->decimals(), 2);
        QCOMPARE(dialog->m_pPreviewSizeSpinBox->suffix(), QStringLiteral(" Megapixel"));
        QCOMPARE(dialog->m_pUndoSafetyMemSpinBox->decimals(), 0);
        QCOMPARE(dialog->m_pUndoSafetyMemSpinBox->minimum(), 1.0);
        QCOMPARE(dialog->m_pUndoSafetyMemSpinBox->suffix(), QStringLiteral(" GB"));
        // The range ends at the size of the volume that holds the user folder.
        double total = -1.0, freeGB = -1.0;
        RZ_UI_GetDiskSpaceInformationInGB(QFile::encodeName(m_UserDir.path()).constData(), &total,
                                          &freeGB);
        // Example: a volume of 237.8 GB gives a maximum of 237, because std::trunc drops the
        // fraction.
        if (total > 0.0)
            QCOMPARE(dialog->m_pUndoSafetyMemSpinBox->maximum(), std::trunc(total));
    }

    // What is hidden, what carries a tooltip, and the order of the batch group.
    void hiddenWidgetsAndOrder()
    {
        auto dialog = Create();
        // Of the five path rows only row 2 is hidden; the loop below checks that rows 0, 1, 3 and
        // 4 stay visible.
        QVERIFY(dialog->m_pPathLabel[2]->isHidden());
        QVERIFY(dialog->m_pPathLineEdit[2]->isHidden());
        QVERIFY(dialog->m_pPathButton[2]->isHidden());
        for (int i : {0, 1, 3, 4})
            QVERIFY(!dialog->m_pPathLineEdit[i]->isHidden());
        QVERIFY(dialog->m_pGammaGroupBox->isHidden());
        QVERIFY(dialog->m_pOpenCLGroupBox->isHidden());
        QVERIFY(dialog->m_pTonemappingGroupBox->isHidden());
        QVERIFY(dialog->m_pOptimizeSlider->isHidden());
        QVERIFY(dialog->m_pOptimizeLabel->isHidden());
        QVERIFY(dialog->m_pLuminanceAutoCheckBox->isHidden());
        QVERIFY(dialog->m_pLuminancePerPixelCheckBox->isHidden());
        // Sample-rate buttons 0 to 3 are shown and buttons 4 and 5 are hidden, though
        // sampleRateButtons still clicks them.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(dialog->m_pSampleRateButton[i]->isHidden(), i >= 4);

        // Only the first external editor field has a tooltip; fields 1 to 3 must have none.
        QVERIFY(!dialog->m_pExternalLineEdit[0]->toolTip().isEmpty());
        for (int i = 1; i < 4; ++i)
            QVERIFY(dialog->m_pExternalLineEdit[i]->toolTip().isEmpty());

        // Shown order auto-load, recursive, add extension (members: recursive first).
        QLayout* batch = dialog->m_pBatchRecsursiveCheckBox->parentWidget()->layout();
        // indexOf gives layout positions, so the smaller index is shown first, whatever order the
        // members are declared in.
        QVERIFY(batch->indexOf(dialog->m_pBatchAutoLoadCheckBox) <
                batch->indexOf(dialog->m_pBatchRecsursiveCheckBox));
        QVERIFY(batch->indexOf(dialog->m_pBatchRecsursiveCheckBox) <
                batch->indexOf(dialog->m_pBatchAutoAddExtensionCheckBox));
        // The JPEG optimise box stands before the progressive box.
        QLayout* jpegRow = dialog->m_pFFjpgOptimizeCheckBox->parentWidget()->layout()->itemAt(0)->layout();
        // A null row would make indexOf crash, so the row is checked before any use.
        QVERIFY(jpegRow);
        // Without this check a missing box would give -1, which is below any other index, and the
        // order test would pass by accident.
        QVERIFY(jpegRow->indexOf(dialog->m_pFFjpgOptimizeCheckBox) >= 0);
        QVERIFY(jpegRow->indexOf(dialog->m_pFFjpgOptimizeCheckBox) <
                jpegRow->indexOf(dialog->m_pFFjpgProgressiveCheckBox));
    }

    // The OpenCL box follows the engine's forced calculation mode.
    void openCLByForcedMode()
    {
        // The forced mode is global engine state, so it is saved and put back after the loop;
        // other tests see the value they started with.
        const int saved = RZ_UI_GetCalcForceMode();
        // The dialog is built after setting each mode, because the OpenCL box takes its state and
        // title when the dialog is built.
        for (int mode : {1, 0})
        {
            RZ_UI_SetCalcForceMode(mode);
            auto dialog = Create();
            const QString title = dialog->m_pOpenCLGroupBox->title();
            // Mode 0 enables the checkbox with the plain title; mode 1 disables it and adds the
            // "not available" note to the title.
            if (mode == 0)
            {
                QVERIFY(dialog->m_pOpenCLCheckBox->isEnabled());
                QCOMPARE(title, QStringLiteral("GPU Beschleunigung"));
            }
            else
            {
                QVERIFY(!dialog->m_pOpenCLCheckBox->isEnabled());
                QCOMPARE(title, QStringLiteral("GPU Beschleunigung (OpenCL nicht verfügbar)"));
            }
        }
        RZ_UI_SetCalcForceMode(saved);
    }

    // Export names: forbidden characters, the example name and its visibility.
    void exportNames()
    {
        auto dialog = Create();
        // The naming widgets and the example label are shown only while this box is checked, so
        // the box is checked before their texts are tested.
        dialog->m_pUseOriginalPathCheckBox->setChecked(true);
        // Characters that may not appear in a name are replaced as they are typed: the slash in
        // "a/b" becomes an underscore.
        dialog->m_pExportPrefixLineEdit->setText(QStringLiteral("a/b"));
        QCOMPARE(dialog->m_pExportPrefixLineEdit->text(), QStringLiteral("a_b"));
        // Here é, < and > each become an underscore, so "xéy<i>" turns into "x_y_i_", with the
        // letters kept.
        dialog->m_pExportSuffixLineEdit->setText(QStringLiteral("x\u00e9y<i>"));
        QCOMPARE(dialog->m_pExportSuffixLineEdit->text(), QStringLiteral("x_y_i_"));
        // Letters, digits, '-', '+', parentheses, '_', ' ' and '#' are all allowed and are kept
        // unchanged.
        dialog->m_pExportPrefixLineEdit->setText(QStringLiteral("A-z+(0)_ #9"));
        QCOMPARE(dialog->m_pExportPrefixLineEdit->text(), QStringLiteral("A-z+(0)_ #9"));

        dialog->m_pExportPrefixLineEdit->setText(QStringLiteral("Export"));
        dialog->m_pExportSuffixLineEdit->clear();
        // Index 1 carries the data ".jpg"; with prefix "Export" and an empty suffix the example
        // reads "Export_Dateiname.jpg".
        dialog->m_pExportFormatComboBox->setCurrentIndex(1);
        QCOMPARE(dialog->m_pExportSuffixNoteLabel->text(),
                 QStringLiteral("-> <b>Export_Dateiname.jpg</b>"));
        dialog->m_pExportPrefixLineEdit->clear();
        dialog->m_pExportSuffixLineEdit->setText(QStringLiteral("v2"));
        // Index 2 carries ".tiff"; with no prefix and the suffix "v2" the underscore moves behind
        // the stem: "Dateiname_v2.tiff".
        dialog->m_pExportFormatComboBox->setCurrentIndex(2);
        QCOMPARE(dialog->m_pExportSuffixNoteLabel->text(),
                 QStringLiteral("-> <b>Dateiname_v2.tiff</b>"));

        // Unchecking the original-path box hides the naming widgets and the example.
        dialog->m_pUseOriginalPathCheckBox->click();
        // click toggles the box, so the box checked above is now unchecked and the naming widgets
        // must hide.
        QVERIFY(!dialog->m_pUseOriginalPathCheckBox->isChecked());
        for (QWidget* w : {static_cast<QWidget*>(dialog->m_pExportPrefixLabel),
                           static_cast<QWidget*>(dialog->m_pExportPrefixLineEdit),
                           static_cast<QWidget*>(dialog->m_pExportSuffixLabel),
                           static_cast<QWidget*>(dialog->m_pExportSuffixLineEdit),
                           static_cast<QWidget*>(dialog->m_pExportSuffixNoteLabel)})
            QVERIFY(w->isHidden());
        // A second click checks the box again, and the hidden widgets come back.
        dialog->m_pUseOriginalPathCheckBox->click();
        QVERIFY(!dialog->m_pExportPrefixLineEdit->isHidden());
        QVERIFY(!dialog->m_pExportSuffixNoteLabel->isHidden());
    }

    // "1:1 Pixel" and "schnell" exclude each other and lock the megapixel spin box.
    void previewButtons()
    {
        auto dialog = Create();
        QPushButton* pixel = dialog->m_pPreviewSize1to1Button;
        QPushButton* fast = dialog->m_pPreviewSizeFastButton;
        // Both buttons are cleared first, so the clicks below start from a known state whatever
        // the dialog's defaults are.
        pixel->setChecked(false);
        fast->setChecked(false);
        pixel->click();
        QVERIFY(pixel->isChecked());
        QVERIFY(!dialog->m_pPreviewSizeSpinBox->isEnabled());
        // Checking "schnell" unchecks "1:1 Pixel", and the spin box stays locked because one of
        // the two is still checked.
        fast->click();
        QVERIFY(fast->isChecked());
        QVERIFY(!pixel->isChecked());
        QVERIFY(!dialog->m_pPreviewSizeSpinBox->isEnabled());
        // With neither button checked, the megapixel value applies again and the spin box is
        // enabled.
        fast->click();
        QVERIFY(!fast->isChecked());
        QVERIFY(!pixel->isChecked());
        QVERIFY(dialog->m_pPreviewSizeSpinBox->isEnabled());
    }

    // Exactly one sample-rate button is checked; the two highest warn.
    void sampleRateButtons()
    {
        auto dialog = Create();
        // The dialog keeps six sample-rate buttons; buttons[i] is the level i + 1 named in the
        // warning texts.
        QPushButton* const* buttons = dialog->m_pSampleRateButton;
        buttons[2]->click();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(buttons[i]->isChecked(), i == 2);
        // A second click on the checked button does not uncheck it, so one level is always chosen.
        buttons[2]->click();  // the checked button stays checked
        QVERIFY(buttons[2]->isChecked());
        QVERIFY(s_Warnings.isEmpty());

        // Level 5 warns on its own, and the click on level 6 warns again; the list then holds both
        // warnings in click order.
        buttons[4]->click();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(buttons[i]->isChecked(), i == 4);
        buttons[5]->click();
        QCOMPARE(s_Warnings.size(), 2);
        QCOMPARE(s_Warnings[0].text, QStringLiteral("Achtung: Abtastdichte Stufe 5"));
        QCOMPARE(s_Warnings[1].text, QStringLiteral("Achtung: Abtastdichte Stufe 6"));
    }

    // The kernel picture grows from 40 to 95 px with the quality.
    void qualityPictureSize()
    {
        auto dialog = Create();
        // The test calls qualityChanged itself after each SetValueF instead of relying on a signal
        // from the slider to redraw.
        dialog->m_pQualitySlider->SetValueF(0.0f);
        dialog->qualityChanged();
        QCOMPARE(dialog->m_pQualityLabel->pixmap().size(), QSize(40, 40));
        // At quality 1.0 the picture reaches its largest size, 95 by 95 pixels, from 40 by 40 at
        // 0.0.
        dialog->m_pQualitySlider->SetValueF(1.0f);
        dialog->qualityChanged();
        QCOMPARE(dialog->m_pQualityLabel->pixmap().size(), QSize(95, 95));
        // The smallest kernel exponent (superquadric at its top) still draws.
        dialog->m_pSuperquadricSlider->SetValueF(1.0f);
        dialog->qualityChanged();
        QVERIFY(!dialog->m_pQualityLabel->pixmap().isNull());
    }

    // The kernel and latitude pictures are the engine's drawings at the labels' sizes.
    void calculationPicturesAreTheEngines()
    {
        auto dialog = Create();
        dialog->m_pQualitySlider->SetValueF(0.5f);
        dialog->m_pSuperquadricSlider->SetValueF(0.3f);
        dialog->qualityChanged();
        dialog->m_pOptimizeSlider->SetValueF(0.25f);
        dialog->optimizeChanged();
        // Each entry pairs a label with the engine call that should have drawn its pixmap; the
        // lambdas read the sliders at call time.
        struct Picture
        {
            QLabel* label;
            std::function<void(uint32_t*, int, int)> draw;
        } pictures[] = {
            {dialog->m_pQualityLabel,
             [&](uint32_t* p, int w, int h) {
                 // The fourth argument is the row stride in pixels, equal to the width because the
                 // buffer is tightly packed; 0.3 on the slider gives an exponent of (1 - 0.3) * 7
                 // = 4.9.
                 RZ_UI_argb_paintSuperquadricKernel(
                     p, w, h, w, (1.0f - dialog->m_pSuperquadricSlider->GetValueF()) * 7.0f);
             }},
            {dialog->m_pOptimizeLabel,
             [&](uint32_t* p, int w, int h) {
                 // 0.25 on the slider gives (1 - 0.25) * 3.75 + 0.25 = 3.0625, the latitude
                 // exponent used for the optimize picture.
                 RZ_UI_argb_paintOptimizeLatitudeExponent(
                     p, w, h, w, (1.0f - dialog->m_pOptimizeSlider->GetValueF()) * 3.75f + 0.25f);
             }},
        };
        for (const Picture& picture : pictures)
        {
            // Converting to ARGB32 makes pixel() return the same 0xAARRGGBB words that the engine
            // writes into the buffer.
            const QImage image = picture.label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!image.isNull());
            // The buffer is sized in size_t so that width times height cannot overflow int.
            std::vector<uint32_t> expected(static_cast<size_t>(image.width()) * image.height());
            picture.draw(expected.data(), image.width(), image.height());
            // Every pixel is compared, so one wrong pixel fails the test, not only the size or the
            // mere presence of a picture.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QCOMPARE(static_cast<uint32_t>(image.pixel(x, y)),
                             expected[static_cast<size_t>(y) * image.width() + x]);
        }
    }

    // Engine values that follow their widgets at once.
    void engineValuesAtOnce()
    {
        auto dialog = Create();
        for (int level = 0; level <= 5; ++level)
        {
            dialog->m_pCompressionLevelSlider->SetValueInt(level);
            // The signal is emitted by hand after SetValueInt, and the engine value is read back
            // right after it, with no apply step in between.
            emit dialog->m_pCompressionLevelSlider->valueUpdated();
            QCOMPARE(RZ_UI_GetCompressionLevel(), level);
        }
        for (int iterations = 0; iterations <= 20; ++iterations)
        {
            dialog->m_pTM3dRSlider->SetValueInt(iterations);
            emit dialog->m_pTM3dRSlider->valueUpdated();
            QCOMPARE(RZ_UI_GetTM3dIterations(), iterations);
        }
        // Starting checked, the first click unchecks the box and sets save mode 0; the second
        // click sets it back to 1.
        dialog->m_pUndoSaveCheckBox->setChecked(true);
        dialog->m_pUndoSaveCheckBox->click();
        QCOMPARE(RZ_UI_GetSaveTimeLineMode(), 0);
        dialog->m_pUndoSaveCheckBox->click();
        QCOMPARE(RZ_UI_GetSaveTimeLineMode(), 1);
    }

    // Moving one weight: the others share the rest by their old proportion.
    void luminanceWeights_data()
    {
        QTest::addColumn<int>("moved");  // 0 red, 1 green, 2 blue
        QTest::addColumn<float>("value");
        QTest::addColumn<QVector<float>>("before");
        QTest::addColumn<QVector<int>>("after");  // slider steps r, g, b
        // Red moves from its preset to 0.5; the remaining 0.5 goes to green and blue in their old
        // 3:1 ratio, and the expected steps 51, 37 and 12 add up to 100.
        QTest::newRow("red 0.5") << 0 << 0.5f << QVector<float>{0.5f, 0.3f, 0.1f}
                                 << QVector<int>{51, 37, 12};
        // With red at 1.0 nothing is left, so green and blue both drop to 0.
        QTest::newRow("red 1.0") << 0 << 1.0f << QVector<float>{1.0f, 0.3f, 0.1f}
                                 << QVector<int>{100, 0, 0};
        // Green moves to 0.2; blue's old share is 0, so all of the remaining 0.8 goes to red.
        QTest::newRow("green after red 1") << 1 << 0.2f << QVector<float>{1.0f, 0.2f, 0.0f}
                                           << QVector<int>{80, 20, 0};
        // With green and blue both at 0 there is no old ratio to follow, and they split the
        // remaining 0.4 evenly, 20 and 20.
        QTest::newRow("others empty") << 0 << 0.6f << QVector<float>{0.6f, 0.0f, 0.0f}
                                      << QVector<int>{60, 20, 20};
        QTest::newRow("blue") << 2 << 0.4f << QVector<float>{0.3f, 0.3f, 0.4f}
                              << QVector<int>{30, 30, 40};
    }

    void luminanceWeights()
    {
        QFETCH(int, moved);
        QFETCH(float, value);
        QFETCH(QVector<float>, before);
        QFETCH(QVector<int>, after);
        auto dialog = Create();
        // The automatic mode would lock the weight sliders, so it is switched off and the enabled
        // state recomputed before the sliders are moved.
        dialog->m_pLuminanceAutoCheckBox->setChecked(false);
        dialog->SetLuminanceElementsEnabled();
        HDRSlider* sliders[3] = {dialog->m_pLuminanceRSlider, dialog->m_pLuminanceGSlider,
                                 dialog->m_pLuminanceBSlider};
        for (int i = 0; i < 3; ++i)
            sliders[i]->SetValueF(before[i]);
        // Picking the HDTV preset overwrites the weights, so they are set again below; the box
        // then shows a preset, and the move must switch it to index 0, "Benutzer".
        dialog->m_pLuminancePresetsComboBox->setCurrentIndex(3);
        for (int i = 0; i < 3; ++i)
            sliders[i]->SetValueF(before[i]);
        sliders[moved]->SetValueF(value);
        // SetValueF alone does not start the redistribution; the emitted valueUpdated does, just
        // as a drag by the user would.
        emit sliders[moved]->valueUpdated();
        QCOMPARE(dialog->m_pLuminancePresetsComboBox->currentIndex(), 0);
        QCOMPARE((QVector<int>{Step(sliders[0]), Step(sliders[1]), Step(sliders[2])}), after);
        // The grey preview is redrawn after the weights change, so its pixmap must not be empty.
        QVERIFY(!dialog->m_pLuminanceGrayLabel->pixmap().isNull());
    }

    // Presets set their weights; "Benutzer" leaves them.
    void luminancePresets()
    {
        auto dialog = Create();
        dialog->m_pLuminanceAutoCheckBox->setChecked(false);
        dialog->SetLuminanceElementsEnabled();
        auto steps = [&] {
            return QVector<int>{Step(dialog->m_pLuminanceRSlider), Step(dialog->m_pLuminanceGSlider),
                                Step(dialog->m_pLuminanceBSlider)};
        };
        // Index 3 is HDTV with weights 21, 72 and 7; index 2 is SDTV with 30, 59 and 11, each set
        // summing to 100.
        dialog->m_pLuminancePresetsComboBox->setCurrentIndex(3);  // HDTV, type 2
        QCOMPARE(steps(), (QVector<int>{21, 72, 7}));
        dialog->m_pLuminancePresetsComboBox->setCurrentIndex(2);  // SDTV, type 3
        QCOMPARE(steps(), (QVector<int>{30, 59, 11}));
        // "Benutzer" keeps whatever weights the sliders already hold, here the SDTV ones chosen
        // just before.
        dialog->m_pLuminancePresetsComboBox->setCurrentIndex(0);  // Benutzer
        QCOMPARE(steps(), (QVector<int>{30, 59, 11}));
        QVERIFY(!dialog->m_pLuminanceColorLabel->pixmap().isNull());
    }

    // "luminance/auto" locks the manual weights; switching it off clears per-pixel mode.
    void luminanceAutomatic()
    {
        auto dialog = Create();
        QCheckBox* automatic = dialog->m_pLuminanceAutoCheckBox;
        QCheckBox* perPixel = dialog->m_pLuminancePerPixelCheckBox;
        automatic->setChecked(false);
        dialog->SetLuminanceElementsEnabled();
        // A preset other than "Linear" is chosen first, so the switch to index 1 below can be
        // seen.
        dialog->m_pLuminancePresetsComboBox->setCurrentIndex(3);

        // Switching automatic on forces the "Linear" preset, whose equal weights give a third of
        // 100, which is 33 steps for red.
        automatic->click();  // on
        QVERIFY(automatic->isChecked());
        QCOMPARE(dialog->m_pLuminancePresetsComboBox->currentIndex(), 1);
        QCOMPARE(Step(dialog->m_pLuminanceRSlider), 33);
        // While automatic is on, the preset box, the sliders and the colour label are locked, and
        // only the per-pixel box is usable.
        QVERIFY(!dialog->m_pLuminancePresetsComboBox->isEnabled());
        QVERIFY(!dialog->m_pLuminanceRSlider->isEnabled());
        QVERIFY(!dialog->m_pLuminanceColorLabel->isEnabled());
        QVERIFY(perPixel->isEnabled());

        perPixel->click();
        QVERIFY(perPixel->isChecked());
        QCOMPARE(RZ_UI_GetAdaptiveLumPerPixelMode(), 8737);

        // Switching automatic off unchecks and locks per-pixel mode, resets the engine's per-pixel
        // mode to 0 and unlocks the manual widgets.
        automatic->click();  // off
        QVERIFY(!perPixel->isChecked());
        QVERIFY(!perPixel->isEnabled());
        QCOMPARE(RZ_UI_GetAdaptiveLumPerPixelMode(), 0);
        QVERIFY(dialog->m_pLuminancePresetsComboBox->isEnabled());
        QVERIFY(dialog->m_pLuminanceBSlider->isEnabled());
        QVERIFY(dialog->m_pLuminanceGrayLabel->isEnabled());
    }

    // The editor check boxes act as one choice that always agrees with the editor index.
    void editorCheckBoxes()
    {
        auto dialog = Create();
        // m_iExternalIndex must match the checked box after every click.
        dialog->m_pExternalCheckBox[3]->click();
        QCOMPARE(dialog->m_iExternalIndex, 3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dialog->m_pExternalCheckBox[i]->isChecked(), i == 3);
        // Clicking the chosen box again keeps it checked, so the editor choice can never become
        // empty.
        dialog->m_pExternalCheckBox[3]->click();  // the chosen box again
        QCOMPARE(dialog->m_iExternalIndex, 3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dialog->m_pExternalCheckBox[i]->isChecked(), i == 3);
        dialog->m_pExternalCheckBox[0]->click();
        QCOMPARE(dialog->m_iExternalIndex, 0);
        QVERIFY(!dialog->m_pExternalCheckBox[3]->isChecked());
    }

    // Choosing a program stores its desktop id; unusable choices warn and change nothing.
    void editorChoice()
    {
        // The entry goes under the applications folder of the redirected data home, where desktop
        // files are looked up.
        QDir(m_XdgDir.path()).mkpath(QStringLiteral("applications"));
        const QString desktop = m_XdgDir.path() + QStringLiteral("/applications/org.example.Edit.desktop");
        {
            // The QFile scope ends before the dialog reads the file, so the file is closed and its
            // contents written by then.
            QFile file(desktop);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Desktop Entry]\nType=Application\nName=Example Editor\nExec=true %F\n");
        }
        // An ordinary text file, used to check that a file which is not a program entry is
        // rejected.
        const QString text = m_XdgDir.path() + QStringLiteral("/notes.txt");
        {
            QFile file(text);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a program");
        }

        auto dialog = Create();
        dialog->m_pExternalLineEdit[2]->setText(QStringLiteral("before"));

        s_ChosenFile = desktop;
        dialog->m_pExternalButton[2]->click();
        // Only the desktop file name, its id, is stored; the entry's Name value shows up in the
        // checkbox tooltip.
        QCOMPARE(dialog->m_pExternalLineEdit[2]->text(), QStringLiteral("org.example.Edit.desktop"));
        QVERIFY(dialog->m_pExternalCheckBox[2]->toolTip().contains(QStringLiteral("Example Editor")));
        QVERIFY(s_Warnings.isEmpty());

        s_ChosenFile = text;
        // The rejected choice raises one warning titled "Warnung", and the field keeps the entry
        // stored before.
        dialog->m_pExternalButton[2]->click();
        QCOMPARE(dialog->m_pExternalLineEdit[2]->text(), QStringLiteral("org.example.Edit.desktop"));
        QCOMPARE(s_Warnings.size(), 1);
        QCOMPARE(s_Warnings[0].title, QStringLiteral("Warnung"));

        // An empty answer from the chooser is treated as a cancel: no change and no new warning.
        s_ChosenFile.clear();  // cancelled
        dialog->m_pExternalButton[2]->click();
        QCOMPARE(dialog->m_pExternalLineEdit[2]->text(), QStringLiteral("org.example.Edit.desktop"));
        QCOMPARE(s_Warnings.size(), 1);

        // Indexes outside 0..3 are refused without touching any field, even with a valid desktop
        // file.
        QVERIFY(!dialog->SetExternalFromChosenPath(4, desktop));
        QVERIFY(!dialog->SetExternalFromChosenPath(-1, desktop));
    }

    // Folder buttons fill their own row; cancelling changes nothing.
    void pathChoice()
    {
        auto dialog = Create();
        // Row 3 starts with "/old" so that overwriting it, and keeping it on cancel, can both be
        // seen.
        dialog->m_pPathLineEdit[3]->setText(QStringLiteral("/old"));
        s_ChosenFolder = m_UserDir.path();
        dialog->m_pPathButton[3]->click();
        QCOMPARE(dialog->m_pPathLineEdit[3]->text(), m_UserDir.path());
        // Only the clicked row changes; row 0 is not filled by the choice.
        QCOMPARE(dialog->m_pPathLineEdit[0]->text().isEmpty(), true);
        s_ChosenFolder.clear();
        dialog->m_pPathButton[3]->click();
        QCOMPARE(dialog->m_pPathLineEdit[3]->text(), m_UserDir.path());
        // Cleared again so that no later test gets this folder from the chooser hook.
        s_ChosenFolder.clear();
    }

    // Showing clears the applied flag, opens on "Programm" and disables apply; changes
    // enable it again. The safety warning needs a visible dialog.
    void showAndChanges()
    {
        auto dialog = Create();
        // The box is checked first so that the click below switches it off while the dialog is
        // still hidden.
        dialog->m_pAutoSafeBoxCheckBox->setChecked(true);
        dialog->m_pAutoSafeBoxCheckBox->click();  // hidden dialog: no warning
        QVERIFY(s_Warnings.isEmpty());
        // The box is checked again, so the click on the visible dialog below is once more a
        // switch-off.
        dialog->m_pAutoSafeBoxCheckBox->setChecked(true);

        // The applied flag, the tab and the apply button are all set to the opposite of what show
        // must give, so the checks after show prove that show resets them.
        dialog->m_bApplied = true;
        dialog->m_pTabWidget->setCurrentIndex(2);
        dialog->m_pApplyButton->setEnabled(true);
        dialog->show();
        QVERIFY(!dialog->m_bApplied);
        QCOMPARE(dialog->m_pTabWidget->currentIndex(), 0);
        QVERIFY(!dialog->m_pApplyButton->isEnabled());
        QVERIFY(dialog->InfoBrowser());
        // The info text follows the current tab; the Programm text only has to start with the
        // given words, while the other two must match in full.
        QVERIFY(dialog->InfoBrowser()->toPlainText().startsWith(
            QStringLiteral("HDROptionsWindow Programm nevko")));
        dialog->m_pTabWidget->setCurrentIndex(2);
        QCOMPARE(dialog->InfoBrowser()->toPlainText(), QStringLiteral("HDROptionsWindow Berechnung nevko"));
        dialog->m_pTabWidget->setCurrentIndex(4);
        QCOMPARE(dialog->InfoBrowser()->toPlainText(), QStringLiteral("HDROptionsWindow Automatics"));

        // Any setting change, here the PNG interlace box, enables the apply button again after
        // show.
        dialog->m_pFFpngInterlaceCheckBox->toggle();
        QVERIFY(dialog->m_pApplyButton->isEnabled());

        dialog->m_pAutoSafeBoxCheckBox->click();  // switched off while visible
        QCOMPARE(s_Warnings.size(), 1);
        QCOMPARE(s_Warnings[0].text, QStringLiteral("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
        dialog->m_pAutoSafeBoxCheckBox->click();  // back on: no warning
        QCOMPARE(s_Warnings.size(), 1);

        // A language change warns about the restart.
        dialog->m_pLanguageComboBox->addItem(QStringLiteral("Deutsch"), QStringLiteral("de_DE"));
        dialog->m_pLanguageComboBox->setCurrentIndex(1);
        QCOMPARE(s_Warnings.size(), 2);
        QCOMPARE(s_Warnings[1].text, QStringLiteral("Messagebox Erfordert einen Neustart des Programms."));
        dialog->hide();
    }

    // With NEVKO_SCREENSHOT_DIR set, each page is saved as options_<n>.png.
    void screenshots()
    {
        // Skipped unless the variable names an output folder, so normal test runs write no files.
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QDir().mkpath(folder);
        // The translator is created before the dialog and lives until the end of the function, so
        // the whole dialog is built and shown while it exists.
        const guitest::ScreenshotTranslator translator;
        auto dialog = Create();
        dialog->show();
        for (int i = 0; i < dialog->m_pTabWidget->count(); ++i)
        {
            dialog->m_pTabWidget->setCurrentIndex(i);
            // adjustSize fits the window to the current page, and processEvents lets the layout
            // and painting finish before grab takes the picture.
            dialog->adjustSize();
            QCoreApplication::processEvents();
            const QPixmap shot = dialog->grab();
            // Pages are numbered from 1, giving options_1.png to options_5.png for the five tabs.
            QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("options_%1.png").arg(i + 1))));
        }
        dialog->hide();
    }
};

NEVKO_REGISTER_QTEST(HDROptionsWindowTest)
#include "hdroptionswindow_test.moc"
