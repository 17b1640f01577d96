#include "htmlpage.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "htmldocument.h"
#include "jsonformat.h"
#include "microdata.h"
#include "pagecharset.h"

namespace brodelia {

namespace {

const QString kNoRecipe = QStringLiteral("no schema.org Recipe in the page");
const QString kJsonLdType = QStringLiteral("application/ld+json");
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

// The script's JSON text, without the comment or CDATA markers old pages
// wrap it in.
QString ScriptJson(const xmlNode* script) {
    QString text = RawText(script).trimmed();
    for (const char* open : {"<!--", "//<![CDATA[", "<![CDATA["}) {
        const QLatin1String opening(open);
        if (text.startsWith(opening)) text = text.sliced(opening.size()).trimmed();
    }
    for (const char* close : {"-->", "//]]>", "]]>"}) {
        const QLatin1String closing(close);
        if (text.endsWith(closing)) text.chop(closing.size());
    }
    return text;
}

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
    void readElements(const xmlNode* node, int depth);
    void readJsonLd(const xmlNode* script);
    void addMicrodata(bool pageWhole);

    PageRecipes m_page;
    QList<MicrodataRecipe> m_microdata;
    // The JSON-LD recipes by name, at their place in the page's recipes.
    QHash<QString, qsizetype> m_jsonLdNames;
};

PageRecipes PageReader::read(const xmlNode* root, bool pageWhole) {
    readElements(root, 0);
    addMicrodata(pageWhole);
    return std::move(m_page);
}

void PageReader::readElements(const xmlNode* node, int depth) {
    if (depth > kMaxDepth) return;
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (IsElement(node, "script")) {
            const QString type = Attribute(node, "type").section(u';', 0, 0).trimmed();
            if (type.compare(kJsonLdType, Qt::CaseInsensitive) == 0) readJsonLd(node);
            continue;
        }
        if (IsRecipeItem(node)) m_microdata.append(MicrodataRecipeOf(node));
        readElements(node->children, depth + 1);
    }
}

void PageReader::readJsonLd(const xmlNode* script) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ScriptJson(script).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        if (!m_page.badBlock) m_page.badBlock = BadBlock{LineOf(script), error.errorString()};
        return;
    }
    const QJsonValue value =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    for (const QJsonObject& object : SchemaRecipes(value)) {
        const bool known = std::any_of(m_page.recipes.begin(), m_page.recipes.end(),
                                       [&](const FoundRecipe& r) { return r.object == object; });
        if (known) continue;
        m_jsonLdNames.insert(RecipeName(object), m_page.recipes.size());
        m_page.recipes.append({object, LineOf(script)});
    }
}

// The microdata recipes, only those whole. Pages often state their recipe both
// ways, and some give in JSON-LD no more than its name: a microdata recipe of a
// JSON-LD recipe's name adds to it the properties it lacks.
void PageReader::addMicrodata(bool pageWhole) {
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

}  // namespace

ImportOutcome ImportHtml(QByteArrayView bytes, const QString& charset) {
    const PageText text = DecodePage(bytes, charset);
    if (text.error) return ImportOutcome::failure(0, *text.error);
    const HtmlDocument page = HtmlDocument::fromUtf8(text.utf8);
    const xmlNode* root = page.root();
    const PageRecipes found = root ? PageReader().read(root, EndsWhole(text.utf8)) : PageRecipes();
    if (found.recipes.isEmpty()) {
        if (!found.badBlock) return ImportOutcome::failure(0, kNoRecipe);
        return ImportOutcome::failure(
            found.badBlock->line,
            kNoRecipe + QStringLiteral(" (the JSON-LD there is not valid JSON: %1)")
                            .arg(found.badBlock->what));
    }
    ImportOutcome outcome;
    outcome.encoding = text.charset;
    SchemaRecipeReader schema;
    const bool japanese = IsJapanesePage(root);
    for (const FoundRecipe& object : found.recipes) {
        ImportedRecipe recipe =
            schema.read(object.object, int(outcome.recipes.size()) + 1, japanese);
        recipe.line = object.line;
        outcome.recipes.append(std::move(recipe));
    }
    return outcome;
}

}  // namespace brodelia
