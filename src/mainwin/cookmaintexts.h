#pragma once

// The fixed texts of the main window, apart from the menu and toolbar captions,
// which stand in the command table (commandtable.h).
namespace brodelia::cookmaintexts {

inline constexpr char16_t kCaption[] = u"Brodelia";

// Captions of the panels, frames, buttons and tabs.
inline constexpr char16_t kNameCaption[] = u"料理名";
inline constexpr char16_t kGenreCaption[] = u"ジャンル";
inline constexpr char16_t kCaloriesCaption[] = u"熱量";
inline constexpr char16_t kCaloriesUnit[] = u"kcal";
inline constexpr char16_t kSaltCaption[] = u"塩分";
inline constexpr char16_t kSaltUnit[] = u"g";
inline constexpr char16_t kUnitsCaption[] = u"DM単位";
inline constexpr char16_t kRangeFrameCaption[] = u"熱量・塩分・単位/検索";
inline constexpr char16_t kRangeUnitsCaption[] = u"単位";
inline constexpr char16_t kRangeDash[] = u"－";
inline constexpr char16_t kPreviousButton[] = u"▲";
inline constexpr char16_t kNextButton[] = u"▼";
inline constexpr char16_t kNameListCaption[] = u"料理名リスト";
inline constexpr char16_t kResultListCaption[] = u"該当料理名";
inline constexpr char16_t kHitCountCaption[] = u"該当件数";
inline constexpr char16_t kIngredientsTab[] = u"材料";
inline constexpr char16_t kMethodTab[] = u"作り方";
inline constexpr char16_t kMemoTab[] = u"一口メモ";
inline constexpr char16_t kKeywordsTab[] = u"材料キーワード";
inline constexpr char16_t kIngredientsNote[] =
    u"  材料は４人分です。熱量、塩分、糖尿病単位の数値は、１人当たりで表記されています。";
inline constexpr char16_t kKeywordsNote[] =
    u"  材料名を７つ以内で入力すれば、それらの材料を使うお料理を検索することができます。";

// Accessible names of the boxes that have no caption of their own.
inline constexpr char16_t kCaloriesLowest[] = u"熱量 下限";
inline constexpr char16_t kCaloriesHighest[] = u"熱量 上限";
inline constexpr char16_t kSaltLowest[] = u"塩分 下限";
inline constexpr char16_t kSaltHighest[] = u"塩分 上限";
inline constexpr char16_t kUnitsLowest[] = u"単位 下限";
inline constexpr char16_t kUnitsHighest[] = u"単位 上限";
inline constexpr char16_t kKeywordPrefix[] = u"材料キーワード";
inline constexpr char16_t kNameListName[] = u"料理名リスト";
inline constexpr char16_t kResultListName[] = u"該当料理名";

// The help window.
inline constexpr char16_t kHelpCaption[] = u"Brodelia ヘルプ";
inline constexpr char16_t kHelpTopicAnchor[] = u"context-1";
// Shown inside the help window when the help file cannot be read; %1 is its path.
inline constexpr char16_t kHelpUnreadable[] = u"ヘルプファイル '%1' を開けません。";

}  // namespace brodelia::cookmaintexts
