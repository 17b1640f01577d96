// What keeps the collection whole: crash-safe saves, only regular files,
// links and permissions kept, bytes that are not code page 932 kept, files
// set aside instead of overwritten, and the lock of the folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <random>

#include "casename.h"
#include "databasebytes.h"
#include "fieldprinter.h"
#include "filefaults.h"
#include "scriptedmessagebox.h"
#include "store/asidefile.h"
#include "store/databasefile.h"
#include "store/databasetarget.h"
#include "store/folderlock.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::FieldBytes;
using test::RecordBytes;

const QString kDatabase = QStringLiteral("brodelia.dat");

RecipeStore StoreOf(int count, const QString& prefix = QStringLiteral("recipe")) {
    RecipeStore store;
    for (int k = 1; k <= count; ++k) {
        store.table.storeField(k, RecipeField::Name, QStringLiteral("%1 %2").arg(prefix).arg(k));
    }
    store.recipeCount = qint16(count);
    return store;
}

QByteArray FileOf(const RecipeStore& store) {
    test::TempWorkDir dir;
    test::ScriptedMessageBox box;
    EXPECT_EQ(SaveDatabase(store, kDatabase, box), 0);
    return dir.read(kDatabase);
}

QStringList Entries(const test::TempWorkDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

LoadOutcome LoadQuietly(RecipeStore& store, const QString& fileName = kDatabase) {
    test::ScriptedMessageBox box;
    return LoadDatabase(store, fileName, box);
}

// Offsets written out by hand from the file format, not taken from the program.
TEST(DatabaseLayoutTest, EveryFieldOfEveryRecordSitsAtItsByteOffset) {
    RecipeStore store;
    const std::vector<std::pair<RecipeField, QString>> fields = {
        {RecipeField::Name, u"N"_qs},        {RecipeField::Genre, u"G"_qs},
        {RecipeField::Calories, u"C"_qs},    {RecipeField::ExchangeUnits, u"U"_qs},
        {RecipeField::Salt, u"S"_qs},        {RecipeField::Reserved, u"R"_qs},
        {RecipeField::Ingredients, u"I"_qs}, {RecipeField::Method, u"M"_qs},
        {RecipeField::Memo, u"O"_qs},
    };
    for (int k = 1; k <= 3; ++k) {
        for (const auto& [field, letter] : fields)
            store.table.storeField(k, field, letter + QString::number(k));
    }
    store.recipeCount = 3;

    const QByteArray file = FileOf(store);

    ASSERT_EQ(file.size(), 2 + 3 * 2276);
    EXPECT_EQ(file.left(2), QByteArray("\x03\x00", 2));
    const std::vector<std::pair<int, char>> offsets = {{0, 'N'},  {40, 'G'},  {60, 'C'},
                                                       {64, 'U'}, {68, 'S'},  {72, 'R'},
                                                       {76, 'I'}, {476, 'M'}, {2076, 'O'}};
    for (int k = 1; k <= 3; ++k) {
        const int record = 2 + 2276 * (k - 1);
        for (const auto& [offset, letter] : offsets) {
            EXPECT_EQ(file.mid(record + offset, 3), QByteArray(1, letter) + char('0' + k) + ' ')
                << "record " << k << " field " << letter;
        }
    }
}

// A child saves two tables by turns, as fast as it can, until it is killed at
// a random moment; whatever moment that was, the file must load as one of the
// two tables, never as anything in between. (Bytes after the last record may
// stay from a longer table: the file's count decides.)
struct CrashCase {
    const char* what;
    RecipeStore (*before)();
    RecipeStore (*after)();
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.what; }

RecipeStore TwentyRecipes() { return StoreOf(20); }
RecipeStore TwentyOneRecipes() { return StoreOf(21); }
RecipeStore TwentyLessTheThird() {
    RecipeStore store = StoreOf(20);
    for (int p = 3; p < 20; ++p) store.table.copyRecord(p + 1, p);
    store.recipeCount = 19;
    return store;
}

class KilledDuringASaveTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(KilledDuringASaveTest, LeavesTheOldFileOrTheNewOneWhole) {
    const CrashCase& c = GetParam();
    test::TempWorkDir dir;
    const RecipeStore before = c.before();
    const RecipeStore after = c.after();
    const QByteArray beforeBytes = FileOf(before);
    const QByteArray afterBytes = FileOf(after);
    const auto holds = [](const QByteArray& file, const QByteArray& table) {
        return file.left(table.size()) == table;
    };
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delay(0, 20000);
    int outcomes[2] = {0, 0};
    for (int kill = 0; kill < 50; ++kill) {
        dir.write(kDatabase, beforeBytes);
        test::ChildProcess child([&] {
            test::ScriptedMessageBox box;
            for (;;) {
                SaveDatabase(after, kDatabase, box);
                SaveDatabase(before, kDatabase, box);
            }
        });
        ::usleep(useconds_t(delay(random)));
        child.kill();

        const QByteArray file = dir.read(kDatabase);
        ASSERT_TRUE(holds(file, beforeBytes) || holds(file, afterBytes))
            << c.what << ": kill " << kill << " left " << file.size() << " bytes";
        ++outcomes[holds(file, afterBytes)];
    }
    RecordProperty("old file", outcomes[0]);
    RecordProperty("new file", outcomes[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledDuringASaveTest,
                         ::testing::Values(CrashCase{"register", TwentyRecipes, TwentyOneRecipes},
                                           CrashCase{"delete", TwentyRecipes, TwentyLessTheThird}),
                         test::NameByWhat());

// The process keeps the default action of SIGXFSZ, which would end it at the
// first write past the limit; the save must ask instead and leave the file.
TEST(SizeLimitTest, AFileSizeLimitGivesTheWriteErrorBoxNotTheEndOfTheProcess) {
    test::TempWorkDir dir;
    const QByteArray old = FileOf(StoreOf(2));
    dir.write(kDatabase, old);

    const test::ChildEnd end = test::RunInChild([] {
        std::signal(SIGXFSZ, SIG_DFL);
        test::FileSizeLimit limit(2 + 2 * 2276);
        test::ScriptedMessageBox box;
        box.answer(MessageAnswer::Abort);
        const qint16 writeFailed = SaveDatabase(StoreOf(3), kDatabase, box);
        return writeFailed == 1 && box.shown().size() == 1 ? 0 : 1;
    });

    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(dir.read(kDatabase), old);
    EXPECT_EQ(Entries(dir), QStringList{kDatabase});
}

TEST(SafeSaveTest, KeepsThePermissionBitsOfTheOldFile) {
    test::TempWorkDir dir;
    dir.write(kDatabase, FileOf(StoreOf(1)));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(kDatabase)).constData(), 0640), 0);

    test::ScriptedMessageBox box;
    EXPECT_EQ(SaveDatabase(StoreOf(2), kDatabase, box), 0);

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(kDatabase)).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(SafeSaveTest, ALinkKeepsBeingALinkAndItsTargetIsReplaced) {
    test::TempWorkDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
    dir.write(QStringLiteral("shared/recipes.dat"), FileOf(StoreOf(1)));
    ASSERT_TRUE(QFile::link(QStringLiteral("shared/recipes.dat"), dir.filePath(kDatabase)));
    test::ScriptedMessageBox box;

    EXPECT_EQ(SaveDatabase(StoreOf(3), kDatabase, box), 0);

    EXPECT_TRUE(QFileInfo(dir.filePath(kDatabase)).isSymLink());
    EXPECT_EQ(dir.read(QStringLiteral("shared/recipes.dat")), FileOf(StoreOf(3)));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("shared"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("recipes.dat")});
}

struct NotAFileCase {
    const char* what;
    void (*make)(const QString& path);
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.what; }

void MakeFifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
}
void LinkToDevZero(const QString& path) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
}
void MakeFolder(const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }

class NotARegularFileTest : public ::testing::TestWithParam<NotAFileCase> {};

// Opening a FIFO would wait for a writer for ever, /dev/zero reads and swallows
// without end: neither may hang a load or take a save as written.
TEST_P(NotARegularFileTest, IsRefusedByTheLoadAndTheSaveAlike) {
    const NotAFileCase& c = GetParam();
    test::TempWorkDir dir;
    c.make(dir.filePath(kDatabase));

    RecipeStore store;
    test::ScriptedMessageBox readBox;
    EXPECT_EQ(LoadDatabase(store, kDatabase, readBox), LoadOutcome::Unreadable) << c.what;
    ASSERT_EQ(readBox.shown().size(), 1u) << c.what;
    EXPECT_EQ(readBox.shown()[0].title, QStringLiteral("Read ERROR"));

    test::ScriptedMessageBox writeBox;
    writeBox.answer(MessageAnswer::Abort);
    EXPECT_EQ(SaveDatabase(StoreOf(1), kDatabase, writeBox), 1) << c.what;
    ASSERT_EQ(writeBox.shown().size(), 1u) << c.what;
    EXPECT_EQ(writeBox.shown()[0].prompt,
              QStringLiteral("brodelia File 'brodelia.dat' cannot write."));
    EXPECT_EQ(Entries(dir), QStringList{kDatabase}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, NotARegularFileTest,
                         ::testing::Values(NotAFileCase{"a FIFO", MakeFifo},
                                           NotAFileCase{"a link to /dev/zero", LinkToDevZero},
                                           NotAFileCase{"a folder", MakeFolder}),
                         test::NameByWhat());

// Where the folder takes no new file but the file may be written, the save
// writes in place, the records first and the count last: a record that does not
// fit leaves the old count, and the file loads, whether the save goes on past
// it or ends there, as a crash would end it. Run as "nobody", for whom a folder
// without write permission is one.
struct InPlaceCase {
    const char* what;
    MessageAnswer answer;  // at the record that does not fit
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.what; }

class InPlaceCountLastTest : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlaceCountLastTest, AFolderThatTakesNoNewFileIsWrittenInPlaceCountLast) {
    if (!test::CanDropToNobody()) GTEST_SKIP() << "needs root to run a child as nobody";
    const QString folder =
        QDir::tempPath() + QStringLiteral("/brodelia-inplace-%1").arg(::getpid());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/brodelia.dat");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(FileOf(StoreOf(2, QStringLiteral("old"))));
    }
    ::chmod(QFile::encodeName(file).constData(), 0666);
    ::chmod(QFile::encodeName(folder).constData(), 0555);

    const test::ChildEnd end = test::RunInChild([&] {
        test::DropToNobody();
        if (::chdir(QFile::encodeName(folder).constData()) != 0) return 2;
        test::FileSizeLimit limit(2 + 2 * 2276);
        test::ScriptedMessageBox box;
        box.answer(GetParam().answer);
        SaveDatabase(StoreOf(3, QStringLiteral("new")), kDatabase, box);
        return box.shown().size() == 1 ? 0 : 1;
    });

    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    RecipeStore reloaded;
    EXPECT_EQ(LoadQuietly(reloaded, file), LoadOutcome::Loaded);
    EXPECT_EQ(reloaded.recipeCount, 2);
    EXPECT_EQ(reloaded.table.readField(2, RecipeField::Name).trimmed(), QStringLiteral("new 2"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kDatabase});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QDir(folder).removeRecursively();
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceCountLastTest,
                         ::testing::Values(InPlaceCase{"ignore goes on", MessageAnswer::Ignore},
                                           InPlaceCase{"abort ends it there",
                                                       MessageAnswer::Abort}),
                         test::NameByWhat());

// The exit copy of a full table in a folder nobody may write to: one box, and
// Ignore ends the save there, since no step after it could write anything.
TEST(InPlaceSaveTest, AFolderThatTakesNoFileAsksOnce) {
    if (!test::CanDropToNobody()) GTEST_SKIP() << "needs root to run a child as nobody";
    const QString folder =
        QDir::tempPath() + QStringLiteral("/brodelia-readonly-%1").arg(::getpid());
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0555);

    const test::ChildEnd end = test::RunInChild([&] {
        test::DropToNobody();
        if (::chdir(QFile::encodeName(folder).constData()) != 0) return 2;
        test::ScriptedMessageBox box;
        for (int i = 0; i < 1010; ++i) box.answer(MessageAnswer::Ignore);
        const qint16 writeFailed = SaveDatabase(StoreOf(1000), QStringLiteral("brodback.dat"), box);
        return writeFailed == 1 && box.shown().size() == 1 ? 0 : 1;
    });

    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QDir(folder).removeRecursively();
}

// Bytes that are not code page 932 (0x80, 0xFF, a lead byte with a bad trail)
// and a character with two code page 932 forms (0xED40 and 0xFA5C are both
// U+7E8A) load, and a record nobody changed goes back byte for byte. In a
// changed record, every field nobody edited comes back as it was read; only a
// typed character without a form becomes "?".
TEST(UndecodableBytesTest, SurviveASaveOfRecordsAroundThem) {
    test::TempWorkDir dir;
    const QByteArray odd = RecordBytes({{RecipeField::Name, "A\x80\xFF\x81\x20Z"},
                                        {RecipeField::Genre, "\xED\x40"},
                                        {RecipeField::Memo, "memo \x85\x40 end"}});
    const QByteArray plain = RecordBytes({{RecipeField::Name, "plain"}});
    dir.write(kDatabase, DatabaseBytes(3, {odd, plain, odd}));
    RecipeStore store;
    ASSERT_EQ(LoadQuietly(store), LoadOutcome::Loaded);

    // Record 3 gets a new name with a euro sign; its memo and genre stay.
    store.table.storeField(3, RecipeField::Name, QString::fromUtf16(u"new \u20AC"));
    // Storing what a field already holds changes nothing.
    store.table.storeField(2, RecipeField::Name, store.table.readField(2, RecipeField::Name));
    test::ScriptedMessageBox box;
    ASSERT_EQ(SaveDatabase(store, kDatabase, box), 0);

    const QByteArray file = dir.read(kDatabase);
    EXPECT_EQ(file.mid(2, 2276), odd);
    EXPECT_EQ(file.mid(2 + 2276, 2276), plain);
    const QByteArray changed = file.mid(2 + 2 * 2276, 2276);
    EXPECT_EQ(changed.left(40), QByteArray("new ?").leftJustified(40));
    EXPECT_EQ(changed.mid(2076, 200), odd.mid(2076, 200));
    EXPECT_EQ(changed.mid(40, 20), odd.mid(40, 20));
}

// Characters with two code page 932 forms, each in the form iconv does not
// write (NEC-selected IBM ED40 and EEF9, NEC row 13 879A, IBM FA4A), and a
// byte that is no code page 932: a field a save encodes again would change.
const QByteArray kTwoFormBytes("\xED\x40\x87\x9A\xFA\x4A\xEE\xF9\x80");

QByteArray RecordWithTwoForms() {
    return RecordBytes({{RecipeField::Name, "A" + kTwoFormBytes},
                        {RecipeField::Genre, "old"},
                        {RecipeField::Calories, "280"},
                        {RecipeField::Ingredients, "I " + kTwoFormBytes},
                        {RecipeField::Method, "M " + kTwoFormBytes + " end"},
                        {RecipeField::Memo, kTwoFormBytes}});
}

class StoredFieldTest : public ::testing::TestWithParam<RecipeField> {};

// One field stored anew is encoded again; every other field of its record,
// and every record around it, keeps the bytes it was read from.
TEST_P(StoredFieldTest, OnlyTheFieldStoredAnewIsEncodedAgain) {
    test::TempWorkDir dir;
    const QByteArray record = RecordWithTwoForms();
    dir.write(kDatabase, DatabaseBytes(2, {record, record}));
    RecipeStore store;
    ASSERT_EQ(LoadQuietly(store), LoadOutcome::Loaded);
    const RecipeField edited = GetParam();

    store.table.storeField(2, edited, u"new");
    test::ScriptedMessageBox box;
    ASSERT_EQ(SaveDatabase(store, kDatabase, box), 0);

    const QByteArray file = dir.read(kDatabase);
    EXPECT_EQ(file.mid(2, 2276), record);
    for (RecipeField field : kAllFields) {
        const QByteArray expected =
            field == edited ? QByteArray("new").leftJustified(test::FilePlace(field).size)
                            : FieldBytes(file, 1, field);
        EXPECT_EQ(FieldBytes(file, 2, field), expected) << "field " << int(field);
    }
}

std::string FieldCaseName(const ::testing::TestParamInfo<RecipeField>& info) {
    return ::testing::PrintToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(Fields, StoredFieldTest, ::testing::ValuesIn(kAllFields), FieldCaseName);

// A record moved to another position, as a delete moves the records after it,
// keeps what it knows of its fields: its untouched fields keep their bytes
// there too, and a field stored anew before the move is still encoded again.
TEST(MovedRecordTest, KeepsTheBytesOfItsUntouchedFields) {
    test::TempWorkDir dir;
    const QByteArray record = RecordWithTwoForms();
    dir.write(kDatabase,
              DatabaseBytes(3, {RecordBytes({{RecipeField::Name, "gone"}}), record, record}));
    RecipeStore store;
    ASSERT_EQ(LoadQuietly(store), LoadOutcome::Loaded);

    store.table.storeField(2, RecipeField::Genre, u"new");
    store.table.copyRecord(2, 1);
    store.table.copyRecord(3, 2);
    store.recipeCount = 2;
    test::ScriptedMessageBox box;
    ASSERT_EQ(SaveDatabase(store, kDatabase, box), 0);

    QByteArray updated = record;
    updated.replace(40, 20, QByteArray("new").leftJustified(20));
    // The save writes the count and the two records over the old file's bytes.
    EXPECT_EQ(dir.read(kDatabase).left(2 + 2 * 2276), DatabaseBytes(2, {updated, record}));
}

TEST(AsideNameTest, SaysWhatTheFileIsAndWhenAndTakesNoNameTwice) {
    const QDateTime when(QDate(2026, 12, 20), QTime(7, 15, 30));
    EXPECT_EQ(AsideName(kDatabase, QStringLiteral("unreadable"), when),
              QStringLiteral("brodelia-unreadable-20261220-071530.dat"));
    EXPECT_EQ(AsideName(kDatabase, QStringLiteral("unreadable"), when, 2),
              QStringLiteral("brodelia-unreadable-20261220-071530-2.dat"));

    test::TempWorkDir dir;
    for (int n = 1; n <= 3; ++n) {
        dir.write(kDatabase, QByteArray::number(n));
        const std::optional<QString> aside = MoveAside(kDatabase, QStringLiteral("kept"), when);
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(dir.read(*aside), QByteArray::number(n));
    }
    EXPECT_EQ(Entries(dir).size(), 3);
    EXPECT_EQ(MoveAside(kDatabase, QStringLiteral("kept"), when), QString());
}

// The file that could not be read is renamed aside before the first write,
// the user is told once where it is, and later saves just save.
TEST(DatabaseTargetTest, MovesAnUnreadableFileAsideOnceAndSays) {
    test::TempWorkDir dir;
    const QByteArray unreadable = DatabaseBytes(5, {RecordBytes()});
    dir.write(kDatabase, unreadable);
    DatabaseTarget target(kDatabase);
    target.keepExistingFile(DatabaseTarget::Keep::Unreadable);
    test::ScriptedMessageBox box;

    EXPECT_EQ(target.save(StoreOf(1), box), 0);
    EXPECT_EQ(target.save(StoreOf(2), box), 0);

    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].title, QStringLiteral("お知らせ"));
    EXPECT_EQ(box.shown()[0].buttons, MessageButtons::Ok);
    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("brodelia-unreadable-*.dat")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(box.shown()[0].prompt.contains(aside[0]));
    EXPECT_EQ(dir.read(aside[0]), unreadable);
    EXPECT_EQ(dir.read(kDatabase), FileOf(StoreOf(2)));
}

TEST(FolderLockTest, OneProcessAtATimeAndFreeAgainWhenItEnds) {
    test::TempWorkDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    auto other = std::make_unique<test::ChildProcess>([&] {
        const auto lock = FolderLock::tryAcquire(dir.path());
        const char held = lock ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) return;
        for (;;) ::pause();
    });
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    EXPECT_FALSE(FolderLock::tryAcquire(dir.path()));
    test::ScriptedMessageBox box;
    const FolderLock::Taken taken = LockWorkingFolder({kDatabase});
    EXPECT_FALSE(taken.lock);
    EXPECT_EQ(taken.refusal, FolderLock::Refusal::InUse);
    ReportLockRefused(box, taken);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.shown()[0].prompt.startsWith(
        QStringLiteral("このフォルダのレシピは、ほかのウィンドウですでに開かれています。")));
    EXPECT_TRUE(box.shown()[0].prompt.contains(QDir::toNativeSeparators(dir.path())));
    EXPECT_EQ(Entries(dir), QStringList());

    other->kill();  // a crash: the kernel lets the lock go
    EXPECT_TRUE(FolderLock::tryAcquire(dir.path()));
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace brodelia
