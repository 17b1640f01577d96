#pragma once

#include <QString>
#include <ostream>

// Shows a QString as text in GoogleTest's failure messages instead of a byte dump.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
