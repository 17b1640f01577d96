/*
 * Serves fixed answers over HTTP or HTTPS to tests in the same process. The constructor starts a
 * thread and blocks until that thread has a listening server and passes its port back through a
 * promise. Each connection gathers its bytes until the request head is complete, then gets the
 * answer routed to its path. The destructor ends the thread's event loop and waits for it. Helpers
 * build the answers, an origin that refuses connections and a throwaway certificate.
 */
#include "localhttpserver.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace brodelia::test {

namespace {

// The path of a request once its head is in; empty until then.
QByteArray RequestPath(const QByteArray& received) {
    // The blank line ends the head. "GET /a HTTP/1.1" then gives "/a", and a request line without
    // a second word counts as "/".
    if (!received.contains("\r\n\r\n")) return {};
    const QList<QByteArray> words = received.left(received.indexOf("\r\n")).split(' ');
    return words.size() >= 2 ? words[1] : QByteArray("/");
}

void Serve(QTcpSocket* socket, const HttpRoutes& routes) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The routes are held by reference: they belong to the thread object, which outlives the
    // server and its sockets.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &routes] {
        // A request may arrive in several pieces, so the bytes so far are kept on the socket as a
        // property.
        QByteArray received = socket->property("received").toByteArray() + socket->readAll();
        socket->setProperty("received", received);
        const QByteArray path = RequestPath(received);
        // Bytes that come after the answer must not set off a second one.
        if (path.isEmpty() || socket->property("answered").toBool()) return;
        socket->setProperty("answered", true);
        const HttpAnswer answer =
            routes.value(path, HttpResponse("404 Not Found", "text/plain", "no such page"));
        socket->write(answer.bytes);
        // The disconnect waits until the buffered bytes are written, so the answer is not cut off.
        if (answer.thenClose) socket->disconnectFromHost();
    });
}

std::unique_ptr<QTcpServer> MakeServer(const std::optional<QSslConfiguration>& tls) {
    if (!tls) return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(*tls);
    return server;
}

}  // namespace

HttpAnswer HttpResponse(const QByteArray& status, const QByteArray& contentType,
                        const QByteArray& body) {
    // The length counts bytes, not characters. thenClose keeps its default of true, which matches
    // the Connection header.
    return {"HTTP/1.1 " + status + "\r\nContent-Type: " + contentType + "\r\nContent-Length: " +
            QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body};
}

HttpAnswer HttpRedirect(const QByteArray& location) {
    return {"HTTP/1.1 302 Found\r\nLocation: " + location +
            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
}

// No bytes and no close: the client is left waiting on an open connection.
HttpAnswer HttpSilence() { return {{}, false}; }

LocalHttpServer::Thread::Thread(HttpRoutes routes, std::optional<QSslConfiguration> tls)
    : m_routes(std::move(routes)), m_tls(std::move(tls)) {}

void LocalHttpServer::Thread::run() {
    // Made here and not in the constructor, because the server and its sockets must belong to the
    // thread whose event loop serves them.
    const std::unique_ptr<QTcpServer> server = MakeServer(m_tls);
    server->listen(QHostAddress::LocalHost, 0);
    QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(),
                     [&server, this] {
                         // One signal may stand for several waiting connections, so the queue is
                         // emptied each time.
                         while (QTcpSocket* socket = server->nextPendingConnection()) {
                             Serve(socket, m_routes);
                         }
                     });
    // Set only once the server listens and its handler is connected; a client that connects before
    // exec() waits in the queue.
    port.set_value(server->serverPort());
    exec();
}

LocalHttpServer::LocalHttpServer(HttpRoutes routes, std::optional<QSslConfiguration> tls)
    : m_thread(std::move(routes), tls), m_tls(tls.has_value()) {
    std::future<quint16> port = m_thread.port.get_future();
    m_thread.start();
    // Blocks until run() has set the port, so origin() is usable as soon as the constructor
    // returns.
    m_port = port.get();
}

LocalHttpServer::~LocalHttpServer() {
    m_thread.quit();
    // A QThread must not be destroyed while it runs; run() also destroys the server on its way
    // out.
    m_thread.wait();
}

QString LocalHttpServer::origin() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

QString ClosedOrigin() {
    QTcpServer server;
    // Port 0 lets the system pick a free port; the server closes on return, and the number is then
    // one where connections are refused.
    server.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

std::optional<QSslConfiguration> SelfSignedTls(const QString& folder) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty() || !QSslSocket::supportsSsl()) return std::nullopt;
    const QString keyFile = folder + QStringLiteral("/key.pem");
    const QString certificateFile = folder + QStringLiteral("/certificate.pem");
    QProcess process;
    // With -nodes the key is written without a passphrase, so it can be read below without asking
    // for one. The address stands in subjectAltName because clients check an IP address there.
    process.start(
        openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                  QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                  QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
                  QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                  QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                  QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyFile,
                  QStringLiteral("-out"), certificateFile});
    // Also false when openssl could not be started or did not end within the default wait.
    if (!process.waitForFinished() || process.exitCode() != 0) return std::nullopt;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificateFile);
    QFile key(keyFile);
    if (certificates.isEmpty() || !key.open(QIODevice::ReadOnly)) return std::nullopt;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificates.first());
    // The algorithm must match the "ec" key asked for above, or the key would come out null.
    tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
    return tls;
}

}  // namespace brodelia::test
