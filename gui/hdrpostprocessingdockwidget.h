// The post-processing dock (work step 4): the catalogue of effect operators read from the
// operator definitions, one control page per operator, the chain of the current preset
// and the side panels. It registers itself as g_pHDRPostProcessingDockWidget before any
// panel is built. GUI thread only.
//
// Source files, by concern:
//   hdrpostprocessingdockwidget.cpp            frame: construction, definitions, project keys
//   hdrpostprocessingdockwidget_panels.cpp     side panels and the dock's shared services
//   hdrpostprocessingdockwidget_catalogue.cpp  catalogue lists, filters and headers
//   hdrpostprocessingdockwidget_pages.cpp      operator control pages
//   hdrpostprocessingdockwidget_blend.cpp      layer blend modes
//   hdrpostprocessingdockwidget_editmode.cpp   mode buttons and the chain group
#pragma once

#include "gui/kit/coalescedcall.h"
#include "gui/kit/hdrdockwidget.h"
#include "model/operatortypes.h"
#include "model/ppoperatordefinitions.h"
#include "model/project.h"

#include <QColor>
#include <QListWidget>
#include <QMap>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <vector>

class CPostProcessing;
class HDRCollapsible;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class QAbstractItemModel;
class QAction;
class QCheckBox;
class QDomDocument;
class QGroupBox;
class QHBoxLayout;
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

    // Project keys under "PostProcessingDock/": the states of the type switches 1..8.
    void SaveProject(QSettings& settings, const QString& dataPath) const override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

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
    float StructureValue(int type, int i) const { return m_fStructureValues[type][i]; }

    // ---- Chain editor (hdrpostprocessingdockwidget_editor.cpp) -----------------------------
    // Snapshot of the chain rows' check states, as last recorded.
    const QVarLengthArray<bool, 256>& ActiveStates() const { return m_vActiveStates; }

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
    // Side-panel slots of the chain group.
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void copyToOriginalClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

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

    int m_iOptimizeResets = 0;
    QString m_sUserPath;
    QString m_sRadarTooltipKeys;
    // The point of interest on or off around a save, recorded under the caller's name.
    void SwitchPOIForSave(bool on, bool rerun);

    bool m_bPOIActive = false;
    bool m_bPOIRemovedOnSave = false;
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
