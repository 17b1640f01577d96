/*
 * Converts images to and from a plain byte form: an 8-byte header, then the pixels without
 * padding. Encoding and decoding mirror each other row by row, and ReadPixelPicture feeds a
 * resource's bytes to the decoder.
 */
#include "pixelpicture.h"

#include <QResource>
#include <QtEndian>

namespace brodelia {

namespace {

constexpr qsizetype kHeaderBytes = 8;
constexpr QImage::Format kPixelFormat = QImage::Format_ARGB32_Premultiplied;

}  // namespace

QByteArray EncodePixelPicture(const QImage& image) {
    const QImage pixels = image.convertToFormat(kPixelFormat);
    // A picture of 2 by 3 pixels takes 8 + 2 * 3 * 4 = 32 bytes. A null image gives a header of
    // zeros, which decodes to a null image again.
    QByteArray bytes(kHeaderBytes + qsizetype(pixels.width()) * pixels.height() * 4,
                     Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(pixels.width()), bytes.data());
    qToLittleEndian<quint32>(quint32(pixels.height()), bytes.data() + 4);
    char* out = bytes.data() + kHeaderBytes;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
        qToLittleEndian<quint32>(row, pixels.width(), out);
        out += qsizetype(pixels.width()) * 4;
    }
    return bytes;
}

QImage DecodePixelPicture(QByteArrayView bytes) {
    if (bytes.size() < kHeaderBytes) return {};
    const auto width = qFromLittleEndian<quint32>(bytes.data());
    const auto height = qFromLittleEndian<quint32>(bytes.data() + 4);
    // The sides are checked before the product is formed, which bounds it at 1024 * 1024 * 4 =
    // 4194304 bytes.
    if (width == 0 || height == 0 || width > kMaxPixelPictureSide ||
        height > kMaxPixelPictureSide ||
        bytes.size() != kHeaderBytes + qsizetype(width) * height * 4) {
        return {};
    }
    QImage image(int(width), int(height), kPixelFormat);
    const char* in = bytes.data() + kHeaderBytes;
    for (int y = 0; y < image.height(); ++y) {
        qFromLittleEndian<quint32>(in, width, reinterpret_cast<quint32*>(image.scanLine(y)));
        in += qsizetype(width) * 4;
    }
    return image;
}

QImage ReadPixelPicture(const QString& path) {
    // The decoder copies the pixels, so the image does not depend on the temporary byte array.
    return DecodePixelPicture(QResource(path).uncompressedData());
}

}  // namespace brodelia
