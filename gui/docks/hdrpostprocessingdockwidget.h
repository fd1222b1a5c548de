// The post-processing dock (work step 4): the catalogue of effect operators read from the
// operator definitions, one control page per operator, the chain of the current preset
// and the side panels. It registers itself as g_pHDRPostProcessingDockWidget before any
// panel is built. GUI thread only.
//
// Source files, by concern:
//   hdrpostprocessingdockwidget.cpp            frame: construction, definitions
//   hdrpostprocessingdockwidget_project.cpp    project keys: encodings, general keys, load steps
//   hdrpostprocessingdockwidget_projectassistants.cpp  the assistant panels' project keys
//   hdrpostprocessingdockwidget_projectexport.cpp      export, stencil and painter keys
//   hdrpostprocessingdockwidget_panels.cpp     side panels and the dock's shared services
//   hdrpostprocessingdockwidget_catalogue.cpp  catalogue lists, filters and headers
//   hdrpostprocessingdockwidget_pages.cpp      operator control pages
//   hdrpostprocessingdockwidget_blend.cpp      layer blend modes
//   hdrpostprocessingdockwidget_editmode.cpp   mode buttons and the chain group
//   hdrpostprocessingdockwidget_source.cpp     copy to source, texture, radius, panorama
//   hdrpostprocessingdockwidget_optimizer.cpp  optimiser panel and its learned trends
//   hdrpostprocessingdockwidget_assistants.cpp the assistant panels' run snapshot
//   hdrpostprocessingdockwidget_filmtype.cpp   film-type panel and its table
//   hdrpostprocessingdockwidget_colortones.cpp colour toning panel
//   hdrpostprocessingdockwidget_grain.cpp      film grain panel
//   hdrpostprocessingdockwidget_greyscale.cpp  grey conversion panel
//   hdrpostprocessingdockwidget_structure.cpp  structure assistant panel
//   hdrpostprocessingdockwidget_lightmode.cpp  tone-mapping light modes panel
//   hdrpostprocessingdockwidget_colorspace.cpp smart colour space panel
//   hdrpostprocessingdockwidget_radar.cpp      magnifier and the compare-window hand-over
//   hdrpostprocessingdockwidget_poi.cpp        point of interest (_save.cpp: around saving)
//   hdrpostprocessingdockwidget_painters.cpp   selective painter and stencil launchers
//   hdrpostprocessingdockwidget_info.cpp       information panel
//   hdrpostprocessingdockwidget_webanim.cpp    web animation and video panel
//   hdrpostprocessingdockwidget_vrml.cpp       VRML panel, host export buttons, writers
#pragma once

#include "gui/kit/coalescedcall.h"
#include "gui/kit/hdrdockwidget.h"
#include "model/filmtypetable.h"
#include "model/operatortypes.h"
#include "model/ppoperatordefinitions.h"
#include "model/postprocessing.h"
#include "model/project.h"
#include "model/stencildata.h"

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPointF>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <cstdint>
#include <functional>
#include <vector>

#include "gui/windows/variantbrowser.h"

class CExposureSeries;
class CPostProcessing;
class ISRCompareHost;
struct RZ_SRCOMPARE_DATA;
struct SSePa_Data;
class HDROperatorDockWidget;
class HDRCollapsible;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class QAbstractItemModel;
class QAction;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDomDocument;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSettings;
class QStackedWidget;
class _QListWidget;

namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
}  // namespace GUI

// The stencil painter's list of stencils as the project keys read and write it.
class IStencilStore
{
public:
    virtual ~IStencilStore() = default;
    virtual unsigned GetNumStencils() const = 0;
    virtual SStencilData GetStencilData(unsigned index) const = 0;
    // Makes slot index valid; indexes from the capacity on are ignored.
    virtual void SetStencilData(unsigned index, const SStencilData& data) = 0;
    // Empties every slot and resets the painter's tool settings.
    virtual void Clear() = 0;
};

// What the dock asks of the program around it. Every operation has a harmless default:
// until add-on packages exist no add-on slot is valid.
class IPostProcessingDockHost
{
public:
    virtual ~IPostProcessingDockHost() = default;
    // Operator file name of add-on slot i (0..127), empty when the slot has none.
    virtual QString AddonXmlName(int /*slot*/) const { return QString(); }
    // Whether add-on slot i is valid.
    virtual bool AddonIsValid(int /*slot*/) const { return false; }
    // The per-user folder, ending in a separator.
    virtual QString UserFolder() const { return QString(); }
    // Whether confirmation questions are asked ("Sicherheitsabfragen immer anzeigen").
    virtual bool SecurityQuestions() const;
    // Asks a yes/no question (HDRMessageBox, "Ja" and "Nein"); true for "Ja".
    virtual bool Ask(QWidget* parent, const QString& title, const QString& text);
    // Repaints the central image view at once.
    virtual void RepaintView() {}
    // Processes pending events once.
    virtual void ProcessEvents();
    // The options' preview mode, and a toggle of the central view's preview-mode button.
    virtual bool PreviewMode() const;
    virtual void TogglePreviewMode();
    // Flags the work as changed in the main window: save action on, change counter up,
    // undo timeline unselected above 2, title refreshed.
    virtual void MarkChanged() {}
    // Adds one to a usage counter.
    virtual void CountStatistic(const QString& counter);
    // Text shown over the central view.
    virtual void SetDisplayText(const QString& /*text*/) {}
    // The clock of the slider animation, in milliseconds.
    virtual double Now() const;
    // Opens the geometry painter modally on the picker; false when it was closed under
    // program control. Until the painter exists: logged, false.
    virtual bool EditGeometry(HDRPositionPicker* picker, const QString& title);
    // Runs the gradient-preset picker modally: the chosen preset 0..55, negative without a
    // choice. Until the picker exists: logged, -1.
    virtual int ChooseGradientPreset();

    // ---- Around the side panels (the main window's workflow) --------------------------
    // Sets an undo point.
    virtual void SetUndo() {}
    // The current result picture (16-bit RGB) with its size, or null.
    virtual const unsigned short* ResultBuffer(int* width, int* height) const;
    // The exposure series, or null.
    virtual CExposureSeries* ExposureSeries() const { return nullptr; }
    // Copies the fusion dock's settings into the series.
    virtual void PrepareExposureSeries() {}
    // Fuses again (redraw: also the exposure view).
    virtual void UpdateHDRForced(bool /*redraw*/) {}
    // The central view's zoom and scroll position.
    virtual void RememberImagePosition() {}
    virtual void RecoverImagePosition() {}
    // The fusion dock, or null.
    virtual HDROperatorDockWidget* FusionDock() const { return nullptr; }
    // The presets dock's tile previews.
    virtual void StopAllPreviews() {}
    virtual void CreateAllPreviews(bool /*selectedOnly*/) {}
    virtual bool PresetsDockVisible() const { return false; }
    // Whether the main window shows the post-processing stage.
    virtual bool PostProcessingView() const { return false; }
    // Runs the texture picker for a slider: the chosen value, negative when cancelled.
    // Until the picker exists: -1.
    virtual int ChooseTexture(const HDRSlider* /*slider*/) { return -1; }
    // The variant browser, or null while there is none.
    virtual IVariantBrowser* VariantBrowser() { return nullptr; }
    // An information box with the single button "Ok". The default prints it.
    virtual void ShowInformation(QWidget* parent, const QString& title, const QString& text);

    // ---- What the whole-image assistant panels hand on ----------------------------------
    // Every preset of the presets dock takes the film type, the grey conversion (hue and
    // strength) and the structure data (type, smoothing, four class values, display switch,
    // four class colours).
    virtual void SetAllFilmTypes(int /*row*/) {}
    virtual void SetAllGreyScale(float /*hue*/, float /*strength*/) {}
    virtual void SetAllStructureData(int /*type*/, float /*smoothing*/, float /*v1*/, float /*v2*/,
                                     float /*v3*/, float /*v4*/, bool /*display*/, int /*c1*/,
                                     int /*c2*/, int /*c3*/, int /*c4*/) {}
    // The options window's "SCA (Smart Colorspace Adaption) verwenden" and
    // "Supersampling (erhöhte Berechnungszeit)" boxes, set without their handlers.
    virtual void SetLuminanceAutoMode(bool /*automatic*/, bool /*perPixel*/) {}
    // ---- Finishing panels: magnifier, point of interest, painters, exports -------------
    // The fused picture and the post-processing output with their sizes, or null.
    virtual ISRCompareHost* CompareSource() { return nullptr; }
    // Runs the compare window modally on the record: 0 accepted, 1 rejected, 2 closed by
    // the program; -1 without a window.
    virtual int ShowCompareWindow(const RZ_SRCOMPARE_DATA& /*data*/) { return -1; }
    // Whether the mouse pointer is over the central view's picture.
    virtual bool MouseOverView() const { return false; }
    // Scrolls the central view so that the relative picture point is centred.
    virtual void MoveViewTo(float /*x*/, float /*y*/) {}
    // The options' "bei Aktivierung automatisch volle Auflösung aktivieren".
    virtual bool AutoFullSizeForPOI() const { return false; }
    // The options' automatic undo point before the stencil window (stencil) or the
    // selective painter.
    virtual bool AutoUndoBeforePainter(bool /*stencil*/) const { return false; }
    // The selective painter: whether it exists, and its modal run (false: closed by the
    // program). The stencil window's modal run on a picture (false: closed by the program
    // or no window).
    virtual bool HasSelectivePainter() const { return false; }
    virtual bool ShowSelectivePainter() { return false; }
    // The selective painter's engine record that the painter's pass reads; null without a
    // painter.
    virtual const SSePa_Data* SelectivePainterData() const { return nullptr; }
    virtual bool ShowStencilPainter(unsigned short* /*picture*/, int /*width*/, int /*height*/)
    {
        return false;
    }
    // Empties the stencil window (stencil) or the selective painter.
    virtual void ClearPainter(bool /*stencil*/) {}
    // The stencil painter's list for the project keys, or null without a painter.
    virtual IStencilStore* StencilStore() { return nullptr; }
    // The writers of the web animation, the video and the VRML scene, the send-back to a
    // plug-in host and closing the main window. Until the writers exist the defaults
    // print that they were skipped.
    virtual void CalcWebAnim(bool flag, int frames, int quality, int width, int camera, int light,
                             int rotation, int anaglyph, const QString& author, const QString& title);
    virtual void CalcVideoAnim(bool flag, int frames, int quality, int width, int camera, int light,
                               int rotation, int anaglyph, const QString& author, const QString& title);
    virtual void ExportVrml(float quality, float width, float height, int type, bool edges,
                            float walls);
    virtual void SendToImportApplication();
    virtual void Exit() {}
};

// The magnifier's label: a QLabel that reports mouse presses.
class _QRadarLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject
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

    // Catalogue type switches: entry 0 switches every type on, 1..8 are the switches of
    // types 1..8 (8: panorama operators only), 9 switches every type off.
    static constexpr int kFilterAll = 0;
    static constexpr int kFilterPanorama = 8;
    static constexpr int kFilterNone = 9;
    static constexpr int kFilterButtons = 10;
    // Add-on slots searched for operator files.
    static constexpr int kAddonSlots = 128;
    // The optimiser's kinds and the structure assistant's types.
    static constexpr int kOptimizerKinds = 5;
    static constexpr int kStructureTypes = 11;

    // The side panels of the column that the mode layouts show and hide (besides the
    // catalogue groups and the chain group).
    enum EPanel {
        ePANEL_RADAR = 0,      // "Lupe"
        ePANEL_POI,            // "Point of Interest"
        ePANEL_FUSIONPROFILE,  // "Focus-Fusions Profile"
        ePANEL_ALGORITHM,      // "Nevko Algorithmen"
        ePANEL_EXPERTINFO,     // "Informations-Assistent"
        ePANEL_SCA,            // "intelligenter Farbraum (SCA)"
        ePANEL_GREY,           // "Grauwandlung"
        ePANEL_FILMTYPE,       // "Filmtyp"
        ePANEL_LIGHT,          // "Lichtwirkung"
        ePANEL_STRUCTURE,      // "Struktur-Assistent"
        ePANEL_OPTIMIZER,      // "Optimierungs-Assistent"
        ePANEL_COLORTONES,     // "Farbtonungen"
        ePANEL_GRAIN,          // "Filmkorn"
        ePANEL_SELECTIVE,      // "lokale Anpassungen"
        ePANEL_STENCIL,        // "Kratzer/Sensorverunreinigungen"
        ePANEL_WEBANIM,        // "Web-Animationen"
        ePANEL_VRML,           // "VRML Export"
        ePANEL_COUNT
    };
    // Width of every panel of the column.
    static constexpr int kPanelWidth = 285;
    // The four export buttons of the title bar.
    enum EExportButton { eEXPORT_LR = 0, eEXPORT_PS, eEXPORT_PSE, eEXPORT_CANCEL, eEXPORT_COUNT };

    // The item tints of the operator types 0..7 and of the panorama filter (8).
    static const QColor s_PPOperatorColors[9];

    // Builds the complete dock: panels, the catalogue from ":/operators/PPOperators.xml" and
    // the add-on operator files, the catalogue lists; prints the time of every step. The
    // parent (the main window) receives the highlight requests. A null host means no
    // add-ons.
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags(),
                                IPostProcessingDockHost* host = nullptr);
    ~HDRPostProcessingDockWidget() override;

    // The dock's help text.
    void GetInfoText(QString& text) override;

    // Project keys under "PostProcessingDock/": group states, category filters, panorama
    // and radius display, the assistants, the exports, the stencils and the painters'
    // switches. Loading restores the panels in a fixed order of steps without running
    // their handlers (only the category filter clicks run theirs); the data folder is not
    // used.
    void SaveProject(QSettings& settings, const QString& dataPath) const override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;
    // Called with each loading step's name before the step runs (empty: none).
    void SetProjectStepObserver(std::function<void(const QString&)> observer)
    {
        m_ProjectStepObserver = std::move(observer);
    }
    // The names of the loading steps, in their order.
    static QStringList ProjectStepNames();

    // Stores the user folder (with its trailing separator).
    void SetInitialUserPath(const QString& path);
    const QString& InitialUserPath() const { return m_sUserPath; }

    // Open or closed state of the collapsible panels from and to "collapsibles.ini".
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();

    // ---- Finishing panels (magnifier, point of interest, painters, information, exports) --
    // Magnifier (hdrpostprocessingdockwidget_radar.cpp). The tooltip names the key of the
    // lock shortcut (portable text).
    void UpdateRadarTooltip(const QString& keys);
    const QString& RadarTooltipKeys() const { return m_sRadarTooltipKeys; }
    // A new relative point from the central view (negative: none, only repaint); scaled
    // by the engine's reduction factor and clamped, unless locked.
    void UpdateRadarLabel(float x, float y);
    void SetRadarPosition(float x, float y);
    // Point (0.5, 0.5), split view, unlocked; no repaint.
    void ResetRadarLabel();
    // The empty magnifier.
    void ClearRadarLabel();
    void RadarLabelClicked();
    void radarTypIndexChanged();
    void RadarWindowButtonClicked();
    int RadarView() const { return m_iRadarView; }
    bool IsRadarLocked() const { return m_bRadarLock; }
    QPointF RadarPoint() const { return QPointF(m_fRadarX, m_fRadarY); }
    QPointF RadarLastRequest() const { return QPointF(m_fRadarLastX, m_fRadarLastY); }
    _QRadarLabel* RadarLabel() const { return m_pRadarLabel; }
    QPushButton* RadarWindowButton() const { return m_pRadarWindowButton; }
    // Magnifier size in pixels.
    static constexpr int kRadarWidth = 262;
    static constexpr int kRadarHeight = 196;

    // Point of interest (hdrpostprocessingdockwidget_poi.cpp).
    void UpdatePOIArea();
    void ResetPOIArea();
    void POIButtonClicked();
    void POISliderChanged();
    void POIPositionChanged();
    void POIResetButtonClicked();
    // Redraws the point-of-interest picker (after a full run).
    void RefreshPOIPicker();
    QPushButton* POIActivateButton() const { return m_pPOIActivateButton; }
    QPushButton* POIResetButton() const { return m_pPOIResetButton; }
    QPushButton* POIRemoveOnSaveButton() const { return m_pPOIOnSaveButton; }
    HDRSlider* POISizeSlider() const { return m_pPOISizeSlider; }
    HDRPositionPicker* POIPicker() const { return m_pPOIPicker; }

    // Painter launchers (hdrpostprocessingdockwidget_painters.cpp).
    void SetSelectiveCalcModefromButton();
    void SetStencilActiveModefromButton();
    void ResetSelectivePainterArea();
    void selectivePainterActiveButtonClicked();
    void stencilActiveButtonClicked();
    void selectivePainterOpenButtonClicked();
    void stencilOpenButtonClicked();
    QPushButton* SelectiveOptimizeButton() const { return m_pSelectiveOptimizeButton; }
    QPushButton* SelectiveOpenButton() const { return m_pSelectiveOpenButton; }
    QPushButton* SelectiveActiveButton() const { return m_pSelectiveActiveButton; }
    QPushButton* StencilOpenButton() const { return m_pStencilOpenButton; }
    QPushButton* StencilActiveButton() const { return m_pStencilActiveButton; }

    // Information panel (hdrpostprocessingdockwidget_info.cpp).
    enum EInfoLine { eINFO_FILMTYPE = 0, eINFO_OPTIMIZER, eINFO_COLORTONES, eINFO_GRAINANALOG,
                     eINFO_GRAINFRACTAL, eINFO_NONE, eINFO_COUNT };
    // What the information panel reads of the assistants: whether each is active, and the
    // control its clear button clicks (null: none).
    struct SInfoAssistants {
        bool active[eINFO_NONE] = {};
        QAbstractButton* clear[eINFO_NONE] = {};
    };
    // Replaces where the assistants' states come from (null: the dock's own panels).
    void SetInfoAssistantSource(std::function<SInfoAssistants()> source) { m_InfoSource = std::move(source); }
    void infoAreaClearButtonClicked();
    QWidget* InfoLine(EInfoLine line) const { return m_pInfoLines[line]; }
    QPushButton* InfoJumpButton(EInfoLine line) const { return m_pInfoJumpButtons[line]; }
    QPushButton* InfoClearButton(EInfoLine line) const { return m_pInfoClearButtons[line]; }

    // Web animation and video (hdrpostprocessingdockwidget_webanim.cpp).
    enum ECameraButton { eCAM_OFF = 0, eCAM_LR, eCAM_UD, eCAM_Z, eCAM_COUNT };
    enum ELightButton { eLIGHT_OFF = 0, eLIGHT_LR, eLIGHT_UD, eLIGHT_Z, eLIGHT_SHADOW, eLIGHT_COUNT };
    enum ERotationButton { eROT_OFF = 0, eROT_X, eROT_Y, eROT_Z, eROT_PERSPECTIVE, eROT_COUNT };
    enum EAnaglyphButton { eANA_RC = 0, eANA_RB, eANA_RG, eANA_COUNT };
    void SetWebAnimDetailsByButtonsState();
    void webAnimDetailsButtonClicked();
    void webAnimResetButtonClicked();
    void webAnimFocusButtonClicked();
    void webAnimLightButtonClicked();
    void webAnim3DButtonClicked();
    void webAnimAnaglyphButtonClicked();
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    GUI::CLineEdit* WebAnimTitle() const { return m_pWebAnimTitle; }
    GUI::CLineEdit* WebAnimAuthor() const { return m_pWebAnimAuthor; }
    QPushButton* WebAnimDetailsButton() const { return m_pWebAnimDetailsButton; }
    QPushButton* WebAnimResetButton() const { return m_pWebAnimResetButton; }
    QDoubleSpinBox* WebAnimFrames() const { return m_pWebAnimFrames; }
    QDoubleSpinBox* WebAnimWidth() const { return m_pWebAnimWidth; }
    QPushButton* WebAnimCameraButton(int i) const { return m_pWebAnimCamera[i]; }
    QPushButton* WebAnimLightButton(int i) const { return m_pWebAnimLight[i]; }
    QPushButton* WebAnimRotationButton(int i) const { return m_pWebAnimRotation[i]; }
    QPushButton* WebAnimAnaglyphButton(int i) const { return m_pWebAnimAnaglyph[i]; }
    GUI::CComboBox* WebAnimReliefCombo() const { return m_pWebAnimRelief; }
    HDRSlider* WebAnimQualitySlider() const { return m_pWebAnimQuality; }
    QPushButton* WebAnimSaveButton() const { return m_pWebAnimSaveButton; }
    QPushButton* WebAnimVideoButton() const { return m_pWebAnimVideoButton; }

    // VRML export (hdrpostprocessingdockwidget_vrml.cpp).
    void vrmlResetButtonClicked();
    void vrmlExportButtonClicked();
    GUI::CComboBox* VrmlTypeCombo() const { return m_pVrmlType; }
    QDoubleSpinBox* VrmlWidth() const { return m_pVrmlWidth; }
    QDoubleSpinBox* VrmlHeight() const { return m_pVrmlHeight; }
    QDoubleSpinBox* VrmlWalls() const { return m_pVrmlWalls; }
    QCheckBox* VrmlEdgeProtection() const { return m_pVrmlEdges; }
    HDRSlider* VrmlQualitySlider() const { return m_pVrmlQuality; }
    QPushButton* VrmlResetButton() const { return m_pVrmlResetButton; }
    QPushButton* VrmlSaveButton() const { return m_pVrmlSaveButton; }

    // Host export buttons (hdrpostprocessingdockwidget_vrml.cpp; built in _panels.cpp).
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

    // The finishing panels' part of a run snapshot. GUI thread.
    void FillFinishingPanelSettings(SPostProcessingPanels& panels) const;

    // ---- Optimiser (hdrpostprocessingdockwidget_optimizer.cpp) ----------------------------
    // Forgets every trend: deletes "optimizer.ini", sets the user and learned trends to 0,
    // returns the sliders to their automatic values and the opacity to 100 %; recomputes
    // in the post-processing view.
    void OptimizeReset();
    // A new automatic value of a kind (EOptimizerKind): the slider shows it plus the
    // user trend, its groove marks both. Nothing before the panel exists.
    void SetOptimizeSliderValueF(int kind, float value);
    void SetOptimizeDenoiseSliderValueF(float value);
    void SetOptimizeGammaSliderValueF(float value);
    void SetOptimizeContrastSliderValueF(float value);
    void SetOptimizeColorSliderValueF(float value);
    void SetOptimizeSharpenSliderValueF(float value);
    // Groove stops for the automatic value a and the slider value v (both 0..1).
    static QString CalcOptimizeSliderStylesheet(float a, float v);
    bool IsOptimizerPass1Active() const;
    bool IsOptimizerPass2Active() const;
    void SetupOptimizeSlidersByButtons();
    void EnableOptimizerResetButton();
    void SetAllOptimizerButtonsActive();
    void SetAllOptimizerButtonsInActive();
    void RememberOptimizerForBatchProcessing();
    void RecoverOptimizerForBatchProcessing();
    // The learned trend of one kind (its group name) from "optimizer.ini".
    float GetSingleTrendFromSettings(const QString& kind) const;
    // The optimiser's part of a run snapshot: switches, user trends, opacity and type.
    // GUI thread.
    void FillOptimizerPanelSettings(SPostProcessingPanels& panels) const;
    QPushButton* OptimizerSwitch(int kind) const { return m_pOptimizeButtons[kind]; }
    HDRSlider* OptimizerSlider(int kind) const { return m_pOptimizeSliders[kind]; }
    HDRSlider* OptimizerOpacitySlider() const { return m_pOptimizeOpacitySlider; }
    GUI::CComboBox* OptimizerTypeCombo() const { return m_pOptimizeTypComboBox; }
    QPushButton* OptimizerResetButton() const { return m_pOptimizeResetButton; }
    QPushButton* OptimizerAllOnButton() const { return m_pOptimizeAllActiveButton; }
    QPushButton* OptimizerAllOffButton() const { return m_pOptimizeAllInActiveButton; }
    QPushButton* OptimizerBrowserButton() const { return m_pOptimizeTypBrowserButton; }
    void SetOptimizerUserTrend(int kind, float u) { m_fOptimizeUserTrend[kind] = u; }

    // Appends the 48 layer blend modes in 11 groups (59 rows, separators between the groups)
    // after whatever the combo holds; each mode entry carries its blend id 0..47 as
    // user-role data, so a mode is found by its id, never by its row. Selects nothing and
    // connects nothing; a null combo is left alone. Also used by the selective painter.
    static void FillLayerEffectComboBox(GUI::CComboBox* combo);

    // ---- Catalogue ------------------------------------------------------------------------
    // Reads one parsed operator definitions document into the catalogue: per accepted
    // operator whose kernel is new, a list item, a template and a control page, all at one
    // catalogue index. Prints the reader's step times.
    void AddToStackedWidgetFromDoc(const QDomDocument& document);
    // Appends the control page of one operator definition at the next catalogue index and
    // flags the texture slots its texture sliders need. The page's widgets are built when
    // the page is first needed (ParameterSet, Page), with the texts translated now and
    // the dock-wide state (preset, radius range, geometry clipboard) it would have had;
    // until then the page stack holds an empty placeholder at its index. The time of this
    // step goes to the base step of `times` when given.
    void AddOperatorPage(const SPPOperatorDefinition& op, SPPReadTimes* times = nullptr);
    // The page stack: page index = catalogue index. While it is shown every page is
    // built, so that its size is that of the largest page.
    QStackedWidget* PageStack() const { return m_pStackedWidget; }
    int PageCount() const { return int(m_vPageSources.size()); }
    // The control record and the group box of page p (0 <= p < PageCount()), built first
    // when needed.
    const SParameterSet& ParameterSet(int page);
    QGroupBox* Page(int page);
    bool IsPageBuilt(int page) const { return m_vPageSources[size_t(page)].page != nullptr; }
    const QVector<SOperator>& Catalogue() const { return m_vOperators; }
    const QVarLengthArray<QListWidgetItem*, 256>& CatalogueItems() const { return m_vListItems; }
    const QStringList& LoadedKernels() const { return m_LoadedKernels; }
    const QStringList& TypeList() const { return m_TypeList; }
    const QMap<QString, QList<QListWidgetItem*>>& TypeMap() const { return m_TypeMap; }
    // Catalogue index of the first item with this effect id; 0 when none has it.
    int FindOperatorListItemIdx(uint id) const;
    // The catalogue item of that index.
    QListWidgetItem* FindOperatorListItem(uint id) const;
    // FindOperatorListItemIdx of the effect id of the chain list's item at row (which must
    // exist).
    int FindOperatorListItemIdxByRow(unsigned row) const;
    // Whether the catalogue holds the kernel.
    bool IsKernelInWidgetList(const QString& kernel) const;
    // Every radius slider of the pages (builds every page).
    QList<HDRSlider*> RadiusSliders();
    // Applies the current calculation quality to every radius slider; a page built later
    // goes through the same range updates.
    void UpdateRadiusRange();

    // ---- Catalogue lists (hdrpostprocessingdockwidget_catalogue.cpp) -----------------------
    void InitializeTonemappingPostprocessList(QWidget* mainWindow);
    void AddEffectsToListWidgets();
    // Titles of the three groups with their counts; the chain list's height.
    void updateListHeader();
    // true when a, lower-cased, sorts before b, lower-cased (UTF-16 code units).
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    HDRCollapsible* TonemappingGroup() const { return m_pTonemappingGroupBox; }
    HDRCollapsible* PostProcessGroup() const { return m_pPostProcessGroupBox; }
    HDRTonemappingListWidget* TonemappingList() const { return m_pTonemappingListWidget; }
    HDRPostProcessListWidget* PostProcessList() const { return m_pPostProcessListWidget; }
    GUI::CLineEdit* SearchField() const { return m_pSearchLineEdit; }
    QPushButton* FilterButton(int i) const { return m_pFilterButtons[i]; }
    QPushButton* ImportanceButton(int level) const { return m_pImportanceButtons[level]; }
    QPushButton* TMImportanceButton(int level) const { return m_pTMImportanceButtons[level]; }
    // Clicks the all-on type switch: types 1..7 on, the list filtered anew.
    void ResetAllFilterButtons();

    // ---- Editing mode and chain group (hdrpostprocessingdockwidget_editmode.cpp) -----------
    void InitializeEditingMode();
    void InitializeFilterStack(QWidget* mainWindow);
    QPushButton* FinishModeButton() const { return m_pModeFinishButton; }
    QPushButton* ExpertModeButton() const { return m_pModeExpertButton; }
    QGroupBox* ChainGroup() const { return m_pChainGroupBox; }
    _QListWidget* ChainList() const { return m_pChainListWidget; }
    QPushButton* ChainButton(int i) const { return m_pChainButtons[i]; }
    QPushButton* RadiusDisplayButton() const { return m_pRadiusDisplayButton; }
    QPushButton* CopyToOriginalButton() const { return m_pCopyToOriginalButton; }
    QCheckBox* PanoramaCheckBox() const { return m_pPanoramaCheckBox; }

    // ---- Side panels and shared services (hdrpostprocessingdockwidget_panels.cpp) ----------
    // Reads the learned trends of the optimiser's kinds.
    void OptimizerAllTrendsFromSettings();
    void InitializeExportArea();
    void InitializeRadarLabel();
    QWidget* InsertSeparator();
    void InitializePointOfInterestArea();
    void InitializeFusionProfileArea();
    void InitializeHDRAlgorithmArea();
    void InitializeExpertInfoArea();
    void InitializeSCAArea();
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeGrainEngine();
    void InitializeSelectivePainter();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    void InitializeVRMLExportArea();
    void RecalcExpertInfoArea();
    void SetDynamicStyleSheets();
    // Shows or hides the dock's panels for the layout of the checked mode button.
    void SetupDockWidgetByMode();
    // Lets the dock's content widget adjust its size.
    void Resize();
    // Without a current preset nothing; else sets its changed flag (changed) and panel-
    // changed flag (panelChanged) and asks the main window to rerun it.
    void UpdatePostProcessing(bool changed, bool panelChanged);
    // The preset the chain editor works on (not owned), none at first.
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    void SetCurrentPostProcessingPointer(CPostProcessing* preset) { m_pCurrentPostProcessing = preset; }
    // The program around the dock; null returns to the harmless defaults (the owner's host
    // goes before the dock does).
    void SetHost(IPostProcessingDockHost* host) { m_pHost = host ? host : &m_DefaultHost; }
    const float* GeometryClipboard() const { return m_fGeometryClipboard; }
    // Geometry set of a gradient preset 0..55 (8 values).
    static const float s_GradientPresets[56][8];
    float OptimizerValue(int kind) const { return m_fOptimizeValue[kind]; }
    float OptimizerUserTrend(int kind) const { return m_fOptimizeUserTrend[kind]; }
    float OptimizerLearnedTrend(int kind) const { return m_fOptimizeTrend[kind]; }
    // ---- Fusion mirrors and variant launchers (hdrpostprocessingdockwidget_fusion.cpp) ----
    // Refills the profile combo from the fusion dock's: placeholder, separator, profiles.
    void FillFusionProfileComboBox();
    // Shows the profile panel when the combo holds a profile.
    void FusionProfileSetVisibility();
    void FusionProfileComboBoxSetToIndexZero();
    // The fusion dock's changes: its fusion mode (integral: the metric row shows), its
    // metric entry and its profile entry (both set with this dock's signals blocked).
    void MirrorFusionMode(bool integral);
    void MirrorFusionMetric(int entry);
    void MirrorProfileIndex(int index);
    GUI::CComboBox* AlgorithmCombo() const { return m_pHDRAlgorithmComboBox; }
    GUI::CComboBox* MetricCombo() const { return m_pFusionMetricComboBox; }
    GUI::CComboBox* ProfileCombo() const { return m_pFusionProfileComboBox; }
    QPushButton* AlgorithmBrowserButton() const { return m_pHDRAlgorithmBrowserButton; }
    QPushButton* MetricBrowserButton() const { return m_pFusionMetricBrowserButton; }
    QPushButton* ProfileBrowserButton() const { return m_pFusionProfileBrowserButton; }
    // One choice a launcher walks through (see RunVariantLauncher).
    struct SVariantChoice {
        int count = 0;    // entries
        int current = 0;  // the entry in effect
        bool fusion = false;  // logs its amount and restarts the preset previews at the end
        bool logCreateTime = false;
        std::function<void()> prepare;         // after the switch to preview size
        std::function<bool(int)> hasVariant;  // null: every entry
        std::function<QString(int)> name;
        std::function<void(int)> applyVariant;  // before the entry's picture is taken
        std::function<void(int)> applyChosen;   // the picked entry, or the one in effect
        std::function<void()> recompute;        // when the preview size was not switched back
    };
    // Computes the picture for every entry of the choice at preview size, shows them in
    // the variant browser and applies the entry picked (or the one in effect again). The
    // browser's answer; -2 (closed by the program) restores nothing. A cancel request of
    // the engine after a variant stops the walk and ends as without a pick. The 8-bit
    // variant pictures are freed on every way out. Nothing without a browser (-3).
    int RunVariantLauncher(const SVariantChoice& choice);
    // A choice over the entries of a combo: every entry with a text (separators have none)
    // gets a variant named by its text; the creation time is logged.
    static SVariantChoice ComboVariantChoice(GUI::CComboBox* combo);
    // The container of a side panel.
    QWidget* Panel(EPanel panel) const { return m_pPanels[panel]; }
    HDRCollapsible* RadarGroup() const { return m_pRadarGroup; }
    QPushButton* ExportButton(EExportButton button) const { return m_pExportButtons[button]; }
    // Checks the finishing button, unchecks the expert button and lays the dock out.
    void finishModeButtonClicked();
    // Keeps the optimiser's two summary buttons in step with its five switches.
    void SetAllActiveInactiveButtonState();
    float StructureValue(int type, int i) const { return m_fStructureValues[type][i]; }

    // ---- Chain editor (hdrpostprocessingdockwidget_editor.cpp) -----------------------------
    // Snapshot of the chain rows' check states, as last recorded.
    const QVarLengthArray<bool, 256>& ActiveStates() const { return m_vActiveStates; }

    // ---- Around saving the result (hdrpostprocessingdockwidget_save.cpp) -----------------
    // Whether the point of interest is on, and whether saving leaves it out.
    bool IsPOIActive() const;
    bool IsPOIRemovedOnSave() const;
    // Appends the user trend of every optimiser kind that is on to "optimizer.ini" and
    // reads the learned trends again (the user trends stay).
    void OptimizerDataToSettings();
    // Switches the point of interest off for the saved picture; with rerun the preset
    // runs again.
    void PreparePOIforSaveImage(bool rerun);
    // Switches it back on after the save; with rerun the preset runs again.
    void RecoverPOIforSaveImage(bool rerun);

    // ---- Whole-image assistant panels: film type, colour toning, grain, grey conversion,
    // structure assistant, light modes, colour space (one file each, see the top) ----------
    // The film-type table file the dock reads when it is built; empty: the program's
    // (CFilmTypeTable::DefaultPath()). For tests.
    static void SetFilmTypeTablePath(const QString& path);
    // These panels' part of a run snapshot (GUI thread).
    void FillAssistantPanelSettings(SPostProcessingPanels& panels) const;
    // Film type.
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();
    const CFilmTypeTable& FilmTypeTable() const { return m_FilmTypeTable; }
    // The row index of the selection (0: none, also for a separator or an empty box) and
    // the selection box's index (the information panel's "not the first entry").
    int FilmTypeRow() const;
    int FilmTypeSelectionIndex() const;
    GUI::CComboBox* FilmTypeCombo() const { return m_pFilmTypComboBox; }
    QPushButton* FilmTypeResetButton() const { return m_pFilmTypResetButton; }
    QPushButton* FilmTypeBrowserButton() const { return m_pFilmTypBrowserButton; }
    QPushButton* FilmTypePreButton() const { return m_pFilmTypPreButton; }
    QPushButton* FilmTypePostButton() const { return m_pFilmTypPostButton; }
    HDRSlider* FilmTypeIntensitySlider() const { return m_pFilmTypIntensitySlider; }
    HDRSlider* FilmTypeGrainingSlider() const { return m_pFilmTypGrainingSlider; }
    // Colour toning: type 1..8 (0 none), opacity, saturation, hue angle (0..1 each).
    void UpdateColorTonesArea();
    void SetColorTonesSaturationSliderStylesheet();
    int GetColorTonesMode() const;
    float GetColorTonesIntensity() const;
    float GetColorTonesSaturation() const;
    float GetColorTonesAngle() const;
    // The toning colour of the hue angle (r1, g1, b1) and its complement (r2, g2, b2); a
    // null pointer is skipped.
    void GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2, float* b2) const;
    static void ColorTonesColorsOfAngle(float a, float c1[3], float c2[3]);
    // (r, g, b) raised to s + 0.01 and scaled to unit length; a null pointer is skipped.
    static void SaturateColorTones(float r, float g, float b, float s, float* ro, float* go, float* bo);
    QPushButton* ColorTonesResetButton() const { return m_pColorTonesResetButton; }
    QPushButton* ColorTonesButton(int type) const { return m_pColorTonesButtons[type - 1]; }
    HDRSlider* ColorTonesAngleSlider() const { return m_pColorTonesAngleSlider; }
    HDRSlider* ColorTonesSaturationSlider() const { return m_pColorTonesSaturationSlider; }
    HDRSlider* ColorTonesIntensitySlider() const { return m_pColorTonesIntensitySlider; }
    // Film grain. Each reset puts its grain back to the built state without recomputing.
    void GrainAnalogReset();
    void GrainFraktalReset();
    void GrainAreaUpdate();
    void GrainRecalcImage();
    // The next pattern value after v: seeds the engine's global generator from v and
    // draws from it (the generator keeps its state afterwards).
    static float GrainNextRandomValue(float v);
    // Whether each grain acts on the picture: its reset button is enabled.
    bool IsGrainAnalogActive() const;
    bool IsGrainFraktalActive() const;
    float GrainAnalogRandomValue() const { return m_pGrainAnalogRandomValue; }
    float GrainFraktalRandomValue() const { return m_pGrainFraktalRandomValue; }
    QPushButton* GrainAnalogButton() const { return m_pGrainAnalogButton; }
    QPushButton* GrainAnalogResetButton() const { return m_pGrainAnalogResetButton; }
    QPushButton* GrainAnalogRandomButton() const { return m_pGrainAnalogRandomButton; }
    QPushButton* GrainAnalogFormButton(int shape) const { return m_pGrainAnalogFormButtons[shape]; }
    QPushButton* GrainAnalogMaskButton(int range) const { return m_pGrainAnalogMaskButtons[range]; }
    HDRSlider* GrainAnalogISOSlider() const { return m_pGrainAnalogISOSlider; }
    HDRSlider* GrainAnalogSizeSlider() const { return m_pGrainAnalogSizeSlider; }
    QPushButton* GrainFraktalButton() const { return m_pGrainFraktalButton; }
    QPushButton* GrainFraktalResetButton() const { return m_pGrainFraktalResetButton; }
    QPushButton* GrainFraktalRandomButton() const { return m_pGrainFraktalRandomButton; }
    HDRSlider* GrainFraktalISOSlider() const { return m_pGrainFraktalISOSlider; }
    HDRSlider* GrainFraktalIterationSlider() const { return m_pGrainFraktalIterationSlider; }
    // Grey conversion: hue and strength (0..1).
    void GreyScaleChanged();
    void SetGreyScaleResetEnabled();
    QPushButton* GreyScaleResetButton() const { return m_pGreyScaleResetButton; }
    QPushButton* GreyScaleFilterButton(int i) const { return m_pGreyScaleFilterButtons[i]; }
    HDRSlider* GreyScaleHueSlider() const { return m_pGreyScaleColorSlider; }
    HDRSlider* GreyScaleStrengthSlider() const { return m_pGreyScaleIntensitySlider; }
    // Structure assistant.
    int getStructureType() const;
    void setStructureType(int type);
    void setStructureSliderValues(float smoothing, float v1, float v2, float v3, float v4);
    QPushButton* StructureTypeButton(int type) const { return m_pStructureTypButtons[type]; }
    QPushButton* StructureDisplayButton() const { return m_pStructureDisplayButton; }
    QPushButton* StructureToZeroButton() const { return m_pStructureToZeroButton; }
    QPushButton* StructureToFullButton() const { return m_pStructureToFullButton; }
    HDRSlider* StructureClassSlider(int i) const { return m_pStructureSliders[i]; }
    HDRSlider* StructureSmoothingSlider() const { return m_pStructureSmoothSlider; }
    int StructureClassColor(int i) const { return m_iStructureColors[i]; }
    // Tone-mapping light modes.
    void setTonemappingMultipleModeByButtonState();
    void setTonemappingMultipleButtonStateByMode();
    QPushButton* LightModeButton(int mode) const { return m_pTonemappingMultipleButtons[mode]; }
    HDRSlider* LightModeEdgeProtectSlider() const { return m_pTonemappingEdgeProtectSlider; }
    // Smart colour space.
    void SetSCAByComboBoxIndex();
    GUI::CComboBox* SCAComboBox() const { return m_pSCAComboBox; }
    QPushButton* SCAActiveButton() const { return m_pSCAActiveButton; }

public slots:
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypeTypBrowserButtonClicked();
    void colortonesButtonClicked();
    void ColorTonesChanged();
    void GrainAnalogButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();
    void GrainFraktalResetButtonClicked();
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToFullButtonClicked();
    void structureTypToZeroButtonClicked();
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    void SCAComboBoxClicked(int index);
    void SCAActiveButtonClicked();

signals:
    // Asks the main window to run the current chain again (a direct connection).
    void updateCurrentPostProcessing();

public slots:
    // Locks or unlocks the radar magnifier.
    void OnRadarLock();

    // Catalogue filters.
    void updateFilterList();
    void updateFilterTMList();
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void filterTMImportanceButtonClicked();
    void choosenFilterButtonClicked();

    // Layout of the clicked mode button.
    void modeButtonClicked();
    // The sending list's tooltip becomes the operator's tooltip text.
    void listItemEntered(QListWidgetItem* item);
    // Zero margins of the catalogue's filter-button layout (its group collapsed).
    void removeFilterButtonMargins();

    // Chain editor.
    void SetCurrentPostProcessing(CPostProcessing* preset);
    void selectOperator(int row);
    QListWidgetItem* addNewOperator(QListWidgetItem* item);
    QListWidgetItem* addOperator(QListWidgetItem* item, bool select);
    QListWidgetItem* copyOperator(QListWidgetItem* item);
    void resetOperator(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();
    void clearOperatorList();
    void operatorItemChanged(QListWidgetItem* item);
    void operatorOrderChanged();
    void setOperatorLayerIcon(QListWidgetItem* item, int index);
    void updateAllLayerIcons();

    // Control slots of the operator pages.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void geometryButtonPressed();
    void sliderButtonPressed();
    void textureButtonPressed();
    void layermodeTypBrowserButtonClicked();
    // Fusion mirror panels.
    void HDRAlgorithmComboBoxIndexChanged(int index);
    void hdrFusionMetricComboBoxIndexChanged(int index);
    void fusionProfileComboBoxIndexChanged(int index);
    void HDRAlgorithmBrowserButtonClicked();
    void HDRFusionMetricBrowserButtonClicked();
    void fusionProfileBrowserButtonClicked();
    // Optimiser panel.
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();
    void optimizeOpacitySliderChanged();
    void optimizeTypComboBoxChanged(int index);
    void optimizeTypBrowserButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    // Side-panel slots of the chain group.
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void copyToOriginalClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What a page is built from, and the page once built.
    struct SPageSource {
        SPPOperatorDefinition definition;  // texts translated when the page was added
        QStringList fixedTexts;            // the page's own texts, translated then too
        QWidget* placeholder = nullptr;    // in the page stack until the page is built
        QGroupBox* page = nullptr;
        float radiusQuality = 0.0f;        // calculation quality when the page was added
        int radiusUpdates = 0;             // range updates made before it was added
    };
    // Builds page p's widgets in place of its placeholder and gives them the dock-wide
    // state; nothing when built.
    void BuildPage(int page);
    void BuildAllPages();
    // Shows or hides the page stack; every page is built before it is shown.
    void SetPageStackVisible(bool visible);
    // The picker's 32 geometry sets into the clipboard; every page's paste buttons on.
    void CopyGeometry(const HDRPositionPicker* picker);
    // Prints " <whole ms> ms - <label>" for the time since start.
    static void LogStep(double start, const char* label);
    // Reads the add-on operator files of the valid add-on slots.
    void AddAddonDefinitions();
    // Restores the engine settings the animation changed.
    void EndAnimation(float sampleRate, float exponent);
    // Whether a slider animation runs (a second one is refused).
    bool m_bAnimating = false;
    // Rebuilds the snapshot of the chain rows' check states.
    void RecordActiveStates();
    // Shows the page stack exactly when the chain has rows (expert layout only).
    void UpdatePageStackVisibility();
    // Loads the entry's parameters into page p's controls; true when a radius slider is
    // among them. With defaults, writes the controls' defaults into the entry first.
    bool LoadEntryIntoPage(SOperator& entry, int page, bool defaults);
    // A new chain entry from catalogue template p with one parameter per control of page p.
    SOperator NewEntry(int page);
    // One importance button of a catalogue group: flat, checkable, hidden while the group
    // is collapsed, clicks to the slot.
    struct SImportanceButton {
        const char* icon;
        const char* tooltip;  // translation source
        bool on;
    };
    QPushButton* AddImportanceButton(const SImportanceButton& button, QSize size, QHBoxLayout* row,
                                     HDRCollapsible* group, void (HDRPostProcessingDockWidget::*slot)());
    // Runs work at full size (toFullSize) or preview size and keeps the view's position:
    // the constructor remembers the preview mode and the position, stops the preset
    // previews and switches the size when needed; End switches back (the switch recomputes) and answers true when nothing
    // had to be switched back, so that the caller recomputes; the destructor switches back
    // if End did not and restores the position.
    class CPreviewSizeScope
    {
    public:
        CPreviewSizeScope(IPostProcessingDockHost* host, bool toFullSize);
        ~CPreviewSizeScope();
        bool End();
        // Leaves the size and the position as they are now (the program took over).
        void Dismiss() { m_bEnded = m_bDismissed = true; }

    private:
        IPostProcessingDockHost* m_pHost;
        bool m_bRemembered;
        bool m_bEnded = false;
        bool m_bDismissed = false;
    };
    // Copies the result picture into every normal exposure of its size (full size and
    // preview), recomputes the synthetics and switches them off; the number copied.
    int CopyResultToSeries();
    // A side panel of a later stage: an empty fixed-width group with its title, appended
    // to the column, so that order and layouts hold.
    QGroupBox* AddPanelGroup(EPanel panel, const QString& title, const QString& tooltipKey);
    // The folder of "optimizer.ini": the user folder given, else the host's; empty: none.
    QString OptimizerFolder() const;
    // The optimiser's switch handler and slider handler for one kind.
    void OptimizeButtonClicked(int kind);
    void OptimizeSliderChanged(int kind);
    // Connects the sender's signal to the main window's highlight request.
    void ConnectHighlight(QObject* sender, const char* signal, QWidget* mainWindow);

    IPostProcessingDockHost* m_pHost = nullptr;
    IPostProcessingDockHost m_DefaultHost;
    // The sliders' re-run request: the slider events a busy chain run left queued ask
    // once; each has written its value into the chain entry already, so the run takes the
    // last of them.
    CCoalescedCall m_SliderRerun{this, [this] { UpdatePostProcessing(false, false); }};

    // 1. info text
    QString m_sInfoText;
    // 2. optimiser: slider value, user trend, learned trend per kind
    float m_fOptimizeValue[kOptimizerKinds] = {};
    float m_fOptimizeUserTrend[kOptimizerKinds] = {};
    float m_fOptimizeTrend[kOptimizerKinds] = {};
    // 3. structure assistant: four values per type
    float m_fStructureValues[kStructureTypes][4] = {};
    // 4. catalogue items and templates
    QVarLengthArray<QListWidgetItem*, 256> m_vListItems;
    QVector<SOperator> m_vOperators;
    // 5. active flags of the chain entries
    QVarLengthArray<bool, 256> m_vActiveStates;
    // 6. page stack, 7. parameter sets (empty until their page is built)
    QStackedWidget* m_pStackedWidget = nullptr;
    std::vector<SParameterSet> m_vParameterSets;
    std::vector<SPageSource> m_vPageSources;
    // State every page holds, kept for the pages built later: the preset handed to the
    // pickers (m_bPickersHavePreset once one was), the calculation qualities of the radius
    // range updates (a value repeats only with a page added in between), and whether a
    // geometry copy switched the paste buttons on.
    CPostProcessing* m_pPickerPreset = nullptr;
    bool m_bPickersHavePreset = false;
    QVector<float> m_vRadiusQualities;
    bool m_bGeometryPasteEnabled = false;
    // The blend-mode rows shared by the pages' combos.
    QAbstractItemModel* m_pBlendModeModel = nullptr;
    // 8. geometry clipboard: 32 sets of 8 values
    float m_fGeometryClipboard[256] = {};
    // 9. current chain (not owned)
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    // 10. loaded kernels, type list, type map
    QStringList m_LoadedKernels;
    QStringList m_TypeList;
    QMap<QString, QList<QListWidgetItem*>> m_TypeMap;

    // Catalogue lists and filters.
    HDRCollapsible* m_pTonemappingGroupBox = nullptr;
    HDRCollapsible* m_pPostProcessGroupBox = nullptr;
    HDRTonemappingListWidget* m_pTonemappingListWidget = nullptr;
    HDRPostProcessListWidget* m_pPostProcessListWidget = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    int m_iMaxChainRows = 200;
    QPushButton* m_pFilterButtons[kFilterButtons] = {};
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    QPushButton* m_pTMImportanceButtons[3] = {};
    QPushButton* m_pImportanceButtons[4] = {};

    // Editing mode and chain group.
    QPushButton* m_pModeFinishButton = nullptr;
    QPushButton* m_pModeExpertButton = nullptr;
    QGroupBox* m_pChainGroupBox = nullptr;
    QPushButton* m_pChainButtons[4] = {};
    _QListWidget* m_pChainListWidget = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QPushButton* m_pCopyToOriginalButton = nullptr;
    QWidget* m_pSeparator = nullptr;

    // Sets both flags of the current preset (when there is one) and has the main window
    // run it.
    void RecomputePreset();
    // The series remembers its state and takes the fusion dock's settings (with a series).
    void PrepareSeriesFromFusionDock();
    // Preset previews stopped, fusion again, the preset rerun, previews restarted.
    void FuseAgainAndRecompute();
    // A fusion choice's launcher: fusion again and the preset after the pick, the preset
    // previews restarted unless the program closed the browser.
    int RunFusionLauncher(SVariantChoice& choice);
    // Fusion mirror panels.
    QPushButton* m_pHDRModeButtons[2] = {};
    QLabel* m_pFusionMetricLabel = nullptr;
    QPushButton* m_pFusionMetricBrowserButton = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    QPushButton* m_pHDRAlgorithmBrowserButton = nullptr;
    GUI::CComboBox* m_pHDRAlgorithmComboBox = nullptr;
    QPushButton* m_pFusionProfileBrowserButton = nullptr;
    GUI::CComboBox* m_pFusionProfileComboBox = nullptr;
    // Side panels and the title bar's export buttons.
    QWidget* m_pPanels[ePANEL_COUNT] = {};
    HDRCollapsible* m_pRadarGroup = nullptr;
    QPushButton* m_pExportButtons[eEXPORT_COUNT] = {};

    // Optimiser panel.
    QPushButton* m_pOptimizeButtons[kOptimizerKinds] = {};
    HDRSlider* m_pOptimizeSliders[kOptimizerKinds] = {};
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    // What the batch window keeps while it owns the panel.
    bool m_bBatchOptimize[kOptimizerKinds] = {};
    float m_fBatchUserTrend[kOptimizerKinds] = {};
    float m_fBatchTrend[kOptimizerKinds] = {};
    QString m_sUserPath;

    // ---- Whole-image assistant panels ---------------------------------------------------
    // Stops the presets dock's previews, reruns the preset, restarts the previews.
    void RecomputeWithPreviews();
    // Hands the structure data to every preset.
    void HandOverStructureData();
    // Film type: the table and the panel.
    CFilmTypeTable m_FilmTypeTable;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    // Colour toning.
    QPushButton* m_pColorTonesResetButton = nullptr;
    QPushButton* m_pColorTonesButtons[8] = {};
    HDRSlider* m_pColorTonesAngleSlider = nullptr;
    HDRSlider* m_pColorTonesSaturationSlider = nullptr;
    HDRSlider* m_pColorTonesIntensitySlider = nullptr;
    // Film grain (the names are also the project keys).
    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    QPushButton* m_pGrainAnalogFormButtons[6] = {};
    HDRSlider* m_pGrainAnalogISOSlider = nullptr;
    HDRSlider* m_pGrainAnalogSizeSlider = nullptr;
    QPushButton* m_pGrainAnalogMaskButtons[4] = {};
    float m_pGrainAnalogRandomValue = 0.5f;
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    HDRSlider* m_pGrainFraktalISOSlider = nullptr;
    HDRSlider* m_pGrainFraktalIterationSlider = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    // Grey conversion.
    QPushButton* m_pGreyScaleResetButton = nullptr;
    QPushButton* m_pGreyScaleFilterButtons[8] = {};
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleIntensitySlider = nullptr;
    // Structure assistant (its remembered values are m_fStructureValues).
    QPushButton* m_pStructureTypButtons[kStructureTypes] = {};
    QPushButton* m_pStructureDisplayButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    QWidget* m_pStructureSeparators[2] = {};
    HDRSlider* m_pStructureSliders[4] = {};
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    int m_iStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    // Tone-mapping light modes: daylight, dusk, night.
    QPushButton* m_pTonemappingMultipleButtons[3] = {};
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;
    // Smart colour space.
    GUI::CComboBox* m_pSCAComboBox = nullptr;
    QPushButton* m_pSCAActiveButton = nullptr;
    // ---- Finishing panels: magnifier, point of interest, painters, information, exports --
    // Magnifier: view 0 split, 1 side by side; the point and the last requested point
    // (relative; -1 none).
    QString m_sRadarTooltipKeys;
    QPushButton* m_pRadarWindowButton = nullptr;
    _QRadarLabel* m_pRadarLabel = nullptr;
    int m_iRadarView = 0;
    float m_fRadarX = 0.5f, m_fRadarY = 0.5f;
    bool m_bRadarLock = false;
    float m_fRadarLastX = 0.5f, m_fRadarLastY = 0.5f;
    // Shows 262 x 196 display words in the magnifier label.
    void ShowRadarPixels(const std::vector<uint32_t>& pixels);
    // Point of interest.
    QPushButton* m_pPOIResetButton = nullptr;
    QPushButton* m_pPOIActivateButton = nullptr;
    QPushButton* m_pPOIOnSaveButton = nullptr;
    HDRSlider* m_pPOISizeSlider = nullptr;
    HDRPositionPicker* m_pPOIPicker = nullptr;
    // The point of interest on or off around a save.
    void SwitchPOIForSave(bool on, bool rerun);
    // Painter launchers.
    QPushButton* m_pSelectiveOptimizeButton = nullptr;
    QPushButton* m_pSelectiveOpenButton = nullptr;
    QPushButton* m_pSelectiveActiveButton = nullptr;
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    // Opens one painter window as its open button does.
    void OpenPainter(bool stencil);
    // Information panel.
    QWidget* m_pInfoLines[eINFO_COUNT] = {};
    QPushButton* m_pInfoJumpButtons[eINFO_NONE] = {};
    QPushButton* m_pInfoClearButtons[eINFO_NONE] = {};
    // ---- Project keys (hdrpostprocessingdockwidget_project*.cpp) ------------------------
    struct SProjectStep {
        void (HDRPostProcessingDockWidget::*load)(const QSettings&);
        const char* name;
    };
    static const QVector<SProjectStep>& ProjectSteps();
    // Value encodings: floats are written as float variants; reading takes both the
    // serialised variant form and plain numbers.
    static void WriteFloat(QSettings& settings, const QString& key, float value);
    static bool ReadFloat(const QSettings& settings, const QString& key, float* value);
    // A relative value: limited to 0..1; NaN counts as missing.
    static bool ReadUnitFloat(const QSettings& settings, const QString& key, float* value);
    static bool ReadUnitDouble(const QSettings& settings, const QString& key, double* value);
    // A present index inside the combo, set with its signals blocked; false otherwise.
    static bool RestoreComboIndex(const QSettings& settings, const QString& key, QComboBox* combo);
    static void RestoreSlider(const QSettings& settings, const QString& key, HDRSlider* slider);
    static void RestoreCenter(const QSettings& settings, const QString& key, HDRSlider* slider);
    static void RestoreChecked(const QSettings& settings, const QString& key, QAbstractButton* button);
    void SaveGeneralKeys(QSettings& settings) const;
    void SaveAssistantKeys(QSettings& settings) const;
    void SaveExportKeys(QSettings& settings) const;
    void SaveRetouchKeys(QSettings& settings) const;
    void LoadGroupStates(const QSettings& settings);
    void LoadFusionProfile(const QSettings& settings);
    void LoadCategoryButtons(const QSettings& settings);
    void LoadPanoramaCategory(const QSettings& settings);
    void LoadPanoramaAndRadius(const QSettings& settings);
    void LoadGreyScale(const QSettings& settings);
    void LoadFilmTypeReset(const QSettings& settings);
    void LoadLightModeReset(const QSettings& settings);
    void LoadFilmTypePlacement(const QSettings& settings);
    void LoadStructureReset(const QSettings& settings);
    void LoadOptimizer(const QSettings& settings);
    void LoadPOI(const QSettings& settings);
    void LoadEditingMode(const QSettings& settings);
    void LoadWebAnim(const QSettings& settings);
    void LoadVrml(const QSettings& settings);
    void LoadColorTones(const QSettings& settings);
    void LoadStencils(const QSettings& settings);
    void LoadSelectivePainter(const QSettings& settings);
    void LoadColorSpace(const QSettings& settings);
    void LoadGrain(const QSettings& settings);
    void LoadInfoArea(const QSettings& settings);
    std::function<void(const QString&)> m_ProjectStepObserver;
    std::function<SInfoAssistants()> m_InfoSource;
    SInfoAssistants InfoAssistants() const;
    // Web animation and video.
    GUI::CLineEdit* m_pWebAnimTitle = nullptr;
    GUI::CLineEdit* m_pWebAnimAuthor = nullptr;
    QPushButton* m_pWebAnimDetailsButton = nullptr;
    QPushButton* m_pWebAnimResetButton = nullptr;
    QDoubleSpinBox* m_pWebAnimFrames = nullptr;
    QDoubleSpinBox* m_pWebAnimWidth = nullptr;
    QWidget* m_pWebAnimDetailLabels[2] = {};
    QPushButton* m_pWebAnimCamera[eCAM_COUNT] = {};
    QPushButton* m_pWebAnimLight[eLIGHT_COUNT] = {};
    QPushButton* m_pWebAnimRotation[eROT_COUNT] = {};
    QPushButton* m_pWebAnimAnaglyph[eANA_COUNT] = {};
    GUI::CComboBox* m_pWebAnimRelief = nullptr;
    HDRSlider* m_pWebAnimQuality = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;
    QPushButton* m_pWebAnimVideoButton = nullptr;
    // Collects the animation options and hands them to the page (video false) or video
    // writer.
    void SaveWebAnim(bool video);
    // VRML export.
    GUI::CComboBox* m_pVrmlType = nullptr;
    QPushButton* m_pVrmlResetButton = nullptr;
    QDoubleSpinBox* m_pVrmlWidth = nullptr;
    QDoubleSpinBox* m_pVrmlHeight = nullptr;
    QDoubleSpinBox* m_pVrmlWalls = nullptr;
    QCheckBox* m_pVrmlEdges = nullptr;
    HDRSlider* m_pVrmlQuality = nullptr;
    QPushButton* m_pVrmlSaveButton = nullptr;
};

// The catalogue list of the tone-mapping operators, with an add entry in its context
// menu.
class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent = nullptr);
    ~HDRTonemappingListWidget() override;
    QAction* AddAction() const { return m_pAddAct; }
    QListWidgetItem* ContextItem() const { return m_pContextItem; }

signals:
    void contextItemAdd(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The menu's entries for the context item, a null entry for a separator; the base
    // class offers the add entry over an item only.
    virtual QList<QAction*> ContextActions();
    // Runs the menu at a global position; tests replace it through SetMenuRunner.
    void RunMenu(const QList<QAction*>& actions, const QPoint& globalPos);

    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

public:
    // Receives the actions of a context menu instead of running it (tests); null runs the
    // menu.
    using MenuRunner = void (*)(const QList<QAction*>& actions);
    static void SetMenuRunner(MenuRunner runner);
};

// The catalogue list of the other operators, whose context menu also switches operator
// types on and off.
class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    HDRPostProcessListWidget(QWidget* parent, HDRPostProcessingDockWidget* dock);
    ~HDRPostProcessListWidget() override;

    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterMaskAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick();

protected:
    QList<QAction*> ContextActions() override;

private:
    HDRPostProcessingDockWidget* m_pDock = nullptr;
};

// The chain list of the current preset: one row per chain entry, with a context menu
// that switches, copies, resets, moves and removes entries, and internal drag and drop.
class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent = nullptr);

    // After a reorder, element r holds the row that the item now at row r had before.
    static QVarLengthArray<unsigned int, 256> OldIndexList;

    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pCopyAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QAction* m_pTopAct = nullptr;
    QAction* m_pBottomAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pRemoveAllAct = nullptr;

    // The context menu's entries for an item (null: over empty space); a null entry
    // stands for a separator.
    QList<QAction*> ContextActions(QListWidgetItem* item) const;
    // Sets the context item as the menu does (tests trigger actions after it).
    void SetContextItem(QListWidgetItem* item) { m_pContextItem = item; }
    QListWidgetItem* ContextItem() const { return m_pContextItem; }

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* item);
    void itemContextResetClicked(QListWidgetItem* item);
    void itemContextRemoveClicked(QListWidgetItem* item);
    void itemContextRemoveAllClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void contextClick();

private:
    // Moves the context item to the first (top) or last row.
    void MoveContextItem(bool top);
    // Rebuilds OldIndexList from the items in their former order; emits orderChanged()
    // when any row holds another item now.
    void FinishReorder(const QList<QListWidgetItem*>& before);

    QListWidgetItem* m_pContextItem = nullptr;
};

// The post-processing dock; null until it is created.
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
