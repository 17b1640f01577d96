#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "qstringprinter.h"
#include "recordlayout.h"
#include "store/recipefield.h"

namespace brodelia::test {

// The file bytes of one record: the given fields hold the given bytes padded
// with spaces to their width; every other field is spaces and Reserved is four
// zero bytes, as the program writes a record it made itself.
QByteArray RecordBytes(const std::vector<std::pair<RecipeField, QByteArray>>& fields = {});

// A database file: the count as two little-endian bytes, then `body`.
QByteArray DatabaseBytes(qint16 count, const QList<QByteArray>& records = {});

// The bytes of one field of record k (1 based) inside a database file.
QByteArray FieldBytes(const QByteArray& file, int k, RecipeField field);

// How many file descriptors the process holds open.
int OpenDescriptorCount();

}  // namespace brodelia::test
