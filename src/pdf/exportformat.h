#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

#include "common/bilingualtext.h"
#include "common/workcontrol.h"
#include "exchange/importformat.h"
#include "store/recipetable.h"

namespace brodelia {

// The formats the whole collection is exported in, by the command line and by
// the window alike.
enum class ExportFormat { Json, MealMaster, Csv, Text, Pdf };

// Writes the recipes 1 to recipeCount of a store as a file of one format;
// nothing once `control` (where there is one) is cancelled.
using ExportWriter = std::optional<QByteArray> (*)(const RecipeStore& store, WorkControl* control);

// Everything about one format, declared once: the command line's word and
// help, the file name's ending, the writer, the import reader that reads the
// file back, what the writer needs, and the window's texts for it.
struct ExportFormatEntry {
    ExportFormat format;
    QString name;        // the command line's word for it
    QString suffix;      // the file name's ending, without the dot
    BilingualText help;  // one line for the help of export and import
    ExportWriter writer;
    std::optional<ExchangeFormat> reader;  // none where an import does not read it
    bool needsGui;                         // laid out with Qt Gui, not Qt Core alone
    bool toStandardOutput;                 // may be written to standard output
    QString windowCaption;                 // the window's choice of it, with its mnemonic
    QString fileFilter;                    // the window's save dialog's filter for it
};

extern const std::array<ExportFormatEntry, 5> kExportFormats;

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
