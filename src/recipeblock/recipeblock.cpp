#include "recipeblock.h"

namespace brodelia {

namespace {

// The fixed texts of the block. The colons are U+FF1A, the slash U+FF0F, and the
// gap in the ingredients label is one U+3000 followed by two ASCII spaces.
const QString kIngredientsLabel = QStringLiteral("材\u3000  料(4人分)\uFF1A");
const QString kMethodLabel = QStringLiteral("作 り 方\uFF1A");
const QString kMemoLabel = QStringLiteral("一口メモ\uFF1A");
const QString kGenreLabel = QStringLiteral("ジャンル\uFF1A");
const QString kGenreSuffix = QStringLiteral("料理");
const QString kUnitsLabel = QStringLiteral("食品交換単位\uFF1A");
const QString kUnitsSuffix = QStringLiteral("単位");
const QString kEnergyLabel = QStringLiteral("熱量\uFF0F塩分\uFF1A");
const QString kCaloriesSuffix = QStringLiteral("(kcal) / ");
const QString kSaltSuffix = QStringLiteral("(g)");

const QString kLineEnd = QStringLiteral("\r\n");
constexpr QChar kRuleChar = u'*';

// The closing rule is 76 asterisks; the title line has as many bytes when the name
// is of full-width characters, each two bytes in code page 932: 2 * S + 2 + 2 * n.
constexpr qsizetype kRuleWidth = 76;
constexpr qsizetype kTitleWidth = 37;

QString TitleLine(const QString& name) {
    const qsizetype stars = kTitleWidth - name.size();
    const QString run = stars >= 1 ? QString(stars, kRuleChar) : QString();
    return run + u' ' + name + u' ' + run;
}

void AppendLine(QString& block, const QString& line) {
    block += line;
    block += kLineEnd;
}

}  // namespace

QString TrimSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin).toString();
}

QString FormatRecipeBlock(const RecipeBlock& recipe) {
    QString block;
    AppendLine(block, TitleLine(TrimSpaces(recipe.name)));
    AppendLine(block, kIngredientsLabel);
    AppendLine(block, recipe.ingredients);
    AppendLine(block, kMethodLabel);
    AppendLine(block, recipe.method);
    AppendLine(block, QString());
    AppendLine(block, kMemoLabel + recipe.memo);
    AppendLine(block, kGenreLabel + TrimSpaces(recipe.genre) + kGenreSuffix);
    AppendLine(block, kUnitsLabel + TrimSpaces(recipe.units) + kUnitsSuffix);
    AppendLine(block, kEnergyLabel + TrimSpaces(recipe.calories) + kCaloriesSuffix +
                          TrimSpaces(recipe.salt) + kSaltSuffix);
    AppendLine(block, QString(kRuleWidth, kRuleChar));
    AppendLine(block, QString());
    return block;
}

}  // namespace brodelia
