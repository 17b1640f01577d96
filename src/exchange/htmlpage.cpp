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
        if (text.startsWith(QLatin1String(open))) text = text.sliced(qstrlen(open)).trimmed();
    }
    for (const char* close : {"-->", "//]]>", "]]>"}) {
        if (text.endsWith(QLatin1String(close))) text.chop(qstrlen(close));
    }
    return text;
}

QString RecipeName(const QJsonObject& recipe) {
    return recipe.value(QStringLiteral("name")).toString().simplified();
}

class PageReader {
public:
    void read(const xmlNode* node, int depth);
    void addMicrodata(bool pageWhole);

    QList<FoundRecipe> recipes;
    std::optional<BadBlock> badBlock;

private:
    void readJsonLd(const xmlNode* script);
    QList<MicrodataRecipe> m_microdata;
    // The JSON-LD recipes by name, at their place in `recipes`.
    QHash<QString, qsizetype> m_jsonLdNames;
};

void PageReader::read(const xmlNode* node, int depth) {
    if (depth > 256) return;
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (IsElement(node, "script")) {
            const QString type = Attribute(node, "type").section(u';', 0, 0).trimmed();
            if (type.compare(kJsonLdType, Qt::CaseInsensitive) == 0) readJsonLd(node);
            continue;
        }
        if (IsRecipeItem(node)) m_microdata.append(MicrodataRecipeOf(node));
        read(node->children, depth + 1);
    }
}

void PageReader::readJsonLd(const xmlNode* script) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ScriptJson(script).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        if (!badBlock) badBlock = BadBlock{LineOf(script), error.errorString()};
        return;
    }
    const QJsonValue value =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    for (const QJsonObject& object : SchemaRecipes(value)) {
        const bool known = std::any_of(recipes.begin(), recipes.end(),
                                       [&](const FoundRecipe& r) { return r.object == object; });
        if (known) continue;
        m_jsonLdNames.insert(RecipeName(object), recipes.size());
        recipes.append({object, LineOf(script)});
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
            recipes.append({std::move(item.object), item.line});
            continue;
        }
        QJsonObject& object = recipes[*same].object;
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
    PageReader reader;
    if (root) {
        reader.read(root, 0);
        reader.addMicrodata(EndsWhole(text.utf8));
    }
    if (reader.recipes.isEmpty()) {
        if (!reader.badBlock) return ImportOutcome::failure(0, kNoRecipe);
        return ImportOutcome::failure(
            reader.badBlock->line,
            kNoRecipe + QStringLiteral(" (the JSON-LD there is not valid JSON: %1)")
                            .arg(reader.badBlock->what));
    }
    ImportOutcome outcome;
    outcome.encoding = text.charset;
    SchemaRecipeReader schema;
    const bool japanese = IsJapanesePage(root);
    for (const FoundRecipe& found : reader.recipes) {
        ImportedRecipe recipe =
            schema.read(found.object, int(outcome.recipes.size()) + 1, japanese);
        recipe.line = found.line;
        outcome.recipes.append(std::move(recipe));
    }
    return outcome;
}

}  // namespace brodelia
