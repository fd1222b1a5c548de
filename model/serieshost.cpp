/*
 * Keeps the series host in a file-local pointer; setting and reading it check nothing, while the
 * GUI-thread getter also requires an application object and its thread.
 */
#include "model/serieshost.h"

#include <QCoreApplication>
#include <QThread>

namespace {
ISeriesHost* s_pHost = nullptr;
}

void SetSeriesHost(ISeriesHost* host)
{
    s_pHost = host;
}

ISeriesHost* GetSeriesHost()
{
    return s_pHost;
}

ISeriesHost* GetSeriesHostOnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!s_pHost || !app || QThread::currentThread() != app->thread())
        return nullptr;
    return s_pHost;
}
