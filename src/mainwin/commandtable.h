#pragma once

#include <QString>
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
    ImportCollection,
    ExportCollection,
    PrintRecipes,
    ShowCalculator,
    OpenHelp,
    ShowAbout,
    RequestExit,
};

struct MenuItemEntry {
    const char* objectName;
    QString caption;
    Command command;
};

struct MenuEntry {
    const char* objectName;
    QString caption;
    int firstItem;  // index into kMenuItems
    int itemCount;
    int separatorBefore = -1;  // the item a separator line stands before, if any
};

// The items of the six menus, menu after menu, each in its menu's order.
inline const std::array<MenuItemEntry, 18> kMenuItems = {{
    {"mnuRC", QStringLiteral("クリア(&C)"), Command::ClearScreen},
    {"mnuRR", QStringLiteral("登録(&R)"), Command::RegisterRecipe},
    {"mnuRN", QStringLiteral("更新(&N)"), Command::UpdateRecipe},
    {"mnuRD", QStringLiteral("削除(&D)"), Command::DeleteRecipe},
    {"mnuRF", QStringLiteral("前のレシピ(&F)"), Command::MovePrevious},
    {"mnuRL", QStringLiteral("次のレシピ(&L)"), Command::MoveNext},
    {"mnuFT", QStringLiteral("レシピファイル出力(&T)"), Command::ExportRecipe},
    {"mnuFO", QStringLiteral("レシピファイル開く(&O)"), Command::OpenRecipeText},
    {"mnuFK", QStringLiteral("レシピファイル削除(&K)"), Command::DeleteRecipeText},
    {"mnuFI", QStringLiteral("レシピの取り込み(&I)…"), Command::ImportCollection},
    {"mnuFE", QStringLiteral("書き出し(&E)…"), Command::ExportCollection},
    {"mnuFP", QStringLiteral("印刷(&P)…"), Command::PrintRecipes},
    {"mnuKC", QStringLiteral("まずクリア(&U)"), Command::ClearScreen},
    {"mnuRS", QStringLiteral("レシピ検索(&S)"), Command::RunSearch},
    {"mnuDC", QStringLiteral("電卓(&X)"), Command::ShowCalculator},
    {"mnuHH", QStringLiteral("ヘルプ(&H)"), Command::OpenHelp},
    {"mnuFA", QStringLiteral("バージョン情報(&A)"), Command::ShowAbout},
    {"mnuQQ", QStringLiteral("終了(&Q)"), Command::RequestExit},
}};

// The menu bar, left to right. The file menu's collection items (import,
// export, print) stand after its three recipe-text items, below a line.
inline const std::array<MenuEntry, 6> kMenus = {{
    {"mnuLL", QStringLiteral("レシピ(&R)"), 0, 6},
    {"mnuFF", QStringLiteral("ファイル(&F)"), 6, 6, 9},
    {"mnuFS", QStringLiteral("検索(&S)"), 12, 2},
    {"mnuCC", QStringLiteral("電卓(&L)"), 14, 1},
    {"mnuFH", QStringLiteral("ヘルプ(&H)"), 15, 2},
    {"mnuFQ", QStringLiteral("終了(&Q)"), 17, 1},
}};

struct ToolbarEntry {
    QString key;
    QString tooltip;
    QString image;  // the button's picture, by its name in the image list (Picture)
    Command command;
};

// The toolbar's buttons, top to bottom.
inline const std::array<ToolbarEntry, 12> kToolbarButtons = {{
    {QStringLiteral("clear"), QStringLiteral("画面データのクリア"), QStringLiteral("i1"),
     Command::ClearScreen},
    {QStringLiteral("regist"), QStringLiteral("レシピの登録"), QStringLiteral("i2"),
     Command::RegisterRecipe},
    {QStringLiteral("renew"), QStringLiteral("レシピの更新"), QStringLiteral("i3"),
     Command::UpdateRecipe},
    {QStringLiteral("del"), QStringLiteral("レシピの削除"), QStringLiteral("i4"),
     Command::DeleteRecipe},
    {QStringLiteral("search"), QStringLiteral("レシピの検索"), QStringLiteral("i5"),
     Command::RunSearch},
    {QStringLiteral("fileout"), QStringLiteral("レシピをファイルへ出力"), QStringLiteral("i6"),
     Command::ExportRecipe},
    {QStringLiteral("fileopen"), QStringLiteral("レシピ・ファイルのオープン"), QStringLiteral("i7"),
     Command::OpenRecipeText},
    {QStringLiteral("kill"), QStringLiteral("レシピ・ファイルの削除"), QStringLiteral("i8"),
     Command::DeleteRecipeText},
    {QStringLiteral("calc"), QStringLiteral("電卓"), QStringLiteral("i9"), Command::ShowCalculator},
    {QStringLiteral("help"), QStringLiteral("ヘルプ"), QStringLiteral("i10"), Command::OpenHelp},
    {QStringLiteral("about"), QStringLiteral("バージョン情報"), QStringLiteral("i11"),
     Command::ShowAbout},
    {QStringLiteral("end"), QStringLiteral("終了"), QStringLiteral("i12"), Command::RequestExit},
}};

// The command of a toolbar button's key: the first button of the table whose
// key is exactly equal (letter case counts); none for any other key.
std::optional<Command> ToolbarCommand(QStringView key);

}  // namespace brodelia
