/*
 * Fetches one address per object and keeps the answer for the caller, taken either from the real
 * network or from a test answer source. The test hooks are held in function-local statics that
 * every instance shares. The constructor first reports the address to the recorder, then either
 * schedules the test answer or issues the GET; fileDownloaded() fills the answer from a real
 * reply, and both routes end in downloaded(). The size cap is enforced twice: by aborting during
 * the transfer and by reading one byte past the cap at the end.
 */
#include "app/filedownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "model/versioncheck.h"

namespace {

std::function<void(const QUrl&)>& Recorder()
{
    static std::function<void(const QUrl&)> recorder;
    return recorder;
}

std::function<SDownloadAnswer(const QUrl&)>& AnswerSource()
{
    static std::function<SDownloadAnswer(const QUrl&)> source;
    return source;
}

}  // namespace

FileDownloader::FileDownloader(QUrl url, QObject* parent)
    : QObject(parent)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    if (Recorder())
        Recorder()(url);
    if (AnswerSource()) {
        const SDownloadAnswer answer = AnswerSource()(url);
        // The answer is delivered through a zero-delay timer, so downloaded() comes only after the
        // constructor has returned and the caller has had a chance to connect to it.
        QTimer::singleShot(0, this, [this, answer] {
            m_Answer = answer;
            m_bTooLarge = answer.body.size() > nevko::kDownloadAnswerMaxBytes;
            emit downloaded();
        });
        return;
    }
    if (Recorder())
        return;
    QNetworkReply* reply = m_WebCtrl.get(QNetworkRequest(url));
    // An answer that outgrows the usable size is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (received > nevko::kDownloadAnswerMaxBytes && !m_bTooLarge) {
            m_bTooLarge = true;
            reply->abort();
        }
    });
}

FileDownloader::~FileDownloader() = default;

QByteArray FileDownloader::downloadedData() const
{
    return m_Answer.body;
}

bool FileDownloader::IsUsable() const
{
    return !m_Answer.networkError && m_Answer.httpStatus == 200 && !m_bTooLarge;
}

void FileDownloader::SetRequestRecorder(std::function<void(const QUrl&)> recorder)
{
    Recorder() = std::move(recorder);
}

void FileDownloader::SetAnswerSource(std::function<SDownloadAnswer(const QUrl&)> source)
{
    AnswerSource() = std::move(source);
}

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    m_Answer.networkError = reply->error() != QNetworkReply::NoError;
    m_Answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reading one byte more than the cap is enough to detect an oversized body. With a cap of 100,
    // a 150-byte body yields 101 bytes and is marked too large.
    m_Answer.body = reply->read(nevko::kDownloadAnswerMaxBytes + 1);
    if (m_Answer.body.size() > nevko::kDownloadAnswerMaxBytes)
        m_bTooLarge = true;
    reply->deleteLater();
    emit downloaded();
}
