/*
 * Turns append verdicts into report lines and builds the two dialogs of the import. The first
 * dialog gives out a trimmed source string, and its next button follows whether that string is
 * blank; a path picked in the file dialog goes through the same line edit, so the same signal
 * updates the button. The second dialog shows a fixed report made from the verdicts when it is
 * constructed. Nothing here reads a source or changes a collection.
 */
#include "importdialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commonui/designpalette.h"
#include "commonui/modalrunner.h"
#include "dialogframe.h"
#include "importtexts.h"

namespace brodelia {

namespace texts = importtexts;

namespace {

// Position 0 marks a skipped recipe. Ordinal 2 with position 0 reads "2品目 …: 取り込みません（reason）",
// with position 15 it reads "2品目 …: 15番目に追加します".
QString RecipeLine(const AppendVerdict& verdict) {
    const QString name = verdict.name.isEmpty() ? texts::kNoName : verdict.name;
    if (verdict.position == 0) {
        // The name and the reason go in with one call, so a "%3" inside the name stays text and is
        // not filled with the reason.
        return texts::kSkipped.arg(verdict.ordinal).arg(name, verdict.skipped.japanese);
    }
    return texts::kAdded.arg(verdict.ordinal).arg(name).arg(verdict.position);
}

}  // namespace

// Positions 11, 0 and 12 give added = 2 and skipped = 1, hence the longer closing line with both
// counts. An empty list still gives a blank line and a count of 0.
QStringList ImportPreviewLines(const QList<AppendVerdict>& verdicts) {
    QStringList lines;
    int added = 0;
    for (const AppendVerdict& verdict : verdicts) {
        lines.append(RecipeLine(verdict));
        if (verdict.position > 0) ++added;
        for (const ImportMessage& note : verdict.notes)
            lines.append(texts::kDetail.arg(note.japanese));
        for (const ImportMessage& warning : verdict.warnings) {
            lines.append(texts::kDetail.arg(warning.japanese));
        }
    }
    const int skipped = int(verdicts.size()) - added;
    lines.append(QString());
    lines.append(skipped == 0 ? texts::kSummary.arg(added)
                              : texts::kSummarySkipped.arg(added).arg(skipped));
    return lines;
}

ImportSourceDialog::ImportSourceDialog(QWidget* parent, ModalRunner& modalRunner)
    : QDialog(parent, kCommandDialogFlags),
      m_modalRunner(modalRunner),
      m_source(new QLineEdit(this)) {
    setObjectName(QStringLiteral("ImportSourceDialog"));
    setWindowTitle(texts::kSourceCaption);
    UseDesignPalette(*this);
    m_source->setObjectName(QStringLiteral("ImportSource"));
    m_source->setMinimumWidth(420);
    auto* label = new QLabel(texts::kSourceLabel, this);
    label->setBuddy(m_source);
    auto* browse = new QPushButton(texts::kBrowse, this);
    browse->setObjectName(QStringLiteral("ImportBrowse"));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // open the file dialog instead of going on.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &ImportSourceDialog::browse);

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(sourceRow);
    m_next = AddFootButtons(*this, *layout, texts::kNext, "ImportNext", "ImportCancel");
    // The box starts empty and textChanged comes only with a change, so the first state is set by
    // hand. The connection follows the assignment of m_next, which its lambda uses.
    m_next->setEnabled(false);
    connect(m_source, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_next->setEnabled(!text.trimmed().isEmpty()); });
}

// Trimmed just as the button's check is, so a source of spaces alone counts as none in both
// places.
QString ImportSourceDialog::source() const { return m_source->text().trimmed(); }

void ImportSourceDialog::browse() {
    QFileDialog files(this, texts::kFileDialogCaption);
    files.setObjectName(QStringLiteral("ImportFileDialog"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setNameFilter(texts::kFileFilters);
    // A cancelled file dialog leaves what was typed in the box untouched.
    if (m_modalRunner.run(files) != QDialog::Accepted || files.selectedFiles().isEmpty()) return;
    m_source->setText(files.selectedFiles().first());
}

ImportPreviewDialog::ImportPreviewDialog(QWidget* parent, const QString& source,
                                         const QString& encoding,
                                         const QList<AppendVerdict>& verdicts)
    : QDialog(parent, kCommandDialogFlags), m_report(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("ImportPreviewDialog"));
    setWindowTitle(texts::kPreviewCaption);
    UseDesignPalette(*this);
    QString heading = texts::kPreviewSource.arg(source);
    // The encoding is named only when it is known and differs from the exact spelling "UTF-8".
    if (!encoding.isEmpty() && encoding != QStringLiteral("UTF-8")) {
        heading += texts::kPreviewEncoding.arg(encoding);
    }
    auto* label = new QLabel(heading, this);
    label->setWordWrap(true);
    m_report->setObjectName(QStringLiteral("ImportReport"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setPlainText(ImportPreviewLines(verdicts).join(u'\n'));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_report, 1);
    QPushButton* import =
        AddFootButtons(*this, *layout, texts::kImport, "ImportAccept", "ImportCancel");
    import->setEnabled(std::any_of(verdicts.begin(), verdicts.end(),
                                   [](const AppendVerdict& v) { return v.position > 0;
}));
resize(560, 420);
}  // namespace brodelia

QString ImportPreviewDialog::reportText() const { return m_report->toPlainText(); }

}  // namespace brodelia
