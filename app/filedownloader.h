// One-shot download: an HTTP(S) GET issued at construction whose answer body is kept and
// announced with downloaded(). The main window owns one object per start-up download.
// GUI thread only (the network manager delivers its answer through the event loop).
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkReply;

// An answer as the network gave it: body, HTTP status (0 without one) and whether the
// request ended in a network error.
struct SDownloadAnswer
{
    QByteArray body;
    int httpStatus = 0;
    bool networkError = false;
};

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    // Issues GET url at once. No header, time-out or retry is set; a body growing past
    // the usable size (nevko::kDownloadAnswerMaxBytes) ends the request.
    FileDownloader(QUrl url, QObject* parent = nullptr);
    ~FileDownloader() override;

    // The received body; empty until downloaded().
    QByteArray downloadedData() const;
    // Whether the answer counts: no network error, HTTP status 200 and at most
    // nevko::kDownloadAnswerMaxBytes bytes. An error page never counts.
    bool IsUsable() const;
    int HttpStatus() const { return m_Answer.httpStatus; }

    // Test hook: from now on no request goes out; the recorder gets each address instead
    // and downloaded() never comes (unless an answer source is set as well). An empty
    // function restores real requests.
    static void SetRequestRecorder(std::function<void(const QUrl&)> recorder);
    // Test hook standing in for the network: each request is answered by source(url),
    // delivered through the event loop like a real answer. Empty: the real network.
    static void SetAnswerSource(std::function<SDownloadAnswer(const QUrl&)> source);

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    QNetworkAccessManager m_WebCtrl;
    SDownloadAnswer m_Answer;
    bool m_bTooLarge = false;
};
