// Parallel image loader: reads a list of image files with FreeImage, one CLoadThread per
// file, in waves of at most m_iParallelThreads threads (the next wave starts only when
// every thread of the current wave has ended), and hands back one bitmap and one RAW
// preview luminance per file in the order the files were queued.
//
// Use: construct (with the load-options snapshot taken on the GUI thread), Enqueue every
// file, Load once, read m_vecBitmaps / m_vecPreviewLuminance by the index of the Enqueue
// call, destroy the loader. Whoever reads a bitmap out of m_vecBitmaps takes it over and
// unloads it; the loader never unloads a result. In check-only mode a readable image
// file gives the flag value kLoadCheckReadable (never a bitmap) and others null.
//
// Progress goes to category 1 of the progress scope the caller opened. Load threads only
// decode files, measure a RAW preview and post the "not an image" message; everything
// else (queue, starting, waiting, collecting, deleting) runs on the caller's thread.
#pragma once

#include <FreeImage.h>

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include "model/loadoptions.h"

// Result of a check-only load for a readable image file: a flag, never a bitmap.
inline FIBITMAP* const kLoadCheckReadable = reinterpret_cast<FIBITMAP*>(1);

class CLoadThread : public QThread
{
    Q_OBJECT
public:
    // A thread without parent for one file; load false only checks readability.
    // autoRotate: the "automatische Drehung" value of the options snapshot.
    CLoadThread(const QString& path, bool load, bool autoRotate = true);
    // Releases the path only; never unloads m_pBitmap.
    ~CLoadThread() override;

    QString m_strFilePath;
    bool m_bLoad;
    bool m_bAutoRotate;
    // Null until a load succeeds; kLoadCheckReadable in check-only mode for an image.
    FIBITMAP* m_pBitmap;
    // Average luminance 0..1 of a RAW file's embedded preview; -1 when not measured.
    float m_fPreviewLuminance;
    // The system could not start the thread, so the loader ran the work itself.
    bool m_bRanInline;

    // Finished, or done by the loader on its own thread.
    bool IsDone() const { return isFinished() || m_bRanInline; }

protected:
    friend class CImageLoader;
    // Detects the format, loads (JPEG accurate and turned upright by EXIF, RAW preview
    // measured then fully decoded, others plain) or checks the file, and turns the
    // result by its EXIF orientation when autoRotate is on.
    void run() override;
};

class CImageLoader
{
public:
    explicit CImageLoader(const SLoadOptions& options = SLoadOptions());
    // DestroyThreads, then empties the result lists without unloading a bitmap.
    ~CImageLoader();

    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    // Queues one file (nothing starts).
    void Enqueue(const QString& path, bool load);
    // Runs every queued file in waves, appends one bitmap and one luminance per file in
    // queue order, deletes the threads and empties the queue. Returns when all are done.
    void Load();
    // Loads only the next file not yet started and appends its two results.
    void LoadNext();
    // True while a queued thread is neither running nor finished.
    bool HasNext() const;
    // True when every queued thread has finished (also for an empty queue).
    bool AllFinished() const;
    // Posts (finished or deleted threads) / queue length as the progress of category 1.
    void UpdateProgressBar();
    // Deletes every queued thread still present, then empties the queue.
    void DestroyThreads();

    // Threads one wave starts: the usable processors at construction; 0 or less
    // means no limit.
    int m_iParallelThreads;
    QVector<CLoadThread*> m_vecThreads;       // the queue, owned
    QVector<FIBITMAP*> m_vecBitmaps;          // results in queue order, not owned
    QVector<float> m_vecPreviewLuminance;     // RAW preview luminance per file, -1 none
    SLoadOptions m_LoadOptions;               // snapshot handed to every load thread

private:
    // Starts the thread; when the system cannot create it, runs its work right here.
    static void StartOrRunInline(CLoadThread* thread);
};

// The files, in the given order, that a check-only load finds to be readable pictures;
// the loader reports every other one ("Datei ist kein Bild") to the caller's progress
// scope. Runs the load threads and returns when all have ended.
QStringList ReadableImageFiles(const QStringList& files, const SLoadOptions& options);
