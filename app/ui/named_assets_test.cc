#include "app/ui/named_assets.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace lumora::ui {
namespace {

TEST(NamedAssetsTest, EveryColourTheViewsNameIsInTheCatalogue) {
  const std::pair<const char*, const char*> colours[] = {
      {"Install Button Background Normal", "#2d6bf4"},
      {"Install Button Background Hover", "#255bd6"},
      {"Install Button Background Press", "#1d49ae"},
      {"Loading Bar Loaded", "#2d6bf4"},
      {"Loading Bar Not Loaded", "#e4e8f0"},
      {"Below Logo Text Foreground", "#5b6270"},
      {"More Bottom Tab Background", "#f4f6fa"},
      {"More Bottom Tab Text Foreground", "#3a404c"},
      {"Focus Ring", "#2d6bf4"},
  };
  for (auto [name, value] : colours) {
    EXPECT_EQ(namedColor(name).name().toStdString(), value) << name;
  }
}

TEST(NamedAssetsDeathTest, AMissingColourStopsTheProcessWithItsName) {
  EXPECT_DEATH(namedColor("Install Button Background Sideways"),
               "No colour named \"Install Button Background Sideways\"");
}

TEST(NamedAssetsDeathTest, AMissingImageStopsTheProcessWithItsName) {
  EXPECT_DEATH(NamedImage::named("CheckMarkHalfChecked"),
               "No image named \"CheckMarkHalfChecked\"");
}

// Vector images: drawn at twice the scale, the shape's edge is as sharp as at the normal scale
// (a bitmap scaled up would smear it over two device pixels).
TEST(NamedAssetsTest, ImagesAreVectorsThatStaySharpAtAnyScale) {
  const char* names[] = {"CheckMarkCheckedEnabled",
                         "CheckMarkCheckedHovered",
                         "CheckMarkCheckedPressed",
                         "CheckMarkUncheckedEnabled",
                         "CheckMarkUncheckedHovered",
                         "CheckMarkUncheckedPressed",
                         "arrow_down",
                         "company_logo"};
  for (const char* name : names) {
    NamedImage image = NamedImage::named(name);
    EXPECT_FALSE(image.size().isEmpty()) << name;
    QImage large = image.image(image.size() * 4, 2.0);
    EXPECT_EQ(large.size(), (image.size() * 8).toSize()) << name;
    bool drawn = false;
    for (int y = 0; y < large.height() && !drawn; ++y) {
      for (int x = 0; x < large.width() && !drawn; ++x) drawn = qAlpha(large.pixel(x, y)) == 255;
    }
    EXPECT_TRUE(drawn) << name << " draws nothing opaque";
  }

  // The checked box's fill at 8× still reaches full opacity one device pixel inside the edge.
  QImage box = NamedImage::named("CheckMarkCheckedEnabled").image({16, 16}, 8.0);
  EXPECT_EQ(QColor(box.pixel(64, 1)).name(), "#2d6bf4");
  EXPECT_EQ(qAlpha(box.pixel(64, 1)), 255);
}

}  // namespace
}  // namespace lumora::ui
