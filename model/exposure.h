// Exposures: one loaded photograph held as interleaved 16-bit RGB at full and preview
// size, with weight maps, metadata and the flags the series needs for fusion.
//
// IExposure      base of every image holder (also of the series): the two RGB buffers,
//                their sizes and the process-wide display scratch.
// CExposure      one photograph: file identity, metadata, weight maps, flags, loading,
//                re-exposure, geometry and views.
// CExposureBatch the batch window's variant: weight maps at one size only, no load-time
//                preparation chain.
//
// Sources by concern:
//   exposure.cpp           record, construction, buffers, setters, options snapshot
//   exposure_bitmap.cpp    FreeImage bitmap -> 16-bit RGB, file names
//   exposure_metadata.cpp  EXIF and other metadata, capture time, GPS
//   exposure_loading.cpp   Load / Prepare / ConvertToExposure / Reload (+ batch overrides)
//   exposure_geometry.cpp  re-exposure, tone passes, synthetic copies, flip/mirror/rotate/crop
//   exposure_views.cpp     pixmaps, weighted pixmaps, weight-map pictures, histograms
//
// Pixel buffers: 3 unsigned 16-bit values per pixel, rows top to bottom without gaps.
// Automatic weight maps: unsigned 16-bit per pixel; manual weight maps: signed 16-bit.
// A null pointer means the buffer does not exist. Byte counts are computed in size_t.
// Every buffer and map is a std::malloc block (release with std::free).
//
// Threading: holders are not safe for concurrent use. Construction, destruction, buffer
// creation and the statics belong to one thread at a time (the GUI thread or the batch
// window's thread); job threads may work on different exposures at once (geometry,
// weight-map bands) but never create buffers or touch the statics.
#pragma once

#include <FreeImage.h>

#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "model/loadoptions.h"  // SLoadOptions (loading source)

class CExposure;

// Plain copy of the option values the exposure code works with. The options window, the
// options singleton and the load-options window own the real controls; the GUI thread
// copies their values in here (IExposure::sm_Options) whenever they change, so that model
// code running on load, job or batch threads never reads a widget. The load-option part
// is filled from the loader's snapshot with IExposure::SetLoadOptions, and its defaults
// are those of SLoadOptions (the dialog's defaults).
struct SExposureOptions
{
    // Options singleton / options window
    bool bPreviewMode = true;      // preview-size buffers (true) or full-size buffers
    bool bGammaView = false;       // options "gamma/view"
    bool bAutoLuminance = false;   // options "luminance/auto": coefficients from each picture
    float fLuminanceR = 0.3333f;   // the options window's luminance sliders, used when
    float fLuminanceG = 0.3334f;   // bAutoLuminance is off
    float fLuminanceB = 0.3333f;

    // Load-options window (copied from SLoadOptions). NOTE: the loading source keeps the
    // per-exposure snapshot CExposure::m_LoadOptions; these flat copies exist for code
    // that has no exposure at hand and must be kept equal to it (SetLoadOptions).
    bool bRAWNormalize = SLoadOptions().rawNormalize;     // "automatische Farb-Normalisierung"
    bool bRAWOptimize = SLoadOptions().rawOptimize;       // "automatische Optimieren"
    bool bDenoiseGroup = SLoadOptions().denoiseGroup;     // "Entrauschen"
    int iDenoiseQuality = SLoadOptions().denoiseQuality;  // 0 normal, 1 high, 2 ultra
    float fDenoiseSlider = SLoadOptions().denoiseStrength;  // "Schärfe", 0..1
    bool bDenoiseDark = SLoadOptions().denoiseDark;
    bool bDenoiseHotPixel = SLoadOptions().denoiseHotPixel;
    bool bOptimizeGroup = SLoadOptions().optimizeGroup;   // "Optimierung der Belichtung"
    bool bOptimizeDarkGrey = SLoadOptions().optimizeDarkGrey;
    bool bOptimizeLights = SLoadOptions().optimizeLights;
    bool bWhiteBalanceGroup = SLoadOptions().whiteBalanceGroup;  // "Weißabgleich"
    float fColorTemperature = SLoadOptions().whiteBalanceKelvin; // kelvin, -1 automatic
    bool bColorspaceGroup = SLoadOptions().colorspaceGroup;      // "Farbraum"
    int iColorspaceIndex = SLoadOptions().colorspaceIndex;       // 0..23
    bool bAlignmentGroup = SLoadOptions().alignmentGroup;        // "Ausrichtung"
    bool bAlignmentDisplacement = SLoadOptions().alignmentDisplacement;
    bool bAlignmentRotate = SLoadOptions().alignmentRotate;
    bool bAlignmentZoom = SLoadOptions().alignmentZoom;
    bool bAlignmentDetail = SLoadOptions().alignmentDetail;
    bool bAlignmentMicroDetails = SLoadOptions().alignmentMicroDetails;
    bool bAutoRotate = SLoadOptions().autoRotate;  // "automatische Drehung"
};

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();

    // ---- Buffers (record) ----------------------------------------------------------
    // Allocates the full buffer, the preview buffer and (when absent) the display scratch,
    // then calls ClearBuffer. Existing buffers are not freed (callers release them first).
    // False after posting the out-of-memory message.
    virtual bool CreateBuffer();
    // Does nothing for the base (the series keeps this behaviour).
    virtual void ClearBuffer();
    // Posts "Es steht nicht genügend Arbeitsspeicher zur Verfügung." (category 0, level 2).
    static void SendOutOfMemMessage();

    // Display scratch: makes sure sm_pbRGBA holds at least `pixels` ARGB values (grows it,
    // never shrinks it). False when it cannot be allocated (the old scratch is kept).
    static bool EnsureRGBA(size_t pixels);
    // Frees the scratch and allocates it anew at exactly `pixels` values (series crop).
    static bool ReallocRGBA(size_t pixels);
    // Copies the load-option values of a snapshot into sm_Options (GUI thread).
    static void SetLoadOptions(const SLoadOptions& options);

    // ---- Views (pixmaps, histograms) ------------------------------------------------
    // Fits a box to an image keeping the aspect ratio, never enlarging; false only when
    // neither a width nor a height was asked for.
    static bool GetScaledSize(int& width, int& height, unsigned imageWidth, unsigned imageHeight);
    // The static form with the preview size in preview mode, else the full size.
    bool GetScaledSize(int& width, int& height);

    static QPixmap CreatePixmap(unsigned short* buffer, unsigned imageWidth, unsigned imageHeight,
                                unsigned boxWidth, unsigned boxHeight);
    QPixmap CreatePixmap(int width, int height);

    static QPixmap CreatePixmapWeighted(unsigned short* buffer, unsigned imageWidth,
                                        unsigned imageHeight, unsigned boxWidth,
                                        unsigned boxHeight, float opacity, CExposure* first,
                                        CExposure* second, CExposure* third);
    QPixmap CreatePixmapWeighted(int width, int height, float opacity, CExposure* first,
                                 CExposure* second, CExposure* third);

    static QPixmap CreateHistogram(unsigned short* buffer, unsigned imageWidth,
                                   unsigned imageHeight, unsigned boxWidth, unsigned boxHeight,
                                   bool s1, bool s2, bool s3, bool s4, bool s5);
    QPixmap CreateHistogram(int width, int height, bool s1, bool s2, bool s3, bool s4, bool s5);

    // ---- Record ----------------------------------------------------------------------
    unsigned m_uiWidth;                 // full size; all bits set until loaded
    unsigned m_uiHeight;
    unsigned short* m_pBuffer;          // full-size RGB16, owned
    unsigned m_uiPreviewWidth;          // preview size; all bits set until loaded
    unsigned m_uiPreviewHeight;
    unsigned short* m_pPreviewBuffer;   // preview-size RGB16, owned

    // ---- Process-wide statics ---------------------------------------------------------
    static unsigned m_uiInstances;      // holders alive
    static unsigned char* sm_pbRGBA;    // shared ARGB display scratch (4 bytes per pixel)
    static size_t sm_uiRGBAPixels;      // capacity of sm_pbRGBA in pixels
    static unsigned char sm_pbBackgroundColor[3];  // R, G, B around the central picture
    static SExposureOptions sm_Options; // option values, written by the GUI thread
};

class CExposure : public IExposure
{
public:
    typedef QMap<unsigned, QString> TMetadataMap;         // FreeImage metadata model -> text
    typedef QPair<TMetadataMap, TMetadataMap> TMetadata;  // (titles, HTML tables)

    CExposure();
    ~CExposure() override;

    // ---- Buffers (record) ------------------------------------------------------------
    // Weight maps (manual ones only while absent), then IExposure::CreateBuffer.
    bool CreateBuffer() override;
    // Zeroes the manual maps once (first call); later calls change nothing.
    void ClearBuffer() override;

    // ---- Loading and conversion ------------------------------------------------------
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    // Takes over the bitmap.
    virtual bool Prepare(FIBITMAP* bitmap, float rawPreviewLuminance);
    // Takes over the bitmap; the caller's pointer must not be used afterwards.
    virtual bool ConvertToExposure(FIBITMAP*& bitmap, float rawPreviewLuminance);
    bool Reload();
    void SetFilePath(const QString& path);
    void PrepareByImageType(int type);

    // ---- Bitmap conversion (static, no exposure used) ---------------------------------
    // Fills `destination` (width x height x 3 values, rows top first) from any supported
    // FreeImage image type; leaves it untouched for a bitmap without pixels or an
    // unsupported type. Sets the engine's loaded-is-HDR mode and luminance coefficients.
    // The bitmap may be changed in place (float normalisation).
    static void own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination,
                                             bool threaded);
    // Last path component after "\\" or "/" (the shorter one).
    static QString ExtractFileName(const QString& path);

    // ---- Metadata -------------------------------------------------------------------
    // (titles, tables) per FreeImage metadata model; reads the file on first use.
    TMetadata& GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP* bitmap);
    void ParseMetadata(FIBITMAP* bitmap, const char* title, FREE_IMAGE_MDMODEL model);
    // Capture time (seconds since 1980-01-01) from the bitmap's EXIF "DateTime"; -1 without.
    void SetDateTime(FIBITMAP* bitmap);
    // Latitude / longitude in signed decimal degrees ("%.8f"); empty without a position.
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;

    // Setters used by the metadata reader
    void SetISOSpeedRatings(int iso);
    void SetSourceDPIValue(int dpi);
    void SetDestDPIValue(int dpi);
    void SetExposureTime(float seconds);
    void SetExposureTimeString(const QString& text);
    void SetFNumber(const QString& text);
    void SetCameraMaker(const QString& text);
    void SetCameraModel(const QString& text);
    void SetFocalLength(const QString& text);
    void SetDateTimeString(const QString& text);
    void SetDateTimeOriginalString(const QString& text);
    // Each argument replaces its field only when it is not empty.
    void SetGPSData(const QString& latitudeRef, const QString& longitudeRef,
                    const QString& latitude, const QString& longitude);

    // ---- Re-exposure and tone passes ---------------------------------------------------
    void ReExpose(float value);
    void ReExposeRAWPrv(float rawPreviewLuminance);
    void BalanceLightShadow(float amount);
    void PrepareOptimizeLights();
    void PrepareAutomaticBW();
    bool Synthetic(const CExposure* source, float value);
    // The same for the preview-size (preview) or full-size picture, whatever the preview
    // option says.
    bool Synthetic(const CExposure* source, float value, bool preview);

    // ---- Geometry -------------------------------------------------------------------
    void Flip();
    void Mirror();
    void RotateRight();
    void RotateLeft();
    // Cuts the pictures and manual maps to [left, right) x [top, bottom) (clamped to the
    // picture; an empty rectangle changes nothing). A preview that grows takes its blocks
    // from ReserveCrop when they were reserved for this size, else allocates them (on
    // failure nothing changes).
    void Resize(int left, int top, int right, int bottom, bool rebuildPreview);
    // Takes the preview blocks a crop to width x height will need (none when the preview
    // does not grow), so that the crop itself cannot fail; false, taking nothing, without
    // memory (the out-of-memory message is posted). ReleaseCropReserve frees what a crop
    // did not use.
    bool ReserveCrop(unsigned width, unsigned height);
    void ReleaseCropReserve();
    void RecalcPreview();

    // ---- Views ----------------------------------------------------------------------
    QPixmap CreatePixmapFromWeightmap(int width, int height);

    // ---- Record ----------------------------------------------------------------------
    QString m_strFilePath;
    QString m_strFileName;
    TMetadata m_Metadata;            // first: section titles, second: HTML tables
    bool m_bMetadataRead;
    float m_fAverageLuminance;       // 0..1
    float m_fGlobalWeight;           // 1.0
    int64_t m_iCaptureTime;          // seconds since 1980-01-01 00:00:00 (1980..2054), -1 unknown
    int m_iISO;                      // -1
    int m_iSourceDPI;                // 0
    int m_iDestDPI;                  // 0
    QString m_strCameraMaker;        // EXIF "Make"
    QString m_strCameraModel;        // EXIF "Model"
    QString m_strFNumber;            // EXIF "FNumber"
    float m_fExposureTime;           // seconds, 0
    QString m_strExposureTime;       // EXIF "ExposureTime"
    QString m_strGPSLatitudeRef;     // "N" / "S"
    QString m_strGPSLongitudeRef;    // "E" / "W"
    QString m_strGPSLatitude;        // FreeImage text "d:m:s.ff"
    QString m_strGPSLongitude;
    QString m_strDateTime;           // EXIF "DateTime"
    QString m_strDateTimeOriginal;   // EXIF "DateTimeOriginal"
    QString m_strFocalLength;        // EXIF "FocalLength"

    unsigned short* m_pWeightMap;           // full automatic map, width x height
    short* m_pManualWeightMap;              // full manual map
    unsigned short* m_pPreviewWeightMap;    // preview automatic map
    short* m_pPreviewManualWeightMap;       // preview manual map
    bool m_bManualMapsInitialised;

    bool m_bMaster;
    bool m_bDarkFrame;
    bool m_bFlatFrame;
    bool m_bActive;                  // true
    bool m_bSynthetic;
    float m_fExposureValue;          // 0..1, 0.5 = unchanged
    bool m_bSyntheticPreviewMode;    // preview mode when the synthetic copy was made

    // Preview blocks taken by ReserveCrop for a preview of m_uiReservedPixels pixels, until
    // Resize installs them or ReleaseCropReserve frees them (null when none).
    unsigned short* m_pReservedPreview = nullptr;
    unsigned short* m_pReservedWeights = nullptr;
    short* m_pReservedManual = nullptr;
    size_t m_uiReservedPixels = 0;

    // ---- Additions by the loading / geometry / views sources ---------------------------
    // (members added by those sources go here, each with a comment)

    // -- loading source (exposure_loading.cpp) --
    // Load-options snapshot that Load, ConvertToExposure and Reload use (preparation
    // chain, re-load scaling, EXIF turn). The caller fills it on the GUI thread before
    // Prepare; the default is the load-options dialog's default state.
    SLoadOptions m_LoadOptions;
    // -- end loading source --
};

class CExposureBatch : public CExposure
{
public:
    CExposureBatch();
    ~CExposureBatch() override;

    // Weight maps at one size only (the preview mode decides), then IExposure::CreateBuffer.
    bool CreateBuffer() override;
    // Zeroes both maps of the current size on every call.
    void ClearBuffer() override;

    bool Load(const QString& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float rawPreviewLuminance) override;
    bool ConvertToExposure(FIBITMAP*& bitmap, float rawPreviewLuminance) override;
};
