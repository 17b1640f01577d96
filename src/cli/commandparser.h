#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "commandentry.h"

namespace brodelia::cli {

// One command's options and arguments, as its entry declares them. parse()
// gives the exit status to end with at once: 0 after printing the usage for
// --help, 2 after a usage error (an unknown option, a missing value, an option
// given twice, a wrong number of arguments).
class CommandParser {
public:
    explicit CommandParser(const CommandEntry& command);

    // The arguments from the command's name on.
    std::optional<int> parse(const QStringList& arguments);

    const CommandEntry& command() const { return m_command; }
    QStringList positional() const { return m_parser.positionalArguments(); }
    bool isSet(const QString& option) const { return m_parser.isSet(option); }
    QString value(const QString& option) const { return m_parser.value(option); }
    // Whether the command writes to standard output: it may, and its last
    // argument, OUT, is "-".
    bool toStandardOutput() const;

    // Reports a usage error and gives its exit status.
    int usageError(const QString& what) const;

private:
    QString parseError(const QStringList& arguments) const;
    const CommandOption* optionNamed(QStringView name) const;
    std::optional<QString> repeatedOption() const;

    const CommandEntry& m_command;
    QCommandLineParser m_parser;
    QCommandLineOption m_help{{QStringLiteral("h"), QStringLiteral("help")}};
};

}  // namespace brodelia::cli
