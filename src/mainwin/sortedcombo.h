#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace brodelia {

// Inserts an entry at its sorted place by the locale's collation
// (QString::localeAwareCompare), after any equal entries. The combo box shows
// no entry as picked afterwards, as a sorted pick list does before a pick.
void InsertSorted(QComboBox& list, const QString& entry);

// Replaces the entries of `list` with `entries`, in the order InsertSorted
// would give them one by one (equal entries keep their order), sorted once and
// added in one step. No entry is shown as picked afterwards.
void SetSorted(QComboBox& list, QStringList entries);

}  // namespace brodelia
