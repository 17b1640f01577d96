#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <memory>

#include "dialogs/aboutdialog.h"
#include "dialogs/confirmdialog.h"
#include "dialogtestutil.h"

namespace brodelia {
namespace {

using test::ShowAndActivate;

struct CentringCase {
    const char* what;
    std::function<std::unique_ptr<QDialog>(QWidget*)> make;
};

// Each dialog centres its outer frame on the screen when it is shown, even over a
// parent that stands in a corner (where QDialog alone would put it over the parent),
// and again when it is shown a second time after being moved.
TEST(DialogCentringTest, DialogsCentreTheirOuterFrameOnTheScreen) {
    const CentringCase cases[] = {
        {"About", [](QWidget* parent) { return std::make_unique<AboutDialog>(parent); }},
        {"Confirm", [](QWidget* parent) { return std::make_unique<ConfirmDialog>([] {}, parent); }},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const CentringCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        parent.setGeometry(screen.x() + 10, screen.y() + 40, 120, 90);
        parent.show();
        std::unique_ptr<QDialog> dialog = c.make(&parent);
        for (int shown = 0; shown < 2; ++shown) {
            ASSERT_TRUE(ShowAndActivate(*dialog));
            const QRect outer = dialog->frameGeometry();
            ASSERT_GT(outer.height(), dialog->height()) << "the frame is part of the outer size";
            EXPECT_LE(std::abs(outer.center().x() - screen.center().x()), 1);
            EXPECT_LE(std::abs(outer.center().y() - screen.center().y()), 1);
            dialog->hide();
            dialog->move(screen.x(), screen.y());
        }
    }
}

}  // namespace
}  // namespace brodelia
