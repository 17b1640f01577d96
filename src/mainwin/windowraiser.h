#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

namespace brodelia {

// One window per folder, found again: the window that holds a folder's lock
// listens on a local socket named after the folder, and a second start of the
// program in that folder asks it to come to the front instead of opening a
// window of its own. The socket is the user's alone and lives in the user's
// runtime folder; the one request it takes carries no data.
class RunningWindowServer : public QObject {
public:
    // Listens for the folder's second starts and raises `window` for each.
    // The caller holds the folder's lock, so a socket left by a program that
    // crashed is nobody's and is taken over.
    RunningWindowServer(const QString& folder, QWidget& window);
    ~RunningWindowServer() override;

    bool isListening() const;

private:
    void answerNextRequest();

    QWidget& m_window;
    QLocalServer* m_server;
};

// Asks the window open on `folder` to come to the front; true when it said it
// did. False at once when no window of this program listens for the folder.
bool RaiseRunningWindow(const QString& folder);

// The socket's name for a folder: the same for every name of the folder.
QString RunningWindowSocketName(const QString& folder);

}  // namespace brodelia
