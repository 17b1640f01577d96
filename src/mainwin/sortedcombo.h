#pragma once

#include <QString>

class QComboBox;

namespace brodelia {

// Inserts an entry at its sorted place by the locale's collation
// (QString::localeAwareCompare), after any equal entries. The combo box shows
// no entry as picked afterwards, as a sorted pick list does before a pick.
void InsertSorted(QComboBox& list, const QString& entry);

}  // namespace brodelia
