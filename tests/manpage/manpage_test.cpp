/*
 * Checks the manual page from its smallest pieces up to the whole. Tables of cases cover the
 * escaping of text, the fonts of a command line and the joining of wrapped lines; then one
 * command's entry and the splitting of the overview are compared with written-out results. The
 * last tests build the page from the program's real help, turn it back into plain text and look
 * for the help's words in it. They share the program's language setting, which has to be set
 * before the help is read and put back afterwards.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "casename.h"
#include "cli/language.h"
#include "cli/usage.h"
#include "manualpage.h"
#include "qstringprinter.h"
#include "roff.h"
#include "usageparts.h"

namespace brodelia::manpage {
namespace {

using namespace Qt::StringLiterals;

// One input and the roff expected for it, used by both the text and the synopsis tests.
struct TextCase {
    const char* what;
    QString text;
    QString roff;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.what; }

class RoffTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RoffTextTest, PrintsAsTheHelpWritesIt) {
    EXPECT_EQ(RoffText(GetParam().text), GetParam().roff);
}

// A backslash turns into \e, so in C:\erecipes the e belongs to the escape and the r begins the
// word. A dot or quote at the start of a line would make roff read the line as a request; the \&
// before it has no width and prevents that.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoffTextTest,
    ::testing::Values(
        TextCase{"hyphens of an option", u"--db FILE"_s, uR"(\-\-db FILE)"_s},
        TextCase{"a backslash", uR"(C:\recipes)"_s, uR"(C:\erecipes)"_s},
        TextCase{"back quotes", u"`brodelia --help`"_s, uR"(\(gabrodelia \-\-help\(ga)"_s},
        TextCase{"a leading dot is no request", u".dat files"_s, uR"(\&.dat files)"_s},
        TextCase{"a leading quote is no request", u"'json'"_s, uR"(\&'json')"_s},
        TextCase{"Japanese as it is", u"レシピ帳（UTF-8）"_s, uR"(レシピ帳（UTF\-8）)"_s}),
    test::NameByWhat());

class RoffSynopsisTest : public ::testing::TestWithParam<TextCase> {};

// Words in capitals or in Japanese are the ones to replace. Brackets, bars and the ellipsis stay
// in the plain font, so json|csv becomes two bold words with a plain bar between them.
TEST_P(RoffSynopsisTest, TypedWordsBoldAndWordsToReplaceInItalics) {
    EXPECT_EQ(RoffSynopsis(GetParam().text), GetParam().roff);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoffSynopsisTest,
    ::testing::Values(
        TextCase{
            "options values and brackets", u"brodelia export --format json|csv [--db FILE] OUT"_s,
            uR"(\fBbrodelia\fR \fBexport\fR \fB\-\-format\fR \fBjson\fR|\fBcsv\fR [\fB\-\-db\fR \fIFILE\fR] \fIOUT\fR)"_s},
        TextCase{"a Japanese word to replace and an ellipsis", u"brodelia コマンド ..."_s,
                 uR"(\fBbrodelia\fR \fIコマンド\fR ...)"_s},
        TextCase{"an option alone", u"brodelia --help-file"_s,
                 uR"(\fBbrodelia\fR \fB\-\-help\-file\fR)"_s}),
    test::NameByWhat());

struct JoinCase {
    const char* what;
    QStringList lines;
    QString joined;
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.what; }

class JoinLinesTest : public ::testing::TestWithParam<JoinCase> {};

// The indentation of the lines is dropped. A space is put between two lines unless Japanese
// characters meet there or full-width punctuation stands on either side of the break.
TEST_P(JoinLinesTest, SpacesOnlyWhereTheLanguageHasThem) {
    EXPECT_EQ(JoinLines(GetParam().lines), GetParam().joined);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinLinesTest,
                         ::testing::Values(JoinCase{"English",
                                                    {u"  Says whether the"_s, u"  window would"_s},
                                                    u"Says whether the window would"_s},
                                           JoinCase{"Japanese",
                                                    {u"  新しいファイル"_s, u"  に書き出し"_s},
                                                    u"新しいファイルに書き出し"_s},
                                           JoinCase{"Japanese then a Latin word",
                                                    {u"  新しいファイル"_s, u"  OUT に"_s},
                                                    u"新しいファイル OUT に"_s},
                                           JoinCase{"a Latin word then Japanese",
                                                    {u"  IN"_s, u"  全体を"_s},
                                                    u"IN 全体を"_s},
                                           JoinCase{"after Japanese punctuation",
                                                    {u"  表示します。"_s, u"  --dry-run では"_s},
                                                    u"表示します。--dry-run では"_s},
                                           JoinCase{"before a full-width bracket",
                                                    {u"  標準出力へ"_s, u"  （pdf は不可）"_s},
                                                    u"標準出力へ（pdf は不可）"_s}),
                         test::NameByWhat());

// A command's usage: a paragraph, a list of terms, one going on in a deeper
// indented line and one naming a word to replace, and a paragraph after the list.
TEST(RoffEntryTest, ParagraphsAndAListOfTermsUnderTheCommandLine) {
    // The indentation tells the parts apart: two spaces for a paragraph, four for a term, and
    // fifteen for a line that goes on with the term's text.
    const UsageEntry entry{
        u"brodelia export --format json OUT"_s,
        {u"  Writes the whole"_s, u"  collection."_s, u"    json       JSON objects,"_s,
         u"               lossless"_s, u"    --db FILE  the collection"_s,
         u"  Nothing is written"_s, u"  on an error."_s}};
    // The 11 after .TP equals the distance in the input from the terms, at column 4, to their
    // texts, at column 15. The list is nested between .RS and .RE, and .IP then sets the last
    // paragraph at the entry's own indent.
    EXPECT_EQ(RoffEntry(entry),
              uR"(.TP
\fBbrodelia\fR \fBexport\fR \fB\-\-format\fR \fBjson\fR \fIOUT\fR
Writes the whole collection.
.RS
.TP 11
\fBjson\fR
JSON objects, lossless
.TP 11
\fB\-\-db\fR \fIFILE\fR
the collection
.RE
.IP
Nothing is written on an error.
)"_s);
}

// The first form's description stands in a column to its right and runs on to a second line, while
// a command's description stands below it.
const QString kOverview =
    uR"(Usage: brodelia                 opens the window (Qt's own
                                options too)
       brodelia --help-file     prints the help file

Commands:
brodelia check [FILE]
  Says whether FILE loads.
brodelia salvage FILE OUT
  Writes OUT.

`brodelia COMMAND --help` shows one command.
)"_s;

TEST(SplitProgramUsageTest, TheFormsTheCommandsAndTheClosingLine) {
    const std::optional<UsageParts> parts = SplitProgramUsage(kOverview);
    ASSERT_TRUE(parts);
    // The sizes are asserted before the elements are read, as an index past the end would stop the
    // whole run.
    ASSERT_EQ(parts->forms.size(), 2);
    EXPECT_EQ(parts->forms[0].synopsis, u"brodelia"_s);
    // The description leaves its far column for the two-space indent that the commands'
    // descriptions have, so both kinds of entry have the same shape.
    EXPECT_EQ(parts->forms[0].body,
              QStringList({u"  opens the window (Qt's own"_s, u"  options too)"_s}));
    EXPECT_EQ(parts->forms[1].synopsis, u"brodelia --help-file"_s);
    ASSERT_EQ(parts->commands.size(), 2);
    EXPECT_EQ(parts->commands[0].synopsis, u"brodelia check [FILE]"_s);
    EXPECT_EQ(parts->commands[0].body, QStringList({u"  Says whether FILE loads."_s}));
    EXPECT_EQ(parts->commands[1].synopsis, u"brodelia salvage FILE OUT"_s);
    EXPECT_EQ(parts->closing, QStringList({u"`brodelia COMMAND --help` shows one command."_s}));
}

// A line the commands part cannot place is refused, not left out of the page.
TEST(SplitProgramUsageTest, ALineOutsideEveryCommandIsRefused) {
    QString overview = kOverview;
    // The new line stands at the margin but does not start with the program's name, so it opens no
    // command and is no description either.
    overview.replace(u"brodelia salvage FILE OUT"_s, u"Salvage:"_s);
    EXPECT_FALSE(SplitProgramUsage(overview));
    // A usage without a list of commands is refused as well.
    EXPECT_FALSE(SplitProgramUsage(u"Usage: see the help file\n"_s));
}

// The page's text as man shows it, without its requests and fonts.
QString PageText(const QString& roff) {
    QString text;
    for (const QString& line : roff.split(u'\n')) {
        // Headings are requests and drop out here, so a word found only in a heading does not
        // count. A text line that begins with a dot is kept, because its escape \& comes first.
        if (!line.startsWith(u'.')) text += line + u'\n';
    }
    static const QRegularExpression kFont(uR"(\\f[BIRP])"_s);
    text.remove(kFont);
    text.replace(uR"(\-)"_s, u"-"_s).replace(uR"(\(ga)"_s, u"`"_s).replace(uR"(\&)"_s, QString());
    // The backslash comes last: restored earlier, it could form a new escape with the text after
    // it, as \e(ga would become \(ga and then a back quote.
    return text.replace(uR"(\e)"_s, uR"(\)"_s);
}

// The help's words, but for the overview's own label and heading, which the
// page has headings of its own for.
QStringList HelpWords(const QString& usage) {
    QStringList lines = usage.split(u'\n');
    // Cuts off the label before the program's name, whatever the language.
    lines[0] = lines[0].mid(lines[0].indexOf(u"brodelia"_s));
    QStringList words;
    for (const QString& line : lines) {
        // A heading starts at the margin, is no command line and ends in a colon. An indented line
        // that ends in a colon is kept.
        const bool heading = !line.isEmpty() && !line.front().isSpace() &&
                             !line.startsWith(u"brodelia"_s) && line.endsWith(u':');
        if (!heading) words += line.split(u' ', Qt::SkipEmptyParts);
    }
    return words;
}

// The texts are held by reference, so the object referred to has to outlive the tests.
struct LanguageCase {
    const char* what;
    cli::Language language;
    const PageTexts& texts;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.what; }

class ManualPageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // The help follows this setting, so it is made before a test body asks for any usage.
    void SetUp() override { cli::SetLanguage(GetParam().language); }
    void TearDown() override { cli::SetLanguage(cli::Language::System); }
};

// Every word of the help of the program and of each command is on the page,
// in the page's language.
TEST_P(ManualPageTest, HoldsEveryWordOfTheHelp) {
    // The same help text makes the page and the list of words, so the two cannot differ in
    // language.
    const QString usage = cli::ManualUsage();
    const std::optional<QString> page = ManualPage(GetParam().texts, usage, u"9.99"_s);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->startsWith(uR"(.TH BRODELIA 1 "" "Brodelia 9.99")"_s)) << page->toStdString();
    EXPECT_TRUE(page->contains(u".SH "_s + GetParam().texts.exitStatusHeading));
    const QString text = PageText(*page);
    // The page wraps and joins the lines anew, so the words are looked for singly and not as whole
    // lines.
    for (const QString& word : HelpWords(usage)) {
        EXPECT_TRUE(text.contains(word)) << "missing from the page: " << word.toStdString();
    }
}

// Each command the help lists is a tagged paragraph of the page's commands.
TEST_P(ManualPageTest, TagsEveryCommandOfTheHelp) {
    const std::optional<QString> page = ManualPage(GetParam().texts, cli::ManualUsage(), u"9.99"_s);
    ASSERT_TRUE(page);
    const qsizetype commands = page->indexOf(u".SH "_s + GetParam().texts.commandsHeading);
    // A missing heading would give -1 and weaken the comparison below.
    ASSERT_GE(commands, 0);
    for (const cli::CommandEntry& command : cli::Commands()) {
        const QString usage = cli::CommandUsage(command);
        // The first line of the command's own usage is its synopsis, formatted here as the page
        // should have it.
        const QString tag = u".TP\n"_s + RoffSynopsis(usage.section(u'\n', 0, 0)) + u'\n';
        // A tag that is not on the page gives -1, which fails as well, and one found first above
        // the heading is in the wrong section.
        EXPECT_GT(page->indexOf(tag), commands) << tag.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ManualPageTest,
    ::testing::Values(LanguageCase{"English", cli::Language::English, EnglishPage()},
                      LanguageCase{"Japanese", cli::Language::Japanese, JapanesePage()}),
    test::NameByWhat());

// The language asked for wins over the locale's, in either direction.
TEST(UsageLanguageTest, AskedForOverTheLocale) {
    // Both languages are tried, so at least one of them differs from the locale's, whatever that
    // is.
    cli::SetLanguage(cli::Language::Japanese);
    EXPECT_TRUE(cli::ProgramUsage().startsWith(u"使いかた"_s));
    cli::SetLanguage(cli::Language::English);
    EXPECT_TRUE(cli::ProgramUsage().startsWith(u"Usage"_s));
    cli::SetLanguage(cli::Language::System);
}

}  // namespace
}  // namespace brodelia::manpage
