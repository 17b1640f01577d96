/*
 * Makes saving fail at chosen steps and checks the boxes shown, the returned WriteFailed value,
 * the bytes left on disk and the open descriptors. The failures come from a directory in the
 * file's place, a limit on how far the file may grow, or a writer whose close reports failure. The
 * scripted box gives the queued answers in order: Retry repeats the failing step, Ignore goes on
 * to the next step if there is a file to write, and Abort ends the save with 1. StoreOf and
 * SavedBytesOf describe the same recipes as a store and as the expected file, so they must change
 * together.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "casename.h"
#include "databasebytes.h"
#include "filefaults.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "store/databasesaver.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::FieldBytes;
using test::MessageRecord;
using test::RecordBytes;

const QString kDatabase = QStringLiteral("brodelia.dat");

// Recipes are numbered from 1, and count must fit the qint16 that holds it in the store.
RecipeStore StoreOf(int count) {
    RecipeStore store;
    for (int k = 1; k <= count; ++k) {
        store.table.storeField(k, RecipeField::Name, QStringLiteral("recipe %1").arg(k));
    }
    store.recipeCount = qint16(count);
    return store;
}

// Builds the file expected for StoreOf(count) without calling the saving code, so that an error
// there cannot appear on both sides of a comparison.
QByteArray SavedBytesOf(int count) {
    QList<QByteArray> records;
    for (int k = 1; k <= count; ++k) {
        records.append(RecordBytes({{RecipeField::Name, "recipe " + QByteArray::number(k)}}));
        // StoreOf fills only Name, and fields never stored are saved as zero bytes. Everything
        // from Genre to the end of the record is therefore zeroed over what RecordBytes put there.
        const qsizetype genre = test::FilePlace(RecipeField::Genre).offset;
        records.last().replace(genre, test::kRecordBytes - genre,
                               QByteArray(test::kRecordBytes - genre, '\0'));
    }
    return DatabaseBytes(qint16(count), records);
}

// A directory cannot be opened as a file for writing, so the open step fails until it is removed.
// A failed ASSERT leaves only this helper; the calling test runs on.
void MakeDirectoryInPlaceOf(const test::TempWorkDir& dir, const QString& name) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(name));
}

// Takes a plain list so that a caller can first remove a box of another kind, as FullDiskTest does
// with the notice. The size is checked before the loop, which would pass over an empty list
// without checking anything.
void ExpectWriteErrorBoxes(const std::vector<MessageRecord>& boxes, size_t count,
                           const QString& fileName = kDatabase) {
    ASSERT_EQ(boxes.size(), count);
    for (const MessageRecord& shown : boxes) {
        EXPECT_EQ(shown.prompt, u"brodelia File '"_qs + fileName + u"' cannot write."_qs);
        EXPECT_EQ(shown.title, u"Write ERROR"_qs);
        EXPECT_EQ(shown.buttons, MessageButtons::AbortRetryIgnore);
        EXPECT_EQ(shown.icon, MessageIcon::None);
    }
}

void ExpectWriteErrorBoxes(const test::ScriptedMessageBox& box, size_t count,
                           const QString& fileName = kDatabase) {
    ExpectWriteErrorBoxes(box.shown(), count, fileName);
}

using test::FileSizeLimit;

TEST(SaveWriteFaultTest, AbortWhenTheFileCannotBeOpenedEndsTheSave) {
    test::TempWorkDir dir;
    MakeDirectoryInPlaceOf(dir, kDatabase);
    test::ScriptedMessageBox box;
    box.answer(MessageAnswer::Abort);
    const int descriptors = test::OpenDescriptorCount();

    EXPECT_EQ(SaveDatabase(StoreOf(2), kDatabase, box), 1);

    ExpectWriteErrorBoxes(box, 1);
    EXPECT_EQ(test::OpenDescriptorCount(), descriptors);
}

// Without a file no later step can write anything: Ignore at the open step
// ends the save there, with one box and WriteFailed set.
TEST(SaveWriteFaultTest, IgnoreAtTheOpenStepEndsTheSave) {
    test::TempWorkDir dir;
    MakeDirectoryInPlaceOf(dir, kDatabase);
    test::ScriptedMessageBox box;
    box.answer(MessageAnswer::Ignore);

    // With 1000 records, a save that went on would ask again and again; a single box shows that it
    // stopped at the open step.
    EXPECT_EQ(SaveDatabase(StoreOf(1000), kDatabase, box), 1);

    ExpectWriteErrorBoxes(box, 1);
}

TEST(SaveWriteFaultTest, AbortAfterIgnoredStepsStillGivesWriteFailed) {
    test::TempWorkDir dir;
    FileSizeLimit limit(0);
    test::ScriptedMessageBox box;
    box.answer(MessageAnswer::Ignore);
    box.answer(MessageAnswer::Ignore);
    box.answer(MessageAnswer::Abort);

    EXPECT_EQ(SaveDatabase(StoreOf(3), kDatabase, box), 1);

    // the count and record 1 ignored, record 2 aborted
    ExpectWriteErrorBoxes(box, 3);
    // Hidden entries are listed as well, so a leftover file under another name would also fail the
    // check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

TEST(SaveWriteFaultTest, RetryAtTheOpenStepAfterTheCauseIsRemovedSavesEverything) {
    test::TempWorkDir dir;
    MakeDirectoryInPlaceOf(dir, kDatabase);
    test::ScriptedMessageBox box;
    // The directory goes away while the box is being answered, so the repeated open step succeeds
    // and no second box appears.
    box.answer([&](const MessageRecord&) {
        EXPECT_TRUE(QDir(dir.path()).rmdir(kDatabase));
        return MessageAnswer::Retry;
    });

    EXPECT_EQ(SaveDatabase(StoreOf(2), kDatabase, box), 0);

    ExpectWriteErrorBoxes(box, 1);
    EXPECT_EQ(dir.read(kDatabase), SavedBytesOf(2));
}

TEST(SaveWriteFaultTest, ExitCopyNamesItselfInTheBox) {
    test::TempWorkDir dir;
    MakeDirectoryInPlaceOf(dir, QStringLiteral("brodback.dat"));
    test::ScriptedMessageBox box;

    // No answer is queued. Abort and Ignore at the open step both give one box and a result of 1,
    // as the tests above show, so it does not matter which of the two the box falls back to.
    EXPECT_EQ(SaveDatabase(StoreOf(1), QStringLiteral("brodback.dat"), box), 1);

    ExpectWriteErrorBoxes(box, 1, QStringLiteral("brodback.dat"));
}

struct FullDiskCase {
    const char* what;
    // One answer for each write error box, repeated steps included, so the length is also the
    // expected number of those boxes.
    std::vector<MessageAnswer> answers;
    // 1 when the answers end in Abort, 0 when the save is ignored through to its close.
    qint16 writeFailed;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.what; }

class FullDiskTest : public ::testing::TestWithParam<FullDiskCase> {};

// No byte may be written: the count, each record and the close (which has a
// count to settle) fail in turn, each step with its own box, and whatever the
// answers, no file is left behind.
TEST_P(FullDiskTest, EveryWriteStepAsksOnItsOwn) {
    const FullDiskCase& c = GetParam();
    test::TempWorkDir dir;
    FileSizeLimit limit(0);
    test::ScriptedMessageBox box;
    for (MessageAnswer answer : c.answers) box.answer(answer);
    const int descriptors = test::OpenDescriptorCount();

    EXPECT_EQ(SaveDatabase(StoreOf(3), kDatabase, box), c.writeFailed) << c.what;

    // Ignore at the close leaves the old file, and a notice says so.
    std::vector<MessageRecord> shown = box.shown();
    if (c.writeFailed == 0) {
        // ASSERT, because back() and pop_back() on an empty vector are undefined.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().title, QStringLiteral("お知らせ"));
        shown.pop_back();
    }
    ExpectWriteErrorBoxes(shown, c.answers.size());
    EXPECT_EQ(test::OpenDescriptorCount(), descriptors) << c.what;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList())
        << c.what;
}

using A = MessageAnswer;
// Three records make five steps: the count, records 1 to 3 and the close. In the retry case the
// count takes one answer, record 1 takes Retry, Retry and Ignore, record 2 takes Ignore and record
// 3 takes Abort, which makes six boxes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullDiskTest,
    ::testing::Values(
        FullDiskCase{"abort at the count", {A::Abort}, 1},
        FullDiskCase{"ignore the count, abort at record 2", {A::Ignore, A::Ignore, A::Abort}, 1},
        FullDiskCase{
            "ignore every step", {A::Ignore, A::Ignore, A::Ignore, A::Ignore, A::Ignore}, 0},
        FullDiskCase{"retry runs the same failing step again",
                     {A::Ignore, A::Retry, A::Retry, A::Ignore, A::Ignore, A::Abort},
                     1}),
    test::NameByWhat());

struct RetryCase {
    const char* what;
    rlim_t limit;  // how far the file may grow until the test makes room
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.what; }

class RetryAfterRoomIsMadeTest : public ::testing::TestWithParam<RetryCase> {};

TEST_P(RetryAfterRoomIsMadeTest, WritesTheFailedStepAndEverythingAfterIt) {
    test::TempWorkDir dir;
    FileSizeLimit limit(GetParam().limit);
    test::ScriptedMessageBox box;
    box.answer([&](const MessageRecord&) {
        // Room is made before Retry is returned, so the same step can succeed at once. The limit
        // is captured by reference and must outlive the save.
        limit.lift();
        return MessageAnswer::Retry;
    });

    EXPECT_EQ(SaveDatabase(StoreOf(3), kDatabase, box), 0);

    ExpectWriteErrorBoxes(box, 1);
    // When record 2 fails, 100 of its bytes are already in the file. The contents match only if
    // the retry writes it again from its own start and not after those bytes.
    EXPECT_EQ(dir.read(kDatabase), SavedBytesOf(3));
}

INSTANTIATE_TEST_SUITE_P(Cases, RetryAfterRoomIsMadeTest,
                         ::testing::Values(RetryCase{"the count step", 0},
                                           // record 2 gets 100 bytes written before the write fails
                                           RetryCase{"a record step",
                                                     2 + test::kRecordBytes + 100}),
                         test::NameByWhat());

// The disk fills at the new last record, at its start or part way into it:
// Ignore leaves a file whose count is its whole records, which loads (a part
// of a record after them is never read); Abort leaves the old file byte for
// byte.
struct NoRoomCase {
    const char* what;
    // Counted in bytes from the start of the file, with the two count bytes included.
    rlim_t limit;
    MessageAnswer answer;
};

void PrintTo(const NoRoomCase& c, std::ostream* out) { *out << c.what; }

class RecordWithoutRoomTest : public ::testing::TestWithParam<NoRoomCase> {};

TEST_P(RecordWithoutRoomTest, NeverLeavesAnUnreadableFile) {
    const NoRoomCase& c = GetParam();
    // StoreOf(3) begins with the same two recipes, so these bytes are both the old file and the
    // expected start of the new one.
    const QByteArray old = SavedBytesOf(2);
    test::TempWorkDir dir;
    dir.write(kDatabase, old);
    {
        // Lives only in this block, so the limit object and its box are gone before the file is
        // read back.
        FileSizeLimit limit(c.limit);
        test::ScriptedMessageBox box;
        box.answer(c.answer);

        SaveDatabase(StoreOf(3), kDatabase, box);

        ExpectWriteErrorBoxes(box, 1);
    }
    const QByteArray saved = dir.read(kDatabase);
    if (c.answer == MessageAnswer::Abort) {
        EXPECT_EQ(saved, old);
    } else {
        // The old bytes begin with a count of 2, so this also checks that the count is not the 3
        // held by the store.
        EXPECT_EQ(saved.left(old.size()), old);
        // The part of record 3 that fitted stays in the file: with room for 100 bytes more than
        // two records, those 100 bytes remain at the end.
        EXPECT_EQ(saved.size(), qsizetype(c.limit));
    }

    RecipeStore reloaded;
    test::ScriptedMessageBox box;
    EXPECT_EQ(LoadDatabase(reloaded, kDatabase, box), LoadOutcome::Loaded);
    EXPECT_EQ(reloaded.recipeCount, 2);
}

// Room for the count and two whole records, so a save of three first fails at record 3.
constexpr rlim_t kTwoRecords = 2 + 2 * test::kRecordBytes;

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordWithoutRoomTest,
    ::testing::Values(
        NoRoomCase{"ignore at its start", kTwoRecords, MessageAnswer::Ignore},
        NoRoomCase{"abort at its start", kTwoRecords, MessageAnswer::Abort},
        NoRoomCase{"ignore 100 bytes into it", kTwoRecords + 100, MessageAnswer::Ignore},
        NoRoomCase{"abort 100 bytes into it", kTwoRecords + 100, MessageAnswer::Abort}),
    test::NameByWhat());

// A writer whose close reports failure a given number of times, after really
// closing the file, as a network file system does when it flushes on close.
class CloseFailingWriter : public SafeFileWriter {
public:
    explicit CloseFailingWriter(int failures) : m_failures(failures) {}

    bool close() override {
        // The real close runs first, so the descriptor is released even when failure is reported.
        const bool closed = SafeFileWriter::close();
        if (m_failures == 0) return closed;
        --m_failures;
        return false;
    }

private:
    // Failures still to report. It counts down to 0, after which the real result is passed on; it
    // must not start below 0, or close would go on failing.
    int m_failures;
};

struct CloseCase {
    const char* what;
    MessageAnswer answer;
    qint16 writeFailed;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.what; }

class CloseStepTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseStepTest, AsksOnceAndLeavesTheFileWrittenAndClosed) {
    const CloseCase& c = GetParam();
    test::TempWorkDir dir;
    test::ScriptedMessageBox box;
    box.answer(c.answer);
    const int descriptors = test::OpenDescriptorCount();
    CloseFailingWriter writer(1);

    // SaveDatabase has no parameter for a writer, so the saver is built directly in order to hand
    // in the failing one.
    EXPECT_EQ(DatabaseSaver(box, writer).save(EncodeDatabase(StoreOf(2)), kDatabase), c.writeFailed)
        << c.what;

    ExpectWriteErrorBoxes(box, 1);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(test::OpenDescriptorCount(), descriptors);
    // The same bytes are expected for all three answers, Abort included, because the file is
    // already closed when the failure is reported.
    EXPECT_EQ(dir.read(kDatabase), SavedBytesOf(2));
}

// The result follows the answer, not the state of the file: Abort gives 1 although the file is
// complete. After Retry, m_failures is 0 and close returns its real result, so no second box
// appears.
INSTANTIATE_TEST_SUITE_P(Cases, CloseStepTest,
                         ::testing::Values(CloseCase{"abort", MessageAnswer::Abort, 1},
                                           CloseCase{"retry", MessageAnswer::Retry, 0},
                                           CloseCase{"ignore", MessageAnswer::Ignore, 0}),
                         test::NameByWhat());

}  // namespace
}  // namespace brodelia
