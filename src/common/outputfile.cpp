#include "outputfile.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "safefilewriter.h"

namespace brodelia {

namespace {

constexpr BilingualText kFolder{u"it is a folder", u"フォルダーです"};
constexpr BilingualText kFifo{u"it is a FIFO (a named pipe)", u"FIFO（名前付きパイプ）です"};
constexpr BilingualText kDevice{u"it is a device", u"デバイスです"};
constexpr BilingualText kSocket{u"it is a socket", u"ソケットです"};
constexpr BilingualText kNotRegular{u"it is not a regular file", u"通常のファイルではありません"};
constexpr BilingualText kNotWritable{u"not a regular file, or not one that can be written",
                                     u"通常のファイルでないか、書き込めないファイルです"};

// What stands at `fileName` (through links) when it is something other than
// a regular file, which an export never writes into; nothing for a regular
// file or none.
const BilingualText* NotAFile(const QString& fileName) {
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) return nullptr;
    if (S_ISREG(status.st_mode)) return nullptr;
    if (S_ISDIR(status.st_mode)) return &kFolder;
    if (S_ISFIFO(status.st_mode)) return &kFifo;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return &kDevice;
    if (S_ISSOCK(status.st_mode)) return &kSocket;
    return &kNotRegular;
}

}  // namespace

// The system's reason (strerror) is in its own words in both.
BilingualMessage WriteOutputFile(const QString& fileName, const QByteArray& bytes) {
    if (const BilingualText* notAFile = NotAFile(fileName)) return BilingualMessage::of(*notAFile);
    errno = 0;
    if (SafeFileWriter().replaceWith(fileName, bytes)) return {};
    const int error = errno;
    if (error == 0) return BilingualMessage::of(kNotWritable);
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    return {reason, reason};
}

}  // namespace brodelia
