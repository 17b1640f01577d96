#include "screenlist.h"

#include <algorithm>

namespace brodelia {

void ScreenList::clear() {
    m_entries.clear();
    m_changed = true;
}

void ScreenList::add(const QString& entry) {
    const auto place = std::upper_bound(
        m_entries.begin(), m_entries.end(), entry,
        [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    m_entries.insert(place, entry);
    m_changed = true;
}

bool ScreenList::takeChanged() { return std::exchange(m_changed, false); }

}  // namespace brodelia
