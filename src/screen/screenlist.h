#pragma once

#include <QString>
#include <QStringList>

namespace brodelia {

// One of the main window's two lists, cboNameSearch or cboSearchResalt: its
// entries, each at its sorted place by the locale's collation, and whether it
// was emptied or added to since the window last showed it.
class ScreenList {
public:
    void clear();
    // After every entry that collates equal to it or before it.
    void add(const QString& entry);
    // The list filled whole, in the order adding the entries one by one gives
    // (equal entries keep their order), sorted once.
    void setAll(QStringList entries);

    const QStringList& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

    // True once after a clear or an add: the window then shows the list anew,
    // with no entry selected.
    bool takeChanged();

private:
    QStringList m_entries;
    bool m_changed = false;
};

}  // namespace brodelia
