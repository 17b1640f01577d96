// What a screen reader hears: the controls whose caption is a sign or a value
// are named for what they are, the number boxes name their unit, and the
// calculator's access keys are both shown and exposed as key bindings.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "calc/calcwindow.h"
#include "commonui/designpalette.h"
#include "darkdesktop.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

QString Spoken(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QString();
}

class AccessibilityTest : public MainWindowTest {
protected:
    void SetUp() override { open(); }
};

TEST_F(AccessibilityTest, SignsAndValuesAreNamedForWhatTheyAre) {
    struct Case {
        const char* control;
        const char16_t* name;
        bool described;
    };
    const Case cases[] = {
        {"SSdata(0)", u"前のレシピ", true},
        {"SSdata(1)", u"次のレシピ", true},
        {"pnlGaitou", u"該当件数", true},
        {"pnlCount", u"レシピ番号", true},
        {"pnlTime", u"時計", false},
        {"txtCookMain(2)", u"熱量 (kcal)", true},
        {"txtCookMain(3)", u"塩分 (g)", true},
        {"txtCookMain(5)", u"熱量 下限 (kcal)", true},
        {"txtCookMain(8)", u"塩分 上限 (g)", true},
        {"txtCookMain(4)", u"DM単位", true},
    };
    showHitCount(u"12"_qs);
    for (const Case& c : cases) {
        auto* control = find<QWidget>(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(Spoken(control, QAccessible::Name), QString::fromUtf16(c.name)) << c.control;
        EXPECT_EQ(Spoken(control, QAccessible::Description).isEmpty(), !c.described) << c.control;
    }
}

TEST_F(AccessibilityTest, TheCalculatorsDisplayKeepsItsNameAndDescribesItsValue) {
    CalcEngine engine;
    CalcWindow calc(engine, *window, messages, window.get());
    auto* display = calc.findChild<QLabel*>(u"Readout"_qs);
    for (const char* digit : {"Number(4)", "Number(2)"}) {
        calc.findChild<QPushButton*>(QString::fromLatin1(digit))->click();
    }
    EXPECT_EQ(Spoken(display, QAccessible::Name), u"電卓の表示"_qs);
    EXPECT_EQ(Spoken(display, QAccessible::Description), display->text());
    EXPECT_TRUE(display->text().startsWith(u"42"));
}

TEST_F(AccessibilityTest, TheCalculatorsAccessKeysAreShownAndExposed) {
    CalcEngine engine;
    CalcWindow calc(engine, *window, messages, window.get());
    const std::pair<const char*, const char*> keys[] = {{"cmdCalc(0)", "Alt+N"},
                                                        {"cmdCalc(1)", "Alt+E"},
                                                        {"cmdCalc(2)", "Alt+T"},
                                                        {"cmdCalc(3)", "Alt+O"}};
    for (const auto& [name, key] : keys) {
        auto* button = calc.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        const QString letter = QString::fromLatin1(key).right(1);
        EXPECT_TRUE(button->text().endsWith(u"(&"_qs + letter + u')')) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(key)})
            << name;
        EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty()) << name;
    }
}

// A desktop that asks for high contrast gets it in every window: each text at
// 7:1 or more on what it stands on, on each tab page and in the calculator.
class HighContrastTest : public MainWindowTest {
protected:
    void SetUp() override {
        // As the program's start sets it up: the application's palette too,
        // which windows of Qt's own (the toolbar's extension menu) take.
        UseHighContrast(true);
        QApplication::setPalette(ProgramPalette());
        WriteDatabase(u"brodelia.dat"_qs, NumberedRecipes(2));
        open();
    }
    void TearDown() override {
        UseHighContrast(false);
        QApplication::setPalette(m_applicationPalette);
    }

private:
    QPalette m_applicationPalette = QApplication::palette();
};

TEST_F(HighContrastTest, EveryTextStandsAtSevenToOne) {
    EXPECT_EQ(window->palette(), HighContrastPalette());
    auto* tabs = find<QTabWidget>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        EXPECT_EQ(LowContrastTexts(*window, 7.0), QStringList()) << "page " << i;
    }
    CalcEngine engine;
    CalcWindow calc(engine, *window, messages, window.get());
    EXPECT_EQ(LowContrastTexts(calc, 7.0), QStringList());
}

}  // namespace
}  // namespace brodelia::test
