#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace brodelia {

// The name a file is kept under when it must not be overwritten: its own name
// with what it is and when it was set aside, as
// "brodelia-unreadable-20261220-071530.dat"; `attempt` 2 on adds "-2" and so
// on, for when that name is taken.
QString AsideName(const QString& fileName, const QString& label, const QDateTime& when,
                  int attempt = 1);

// Renames the file at `fileName` (a symbolic link itself, not its target) to
// its aside name in the same folder, never over an existing file. Returns the
// new name, an empty name when nothing stands at `fileName`, or nothing when
// the rename failed.
std::optional<QString> MoveAside(const QString& fileName, const QString& label,
                                 const QDateTime& when);

}  // namespace brodelia
