#include "mealmasterformat.h"

#include <QRegularExpression>
#include <QStringList>

#include "recipetexts.h"

namespace brodelia {

namespace {

const QString kHeader = QStringLiteral("MMMMM----- Recipe via Meal-Master (tm) v8.05");
// The five letters that start the header line and make the end line; older files
// have five dashes in their place.
const QString kMarker = QStringLiteral("MMMMM");
const QString kOldMarker = QStringLiteral("-----");
const QString kSectionStart = QStringLiteral("MMMMM-");
const QString kMealMaster = QStringLiteral("Meal-Master");
const QString kTitle = QStringLiteral("Title:");
const QString kCategories = QStringLiteral("Categories:");
const QString kYield = QStringLiteral("Yield:");
const QString kServings = QStringLiteral("Servings:");
const QString kYieldValue = QStringLiteral("4 servings");
const QString kMemoLabel = QStringLiteral("一口メモ: ");
const QString kCaloriesLabel = QStringLiteral("熱量: ");
const QString kSaltLabel = QStringLiteral("塩分: ");
const QString kUnitsLabel = QStringLiteral("DM単位: ");
// Amount (7 columns), unit (2) and the text from column 12.
constexpr int kTextColumn = 11;

void AppendLine(QString& out, QStringView line) {
    out += line;
    out += u'\n';
}

void AppendRecipe(QString& out, const RecipeTable& table, int k) {
    const auto shortText = [&](RecipeField f) { return ShortFieldText(table.fieldView(k, f)); };
    AppendLine(out, kHeader);
    AppendLine(out, QString());
    AppendLine(out, QStringLiteral("      ") + kTitle + u' ' + shortText(RecipeField::Name));
    AppendLine(out, QStringLiteral(" ") + kCategories + u' ' + shortText(RecipeField::Genre));
    AppendLine(out, QStringLiteral("      ") + kYield + u' ' + kYieldValue);
    AppendLine(out, QString());
    for (const QString& line : FieldLines(table.fieldView(k, RecipeField::Ingredients))) {
        AppendLine(out, QString(kTextColumn, u' ') + line);
    }
    AppendLine(out, QString());
    const QString method = LongFieldText(table.fieldView(k, RecipeField::Method));
    if (!method.isEmpty()) {
        AppendLine(out, method);
        AppendLine(out, QString());
    }
    const QString memo = LongFieldText(table.fieldView(k, RecipeField::Memo));
    if (!memo.isEmpty()) AppendLine(out, kMemoLabel + memo);
    const QString calories = shortText(RecipeField::Calories);
    if (!calories.isEmpty()) AppendLine(out, kCaloriesLabel + calories + kCaloriesUnit);
    const QString salt = shortText(RecipeField::Salt);
    if (!salt.isEmpty()) AppendLine(out, kSaltLabel + salt + kSaltUnit);
    const QString units = shortText(RecipeField::ExchangeUnits);
    if (!units.isEmpty()) AppendLine(out, kUnitsLabel + units);
    AppendLine(out, QString());
    AppendLine(out, kMarker);
    AppendLine(out, QString());
}

bool IsEndLine(QStringView line) {
    const QStringView trimmed = line.trimmed();
    return trimmed == kMarker || trimmed == kOldMarker;
}

// A line of dashes around a heading inside the ingredients: "MMMMM---SAUCE---".
bool IsSectionLine(QStringView line) {
    return line.startsWith(kSectionStart) || line.startsWith(kOldMarker);
}

QString SectionHeading(QStringView line) {
    QString heading = line.toString();
    heading.remove(u'M');
    heading.remove(u'-');
    return heading.trimmed();
}

QString WithoutUnit(QString value, const QString& unit) {
    if (value.endsWith(unit)) value.chop(unit.size());
    return value.trimmed();
}

// An ingredient line: amount, unit and text in their columns, or free text.
QString IngredientText(QStringView line) {
    static const QRegularExpression amount(QStringLiteral("^[ 0-9./-]*$"));
    if (line.size() > kTextColumn && amount.match(line.first(7)).hasMatch() && line[7] == u' ' &&
        line[10] == u' ') {
        QStringList parts;
        for (QStringView part : {line.first(7), line.sliced(8, 2), line.sliced(kTextColumn)}) {
            const QString trimmed = part.trimmed().toString();
            if (!trimmed.isEmpty()) parts.append(trimmed);
        }
        return parts.join(u' ');
    }
    return line.trimmed().toString();
}

class RecipeParser {
public:
    explicit RecipeParser(const QStringList& lines) : m_lines(lines) {}

    ImportOutcome parse();

private:
    // Reads the recipe whose header is at m_index; false with m_error set when
    // it has no end.
    bool readRecipe(ImportedRecipe& recipe);
    void readHeaderFields(ImportedRecipe& recipe);
    void readIngredients(ImportedRecipe& recipe);
    void splitDirections(ImportedRecipe& recipe, QStringList directions);

    const QStringList& m_lines;
    qsizetype m_index = 0;
    std::optional<ImportError> m_error;
};

ImportOutcome RecipeParser::parse() {
    ImportOutcome outcome;
    for (; m_index < m_lines.size(); ++m_index) {
        if (!IsMealMasterHeader(m_lines[m_index])) continue;
        ImportedRecipe recipe;
        recipe.ordinal = int(outcome.recipes.size()) + 1;
        recipe.line = int(m_index) + 1;
        if (!readRecipe(recipe)) return ImportOutcome::failure(*m_error);
        outcome.recipes.append(std::move(recipe));
    }
    if (outcome.recipes.isEmpty()) {
        return ImportOutcome::failure(0, QStringLiteral("no MealMaster recipe in the file"));
    }
    return outcome;
}

bool RecipeParser::readRecipe(ImportedRecipe& recipe) {
    ++m_index;
    readHeaderFields(recipe);
    readIngredients(recipe);
    QStringList directions;
    for (; m_index < m_lines.size(); ++m_index) {
        const QString& line = m_lines[m_index];
        if (IsEndLine(line)) {
            splitDirections(recipe, directions);
            return true;
        }
        if (IsMealMasterHeader(line)) break;
        directions.append(line);
    }
    m_error = ImportError{recipe.line, recipe.ordinal,
                          m_index < m_lines.size()
                              ? QStringLiteral("no end line (MMMMM) before the next recipe")
                              : QStringLiteral("no end line (MMMMM)")};
    return false;
}

void RecipeParser::readHeaderFields(ImportedRecipe& recipe) {
    recipe[RecipeField::Name] = QString();
    recipe[RecipeField::Genre] = QString();
    for (; m_index < m_lines.size(); ++m_index) {
        const QString line = m_lines[m_index].trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith(kTitle)) {
            recipe[RecipeField::Name] = line.mid(kTitle.size()).trimmed();
        } else if (line.startsWith(kCategories)) {
            recipe[RecipeField::Genre] = line.mid(kCategories.size()).trimmed();
        } else if (!line.startsWith(kYield) && !line.startsWith(kServings)) {
            return;
        }
    }
}

void RecipeParser::readIngredients(ImportedRecipe& recipe) {
    QStringList ingredients;
    for (; m_index < m_lines.size(); ++m_index) {
        const QString& line = m_lines[m_index];
        if (line.trimmed().isEmpty() || IsEndLine(line) || IsMealMasterHeader(line)) break;
        if (IsSectionLine(line)) {
            ingredients.append(SectionHeading(line));
            continue;
        }
        const QString text = IngredientText(line);
        if (text.startsWith(u'-') && !ingredients.isEmpty()) {
            ingredients.last() += u' ' + text.mid(1).trimmed();
        } else {
            ingredients.append(text);
        }
    }
    recipe[RecipeField::Ingredients] = ingredients.join(QStringLiteral("\r\n"));
}

// The directions end with the memo and the three values where this program
// wrote them; the rest is the method.
void RecipeParser::splitDirections(ImportedRecipe& recipe, QStringList directions) {
    while (!directions.isEmpty() && directions.first().trimmed().isEmpty()) {
        directions.removeFirst();
    }
    const auto trimEnd = [&] {
        while (!directions.isEmpty() && directions.last().trimmed().isEmpty())
            directions.removeLast();
    };
    trimEnd();
    const std::array<std::pair<const QString*, RecipeField>, 3> values = {{
        {&kUnitsLabel, RecipeField::ExchangeUnits},
        {&kSaltLabel, RecipeField::Salt},
        {&kCaloriesLabel, RecipeField::Calories},
    }};
    for (const auto& [label, field] : values) {
        if (!directions.isEmpty() && directions.last().startsWith(*label)) {
            const QString value = directions.takeLast().mid(label->size());
            recipe[field] = WithoutUnit(WithoutUnit(value, kCaloriesUnit), kSaltUnit);
        }
    }
    for (qsizetype i = directions.size() - 1; i >= 0; --i) {
        if (directions[i].trimmed().isEmpty()) break;
        if (directions[i].startsWith(kMemoLabel)) {
            QStringList memo = directions.mid(i);
            memo[0] = memo[0].mid(kMemoLabel.size());
            recipe[RecipeField::Memo] = memo.join(QStringLiteral("\r\n"));
            directions = directions.first(i);
            break;
        }
    }
    trimEnd();
    recipe[RecipeField::Method] = directions.join(QStringLiteral("\r\n"));
}

}  // namespace

bool IsMealMasterHeader(QStringView line) {
    return (line.startsWith(kMarker) || line.startsWith(kOldMarker)) &&
           line.contains(kMealMaster, Qt::CaseInsensitive);
}

QByteArray ExportMealMaster(const RecipeStore& store) {
    QString out;
    for (int k = 1; k <= store.RecipeCount; ++k) AppendRecipe(out, store.table, k);
    return out.toUtf8();
}

ImportOutcome ImportMealMaster(QByteArrayView bytes) {
    QStringList lines = QString::fromUtf8(WithoutByteOrderMark(bytes)).split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return RecipeParser(lines).parse();
}

}  // namespace brodelia
