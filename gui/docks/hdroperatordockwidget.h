// The fusion dock ("Focus-Stacking Algorithmen"): where the user chooses how a series is
// fused. From top to bottom: the export area of a plug-in hand-over, the fusion profiles,
// the (hidden) fusion mode and metric, the fusion sums with the razor-sharp button, the
// (hidden) built-in presets, the operator list with one page of parameter sliders per
// operator and the smoothing shortcut, the weighted black-and-white point, the (hidden)
// de-ghosting copy of the load-options window, the depth-map controls and the output
// sigmoid ("HDR-Dynamik").
//
// The operators come from the operator definitions (CHDROperatorDefinitions on
// ":/operators/HDROperators.xml"): list row = accepted operator, page = row, slider slot =
// row of the FusionParameterBlock.
//
// The widgets are the settings. Before every fusion the dock asks for, it hands the series
// a plain snapshot (CExposureSeries::SFusionSettings, GetFusionSettings()); the kernel name
// and the parameter block are read through GetKernelName / GetParameterValues on the GUI
// thread. Worker threads never read the dock.
//
// The dock reaches the main window only through its signals and through its host
// (IHDROperatorDockHost): statistics, the post-processing dock's copies, the depth-map
// writer, the plug-in send-back, the dialog memory and the questions it asks. Tests hand
// it a fake host.
//
// Sources by concern:
//   hdroperatordockwidget.cpp           frame, operator catalogue, sliders, presets
//   hdroperatordockwidget_controls.cpp  mode, metric, sums, black-and-white, depth map,
//                                       sigmoid and dynamic range; the fusion snapshot
//   hdroperatordockwidget_project.cpp   project keys (IProject)
//   hdroperatordockwidget_profiles.cpp  fusion profiles (".pfp")
//   hdroperatordockwidget_deghost.cpp   de-ghosting copy and its mirror
//   hdroperatordockwidget_export.cpp    export area and style refreshers
//   hdroperatordockwidget_host.cpp      the program's own host (dialogs and neighbours)
//
// GUI thread only.
#pragma once

#include <QListWidget>
#include <array>
#include <QString>
#include <QStringList>

#include "gui/kit/coalescedcall.h"
#include "gui/kit/hdrdockwidget.h"
#include "model/exposureseries.h"
#include "model/programversion.h"
#include "model/project.h"

class HDRSlider;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSettings;
class QStackedWidget;
struct SHDROperator;

namespace GUI
{
class CComboBox;
}

// What the dock asks of the program around it. Every operation has a harmless default, so
// a host only overrides what exists; CHDROperatorDockDefaultHost is the program's own.
class IHDROperatorDockHost
{
public:
    virtual ~IHDROperatorDockHost() = default;

    // ---- neighbours ------------------------------------------------------------------------
    // Adds value to a usage counter of the statistics store.
    virtual void HandleStatistic(const QString& counter, int value) {}
    // Numbered usage event of the online statistics (empty in this program).
    virtual void OnlineStatisticCallCounter(int event) {}
    // Asks for a file name and writes the series' depth map.
    virtual void SaveDepthMap() {}
    // Sends the current result back to the host application of a plug-in hand-over.
    virtual void SendToImportApplication() {}
    // Closes the main window.
    virtual void Exit() {}
    // The folder stored under key in the dialog memory ("lastsaveformat.ini").
    virtual QString PathFromFolderSettings(const QString& key) const { return QString(); }
    // The options' default folder of a kind (3 results, 4 presets); empty when unset.
    virtual QString OptionsPath(int kind) const { return QString(); }
    // "Sicherheitsabfragen immer anzeigen".
    virtual bool SecurityQuestions() const { return false; }

    // ---- the post-processing dock's copies -------------------------------------------------
    // Its mode buttons and metric widgets after a change of the fusion mode (integral: true).
    virtual void MirrorFusionMode(bool integral) {}
    // Its metric combo entry (its signals blocked).
    virtual void MirrorFusionMetric(int entry) {}
    // Its profile combo entry (its signals blocked).
    virtual void MirrorProfileIndex(int index) {}
    // Refills its profile combo from this dock's entries.
    virtual void RefillPostProcessingProfiles() {}

    // ---- fused result and the image view ---------------------------------------------------
    // The shown fused result (preview or full size) and its size; null without one.
    virtual const unsigned short* ActualHDRBuffer(int* width, int* height) const;
    // The options' preview flag.
    virtual bool PreviewMode() const { return false; }
    // Whether the image view's preview-mode button is visible.
    virtual bool PreviewButtonVisible() const { return false; }
    // Toggles the image view's preview-mode button once.
    virtual void TogglePreviewMode() {}
    virtual void RememberImagePosition() {}
    virtual void RecoverImagePosition() {}
    // Size of the central view's scroll area; 0 x 0 when unknown.
    virtual void ViewSize(int* width, int* height) const { *width = 0; *height = 0; }

    // ---- questions -------------------------------------------------------------------------
    // A question with "Ja" and "Nein"; true for "Ja".
    virtual bool AskYesNo(const QString& title, const QString& text) { return false; }
    // An information box with one "Ok" button.
    virtual void ShowInformation(const QString& title, const QString& text) {}
    // A one-line text query; false when cancelled.
    virtual bool AskText(const QString& title, const QString& label, const QString& value,
                         QString* text) { return false; }
    // Open-files and save-file dialogs; empty when cancelled.
    virtual QStringList AskOpenFiles(const QString& caption, const QString& folder,
                                     const QString& filter) { return QStringList(); }
    virtual QString AskSaveFile(const QString& caption, const QString& file,
                                const QString& filter) { return QString(); }
};

// The program's host: real dialogs, the options window, the image view, the statistics
// store and the series; the main window adds what lives in the application layer.
class CHDROperatorDockDefaultHost : public IHDROperatorDockHost
{
public:
    explicit CHDROperatorDockDefaultHost(QWidget* parent) : m_pParent(parent) {}
    void HandleStatistic(const QString& counter, int value) override;
    QString OptionsPath(int kind) const override;
    bool SecurityQuestions() const override;
    bool PreviewMode() const override;
    bool PreviewButtonVisible() const override;
    void TogglePreviewMode() override;
    void RememberImagePosition() override;
    void RecoverImagePosition() override;
    void ViewSize(int* width, int* height) const override;
    bool AskYesNo(const QString& title, const QString& text) override;
    void ShowInformation(const QString& title, const QString& text) override;
    bool AskText(const QString& title, const QString& label, const QString& value,
                 QString* text) override;
    QStringList AskOpenFiles(const QString& caption, const QString& folder,
                             const QString& filter) override;
    QString AskSaveFile(const QString& caption, const QString& file,
                        const QString& filter) override;

private:
    QWidget* m_pParent = nullptr;
};

// The operator list: a right click on a row offers "zurücksetzen".
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent = nullptr);

    QAction* m_pResetAction = nullptr;           // created by the dock
    QListWidgetItem* m_pContextItem = nullptr;   // item under the last context click

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    // Rows of the built-in preset table: operator row (-1 none), then slots 0..4.
    static constexpr int kPresetCount = 32;
    static const float HDRpresets[kPresetCount][6];
    static const char* const kPresetNames[kPresetCount];
    // Version keys written into every profile, and the number they make.
    static constexpr int kProfileVersionMajor = nevko::kProgramVersionMajor;
    static constexpr int kProfileVersionMinor = nevko::kProgramVersionMinor;
    static constexpr int kProfileVersionBuild = nevko::kProgramVersionBuild;
    static constexpr int kProfileVersionFamily = nevko::kProgramVersionFamily;
    static constexpr int kProfileVersionVersion = nevko::kProgramVersionVersion;

    // Builds the whole dock. A parent offering the slots operatorUpdated(),
    // operatorUpdatedForced(), DeGhostHDROnly(), DeGhostFull(bool) and DeGhostErase(bool)
    // gets the dock's signals of the same names. host: null uses the program's own host.
    // definitions: the operator definitions path (the built-in resource by default).
    HDROperatorDockWidget(const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags(),
                          IHDROperatorDockHost* host = nullptr,
                          const QString& definitions = QString());
    ~HDROperatorDockWidget() override;

    // Replaces the host (null: the program's own); the dock does not own it.
    void SetHost(IHDROperatorDockHost* host);
    IHDROperatorDockHost* Host() const { return m_pHost; }

    // tr("HDROperatorDockWidget nevko").
    void GetInfoText(QString& text) override;

    // ---- operator catalogue, sliders and presets ------------------------------------------
    // Kernel name of the current operator; empty with no operator.
    QString GetKernelName() const;
    // Clears the 11 x 256 floats, then writes slider i of the current row into [i * 256].
    void GetParameterValues(float* block) const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const;
    int GetHDRAlgorithmAmount() const;
    int GetCurrentHDRAlgorithmIndex() const;
    bool IsChangedToPreset() const;
    // Selects a row without any signal; page, smoothing combo, title and (silently) the
    // preset entry follow.
    void SetOperatorByIndex(int row);
    // Sliders of one row back to their defaults (silent).
    void ResetValues(unsigned row);
    // Every row reset, row 1 (or 0) selected, sigmoid reset.
    void ResetAllValues();
    // Preset entry 2.
    void ResetPreset();
    void updateSmoothingComboBox();

    // ---- fusion controls --------------------------------------------------------------------
    void SetHdrFusionButtonState();
    void SetHDRWeighedBWState(bool on);
    void ResetHDRWeighedBW();
    void ResetSigmoidValue();
    void UpdateHDRSigmoidLabel();
    void UpdateHDRContrastLabel();
    void SetDepthmapGroupboxVisible(bool show);
    void optimizeSigmoidByValue(float exponent);
    // The controls' snapshot for the series; view size from the host.
    CExposureSeries::SFusionSettings GetFusionSettings() const;
    // Hands the snapshot to g_pExposureSeries (nothing without a series).
    void ApplyFusionSettings() const;
    // Passes of the last sigmoid optimisation (for the log and tests).
    int LastOptimizePasses() const { return m_iLastOptimizePasses; }

    // ---- project state (IProject) -----------------------------------------------------------
    void SaveProject(QSettings& settings, const QString& dataPath) const override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    // ---- fusion profiles ----------------------------------------------------------------------
    // The profile folder: user folder + "profiles/".
    static QString ProfileFolder();
    // Replaces every character outside the allowed set by "_".
    static QString SanitiseProfileName(const QString& name);
    void FillFusionProfileComboBox();
    int LoadProfile(const QString& path);
    // False when the file could not be written (the old file stays).
    bool SaveProfile(const QString& path) const;
    static int IsProfileCompatible(const QString& path);
    void FusionProfileComboBoxSetToIndexZero();

    // ---- de-ghosting copy -------------------------------------------------------------------
    void SetDeGhostValuesFromRAWDevelopment();
    void SetDeGhostComboBoxTypeDisabledState();
    void SetDeGhostPanoramaByState(bool on);

    // ---- export area ------------------------------------------------------------------------
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();
    // The operator pages' style sheet before its codes are replaced.
    static QString OperatorStackedWidgetStyleSheet();

    // ---- widgets (public: the program reads them directly) ------------------------------------
    int m_iOperatorCount = 0;
    QGroupBox* m_pPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorListWidget = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;
    QStackedWidget* m_pOperatorStackedWidget = nullptr;
    HDRSlider*** m_pppParameterSliders = nullptr;

    QGroupBox* m_pHDRFusionGroupBox = nullptr;
    QPushButton* m_pHDRFusionButton1 = nullptr;
    QPushButton* m_pHDRFusionButton2 = nullptr;
    QLabel* m_pFusionMetricLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QGroupBox* m_pFusionSumGroupBox = nullptr;
    QPushButton* m_pHDRFusionSumButton1 = nullptr;
    QPushButton* m_pHDRFusionSumButton2 = nullptr;
    QPushButton* m_pHDRFusionSumButton3 = nullptr;
    QPushButton* m_pHDRFusionSumButtonSharpen = nullptr;
    QGroupBox* m_pBWGroupBox = nullptr;
    QCheckBox* m_pBWCheckBox = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    HDRSlider* m_pDepthmapErodeSlider = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;
    QGroupBox* m_pSigmoidGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pSigmoidCurveLabel = nullptr;
    QLabel* m_pDynamicRangeLabel = nullptr;

    QGroupBox* m_pFusionProfileGroupBox = nullptr;
    GUI::CComboBox* m_pFusionProfileComboBox = nullptr;
    QPushButton* m_pFusionProfileSaveButton = nullptr;
    QPushButton* m_pFusionProfileDeleteButton = nullptr;
    QPushButton* m_pFusionProfileImportButton = nullptr;
    QPushButton* m_pFusionProfileExportButton = nullptr;

    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();
    void DeGhostHDROnly();
    void DeGhostFull(bool fuseAgain);
    void DeGhostErase(bool fuseAgain);

public slots:
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void itemDoubleClicked(QListWidgetItem* item);
    void parameterSliderValueChanged();
    void smoothingSelected(int index);
    void listItemEntered(QListWidgetItem* item);

    void hdrFusionButtonClicked();
    void fusionComboBoxIndexChanged(int index);
    void fusionMetricComboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void bwCheckBoxChanged();
    void depthmapInvertButtonClicked();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();

    void fusionProfileComboBoxIndexChanged(int index);
    void fusionProfileSaveButtonClicked();
    void fusionProfileDeleteButtonClicked();
    void importFusionProfileClicked();
    void exportFusionProfileClicked();

    void deGhostBlendSliderValueChanged();
    void deGhostSliderValueChanged();
    void deGhostPanoramaCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostLocalCheckBoxClicked();
    void deGhostGroupBoxClicked();
    void deghostOptimizeButtonClicked() {}

    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    // Builders of the constructor, one per group.
    void InitializeExportArea();
    void CreateProfileGroup();
    void CreateFusionModeGroup();
    void CreateFusionSumGroup();
    void CreateOperatorCatalogue(const QVector<SHDROperator>& operators);
    void CreateSliderPage(const SHDROperator& op, int row);
    void CreateBWGroup();
    void CreateDeGhostGroup();
    void CreateDepthmapGroup();
    void CreateSigmoidGroup();
    void ConnectToParent(QWidget* parent);

    // Moves the preset entry to "HDR Preset custom" when the sliders left the preset.
    void PresetCheck();
    HDRSlider* Slider(int row, int slot) const;
    // Snapshot to the series, then the signal.
    void EmitOperatorUpdated();
    void EmitOperatorUpdatedForced();
    // The parameter sliders' fusion request: the slider events a busy fusion left queued
    // ask once, and the fusion runs with the last of their values.
    CCoalescedCall m_SliderFusion{this, [this] { EmitOperatorUpdated(); }};
    // Copies the de-ghosting controls into the load-options window and renews the series'
    // load options from it.
    void MirrorOut();
    // The five controls inside the de-ghosting group (not the group box itself).
    std::array<QWidget*, 5> DeGhostControls() const;
    void BlockDeGhostControls(bool block);
    // Refill of both profile combos, then both on the entry named name (0 when none).
    void RefillProfilesAndSelect(const QString& name);
    // The dock's state from a settings object (project and profile); profile name only
    // with withProfileName.
    void ReadState(QSettings& settings, bool withProfileName);
    void WriteState(QSettings& settings, bool withProfileName) const;
    // Start folder of the profile import and export dialogs.
    QString ProfileDialogFolder() const;

    IHDROperatorDockHost* m_pHost = nullptr;
    IHDROperatorDockHost* m_pOwnHost = nullptr;
    int m_iLastOptimizePasses = 0;
};

// The fusion dock; null until it is created.
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
