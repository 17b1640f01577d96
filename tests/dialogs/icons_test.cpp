#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

namespace brodelia {
namespace {

const char* const kIconPaths[] = {
    ":/icons/app.svg", ":/icons/image1.svg", ":/icons/i1.svg",  ":/icons/i2.svg",  ":/icons/i3.svg",
    ":/icons/i4.svg",  ":/icons/i5.svg",     ":/icons/i6.svg",  ":/icons/i7.svg",  ":/icons/i8.svg",
    ":/icons/i9.svg",  ":/icons/i10.svg",    ":/icons/i11.svg", ":/icons/i12.svg",
};

int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128) ++count;
    return count;
}

// Every picture is in the resource, loads through the SVG plugins both as an icon and
// as a pixmap, and draws something visible at toolbar size.
TEST(IconResourceTest, EveryPictureLoadsAndDrawsAtToolbarSize) {
    for (const char* path : kIconPaths) {
        SCOPED_TRACE(path);
        const QString name = QString::fromUtf8(path);
        EXPECT_TRUE(QFile::exists(name));
        EXPECT_FALSE(QPixmap(name).isNull());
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
