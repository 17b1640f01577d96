/*
 * Prints a report on one collection file and turns the findings into an exit status. A single scan
 * feeds the whole report: an access problem ends it at once, while damage is named and the size,
 * count and foreign-byte lines still follow. Foreign bytes alone leave the status at kExitOk.
 */
#include "clitexts.h"
#include "commands.h"
#include "console.h"
#include "databasereport.h"
#include "exchange/recipetexts.h"
#include "language.h"

namespace brodelia::cli {

namespace {

void ReportForeignBytes(const DatabaseScan& scan) {
    if (scan.foreign.isEmpty()) return;
    // Loaded just to label the records below, so a scan without foreign bytes returns before
    // paying for it.
    const std::unique_ptr<RecipeStore> store = LoadedStore(scan);
    for (const ForeignField& foreign : scan.foreign) {
        PrintOut(
            Local(texts::kForeignBytes, foreign.bytes)
                .arg(RecordLabel(store->table, foreign.record), LocalFieldName(foreign.field)));
    }
}

}  // namespace

int RunCheck(const CommandParser& parser) {
    const QString fileName =
        parser.positional().isEmpty() ? kDatabaseFile : parser.positional().first();

    for (const QString& line : LeftoverLines(fileName)) PrintOut(line);
    const DatabaseScan scan = ScanDatabase(fileName);
    if (const QString problem = AccessProblem(scan); !problem.isEmpty()) {
        PrintOut(Local(texts::kNotReadable).arg(fileName, problem));
        return kExitFailed;
    }
    const QStringList damage = DamageReasons(scan);
    if (damage.isEmpty()) {
        PrintOut(Local(texts::kLoads, scan.count).arg(fileName));
    } else {
        PrintOut(Local(texts::kDamaged).arg(fileName, damage.join(Local(texts::kListSeparator))));
    }
    PrintOut(Local(texts::kSizeLine).arg(Local(texts::kBytes, scan.size)));
    // The count line is left out when the scan found no count; the other size figures are printed
    // regardless.
    if (scan.hasCount) PrintOut(Local(texts::kCountLine).arg(scan.count));
    PrintOut(Local(texts::kWholeRecordsLine).arg(scan.wholeRecords));
    PrintOut(Local(texts::kTrailingBytesLine).arg(scan.trailingBytes()));
    ReportForeignBytes(scan);
    if (scan.foreign.isEmpty()) PrintOut(Local(texts::kAllCp932, scan.examinedRecords));
    return damage.isEmpty() ? kExitOk : kExitFailed;
}

}  // namespace brodelia::cli
