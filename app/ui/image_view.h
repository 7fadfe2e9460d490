#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "app/ui/named_assets.h"

class QPropertyAnimation;

namespace lumora::ui {

// Shows a vector image of the asset catalogue, scaled to the view's bounds; optionally in one
// colour (the image's shape filled with a tint) and mirrored vertically about its middle.
class ImageView final : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString imageName READ imageName WRITE setImageName)
  Q_PROPERTY(qreal verticalScale READ verticalScale WRITE setVerticalScale)

 public:
  explicit ImageView(QWidget* parent = nullptr);

  QString imageName() const { return image_ ? image_->name() : QString(); }
  // A name missing from the catalogue stops the process.
  void setImageName(const QString& name);
  // The image, if the view has one.
  const std::optional<NamedImage>& image() const { return image_; }

  // Draws the image's shape in `color` (its alpha kept) instead of its own colours.
  void setTintColor(const QColor& color);
  std::optional<QColor> tintColor() const { return tint_; }

  // 1 draws the image as it is, -1 mirrored top to bottom; values between squash it, which is
  // what a flip animation passes through.
  qreal verticalScale() const { return verticalScale_; }
  void setVerticalScale(qreal scale);
  // Flips to `mirrored` over `seconds` (0: at once); a flip under way is replaced, and the
  // final scale is set when it ends.
  void setMirrored(bool mirrored, double seconds);
  bool isMirrored() const { return targetScale_ < 0; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The image at the view's size and pixel ratio in the tint colour, with the image's own
  // alpha, so that its shape takes the colour.
  QImage tintedImage(QSizeF size, qreal devicePixelRatio) const;

  std::optional<NamedImage> image_;
  std::optional<QColor> tint_;
  qreal verticalScale_ = 1;
  qreal targetScale_ = 1;
  QPointer<QPropertyAnimation> flip_;
};

}  // namespace lumora::ui
