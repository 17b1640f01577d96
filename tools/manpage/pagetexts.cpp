// The manual page's own texts: what the window is, the exit statuses and the
// files. Everything about the forms and the commands comes from the help.

#include "cli/console.h"
#include "manualpage.h"

namespace brodelia::manpage {

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and nothing is copied. The tool asks for one language per run, so the other page is not built.
// The strings are plain text, not roff: ManualPage escapes the summary, descriptions, status texts
// and file entries, so a hyphen as in --help-file is written as it is. The headings are the
// exception. They are put after .SH unescaped, so they must hold no backslash.
const PageTexts& JapanesePage() {
    // The designated initializers have to follow the order in which PageTexts declares its fields,
    // or this does not compile. Each string in the description becomes one .PP paragraph, and the
    // statuses and files are printed in the order they have here. Neighbouring literals are joined
    // with nothing between them: that suits Japanese, but a space wanted beside a Latin word, as
    // before brodelia.dat, must stand inside one of the literals. The status numbers come from the
    // command line's own constants, so the page follows if those change.
    static const PageTexts kPage{
        .summary = QStringLiteral("家庭料理のレシピ帳"),
        .nameHeading = QStringLiteral("名前"),
        .synopsisHeading = QStringLiteral("書式"),
        .descriptionHeading = QStringLiteral("説明"),
        .commandsHeading = QStringLiteral("コマンド"),
        .exitStatusHeading = QStringLiteral("終了ステータス"),
        .filesHeading = QStringLiteral("ファイル"),
        .description =
            {QStringLiteral(
                 "Brodelia は、料理名、ジャンル、熱量、糖尿病の食品交換単位、塩分、4人分の材料、"
                 "作り方、一口メモからなる家庭料理のレシピを1000品まで、起動したフォルダのファイル "
                 "brodelia.dat に記録します。画面では、レシピをめくり、文字、材料のキーワード、"
                 "熱量・塩分・単位の範囲で探し、印刷用のテキストファイルに書き出します。"
                 "下のコマンドは、同じファイルをコマンドラインで扱います。"),
             QStringLiteral(
                 "デスクトップのメニューから起動すると、ホームフォルダで開きます。レシピ集を"
                 "いくつも持つときは、レシピ集ごとにフォルダを分け、そのフォルダで brodelia "
                 "を起動してください。1つのフォルダを開ける画面は同時に1つだけです。"),
             QStringLiteral("コマンドが表示するもの（説明、報告、エラー）は、ロケール（LC_ALL、"
                            "LC_MESSAGES、LANG）が日本語なら日本語で、ほかは英語です。")},
        .exitStatuses =
            {{cli::kExitOk,
              QStringLiteral("コマンドができた、check のファイルが読める、または --help-file "
                             "のヘルプファイルがある。画面を閉じたときも 0 です。")},
             {cli::kExitFailed,
              QStringLiteral("コマンドができなかった（check "
                             "ではファイルが読めない・こわれている）、ヘルプファイルがない、"
                             "またはそのフォルダのレシピがほかの画面で開かれていて画面を開け"
                             "なかった。")},
             {cli::kExitUsage,
              QStringLiteral("コマンドの書きかたの誤り（知らないオプション、値のないオプション、"
                             "引数が多すぎる・少なすぎる）。")}},
        .files = {
            {QStringLiteral("brodelia.dat"),
             QStringLiteral("いまのフォルダのレシピのデータ（コードページ 932 の固定長レコード）")},
            {QStringLiteral("brodback.dat"),
             QStringLiteral("画面を枠で閉じたときに書くデータの控え")},
            {QStringLiteral("cooking.txt"),
             QStringLiteral("画面の「レシピファイル出力」がレシピを書き足すファイル")},
            {QStringLiteral("brodelia.hlp"),
             QStringLiteral("ヘルプファイル。プログラムと同じフォルダにあり、brodelia "
                            "--help-file がその場所を表示します")}}};
    // The static object outlives the call, so callers may hold on to the reference.
    return kPage;
}

// The English counterpart of JapanesePage(), with the same three paragraphs, three exit statuses
// and four files in the same order. Nothing compares the two, so a change to one has to be carried
// over to the other by hand. The wording need not match: this page adds that the window is in
// Japanese, which the Japanese page leaves out.
const PageTexts& EnglishPage() {
    // Here the pieces of a paragraph do need a space at each join, and it stands at the end of the
    // earlier literal: "calories, " followed by "diabetic" reads correctly, while dropping that
    // space would print the two words run together. JoinLines plays no part in these texts, so no
    // space is put in later.
    static const PageTexts kPage{
        .summary = QStringLiteral("recipe collection for home cooks"),
        .nameHeading = QStringLiteral("NAME"),
        .synopsisHeading = QStringLiteral("SYNOPSIS"),
        .descriptionHeading = QStringLiteral("DESCRIPTION"),
        .commandsHeading = QStringLiteral("COMMANDS"),
        .exitStatusHeading = QStringLiteral("EXIT STATUS"),
        .filesHeading = QStringLiteral("FILES"),
        .description =
            {QStringLiteral(
                 "Brodelia keeps up to 1000 home cooking recipes (dish name, genre, calories, "
                 "diabetic food-exchange units, salt, ingredients for four, method and a short "
                 "memo) in the file brodelia.dat of the folder it is started from. Its window, "
                 "in Japanese, pages through them, finds them by text, by ingredient keywords "
                 "and by ranges of calories, salt and units, and writes recipes to a text file "
                 "for printing. The commands below work on the same file from the command line."),
             QStringLiteral(
                 "Started from the desktop menu, the window opens in the home folder. To keep "
                 "several collections, keep one folder per collection and start brodelia from "
                 "it. Only one window works on a folder at a time."),
             QStringLiteral("Everything the commands print (help, reports, errors) is in "
                            "Japanese where the locale (LC_ALL, LC_MESSAGES, LANG) is Japanese, "
                            "else in English.")},
        .exitStatuses =
            {{cli::kExitOk,
              QStringLiteral("The command did its work, the file check reads can be loaded, or "
                             "the help file --help-file names is there. The window ends with 0 "
                             "when it is closed.")},
             {cli::kExitFailed,
              QStringLiteral("The command could not do its work (for check: the file cannot be "
                             "read or is damaged), the help file is missing, or the window did "
                             "not open because the recipes of the folder are open in another "
                             "window.")},
             {cli::kExitUsage,
              QStringLiteral("A command was given a wrong command line: an unknown option, a "
                             "missing value, too few or too many arguments.")}},
        .files = {{QStringLiteral("brodelia.dat"),
                   QStringLiteral("the recipe database in the current folder (code page 932, "
                                  "fixed-width records)")},
                  {QStringLiteral("brodback.dat"),
                   QStringLiteral("a copy of the database, written when the window is closed by "
                                  "its frame")},
                  {QStringLiteral("cooking.txt"),
                   QStringLiteral("the recipe text file the window appends recipes to")},
                  {QStringLiteral("brodelia.hlp"),
                   QStringLiteral("the help file, in the program's own folder; brodelia "
                                  "--help-file prints where")}}};
    // As with the Japanese page, later calls return this same object.
    return kPage;
}

}  // namespace brodelia::manpage
