#include "jsonformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <algorithm>

#include "common/cp932codec.h"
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
const QString kYield = QStringLiteral("4");
constexpr int kMaxNesting = 64;

// ---- Writing

// A JSON text written straight into a string: a collection is written in one
// pass, without building a document first.
class JsonText {
public:
    void raw(QStringView text) { m_text += text; }
    void newline(int indent) {
        m_text += u'\n';
        m_text += QString(indent * 2, u' ');
    }
    void string(QStringView text);
    void key(QStringView name, int indent) {
        newline(indent);
        string(name);
        m_text += QStringLiteral(": ");
    }
    QByteArray utf8() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

bool NeedsEscape(char16_t u) {
    return u < 0x20 || u == u'"' || u == u'\\' || QChar::isSurrogate(u);
}

void JsonText::string(QStringView text) {
    static const char16_t* const hex = u"0123456789abcdef";
    m_text += u'"';
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (!NeedsEscape(u)) continue;
        m_text += text.sliced(run, i - run);
        run = i + 1;
        switch (u) {
            case u'"':
                m_text += QStringLiteral("\\\"");
                break;
            case u'\\':
                m_text += QStringLiteral("\\\\");
                break;
            case u'\n':
                m_text += QStringLiteral("\\n");
                break;
            case u'\r':
                m_text += QStringLiteral("\\r");
                break;
            case u'\t':
                m_text += QStringLiteral("\\t");
                break;
            default:
                if (u < 0x20) {
                    m_text += QStringLiteral("\\u00");
                    m_text += QChar(hex[u >> 4]);
                    m_text += QChar(hex[u & 15]);
                } else {
                    // The database's text holds no pairs; a lone unit stands for a
                    // byte that is not code page 932, which the field's bytes carry.
                    m_text += QChar(QChar::ReplacementCharacter);
                }
        }
    }
    m_text += text.sliced(run);
    m_text += u'"';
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
void WriteStoredTexts(JsonText& json, const RecipeRecord& record,
                      const std::array<bool, kFieldCount>& needsBytes) {
    json.raw(QStringLiteral(","));
    json.key(kFieldsKey, 2);
    json.raw(QStringLiteral("{"));
    bool first = true;
    for (RecipeField f : kAllFields) {
        if (!NeedsStoredText(f, record.field(f), needsBytes[static_cast<int>(f)])) continue;
        if (!first) json.raw(QStringLiteral(","));
        first = false;
        json.key(FieldName(f), 3);
        json.string(StoredText(record.field(f)));
    }
    json.newline(2);
    json.raw(QStringLiteral("}"));
}

// "brodeliaFieldBytes", where a field needs its bytes.
void WriteFieldBytes(JsonText& json, const char* fileBytes,
                     const std::array<bool, kFieldCount>& needsBytes) {
    bool first = true;
    for (RecipeField f : kAllFields) {
        if (!needsBytes[static_cast<int>(f)]) continue;
        json.raw(QStringLiteral(","));
        if (first) {
            json.key(kFieldBytesKey, 2);
            json.raw(QStringLiteral("{"));
            first = false;
        }
        json.key(FieldName(f), 3);
        json.string(
            QString::fromLatin1(QByteArray(fileBytes + FieldOffset(f), FieldWidth(f)).toHex()));
    }
    if (!first) {
        json.newline(2);
        json.raw(QStringLiteral("}"));
    }
}

void WriteRecipe(JsonText& json, const RecipeRecord& record, const char* fileBytes,
                 ExactRecords& exact) {
    const auto field = [&](RecipeField f) { return record.field(f); };
    json.raw(QStringLiteral("{"));
    json.key(kContextKey, 2);
    json.string(kSchemaOrg);
    json.raw(QStringLiteral(","));
    json.key(kTypeKey, 2);
    json.string(kRecipeType);
    json.raw(QStringLiteral(","));
    json.key(kNameKey, 2);
    json.string(ShortFieldText(field(RecipeField::Name)));
    json.raw(QStringLiteral(","));
    json.key(kCategoryKey, 2);
    json.string(ShortFieldText(field(RecipeField::Genre)));
    json.raw(QStringLiteral(","));
    json.key(kYieldKey, 2);
    json.string(kYield);
    json.raw(QStringLiteral(","));
    json.key(kIngredientsKey, 2);
    json.raw(QStringLiteral("["));
    const QStringList lines = FieldLines(field(RecipeField::Ingredients));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) json.raw(QStringLiteral(","));
        json.newline(3);
        json.string(lines[i]);
    }
    if (!lines.isEmpty()) json.newline(2);
    json.raw(QStringLiteral("],"));
    json.key(kInstructionsKey, 2);
    json.string(LongFieldText(field(RecipeField::Method)));
    json.raw(QStringLiteral(","));
    json.key(kDescriptionKey, 2);
    json.string(LongFieldText(field(RecipeField::Memo)));
    json.raw(QStringLiteral(","));
    json.key(kNutritionKey, 2);
    json.raw(QStringLiteral("{"));
    json.key(kTypeKey, 3);
    json.string(kNutritionType);
    json.raw(QStringLiteral(","));
    json.key(kCaloriesKey, 3);
    json.string(CaloriesText(field(RecipeField::Calories)));
    json.newline(2);
    json.raw(QStringLiteral("},"));
    json.key(kSaltKey, 2);
    json.string(ShortFieldText(field(RecipeField::Salt)));
    json.raw(QStringLiteral(","));
    json.key(kUnitsKey, 2);
    json.string(ShortFieldText(field(RecipeField::ExchangeUnits)));
    std::array<bool, kFieldCount> needsBytes{};
    if (fileBytes) {
        needsBytes = exact.differingFields(record, fileBytes);
        for (RecipeField f : kAllFields) {
            needsBytes[static_cast<int>(f)] |= HoldsEscapedBytes(field(f));
        }
    }
    WriteStoredTexts(json, record, needsBytes);
    if (fileBytes) WriteFieldBytes(json, fileBytes, needsBytes);
    json.newline(1);
    json.raw(QStringLiteral("}"));
}

// ---- Reading

int LineAt(QByteArrayView bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    return int(std::count(bytes.begin(), bytes.begin() + offset, '\n')) + 1;
}

bool IsRecipeType(const QJsonValue& type) {
    const auto named = [](const QString& name) {
        const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u':'));
        return name.mid(cut + 1) == kRecipeType;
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
    for (const QJsonValue& item : value.toArray()) {
        const QString part = TextOf(item, separator);
        if (!part.isEmpty()) parts.append(part);
    }
    return parts.join(separator);
}

// The steps of recipeInstructions: a text, or a list of texts, HowToStep and
// HowToSection objects, one line each.
void AppendInstructionLines(const QJsonValue& value, QStringList& lines, int depth) {
    if (depth > kMaxNesting) return;
    if (value.isString()) {
        lines.append(value.toString());
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            AppendInstructionLines(item, lines, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject step = value.toObject();
        const QJsonValue items = step.value(kItemListKey);
        if (!items.isUndefined()) {
            const QString section = TextOf(step.value(kNameKey));
            if (!section.isEmpty()) lines.append(section);
            AppendInstructionLines(items, lines, depth + 1);
        } else {
            QString text = TextOf(step.value(kTextKey));
            if (text.isEmpty()) text = TextOf(step.value(kNameKey));
            if (!text.isEmpty()) lines.append(text);
        }
    }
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
    for (const QJsonValue& item : list.toArray()) lines.append(TextOf(item));
    return StoredLineBreaks(lines.join(u'\n'));
}

QString MethodFromSchema(const QJsonObject& recipe) {
    QStringList lines;
    AppendInstructionLines(Property(recipe, kInstructionsKey), lines, 0);
    return StoredLineBreaks(lines.join(u'\n'));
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

// The text the JSON gives the stored text as: lone surrogates as U+FFFD.
QString AsWritten(QStringView text) {
    QString written = text.toString();
    for (QChar& c : written) {
        if (c.isSurrogate()) c = QChar(QChar::ReplacementCharacter);
    }
    return written;
}

class RecipeReader {
public:
    ImportedRecipe read(const QJsonObject& object, int ordinal);

private:
    std::optional<QString> storedField(RecipeField field, const QJsonObject& object);
    std::optional<QString> exactText(RecipeField field, const QString& stored,
                                     const QJsonObject& object);

    Cp932Codec m_codec;
    ExactRecords m_exact;
};

ImportedRecipe RecipeReader::read(const QJsonObject& object, int ordinal) {
    ImportedRecipe recipe;
    recipe.ordinal = ordinal;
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

std::optional<QString> RecipeReader::storedField(RecipeField field, const QJsonObject& object) {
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
std::optional<QString> RecipeReader::exactText(RecipeField field, const QString& stored,
                                               const QJsonObject& object) {
    const QJsonValue hex = object.value(kFieldBytesKey).toObject().value(FieldName(field));
    if (!hex.isString()) return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(hex.toString().toLatin1());
    if (bytes.size() != FieldWidth(field)) return std::nullopt;
    const QString text = m_exact.fieldText(field, bytes);
    const QString decoded = FixedText(m_codec.decode(bytes), FieldWidth(field));
    if (AsWritten(WithoutTrailingSpaces(decoded)) != stored) return std::nullopt;
    return text;
}

void CollectRecipes(const QJsonValue& value, QList<QJsonObject>& recipes, int depth) {
    if (depth > kMaxNesting) return;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) CollectRecipes(item, recipes, depth + 1);
        return;
    }
    const QJsonObject object = value.toObject();
    if (IsRecipeType(object.value(kTypeKey))) {
        recipes.append(object);
        return;
    }
    for (const QString& holder : {kGraphKey, kMainEntityKey}) {
        const QJsonValue inner = object.value(holder);
        if (!inner.isUndefined()) CollectRecipes(inner, recipes, depth + 1);
    }
}

}  // namespace

QByteArray ExportJson(const RecipeStore& store, QByteArrayView fileRecords) {
    const bool withBytes = fileRecords.size() >= qsizetype(store.RecipeCount) * kRecordWidth;
    ExactRecords exact;
    JsonText json;
    json.raw(QStringLiteral("["));
    for (int k = 1; k <= store.RecipeCount; ++k) {
        json.raw(k == 1 ? QStringLiteral("") : QStringLiteral(","));
        json.newline(1);
        const char* fileBytes = withBytes && store.RecipeCount > 0
                                    ? fileRecords.data() + qsizetype(k - 1) * kRecordWidth
                                    : nullptr;
        WriteRecipe(json, store.table.record(k), fileBytes, exact);
    }
    json.raw(store.RecipeCount > 0 ? QStringLiteral("\n]\n") : QStringLiteral("]\n"));
    return json.utf8();
}

ImportOutcome ImportJson(QByteArrayView bytes) {
    // A byte-order mark is three bytes on the first line, so the lines counted
    // after it stay right.
    bytes = WithoutByteOrderMark(bytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        return ImportOutcome::failure(LineAt(bytes, error.offset),
                                      QStringLiteral("not valid JSON: ") + error.errorString());
    }
    QList<QJsonObject> objects;
    CollectRecipes(
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), objects,
        0);
    if (objects.isEmpty() && !(document.isArray() && document.array().isEmpty())) {
        return ImportOutcome::failure(0, QStringLiteral("no schema.org Recipe in the JSON"));
    }
    ImportOutcome outcome;
    RecipeReader reader;
    for (const QJsonObject& object : objects) {
        outcome.recipes.append(reader.read(object, int(outcome.recipes.size()) + 1));
    }
    return outcome;
}

}  // namespace brodelia
