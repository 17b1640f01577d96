/*
 * Turns help text into roff in two layers. RoffText escapes characters, and RoffSynopsis adds
 * fonts on top of it. RoffEntry reads the layout of an entry's body from its indentation, gathers
 * lines into paragraphs or term lists, and joins wrapped lines with JoinLines before escaping
 * them. Text must reach these functions unescaped, since a second pass would escape the
 * backslashes of the first.
 */
#include "roff.h"

#include <QRegularExpression>
#include <algorithm>

namespace brodelia::manpage {

namespace {

bool IsLatin(QChar c) { return c.unicode() < 0x80; }

// Japanese punctuation and full-width forms, which take no space beside them.
bool IsWidePunctuation(QChar c) {
    return (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}

// "file" and "を" get a space, "料" and "理" none, and "、" and "LANG" none, because the punctuation
// test comes first.
bool SpaceBetween(QChar before, QChar after) {
    if (IsWidePunctuation(before) || IsWidePunctuation(after)) return false;
    return IsLatin(before) || IsLatin(after);
}

qsizetype Indentation(const QString& line) {
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ') ++count;
    return count;
}

// A word to replace: capitals only (FILE, OUT), or Japanese (コマンド).
bool IsPlaceholder(const QString& word) {
    // front() needs a non-empty word, which the pattern in RoffSynopsis ensures. The capitals
    // pattern asks for at least two characters, so a single capital letter counts as typed text.
    if (!IsLatin(word.front())) return true;
    static const QRegularExpression kCapitals(QStringLiteral("^[A-Z][A-Z0-9_]+$"));
    return kCapitals.match(word).hasMatch();
}

QString InFont(const QString& word, char font) {
    return QStringLiteral("\\f") + QChar::fromLatin1(font) + RoffText(word) +
           QStringLiteral("\\fR");
}

struct Term {
    QString name;
    QStringList description;
};

// The lines of a list in the body, and what goes on after them.
QString RoffTerms(const QList<Term>& terms) {
    // The longest name plus two sets one tag width for the list: names of 4 and 7 characters both
    // get ".TP 9", so the descriptions line up.
    qsizetype width = 0;
    for (const Term& term : terms) width = std::max(width, term.name.size());
    QString roff = QStringLiteral(".RS\n");
    for (const Term& term : terms) {
        roff += QStringLiteral(".TP %1\n").arg(width + 2) + RoffSynopsis(term.name) + u'\n' +
                RoffText(JoinLines(term.description)) + u'\n';
    }
    return roff + QStringLiteral(".RE\n");
}

}  // namespace

QString RoffText(const QString& text) {
    QString roff;
    for (const QChar c : text) {
        if (c == u'\\') {
            roff += QStringLiteral("\\e");
        } else if (c == u'-') {
            roff += QStringLiteral("\\-");
        } else if (c == u'`') {
            roff += QStringLiteral("\\(ga");
        } else {
            roff += c;
        }
    }
    // A period or apostrophe at the start of a line would make roff read it as a request. The
    // zero-width \& in front prevents that. Just the start of the text is checked, so the text
    // must be a single line.
    if (roff.startsWith(u'.') || roff.startsWith(u'\'')) roff.prepend(QStringLiteral("\\&"));
    return roff;
}

QString RoffSynopsis(const QString& synopsis) {
    static const QRegularExpression kWord(QStringLiteral("[^\\s\\[\\]|]+"));
    QString roff;
    qsizetype done = 0;
    // Brackets, bars and spaces lie between the matches and are copied upright: "check [FILE]"
    // becomes "\fBcheck\fR [\fIFILE\fR]".
    for (const QRegularExpressionMatch& word : kWord.globalMatch(synopsis)) {
        roff += RoffText(synopsis.mid(done, word.capturedStart() - done));
        const QString text = word.captured();
        if (text == QStringLiteral("...")) {
            roff += text;
        } else {
            roff += InFont(text, IsPlaceholder(text) ? 'I' : 'B');
        }
        done = word.capturedEnd();
    }
    roff += RoffText(synopsis.mid(done));
    // An ellipsis is added without RoffText, so a synopsis that begins with one still needs this
    // guard.
    if (roff.startsWith(u'.') || roff.startsWith(u'\'')) roff.prepend(QStringLiteral("\\&"));
    return roff;
}

QString JoinLines(const QStringList& lines) {
    QString joined;
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty()) continue;
        if (!joined.isEmpty() && SpaceBetween(joined.back(), text.front())) joined += u' ';
        joined += text;
    }
    return joined;
}

QString RoffEntry(const UsageEntry& entry) {
    static const QRegularExpression kTermGap(QStringLiteral("\\S( {2,})\\S"));
    // The smallest indentation among the non-blank lines marks ordinary paragraphs; -1 means no
    // such line has been seen yet.
    qsizetype base = -1;
    for (const QString& line : entry.body) {
        if (!line.trimmed().isEmpty()) {
            base = base < 0 ? Indentation(line) : std::min(base, Indentation(line));
        }
    }

    QString roff = QStringLiteral(".TP\n") + RoffSynopsis(entry.synopsis) + u'\n';
    QStringList paragraph;
    QList<Term> terms;
    qsizetype termIndentation = -1;
    bool first = true;
    const auto endParagraph = [&] {
        if (paragraph.isEmpty()) return;
        // The first paragraph belongs directly under the tag. Later ones need .IP to keep the
        // entry's indentation.
        if (!first) roff += QStringLiteral(".IP\n");
        roff += RoffText(JoinLines(paragraph)) + u'\n';
        paragraph.clear();
        first = false;
    };
    const auto endTerms = [&] {
        if (terms.isEmpty()) return;
        roff += RoffTerms(terms);
        terms.clear();
        termIndentation = -1;
        first = false;
    };
    for (const QString& line : entry.body) {
        if (line.trimmed().isEmpty()) continue;
        const qsizetype indentation = Indentation(line);
        if (indentation == base) {
            endTerms();
            paragraph.append(line);
            continue;
        }
        // The search starts after the indentation, so leading spaces are not taken for the gap. In
        // "    json   schema.org" the gap runs from 8 to 11, giving the term "json" and the
        // description "schema.org".
        const QRegularExpressionMatch gap = kTermGap.match(line, indentation);
        // With a list open, a deeper line continues the last term even if it contains a gap
        // itself, and so does a line without a gap.
        if (!terms.isEmpty() && (indentation > termIndentation || !gap.hasMatch())) {
            terms.back().description.append(line);
        } else if (gap.hasMatch()) {
            endParagraph();
            termIndentation = indentation;
            terms.append({line.mid(indentation, gap.capturedStart(1) - indentation),
                          {line.mid(gap.capturedEnd(1))}});
        } else {
            paragraph.append(line);
        }
    }
    // At most one of the two is still open here, because starting a list ends the paragraph and a
    // line at the base ends the list.
    endParagraph();
    endTerms();
    return roff;
}

}  // namespace brodelia::manpage
