/*
 * Builds recipe stores for the exchange tests and turns stores, recipes and texts into forms that
 * can be compared.
 */
#include "exchangefixtures.h"

#include <QTemporaryDir>

#include "scriptedmessagebox.h"
#include "store/databasefile.h"

namespace brodelia::test {

// Positions count from 1. The fields other than Reserved are blanked before the given texts are
// written over them, so Reserved alone can be left unwritten.
std::unique_ptr<RecipeStore> StoreOf(const std::vector<RecipeTexts>& recipes) {
    auto store = std::make_unique<RecipeStore>();
    for (const RecipeTexts& texts : recipes) {
        const int k = ++store->RecipeCount;
        for (RecipeField field : kAllFields) {
            if (field != RecipeField::Reserved) store->table.storeField(k, field, QString());
        }
        for (const auto& [field, text] : texts) store->table.storeField(k, field, text);
    }
    return store;
}

std::unique_ptr<RecipeStore> FullWidthStore(int count) {
    static const QString kana = QString::fromUtf16(u"肉じゃが卵焼き味噌汁大根煮物砂糖醤油みりん");
    auto store = std::make_unique<RecipeStore>();
    for (int k = 1; k <= count; ++k) {
        for (RecipeField field : kAllFields) {
            if (field == RecipeField::Reserved) continue;
            QString text(FieldWidth(field), Qt::Uninitialized);
            // The start moves on by one character with each recipe: recipe 1 starts at the second
            // of the 21 characters, and recipe 22 repeats recipe 1.
            for (int i = 0; i < text.size(); ++i) text[i] = kana[(k + i) % kana.size()];
            store->table.storeField(k, field, text);
        }
    }
    store->RecipeCount = qint16(count);
    return store;
}

// The marker tells an unset field from one that is set to an empty text.
QString FieldOf(const ImportedRecipe& recipe, RecipeField field) {
    return recipe[field].value_or(QStringLiteral("<none>"));
}

QByteArray SavedBytes(const RecipeStore& store) {
    // The directory and its file are removed when this goes out of scope, so the bytes are read
    // before returning.
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("brodelia.dat"));
    ScriptedMessageBox box;
    SaveDatabase(store, fileName, box);
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Drops the two-byte record count at the start.
QByteArray RecordsOf(const QByteArray& file) { return file.mid(2); }

QByteArray Utf8(const char16_t* text) { return QString::fromUtf16(text).toUtf8(); }

}  // namespace brodelia::test
