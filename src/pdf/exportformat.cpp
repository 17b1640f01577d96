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

std::optional<QByteArray> WriteJson(const RecipeStore& store, WorkControl*) {
    const QByteArray file = EncodeDatabase(store);
    return ExportJson(store, QByteArrayView(file).sliced(RecordFileOffset(1)));
}

std::optional<QByteArray> WriteMealMaster(const RecipeStore& store, WorkControl*) {
    return ExportMealMaster(store);
}

std::optional<QByteArray> WriteCsv(const RecipeStore& store, WorkControl*) {
    return ExportCsv(store);
}

std::optional<QByteArray> WriteText(const RecipeStore& store, WorkControl*) {
    return ExportText(store);
}

std::optional<QByteArray> WritePdf(const RecipeStore& store, WorkControl* control) {
    return CookbookPdf(store, CookbookParts::Whole, CookbookPageLayout(), control);
}

}  // namespace

const std::array<ExportFormatEntry, 5> kExportFormats = {{
    {ExportFormat::Json,
     QStringLiteral("json"),
     QStringLiteral("json"),
     {u"schema.org Recipe objects, UTF-8, lossless",
      u"schema.org の Recipe（UTF-8）。取り込むと元と同じデータにもどります"},
     WriteJson,
     ExchangeFormat::Json,
     false,
     true},
    {ExportFormat::MealMaster,
     QStringLiteral("mealmaster"),
     QStringLiteral("mmf"),
     {u"the MMMMM exchange format, UTF-8", u"MealMaster 形式（MMMMM、UTF-8）"},
     WriteMealMaster,
     ExchangeFormat::MealMaster,
     false,
     true},
    {ExportFormat::Csv,
     QStringLiteral("csv"),
     QStringLiteral("csv"),
     {u"the screen's captions as its first row; UTF-8, byte-order mark",
      u"画面の見出しを1行目にした CSV（UTF-8、BOM付き）"},
     WriteCsv,
     ExchangeFormat::Csv,
     false,
     true},
    {ExportFormat::Text,
     QStringLiteral("text"),
     QStringLiteral("txt"),
     {u"every recipe as the recipe text file's block, UTF-8",
      u"レシピファイル出力と同じ形（UTF-8）"},
     WriteText,
     std::nullopt,
     false,
     true},
    {ExportFormat::Pdf,
     QStringLiteral("pdf"),
     QStringLiteral("pdf"),
     {u"a printable A4 cookbook with a list of the dishes",
      u"印刷できる A4 のレシピ集（目次付き）"},
     WritePdf,
     std::nullopt,
     true,
     false},
}};

std::optional<ExportFormat> ExportFormatNamed(QStringView name) {
    for (const ExportFormatEntry& entry : kExportFormats) {
        if (entry.name == name) return entry.format;
    }
    return std::nullopt;
}

const ExportFormatEntry& ExportFormatOf(ExportFormat format) {
    for (const ExportFormatEntry& entry : kExportFormats) {
        if (entry.format == format) return entry;
    }
    return kExportFormats.front();
}

QByteArray ExportedCollection(ExportFormat format, const RecipeStore& store) {
    return *ExportFormatOf(format).writer(store, nullptr);
}

std::optional<QByteArray> ExportedCollection(ExportFormat format, const RecipeStore& store,
                                             WorkControl& control) {
    std::optional<QByteArray> bytes = ExportFormatOf(format).writer(store, &control);
    if (control.cancelled()) return std::nullopt;
    return bytes;
}

}  // namespace brodelia
