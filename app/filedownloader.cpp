#include "app/filedownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

std::function<void(const QUrl&)>& Recorder()
{
    static std::function<void(const QUrl&)> recorder;
    return recorder;
}

}  // namespace

FileDownloader::FileDownloader(QUrl url, QObject* parent)
    : QObject(parent)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    if (Recorder()) {
        Recorder()(url);
        return;
    }
    m_WebCtrl.get(QNetworkRequest(url));
}

FileDownloader::~FileDownloader() = default;

QByteArray FileDownloader::downloadedData() const
{
    return m_DownloadedData;
}

void FileDownloader::SetRequestRecorder(std::function<void(const QUrl&)> recorder)
{
    Recorder() = std::move(recorder);
}

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    m_DownloadedData = reply->readAll();
    reply->deleteLater();
    emit downloaded();
}
