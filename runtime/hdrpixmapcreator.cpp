#include "runtime/hdrpixmapcreator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QThread>
#include <mutex>

std::atomic<HDRPixmapService*> HDRPixmapService::sm_pInstance{nullptr};
HDRPixmapService* HDRPixmapService::sm_pStandIn = nullptr;

namespace {

std::mutex g_InstanceMutex;  // guards the lazy creation of the service

bool HasGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool IsGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPixmap ConvertImage(const QImage* image)
{
    if (!image)
        return QPixmap();
    return QPixmap::fromImage(*image);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// HDRPixmapCreator
// ---------------------------------------------------------------------------------------

HDRPixmapCreator::HDRPixmapCreator(QImage* image)
{
    Create(image);
}

void HDRPixmapCreator::Create(QImage* image)
{
    m_pImage = image;
    m_Pixmap = QPixmap();
    if (HDRPixmapService* service = HDRPixmapService::instance())
        service->CreatePixmapThreadSafe(this);
}

// ---------------------------------------------------------------------------------------
// HDRPixmapService
// ---------------------------------------------------------------------------------------

HDRPixmapService::HDRPixmapService(QObject* parent)
    : QObject(parent)
{
    // Automatic connection: an emission from another thread is queued to the GUI thread.
    connect(this, &HDRPixmapService::CreatePixmapThreadSafeSignal, this,
            &HDRPixmapService::CreatePixmapThreadSafeSlot);
    HDRPixmapService* expected = nullptr;
    sm_pInstance.compare_exchange_strong(expected, this);
}

HDRPixmapService::~HDRPixmapService()
{
    HDRPixmapService* expected = this;
    sm_pInstance.compare_exchange_strong(expected, nullptr);
}

HDRPixmapService* HDRPixmapService::instance()
{
    if (HDRPixmapService* service = sm_pInstance.load())
        return service;
    if (!HasGuiApplication())
        return nullptr;

    std::lock_guard<std::mutex> lock(g_InstanceMutex);
    if (HDRPixmapService* service = sm_pInstance.load())
        return service;
    // Until the main window owns a service, one lives on the application's thread for
    // the rest of the process. The constructor registers it.
    HDRPixmapService* service = new HDRPixmapService();
    QThread* guiThread = QCoreApplication::instance()->thread();
    if (service->thread() != guiThread)
        service->moveToThread(guiThread);
    sm_pStandIn = service;
    return service;
}

void HDRPixmapService::MakeInstance()
{
    HDRPixmapService* standIn = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_InstanceMutex);
        sm_pInstance.store(this);
        if (sm_pStandIn != this)
            standIn = sm_pStandIn;
        sm_pStandIn = nullptr;
    }
    delete standIn;
}

void HDRPixmapService::CreatePixmapThreadSafe(HDRPixmapCreator* creator)
{
    if (!creator || !HasGuiApplication())
        return;

    if (IsGuiThread()) {
        // The GUI thread converts at once and leaves the worker request slot alone, so a
        // worker request that is waiting for its queued slot is never disturbed.
        creator->m_Pixmap = ConvertImage(creator->m_pImage);
        return;
    }

    QMutexLocker request(&m_RequestMutex);
    m_pPixmapCreator = creator;
    m_bPixmapCreated.store(false);
    emit CreatePixmapThreadSafeSignal();

    // The GUI thread does not wake the condition: each wait ends after 5 ms and the flag
    // is tested again.
    QMutexLocker lock(&m_PixmapMutex);
    while (!m_bPixmapCreated.load())
        m_PixmapWaitCondition.wait(&m_PixmapMutex, 5);
    lock.unlock();
    m_pPixmapCreator = nullptr;
}

void HDRPixmapService::CreatePixmapThreadSafeSlot()
{
    HDRPixmapCreator* creator = m_pPixmapCreator;
    if (!creator)
        return;
    creator->m_Pixmap = ConvertImage(creator->m_pImage);
    m_bPixmapCreated.store(true);
}
