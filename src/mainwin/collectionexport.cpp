/*
 * Takes an export from the choice of format to the written file: two dialogs settle format and
 * target, the target is checked, and then the bytes are made and written. The user can leave at
 * either dialog or at the replace question, and the target is not touched until all the bytes
 * exist. The collection's own files are recognised by where a path leads, not only by its
 * spelling.
 */
#include "collectionexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "collectiontexts.h"
#include "common/boxtitles.h"
#include "common/messagebox.h"
#include "common/outputfile.h"
#include "commonui/designpalette.h"
#include "commonui/modalrunner.h"
#include "dialogframe.h"
#include "longwork.h"
#include "store/databasefilenames.h"
#include "storesnapshot.h"

namespace brodelia {

namespace texts = collectiontexts;

namespace {

// Equal absolute paths match even when the file does not exist yet; canonical paths then catch a
// symbolic link to the same file. canonicalFilePath is empty for a missing file, so without the
// exists tests two missing files would count as one.
bool SameFile(const QString& one, const QString& other) {
    const QFileInfo a(one);
    const QFileInfo b(other);
    if (a.absoluteFilePath() == b.absoluteFilePath()) return true;
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

}  // namespace

bool IsCollectionFile(const QString& fileName) {
    return SameFile(fileName, kDatabaseFile) || SameFile(fileName, kExitCopyFile);
}

ExportFormatDialog::ExportFormatDialog(int recipeCount, QWidget* parent)
    : QDialog(parent, kCommandDialogFlags) {
    setObjectName(QStringLiteral("ExportFormatDialog"));
    setWindowTitle(texts::kExportCaption);
    UseDesignPalette(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts::kExportQuestion.arg(recipeCount), this));
    // Button i stands for kExportFormats[i]; format() relies on the same index to turn the checked
    // button back into its format.
    for (std::size_t i = 0; i < kExportFormats.size(); ++i) {
        m_choices[i] = new QRadioButton(kExportFormats[i].windowCaption, this);
        m_choices[i]->setObjectName(QStringLiteral("ExportFormat_") + kExportFormats[i].name);
        layout->addWidget(m_choices[i]);
    }
    m_choices.front()->setChecked(true);
    AddFootButtons(*this, *layout, texts::kExportNext, "ExportNext", "ExportCancel");
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ExportFormat ExportFormatDialog::format() const {
    for (std::size_t i = 0; i < kExportFormats.size(); ++i) {
        if (m_choices[i]->isChecked()) return kExportFormats[i].format;
    }
    return kExportFormats.front().format;
}

void CollectionExport::run(const RecipeStore& store) {
    ExportFormatDialog formats(store.recipeCount, m_window);
    if (m_modalRunner.run(formats) != QDialog::Accepted) return;
    const ExportFormat format = formats.format();
    const std::optional<QString> target = askTarget(format);
    if (!target || !mayWrite(*target)) return;
    write(format, store, *target);
}

std::optional<QString> CollectionExport::askTarget(ExportFormat format) {
    const ExportFormatEntry& entry = ExportFormatOf(format);
    const QString filters = entry.fileFilter + QStringLiteral(";;") + texts::kAllFilesFilter;
    QFileDialog dialog(m_window, texts::kSaveCaption,
                       QDir::current().filePath(texts::kSaveFileName.arg(entry.suffix)), filters);
    dialog.setObjectName(QStringLiteral("ExportTarget"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, so the program (and its tests) see the same one on
    // every desktop; the question about a file already there is the program's.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // A name typed without an extension gets the format's suffix before selectedFiles returns it,
    // so mayWrite tests the name that will be written.
    dialog.setDefaultSuffix(entry.suffix);
    dialog.setLabelText(QFileDialog::Accept, texts::kSaveButton);
    dialog.setLabelText(QFileDialog::Reject, texts::kCancel);
    if (m_modalRunner.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

bool CollectionExport::mayWrite(const QString& target) {
    const QString shown = QDir::toNativeSeparators(target);
    // Tested before existence, so a collection file is refused even when it is not there yet, and
    // the replace question never comes up for it.
    if (IsCollectionFile(target)) {
        m_messageBox.ask(texts::CollectionTargetPrompt(shown), kNoticeTitle, MessageButtons::Ok,
                         MessageIcon::Exclamation);
        return false;
    }
    if (!QFileInfo::exists(target)) return true;
    return m_messageBox.ask(texts::ReplaceQuestion(shown), kNoticeTitle, MessageButtons::YesNo,
                            MessageIcon::Exclamation) == MessageAnswer::Yes;
}

void CollectionExport::write(ExportFormat format, const RecipeStore& store, const QString& target) {
    // The work below captures the format and this shared pointer by value, so it holds its own
    // share of the recipes and refers to nothing in this frame.
    const std::shared_ptr<const RecipeStore> snapshot = StoreSnapshot(store);
    const std::optional<QByteArray> bytes =
        LongWork(m_window, m_modalRunner)
            .run<QByteArray>(texts::kExportProgress, [format, snapshot](WorkControl& control) {
                return ExportedCollection(format, *snapshot, control);
            });
    // Without bytes the run ends with no message, and a file already at the target stays as it
    // was.
    if (!bytes) return;
    const QString shown = QDir::toNativeSeparators(target);
    if (const BilingualMessage error = WriteOutputFile(target, *bytes); !error.isEmpty()) {
        m_messageBox.ask(texts::ExportFailedPrompt(shown, error.japanese), kWriteErrorTitle,
                         MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // The count is the snapshot's, since those are the recipes that went into the bytes.
    m_messageBox.ask(texts::ExportedPrompt(snapshot->recipeCount, shown), kNoticeTitle,
                     MessageButtons::Ok, MessageIcon::None);
}

}  // namespace brodelia
