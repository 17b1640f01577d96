/*
 * Keeps the application's style as it is but for the two toolbar extension pictures, which go out
 * as icons that know only their style and picture number. The icon's first paint, pixmap or size
 * request makes the engine ask the base style for the real picture, and the engine keeps the
 * answer for later requests. Every other picture comes from the proxied style at once.
 */
#include "toolbarextensionstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace brodelia {

namespace {

// A standard picture of a style, asked of the style when it is first needed.
class DeferredStandardIcon : public QIconEngine {
public:
    // The cast is needed because QPointer takes a non-const style; only the const standardIcon()
    // is called through it.
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(const_cast<QStyle*>(style)), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // A copy starts unasked, so it asks the style itself even when this engine already holds the
    // picture.
    QIconEngine* clone() const override { return new DeferredStandardIcon(m_style, m_which); }

private:
    const QIcon& icon() {
        // The style may be gone before the first drawing; the QPointer is null then and the icon
        // stays empty.
        if (!m_asked && m_style) m_icon = m_style->standardIcon(m_which);
        m_asked = true;
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_asked = false;
    QIcon m_icon;
};

bool IsToolbarExtension(QStyle::StandardPixmap which) {
    return which == QStyle::SP_ToolBarHorizontalExtensionButton ||
           which == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

ToolbarExtensionStyle::ToolbarExtensionStyle(QStyle* style) : QProxyStyle(style) {}

QIcon ToolbarExtensionStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                          const QWidget* widget) const {
    // The QIcon owns the engine. `option` and `widget` are not passed on, since they need not live
    // until the picture is drawn.
    if (IsToolbarExtension(which)) return QIcon(new DeferredStandardIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void UseToolbarExtensionStyle() {
    // The proxy takes ownership of the current style before setStyle() replaces it, so the old
    // style lives on as its base.
    QApplication::setStyle(new ToolbarExtensionStyle(QApplication::style()));
}

}  // namespace brodelia
