#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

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

    // A target that offers to take in the recipes of a file it set aside asks
    // so in the box that says where the file went (the collection's own file
    // does; its exit copy holds nothing the collection lacks).
    enum class Offer { Nothing, TakeIn };

    explicit DatabaseTarget(QString fileName, Offer offer = Offer::Nothing)
        : m_fileName(std::move(fileName)), m_offer(offer) {}

    const QString& fileName() const { return m_fileName; }
    void keepExistingFile(Keep reason) { m_keep = reason; }
    // What the file held when this run read it (none when it was missing).
    void rememberRead(const FileFingerprint& read) { m_known = read; }

    // SaveDatabase to this name, with the leftovers removed, the move aside
    // and the check for another program's change as the first part of its
    // open step: a file that cannot be moved aside is a step that failed.
    qint16 save(const RecipeStore& store, MessageBox& box);

    // A file this target set aside whose recipes the user asked, in the box
    // that said where it went, to take into the collection; given once.
    struct TakeIn {
        QString fileName;
        bool salvage = false;  // it could not be read: only its whole records
    };
    std::optional<TakeIn> takeInRequest() { return std::exchange(m_takeIn, std::nullopt); }

private:
    // Tells where a file went, offering to take it in where this target does.
    void tellSetAside(MessageBox& box, const QString& prompt, const TakeIn& takeIn);

    bool prepare(MessageBox& box);
    bool moveAside(MessageBox& box);
    bool moveAsideChangedFile(MessageBox& box);
    void rememberWritten(const QByteArray& file, bool exact);

    QString m_fileName;
    Keep m_keep = Keep::Nothing;
    Offer m_offer;
    std::optional<TakeIn> m_takeIn;
    std::optional<FileFingerprint> m_known;
    bool m_leftoversRemoved = false;
};

}  // namespace brodelia
