/*
 * Reads recipes from a source, appends them to a collection in memory and saves it, unless the run
 * is dry or nothing was added. The input is fetched and parsed before the folder is locked, so a
 * slow or bad source does not hold the lock. Under the lock the order is fingerprint, read,
 * append, save. The report is built before the save but printed after it, so a failed save never
 * lists recipes as added.
 */
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "clitexts.h"
#include "commands.h"
#include "console.h"
#include "consolemessagebox.h"
#include "databasereport.h"
#include "exchange/collectionappender.h"
#include "exchange/importformat.h"
#include "exchange/importtext.h"
#include "language.h"
#include "store/databasefile.h"
#include "store/databasesaver.h"
#include "store/databasetarget.h"
#include "store/folderlock.h"
#include "web/importsource.h"

namespace brodelia::cli {

namespace {

QString Place(const QString& fileName, const ImportError& error) {
    QString where = fileName;
    if (error.line > 0) where += QStringLiteral(":%1").arg(error.line);
    if (error.recipe > 0)
        where = Local(texts::kRecipeLabel).arg(where, QString::number(error.recipe));
    return where;
}

QString RecipeLabel(const QString& fileName, const AppendVerdict& verdict) {
    QString label = Local(texts::kRecipeLabel).arg(fileName, QString::number(verdict.ordinal));
    if (verdict.line > 0) label += Local(texts::kOnLine).arg(verdict.line);
    if (!verdict.name.isEmpty()) label += u' ' + verdict.name;
    return label;
}

// A line per recipe, printed once the recipes are in the file (or, for a dry
// run, at once), and how many were added.
struct ImportReport {
    QStringList lines;
    int added = 0;
};

ImportReport Report(const QString& fileName, const QList<AppendVerdict>& verdicts, bool dryRun) {
    ImportReport report;
    for (const AppendVerdict& verdict : verdicts) {
        const QString label = RecipeLabel(fileName, verdict);
        // Position 0 marks a recipe that was not added; its line gives the reason, and its notes
        // and warnings are not listed.
        if (verdict.position == 0) {
            report.lines.append(Local(texts::kSkipped).arg(label, Local(verdict.skipped)));
            continue;
        }
        // Counts recipes, not lines: a recipe with one note and two warnings adds four lines but
        // raises this by one.
        ++report.added;
        report.lines.append(Local(dryRun ? texts::kWouldBeAdded : texts::kAdded)
                                .arg(label, QString::number(verdict.position)));
        for (const ImportMessage& note : verdict.notes) {
            report.lines.append(Local(texts::kNote).arg(label, Local(note)));
        }
        for (const ImportMessage& warning : verdict.warnings) {
            report.lines.append(Local(texts::kWarning).arg(label, Local(warning)));
        }
    }
    return report;
}

void PrintNothingImported(const QString& what) {
    PrintError(QStringLiteral("brodelia: ") + Local(texts::kNothingImported).arg(what));
}

// The collection the recipes are added to: empty when the file does not exist
// yet, nothing when it exists but cannot be read as a whole.
std::unique_ptr<RecipeStore> OpenCollection(const QString& dbName) {
    const DatabaseScan scan = ScanDatabase(dbName);
    // A missing file is an empty collection, so a first import can create it. Every other access
    // problem ends in the refusal below.
    if (scan.access == DatabaseScan::Access::Missing) return std::make_unique<RecipeStore>();
    const QString problem = CollectionProblem(scan);
    if (problem.isEmpty()) return LoadedStore(scan);
    PrintNothingImported(Local(texts::kNotACollection).arg(dbName, problem));
    if (IsDamaged(scan)) PrintError(Local(texts::kSalvageHint));
    return nullptr;
}

}  // namespace

int RunImport(const CommandParser& parser) {
    const QString inName = parser.positional().first();
    const QString dbName = parser.value(kDbOption);
    const bool dryRun = parser.isSet(kDryRunOption);
    ImportOptions options;
    options.strict = parser.isSet(kStrictOption);
    options.encoding = parser.value(kEncodingOption);

    const ImportSource input = ReadImportSource(inName);
    if (!input.problem.isEmpty()) {
        PrintNothingImported(Local(texts::kCannotBeRead).arg(inName, Local(input.problem)));
        return kExitFailed;
    }
    // The server's charset of a fetched page, unless --encoding says otherwise.
    if (options.encoding.isEmpty()) options.encoding = input.encoding;
    const ImportOutcome outcome = ImportRecipes(input.bytes, options);
    // An error for the input as a whole stops here, before the collection is locked or read.
    // Recipes that are unreadable one by one come back in outcome.unreadable and do not stop the
    // import.
    if (outcome.error) {
        PrintNothingImported(QStringLiteral("%1: %2").arg(Place(inName, *outcome.error),
                                                          Local(outcome.error->what)));
        return kExitFailed;
    }

    // Held in this scope until the function returns, so the read and the save below happen under
    // one lock. A dry run takes it too.
    const FolderLock::Taken lock = FolderLock::acquireFor({dbName});
    if (!lock.lock) {
        PrintNothingImported(LockRefusal(lock));
        return kExitFailed;
    }
    // Taken before the read: a change after it is found when the file is written.
    const FileFingerprint read = FingerprintFile(dbName, kDatabaseBytes);
    const std::unique_ptr<RecipeStore> store = OpenCollection(dbName);
    // OpenCollection has already printed the reason.
    if (!store) return kExitFailed;
    // Kept now because append() works on this same store, and the last line reports the count from
    // before beside the new one.
    const int before = store->recipeCount;
    // The unreadable recipes join the verdicts, so the report and the skipped count cover them as
    // well.
    const QList<AppendVerdict> verdicts =
        WithUnreadable(CollectionAppender().append(*store, outcome.recipes), outcome.unreadable);
    const ImportReport done = Report(inName, verdicts, dryRun);
    // Each verdict is either added or skipped: 5 verdicts with 3 added leave 2 skipped.
    const int skipped = int(verdicts.size()) - done.added;
    // With nothing added the file is not rewritten, and a collection that did not exist is not
    // created.
    if (!dryRun && done.added > 0) {
        ConsoleMessageBox box;
        DatabaseTarget target(dbName);
        // Must come before save(), which needs the fingerprint from before the read to notice a
        // change made since.
        target.rememberRead(read);
        if (target.save(*store, box) != 0) {
            PrintNothingImported(Local(texts::kCouldNotWrite).arg(dbName));
            return kExitFailed;
        }
    }
    // The encoding is mentioned only when it is known and is not UTF-8, so that a wrong guess can
    // be seen and overridden with --encoding.
    if (!outcome.encoding.isEmpty() && outcome.encoding != kUtf8Name) {
        PrintOut(Local(texts::kReadAs).arg(inName, outcome.encoding));
    }
    for (const QString& line : done.lines) PrintOut(line);
    // The dry run has appended to the store in memory only, so it ends before the line about what
    // the collection holds.
    if (dryRun) {
        PrintOut(Local(texts::kDryRunAdded).arg(done.added).arg(skipped));
        return kExitOk;
    }
    PrintOut(
        Local(texts::kImportAdded).arg(done.added).arg(skipped) +
        Local(texts::kCollectionHolds, store->recipeCount).arg(dbName, QString::number(before)));
    return kExitOk;
}

}  // namespace brodelia::cli
