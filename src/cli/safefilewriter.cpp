/*
 * Replaces a file through QSaveFile's temporary file, with the steps in a fixed order: write,
 * flush the data, rename, flush the folder.
 */
#include "safefilewriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>

namespace brodelia::cli {

namespace {

// The rename is an entry in the folder, so flushing the file alone would not make it last through
// a crash.
bool syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

QString WriteFileSafely(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) return QStringLiteral("not a regular file");
    QSaveFile file(fileName);
    // Without this, QSaveFile could write straight over the old file where it cannot create a
    // temporary one.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // flush() hands Qt's buffer to the system first; fsync() can only store what the system
    // already has.
    if (!file.flush() || ::fsync(file.handle()) != 0) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error.isEmpty() ? QStringLiteral("the file could not be flushed") : error;
    }
    if (!file.commit()) return file.errorString();
    // The new file is already in place here; this error means its rename may not be on the disk
    // yet.
    if (!syncFolder(info.absolutePath())) return QStringLiteral("the folder could not be flushed");
    return {};
}

}  // namespace brodelia::cli
