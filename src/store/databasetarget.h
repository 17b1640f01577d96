#pragma once

#include <QString>
#include <QtGlobal>

#include "common/messagebox.h"
#include "recipetable.h"

namespace brodelia {

// One of the database files of the working folder as this run saves to it.
// When the start-up load failed, the file at this name is not to be
// overwritten: the database file because it is there but could not be read,
// the exit copy because it may be the only good copy left. Then the first save
// first renames that file aside in the same folder and tells the user, once,
// where it now is.
class DatabaseTarget {
public:
    enum class Keep { Nothing, Unreadable, ExitCopy };

    explicit DatabaseTarget(QString fileName) : m_fileName(std::move(fileName)) {}

    const QString& fileName() const { return m_fileName; }
    void keepExistingFile(Keep reason) { m_keep = reason; }

    // SaveDatabase to this name, with the move aside as the first part of its
    // open step: a file that cannot be moved aside is a step that failed.
    qint16 save(const RecipeStore& store, MessageBox& box);

private:
    bool moveAside(MessageBox& box);

    QString m_fileName;
    Keep m_keep = Keep::Nothing;
};

}  // namespace brodelia
