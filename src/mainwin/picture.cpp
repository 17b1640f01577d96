#include "picture.h"

namespace brodelia {

QIcon Picture(const QString& path) {
    QIcon picture;
    picture.addFile(path);
    picture.addFile(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
    return picture;
}

}  // namespace brodelia
