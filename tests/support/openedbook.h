#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "recipebook/recipebook.h"
#include "recordingtextviewer.h"
#include "scriptedmessagebox.h"
#include "tempworkdir.h"

namespace brodelia::test {

// The fields of one recipe as a test writes them; each is stored by the
// fixed-width rule.
struct RecipeFixture {
    QString name{};
    QString genre{};
    QString calories{};
    QString salt{};
    QString units{};
    QString ingredients{};
    QString method{};
    QString memo{};
};

void StoreFixture(RecipeTable& table, int position, const RecipeFixture& recipe);

// The main window's work without the window: a RecipeBook in its own working
// folder, started up on a "brodelia.dat" that holds the recipes, with a
// scripted message box. The boxes shown at the start-up are forgotten.
class OpenedBook {
public:
    explicit OpenedBook(std::initializer_list<RecipeFixture> recipes);

    ScriptedMessageBox& messages() { return m_messages; }
    RecipeBook& book() { return m_book; }
    ScreenValue& screen() { return m_book.screen(); }
    RecipeStore& store() { return m_book.store(); }
    bool keywordsEmpty() const;

private:
    TempWorkDir m_dir;
    ScriptedMessageBox m_messages;
    RecordingTextViewer m_viewer;
    RecipeBook m_book{m_messages, m_viewer};
};

}  // namespace brodelia::test
