/*
 * Fills a RecipeStore with recipes made of full-width characters and can save it as a database
 * file. The text is worked out from the recipe number and the character position, so the same
 * count gives the same store each time. The save reports trouble only through its message box, so
 * a box that notes being asked turns that into a result.
 */
#include "fullwidthstore.h"

#include "common/messagebox.h"
#include "store/databasefile.h"

namespace brodelia {
namespace {

// Any box during the write means it failed.
class FailureNotingBox : public MessageBox {
public:
    bool failed = false;
    MessageAnswer ask(const QString&, const QString&, MessageButtons, MessageIcon) override {
        failed = true;
        return MessageAnswer::Abort;
    }
};

QString FullWidthNumber(int number) {
    QString digits = QString::number(number);
    // Shifts each ASCII digit by its distance from zero, so 12 becomes １２.
    for (QChar& digit : digits) digit = QChar(digit.unicode() - u'0' + u'０');
    return digits;
}

}  // namespace

std::unique_ptr<RecipeStore> FullWidthStore(int count) {
    static const QString kana = QString::fromUtf16(u"肉じゃが卵焼き味噌汁大根煮物砂糖醤油みりん");
    auto store = std::make_unique<RecipeStore>();
    for (int k = 1; k <= count; ++k) {
        for (RecipeField field : kAllFields) {
            // The reserved field is not text and is left as the new store has it.
            if (field == RecipeField::Reserved) continue;
            QString text(FieldWidth(field), Qt::Uninitialized);
            // The recipe number shifts the start, so recipe 1 begins with the second character,
            // and the text wraps round at the end.
            for (int i = 0; i < text.size(); ++i) text[i] = kana[(k + i) % kana.size()];
            if (field == RecipeField::Name) {
                // Overwrites the last four characters, so the name keeps its width for numbers up
                // to 9999: recipe 12 ends in ００１２.
                text.replace(text.size() - 4, 4, FullWidthNumber(k).rightJustified(4, u'０'));
            }
            store->table.storeField(k, field, text);
        }
    }
    store->recipeCount = qint16(count);
    return store;
}

bool WriteFullWidthDatabase(int count, const QString& path) {
    FailureNotingBox box;
    SaveDatabase(*FullWidthStore(count), path, box);
    return !box.failed;
}

}  // namespace brodelia
