#include <QFileInfo>

#include "commandparser.h"
#include "commands.h"
#include "common/samefile.h"
#include "console.h"
#include "consolemessagebox.h"
#include "databasereport.h"
#include "store/databasefile.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

void ReportDropped(const QString& fileName, const DatabaseScan& scan) {
    for (const QString& reason : DamageReasons(scan)) {
        PrintOut(QStringLiteral("%1: %2").arg(fileName, reason));
    }
    if (scan.wholeRecords > scan.examinedRecords && !scan.loadable()) {
        PrintOut(QStringLiteral("dropped: records %1 to %2, beyond the %3 the table holds")
                     .arg(scan.examinedRecords + 1)
                     .arg(scan.wholeRecords)
                     .arg(kTablePositions));
    }
    const qint64 trailing = scan.trailingBytes();
    if (trailing <= 0) return;
    if (scan.loadable()) {
        PrintOut(QStringLiteral("dropped: %1 bytes after the counted records, left from an "
                                "earlier, longer file")
                     .arg(trailing));
    } else if (scan.hasCount) {
        PrintOut(QStringLiteral("dropped: a record cut off after %1 of its %2 bytes")
                     .arg(trailing % kRecordWidth)
                     .arg(kRecordWidth));
    }
}

}  // namespace

int RunSalvage(const QStringList& arguments) {
    CommandParser parser(SalvageUsage());
    if (const std::optional<int> status = parser.parse(arguments, 2, 2)) return *status;
    const QString fileName = parser.positional()[0];
    const QString outName = parser.positional()[1];
    const QFileInfo out(outName);
    if (out.exists() || out.isSymLink()) {
        if (IsSameFile(outName, fileName)) {
            return parser.usageError(
                QStringLiteral("OUT is FILE itself; salvage never writes FILE"));
        }
        PrintError(
            QStringLiteral("brodelia: %1 exists already; salvage writes a new file").arg(outName));
        return kExitFailed;
    }

    const DatabaseScan scan = ScanDatabase(fileName);
    if (const QString problem = AccessProblem(scan); !problem.isEmpty()) {
        PrintError(QStringLiteral("brodelia: %1: not readable: %2").arg(fileName, problem));
        return kExitFailed;
    }
    const std::unique_ptr<RecipeStore> store = LoadedStore(scan);
    ConsoleMessageBox box;
    if (SaveDatabase(*store, outName, box) != 0) {
        PrintError(QStringLiteral("brodelia: %1 could not be written").arg(outName));
        return kExitFailed;
    }
    if (store->recipeCount > 0) {
        PrintOut(QStringLiteral("kept: records 1 to %1 of %2, written to %3")
                     .arg(store->recipeCount)
                     .arg(fileName, outName));
    } else {
        PrintOut(QStringLiteral("kept: no record of %1; %2 holds an empty collection")
                     .arg(fileName, outName));
    }
    ReportDropped(fileName, scan);
    return kExitOk;
}

}  // namespace brodelia::cli
