/*
 * Replaces characters code page 932 cannot hold by close ones it can, and names such characters
 * for warnings. Both public functions walk the text by code point and test with Holds, which
 * encodes and looks for substituted question marks. NearestCp932Text sends a failing character to
 * NearestForm, which tries the compatibility form, then kNearestForms, then the letter without its
 * marks.
 */
#include "cp932fitting.h"

#include <QStringList>
#include <array>

namespace brodelia {

namespace {

struct CharacterForm {
    char32_t character;
    // Null-terminated UTF-16, so one character can become several, as "ß" becomes "ss".
    const char16_t* form;
};

// Forms for characters whose compatibility form code page 932 cannot hold
// either. Letters with diacritics lose them (below); these are the rest.
constexpr std::array<CharacterForm, 27> kNearestForms = {{
    {U'\u2044', u"/"},  {U'\u2012', u"－"}, {U'\u2013', u"－"},  {U'\u2043', u"－"},
    {U'\u201A', u"'"},  {U'\u201B', u"'"},  {U'\u201E', u"\""},  {U'\u201F', u"\""},
    {U'\u00AB', u"\""}, {U'\u00BB', u"\""}, {U'\u2039', u"'"},   {U'\u203A', u"'"},
    {U'\u00B7', u"・"}, {U'\u2022', u"・"}, {U'\u00A9', u"(C)"}, {U'\u00AE', u"(R)"},
    {U'\u00DF', u"ss"}, {U'\u00E6', u"ae"}, {U'\u00C6', u"AE"},  {U'\u0153', u"oe"},
    {U'\u0152', u"OE"}, {U'\u00F8', u"o"},  {U'\u00D8', u"O"},   {U'\u0142', u"l"},
    {U'\u0141', u"L"},  {U'\u0111', u"d"},  {U'\u00F0', u"d"},
}};

bool Holds(QStringView text, Cp932Codec& codec) {
    const QByteArray bytes = codec.encode(text);
    // Question marks already in the text are balanced out. The second byte of a double-byte
    // character is 0x40 or higher, so it cannot be counted as one.
    return bytes.count('?') == text.count(u'?');
}

// The character without its diacritics: its canonical decomposition less the
// combining marks.
QString WithoutMarks(const QString& character) {
    QString bare;
    for (QChar c : character.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) bare += c;
    }
    return bare;
}

// What a character code page 932 cannot hold is written as; itself where
// nothing better is known, so it becomes "?" when stored.
QString NearestForm(char32_t code, Cp932Codec& codec) {
    const QString character = QString::fromUcs4(&code, 1);
    // A combining mark or soft hyphen is dropped instead of becoming "?": "e" followed by U+0301
    // ends as plain "e".
    if (QChar::category(code) == QChar::Mark_NonSpacing || code == U'\u00AD') return QString();
    const QString compatible = character.normalized(QString::NormalizationForm_KC);
    if (Holds(compatible, codec)) return compatible;
    QString mapped;
    // "½" arrives here as "1", U+2044, "2": the digits hold as they are and the slash comes from
    // the table, giving "1/2".
    for (char32_t c : compatible.toUcs4()) {
        // Letters such as "ø" have no canonical decomposition, so removing marks could not help
        // them; the table supplies their forms.
        const auto* form = std::find_if(kNearestForms.begin(), kNearestForms.end(),
                                        [&](const CharacterForm& f) { return f.character == c; });
        if (form != kNearestForms.end()) {
            mapped += QString::fromUtf16(form->form);
            continue;
        }
        const QString single = QString::fromUcs4(&c, 1);
        const QString bare = WithoutMarks(single);
        mapped += !bare.isEmpty() && Holds(bare, codec) ? bare : single;
    }
    return mapped;
}

}  // namespace

QString NearestCp932Text(QStringView text, Cp932Codec& codec) {
    if (Holds(text, codec)) return text.toString();
    QString fitted;
    fitted.reserve(text.size());
    for (char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (Holds(character, codec)) {
            fitted += character;
            continue;
        }
        const QString form = NearestForm(code, codec);
        // "2½" is two and a half: "2 1/2", not "21/2".
        if (!fitted.isEmpty() && fitted.back().isDigit() && !form.isEmpty() && form[0].isDigit()) {
            fitted += u' ';
        }
        fitted += form;
    }
    return fitted;
}

QString UnholdableCharacters(QStringView text, Cp932Codec& codec) {
    QStringList named;
    QList<char32_t> seen;
    for (char32_t code : text.toUcs4()) {
        // A character already named is not encoded again.
        if (seen.contains(code)) continue;
        const QString character = QString::fromUcs4(&code, 1);
        if (Holds(character, codec)) continue;
        seen.append(code);
        named.append(
            QStringLiteral("\"%1\" (U+%2)")
                .arg(character, QString::number(code, 16).toUpper().rightJustified(4, u'0')));
    }
    return named.join(QStringLiteral(", "));
}

}  // namespace brodelia
