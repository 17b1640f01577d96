/*
 * Finds a recipe in the markup a page shows and returns it as a JSON object with schema.org
 * property names. A reader walks the tree in document order, taking the ingredients and the method
 * from blocks that a heading, a class or an id names, and short values such as calories and yield
 * from elements with a telling class. The first acceptable block for a part is kept, so the order
 * of the page decides. After the walk the title is picked from headings noted on the way, or else
 * from the page's head. Without ingredients there is no result.
 */
#include "shownrecipe.h"

#include <QJsonArray>
#include <QStringList>

#include "htmldocument.h"

namespace brodelia {

namespace {

// Bounds the recursion of both tree walks, so that stack use does not grow without limit on deeply
// nested markup; elements below this depth are not looked at.
constexpr int kMaxDepth = 256;

enum class RecipePart { Ingredients, Method };

// Words of the class or id names that recipe cards and sites give the two
// parts.
const QStringList kIngredientNames = {QStringLiteral("ingredient"), QStringLiteral("ingrédient"),
                                      QStringLiteral("zutat")};
const QStringList kMethodNames = {QStringLiteral("instruction"), QStringLiteral("direction"),
                                  QStringLiteral("method"),      QStringLiteral("preparation"),
                                  QStringLiteral("zubereitung"), QStringLiteral("bereiding")};

// Headings that name the two parts, in the languages of recipe sites.
const QStringList kIngredientHeadings = {
    QStringLiteral("ingredients"),  QStringLiteral("ingredient"),    QStringLiteral("zutaten"),
    QStringLiteral("ingrédients"),  QStringLiteral("ingredienti"),   QStringLiteral("ingredientes"),
    QStringLiteral("ingrediënten"), QStringLiteral("benodigdheden"), QStringLiteral("ingredienser"),
    QStringLiteral("składniki"),    QStringLiteral("材料")};
const QStringList kMethodHeadings = {
    QStringLiteral("instructions"),  QStringLiteral("method"),
    QStringLiteral("directions"),    QStringLiteral("preparation"),
    QStringLiteral("steps"),         QStringLiteral("zubereitung"),
    QStringLiteral("bereiding"),     QStringLiteral("bereidingswijze"),
    QStringLiteral("préparation"),   QStringLiteral("procedimento"),
    QStringLiteral("preparación"),   QStringLiteral("elaboración"),
    QStringLiteral("tillagning"),    QStringLiteral("fremgangsmåte"),
    QStringLiteral("przygotowanie"), QStringLiteral("作り方"),
    QStringLiteral("つくり方")};

// The element's class and id names, in lower case, for the words they hold.
QString ClassAndIdNames(const xmlNode* element) {
    // The space between keeps the end of the class and the start of the id from forming a word
    // that neither holds.
    return (Attribute(element, "class") + u' ' + Attribute(element, "id")).toLower();
}

// Parts of a page that hold no recipe: the site's navigation and frame.
bool IsFrame(const xmlNode* element) {
    for (const char* name : {"nav", "footer", "aside", "form", "script", "style", "noscript",
                             "template", "select", "button"}) {
        if (IsElement(element, name)) return true;
    }
    // These match anywhere in the names, so "navbar" and "submenu" count as well. The walk skips
    // such an element with all its children.
    const QString names = ClassAndIdNames(element);
    return names.contains(QLatin1String("menu")) || names.contains(QLatin1String("nav")) ||
           names.contains(QLatin1String("comment")) || names.contains(QLatin1String("related"));
}

bool IsHeading(const xmlNode* element) {
    for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6"}) {
        if (IsElement(element, name)) return true;
    }
    return false;
}

bool IsTitleLevel(const xmlNode* heading) {
    return IsElement(heading, "h1") || IsElement(heading, "h2") || IsElement(heading, "h3");
}

std::optional<RecipePart> PartNamedByClass(const xmlNode* element) {
    const QString names = ClassAndIdNames(element);
    const auto named = [&](const QStringList& words) {
        return std::any_of(words.begin(), words.end(),
                           [&](const QString& word) { return names.contains(word); });
    };
    const bool ingredients = named(kIngredientNames);
    const bool method = named(kMethodNames);
    // Neither word, or both: an element named "ingredients-and-directions" wraps the two parts, so
    // it names none and the walk goes on to its children.
    if (ingredients == method) return std::nullopt;
    return ingredients ? RecipePart::Ingredients : RecipePart::Method;
}

// A heading's words as the lists above hold them: in lower case, without the
// colon after them.
QString HeadingWords(const QString& heading) {
    QString words = heading.toLower().simplified();
    while (words.endsWith(u':') || words.endsWith(u'：')) words.chop(1);
    return words;
}

std::optional<RecipePart> PartNamedByHeading(const xmlNode* heading) {
    const QString text = HeadingWords(ShownText(heading));
    const auto starts = [&](const QStringList& words) {
        return std::any_of(words.begin(), words.end(), [&](const QString& word) {
            // The space after the word lets "Ingredients for the sauce" through but keeps
            // "Methodology" out.
            return text == word || text.startsWith(word + u' ');
        });
    };
    if (starts(kIngredientHeadings)) return RecipePart::Ingredients;
    if (starts(kMethodHeadings)) return RecipePart::Method;
    return std::nullopt;
}

// The values recipe cards show under a class of their own: the schema.org
// property each is, and whether it belongs in the nutrition.
struct ShownValue {
    const char* classWord;
    const char* property;
    bool nutrition;
};
// The words match as parts of a class name, so "calorie" also finds "calories". The last two rows
// fill the same property, and whichever is met first keeps it.
constexpr ShownValue kShownValues[] = {{"calorie", "calories", true},
                                       {"sodium", "sodiumContent", true},
                                       {"yield", "recipeYield", false},
                                       {"recipe-servings", "recipeYield", false}};
// A value is a short text: a longer one is a part of the page around it.
constexpr qsizetype kMaxValueLength = 80;

// Keeps a yield or calorie box that stands below a part's heading out of that part's lines. Unlike
// readValue(), it asks for no digit, so a box with only a label is left out too.
bool NamesAShownValue(const xmlNode* element) {
    const QString names = Attribute(element, "class").toLower();
    return std::any_of(std::begin(kShownValues), std::end(kShownValues), [&](const ShownValue& v) {
        return names.contains(QLatin1String(v.classWord));
    });
}

// The value without the label a card shows before it ("Calories: 242").
QString WithoutLabel(const QString& text) {
    // Only a colon among the first 24 characters ends a label: in "Calories: 242" it is at index
    // 8, which leaves "242".
    const qsizetype colon = text.indexOf(u':');
    return colon >= 0 && colon < 24 ? text.sliced(colon + 1).trimmed() : text;
}

QStringList LinesOf(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    }
    return lines;
}

// The lines of one part, and where it starts.
struct PartLines {
    // Empty until take() accepts a block; the reader tells a part still to be found from a filled
    // one by this.
    QStringList lines;
    int line = 0;
};

// Gathers one page's recipe. The members fill up during the walk and are not reset, so each page
// needs a new reader.
class ShownRecipeReader {
public:
    std::optional<ShownRecipe> read(const xmlNode* root);

private:
    void readElements(const xmlNode* node, int depth);
    void readValue(const xmlNode* element);
    void take(RecipePart part, QStringList lines, const xmlNode* where);
    void takeAfterHeading(RecipePart part, const xmlNode* heading);
    QString name(const xmlNode* root) const;

    PartLines m_ingredients;
    PartLines m_method;
    // Both objects are keyed by schema.org property; read() builds the recipe on m_values and
    // nests m_nutrition inside it.
    QJsonObject m_values;
    QJsonObject m_nutrition;
    // The page's first <h1>, else the last heading of the top three levels
    // before the ingredients: the recipe's title, on a page and on a card.
    const xmlNode* m_firstTitle = nullptr;
    // Both title pointers lead into the page's tree, which must stay alive until read() returns.
    const xmlNode* m_titleHeading = nullptr;
};

void ShownRecipeReader::take(RecipePart part, QStringList lines, const xmlNode* where) {
    PartLines& taken = part == RecipePart::Ingredients ? m_ingredients : m_method;
    // A part's own heading inside it is no line of it.
    const QStringList& headings =
        part == RecipePart::Ingredients ? kIngredientHeadings : kMethodHeadings;
    if (!lines.isEmpty() && headings.contains(HeadingWords(lines.first()))) lines.removeFirst();
    // A filled part is not replaced. Ingredients need two lines besides their heading, so
    // "Ingredients" and "flour" alone are refused and a later block can still fill the part; the
    // method needs one line.
    if (!taken.lines.isEmpty() || lines.size() < (part == RecipePart::Ingredients ? 2 : 1)) return;
    taken = {std::move(lines), LineOf(where)};
}

// The blocks after a heading, up to the next heading beside it; where the
// heading stands alone in an element of its own, the blocks after that.
void ShownRecipeReader::takeAfterHeading(RecipePart part, const xmlNode* heading) {
    QStringList lines;
    // Starts with the heading's own siblings and climbs to the parent only while no line was
    // found, which reaches the list in <div><h2>Ingredients</h2></div><ul>...</ul>.
    for (const xmlNode* from = heading; from && lines.isEmpty(); from = from->parent) {
        for (const xmlNode* next = from->next; next; next = next->next) {
            if (next->type != XML_ELEMENT_NODE) continue;
            if (IsHeading(next)) break;
            if (!IsFrame(next) && !NamesAShownValue(next)) lines += LinesOf(ShownText(next));
        }
        // An ancestor showing more than one line holds more than the heading, so the climb goes no
        // higher; otherwise it could gather unrelated blocks from further out in the page.
        if (from != heading && LinesOf(ShownText(from)).size() > 1) break;
    }
    take(part, std::move(lines), heading);
}

void ShownRecipeReader::readElements(const xmlNode* node, int depth) {
    if (depth > kMaxDepth) return;
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || IsFrame(node)) continue;
        if (IsHeading(node)) {
            const std::optional<RecipePart> part = PartNamedByHeading(node);
            if (part) {
                takeAfterHeading(*part, node);
            } else if (m_ingredients.lines.isEmpty() && IsTitleLevel(node)) {
                // Overwritten by each later heading until the ingredients are found, so the one
                // nearest before them remains. Headings that name a part do not get here.
                m_titleHeading = node;
            }
            if (!m_firstTitle && IsElement(node, "h1")) m_firstTitle = node;
            continue;
        }
        // Must come before the part check, because an element taken as a part is not entered and
        // its own class would otherwise go unread.
        readValue(node);
        if (const std::optional<RecipePart> part = PartNamedByClass(node)) {
            // A reference, so the second test below sees what take() stored. If take() refused the
            // lines, the walk enters the element, where an inner one may still hold the part.
            const PartLines& taken = *part == RecipePart::Ingredients ? m_ingredients : m_method;
            if (taken.lines.isEmpty()) {
                take(*part, LinesOf(ShownText(node)), node);
                if (!taken.lines.isEmpty()) continue;
            }
        }
        readElements(node->children, depth + 1);
    }
}

void ShownRecipeReader::readValue(const xmlNode* element) {
    const QString names = Attribute(element, "class").toLower();
    if (names.isEmpty()) return;
    for (const ShownValue& value : kShownValues) {
        QJsonObject& into = value.nutrition ? m_nutrition : m_values;
        const QString property = QString::fromLatin1(value.property);
        // The first value stored for a property stays, whatever later elements show.
        if (into.contains(property) || !names.contains(QLatin1String(value.classWord))) continue;
        const QString text = ShownText(element).simplified();
        const bool hasDigit =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        // An element that shows only "Calories" has no digit and leaves the property open for the
        // one holding the number; a long wrapper is passed over in the same way, and its children
        // are tried next.
        if (text.size() <= kMaxValueLength && hasDigit) into.insert(property, WithoutLabel(text));
    }
}

const xmlNode* FirstElement(const xmlNode* node, const char* name, int depth = 0) {
    if (depth > kMaxDepth) return nullptr;
    for (; node; node = node->next) {
        if (IsElement(node, name)) return node;
        if (const xmlNode* found = FirstElement(node->children, name, depth + 1)) return found;
    }
    return nullptr;
}

QString ShownRecipeReader::name(const xmlNode* root) const {
    // The <h1> goes first, as the other heading may be a mere section title. A heading that shows
    // no text is passed over.
    for (const xmlNode* heading : {m_firstTitle, m_titleHeading}) {
        const QString text = heading ? ShownText(heading).simplified() : QString();
        if (!text.isEmpty()) return text;
    }
    const xmlNode* head = FirstElement(root->children, "head");
    // Only direct children of the head are searched, and the first og:title found decides, even
    // with empty content.
    for (const xmlNode* meta = head ? head->children : nullptr; meta; meta = meta->next) {
        if (IsElement(meta, "meta") && Attribute(meta, "property") == QLatin1String("og:title")) {
            return Attribute(meta, "content").simplified();
        }
    }
    const xmlNode* title = FirstElement(root->children, "title");
    return title ? RawText(title).simplified() : QString();
}

std::optional<ShownRecipe> ShownRecipeReader::read(const xmlNode* root) {
    readElements(root, 0);
    // Ingredients are what makes a page count as a recipe; a missing method only leaves out
    // recipeInstructions.
    if (m_ingredients.lines.isEmpty()) return std::nullopt;
    QJsonObject recipe = m_values;
    recipe.insert(QStringLiteral("@type"), QStringLiteral("Recipe"));
    if (!m_nutrition.isEmpty()) recipe.insert(QStringLiteral("nutrition"), m_nutrition);
    recipe.insert(QStringLiteral("name"), name(root));
    recipe.insert(QStringLiteral("recipeIngredient"),
                  QJsonArray::fromStringList(m_ingredients.lines));
    if (!m_method.lines.isEmpty()) {
        recipe.insert(QStringLiteral("recipeInstructions"),
                      QJsonArray::fromStringList(m_method.lines));
    }
    return ShownRecipe{recipe, m_ingredients.line};
}

}  // namespace

std::optional<ShownRecipe> ShownRecipeOf(const xmlNode* root) {
    return ShownRecipeReader().read(root);
}

}  // namespace brodelia
