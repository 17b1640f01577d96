/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they sit in the
 * namespace of the types.
 */
#pragma once

#include <QString>
#include <ostream>

#include "calc/calcengine.h"
#include "calc/calcoperand.h"
#include "qstringprinter.h"

// Readable values in failure messages.

namespace brodelia {

inline void PrintTo(const CalcOperand& operand, std::ostream* os) {
    if (operand.isEmpty()) {
        *os << "empty";
    } else if (operand.isText()) {
        *os << "text \"" << operand.displayForm().toStdString() << '"';
    } else {
        *os << "number " << operand.value();
    }
}

inline void PrintTo(CalcEntry entry, std::ostream* os) {
    // Indexed by the enumerator's value, so the names must keep the order of CalcEntry and cover
    // it.
    static const char* const names[] = {"Initialised", "Number", "Operator", "Negative", "Cleared"};
    *os << names[int(entry)];
}

}  // namespace brodelia
