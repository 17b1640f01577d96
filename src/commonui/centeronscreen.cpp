/*
 * Centres a window within the full geometry of its screen, either at once or when its frame
 * margins appear. If the margins are not known yet, a FrameWatcher stays on the window as an event
 * filter, tests them again on later events, centres once through CenterOnScreen and deletes
 * itself.
 */
#include "centeronscreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "common/centering.h"

namespace brodelia {

namespace {

// A widget has no window handle before its native window is created, so that case counts as
// unknown too.
bool FrameKnown(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && !handle->frameMargins().isNull();
}

// Watches a window's moves, resizes and activation until its frame is known,
// then centres it and goes.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget& window) : QObject(&window), m_window(&window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && m_window && watchedEvent(event->type()) &&
            FrameKnown(*m_window)) {
            // The filter comes off first: the centring moves the window, and that Move event would
            // otherwise lead back here.
            m_window->removeEventFilter(this);
            CenterOnScreen(*m_window);
            deleteLater();
        }
        return false;
    }

private:
    static bool watchedEvent(QEvent::Type type) {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
               type == QEvent::WindowActivate;
    }

    QPointer<QWidget> m_window;
};

}  // namespace

void CenterOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect outer = window.frameGeometry();
    // The free space is taken in twips: 1920 pixels less an outer width of 400 leaves 1520, or
    // 22800 twips.
    const int left = CenteredOrigin(double(area.width() - outer.width()) * kTwipsPerPixel);
    const int top = CenteredOrigin(double(area.height() - outer.height()) * kTwipsPerPixel);
    // The screen's own origin is added because a second monitor need not start at 0,0.
    window.move(area.x() + int(std::lround(double(left) / kTwipsPerPixel)),
                area.y() + int(std::lround(double(top) / kTwipsPerPixel)));
}

void CenterOnScreenWhenFramed(QWidget& window) {
    if (FrameKnown(window)) {
        CenterOnScreen(window);
    } else {
        // The window owns the watcher as its parent, so a watcher still waiting goes with it.
        new FrameWatcher(window);
    }
}

}  // namespace brodelia
