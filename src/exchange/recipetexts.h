#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "store/recipefield.h"

namespace brodelia {

// The texts of a stored recipe as the exchange formats carry them, and the way back.

// The units written after the calories and the salt.
inline const QString kCaloriesUnit = QStringLiteral(" kcal");
inline const QString kSaltUnit = QStringLiteral(" g");

// A short field (name, genre, the three values): without its leading and
// trailing spaces, as the recipe text file shows it.
QString ShortFieldText(QStringView field);

// A long field (ingredients, method, memo): without the padding spaces at its
// end, line breaks as LF.
QString LongFieldText(QStringView field);

// The lines of a long field without their surrounding spaces, the empty ones
// left out.
QStringList FieldLines(QStringView field);

// A value with its unit after it (kCaloriesUnit, kSaltUnit) where the value
// ends in a digit: nothing is put after an empty value, nor after one that
// states a unit or a word of its own ("320kcal", "320k", "少々").
QString WithUnit(const QString& value, const QString& unit);

// The English name of a field, as the formats' keys and the messages use it.
QString FieldName(RecipeField field);

// The Japanese name of a field, the window's caption over its box.
QString FieldCaption(RecipeField field);

// A text from outside with its line breaks (LF, CR LF or CR) as CR LF, the
// form the recipe boxes hold.
QString StoredLineBreaks(QStringView text);

// A control character that a recipe's text from outside may not bring into
// the file: the C0 controls but tab, LF and CR, and DEL. A NUL ends the text
// for programs that read the file as C strings, and the others show as
// nothing or break the exports' lines. The collection's own stored texts may
// hold them (a record of an older program), and keep them.
bool IsStrayControl(QChar c);

// A text without the spaces (U+0020) at its end.
QStringView WithoutTrailingSpaces(QStringView text);

// Each run of the characters `isSpace` takes as white space, as one space;
// none at either end.
QString FoldedRuns(QStringView text, bool (*isSpace)(QChar));

// The UTF-8 byte-order mark, which the CSV export starts with.
inline const QByteArray kUtf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// The bytes of an import without the byte-order mark they may start with.
QByteArrayView WithoutByteOrderMark(QByteArrayView bytes);

}  // namespace brodelia
