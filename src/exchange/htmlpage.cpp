#include "htmlpage.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include "htmldocument.h"
#include "jsonformat.h"
#include "jsonldscript.h"
#include "microdata.h"
#include "pagecharset.h"
#include "shownrecipe.h"

namespace brodelia {

namespace {

const ImportMessage kNoRecipe{QStringLiteral("no schema.org Recipe in the page"),
                              QStringLiteral("ページに schema.org の Recipe がありません")};
const QString kJsonLdType = QStringLiteral("application/ld+json");
const ImportMessage kReadFromWhatThePageShows = {
    QStringLiteral("the page gives no schema.org Recipe: read from its headings and lists; "
                   "check the fields"),
    QStringLiteral("ページにレシピのデータ（schema.org）がないため、見出しとリストから読みました。"
                   "内容を確かめてください")};
const ImportMessage kIngredientsFromWhatThePageShows = {
    QStringLiteral("the page's schema.org Recipe lists at most one ingredient: the ingredients "
                   "are read from the page's list; check them"),
    QStringLiteral("ページのレシピのデータ（schema.org）には材料が1つしかないため、材料はページの"
                   "リストから読みました。確かめてください")};
// A shown ingredient list that has this many lines more than the schema.org
// recipe's is the page's real list.
constexpr qsizetype kShownListLead = 2;
const QString kIngredientKey = QStringLiteral("recipeIngredient");
const QString kInstructionsKey = QStringLiteral("recipeInstructions");
// The end of a page that is not cut; where a page lacks it, a microdata
// recipe that nothing follows may be cut inside.
const QByteArray kPageEnd("</html");
constexpr qsizetype kPageEndScan = 64 * 1024;
// libxml2 nests elements no deeper than this.
constexpr int kMaxDepth = 256;

// One recipe object found in the page, and where.
struct FoundRecipe {
    QJsonObject object;
    int line = 0;
};

// A JSON-LD block that is not valid JSON, for the message where the page
// gives no recipe.
struct BadBlock {
    int line = 0;
    QString what;
};

QString RecipeName(const QJsonObject& recipe) {
    return recipe.value(QStringLiteral("name")).toString().simplified();
}

// What a page holds: its recipe objects in the order they come, and the first
// JSON-LD block that could not be read.
struct PageRecipes {
    QList<FoundRecipe> recipes;
    std::optional<BadBlock> badBlock;
};

class PageReader {
public:
    PageRecipes read(const xmlNode* root, bool pageWhole);

private:
    void readElements(const xmlNode* node, int depth, bool inItem);
    void readJsonLd(const xmlNode* script);
    void addJsonLd(const QJsonObject& object, int line);
    void addMicrodata(bool pageWhole);

    PageRecipes m_page;
    QList<MicrodataRecipe> m_microdata;
    StrayRecipeProperties m_strayProperties;
    // The JSON-LD recipes by name, at their place in the page's recipes.
    QHash<QString, qsizetype> m_jsonLdNames;
};

PageRecipes PageReader::read(const xmlNode* root, bool pageWhole) {
    readElements(root, 0, false);
    addMicrodata(pageWhole);
    return std::move(m_page);
}

void PageReader::readElements(const xmlNode* node, int depth, bool inItem) {
    if (depth > kMaxDepth) return;
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (IsElement(node, "script")) {
            const QString type = Attribute(node, "type").section(u';', 0, 0).trimmed();
            if (type.compare(kJsonLdType, Qt::CaseInsensitive) == 0) readJsonLd(node);
            continue;
        }
        if (IsRecipeItem(node)) m_microdata.append(MicrodataRecipeOf(node));
        if (!inItem && HasAttribute(node, "itemprop")) m_strayProperties.add(node);
        readElements(node->children, depth + 1, inItem || HasAttribute(node, "itemscope"));
    }
}

void PageReader::readJsonLd(const xmlNode* script) {
    const JsonLdScript json = ReadJsonLdScript(RawText(script));
    if (json.error && !m_page.badBlock) m_page.badBlock = BadBlock{LineOf(script), *json.error};
    for (const QJsonValue& value : json.values) {
        for (const QJsonObject& object : SchemaRecipes(value)) addJsonLd(object, LineOf(script));
    }
}

void PageReader::addJsonLd(const QJsonObject& object, int line) {
    const bool known = std::any_of(m_page.recipes.begin(), m_page.recipes.end(),
                                   [&](const FoundRecipe& r) { return r.object == object; });
    if (known) return;
    m_jsonLdNames.insert(RecipeName(object), m_page.recipes.size());
    m_page.recipes.append({object, line});
}

// The microdata recipes, only those whole. Pages often state their recipe both
// ways, and some give in JSON-LD no more than its name: a microdata recipe of a
// JSON-LD recipe's name adds to it the properties it lacks.
void PageReader::addMicrodata(bool pageWhole) {
    if (m_microdata.size() == 1) m_strayProperties.addTo(m_microdata.first().object);
    for (MicrodataRecipe& item : m_microdata) {
        if (!pageWhole && !item.followed) continue;
        const auto same = m_jsonLdNames.constFind(RecipeName(item.object));
        if (same == m_jsonLdNames.cend()) {
            m_page.recipes.append({std::move(item.object), item.line});
            continue;
        }
        QJsonObject& object = m_page.recipes[*same].object;
        for (auto it = item.object.begin(); it != item.object.end(); ++it) {
            if (!object.contains(it.key())) object.insert(it.key(), it.value());
        }
    }
}

bool IsJapanesePage(const xmlNode* root) {
    return Attribute(root, "lang").trimmed().startsWith(QStringLiteral("ja"), Qt::CaseInsensitive);
}

bool EndsWhole(QByteArrayView utf8) {
    const QByteArrayView end = utf8.last(std::min(utf8.size(), kPageEndScan));
    return end.toByteArray().toLower().contains(kPageEnd);
}

qsizetype IngredientCount(const QJsonObject& recipe) {
    const QJsonValue ingredients = recipe.value(kIngredientKey);
    if (ingredients.isArray()) return ingredients.toArray().size();
    return ingredients.toString().trimmed().isEmpty() ? 0 : 1;
}

// Whether what the page shows may stand in for its markup: where the markup
// gives no recipe, or one recipe of at most one ingredient ("recipeIngredient":
// "Chicken").
bool MayTakeWhatThePageShows(const PageRecipes& found) {
    return found.recipes.isEmpty() ||
           (found.recipes.size() == 1 && IngredientCount(found.recipes.first().object) <= 1);
}

// What the page's whole tree shows, where it may stand in: a recipe, or the
// list of many ingredients beside the markup's one; the note for the recipe so
// read.
std::optional<ImportMessage> TakeWhatThePageShows(PageRecipes& found, const xmlNode* page) {
    const std::optional<ShownRecipe> shown = page ? ShownRecipeOf(page) : std::nullopt;
    if (!shown) return std::nullopt;
    if (found.recipes.isEmpty()) {
        if (!shown->object.contains(kInstructionsKey)) return std::nullopt;
        found.recipes.append({shown->object, shown->line});
        return kReadFromWhatThePageShows;
    }
    QJsonObject& recipe = found.recipes.first().object;
    if (IngredientCount(shown->object) < IngredientCount(recipe) + kShownListLead) {
        return std::nullopt;
    }
    recipe.insert(kIngredientKey, shown->object.value(kIngredientKey));
    if (!recipe.contains(kInstructionsKey)) {
        recipe.insert(kInstructionsKey, shown->object.value(kInstructionsKey));
    }
    return kIngredientsFromWhatThePageShows;
}

}  // namespace

ImportOutcome ImportHtml(QByteArrayView bytes, const QString& charset) {
    const PageText text = DecodePage(bytes, charset);
    if (text.error) return ImportOutcome::failure(0, *text.error);
    // A whole page's markup is read from a tree of its markup alone; a cut
    // page's from its whole tree, where what follows a microdata recipe tells
    // whether the recipe is whole.
    const bool whole = EndsWhole(text.utf8);
    const HtmlDocument markup =
        whole ? HtmlDocument::markupOfUtf8(text.utf8) : HtmlDocument::fromUtf8(text.utf8);
    const xmlNode* root = markup.root();
    PageRecipes found = root ? PageReader().read(root, whole) : PageRecipes();
    std::optional<ImportMessage> shown;
    if (MayTakeWhatThePageShows(found)) {
        // The whole tree is built for what the page shows only here; a cut
        // page's tree is whole already.
        std::optional<HtmlDocument> wholePage;
        if (whole) wholePage = HtmlDocument::fromUtf8(text.utf8);
        shown = TakeWhatThePageShows(found, whole ? wholePage->root() : root);
    }
    if (found.recipes.isEmpty()) {
        if (!found.badBlock) return ImportOutcome::failure(0, kNoRecipe);
        return ImportOutcome::failure(
            found.badBlock->line,
            {kNoRecipe.english + QStringLiteral(" (the JSON-LD there is not valid JSON: %1)")
                                     .arg(found.badBlock->what),
             kNoRecipe.japanese +
                 QStringLiteral("（そこの JSON-LD が JSON として正しくありません: %1）")
                     .arg(found.badBlock->what)});
    }
    ImportOutcome outcome;
    outcome.encoding = text.charset;
    SchemaRecipeReader schema;
    const bool japanese = root && IsJapanesePage(root);
    for (const FoundRecipe& object : found.recipes) {
        ImportedRecipe recipe =
            schema.read(object.object, int(outcome.recipes.size()) + 1, japanese);
        recipe.line = object.line;
        if (shown) recipe.notes.append(*shown);
        outcome.recipes.append(std::move(recipe));
    }
    return outcome;
}

}  // namespace brodelia
