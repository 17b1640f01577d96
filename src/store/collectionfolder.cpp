/*
 * Chooses the folder for a menu start and makes it the working folder, which the bare database
 * file names depend on.
 */
#include "collectionfolder.h"

#include <QDir>
#include <QFileInfo>

#include "databasefilenames.h"

namespace brodelia {

QString MenuStartFolder(const QString& home, const QString& dataHome) {
    if (QFileInfo::exists(QDir(home).filePath(kDatabaseFile))) return home;
    // A relative data folder is ignored like an empty one: with home "/home/u" both give
    // "/home/u/.local/share/brodelia".
    const QString data = dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)
                             ? QDir(home).filePath(QStringLiteral(".local/share"))
                             : dataHome;
    return QDir(data).filePath(QStringLiteral("brodelia"));
}

bool EnterMenuStartFolder() {
    const QString folder = MenuStartFolder(QDir::homePath(), qEnvironmentVariable("XDG_DATA_HOME"));
    return QDir().mkpath(folder) && QDir::setCurrent(folder);
}

}  // namespace brodelia
