#pragma once

namespace brodelia {

// Installs Qt's own Japanese translation (qtbase_ja from Qt's translations
// folder) into the application, whatever the system locale is, so the texts
// Qt itself shows — the text boxes' context menus among them — are Japanese.
// Returns false, and leaves the application as it was, when the translation
// is not installed.
bool InstallQtJapanese();

}  // namespace brodelia
