/*
 * Fills one palette for the active, inactive and disabled groups through a shared routine, then
 * sets it on a window. Text, base and highlight colours are passed in per group; the rest are
 * fixed or shades derived from the face grey.
 */
#include "designpalette.h"

#include <QColor>
#include <QWidget>

namespace brodelia {

namespace {

const QColor kFace(239, 239, 239);
const QColor kText(0, 0, 0);
const QColor kBase(255, 255, 255);
const QColor kDisabledText(150, 150, 150);
const QColor kHighlight(0, 102, 204);
const QColor kDisabledHighlight(145, 145, 145);
const QColor kToolTip(255, 255, 220);
const QColor kLink(0, 0, 255);
const QColor kLinkVisited(255, 0, 255);

// A role not set here keeps what the default-constructed palette gives it.
void SetGroup(QPalette& palette, QPalette::ColorGroup group, const QColor& text, const QColor& base,
              const QColor& highlight) {
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::Window, kFace);
    palette.setColor(group, QPalette::Button, kFace);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::AlternateBase, kFace.darker(105));
    // Brightening 239 by half passes 255, so the result is capped at white.
    palette.setColor(group, QPalette::Light, kFace.lighter(150));
    palette.setColor(group, QPalette::Midlight, kFace.darker(130).lighter(110));
    palette.setColor(group, QPalette::Mid, kFace.darker(130));
    palette.setColor(group, QPalette::Dark, kFace.darker(150));
    // The factors divide the brightness in turn: 239 / 1.5 is about 159, and that / 1.35 about
    // 118.
    palette.setColor(group, QPalette::Shadow, kFace.darker(150).darker(135));
    palette.setColor(group, QPalette::BrightText, kBase);
    palette.setColor(group, QPalette::Highlight, highlight);
    palette.setColor(group, QPalette::HighlightedText, kBase);
    palette.setColor(group, QPalette::ToolTipBase, kToolTip);
    palette.setColor(group, QPalette::ToolTipText, kText);
    palette.setColor(group, QPalette::Link, kLink);
    palette.setColor(group, QPalette::LinkVisited, kLinkVisited);
    // Half-transparent text (128 of 255) lets the background show through, so a placeholder looks
    // fainter than typed text.
    QColor placeholder = text;
    placeholder.setAlpha(128);
    palette.setColor(group, QPalette::PlaceholderText, placeholder);
}

}  // namespace

QPalette DesignPalette() {
    QPalette palette;
    SetGroup(palette, QPalette::Active, kText, kBase, kHighlight);
    SetGroup(palette, QPalette::Inactive, kText, kBase, kHighlight);
    // Disabled boxes take the face grey as their base, so they blend into the window.
    SetGroup(palette, QPalette::Disabled, kDisabledText, kFace, kDisabledHighlight);
    return palette;
}

void UseDesignPalette(QWidget& window) { window.setPalette(DesignPalette()); }

}  // namespace brodelia
