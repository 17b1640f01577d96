#include "databasetarget.h"

#include <QDateTime>

#include "asidefile.h"
#include "databasefile.h"
#include "databasemessages.h"

namespace brodelia {

qint16 DatabaseTarget::save(const RecipeStore& store, MessageBox& box) {
    return SaveDatabase(store, m_fileName, box, [&] { return moveAside(box); });
}

bool DatabaseTarget::moveAside(MessageBox& box) {
    if (m_keep == Keep::Nothing) return true;
    const bool unreadable = m_keep == Keep::Unreadable;
    const std::optional<QString> asideName = MoveAside(
        m_fileName, unreadable ? kUnreadableLabel : kKeptLabel, QDateTime::currentDateTime());
    if (!asideName) return false;
    m_keep = Keep::Nothing;
    if (!asideName->isEmpty()) {
        box.ask(unreadable ? UnreadableKeptPrompt(m_fileName, *asideName)
                           : ExitCopyKeptPrompt(m_fileName, *asideName),
                kNoticeTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return true;
}

}  // namespace brodelia
