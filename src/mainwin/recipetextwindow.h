#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace brodelia {

class ModalRunner;

// The recipe text file's window, the program's own viewer: the text of
// "cooking.txt" read-only in the fixed-width Gothic face its blocks are laid
// out for, with 印刷 (through the print dialog) and 閉じる. It is not modal,
// and showing it gives it the focus.
class RecipeTextWindow : public QWidget {
public:
    RecipeTextWindow(QWidget* owner, ModalRunner& modalRunner);

    void showText(const QString& text);

    QPlainTextEdit& textView() const { return *m_text; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void print();

    ModalRunner& m_modalRunner;
    QPlainTextEdit* m_text;
    QPushButton* m_printButton;
    QPushButton* m_closeButton;
};

}  // namespace brodelia
