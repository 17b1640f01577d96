// libFuzzer entry point for the database reader: every input is decoded as the
// bytes of a database file; a read that breaks one of its promises aborts the
// run, so libFuzzer keeps the input as a crash.

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "loadchecker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static brodelia::fuzz::LoadChecker checker;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const brodelia::fuzz::LoadVerdict verdict = checker.check(bytes);
    if (!verdict.violation.isEmpty()) {
        std::fprintf(stderr, "DecodeDatabase broke a promise: %s\n", qPrintable(verdict.violation));
        std::abort();
    }
    return 0;
}
