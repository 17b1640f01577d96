#include "common/qtjapanese.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "qstringprinter.h"

namespace brodelia {
namespace {

QStringList MenuTexts(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) texts.append(action->text());
    }
    return texts;
}

// The boxes' own context menus speak Japanese once Qt's translation is in,
// whatever the system locale (the tests run in the C locale).
TEST(QtJapaneseTest, TheBoxesContextMenusAreJapanese) {
    ASSERT_TRUE(InstallQtJapanese());
    QLineEdit line;
    const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    const QStringList lineTexts = MenuTexts(*lineMenu);
    QPlainTextEdit text;
    const std::unique_ptr<QMenu> textMenu(text.createStandardContextMenu());
    const QStringList longTexts = MenuTexts(*textMenu);
    for (const QStringList& texts : {lineTexts, longTexts}) {
        for (const char16_t* word : {u"元に戻す", u"切り取り", u"コピー", u"貼り付け"}) {
            EXPECT_TRUE(texts.join(u'|').contains(QString::fromUtf16(word)))
                << texts.join(u'|').toStdString();
        }
    }
}

}  // namespace
}  // namespace brodelia
