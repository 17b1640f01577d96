/*
 * Builds the whole page as one roff string. The help text is first split into forms, commands and
 * closing lines; if that fails, nothing is built. Small helpers then turn the parts and the page's
 * own texts into sections, which ManualPage joins in page order. Each helper ends its output with
 * a newline, because a roff request must start on a line of its own.
 */
#include "manualpage.h"

#include "roff.h"
#include "usageparts.h"

namespace brodelia::manpage {

namespace {

// The title goes in unescaped, unlike the body texts, so it has to be plain words on one line.
QString Heading(const QString& title) { return QStringLiteral(".SH ") + title + u'\n'; }

QString Paragraphs(const QStringList& paragraphs) {
    QString roff;
    for (const QString& paragraph : paragraphs) {
        roff += QStringLiteral(".PP\n") + RoffText(paragraph) + u'\n';
    }
    return roff;
}

QString Synopsis(const UsageParts& parts) {
    QString roff;
    for (const auto* entries : {&parts.forms, &parts.commands}) {
        for (const UsageEntry& entry : *entries) {
            // `roff` runs on across both lists, so the break goes before every entry but the very
            // first, including between the last form and the first command. Hyphenation is off
            // around the block so that no command or option is split at a line end.
            roff += (roff.isEmpty() ? QString() : QStringLiteral(".br\n")) +
                    RoffSynopsis(entry.synopsis) + u'\n';
        }
    }
    return QStringLiteral(".nh\n") + roff + QStringLiteral(".hy\n");
}

QString Entries(const QList<UsageEntry>& entries) {
    QString roff;
    for (const UsageEntry& entry : entries) roff += RoffEntry(entry);
    return roff;
}

QString ExitStatuses(const QList<PageTexts::Status>& statuses) {
    QString roff;
    for (const PageTexts::Status& status : statuses) {
        // The code is the tag and the text its indented description: status 2 gives ".TP", ".B 2",
        // then the text.
        roff += QStringLiteral(".TP\n.B %1\n").arg(status.code) + RoffText(status.text) + u'\n';
    }
    return roff;
}

QString Files(const QList<PageTexts::Item>& files) {
    QString roff;
    for (const PageTexts::Item& file : files) {
        roff +=
            QStringLiteral(".TP\n.I ") + RoffText(file.term) + u'\n' + RoffText(file.text) + u'\n';
    }
    return roff;
}

}  // namespace

std::optional<QString> ManualPage(const PageTexts& texts, const QString& usage,
                                  const QString& version) {
    const std::optional<UsageParts> parts = SplitProgramUsage(usage);
    if (!parts) return std::nullopt;
    QString closing;
    // The .PP brings the closing lines back from the last command's indentation to the left
    // margin. With no closing lines it is left out as well.
    if (!parts->closing.isEmpty()) {
        closing = QStringLiteral(".PP\n") + RoffText(JoinLines(parts->closing)) + u'\n';
    }
    // Lines are filled but not stretched to the right margin: Japanese breaks
    // between any two characters, and spreading its spaces would leave gaps.
    return QStringLiteral(".TH BRODELIA 1 \"\" \"Brodelia %1\"\n.ad l\n").arg(version) +
           Heading(texts.nameHeading) + QStringLiteral("brodelia \\- ") + RoffText(texts.summary) +
           u'\n' + Heading(texts.synopsisHeading) + Synopsis(*parts) +
           Heading(texts.descriptionHeading) + Paragraphs(texts.description) +
           Entries(parts->forms) + Heading(texts.commandsHeading) + Entries(parts->commands) +
           closing + Heading(texts.exitStatusHeading) + ExitStatuses(texts.exitStatuses) +
           Heading(texts.filesHeading) + Files(texts.files);
}

}  // namespace brodelia::manpage
