// The options dialog: the program's settings model. Its widgets hold the settings, and the
// rest of the program reads them directly through g_pOptionsWindow while it runs. Five
// pages in tabs ("Programm", "Export", "Berechnung", "Speicherformate", "Automatiken"), a
// button row (default, OK, cancel, apply) and the info area of HDRInfoDialog.
//
// The main window creates the one instance and keeps it for the life of the process; the
// constructor leaves it loaded from "options.ini" and applied. Everything here belongs to the
// GUI thread (the one exception, the batch thread reading the luminance sliders, is described
// with SetLuminanceRGBBySliderValues).
//
// Files of the class:
//   hdroptionswindow.cpp            constructor, frame, program page
//   hdroptionswindow_pages.cpp      export, calculation, file-format and automatics pages
//   hdroptionswindow_behaviour.cpp  the change slots, showEvent, pictures, FromLocale
//   hdroptionswindow_settings.cpp   "options.ini", FromSettings, the page defaults
//   hdroptionswindow_apply.cpp      apply, OK, cancel, close
//   hdroptionswindow_read.cpp       the accessors other code calls (GetPath, GetExternal, ...)
#pragma once

#include <QString>
#include <QStringList>

#include "gui/kit/hdrdialogs.h"
#include "model/imagefileoutput.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QShowEvent;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class HDRSlider;

namespace GUI {
class CComboBox;
class CLineEdit;
}  // namespace GUI

class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Builds all five pages, sets g_pOptionsWindow, applies the page defaults, loads
    // "options.ini" and applies it (writing the file first when it is missing). Not shown.
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    // ---- Settings file, apply and the accessors the rest of the program reads ----------
    // Definitions: hdroptionswindow_settings.cpp (settings file and defaults),
    // hdroptionswindow_apply.cpp (apply, OK, cancel, close), hdroptionswindow_read.cpp
    // (accessors).
    // Start-folder rows of the program page.
    enum EPaths
    {
        ePathProjects = 0,  // "Projekte"
        ePathSeries = 1,    // "Belichtungsreihen"
        ePathSingle = 2,    // "Einzelbilder" (row hidden)
        ePathResults = 3,   // "Ergebnisbilder"
        ePathPresets = 4    // "Voreinstellungen"
    };

    // The four external editors of the export page.
    enum EExternals
    {
        eExternalEditor = 0,       // "Bildbearbeiter"
        eExternalEditorCS6 = 1,    // "Bildbearbeiter CS6"
        eExternalEditorLR4 = 2,    // "Bildbearbeiter LR4"
        eExternalEditorELE11 = 3   // "Bildbearbeiter ELE11"
    };

    // The luminance weights as plain values. Read on the GUI thread from the three weight
    // sliders; the batch thread and other worker code use this form and never the widgets.
    struct SLuminanceWeights
    {
        float r;
        float g;
        float b;
    };

    // Settings file "options.ini" and page defaults.
    void FromSettings();
    void defaultClickedSelective(bool program, bool exportPage, bool calculation, bool fileFormats,
                                 bool automatics);
    void ResetToDefaults(bool program, bool exportPage, bool calculation, bool fileFormats,
                         bool automatics);
    static QString OptionsFilePath();

    // Applying and closing.
    void CloseControlled();
    void done(int result) override;
    // True once applyClicked() ran since the dialog was last shown; the main window reads it
    // after the modal dialog returned.
    bool IsApplied() const { return m_bApplied; }

    // Accessors read by the rest of the program (GUI thread unless noted).
    QString GetPath(EPaths path) const;
    QString GetExternal(EExternals external) const;
    void SetExternalCheckboxByIndex(unsigned int index);
    void SetLuminanceRGBSliderValues(float red, float green, float blue);
    void SetLuminanceRGBBySliderValues();
    void SetLuminanceAutoMode(bool automatic, bool perPixel);
    SLuminanceWeights GetLuminanceWeights() const;
    // Hands weights to the engine; needs no dialog and may run on any thread.
    static void PushLuminanceWeights(const SLuminanceWeights& weights);

    // Sends files to editor 0..3 (argument list, no shell); false when the editor names
    // nothing startable.
    bool OpenFilesWithExternal(EExternals external, const QStringList& files) const;

    // What the widgets read elsewhere mean, decoded in one place.
    QString GetExportExtension() const;   // ".tif", ".jpg" or ".tiff" by the export format
    int GetUndoMaxAmount() const;         // 1, 5, 10, 20, 50 or 134217727 undo points
    int GetJpegQuality(int requested) const;  // requested when 1..99, else the slider's
    int GetJpegSaveFlags() const;         // FreeImage JPEG flags of the two check boxes
    int GetTiffSaveFlags() const;         // FreeImage TIFF compression flag
    // FreeImage PNG flags; with previewOverride, fixed to no compression while previews
    // generate.
    int GetPngSaveFlags(bool previewOverride = true) const;
    // The image writer's snapshot of the file-format page (quality, flags, the preview
    // generation switch); the caller adds the series' values. GUI thread.
    SImageWriteSettings GetImageWriteSettings() const;

public slots:
    void defaultClicked();
    void applyClicked();
    void confirmClicked();
    void cancelClicked();

public:
    // Set by applyClicked(), cleared when the dialog is shown.
    bool m_bApplied = false;

private:
    // Keys of "options.ini" shared by loading and applying (path rows 0..4, editors 0..3),
    // the rates of the six sample-rate buttons and the automatics check boxes in file order.
    static const char* const s_PathKeys[5];
    static const char* const s_ExternalKeys[4];
    static const float s_SampleRates[6];
    struct SAutomaticsBox
    {
        QCheckBox* HDROptionsWindow::*member;
        const char* key;
    };
    static const SAutomaticsBox s_AutomaticsBoxes[15];

public:

public:
    // Numbers of the pages, the path rows and the editors.
    static constexpr int kPageCount = 5;
    static constexpr int kPathCount = 5;        // rows 0 projects .. 4 presets
    static constexpr int kExternalCount = 4;    // editors 0 .. 3
    static constexpr int kSampleRateCount = 6;  // buttons 0 "niedrig" .. 5 "ultimativ"

    // Selects the language combo-box item whose data equals the current locale of COptions;
    // keeps the selection when none does.
    void FromLocale();
    // Enables/disables the luminance widgets by the "luminance/auto" check box (checked:
    // "Linear" preset, per-pixel box enabled, presets, sliders and pictures disabled).
    void SetLuminanceElementsEnabled();

    // Stores the editor identifier of a chosen program (a ".desktop" file or an executable)
    // in the line edit of editor 0..3. Returns false, and changes nothing, when the path
    // names nothing usable as an editor or the editor index is out of range.
    bool SetExternalFromChosenPath(int editor, const QString& path);

    // Example export file name shown beside the suffix (HTML).
    QString ExportExampleText() const;

    // Replaceable choosers and warnings (tests answer them without opening dialogs). A null
    // hook restores the real dialog.
    using TFolderChooser = QString (*)(QWidget* parent, const QString& title, const QString& dir);
    using TFileChooser = QString (*)(QWidget* parent, const QString& title, const QString& dir,
                                     const QString& filter);
    using TWarningSink = void (*)(QWidget* parent, const QString& title, const QString& text);
    static void SetDialogHooks(TFolderChooser folder, TFileChooser file, TWarningSink warning);

    // Allowed characters of the export file-name prefix and suffix.
    static const char* const kAllowedNameChars;

public slots:
    void selectPathClicked();              // a path button "...": choose a folder
    void selectExternalCheckboxClicked();  // an editor check box: that editor is chosen
    void selectExternalClicked();          // an editor button "...": choose a program
    void CompressionLevelChanged();        // engine compression level from the slider
    void UndoSaveChanged();                // engine timeline saving from the check box
    void previewSizeClicked();             // "1:1 Pixel" / "schnell" exclusive, spin box state
    void sampleRateClicked();              // exactly one sample-rate button checked
    void qualityChanged();                 // kernel picture of quality and superquadric
    void optimizeChanged();                // exposure-curve picture
    void TM3dChanged();                    // engine tone-mapping iterations
    void luminancePresetSelected();        // preset weights into the sliders
    void luminanceSliderUpdated();         // user moved a weight: the others follow, sum 1
    void luminanceUpdated();               // colour circle and its grey version
    void tabChanged(int index);            // help text of the tab
    void luminanceAutoCheckBoxClicked();   // "luminance/auto" switched
    void luminanceAutoPerPixelCheckBoxClicked();  // "luminance/perpixel" switched
    void anythingChanged();                // warnings, export names, apply button enabled

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The info dock's text while the dialog is shown; handed back in done().
    QString m_sParkedInfoText;

    // Page builders, called once by the constructor in this order.
    QWidget* CreateProgramPage();
    QWidget* CreateExportPage();
    QWidget* CreateCalculationPage();
    QWidget* CreateFileFormatPage();
    QWidget* CreateAutomaticsPage();
    void CreateButtonRow(QVBoxLayout* mainColumn);

    // Help text of a tab (0..4); empty for other indices.
    QString HelpText(int index) const;
    // Warning message box (or the installed warning sink).
    void ShowWarning(const QString& title, const QString& text);
    // A picture label of the calculation page (no text, centred, inset frame).
    QLabel* CreatePictureLabel(const QString& tooltip, QWidget* parent);

    // Building blocks shared by the pages.
    static constexpr int kPageWidth = 798;  // pages and group boxes
    // "<H3><p>" + text + "</p></H3><p></p>" around an already translated text.
    static QString Tooltip(const QString& translated);
    // Page widget without parent: fixed width, vertical layout (margins 1, spacing 20, fixed).
    static QWidget* CreatePage(const char* objectName);
    // Group box of the page's width, appended to the page's layout.
    static QGroupBox* AddGroupBox(QWidget* page, const QString& title);
    // Row aligned left and vertically centred (not yet placed).
    static QHBoxLayout* LeftCentredRow();
    // Vertical layout of a group box with margins 12, 1, 12, 1.
    static QVBoxLayout* MarginColumn(QGroupBox* box, bool leftCentred);
    static QLabel* FixedLabel(const QString& text, int width, QWidget* parent);
    // Line edit with clear button, no icon, empty, no context menu.
    static GUI::CLineEdit* CreateLineEdit(QWidget* parent);
    // Accelerated double spin box without context menu.
    static QDoubleSpinBox* CreateDoubleSpinBox(QWidget* parent);
    // Slider with quantisation 1, emit while dragging, plain middle area.
    static HDRSlider* CreateSlider(QWidget* parent, const QString& name, const QString& left,
                                   const QString& right, const QString& unit, int min, int max,
                                   int step, const QString& gradient);

public:
    // ---- pages (tab order) ----
    QWidget* m_pProgramPage = nullptr;     // "Programm", object name "properties_program"
    QWidget* m_pExportPage = nullptr;      // "Export", object name "properties_program"
    QWidget* m_pCalculationPage = nullptr; // "Berechnung", object name "properties_calc"
    QWidget* m_pFileFormatPage = nullptr;  // "Speicherformate", "properties_fileformat"
    QWidget* m_pAutomaticsPage = nullptr;  // "Automatiken", "properties_automatics"

    // ---- program page: path rows 0 projects, 1 series, 2 single (hidden), 3 results, 4 presets
    QLabel* m_pPathLabel[kPathCount] = {};
    GUI::CLineEdit* m_pPathLineEdit[kPathCount] = {};  // "paths/projects" .. "paths/presets"
    QPushButton* m_pPathButton[kPathCount] = {};

    // ---- export page ----
    int m_iExternalIndex = 0;                          // chosen editor 0..3 ("external/index")
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;   // "external/useoriginalpath"
    QLabel* m_pExportFormatLabel = nullptr;            // "Exportformat:"
    GUI::CComboBox* m_pExportFormatComboBox = nullptr; // "external/saveformat": 0 tif, 1 jpg, 2 tiff
    QString m_ExternalCaption[kExternalCount];         // editor captions (send-to action texts)
    QCheckBox* m_pExternalCheckBox[kExternalCount] = {};
    GUI::CLineEdit* m_pExternalLineEdit[kExternalCount] = {};  // "external/editor" .. "_ele11"
    QPushButton* m_pExternalButton[kExternalCount] = {};
    QLabel* m_pExportPrefixLabel = nullptr;            // "Datei-Prefix:"
    GUI::CLineEdit* m_pExportPrefixLineEdit = nullptr; // "external/exportprefix"
    QLabel* m_pExportSuffixLabel = nullptr;            // "Datei-Suffix:"
    GUI::CLineEdit* m_pExportSuffixLineEdit = nullptr; // "external/exportsuffix"
    QLabel* m_pExportSuffixNoteLabel = nullptr;        // example file name

    // ---- program page ----
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;         // "gamma/value" (group hidden)
    QCheckBox* m_pGammaViewCheckBox = nullptr;         // "gamma/view" (hidden)
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;   // "previewsize/value", megapixels
    QPushButton* m_pPreviewSize1to1Button = nullptr;   // "1:1 Pixel" (previewsize/mode 1)
    QPushButton* m_pPreviewSizeFastButton = nullptr;   // "schnell" (previewsize/mode 2)
    QLabel* m_pLanguageLabel = nullptr;                // "Anzeigesprache"
    GUI::CComboBox* m_pLanguageComboBox = nullptr;     // item data: locale code
    QLabel* m_pLanguageRestartLabel = nullptr;         // restart note
    QCheckBox* m_pOpenCLCheckBox = nullptr;            // "OpenCL/activated" (group hidden)
    HDRSlider* m_pCompressionLevelSlider = nullptr;    // "compression/level", 0..5
    QCheckBox* m_pUndoSaveCheckBox = nullptr;          // "compression/undosave"
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;        // "compression/undoamountindex"
    QDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr; // "compression/undosafetymem", GB
    QCheckBox* m_pToolTipsCheckBox = nullptr;          // "ToolTips/enabled"
    QLabel* m_pProgressBarLabel = nullptr;             // "Fortschrittsbalken:"
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;  // "ProgressBar/m_pProgressBarComboBox"

    // Group boxes of the program and calculation pages that other code sizes or titles.
    QGroupBox* m_pPathsGroupBox = nullptr;             // "Standardpfade"
    QGroupBox* m_pGammaGroupBox = nullptr;             // "Gamma Optionen" (hidden)
    QGroupBox* m_pLanguageGroupBox = nullptr;          // "Sprache"
    QGroupBox* m_pOpenCLGroupBox = nullptr;            // "GPU Beschleunigung" (hidden)
    QGroupBox* m_pQualityGroupBox = nullptr;           // "Qualität"
    QGroupBox* m_pStackingGroupBox = nullptr;          // "Stacking Optionen"
    QGroupBox* m_pTonemappingGroupBox = nullptr;       // "Tonemapping Optionen" (hidden)
    QGroupBox* m_pLuminanceGroupBox = nullptr;         // "Luminanzkonvertierung"

    // ---- calculation page ----
    HDRSlider* m_pQualitySlider = nullptr;             // "quality/quality", 1..200
    HDRSlider* m_pSuperquadricSlider = nullptr;        // "quality/kernelexp", 1..100
    QLabel* m_pQualityLabel = nullptr;                 // kernel picture 101 x 101
    QPushButton* m_pSampleRateButton[kSampleRateCount] = {};  // "quality/samplerate"
    QLabel* m_pBlurModeLabel = nullptr;                // "Glättungsmodus"
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;     // "hdr/blurmode", item data 0..3
    HDRSlider* m_pOptimizeSlider = nullptr;            // "hdr/optimize", -100..100 (hidden)
    QLabel* m_pOptimizeLabel = nullptr;                // exposure-curve picture 101 x 51 (hidden)
    HDRSlider* m_pTM3dRSlider = nullptr;               // tone-mapping iterations 0..20 (hidden)
    QCheckBox* m_pLuminanceAutoCheckBox = nullptr;     // "luminance/auto" (hidden)
    QCheckBox* m_pLuminancePerPixelCheckBox = nullptr; // "luminance/perpixel" (hidden)
    QLabel* m_pLuminancePresetsLabel = nullptr;        // "Voreinstellungen"
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;  // "luminance/preset", data -1,1,3,2
    HDRSlider* m_pLuminanceRSlider = nullptr;          // "luminance/r", 0..100
    HDRSlider* m_pLuminanceGSlider = nullptr;          // "luminance/g"
    HDRSlider* m_pLuminanceBSlider = nullptr;          // "luminance/b"
    QLabel* m_pLuminanceColorLabel = nullptr;          // colour circle 101 x 101
    QLabel* m_pLuminanceArrowLabel = nullptr;          // arrow between the circles
    QLabel* m_pLuminanceGrayLabel = nullptr;           // grey circle, size of the colour one
    int* m_pLuminancePixels = nullptr;                 // ARGB colour circle; null until drawn

    // ---- file-format page ----
    HDRSlider* m_pFFjpgQualitySlider = nullptr;        // 10..100, centre 95
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    QLabel* m_pFFtifCompressionLabel = nullptr;        // "Kompression"
    GUI::CComboBox* m_pFFtifCompressionComboBox = nullptr;
    QLabel* m_pFFpngCompressionLabel = nullptr;        // "Kompression"
    GUI::CComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;

    // ---- automatics page (settings key "automatics/" + member name) ----
    QLabel* m_pAutoFirstImageLabel = nullptr;          // "Erste Bildanzeige:"
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;  // 0 fused picture, 1 post-processing
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox* m_pResetHDRAlgorithmCheckBox = nullptr;
    QCheckBox* m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox* m_pAutoPOIFullsizeCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImagePreviewModeCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox* m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;
    QCheckBox* m_pBatchAutoAddExtensionCheckBox = nullptr;

    // ---- button row and tabs ----
    QPushButton* m_pDefaultButton = nullptr;           // resets the current page
    QPushButton* m_pOkButton = nullptr;                // "OK": apply and close
    QPushButton* m_pCancelButton = nullptr;            // "Abbrechen": reload and close
    QPushButton* m_pApplyButton = nullptr;             // "Übernehmen"; enabled after a change
    QTabWidget* m_pTabWidget = nullptr;                // "options_programm_tab"
};

// The one options dialog; null until its constructor has built the widgets.
extern HDROptionsWindow* g_pOptionsWindow;
