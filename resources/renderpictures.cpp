// brodelia_renderpictures OUTDIR SIZE SVG...: draws each SVG picture at SIZE x
// SIZE pixels, and at twice that for screens scaled by more than one, in two
// forms: the program's pixel form for its windows, OUTDIR/NAME.pixels and
// OUTDIR/NAME@2x.pixels, and PNG for the pages of the help file,
// OUTDIR/NAME.png and OUTDIR/NAME@2x.png. The build draws the pictures once, so
// the program never draws an SVG picture, nor decodes a PNG, while it starts.

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "commonui/pixelpicture.h"

namespace {

bool Save(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// `name` + ".pixels" and `name` + ".png".
bool Render(QSvgRenderer& picture, int size, const QString& name) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    return Save(brodelia::EncodePixelPicture(image), name + QStringLiteral(".pixels")) &&
           image.save(name + QStringLiteral(".png"), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int size = arguments.value(2).toInt();
    if (arguments.size() < 4 || size <= 0) {
        std::fprintf(stderr, "usage: brodelia_renderpictures OUTDIR SIZE SVG...\n");
        return 2;
    }
    const QString outDir = arguments[1];
    for (const QString& svg : arguments.mid(3)) {
        QSvgRenderer picture(svg);
        const QString name = outDir + u'/' + QFileInfo(svg).completeBaseName();
        if (!picture.isValid() || !Render(picture, size, name) ||
            !Render(picture, 2 * size, name + QStringLiteral("@2x"))) {
            std::fprintf(stderr, "cannot draw %s\n", qPrintable(svg));
            return 1;
        }
    }
    return 0;
}
