/*
 * Turns a page into a libxml2 tree owned by HtmlDocument, and reads attributes and text back out
 * of its nodes as QString. Two paths lead to a tree: htmlReadMemory builds all of it, while
 * MarkupFilter stands between the parser's events and libxml2's tree builder and passes on a part.
 * From a finished tree, RawText joins the text nodes as they stand, and ShownText has ShownLines
 * split them into lines. The nodes belong to the document, so they must not be used after it is
 * gone.
 */
#include "htmldocument.h"

#include <libxml/parserInternals.h>

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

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

// Collects UTF-8 bytes, not QString, so that RawText converts them once at the end.
void AppendRawText(const xmlNode* node, QByteArray& text) {
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            text += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            AppendRawText(child, text);
        }
    }
}

// Bounds the recursion of ShownLines::add; text in elements nested deeper below the starting
// element is left out.
constexpr int kMaxNesting = 64;

// libxml2 takes a length in an int; longer input is read up to INT_MAX bytes.
int ParserSize(QByteArrayView bytes) { return int(std::min<qsizetype>(bytes.size(), INT_MAX)); }

// The SAX events of libxml2's HTML parser passed on to its own tree builder
// only for the elements a tree of the page's schema.org markup keeps (see
// HtmlDocument::markupOfUtf8).
class MarkupFilter {
public:
    xmlDoc* parse(const char* bytes, int size, int options);

private:
    // Frame passes on an element's own start and end but not the text directly inside it; Whole
    // also passes on everything within.
    enum class Kept : char { No, Frame, Whole };

    // The callbacks are static because libxml2 hands them just its context; parse() stores the
    // filter in _private before parsing begins.
    static MarkupFilter& of(void* context) {
        return *static_cast<MarkupFilter*>(static_cast<htmlParserCtxtPtr>(context)->_private);
    }
    static Kept KeptAsItStarts(const xmlChar* name, const xmlChar** attributes);
    static void StartElement(void* context, const xmlChar* name, const xmlChar** attributes);
    static void EndElement(void* context, const xmlChar* name);
    static void Characters(void* context, const xmlChar* text, int size);
    static void CdataBlock(void* context, const xmlChar* text, int size);
    static void Comment(void* context, const xmlChar* text);

    htmlSAXHandler m_builder{};  // libxml2's own tree builder
    // Each start event pushes one entry and each end event pops one; m_wholeDepth equals the
    // number of Whole entries here.
    std::vector<Kept> m_open;    // the elements open, and how each is kept
    int m_wholeDepth = 0;        // how many open elements are kept whole
};

bool IsNamed(const xmlChar* name, const char* wanted) {
    return xmlStrcasecmp(name, XmlName(wanted)) == 0;
}

// The attributes come as name and value pairs closed by a null name, and the array itself is null
// where there are none. A bare attribute such as itemscope can have a null value, hence the check
// of a[1]. A script is judged by its type alone.
MarkupFilter::Kept MarkupFilter::KeptAsItStarts(const xmlChar* name, const xmlChar** attributes) {
    if (IsNamed(name, "html") || IsNamed(name, "head") || IsNamed(name, "body")) {
        return Kept::Frame;
    }
    const bool script = IsNamed(name, "script");
    for (const xmlChar** a = attributes; a && a[0]; a += 2) {
        if (!script && (IsNamed(a[0], "itemscope") || IsNamed(a[0], "itemprop"))) {
            return Kept::Whole;
        }
        if (script && IsNamed(a[0], "type") && a[1] &&
            xmlStrcasestr(a[1], XmlName("ld+json")) != nullptr) {
            return Kept::Whole;
        }
    }
    return Kept::No;
}

// Everything inside a Whole element is Whole too. For <div itemscope><p>x</p></div> the depth goes
// to 1 at the div and 2 at the p, so x is kept, and the two ends bring it back to 0.
void MarkupFilter::StartElement(void* context, const xmlChar* name, const xmlChar** attributes) {
    MarkupFilter& filter = of(context);
    const Kept kept = filter.m_wholeDepth > 0 ? Kept::Whole : KeptAsItStarts(name, attributes);
    filter.m_open.push_back(kept);
    if (kept == Kept::Whole) ++filter.m_wholeDepth;
    if (kept != Kept::No) filter.m_builder.startElement(context, name, attributes);
}

void MarkupFilter::EndElement(void* context, const xmlChar* name) {
    MarkupFilter& filter = of(context);
    if (filter.m_open.empty()) return;
    // The name is not compared: ends must come in the reverse order of starts, and the builder
    // gets an end exactly where it got the start.
    const Kept kept = filter.m_open.back();
    filter.m_open.pop_back();
    if (kept == Kept::Whole) --filter.m_wholeDepth;
    if (kept != Kept::No) filter.m_builder.endElement(context, name);
}

void MarkupFilter::Characters(void* context, const xmlChar* text, int size) {
    MarkupFilter& filter = of(context);
    if (filter.m_wholeDepth > 0) filter.m_builder.characters(context, text, size);
}

void MarkupFilter::CdataBlock(void* context, const xmlChar* text, int size) {
    MarkupFilter& filter = of(context);
    if (filter.m_wholeDepth > 0) filter.m_builder.cdataBlock(context, text, size);
}

void MarkupFilter::Comment(void* context, const xmlChar* text) {
    MarkupFilter& filter = of(context);
    if (filter.m_wholeDepth > 0) filter.m_builder.comment(context, text);
}

// A null context gives a null document, which root() reports as a null root.
xmlDoc* MarkupFilter::parse(const char* bytes, int size, int options) {
    htmlParserCtxtPtr context = htmlCreateMemoryParserCtxt(bytes, size);
    if (!context) return nullptr;
    htmlCtxtUseOptions(context, options);
    xmlSwitchEncoding(context, XML_CHAR_ENCODING_UTF8);
    // Copied after the options are applied, which may alter the handlers, and before the callbacks
    // replace them; copied later, the callbacks would call themselves.
    m_builder = *context->sax;
    context->sax->startElement = StartElement;
    context->sax->endElement = EndElement;
    context->sax->characters = Characters;
    // White space the parser calls ignorable goes the way of other text, so words in kept elements
    // stay apart.
    context->sax->ignorableWhitespace = Characters;
    context->sax->cdataBlock = CdataBlock;
    context->sax->comment = Comment;
    context->sax->processingInstruction = nullptr;
    context->_private = this;
    htmlParseDocument(context);
    xmlDoc* doc = context->myDoc;
    // Detached before the context is freed; the caller then owns the document.
    context->myDoc = nullptr;
    htmlFreeParserCtxt(context);
    return doc;
}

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

// "a<br>b<p>c</p>d" gives the lines a, b, c and d: the break ends a, the start of the block ends
// b, its end ends c, and d waits in m_line for text().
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

// A line with nothing but white space is dropped, so breaks that meet, as between </p> and <p>,
// leave no empty line.
void ShownLines::breakLine() {
    const QString line = Folded(m_line);
    if (!line.isEmpty()) m_lines.append(line);
    m_line.clear();
}

// Adds the line still open to a copy, leaving the collected state as it was.
QString ShownLines::text() const {
    QStringList lines = m_lines;
    const QString last = Folded(m_line);
    if (!last.isEmpty()) lines.append(last);
    return lines.join(u'\n');
}

}  // namespace

HtmlDocument::HtmlDocument(QByteArrayView bytes, const char* encoding) {
    m_doc.reset(htmlReadMemory(bytes.data(), ParserSize(bytes), nullptr, encoding, kParseOptions));
}

HtmlDocument HtmlDocument::fromUtf8(QByteArrayView utf8) { return HtmlDocument(utf8, "UTF-8"); }

HtmlDocument HtmlDocument::fromBytesAsLatin1(QByteArrayView bytes) {
    return HtmlDocument(bytes, "ISO-8859-1");
}

HtmlDocument::HtmlDocument(xmlDoc* doc) : m_doc(doc) {}

// The temporary filter lives until parse() returns, and the context that points to it is freed
// inside parse().
HtmlDocument HtmlDocument::markupOfUtf8(QByteArrayView utf8) {
    return HtmlDocument(MarkupFilter().parse(utf8.data(), ParserSize(utf8), kParseOptions));
}

xmlNode* HtmlDocument::root() const { return m_doc ? xmlDocGetRootElement(m_doc.get()) : nullptr; }

// libxml2 holds a value as a list of child nodes, joined here. An attribute without a value gives
// an empty string that is not null, which tells it from a missing one.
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

// Unlike the attribute lookups this comparison minds case, so `name` must be given in lower case.
bool IsElement(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, XmlName(name)) == 0;
}

// xmlGetLineNo gives -1 where it knows no line; that becomes 0.
int LineOf(const xmlNode* node) { return std::max(0, int(xmlGetLineNo(node))); }

QString RawText(const xmlNode* node) {
    QByteArray text;
    AppendRawText(node, text);
    return QString::fromUtf8(text);
}

// IsHidden is asked of descendants, not of `element` itself, so a script passed in directly would
// still give its text.
QString ShownText(const xmlNode* element) {
    ShownLines shown;
    shown.add(element, 0);
    return shown.text();
}

}  // namespace brodelia
