#pragma once

#include "search/searchscreen.h"

namespace brodelia {

class RecipeScreen;
class RecordDisplay;

// The main window as the search and the list pick see it. Each call goes to the
// window's boxes, lists and position control, to its record display or to its
// message box; the window itself stays a RecipeScreen only.
class WindowSearchScreen : public SearchScreen {
public:
    WindowSearchScreen(RecipeStore& store, RecipeScreen& screen, RecordDisplay& display,
                       MessageBox& box)
        : m_store(store), m_screen(screen), m_display(display), m_box(box) {}

    QString boxText(ScreenBox box) const override;
    void setBoxText(ScreenBox box, const QString& text) override;

    RecipeStore& store() override { return m_store; }
    void addResultName(const QString& name) override;
    int resultCount() const override;
    void setHitCount(const QString& caption) override;
    // Max, then Min, then Value, in this order: only the last can move the
    // position, since every change of RecipeCount already set the range.
    void setPositionValue(int value) override;
    void ShowRecord() override;
    void RefreshCounter() override;
    MessageBox& messageBox() override { return m_box; }

private:
    RecipeStore& m_store;
    RecipeScreen& m_screen;
    RecordDisplay& m_display;
    MessageBox& m_box;
};

}  // namespace brodelia
