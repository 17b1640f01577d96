/*
 * Keeps the entries in collation order and notes each change for the window. The binary search in
 * add relies on that order, which setAll establishes for a whole batch.
 */
#include "screenlist.h"

#include <algorithm>

namespace brodelia {

namespace {

bool CollatesBefore(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a, b) < 0;
}

}  // namespace

void ScreenList::clear() {
    m_entries.clear();
    m_changed = true;
}

void ScreenList::add(const QString& entry) {
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry, CollatesBefore),
                     entry);
    m_changed = true;
}

void ScreenList::setAll(QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(), CollatesBefore);
    m_entries = std::move(entries);
    m_changed = true;
}

// Reading the flag clears it, so several changes between two calls cause one refresh.
bool ScreenList::takeChanged() { return std::exchange(m_changed, false); }

}  // namespace brodelia
