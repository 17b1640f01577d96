#include "usage.h"

namespace brodelia::cli {

QString CheckUsage() {
    return QStringLiteral(
        "brodelia check [FILE]\n"
        "  Says whether the recipe window would load FILE (brodelia.dat in the current\n"
        "  folder when none is named): its count, the whole records present, the bytes\n"
        "  after them, and every record and field holding bytes that are not code page\n"
        "  932. Never writes. Exit status 0 readable, 1 not readable or damaged, 2 bad\n"
        "  usage.\n");
}

QString SalvageUsage() {
    return QStringLiteral(
        "brodelia salvage FILE OUT\n"
        "  Writes to the new file OUT every whole record that can be read from a damaged\n"
        "  database FILE (the first 1000 where it holds more), and says what it kept and\n"
        "  what it dropped. FILE is never written; OUT must not exist yet.\n");
}

QString ExportUsage() {
    return QStringLiteral(
        "brodelia export --format json|mealmaster|csv|text|pdf [--db FILE] OUT\n"
        "  Writes the whole collection (--db, else brodelia.dat in the current folder)\n"
        "  to OUT; OUT - is standard output for every format but pdf.\n"
        "    json        schema.org Recipe objects, UTF-8, lossless: an import gives\n"
        "                the same database back\n"
        "    mealmaster  the MMMMM exchange format, UTF-8\n"
        "    csv         a header row of the screen's captions, UTF-8 with a byte-order\n"
        "                mark\n"
        "    text        every recipe as the recipe text file's block, UTF-8\n"
        "    pdf         a printable A4 cookbook with a list of the dishes\n");
}

QString ImportUsage() {
    return QStringLiteral(
        "brodelia import [--db FILE] [--dry-run] IN\n"
        "  Appends the recipes of IN (JSON of schema.org Recipes, MealMaster or this\n"
        "  program's CSV; the format is told from the content) to the collection (--db,\n"
        "  else brodelia.dat in the current folder), and says for each recipe where it\n"
        "  went or why it was skipped. --dry-run reports the same and writes nothing.\n"
        "  Nothing is written when IN cannot be read as a whole.\n");
}

QString ProgramUsage() {
    return QStringLiteral(
               "Usage: brodelia                 opens the recipe window (Qt's own options\n"
               "                                such as -platform are taken too)\n"
               "       brodelia COMMAND ...     works on the collection from the command line\n"
               "       brodelia --help-file     prints where the help file is looked for\n"
               "\n"
               "Commands:\n") +
           CheckUsage() + SalvageUsage() + ExportUsage() + ImportUsage() +
           QStringLiteral("\n`brodelia COMMAND --help` shows one command.\n");
}

}  // namespace brodelia::cli
