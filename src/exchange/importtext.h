#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "importedrecipe.h"

namespace brodelia {

// The names the import reports the encodings it tells from the bytes by.
inline const QString kUtf8Name = QStringLiteral("UTF-8");
inline const QString kCp932Name = QStringLiteral("CP932");
inline const QString kCp1252Name = QStringLiteral("CP1252");
inline const QString kCp437Name = QStringLiteral("CP437");

// The text of an import file as the format readers take it: UTF-8.
struct ImportText {
    // The file's text in UTF-8 where the file is in another encoding; nothing
    // where its bytes are UTF-8 already and are read as they are.
    std::optional<QByteArray> converted;
    QString encoding;  // the encoding the file was read in
    std::optional<ImportError> error;
};

// Reads the bytes of an import file in `encoding` (an iconv name), or, where
// that is empty, in the encoding told from the bytes:
// - UTF-8 when they are UTF-8 (a byte-order mark or not);
// - else CP932 when they decode as code page 932 and read as Japanese: at
//   least as many of the two-byte characters stand in a run of characters
//   or have a second byte from 0x80 up (hiragana, most kanji) as stand alone
//   between ASCII bytes with an ASCII second byte, as a Western letter
//   misread as code page 932 does;
// - else CP1252 or CP437, the two encodings MealMaster files come in, by the
//   votes of their bytes (CP1252Cp437Votes in the .cpp): CP437 outright where
//   a byte has no CP1252 character (0x81, 0x8D, 0x8F, 0x90, 0x9D), CP1252
//   where the votes tie.
// Bytes that are not text in the given encoding, or an encoding the system
// does not know, are an error naming it.
ImportText DecodeImportText(QByteArrayView bytes, const QString& encoding);

// The line, from 1, that the byte at `offset` is on.
int LineAt(QByteArrayView bytes, qsizetype offset);

}  // namespace brodelia
