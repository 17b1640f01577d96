/*
 * Renames a file to a dated name that is still free, so that nothing is overwritten. MoveAside
 * tries one name after another, and errno tells it whether a failed rename means a taken name or a
 * real failure.
 */
#include "asidefile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

namespace brodelia {

namespace {

// rename() that fails with EEXIST instead of replacing a file.
bool RenameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL) return false;
    // A file system without RENAME_NOREPLACE: look first, then rename.
    struct stat status {};
    // lstat does not follow links, so even a dangling symbolic link counts as a taken name. EEXIST
    // is set by hand to make MoveAside go on to the next attempt.
    if (::lstat(to.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

}  // namespace

QString AsideName(const QString& fileName, const QString& label, const QDateTime& when,
                  int attempt) {
    // Only the last suffix is split off: "a.b.dat" gives "a.b" and "dat".
    const QFileInfo info(fileName);
    QString name = info.completeBaseName() + u'-' + label + u'-' +
                   when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (attempt > 1) name += u'-' + QString::number(attempt);
    if (!info.suffix().isEmpty()) name += u'.' + info.suffix();
    const QString folder = QFileInfo(fileName).path();
    // QFileInfo reports "." for a bare name too; such a name stays bare, while "./x.dat" keeps its
    // "./".
    return folder == QStringLiteral(".") && !fileName.startsWith(QStringLiteral("./"))
               ? name
               : folder + u'/' + name;
}

std::optional<QString> MoveAside(const QString& fileName, const QString& label,
                                 const QDateTime& when) {
    const QByteArray from = QFile::encodeName(fileName);
    struct stat status {};
    if (::lstat(from.constData(), &status) != 0) {
        if (errno == ENOENT) return QString();
        return std::nullopt;
    }
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString to = AsideName(fileName, label, when, attempt);
        if (RenameWithoutReplacing(from, QFile::encodeName(to))) return to;
        // Only a taken name is worth another number.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace brodelia
