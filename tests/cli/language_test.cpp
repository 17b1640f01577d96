// The command line speaks the locale's language, Japanese or English, in
// everything it prints: the help, usage errors, reports and the import's
// messages, with English plurals right and none in Japanese.

#include <gtest/gtest.h>

#include "casename.h"
#include "databasebytes.h"
#include "programrun.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::RecordBytes;

// The locale's variables as the C library reads them, LC_ALL first, then
// LC_MESSAGES, then LANG; LANGUAGE, which Qt also reads, left empty.
const QStringList kJapanese = {QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
                               QStringLiteral("LANGUAGE="), QStringLiteral("LANG=ja_JP.UTF-8")};
// C.UTF-8 names no language of its own, so a pass here shows that English is what the program
// falls back to, not something it has to be asked for.
const QStringList kEnglish = {QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
                              QStringLiteral("LANGUAGE="), QStringLiteral("LANG=C.UTF-8")};

// Builds a database file whose count agrees with its records: the two-byte count first, then the
// records end to end. With the 2276-byte record, Recipes(2) is 2 + 2 * 2276 = 4554 bytes.
QByteArray Recipes(int count) {
    QByteArray records;
    for (int k = 1; k <= count; ++k) records += RecordBytes({{RecipeField::Name, "dish"}});
    // The count is stored as a qint16, so `count` must stay at or below 32767. A larger one would
    // wrap and disagree with the records appended after it.
    return DatabaseBytes(qint16(count), {}) + records;
}

// A recipe without a name, which is skipped, and one that is added.
const QByteArray kTwoRecipes =
    R"([{"@type": "Recipe", "name": ""}, {"@type": "Recipe", "name": "A"}])";

// One run of the program and what it must print in either language. Both tests below go through
// the same list, so a new case is checked in Japanese and in English at once.
struct MessageCase {
    const char* what;
    QByteArray database;  // brodelia.dat; none where empty
    QStringList arguments;
    // The same in both languages. In the cases below, 0 is a run that did its work, 1 a file that
    // could not be used and 2 a command line that was wrong.
    int exitCode;
    // Compared with whole lines, so leading spaces count, as in the lines of the help, and a line
    // with anything more after the text does not match.
    QString english;  // a line of standard output or error, whole
    QString japanese;
    // Last and with a default, so that a case leaves it off unless it needs an in.json of its own.
    QByteArray input = kTwoRecipes;  // in.json, where the arguments name it
};

// gtest finds this through the namespace of MessageCase and prints the name of a failing case with
// it, in place of the bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.what; }

// The lines of both streams, for a message wherever it is printed.
QStringList Lines(const test::ProgramRun& run) {
    // The two streams are joined before the split, so standard output has to end in a newline, or
    // its last line would run into the first of standard error and neither would be found. Blank
    // lines are dropped.
    return (run.out + run.err).split(u'\n', Qt::SkipEmptyParts);
}

// gtest builds a new fixture for each case and test, so the Japanese and the English run of a case
// each start from an empty directory. An import in one cannot change the counts the other reports.
class Messages : public ::testing::TestWithParam<MessageCase> {
protected:
    // Puts the case's files in place first and then runs the program, which finds them by their
    // relative names in the working directory.
    test::ProgramRun runIn(const QStringList& locale) {
        // An empty database means no file at all, not a file of no bytes, so these runs meet a
        // directory without brodelia.dat.
        if (!GetParam().database.isEmpty())
            m_dir.write(QStringLiteral("brodelia.dat"), GetParam().database);
        // Matches a whole argument, so the case that imports none.json gets no file and meets the
        // missing one it is about.
        if (GetParam().arguments.contains(u"in.json"_qs)) {
            m_dir.write(QStringLiteral("in.json"), GetParam().input);
        }
        return test::RunProgram(GetParam().arguments, locale);
    }

    // A member, not a local of runIn, so that the directory is still there when the test looks at
    // the result.
    test::TempWorkDir m_dir;
};

TEST_P(Messages, AreJapaneseUnderAJapaneseLocale) {
    const test::ProgramRun run = runIn(kJapanese);
    // EXPECT, not ASSERT: a wrong exit code still lets the message be checked, and one failure
    // shows both.
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(Lines(run).contains(GetParam().japanese)) << (run.out + run.err).toStdString();
}

TEST_P(Messages, AreEnglishUnderAnyOtherLocale) {
    const test::ProgramRun run = runIn(kEnglish);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    // A message left in Japanese, or with the wrong plural, is missing from the list of lines, and
    // the whole output is then shown.
    EXPECT_TRUE(Lines(run).contains(GetParam().english)) << (run.out + run.err).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Messages,
    ::testing::Values(
        MessageCase{"check one recipe",
                    Recipes(1),
                    {u"check"_qs},
                    0,
                    u"brodelia.dat: the window loads it: 1 recipe"_qs,
                    u"brodelia.dat: 画面で読み込めます: 1件"_qs},
        MessageCase{"check two recipes",
                    Recipes(2),
                    {u"check"_qs},
                    0,
                    u"brodelia.dat: the window loads it: 2 recipes"_qs,
                    u"brodelia.dat: 画面で読み込めます: 2件"_qs},
        MessageCase{"check one byte left over",
                    Recipes(1) + "x",
                    {u"check"_qs},
                    0,
                    u"size: %1 bytes"_qs.arg(2 + test::kRecordBytes + 1),
                    u"大きさ: %1 バイト"_qs.arg(2 + test::kRecordBytes + 1)},
        MessageCase{"check a damaged count",
                    DatabaseBytes(2, {}) + RecordBytes(),
                    {u"check"_qs},
                    1,
                    u"brodelia.dat: damaged, the window does not load it: the count says 2 "
                    u"records, but only 1 whole record is present"_qs,
                    u"brodelia.dat: こわれていて、画面では読み込めません: "
                    u"件数は2件ですが、最後までそろっているレシピは1件だけです"_qs},
        MessageCase{"check a missing file",
                    {},
                    {u"check"_qs, u"none.dat"_qs},
                    1,
                    u"none.dat: not readable: no such file"_qs,
                    u"none.dat: 読めません: ファイルがありません"_qs},
        MessageCase{"export to a folder",
                    Recipes(1),
                    {u"export"_qs, u"--format"_qs, u"json"_qs, u"."_qs},
                    1,
                    u"brodelia: . could not be written: it is a folder; export writes a regular "
                    u"file (- for standard output)"_qs,
                    u"brodelia: . に書き込めませんでした: フォルダーです。export は通常のファイル"
                    u"に書き出します（標準出力には -）"_qs},
        MessageCase{"an unknown command",
                    {},
                    {u"exprot"_qs},
                    2,
                    u"brodelia: unknown command \"exprot\""_qs,
                    u"brodelia: 「exprot」というコマンドはありません"_qs},
        MessageCase{"an option without its value",
                    {},
                    {u"import"_qs, u"in.json"_qs, u"--db"_qs},
                    2,
                    u"brodelia: --db needs a value"_qs,
                    u"brodelia: --db のあとに値がありません"_qs},
        MessageCase{"a value given to a switch",
                    {},
                    {u"import"_qs, u"--dry-run=yes"_qs, u"in.json"_qs},
                    2,
                    u"brodelia: --dry-run takes no value"_qs,
                    u"brodelia: --dry-run には値をつけません"_qs},
        MessageCase{"an unknown option of a command",
                    {},
                    {u"check"_qs, u"--fast"_qs},
                    2,
                    u"brodelia: unknown option \"--fast\""_qs,
                    u"brodelia: 「--fast」というオプションはありません"_qs},
        MessageCase{"the usage after an error",
                    {},
                    {u"check"_qs, u"a"_qs, u"b"_qs},
                    2,
                    u"usage: brodelia check [FILE]"_qs,
                    u"使いかた: brodelia check [FILE]"_qs},
        MessageCase{
            "the one-line summary of the help",
            {},
            {u"--help"_qs},
            0,
            u"  writes the whole collection in another format, to a file or standard output"_qs,
            u"  レシピ集全体をほかの形式でファイルか標準出力に書き出します"_qs},
        MessageCase{"a format's help",
                    {},
                    {u"export"_qs, u"--help"_qs},
                    0,
                    u"    pdf         a printable A4 cookbook with a list of the dishes"_qs,
                    u"    pdf         印刷できる A4 のレシピ集（目次付き）"_qs},
        MessageCase{"the export's report",
                    Recipes(1),
                    {u"export"_qs, u"--format"_qs, u"csv"_qs, u"out.csv"_qs},
                    0,
                    u"1 recipe of brodelia.dat exported as csv to out.csv"_qs,
                    u"brodelia.dat の 1件を csv で out.csv に書き出しました"_qs},
        MessageCase{"an import message",
                    {},
                    {u"import"_qs, u"--dry-run"_qs, u"in.json"_qs},
                    0,
                    u"in.json: recipe 1: skipped: no name"_qs,
                    u"in.json: 1品目: 足しません: 料理名がありません"_qs},
        MessageCase{
            "the import's total",
            Recipes(1),
            {u"import"_qs, u"in.json"_qs},
            0,
            u"1 added, 1 skipped: brodelia.dat holds 2 recipes (1 before)"_qs,
            u"1件を足し、1件を足しませんでした。brodelia.dat のレシピは2件です（前は1件）"_qs},
        MessageCase{"an import file that is missing",
                    {},
                    {u"import"_qs, u"none.json"_qs},
                    1,
                    u"brodelia: none.json: cannot be read: no such file; nothing imported"_qs,
                    u"brodelia: none.json: 読めません: ファイルがありません。"
                    u"何も取り込みませんでした"_qs},
        MessageCase{"a reader's error",
                    {},
                    {u"import"_qs, u"in.json"_qs},
                    1,
                    u"brodelia: in.json:2: a NUL byte: a binary file, not a recipe file; "
                    u"nothing imported"_qs,
                    u"brodelia: in.json:2: NUL のバイトがあります。レシピのファイルではなく、"
                    u"バイナリのファイルです。何も取り込みませんでした"_qs,
                    QByteArray("[\n\0]", 4)}),
    test::NameByWhat());

// Qt takes the language from LC_ALL, else LC_MESSAGES, else LANG, as the C
// library does for messages.
TEST(Language, FollowsTheLocaleVariablesInTheirOrder) {
    // An empty variable counts as unset: in the first case LC_ALL is empty, so LC_MESSAGES decides
    // over LANG. In the second LC_ALL is set and beats a Japanese LANG. In the third the language
    // is Japanese though the encoding named is not UTF-8.
    const struct {
        QStringList environment;
        bool japanese;
    } cases[] = {
        {{u"LC_ALL="_qs, u"LANGUAGE="_qs, u"LC_MESSAGES=ja_JP.UTF-8"_qs, u"LANG=C.UTF-8"_qs}, true},
        {{u"LC_ALL=C.UTF-8"_qs, u"LANGUAGE="_qs, u"LC_MESSAGES="_qs, u"LANG=ja_JP.UTF-8"_qs},
         false},
        {{u"LC_ALL=ja_JP.eucJP"_qs, u"LANGUAGE="_qs, u"LC_MESSAGES="_qs, u"LANG=C"_qs}, true},
    };
    for (const auto& c : cases) {
        // An unknown command prints the usage without reading a file, so no working directory is
        // set up here.
        const test::ProgramRun run = test::RunProgram({u"exprot"_qs}, c.environment);
        // Checks both ways: the Japanese word must be there under Japanese and absent under
        // English. Run decodes the output as UTF-8, so the EUC-JP case also needs the program to
        // write UTF-8 there.
        EXPECT_EQ(run.err.contains(u"使いかた"_qs), c.japanese)
            << c.environment.join(u' ').toStdString() << '\n'
            << run.err.toStdString();
    }
}

}  // namespace
}  // namespace brodelia
