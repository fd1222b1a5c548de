// GUI-thread pixmap service.
//
// A QPixmap may only be made on the GUI thread. Every place that turns a QImage into a
// pixmap for display goes through HDRPixmapCreator, whatever thread it runs on:
//
//     QImage image(...);
//     HDRPixmapCreator creator(&image);
//     QPixmap pixmap = creator.m_Pixmap;
//
// On the GUI thread the conversion happens at once. On any other thread the request is
// queued to HDRPixmapService, which lives on the GUI thread; the caller waits in 5 ms
// steps until the GUI thread has returned to its event loop and made the pixmap. The
// GUI thread must therefore never block on a thread that may be waiting here.
//
// Without a QGuiApplication no pixmap can be made at all: the creator's pixmap stays null.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QWaitCondition>
#include <atomic>

class HDRPixmapCreator
{
public:
    // Nothing is converted; image and pixmap are null.
    HDRPixmapCreator() = default;
    // Converts *image (null: a null pixmap); m_Pixmap holds the result on return. The
    // image must stay valid until the constructor returns.
    explicit HDRPixmapCreator(QImage* image);

    // The same on an existing creator: replaces the image and the pixmap.
    void Create(QImage* image);

    QImage* m_pImage = nullptr;  // source image, not owned
    QPixmap m_Pixmap;            // the result; null until a conversion has run
};

// The hand-off point of pixmap requests from worker threads. One object lives on the
// GUI thread (the main window owns it once it exists; until then instance() creates one
// on the application's thread). Worker requests are handled one at a time.
class HDRPixmapService : public QObject
{
    Q_OBJECT
public:
    // The first service constructed becomes the process-wide one returned by instance().
    // Construct it on the GUI thread.
    explicit HDRPixmapService(QObject* parent = nullptr);
    ~HDRPixmapService() override;

    // The process-wide service: the registered one, else one created now and moved to
    // the application's thread. Null while no QGuiApplication exists. Thread-safe.
    static HDRPixmapService* instance();

    // Makes this service the process-wide one (the main window's), replacing one that
    // instance() created as a stand-in before; the stand-in is deleted. Call on the GUI
    // thread while no worker request runs.
    void MakeInstance();

    // Performs one request and returns when creator->m_Pixmap is filled: directly on the
    // GUI thread (no signal, no lock); from any other thread through the queued signal,
    // polling the result every 5 ms (no overall time-out). A null creator does nothing.
    void CreatePixmapThreadSafe(HDRPixmapCreator* creator);

signals:
    // Asks the GUI thread for the pending conversion (queued when emitted elsewhere).
    void CreatePixmapThreadSafeSignal();

public slots:
    // The conversion of the pending worker request; always runs on the GUI thread.
    void CreatePixmapThreadSafeSlot();

private:
    HDRPixmapCreator* m_pPixmapCreator = nullptr;  // the worker request in progress
    QMutex m_PixmapMutex;                          // held by the waiting thread
    QWaitCondition m_PixmapWaitCondition;          // timed 5 ms waits
    std::atomic<bool> m_bPixmapCreated{false};     // set by the GUI thread when ready
    QMutex m_RequestMutex;                         // one worker request at a time

    static std::atomic<HDRPixmapService*> sm_pInstance;
    static HDRPixmapService* sm_pStandIn;  // made by instance(), owned by this class
};
