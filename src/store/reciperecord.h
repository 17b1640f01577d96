#pragma once

#include <QStringView>
#include <algorithm>
#include <array>

#include "recipefield.h"

namespace brodelia {

// One recipe: nine fixed-width text fields stored back to back, 2276 UTF-16
// characters in all. A new record holds NUL characters in every field.
class RecipeRecord {
public:
    RecipeRecord() { m_chars.fill(u'\0'); }

    // The whole field, exactly its width, trailing spaces included.
    QStringView field(RecipeField field) const {
        return QStringView(m_chars.data() + FieldOffset(field), FieldWidth(field));
    }

    // Stores a text by the fixed-width rule: cut to the width or padded with spaces.
    void setField(RecipeField field, QStringView text);
    // The same rule for text written straight into the field: `write(out,
    // width)` puts at most `width` characters at `out` and returns how many.
    template <typename Writer>
    void writeField(RecipeField field, Writer&& write) {
        char16_t* begin = m_chars.data() + FieldOffset(field);
        const qsizetype width = FieldWidth(field);
        const qsizetype kept = std::min<qsizetype>(width, write(begin, width));
        std::fill(begin + kept, begin + width, u' ');
    }
    // Whether storing `text` would leave the field as it is.
    bool holds(RecipeField field, QStringView text) const;

private:
    std::array<char16_t, kRecordWidth> m_chars;
};

}  // namespace brodelia
