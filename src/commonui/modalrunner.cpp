/*
 * Runs the dialog in its own event loop and returns its result code.
 */
#include "modalrunner.h"

#include <QDialog>

namespace brodelia {

int ExecModalRunner::run(QDialog& dialog) { return dialog.exec(); }

}  // namespace brodelia
