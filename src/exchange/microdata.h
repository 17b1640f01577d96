#pragma once

#include <libxml/tree.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace brodelia {

// A schema.org Recipe given as microdata (an element with itemscope and an
// itemtype ending in "/Recipe"), in the shape its JSON-LD would have, so one
// reader reads both: "@type" from the itemtype's last part, and each itemprop
// under its name with its value (an item of its own, a nested itemscope such
// as a HowToStep or the NutritionInformation; else the content attribute where
// present; else the URL or value attribute of elements that carry one; else
// the element's text, its lines kept), an array where the item gives the
// property more than once.
struct MicrodataRecipe {
    QJsonObject object;
    int line = 0;  // the line its element starts on
    // Something of the page follows its element: a page cut inside the
    // recipe's markup gives a recipe that is not whole.
    bool followed = false;
};

// The element is a Recipe item.
bool IsRecipeItem(const xmlNode* element);
// The Recipe item of such an element.
MicrodataRecipe MicrodataRecipeOf(const xmlNode* element);

// The recipe properties the page gives outside every item. A stray end tag
// can close a recipe's element before its ingredients, in a browser too, and
// leave them in no item; where the page holds one recipe item, they are its own.
class StrayRecipeProperties {
public:
    // An element with itemprop that no itemscope holds.
    void add(const xmlNode* element);
    // The properties the recipe lacks, added to it.
    void addTo(QJsonObject& recipe) const;

private:
    QHash<QString, QJsonArray> m_values;
    QStringList m_order;
};

}  // namespace brodelia
