/*
 * Compares what stat reports for both names; inode numbers repeat between file systems, so the
 * device must match too.
 */
#include "samefile.h"

#include <sys/stat.h>

#include <QFile>

namespace brodelia {

bool IsSameFile(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace brodelia
