#pragma once

#include <QString>

namespace brodelia {

// Where a start from the desktop menu keeps the collection: the home folder
// where it already holds a "brodelia.dat" (collections kept there before are
// kept there), else "brodelia" in the user's data folder ($XDG_DATA_HOME,
// ~/.local/share by default). A start from a terminal works in the folder it
// is started in.
QString MenuStartFolder(const QString& home, const QString& dataHome);

// Makes the menu start's folder (created on first use) the working folder;
// false, and the working folder left as it was, where it cannot be.
bool EnterMenuStartFolder();

}  // namespace brodelia
