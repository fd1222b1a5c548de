// Image file output: every finished 16-bit RGB picture the program writes goes through
// SaveImageFile, beside the input wrappers of model/imagefileinput.h.
//
// The extension of the target path alone chooses format, depth and compression:
//   ".tif" 8-bit TIFF, ".pn8" 8-bit PNG (written as ".png"), ".jpg" 8-bit JPEG,
//   ".tiff" 16-bit TIFF, ".png" 16-bit PNG, ".jp2" 16-bit JPEG 2000, ".ppm" 16-bit binary
//   PPM, ".hdr" Radiance, ".exr" OpenEXR (uncompressed), ".tif32" 32-bit float TIFF
//   (written as ".tif"), ".pfm" portable float map; compared case-insensitively on the
//   path's end. Another ending writes nothing and posts an error line.
// An optional crop record crops the picture and burns its caption in (on copies; the
// caller's picture never changes). The metadata of a source image (EXIF, XMP, IPTC as
// FreeImage can write them per format), the program's two IPTC tags, the resolution and a
// thumbnail go into the file where the format takes them.
//
// No partial file, no false success: FreeImage encodes straight into the temporary file of
// a checked save beside the target (checked writes; the last flush, a sync to the disk and
// the file's size checked before the rename onto the name; platform/checkedsave.h), so a
// failed write, a full disk included, leaves no temporary file and an existing file under
// that name unchanged, and reports "Dateifehler: <path> konnte nicht erstellt werden" in category 4.
//
// Threads: the GUI thread and the batch thread write. The writer reads no widget: the
// caller passes a settings snapshot taken on the GUI thread (SImageWriteSettings). The
// scratch-buffer release, the float conversion, the caption shadows and the float rebuild
// hold the engine-wide launch lock (OpenCLManager::ScopedLaunchLock), since they use
// engine state that kernel launches share. A cancel request of the engine during the
// conversions or the rebuild fails the save.
#pragma once

#include <FreeImage.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CExposureSeries;
struct SCropData;

// What the writer reads of the options and the series, as plain values taken on the GUI
// thread. The defaults are those of a freshly built options dialog.
struct SImageWriteSettings
{
    int iJpegQuality = 95;      // options' JPEG quality (1..100), used when the caller passes none
    int iJpegFlags = 0;         // JPEG_OPTIMIZE | JPEG_PROGRESSIVE as set in the options
    int iTiffFlags = TIFF_LZW;  // TIFF compression flag (".tif", ".tiff", ".tif32")
    int iPngFlags = PNG_Z_DEFAULT_COMPRESSION;  // PNG compression and interlace
    bool bPreviewGeneration = false;  // previews are being generated: ".pn8" uncompressed
    int iMasterDpi = 0;         // destination resolution of the series' master; 0: none (300)
    // Float rebuild of a fusion result: the series it came from, the working size (preview
    // or full) and the output sigmoid of the series' fusion settings. Null series: the
    // float formats convert the picture.
    const CExposureSeries* pSeries = nullptr;
    bool bPreviewMode = false;
    float fSigmoid = 0.5f;
};

// The writer's eleven formats, by the path's ending (case ignored); -1 for none.
enum EImageWriteFormat
{
    eWRITE_TIF8 = 0,
    eWRITE_PNG8,
    eWRITE_JPG,
    eWRITE_TIFF16,
    eWRITE_PNG16,
    eWRITE_JP2,
    eWRITE_PPM,
    eWRITE_HDR,
    eWRITE_EXR,
    eWRITE_TIF32,
    eWRITE_PFM,
    eWRITE_FORMAT_COUNT
};
int ImageWriteFormatFromPath(const QString& path);
// The file actually written: ".pn8" and ".tif32" at the path's end become ".png" and
// ".tif"; every other path stays.
QString ImageWriteTargetPath(const QString& path);

// Writes the picture (width x height, 16-bit RGB, rows top first) to path. jpegQuality:
// 1..99 is the JPEG quality, any other value takes the options' one. fusionResult: the
// picture is the unprocessed fusion result of settings.pSeries at its working size; the
// 32-bit formats then fuse the float picture anew from the exposures (not with a crop).
// metadataSource: the image whose metadata go into the file (may name nothing readable;
// never opened for ".ppm", ".pfm", ".exr", ".hdr"). crop: null, or a record that is
// applied (crop and caption). Posts its lines in category 4 of the open progress scope.
// True when the file was written.
bool SaveImageFile(const QString& path, const unsigned short* picture, int jpegQuality,
                   bool fusionResult, int width, int height, const QString& metadataSource,
                   const SCropData* crop, const SImageWriteSettings& settings);

// Writes a width x height 16-bit grey picture (one value per pixel, rows top first) as grey
// RGB through SaveImageFile with the options' JPEG quality and no crop: ".tif" and ".jpg"
// keep the high byte of each value, ".tiff" and ".png" the full 16 bits. The grey RGB copy
// is freed before returning; when it cannot be allocated "Nicht genug RAM zum Speichern
// verfügbar." is posted in category 4 and nothing is written. True when the file was
// written. The caller asks for the path and opens the progress scope.
bool SaveGrey16BufferToImage(const QString& path, int width, int height, const unsigned short* grey,
                             const QString& metadataSource, const SImageWriteSettings& settings);

// ---- Float-bitmap and simple JPEG writers ----------------------------------------------

// Writes a float RGB bitmap (FIT_RGBF, the caller's before and after) computed by the
// caller: ".hdr", ".exr" (uncompressed), ".tif32" (an LZW float TIFF written under ".tif";
// only the path's last ".tif32" changes; the options' TIFF choice is not read) or ".pfm".
// Releases the engine's scratch buffer first under the launch lock. Another ending writes
// nothing and posts "Dateiformat wird nicht unterstützt: <path>"; a null bitmap posts the
// lack of memory; the result posts "Speichern erfolgreich" or the "Dateifehler:" line, all
// in category 4. Width and height describe the bitmap; writing does not use them. True
// when the file was written. Any thread (the batch thread writes its 32-bit results).
bool SaveImageFileFromFiBitmap(const QString& path, int width, int height, FIBITMAP* bitmap);

// Writes an 8-bit JPEG from a width x height RGB16 picture (rows top first, each byte the
// high byte of its 16-bit value) when the lower-cased path ends in ".jpg"; `flags` go to
// the JPEG encoder unchanged (a number 1..100 is the quality). No metadata, no messages;
// a failed write leaves no partial file. It does not release the engine's scratch buffer
// (other jobs of the same wave may be using it), so job threads may call it at once.
// False when nothing was written.
bool SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb16, int flags,
                            int width, int height);
// The same JPEG into the caller's memory stream (nothing for a null stream); the path only
// selects JPEG by its ".jpg" ending, nothing touches the disk. True when encoded.
bool SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& path,
                                    const unsigned short* rgb16, int flags, int width,
                                    int height);

// ---- Exposure series export -----------------------------------------------------------

// Writes one photo of a series as an uncompressed TIFF layer with its fusion weights as
// alpha: ".tif" 8 bits per channel (high bytes, alpha 255 or the weight's high byte),
// ".tiff" RGBA16; the photo at position 0 is fully opaque, the others carry
// clamp(automatic + manual, 0, 65535) (a missing map counts 0). Rows stand upright in the
// file. The master's metadata (when it can be read), 300 dpi or masterDpi (> 0) and the
// program's tags go into the file. Another extension writes nothing and reports nothing.
// Lack of memory and a failed write post their lines in category 4 at level 2. True when
// written. Any thread; touches no engine state.
bool ExportExposureFile(const QString& path, const unsigned short* rgb,
                        const unsigned short* automaticWeights, const short* manualWeights,
                        int width, int height, int position, const QString& masterPath,
                        int masterDpi);

// The name of file k (1, 2, ...) of a numbered series: path split at its last "."; base +
// "_" + k with at least two digits + "." + extension ("a.tiff", 3 -> "a_03.tiff").
QString NumberedSeriesPath(const QString& path, int k);

// The power curve of a synthetic exposure: 65536 entries
// T[i] = (int)(powf(i * (1/65535.f), exponent) * 65535.f), all in float (32768 stays 32768
// for exponent 1). A table of the caller's own.
std::vector<int> PowerCurveTable(float exponent);

// Encodes the bitmap with FreeImage (format, flags) into a temporary file beside path and
// renames it onto path after flushing it to the disk (a checked save, UTF-8 path). Returns
// nonzero when the whole file was written and renamed onto path; 0 otherwise (also when
// the encoder reported success over a failed write), leaving no temporary file and an
// existing file unchanged. `pixelsDone` (may be empty) is called once the encoder no
// longer reads the bitmap's pixels, before the file is written, so that a caller can free
// them early (the bitmap's size and metadata are still read afterwards); a format that
// encodes straight into the file never calls it. Any thread.
int RZ_FreeImage_Save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path,
                      int flags, const std::function<void()>& pixelsDone = {});
// Dots per metre from dots per inch (dpi / 0.0254 in float, truncated) on both axes;
// nothing for a null bitmap.
void SetFreeImageDpi(FIBITMAP* bitmap, int dpi);
// One ASCII tag (the terminating zero counted) under key in the model.
void add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* value);
// The program's IPTC tags "OriginatingProgram" and "ProgramVersion".
void add_tags(FIBITMAP* bitmap);

// ---- Crop and caption burn-in (the writer's first step; public for tests) --------------

// Power-of-two scale s of the caption raster of a W x H crop and its size W/s x H/s (each
// at least 1), so that no side exceeds 16383 pixels.
void CaptionRasterSize(int cropWidth, int cropHeight, int* scale, int* rasterWidth,
                       int* rasterHeight);

// The crop of the picture by the record with its caption burned in: a new W x H picture,
// or null when the crop is empty (width or height below 1) or the buffers could not be
// allocated (then *outOfMemory is set). The caller's picture is not changed.
std::unique_ptr<unsigned short[]> CropAndBurnCaption(const unsigned short* picture, int width,
                                                     int height, const SCropData& crop,
                                                     int* cropWidth, int* cropHeight,
                                                     bool* outOfMemory);

// ---- Test seam ---------------------------------------------------------------------------

// While set, every RZ_FreeImage_Save asks the hook with the target path before it writes;
// true makes the write fail after part of the bytes went out (a full disk). Null clears.
using ImageWriteFailureHook = std::function<bool(const QString& path)>;
void SetImageWriteFailureHook(ImageWriteFailureHook hook);
