#pragma once

#include <QString>

namespace brodelia {

// The captions of a recipe's fields, as the main window shows them over its
// boxes and on its tabs; the CSV export heads its columns with them and the PDF
// cookbook labels the fields with them.
inline const QString kNameCaption = QStringLiteral("料理名");
inline const QString kGenreCaption = QStringLiteral("ジャンル");
inline const QString kCaloriesCaption = QStringLiteral("熱量");
inline const QString kSaltCaption = QStringLiteral("塩分");
inline const QString kUnitsCaption = QStringLiteral("DM単位");
inline const QString kIngredientsCaption = QStringLiteral("材料");
inline const QString kMethodCaption = QStringLiteral("作り方");
inline const QString kMemoCaption = QStringLiteral("一口メモ");

}  // namespace brodelia
