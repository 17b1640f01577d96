#pragma once

#include <QString>

// The fixed texts of the main window, apart from the menu and toolbar captions,
// which stand in the command table (commandtable.h), and the fields' captions,
// which the window shares with the exports (store/fieldcaptions.h).
namespace brodelia::cookmaintexts {

// Captions of the panels, frames, buttons and tabs.
inline const QString kCaloriesUnit = QStringLiteral("kcal");
inline const QString kSaltUnit = QStringLiteral("g");
inline const QString kRangeFrameCaption = QStringLiteral("熱量・塩分・単位/検索");
inline const QString kRangeUnitsCaption = QStringLiteral("単位");
inline const QString kRangeDash = QStringLiteral("－");
inline const QString kPreviousButton = QStringLiteral("▲");
inline const QString kNextButton = QStringLiteral("▼");
// The captions of the two lists and the keywords tab are also the accessible
// names of the lists and, followed by 1 to 7, of the keyword boxes.
inline const QString kNameListCaption = QStringLiteral("料理名リスト");
inline const QString kResultListCaption = QStringLiteral("該当料理名");
inline const QString kHitCountCaption = QStringLiteral("該当件数");
inline const QString kKeywordsTab = QStringLiteral("材料キーワード");
inline const QString kIngredientsNote = QStringLiteral(
    "  材料は４人分です。熱量、塩分、糖尿病単位の数値は、１人当たりで表記されています。");
inline const QString kKeywordsNote = QStringLiteral(
    "  材料名を７つ以内で入力すれば、それらの材料を使うお料理を検索することができます。");

// Accessible names of the boxes that have no caption of their own; the
// calories and salt boxes name their unit.
inline const QString kCaloriesBoxName = QStringLiteral("熱量 (kcal)");
inline const QString kSaltBoxName = QStringLiteral("塩分 (g)");
inline const QString kCaloriesLowest = QStringLiteral("熱量 下限 (kcal)");
inline const QString kCaloriesHighest = QStringLiteral("熱量 上限 (kcal)");
inline const QString kSaltLowest = QStringLiteral("塩分 下限 (g)");
inline const QString kSaltHighest = QStringLiteral("塩分 上限 (g)");
inline const QString kUnitsLowest = QStringLiteral("単位 下限");
inline const QString kUnitsHighest = QStringLiteral("単位 上限");

// Accessible names and descriptions of the controls whose caption is a sign
// or a value.
inline const QString kPreviousName = QStringLiteral("前のレシピ");
inline const QString kNextName = QStringLiteral("次のレシピ");
inline const QString kPreviousDescription = QStringLiteral("ひとつ前のレシピを表示します");
inline const QString kNextDescription = QStringLiteral("ひとつ次のレシピを表示します");
inline const QString kHitCountDescription = QStringLiteral("検索で見つかった料理の数");
inline const QString kCounterName = QStringLiteral("レシピ番号");
inline const QString kCounterDescription = QStringLiteral("表示中のレシピの番号と登録数");
inline const QString kClockName = QStringLiteral("時計");
inline const QString kNumberBoxDescription = QStringLiteral("数字は半角で入ります");

// The help window.
inline const QString kHelpCaption = QStringLiteral("Brodelia ヘルプ");
inline const QString kHelpTopicAnchor = QStringLiteral("context-1");
// Shown inside the help window when the help file cannot be read; %1 is its path.
inline const QString kHelpUnreadable = QStringLiteral("ヘルプファイル '%1' を開けません。");
inline const QString kHelpBack = QStringLiteral("◀ 戻る");
inline const QString kHelpForward = QStringLiteral("進む ▶");
inline const QString kHelpBackDescription = QStringLiteral("前に見ていた項目へ戻ります (Alt+←)");
inline const QString kHelpForwardDescription = QStringLiteral("戻る前の項目へ進みます (Alt+→)");
inline const QString kHelpSearchName = QStringLiteral("ヘルプ内の検索");
inline const QString kHelpSearchPlaceholder = QStringLiteral("検索 (Ctrl+F)");
inline const QString kHelpFindPrevious = QStringLiteral("前");
inline const QString kHelpFindNext = QStringLiteral("次");
inline const QString kHelpFindPreviousDescription =
    QStringLiteral("前にある同じ言葉を探します (Shift+F3)");
inline const QString kHelpFindNextDescription = QStringLiteral("次にある同じ言葉を探します (F3)");
inline const QString kHelpNotFound = QStringLiteral("見つかりません");

// The recipe text file's window.
inline const QString kRecipeTextCaption = QStringLiteral("レシピファイル - cooking.txt");
inline const QString kRecipeTextPrint = QStringLiteral("印刷(&P)");
inline const QString kRecipeTextClose = QStringLiteral("閉じる(&C)");

}  // namespace brodelia::cookmaintexts
