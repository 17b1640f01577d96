#include "markuptext.h"

#include <QByteArray>
#include <QSet>

#include "htmldocument.h"

namespace brodelia {

namespace {

constexpr int kReadings = 2;

bool IsBlock(const xmlNode* node) {
    static const QSet<QByteArray> blocks = {
        "p",  "div", "li", "ul",    "ol",      "h1",      "h2",         "h3", "h4",
        "h5", "h6",  "tr", "table", "section", "article", "blockquote", "dd", "dt",
    };
    return blocks.contains(QByteArray(reinterpret_cast<const char*>(node->name)));
}

void EndLine(QString& out) {
    if (!out.isEmpty() && !out.endsWith(u'\n')) out += u'\n';
}

void AppendText(const xmlNode* node, QString& out) {
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(node->content));
            // The white space between two blocks is no line of its own.
            if (text.trimmed().isEmpty() && (out.isEmpty() || out.endsWith(u'\n'))) continue;
            out += text;
        } else if (node->type == XML_ELEMENT_NODE) {
            if (IsElement(node, "br")) {
                out += u'\n';
                continue;
            }
            if (IsElement(node, "script") || IsElement(node, "style")) continue;
            const bool block = IsBlock(node);
            if (block) EndLine(out);
            AppendText(node->children, out);
            if (block) EndLine(out);
        }
    }
}

QString ReadOnce(QStringView text) {
    // The text as the body of a page of its own, so that a text that starts
    // like a page's head is still read as text.
    const QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" +
                            text.toUtf8() + "</body></html>";
    const HtmlDocument document = HtmlDocument::fromUtf8(page);
    if (!document.root()) return text.toString();
    QString out;
    AppendText(document.root(), out);
    while (out.endsWith(u'\n')) out.chop(1);
    return out;
}

// Whether a text has what a reading would change: a tag or a character reference.
bool HoldsMarkup(QStringView text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar next = text[i + 1];
        if (text[i] == u'<' && (next.isLetter() || next == u'/' || next == u'!')) return true;
        if (text[i] == u'&' && (next.isLetterOrNumber() || next == u'#') &&
            text.indexOf(u';', i) > i) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString PlainTextOfMarkup(QStringView text) {
    QString plain = text.toString();
    for (int reading = 0; reading < kReadings && HoldsMarkup(plain); ++reading) {
        plain = ReadOnce(plain);
    }
    return plain;
}

}  // namespace brodelia
