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
    // Parses UTF-8 text into a tree of what schema.org markup lives in: the
    // <html>, <head> and <body> elements, and whole, with all they hold, the
    // JSON-LD scripts and the elements with itemscope or itemprop. Everything
    // else is read and passed over, unbuilt: a large page's tree is mostly
    // the rest, and building and freeing it took most of the page's time.
    // The elements kept stand as they stand in the whole tree, save that the
    // elements left out are not around and beside them.
    static HtmlDocument markupOfUtf8(QByteArrayView utf8);

    // The root element (<html>), or null for an empty page.
    xmlNode* root() const;

private:
    HtmlDocument(QByteArrayView bytes, const char* encoding);
    explicit HtmlDocument(xmlDoc* doc);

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
