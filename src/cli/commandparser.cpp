/*
 * Turns a command's table entry into a Qt parser and checks a command line against it. parse()
 * must run before the accessors are used, and the command may go on just when it returns nothing;
 * a status means that the help or an error has already been printed. Qt does the splitting, while
 * the rules on repeated and required options and on argument counts are applied here afterwards,
 * so their messages follow the locale.
 */
#include "commandparser.h"

#include "clitexts.h"
#include "console.h"
#include "language.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

}  // namespace

// The entry is kept by reference and must outlive the parser; rows of Commands() do.
CommandParser::CommandParser(const CommandEntry& command) : m_command(command) {
    m_parser.addOption(m_help);
    for (const CommandOption& option : m_command.options) {
        m_parser.addOption(option.valueName.isEmpty()
                               ? QCommandLineOption(option.name)
                               : QCommandLineOption(option.name, QString(), option.valueName,
                                                    option.defaultValue));
    }
}

std::optional<int> CommandParser::parse(const QStringList& arguments) {
    if (!m_parser.parse(arguments)) return usageError(parseError(arguments));
    // Checked before the help, so "--help --db a --db b" is an error. Required options and counts
    // come after it, so that "export --help" works without them.
    if (const std::optional<QString> repeated = repeatedOption()) {
        return usageError(Local(texts::kOptionTwice).arg(Dashed(*repeated)));
    }
    if (m_parser.isSet(m_help)) {
        PrintOut(CommandUsage(m_command));
        return kExitOk;
    }
    for (const CommandOption& option : m_command.options) {
        if (option.required && !m_parser.isSet(option.name)) {
            return usageError(Local(texts::kOptionMissing).arg(Dashed(option.name)));
        }
    }
    const qsizetype count = m_parser.positionalArguments().size();
    if (count < m_command.minArguments) return usageError(Local(texts::kTooFewArguments));
    if (count > m_command.maxArguments) return usageError(Local(texts::kTooManyArguments));
    return std::nullopt;
}

bool CommandParser::toStandardOutput() const {
    // value() gives an empty string for an index out of range, so a missing OUT is not taken for
    // "-".
    return m_command.toStandardOutput &&
           positional().value(m_command.maxArguments - 1) == kStandardOutput;
}

// What Qt's parser refused, in the command line's language: an unknown option,
// else a value missing after an option or given to a switch.
QString CommandParser::parseError(const QStringList& arguments) const {
    if (const QStringList unknown = m_parser.unknownOptionNames(); !unknown.isEmpty()) {
        return Local(texts::kUnknownOption).arg(Dashed(unknown.first()));
    }
    // Starts at 1 because the command's name stands where Qt expects the program's.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") break;
        if (!argument.startsWith(u"--")) continue;
        const qsizetype equals = argument.indexOf(u'=');
        // The position of "=" includes the two dashes: in "--db=x" it is 4, so two characters are
        // taken, "db".
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        const CommandOption* option = optionNamed(name);
        if (!option) continue;
        if (option->valueName.isEmpty()) {
            if (equals >= 0) return Local(texts::kValueNotTaken).arg(Dashed(name));
        } else if (equals < 0) {
            if (i + 1 == arguments.size()) return Local(texts::kValueMissing).arg(Dashed(name));
            // In "--db --strict" the second word is the file name, not a switch; without this step
            // it would be examined as an option.
            ++i;  // its value, whatever it looks like
        }
    }
    return m_parser.errorText();
}

const CommandOption* CommandParser::optionNamed(QStringView name) const {
    for (const CommandOption& option : m_command.options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// An option found twice, which would leave one of its values unused: the
// parser would take the last one and quietly drop the other.
std::optional<QString> CommandParser::repeatedOption() const {
    // optionNames() repeats a name for each time it was given, which is what makes the count work.
    const QStringList found = m_parser.optionNames();
    for (const CommandOption& option : m_command.options) {
        if (found.count(option.name) > 1) return option.name;
    }
    return std::nullopt;
}

int CommandParser::usageError(const QString& what) const {
    PrintError(QStringLiteral("brodelia: ") + what);
    PrintError(Local(texts::kUsageLabel) + CommandUsage(m_command));
    return kExitUsage;
}

}  // namespace brodelia::cli
