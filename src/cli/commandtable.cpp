// The table of the commands: one row each.

#include "commandentry.h"
#include "commands.h"
#include "pdf/exportformat.h"
#include "store/databasefilenames.h"

namespace brodelia::cli {

namespace {

// The words of the written formats for the synopsis: "json|mealmaster|…".
QString FormatNames() {
    // Taken from kExportFormats, so a format added there appears in the synopsis of export without
    // a change here. Names keep the order of that table: rows a, b and c give "a|b|c". The result
    // becomes the valueName of --format and must not be empty, because CommandParser treats an
    // option with an empty valueName as a switch.
    QStringList names;
    for (const ExportFormatEntry& entry : kExportFormats) names.append(entry.name);
    return names.join(u'|');
}

// Rows are filled by position, so their values must follow the member order of CommandEntry. Take
// care with neighbours of one type, which still compile when swapped: minArguments before
// maxArguments, guiByFormat before toStandardOutput. The synopsis text is for display and the two
// numbers are what parse() enforces, so they must agree: "[FILE]" goes with 0 and 1, "FILE OUT"
// with 2 and 2. A row with guiByFormat needs kFormatOption, whose value NeedsGui reads; one with
// toStandardOutput needs OUT as its last argument, at maxArguments - 1.
QList<CommandEntry> CommandTable() {
    // Shared by export and import so that both fall back to the same file: value(kDbOption) gives
    // kDatabaseFile when --db is absent, while isSet() still says false. The check command takes
    // its file as a plain argument instead, and RunCheck applies the same default itself.
    const CommandOption db{kDbOption, QStringLiteral("FILE"), kDatabaseFile};
    return {
        {QStringLiteral("check"),
         {u"says whether the window loads a collection, and what is wrong with it",
          u"レシピ集を画面で読み込めるかどうかと、こわれているところを表示します"},
         {},
         QStringLiteral("[FILE]"),
         0,
         1,
         {u"  Says whether the recipe window would load FILE (brodelia.dat in the current\n"
          u"  folder when none is named): its count, the whole records present, the bytes\n"
          u"  after them, and every record and field holding bytes that are not code page\n"
          u"  932. Never writes. Exit status 0 readable, 1 not readable or damaged, 2 bad\n"
          u"  usage.\n",
          u"  FILE（指定がなければ、いまのフォルダの brodelia.dat）を画面で読み込めるかどうか、\n"
          u"  件数、そろっているレシピの数、後ろに余っているバイト数、Shift-JIS（コードページ\n"
          u"  932）ではないバイトが入っているレシピと欄を表示します。ファイルには何も書きません。\n"
          u"  終了状態は、読めれば 0、読めない・こわれていれば 1、書きかたの誤りは 2 です。\n"},
         FormatList::None,
         false,
         false,
         RunCheck},
        {QStringLiteral("salvage"),
         {u"writes every whole record of a damaged collection to a new file",
          u"こわれたレシピ集の、読めるレシピをすべて新しいファイルに書き出します"},
         {},
         QStringLiteral("FILE OUT"),
         2,
         2,
         {u"  Writes to the new file OUT every whole record that can be read from a damaged\n"
          u"  database FILE (the first 1000 where it holds more), and says what it kept and\n"
          u"  what it dropped. FILE is never written; OUT must not exist yet.\n",
          u"  こわれたデータのファイル FILE から、最後まで読めるレシピをすべて新しいファイル\n"
          u"  OUT に書き出し（1000品を超えるときは初めの1000品）、残したものと捨てたものを\n"
          u"  表示します。FILE には書かず、OUT はまだないファイルにしてください。\n"},
         FormatList::None,
         false,
         false,
         RunSalvage},
        {QStringLiteral("export"),
         {u"writes the whole collection in another format, to a file or standard output",
          u"レシピ集全体をほかの形式でファイルか標準出力に書き出します"},
         {{kFormatOption, FormatNames(), QString(), true}, db},
         QStringLiteral("OUT"),
         1,
         1,
         {u"  Writes the whole collection (--db, else brodelia.dat in the current folder)\n"
          u"  to OUT; OUT - is standard output for every format but pdf.\n",
          u"  レシピ集全体（--db のファイル、なければいまのフォルダの brodelia.dat）を OUT に\n"
          u"  書き出します。OUT が - なら標準出力へ（pdf は不可）。\n"},
         FormatList::Written,
         true,
         true,
         RunExport},
        {QStringLiteral("import"),
         {u"adds the recipes of a file or a web page to the collection",
          u"ファイルやウェブページのレシピをレシピ集に足します"},
         {db,
          {kDryRunOption, QString()},
          {kStrictOption, QString()},
          {kEncodingOption, QStringLiteral("NAME")}},
         QStringLiteral("IN"),
         1,
         1,
         {u"  Appends the recipes of IN (a saved web page with schema.org Recipes, or one of\n"
          u"  the formats below, its CSV columns in any order; the format is told from the\n"
          u"  content) to the collection (--db, else brodelia.dat in the current folder),\n"
          u"  and says for each recipe where it went or why it was skipped. A recipe that\n"
          u"  cannot be read is skipped and named with its line, and the others arrive;\n"
          u"  --strict refuses the whole file over it instead. A file that is not UTF-8\n"
          u"  is read as CP932 (Shift-JIS), CP1252 or CP437, told from its bytes, and the\n"
          u"  report says which; --encoding NAME reads it in NAME (a name iconv knows).\n"
          u"  --dry-run reports the same and writes nothing. Nothing is written when IN\n"
          u"  cannot be read as a whole. IN may be an http or https address: the page is\n"
          u"  fetched (at most 10 MB and 5 redirects, given up after 15 s without data)\n"
          u"  and read like a saved page. A page without schema.org markup is read from\n"
          u"  its headings and lists (Ingredients, 材料, 作り方 ...), and the report says so.\n",
          u"  IN のレシピ（schema.org の Recipe を載せて保存したウェブページか、下の形式。\n"
          u"  CSV の列の順は自由。形式は中身から見分けます）をレシピ集（--db のファイル、\n"
          u"  なければいまのフォルダの brodelia.dat）の後ろに足し、1品ごとに何番目に足したか、\n"
          u"  足さなかった理由を表示します。読めないレシピは行を示して飛ばし、ほかのレシピを\n"
          u"  足します。--strict では1品でも読めなければ何も足しません。UTF-8 でないファイルは\n"
          u"  中身から CP932（Shift-JIS）、CP1252、CP437 のどれかとして読み、どれで読んだかを\n"
          u"  表示します。--encoding NAME では NAME（iconv の名前）の文字コードとして読みます。\n"
          u"  --dry-run では表示だけをして何も書きません。IN 全体を読めないときも何も書きません。\n"
          u"  IN が http:// か https:// のアドレスなら、そのページを取ってきて、保存した\n"
          u"  ページと同じように読みます（10 MB まで、リダイレクトは5回まで、15秒なにも\n"
          u"  届かなければやめます）。schema.org のデータのないページは、見出しとリスト\n"
          u"  （材料、作り方、Ingredients など）から読み、そのことを表示します。\n"},
         FormatList::Read,
         false,
         false,
         RunImport},
    };
}

}  // namespace

const QList<CommandEntry>& Commands() {
    // Built on the first call and kept until the program ends. The rows copy QString constants
    // that are themselves initialised at run time, so building the list at namespace scope could
    // depend on the order of initialisation across source files. The list is const and is not
    // rebuilt, which keeps pointers and references to its rows valid.
    static const QList<CommandEntry> kCommands = CommandTable();
    return kCommands;
}

// The match is exact and case-sensitive: "Check" and "chec" both give nullptr, which
// RunCommandLine turns into a usage error. The result points into the static list, so the caller
// does not own it and may keep it.
const CommandEntry* FindCommand(QStringView name) {
    // Must iterate by reference, since the address of the row is returned; a copy would be gone
    // after the loop.
    for (const CommandEntry& command : Commands()) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

}  // namespace brodelia::cli
