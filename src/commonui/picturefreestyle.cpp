/*
 * Wraps a base style and changes three things: how group box frames are drawn, a few style hints,
 * and when the toolbar extension icons are fetched. Other requests pass on to the base style. The
 * icons are handed out as a DeferredStandardIcon, an icon engine that asks the base style only
 * when a picture or its size is wanted.
 */
#include "picturefreestyle.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace brodelia {

namespace {

// A standard picture of a style, asked of the style when it is first needed.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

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
    // The copy starts unasked and fetches the picture for itself when needed.
    QIconEngine* clone() const override { return new DeferredStandardIcon(m_style, m_which); }

private:
    // Every request for the picture passes through here, and the style is asked once at most. If
    // the style is gone by then, the icon stays null and nothing is drawn.
    const QIcon& icon() {
        if (!m_asked && m_style) m_icon = m_style->standardIcon(m_which);
        m_asked = true;
        return m_icon;
    }

    // Guarded, since an icon can outlive the style it came from.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_asked = false;
    QIcon m_icon;
};

bool IsToolbarExtension(QStyle::StandardPixmap which) {
    return which == QStyle::SP_ToolBarHorizontalExtensionButton ||
           which == QStyle::SP_ToolBarVerticalExtensionButton;
}

// Between the caption's lowest pixel and the frame's top line.
constexpr int kCaptionGap = 3;

// The frame of a group box: its whole rectangle below the caption, or all of it
// when it has no caption.
QRect GroupBoxFrame(const QStyle& style, const QStyleOptionGroupBox& box, const QWidget* widget) {
    QRect frame = box.rect;
    if (!box.text.isEmpty() || (box.subControls & QStyle::SC_GroupBoxCheckBox)) {
        // The union covers whichever of label and check box reaches lower.
        const QRect caption =
            style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, widget) |
            style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxCheckBox, widget);
        // QRect::bottom() is the last row inside the caption, hence the 1: a caption ending at row
        // 14 puts the frame at row 18 and leaves rows 15 to 17 free.
        frame.setTop(caption.bottom() + 1 + kCaptionGap);
    }
    return frame;
}

}  // namespace

PictureFreeStyle::PictureFreeStyle(QStyle* style) : QProxyStyle(style) {}

void PictureFreeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Only a group box that asks for a frame and is not flat is handled here. The cast also gives
    // null for a missing option or one of another type.
    if (control != CC_GroupBox || !box || !(box->subControls & SC_GroupBoxFrame) ||
        (box->features & QStyleOptionFrame::Flat)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Sunken, with line width 1 and no middle line, this draws the etched line. It comes before
    // the rest so that the caption and contents are painted after it.
    qDrawShadeRect(painter, GroupBoxFrame(*this, *box, widget), box->palette, true, 1, 0);
    // The option is const, so a copy loses the frame flag; with the flag left in, the base style
    // would draw its own frame as well.
    QStyleOptionGroupBox rest = *box;
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

int PictureFreeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ItemView_ActivateItemOnSingleClick:
            return 0;
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_ToolButtonStyle:
            return Qt::ToolButtonIconOnly;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon PictureFreeStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                     const QWidget* widget) const {
    // The engine gets the base style, not this one: asking this style again would only return
    // another deferred icon. The option and widget are not kept, as they may be gone when the icon
    // is drawn.
    if (IsToolbarExtension(which)) return QIcon(new DeferredStandardIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void UsePictureFreeStyle() {
    // The proxy takes ownership of the Fusion style, and the application takes ownership of the
    // proxy.
    QApplication::setStyle(new PictureFreeStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

}  // namespace brodelia
