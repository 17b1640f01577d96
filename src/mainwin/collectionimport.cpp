#include "collectionimport.h"

#include <memory>

#include "common/messagebox.h"
#include "common/modalrunner.h"
#include "exchange/collectionappender.h"
#include "exchange/databasescan.h"
#include "exchange/importformat.h"
#include "importdialogs.h"
#include "importtexts.h"
#include "recipebook/recipebook.h"
#include "web/importsource.h"

namespace brodelia {

namespace texts = importtexts;

namespace {

QString ErrorText(const ImportError& error) {
    return error.line > 0 ? QStringLiteral("%1: %2").arg(error.line).arg(error.what) : error.what;
}

// What appending the recipes would give, worked out on a table of its own,
// so that nothing of the collection changes before the user says so.
QList<AppendVerdict> PreviewVerdicts(const RecipeStore& store, const ImportOutcome& outcome) {
    auto scratch = std::make_unique<RecipeStore>();
    scratch->RecipeCount = store.RecipeCount;
    return WithUnreadable(CollectionAppender().append(*scratch, outcome.recipes),
                          outcome.unreadable);
}

}  // namespace

bool CollectionImport::run(const QString& given) {
    const QString source = given.isEmpty() ? askForSource() : given;
    if (source.isEmpty()) return false;
    const ImportSource input = ReadImportSource(source);
    if (!input.problem.isEmpty()) {
        tell(texts::kUnreadableSource.arg(source, input.problem));
        return false;
    }
    ImportOptions options;
    options.encoding = input.encoding;
    const ImportOutcome outcome = ImportRecipes(input.bytes, options);
    if (outcome.error) {
        tell(texts::kNotRecipes.arg(source, ErrorText(*outcome.error)));
        return false;
    }
    if (outcome.recipes.isEmpty() && outcome.unreadable.isEmpty()) {
        tell(texts::kNothingToImport.arg(source));
        return false;
    }
    ImportPreviewDialog preview(&m_window, source, outcome.encoding,
                                PreviewVerdicts(m_book.store(), outcome));
    if (m_modalRunner.run(preview) != QDialog::Accepted) return false;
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
    if (taken < records->RecipeCount)
        prompt += texts::kTakenInFull.arg(records->RecipeCount - taken);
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
