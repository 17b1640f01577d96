#include <QByteArray>

#include "commandparser.h"
#include "commands.h"
#include "common/samefile.h"
#include "console.h"
#include "databasereport.h"
#include "exchange/csvformat.h"
#include "exchange/jsonformat.h"
#include "exchange/mealmasterformat.h"
#include "exchange/textformat.h"
#include "outputfile.h"
#include "pdf/cookbookpdf.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

const QString kStandardOutput = QStringLiteral("-");
const QString kJson = QStringLiteral("json");
const QString kMealMaster = QStringLiteral("mealmaster");
const QString kCsv = QStringLiteral("csv");
const QString kText = QStringLiteral("text");
const QString kPdf = QStringLiteral("pdf");

QByteArray Exported(const QString& format, const RecipeStore& store, const DatabaseScan& scan) {
    if (format == kJson) {
        const qsizetype recordBytes = qsizetype(store.RecipeCount) * kRecordWidth;
        return ExportJson(store, QByteArrayView(scan.record(1), recordBytes));
    }
    if (format == kMealMaster) return ExportMealMaster(store);
    if (format == kCsv) return ExportCsv(store);
    if (format == kText) return ExportText(store);
    return CookbookPdf(store);
}

bool IsFormat(const QString& format) {
    for (const QString& known : {kJson, kMealMaster, kCsv, kText, kPdf}) {
        if (format == known) return true;
    }
    return false;
}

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
    if (!IsFormat(format)) {
        return parser.usageError(QStringLiteral("unknown format \"%1\"").arg(format));
    }
    const QString outName = parser.positional().first();
    if (outName == kStandardOutput && format == kPdf) {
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
    const QByteArray bytes = Exported(format, *store, scan);
    if (outName == kStandardOutput) {
        if (!WriteOut(bytes)) return kExitFailed;
    } else if (const QString error = WriteOutputFile(outName, bytes); !error.isEmpty()) {
        PrintError(QStringLiteral("brodelia: %1 could not be written: %2").arg(outName, error));
        return kExitFailed;
    }
    PrintError(QStringLiteral("%1 recipes of %2 exported as %3 to %4")
                   .arg(store->RecipeCount)
                   .arg(dbName, format,
                        outName == kStandardOutput ? QStringLiteral("standard output") : outName));
    return kExitOk;
}

}  // namespace brodelia::cli
