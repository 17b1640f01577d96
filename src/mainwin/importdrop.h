#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;

namespace brodelia {

// A file, or a web address dragged from a browser, dropped anywhere on the
// main window starts the import with it. Watching the window and each of its
// boxes, it takes such drags before a box would paste the file's path into
// itself; plain text dropped on a box still goes into the box.
class ImportDrop : public QObject {
public:
    ImportDrop(QObject* parent, std::function<void(const QString& source)> import)
        : QObject(parent), m_import(std::move(import)) {}

    // The file or the web address a drag carries; empty for any other drag.
    static QString SourceOf(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString& source)> m_import;
};

}  // namespace brodelia
