/*
 * Builds the help texts from the command and format tables, so a new table entry shows up without
 * a change here. Synopsis and FormatLines make the parts, CommandUsage joins them for one command,
 * and the two whole-program texts put them between the same head and closing. Local picks the
 * language at each call, so SetLanguage has to come before these functions.
 */
#include "usage.h"

#include "language.h"
#include "pdf/exportformat.h"

namespace brodelia::cli {

namespace {

constexpr BilingualText kHead{
    u"Usage: brodelia                 opens the recipe window (Qt's own options\n"
    u"                                such as -platform are taken too)\n"
    u"       brodelia COMMAND ...     works on the collection from the command line\n"
    u"       brodelia --help-file     prints where the help file is looked for\n"
    u"       brodelia --version       prints the version\n"
    u"\n"
    u"Commands:\n",
    u"使いかた: brodelia                 レシピの画面を開きます（-platform など Qt の\n"
    u"                                   オプションも使えます）\n"
    u"          brodelia コマンド ...     コマンドラインでレシピ集を扱います\n"
    u"          brodelia --help-file     ヘルプファイルの場所を表示します\n"
    u"          brodelia --version       版を表示します\n"
    u"\n"
    u"コマンド:\n"};

// The leading newline leaves a blank line after the last command.
constexpr BilingualText kClosing{
    u"\n`brodelia COMMAND --help` shows one command.\n",
    u"\n`brodelia コマンド --help` で1つのコマンドの説明を表示します。\n"};

// The width of a format's word in the lists of formats.
constexpr int kFormatColumn = 12;

// Brackets mark what may be left out: a required option "db" with the value name FILE gives "--db
// FILE", an optional "strict" without a value gives "[--strict]". The arguments come last, as the
// table writes them.
QString Synopsis(const CommandEntry& command) {
    QString synopsis = QStringLiteral("brodelia ") + command.name;
    for (const CommandOption& option : command.options) {
        QString written = QStringLiteral("--") + option.name;
        if (!option.valueName.isEmpty()) written += u' ' + option.valueName;
        synopsis += u' ' + (option.required ? written : u'[' + written + u']');
    }
    if (!command.arguments.isEmpty()) synopsis += u' ' + command.arguments;
    return synopsis;
}

// The formats a command's help lists: those it writes, or those it reads.
QString FormatLines(FormatList list) {
    if (list == FormatList::None) return {};
    QString lines;
    for (const ExportFormatEntry& entry : kExportFormats) {
        // Export formats without a reader cannot be imported, so a command that reads leaves them
        // out.
        if (list == FormatList::Read && !entry.reader) continue;
        // Pads but never cuts: a 3-letter name gets 9 spaces, while one of 12 letters or more
        // would run into its help text.
        lines += QStringLiteral("    ") + entry.name.leftJustified(kFormatColumn) +
                 Local(entry.help) + u'\n';
    }
    return lines;
}

}  // namespace

QString ProgramUsage() {
    QString usage = Local(kHead);
    for (const CommandEntry& command : Commands()) {
        usage += Synopsis(command) + QStringLiteral("\n  ") + Local(command.summary) + u'\n';
    }
    return usage + Local(kClosing);
}

// The description is joined as it stands, so it must end with its own newline for the formats, or
// the next command in ManualUsage, to start on a new line.
QString CommandUsage(const CommandEntry& command) {
    return Synopsis(command) + u'\n' + Local(command.description) + FormatLines(command.formats);
}

QString ManualUsage() {
    QString usage = Local(kHead);
    for (const CommandEntry& command : Commands()) usage += CommandUsage(command);
    return usage + Local(kClosing);
}

}  // namespace brodelia::cli
