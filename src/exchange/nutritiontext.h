#pragma once

#include <QString>
#include <QStringView>

namespace brodelia {

// The calories, salt and sodium that recipe sources state, read into the
// collection's values. Each gives an empty text where the source's text holds
// no number to read.

// Whole kilocalories per person: the first number of the text once its
// thousands separators are gone, with whatever words stand around it ("約",
// "エネルギー", "kcal", "キロカロリー", "Calories"); a value stated only in
// kilojoules is turned into kilocalories.
QString CaloriesFromText(QStringView text);

// Grams of salt (食塩相当量) from a text that states salt: "1.3g", "塩分 2 g",
// "食塩相当量1.3g"; a value in milligrams is turned into grams.
QString SaltFromText(QStringView text);

// Grams of salt from a sodium value: milligrams of sodium times 2.54 / 1000,
// to one decimal. On a Japanese page a value in grams of at most 20 is the
// salt already, as Japanese sites put 食塩相当量 there; elsewhere grams are
// grams of sodium. A bare number is milligrams.
QString SaltFromSodium(QStringView text, bool japanesePage);

}  // namespace brodelia
