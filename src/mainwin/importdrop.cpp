#include "importdrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace brodelia {

QString ImportDrop::SourceOf(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return QString();
    const QUrl url = data->urls().first();
    if (url.isLocalFile()) return url.toLocalFile();
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") return url.toString();
    return QString();
}

bool ImportDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (SourceOf(drag->mimeData()).isEmpty()) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString source = SourceOf(drop->mimeData());
            if (source.isEmpty()) break;
            drop->acceptProposedAction();
            // The import's dialogs are modal: they open once the drop is over,
            // not while the program the drag came from waits for it to end.
            QTimer::singleShot(0, this, [this, source] { m_import(source); });
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brodelia
