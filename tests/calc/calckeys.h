#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "calc/calcengine.h"
#include "scriptedmessagebox.h"

namespace brodelia::test {

// A key as written in the tests: "0" to "9" (a run of digits is typed one digit
// at a time), ".", the operator captions "/", "+", "X", "-", "=", and "%", "CE", "C".
inline void Press(CalcEngine& engine, const std::string& key, MessageBox& box) {
    static const std::vector<std::string> operators = {"/", "+", "X", "-", "="};
    for (int i = 0; i < int(operators.size()); ++i) {
        if (key == operators[size_t(i)]) return engine.applyOperator(i, box);
    }
    if (key == ".") return engine.enterPoint();
    if (key == "%") return engine.applyPercent(box);
    if (key == "CE") return engine.clearEntry();
    if (key == "C") return engine.clearAll();
    ASSERT_FALSE(key.empty());
    for (char digit : key) {
        ASSERT_TRUE(digit >= '0' && digit <= '9') << key;
        engine.enterDigit(QString(QChar::fromLatin1(digit)));
    }
}

// What the display would show after `keys`: they are pressed on a copy, so the
// engine itself stays as it was, and the boxes they bring up are answered OK.
inline QString ShownAfter(CalcEngine engine, const std::vector<std::string>& keys) {
    ScriptedMessageBox box;
    for (const std::string& key : keys) Press(engine, key, box);
    return engine.displayText();
}

}  // namespace brodelia::test
