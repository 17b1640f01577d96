#include "commandparser.h"

#include "console.h"

namespace brodelia::cli {

CommandParser::CommandParser(QString usage) : m_usage(std::move(usage)) {
    m_parser.addOption(m_help);
}

std::optional<int> CommandParser::parse(const QStringList& arguments, int minPositional,
                                        int maxPositional) {
    if (!m_parser.parse(arguments)) return usageError(m_parser.errorText());
    if (m_parser.isSet(m_help)) {
        PrintOut(m_usage);
        return kExitOk;
    }
    const qsizetype count = m_parser.positionalArguments().size();
    if (count < minPositional) return usageError(QStringLiteral("too few arguments"));
    if (count > maxPositional) return usageError(QStringLiteral("too many arguments"));
    return std::nullopt;
}

int CommandParser::usageError(const QString& what) const {
    PrintError(QStringLiteral("brodelia: ") + what);
    PrintError(QStringLiteral("usage: ") + m_usage);
    return kExitUsage;
}

}  // namespace brodelia::cli
