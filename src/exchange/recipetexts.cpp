/*
 * Converts recipe field texts between their stored form and the one the exchange formats carry,
 * and names the fields for keys, messages and captions. The functions keep no state between calls
 * beyond constant name tables. Those that return a view point into the caller's text or bytes,
 * which must outlive the result.
 */
#include "recipetexts.h"

#include <array>

#include "recipeblock/recipeblock.h"
#include "store/fieldcaptions.h"

namespace brodelia {

QString ShortFieldText(QStringView field) { return TrimSpaces(field); }

QString LongFieldText(QStringView field) {
    QString text = WithoutTrailingSpaces(field).toString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QStringList FieldLines(QStringView field) {
    QStringList lines;
    for (const QString& line : LongFieldText(field).split(u'\n')) {
        const QString trimmed = TrimSpaces(line);
        if (!trimmed.isEmpty()) lines.append(trimmed);
    }
    return lines;
}

QString WithUnit(const QString& value, const QString& unit) {
    return !value.isEmpty() && value.back().isDigit() ? value + unit : value;
}

QString FieldName(RecipeField field) {
    // The entries are indexed by RecipeField's numeric value, so their order must follow the enum,
    // here and in the captions below.
    static const std::array<QString, kFieldCount> names = {
        QStringLiteral("Name"),          QStringLiteral("Genre"),  QStringLiteral("Calories"),
        QStringLiteral("ExchangeUnits"), QStringLiteral("Salt"),   QStringLiteral("Reserved"),
        QStringLiteral("Ingredients"),   QStringLiteral("Method"), QStringLiteral("Memo"),
    };
    return names[static_cast<int>(field)];
}

QString FieldCaption(RecipeField field) {
    static const std::array<QString, kFieldCount> captions = {
        kNameCaption,           kGenreCaption,       kCaloriesCaption, kUnitsCaption, kSaltCaption,
        QStringLiteral("予備"), kIngredientsCaption, kMethodCaption,   kMemoCaption,
    };
    return captions[static_cast<int>(field)];
}

QString StoredLineBreaks(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        out += text.sliced(run, i - run);
        out += QStringLiteral("\r\n");
        // A CR LF pair is one break: in "a\r\nb" the CR writes the break and the LF is skipped, so
        // text already in the stored form comes out unchanged.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        run = i + 1;
    }
    out += text.sliced(run);
    return out;
}

bool IsStrayControl(QChar c) {
    const char16_t unit = c.unicode();
    return (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r') || unit == 0x7F;
}

QStringView WithoutTrailingSpaces(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    return text.first(end);
}

QByteArrayView WithoutByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(kUtf8ByteOrderMark.size()) : bytes;
}

QString FoldedRuns(QStringView text, bool (*isSpace)(QChar)) {
    QString folded;
    folded.reserve(text.size());
    bool space = false;
    for (QChar c : text) {
        if (isSpace(c)) {
            // The space is only noted here and written once another character follows, so " a  b "
            // gives "a b". Nothing is noted before the first kept character.
            space = !folded.isEmpty();
            continue;
        }
        if (space) folded += u' ';
        space = false;
        folded += c;
    }
    return folded;
}

}  // namespace brodelia
