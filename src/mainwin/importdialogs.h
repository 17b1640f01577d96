#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "exchange/collectionappender.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace brodelia {

class ModalRunner;

// The first step of the window's import: where the recipes come from, a file
// (chosen with 参照…) or a web address typed or pasted into the same box.
class ImportSourceDialog : public QDialog {
public:
    ImportSourceDialog(QWidget* parent, ModalRunner& modalRunner);

    QString source() const;

private:
    void browse();

    ModalRunner& m_modalRunner;
    QLineEdit* m_source;
    QPushButton* m_next = nullptr;
};

// The second step: what the import would do, recipe by recipe (added at
// position N, skipped and why, each note and warning), before anything is
// written; 取り込む goes on, キャンセル leaves the collection as it was.
class ImportPreviewDialog : public QDialog {
public:
    ImportPreviewDialog(QWidget* parent, const QString& source, const QString& encoding,
                        const QList<AppendVerdict>& verdicts);

    QString reportText() const;

private:
    QPlainTextEdit* m_report;
};

// The preview's lines: a line per recipe, its notes and warnings indented
// below it, and a closing count.
QStringList ImportPreviewLines(const QList<AppendVerdict>& verdicts);

}  // namespace brodelia
