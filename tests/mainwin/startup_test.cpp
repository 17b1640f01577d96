// Start-up: the table loaded from "brodelia.dat" or the read error reported
// before the window is shown, the name list, the counter and the first recipe.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "centredoffset.h"
#include "commonui/applicationsetup.h"
#include "imageplugins.h"
#include "localeguard.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

using StartupTest = MainWindowTest;

bool AnyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

// The window is built, and first centred, before it has a frame; once shown and
// framed, its outer frame stands in the middle of the screen by the twips rule.
TEST_F(StartupTest, TheWindowsOuterFrameIsCentredOnTheScreen) {
    open();
    const QRect area = window->screen()->geometry();
    const QRect outer = window->frameGeometry();
    ASSERT_GT(outer.height(), window->height()) << "the frame is part of the outer size";
    EXPECT_EQ(outer.topLeft(),
              area.topLeft() + QPoint(CentredOffset(area.width() - outer.width()),
                                      CentredOffset(area.height() - outer.height())));
}

// The pictures are copied from their pixels, and the style the program starts
// with draws the frame and the toolbar without Fusion's picture files: set up
// as the program sets itself up, the window loads no image plugin to ask
// whether it reads them.
TEST_F(StartupTest, TheWindowIsBuiltAndDrawnWithoutLoadingAnImagePlugin) {
    ASSERT_FALSE(ImagePluginLoaded());
    PrepareApplication();
    WriteDatabase(u"brodelia.dat"_qs, NumberedRecipes(2));
    open();
    window->grab();
    EXPECT_FALSE(ImagePluginLoaded());
    EXPECT_FALSE(window->windowIcon().pixmap(QSize(32, 32)).isNull());
}

TEST_F(StartupTest, WithoutDatabaseTheReadErrorComesBeforeTheWindow) {
    bool shownDuringBox = true;
    messages.answer([&](const MessageRecord&) {
        shownDuringBox = AnyWindowShown();
        return MessageAnswer::Ok;
    });
    open();

    ASSERT_EQ(messages.shown().size(), 1u);
    const MessageRecord& error = messages.shown()[0];
    EXPECT_EQ(error.prompt, QStringLiteral("brodelia File 'brodelia.dat' cannot read."));
    EXPECT_EQ(error.title, QStringLiteral("Read ERROR"));
    EXPECT_EQ(error.buttons, MessageButtons::Ok);
    EXPECT_EQ(error.icon, MessageIcon::None);
    EXPECT_FALSE(shownDuringBox);

    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(nameList().isEmpty());
    EXPECT_TRUE(resultList().isEmpty());
    EXPECT_EQ(counter(), QStringLiteral("[0000/0000]"));
    EXPECT_EQ(window->store().currentIndex, 0);
    EXPECT_EQ(window->store().recipeCount, 0);
    EXPECT_TRUE(box(ScreenBox::Name).isEmpty());
    EXPECT_TRUE(hitCount().isEmpty());
}

TEST_F(StartupTest, OpensOnTheFirstRecipeWithAllNamesSorted) {
    WriteDatabase(QStringLiteral("brodelia.dat"), {{.name = u"肉じゃが"_qs,
                                                    .genre = u"和食"_qs,
                                                    .calories = u"320"_qs,
                                                    .salt = u"2.1"_qs,
                                                    .units = u"9.9"_qs,
                                                    .ingredients = u"じゃがいも"_qs,
                                                    .method = u"煮る"_qs,
                                                    .memo = u"定番"_qs},
                                                   {.name = u"Apple pie"_qs},
                                                   {.name = u"カレー"_qs}});
    open();

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(counter(), QStringLiteral("[0001/0003]"));
    EXPECT_EQ(window->store().currentIndex, 1);
    EXPECT_EQ(box(ScreenBox::Name), Padded(u"肉じゃが"_qs, RecipeField::Name));
    EXPECT_EQ(box(ScreenBox::Genre), Padded(u"和食"_qs, RecipeField::Genre));
    EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("320 "));
    EXPECT_EQ(box(ScreenBox::Salt), QStringLiteral("2.1 "));
    EXPECT_EQ(box(ScreenBox::Ingredients), Padded(u"じゃがいも"_qs, RecipeField::Ingredients));
    EXPECT_EQ(box(ScreenBox::Method), Padded(u"煮る"_qs, RecipeField::Method));
    EXPECT_EQ(box(ScreenBox::Memo), Padded(u"定番"_qs, RecipeField::Memo));
    // The focus opens in the name box, so the units follow the calories at once.
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("4.0"));

    QStringList expected = {Padded(u"肉じゃが"_qs, RecipeField::Name),
                            Padded(u"Apple pie"_qs, RecipeField::Name),
                            Padded(u"カレー"_qs, RecipeField::Name)};
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    EXPECT_EQ(nameList(), expected);
    for (const QString& entry : nameList()) EXPECT_EQ(entry.size(), 40);
    // A pick list shows no entry before the user picks one.
    EXPECT_EQ(find<QComboBox>("cboNameSearch")->currentIndex(), -1);
}

TEST_F(StartupTest, RepeatedNamesStandTwiceInTheNameList) {
    WriteDatabase(QStringLiteral("brodelia.dat"),
                  {{.name = u"Soup"_qs}, {.name = u"Bread"_qs}, {.name = u"Soup"_qs}});
    open();
    const QString soup = Padded(u"Soup"_qs, RecipeField::Name);
    EXPECT_EQ(nameList(), (QStringList{Padded(u"Bread"_qs, RecipeField::Name), soup, soup}));
}

TEST_F(StartupTest, AnUnreadableDatabaseLeavesTheTableEmpty) {
    // A count that promises more records than the file holds.
    dir.write(QStringLiteral("brodelia.dat"), QByteArray("\x05\x00", 2) + QByteArray(100, ' '));
    open();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Read ERROR"));
    EXPECT_EQ(counter(), QStringLiteral("[0000/0000]"));
    EXPECT_TRUE(nameList().isEmpty());
}

// In the C locale the long time format is hours, minutes and seconds, each of
// two digits, and a time-zone name the clock leaves out.
TEST_F(StartupTest, ClockShowsTheTimeOfDayOnEachTick) {
    const LocaleGuard cLocale(QLocale::c());
    open();
    auto* clock = find<QLabel>("pnlTime");
    const QTime before = QTime::currentTime();
    ASSERT_TRUE(QMetaObject::invokeMethod(find<QObject>("Timer1"), "timeout"));
    const QTime after = QTime::currentTime();
    const QString text = clock->text();
    const auto shown = [](const QTime& time) {
        return QStringLiteral("%1:%2:%3")
            .arg(time.hour(), 2, 10, QLatin1Char('0'))
            .arg(time.minute(), 2, 10, QLatin1Char('0'))
            .arg(time.second(), 2, 10, QLatin1Char('0'));
    };
    EXPECT_TRUE(text == shown(before) || text == shown(after)) << text.toStdString();
}

}  // namespace
}  // namespace brodelia::test
