// What the user is told when the last step of a save fails: the flush of the
// new file, its rename over the old one, or the flush of the folder after it.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "casename.h"
#include "filefaults.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "store/databasetarget.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::InjectedFault;
using test::MessageRecord;
using test::SyscallFault;
using A = MessageAnswer;

const QString kDatabase = QStringLiteral("brodelia.dat");
const QString kWriteError = QStringLiteral("brodelia File 'brodelia.dat' cannot write.");
const QString kLeftAsItWas =
    QStringLiteral("'brodelia.dat' は書き換えず、保存の前のまま残しました。");
const QString kNotFlushed = QStringLiteral("'brodelia.dat' は保存しましたが、");

RecipeStore StoreOf(int count) {
    RecipeStore store;
    for (int k = 1; k <= count; ++k) {
        store.table.storeField(k, RecipeField::Name, QStringLiteral("recipe %1").arg(k));
    }
    store.recipeCount = qint16(count);
    return store;
}

struct LastStepCase {
    const char* what;
    SyscallFault fault;
    std::vector<MessageAnswer> answers;
    bool saved;  // the file is the new one afterwards
    qint16 writeFailed;
    std::vector<QString> prompts;  // how every box shown starts
};

void PrintTo(const LastStepCase& c, std::ostream* out) { *out << c.what; }

class LastStepTest : public ::testing::TestWithParam<LastStepCase> {};

TEST_P(LastStepTest, LeavesTheOldFileOrTheNewOneAndSaysWhich) {
    const LastStepCase& c = GetParam();
    test::TempWorkDir dir;
    const QByteArray old = EncodeDatabase(StoreOf(2));
    dir.write(kDatabase, old);
    test::ScriptedMessageBox box;
    for (MessageAnswer answer : c.answers) box.answer(answer);
    DatabaseTarget target(kDatabase);
    const InjectedFault fault(c.fault);

    EXPECT_EQ(target.save(StoreOf(3), box), c.writeFailed) << c.what;

    EXPECT_EQ(fault.left(), 0) << c.what;
    EXPECT_EQ(dir.read(kDatabase), c.saved ? EncodeDatabase(StoreOf(3)) : old) << c.what;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{kDatabase})
        << c.what;
    ASSERT_EQ(box.shown().size(), c.prompts.size()) << c.what;
    for (size_t k = 0; k < c.prompts.size(); ++k) {
        EXPECT_TRUE(box.shown()[k].prompt.startsWith(c.prompts[k]))
            << c.what << ": box " << k << ": " << box.shown()[k].prompt.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastStepTest,
    ::testing::Values(
        // The failed flush lost the bytes: only writing them again saves them.
        LastStepCase{
            "flush fails, retry", SyscallFault::FileSync, {A::Retry}, true, 0, {kWriteError}},
        LastStepCase{"flush fails, ignore",
                     SyscallFault::FileSync,
                     {A::Ignore},
                     false,
                     0,
                     {kWriteError, kLeftAsItWas}},
        LastStepCase{
            "flush fails, abort", SyscallFault::FileSync, {A::Abort}, false, 1, {kWriteError}},
        LastStepCase{
            "rename fails, retry", SyscallFault::Rename, {A::Retry}, true, 0, {kWriteError}},
        LastStepCase{"rename fails, ignore",
                     SyscallFault::Rename,
                     {A::Ignore},
                     false,
                     0,
                     {kWriteError, kLeftAsItWas}},
        // After the rename the file is saved: no write error, no Abort that
        // could pretend otherwise.
        LastStepCase{
            "the folder's flush fails", SyscallFault::FolderSync, {}, true, 0, {kNotFlushed}}),
    test::NameByWhat());

// The notices are notices: OK only, with the exclamation mark.
TEST(LastStepTest, TheNoticesOfTheLastStepAreOkBoxes) {
    for (SyscallFault fault : {SyscallFault::Rename, SyscallFault::FolderSync}) {
        test::TempWorkDir dir;
        test::ScriptedMessageBox box;
        box.answer(A::Ignore);
        const InjectedFault injected(fault);
        SaveDatabase(StoreOf(1), kDatabase, box);
        ASSERT_FALSE(box.shown().empty());
        const MessageRecord& notice = box.shown().back();
        EXPECT_EQ(notice.title, QStringLiteral("お知らせ"));
        EXPECT_EQ(notice.buttons, MessageButtons::Ok);
        EXPECT_EQ(notice.icon, MessageIcon::Exclamation);
    }
}

}  // namespace
}  // namespace brodelia
