#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace brodelia::manpage {

// One command line of the help with the lines that describe it, each as the
// help indents it.
struct UsageEntry {
    QString synopsis;
    QStringList body;
};

// The program's overview (`brodelia --help`) taken apart: the program's own
// forms at its head (the window, `--help-file` and the like), each command's
// usage in turn, and the closing lines.
struct UsageParts {
    QList<UsageEntry> forms;
    QList<UsageEntry> commands;
    QStringList closing;
};

// Nothing when the overview is not laid out as a head of forms, a heading and
// the commands each starting at the left margin: the manual page is then not
// written, rather than written without part of the help.
std::optional<UsageParts> SplitProgramUsage(const QString& usage);

}  // namespace brodelia::manpage
