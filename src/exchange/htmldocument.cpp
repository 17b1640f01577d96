#include "htmldocument.h"

#include <algorithm>
#include <climits>
#include <cstring>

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

}  // namespace brodelia
