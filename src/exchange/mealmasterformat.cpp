#include "mealmasterformat.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "recipetexts.h"

namespace brodelia {

namespace {

const QString kHeader = QStringLiteral("MMMMM----- Recipe via Meal-Master (tm) v8.05");
// The line this program writes after the end line of each recipe of its own.
// Readers of MealMaster files skip what stands between recipes.
const QString kCollectionMark = QStringLiteral("Exported by Brodelia");
// The five letters that start the header line and make the end line; older files
// have five dashes in their place.
const QString kMarker = QStringLiteral("MMMMM");
const QString kOldMarker = QStringLiteral("-----");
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
const QString kLineBreak = QStringLiteral("\r\n");
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");
// Put before the "-" that starts an ingredient text of this program, so that
// it is not taken for a continuation.
constexpr QChar kDashGuard = u'・';
constexpr QChar kContinuation = u'-';

// An ingredient column: amount (7 columns), a space, the unit (2), a space,
// the text from column 12. The right column of the two-column layout starts
// at column 42.
constexpr int kAmountWidth = 7;
constexpr int kUnitColumn = 8;
constexpr int kTextColumn = 11;
constexpr int kRightColumn = 41;
// The display columns an ingredient text and a direction line of this
// program take on one line.
constexpr int kIngredientWidth = 28;
constexpr int kDirectionWidth = 72;
const QString kTextIndent(kTextColumn, u' ');
// Every direction and memo line of this program's own recipes.
const QString kDirectionIndent = QStringLiteral("  ");

// The unit codes of the MealMaster format.
bool IsUnitCode(QStringView unit) {
    static const std::array<QStringView, 35> units = {
        u"x ", u"sm", u"md", u"lg", u"cn", u"pk", u"pn", u"dr", u"ds", u"ct", u"bn", u"sl",
        u"ea", u"t ", u"ts", u"T ", u"tb", u"fl", u"c ", u"pt", u"qt", u"ga", u"oz", u"lb",
        u"ml", u"cb", u"cl", u"dl", u"l ", u"mg", u"cg", u"dg", u"g ", u"kg", u"  ",
    };
    return std::find(units.begin(), units.end(), unit) != units.end();
}

bool IsBlank(QStringView line) { return line.trimmed().isEmpty(); }

// Whether a character takes two columns on a fixed-width screen (Japanese,
// Chinese and Korean text, full-width forms; a surrogate counts as wide).
bool IsWide(char16_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || QChar::isSurrogate(c);
}

// The end line, from the first column: the five letters alone, or nothing but
// dashes (at least five).
bool IsEndLine(QStringView line) {
    const QStringView text = WithoutTrailingSpaces(line);
    if (text == kMarker) return true;
    return text.startsWith(kOldMarker) &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'-'; });
}

// A line of dashes around a heading: "MMMMM---SAUCE---", "-----SAUCE-----".
bool IsSectionLine(QStringView line) {
    return (line.startsWith(kMarker) || line.startsWith(kOldMarker)) && !IsEndLine(line);
}

QString SectionHeading(QStringView line) {
    QStringView text = line.sliced(kMarker.size());
    while (!text.isEmpty() && text.front() == u'-') text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u'-' || text.back().isSpace())) text.chop(1);
    return text.trimmed().toString();
}

// ---- Writing

// The texts of a long field's lines, tabs as spaces; none for an empty field.
QStringList WrittenLines(QStringView field) {
    QString text = LongFieldText(field);
    if (text.isEmpty()) return {};
    text.replace(u'\t', u' ');
    return text.split(u'\n');
}

// Where an ingredient text that starts with "-" after its spaces and any
// guards has its guards, and how many: (start, count).
std::optional<std::pair<qsizetype, qsizetype>> LeadingDash(QStringView line) {
    qsizetype start = 0;
    while (start < line.size() && line[start] == u' ') ++start;
    qsizetype dash = start;
    while (dash < line.size() && line[dash] == kDashGuard) ++dash;
    if (dash == line.size() || line[dash] != kContinuation) return std::nullopt;
    return std::pair{start, dash - start};
}

// Such a text gets one guard more before its dash; reading takes one off.
QString GuardedIngredient(QString line) {
    if (const auto dash = LeadingDash(line)) line.insert(dash->first, kDashGuard);
    return line;
}

QString UnguardedIngredient(QString line) {
    const auto dash = LeadingDash(line);
    if (dash && dash->second > 0) line.remove(dash->first, 1);
    return line;
}

// The pieces of a text that each fit `columns`: cut at the last space within
// the width (the space starts the next piece), else at the width.
QStringList Pieces(QStringView text, int columns) {
    QStringList pieces;
    while (true) {
        int width = 0;
        qsizetype cut = 0;
        qsizetype lastSpace = -1;
        while (cut < text.size()) {
            const int w = IsWide(text[cut].unicode()) ? 2 : 1;
            if (width + w > columns) break;
            if (text[cut] == u' ' && cut > 0) lastSpace = cut;
            width += w;
            ++cut;
        }
        if (cut >= text.size()) break;
        if (lastSpace > 0) cut = lastSpace;
        if (text[cut].isLowSurrogate() && cut > 1) --cut;
        pieces.append(text.first(cut).toString());
        text = text.sliced(cut);
    }
    pieces.append(text.toString());
    return pieces;
}

void AppendLine(QString& out, QStringView line) {
    out += line;
    out += u'\n';
}

void AppendIngredients(QString& out, QStringView field) {
    for (const QString& line : WrittenLines(field)) {
        const QStringList pieces = Pieces(GuardedIngredient(line), kIngredientWidth);
        AppendLine(out, kTextIndent + pieces.first());
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            AppendLine(out, kTextIndent + kContinuation + pieces[i]);
        }
    }
}

// Each line a paragraph of its own, as other programs take it, hard-wrapped
// within the width: the first line after `label`, every other line indented,
// a blank line after each.
void AppendParagraphs(QString& out, const QString& label, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList pieces = Pieces(lines[i], kDirectionWidth);
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            AppendLine(
                out, (i == 0 && p == 0 && !label.isEmpty() ? label : kDirectionIndent) + pieces[p]);
        }
        AppendLine(out, QString());
    }
}

void AppendValue(QString& out, const QString& label, QStringView field, const QString& unit) {
    QString value = WithoutTrailingSpaces(field).toString();
    if (value.isEmpty()) return;
    value.replace(u'\t', u' ');
    AppendLine(out, label + value + unit);
    AppendLine(out, QString());
}

void AppendRecipe(QString& out, const RecipeTable& table, int k) {
    const auto shortText = [&](RecipeField f) {
        QString text = WithoutTrailingSpaces(table.fieldView(k, f)).toString();
        return text.replace(u'\t', u' ');
    };
    AppendLine(out, kHeader);
    AppendLine(out, QString());
    AppendLine(out, QStringLiteral("      ") + kTitle + u' ' + shortText(RecipeField::Name));
    AppendLine(out, QStringLiteral(" ") + kCategories + u' ' + shortText(RecipeField::Genre));
    AppendLine(out, QStringLiteral("      ") + kYield + u' ' + kYieldValue);
    AppendLine(out, QString());
    AppendIngredients(out, table.fieldView(k, RecipeField::Ingredients));
    AppendLine(out, QString());
    AppendParagraphs(out, QString(), WrittenLines(table.fieldView(k, RecipeField::Method)));
    AppendParagraphs(out, kMemoLabel, WrittenLines(table.fieldView(k, RecipeField::Memo)));
    AppendValue(out, kCaloriesLabel, table.fieldView(k, RecipeField::Calories), kCaloriesUnit);
    AppendValue(out, kSaltLabel, table.fieldView(k, RecipeField::Salt), kSaltUnit);
    AppendValue(out, kUnitsLabel, table.fieldView(k, RecipeField::ExchangeUnits), QString());
    AppendLine(out, kMarker);
    AppendLine(out, kCollectionMark);
    AppendLine(out, QString());
}

// ---- Reading

// Appends the next piece of a wrapped text: after a space, or straight on
// between two Japanese characters.
void AppendJoined(QString& text, const QString& next) {
    if (next.isEmpty()) return;
    if (!text.isEmpty() && !(IsWide(text.back().unicode()) && IsWide(next.front().unicode()))) {
        text += u' ';
    }
    text += next;
}

// A column that holds an ingredient: an amount of digits and fractions (or
// none), a MealMaster unit code (or none), and the text.
bool FitsIngredientColumn(QStringView column) {
    if (column.size() <= kAmountWidth || column[kAmountWidth] != u' ') return false;
    for (QChar c : column.first(kAmountWidth)) {
        if (c != u' ' && c != u'.' && c != u'/' && c != u'-' && !(c >= u'0' && c <= u'9')) {
            return false;
        }
    }
    if (!IsUnitCode(column.mid(kUnitColumn, 2).toString().leftJustified(2, u' '))) return false;
    return column.size() <= kTextColumn - 1 || column[kTextColumn - 1] == u' ';
}

// The right half of a two-column ingredient line, or none.
std::optional<QStringView> RightColumn(QStringView line) {
    if (line.size() <= kRightColumn + kTextColumn || line[kRightColumn - 1] != u' ') {
        return std::nullopt;
    }
    const QStringView right = line.sliced(kRightColumn);
    if (!FitsIngredientColumn(right) || IsBlank(right.sliced(kTextColumn))) return std::nullopt;
    return right;
}

// The amount, the unit and the text of an ingredient column, one space apart.
QString IngredientText(QStringView column) {
    QStringList parts;
    for (QStringView part :
         {column.mid(0, kAmountWidth), column.mid(kUnitColumn, 2), column.mid(kTextColumn)}) {
        const QString trimmed = part.trimmed().toString();
        if (!trimmed.isEmpty()) parts.append(trimmed);
    }
    return parts.join(u' ');
}

// The ingredients of another program's recipe: each group's left column, then
// its right column (MealMaster fills the left column first), continuation
// lines joined to their own column's line, headings kept, and one empty line
// where blank lines parted two groups.
class IngredientGroups {
public:
    void addLine(QStringView line) {
        if (m_blankBefore) {
            flush();
            m_lines.append(QString());
            m_blankBefore = false;
        }
        const std::optional<QStringView> right = RightColumn(line);
        addColumn(m_left, right ? line.first(kRightColumn) : line);
        if (right) addColumn(m_right, *right);
    }
    void addHeading(const QString& heading) {
        flush();
        if (m_blankBefore) m_lines.append(QString());
        m_blankBefore = false;
        if (!heading.isEmpty()) m_lines.append(heading);
    }
    void addBlank() { m_blankBefore = !m_lines.isEmpty() || !m_left.isEmpty(); }
    QString text() {
        flush();
        return m_lines.join(kLineBreak);
    }

private:
    void addColumn(QStringList& column, QStringView part) {
        const QString text = IngredientText(part);
        if (text.isEmpty()) return;
        // A continuation at the top of the right column continues the left
        // column's last line; one with no line before it in its group stays
        // a line of its own.
        QStringList& target = column.isEmpty() ? m_left : column;
        if (text.startsWith(kContinuation) && !target.isEmpty()) {
            const QString rest = text.sliced(1).trimmed();
            if (!rest.isEmpty()) AppendJoined(target.last(), rest);
            return;
        }
        column.append(text);
    }
    void flush() {
        m_lines += m_left;
        m_lines += m_right;
        m_left.clear();
        m_right.clear();
    }

    QStringList m_lines;
    QStringList m_left;
    QStringList m_right;
    bool m_blankBefore = false;
};

// Whether a line ends a paragraph that was wrapped at `width` columns: the
// next line's first word would have fitted after it.
bool EndsParagraphLine(QStringView line, QStringView next, qsizetype width) {
    qsizetype word = 0;
    while (word < next.size() && !next[word].isSpace() && !IsWide(next[word].unicode())) ++word;
    if (word == 0) word = next.isEmpty() ? 0 : (IsWide(next[0].unicode()) ? 2 : 1);
    return line.size() + 1 + word <= width - 1;
}

// Directions joined into paragraphs: the lines of a hard-wrapped paragraph
// with a space (none between Japanese characters), a blank line between
// paragraphs, headings as paragraphs of their own.
QString UnwrappedDirections(const QStringList& lines) {
    qsizetype width = 0;
    for (const QString& line : lines) width = std::max(width, WithoutTrailingSpaces(line).size());
    QStringList paragraphs;
    QString paragraph;
    QString previous;
    const auto endParagraph = [&] {
        if (!paragraph.isEmpty()) paragraphs.append(paragraph);
        paragraph.clear();
    };
    for (const QString& line : lines) {
        if (IsBlank(line) || IsSectionLine(line)) {
            endParagraph();
            if (IsSectionLine(line)) {
                const QString heading = SectionHeading(line);
                if (!heading.isEmpty()) paragraphs.append(heading);
            }
            previous.clear();
            continue;
        }
        const QString text = line.trimmed();
        if (!paragraph.isEmpty() &&
            EndsParagraphLine(WithoutTrailingSpaces(previous), text, width)) {
            endParagraph();
        }
        AppendJoined(paragraph, text);
        previous = line;
    }
    endParagraph();
    return paragraphs.join(kParagraphBreak);
}

// This program's own recipe gives every field: the ones it does not write are empty.
void GiveEmptyValues(ImportedRecipe& recipe) {
    recipe.origin = RecipeOrigin::Collection;
    for (RecipeField field : {RecipeField::Method, RecipeField::Memo, RecipeField::Calories,
                              RecipeField::Salt, RecipeField::ExchangeUnits}) {
        recipe[field] = QString();
    }
}

bool StartsWithLabel(QStringView line) {
    return line.startsWith(kMemoLabel) || line.startsWith(kCaloriesLabel) ||
           line.startsWith(kSaltLabel) || line.startsWith(kUnitsLabel);
}

// Directions as this program writes them, though the line that marks the
// recipe is gone: labelled lines, and every other line indented.
bool InOwnLayout(const QStringList& directions) {
    bool labelled = false;
    for (const QString& line : directions) {
        if (StartsWithLabel(line)) {
            labelled = true;
        } else if (!IsBlank(line) && !line.startsWith(kDirectionIndent)) {
            return false;
        }
    }
    return labelled;
}

// One recipe: the lines after its header and before its end line.
class RecipeReader {
public:
    RecipeReader(const QStringList& lines, bool collection)
        : m_lines(lines), m_collection(collection) {}

    void read(ImportedRecipe& recipe);

private:
    void readHeaderFields(ImportedRecipe& recipe);
    QString readOwnIngredients();
    QString readOtherIngredients();
    void readOwnDirections(ImportedRecipe& recipe);
    // Directions that end with the memo and the values where this program
    // wrote them without indenting its lines; false where they carry none.
    bool readLabelledDirections(ImportedRecipe& recipe, QStringList directions);

    const QStringList& m_lines;
    bool m_collection;
    qsizetype m_index = 0;
    QStringList m_extraHeader;
};

void RecipeReader::read(ImportedRecipe& recipe) {
    readHeaderFields(recipe);
    const qsizetype ingredients = m_index;
    recipe[RecipeField::Ingredients] = m_collection ? readOwnIngredients() : readOtherIngredients();
    if (!m_collection && InOwnLayout(m_lines.mid(m_index))) {
        m_collection = true;
        m_index = ingredients;
        recipe[RecipeField::Ingredients] = readOwnIngredients();
    }
    if (m_collection) {
        GiveEmptyValues(recipe);
        readOwnDirections(recipe);
        return;
    }
    const QStringList directions = m_lines.mid(m_index);
    ImportedRecipe labelled = recipe;
    GiveEmptyValues(labelled);
    if (readLabelledDirections(labelled, directions)) {
        recipe = std::move(labelled);
        return;
    }
    recipe.origin = RecipeOrigin::OtherProgram;
    recipe[RecipeField::Method] =
        UnwrappedDirections(m_extraHeader + QStringList{QString()} + directions);
}

void RecipeReader::readHeaderFields(ImportedRecipe& recipe) {
    recipe[RecipeField::Name] = QString();
    recipe[RecipeField::Genre] = QString();
    bool titled = false;
    const auto valueAfter = [&](const QString& line, const QString& label) {
        const QString value = line.sliced(line.indexOf(label) + label.size());
        if (m_collection && value.startsWith(u' ')) return value.sliced(1);
        return value.trimmed();
    };
    for (; m_index < m_lines.size(); ++m_index) {
        const QString& line = m_lines[m_index];
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            if (!titled) continue;
            ++m_index;
            return;
        }
        if (trimmed.startsWith(kTitle)) {
            recipe[RecipeField::Name] = valueAfter(line, kTitle);
            titled = true;
        } else if (trimmed.startsWith(kCategories)) {
            recipe[RecipeField::Genre] = valueAfter(line, kCategories);
        } else if (trimmed.startsWith(kYield) || trimmed.startsWith(kServings)) {
            recipe.yield = trimmed.sliced(trimmed.indexOf(u':') + 1).trimmed();
        } else if (titled && !IsSectionLine(line) && !FitsIngredientColumn(line) &&
                   trimmed.indexOf(u':') > 0) {
            m_extraHeader.append(trimmed);
        } else {
            return;
        }
    }
}

QString RecipeReader::readOwnIngredients() {
    QStringList lines;
    for (; m_index < m_lines.size() && m_lines[m_index].startsWith(kTextIndent); ++m_index) {
        const QString text = m_lines[m_index].sliced(kTextIndent.size());
        if (text.startsWith(kContinuation) && !lines.isEmpty()) {
            lines.last() += text.sliced(1);
        } else {
            lines.append(text);
        }
    }
    if (m_index < m_lines.size() && IsBlank(m_lines[m_index])) ++m_index;
    for (QString& line : lines) line = UnguardedIngredient(line);
    return lines.join(kLineBreak);
}

// The ingredients end where a line neither fits the ingredient columns nor
// heads a group: the directions start there. Blank lines between groups do
// not end them.
QString RecipeReader::readOtherIngredients() {
    IngredientGroups groups;
    for (; m_index < m_lines.size(); ++m_index) {
        const QString& line = m_lines[m_index];
        if (IsBlank(line)) {
            groups.addBlank();
        } else if (IsSectionLine(line)) {
            groups.addHeading(SectionHeading(line));
        } else if (FitsIngredientColumn(line)) {
            groups.addLine(line);
        } else {
            break;
        }
    }
    return groups.text();
}

// Each paragraph one line of the method or the memo, its hard-wrapped
// pieces joined as they were cut.
void RecipeReader::readOwnDirections(ImportedRecipe& recipe) {
    struct Value {
        const QString* label;
        RecipeField field;
        const QString* unit;
    };
    static const QString kNoUnit;
    const std::array<Value, 3> values = {{
        {&kCaloriesLabel, RecipeField::Calories, &kCaloriesUnit},
        {&kSaltLabel, RecipeField::Salt, &kSaltUnit},
        {&kUnitsLabel, RecipeField::ExchangeUnits, &kNoUnit},
    }};
    QStringList method;
    std::optional<QStringList> memo;
    const auto paragraph = [&](QString text) {
        for (++m_index; m_index < m_lines.size() && m_lines[m_index].startsWith(kDirectionIndent);
             ++m_index) {
            text += m_lines[m_index].sliced(kDirectionIndent.size());
        }
        (memo ? *memo : method).append(text);
    };
    while (m_index < m_lines.size()) {
        const QString& line = m_lines[m_index];
        const auto value = std::find_if(values.begin(), values.end(),
                                        [&](const Value& v) { return line.startsWith(*v.label); });
        if (line.startsWith(kDirectionIndent)) {
            paragraph(line.sliced(kDirectionIndent.size()));
        } else if (line.startsWith(kMemoLabel)) {
            memo.emplace();
            paragraph(line.sliced(kMemoLabel.size()));
        } else if (value != values.end()) {
            QString text = line.sliced(value->label->size());
            if (text.endsWith(*value->unit)) text.chop(value->unit->size());
            recipe[value->field] = text;
            ++m_index;
        } else if (!IsBlank(line)) {
            paragraph(line);
        } else {
            ++m_index;
        }
    }
    recipe[RecipeField::Method] = method.join(kLineBreak);
    if (memo) recipe[RecipeField::Memo] = memo->join(kLineBreak);
}

bool RecipeReader::readLabelledDirections(ImportedRecipe& recipe, QStringList directions) {
    const auto trimEnds = [&] {
        while (!directions.isEmpty() && IsBlank(directions.first())) directions.removeFirst();
        while (!directions.isEmpty() && IsBlank(directions.last())) directions.removeLast();
    };
    trimEnds();
    bool labelled = false;
    const std::array<std::pair<const QString*, RecipeField>, 3> values = {{
        {&kUnitsLabel, RecipeField::ExchangeUnits},
        {&kSaltLabel, RecipeField::Salt},
        {&kCaloriesLabel, RecipeField::Calories},
    }};
    for (const auto& [label, field] : values) {
        if (!directions.isEmpty() && directions.last().startsWith(*label)) {
            QString value = directions.takeLast().sliced(label->size()).trimmed();
            for (const QString& unit : {kCaloriesUnit, kSaltUnit}) {
                if (value.endsWith(unit)) value = value.chopped(unit.size()).trimmed();
            }
            recipe[field] = value;
            labelled = true;
        }
    }
    for (qsizetype i = directions.size() - 1; i >= 0; --i) {
        if (IsBlank(directions[i])) break;
        if (directions[i].startsWith(kMemoLabel)) {
            QStringList memo = directions.mid(i);
            memo[0] = memo[0].sliced(kMemoLabel.size());
            recipe[RecipeField::Memo] = memo.join(kLineBreak);
            directions = directions.first(i);
            labelled = true;
            break;
        }
    }
    if (!labelled) return false;
    trimEnds();
    recipe[RecipeField::Method] = directions.join(kLineBreak);
    return true;
}

// The recipes of a file: each header line up to its end line.
class FileReader {
public:
    explicit FileReader(const QStringList& lines) : m_lines(lines) {}

    ImportOutcome read();

private:
    // Whether the first line after the end line that is not blank marks the
    // recipe as this program's own.
    bool markedAsOwn(qsizetype end) const;

    const QStringList& m_lines;
};

ImportOutcome FileReader::read() {
    ImportOutcome outcome;
    int ordinal = 0;
    qsizetype header = 0;
    while (header < m_lines.size() && !IsMealMasterHeader(m_lines[header])) ++header;
    while (header < m_lines.size()) {
        ++ordinal;
        qsizetype end = header + 1;
        while (end < m_lines.size() && !IsEndLine(m_lines[end]) &&
               !IsMealMasterHeader(m_lines[end])) {
            ++end;
        }
        if (end == m_lines.size() || !IsEndLine(m_lines[end])) {
            outcome.unreadable.append(ImportError{
                int(header) + 1, ordinal,
                end < m_lines.size()
                    ? ImportMessage{QStringLiteral("no end line (MMMMM) before the next recipe"),
                                    QStringLiteral(
                                        "次のレシピの前に終わりの行（MMMMM）がありません")}
                    : ImportMessage{QStringLiteral("no end line (MMMMM)"),
                                    QStringLiteral("終わりの行（MMMMM）がありません")}});
        } else {
            ImportedRecipe recipe;
            recipe.ordinal = ordinal;
            recipe.line = int(header) + 1;
            const QStringList lines = m_lines.mid(header + 1, end - header - 1);
            RecipeReader(lines, markedAsOwn(end)).read(recipe);
            outcome.recipes.append(std::move(recipe));
        }
        header = end;
        while (header < m_lines.size() && !IsMealMasterHeader(m_lines[header])) ++header;
    }
    if (outcome.recipes.isEmpty()) {
        ImportOutcome refused =
            outcome.unreadable.isEmpty()
                ? ImportOutcome::failure(
                      0, {QStringLiteral("no MealMaster recipe in the file"),
                          QStringLiteral("ファイルに MealMaster のレシピがありません")})
                : ImportOutcome::failure(outcome.unreadable.first());
        refused.unreadable = outcome.unreadable;
        return refused;
    }
    return outcome;
}

bool FileReader::markedAsOwn(qsizetype end) const {
    for (qsizetype i = end + 1; i < m_lines.size(); ++i) {
        if (!IsBlank(m_lines[i])) return m_lines[i].trimmed() == kCollectionMark;
    }
    return false;
}

}  // namespace

bool IsMealMasterHeader(QStringView line) {
    return (line.startsWith(kMarker) || line.startsWith(kOldMarker)) &&
           line.contains(kMealMaster, Qt::CaseInsensitive);
}

QByteArray ExportMealMaster(const RecipeStore& store) {
    QString out;
    for (int k = 1; k <= store.recipeCount; ++k) AppendRecipe(out, store.table, k);
    return out.toUtf8();
}

ImportOutcome ImportMealMaster(QByteArrayView bytes) {
    QStringList lines = QString::fromUtf8(WithoutByteOrderMark(bytes)).split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return FileReader(lines).read();
}

}  // namespace brodelia
