#pragma once

#include <QString>
#include <QStringList>

#include "common/cp932codec.h"
#include "common/messagebox.h"
#include "common/screentext.h"
#include "launcher.h"
#include "recipeblock.h"

namespace brodelia {

// The recipe text file, by its bare name: it lives in the current working directory.
inline const QString kRecipeTextFileName = QStringLiteral("cooking.txt");

// The program that shows the recipe text file and its arguments: Notepad on
// Windows, the desktop's default viewer elsewhere.
struct ViewerCommand {
    QString program;
    QStringList arguments;
};
ViewerCommand RecipeViewerCommand();

// The three commands of the recipe text file, run by the main window over its
// boxes. None asks first or reports success; a file that cannot be written and a
// viewer that cannot be started are reported in a box, and the program goes on.
class RecipeTextFile {
public:
    RecipeTextFile(ScreenText& screen, MessageBox& box, Launcher& launcher);

    // Trims the five short boxes on the screen, then appends the recipe on the
    // screen to the text file as one block in code page 932.
    void exportRecipe();
    // Starts the viewer on the text file, without waiting for it.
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
    Launcher& m_launcher;
    Cp932Codec m_codec;
    bool m_leftoversRemoved = false;
};

}  // namespace brodelia
