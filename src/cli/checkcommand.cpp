#include "commandparser.h"
#include "commands.h"
#include "console.h"
#include "databasereport.h"
#include "exchange/recipetexts.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

void ReportForeignBytes(const DatabaseScan& scan) {
    if (scan.foreign.isEmpty()) return;
    const std::unique_ptr<RecipeStore> store = LoadedStore(scan);
    for (const ForeignField& foreign : scan.foreign) {
        PrintOut(QStringLiteral("%1: %2 holds %3 byte(s) that are not code page 932")
                     .arg(RecordLabel(store->table, foreign.record), FieldName(foreign.field))
                     .arg(foreign.bytes));
    }
}

}  // namespace

int RunCheck(const QStringList& arguments) {
    CommandParser parser(CheckUsage());
    if (const std::optional<int> status = parser.parse(arguments, 0, 1)) return *status;
    const QString fileName =
        parser.positional().isEmpty() ? kDatabaseFile : parser.positional().first();

    for (const QString& line : LeftoverLines(fileName)) PrintOut(line);
    const DatabaseScan scan = ScanDatabase(fileName);
    if (const QString problem = AccessProblem(scan); !problem.isEmpty()) {
        PrintOut(QStringLiteral("%1: not readable: %2").arg(fileName, problem));
        return kExitFailed;
    }
    const QStringList damage = DamageReasons(scan);
    if (damage.isEmpty()) {
        PrintOut(QStringLiteral("%1: the window loads it: %2 recipes")
                     .arg(fileName, QString::number(scan.count)));
    } else {
        PrintOut(QStringLiteral("%1: damaged, the window does not load it: %2")
                     .arg(fileName, damage.join(QStringLiteral("; "))));
    }
    PrintOut(QStringLiteral("size: %1 bytes").arg(scan.size));
    if (scan.hasCount) PrintOut(QStringLiteral("count: %1").arg(scan.count));
    PrintOut(QStringLiteral("whole records present: %1").arg(scan.wholeRecords));
    PrintOut(QStringLiteral("trailing bytes: %1").arg(scan.trailingBytes()));
    ReportForeignBytes(scan);
    if (scan.foreign.isEmpty()) {
        PrintOut(QStringLiteral("every field of the %1 records read is code page 932")
                     .arg(scan.examinedRecords));
    }
    return damage.isEmpty() ? kExitOk : kExitFailed;
}

}  // namespace brodelia::cli
