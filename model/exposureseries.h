// The exposure series: up to 1000 photographs of one scene with equal sizes in a fixed
// order, the master exposure the others are aligned and re-exposed against, the fusion
// operator's kernel name and parameter block, the fused result (in the series' own
// IExposure buffers, so every exposure view can show it), the depth map of the last
// fusion and the change snapshot that decides whether a fusion has to run again.
//
// The series is a project participant (IProject): it stores its exposures' keys and
// pixel buffers in a project.
//
// Threading: the series belongs to the GUI thread (in batch work, to the batch window's
// worker thread that owns that series). Job threads work on its exposures only during a
// call that waits for them; no field is locked. Messages go through the progress scope;
// no method of the series touches a widget from a job thread.
//
// Sources by concern:
//   exposureseries.cpp           record, lifecycle, accessors, buffers, change snapshot,
//                                membership and master
//   exposureseries_add.cpp       adding a series (memory estimate, loading, reference size)
//   exposureseries_project.cpp   project keys and buffer files
//   exposureseries_fusion.cpp    the fusion driver, depth map, luminance coefficients
//   exposureseries_align.cpp     alignment, border crop, exposure optimisation, de-ghosting
//   exposureseries_geometry.cpp  rotate, flip, mirror and crop of the whole series
//   exposureseries_names.cpp     similarity and result names
//   exposureseries_numbers.cpp   reverse-and-add number experiments
#pragma once

#include <FreeImage.h>

#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RZ_calc_hdr.h"  // FusionParameterBlock
#include "engine/core/RZ_rawadjust.h"
#include "model/exposure.h"
#include "model/project.h"

class QSettings;

// One image file to add to a series (copied by value). The callers fill only the path;
// adding a series stores the prepared picture in m_pBitmap and the RAW preview luminance
// before it hands the record to CExposureSeries::Add, which takes the picture over.
struct SExposure
{
    QString m_strFilePath;              // full path of the image file
    FIBITMAP* m_pBitmap = nullptr;      // hand-over slot for the loaded picture
    float m_fPreviewLuminance = -1.0f;  // RAW preview luminance 0..1, -1 not measured
};

class CExposureSeries : public IExposure, public IProject
{
public:
    // Most exposures a series holds.
    static constexpr int kMaxExposures = 1000;
    // Smallest width and height of the first exposure of a series.
    static constexpr unsigned kMinFirstSide = 250;
    // Size of the memory reserve that tells whether a further picture fits.
    static constexpr size_t kReserveBytes = 168000000;

    // ---- Change snapshot -------------------------------------------------------------
    // Everything the fusion result depends on that the user can change, remembered just
    // before such a change. It has no count: positions at or beyond the series' count
    // keep what they held. Stored pointers are only compared, never followed.
    struct SState
    {
        SState();
        // Null pointers, zero floats, false flags, empty name, zero parameters.
        void Clear();
        // Stores the series' current state at positions 0 .. count-1, the kernel name
        // and the parameter block.
        void Remember(CExposureSeries* series);
        // True when the series equals the snapshot at its current positions, in its
        // kernel name and in every parameter (floats exactly; NaN counts as different).
        bool Compare(CExposureSeries* series) const;

        CExposure* m_pExposures[kMaxExposures];
        float m_fAverageLuminance[kMaxExposures];
        float m_fGlobalWeight[kMaxExposures];
        bool m_bActive[kMaxExposures];
        bool m_bMaster[kMaxExposures];
        bool m_bSynthetic[kMaxExposures];
        float m_fExposureValue[kMaxExposures];
        QString m_strFusionKernel;
        FusionParameterBlock m_FusionParameters;
    };

    // The main window's series (mainSeries true) takes the series' participant slot and
    // becomes g_pExposureSeries; any other series (batch window, browser) is no project
    // participant and leaves the global pointer alone.
    explicit CExposureSeries(bool mainSeries = true);
    // Deletes every exposure and the depth map; clears g_pExposureSeries only when it
    // points to this series.
    ~CExposureSeries() override;

    CExposureSeries(const CExposureSeries&) = delete;
    CExposureSeries& operator=(const CExposureSeries&) = delete;

    // ---- Accessors (GUI thread) --------------------------------------------------------
    int GetNumActive() const;
    bool Exists(CExposure* exposure) const;
    int GetCount() const { return m_vecExposures.size(); }
    // Index accessors clamp i into 0 .. count-1; an empty series gives an empty name or
    // a null buffer.
    QString GetFileName(int i) const;
    // Preview buffers while the preview mode is on, else the full-size ones.
    unsigned short* GetExposureBuffer(int i) const;
    unsigned short* GetAWeightBuffer(int i) const;
    short* GetMWeightBuffer(int i) const;
    // Last exposure in list order with the dark-frame (flat-frame) flag, or null.
    CExposure* GetDarkFrame() const;
    CExposure* GetFlatFrame() const;

    // ---- Buffers ---------------------------------------------------------------------
    // Takes the memory reserve (allocated by the first holder) and counts the holder.
    // False when the reserve could not be allocated; every call is paired with one
    // ClearDummyBuffer all the same.
    bool CreateDummyBuffer();
    // Releases one holder; the last one frees the reserve. Nothing with no holder.
    void ClearDummyBuffer();
    // In preview mode frees the full-size result buffer.
    void RemoveFullSizeBuffer();
    // Rebuilds every exposure's preview and the series' preview size; reallocates an
    // existing preview result buffer (contents undefined until the next fusion).
    void RecalcPreview();

    // ---- Change snapshot -------------------------------------------------------------
    void RememberState();
    // True when the series differs from the snapshot; clear empties the snapshot after
    // the comparison.
    bool HasStateChanged(bool clear);

    // ---- Membership and master ---------------------------------------------------------
    // Loads and adds one file under the size rules; true when the series now holds (or
    // already held) kMaxExposures. Takes over file.m_pBitmap in every case.
    bool Add(const SExposure& file);
    // Appends an exposure the caller built (the first one fixes the sizes); an exposure
    // that does not fit into a full series stays the caller's.
    void AddExposure(CExposure* exposure);
    // Removes an exposure (the master only with force), optionally deleting it; chooses
    // the master again and fuses.
    void Remove(CExposure* exposure, bool deleteIt, bool force);
    // The same without fusing; chooses the master again only with force.
    void RemoveNoCalcHDR(CExposure* exposure, bool deleteIt, bool force);
    void RemoveDarkFrames();
    void RemoveFlatFrames();
    // Toggles an exposure between real and synthetic, or (exposure null) creates a new
    // synthetic copy of the master at ev. True when the series holds kMaxExposures.
    bool AddSynthetic(CExposure* exposure, float ev, bool append, bool calc);
    // Recomputes every synthetic exposure from the master at its own value.
    void UpdateSynthetics();
    void SetMaster(CExposure* exposure);
    // The middle non-synthetic exposure (position n / 2) becomes the master.
    void UpdateMaster();
    // Swaps two valid list positions.
    void ExchangeExposures(int i, int j);

    // ---- Adding a series (bulk loading) ----------------------------------------------
    // Memory estimate, parallel loading, reference size, Add per file, master,
    // alignment and first fusion. Fills each handled record's bitmap and luminance.
    void AddSeries(QVector<SExposure>& files);

    // ---- Project data (IProject) ---------------------------------------------------------
    // Keys under "ExposureSeries/" and "Exposure%04i/", buffer files "CMap%04i.dat" (colour,
    // not for synthetic exposures) and "MWMap%04i.dat" (manual map) in dataPath. The live
    // pictures are never changed: the stored form is made in a copy. The form used
    // (compression on/off, transform flags) is recorded under "ExposureSeries/" so that a
    // later load with other settings reads the files right. Failures are posted to the
    // progress scope and kept for LastProjectError().
    void SaveProject(QSettings& settings, const QString& dataPath) const override;
    // Checks the settings file (readable, "ExposureSeries/Size" present) and the keys (count
    // at most kMaxExposures, sizes kMinFirstSide .. 16383 pixels, every float finite and in
    // its range, memory), the checksum "ExposureSeries/LayoutCrc32" of the keys that say how
    // to read the buffer files when the project has one, a count of 0 (only a project the
    // program saved empty: with that checksum and no buffer files), loads into new
    // exposures, checks each buffer file against its CRC-32 key when the project has one,
    // and replaces the series' exposures only when every file was read; a bad project
    // leaves the series as it was.
    void LoadProject(QSettings& settings, const QString& dataPath) override;
    // Whether the last SaveProject / LoadProject of this series failed, and the reason
    // (the text posted last at error level; empty after success).
    bool LastProjectError() const { return m_bProjectError; }
    QString LastProjectErrorText() const { return m_strProjectError; }
    // The participant's failure query: the series posts its failures itself.
    bool ProjectFailed() const override { return LastProjectError(); }
    QString ProjectFailureText() const override { return LastProjectErrorText(); }
    bool ProjectFailurePosted() const override { return true; }

    // The main window's project save mode: the flag word of the buffer transform used for
    // colour buffer files while buffer compression is on (its "SaveMode" project key).
    // Process-wide, 0 until the main window sets it; any thread may read it.
    static void SetProjectSaveMode(int flags);
    static int GetProjectSaveMode();

    // Results of the buffer file functions.
    enum EDataBufferResult {
        kDataBufferOk = 0,
        kDataBufferOpenFailed = 1,   // the file could not be opened or created
        kDataBufferWriteFailed = 2,  // writing or finishing the file failed (disk full)
        kDataBufferReadFailed = 3,   // reading failed
        kDataBufferShort = 4,        // the file holds fewer bytes than asked for
        kDataBufferCorrupt = 5,      // the packed stream is damaged or its count wrong
        kDataBufferInvalid = 6,      // null data or a size the packed form cannot hold
        kDataBufferNoMemory = 7,     // a work buffer could not be allocated
        kDataBufferOversize = 8      // read completely, but the file holds more bytes
    };
    // Bits of a buffer-reading job's result (job eJobLoadBuffers): which file failed or
    // held more data than the exposure needs.
    enum EBufferJobResult {
        kBufferJobColourFailed = 1,
        kBufferJobMapFailed = 2,
        kBufferJobColourOversize = 4,
        kBufferJobMapOversize = 8
    };
    // The job bits of one file read: none for kDataBufferOk, oversizeBit for
    // kDataBufferOversize, failedBit for any other EDataBufferResult.
    static int ReadResultBits(int result, int oversizeBit, int failedBit)
    {
        if (result == kDataBufferOk)
            return 0;
        return result == kDataBufferOversize ? oversizeBit : failedBit;
    }
    // Writes byteCount bytes to path (replacing the file only when it was written
    // completely): raw, or packed while the engine's buffer compression is on (4-byte
    // big-endian byte count and a zlib stream at the engine's compression level). Returns
    // an EDataBufferResult (0 success). Safe in parallel for different paths.
    // With `crc`, the CRC-32 of every byte written to the file goes there.
    static int SaveDataBuffer(const char* data, std::uint64_t byteCount, const QString& path,
                              quint32* crc = nullptr);
    // Reads a buffer file written by SaveDataBuffer into dst, in the form of the current
    // compression setting. Never reads past the file's data nor writes more than byteCount
    // bytes; a missing, short or damaged file fails (dst may then hold part of the data); a
    // longer file gives its first byteCount bytes and kDataBufferOversize. Returns an
    // EDataBufferResult. Safe in parallel for different paths and destinations.
    // With `crc`, the CRC-32 of every byte read from the file goes there.
    static int LoadDataBuffer(char* dst, std::uint64_t byteCount, const QString& path,
                              quint32* crc = nullptr);
    // Reads a buffer file as LoadDataBuffer does and drops the bytes: the same result and
    // CRC-32, with no buffer of the picture's size. Safe in parallel.
    static int CheckDataBuffer(std::uint64_t byteCount, const QString& path,
                               quint32* crc = nullptr);
    // Reads and checks a whole project as LoadProject would (keys, the checksum of the keys
    // that say how to read the buffer files, every buffer file against its size and
    // checksum) without loading a picture and without touching any series. False with the
    // reason (the text LoadProject would post) in *problem. GUI thread (it sets the
    // compression setting to the stored form for its time, as a load does).
    static bool CheckProject(const QSettings& settings, const QString& dataPath, QString* problem);

    // ---- Similarity and names --------------------------------------------------------
    // How well a loaded image fits the series, 0 .. 1 in practice (0 when unmeasurable).
    float CalcCongruence(CExposure* exposure);
    // Base name of results: shared prefix of the real exposures' names plus their rests.
    QString GetMergedFilename(int maxLength, bool withSuffix);
    QString GetMakerAndCameraName(bool withIso);
    QString GetProfileName(bool sanitise);
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    // ---- Reverse-and-add number experiments (no caller in the application) ------------
    // Searches candidate numbers from the start file (lines: first candidate, buffer
    // size, lowest iteration count to report, digit-count limit, output file) and appends
    // its findings to the output file. False, doing nothing, when the start file is
    // missing or incomplete, the output file cannot be opened or memory is short.
    bool LychrelCalculate(const QString& startFile = QStringLiteral("f:/_Lychrel/start.txt"));
    // Iterates one number from a checkpoint file (lines: output folder, next iteration,
    // size = iteration limit and buffer size, elapsed seconds, digit count, the number);
    // palindromes and new checkpoints go to files named by the digit count in the
    // checkpoint file's folder. False, doing nothing, for a missing or incomplete file or
    // short memory.
    bool LychrelCalculateSingle(const QString& checkpointFile);
    // The same iteration on two digits per byte, each step split into `bands` bands
    // (below 1 counts as 1).
    bool LychrelCalculateSingle4Bit(const QString& checkpointFile, int bands = 16);

    // ---- Geometry of the whole series (one job per exposure) ---------------------------
    // Quarter turns: 0 when every exposure turned, -1 when one could not get its memory
    // (then every exposure is as it was and the series keeps its sizes).
    int RotateRight();
    int RotateLeft();
    // Flip (upside down) and mirror (left to right) work in place and return 0.
    int Flip();
    int Mirror();
    // Cuts every exposure to [left, right) x [top, bottom), clamped to the series' size.
    // False, with nothing changed, for a rectangle without pixels or when an exposure
    // cannot get its preview memory (every exposure's memory is taken before any is cut).
    bool Resize(int left, int top, int right, int bottom, bool flag);

    // ---- Alignment, exposure optimisation and de-ghosting (exposureseries_align.cpp) ----
    // The post-import step reads its settings from m_LoadOptions, Align its quality level
    // and CalcDeGhostWeights its map form ("use local MTB") too.
    // Registers the images to the master (stages zoom, shift, rotation, detail,
    // micro-detail on the job threads), crops the series to the area every aligned image
    // covers and rebuilds the previews. Arguments: first pass of the detail stages, the
    // five stage switches, search radius, accuracy, border crop wanted, interpolation
    // index 0..6, multi-pass mode, the one exposure to align (null: all), border crop
    // allowed. Source pixels change only where a stage moved them.
    void Align(int detailFirstPass, bool shift, bool rotate, bool zoom, bool detail,
               bool microDetail, float searchRadius, float accuracy, bool autoCrop,
               int interpolation, bool multiPass, CExposure* exposure, bool cropAllowed);
    // Widths of the empty borders to crop, in percent of the side, of the master and the
    // exposures at a quarter and three quarters of the series; null outputs are skipped.
    void CalcUnusedSidesValues(float scale, float factorLeft, float factorRight,
                               float factorTop, float factorBottom, int* left, int* right,
                               int* top, int* bottom);
    // Empty-border widths of one RGB16 image in percent, each at most its limit (0 for
    // every side when the working copies cannot be had). Uses the engine scratch buffer:
    // calling thread only, never on a job thread.
    static void CalcSingleUnusedSideValues(float scale, int width, int height,
                                           unsigned short* image, int limitLeft,
                                           int limitRight, int limitTop, int limitBottom,
                                           int* left, int* right, int* top, int* bottom);
    // Re-exposes every real exposure to the master's average luminance (job threads).
    void OptimizeLatitudeExpose();
    // Paints de-ghosting weight (strength 0..1) into the manual maps of every real
    // exposure except the reference and smooths the changed maps (job threads).
    void CalcDeGhostWeights(float strength);

    // ---- Neighbouring operations of the same class, built with their subsystems -------
    // Fusion: fuses the active exposures into the result buffers; unforced, it runs only
    // when HasStateChanged(true) reports a change. True when a new result was computed.
    bool HDR(bool force, bool fullSizeOnly);
    // Fusion's preview rebuild.
    void RecalcPreviewSeries();
    // A "Suchradius" or "Genauigkeit" slider position (0..1) as Align takes it: below 0.5
    // it becomes 0.6 v + 0.2, so the lower half covers 0.2 to 0.5.
    static float AlignSliderValue(float value) { return value < 0.5f ? value * 0.6f + 0.2f : value; }
    // Post-import alignment, exposure optimisation and de-ghosting (null: whole series).
    void AlignAndOptimizeFromDialog(CExposure* exposure, bool flag);
    // Load scaling of an opened bitmap (returns the bitmap to keep; null for null).
    FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float factor, int width, int height);

    // ---- RAW adjustment (exposureseries_raw.cpp) --------------------------------------
    // What a RAW chain run reads besides its record, as plain values: the luminance
    // option (taken on the GUI thread, like SFusionSettings) and optional buffers of the
    // caller. A preview run puts the engine's luminance coefficients back afterwards.
    struct SRawAdjustRun
    {
        bool bAutoLuminance = false;    // coefficients from the picture
        float fLuminanceR = 0.3333f;    // otherwise these weights
        float fLuminanceG = 0.3334f;
        float fLuminanceB = 0.3333f;
        bool bRestoreLuminance = false; // put the coefficients found at the start back
        // Work picture and brilliance copy, each width x height x 3 values, or null: the
        // run then allocates what it needs itself.
        unsigned short* pWork = nullptr;
        unsigned short* pBlend = nullptr;
        // The luminance option of IExposure::sm_Options (GUI thread).
        static SRawAdjustRun FromOptions();
    };
    // Results of CalcRAWAdjustOnBuffer and CalcRAWAdjust.
    enum ERawAdjustResult {
        kRawAdjustDone = 0,
        kRawAdjustCancelled = 1,   // the cancel request was seen; the destination is untouched
        kRawAdjustNoMemory = -1,   // a work buffer could not be had; nothing changed
        kRawAdjustNoPicture = -2,  // null source or destination
        kRawAdjustRefused = -3     // called while this thread runs a chain already
    };
    // Develops one width x height RGB16 picture with the record through the fixed chain of
    // up to 39 kernel passes (each only when its values differ from neutral) and writes the
    // result to the destination (which may be the source) only after a complete run.
    // Progress: category, and each pass's start offset + (done / W) / startDivisor and span
    // spanFactor x weight / W. Takes the post-processing run lock (one chain at a time);
    // kernel timing output and panorama mode are restored on every way out, the luminance
    // coefficients only with run.bRestoreLuminance. Any thread, on the series' sizes.
    int CalcRAWAdjustOnBuffer(RZ_RAWADJUST_DATA record, unsigned width, unsigned height,
                              const unsigned short* source, unsigned short* destination,
                              int category, float offset, float spanFactor, float startDivisor,
                              const SRawAdjustRun& run);
    // True when a geometry value of the record differs from neutral (lens and rotation by
    // 0.0001, the others by 0.001; vignette and auto-fit do not count).
    static bool IsRAWAdjustDistortionActive(const RZ_RAWADJUST_DATA& record);
    // The thumbnail calculation size: the size shrunk in 0.1 % steps to about the smallest
    // one still above 160 x 120; sizes at or below 160 wide or 120 high stay. Null outputs
    // are skipped.
    static void CalcRAWAdjustMinimumSize(unsigned width, unsigned height, unsigned* outWidth,
                                         unsigned* outHeight);
    // Develops every real exposure in place (GUI thread, inside the caller's progress scope,
    // category 22), rebuilds its preview and, with an active geometry, moves its manual
    // weight maps with it; then the painter's masks and composite pictures and the
    // synthetic exposures' maps follow and the synthetic exposures are made again. Every
    // buffer is allocated before the first exposure: kRawAdjustNoMemory changes nothing.
    // On a cancel it stops before the next exposure (kRawAdjustCancelled): the exposures
    // developed so far keep their new pictures and maps, the others stay as they were.
    int CalcRAWAdjust(RZ_RAWADJUST_DATA record);
    // Number of exposures the last CalcRAWAdjust developed.
    int GetRAWAdjustDeveloped() const { return m_iRawAdjustDeveloped; }
    // With an active geometry, transforms the painter's masks and composite pictures
    // (buffer: mask size x 3 values, or null to allocate) and every exposure's manual
    // weight maps (buffer: full size x 3 values, or null). False when the buffer could not
    // be had (nothing changed).
    bool CalcRAWAdjustSelectivePainterMasks(RZ_RAWADJUST_DATA record, unsigned short* buffer = nullptr);
    bool CalcRAWAdjustManualWeightmaps(RZ_RAWADJUST_DATA record, unsigned short* buffer = nullptr);
    // Geometry of one 16-bit mask (mode 1, spread over the buffer's three channels and
    // taken back) or of one RGB16 picture (mode 3, passed as mask and buffer).
    void CalcRAWAdjustDistortionOnMask(const RZ_RAWADJUST_DATA& record, int width, int height,
                                       unsigned short* mask, unsigned short* buffer, int mode);
    // Geometry of one signed weight map; an empty map (only 0 and -32768) stays as it is.
    // Pixels the geometry brings in from outside the picture become 0 (neutral).
    void CalcRAWAdjustDistortionOnManualWeightmap(const RZ_RAWADJUST_DATA& record, int width,
                                                  int height, short* map, unsigned short* buffer);

    // The selective painter's mask buffers as the RAW geometry moves them: pointers into the
    // painter's own buffers (changed in place) and the mask size. The main window installs
    // the source (it reads the painter window's engine record); without one there are no
    // masks.
    struct SRawAdjustPainterMasks
    {
        int iMaskWidth = 0;
        int iMaskHeight = 0;
        unsigned short* pStandardMask[14] = {};
        unsigned short* pCompositeMask[4] = {};
        unsigned short* pCompositeImage[4] = {};  // RGB16 pictures of mask size
        unsigned short* pTextureMask[16] = {};    // never moved
    };
    using PainterMaskSource = SRawAdjustPainterMasks (*)();
    static void SetPainterMaskSource(PainterMaskSource source);

    // ---- Fusion settings and fusion helpers (exposureseries_fusion.cpp) ----------------
    // What a fusion reads of the fusion dock and the load-options window, as plain
    // values. The GUI thread sets it (SetFusionSettings) before it fuses or hands the
    // series to a worker; HDR copies it at its start and never reads a widget. The
    // defaults are the controls of freshly built windows.
    struct SFusionSettings
    {
        bool bSumSquared = false;        // fusion sums "squared" (m_pHDRFusionSumButton1)
        bool bSumCubed = false;          // "cubed" (m_pHDRFusionSumButton2)
        bool bSumInfinity = false;       // "infinity" (m_pHDRFusionSumButton3)
        bool bRazorSharp = false;        // m_pHDRFusionSumButtonSharpen
        bool bWeighedBW = true;          // m_pBWCheckBox "gewogener Schwarz-Weißpunkt"
        float fSigmoid = 0.5f;           // m_pSigmoidSlider position 0..1
        float fDepthmapSmooth = 0.5f;    // m_pDepthmapSmoothSlider position
        float fDepthmapErode = 0.0f;     // m_pDepthmapErodeSlider position
        bool bDepthmapInvert = false;    // m_pDepthmapInvertButton
        bool bDeGhost = false;           // load options: "Geisterbildkorrektur" checked
        float fDeGhostIntensity = 1.0f;  // its "Intensität" slider position
        int iViewWidth = 0;              // central view's scroll area (0: unknown)
        int iViewHeight = 0;
        // Which passes a fusion runs: as the user's preview mode says (the preview pass
        // alone while it is on), the full-size pass alone whatever it says (batch run), or
        // the preview pass alone whatever it says (batch previews, whose records hold only
        // preview-size pictures).
        enum EPasses { ePassesByPreviewMode = 0, ePassesFullSize = 1, ePassesPreviewSize = 2 };
        EPasses ePasses = ePassesByPreviewMode;
    };
    void SetFusionSettings(const SFusionSettings& settings) { m_FusionSettings = settings; }
    // Zeroes the manual weight maps (full and preview size) of every exposure: the painted
    // and de-ghosting weights are gone, the automatic maps stay.
    void ClearManualWeightmaps();
    const SFusionSettings& GetFusionSettings() const { return m_FusionSettings; }
    // Translated message of the last fusion that stopped on an error; empty after a
    // fusion that completed or skipped.
    const QString& GetFusionError() const { return m_strFusionError; }
    // Luminance coefficients of the engine from the master picture (automatic luminance
    // option) or from the options window's sliders.
    void CreateLuminanceRGBFromMaster();
    // Sets every exposure's global weight (active or not) by the rule `mode` (1..8, the
    // exposure dock's weight-preset index; see engine/fusion/RZ_globalweights.h), measured
    // on the preview pictures whatever the preview option says. Mode 0 and any other mode
    // change nothing. Returns the engine's result: 0 weights written (also for an empty
    // series), 1 unknown mode, -1 working memory missing, -2 a preview picture missing or
    // no master for a congruence rule; on every result but 0 no weight changes.
    // GUI thread (the engine measures on its task pool).
    int CalcGlobalHDRWeights(int mode);
    // Contrast equalisation of every exposure's full-size picture (no caller in the
    // application).
    void OptimizeBWPoint();
    // Fills the record's participant slots with the active exposures in series order
    // (pictures and maps at the preview or full size, flags, weights, luminances) and its
    // master: the active master exposure, else the last active one darker than 0.5
    // average luminance, else the one at index count / 2. Returns the count, or -1 when an
    // active exposure lacks a picture or map of that size.
    int FillFusionParticipants(RZ_HDR_DATA& record, bool preview) const;
    // Points the record at the series' depth buffer (grown as needed) for the last
    // round's fusion, which writes the grey depth map of the final weight maps beside the
    // fused rows. False without buffer.
    bool AttachDepthMap(RZ_HDR_DATA* record);
    // Smooths, expands and prepares the grey depth map; 0, or -1 when the smoothing
    // had no working memory. Nothing without a depth buffer.
    int PrepareDepthMap(float blur);

    // ---- Hooks without work ------------------------------------------------------------
    void Sort() {}
    float CalcColorNoiseValue(unsigned short* buffer, unsigned int width, unsigned int height)
    {
        return 0.0f;
    }
    void SetDenoiseSourceValue() {}
    void BaseCalculate01() {}
    void AbundantCalc() {}
    void AbundantCalcULL() {}
    void PrimeCalculate() {}
    void CubedABC() {}
    void SquarePath() {}
    void MersenneCalculate() {}
    void MagicSquare2() {}
    void SemiMagicSquare3() {}

    // ---- Record (after the IExposure fields: sizes and result buffers) -----------------
    QVector<CExposure*> m_vecExposures;   // series order, owned, at most kMaxExposures
    CExposure* m_pMaster;                 // the exposure with the master flag; in the list
    QString m_strFusionKernel;            // engine kernel of the weight maps
    FusionParameterBlock m_FusionParameters;  // the operator's controls, row i = control i
    void* m_pDummyBuffer;                 // memory reserve, owned
    int m_iDummyCount;                    // holders of the reserve
    float m_fDynamicRange;                // measured by the last fusion, 1.0
    int m_iDepthMapWidth;                 // depth map of the last fusion
    int m_iDepthMapHeight;
    int m_iDepthMapCapacity;              // pixels the depth-map buffer was allocated for
    unsigned short* m_pDepthMap;          // 3 values per pixel, owned (std::malloc)
    int m_iRawAdjustDeveloped = 0;        // exposures developed by the last CalcRAWAdjust
    SState m_State;                       // change snapshot
    // Load-options snapshot (taken on the GUI thread) that Add gives every new exposure
    // for its load-time preparation chain.
    SLoadOptions m_LoadOptions;
    // Wall milliseconds of the stages of the last AddSeries (loading the files, preparing
    // the pictures, alignment, exposure optimisation, the rest of the post-import step,
    // first fusion); read by the benchmarks.
    // fusionSteps: wall milliseconds of the steps of the last fusion, summed over its
    // passes and rounds (setup: preview rebuild, pass set-up, luminance coefficients; weights,
    // normalise, smooth: the weight maps; fuse: the fusion and its dynamic range; finish:
    // de-noise, weighted black and white point, sharpening; depth: depth map, erosion and
    // its preparation).
    // firstRoundReused: the preview pass took its first fusion-sum round from the kept one.
    struct SFusionSteps {
        double setup = 0.0, weights = 0.0, normalise = 0.0, smooth = 0.0, fuse = 0.0,
               finish = 0.0, depth = 0.0;
        bool firstRoundReused = false;
    };
    struct SStageTimes {
        double load = 0.0, prepare = 0.0, align = 0.0, optimise = 0.0, postImport = 0.0,
               fusion = 0.0;
        SFusionSteps fusionSteps;
    };
    SStageTimes m_StageTimes;
    // The first fusion-sum round of the last preview fusion with the fingerprint of
    // everything it read (pictures, manual weights, the round's parameters, settings and
    // engine settings). That round replaces the radius and halo by fixed values, so a
    // radius change fuses only the later rounds; any other change gives another
    // fingerprint and the round is computed again. Empty until a preview fusion with
    // several rounds completed its first round without a cancel request.
    struct SFirstRound {
        uint64_t key = 0;
        std::vector<unsigned short> picture;  // width x height x 3 of that pass, or empty
    };
    SFirstRound m_FirstRound;
    // Name of the host application of a filter plug-in hand-over (e.g. "Lightroom"), empty
    // otherwise; the main window sets it on the GUI thread. GetMergedFilename reads it.
    QString m_strHostApplication;

private:
    // Fusion after a membership change (removal, synthetic exposure).
    void FuseAfterChange();
    // Removal steps shared by Remove and RemoveNoCalcHDR; false when nothing was removed.
    bool RemoveEntry(CExposure* exposure, bool deleteIt, bool force);
    // Index clamped into the list; -1 for an empty series.
    int ClampIndex(int i) const;

    bool m_bMainSeries;

    // Outcome of the last SaveProject / LoadProject (SaveProject is const: mutable).
    mutable bool m_bProjectError = false;
    mutable QString m_strProjectError;
    SFusionSettings m_FusionSettings;  // fusion settings snapshot (GUI thread)
    QString m_strFusionError;          // message of the last failed fusion
};

// The main window's current series, or null.
extern CExposureSeries* g_pExposureSeries;
