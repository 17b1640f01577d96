#include <QByteArray>

#include "commandparser.h"
#include "commands.h"
#include "common/outputfile.h"
#include "common/samefile.h"
#include "console.h"
#include "databasereport.h"
#include "pdf/exportformat.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

const QString kStandardOutput = QStringLiteral("-");

}  // namespace

int RunExport(const QStringList& arguments) {
    CommandParser parser(ExportUsage());
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(),
                                          QStringLiteral("FORMAT"));
    const QCommandLineOption dbOption(QStringLiteral("db"), QString(), QStringLiteral("FILE"),
                                      kDatabaseFile);
    parser.addOption(formatOption);
    parser.addOption(dbOption);
    if (const std::optional<int> status = parser.parse(arguments, 1, 1)) return *status;
    const QString format = parser.value(formatOption);
    if (!parser.isSet(formatOption))
        return parser.usageError(QStringLiteral("--format is missing"));
    const std::optional<ExportFormat> exportFormat = ExportFormatNamed(format);
    if (!exportFormat) {
        return parser.usageError(QStringLiteral("unknown format \"%1\"").arg(format));
    }
    const QString outName = parser.positional().first();
    if (outName == kStandardOutput && *exportFormat == ExportFormat::Pdf) {
        return parser.usageError(QStringLiteral("a PDF is not written to standard output"));
    }

    const QString dbName = parser.value(dbOption);
    if (outName != kStandardOutput && IsSameFile(outName, dbName)) {
        return parser.usageError(
            QStringLiteral("OUT is the collection itself; export never writes over it"));
    }
    const DatabaseScan scan = ScanDatabase(dbName);
    const QString problem = AccessProblem(scan);
    const QStringList damage = DamageReasons(scan);
    if (!problem.isEmpty() || !damage.isEmpty()) {
        PrintError(
            QStringLiteral("brodelia: %1 cannot be read as a collection: %2")
                .arg(dbName, problem.isEmpty() ? damage.join(QStringLiteral("; ")) : problem));
        if (problem.isEmpty()) {
            PrintError(kSalvageHint);
        }
        return kExitFailed;
    }
    const std::unique_ptr<RecipeStore> store = LoadedStore(scan);
    const QByteArray bytes = ExportedCollection(*exportFormat, *store);
    if (outName == kStandardOutput) {
        if (!WriteOut(bytes)) return kExitFailed;
    } else if (const QString error = WriteOutputFile(outName, bytes); !error.isEmpty()) {
        PrintError(QStringLiteral("brodelia: %1 could not be written: %2").arg(outName, error));
        return kExitFailed;
    }
    PrintError(QStringLiteral("%1 recipes of %2 exported as %3 to %4")
                   .arg(store->recipeCount)
                   .arg(dbName, format,
                        outName == kStandardOutput ? QStringLiteral("standard output") : outName));
    return kExitOk;
}

}  // namespace brodelia::cli
