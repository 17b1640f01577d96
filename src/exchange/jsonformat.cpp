#include "jsonformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "common/cp932codec.h"
#include "common/leadingnumber.h"
#include "exactrecord.h"
#include "recipetexts.h"
#include "store/fixedtext.h"

namespace brodelia {

namespace {

// The schema.org names the export writes and the import reads.
const QString kContextKey = QStringLiteral("@context");
const QString kSchemaOrg = QStringLiteral("https://schema.org");
const QString kTypeKey = QStringLiteral("@type");
const QString kRecipeType = QStringLiteral("Recipe");
const QString kNameKey = QStringLiteral("name");
const QString kCategoryKey = QStringLiteral("recipeCategory");
const QString kYieldKey = QStringLiteral("recipeYield");
const QString kIngredientsKey = QStringLiteral("recipeIngredient");
const QString kInstructionsKey = QStringLiteral("recipeInstructions");
const QString kDescriptionKey = QStringLiteral("description");
const QString kNutritionKey = QStringLiteral("nutrition");
const QString kNutritionType = QStringLiteral("NutritionInformation");
const QString kCaloriesKey = QStringLiteral("calories");
const QString kSodiumKey = QStringLiteral("sodiumContent");
const QString kSaltContentKey = QStringLiteral("saltContent");
const QString kLanguageKey = QStringLiteral("inLanguage");
// Names only the import reads: older and other writers' properties, the parts of
// a HowToStep or HowToSection, and the holders of a recipe inside a larger graph.
const QString kOldIngredientsKey = QStringLiteral("ingredients");
const QString kCommentKey = QStringLiteral("comment");
const QString kTextKey = QStringLiteral("text");
const QString kItemListKey = QStringLiteral("itemListElement");
const QString kGraphKey = QStringLiteral("@graph");
const QString kMainEntityKey = QStringLiteral("mainEntity");
const QString kFieldsKey = QStringLiteral("brodeliaFields");
const QString kFieldBytesKey = QStringLiteral("brodeliaFieldBytes");
const QString kSaltKey = QStringLiteral("brodeliaSaltGrams");
const QString kUnitsKey = QStringLiteral("brodeliaExchangeUnits");
const QString kOwnKeyPrefix = QStringLiteral("brodelia");
const QString kYield = QStringLiteral("4");
constexpr double kSaltPerSodium = 2.54;
// The labels Japanese pages give the salt equivalent (食塩相当量, 塩分).
const QString kSaltLabels[] = {QStringLiteral("食塩相当量"), QStringLiteral("塩分")};
const QString kGenreSeparator = QStringLiteral("、");
constexpr int kMaxNesting = 64;

// ---- Writing

// The text as the JSON holds it: a lone surrogate, which the database's text
// holds for a byte that is not code page 932 (the field's bytes carry it), as
// U+FFFD.
QString AsWritten(QString text) {
    for (QChar& c : text) {
        if (c.isSurrogate()) c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

// The JSON text of such a field cannot hold its escape units; its bytes can.
bool HoldsEscapedBytes(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

QString StoredText(QStringView field) { return WithoutTrailingSpaces(field).toString(); }

QString CaloriesText(QStringView field) {
    const QString calories = ShortFieldText(field);
    return calories.isEmpty() ? calories : calories + kCaloriesUnit;
}

QString LeadingNumberText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9]+(?:[.][0-9]+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1) : text.trimmed();
}

// What an import makes of the schema.org value this export writes for a
// stored text; the stored text itself is written only where this would not
// give it back.
QString GivenBack(RecipeField field, QStringView stored) {
    switch (field) {
        case RecipeField::Calories:
            return LeadingNumberText(CaloriesText(stored));
        case RecipeField::Ingredients:
            return StoredLineBreaks(FieldLines(stored).join(u'\n'));
        case RecipeField::Method:
        case RecipeField::Memo:
            return StoredLineBreaks(LongFieldText(stored));
        default:
            return ShortFieldText(stored);
    }
}

// A field that holds a stray control character is given as its stored text
// too: an import takes those characters only from there.
bool NeedsStoredText(RecipeField field, QStringView stored, bool needsBytes) {
    return field == RecipeField::Reserved || needsBytes ||
           std::any_of(stored.begin(), stored.end(), IsStrayControl) ||
           FixedText(GivenBack(field, stored), FieldWidth(field)) != stored;
}

// "brodeliaFields": the stored texts that the schema.org values do not give
// back, Reserved always.
QJsonObject StoredTexts(const RecipeRecord& record, const std::array<bool, kFieldCount>& stored) {
    QJsonObject texts;
    for (RecipeField f : kAllFields) {
        if (stored[static_cast<int>(f)])
            texts.insert(FieldName(f), AsWritten(StoredText(record.field(f))));
    }
    return texts;
}

// "brodeliaFieldBytes", where a field needs its bytes; empty where none does.
QJsonObject FieldBytes(const char* fileBytes, const std::array<bool, kFieldCount>& needsBytes) {
    QJsonObject bytes;
    for (RecipeField f : kAllFields) {
        if (!needsBytes[static_cast<int>(f)]) continue;
        bytes.insert(
            FieldName(f),
            QString::fromLatin1(QByteArray(fileBytes + FieldOffset(f), FieldWidth(f)).toHex()));
    }
    return bytes;
}

// "sodiumContent" for a salt in grams: the sodium in it, in whole mg (salt is
// sodium chloride, 2.54 g of it per g of sodium); nothing where the salt text
// does not start with a number.
QString SodiumText(QStringView salt) {
    const bool number =
        !salt.isEmpty() &&
        (salt.front().isDigit() || (salt.size() > 1 && salt.front() == u'.' && salt[1].isDigit()));
    if (!number) return {};
    return QStringLiteral("%1 mg").arg(std::llround(LeadingNumber(salt) * 1000 / kSaltPerSodium));
}

// A recipe's properties, an empty one left out except where the field's
// stored text is written too: the import checks that text against the
// property it would otherwise read.
class RecipeProperties {
public:
    explicit RecipeProperties(const std::array<bool, kFieldCount>& stored) : m_stored(stored) {}

    void string(const QString& key, const QString& text,
                std::optional<RecipeField> field = std::nullopt) {
        if (wanted(!text.isEmpty(), field)) m_object.insert(key, AsWritten(text));
    }
    void list(const QString& key, const QStringList& items, RecipeField field) {
        if (!wanted(!items.isEmpty(), field)) return;
        QJsonArray array;
        for (const QString& item : items) array.append(AsWritten(item));
        m_object.insert(key, array);
    }
    void object(const QString& key, const QJsonObject& object) { m_object.insert(key, object); }
    bool wanted(bool filled, std::optional<RecipeField> field) const {
        return filled || (field && m_stored[static_cast<int>(*field)]);
    }
    const QJsonObject& properties() const { return m_object; }

private:
    const std::array<bool, kFieldCount>& m_stored;
    QJsonObject m_object;
};

void AddNutrition(RecipeProperties& recipe, const RecipeRecord& record,
                  const std::array<bool, kFieldCount>& stored) {
    const QString calories = CaloriesText(record.field(RecipeField::Calories));
    const QString sodium = SodiumText(ShortFieldText(record.field(RecipeField::Salt)));
    if (!recipe.wanted(!calories.isEmpty() || !sodium.isEmpty(), RecipeField::Calories)) return;
    RecipeProperties nutrition(stored);
    nutrition.string(kTypeKey, kNutritionType);
    nutrition.string(kCaloriesKey, calories, RecipeField::Calories);
    nutrition.string(kSodiumKey, sodium);
    recipe.object(kNutritionKey, nutrition.properties());
}

QJsonObject RecipeObject(const RecipeRecord& record, const char* fileBytes, ExactRecords& exact) {
    const auto field = [&](RecipeField f) { return record.field(f); };
    std::array<bool, kFieldCount> needsBytes{};
    if (fileBytes) {
        needsBytes = exact.differingFields(record, fileBytes);
        for (RecipeField f : kAllFields) {
            needsBytes[static_cast<int>(f)] |= HoldsEscapedBytes(field(f));
        }
    }
    std::array<bool, kFieldCount> stored{};
    for (RecipeField f : kAllFields) {
        const int i = static_cast<int>(f);
        stored[i] = NeedsStoredText(f, field(f), needsBytes[i]);
    }
    RecipeProperties recipe(stored);
    recipe.string(kContextKey, kSchemaOrg);
    recipe.string(kTypeKey, kRecipeType);
    recipe.string(kNameKey, ShortFieldText(field(RecipeField::Name)), RecipeField::Name);
    recipe.string(kCategoryKey, ShortFieldText(field(RecipeField::Genre)), RecipeField::Genre);
    recipe.string(kYieldKey, kYield);
    recipe.list(kIngredientsKey, FieldLines(field(RecipeField::Ingredients)),
                RecipeField::Ingredients);
    recipe.string(kInstructionsKey, LongFieldText(field(RecipeField::Method)), RecipeField::Method);
    recipe.string(kDescriptionKey, LongFieldText(field(RecipeField::Memo)), RecipeField::Memo);
    AddNutrition(recipe, record, stored);
    recipe.string(kSaltKey, ShortFieldText(field(RecipeField::Salt)), RecipeField::Salt);
    recipe.string(kUnitsKey, ShortFieldText(field(RecipeField::ExchangeUnits)),
                  RecipeField::ExchangeUnits);
    recipe.object(kFieldsKey, StoredTexts(record, stored));
    const QJsonObject bytes = fileBytes ? FieldBytes(fileBytes, needsBytes) : QJsonObject();
    if (!bytes.isEmpty()) recipe.object(kFieldBytesKey, bytes);
    return recipe.properties();
}

// ---- Reading

int LineAt(QByteArrayView bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    return int(std::count(bytes.begin(), bytes.begin() + offset, '\n')) + 1;
}

bool IsRecipeType(const QJsonValue& type) {
    const auto named = [](const QString& name) {
        const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u':'));
        return name.mid(cut + 1).compare(kRecipeType, Qt::CaseInsensitive) == 0;
    };
    if (type.isString()) return named(type.toString());
    const QJsonArray types = type.toArray();
    return std::any_of(types.begin(), types.end(),
                       [&](const QJsonValue& t) { return named(t.toString()); });
}

// A text value: a string, a number as it is written, or the strings of an array.
QString TextOf(const QJsonValue& value, const QString& separator = QStringLiteral(" ")) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return QString::number(value.toDouble());
    if (value.isObject()) return TextOf(value.toObject().value(kTextKey));
    QStringList parts;
    const QJsonArray items = value.toArray();
    for (const QJsonValue item : items) {
        const QString part = TextOf(item, separator);
        if (!part.isEmpty()) parts.append(part);
    }
    return parts.join(separator);
}

// The steps of recipeInstructions: a text, or a list of texts, HowToStep and
// HowToSection objects, one line each, a section's name and a step's name
// before them.
// The method's lines of a recipeInstructions value: a text, or a list of
// texts, HowToStep and HowToSection objects, a line each. The steps of a list
// are numbered (1. 2. …, on through the sections) unless they are so already;
// the names of sections, and of steps whose text does not start with them,
// are headings of their own.
class InstructionLines {
public:
    explicit InstructionLines(const QJsonValue& instructions)
        : m_numbered(instructions.isArray() && instructions.toArray().size() > 1) {
        append(instructions, 0);
    }

    QString text() const { return m_lines.join(u'\n'); }

private:
    void append(const QJsonValue& value, int depth);
    void step(const QString& text);

    bool m_numbered;
    int m_steps = 0;
    QStringList m_lines;
};

void InstructionLines::append(const QJsonValue& value, int depth) {
    if (depth > kMaxNesting) return;
    if (value.isString()) {
        step(value.toString());
    } else if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (const QJsonValue item : items) append(item, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // A section's steps, or on some pages' microdata sections nested
        // under recipeInstructions once more.
        QJsonValue items = object.value(kItemListKey);
        if (items.isUndefined()) items = object.value(kInstructionsKey);
        if (!items.isUndefined()) {
            const QString section = TextOf(object.value(kNameKey));
            if (!section.isEmpty()) m_lines.append(section);
            append(items, depth + 1);
            return;
        }
        const QString name = TextOf(object.value(kNameKey));
        const QString text = TextOf(object.value(kTextKey));
        if (!name.isEmpty() && !text.simplified().startsWith(name.simplified())) {
            m_lines.append(name);
        }
        if (!text.isEmpty()) step(text);
    }
}

void InstructionLines::step(const QString& text) {
    static const QRegularExpression numbered(
        QStringLiteral("^\\s*(?:\\d+|[０-９]+|[\\x{2460}-\\x{2473}])\\s*[.)、．）:]?\\s"));
    if (!m_numbered || text.trimmed().isEmpty() || numbered.match(text).hasMatch()) {
        m_lines.append(text);
        return;
    }
    m_lines.append(QStringLiteral("%1. %2").arg(++m_steps).arg(text.trimmed()));
}

// What the schema.org properties give for a field, and what this program's
// export writes there for a stored text, so the two can be compared.
struct SchemaField {
    QJsonValue (*given)(const QJsonObject& recipe);
    QString (*fromSchema)(const QJsonObject& recipe);
    QJsonValue (*exported)(QStringView stored);
};

QJsonValue Property(const QJsonObject& recipe, const QString& name) { return recipe.value(name); }
QJsonValue Calories(const QJsonObject& recipe) {
    return Property(recipe, kNutritionKey).toObject().value(kCaloriesKey);
}
QJsonValue StringList(const QStringList& list) { return QJsonArray::fromStringList(list); }

QString IngredientsFromSchema(const QJsonObject& recipe) {
    QJsonValue list = Property(recipe, kIngredientsKey);
    if (list.isUndefined()) list = Property(recipe, kOldIngredientsKey);
    if (list.isString()) return StoredLineBreaks(list.toString());
    QStringList lines;
    const QJsonArray items = list.toArray();
    for (const QJsonValue item : items) lines.append(TextOf(item));
    return StoredLineBreaks(lines.join(u'\n'));
}

QString MethodFromSchema(const QJsonObject& recipe) {
    return StoredLineBreaks(InstructionLines(Property(recipe, kInstructionsKey)).text());
}

QString MemoFromSchema(const QJsonObject& recipe) {
    QJsonValue memo = Property(recipe, kDescriptionKey);
    if (memo.isUndefined()) memo = Property(recipe, kCommentKey);
    return StoredLineBreaks(TextOf(memo));
}

const SchemaField* SchemaFieldOf(RecipeField field) {
    static const SchemaField name{
        [](const QJsonObject& r) { return Property(r, kNameKey); },
        [](const QJsonObject& r) { return TextOf(Property(r, kNameKey)); },
        [](QStringView s) { return QJsonValue(ShortFieldText(s)); }};
    static const SchemaField genre{
        [](const QJsonObject& r) { return Property(r, kCategoryKey); },
        [](const QJsonObject& r) { return TextOf(Property(r, kCategoryKey)); },
        [](QStringView s) { return QJsonValue(ShortFieldText(s)); }};
    static const SchemaField cal{
        Calories, [](const QJsonObject& r) { return LeadingNumberText(TextOf(Calories(r))); },
        [](QStringView s) { return QJsonValue(CaloriesText(s)); }};
    static const SchemaField salt{[](const QJsonObject& r) { return r.value(kSaltKey); },
                                  [](const QJsonObject& r) { return TextOf(r.value(kSaltKey)); },
                                  [](QStringView s) { return QJsonValue(ShortFieldText(s)); }};
    static const SchemaField units{[](const QJsonObject& r) { return r.value(kUnitsKey); },
                                   [](const QJsonObject& r) { return TextOf(r.value(kUnitsKey)); },
                                   [](QStringView s) { return QJsonValue(ShortFieldText(s)); }};
    static const SchemaField ingredients{
        [](const QJsonObject& r) { return Property(r, kIngredientsKey); }, IngredientsFromSchema,
        [](QStringView s) { return StringList(FieldLines(s)); }};
    static const SchemaField method{
        [](const QJsonObject& r) { return Property(r, kInstructionsKey); }, MethodFromSchema,
        [](QStringView s) { return QJsonValue(LongFieldText(s)); }};
    static const SchemaField memo{[](const QJsonObject& r) { return Property(r, kDescriptionKey); },
                                  MemoFromSchema,
                                  [](QStringView s) { return QJsonValue(LongFieldText(s)); }};
    switch (field) {
        case RecipeField::Name:
            return &name;
        case RecipeField::Genre:
            return &genre;
        case RecipeField::Calories:
            return &cal;
        case RecipeField::ExchangeUnits:
            return &units;
        case RecipeField::Salt:
            return &salt;
        case RecipeField::Reserved:
            return nullptr;
        case RecipeField::Ingredients:
            return &ingredients;
        case RecipeField::Method:
            return &method;
        case RecipeField::Memo:
            return &memo;
    }
    return nullptr;
}

bool IsOwnExport(const QJsonObject& object) {
    const QStringList keys = object.keys();
    return std::any_of(keys.begin(), keys.end(),
                       [](const QString& key) { return key.startsWith(kOwnKeyPrefix); });
}

bool NamesSalt(const QString& text) {
    return std::any_of(std::begin(kSaltLabels), std::end(kSaltLabels),
                       [&](const QString& label) { return text.contains(label); });
}

// The salt a nutrition object states: saltContent, or a property whose name or
// text is labelled as the salt equivalent.
QString SaltText(const QJsonObject& nutrition) {
    const QString salt = TextOf(nutrition.value(kSaltContentKey));
    if (!salt.isEmpty()) return salt;
    for (auto it = nutrition.begin(); it != nutrition.end(); ++it) {
        const QString text = TextOf(it.value());
        if (NamesSalt(it.key()) || NamesSalt(text)) return text;
    }
    return {};
}

bool HasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// recipeYield: a text, or of a list the first entry with a number
// (["4", "4 servings"]), else its first entry.
QString YieldText(const QJsonValue& value) {
    if (!value.isArray()) return TextOf(value).trimmed();
    QString first;
    const QJsonArray items = value.toArray();
    for (const QJsonValue item : items) {
        const QString text = TextOf(item).trimmed();
        if (HasDigit(text)) return text;
        if (first.isEmpty()) first = text;
    }
    return first;
}

bool IsJapaneseLanguage(const QString& language) {
    return language.trimmed().startsWith(QStringLiteral("ja"), Qt::CaseInsensitive);
}

// Kana or kanji.
bool HasJapaneseText(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
               (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF66 && u <= 0xFF9F);
    });
}

}  // namespace

ImportedRecipe SchemaRecipeReader::read(const QJsonObject& object, int ordinal, bool japanesePage) {
    ImportedRecipe recipe;
    recipe.ordinal = ordinal;
    if (IsOwnExport(object)) {
        for (RecipeField field : kAllFields) {
            const int i = static_cast<int>(field);
            if (std::optional<QString> stored = storedField(field, object)) {
                recipe.fields[i] = std::move(stored);
                recipe.exact[i] = true;
            } else if (const SchemaField* schema = SchemaFieldOf(field)) {
                recipe.fields[i] = schema->fromSchema(object);
            }
        }
        return recipe;
    }
    // Another writer's schema.org: the texts as it states them, for the mapping
    // to read.
    const QJsonObject nutrition = Property(object, kNutritionKey).toObject();
    recipe.origin = RecipeOrigin::WebPage;
    recipe[RecipeField::Name] = TextOf(Property(object, kNameKey));
    recipe[RecipeField::Genre] = TextOf(Property(object, kCategoryKey), kGenreSeparator);
    recipe[RecipeField::Calories] = TextOf(nutrition.value(kCaloriesKey)).trimmed();
    recipe[RecipeField::Salt] = SaltText(nutrition).trimmed();
    recipe[RecipeField::Ingredients] = IngredientsFromSchema(object);
    recipe[RecipeField::Method] = MethodFromSchema(object);
    recipe[RecipeField::Memo] = MemoFromSchema(object);
    recipe.yield = YieldText(Property(object, kYieldKey));
    recipe.sodium = TextOf(nutrition.value(kSodiumKey)).trimmed();
    recipe.japanese = japanesePage || IsJapaneseLanguage(TextOf(Property(object, kLanguageKey))) ||
                      HasJapaneseText(*recipe[RecipeField::Name]);
    return recipe;
}

std::optional<QString> SchemaRecipeReader::storedField(RecipeField field,
                                                       const QJsonObject& object) {
    const QJsonValue value = object.value(kFieldsKey).toObject().value(FieldName(field));
    if (!value.isString()) return std::nullopt;
    const QString stored = value.toString();
    const SchemaField* schema = SchemaFieldOf(field);
    if (schema && schema->given(object) != schema->exported(stored)) return std::nullopt;
    if (std::optional<QString> exact = exactText(field, stored, object)) return exact;
    return stored;
}

// The field's text from its bytes, where the export gave them and they still
// decode to the stored text beside them.
std::optional<QString> SchemaRecipeReader::exactText(RecipeField field, const QString& stored,
                                                     const QJsonObject& object) {
    const QJsonValue hex = object.value(kFieldBytesKey).toObject().value(FieldName(field));
    if (!hex.isString()) return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(hex.toString().toLatin1());
    if (bytes.size() != FieldWidth(field)) return std::nullopt;
    const QString text = m_exact.fieldText(field, bytes);
    const QString decoded = FixedText(m_codec.decode(bytes), FieldWidth(field));
    if (AsWritten(WithoutTrailingSpaces(decoded).toString()) != stored) return std::nullopt;
    return text;
}

namespace {

QJsonArray GraphNodes(const QJsonObject& graph) {
    QJsonArray nodes;
    for (const QJsonValue node : graph) nodes.append(node);
    return nodes;
}

void CollectRecipes(const QJsonValue& value, QList<QJsonObject>& recipes, int depth) {
    if (depth > kMaxNesting) return;
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (const QJsonValue item : items) CollectRecipes(item, recipes, depth + 1);
        return;
    }
    const QJsonObject object = value.toObject();
    if (IsRecipeType(object.value(kTypeKey))) {
        recipes.append(object);
        return;
    }
    for (const QString& holder : {kGraphKey, kMainEntityKey}) {
        const QJsonValue inner = object.value(holder);
        if (inner.isUndefined()) continue;
        // Some pages give their @graph as an object of numbered nodes.
        const bool nodesByKey =
            holder == kGraphKey && inner.isObject() && !inner.toObject().contains(kTypeKey);
        CollectRecipes(nodesByKey ? GraphNodes(inner.toObject()) : inner, recipes, depth + 1);
    }
}

}  // namespace

QList<QJsonObject> SchemaRecipes(const QJsonValue& value) {
    QList<QJsonObject> recipes;
    CollectRecipes(value, recipes, 0);
    return recipes;
}

QByteArray ExportJson(const RecipeStore& store, QByteArrayView fileRecords) {
    const bool withBytes = fileRecords.size() >= qsizetype(store.recipeCount) * kRecordWidth;
    ExactRecords exact;
    QJsonArray recipes;
    for (int k = 1; k <= store.recipeCount; ++k) {
        const char* fileBytes =
            withBytes ? fileRecords.data() + qsizetype(k - 1) * kRecordWidth : nullptr;
        recipes.append(RecipeObject(store.table.record(k), fileBytes, exact));
    }
    return QJsonDocument(recipes).toJson(QJsonDocument::Indented);
}

ImportOutcome ImportJson(QByteArrayView bytes) {
    // A byte-order mark is three bytes on the first line, so the lines counted
    // after it stay right.
    bytes = WithoutByteOrderMark(bytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        return ImportOutcome::failure(
            LineAt(bytes, error.offset),
            {QStringLiteral("not valid JSON: ") + error.errorString(),
             QStringLiteral("JSON として正しくありません: ") + error.errorString()});
    }
    const QList<QJsonObject> objects = SchemaRecipes(
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
    if (objects.isEmpty() && !(document.isArray() && document.array().isEmpty())) {
        return ImportOutcome::failure(
            0, {QStringLiteral("no schema.org Recipe in the JSON"),
                QStringLiteral("JSON に schema.org の Recipe がありません")});
    }
    ImportOutcome outcome;
    SchemaRecipeReader reader;
    for (const QJsonObject& object : objects) {
        outcome.recipes.append(reader.read(object, int(outcome.recipes.size()) + 1));
    }
    return outcome;
}

}  // namespace brodelia
