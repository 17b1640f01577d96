#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace brodelia {

// The JSON values of a page's JSON-LD script, read the way search engines and
// browsers' readers take them: comment and CDATA markers, comments outside the
// strings, commas before a closing bracket and raw control characters inside
// strings are passed over, values written one after another are each read, and
// a script whose UTF-8 was written out once more as if Windows-1252 is read back.
// `error` is set where a value still cannot be read; the values before it are kept.
struct JsonLdScript {
    QList<QJsonValue> values;
    std::optional<QString> error;
};

JsonLdScript ReadJsonLdScript(const QString& script);

}  // namespace brodelia
