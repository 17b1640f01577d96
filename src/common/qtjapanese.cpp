/*
 * Loads the qtbase catalogue into a translator owned by the application object, which must
 * therefore exist before the call.
 */
#include "qtjapanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brodelia {

bool InstallQtJapanese() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator)) {
        return true;
    }
    // Its parent would otherwise keep the unused translator until the application ends.
    delete translator;
    return false;
}

}  // namespace brodelia
