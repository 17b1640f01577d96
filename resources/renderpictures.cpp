// brodelia_renderpictures OUTDIR SIZE SVG...: draws each SVG picture as a PNG
// file of SIZE x SIZE pixels, OUTDIR/NAME.png, and of twice that,
// OUTDIR/NAME@2x.png, which Qt takes on a screen scaled by more than one. The
// build draws the pictures once, so the program never draws an SVG picture at
// start.

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool Render(QSvgRenderer& picture, int size, const QString& path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    return image.save(path, "PNG");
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
        if (!picture.isValid() || !Render(picture, size, name + QStringLiteral(".png")) ||
            !Render(picture, 2 * size, name + QStringLiteral("@2x.png"))) {
            std::fprintf(stderr, "cannot draw %s\n", qPrintable(svg));
            return 1;
        }
    }
    return 0;
}
