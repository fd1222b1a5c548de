// Job threads: per-image and per-band work of the series, fusion, alignment, project
// buffers and brushes, run in parallel.
//
// A caller creates a CAlignmentScheduler on its stack, asks it for one CAlignmentThread per
// piece of work with Enqueue, fills the job's fields, calls Process (which runs all jobs,
// a bounded number at a time, and returns when all have finished), reads the results from
// the job objects and destroys the scheduler, which deletes the jobs.
//
// Waves: Process walks the list in order and starts up to the limit of jobs that have not
// run yet (32 while the engine's multithreading setting was on when the scheduler was
// built, else 1), waits for all of them, and starts the next wave. Where the jobs of a
// wave allocate work buffers that scale with the picture, the wave is further capped so
// that those buffers fit into the available memory (RZ_UI_getPossibleThreadsFromMemorySize).
// Every job runs exactly once; jobs queued after a Process run in the next Process.
//
// Threading: the scheduler is used from one thread (the GUI thread or the batch window's
// worker thread), which blocks in Process. Jobs never touch widgets; each one works only on
// the buffers, exposure and row band its caller gave it and calls re-entrant engine
// routines only. Nothing is locked: the caller gives overlapping work only to jobs that do
// not write the same memory (disjoint row bands of one RZ_HDR_DATA, one job per exposure).
//
// Alignment jobs (1, 2, 3, 23, 24, 28, 29): m_pData is the stage's work buffer
// (RZ_AlignWorkBufferSize bytes, or null to let the stage allocate it), m_pBuffer1 the
// image to align (resampled in place on acceptance), m_pBuffer2 the reference image,
// m_pExtra the reference level map.
#pragma once

#include <FreeImage.h>

#include <QList>
#include <QString>
#include <QThread>

#include "engine/core/RZ_types.h"

class CExposure;
struct RZ_HDR_DATA;

// Job kinds; the values are fixed (callers pass them by number). Any other value does
// nothing.
enum EAlignmentType : int {
    eJobNone = 0,               // nothing
    eJobShift = 1,              // shift search
    eJobDetail = 2,             // mesh (detail) search
    eJobMicroDetail = 3,        // fine mesh search
    eJobCrop = 4,               // CExposure::Resize(rect, false)
    eJobPreview = 5,            // full buffer -> preview buffer, then eJobWeightPreview
    eJobWeightBlur = 6,         // box blur of an unsigned 16-bit weight map
    eJobFusionBand = 7,         // weighted fusion of a row band
    eJobNormaliseBand = 8,      // weight-map normalisation of a row band
    eJobSignedBlur = 9,         // box blur of a signed 16-bit map in place
    eJobDeGhost = 10,           // de-ghosting comparison of one image
    eJobOptimiseExposure = 11,  // exposure optimisation of one exposure
    eJobBrushSmooth = 12,       // smoothing dab on a manual weight map
    eJobBrushPaint = 13,        // paint dab on a manual weight map
    eJobWeightPreview = 14,     // full manual map -> preview manual map
    eJobSaveBuffers = 15,       // write the exposure's colour and manual-map files
    eJobLoadBuffers = 16,       // read them back
    eJobProjectPreview = 17,    // as eJobPreview
    eJobRotateLeft = 18,        // CExposure::RotateLeft
    eJobRotateRight = 19,       // CExposure::RotateRight
    eJobMirror = 20,            // CExposure::Mirror
    eJobFlip = 21,              // CExposure::Flip
    eJobLuminanceBand = 22,     // luminance map of a row band
    eJobRotation = 23,          // rotation search
    eJobZoom = 24,              // zoom search
    eJobDepthBand = 25,         // depth map of a row band
    eJobCropFlagged = 26,       // CExposure::Resize(rect, true)
    eJobLoadBitmap = 27,        // open an image file as a FreeImage bitmap
    eJobRotateThenShift = 28,   // rotation searches, shift searches, one zoom search
    eJobShiftThenRotate = 29,   // shift searches, one rotation search, one zoom search
    eJobSaveRaw = 30,           // write a raw buffer file
    eJobLoadRaw = 31,           // read a raw buffer file
    eJobSaveJpeg = 32           // write an 8-bit JPEG from a 16-bit RGB buffer; m_iResult 1 when not written
};

// One job: a thread that runs one engine call or exposure method chosen by m_eType.
// A job reads only the fields its kind uses; m_iResult receives the code of the kinds that
// report one (others keep the value the caller left there, 0 by default).
class CAlignmentThread : public QThread
{
    Q_OBJECT

public:
    explicit CAlignmentThread(EAlignmentType type = eJobNone);
    ~CAlignmentThread() override;

    // Estimated bytes per pixel of the work buffers this job allocates that scale with its
    // picture (0 for jobs whose allocations do not), and the picture size they scale with.
    // Used by the scheduler's memory cap.
    unsigned WorkBytesPerPixel() const;
    void WorkPictureSize(unsigned& width, unsigned& height) const;

    EAlignmentType m_eType;
    int m_iResult;
    CExposure* m_pExposure;
    unsigned short* m_pBuffer1;   // image to align / blur source / image to re-expose / JPEG pixels
    unsigned short* m_pBuffer2;   // reference image / blur target / re-exposure target
    unsigned short* m_pBuffer3;   // exposure optimisation: preview picture
    unsigned short* m_pBuffer4;   // exposure optimisation: preview target
    int m_iWidth;
    int m_iHeight;
    int m_iWidth2;                // second size (exposure optimisation, de-ghosting preview)
    int m_iHeight2;
    float m_fValue1;              // first search parameter of the alignment stages
    float m_fValue2;              // second search parameter (shift, detail)
    int m_iValue3;                // mesh spacing of the detail stage
    float m_fValue4;              // third search parameter (rotation, zoom, detail)
    float m_fOut1;                // congruence before
    float m_fOut2;                // congruence after (1.0)
    int m_iLeft, m_iTop, m_iRight, m_iBottom;  // crop rectangle in / result rectangle out
    unsigned char* m_pExtra;      // reference level map (alignment, de-ghosting)
    int m_iIndex;                 // caller's tag (-1); no job reads it
    RZ_Params* m_pBlurParams;     // parameter record of the blur jobs (shared, read only)
    RZ_HDR_DATA* m_pHDRData;      // fusion record of the band jobs
    int m_iFirstRow, m_iEndRow;   // row band [first, end)
    short* m_pMap;                // weight or mask map (brushes, signed blur, de-ghost full map)
    short* m_pMap2;               // de-ghost preview map
    float m_fStrength;            // de-ghosting strength (0.5)
    float m_fTarget1, m_fTarget2; // exposure optimisation: current and target luminance (0.5)
    float m_fBrushRadius;         // 1.0
    float m_fBrushX, m_fBrushY;
    QString m_sFile1, m_sFile2;   // colour and manual-map file (15, 16); JPEG file (32)
    // CRC-32 of the bytes jobs 15 and 16 wrote to or read from m_sFile1 / m_sFile2.
    quint32 m_uCrc1 = 0, m_uCrc2 = 0;
    float m_fBrushStrength;
    int m_iMode;                  // switch of the normalising and depth-map jobs
    unsigned char* m_pData;       // alignment work buffer; raw buffer of jobs 30 and 31
    int m_iParam;                 // interpolation of the alignment stages
    int m_iLevel;                 // search level of the rotation and zoom stages
    float m_fLuminance;           // RAW preview luminance returned by job 27
    FIBITMAP* m_pBitmap;          // bitmap returned by job 27 (the caller unloads it)
    QString m_sFile3;             // file of jobs 27, 30 and 31
    int m_iBytesPerPixel;         // bytes per pixel of jobs 30 and 31

protected:
    // Executes the job as its kind says, on the job's own thread.
    void run() override;

private:
    int RunShift();
    int RunRotation(int level);
    int RunZoom(int level);
    void RunPreview();
    void RunWeightPreview();
    void RunSaveBuffers();
    void RunLoadBuffers();
};

// Runs queued jobs in list order, in waves of at most `limit` at once.
class CAlignmentScheduler
{
public:
    // The argument (a thread estimate) is not used: the limit is 32 while the engine's
    // multithreading setting is on at this moment, else 1.
    explicit CAlignmentScheduler(int threads = 0);
    ~CAlignmentScheduler();

    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;

    // Creates a job of the given kind with default fields, appends it and returns it for
    // the caller to fill. The scheduler owns it.
    CAlignmentThread* Enqueue(EAlignmentType type);
    // True when there is no job or every job's thread has finished.
    bool AllFinished() const;
    // Runs every job that has not run yet, wave after wave, and returns when all finished.
    void Process();
    // Deletes every job and empties the list (only after Process returned).
    void DestroyThreads();

    int Limit() const { return m_iLimit; }
    const QList<CAlignmentThread*>& Jobs() const { return m_Jobs; }

private:
    int m_iLimit;
    QList<CAlignmentThread*> m_Jobs;
};
