/*
 * Writes a collection as CSV and reads such text back, with the Columns table deciding the
 * captions and fields for both. On import CsvReader cuts the text into rows, LayoutOf turns the
 * header row into a list of columns, and RecipeOf fills a recipe from a later row by that list. An
 * error in the quoting or the header refuses the whole import, while a row that is too wide is set
 * aside and reading goes on. CsvReader ends a bad text and a finished one alike, so ImportCsv asks
 * error() to tell them apart.
 */
#include "csvformat.h"

#include <algorithm>
#include <array>
#include <variant>

#include "recipetexts.h"
#include "store/fieldcaptions.h"

namespace brodelia {

namespace {

struct Column {
    QString caption;
    RecipeField field;
    // Long texts lose only their trailing spaces on export and pass through StoredLineBreaks on
    // import; the others are exported through ShortFieldText.
    bool longText;
};

// Name must stay first: LayoutOf looks for the required column at index 0, and ExportCsv puts a
// comma before each column except Name. The table is a single static object, so a pointer into it
// stays valid and identifies its column.
const std::array<Column, 8>& Columns() {
    static const std::array<Column, 8> table = {{
        {kNameCaption, RecipeField::Name, false},
        {kGenreCaption, RecipeField::Genre, false},
        {kCaloriesCaption, RecipeField::Calories, false},
        {kSaltCaption, RecipeField::Salt, false},
        {kUnitsCaption, RecipeField::ExchangeUnits, false},
        {kIngredientsCaption, RecipeField::Ingredients, true},
        {kMethodCaption, RecipeField::Method, true},
        {kMemoCaption, RecipeField::Memo, true},
    }};
    return table;
}

const QString kRowEnd = QStringLiteral("\r\n");

// A spreadsheet runs a cell that starts with one of these as a formula. Such a
// cell is written after an apostrophe, which a spreadsheet takes as "text
// follows" and shows nothing of; so is a cell that starts with the apostrophe
// itself, so that the import takes one apostrophe off exactly the cells the
// export put one on.
constexpr QChar kFormulaGuard = u'\'';
bool StartsLikeAFormula(QStringView text) {
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && (starts.contains(text.front()) || text.front() == kFormulaGuard);
}

QString WithoutFormulaGuard(QString cell) {
    // "'-5" becomes "-5", but "'abc" keeps its apostrophe because "abc" would not have been given
    // one.
    if (cell.startsWith(kFormulaGuard) && StartsLikeAFormula(QStringView(cell).sliced(1))) {
        cell.remove(0, 1);
    }
    return cell;
}

void AppendCell(QString& out, QStringView text) {
    const bool guard = StartsLikeAFormula(text);
    const bool quote =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    // The apostrophe goes inside the quotes, where it is the first character of the cell once
    // read: the text -1,5 is written as "'-1,5".
    if (quote) out += u'"';
    if (guard) out += kFormulaGuard;
    if (!quote) {
        out += text;
        return;
    }
    for (QChar c : text) {
        if (c == u'"') out += u'"';
        out += c;
    }
    out += u'"';
}

// Splits CSV text into rows of cells, noting the line each row starts on.
class CsvReader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit CsvReader(QStringView text) : m_text(text) {}

    struct Row {
        int line = 0;
        QStringList cells;
    };

    // The next row, or nothing at the end; an error ends the reading.
    std::optional<Row> next();
    const std::optional<ImportError>& error() const { return m_error; }

private:
    QString quotedCell();
    bool atRowEnd() const;
    void skipRowEnd();

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    std::optional<ImportError> m_error;
};

bool CsvReader::atRowEnd() const {
    // The end of the text counts as a row end, so a last row needs no line break.
    return m_pos >= m_text.size() || m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r';
}

void CsvReader::skipRowEnd() {
    // CR LF, LF and CR alone each count as one line break.
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r') ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n') ++m_pos;
    ++m_line;
}

// Expects m_pos on the opening quote and leaves it just after the closing one. A failure is
// reported through m_error, so the returned cell counts only when that is empty.
QString CsvReader::quotedCell() {
    // Kept so that an unclosed quote is reported where it opened and not at the end of the text.
    const int opened = m_line;
    QString cell;
    ++m_pos;
    while (m_pos < m_text.size()) {
        const QChar c = m_text[m_pos++];
        if (c == u'"') {
            // A doubled quote is one quote of the content; a single one closes the cell.
            if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                cell += u'"';
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] != u',' && !atRowEnd()) {
                m_error = ImportError{m_line,
                                      0,
                                      {QStringLiteral("a character after the closing quote"),
                                       QStringLiteral("閉じる引用符のあとに文字があります")}};
            }
            return cell;
        }
        // m_pos is already past c, so a CR followed by LF is left for the LF to count, and CR LF
        // adds one line.
        if (c == u'\n' || (c == u'\r' && (m_pos >= m_text.size() || m_text[m_pos] != u'\n'))) {
            ++m_line;
        }
        cell += c;
    }
    m_error = ImportError{opened,
                          0,
                          {QStringLiteral("a quoted field is not closed"),
                           QStringLiteral("引用符で始まる欄が閉じていません")}};
    return cell;
}

std::optional<CsvReader::Row> CsvReader::next() {
    // A line break at the very end of the text therefore gives no extra empty row.
    if (m_error || m_pos >= m_text.size()) return std::nullopt;
    Row row;
    row.line = m_line;
    while (true) {
        // A quote opens a cell only as its first character; after a space it is refused below.
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            row.cells.append(quotedCell());
            if (m_error) return std::nullopt;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !atRowEnd()) {
                if (m_text[m_pos] == u'"') {
                    m_error = ImportError{
                        m_line,
                        0,
                        {QStringLiteral("a quote inside a field that is not quoted"),
                         QStringLiteral("引用符で囲んでいない欄の中に引用符があります")}};
                    return std::nullopt;
                }
                ++m_pos;
            }
            // May be empty: a blank line gives a row with one empty cell, so cells is never empty
            // in a returned row.
            row.cells.append(m_text.sliced(start, m_pos - start).toString());
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u',') {
            // The loop goes round even at the end of the text, so "a," gives two cells, the second
            // empty.
            ++m_pos;
            continue;
        }
        skipRowEnd();
        return row;
    }
}

// The column of a header caption, its surrounding white space aside.
const Column* ColumnOf(const QString& caption) {
    const QString trimmed = caption.trimmed();
    const auto found = std::find_if(Columns().begin(), Columns().end(),
                                    [&](const Column& c) { return c.caption == trimmed; });
    return found == Columns().end() ? nullptr : &*found;
}

// The column of each cell of a row, from the header's captions.
using Layout = std::vector<const Column*>;

// The cells of a row up to its last one that holds text: a spreadsheet pads
// rows, the header too, with empty cells to the width of its sheet.
qsizetype FilledWidth(const QStringList& cells) {
    // Stops at 1 even when all cells are empty. The cells "a", "", "b", "" have a width of 3, the
    // gap in the middle counting.
    qsizetype width = cells.size();
    while (width > 1 && cells[width - 1].isEmpty()) --width;
    return width;
}

std::variant<Layout, ImportError> LayoutOf(const QStringList& captions) {
    Layout layout;
    for (qsizetype i = 0; i < FilledWidth(captions); ++i) {
        const Column* column = ColumnOf(captions[i]);
        if (!column) {
            return ImportError{1,
                               0,
                               {QStringLiteral("column %1 has the caption \"%2\", which is not "
                                               "one of %3")
                                    .arg(i + 1)
                                    .arg(captions[i].trimmed(), CsvCaptionList()),
                                QStringLiteral("%1列目の見出し「%2」は、%3 のどれでもありません")
                                    .arg(i + 1)
                                    .arg(captions[i].trimmed(), CsvCaptionList())}};
        }
        // Two cells of a row would otherwise write the same field, the later one winning.
        if (std::find(layout.begin(), layout.end(), column) != layout.end()) {
            return ImportError{
                1,
                0,
                {QStringLiteral("column %1 repeats the caption %2").arg(i + 1).arg(column->caption),
                 QStringLiteral("%1列目の見出し %2 は2度目です").arg(i + 1).arg(column->caption)}};
        }
        layout.push_back(column);
    }
    if (std::find(layout.begin(), layout.end(), &Columns()[0]) == layout.end()) {
        return ImportError{1,
                           0,
                           {QStringLiteral("no column has the caption %1, which every recipe "
                                           "needs; the captions are %2")
                                .arg(Columns()[0].caption, CsvCaptionList()),
                            QStringLiteral("どのレシピにも要る見出し %1 の列がありません。"
                                           "見出しは %2 です")
                                .arg(Columns()[0].caption, CsvCaptionList())}};
    }
    return layout;
}

ImportedRecipe RecipeOf(const CsvReader::Row& row, const Layout& columns, int ordinal) {
    ImportedRecipe recipe;
    recipe.ordinal = ordinal;
    recipe.line = row.line;
    // A row shorter than the header thus gives empty text for its missing cells; fields with no
    // column stay unset.
    for (const Column* column : columns) recipe[column->field] = QString();
    // Cells past the header's width are empty padding here, as ImportCsv has set aside the rows
    // with text there.
    for (qsizetype i = 0; i < std::min(row.cells.size(), qsizetype(columns.size())); ++i) {
        const Column& column = *columns[i];
        const QString cell = WithoutFormulaGuard(row.cells[i]);
        recipe[column.field] = column.longText ? StoredLineBreaks(cell) : cell;
    }
    return recipe;
}

}  // namespace

QByteArray ExportCsv(const RecipeStore& store) {
    QString out;
    for (const Column& column : Columns()) {
        if (column.field != RecipeField::Name) out += u',';
        out += column.caption;
    }
    out += kRowEnd;
    for (int k = 1; k <= store.recipeCount; ++k) {
        for (const Column& column : Columns()) {
            if (column.field != RecipeField::Name) out += u',';
            const QStringView stored = store.table.fieldView(k, column.field);
            if (column.longText) {
                AppendCell(out, WithoutTrailingSpaces(stored));
            } else {
                AppendCell(out, ShortFieldText(stored));
            }
        }
        out += kRowEnd;
    }
    return kUtf8ByteOrderMark + out.toUtf8();
}

QString CsvCaptionList() {
    QStringList captions;
    for (const Column& column : Columns()) captions.append(column.caption);
    return captions.join(QStringLiteral(", "));
}

bool LooksLikeCsv(QStringView text) {
    CsvReader reader(text);
    const std::optional<CsvReader::Row> header = reader.next();
    // One known caption is enough here, while LayoutOf refuses a header with an unknown one.
    return header && std::any_of(header->cells.begin(), header->cells.end(),
                                 [](const QString& cell) { return ColumnOf(cell); });
}

ImportOutcome ImportCsv(QByteArrayView bytes) {
    const QString text = QString::fromUtf8(WithoutByteOrderMark(bytes));
    CsvReader reader(text);
    const std::optional<CsvReader::Row> header = reader.next();
    if (!header) {
        if (reader.error()) return ImportOutcome::failure(*reader.error());
        return ImportOutcome::failure(
            1, {QStringLiteral("no header row"), QStringLiteral("見出しの行がありません")});
    }
    std::variant<Layout, ImportError> layout = LayoutOf(header->cells);
    if (const ImportError* error = std::get_if<ImportError>(&layout)) {
        return ImportOutcome::failure(*error);
    }
    const Layout& columns = std::get<Layout>(layout);
    ImportOutcome outcome;
    int ordinal = 0;
    while (std::optional<CsvReader::Row> row = reader.next()) {
        if (FilledWidth(row->cells) == 1 && row->cells[0].isEmpty()) continue;
        // Raised before the width test, so an unreadable row keeps its number: if the second of
        // three rows is too wide, the recipes are 1 and 3.
        ++ordinal;
        if (const qsizetype cells = FilledWidth(row->cells); cells > qsizetype(columns.size())) {
            outcome.unreadable.append(
                ImportError{row->line,
                            ordinal,
                            {QStringLiteral("%1 cells in a row, the header has %2")
                                 .arg(cells)
                                 .arg(columns.size()),
                             QStringLiteral("1行に %1 個の欄があり、見出しの %2 個より多すぎます")
                                 .arg(cells)
                                 .arg(columns.size())}});
            continue;
        }
        outcome.recipes.append(RecipeOf(*row, columns, ordinal));
    }
    // The loop also ends on a quoting error; the recipes read before it are then discarded.
    if (reader.error()) return ImportOutcome::failure(*reader.error());
    return outcome;
}

}  // namespace brodelia
