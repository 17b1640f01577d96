// brodelia_manpage ja|en OUT: writes the manual page brodelia(1) in Japanese
// or English to OUT, from the same texts `brodelia --help` and `brodelia
// COMMAND --help` print.

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

#include "cli/language.h"
#include "cli/usage.h"
#include "manualpage.h"

namespace {

// QSaveFile collects the bytes in a temporary file and replaces the target in commit(), so a
// failed open, a short write or a failed commit returns false and leaves an earlier page at `path`
// as it was.
bool Save(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString language = arguments.value(1);
    // The size counts the program's own name, so two real arguments make 3. value(1) gives an
    // empty string when there is no argument, which fails the language test too.
    if (arguments.size() != 3 || (language != u"ja" && language != u"en")) {
        std::fprintf(stderr, "usage: brodelia_manpage ja|en OUT\n");
        return 2;
    }
    const bool japanese = language == u"ja";
    // Set before ManualUsage() is called below. The same flag picks the page's own texts, so
    // headings and help agree in language.
    brodelia::cli::SetLanguage(japanese ? brodelia::cli::Language::Japanese
                                        : brodelia::cli::Language::English);
    const std::optional<QString> page = brodelia::manpage::ManualPage(
        japanese ? brodelia::manpage::JapanesePage() : brodelia::manpage::EnglishPage(),
        brodelia::cli::ManualUsage(), QStringLiteral(BRODELIA_VERSION));
    if (!page) {
        std::fprintf(stderr,
                     "brodelia_manpage: the help is not laid out as a head of forms and the "
                     "commands, each starting at the left margin\n");
        return 1;
    }
    if (!Save(page->toUtf8(), arguments[2])) {
        std::fprintf(stderr, "brodelia_manpage: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
