/*
 * Hands the program and its argument list to Qt's detached start.
 */
#include "launcher.h"

#include <QProcess>

namespace brodelia {

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

}  // namespace brodelia
