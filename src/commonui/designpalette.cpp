/*
 * Builds two palettes colour by colour and keeps one flag for the whole process that picks between
 * them. UseHighContrast sets the flag, ProgramPalette reads it at each call, and UseDesignPalette
 * hands the result to a window. A window keeps the palette it was given, so the flag has to be set
 * before windows take theirs.
 */
#include "designpalette.h"

#include <QColor>
#include <QWidget>

namespace brodelia {

namespace {

const QColor kFace(239, 239, 239);
const QColor kText(0, 0, 0);
const QColor kBase(255, 255, 255);
// Disabled captions stay readable (4.5:1 on the face) while they look dimmed.
const QColor kDisabledText(105, 105, 105);
const QColor kHighlight(0, 102, 204);
const QColor kDisabledHighlight(145, 145, 145);
const QColor kToolTip(255, 255, 220);
const QColor kLink(0, 0, 255);
const QColor kLinkVisited(128, 0, 128);
const QColor kHighContrastText(0, 0, 0);
const QColor kHighContrastDisabled(85, 85, 85);
const QColor kHighContrastHighlight(0, 0, 128);
const QColor kHighContrastLink(0, 0, 160);

bool g_highContrast = false;

// Fills one colour group. Text, base and highlight vary by group; the bevel shades are all derived
// from kFace, so a new face colour moves them with it.
void SetGroup(QPalette& palette, QPalette::ColorGroup group, const QColor& text, const QColor& base,
              const QColor& highlight) {
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::Window, kFace);
    palette.setColor(group, QPalette::Button, kFace);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::AlternateBase, kFace.darker(105));
    // Lightening 239 by half passes 255 and is cut off there, so the light edge is pure white.
    palette.setColor(group, QPalette::Light, kFace.lighter(150));
    // Darkened and then lightened, 239 goes to about 184 and back up to about 202, which puts
    // Midlight between Mid and the face.
    palette.setColor(group, QPalette::Midlight, kFace.darker(130).lighter(110));
    palette.setColor(group, QPalette::Mid, kFace.darker(130));
    palette.setColor(group, QPalette::Dark, kFace.darker(150));
    palette.setColor(group, QPalette::Shadow, kFace.darker(150).darker(135));
    palette.setColor(group, QPalette::BrightText, kBase);
    palette.setColor(group, QPalette::Highlight, highlight);
    palette.setColor(group, QPalette::HighlightedText, kBase);
    palette.setColor(group, QPalette::ToolTipBase, kToolTip);
    palette.setColor(group, QPalette::ToolTipText, kText);
    palette.setColor(group, QPalette::Link, kLink);
    palette.setColor(group, QPalette::LinkVisited, kLinkVisited);
    // Placeholder text is the group's text colour at about half opacity, so it follows the
    // disabled grey as well.
    QColor placeholder = text;
    placeholder.setAlpha(128);
    palette.setColor(group, QPalette::PlaceholderText, placeholder);
}

}  // namespace

QPalette DesignPalette() {
    QPalette palette;
    SetGroup(palette, QPalette::Active, kText, kBase, kHighlight);
    // Inactive repeats Active, so a selection keeps its colour when the window loses activation.
    SetGroup(palette, QPalette::Inactive, kText, kBase, kHighlight);
    // Disabled boxes take the face colour as their base and so lose their white ground.
    SetGroup(palette, QPalette::Disabled, kDisabledText, kFace, kDisabledHighlight);
    return palette;
}

QPalette HighContrastPalette() {
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor& text =
            group == QPalette::Disabled ? kHighContrastDisabled : kHighContrastText;
        // The dark bevel roles share the text colour, which turns frames into plain lines: black,
        // or the disabled grey in the Disabled group.
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
              QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
            palette.setColor(group, role, text);
        }
        // The light bevel roles are white like the background, so no shading is left beside the
        // lines.
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase,
              QPalette::Light, QPalette::Midlight, QPalette::ToolTipBase, QPalette::BrightText,
              QPalette::HighlightedText}) {
            palette.setColor(group, role, kBase);
        }
        palette.setColor(group, QPalette::Highlight, kHighContrastHighlight);
        palette.setColor(group, QPalette::Link, kHighContrastLink);
        palette.setColor(group, QPalette::LinkVisited, kLinkVisited);
        // A solid grey of 85 gives about 7.5:1 on white; a half-transparent text colour would fall
        // short of that.
        palette.setColor(group, QPalette::PlaceholderText, kHighContrastDisabled);
    }
    return palette;
}

// Only the start of the value is compared, without regard to case, so variants with a suffix count
// too. An unset variable gives false.
bool HighContrastRequested(const QProcessEnvironment& environment) {
    return environment.value(QStringLiteral("GTK_THEME"))
        .startsWith(QStringLiteral("HighContrast"), Qt::CaseInsensitive);
}

QPalette ProgramPalette() { return g_highContrast ? HighContrastPalette() : DesignPalette(); }

// Changes only what later ProgramPalette calls return; no window is repainted from here.
void UseHighContrast(bool highContrast) { g_highContrast = highContrast; }

void UseDesignPalette(QWidget& window) { window.setPalette(ProgramPalette()); }

}  // namespace brodelia
