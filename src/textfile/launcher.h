#pragma once

#include <QString>
#include <QStringList>

namespace brodelia {

// Starts an external program without waiting for it. The arguments go to the
// program as they are, one by one; no shell ever sees them.
class Launcher {
public:
    virtual ~Launcher() = default;
    // True when the program was started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

// The real launcher: a detached process in the current working directory.
class ProcessLauncher : public Launcher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace brodelia
