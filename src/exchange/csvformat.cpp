#include "csvformat.h"

#include <array>

#include "recipetexts.h"
#include "store/fieldcaptions.h"

namespace brodelia {

namespace {

struct Column {
    QString caption;
    RecipeField field;
    bool longText;
};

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

QString CaptionList() {
    QStringList captions;
    for (const Column& column : Columns()) captions.append(column.caption);
    return captions.join(QStringLiteral(", "));
}

void AppendCell(QString& out, QStringView text) {
    const bool quote =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quote) {
        out += text;
        return;
    }
    out += u'"';
    for (QChar c : text) {
        if (c == u'"') out += u'"';
        out += c;
    }
    out += u'"';
}

// Splits CSV text into rows of cells, noting the line each row starts on.
class CsvReader {
public:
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
    return m_pos >= m_text.size() || m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r';
}

void CsvReader::skipRowEnd() {
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r') ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n') ++m_pos;
    ++m_line;
}

QString CsvReader::quotedCell() {
    const int opened = m_line;
    QString cell;
    ++m_pos;
    while (m_pos < m_text.size()) {
        const QChar c = m_text[m_pos++];
        if (c == u'"') {
            if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                cell += u'"';
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] != u',' && !atRowEnd()) {
                m_error =
                    ImportError{m_line, 0, QStringLiteral("a character after the closing quote")};
            }
            return cell;
        }
        if (c == u'\n' || (c == u'\r' && (m_pos >= m_text.size() || m_text[m_pos] != u'\n'))) {
            ++m_line;
        }
        cell += c;
    }
    m_error = ImportError{opened, 0, QStringLiteral("a quoted field is not closed")};
    return cell;
}

std::optional<CsvReader::Row> CsvReader::next() {
    if (m_error || m_pos >= m_text.size()) return std::nullopt;
    Row row;
    row.line = m_line;
    while (true) {
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            row.cells.append(quotedCell());
            if (m_error) return std::nullopt;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !atRowEnd()) {
                if (m_text[m_pos] == u'"') {
                    m_error = ImportError{
                        m_line, 0, QStringLiteral("a quote inside a field that is not quoted")};
                    return std::nullopt;
                }
                ++m_pos;
            }
            row.cells.append(m_text.sliced(start, m_pos - start).toString());
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u',') {
            ++m_pos;
            continue;
        }
        skipRowEnd();
        return row;
    }
}

}  // namespace

QByteArray ExportCsv(const RecipeStore& store) {
    QString out;
    for (const Column& column : Columns()) {
        if (column.field != RecipeField::Name) out += u',';
        out += column.caption;
    }
    out += kRowEnd;
    for (int k = 1; k <= store.RecipeCount; ++k) {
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

bool LooksLikeCsv(QStringView text) { return text.startsWith(Columns()[0].caption); }

ImportOutcome ImportCsv(QByteArrayView bytes) {
    const QString text = QString::fromUtf8(WithoutByteOrderMark(bytes));
    CsvReader reader(text);
    const std::optional<CsvReader::Row> header = reader.next();
    if (!header) {
        if (reader.error()) return ImportOutcome::failure(*reader.error());
        return ImportOutcome::failure(1, QStringLiteral("no header row"));
    }
    std::vector<const Column*> layout;
    for (qsizetype i = 0; i < header->cells.size(); ++i) {
        const QString caption = header->cells[i].trimmed();
        const auto found = std::find_if(Columns().begin(), Columns().end(),
                                        [&](const Column& c) { return c.caption == caption; });
        if (found == Columns().end()) {
            return ImportOutcome::failure(
                1, QStringLiteral("column %1 has the caption \"%2\", which is not one of %3")
                       .arg(i + 1)
                       .arg(caption, CaptionList()));
        }
        layout.push_back(&*found);
    }
    ImportOutcome outcome;
    while (std::optional<CsvReader::Row> row = reader.next()) {
        if (row->cells.size() == 1 && row->cells[0].isEmpty()) continue;
        if (row->cells.size() > qsizetype(layout.size())) {
            return ImportOutcome::failure(row->line,
                                          QStringLiteral("%1 fields in a row, the header has %2")
                                              .arg(row->cells.size())
                                              .arg(layout.size()));
        }
        ImportedRecipe recipe;
        recipe.ordinal = int(outcome.recipes.size()) + 1;
        recipe.line = row->line;
        for (const Column* column : layout) recipe[column->field] = QString();
        for (qsizetype i = 0; i < row->cells.size(); ++i) {
            const Column& column = *layout[i];
            recipe[column.field] =
                column.longText ? StoredLineBreaks(row->cells[i]) : row->cells[i];
        }
        outcome.recipes.append(std::move(recipe));
    }
    if (reader.error()) return ImportOutcome::failure(*reader.error());
    return outcome;
}

}  // namespace brodelia
