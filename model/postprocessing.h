#pragma once
// One post-processing preset and the runner that applies it.
//
// CPostProcessing holds a preset as an ordered chain of operator entries (SOperator) with
// its names and its INI file, and runs the chain over one of two process-wide 16-bit
// work pictures (full size and preview size) that the caller fills with InitBuffer.
// Around the chain Process runs the fixed whole-image steps of the post-processing
// dock's side panels: optimiser, film type, colour toning, film grain, selective
// painting, stencils and the colour-space view.
//
// Threads: Process runs on its caller's thread (the GUI thread, or the batch thread)
// and reads no widget: what it needs of the dock's panels, the options and the painters
// is a plain snapshot (SPostProcessingPanels) that the GUI thread stores with
// SetPanelSettings before the run. The main-window steps of a full run (change counter,
// title, refresh button), the optimiser's automatic values and the catalogue test of the
// preset reader go through the process-wide host (IPostProcessingHost); a host called
// off the GUI thread queues its work there.
//
// One preset runs at a time: Process holds a process-wide run lock, so a second thread's
// run waits until the first has returned; a run started from inside a run on the same
// thread is refused (logged). Every engine mode a run switches is restored, and the
// effect-mask set freed, on every way out of the run.
//
// Cancel: after every launch the runner reads the engine's cancel request; when it is
// set, the run stops, the work picture is refilled from the run's input (no
// half-processed picture is left behind) and the changed flag stays.
//
// Source files: postprocessing.cpp (presets, buffers, names, launcher, host),
// postprocessing_chain.cpp (Process and the chain), postprocessing_assistants.cpp
// (optimiser, film type, colour toning, selective painting), postprocessing_presetfile.cpp
// (the preset file).

#include "engine/core/RZ_types.h"
#include "engine/paint/RZ_speffects.h"
#include "model/operatortypes.h"
#include "model/programversion.h"
#include "model/stencildata.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class CExposureSeries;

// Number of columns of a film-type row (see SPostProcessingPanels::filmTypes).
constexpr int FILMTYPE_COLUMNS = 25;
// Column indices of a film-type row, in the order of the film-type file's attributes.
enum EFilmTypeColumn {
    eFT_GRADATION = 0, eFT_BRIGHTNESS, eFT_CONTRAST, eFT_DENOISESHARP, eFT_SATURATION,
    eFT_TEMPERATURE, eFT_GRAINSTRENGTH, eFT_GRAINSIZE, eFT_PAL_RED, eFT_PAL_ORA, eFT_PAL_YEL,
    eFT_PAL_GRN, eFT_PAL_CYA, eFT_PAL_BLU, eFT_PAL_PUR, eFT_PAL_MAG, eFT_INFRARED,
    eFT_COLORIZE_I, eFT_COLORIZE_R, eFT_COLORIZE_G, eFT_COLORIZE_B, eFT_AURA, eFT_VIGNETTE,
    eFT_BLACKPOINT, eFT_WHITEPOINT
};
using SFilmTypeRow = std::array<float, FILMTYPE_COLUMNS>;

// The five kinds of the optimiser, in the order of its panel.
enum EOptimizerKind {
    eOPT_DENOISE = 0,  // "optimale Entrauschung" (pass 1)
    eOPT_GAMMA = 1,    // "optimaler Tonwert"
    eOPT_CONTRAST = 2, // "optimale Klarheit"
    eOPT_COLOR = 3,    // "optimale Dynamik"
    eOPT_SHARPEN = 4,  // "optimale Schärfe"
    eOPT_KINDS = 5
};

// What a run reads of the post-processing dock's side panels, the options window and
// the painters, as plain values taken on the GUI thread. The defaults are "every
// assistant off".
struct SPostProcessingPanels {
    // Optimiser: type combo index 0..11, "Deckkraft" 0..1, switch and learned trend per
    // kind (EOptimizerKind).
    int iOptimizerType = 0;
    float fOptimizerOpacity = 1.0f;
    bool bOptimize[eOPT_KINDS] = {false, false, false, false, false};
    float fOptimizeTrend[eOPT_KINDS] = {0, 0, 0, 0, 0};

    // Film type: item data of the film-type combo (row of the table, 0 none), the
    // intensity and graining sliders, and a copy of that row of the film-type table.
    int iFilmType = 0;
    float fFilmIntensity = 0.0f;
    float fFilmGraining = 0.0f;
    SFilmTypeRow filmTypeRow{};

    // Colour toning: mode 1..8 (0 none), intensity, saturation and the two toning colours
    // (the hue c1 and its complement c2), each already saturated with the saturation
    // (HDRPostProcessingDockWidget::SaturateColorTones), r, g, b 0..1.
    int iColorTonesMode = 0;
    float fColorTonesIntensity = 0.0f;
    float fColorTonesSaturation = 0.0f;
    float fColorTone1[3] = {0, 0, 0};
    float fColorTone2[3] = {0, 0, 0};

    // Grain panel: "Natürliches Filmkorn" with its form button 0..5 (the first when none
    // of the others is on), mask button 0 complete, 1 highlights, 2 shadows, 3 highlights
    // and shadows, ISO and size sliders and its random value; "Fraktales Filmkorn" with
    // its ISO and iteration sliders and its random value.
    bool bAnalogGrain = false;
    int iAnalogGrainForm = 0;
    int iAnalogGrainMask = 0;
    float fAnalogGrainIso = 0.0f;
    float fAnalogGrainSize = 0.0f;
    float fAnalogGrainRandom = 0.5f;
    bool bFractalGrain = false;
    float fFractalGrainIso = 0.0f;
    float fFractalGrainRandom = 0.5f;
    float fFractalGrainIterations = 0.0f;

    // Selective painting: the optimise toggle ("SP_optimize"), whether the painter
    // exists, a copy of its engine record and the main window's current fused picture.
    bool bSelectiveOptimize = false;
    bool bSelectivePainter = false;
    SSePa_Data selectivePainter;
    unsigned short* pActualHDRBuffer = nullptr;

    // Stencils of the stencil window (applied while the engine's stencil mode is on).
    SStencilRawData stencils;

    // Colour-space view toggle ("tooltip SCA anzeigen an/aus"), the options' switch
    // "SCA (Smart Colorspace Adaption) verwenden" and the options' luminance sliders.
    bool bColorSpaceView = false;
    bool bSmartColorspace = false;
    float fLuminanceR = 0.3333f;
    float fLuminanceG = 0.3334f;
    float fLuminanceB = 0.3333f;

    // Whether the dock's point-of-interest picker exists (refreshed after full runs).
    bool bPointOfInterestPicker = false;

    // The structure assistant's display switch: while on, runs leave out both optimiser
    // passes.
    bool bStructureDisplay = false;
};

// The launches of a run. The default sends every kernel through the kernel launcher
// (OpenCLManager::executeKernel, 6 bytes per pixel on both sides) and the selective
// painting and stencil steps to their engine routines; tests install a recording one.
class IPostProcessingLauncher {
public:
    virtual ~IPostProcessingLauncher() = default;
    // Runs kernel `name` from source to destination (width x height RGB16; they may be
    // the same, source may be null). previousOnCpu, nextOnCpu: the route hints.
    virtual int Launch(const char* name, unsigned width, unsigned height,
                       unsigned short* source, unsigned short* destination, RZ_Params* params,
                       int category, float progressStart, float progressSpan,
                       bool previousOnCpu, bool nextOnCpu);
    virtual int CalcSPEffects(SSePa_Data* record);
    virtual void StencilCopyAll(int count, float* destinationX, float* destinationY,
                                float* radius, float* sourceX, float* sourceY, int width,
                                int height, unsigned short* destination,
                                unsigned short* source);
};

// What a run asks of the main window and the post-processing dock. Every method has a
// harmless default; the main window installs its own. Called on the running thread: an
// implementation that touches widgets queues the work to the GUI thread.
class IPostProcessingHost {
public:
    virtual ~IPostProcessingHost() = default;
    // Start of a full run: fit the view on the first calculation, enable "Projekt
    // speichern", count the change, unselect the undo timeline above 2, refresh the title.
    virtual void FullRunStarted() {}
    // A full run ended under a cancel request: enable the view's refresh button and its
    // ignore-next-refresh switch.
    virtual void FullRunCancelled() {}
    // The optimiser's automatic value of a kind (EOptimizerKind), to be shown.
    virtual void OptimizerValue(int /*kind*/, float /*value*/) {}
    // After a full run: redraw the point-of-interest picker.
    virtual void RefreshPointOfInterest() {}
    // Milliseconds of a run, for the usage statistics ("m_iHighestPPCalcTime").
    virtual void ProcessTime(int /*milliseconds*/) {}
    // Whether the dock's operator catalogue holds the kernel (the preset reader skips
    // entries it does not). Any thread; true while no dock exists.
    virtual bool IsKernelInCatalogue(const QString& /*kernel*/) const { return true; }
    // A critical message (title, text), shown in a message box on the GUI thread. The
    // default prints it on standard output.
    virtual void CriticalMessage(const QString& title, const QString& text);
};

class CPostProcessing {
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    // ---- Work buffers (process-wide) -------------------------------------------------
    // Fits the source (sourceSize) into targetSize (IExposure::GetScaledSize), makes the
    // preview or full-size buffer that size (kept when the size is unchanged) and scales
    // the source into it. False, after the "Kritischer Fehler" message, when the buffer
    // cannot be allocated; the old buffer then stays. Each work buffer has a twin of the
    // same size that keeps the picture as InitBuffer left it: the next run's input (what
    // a cancelled run restores and what kernels that blend the input back in read), so
    // that a run after InitBuffer copies nothing. Waits for a running run (refused, false,
    // from inside one).
    static bool InitBuffer(const unsigned short* source, const QSize& sourceSize,
                           const QSize& targetSize, bool preview);
    static unsigned short* GetBuffer() { return _s_pusBuffer; }
    static QSize GetBufferSize() { return _s_Size; }
    static unsigned short* GetPreviewBuffer() { return _s_pusPreviewBuffer; }
    static QSize GetPreviewBufferSize() { return _s_PreviewSize; }
    // Frees both work buffers and their twins. Waits for a running run.
    static void DeleteBuffer();
    // The preview (second argument) or full-size work picture as a pixmap at its own
    // size; with the first argument the view's background colour is taken from the
    // picture's border, else reset to grey (46, 46, 46). GUI thread.
    static QPixmap CreatePixmap(bool borderColour, bool preview);
    // Histogram of the full-size work picture. GUI thread.
    static QPixmap CreateHistogram(int width, int height, bool s1, bool s2, bool s3, bool s4,
                                   bool s5);

    // ---- Launcher and host (process-wide; null restores the default) ------------------
    static void SetLauncher(IPostProcessingLauncher* launcher);
    static IPostProcessingLauncher* Launcher();
    static void SetHost(IPostProcessingHost* host);
    static IPostProcessingHost* Host();

    // ---- The run ---------------------------------------------------------------------
    void SetAccordingExposureSeries(CExposureSeries* series) { m_pExposureSeries = series; }
    // The panel snapshot of the next runs (GUI thread, before the run is started).
    void SetPanelSettings(const SPostProcessingPanels& panels) { m_Panels = panels; }
    const SPostProcessingPanels& GetPanelSettings() const { return m_Panels; }
    // Runs the preset over the preview or full-size work picture in place; fullWidth and
    // fullHeight are the full-size picture's (they give the preview scaling factor).
    void Process(unsigned fullWidth, unsigned fullHeight, bool preview);
    // Copies the film type, intensity and graining of the panel snapshot into the preset.
    void SetProcessData();

    // Route queries behind the two hints of every launch (they matter only to a
    // graphics-processor route, which is not built). IsMainKernelNeeded: whether the
    // entry's kernel changes anything with its first eleven parameters as rows.
    // IsNextKernelCPU: over the active entries after `index`, the first that decides:
    // its pre-pass (local contrast), else its kernel when needed, else its black and
    // white point; IsLastKernelCPU the same over the entries before `index`, nearest
    // first, asking black and white point, kernel, pre-pass. True when none decides.
    bool IsMainKernelNeeded(const SOperator& entry) const;
    bool IsNextKernelCPU(int index) const;
    bool IsLastKernelCPU(int index) const;

    // ---- Assistant sequences (the work picture and its size; see Process) -------------
    void ProcessOptimizerPass1(unsigned fullWidth, unsigned fullHeight, bool preview,
                               unsigned short* picture, QSize size);
    void ProcessOptimizerPass2(unsigned fullWidth, unsigned fullHeight, bool preview,
                               unsigned short* picture, QSize size);
    void ProcessFilmType(unsigned fullWidth, unsigned fullHeight, bool preview,
                         unsigned short* picture, QSize size);
    void ProcessColorTones(unsigned fullWidth, unsigned fullHeight, bool preview,
                           unsigned short* picture, QSize size, int mode, float intensity,
                           float saturation);
    void ProcessSelectivePainter(unsigned short* picture, QSize size);

    // ---- Chain and flags -------------------------------------------------------------
    QVector<SOperator>& Chain() { return m_vChain; }
    const QVector<SOperator>& Chain() const { return m_vChain; }
    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool changed) { m_bChanged = changed; }
    bool IsPanelChanged() const { return m_bPanelChanged; }
    void SetPanelChanged(bool changed) { m_bPanelChanged = changed; }
    bool IsRecompute() const { return m_bRecompute; }
    void SetRecompute(bool recompute) { m_bRecompute = recompute; }

    // ---- Panel values kept with the preset ------------------------------------------
    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    void SetFilmTyp(int filmType) { m_iFilmType = filmType; }
    int GetFilmTyp() const { return m_iFilmType; }
    float GetFilmIntensity() const { return m_fFilmIntensity; }
    float GetFilmGraining() const { return m_fFilmGraining; }
    void SetStructureData(int type, float v0, float v1, float v2, float v3, float v4,
                          bool display, int c0, int c1, int c2, int c3);
    bool IsStructureDisplay() const { return m_bStructureDisplay; }

    // ---- Preset file and names (postprocessing_presetfile.cpp) -----------------------
    // Writes the preset to its settings path (or to `path`); userPreset: store it as a
    // user preset (current time, category "user") unless it is one. False when the file
    // could not be written completely (the old file then stays).
    bool ToSettings(bool userPreset);
    bool ToSettings(const QString& path, bool userPreset);
    // Replaces the header and chain by the file's (appends the chain while the append
    // flag is set); false when an entry was skipped because the catalogue lacks its
    // kernel.
    bool FromSettings();
    // Appends the chain of the file at `path`, leaving the header alone.
    void FromSettings(const QString& path);
    void SetSettingsPath(const QString& path) { m_sSettingsPath = path; }
    const QString& GetSettingsPath() const { return m_sSettingsPath; }
    void SetDisplayName(const QString& name) { m_sDisplayName = name; }
    void SetCategory(const QString& category) { m_sCategory = category; }
    const QString& GetCategory() const { return m_sCategory; }
    void SetSearchTag(const QString& tag) { m_sSearchTag = tag; }
    const QString& GetSearchTag() const { return m_sSearchTag; }
    const QString& GetTranslatedSearchTag() const { return m_sTranslatedSearchTag; }
    // The tag as shown and searched (a file's tag is shown translated); the tile's tag
    // dialog sets it to the entered text.
    void SetTranslatedSearchTag(const QString& tag) { m_sTranslatedSearchTag = tag; }
    uint32_t GetTimeStamp() const { return m_uiTimeStamp; }
    void SetTimeStamp(uint32_t stamp) { m_uiTimeStamp = stamp; }
    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;
    static QString GetGroupNameByIndex(int index);
    // Icon of chain entry `index` in the chain list (65535: none; bit 7: geometry in use).
    int GetLayerIconIndex(int index) const;

    // Version stamp written into every preset file.
    static constexpr int VERSION_MAJOR = nevko::kProgramVersionMajor;
    static constexpr int VERSION_MINOR = nevko::kProgramVersionMinor;
    static constexpr int VERSION_BUILD = nevko::kProgramVersionBuild;
    static constexpr int VERSION_FAMILY = nevko::kProgramVersionFamily;
    // Parameters of an entry kept in a preset file.
    static constexpr int MAX_FILE_PARAMETERS = 16;

private:
    struct SRun;

    // The run with the run lock held (postprocessing_chain.cpp).
    void ProcessLocked(unsigned fullWidth, unsigned fullHeight, bool preview);
    // Steps of a run between its set-up and its end: assistants, chain, grain, painting,
    // stencils, colour-space view. Returns early once the run is cancelled.
    void RunSteps(SRun& run);
    void RunChain(SRun& run);
    void RunToneMapping(SRun& run, const SOperator& entry, RZ_Params& params,
                        const float (&scratch)[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS],
                        float pre, int k, int n, bool prevCpu, bool nextCpu);
    void RunDeNoise(SRun& run, const SOperator& entry, RZ_Params& params, float pre, int k,
                    int n, bool prevCpu, bool nextCpu);
    void RunGrain(SRun& run);
    void RunColorSpaceView(SRun& run);
    // Launches through the launcher on the run's work picture (source: the work picture
    // unless given); a preview run launches without progress. Afterwards reads the
    // engine's cancel request. False once the run is cancelled (nothing is launched then).
    bool Launch(SRun& run, const char* name, RZ_Params& params, int category, float start,
                float span, bool prevCpu = true, bool nextCpu = true,
                unsigned short* source = nullptr);
    // A cleared record with the run's header (scaling factor, luminance weights, kernel
    // exponent, loop step).
    static void ClearParams(const SRun& run, RZ_Params& params);
    // The run a sequence launches in: the running Process's when it works on this
    // picture, else `local` set up as a run of its own over the picture.
    SRun& SequenceRun(SRun& local, unsigned fullWidth, unsigned fullHeight, bool preview,
                      unsigned short* picture, QSize size);

    QVector<SOperator> m_vChain;
    QString m_sDisplayName;
    QString m_sCategory;
    QString m_sSettingsPath;
    bool m_bAppend = false;
    bool m_bRecompute = false;
    bool m_bChanged = false;
    bool m_bPanelChanged = false;
    uint32_t m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int m_iStructureType = 0;
    float m_fStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    bool m_bStructureDisplay = false;
    int m_iStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    int m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    CExposureSeries* m_pExposureSeries = nullptr;
    QString m_sTranslatedSearchTag;
    QString m_sSearchTag;
    SPostProcessingPanels m_Panels;
    // The run in progress (null outside Process); the sequences launch through it.
    SRun* m_pRun = nullptr;

    static unsigned short* _s_pusBuffer;
    static QSize _s_Size;
    static unsigned short* _s_pusPreviewBuffer;
    static QSize _s_PreviewSize;
    // Twins of the work buffers (see InitBuffer), same sizes; "fresh" while the twin
    // equals its work buffer's content (set by InitBuffer and a cancelled run, cleared by a
    // completed run).
    static unsigned short* _s_pusInput;
    static unsigned short* _s_pusPreviewInput;
    static bool _s_bInputFresh;
    static bool _s_bPreviewInputFresh;
};
