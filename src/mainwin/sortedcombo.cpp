/*
 * Keeps combo box entries in locale order, either by a binary search for one new entry, which
 * needs the list already sorted, or by sorting a whole new list.
 */
#include "sortedcombo.h"

#include <QComboBox>
#include <algorithm>

namespace brodelia {

void InsertSorted(QComboBox& list, const QString& entry) {
    int low = 0;
    int high = list.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // Equal entries send the search to the right: adding b to b, b, c tests index 1, then 2,
        // and inserts at 2.
        if (QString::localeAwareCompare(list.itemText(middle), entry) <= 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    list.insertItem(low, entry);
    list.setCurrentIndex(-1);
}

void SetSorted(QComboBox& list, QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    list.clear();
    list.addItems(entries);
    list.setCurrentIndex(-1);
}

}  // namespace brodelia
