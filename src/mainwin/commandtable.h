#pragma once

#include <QStringView>
#include <array>
#include <optional>

namespace brodelia {

// Every command of the main window. A menu item and a toolbar button of the
// same command run the same operation.
enum class Command {
    ClearScreen,
    RegisterRecipe,
    UpdateRecipe,
    DeleteRecipe,
    MovePrevious,
    MoveNext,
    RunSearch,
    ExportRecipe,
    OpenRecipeText,
    DeleteRecipeText,
    ShowCalculator,
    OpenHelp,
    ShowAbout,
    RequestExit,
};

struct MenuItemEntry {
    const char* objectName;
    const char16_t* caption;
    Command command;
};

struct MenuEntry {
    const char* objectName;
    const char16_t* caption;
    int firstItem;  // index into kMenuItems
    int itemCount;
};

// The items of the six menus, menu after menu, each in its menu's order.
inline constexpr std::array<MenuItemEntry, 15> kMenuItems = {{
    {"mnuRC", u"クリア(&C)", Command::ClearScreen},
    {"mnuRR", u"登録(&R)", Command::RegisterRecipe},
    {"mnuRN", u"更新(&N)", Command::UpdateRecipe},
    {"mnuRD", u"削除(&D)", Command::DeleteRecipe},
    {"mnuRF", u"前のレシピ(&F)", Command::MovePrevious},
    {"mnuRL", u"次のレシピ(&L)", Command::MoveNext},
    {"mnuFT", u"レシピファイル出力(&T)", Command::ExportRecipe},
    {"mnuFO", u"レシピファイル開く(&O)", Command::OpenRecipeText},
    {"mnuFK", u"レシピファイル削除(&K)", Command::DeleteRecipeText},
    {"mnuKC", u"まずクリア(&U)", Command::ClearScreen},
    {"mnuRS", u"レシピ検索(&S)", Command::RunSearch},
    {"mnuDC", u"電卓(&X)", Command::ShowCalculator},
    {"mnuHH", u"ヘルプ(&H)", Command::OpenHelp},
    {"mnuFA", u"バージョン情報(&A)", Command::ShowAbout},
    {"mnuQQ", u"終了(&Q)", Command::RequestExit},
}};

// The menu bar, left to right.
inline constexpr std::array<MenuEntry, 6> kMenus = {{
    {"mnuLL", u"レシピ(&R)", 0, 6},
    {"mnuFF", u"ファイル(&F)", 6, 3},
    {"mnuFS", u"検索(&S)", 9, 2},
    {"mnuCC", u"電卓(&L)", 11, 1},
    {"mnuFH", u"ヘルプ(&H)", 12, 2},
    {"mnuFQ", u"終了(&Q)", 14, 1},
}};

struct ToolbarEntry {
    const char16_t* key;
    const char16_t* tooltip;
    const char* image;  // resource path of the button's picture
    Command command;
};

// The toolbar's buttons, top to bottom.
inline constexpr std::array<ToolbarEntry, 12> kToolbarButtons = {{
    {u"clear", u"画面データのクリア", ":/icons/i1.png", Command::ClearScreen},
    {u"regist", u"レシピの登録", ":/icons/i2.png", Command::RegisterRecipe},
    {u"renew", u"レシピの更新", ":/icons/i3.png", Command::UpdateRecipe},
    {u"del", u"レシピの削除", ":/icons/i4.png", Command::DeleteRecipe},
    {u"search", u"レシピの検索", ":/icons/i5.png", Command::RunSearch},
    {u"fileout", u"レシピをファイルへ出力", ":/icons/i6.png", Command::ExportRecipe},
    {u"fileopen", u"レシピ・ファイルのオープン", ":/icons/i7.png", Command::OpenRecipeText},
    {u"kill", u"レシピ・ファイルの削除", ":/icons/i8.png", Command::DeleteRecipeText},
    {u"calc", u"電卓", ":/icons/i9.png", Command::ShowCalculator},
    {u"help", u"ヘルプ", ":/icons/i10.png", Command::OpenHelp},
    {u"about", u"バージョン情報", ":/icons/i11.png", Command::ShowAbout},
    {u"end", u"終了", ":/icons/i12.png", Command::RequestExit},
}};

// The command of a toolbar button's key: the first button of the table whose
// key is exactly equal (letter case counts); none for any other key.
std::optional<Command> ToolbarCommand(QStringView key);

}  // namespace brodelia
