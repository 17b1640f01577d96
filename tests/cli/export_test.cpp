/*
 * Runs `export` on small collections and compares the file it writes, its messages and its exit
 * status with what is expected. Most tests follow one path: make a temporary folder current, save
 * a collection there as brodelia.dat, run the program, then read back the output and look for
 * anything left beside it. The refusals are tested as closely as the successes: OUT must not be
 * the collection under another name, nor something other than a regular file, and a refused run
 * leaves both as they were. Tests of folders that take no new file run the program as nobody,
 * because permissions do not hold root back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "databasebytes.h"
#include "exchange/csvformat.h"
#include "exchangefixtures.h"
#include "filefaults.h"
#include "pdftext.h"
#include "programrun.h"
#include "tempworkdir.h"
#include "textlist.h"

namespace brodelia {
namespace {

using test::RunProgram;

// Three recipes, the first with calories and two ingredient lines, the others with a name only.
// The name of the last one is what tests search for in an export, to see that it went through to
// the end.
QByteArray Collection() {
    return test::SavedBytes(*test::StoreOf(
        {{{RecipeField::Name, QString::fromUtf16(u"肉じゃが")},
          {RecipeField::Calories, QStringLiteral("280")},
          {RecipeField::Ingredients, QString::fromUtf16(u"じゃがいも 4個\r\n牛肉 200g")}},
         {{RecipeField::Name, QString::fromUtf16(u"卵焼き")}},
         {{RecipeField::Name, QString::fromUtf16(u"味噌汁")}}}));
}

// Counts the page objects in the raw bytes. The character required after "/Page" keeps out "/Type
// /Pages", the node of the page tree, which would make the count too high.
int PdfPageCount(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

// `starts` is only the beginning of the expected file, enough to tell the formats apart. `format`
// is used three times: as the argument, in the expected message and as the test name.
struct FormatCase {
    const char* format;
    QByteArray starts;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.format; }

class ExportFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ExportFormats, WritesTheFileAndTheSameToStandardOutput) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), Collection());
    const QString format = QLatin1String(GetParam().format);
    const test::ProgramRun run = RunProgram(
        {QStringLiteral("export"), QStringLiteral("--format"), format, QStringLiteral("out")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The summary goes to standard error, which leaves standard output free for the export itself
    // when OUT is "-".
    EXPECT_TRUE(run.err.contains(QStringLiteral("3 recipes of brodelia.dat exported as ") + format))
        << run.err.toStdString();
    const QByteArray written = dir.read(QStringLiteral("out"));
    EXPECT_TRUE(written.startsWith(GetParam().starts)) << written.left(80).toStdString();
    EXPECT_TRUE(written.contains(QString::fromUtf16(u"味噌汁").toUtf8()));

    // QProcess is used directly because the bytes themselves are compared, while ProgramRun holds
    // its output as decoded text. This run also uses the --format=NAME form, so both forms must
    // give the same result.
    QProcess process;
    process.start(
        QStringLiteral(BRODELIA_PROGRAM),
        {QStringLiteral("export"), QStringLiteral("--format=") + format, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.readAllStandardOutput(), written);
}

// The CSV starts with the UTF-8 byte order mark, before the first column heading. PDF is not in
// this table: it is refused on standard output and has tests of its own below.
INSTANTIATE_TEST_SUITE_P(
    Formats, ExportFormats,
    ::testing::Values(FormatCase{"json", "[\n    {\n        \"@context\": \"https://schema.org\""},
                      FormatCase{"csv", "\xEF\xBB\xBF" + QString::fromUtf16(u"料理名,").toUtf8()},
                      FormatCase{"mealmaster", "MMMMM----- Recipe via Meal-Master"},
                      FormatCase{"text", "*"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.format); });

TEST(ExportPdf, WritesATitlePageAListAndAPagePerRecipeWithItsFontsEmbedded) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), Collection());
    const test::ProgramRun run = RunProgram({QStringLiteral("export"), QStringLiteral("--format"),
                                             QStringLiteral("pdf"), QStringLiteral("book.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray pdf = dir.read(QStringLiteral("book.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // One title page, one page for the list and one for each of the 3 recipes make 5.
    EXPECT_EQ(PdfPageCount(pdf), 5);
    // FontFile2 is the PDF key for an embedded TrueType font, so the Japanese text does not depend
    // on the fonts of the reader's machine.
    EXPECT_TRUE(pdf.contains("/FontFile2"));
    EXPECT_TRUE(pdf.contains("IPAPGothic"));
}

// A value that ends in a digit gets the unit: "280" becomes "280 kcal" and "0.8" becomes "0.8 g".
// "320k" and "1.5g" end in a letter and stay as typed, so that no unit appears twice. An empty
// value leaves the label alone on its line, with no unit.
TEST(ExportPdf, PutsAUnitOnlyAfterAValueThatEndsInADigit) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"),
              test::SavedBytes(*test::StoreOf({{{RecipeField::Name, QStringLiteral("plain")},
                                                {RecipeField::Calories, QStringLiteral("280")},
                                                {RecipeField::Salt, QStringLiteral("0.8")}},
                                               {{RecipeField::Name, QStringLiteral("units")},
                                                {RecipeField::Calories, QStringLiteral("320k")},
                                                {RecipeField::Salt, QStringLiteral("1.5g")}},
                                               {{RecipeField::Name, QStringLiteral("empty")}}})));
    const test::ProgramRun run = RunProgram({QStringLiteral("export"), QStringLiteral("--format"),
                                             QStringLiteral("pdf"), QStringLiteral("book.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString calories = QString::fromUtf16(u"熱量"), salt = QString::fromUtf16(u"塩分");
    QStringList values;
    // Keeps only the calorie and salt lines, in page order. The expected list therefore holds two
    // lines for each recipe, calories before salt, and also proves that no other page has a line
    // starting with these labels.
    for (const QStringList& page : test::PdfPageLines(dir.filePath(QStringLiteral("book.pdf")))) {
        for (const QString& line : page) {
            if (line.startsWith(calories) || line.startsWith(salt)) values.append(line);
        }
    }
    EXPECT_EQ(values,
              QStringList({calories + QStringLiteral(" 280 kcal"), salt + QStringLiteral(" 0.8 g"),
                           calories + QStringLiteral(" 320k"), salt + QStringLiteral(" 1.5g"),
                           calories, salt}));
}

// Exports the recipes in a folder of its own, so that several calls in one test do not see each
// other's files. The exit status is checked with EXPECT because ASSERT needs a function that
// returns void; after a failed run the count comes from whatever was written.
int PdfPagesOf(const std::vector<test::RecipeTexts>& recipes) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), test::SavedBytes(*test::StoreOf(recipes)));
    const test::ProgramRun run = RunProgram({QStringLiteral("export"), QStringLiteral("--format"),
                                             QStringLiteral("pdf"), QStringLiteral("book.pdf")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return PdfPageCount(dir.read(QStringLiteral("book.pdf")));
}

TEST(ExportPdf, GivesEveryRecipeItsOwnPageAndALongOneFurtherPages) {
    std::vector<test::RecipeTexts> recipes;
    for (int i = 1; i <= 40; ++i) {
        recipes.push_back({{RecipeField::Name, QString::fromUtf16(u"料理%1").arg(i)}});
    }
    // Title, list and 40 recipes give 42 pages: all 40 names fit on a single list page.
    EXPECT_EQ(PdfPagesOf(recipes), 1 + 1 + 40);

    // A method of 500 short lines takes several pages of its own.
    QStringList lines;
    // Each line is a single digit, so no line wraps and the extra pages come from the number of
    // lines alone.
    for (int i = 0; i < 500; ++i) lines << QString::number(i % 10);
    recipes[0].push_back({RecipeField::Method, lines.join(QStringLiteral("\r\n"))});
    // The limit is 47, so at least 48 pages are needed. The other pages stay at 41, which means
    // that the long recipe takes 7 or more.
    EXPECT_GT(PdfPagesOf(recipes), 1 + 1 + 40 + 5);
}

// The count says 4 but one record follows, so the collection cannot be loaded. The export then
// stops with status 1 and points to the salvage command, instead of writing the one record it
// could find.
TEST(Export, RefusesACollectionTheWindowCannotLoadAndWritesNothing) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), test::DatabaseBytes(4) + test::RecordBytes());
    const test::ProgramRun run = RunProgram({QStringLiteral("export"), QStringLiteral("--format"),
                                             QStringLiteral("csv"), QStringLiteral("out.csv")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("brodelia.dat cannot be read as a collection")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("brodelia salvage")));
    EXPECT_FALSE(dir.exists(QStringLiteral("out.csv")));
}

// "./brodelia.dat" is the same file as the default collection, spelt differently, so comparing the
// two names as text would miss it. Status 2 marks this as a mistake in the arguments, not as a
// failed write.
TEST(Export, NeverWritesOverTheCollectionItself) {
    test::TempWorkDir dir;
    const QByteArray collection = Collection();
    dir.write(QStringLiteral("brodelia.dat"), collection);
    const test::ProgramRun run =
        RunProgram({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("json"),
                    QStringLiteral("./brodelia.dat")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("OUT is the collection itself")))
        << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), collection);
}

// Links that make OUT the collection under another name.
struct LinkCase {
    const char* what;
    // Returns 0 on success, as link and symlink do. The path is relative to the current folder, so
    // the fixture's folder must exist first.
    int (*make)(const char* link);  // a link to brodelia.dat at `link`
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.what; }

class ExportOverALink : public ::testing::TestWithParam<LinkCase> {
protected:
    // Shared by both tests of this fixture: the run must end as a usage error, with the message
    // about the collection, and brodelia.dat must hold the same bytes as before.
    void expectRefused(const test::ProgramRun& run, const QByteArray& collection) const {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("OUT is the collection itself")))
            << run.err.toStdString();
        EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), collection);
    }

    // A member, so the folder is made before the test body runs and outlives it. Each test gets a
    // new fixture and so a folder of its own.
    test::TempWorkDir dir;
};

// The file is found by what it is, not by its name: a hard link, a symbolic
// link from another folder.
TEST_P(ExportOverALink, IsRefusedAsTheCollectionItself) {
    const QByteArray collection = Collection();
    dir.write(QStringLiteral("brodelia.dat"), collection);
    // The link lies in another folder than the collection, so comparing folders would not find the
    // match either.
    QDir().mkdir(QStringLiteral("backups"));
    ASSERT_EQ(GetParam().make("backups/backup-link.dat"), 0);
    expectRefused(RunProgram({QStringLiteral("export"), QStringLiteral("--format"),
                              QStringLiteral("json"), QStringLiteral("backups/backup-link.dat")}),
                  collection);
}

// In a folder that takes no new file the export would write in place, through
// the link, into the collection: it is refused there too.
TEST_P(ExportOverALink, IsRefusedInAFolderThatTakesNoNewFile) {
    // Root may write whatever the permission bits say, so the run has to be handed to another user
    // for the folder to count as closed.
    if (!test::CanDropToNobody()) GTEST_SKIP() << "needs root to run a child as nobody";
    const QByteArray collection = Collection();
    dir.write(QStringLiteral("brodelia.dat"), collection);
    ASSERT_EQ(GetParam().make("backup-link.dat"), 0);
    ::chmod("brodelia.dat", 0666);
    ::chmod(".", 0555);
    // The collection was made writable for everyone and the folder closed to new entries. Nothing
    // in the permissions would now stop a write through the link, so an unchanged collection shows
    // that the program itself refused. The folder is opened again right after the run, before
    // anything is checked.
    const test::ProgramRun run =
        test::RunProgramAsNobody({QStringLiteral("export"), QStringLiteral("--format"),
                                  QStringLiteral("json"), QStringLiteral("backup-link.dat")});
    ::chmod(".", 0755);
    expectRefused(run, collection);
}

// Gives the same file a second name; neither name is the original, and there is no link to follow.
int HardLink(const char* link) { return ::link("brodelia.dat", link); }

int SymbolicLink(const char* link) {
    // The target is absolute because a relative one is resolved from the link's own folder:
    // "brodelia.dat" inside backups would point to backups/brodelia.dat, which does not exist. The
    // encoded path is a temporary that lives until the call ends, so constData is valid
    // throughout.
    return ::symlink(
        QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("brodelia.dat")))
            .constData(),
        link);
}

// Both tests above run with both links, four runs in all. The two functions have to be declared
// before this table.
INSTANTIATE_TEST_SUITE_P(Links, ExportOverALink,
                         ::testing::Values(LinkCase{"HardLink", HardLink},
                                           LinkCase{"SymbolicLink", SymbolicLink}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST(Export, ReplacesAnOldFileWholeAndReportsOneItCannotWrite) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), test::DatabaseBytes(0));
    // The old file is longer than the new export, so an overwrite that did not shorten it would
    // leave a tail of x and fail the comparison.
    dir.write(QStringLiteral("out.csv"), QByteArray(5000, 'x'));
    const test::ProgramRun run = RunProgram({QStringLiteral("export"), QStringLiteral("--format"),
                                             QStringLiteral("csv"), QStringLiteral("out.csv")});
    EXPECT_EQ(run.exitCode, 0);
    // The collection has no recipes, so the file must equal what ExportCsv makes of an empty
    // store, byte for byte.
    EXPECT_EQ(dir.read(QStringLiteral("out.csv")), ExportCsv(RecipeStore()));

    // The folder of OUT does not exist and is not created. The run fails with status 1, and the
    // two files already here, brodelia.dat and out.csv, stay the only ones.
    const test::ProgramRun missing =
        RunProgram({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"),
                    QStringLiteral("no/such/out.csv")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// In a folder that takes no new file the old file is written in place, and
// cut to the new bytes: nothing of a longer old export is left after them.
TEST(Export, InAFolderThatTakesNoNewFileReplacesTheOldFileWhole) {
    if (!test::CanDropToNobody()) GTEST_SKIP() << "needs root to run a child as nobody";
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), test::DatabaseBytes(0));
    // 5000 bytes again, far more than an empty export needs, so that bytes left over from the old
    // file would show.
    dir.write(QStringLiteral("out.csv"), QByteArray(5000, 'x'));
    ::chmod("out.csv", 0666);
    ::chmod(".", 0555);
    // Nobody may write to out.csv but may not create a file next to it, so writing in place is the
    // only way left to succeed.
    const test::ProgramRun run =
        test::RunProgramAsNobody({QStringLiteral("export"), QStringLiteral("--format"),
                                  QStringLiteral("csv"), QStringLiteral("out.csv")});
    ::chmod(".", 0755);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("out.csv")), ExportCsv(RecipeStore()));
}

// The parameter is the file name as UTF-8 bytes, since the limit on a name counts bytes, not
// characters.
class ExportToALongName : public ::testing::TestWithParam<QByteArray> {};

// Every name a file may have takes an export, whatever room the name of the
// new file beside it needs; nothing is left beside it.
TEST_P(ExportToALongName, IsWrittenAndLeavesNothingBeside) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), Collection());
    const QString outName = QString::fromUtf8(GetParam());
    const test::ProgramRun run = RunProgram(
        {QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"), outName});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(dir.read(outName).contains(QString::fromUtf16(u"味噌汁").toUtf8()));
    QStringList expected{QStringLiteral("brodelia.dat"), outName};
    // The listing below is sorted by name, and the long name can fall on either side: "aaa..."
    // comes before brodelia.dat, "ccc..." after it.
    expected.sort();
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

// 255 bytes is the usual limit for a name on Linux, and the smaller sizes come close to it, where
// a longer name for a file beside it may no longer fit. The last row reaches 255 with 85
// characters of 3 bytes each, so a name shortened at an arbitrary byte could split a character.
INSTANTIATE_TEST_SUITE_P(Lengths, ExportToALongName,
                         ::testing::Values(QByteArray(243, 'a'), QByteArray(244, 'b'),
                                           QByteArray(250, 'c'), QByteArray(255, 'd'),
                                           QString::fromUtf16(u"食").toUtf8().repeated(85)),
                         [](const auto& caseInfo) {
                             // Two rows are 255 bytes long and test names must be unique. \xE9 is
                             // the first UTF-8 byte of the kanji, so that row becomes
                             // "255BytesOfKanji" and the other stays "255Bytes".
                             return std::to_string(caseInfo.param.size()) + "Bytes" +
                                    (caseInfo.param.startsWith('\xE9') ? "OfKanji" : "");
                         });

// `make` puts the obstacle at the given name and returns true on success. `says` is the kind that
// the message must name after "it is ".
struct NotAFileCase {
    const char* what;
    bool (*make)(const char* name);
    const char* says;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.what; }

class ExportToNoFile : public ::testing::TestWithParam<NotAFileCase> {};

// OUT that is no regular file is refused at once with what it is, and is left
// as it was; a FIFO is not opened, so nothing waits for a reader.
TEST_P(ExportToNoFile, SaysWhatOutIs) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), Collection());
    // If the obstacle were missing, the export would simply succeed, so the test stops here.
    ASSERT_TRUE(GetParam().make("out"));
    const test::ProgramRun run = RunProgram({QStringLiteral("export"), QStringLiteral("--format"),
                                             QStringLiteral("json"), QStringLiteral("out")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("brodelia: out could not be written: it is ") +
                                 QLatin1String(GetParam().says)))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("exported")));
    // The new file beside OUT has a hidden name starting with ".out.new-". Hidden and System are
    // both needed in the filter for the listing to cover names with a dot and entries that are not
    // plain files.
    EXPECT_EQ(QDir(dir.path())
                  .entryList({QStringLiteral(".out.new-*")},
                             QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList());
}

// The lambdas capture nothing, so they convert to the plain function pointer in the struct. The
// last row is a symbolic link to /dev/null and must be reported as a device, so the link is
// followed to what it points to.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExportToNoFile,
    ::testing::Values(
        NotAFileCase{"Folder", [](const char* name) { return ::mkdir(name, 0755) == 0; },
                     "a folder"},
        NotAFileCase{"Fifo", [](const char* name) { return ::mkfifo(name, 0644) == 0; }, "a FIFO"},
        NotAFileCase{"LinkToADevice",
                     [](const char* name) { return ::symlink("/dev/null", name) == 0; },
                     "a device"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// `arguments` is a command whose result goes to standard output and which would end with status 0
// if that output could be written.
struct FullOutputCase {
    const char* what;
    test::TextList arguments;
};

void PrintTo(const FullOutputCase& c, std::ostream* out) { *out << c.what; }

class StandardOutputFull : public ::testing::TestWithParam<FullOutputCase> {};

// Standard output on a full disk: what did not reach it is a failure, status
// 1 with a message, never a success.
TEST_P(StandardOutputFull, IsAFailureWithAMessage) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), Collection());
    QProcess process;
    // Every write to /dev/full fails with "no space left on device", which gives a full disk
    // without having to fill one.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(BRODELIA_PROGRAM), GetParam().arguments);
    ASSERT_TRUE(process.waitForFinished(-1));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(
        QStringLiteral("brodelia: standard output could not be written: No space left on device")))
        << err.toStdString();
    // The summary of a successful export must not appear beside the error, so it may be printed
    // only once the output is known to have been written.
    EXPECT_FALSE(err.contains(QStringLiteral("exported"))) << err.toStdString();
}

// Help and version print little, and so short a text can wait in a buffer until it is flushed. A
// failure may show only then, so the flush has to be checked as well as the writes. The collection
// is readable, so the status 1 of `check` comes from the output and not from the file.
INSTANTIATE_TEST_SUITE_P(
    Commands, StandardOutputFull,
    ::testing::Values(FullOutputCase{"ExportJson", {"export", "--format", "json", "-"}},
                      FullOutputCase{"ExportCsv", {"export", "--format=csv", "-"}},
                      FullOutputCase{"Check", {"check"}}, FullOutputCase{"Help", {"--help"}},
                      FullOutputCase{"Version", {"--version"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

}  // namespace
}  // namespace brodelia
