#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

#include "common/workcontrol.h"
#include "store/recipetable.h"

namespace brodelia {

// The formats the whole collection is exported in, by the command line and by
// the window alike.
enum class ExportFormat { Json, MealMaster, Csv, Text, Pdf };

struct ExportFormatEntry {
    ExportFormat format;
    QString name;    // the command line's word for it
    QString suffix;  // the file name's ending, without the dot
};

inline const std::array<ExportFormatEntry, 5> kExportFormats = {{
    {ExportFormat::Json, QStringLiteral("json"), QStringLiteral("json")},
    {ExportFormat::MealMaster, QStringLiteral("mealmaster"), QStringLiteral("mmf")},
    {ExportFormat::Csv, QStringLiteral("csv"), QStringLiteral("csv")},
    {ExportFormat::Text, QStringLiteral("text"), QStringLiteral("txt")},
    {ExportFormat::Pdf, QStringLiteral("pdf"), QStringLiteral("pdf")},
}};

// The format of a command-line word; none for any other word.
std::optional<ExportFormat> ExportFormatNamed(QStringView name);
const ExportFormatEntry& ExportFormatOf(ExportFormat format);

// The recipes 1 to recipeCount of `store` as a file of `format`. The JSON
// keeps the file's bytes of every record unchanged since it was loaded, as the
// database file would be saved.
QByteArray ExportedCollection(ExportFormat format, const RecipeStore& store);
// The same for work off the window's thread: nothing once `control` is
// cancelled. The cookbook, the one format that takes long, reports its progress
// and stops between recipes.
std::optional<QByteArray> ExportedCollection(ExportFormat format, const RecipeStore& store,
                                             WorkControl& control);

}  // namespace brodelia
