#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace brodelia::cli {

// One command's options and arguments. parse() gives the exit status to end
// with at once: 0 after printing the usage for --help, 2 after a usage error
// (an unknown option, a missing value, an option given twice, a wrong number
// of arguments).
class CommandParser {
public:
    explicit CommandParser(QString usage);

    void addOption(const QCommandLineOption& option);
    std::optional<int> parse(const QStringList& arguments, int minPositional, int maxPositional);

    QStringList positional() const { return m_parser.positionalArguments(); }
    bool isSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }

    // Reports a usage error and gives its exit status.
    int usageError(const QString& what) const;

private:
    std::optional<QString> repeatedOption() const;

    QString m_usage;
    QList<QCommandLineOption> m_options;
    QCommandLineParser m_parser;
    QCommandLineOption m_help{{QStringLiteral("h"), QStringLiteral("help")}};
};

}  // namespace brodelia::cli
