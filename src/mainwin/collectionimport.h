#pragma once

#include <QString>

class QWidget;

namespace brodelia {

class MessageBox;
class ModalRunner;
class RecipeBook;

// The window's import, レシピの取り込み: where the recipes come from (asked for,
// unless a drop named it), what the import would do, recipe by recipe, and on
// 取り込む the recipes appended to the collection, the lists and the counter
// refreshed and the file saved the way register saves it. A source that
// cannot be read or holds no recipes is reported in a box; nothing is written
// then, nor when the user cancels.
class CollectionImport {
public:
    CollectionImport(QWidget& window, RecipeBook& book, MessageBox& box, ModalRunner& modalRunner)
        : m_window(window), m_book(book), m_box(box), m_modalRunner(modalRunner) {}

    // True when recipes were appended.
    bool run(const QString& source = QString());

    // The recipes of a file the last save set aside, where the user asked in
    // its notice to take them in: every record of a file another program
    // changed, the whole records salvage keeps of one that could not be read.
    // The count taken in is told in a box.
    void takeInSetAsideFile();

private:
    QString askForSource();
    void tell(const QString& prompt);

    QWidget& m_window;
    RecipeBook& m_book;
    MessageBox& m_box;
    ModalRunner& m_modalRunner;
};

}  // namespace brodelia
