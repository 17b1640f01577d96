// libFuzzer entry point for LoadDatabase: every input is written as a database
// file and loaded; a load that breaks one of its promises aborts the run, so
// libFuzzer keeps the input as a crash.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "loadchecker.h"

namespace {

// In memory where the system has such a file system: the file is rewritten
// for every input, and a disk file system would spend most of the run on that.
QString TemporaryBase() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// The temporary directory that holds the file, made once for the whole run.
struct FuzzSession {
    QTemporaryDir dir{TemporaryBase() + QStringLiteral("/brodelia-fuzz-XXXXXX")};
    QString fileName = dir.filePath(QStringLiteral("brodelia.dat"));
    brodelia::fuzz::LoadChecker checker;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzSession session;
    if (!session.dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary directory: %s\n",
                     qPrintable(session.dir.errorString()));
        std::abort();
    }
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const brodelia::fuzz::LoadVerdict verdict = session.checker.check(session.fileName, bytes);
    if (!verdict.violation.isEmpty()) {
        std::fprintf(stderr, "LoadDatabase broke a promise: %s\n", qPrintable(verdict.violation));
        std::abort();
    }
    return 0;
}
