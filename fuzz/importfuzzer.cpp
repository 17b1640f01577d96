// libFuzzer entry point for one importer, chosen when the target is built
// (BRODELIA_FUZZ_IMPORTER): every input is imported and checked; an import
// that breaks one of its promises aborts the run, so libFuzzer keeps the input.

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "importchecker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString violation =
        brodelia::fuzz::CheckImport(brodelia::ExchangeFormat::BRODELIA_FUZZ_IMPORTER, bytes);
    if (!violation.isEmpty()) {
        std::fprintf(stderr, "The import broke a promise: %s\n", qPrintable(violation));
        std::abort();
    }
    return 0;
}
