#pragma once

#include <QString>
#include <QStringList>

#include "common/cp932codec.h"
#include "common/messagebox.h"
#include "common/screentext.h"
#include "recipeblock/recipeblock.h"
#include "recipetextviewer.h"

namespace brodelia {

// The recipe text file, by its bare name: it lives in the current working directory.
inline const QString kRecipeTextFileName = QStringLiteral("cooking.txt");

// The recipe text file's bytes as the viewer shows them: code page 932
// decoded, one line a line break, without the spaces that pad a line's end.
QString RecipeTextForViewing(QByteArrayView bytes);

// The three commands of the recipe text file, run by the main window over its
// boxes. None asks first or reports success; a file that cannot be written or
// read is reported in a box, and the program goes on.
class RecipeTextFile {
public:
    RecipeTextFile(ScreenText& screen, MessageBox& box, RecipeTextViewer& viewer);

    // Trims the five short boxes on the screen, then appends the recipe on the
    // screen to the text file as one block in code page 932.
    void exportRecipe();
    // Shows the text file in the viewer, read as it is on the disk now.
    void openRecipeText();
    // Removes the text file; every failure is ignored without a message.
    void deleteRecipeText();

private:
    void trimShortBoxes();
    RecipeBlock screenRecipe() const;
    // Whether the block is in the file: FolderNotFlushed when it is, but the
    // folder's flush after the rename failed.
    enum class Appended { Yes, FolderNotFlushed, No };
    Appended appendToFile(const QByteArray& bytes);

    ScreenText& m_screen;
    MessageBox& m_box;
    RecipeTextViewer& m_viewer;
    Cp932Codec m_codec;
    bool m_leftoversRemoved = false;
};

}  // namespace brodelia
