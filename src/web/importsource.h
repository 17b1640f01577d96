#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "exchange/importmessage.h"

namespace brodelia {

// The bytes an import reads: a file, or the page at a web address.
struct ImportSource {
    QByteArray bytes;
    ImportMessage problem;  // why it cannot be read; empty when it was
    QString encoding = {};  // the charset a web server named for the page; empty for a file
};

// Reads `nameOrAddress`: an http or https address is fetched, anything else is
// read as a file (a regular file only, of at most the import's largest size).
// A fetch asks `cancelled`, where given, now and then, and ends with nothing
// on a true.
ImportSource ReadImportSource(const QString& nameOrAddress,
                              const std::function<bool()>& cancelled = {});

}  // namespace brodelia
