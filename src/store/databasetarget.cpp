#include "databasetarget.h"

#include <QDateTime>
#include <QFile>

#include "asidefile.h"
#include "common/safefilewriter.h"
#include "databasefile.h"
#include "databasemessages.h"
#include "databasesaver.h"

namespace brodelia {

qint16 DatabaseTarget::save(const RecipeStore& store, MessageBox& box) {
    const QByteArray file = EncodeDatabase(store);
    SafeFileWriter writer;
    DatabaseSaver saver(box, writer);
    const qint16 writeFailed = saver.save(file, m_fileName, [&] { return prepare(box); });
    if (saver.replacedFile()) rememberWritten(file, saver.wroteEveryByte());
    return writeFailed;
}

bool DatabaseTarget::prepare(MessageBox& box) {
    if (!m_leftoversRemoved) {
        for (const QString& leftover : LeftoverNewFiles(m_fileName)) QFile::remove(leftover);
        m_leftoversRemoved = true;
    }
    // A file the user may not write is not replaced, nor moved out of the way
    // to be replaced: the open step fails as a plain overwrite would.
    if (IsWriteProtectedFile(m_fileName)) return false;
    if (m_keep != Keep::Nothing) return moveAside(box);
    return moveAsideChangedFile(box);
}

bool DatabaseTarget::moveAside(MessageBox& box) {
    const bool unreadable = m_keep == Keep::Unreadable;
    const std::optional<QString> asideName = MoveAside(
        m_fileName, unreadable ? kUnreadableLabel : kKeptLabel, QDateTime::currentDateTime());
    if (!asideName) return false;
    m_keep = Keep::Nothing;
    if (asideName->isEmpty()) return true;
    if (unreadable) {
        tellSetAside(box, UnreadableKeptPrompt(m_fileName, *asideName), {*asideName, true});
    } else {
        box.ask(ExitCopyKeptPrompt(m_fileName, *asideName), kNoticeTitle, MessageButtons::Ok,
                MessageIcon::Exclamation);
    }
    return true;
}

bool DatabaseTarget::moveAsideChangedFile(MessageBox& box) {
    if (!m_known || !FileChangedSince(*m_known, m_fileName, kDatabaseBytes)) return true;
    // The file a link leads to is the one changed; the link stays.
    const QString changed = QFile::decodeName(LinkTarget(QFile::encodeName(m_fileName)));
    const std::optional<QString> asideName =
        MoveAside(changed, kChangedLabel, QDateTime::currentDateTime());
    if (!asideName) return false;
    m_known = FileFingerprint{};
    if (!asideName->isEmpty()) {
        tellSetAside(box, ChangedOutsidePrompt(m_fileName, *asideName), {*asideName, false});
    }
    return true;
}

void DatabaseTarget::tellSetAside(MessageBox& box, const QString& prompt, const TakeIn& takeIn) {
    if (m_offer == Offer::Nothing) {
        box.ask(prompt, kNoticeTitle, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    const MessageButtons buttons =
        takeIn.salvage ? MessageButtons::OkSalvage : MessageButtons::OkImport;
    if (box.ask(prompt + TakeInSentence(takeIn.salvage), kNoticeTitle, buttons,
                MessageIcon::Exclamation) == MessageAnswer::TakeIn) {
        m_takeIn = takeIn;
    }
}

// A file that holds exactly the saved bytes needs no second read. Its status
// is taken after the save, so it never proves the file untouched: the next
// check reads it.
void DatabaseTarget::rememberWritten(const QByteArray& file, bool exact) {
    if (!exact) {
        m_known = FingerprintFile(m_fileName, kDatabaseBytes);
        return;
    }
    m_known = FileFingerprint{.exists = true, .size = file.size(), .hash = BytesHash(file)};
}

}  // namespace brodelia
