/*
 * Turns key presses into calculator keys by two separate routes: typed text is matched character
 * by character, Alt combinations by key code and modifiers. Both yield indexes that callers use to
 * pick a button.
 */
#include "calckeymap.h"

#include <iterator>

#include "calcengine.h"

namespace brodelia {

namespace {

constexpr QChar kEnter = QChar(13);
constexpr QChar kEscape = QChar(27);

// "*" and "x" are typed for "X", Enter for "=".
QChar OperatorCharacter(QChar c) {
    if (c == u'*' || c == u'x') return u'X';
    if (c == kEnter) return u'=';
    return c;
}

int OperatorIndex(QChar c) {
    const QChar op = OperatorCharacter(c);
    for (int i = 0; i < CalcEngine::kOperatorCount; ++i) {
        if (CalcEngine::kOperatorCaptions[size_t(i)] == QString(op)) return i;
    }
    return -1;
}

// The position here is the returned button index, so the order must match the cmdCalc buttons.
constexpr int kTransferAccessKeys[] = {Qt::Key_N, Qt::Key_E, Qt::Key_T, Qt::Key_O};

}  // namespace

int TransferAccessKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is masked out first; Alt+Shift or Ctrl+Alt still gives -1.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::AltModifier) return -1;
    for (int i = 0; i < int(std::size(kTransferAccessKeys)); ++i) {
        if (kTransferAccessKeys[i] == key) return i;
    }
    return -1;
}

CalcKey MapTypedCharacter(const QString& typed) {
    if (typed.size() != 1) return {};
    const QChar c = typed.front();
    // "*" becomes "X", index 2 in kOperatorCaptions; Enter becomes "=", index 4.
    if (const int op = OperatorIndex(c); op >= 0) return {CalcKey::Kind::Operator, op};
    if (c >= u'0' && c <= u'9') return {CalcKey::Kind::Digit, c.unicode() - u'0'};
    if (c == kEscape) return {CalcKey::Kind::ClearEntry};
    if (c == u'C') return {CalcKey::Kind::ClearAll};
    if (c == u'.') return {CalcKey::Kind::Point};
    if (c == u'%') return {CalcKey::Kind::Percent};
    return {};
}

}  // namespace brodelia
