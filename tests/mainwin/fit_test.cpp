// Every control lies wholly inside its window, frame or tab page, below a frame's
// title, and every caption fits its control, in the main window (each page shown
// in turn), the calculator, the About window and the exit confirmation. The
// binary runs once for each scale factor the program is used at (QT_SCALE_FACTOR
// 1, 1.5 and 2), where the tab strip, the frame titles and the fonts take other
// sizes.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include "calc/calcengine.h"
#include "calc/calcwindow.h"
#include "commonui/fontsubstitutes.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/confirmdialog.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

QString NameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

QString DebugRect(const QRect& r) {
    return u"(%1,%2 %3x%4)"_qs.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The room a container leaves its controls: a frame's inside below its title.
QRect RoomInside(const QWidget& container) {
    const auto* frame = qobject_cast<const QGroupBox*>(&container);
    if (!frame) return container.rect();
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    QRect room = frame->rect();
    room.setTop(title.bottom() + 1);
    return room;
}

// The tab strip of the tab container a page stands in, in the page's coordinates,
// with the three pixel rows above it: the tabs are drawn over the edge of the
// pane they open onto, and at a fractional scale factor a control's border that
// ends near the strip is drawn on its first row; either hides that border.
QRect TabStripOver(const QWidget& page) {
    const QWidget* stack = page.parentWidget();
    const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs || tabs->indexOf(const_cast<QWidget*>(&page)) < 0) return {};
    const QTabBar* strip = tabs->tabBar();
    return QRect(page.mapFrom(tabs, strip->geometry().topLeft()), strip->size())
        .adjusted(0, -3, 0, 0);
}

// Controls that leave their container, or stand under a frame's title or a
// tab strip.
void CollectOutside(const QWidget& container, QStringList& problems) {
    const QRect room = RoomInside(container);
    const QRect strip = TabStripOver(container);
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(container.window())) continue;
        // Qt's own parts of a control (a tab container's page stack, a scroll
        // area's viewport) are looked into, not judged.
        CollectOutside(*child, problems);
        if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_")) continue;
        if (!room.contains(child->geometry())) {
            problems.append(u"%1 %2 outside %3 %4"_qs.arg(
                NameOf(*child), DebugRect(child->geometry()), NameOf(container), DebugRect(room)));
        }
        if (strip.intersects(child->geometry())) {
            problems.append(u"%1 %2 under the tab strip %3"_qs.arg(
                NameOf(*child), DebugRect(child->geometry()), DebugRect(strip)));
        }
    }
}

// Captions wider or higher than the room their control gives them.
void CollectCutCaptions(const QWidget& window, QStringList& problems) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                               flags, label->text());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            problems.append(u"%1 needs %2x%3 in %4x%5"_qs.arg(NameOf(*label))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height()));
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!ShowsCaption(*button) || !button->isVisibleTo(&window)) continue;
        const QSize needed =
            QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
        // A push button's bevel takes two pixels each side.
        if (needed.width() > button->width() - 4 || needed.height() > button->height() - 2) {
            problems.append(u"%1 caption needs %2x%3 in %4x%5"_qs.arg(NameOf(*button))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(button->width())
                                .arg(button->height()));
        }
    }
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QSize needed = QFontMetrics(tabs->font()).size(0, tabs->tabText(i));
            const QRect tab = tabs->tabRect(i);
            if (needed.width() > tab.width() - 4 || needed.height() > tab.height()) {
                problems.append(u"tab %1 needs %2x%3 in %4x%5"_qs.arg(tabs->tabText(i))
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(tab.width())
                                    .arg(tab.height()));
            }
        }
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        const int needed = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        if (needed > frame->width() - 8) {
            problems.append(
                u"%1 title needs %2 in %3"_qs.arg(NameOf(*frame)).arg(needed).arg(frame->width()));
        }
    }
}

QStringList Problems(const QWidget& window) {
    QStringList problems;
    CollectOutside(window, problems);
    CollectCutCaptions(window, problems);
    return problems;
}

class FitTest : public MainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterFontSubstitutes(); }
};

TEST_F(FitTest, MainWindowOnEveryPage) {
    WriteDatabase(u"brodelia.dat"_qs, NumberedRecipes(1));
    open();
    // The widest texts the counter, the hit count and the number boxes show.
    showHitCount(u"1000"_qs);
    showCounter(u"[1000/1000]"_qs);
    auto* tabs = find<QTabWidget>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        EXPECT_EQ(Problems(*window), QStringList()) << "page " << i;
    }
    for (const char* box : {"txtCookMain(2)", "txtCookMain(10)"}) {
        auto* number = find<QLineEdit>(box);
        EXPECT_LE(QFontMetrics(number->font()).horizontalAdvance(u"1000"_qs),
                  number->contentsRect().width() - 4)
            << box;
    }
}

TEST_F(FitTest, CalculatorAndDialogs) {
    open();
    CalcEngine engine;
    CalcWindow calc(engine, *window, messages, window.get());
    calc.show();
    EXPECT_EQ(Problems(calc), QStringList()) << "calculator";
    AboutDialog about(window.get());
    about.show();
    EXPECT_EQ(Problems(about), QStringList()) << "About";
    ConfirmDialog confirm([] {}, window.get());
    confirm.show();
    EXPECT_EQ(Problems(confirm), QStringList()) << "exit confirmation";
}

}  // namespace
}  // namespace brodelia::test
