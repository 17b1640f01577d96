/*
 * Holds the import's wording as templates whose numbered places are filled with QString::arg. Each
 * single-value arg call fills the lowest number still left, so callers pass values in the order of
 * the numbers, and renumbering a text changes what lands where.
 */
#pragma once

#include <QString>

// The fixed texts of the window's import: its two dialogs and its boxes.
namespace brodelia::importtexts {

inline const QString kSourceCaption = QStringLiteral("レシピの取り込み");
// The (&F) makes Alt+F move the focus to the line edit, which the dialog sets as this label's
// buddy.
inline const QString kSourceLabel =
    QStringLiteral("取り込むファイル、またはレシピのページのアドレス（https://…）(&F):");
inline const QString kBrowse = QStringLiteral("参照(&B)…");
inline const QString kNext = QStringLiteral("次へ(&N)");
inline const QString kFileDialogCaption = QStringLiteral("取り込むファイル");
// ";;" separates the filters and the patterns stand in the parentheses; a new file type belongs in
// the first, combined filter too.
inline const QString kFileFilters = QStringLiteral(
    "レシピのファイル (*.html *.htm *.json *.mmf *.mm *.mxp *.txt *.csv);;"
    "ホームページ (*.html *.htm);;JSON (*.json);;MealMaster (*.mmf *.mm *.txt);;"
    "CSV (*.csv);;すべてのファイル (*)");

inline const QString kPreviewCaption = QStringLiteral("取り込むレシピの確認");
inline const QString kPreviewSource = QStringLiteral("%1 から");
// Appended directly to kPreviewSource, within the same heading.
inline const QString kPreviewEncoding = QStringLiteral("（文字コード %1 として読みました）");
inline const QString kImport = QStringLiteral("取り込む(&I)");

inline const QString kAdded = QStringLiteral("%1品目 %2: %3番目に追加します");
inline const QString kSkipped = QStringLiteral("%1品目 %2: 取り込みません（%3）");
inline const QString kNoName = QStringLiteral("（料理名なし）");
inline const QString kDetail = QStringLiteral("　・%1");
inline const QString kSummary = QStringLiteral("%1品を取り込みます。");
inline const QString kSummarySkipped =
    QStringLiteral("%1品を取り込みます（%2品は取り込みません）。");

inline const QString kReading = QStringLiteral("%1 を読み込んでいます…");
inline const QString kBoxTitle = QStringLiteral("レシピの取り込み");
inline const QString kUnreadableSource = QStringLiteral("%1 を読み込めません。\n%2");
inline const QString kNotRecipes = QStringLiteral("%1 からはレシピを取り込めません。\n%2");
// Where in the file a reason stands: the line, then the reason.
inline const QString kErrorOnLine = QStringLiteral("%1行目: %2");
inline const QString kNothingToImport = QStringLiteral("%1 には取り込めるレシピがありません。");
inline const QString kTakenIn =
    QStringLiteral("'%1' から %2 品のレシピを、いまのレシピの後ろに取り込みました。");
// Starts with a line break so that it can follow another sentence in the same text.
inline const QString kTakenInFull =
    QStringLiteral("\nレシピ集がいっぱいのため、%1 品は取り込めませんでした。");
inline const QString kTakenInDropped =
    QStringLiteral("\nこわれていて読めなかった部分は取り込んでいません。");

}  // namespace brodelia::importtexts
