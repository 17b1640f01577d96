#pragma once

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <QByteArrayView>
#include <QString>
#include <memory>

namespace brodelia {

// A web page parsed by libxml2's HTML parser, which reads broken and cut
// markup as browsers do: unclosed elements are closed, stray end tags dropped.
// The parser never loads anything from the network or from outside files.
class HtmlDocument {
public:
    // Parses UTF-8 text.
    static HtmlDocument fromUtf8(QByteArrayView utf8);
    // Parses bytes as Latin-1, one character per byte, whatever the page
    // declares: enough to read its ASCII markup before its charset is known.
    static HtmlDocument fromBytesAsLatin1(QByteArrayView bytes);

    // The root element (<html>), or null for an empty page.
    xmlNode* root() const;

private:
    HtmlDocument(QByteArrayView bytes, const char* encoding);

    struct Free {
        void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
    };
    std::unique_ptr<xmlDoc, Free> m_doc;
};

// The element's attribute, or a null string where it has none.
QString Attribute(const xmlNode* element, const char* name);
bool HasAttribute(const xmlNode* element, const char* name);
// The element's name in lower case ASCII, as the HTML parser gives it.
bool IsElement(const xmlNode* node, const char* name);
// The line the element starts on in the page.
int LineOf(const xmlNode* node);
// The text of all text nodes under the node, as they are.
QString RawText(const xmlNode* node);
// The text the element shows, as a browser lays it out: white space runs
// folded to one space, a line break at <br> and around block elements, the
// text of scripts, styles and templates left out.
QString ShownText(const xmlNode* element);

}  // namespace brodelia
