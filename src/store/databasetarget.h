#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "common/filefingerprint.h"
#include "common/messagebox.h"
#include "recipetable.h"

namespace brodelia {

// One of the database files of the working folder as this run saves to it.
// When the start-up load failed, the file at this name is not to be
// overwritten: the database file because it is there but could not be read,
// the exit copy because it may be the only good copy left. Then the first save
// first renames that file aside in the same folder and tells the user, once,
// where it now is.
//
// The target remembers what the file held when this run last read or wrote
// it. A save that finds other bytes there (another program wrote the file
// meanwhile) never writes over them: it renames that file aside too, says so
// in one box, and saves. Before its first save the target removes the new
// files an earlier run that was ended in the middle of a save left beside it;
// the caller holds the lock of the file, so no other run is writing them.
class DatabaseTarget {
public:
    enum class Keep { Nothing, Unreadable, ExitCopy };

    explicit DatabaseTarget(QString fileName) : m_fileName(std::move(fileName)) {}

    const QString& fileName() const { return m_fileName; }
    void keepExistingFile(Keep reason) { m_keep = reason; }
    // What the file held when this run read it (none when it was missing).
    void rememberRead(const FileFingerprint& read) { m_known = read; }

    // SaveDatabase to this name, with the leftovers removed, the move aside
    // and the check for another program's change as the first part of its
    // open step: a file that cannot be moved aside is a step that failed.
    qint16 save(const RecipeStore& store, MessageBox& box);

private:
    bool prepare(MessageBox& box);
    bool moveAside(MessageBox& box);
    bool moveAsideChangedFile(MessageBox& box);
    void rememberWritten(const QByteArray& file, bool exact);

    QString m_fileName;
    Keep m_keep = Keep::Nothing;
    std::optional<FileFingerprint> m_known;
    bool m_leftoversRemoved = false;
};

}  // namespace brodelia
