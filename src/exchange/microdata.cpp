#include "microdata.h"

#include <QHash>
#include <QJsonArray>
#include <QStringList>

#include "htmldocument.h"

namespace brodelia {

namespace {

const QString kTypeKey = QStringLiteral("@type");
const QString kRecipeType = QStringLiteral("Recipe");
constexpr int kMaxNesting = 64;

// The last part of a schema.org URL: "http://schema.org/Recipe" → "Recipe".
QString LastPart(QStringView url) {
    const qsizetype cut = std::max(url.lastIndexOf(u'/'), url.lastIndexOf(u'#'));
    return url.sliced(cut + 1).toString();
}

QStringList Tokens(const QString& text) {
    return text.simplified().split(u' ', Qt::SkipEmptyParts);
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
QString Folded(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    bool space = false;
    for (QChar c : text) {
        if (IsHtmlSpace(c)) {
            space = !folded.isEmpty();
            continue;
        }
        if (space) folded += u' ';
        space = false;
        folded += c;
    }
    return folded;
}

// The text an element shows, as a browser lays it out: white space runs
// folded to one space, a line break at <br> and around block elements.
class ShownText {
public:
    void add(const xmlNode* node, int depth);
    QString text() const;

private:
    void breakLine();
    QString m_line;
    QStringList m_lines;
};

void ShownText::add(const xmlNode* node, int depth) {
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

void ShownText::breakLine() {
    const QString line = Folded(m_line);
    if (!line.isEmpty()) m_lines.append(line);
    m_line.clear();
}

QString ShownText::text() const {
    QStringList lines = m_lines;
    const QString last = Folded(m_line);
    if (!last.isEmpty()) lines.append(last);
    return lines.join(u'\n');
}

QString TextValue(const xmlNode* element) {
    ShownText shown;
    shown.add(element, 0);
    return shown.text();
}

// A property's value where an attribute holds it, as microdata defines.
QString AttributeValue(const xmlNode* element) {
    const QString content = Attribute(element, "content");
    if (!content.isNull()) return content;
    static const struct {
        const char* element;
        const char* attribute;
    } kValueAttributes[] = {{"a", "href"},       {"area", "href"},  {"link", "href"},
                            {"img", "src"},      {"audio", "src"},  {"video", "src"},
                            {"source", "src"},   {"iframe", "src"}, {"embed", "src"},
                            {"object", "data"},  {"data", "value"}, {"meter", "value"},
                            {"time", "datetime"}};
    for (const auto& [name, attribute] : kValueAttributes) {
        if (IsElement(element, name)) return Attribute(element, attribute);
    }
    return {};
}

QJsonObject Item(const xmlNode* element, int depth);

QJsonValue PropertyValue(const xmlNode* element, int depth) {
    if (HasAttribute(element, "itemscope")) return Item(element, depth + 1);
    const QString value = AttributeValue(element);
    return value.isNull() ? TextValue(element) : value.trimmed();
}

// The properties of the item under `node`: its descendants with itemprop,
// up to the items nested in it, which hold their own.
void CollectProperties(const xmlNode* node, QHash<QString, QJsonArray>& properties,
                       QStringList& order, int depth) {
    if (depth > kMaxNesting) return;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        const QStringList names = Tokens(Attribute(child, "itemprop"));
        if (!names.isEmpty()) {
            const QJsonValue value = PropertyValue(child, depth);
            for (const QString& url : names) {
                const QString name = LastPart(url);
                if (!properties.contains(name)) order.append(name);
                properties[name].append(value);
            }
        }
        if (!HasAttribute(child, "itemscope"))
            CollectProperties(child, properties, order, depth + 1);
    }
}

QJsonObject Item(const xmlNode* element, int depth) {
    QJsonObject item;
    if (depth > kMaxNesting) return item;
    const QStringList types = Tokens(Attribute(element, "itemtype"));
    if (!types.isEmpty()) item.insert(kTypeKey, LastPart(types.first()));
    QHash<QString, QJsonArray> properties;
    QStringList order;
    CollectProperties(element, properties, order, depth);
    for (const QString& name : order) {
        const QJsonArray& values = properties[name];
        item.insert(name, values.size() == 1 ? values.first() : QJsonValue(values));
    }
    return item;
}

// The Recipe properties a stray one may be: what the recipe is made of and how.
bool IsStrayRecipeProperty(const QString& name) {
    static const QStringList kNames = {QStringLiteral("recipeIngredient"),
                                       QStringLiteral("ingredients"),
                                       QStringLiteral("recipeInstructions"),
                                       QStringLiteral("recipeYield"), QStringLiteral("nutrition")};
    return kNames.contains(name);
}

bool IsFollowed(const xmlNode* element) {
    for (const xmlNode* node = element; node; node = node->parent) {
        if (node->next) return true;
    }
    return false;
}

}  // namespace

bool IsRecipeItem(const xmlNode* element) {
    if (!HasAttribute(element, "itemscope")) return false;
    const QStringList types = Tokens(Attribute(element, "itemtype"));
    return std::any_of(types.begin(), types.end(),
                       [](const QString& type) { return LastPart(type) == kRecipeType; });
}

MicrodataRecipe MicrodataRecipeOf(const xmlNode* element) {
    return {Item(element, 0), LineOf(element), IsFollowed(element)};
}

void StrayRecipeProperties::add(const xmlNode* element) {
    QJsonValue value(QJsonValue::Undefined);
    for (const QString& url : Tokens(Attribute(element, "itemprop"))) {
        const QString name = LastPart(url);
        if (!IsStrayRecipeProperty(name)) continue;
        if (value.isUndefined()) value = PropertyValue(element, 0);
        if (!m_values.contains(name)) m_order.append(name);
        m_values[name].append(value);
    }
}

void StrayRecipeProperties::addTo(QJsonObject& recipe) const {
    for (const QString& name : m_order) {
        if (recipe.contains(name)) continue;
        const QJsonArray& values = m_values[name];
        recipe.insert(name, values.size() == 1 ? values.first() : QJsonValue(values));
    }
}

}  // namespace brodelia
