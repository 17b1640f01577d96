/*
 * Brings recipes into the open collection in two ways. run reads and decodes a source as long work
 * and shows what an append would do; only an accepted preview leads to the append on the real
 * store, and every earlier exit returns false. takeInSetAsideFile appends the records of a
 * requested database file at once, without a preview. Both call recipesAppended on the book after
 * the append, not before.
 */
#include "collectionimport.h"

#include <memory>

#include "common/messagebox.h"
#include "commonui/modalrunner.h"
#include "exchange/collectionappender.h"
#include "exchange/databasescan.h"
#include "exchange/importformat.h"
#include "importdialogs.h"
#include "importtexts.h"
#include "longwork.h"
#include "recipebook/recipebook.h"
#include "web/importsource.h"

namespace brodelia {

namespace texts = importtexts;

namespace {

// A line of 0 or less means the error has no place in the source, so the reason then stands alone.
QString ErrorText(const ImportError& error) {
    return error.line > 0 ? texts::kErrorOnLine.arg(error.line).arg(error.what.japanese)
                          : error.what.japanese;
}

// The recipes of a source, or why it cannot be read.
struct ReadSource {
    QString problem;
    ImportOutcome outcome;
};

ReadSource ReadRecipes(const QString& source, const WorkControl& control) {
    const ImportSource input = ReadImportSource(source, [&control] { return control.cancelled(); });
    if (!input.problem.isEmpty()) return {input.problem.japanese, {}};
    ImportOptions options;
    options.encoding = input.encoding;
    return {QString(), ImportRecipes(input.bytes, options)};
}

// What appending the recipes would give, worked out on a table of its own,
// so that nothing of the collection changes before the user says so.
QList<AppendVerdict> PreviewVerdicts(const RecipeStore& store, const ImportOutcome& outcome) {
    // Only the count is carried over, not the records, so the trial append starts from the
    // collection's count; the scratch table is dropped on return and just the verdicts are kept.
    auto scratch = std::make_unique<RecipeStore>();
    scratch->recipeCount = store.recipeCount;
    return WithUnreadable(CollectionAppender().append(*scratch, outcome.recipes),
                          outcome.unreadable);
}

}  // namespace

bool CollectionImport::run(const QString& given) {
    const QString source = given.isEmpty() ? askForSource() : given;
    if (source.isEmpty()) return false;
    // A web page may take seconds to arrive: the window goes on painting, and
    // キャンセル leaves the collection as it was.
    const std::optional<ReadSource> read =
        LongWork(&m_window, m_modalRunner)
            .run<ReadSource>(texts::kReading.arg(source), [source](WorkControl& control) {
                return std::optional(ReadRecipes(source, control));
            });
    if (!read) return false;
    if (!read->problem.isEmpty()) {
        tell(texts::kUnreadableSource.arg(source, read->problem));
        return false;
    }
    const ImportOutcome& outcome = read->outcome;
    if (outcome.error) {
        tell(texts::kNotRecipes.arg(source, ErrorText(*outcome.error)));
        return false;
    }
    // Both lists must be empty to stop here: a source with nothing but unreadable entries still
    // reaches the preview, which lists them.
    if (outcome.recipes.isEmpty() && outcome.unreadable.isEmpty()) {
        tell(texts::kNothingToImport.arg(source));
        return false;
    }
    ImportPreviewDialog preview(&m_window, source, outcome.encoding,
                                PreviewVerdicts(m_book.store(), outcome));
    if (m_modalRunner.run(preview) != QDialog::Accepted) return false;
    // The preview's append went to the scratch table, so the same recipes are appended again, now
    // to the collection itself.
    CollectionAppender().append(m_book.store(), outcome.recipes);
    m_book.recipesAppended();
    return true;
}

void CollectionImport::takeInSetAsideFile() {
    const std::optional<DatabaseTarget::TakeIn> request = m_book.takeInRequest();
    if (!request) return;
    const DatabaseScan scan = ScanDatabase(request->fileName);
    const std::unique_ptr<RecipeStore> records = LoadedStore(scan);
    const int taken = AppendRecords(m_book.store(), *records);
    if (taken > 0) m_book.recipesAppended();
    QString prompt = texts::kTakenIn.arg(request->fileName).arg(taken);
    // Fewer taken than read means some were left out: of 10 records with 7 taken, the message adds
    // that 3 were not.
    if (taken < records->recipeCount)
        prompt += texts::kTakenInFull.arg(records->recipeCount - taken);
    // The dropped bytes are mentioned only when the request was a salvage and the scan found bytes
    // left over at the end.
    if (request->salvage && scan.trailingBytes() > 0) prompt += texts::kTakenInDropped;
    tell(prompt);
}

QString CollectionImport::askForSource() {
    ImportSourceDialog dialog(&m_window, m_modalRunner);
    if (m_modalRunner.run(dialog) != QDialog::Accepted) return QString();
    return dialog.source();
}

void CollectionImport::tell(const QString& prompt) {
    m_box.ask(prompt, texts::kBoxTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace brodelia
