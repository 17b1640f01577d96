#include "usage.h"

#include <QLocale>

namespace brodelia::cli {

namespace {

UsageLanguage g_language = UsageLanguage::System;

// The help is in Japanese where the system's locale is Japanese, else in
// English; the command lines themselves are the same in both.
bool InJapanese() {
    if (g_language != UsageLanguage::System) return g_language == UsageLanguage::Japanese;
    return QLocale::system().language() == QLocale::Japanese;
}

QString Pick(const QString& japanese, const QString& english) {
    return InJapanese() ? japanese : english;
}

}  // namespace

void SetUsageLanguage(UsageLanguage language) { g_language = language; }

QString CheckUsage() {
    return Pick(
        QStringLiteral(
            "brodelia check [FILE]\n"
            "  FILE（指定がなければ、いまのフォルダの brodelia.dat）を画面で読み込めるかどうか、\n"
            "  件数、そろっているレシピの数、後ろに余っているバイト数、Shift-JIS（コードページ\n"
            "  "
            "932）ではないバイトが入っているレシピと欄を表示します。ファイルには何も書きません。\n"
            "  終了状態は、読めれば 0、読めない・こわれていれば 1、書きかたの誤りは 2 です。\n"),
        QStringLiteral(
            "brodelia check [FILE]\n"
            "  Says whether the recipe window would load FILE (brodelia.dat in the current\n"
            "  folder when none is named): its count, the whole records present, the bytes\n"
            "  after them, and every record and field holding bytes that are not code page\n"
            "  932. Never writes. Exit status 0 readable, 1 not readable or damaged, 2 bad\n"
            "  usage.\n"));
}

QString SalvageUsage() {
    return Pick(
        QStringLiteral(
            "brodelia salvage FILE OUT\n"
            "  こわれたデータのファイル FILE から、最後まで読めるレシピをすべて新しいファイル\n"
            "  OUT に書き出し（1000品を超えるときは初めの1000品）、残したものと捨てたものを\n"
            "  表示します。FILE には書かず、OUT はまだないファイルにしてください。\n"),
        QStringLiteral(
            "brodelia salvage FILE OUT\n"
            "  Writes to the new file OUT every whole record that can be read from a damaged\n"
            "  database FILE (the first 1000 where it holds more), and says what it kept and\n"
            "  what it dropped. FILE is never written; OUT must not exist yet.\n"));
}

QString ExportUsage() {
    return Pick(
        QStringLiteral(
            "brodelia export --format json|mealmaster|csv|text|pdf [--db FILE] OUT\n"
            "  レシピ集全体（--db のファイル、なければいまのフォルダの brodelia.dat）を OUT に\n"
            "  書き出します。OUT が - なら標準出力へ（pdf は不可）。\n"
            "    json        schema.org の Recipe（UTF-8）。取り込むと元と同じデータにもどります\n"
            "    mealmaster  MealMaster 形式（MMMMM、UTF-8）\n"
            "    csv         画面の見出しを1行目にした CSV（UTF-8、BOM付き）\n"
            "    text        レシピファイル出力と同じ形（UTF-8）\n"
            "    pdf         印刷できる A4 のレシピ集（目次付き）\n"),
        QStringLiteral(
            "brodelia export --format json|mealmaster|csv|text|pdf [--db FILE] OUT\n"
            "  Writes the whole collection (--db, else brodelia.dat in the current folder)\n"
            "  to OUT; OUT - is standard output for every format but pdf.\n"
            "    json        schema.org Recipe objects, UTF-8, lossless: an import gives\n"
            "                the same database back\n"
            "    mealmaster  the MMMMM exchange format, UTF-8\n"
            "    csv         a header row of the screen's captions, UTF-8 with a byte-order\n"
            "                mark\n"
            "    text        every recipe as the recipe text file's block, UTF-8\n"
            "    pdf         a printable A4 cookbook with a list of the dishes\n"));
}

QString ImportUsage() {
    return Pick(
        QStringLiteral(
            "brodelia import [--db FILE] [--dry-run] [--strict] [--encoding NAME] IN\n"
            "  IN のレシピ（schema.org の Recipe の JSON、MealMaster、この CSV（列の順は\n"
            "  自由）。形式は中身から見分けます）をレシピ集（--db のファイル、なければいまの\n"
            "  フォルダの brodelia.dat）の後ろに足し、1品ごとに何番目に足したか、足さなかった\n"
            "  理由を表示します。読めないレシピは行を示して飛ばし、ほかのレシピを足します。\n"
            "  --strict では1品でも読めなければ何も足しません。UTF-8 でないファイルは中身から\n"
            "  CP932（Shift-JIS）、CP1252、CP437 のどれかとして読み、どれで読んだかを表示\n"
            "  します。--encoding NAME では NAME（iconv の名前）の文字コードとして読みます。\n"
            "  --dry-run では表示だけをして何も書きません。IN "
            "全体を読めないときも何も書きません。\n"
            "  IN が http:// か https:// のアドレスなら、そのページを取ってきて、保存した\n"
            "  ページと同じように読みます（10 MB まで、リダイレクトは5回まで、15秒なにも\n"
            "  届かなければやめます）。\n"),
        QStringLiteral(
            "brodelia import [--db FILE] [--dry-run] [--strict] [--encoding NAME] IN\n"
            "  Appends the recipes of IN (JSON of schema.org Recipes, MealMaster or this\n"
            "  program's CSV with its columns in any order; the format is told from the\n"
            "  content) to the collection (--db, else brodelia.dat in the current folder),\n"
            "  and says for each recipe where it went or why it was skipped. A recipe that\n"
            "  cannot be read is skipped and named with its line, and the others arrive;\n"
            "  --strict refuses the whole file over it instead. A file that is not UTF-8\n"
            "  is read as CP932 (Shift-JIS), CP1252 or CP437, told from its bytes, and the\n"
            "  report says which; --encoding NAME reads it in NAME (a name iconv knows).\n"
            "  --dry-run reports the same and writes nothing. Nothing is written when IN\n"
            "  cannot be read as a whole. IN may be an http or https address: the page is\n"
            "  fetched (at most 10 MB and 5 redirects, given up after 15 s without data)\n"
            "  and read like a saved page.\n"));
}

QString ProgramUsage() {
    return Pick(
               QStringLiteral(
                   "使いかた: brodelia                 レシピの画面を開きます（-platform など Qt "
                   "の\n"
                   "                                   オプションも使えます）\n"
                   "          brodelia コマンド ...     コマンドラインでレシピ集を扱います\n"
                   "          brodelia --help-file     ヘルプファイルの場所を表示します\n"
                   "          brodelia --version       版を表示します\n"
                   "\n"
                   "コマンド:\n"),
               QStringLiteral(
                   "Usage: brodelia                 opens the recipe window (Qt's own options\n"
                   "                                such as -platform are taken too)\n"
                   "       brodelia COMMAND ...     works on the collection from the command line\n"
                   "       brodelia --help-file     prints where the help file is looked for\n"
                   "       brodelia --version       prints the version\n"
                   "\n"
                   "Commands:\n")) +
           CheckUsage() + SalvageUsage() + ExportUsage() + ImportUsage() +
           Pick(
               QStringLiteral("\n`brodelia コマンド --help` で1つのコマンドの説明を表示します。\n"),
               QStringLiteral("\n`brodelia COMMAND --help` shows one command.\n"));
}

}  // namespace brodelia::cli
