#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace brodelia {

// The collection's ingredients are for four people. These read the yield a
// source states and bring its amounts to four.

// The number of people a yield text states ("2人分", "3〜4人前", "6 servings",
// "Serves 8", "4 Portionen", a bare "8"), or nothing where it states another
// kind of yield ("2個分", "1 loaf", "24 cookies") or none. A range gives its
// first number.
std::optional<double> PeopleInYield(QStringView yield);

// The ingredient lines with every amount that is a number, a decimal, a
// fraction ("1/2", "½", "1と1/2", "1 1/2") or a Japanese measure ("大さじ1",
// "小さじ1/2", "カップ1") multiplied by `factor`. What cannot be scaled is kept
// as written: "適量", "少々", ranges ("2-3", "2〜3個"), sizes ("1-inch", "9x13").
struct ScaledIngredients {
    QStringList lines;
    int amountsScaled = 0;
};
ScaledIngredients ScaleIngredients(const QStringList& lines, double factor);

// An amount as a cook writes it: a whole number, a fraction with 2, 3, 4 or 8
// below ("1/2", "1と1/2" in a Japanese line, "1 1/2" elsewhere) where one is
// that close, else one decimal; ten and more as a whole number.
QString AmountText(double amount, bool japanese);

}  // namespace brodelia
