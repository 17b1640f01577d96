#pragma once

#include <QString>
#include <QStringView>

namespace brodelia {

// The eight texts of one recipe as the main window shows them. Line breaks in the
// three long texts are CR LF, as the screen delivers them.
struct RecipeBlock {
    QString name;
    QString genre;
    QString calories;
    QString salt;
    QString units;
    QString ingredients;
    QString method;
    QString memo;
};

// The text without its leading and trailing ASCII spaces (U+0020). Every other
// character stays, the ideographic space U+3000 included, so a name keeps what
// the cook typed.
QString TrimSpaces(QStringView text);

// One block of the recipe text file as Unicode text, every line ended by CR LF and
// the block ended by an empty line. The name and the four short values are trimmed
// here with TrimSpaces (trimming text that is already trimmed changes nothing), and
// the asterisk runs of the title line follow from the trimmed name's length. The
// three long texts are written verbatim, trailing spaces and their own line breaks
// included.
QString FormatRecipeBlock(const RecipeBlock& recipe);

}  // namespace brodelia
