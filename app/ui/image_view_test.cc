#include "app/ui/image_view.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace lumora::ui {
namespace {

// The view drawn into an image of `scale` device pixels per point, as a window on a screen of
// that density gets it.
QImage rendered(ImageView& view, qreal scale) {
  QImage image((QSizeF(view.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  view.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

// How far two images of the same size are apart: the largest difference of one pixel's alpha.
int largestAlphaDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      largest = std::max(largest, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
    }
  }
  return largest;
}

// A tinted or mirrored image is drawn through a bitmap: at scale 2 that bitmap must have the
// target's density, or the shape's edges come out blurred. Drawn plainly, the same vector image
// is the yardstick.
TEST(ImageViewTest, TintedAndMirroredImagesAreAsSharpAsThePlainVectorAtScaleTwo) {
  ImageView plain;
  plain.setImageName("arrow_down");
  plain.resize(48, 32);
  const QImage sharp = rendered(plain, 2);

  ImageView tinted;
  tinted.setImageName("arrow_down");
  tinted.resize(48, 32);
  tinted.setTintColor(Qt::black);
  EXPECT_LE(largestAlphaDifference(rendered(tinted, 2), sharp), 2);

  ImageView mirrored;
  mirrored.setImageName("arrow_down");
  mirrored.resize(48, 32);
  mirrored.setMirrored(true, 0);
  mirrored.setMirrored(false, 0);  // back, drawn through the same path as a flip under way
  mirrored.setVerticalScale(0.999);
  QImage flippedTwice = rendered(mirrored, 2);
  EXPECT_EQ(flippedTwice.size(), sharp.size());
  EXPECT_LE(largestAlphaDifference(flippedTwice, sharp), 8);
}

}  // namespace
}  // namespace lumora::ui
