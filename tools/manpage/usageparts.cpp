/*
 * Takes the help overview apart line by line, moving forward through head, commands and closing
 * lines. Indentation and the program's name decide where a line belongs. A layout that does not
 * fit gives nothing instead of a partial result.
 */
#include "usageparts.h"

#include <QRegularExpression>

namespace brodelia::manpage {

namespace {

const QString kProgram = QStringLiteral("brodelia");

bool Indented(const QString& line) { return !line.isEmpty() && line.front().isSpace(); }

// A form of the head: its command line, then at least two spaces, then its
// description, which may go on in the lines after it.
UsageEntry Form(const QString& text) {
    static const QRegularExpression kGap(QStringLiteral(" {2,}"));
    const QRegularExpressionMatch gap = kGap.match(text);
    // A form without a gap has its description, if it has one, on the following lines.
    if (!gap.hasMatch()) return {text.trimmed(), {}};
    return {text.left(gap.capturedStart()),
            {QStringLiteral("  ") + text.mid(gap.capturedEnd()).trimmed()}};
}

}  // namespace

std::optional<UsageParts> SplitProgramUsage(const QString& usage) {
    enum class Part { Head, Commands, Closing };
    const QStringList lines = usage.split(u'\n');
    // Whatever stands before the program's name on the first line is dropped.
    const qsizetype first = lines.value(0).indexOf(kProgram);
    if (first < 0) return std::nullopt;

    UsageParts parts;
    parts.forms.append(Form(lines[0].mid(first)));
    Part part = Part::Head;
    for (const QString& line : lines.mid(1)) {
        const QString text = line.trimmed();
        if (part == Part::Head) {
            if (text.isEmpty()) continue;
            // The first line at the left margin is the commands' heading; it ends the head and is
            // not kept.
            if (!Indented(line)) {
                part = Part::Commands;
            } else if (text.startsWith(kProgram)) {
                parts.forms.append(Form(text));
            } else {
                // The same two spaces as in Form(), so RoffEntry sees all of the description at
                // one indentation.
                parts.forms.back().body.append(QStringLiteral("  ") + text);
            }
        } else if (part == Part::Commands) {
            if (text.isEmpty()) {
                // Blank lines between the heading and the first command are skipped; a later one
                // ends the commands.
                if (!parts.commands.isEmpty()) part = Part::Closing;
            } else if (!Indented(line) && text.startsWith(kProgram)) {
                parts.commands.append({text, {}});
            } else if (Indented(line) && !parts.commands.isEmpty()) {
                // Kept untrimmed, since RoffEntry tells terms from paragraphs by the indentation.
                parts.commands.back().body.append(line);
            } else {
                return std::nullopt;
            }
        } else if (!text.isEmpty()) {
            parts.closing.append(text);
        }
    }
    // Also reached when no heading was found.
    if (parts.commands.isEmpty()) return std::nullopt;
    return parts;
}

}  // namespace brodelia::manpage
