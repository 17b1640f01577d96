/*
 * Asks questions through QtMessageBox with a real modal QMessageBox and checks the answer that
 * comes back. Since asking blocks, `AskAndAct` queues an action first; that action finds the open
 * box, inspects it and presses, clicks or closes something, and the answer then returns to the
 * test. Every action therefore has to end the box, or the call would not return. The tests share
 * the application's active window and its style, so they wait for a window to become active before
 * relying on it, and the one that swaps the style puts Fusion back.
 */
#include "commonui/qtmessagebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "qstringprinter.h"

namespace brodelia {
namespace {

// Activation is only a request to the window system, so events are processed until it has taken
// effect. False means that the wait ran out first.
bool ActivateAndWait(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// Asks the real box and, once it is up, lets `act` look at it and close it.
MessageAnswer AskAndAct(MessageButtons buttons, std::function<void(QMessageBox&)> act) {
    // Queued before the box exists: a zero timer fires only when an event loop runs, and the next
    // one to run is the box's own, inside `ask`.
    QTimer::singleShot(0, [act] {
        // The cast gives null both when no modal widget is up and when it is something other than
        // a QMessageBox. The assertion leaves only this lambda, not the test that called.
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        act(*shown);
    });
    QtMessageBox box;
    return box.ask(QStringLiteral("prompt"), QStringLiteral("title"), buttons,
                   MessageIcon::Exclamation);
}

TEST(QtMessageBoxTest, TheBoxStandsOverTheActiveWindow) {
    QWidget main;
    main.show();
    ASSERT_TRUE(ActivateAndWait(main));
    // Opens one box, notes the widget it was parented to and answers it with its only button. The
    // parent has to be read while the box is up, because the box is not available once `ask` has
    // returned.
    const auto parentOfNextBox = [] {
        QWidget* parent = nullptr;
        EXPECT_EQ(AskAndAct(MessageButtons::Ok,
                            [&parent](QMessageBox& shown) {
                                parent = shown.parentWidget();
                                shown.buttons().front()->click();
                            }),
                  MessageAnswer::Ok);
        return parent;
    };

    EXPECT_EQ(parentOfNextBox(), &main);
    QDialog calc(&main);
    calc.show();
    // The dialog must really be the active window before the next box opens; otherwise that box
    // could still stand over `main` and the last check would fail for the wrong reason.
    ASSERT_TRUE(ActivateAndWait(calc));
    EXPECT_EQ(parentOfNextBox(), &calc);
}

// Enter takes the first button of each set and Esc the safe one, so Enter on a
// write-error box aborts instead of retrying for ever.
TEST(QtMessageBoxTest, EnterTakesTheFirstButtonAndEscTheSafeOne) {
    // Builds the action for one key. The inner lambda copies the key because it runs after `press`
    // has returned.
    const auto press = [](Qt::Key key) {
        return [key](QMessageBox& shown) { QTest::keyClick(&shown, key); };
    };
    EXPECT_EQ(AskAndAct(MessageButtons::YesNo, press(Qt::Key_Return)), MessageAnswer::Yes);
    EXPECT_EQ(AskAndAct(MessageButtons::YesNo, press(Qt::Key_Escape)), MessageAnswer::No);
    EXPECT_EQ(AskAndAct(MessageButtons::AbortRetryIgnore, press(Qt::Key_Return)),
              MessageAnswer::Abort);
    EXPECT_EQ(AskAndAct(MessageButtons::AbortRetryIgnore, press(Qt::Key_Escape)),
              MessageAnswer::Abort);
    EXPECT_EQ(AskAndAct(MessageButtons::Ok, press(Qt::Key_Return)), MessageAnswer::Ok);
}

// A desktop whose dialog-button convention is `layout`, as the platform theme of
// GNOME, KDE or macOS gives it; the program's style while the object lives.
class DesktopConvention : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style created here, so all it does not answer itself
    // looks and behaves as Fusion does.
    explicit DesktopConvention(QDialogButtonBox::ButtonLayout layout)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_layout(layout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Only the button layout is answered here, which leaves it as the single difference
        // between one desktop and the next.
        if (hint == SH_DialogButtonLayout) return m_layout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QDialogButtonBox::ButtonLayout m_layout;
};

// The captions of the shown box's buttons from left to right, then its Esc answer.
QStringList CaptionsLeftToRight(QMessageBox& shown) {
    QList<QAbstractButton*> buttons = shown.buttons();
    // Sorted by where the buttons stand on screen, as the list need not follow that order. Mapping
    // to the window puts all x values in one coordinate system, and they mean something only once
    // the box is laid out.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    QStringList captions;
    for (QAbstractButton* button : buttons) captions.append(button->text());
    return captions;
}

// Four desktops times five sets makes 20 boxes. The expected captions belong to the set alone, so
// a box that followed the desktop's own button order would fail under at least one layout.
TEST(QtMessageBoxTest, JapaneseButtonsInTheSetsOrderOnEveryDesktop) {
    struct Desktop {
        const char* name;
        QDialogButtonBox::ButtonLayout layout;
    };
    const Desktop desktops[] = {{"Windows", QDialogButtonBox::WinLayout},
                                {"KDE", QDialogButtonBox::KdeLayout},
                                {"GNOME", QDialogButtonBox::GnomeLayout},
                                {"macOS", QDialogButtonBox::MacLayout}};
    struct Set {
        MessageButtons buttons;
        QStringList captions;
    };
    // The ampersand marks the letter to underline and is part of what `text()` returns, so the
    // expected captions carry it too.
    const Set sets[] = {
        {MessageButtons::Ok, {u"OK"_qs}},
        {MessageButtons::YesNo, {u"はい(&Y)"_qs, u"いいえ(&N)"_qs}},
        {MessageButtons::AbortRetryIgnore, {u"中止(&A)"_qs, u"再試行(&R)"_qs, u"無視(&I)"_qs}},
        {MessageButtons::OkSalvage, {u"OK"_qs, u"修復して取り込む(&S)"_qs}},
        {MessageButtons::OkImport, {u"OK"_qs, u"取り込む(&I)"_qs}},
    };
    for (const Desktop& desktop : desktops) {
        // The application takes ownership of the style and deletes the one it replaces, so nothing
        // here needs a delete.
        QApplication::setStyle(new DesktopConvention(desktop.layout));
        for (const Set& set : sets) {
            QStringList captions;
            // The captions are read before Esc closes the box. The answer does not matter in this
            // test.
            AskAndAct(set.buttons, [&captions](QMessageBox& shown) {
                captions = CaptionsLeftToRight(shown);
                QTest::keyClick(&shown, Qt::Key_Escape);
            });
            EXPECT_EQ(captions, set.captions) << desktop.name;
        }
    }
    // Later tests in the same process would otherwise run with the last desktop's layout.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// Each button's underlined letter presses it, with or without Alt.
TEST(QtMessageBoxTest, EachButtonAnswersToItsLetter) {
    struct Case {
        MessageButtons buttons;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {MessageButtons::YesNo, Qt::Key_Y, Qt::NoModifier, MessageAnswer::Yes},
        {MessageButtons::YesNo, Qt::Key_N, Qt::NoModifier, MessageAnswer::No},
        {MessageButtons::YesNo, Qt::Key_N, Qt::AltModifier, MessageAnswer::No},
        {MessageButtons::AbortRetryIgnore, Qt::Key_A, Qt::NoModifier, MessageAnswer::Abort},
        {MessageButtons::AbortRetryIgnore, Qt::Key_R, Qt::NoModifier, MessageAnswer::Retry},
        {MessageButtons::AbortRetryIgnore, Qt::Key_I, Qt::AltModifier, MessageAnswer::Ignore},
        {MessageButtons::OkSalvage, Qt::Key_S, Qt::AltModifier, MessageAnswer::TakeIn},
        {MessageButtons::OkImport, Qt::Key_I, Qt::AltModifier, MessageAnswer::TakeIn},
    };
    for (const Case& c : cases) {
        // Qt's codes for the letter keys equal their ASCII capitals, so the cast prints the letter
        // itself.
        SCOPED_TRACE(::testing::Message()
                     << (c.modifiers == Qt::AltModifier ? "Alt+" : "") << char(c.key));
        EXPECT_EQ(AskAndAct(c.buttons,
                            [&c](QMessageBox& shown) {
                                // Alt shortcuts are matched against the active window, so the box
                                // has to be active before the key is sent.
                                ASSERT_TRUE(ActivateAndWait(shown));
                                QTest::keyClick(&shown, c.key, c.modifiers);
                                // A letter clicks with a short animation; let it end,
                                // and close a box the letter did not answer.
                                if (!QTest::qWaitFor([&shown] { return !shown.isVisible(); })) {
                                    shown.close();
                                }
                            }),
                  c.answer)
            << "key " << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

// The frame's close box answers as Esc does.
TEST(QtMessageBoxTest, ClosingTheBoxAnswersLikeEsc) {
    const auto close = [](QMessageBox& shown) { shown.close(); };
    EXPECT_EQ(AskAndAct(MessageButtons::YesNo, close), MessageAnswer::No);
    EXPECT_EQ(AskAndAct(MessageButtons::AbortRetryIgnore, close), MessageAnswer::Abort);
    EXPECT_EQ(AskAndAct(MessageButtons::Ok, close), MessageAnswer::Ok);
}

TEST(QtMessageBoxTest, ShowsTheExclamationAsTheWarningIcon) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The icon is copied out while the box is still open, then the only button ends it.
    AskAndAct(MessageButtons::Ok, [&icon](QMessageBox& shown) {
        icon = shown.icon();
        shown.buttons().front()->click();
    });
    EXPECT_EQ(icon, QMessageBox::Warning);
}

}  // namespace
}  // namespace brodelia
