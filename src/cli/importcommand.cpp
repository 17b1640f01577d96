#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "commandparser.h"
#include "commands.h"
#include "common/regularfile.h"
#include "console.h"
#include "consolemessagebox.h"
#include "databasereport.h"
#include "exchange/collectionappender.h"
#include "exchange/importformat.h"
#include "store/databasefile.h"
#include "store/databasesaver.h"
#include "store/databasetarget.h"
#include "store/folderlock.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

struct InputFile {
    QByteArray bytes;
    QString problem;  // why it cannot be read; empty when it was
};

InputFile ReadInput(const QString& fileName) {
    FileContents contents = ReadRegularFile(fileName, kMaxImportBytes + 1);
    const int error = errno;
    switch (contents.status) {
        case FileContents::Status::Missing:
            return {{}, kNoSuchFile};
        case FileContents::Status::Unreadable:
            if (!QFileInfo(fileName).isFile()) return {{}, kNotARegularFile};
            return {{}, QString::fromLocal8Bit(std::strerror(error))};
        case FileContents::Status::Read:
            break;
    }
    if (contents.bytes.size() > kMaxImportBytes) {
        return {{},
                QStringLiteral("%1 bytes, more than an import file can be (%2 bytes; "
                               "1000 recipes take far less)")
                    .arg(std::max<qint64>(QFileInfo(fileName).size(), contents.bytes.size()))
                    .arg(kMaxImportBytes)};
    }
    return {std::move(contents.bytes), {}};
}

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
            report.lines.append(label + QStringLiteral(": skipped: ") + verdict.skipped);
            continue;
        }
        ++report.added;
        report.lines.append(label + (dryRun ? QStringLiteral(": would be added at position %1")
                                            : QStringLiteral(": added at position %1"))
                                        .arg(verdict.position));
        for (const QString& note : verdict.notes) {
            report.lines.append(label + QStringLiteral(": note: ") + note);
        }
        for (const QString& warning : verdict.warnings) {
            report.lines.append(label + QStringLiteral(": warning: ") + warning);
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
    parser.addOption(dbOption);
    parser.addOption(dryRunOption);
    if (const std::optional<int> status = parser.parse(arguments, 1, 1)) return *status;
    const QString inName = parser.positional().first();
    const QString dbName = parser.value(dbOption);
    const bool dryRun = parser.isSet(dryRunOption);

    const InputFile input = ReadInput(inName);
    if (!input.problem.isEmpty()) {
        PrintError(QStringLiteral("brodelia: %1: cannot be read: %2; nothing imported")
                       .arg(inName, input.problem));
        return kExitFailed;
    }
    const ImportOutcome outcome = ImportRecipes(input.bytes);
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
    const int before = store->RecipeCount;
    const ImportReport done =
        Report(inName, CollectionAppender().append(*store, outcome.recipes), dryRun);
    const int skipped = int(outcome.recipes.size()) - done.added;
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
                 .arg(dbName, QString::number(store->RecipeCount), QString::number(before)));
    return kExitOk;
}

}  // namespace brodelia::cli
