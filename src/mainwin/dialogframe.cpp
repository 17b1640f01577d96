/*
 * Builds the foot row of a command dialog and ties its two buttons to the dialog's accept and
 * reject, so the dialog's result tells which was pressed.
 */
#include "dialogframe.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "collectiontexts.h"

namespace brodelia {

QPushButton* AddFootButtons(QDialog& dialog, QVBoxLayout& layout, const QString& next,
                            const char* nextName, const char* cancelName) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* onward = buttons->addButton(next, QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(collectiontexts::kCancel, QDialogButtonBox::RejectRole);
    onward->setObjectName(QString::fromLatin1(nextName));
    cancel->setObjectName(QString::fromLatin1(cancelName));
    // Enter goes on unless another button has the focus.
    onward->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The row is appended, so the dialog's own content must already be in the layout.
    layout.addSpacing(8);
    layout.addWidget(buttons);
    return onward;
}

}  // namespace brodelia
