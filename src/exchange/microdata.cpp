/*
 * Turns the libxml2 subtree of a microdata item into a JSON object. Item and PropertyValue call
 * each other: CollectProperties walks the elements below an item and asks PropertyValue for each
 * itemprop's value, which for an itemscope is again an Item. One depth count runs through the
 * whole recursion. StrayRecipeProperties gathers values the same way for elements handed to it one
 * by one, so its add calls must come before addTo fills the recipe's gaps.
 */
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
    // Without a slash or hash both searches give -1, so the cut starts at 0 and a plain
    // "recipeYield" comes back whole.
    const qsizetype cut = std::max(url.lastIndexOf(u'/'), url.lastIndexOf(u'#'));
    return url.sliced(cut + 1).toString();
}

QStringList Tokens(const QString& text) {
    return text.simplified().split(u' ', Qt::SkipEmptyParts);
}

// A property's value where an attribute holds it, as microdata defines.
QString AttributeValue(const xmlNode* element) {
    // The test is for null, not for empty: an empty string that is not null still counts as the
    // value and ends the search.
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
        // The first matching element decides, even if its attribute gives null; PropertyValue then
        // falls back to the element's text.
        if (IsElement(element, name)) return Attribute(element, attribute);
    }
    return {};
}

QJsonObject Item(const xmlNode* element, int depth);

QJsonValue PropertyValue(const xmlNode* element, int depth) {
    // This comes before the attributes, so a nested item stays an object even where its element
    // also has a content or href attribute.
    if (HasAttribute(element, "itemscope")) return Item(element, depth + 1);
    const QString value = AttributeValue(element);
    return value.isNull() ? ShownText(element) : value.trimmed();
}

// The properties of the item under `node`: its descendants with itemprop,
// up to the items nested in it, which hold their own.
void CollectProperties(const xmlNode* node, QHash<QString, QJsonArray>& properties,
                       QStringList& order, int depth) {
    // Levels of plain elements and of nested items both count here; whatever lies deeper is left
    // out, which bounds the stack on deeply nested markup.
    if (depth > kMaxNesting) return;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        const QStringList names = Tokens(Attribute(child, "itemprop"));
        if (!names.isEmpty()) {
            // Read once for all names of the element: itemprop="name headline" puts the same value
            // under both.
            const QJsonValue value = PropertyValue(child, depth);
            for (const QString& url : names) {
                const QString name = LastPart(url);
                if (!properties.contains(name)) order.append(name);
                properties[name].append(value);
            }
        }
        // An element with itemprop but no itemscope is still descended into, so properties inside
        // it also go to this item.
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
        // One recipeIngredient gives a bare value, two give an array of both in page order.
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

// Climbs from the element through its ancestors, as a recipe that is last in its div is still
// followed if something comes after the div. Any sibling node counts, text included.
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
    // Undefined means not read yet, so an element with no wanted name costs no subtree walk.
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
        // The recipe's own value wins outright; stray values are never merged into it.
        if (recipe.contains(name)) continue;
        const QJsonArray& values = m_values[name];
        recipe.insert(name, values.size() == 1 ? values.first() : QJsonValue(values));
    }
}

}  // namespace brodelia
