#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "commonui/pixelpicture.h"

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;

const char* const kIconPaths[] = {
    ":/icons/app", ":/icons/image1", ":/icons/i1",  ":/icons/i2",  ":/icons/i3",
    ":/icons/i4",  ":/icons/i5",     ":/icons/i6",  ":/icons/i7",  ":/icons/i8",
    ":/icons/i9",  ":/icons/i10",    ":/icons/i11", ":/icons/i12",
};

// The picture at `path` as drawn for an ordinary screen, scaled to 24 pixels.
QImage AtToolbarSize(const char* path) {
    return ReadPixelPicture(QString::fromUtf8(path) + u".pixels"_s)
        .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128) ++count;
    return count;
}

// Every picture is in the resource both as drawn for an ordinary screen and at twice
// that for a scaled one, and draws something visible.
TEST(IconResourceTest, EveryPictureLoadsAndDrawsAtToolbarSize) {
    for (const char* path : kIconPaths) {
        SCOPED_TRACE(path);
        const QString name = QString::fromUtf8(path);
        const QImage plain = ReadPixelPicture(name + u".pixels"_s);
        const QImage doubled = ReadPixelPicture(name + u"@2x.pixels"_s);
        ASSERT_FALSE(plain.isNull());
        ASSERT_FALSE(doubled.isNull());
        EXPECT_EQ(doubled.size(), 2 * plain.size());
        const QImage image = AtToolbarSize(path);
        ASSERT_FALSE(image.isNull());
        const int opaque = OpaquePixels(image);
        EXPECT_GT(opaque, 24 * 24 / 10);
        EXPECT_LT(opaque, 24 * 24);
    }
}

// Each command has a picture of its own: no two resources draw the same image.
TEST(IconResourceTest, NoTwoPicturesAreTheSame) {
    std::vector<QImage> images;
    for (const char* path : kIconPaths) images.push_back(AtToolbarSize(path));
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << kIconPaths[i] << " and " << kIconPaths[j];
}

}  // namespace
}  // namespace brodelia
