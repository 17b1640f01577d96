#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include "common/bilingualtext.h"

namespace brodelia::cli {

class CommandParser;

// One option of a command: --name, or --name VALUE where it takes a value.
struct CommandOption {
    QString name;
    QString valueName;  // what the synopsis calls the value; empty for a switch
    QString defaultValue = {};
    bool required = false;  // written without brackets in the synopsis
};

// The formats a command's help lists below its description.
enum class FormatList { None, Written, Read };

// Everything about one command, declared once: what runs it, what its help
// says in either language, the options it takes, whether it needs Qt Gui and
// whether it may write to standard output. Dispatch, `--help`, `COMMAND
// --help`, the manual page and the choice of the application all read it.
struct CommandEntry {
    QString name;
    BilingualText summary;  // one line for `brodelia --help`
    QList<CommandOption> options;
    QString arguments;  // as the synopsis writes them: "[FILE]", "FILE OUT"
    int minArguments;
    int maxArguments;
    BilingualText description;  // `COMMAND --help` below the synopsis, lines two spaces in
    FormatList formats;
    // Qt Gui beside Qt Core: where its --format names a format laid out
    // with Qt Gui.
    bool guiByFormat;
    // Its OUT may be "-", standard output, for a format that may be written there.
    bool toStandardOutput;
    int (*run)(const CommandParser& parser);
};

// Every command, in the order the help lists them.
const QList<CommandEntry>& Commands();
// The command of that name; none for any other word.
const CommandEntry* FindCommand(QStringView name);

// The option names the commands share.
inline const QString kFormatOption = QStringLiteral("format");
inline const QString kDbOption = QStringLiteral("db");
inline const QString kDryRunOption = QStringLiteral("dry-run");
inline const QString kStrictOption = QStringLiteral("strict");
inline const QString kEncodingOption = QStringLiteral("encoding");
// OUT that means standard output.
inline const QString kStandardOutput = QStringLiteral("-");

}  // namespace brodelia::cli
