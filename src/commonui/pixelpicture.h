#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace brodelia {

// A picture as the program keeps it among its resources: its pixels as they
// were drawn, so that showing it takes no image reader. A PNG would send the
// first picture of the start through Qt's image reader, which looks through
// the installed image plugins, and through libpng's decoder.
//
// The bytes: the width and the height, each an unsigned 32-bit little-endian
// number, then the rows from the top, each pixel from the left as one 32-bit
// little-endian premultiplied ARGB value (QImage::Format_ARGB32_Premultiplied).
QByteArray EncodePixelPicture(const QImage& image);

inline constexpr int kMaxPixelPictureSide = 1024;

// The picture the bytes hold, or a null image when they hold none: too short,
// a side of 0 or beyond kMaxPixelPictureSide, or a pixel too many or too few.
QImage DecodePixelPicture(QByteArrayView bytes);

// The picture of the program's resource at `path`, read in place when the
// resource is stored uncompressed; a null image when there is none.
QImage ReadPixelPicture(const QString& path);

}  // namespace brodelia
