// The pixel form of the program's pictures: every pixel comes back as it was
// drawn, and bytes that are no picture give none.

#include "commonui/pixelpicture.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace brodelia::test {
namespace {

// No colour channel exceeds its alpha, as premultiplied pixels need, and the alphas run from 0 to
// 255. (0, 128, 0, 128), for instance, is full green at half strength.
QImage Drawn() {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    const QRgb pixels[2][3] = {{qRgba(255, 0, 0, 255), qRgba(0, 128, 0, 128), qRgba(0, 0, 0, 0)},
                               {qRgba(1, 2, 3, 4), qRgba(250, 250, 250, 255), qRgba(9, 9, 9, 9)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.setPixel(x, y, pixels[y][x]);
    return image;
}

// A header with no pixels after it: width in bytes 0 to 3 and height in bytes 4 to 7, both
// little-endian.
QByteArray Header(quint32 width, quint32 height) {
    QByteArray bytes(8, '\0');
    qToLittleEndian(width, bytes.data());
    qToLittleEndian(height, bytes.data() + 4);
    return bytes;
}

TEST(PixelPicture, EveryPixelComesBackAsDrawn) {
    const QImage drawn = Drawn();
    const QByteArray bytes = EncodePixelPicture(drawn);
    // Eight header bytes and four for each pixel make 32.
    EXPECT_EQ(bytes.size(), 8 + 3 * 2 * 4);
    // Little-endian whatever the machine: the first pixel's blue byte first.
    EXPECT_EQ(bytes.mid(8, 4), QByteArray::fromHex("0000ffff"));
    const QImage read = DecodePixelPicture(bytes);
    EXPECT_EQ(read.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(read, drawn);
}

TEST(PixelPicture, AnImageOfAnotherFormatIsKeptPremultiplied) {
    // The trip through straight alpha must lose nothing for these pixels: a channel of 1 at alpha
    // 4 becomes about 64, and 64 * 4 / 255 rounds back to 1.
    QImage straight = Drawn().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(DecodePixelPicture(EncodePixelPicture(straight)), Drawn());
}

TEST(PixelPicture, BytesThatAreNoPictureGiveNone) {
    const QByteArray good = EncodePixelPicture(Drawn());
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"half a header", good.left(4)},
        {"a pixel short", good.chopped(4)},
        {"a byte too many", good + '\0'},
        {"no width", Header(0, 2)},
        {"no height", Header(3, 0)},
        {"a side beyond the limit",
         Header(kMaxPixelPictureSide + 1, 1) + QByteArray((kMaxPixelPictureSide + 1) * 4, '\0')},
        {"sides whose product overflows 32 bits", Header(0xFFFFFFFF, 0xFFFFFFFF)},
    };
    // A zero side claims no pixels, so its bare header has a matching length and only the side
    // itself can rule it out. The side beyond the limit likewise comes with all its pixel bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(DecodePixelPicture(c.bytes).isNull());
    }
}

}  // namespace
}  // namespace brodelia::test
