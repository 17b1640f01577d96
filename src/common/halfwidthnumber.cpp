#include "halfwidthnumber.h"

namespace brodelia {

namespace {

// From a full-width form (U+FF01 on) to its ASCII form.
constexpr char16_t kFullWidthOffset = 0xFEE0;

}  // namespace

QChar HalfWidthNumberChar(QChar c) {
    const char16_t code = c.unicode();
    if ((code >= u'\uFF10' && code <= u'\uFF19') || code == u'\uFF0B' || code == u'\uFF0D' ||
        code == u'\uFF0E') {
        return QChar(char16_t(code - kFullWidthOffset));
    }
    return c;
}

QString HalfWidthNumbers(QStringView text) {
    QString half(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) half[i] = HalfWidthNumberChar(text[i]);
    return half;
}

}  // namespace brodelia
