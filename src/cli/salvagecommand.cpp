/*
 * Copies the records that can be read from a damaged collection into a new file and tells what was
 * left behind. The output name must be free, so neither the source nor another file is
 * overwritten. The source is only scanned, and the dropped parts are reported after the save has
 * succeeded.
 */
#include <QFileInfo>

#include "clitexts.h"
#include "commands.h"
#include "common/samefile.h"
#include "console.h"
#include "consolemessagebox.h"
#include "databasereport.h"
#include "language.h"
#include "store/databasefile.h"

namespace brodelia::cli {

namespace {

void ReportDropped(const QString& fileName, const DatabaseScan& scan) {
    for (const QString& reason : DamageReasons(scan)) {
        PrintOut(QStringLiteral("%1: %2").arg(fileName, reason));
    }
    // Whole records past the last one examined are named as a range: 200 examined of 203 whole
    // ones gives 201 to 203.
    if (scan.wholeRecords > scan.examinedRecords && !scan.loadable()) {
        PrintOut(Local(texts::kDroppedBeyondTable)
                     .arg(scan.examinedRecords + 1)
                     .arg(scan.wholeRecords)
                     .arg(kTablePositions));
    }
    const qint64 trailing = scan.trailingBytes();
    if (trailing <= 0) return;
    // In a loadable file the extra bytes simply follow the records, so their number is reported as
    // it is.
    if (scan.loadable()) {
        PrintOut(Local(texts::kDroppedTrailing, trailing));
    } else if (scan.hasCount) {
        // The remainder takes whole records out of the trailing bytes: two records and 5 bytes
        // give 5, the length of the cut one.
        PrintOut(Local(texts::kDroppedCutRecord).arg(trailing % kRecordWidth).arg(kRecordWidth));
    }
}

}  // namespace

int RunSalvage(const CommandParser& parser) {
    const QString fileName = parser.positional()[0];
    const QString outName = parser.positional()[1];
    const QFileInfo out(outName);
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that,
    // so such a link is refused too.
    if (out.exists() || out.isSymLink()) {
        if (IsSameFile(outName, fileName)) return parser.usageError(Local(texts::kSalvageOverFile));
        PrintError(QStringLiteral("brodelia: ") + Local(texts::kOutExists).arg(outName));
        return kExitFailed;
    }

    const DatabaseScan scan = ScanDatabase(fileName);
    // Only access is checked, not CollectionProblem: a file the window would not load is what this
    // command is for.
    if (const QString problem = AccessProblem(scan); !problem.isEmpty()) {
        PrintError(QStringLiteral("brodelia: ") +
                   Local(texts::kNotReadable).arg(fileName, problem));
        return kExitFailed;
    }
    const std::unique_ptr<RecipeStore> store = LoadedStore(scan);
    ConsoleMessageBox box;
    if (SaveDatabase(*store, outName, box) != 0) {
        PrintError(QStringLiteral("brodelia: ") + Local(texts::kCouldNotWrite).arg(outName));
        return kExitFailed;
    }
    if (store->recipeCount > 0) {
        PrintOut(Local(texts::kKept).arg(store->recipeCount).arg(fileName, outName));
    } else {
        PrintOut(Local(texts::kKeptNothing).arg(fileName, outName));
    }
    ReportDropped(fileName, scan);
    return kExitOk;
}

}  // namespace brodelia::cli
