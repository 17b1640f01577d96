#include "htmldocument.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstring>

#include "recipetexts.h"

namespace brodelia {

namespace {

// Recovering from broken markup, quietly; no network, no entity loading
// outside the page, and the charset the caller gives wins over the page's
// <meta>.
constexpr int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                              HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED | HTML_PARSE_COMPACT |
                              HTML_PARSE_IGNORE_ENC;

const xmlChar* XmlName(const char* name) { return reinterpret_cast<const xmlChar*>(name); }

QString FromXml(const xmlChar* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

void AppendRawText(const xmlNode* node, QByteArray& text) {
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            text += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            AppendRawText(child, text);
        }
    }
}

constexpr int kMaxNesting = 64;

bool IsBlock(const xmlNode* element) {
    static const char* const kBlocks[] = {"p",  "div", "li",      "ol",    "ul",     "h1",
                                          "h2", "h3",  "h4",      "h5",    "h6",     "tr",
                                          "dt", "dd",  "section", "table", "article"};
    return std::any_of(std::begin(kBlocks), std::end(kBlocks),
                       [&](const char* name) { return IsElement(element, name); });
}

bool IsHidden(const xmlNode* element) {
    return IsElement(element, "script") || IsElement(element, "style") ||
           IsElement(element, "template") || IsElement(element, "noscript");
}

// HTML's white space: the ideographic space U+3000 is text, not layout.
bool IsHtmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// A run of HTML white space as one space, none at the ends.
QString Folded(const QString& text) { return FoldedRuns(text, IsHtmlSpace); }

// The text an element shows, as a browser lays it out: white space runs
// folded to one space, a line break at <br> and around block elements.
class ShownLines {
public:
    void add(const xmlNode* node, int depth);
    QString text() const;

private:
    void breakLine();
    QString m_line;
    QStringList m_lines;
};

void ShownLines::add(const xmlNode* node, int depth) {
    if (depth > kMaxNesting) return;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            m_line += QString::fromUtf8(reinterpret_cast<const char*>(child->content));
        } else if (child->type == XML_ELEMENT_NODE && !IsHidden(child)) {
            if (IsElement(child, "br")) {
                breakLine();
                continue;
            }
            const bool block = IsBlock(child);
            if (block) breakLine();
            add(child, depth + 1);
            if (block) breakLine();
        }
    }
}

void ShownLines::breakLine() {
    const QString line = Folded(m_line);
    if (!line.isEmpty()) m_lines.append(line);
    m_line.clear();
}

QString ShownLines::text() const {
    QStringList lines = m_lines;
    const QString last = Folded(m_line);
    if (!last.isEmpty()) lines.append(last);
    return lines.join(u'\n');
}

}  // namespace

HtmlDocument::HtmlDocument(QByteArrayView bytes, const char* encoding) {
    const int size = int(std::min<qsizetype>(bytes.size(), INT_MAX));
    m_doc.reset(htmlReadMemory(bytes.data(), size, nullptr, encoding, kParseOptions));
}

HtmlDocument HtmlDocument::fromUtf8(QByteArrayView utf8) { return HtmlDocument(utf8, "UTF-8"); }

HtmlDocument HtmlDocument::fromBytesAsLatin1(QByteArrayView bytes) {
    return HtmlDocument(bytes, "ISO-8859-1");
}

xmlNode* HtmlDocument::root() const { return m_doc ? xmlDocGetRootElement(m_doc.get()) : nullptr; }

QString Attribute(const xmlNode* element, const char* name) {
    for (const xmlAttr* a = element->properties; a; a = a->next) {
        if (xmlStrcasecmp(a->name, XmlName(name)) != 0) continue;
        QString value = QStringLiteral("");
        for (const xmlNode* part = a->children; part; part = part->next) {
            if (part->content) value += FromXml(part->content);
        }
        return value;
    }
    return {};
}

bool HasAttribute(const xmlNode* element, const char* name) {
    for (const xmlAttr* a = element->properties; a; a = a->next) {
        if (xmlStrcasecmp(a->name, XmlName(name)) == 0) return true;
    }
    return false;
}

bool IsElement(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, XmlName(name)) == 0;
}

int LineOf(const xmlNode* node) { return std::max(0, int(xmlGetLineNo(node))); }

QString RawText(const xmlNode* node) {
    QByteArray text;
    AppendRawText(node, text);
    return QString::fromUtf8(text);
}

QString ShownText(const xmlNode* element) {
    ShownLines shown;
    shown.add(element, 0);
    return shown.text();
}

}  // namespace brodelia
