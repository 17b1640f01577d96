#pragma once

#include <QByteArray>
#include <QHash>
#include <QSslConfiguration>
#include <QString>
#include <QThread>
#include <future>
#include <optional>

namespace brodelia::test {

// What a path of a local server answers: bytes as they go on the wire, then
// the connection closed or held open.
struct HttpAnswer {
    QByteArray bytes;
    bool thenClose = true;
};

// A response with the headers a plain HTTP/1.1 server sends, the connection
// closed after it.
HttpAnswer HttpResponse(const QByteArray& status, const QByteArray& contentType,
                        const QByteArray& body);
// A 302 to `location`, relative or absolute.
HttpAnswer HttpRedirect(const QByteArray& location);
// The request read, and nothing answered ever.
HttpAnswer HttpSilence();

// The paths of a local server and what each answers; a path not named
// answers 404 Not Found.
using HttpRoutes = QHash<QByteArray, HttpAnswer>;

// An HTTP server on 127.0.0.1 at a port the system picks, answering on a
// thread of its own, so that a test may wait on a fetch or on the program
// while it serves. With a TLS configuration it speaks https.
class LocalHttpServer {
public:
    explicit LocalHttpServer(HttpRoutes routes,
                             std::optional<QSslConfiguration> tls = std::nullopt);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT" (or https), to which a path is appended.
    QString origin() const;

private:
    class Thread : public QThread {
    public:
        Thread(HttpRoutes routes, std::optional<QSslConfiguration> tls);
        std::promise<quint16> port;

    private:
        void run() override;
        HttpRoutes m_routes;
        std::optional<QSslConfiguration> m_tls;
    };

    Thread m_thread;
    quint16 m_port = 0;
    bool m_tls = false;
};

// An http origin on 127.0.0.1 at a port that nothing listens on.
QString ClosedOrigin();

// A TLS configuration for a server with a certificate for 127.0.0.1 signed by
// itself, made by `openssl req` in `folder`; nothing where openssl is missing
// or fails.
std::optional<QSslConfiguration> SelfSignedTls(const QString& folder);

}  // namespace brodelia::test
