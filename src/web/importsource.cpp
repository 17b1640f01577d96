/*
 * Turns a file name or a web address into bytes to import, or into a message saying why there are
 * none. ReadImportSource picks the path: ReadFile checks the status and then the size, while
 * FetchPage passes the address and the cancel question on to PageFetcher.
 */
#include "importsource.h"

#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "common/regularfile.h"
#include "exchange/importformat.h"
#include "pagefetcher.h"
#include "webaddress.h"

namespace brodelia {

namespace {

ImportSource ReadFile(const QString& fileName) {
    // One byte beyond the limit is asked for, so a file of exactly the limit passes the size check
    // below and a longer one gives itself away.
    FileContents contents = ReadRegularFile(fileName, kMaxImportBytes + 1);
    // Taken at once, since later calls may overwrite errno before it is put into words.
    const int error = errno;
    switch (contents.status) {
        case FileContents::Status::Missing:
            return {{}, ImportMessage::of(kNoSuchFile)};
        case FileContents::Status::Unreadable: {
            if (!QFileInfo(fileName).isFile()) return {{}, ImportMessage::of(kNotARegularFile)};
            const QString reason = QString::fromLocal8Bit(std::strerror(error));
            return {{}, {reason, reason}};
        }
        case FileContents::Status::Read:
            break;
    }
    if (contents.bytes.size() > kMaxImportBytes) {
        // The read may have stopped at its cap, so the file's own size is the better figure; the
        // maximum covers a file that shrank meanwhile.
        const qint64 size = std::max<qint64>(QFileInfo(fileName).size(), contents.bytes.size());
        return {{},
                {QStringLiteral("%1 bytes, more than an import file can be (%2 bytes; "
                                "1000 recipes take far less)")
                     .arg(size)
                     .arg(kMaxImportBytes),
                 QStringLiteral("%1 バイトあり、取り込めるファイルの大きさ（%2 バイト。"
                                "1000品でもずっと小さくなります）を超えています")
                     .arg(size)
                     .arg(kMaxImportBytes)}};
    }
    return {std::move(contents.bytes), {}};
}

// How long a fetch waits while nothing arrives: the fetcher's own, unless
// BRODELIA_FETCH_TIMEOUT_MS gives it in milliseconds. Only the tests set that,
// so that a server that never answers holds them a moment rather than 15 s.
std::chrono::milliseconds FetchTimeout() {
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("BRODELIA_FETCH_TIMEOUT_MS", &given);
    // Zero, a negative number or text that is no number falls back to kFetchTimeout; 250 gives 250
    // ms.
    return given && ms > 0 ? std::chrono::milliseconds(ms) : kFetchTimeout;
}

ImportSource FetchPage(const QString& address, const std::function<bool()>& cancelled) {
    FetchedPage page = PageFetcher(FetchTimeout()).fetch(QUrl(address), cancelled);
    return {std::move(page.bytes), page.problem, page.charset};
}

}  // namespace

ImportSource ReadImportSource(const QString& nameOrAddress,
                              const std::function<bool()>& cancelled) {
    return IsWebAddress(nameOrAddress) ? FetchPage(nameOrAddress, cancelled)
                                       : ReadFile(nameOrAddress);
}

}  // namespace brodelia
