/*
 * Fills a new recipe table with full-width text, leaving out only the reserved field.
 */
#include "fullwidthstore.h"

#include <QString>

namespace brodelia {

std::unique_ptr<RecipeStore> FullWidthStore(int count) {
    static const QString kana = QString::fromUtf16(u"肉じゃが卵焼き味噌汁大根煮物砂糖醤油みりん");
    auto store = std::make_unique<RecipeStore>();
    for (int k = 1; k <= count; ++k) {
        for (RecipeField field : kAllFields) {
            if (field == RecipeField::Reserved) continue;
            QString text(FieldWidth(field), Qt::Uninitialized);
            // Starting at offset k makes neighbouring recipes differ; with 21 characters, recipes
            // 1 and 22 get the same text.
            for (int i = 0; i < text.size(); ++i) text[i] = kana[(k + i) % kana.size()];
            store->table.storeField(k, field, text);
        }
    }
    store->RecipeCount = qint16(count);
    return store;
}

}  // namespace brodelia
