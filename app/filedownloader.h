// One-shot download: an HTTP(S) GET issued at construction whose whole answer body is kept
// and announced with downloaded(). The main window owns one object per start-up download.
// GUI thread only (the network manager delivers its answer through the event loop).
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    // Issues GET url at once. No header, time-out or retry is set.
    FileDownloader(QUrl url, QObject* parent = nullptr);
    ~FileDownloader() override;

    // The received body; empty until downloaded() (and after a failed request, whose
    // error state is not looked at).
    QByteArray downloadedData() const;

    // Test hook: from now on no request goes out; the recorder gets each address instead
    // and downloaded() never comes. An empty function restores real requests.
    static void SetRequestRecorder(std::function<void(const QUrl&)> recorder);

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    QNetworkAccessManager m_WebCtrl;
    QByteArray m_DownloadedData;
};
