/*
 * Converts a whole collection to one export format and sends the bytes to a file or to standard
 * output. The format and the output name are checked before the collection is scanned, so a usage
 * error costs no read. The store is built only from a scan without a CollectionProblem, and a
 * damaged file gets a hint at salvage instead.
 */
#include <QByteArray>
#include <QFileInfo>

#include "clitexts.h"
#include "commands.h"
#include "common/outputfile.h"
#include "common/samefile.h"
#include "console.h"
#include "databasereport.h"
#include "language.h"
#include "pdf/exportformat.h"

namespace brodelia::cli {

int RunExport(const CommandParser& parser) {
    const QString format = parser.value(kFormatOption);
    const std::optional<ExportFormat> exportFormat = ExportFormatNamed(format);
    if (!exportFormat) return parser.usageError(Local(texts::kUnknownFormat).arg(format));
    const QString outName = parser.positional().first();
    const bool toStandardOutput = parser.toStandardOutput();
    if (toStandardOutput && !ExportFormatOf(*exportFormat).toStandardOutput) {
        return parser.usageError(Local(texts::kNotToStandardOutput).arg(format));
    }

    const QString dbName = parser.value(kDbOption);
    // Writing the export here would replace the collection it is made from. With standard output
    // there is no output file to compare.
    if (!toStandardOutput && IsSameFile(outName, dbName)) {
        return parser.usageError(Local(texts::kExportOverCollection));
    }
    const DatabaseScan scan = ScanDatabase(dbName);
    if (const QString problem = CollectionProblem(scan); !problem.isEmpty()) {
        PrintError(QStringLiteral("brodelia: ") +
                   Local(texts::kNotACollection).arg(dbName, problem));
        if (IsDamaged(scan)) PrintError(Local(texts::kSalvageHint));
        return kExitFailed;
    }
    const std::unique_ptr<RecipeStore> store = LoadedStore(scan);
    const QByteArray bytes = ExportedCollection(*exportFormat, *store);
    if (toStandardOutput) {
        if (!WriteOut(bytes)) return kExitFailed;
    } else if (const BilingualMessage error = WriteOutputFile(outName, bytes); !error.isEmpty()) {
        const QFileInfo out(outName);
        // The hint is added only where something other than a regular file, such as a folder,
        // already has the output's name.
        const QString hint =
            out.exists() && !out.isFile() ? Local(texts::kExportWritesARegularFile) : QString();
        PrintError(QStringLiteral("brodelia: ") +
                   Local(texts::kCouldNotWriteBecause).arg(outName, Local(error)) + hint);
        return kExitFailed;
    }
    // The summary goes to standard error because standard output may be carrying the exported
    // bytes.
    PrintError(
        Local(texts::kExported, store->recipeCount)
            .arg(dbName, format, toStandardOutput ? Local(texts::kStandardOutputName) : outName));
    return kExitOk;
}

}  // namespace brodelia::cli
