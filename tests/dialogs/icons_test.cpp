#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;

const char* const kIconPaths[] = {
    ":/icons/app.png", ":/icons/image1.png", ":/icons/i1.png",  ":/icons/i2.png",  ":/icons/i3.png",
    ":/icons/i4.png",  ":/icons/i5.png",     ":/icons/i6.png",  ":/icons/i7.png",  ":/icons/i8.png",
    ":/icons/i9.png",  ":/icons/i10.png",    ":/icons/i11.png", ":/icons/i12.png",
};

int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128) ++count;
    return count;
}

// Every picture is in the resource both as drawn for an ordinary screen and at twice
// that for a scaled one, loads as an icon and as a pixmap, and draws something visible.
TEST(IconResourceTest, EveryPictureLoadsAndDrawsAtToolbarSize) {
    for (const char* path : kIconPaths) {
        SCOPED_TRACE(path);
        const QString name = QString::fromUtf8(path);
        const QPixmap plain(name);
        const QPixmap doubled(QString(name).replace(u".png"_s, u"@2x.png"_s));
        ASSERT_FALSE(plain.isNull());
        ASSERT_FALSE(doubled.isNull());
        EXPECT_EQ(doubled.size(), 2 * plain.size());
        const QIcon icon(name);
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(24, 24).toImage();
        ASSERT_FALSE(image.isNull());
        const int opaque = OpaquePixels(image);
        EXPECT_GT(opaque, 24 * 24 / 10);
        EXPECT_LT(opaque, 24 * 24);
    }
}

// Each command has a picture of its own: no two resources draw the same image.
TEST(IconResourceTest, NoTwoPicturesAreTheSame) {
    std::vector<QImage> images;
    for (const char* path : kIconPaths)
        images.push_back(QIcon(QString::fromUtf8(path)).pixmap(24, 24).toImage());
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << kIconPaths[i] << " and " << kIconPaths[j];
}

}  // namespace
}  // namespace brodelia
