// A composition of the input method stays in the box it was typed in when a
// click moves the focus on: the second, late commit of the same text that ibus
// sends after the focus has moved does not land in the new box as well.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

class LateCommitTest : public MainWindowTest {
protected:
    void SetUp() override {
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        startInTheGenreBox();
    }
    // Both boxes hold a word, the cursor at the end of the genre box.
    void startInTheGenreBox() {
        type(ScreenBox::Name, u"Tamago"_qs);
        type(ScreenBox::Genre, u"Washoku"_qs);
        genre()->setFocus(Qt::MouseFocusReason);
        genre()->end(false);
    }
    QLineEdit* name() const { return find<QLineEdit>("txtCookMain(0)"); }
    QLineEdit* genre() const { return find<QLineEdit>("txtCookMain(1)"); }

    static void preedit(QWidget* box, const QString& text) {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(box, &event);
    }
    static void commit(QWidget* box, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
    // Composes "すし" in the genre box and clicks into the name box, as ibus
    // and Qt deliver it: the preedits, Qt's commit into the genre box as it
    // loses the focus, then in the name box an emptied preedit.
    void composeInGenreAndClickName() {
        for (const char16_t* step : {u"ｓ", u"す", u"すｓ", u"すし"}) {
            preedit(genre(), QString::fromUtf16(step));
        }
        commit(genre(), u"すし"_qs);
        QTest::mouseClick(name(), Qt::LeftButton);
        ASSERT_TRUE(name()->hasFocus());
        preedit(name(), QString());
    }
};

TEST_F(LateCommitTest, TheLateSecondCommitOfTheCompositionIsDropped) {
    composeInGenreAndClickName();
    commit(name(), u"すし"_qs);
    EXPECT_EQ(box(ScreenBox::Name), u"Tamago"_qs);
    EXPECT_EQ(box(ScreenBox::Genre), u"Washokuすし"_qs);
}

TEST_F(LateCommitTest, WhatIsTypedAfterwardsLands) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> events;  // preedit, commit
        QString expected;
    };
    const Case cases[] = {
        {"a new composition of the same text",
         {{u"す"_qs, QString()}, {u"すし"_qs, QString()}, {QString(), u"すし"_qs}},
         u"Tamagoすし"_qs},
        {"another text committed at once", {{QString(), u"いか"_qs}}, u"Tamagoいか"_qs},
        {"a second commit of the text",
         {{QString(), u"すし"_qs}, {QString(), u"すし"_qs}},
         u"Tamagoすし"_qs},
    };
    for (const Case& c : cases) {
        startInTheGenreBox();
        composeInGenreAndClickName();
        name()->end(false);
        for (const auto& [pre, text] : c.events) {
            if (!pre.isEmpty()) preedit(name(), pre);
            if (!text.isEmpty()) commit(name(), text);
        }
        EXPECT_EQ(box(ScreenBox::Name), c.expected) << c.name;
    }
}

// Without a composition open when the focus moved, every commit lands.
TEST_F(LateCommitTest, CommitsWithoutAComposingBoxLand) {
    QTest::mouseClick(name(), Qt::LeftButton);
    name()->end(false);
    commit(name(), u"すし"_qs);
    EXPECT_EQ(box(ScreenBox::Name), u"Tamagoすし"_qs);
}

// クリア while a word is still being composed: ibus commits it late, after the
// reset, into the box that has the focus (the name box, where the next name is
// typed); that commit is dropped, and the next word is composed anew.
TEST_F(LateCommitTest, AWordComposedWhenTheScreenIsClearedDoesNotComeBack) {
    name()->setFocus(Qt::MouseFocusReason);
    for (const char16_t* step : {u"に", u"にく", u"にくじゃが"}) {
        preedit(name(), QString::fromUtf16(step));
    }
    clickToolbar(u"clear"_qs);
    ASSERT_TRUE(name()->hasFocus());
    commit(name(), u"にくじゃが"_qs);
    EXPECT_EQ(box(ScreenBox::Name), QString());

    preedit(name(), u"かれ"_qs);
    commit(name(), u"カレー"_qs);
    EXPECT_EQ(box(ScreenBox::Name), u"カレー"_qs);
}

}  // namespace
}  // namespace brodelia::test
