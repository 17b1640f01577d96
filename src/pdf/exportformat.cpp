/*
 * Keeps everything the program knows about its export formats in one table and writes a collection
 * through the entry asked for. The writers share one signature, so callers need not tell the
 * formats apart. Only the PDF writer hands the control on; the others run to their end, and a
 * cancel is looked at after them. A new format needs its enum value, a writer and an entry here.
 */
#include "exportformat.h"

#include "exchange/csvformat.h"
#include "exchange/jsonformat.h"
#include "exchange/mealmasterformat.h"
#include "exchange/textformat.h"
#include "pdf/cookbookpdf.h"
#include "store/databasefile.h"
#include "store/databasesaver.h"

namespace brodelia {

namespace {

// The JSON export takes the encoded records beside the store: the bytes of the database file from
// record 1 on, without what comes before them. The view points into `file`, which has to live
// until ExportJson returns, and the offset must lie within it.
std::optional<QByteArray> WriteJson(const RecipeStore& store, WorkControl*) {
    const QByteArray file = EncodeDatabase(store);
    return ExportJson(store, QByteArrayView(file).sliced(RecordFileOffset(1)));
}

// The control has no name because it is not used: this export reports no progress and cannot be
// stopped halfway. The CSV and text writers do the same.
std::optional<QByteArray> WriteMealMaster(const RecipeStore& store, WorkControl*) {
    return ExportMealMaster(store);
}

std::optional<QByteArray> WriteCsv(const RecipeStore& store, WorkControl*) {
    return ExportCsv(store);
}

std::optional<QByteArray> WriteText(const RecipeStore& store, WorkControl*) {
    return ExportText(store);
}

// Gives nothing when the control is cancelled during the work or the pages cannot be painted.
std::optional<QByteArray> WritePdf(const RecipeStore& store, WorkControl* control) {
    return CookbookPdf(store, CookbookParts::Whole, CookbookPageLayout(), control);
}

}  // namespace

// Json has to stay first, as ExportFormatOf falls back on the front entry. An entry whose reader
// is nullopt can be written but not read back in. Initializers must follow the order of the
// struct's members, and the array's size must grow with a new entry.
const std::array<ExportFormatEntry, 5> kExportFormats = {{
    {.format = ExportFormat::Json,
     .name = QStringLiteral("json"),
     .suffix = QStringLiteral("json"),
     .help = {u"schema.org Recipe objects, UTF-8, lossless",
              u"schema.org の Recipe（UTF-8）。取り込むと元と同じデータにもどります"},
     .writer = WriteJson,
     .reader = ExchangeFormat::Json,
     .needsGui = false,
     .toStandardOutput = true,
     .windowCaption = QStringLiteral("&JSON（schema.org のレシピ。取り込みで元に戻せます）"),
     .fileFilter = QStringLiteral("JSON (*.json)")},
    {.format = ExportFormat::MealMaster,
     .name = QStringLiteral("mealmaster"),
     .suffix = QStringLiteral("mmf"),
     .help = {u"the MMMMM exchange format, UTF-8", u"MealMaster 形式（MMMMM、UTF-8）"},
     .writer = WriteMealMaster,
     .reader = ExchangeFormat::MealMaster,
     .needsGui = false,
     .toStandardOutput = true,
     .windowCaption = QStringLiteral("&MealMaster（ほかのレシピソフト向け）"),
     .fileFilter = QStringLiteral("MealMaster (*.mmf *.txt)")},
    {.format = ExportFormat::Csv,
     .name = QStringLiteral("csv"),
     .suffix = QStringLiteral("csv"),
     .help = {u"the screen's captions as its first row; UTF-8, byte-order mark",
              u"画面の見出しを1行目にした CSV（UTF-8、BOM付き）"},
     .writer = WriteCsv,
     .reader = ExchangeFormat::Csv,
     .needsGui = false,
     .toStandardOutput = true,
     .windowCaption = QStringLiteral("&CSV（表計算ソフト向け）"),
     .fileFilter = QStringLiteral("CSV (*.csv)")},
    {.format = ExportFormat::Text,
     .name = QStringLiteral("text"),
     .suffix = QStringLiteral("txt"),
     .help = {u"every recipe as the recipe text file's block, UTF-8",
              u"レシピファイル出力と同じ形（UTF-8）"},
     .writer = WriteText,
     .reader = std::nullopt,
     .needsGui = false,
     .toStandardOutput = true,
     .windowCaption = QStringLiteral("テキスト(&T)（レシピファイルと同じ書式）"),
     .fileFilter = QStringLiteral("テキスト (*.txt)")},
    {.format = ExportFormat::Pdf,
     .name = QStringLiteral("pdf"),
     .suffix = QStringLiteral("pdf"),
     .help = {u"a printable A4 cookbook with a list of the dishes",
              u"印刷できる A4 のレシピ集（目次付き）"},
     .writer = WritePdf,
     .reader = std::nullopt,
     .needsGui = true,
     .toStandardOutput = false,
     .windowCaption = QStringLiteral("&PDF の料理帳（目次付き、A4）"),
     .fileFilter = QStringLiteral("PDF (*.pdf)")},
}};

// The comparison is exact, case included: "csv" finds its entry, "CSV" gives nullopt.
std::optional<ExportFormat> ExportFormatNamed(QStringView name) {
    for (const ExportFormatEntry& entry : kExportFormats) {
        if (entry.name == name) return entry.format;
    }
    return std::nullopt;
}

// The reference points into the table, so it stays good while the program runs. A value without an
// entry gets the first one.
const ExportFormatEntry& ExportFormatOf(ExportFormat format) {
    for (const ExportFormatEntry& entry : kExportFormats) {
        if (entry.format == format) return entry;
    }
    return kExportFormats.front();
}

QByteArray ExportedCollection(ExportFormat format, const RecipeStore& store) {
    // With a null control there is neither progress nor a cancel.
    return *ExportFormatOf(format).writer(store, nullptr);
}

std::optional<QByteArray> ExportedCollection(ExportFormat format, const RecipeStore& store,
                                             WorkControl& control) {
    std::optional<QByteArray> bytes = ExportFormatOf(format).writer(store, &control);
    // Writers that ignore the control come back with complete bytes even after a cancel; they are
    // dropped here, so a cancelled export gives nothing in every format.
    if (control.cancelled()) return std::nullopt;
    return bytes;
}

}  // namespace brodelia
