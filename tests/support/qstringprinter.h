#pragma once

#include <QLocale>
#include <QString>
#include <ostream>

// Shows a QString as text in GoogleTest's failure messages instead of a byte dump.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Shows a locale by its name ("de_DE") instead of a byte dump.
inline void PrintTo(const QLocale& locale, std::ostream* out) {
    *out << locale.name().toStdString();
}
