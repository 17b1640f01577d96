#pragma once

#include <QString>
#include <future>

#include "databasefile.h"

namespace brodelia {

// The database file read and decoded on a thread of its own from the moment
// it is made, while the program goes on building its window; take() waits for
// the thread and gives the read, which the window then adopts where it would
// have read the file itself. Nothing else runs on that thread, and it ends
// before the window does anything with the recipes.
class DatabasePreload {
public:
    explicit DatabasePreload(const QString& fileName);

    const QString& fileName() const { return m_fileName; }
    // Once only.
    DatabaseRead take() { return m_read.get(); }

private:
    QString m_fileName;
    std::future<DatabaseRead> m_read;
};

}  // namespace brodelia
