#include "usage.h"

#include <QLocale>

namespace brodelia::cli {

namespace {

// The help is in Japanese where the system's locale is Japanese, else in
// English; the command lines themselves are the same in both.
bool InJapanese() { return QLocale::system().language() == QLocale::Japanese; }

QString Pick(const char16_t* japanese, const char16_t* english) {
    return QString::fromUtf16(InJapanese() ? japanese : english);
}

}  // namespace

QString CheckUsage() {
    return Pick(
        u"brodelia check [FILE]\n"
        u"  FILE（指定がなければ、いまのフォルダの brodelia.dat）を画面で読み込めるかどうか、\n"
        u"  件数、そろっているレシピの数、後ろに余っているバイト数、Shift-JIS（コードページ\n"
        u"  932）ではないバイトが入っているレシピと欄を表示します。ファイルには何も書きません。\n"
        u"  終了状態は、読めれば 0、読めない・こわれていれば 1、書きかたの誤りは 2 です。\n",
        u"brodelia check [FILE]\n"
        u"  Says whether the recipe window would load FILE (brodelia.dat in the current\n"
        u"  folder when none is named): its count, the whole records present, the bytes\n"
        u"  after them, and every record and field holding bytes that are not code page\n"
        u"  932. Never writes. Exit status 0 readable, 1 not readable or damaged, 2 bad\n"
        u"  usage.\n");
}

QString SalvageUsage() {
    return Pick(
        u"brodelia salvage FILE OUT\n"
        u"  こわれたデータのファイル FILE から、最後まで読めるレシピをすべて新しいファイル\n"
        u"  OUT に書き出し（1000品を超えるときは初めの1000品）、残したものと捨てたものを\n"
        u"  表示します。FILE には書かず、OUT はまだないファイルにしてください。\n",
        u"brodelia salvage FILE OUT\n"
        u"  Writes to the new file OUT every whole record that can be read from a damaged\n"
        u"  database FILE (the first 1000 where it holds more), and says what it kept and\n"
        u"  what it dropped. FILE is never written; OUT must not exist yet.\n");
}

QString ExportUsage() {
    return Pick(
        u"brodelia export --format json|mealmaster|csv|text|pdf [--db FILE] OUT\n"
        u"  レシピ集全体（--db のファイル、なければいまのフォルダの brodelia.dat）を OUT に\n"
        u"  書き出します。OUT が - なら標準出力へ（pdf は不可）。\n"
        u"    json        schema.org の Recipe（UTF-8）。取り込むと元と同じデータにもどります\n"
        u"    mealmaster  MealMaster 形式（MMMMM、UTF-8）\n"
        u"    csv         画面の見出しを1行目にした CSV（UTF-8、BOM付き）\n"
        u"    text        レシピファイル出力と同じ形（UTF-8）\n"
        u"    pdf         印刷できる A4 のレシピ集（目次付き）\n",
        u"brodelia export --format json|mealmaster|csv|text|pdf [--db FILE] OUT\n"
        u"  Writes the whole collection (--db, else brodelia.dat in the current folder)\n"
        u"  to OUT; OUT - is standard output for every format but pdf.\n"
        u"    json        schema.org Recipe objects, UTF-8, lossless: an import gives\n"
        u"                the same database back\n"
        u"    mealmaster  the MMMMM exchange format, UTF-8\n"
        u"    csv         a header row of the screen's captions, UTF-8 with a byte-order\n"
        u"                mark\n"
        u"    text        every recipe as the recipe text file's block, UTF-8\n"
        u"    pdf         a printable A4 cookbook with a list of the dishes\n");
}

QString ImportUsage() {
    return Pick(
        u"brodelia import [--db FILE] [--dry-run] IN\n"
        u"  IN のレシピ（schema.org の Recipe の JSON、MealMaster、この CSV。形式は中身から\n"
        u"  見分けます）をレシピ集（--db のファイル、なければいまのフォルダの brodelia.dat）\n"
        u"  の後ろに足し、1品ごとに何番目に足したか、足さなかった理由を表示します。\n"
        u"  --dry-run では表示だけをして何も書きません。IN 全体を読めないときも何も書きません。\n",
        u"brodelia import [--db FILE] [--dry-run] IN\n"
        u"  Appends the recipes of IN (JSON of schema.org Recipes, MealMaster or this\n"
        u"  program's CSV; the format is told from the content) to the collection (--db,\n"
        u"  else brodelia.dat in the current folder), and says for each recipe where it\n"
        u"  went or why it was skipped. --dry-run reports the same and writes nothing.\n"
        u"  Nothing is written when IN cannot be read as a whole.\n");
}

QString ProgramUsage() {
    return Pick(
               u"使いかた: brodelia                 レシピの画面を開きます（-platform など Qt の\n"
               u"                                   オプションも使えます）\n"
               u"          brodelia コマンド ...     コマンドラインでレシピ集を扱います\n"
               u"          brodelia --help-file     ヘルプファイルの場所を表示します\n"
               u"\n"
               u"コマンド:\n",
               u"Usage: brodelia                 opens the recipe window (Qt's own options\n"
               u"                                such as -platform are taken too)\n"
               u"       brodelia COMMAND ...     works on the collection from the command line\n"
               u"       brodelia --help-file     prints where the help file is looked for\n"
               u"\n"
               u"Commands:\n") +
           CheckUsage() + SalvageUsage() + ExportUsage() + ImportUsage() +
           Pick(u"\n`brodelia コマンド --help` で1つのコマンドの説明を表示します。\n",
                u"\n`brodelia COMMAND --help` shows one command.\n");
}

}  // namespace brodelia::cli
