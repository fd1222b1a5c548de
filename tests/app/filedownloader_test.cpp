// The one-shot download against a server on this machine: the whole body arrives with
// downloaded(); a refused connection still ends in downloaded() with an empty body; with a
// recorder set nothing is requested.
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "app/filedownloader.h"
#include "apptestsupport.h"
#include "test_registry.h"

class FileDownloaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears a quit left pending by earlier classes, so that the signal spies' event loops below
    // actually wait.
    void initTestCase() { apptest::ClearPendingQuit(); }

    void deliversTheWholeBody()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray request;
        // The reply is sent only once the blank line ending the request headers has arrived;
        // readyRead can deliver the request in pieces, so it is accumulated in request.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&request, socket] {
                request += socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                // The body holds a zero byte: the download keeps every byte.
                const QByteArray body("[General]\nmajor=4\n\0tail", 23);
                // Content-Length together with the closed connection marks where the body ends.
                socket->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                              + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });

        FileDownloader downloader(QUrl(QStringLiteral("http://127.0.0.1:%1/arvello/versions.ini")
                                           .arg(server.serverPort())));
        QSignalSpy spy(&downloader, &FileDownloader::downloaded);
        QVERIFY(spy.wait(5000));
        // Checks both the requested path and that the downloader sends an HTTP/1.1 request line.
        QVERIFY(request.startsWith("GET /arvello/versions.ini HTTP/1.1\r\n"));
        QCOMPARE(downloader.downloadedData(), QByteArray("[General]\nmajor=4\n\0tail", 23));
    }

    void refusedConnectionGivesAnEmptyBody()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        // Closing the server frees the port, so the connection attempt below is refused.
        server.close();  // nothing listens there any more
        FileDownloader downloader(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)));
        QSignalSpy spy(&downloader, &FileDownloader::downloaded);
        QVERIFY(spy.wait(5000));
        QVERIFY(downloader.downloadedData().isEmpty());
    }

    void recorderReplacesTheRequest()
    {
        QList<QUrl> recorded;
        FileDownloader::SetRequestRecorder([&recorded](const QUrl& url) { recorded.append(url); });
        // This host is never contacted because the recorder takes the request's place.
        const QUrl url(QStringLiteral("https://downloads.example.org/arvello/int/versions.ini"));
        FileDownloader downloader(url);
        QSignalSpy spy(&downloader, &FileDownloader::downloaded);
        // No downloaded() signal within 200 ms: with a recorder set nothing is fetched.
        QVERIFY(!spy.wait(200));
        // The recorder is reset before the comparison, so a failing QCOMPARE does not leave it set
        // for later tests.
        FileDownloader::SetRequestRecorder({});
        QCOMPARE(recorded, QList<QUrl>{url});
    }
};

NEVKO_REGISTER_QTEST(FileDownloaderTest)

#include "filedownloader_test.moc"
