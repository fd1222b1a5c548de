// The post-processing dock (work step 4): the effect chain and its side panels. For now an
// empty dock frame with its title that registers itself as g_pHDRPostProcessingDockWidget,
// keeps the user folder and the radar tool tip it is given and offers the calls and the
// signal of the main window; the chain, the panels and the radar view arrive with the
// dock's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

#include <QVarLengthArray>

#include <vector>

class HDRPositionPicker;
class HDRSlider;
class QGroupBox;
class QPushButton;
class QStackedWidget;
struct SPPOperatorDefinition;
struct SPPReadTimes;

namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
}  // namespace GUI

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // The controls of one operator page, by kind, each list in document order; hidden
    // controls are listed too, so an index never depends on visibility. The widgets belong
    // to their page.
    template <typename T>
    using TControls = QVarLengthArray<T*, 256>;
    struct SParameterSet {
        TControls<GUI::CComboBox> combos;           // blend-mode combos ("combo")
        TControls<GUI::CDoubleSpinBox> opacities;   // opacity spin boxes ("combo")
        TControls<HDRSlider> sliders;               // "slider"
        TControls<QPushButton> sliderButtons;       // texture or real-time button per slider
        TControls<HDRPositionPicker> positions;     // "position"
        TControls<HDRPositionPicker> lines;         // "line"
        TControls<HDRPositionPicker> colors;        // "color"
        TControls<HDRPositionPicker> splines;       // "spline"
        TControls<HDRPositionPicker> geometries;    // "geometry"
        TControls<QPushButton> geometryEdit;
        TControls<QPushButton> geometryCopy;
        TControls<QPushButton> geometryPaste;
        TControls<QPushButton> geometryDelete;
        TControls<QPushButton> geometryGradient;
    };

    // Sets g_pHDRPostProcessingDockWidget to the new dock; the destructor clears it.
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Stores the user folder (with its trailing separator).
    void SetInitialUserPath(const QString& path);
    const QString& InitialUserPath() const { return m_sUserPath; }

    // Open or closed state of the collapsible panels from and to "collapsibles.ini".
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();

    // Key sequence text (portable form) for the radar magnifier's tool tip; stored.
    void UpdateRadarTooltip(const QString& keys);
    const QString& RadarTooltipKeys() const { return m_sRadarTooltipKeys; }

    // Moves the radar magnifier to a relative picture position (negative: none).
    void UpdateRadarLabel(float x, float y);

    // Resets the tone-mapping optimizer to its defaults. The dock has no optimizer yet: the
    // call is only counted.
    void OptimizeReset() { ++m_iOptimizeResets; }
    int OptimizeResets() const { return m_iOptimizeResets; }

    // Appends the 48 layer blend modes in 11 groups (59 rows, separators between the groups)
    // after whatever the combo holds; each mode entry carries its blend id 0..47 as
    // user-role data, so a mode is found by its id, never by its row. Selects nothing and
    // connects nothing; a null combo is left alone. Also used by the selective painter.
    static void FillLayerEffectComboBox(GUI::CComboBox* combo);

    // Builds the control page of one operator definition, appends it to the page stack
    // and its control record to the parameter sets (same index). Times each control kind
    // into `times` when given (the reader has counted the controls).
    void AddOperatorPage(const SPPOperatorDefinition& op, SPPReadTimes* times = nullptr);
    QStackedWidget* PageStack() const { return m_pStackedWidget; }
    const std::vector<SParameterSet>& ParameterSets() const { return m_vParameterSets; }
    // Every radius slider of the pages, for a range update after the calculation quality
    // changed.
    QList<HDRSlider*> RadiusSliders() const;
    // Applies the current calculation quality to every radius slider.
    void UpdateRadiusRange();

    // ---- Around saving the result (hdrpostprocessingdockwidget_save.cpp) -----------------
    // Placeholders until the dock's side panels (point of interest, optimiser) arrive: the
    // point of interest's on switch and its remove-on-save button are plain flags here,
    // and each call below is recorded in the placeholder log (gui/placeholdercalls.h).
    bool IsPOIActive() const { return m_bPOIActive; }
    bool IsPOIRemovedOnSave() const { return m_bPOIRemovedOnSave; }
    // What the panel's on switch and remove-on-save button will set.
    void SetPOISwitches(bool active, bool removedOnSave);
    // Appends the optimiser's current deviations to its learned trends; for now only
    // recorded.
    void OptimizerDataToSettings();
    // Switches the point of interest off for the saved picture; with rerun the chain runs
    // again (updateCurrentPostProcessing).
    void PreparePOIforSaveImage(bool rerun);
    // Switches it back on after the save; with rerun the chain runs again.
    void RecoverPOIforSaveImage(bool rerun);

signals:
    // Asks the main window to run the current chain again.
    void updateCurrentPostProcessing();

public slots:
    // Locks or unlocks the radar magnifier.
    void OnRadarLock();

    // Control slots of the operator pages.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void geometryButtonPressed();
    void sliderButtonPressed();
    void textureButtonPressed();
    void layermodeTypBrowserButtonClicked();

private:
    QStackedWidget* m_pStackedWidget = nullptr;
    std::vector<SParameterSet> m_vParameterSets;
    int m_iOptimizeResets = 0;
    QString m_sUserPath;
    QString m_sRadarTooltipKeys;
    // The point of interest on or off around a save, recorded under the caller's name.
    void SwitchPOIForSave(bool on, bool rerun);

    bool m_bPOIActive = false;
    bool m_bPOIRemovedOnSave = false;
};

// The post-processing dock; null until it is created.
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
