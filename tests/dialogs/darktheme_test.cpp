// On a dark desktop the About window and the exit confirmation keep the
// design's colours, every text readable at a contrast of at least 4.5:1.

#include <gtest/gtest.h>

#include <QLabel>

#include "darkdesktop.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/confirmdialog.h"
#include "dialogtestutil.h"
#include "qstringprinter.h"

namespace brodelia {
namespace {

using test::DarkDesktop;
using test::LowContrastTexts;

TEST(DialogsOnADarkDesktop, EveryTextIsReadable) {
    DarkDesktop desktop;
    AboutDialog about;
    ASSERT_TRUE(test::ShowAndActivate(about));
    EXPECT_EQ(LowContrastTexts(about), QStringList());
    ConfirmDialog confirm([] {});
    ASSERT_TRUE(test::ShowAndActivate(confirm));
    EXPECT_EQ(LowContrastTexts(confirm), QStringList());
    // The question keeps its yellow on purple.
    const QPalette& question = confirm.findChild<QLabel*>(QStringLiteral("Label1"))->palette();
    EXPECT_EQ(question.color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(question.color(QPalette::Window), QColor(128, 0, 128));
}

}  // namespace
}  // namespace brodelia
