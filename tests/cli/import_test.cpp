/*
 * Runs the program's import command on small input files and checks what it prints, its exit code
 * and the exact bytes of the collection it leaves. Each test starts by making a temporary folder,
 * because the relative names given to the program and to system calls resolve inside it. Input
 * goes in through the folder object, the program runs on it, and the saved file is read back and
 * compared. Two kinds of trouble are kept apart: a recipe that is skipped still ends in exit code
 * 0 with a line on standard output, while a refused file or collection ends in exit code 1 with
 * the reason on standard error. The malformed inputs share one parameterized test, and the last
 * test sends a collection out through export and back.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "databasebytes.h"
#include "exchange/jsonformat.h"
#include "exchangefixtures.h"
#include "fullwidthstore.h"
#include "programrun.h"
#include "store/folderlock.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::RunProgram;
using test::U;
using test::Utf8;

// Holds three entries, of which two can be stored: the middle one has an empty name and is
// skipped. Tests that import it into an empty collection therefore expect recipe 3 at position 2.
// The category of the third is 12 characters, 24 bytes in code page 932, so it overruns the 20
// bytes of its field and causes the Genre warning.
QByteArray TwoRecipesJson() {
    return Utf8(
        uR"([{"@type": "Recipe", "name": "カレー", "recipeIngredient": ["米", "ルー"]},
                    {"@type": "Recipe", "name": "", "description": "no name"},
                    {"@type": "Recipe", "name": "うどん", "recipeCategory": "和食和食和食和食和食和食"}])");
}

TEST(Import, AppendsToANewCollectionSayingWhereEachRecipeWent) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(U(u"in.json: recipe 1 カレー: added at position 1")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("in.json: recipe 2: skipped: no name")));
    // The recipe number counts entries of the input and the position counts records of the
    // collection, so the two part ways after the skipped entry.
    EXPECT_TRUE(run.out.contains(U(u"in.json: recipe 3 うどん: added at position 2")));
    EXPECT_TRUE(run.out.contains(
        U(u"in.json: recipe 3 うどん: warning: Genre cut to the 20 bytes the file keeps of it")));
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("2 added, 1 skipped: brodelia.dat holds 2 recipes")));

    const QByteArray saved = dir.read(QStringLiteral("brodelia.dat"));
    // The file is a two-byte count followed by records of fixed size, so its length alone shows
    // that the skipped entry left no blank record behind.
    EXPECT_EQ(saved.size(), 2 + 2 * test::kRecordBytes);
    // 米, CR LF, ルー in code page 932.
    EXPECT_EQ(test::FieldBytes(saved, 1, RecipeField::Ingredients).left(8),
              QByteArray("\x95\xc4\r\n\x83\x8b\x81\x5b", 8));
}

// A NUL and an escape in a JSON recipe's texts are stored as spaces with a
// warning naming the field: the file holds no control byte, and every export
// of it still works.
TEST(Import, StoresControlCharactersOfJsonAsSpacesAndSaysSo) {
    test::TempWorkDir dir;
    // The literals are raw, so the backslash sequences reach the JSON parser as written. The input
    // holds no actual NUL byte, which would have it refused as a binary file; the NUL appears only
    // once the string is decoded.
    dir.write(QStringLiteral("in.json"),
              QByteArray(R"({"@type": "Recipe", "name": "Nul\u0000Dish",)"
                         R"( "description": "memo \u001b[31m red"})"));
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("warning: Name: control characters became spaces: U+0000")))
        << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("warning: Memo: control characters became spaces: U+001B")))
        << run.out.toStdString();
    const QByteArray saved = dir.read(QStringLiteral("brodelia.dat"));
    EXPECT_EQ(test::FieldBytes(saved, 1, RecipeField::Name),
              QByteArray("Nul Dish").leftJustified(40));
    // Two spaces follow "memo": the one in the text and the one that replaced U+001B. The rest of
    // the escape sequence is printable and stays. Comparing the full 200 bytes also checks that
    // the field is padded with spaces.
    EXPECT_EQ(test::FieldBytes(saved, 1, RecipeField::Memo),
              QByteArray("memo  [31m red").leftJustified(200));
    // Every format is tried because each has its own writer. The recipe goes to standard output,
    // where a NUL that had survived the import would show.
    for (const char* format : {"json", "csv", "mealmaster", "text"}) {
        const test::ProgramRun exported =
            RunProgram({QStringLiteral("export"), QStringLiteral("--format"), QLatin1String(format),
                        QStringLiteral("-")});
        EXPECT_EQ(exported.exitCode, 0) << format;
        EXPECT_FALSE(exported.out.contains(QChar(0))) << format;
    }
}

TEST(Import, NamesAFileWhoseNameLooksLikeAPlaceholderAsItIs) {
    test::TempWorkDir dir;
    // Both names contain what QString::arg() takes for a place marker. If a message were built by
    // inserting a name and then calling arg() again, the "%1" or "%4" inside the name could be
    // replaced by a later value, so the names must come out unchanged.
    dir.write(QStringLiteral("50%1.json"), TwoRecipesJson());
    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("--db"), QStringLiteral("%4.dat"),
                    QStringLiteral("50%1.json")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(U(u"50%1.json: recipe 1 カレー: added at position 1")))
        << run.out.toStdString();
    // A collection that does not exist yet counts as one with 0 recipes before the import.
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("2 added, 1 skipped: %4.dat holds 2 recipes (0 before)")))
        << run.out.toStdString();
}

TEST(Import, ADryRunReportsTheSameAndWritesNothing) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::ProgramRun run = RunProgram(
        {QStringLiteral("import"), QStringLiteral("--dry-run"), QStringLiteral("in.json")});
    EXPECT_EQ(run.exitCode, 0);
    // Positions advance in a dry run as they would in a real one: the third entry is given
    // position 2 although the first was not stored.
    EXPECT_TRUE(run.out.contains(U(u"in.json: recipe 3 うどん: would be added at position 2")))
        << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("dry run: 2 would be added, 1 skipped; nothing written")));
    // The collection did not exist beforehand, so even an empty file here would mean that the dry
    // run had written something.
    EXPECT_FALSE(dir.exists(QStringLiteral("brodelia.dat")));
}

TEST(Import, AddsAfterTheRecipesThereAndKeepsTheirBytes) {
    test::TempWorkDir dir;
    // A name in the NEC form of 纊, which a save of its text alone would write
    // in the IBM form, and bytes that are no character.
    const QByteArray old =
        test::DatabaseBytes(1, {test::RecordBytes({{RecipeField::Name, "\xED\x40\xFD"},
                                                   {RecipeField::Reserved, "RSV!"}})});
    dir.write(QStringLiteral("family.dat"), old);
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("--db"), QStringLiteral("family.dat"),
                    QStringLiteral("in.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(U(u"recipe 1 カレー: added at position 2")));
    const QByteArray saved = dir.read(QStringLiteral("family.dat"));
    // The count is stored low byte first: one old recipe and two added make 3.
    EXPECT_EQ(saved.left(2), QByteArray("\x03\x00", 2));
    // The old record must come through byte for byte. Decoding it to text and encoding it again
    // would lose the odd name bytes and could lose the reserved field, so an import has to carry
    // over the stored bytes of recipes it does not touch.
    EXPECT_EQ(saved.mid(2, test::kRecordBytes), old.mid(2));
}

TEST(Import, SkipsWhatNoLongerFitsOnceTheTableIsFull) {
    test::TempWorkDir dir;
    QList<QByteArray> records;
    // Leaves exactly one free place. With room for 1000, the 999 records here let the first entry
    // in at position 1000 and turn the third away.
    for (int k = 0; k < test::kTableRoom - 1; ++k)
        records.append(test::RecordBytes({{RecipeField::Name, "x"}}));
    dir.write(QStringLiteral("brodelia.dat"), test::DatabaseBytes(test::kTableRoom - 1, records));
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(U(u"recipe 1 カレー: added at position 1000")));
    EXPECT_TRUE(
        run.out.contains(U(u"recipe 3 うどん: skipped: the collection is full (1000 recipes)")))
        << run.out.toStdString();

    // An import that adds nothing leaves the file as it was: its bytes, the
    // file itself (its inode) and its time.
    const QByteArray full = dir.read(QStringLiteral("brodelia.dat"));
    // Sets the access and modification times far back, so that a rewrite during the second import
    // cannot go unnoticed by falling within the same clock tick as the first.
    const timespec aWhileAgo[2] = {{1'700'000'000, 0}, {1'700'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "brodelia.dat", aWhileAgo, 0), 0);
    // The struct keyword is needed because the function stat() hides the type of the same name.
    struct stat before {};
    ASSERT_EQ(::stat("brodelia.dat", &before), 0);
    const test::ProgramRun again =
        RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    EXPECT_EQ(again.exitCode, 0);
    // All three entries are skipped now, two for lack of room and one for lack of a name. Adding
    // nothing is still not an error.
    EXPECT_TRUE(again.out.contains(QStringLiteral("0 added, 3 skipped")))
        << again.out.toStdString();
    struct stat after {};
    ASSERT_EQ(::stat("brodelia.dat", &after), 0);
    // A save that replaces the file by renaming a new one over it would give another inode even
    // with identical bytes, so this catches a needless save that the comparison of contents would
    // miss.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), full);
}

// One input that import must refuse as a whole, with the message it must give.
struct BadInputCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits and underscores only.
    const char* name;
    const char* file;
    // A null array means that the file is not created at all, which is how the missing-file case
    // is expressed.
    QByteArray bytes;
    // A part of the expected error text, not all of it; the test searches for it in standard
    // error.
    QString message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it, a parameter would be printed as a dump of the object's raw bytes.
void PrintTo(const BadInputCase& c, std::ostream* out) { *out << c.name; }

class BadInputs : public ::testing::TestWithParam<BadInputCase> {};

// Starts from a valid collection with one recipe, so that a refusal which still rewrote or emptied
// the file would show in the final comparison. A crash is checked apart from the exit code, so
// that it is not mistaken for an orderly refusal.
TEST_P(BadInputs, NameTheFileAndTheLineAndChangeNothing) {
    test::TempWorkDir dir;
    const QByteArray collection =
        test::DatabaseBytes(1, {test::RecordBytes({{RecipeField::Name, "kept"}})});
    dir.write(QStringLiteral("brodelia.dat"), collection);
    const QString file = QLatin1String(GetParam().file);
    if (!GetParam().bytes.isNull()) dir.write(file, GetParam().bytes);

    const test::ProgramRun run = RunProgram({QStringLiteral("import"), file});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("nothing imported"))) << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), collection);
}

// The size appears in the expected message: 2 bytes for the bracket and newline, 52428800 spaces
// and 1 closing bracket make 52428803. Change the content and the message in the list has to
// change too. The text is valid JSON, an empty array, so only its size can get it refused.
QByteArray BigFile() {
    QByteArray bytes = "[\n";
    bytes += QByteArray(50 * 1024 * 1024, ' ');
    return bytes + "]";
}

// BRODELIA_PAGES_DIR must be a string literal supplied by the build, since it is joined to the
// slash at compile time. A page that cannot be opened comes back as a null array, with no failure
// recorded here.
QByteArray SavedPage(const char* name) {
    QFile file(QStringLiteral(BRODELIA_PAGES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The padding follows the complete page, so the size is what stands in the way of the import. The
// total depends on the saved page, which is why the expected message stops before the number.
QByteArray BigPage() {
    QByteArray page = SavedPage("delishkitchen-onsentamago.html");
    return page + QByteArray(50 * 1024 * 1024, ' ');
}

QByteArray BinaryFile() {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes += char((i * 37) % 256);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadInputs,
    ::testing::Values(
        BadInputCase{"TruncatedJson", "cut.json",
                     "[\n  {\"@type\": \"Recipe\",\n   \"name\": \"Cur",
                     u"cut.json:3: not valid JSON"_qs},
        BadInputCase{"CsvWithAnUnclosedQuote", "open.csv",
                     Utf8(u"料理名,材料\r\nA,x\r\nB,\"芋\r\n肉\r\n"),
                     QStringLiteral("open.csv:3: a quoted field is not closed")},
        BadInputCase{"MealMasterWithoutAnEndLine", "noend.mmf",
                     "\nMMMMM----- Recipe via Meal-Master\n\n Title: B\n\n  1 c rice\n",
                     QStringLiteral("noend.mmf:2: recipe 1: no end line (MMMMM)")},
        BadInputCase{"FiftyMegabytes", "big.json", BigFile(),
                     QStringLiteral("big.json: cannot be read: 52428803 bytes, more than an import "
                                    "file can be")},
        BadInputCase{"Binary", "photo.jpg", BinaryFile(),
                     QStringLiteral("photo.jpg:1: a NUL byte: a binary file, not a recipe file")},
        BadInputCase{"ShiftJisCsvOfOtherColumns", "sjis.csv", "\x97\xBF\x97\x9D\x96\xBC,x\r\n",
                     U(u"sjis.csv:1: column 2 has the caption \"x\", which is not one of 料理名")},
        BadInputCase{"TextOfNoFormat", "notes.txt", "shopping: eggs, milk\n",
                     QStringLiteral("notes.txt:1: neither JSON, nor MealMaster, nor CSV")},
        BadInputCase{"PageWithoutARecipe", "news.html",
                     "<!DOCTYPE html>\n<html><head><title>News</title></head><body></body></html>",
                     QStringLiteral("news.html: no schema.org Recipe in the page")},
        BadInputCase{"CutPage", "cut.html", SavedPage("delishkitchen-onsentamago.html").first(1500),
                     QStringLiteral("cut.html:4: no schema.org Recipe in the page")},
        BadInputCase{"FiftyMegabytePage", "big.html", BigPage(),
                     QStringLiteral("big.html: cannot be read:")},
        BadInputCase{"PageInAnUnknownCharset", "klingon.html",
                     "<html><head><meta charset=\"x-klingon\"></head></html>",
                     QStringLiteral("klingon.html: the charset \"x-klingon\" is not one this "
                                    "program can read")},
        BadInputCase{"BinaryPage", "page.html", QByteArray("<html>\n\x89PNG\0\0", 13),
                     QStringLiteral("page.html:2: a NUL byte: a binary file, not a recipe file")},
        BadInputCase{"NoSuchFile", "none.json", QByteArray(),
                     QStringLiteral("none.json: cannot be read: no such file")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A CSV whose third row has a cell too many, in code page 932 as a
// spreadsheet on Japanese Windows saves it.
QByteArray CsvWithAnUnreadableRow() {
    return QByteArray(
        "\x97\xBF\x97\x9D\x96\xBC,\x8D\xDE\x97\xBF\r\n"  // 料理名,材料
        "A,x\r\n"
        "B,y,z\r\n"
        "C,w\r\n");
}

TEST(Import, SkipsARecipeThatCannotBeReadNamingItsLineAndAddsTheOthers) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("sheet.csv"), CsvWithAnUnreadableRow());
    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("sheet.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The whole output is compared, so an extra warning or a change in the order of the lines
    // fails the test as well.
    EXPECT_EQ(run.out,
              QStringLiteral("sheet.csv: read as CP932\n"
                             "sheet.csv: recipe 1 (line 2) A: added at position 1\n"
                             "sheet.csv: recipe 2 (line 3): skipped: cannot be read: 3 "
                             "cells in a row, the header has 2\n"
                             "sheet.csv: recipe 3 (line 4) C: added at position 2\n"
                             "2 added, 1 skipped: brodelia.dat holds 2 recipes (0 before)\n"));
    // Confirms that the second record is C, so the bad row left neither a gap nor a half-read B.
    EXPECT_EQ(
        test::FieldBytes(dir.read(QStringLiteral("brodelia.dat")), 2, RecipeField::Name).left(2),
        QByteArray("C "));
}

// The same sheet as in the test above, but with --strict the one bad row is fatal: the message
// moves to standard error in the file:line form, and not even the good rows before it are stored.
TEST(Import, StrictRefusesTheWholeFileOverARecipeThatCannotBeRead) {
    test::TempWorkDir dir;
    const QByteArray collection =
        test::DatabaseBytes(1, {test::RecordBytes({{RecipeField::Name, "kept"}})});
    dir.write(QStringLiteral("brodelia.dat"), collection);
    dir.write(QStringLiteral("sheet.csv"), CsvWithAnUnreadableRow());
    const test::ProgramRun run = RunProgram(
        {QStringLiteral("import"), QStringLiteral("--strict"), QStringLiteral("sheet.csv")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("brodelia: sheet.csv:3: recipe 2: 3 cells in a row, the "
                                      "header has 2; nothing imported\n"));
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), collection);
}

TEST(Import, ReadsTheFileInTheEncodingGiven) {
    test::TempWorkDir dir;
    // Müsli in code page 850, which the guess would read as CP437 alike, and
    // ¤ (0xCF in CP850, ╧ in CP437).
    dir.write(QStringLiteral("dos.mmf"),
              "MMMMM----- Recipe via Meal-Master\n Title: M\x81sli \xCF\n\n  oats\nMMMMM\n");
    // A dry run is enough here, because the name is reported in its stored form and the conversion
    // warnings are given without a save.
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), QStringLiteral("--dry-run"),
                                             QStringLiteral("--encoding"), QStringLiteral("CP850"),
                                             QStringLiteral("dos.mmf")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("dos.mmf: read as CP850\n")))
        << run.out.toStdString();
    // The name as it is stored: ü has its nearest form, ¤ none.
    EXPECT_TRUE(run.out.contains(U(u"dos.mmf: recipe 1 (line 1) Musli ¤: would be added")))
        << run.out.toStdString();
    // This character tells the two code pages apart: read as CP437, the byte would have been ╧
    // (U+2567), and this text would not appear.
    EXPECT_TRUE(run.out.contains(U(u"\"¤\" (U+00A4)"))) << run.out.toStdString();
}

// An unknown encoding must stop the import even though the input would be readable without the
// option; falling back to a guess would hide the mistyped name.
TEST(Import, RefusesAnEncodingItDoesNotKnowNamingIt) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("--encoding"),
                    QStringLiteral("NO-SUCH-CODE"), QStringLiteral("in.json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("brodelia: in.json: the encoding \"NO-SUCH-CODE\" is not "
                                      "one this system knows (see iconv --list); nothing "
                                      "imported\n"));
    EXPECT_FALSE(dir.exists(QStringLiteral("brodelia.dat")));
}

// No encoding is given on the command line, so the program has to settle on Shift_JIS by itself;
// the Japanese name in the report and the stored bytes both depend on it.
TEST(Import, ReadsTheRecipeOfAShiftJisPage) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("saba.html"), SavedPage("saba-misoni-shiftjis.html"));
    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("saba.html")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains(U(u"saba.html: recipe 1 (line 8) さばの味噌煮: added at position 1")))
        << run.out.toStdString();
    // さば in code page 932.
    EXPECT_EQ(
        test::FieldBytes(dir.read(QStringLiteral("brodelia.dat")), 1, RecipeField::Ingredients)
            .left(4),
        QByteArray("\x82\xB3\x82\xCE"));
}

TEST(Import, RefusesAFifoForInputWithoutWaitingOnIt) {
    test::TempWorkDir dir;
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. The program has to notice the file type without such a wait, or the run would not
    // finish by itself.
    ASSERT_EQ(::mkfifo("in.json", 0600), 0);
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("in.json: cannot be read: not a regular file")))
        << run.err.toStdString();
    EXPECT_FALSE(dir.exists(QStringLiteral("brodelia.dat")));
}

TEST(Import, RefusesACollectionItCannotReadAndLeavesItAsItWas) {
    test::TempWorkDir dir;
    // The count promises three records but only one follows, so the size does not match. The
    // import must not append to such a file or correct its count, as either would overwrite what
    // might still be recovered.
    const QByteArray damaged = test::DatabaseBytes(3) + test::RecordBytes();
    dir.write(QStringLiteral("brodelia.dat"), damaged);
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("brodelia.dat cannot be read as a collection")))
        << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), damaged);
}

TEST(Import, ReportsACollectionItCannotWriteAndClaimsNoRecipe) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    // The folders in this path do not exist, and import does not create them, so the input is read
    // well and only the save fails.
    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("--db"),
                    QStringLiteral("no/such/folder/brodelia.dat"), QStringLiteral("in.json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "brodelia: no/such/folder/brodelia.dat could not be written; nothing imported")))
        << run.err.toStdString();
    // The lines saying where each recipe went may be printed only once the save has succeeded;
    // otherwise the output would claim recipes that are in no file.
    EXPECT_FALSE(run.out.contains(QStringLiteral("added at position"))) << run.out.toStdString();
}

TEST(Import, RefusesWhileAWindowHoldsTheFolder) {
    test::TempWorkDir dir;
    const QByteArray collection = test::DatabaseBytes(0);
    dir.write(QStringLiteral("brodelia.dat"), collection);
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    // The test plays the part of the window by taking the folder's lock itself. The pointer has to
    // live until the program has ended, since destroying it early would free the folder and let
    // the import through.
    const std::unique_ptr<FolderLock> window = FolderLock::tryAcquire(dir.path());
    ASSERT_TRUE(window);
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("are open in a Brodelia window")))
        << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), collection);
}

// Compares whole files, so the count, the order of the recipes and every byte of every field have
// to survive the trip through JSON.
TEST(RoundTrip, ExportToJsonThenImportIntoAnEmptyFolderGivesTheSameDatabase) {
    test::TempWorkDir dir;
    const QByteArray original = test::SavedBytes(*FullWidthStore(test::kTableRoom));
    QDir().mkdir(QStringLiteral("old"));
    // Import fails when the collection's folder is missing, so the target folder is made first. It
    // stays empty: importing into the old collection would append to it instead.
    QDir().mkdir(QStringLiteral("new"));
    dir.write(QStringLiteral("old/brodelia.dat"), original);
    const test::ProgramRun exported =
        RunProgram({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("json"),
                    QStringLiteral("--db"), QStringLiteral("old/brodelia.dat"),
                    QStringLiteral("collection.json")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const test::ProgramRun imported =
        RunProgram({QStringLiteral("import"), QStringLiteral("--db"),
                    QStringLiteral("new/brodelia.dat"), QStringLiteral("collection.json")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // A warning would mean that some text was cut or replaced on the way, which must not happen to
    // text that came out of a collection.
    EXPECT_FALSE(imported.out.contains(QStringLiteral("warning")));
    EXPECT_EQ(dir.read(QStringLiteral("new/brodelia.dat")), original);
}

}  // namespace
}  // namespace brodelia
