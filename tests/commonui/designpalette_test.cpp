// The palettes the program runs with: the high-contrast one keeps every text
// at 7:1 or more on the backgrounds it stands on, and is taken only where the
// desktop asks for it in a way the program can see.

#include "commonui/designpalette.h"

#include <gtest/gtest.h>

#include "darkdesktop.h"

namespace brodelia::test {
namespace {

TEST(HighContrastPalette, EveryTextStandsAtSevenToOneOnItsBackground) {
    const QPalette palette = HighContrastPalette();
    struct Pair {
        QPalette::ColorRole text;
        QPalette::ColorRole back;
    };
    const Pair pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::Link, QPalette::Base},
        {QPalette::LinkVisited, QPalette::Base},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::Dark, QPalette::Window},
    };
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Pair& pair : pairs) {
            EXPECT_GE(
                ContrastRatio(palette.color(group, pair.text), palette.color(group, pair.back)),
                7.0)
                << "group " << int(group) << " roles " << int(pair.text) << "/" << int(pair.back);
        }
    }
}

TEST(HighContrastRequested, OnlyAHighContrastGtkThemeAsksForIt) {
    struct Case {
        const char* theme;
        bool requested;
    };
    const Case cases[] = {{"HighContrast", true},      {"HighContrastInverse", true},
                          {"highcontrast:dark", true}, {"Adwaita", false},
                          {"Adwaita:dark", false},     {"", false}};
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        if (*c.theme) environment.insert(u"GTK_THEME"_qs, QString::fromLatin1(c.theme));
        EXPECT_EQ(HighContrastRequested(environment), c.requested) << c.theme;
    }
    EXPECT_FALSE(HighContrastRequested(QProcessEnvironment()));
}

TEST(ProgramPalette, IsTheDesignPaletteUnlessHighContrastIsUsed) {
    EXPECT_EQ(ProgramPalette(), DesignPalette());
    UseHighContrast(true);
    EXPECT_EQ(ProgramPalette(), HighContrastPalette());
    UseHighContrast(false);
    EXPECT_EQ(ProgramPalette(), DesignPalette());
}

// A window that loses the focus keeps its colours: every role of the
// inactive group is the active one's, in both palettes.
TEST(DesignPalette, AnInactiveWindowKeepsItsColours) {
    for (const QPalette& palette : {DesignPalette(), HighContrastPalette()}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = QPalette::ColorRole(role);
            if (colorRole == QPalette::NoRole) continue;
            EXPECT_EQ(palette.color(QPalette::Inactive, colorRole),
                      palette.color(QPalette::Active, colorRole))
                << "role " << role;
        }
    }
}

// Links on the design's white page stand at 4.5:1 or more, visited ones too.
TEST(DesignPalette, LinksAreReadableOnTheWhitePage) {
    const QPalette palette = DesignPalette();
    EXPECT_GE(ContrastRatio(palette.color(QPalette::Link), palette.color(QPalette::Base)), 4.5);
    EXPECT_GE(ContrastRatio(palette.color(QPalette::LinkVisited), palette.color(QPalette::Base)),
              4.5);
}

}  // namespace
}  // namespace brodelia::test
