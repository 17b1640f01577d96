/*
 * Turns short lists of field texts into stores, and stores into the bytes a save writes, so that
 * recipes can be compared as text or as file contents.
 */
#include "exchangefixtures.h"

#include <QTemporaryDir>

#include "scriptedmessagebox.h"
#include "store/databasefile.h"

namespace brodelia::test {

std::unique_ptr<RecipeStore> StoreOf(const std::vector<RecipeTexts>& recipes) {
    auto store = std::make_unique<RecipeStore>();
    for (const RecipeTexts& texts : recipes) {
        // Incrementing first makes the first recipe number 1.
        const int k = ++store->recipeCount;
        for (RecipeField field : kAllFields) {
            // The blanks go in before the given texts, which then overwrite them; Reserved keeps
            // what the new store holds.
            if (field != RecipeField::Reserved) store->table.storeField(k, field, QString());
        }
        for (const auto& [field, text] : texts) store->table.storeField(k, field, text);
    }
    return store;
}

QString FieldOf(const ImportedRecipe& recipe, RecipeField field) {
    return recipe[field].value_or(QStringLiteral("<none>"));
}

QByteArray SavedBytes(const RecipeStore& store) {
    // The folder and its file are deleted on return, after the bytes have been read.
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("brodelia.dat"));
    ScriptedMessageBox box;
    SaveDatabase(store, fileName, box);
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Skips the two bytes of the count.
QByteArray RecordsOf(const QByteArray& file) { return file.mid(2); }

QString U(const char16_t* text) { return QString::fromUtf16(text); }

QByteArray Utf8(const char16_t* text) { return QString::fromUtf16(text).toUtf8(); }

}  // namespace brodelia::test
