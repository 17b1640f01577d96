#include "commonui/fontsubstitutes.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include "qstringprinter.h"

namespace brodelia {
namespace {

struct DesignFontCase {
    const char16_t* designFamily;
    const char16_t* installedFamily;
};

// Debian's IPA, DejaVu and Liberation fonts are installed with the program.
constexpr DesignFontCase kDesignFonts[] = {
    {u"ＭＳ 明朝", u"IPAMincho"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Century Gothic", u"DejaVu Sans"},
    {u"Britannic Bold", u"DejaVu Sans"},
    {u"Braggadocio", u"DejaVu Serif"},
    {u"Matura MT Script Capitals", u"DejaVu Serif"},
};

TEST(FontSubstitutesTest, EveryDesignFontResolvesToAnInstalledFaceThatQtUses) {
    for (const DesignFontCase& font : kDesignFonts) {
        const QString design = QString::fromUtf16(font.designFamily);
        const QString installed = InstalledFamily(design);
        EXPECT_EQ(installed, QString::fromUtf16(font.installedFamily)) << design.toStdString();
        EXPECT_EQ(QFontInfo(QFont(installed)).family(), installed) << design.toStdString();
    }
}

TEST(FontSubstitutesTest, AFamilyThatIsNoDesignFontComesBackAsItIs) {
    for (const QString& family :
         {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Arial"), QString()}) {
        EXPECT_EQ(InstalledFamily(family), family) << family.toStdString();
    }
}

// The windows made with design names find the same faces through Qt's own
// substitution as the main window does through InstalledFamily.
TEST(FontSubstitutesTest, RegisteredSubstitutesLeadWithTheResolvedFace) {
    RegisterFontSubstitutes();
    for (const DesignFontCase& font : kDesignFonts) {
        const QString design = QString::fromUtf16(font.designFamily);
        const QStringList substitutes = QFont::substitutes(design);
        ASSERT_FALSE(substitutes.isEmpty()) << design.toStdString();
        // Qt keeps substitutes in lower case.
        EXPECT_EQ(substitutes.first(), InstalledFamily(design).toLower()) << design.toStdString();
    }
}

}  // namespace
}  // namespace brodelia
