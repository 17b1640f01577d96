/*
 * Puts dark palettes on the application for as long as an object lives, and measures how well the
 * texts of a window stand out from what lies behind them. LowContrastTexts walks the window and
 * its descendants, and Collect turns each widget into pairs of text and background colour
 * according to its kind. ContrastRatio then judges each pair by way of Luminance and Channel. The
 * colours come from palettes, not from drawn pixels, so a result reflects the palettes in force at
 * the moment of the call.
 */
#include "darkdesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <cmath>

namespace brodelia::test {

namespace {

// The kinds of control a desktop theme gives palettes of their own.
const char* const kThemedClasses[] = {
    "QAbstractButton", "QPushButton",    "QToolButton",      "QLabel",  "QLineEdit",
    "QTextEdit",       "QPlainTextEdit", "QComboBox",        "QTabBar", "QGroupBox",
    "QMenu",           "QMenuBar",       "QAbstractItemView"};

// Undoes the sRGB curve for one channel between 0 and 1, since luminance adds up linear light. A
// grey of 53 is 53 / 255 = 0.208 and comes out as about 0.036.
double Channel(double value) {
    const double c = value;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& colour) {
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
           0.0722 * Channel(colour.blueF());
}

// The colour a control's text stands on: its own background when it paints one,
// otherwise that of the nearest container that does, up to its window.
QColor BackgroundBehind(const QWidget& widget) {
    const QWidget* painter = &widget;
    // The climb ends at the window at the latest. A widget without a parent is a window, so
    // painter never becomes null.
    while (!painter->isWindow() && !painter->autoFillBackground() &&
           !painter->testAttribute(Qt::WA_StyledBackground)) {
        painter = painter->parentWidget();
    }
    return painter->palette().color(painter->backgroundRole());
}

struct TextOnBackground {
    QString what;
    QColor text;
    QColor background;
};

QString Describe(const QWidget& widget) {
    QString name = widget.objectName();
    // An unnamed control is reported by its class, so its line still says what it is.
    if (name.isEmpty()) name = QString::fromLatin1(widget.metaObject()->className());
    return name;
}

// Adds the pairs of this one widget and leaves its children to the caller. A kind that no branch
// matches, or a label or button without text, adds nothing.
void Collect(const QWidget& widget, std::vector<TextOnBackground>& found) {
    const QPalette& palette = widget.palette();
    const QString name = Describe(widget);
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!label->text().isEmpty()) {
            found.push_back(
                {name, palette.color(label->foregroundRole()), BackgroundBehind(widget)});
        }
    } else if (qobject_cast<const QLineEdit*>(&widget) ||
               qobject_cast<const QPlainTextEdit*>(&widget) ||
               qobject_cast<const QTextEdit*>(&widget)) {
        found.push_back({name, palette.color(QPalette::Text), palette.color(QPalette::Base)});
        found.push_back({name + u" selection"_qs, palette.color(QPalette::HighlightedText),
                         palette.color(QPalette::Highlight)});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (!button->text().isEmpty()) {
            found.push_back(
                {name, palette.color(QPalette::ButtonText), palette.color(QPalette::Button)});
        }
    } else if (qobject_cast<const QComboBox*>(&widget)) {
        found.push_back(
            {name, palette.color(QPalette::ButtonText), palette.color(QPalette::Button)});
    } else if (qobject_cast<const QGroupBox*>(&widget)) {
        found.push_back({name, palette.color(QPalette::WindowText), BackgroundBehind(widget)});
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            QColor text = tabs->tabTextColor(i);
            // A tab without a colour of its own reports an invalid one.
            if (!text.isValid()) text = palette.color(QPalette::WindowText);
            const QString tab = name + u' ' + tabs->tabText(i);
            // Each tab is held against both colours, so its text has to stand out from Window and
            // from Button alike.
            found.push_back({tab, text, palette.color(QPalette::Window)});
            found.push_back({tab, text, palette.color(QPalette::Button)});
        }
    } else if (qobject_cast<const QMenuBar*>(&widget) || qobject_cast<const QMenu*>(&widget)) {
        found.push_back(
            {name, palette.color(QPalette::WindowText), palette.color(QPalette::Window)});
        found.push_back(
            {name, palette.color(QPalette::ButtonText), palette.color(QPalette::Window)});
    }
}

}  // namespace

QPalette DarkDesktop::darkPalette() {
    // The constructor derives the remaining roles from this one colour, which also becomes Window.
    // The calls below replace some of them in all colour groups.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    return dark;
}

// The palette is saved before the first setPalette, or the destructor would put the dark one back.
DarkDesktop::DarkDesktop() : m_saved(QApplication::palette()) {
    const QPalette dark = darkPalette();
    // The call without a class name comes first because it overrides palettes set per class; after
    // the loop it would undo them.
    QApplication::setPalette(dark);
    for (const char* className : kThemedClasses) QApplication::setPalette(dark, className);
}

DarkDesktop::~DarkDesktop() {
    QApplication::setPalette(m_saved);
    for (const char* className : kThemedClasses) QApplication::setPalette(m_saved, className);
}

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white on
// black is 1.05 / 0.05 = 21. The dark palette's text on its window colour is about 0.904 / 0.086,
// or 10.6.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList LowContrastTexts(const QWidget& window, double minimum) {
    std::vector<TextOnBackground> found;
    // findChildren leaves out the window itself, so it is collected here.
    Collect(window, found);
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const bool menu = qobject_cast<const QMenu*>(child) != nullptr;
        // isVisibleTo asks whether the child would show if the window did, so the window need not
        // be on screen. Menus stay hidden until opened and are therefore taken regardless.
        if (menu || child->isVisibleTo(&window)) Collect(*child, found);
    }
    QStringList low;
    for (const TextOnBackground& text : found) {
        const double ratio = ContrastRatio(text.text, text.background);
        // A ratio of exactly the minimum passes.
        if (ratio < minimum) {
            low.append(QStringLiteral("%1: %2 on %3, %4:1")
                           .arg(text.what, text.text.name(), text.background.name())
                           .arg(ratio, 0, 'f', 2));
        }
    }
    return low;
}

}  // namespace brodelia::test
