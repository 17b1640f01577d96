#include "picture.h"

#include <QPixmap>

#include "commonui/pixelpicture.h"

namespace brodelia {

namespace {

// The picture of the resource at `path`, drawn for `scale` device pixels per pixel.
QPixmap ResourcePicture(const QString& path, qreal scale) {
    QImage image = ReadPixelPicture(path);
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QIcon Picture(const QString& name) {
    const QString path = QStringLiteral(":/icons/") + name;
    QIcon picture;
    picture.addPixmap(ResourcePicture(path + QStringLiteral(".pixels"), 1));
    picture.addPixmap(ResourcePicture(path + QStringLiteral("@2x.pixels"), 2));
    return picture;
}

}  // namespace brodelia
