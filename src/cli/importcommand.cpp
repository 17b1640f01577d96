#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "commandparser.h"
#include "commands.h"
#include "common/regularfile.h"
#include "console.h"
#include "consolemessagebox.h"
#include "databasereport.h"
#include "exchange/collectionappender.h"
#include "exchange/importformat.h"
#include "exchange/importtext.h"
#include "store/databasefile.h"
#include "store/databasesaver.h"
#include "store/databasetarget.h"
#include "store/folderlock.h"
#include "usage.h"
#include "web/importsource.h"

namespace brodelia::cli {

namespace {

QString Place(const QString& fileName, const ImportError& error) {
    QString where = fileName;
    if (error.line > 0) where += QStringLiteral(":%1").arg(error.line);
    if (error.recipe > 0) where += QStringLiteral(": recipe %1").arg(error.recipe);
    return where;
}

QString RecipeLabel(const QString& fileName, const AppendVerdict& verdict) {
    QString label = QStringLiteral("%1: recipe %2").arg(fileName, QString::number(verdict.ordinal));
    if (verdict.line > 0) label += QStringLiteral(" (line %1)").arg(verdict.line);
    if (!verdict.name.isEmpty()) label += QStringLiteral(" %1").arg(verdict.name);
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
        if (verdict.position == 0) {
            report.lines.append(label + QStringLiteral(": skipped: ") + verdict.skipped.english);
            continue;
        }
        ++report.added;
        report.lines.append(label + (dryRun ? QStringLiteral(": would be added at position %1")
                                            : QStringLiteral(": added at position %1"))
                                        .arg(verdict.position));
        for (const ImportMessage& note : verdict.notes) {
            report.lines.append(label + QStringLiteral(": note: ") + note.english);
        }
        for (const ImportMessage& warning : verdict.warnings) {
            report.lines.append(label + QStringLiteral(": warning: ") + warning.english);
        }
    }
    return report;
}

// The collection the recipes are added to: empty when the file does not exist
// yet, nothing when it exists but cannot be read as a whole.
std::unique_ptr<RecipeStore> OpenCollection(const QString& dbName) {
    const DatabaseScan scan = ScanDatabase(dbName);
    if (scan.access == DatabaseScan::Access::Missing) return std::make_unique<RecipeStore>();
    const QString problem = AccessProblem(scan);
    const QStringList damage = DamageReasons(scan);
    if (problem.isEmpty() && damage.isEmpty()) return LoadedStore(scan);
    PrintError(QStringLiteral("brodelia: %1 cannot be read as a collection: %2; nothing imported")
                   .arg(dbName, problem.isEmpty() ? damage.join(QStringLiteral("; ")) : problem));
    if (problem.isEmpty()) {
        PrintError(kSalvageHint);
    }
    return nullptr;
}

}  // namespace

int RunImport(const QStringList& arguments) {
    CommandParser parser(ImportUsage());
    const QCommandLineOption dbOption(QStringLiteral("db"), QString(), QStringLiteral("FILE"),
                                      kDatabaseFile);
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"));
    const QCommandLineOption strictOption(QStringLiteral("strict"));
    const QCommandLineOption encodingOption(QStringLiteral("encoding"), QString(),
                                            QStringLiteral("NAME"));
    parser.addOption(dbOption);
    parser.addOption(dryRunOption);
    parser.addOption(strictOption);
    parser.addOption(encodingOption);
    if (const std::optional<int> status = parser.parse(arguments, 1, 1)) return *status;
    const QString inName = parser.positional().first();
    const QString dbName = parser.value(dbOption);
    const bool dryRun = parser.isSet(dryRunOption);
    ImportOptions options;
    options.strict = parser.isSet(strictOption);
    options.encoding = parser.value(encodingOption);

    const ImportSource input = ReadImportSource(inName);
    if (!input.problem.isEmpty()) {
        PrintError(QStringLiteral("brodelia: %1: cannot be read: %2; nothing imported")
                       .arg(inName, input.problem));
        return kExitFailed;
    }
    // The server's charset of a fetched page, unless --encoding says otherwise.
    if (options.encoding.isEmpty()) options.encoding = input.encoding;
    const ImportOutcome outcome = ImportRecipes(input.bytes, options);
    if (outcome.error) {
        PrintError(QStringLiteral("brodelia: %1: %2; nothing imported")
                       .arg(Place(inName, *outcome.error), outcome.error->what));
        return kExitFailed;
    }

    const FolderLock::Taken lock = FolderLock::acquireFor({dbName});
    if (!lock.lock) {
        PrintError(QStringLiteral("brodelia: %1; nothing imported").arg(LockRefusal(lock)));
        return kExitFailed;
    }
    // Taken before the read: a change after it is found when the file is written.
    const FileFingerprint read = FingerprintFile(dbName, kDatabaseBytes);
    const std::unique_ptr<RecipeStore> store = OpenCollection(dbName);
    if (!store) return kExitFailed;
    const int before = store->recipeCount;
    const QList<AppendVerdict> verdicts =
        WithUnreadable(CollectionAppender().append(*store, outcome.recipes), outcome.unreadable);
    const ImportReport done = Report(inName, verdicts, dryRun);
    const int skipped = int(verdicts.size()) - done.added;
    if (!dryRun && done.added > 0) {
        ConsoleMessageBox box;
        DatabaseTarget target(dbName);
        target.rememberRead(read);
        if (target.save(*store, box) != 0) {
            PrintError(
                QStringLiteral("brodelia: %1 could not be written; nothing imported").arg(dbName));
            return kExitFailed;
        }
    }
    if (!outcome.encoding.isEmpty() && outcome.encoding != kUtf8Name) {
        PrintOut(QStringLiteral("%1: read as %2").arg(inName, outcome.encoding));
    }
    for (const QString& line : done.lines) PrintOut(line);
    if (dryRun) {
        PrintOut(QStringLiteral("dry run: %1 would be added, %2 skipped; nothing written")
                     .arg(done.added)
                     .arg(skipped));
        return kExitOk;
    }
    PrintOut(QStringLiteral("%1 added, %2 skipped: %3 holds %4 recipes (%5 before)")
                 .arg(done.added)
                 .arg(skipped)
                 .arg(dbName, QString::number(store->recipeCount), QString::number(before)));
    return kExitOk;
}

}  // namespace brodelia::cli
