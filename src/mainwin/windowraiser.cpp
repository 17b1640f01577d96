/*
 * Lets a second start of the program reach the window already open on a folder. Both sides work
 * out the same socket path from the folder; the client sends one line, and the server raises its
 * window and sends one line back. The server runs on Qt signals and needs the event loop, while
 * the client blocks in its waits and needs none.
 */
#include "windowraiser.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace brodelia {

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kRaisedAnswer = QByteArrayLiteral("raised\n");
// Holds for each wait on its own, so a slow exchange can take several times this long.
constexpr int kAnswerWaitMs = 3000;

}  // namespace

QString RunningWindowSocketName(const QString& folder) {
    QString canonical = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath() resolves links and is empty for a folder that does not exist; the
    // absolute path stands in then.
    if (canonical.isEmpty()) canonical = QDir(folder).absolutePath();
    // 24 hex digits, the first 12 bytes of the hash, keep the path short however deep the folder
    // lies: the system limits the length of a socket's path.
    const QByteArray key =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    return runtime + QStringLiteral("/brodelia-") + QString::fromLatin1(key) +
           QStringLiteral(".socket");
}

RunningWindowServer::RunningWindowServer(const QString& folder, QWidget& window)
    : m_window(window), m_server(new QLocalServer(this)) {
    const QString name = RunningWindowSocketName(folder);
    // The access option takes effect in listen(), so it is set before that.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a socket file left behind would make listen() fail.
    QLocalServer::removeServer(name);
    m_server->listen(name);
    connect(m_server, &QLocalServer::newConnection, this, &RunningWindowServer::answerNextRequest);
}

RunningWindowServer::~RunningWindowServer() = default;

bool RunningWindowServer::isListening() const { return m_server->isListening(); }

void RunningWindowServer::answerNextRequest() {
    QLocalSocket* socket = m_server->nextPendingConnection();
    if (!socket) return;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A request may come in pieces: after "rai" alone this returns and waits for the next
        // readyRead.
        if (!socket->canReadLine()) return;
        // A longer line is cut at the limit and so cannot match.
        if (socket->readLine(kRaiseRequest.size() + 1) == kRaiseRequest) {
            if (m_window.isMinimized()) m_window.showNormal();
            m_window.raise();
            m_window.activateWindow();
            socket->write(kRaisedAnswer);
            socket->flush();
        }
        // Any other line gets no answer, only the disconnect, which ends the client's wait with
        // false.
        socket->disconnectFromServer();
    });
}

bool RaiseRunningWindow(const QString& folder) {
    QLocalSocket socket;
    socket.connectToServer(RunningWindowSocketName(folder));
    if (!socket.waitForConnected(kAnswerWaitMs)) return false;
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(kAnswerWaitMs)) return false;
    // Gathers the answer until its line end is there; a timeout or a disconnect gives false.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerWaitMs)) return false;
    }
    return socket.readLine() == kRaisedAnswer;
}

}  // namespace brodelia
