#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "importmessage.h"

namespace brodelia {

// A saved web page's text in UTF-8, decoded from the charset the page
// declares (a byte-order mark, <meta charset>, <meta http-equiv=
// "Content-Type" content="...; charset=...">, or an XHTML page's XML
// declaration), UTF-8 where it declares none.
struct PageText {
    // For a page already in UTF-8, its own bytes, not copied: valid only as
    // long as they are.
    QByteArray utf8;
    QString charset;  // the charset it was read in, as the report names it
    std::optional<ImportMessage> error;
};

// `charset`, when not empty, is the one to read the page in whatever it
// declares (the command line's --encoding, an HTTP Content-Type). Shift_JIS is
// read as Windows' code page 932, which Japanese pages that say Shift_JIS use
// in practice, EUC-JP with the same extensions. A byte that is not in the
// charset becomes U+FFFD; a charset this system's iconv does not know is refused.
PageText DecodePage(QByteArrayView bytes, const QString& charset = {});

}  // namespace brodelia
