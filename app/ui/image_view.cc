#include "app/ui/image_view.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPropertyAnimation>
#include <cmath>

namespace lumora::ui {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::setImageName(const QString& name) {
  image_ = NamedImage::named(name);
  update();
}

void ImageView::setTintColor(const QColor& color) {
  tint_ = color;
  update();
}

void ImageView::setVerticalScale(qreal scale) {
  verticalScale_ = scale;
  update();
}

void ImageView::setMirrored(bool mirrored, double seconds) {
  targetScale_ = mirrored ? -1 : 1;
  if (flip_) flip_->stop();  // deletes itself when stopped
  if (seconds <= 0) {
    setVerticalScale(targetScale_);
    return;
  }
  auto* flip = new QPropertyAnimation(this, "verticalScale", this);
  flip->setDuration(static_cast<int>(seconds * 1000));
  flip->setStartValue(verticalScale_);
  flip->setEndValue(targetScale_);
  connect(flip, &QPropertyAnimation::finished, this,
          [this, target = targetScale_] { setVerticalScale(target); });
  flip_ = flip;
  flip->start(QAbstractAnimation::DeleteWhenStopped);
}

QImage ImageView::tintedImage(QSizeF size, qreal devicePixelRatio) const {
  QImage result = image_->image(size, devicePixelRatio);
  QPainter painter(&result);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(QRectF(QPointF(0, 0), size), *tint_);
  return result;
}

void ImageView::paintEvent(QPaintEvent*) {
  if (!image_) return;
  // The mirror is drawn as a squashed (and, below zero, flipped) copy about the middle rather
  // than through the painter's transform, which degenerates at a scale of zero.
  const qreal height = this->height() * std::abs(verticalScale_);
  if (height < 0.5) return;
  const QRectF target(0, (this->height() - height) / 2, width(), height);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!tint_ && verticalScale_ == 1) {
    image_->render(painter, target);
    return;
  }
  // The bitmap takes the density of what is painted on (a screen, or an image being rendered
  // into at another scale), not the widget's screen's: anything less is blurred when drawn.
  const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
  QImage drawn = tint_ ? tintedImage(size(), density) : image_->image(size(), density);
  if (verticalScale_ < 0) drawn = drawn.mirrored(false, true);
  painter.drawImage(target, drawn);
}

}  // namespace lumora::ui
