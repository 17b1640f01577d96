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

std::optional<QByteArray> Exported(ExportFormat format, const RecipeStore& store,
                                   WorkControl* control) {
    switch (format) {
        case ExportFormat::Json: {
            const QByteArray file = EncodeDatabase(store);
            return ExportJson(store, QByteArrayView(file).sliced(RecordFileOffset(1)));
        }
        case ExportFormat::MealMaster:
            return ExportMealMaster(store);
        case ExportFormat::Csv:
            return ExportCsv(store);
        case ExportFormat::Text:
            return ExportText(store);
        case ExportFormat::Pdf:
            break;
    }
    return CookbookPdf(store, CookbookParts::Whole, CookbookPageLayout(), control);
}

}  // namespace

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
    return *Exported(format, store, nullptr);
}

std::optional<QByteArray> ExportedCollection(ExportFormat format, const RecipeStore& store,
                                             WorkControl& control) {
    std::optional<QByteArray> bytes = Exported(format, store, &control);
    if (control.cancelled()) return std::nullopt;
    return bytes;
}

}  // namespace brodelia
