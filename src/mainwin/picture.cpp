#include "picture.h"

#include <QImageReader>
#include <QPixmap>

namespace brodelia {

namespace {

// The reader is told the format and not to detect one: detecting it would load
// and ask every image plugin installed (SVG, GIF, JPEG, ICO…) at the first
// picture of the start. A name ending in @2x gives a picture of device pixel
// ratio 2.
QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QIcon Picture(const QString& path) {
    QIcon picture;
    picture.addPixmap(ReadPng(path));
    picture.addPixmap(
        ReadPng(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))));
    return picture;
}

}  // namespace brodelia
