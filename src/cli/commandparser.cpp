#include "commandparser.h"

#include "console.h"

namespace brodelia::cli {

CommandParser::CommandParser(QString usage) : m_usage(std::move(usage)) {
    m_parser.addOption(m_help);
}

void CommandParser::addOption(const QCommandLineOption& option) {
    m_parser.addOption(option);
    m_options.append(option);
}

std::optional<int> CommandParser::parse(const QStringList& arguments, int minPositional,
                                        int maxPositional) {
    if (!m_parser.parse(arguments)) return usageError(m_parser.errorText());
    if (const std::optional<QString> repeated = repeatedOption()) {
        return usageError(QStringLiteral("--%1 is given more than once").arg(*repeated));
    }
    if (m_parser.isSet(m_help)) {
        PrintOut(m_usage);
        return kExitOk;
    }
    const qsizetype count = m_parser.positionalArguments().size();
    if (count < minPositional) return usageError(QStringLiteral("too few arguments"));
    if (count > maxPositional) return usageError(QStringLiteral("too many arguments"));
    return std::nullopt;
}

// An option found twice, which would leave one of its values unused: the
// parser would take the last one and quietly drop the other.
std::optional<QString> CommandParser::repeatedOption() const {
    const QStringList found = m_parser.optionNames();
    for (const QCommandLineOption& option : m_options) {
        qsizetype times = 0;
        for (const QString& name : option.names()) times += found.count(name);
        if (times > 1) return option.names().constFirst();
    }
    return std::nullopt;
}

int CommandParser::usageError(const QString& what) const {
    PrintError(QStringLiteral("brodelia: ") + what);
    PrintError(QStringLiteral("usage: ") + m_usage);
    return kExitUsage;
}

}  // namespace brodelia::cli
