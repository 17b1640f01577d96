/*
 * Stores recipes from an import in a RecipeStore and reports what became of each. append hands
 * them one by one to appendOne, which either skips a recipe or takes the next position, stores the
 * fields and gathers warnings, with checkField comparing a value against the field's limits.
 * WithUnreadable then merges the recipes that failed to parse into those verdicts. AppendRecords
 * is a separate path that copies records between stores with no checks or verdicts. Both paths
 * take a position by raising recipeCount.
 */
#include "collectionappender.h"

#include <algorithm>

#include "cp932fitting.h"
#include "recipetexts.h"

namespace brodelia {

namespace {

// The stray control characters of a text, each once, as "U+0000, U+001B".
QString StrayControls(QStringView text) {
    QList<char16_t> found;
    for (QChar c : text) {
        if (IsStrayControl(c) && !found.contains(c.unicode())) found.append(c.unicode());
    }
    QStringList named;
    for (char16_t unit : found) {
        named.append(QStringLiteral("U+%1").arg(int(unit), 4, 16, QLatin1Char('0')).toUpper());
    }
    return named.join(QStringLiteral(", "));
}

// The text a field of an imported recipe is stored with: from outside, each
// stray control character becomes a space; this program's own stored texts
// are taken as they are, so an export and an import give the file back.
QString StoredText(const ImportedRecipe& recipe, RecipeField field) {
    QString text = recipe[field].value_or(QString());
    if (recipe.exact[static_cast<int>(field)]) return text;
    for (QChar& c : text) {
        if (IsStrayControl(c)) c = u' ';
    }
    return text;
}

}  // namespace

QList<AppendVerdict> CollectionAppender::append(RecipeStore& store,
                                                const QList<ImportedRecipe>& recipes) {
    QList<AppendVerdict> verdicts;
    verdicts.reserve(recipes.size());
    for (const ImportedRecipe& recipe : recipes) verdicts.append(appendOne(store, recipe));
    return verdicts;
}

AppendVerdict CollectionAppender::appendOne(RecipeStore& store, const ImportedRecipe& recipe) {
    AppendVerdict verdict;
    verdict.ordinal = recipe.ordinal;
    verdict.line = recipe.line;
    verdict.name = ShortFieldText(StoredText(recipe, RecipeField::Name));
    // Both refusals return before recipeCount is raised, so a skipped recipe uses no position and
    // its verdict keeps position 0.
    if (verdict.name.isEmpty()) {
        verdict.skipped = {QStringLiteral("no name"), QStringLiteral("料理名がありません")};
        return verdict;
    }
    if (store.recipeCount >= kTablePositions) {
        verdict.skipped = {
            QStringLiteral("the collection is full (%1 recipes)").arg(kTablePositions),
            QStringLiteral("レシピ集がいっぱいです（%1品）").arg(kTablePositions)};
        return verdict;
    }
    // Positions count from 1, so the raised count is the new record's position: with 41 recipes
    // stored, the next goes to 42.
    const int position = ++store.recipeCount;
    for (RecipeField field : kAllFields) {
        // Other fields the import did not give are stored as empty text; a missing Reserved is not
        // written at all.
        if (!recipe[field] && field == RecipeField::Reserved) continue;
        const QString value = StoredText(recipe, field);
        store.table.storeField(position, field, value);
        if (recipe.exact[static_cast<int>(field)]) continue;
        // The raw text is searched here, since the control characters are already spaces in value.
        if (const QString controls = StrayControls(recipe[field].value_or(QString()));
            !controls.isEmpty()) {
            verdict.warnings.append({QStringLiteral("%1: control characters became spaces: %2")
                                         .arg(FieldName(field), controls),
                                     QStringLiteral("%1: 制御文字は空白になります: %2")
                                         .arg(FieldCaption(field), controls)});
        }
        checkField(field, value, verdict.warnings);
    }
    verdict.position = position;
    verdict.notes = recipe.notes;
    return verdict;
}

void CollectionAppender::checkField(RecipeField field, const QString& text,
                                    QList<ImportMessage>& warnings) {
    const QStringView kept = WithoutTrailingSpaces(text);
    const QByteArray bytes = m_codec.encode(kept);
    // The text's own question marks are allowed for: "A?♥" encodes with two "?" against one in the
    // text, so one character was lost.
    if (bytes.contains('?') && bytes.count('?') > kept.count(u'?')) {
        const QString characters = UnholdableCharacters(kept, m_codec);
        warnings.append(
            {QStringLiteral("%1: characters that code page 932 cannot hold became \"?\": %2")
                 .arg(FieldName(field), characters),
             QStringLiteral("%1: シフトJISにない文字は「?」になります: %2")
                 .arg(FieldCaption(field), characters)});
    }
    const int width = FieldWidth(field);
    // At most one of the two cuts is reported. With a width of 20, 21 letters exceed the
    // characters, while 15 kanji fit as characters but take 30 bytes.
    if (kept.size() > width) {
        warnings.append(
            {QStringLiteral("%1 cut to its %2 characters").arg(FieldName(field)).arg(width),
             QStringLiteral("%1は%2文字までで切れます").arg(FieldCaption(field)).arg(width)});
    } else if (bytes.size() > width) {
        warnings.append({QStringLiteral("%1 cut to the %2 bytes the file keeps of it")
                             .arg(FieldName(field))
                             .arg(width),
                         QStringLiteral("%1はファイルに入る%2バイトまでで切れます")
                             .arg(FieldCaption(field))
                             .arg(width)});
    }
}

int AppendRecords(RecipeStore& store, const RecipeStore& from) {
    int appended = 0;
    // from must be a different store: its count is read on each pass, and appending a store to
    // itself would raise that count until the table is full.
    for (int k = 1; k <= from.recipeCount && store.recipeCount < kTablePositions; ++k) {
        const int position = ++store.recipeCount;
        for (RecipeField field : kAllFields) {
            store.table.storeField(position, field, from.table.fieldView(k, field));
        }
        ++appended;
    }
    return appended;
}

// The recipes of the file that could not be read, as skipped ones among the
// others, in the file's order.
QList<AppendVerdict> WithUnreadable(QList<AppendVerdict> verdicts,
                                    const QList<ImportError>& unreadable) {
    for (const ImportError& error : unreadable) {
        AppendVerdict verdict;
        verdict.ordinal = error.recipe;
        verdict.line = error.line;
        verdict.skipped = {QStringLiteral("cannot be read: ") + error.what.english,
                           QStringLiteral("読めません: ") + error.what.japanese};
        verdicts.append(std::move(verdict));
    }
    std::stable_sort(verdicts.begin(), verdicts.end(),
                     [](const AppendVerdict& a, const AppendVerdict& b) {
                         return a.line != b.line ? a.line < b.line : a.ordinal < b.ordinal;
                     });
    return verdicts;
}

}  // namespace brodelia
