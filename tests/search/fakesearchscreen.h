#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "common/screenbox.h"
#include "scriptedmessagebox.h"
#include "search/recipesearch.h"
#include "search/searchscreen.h"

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

// The main window as the search sees it, with the position control modelled on
// the scroll bar the window uses: it starts at 0 in the range 0..99, keeps its
// value inside the range, and runs the change handler inside any call that
// changes the value (a range change included); setting the value it holds does
// nothing. The change handler, ShowRecord, RefreshCounter and ClearScreen are
// those of the main window.
class FakeSearchScreen : public SearchScreen {
public:
    // Appends recipes and runs the start-up refresh, as after loading the file.
    void load(std::initializer_list<RecipeFixture> recipes);
    void ClearScreen(RecipeSearch& search);

    QString boxText(ScreenBox box) const override;
    void setBoxText(ScreenBox box, const QString& text) override;
    RecipeStore& store() override { return m_store; }
    void addResultName(const QString& name) override;
    int resultCount() const override { return int(m_results.size()); }
    void setHitCount(const QString& caption) override { m_hitCount = caption; }
    void setPositionValue(int value) override;
    void ShowRecord() override;
    void RefreshCounter() override;
    MessageBox& messageBox() override { return m_messages; }

    ScriptedMessageBox& messages() { return m_messages; }
    const QStringList& results() const { return m_results; }
    const QString& hitCount() const { return m_hitCount; }
    const QString& counter() const { return m_counter; }
    int positionValue() const { return m_value; }
    bool keywordsEmpty() const;

private:
    void setMaximum(int maximum);
    void setMinimum(int minimum);
    void setValue(int value);
    void onPositionChanged();

    RecipeStore m_store;
    std::array<QString, kScreenBoxCount> m_boxes;
    QStringList m_results;
    QString m_hitCount;
    QString m_counter;
    int m_minimum = 0;
    int m_maximum = 99;
    int m_value = 0;
    ScriptedMessageBox m_messages;
};

}  // namespace brodelia::test
