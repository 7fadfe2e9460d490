#include "app/ui/image_view.h"

#include <QPainter>

namespace lumora::ui {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::setImageName(const QString& name) {
  image_ = NamedImage::named(name);
  update();
}

void ImageView::paintEvent(QPaintEvent*) {
  if (!image_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  image_->render(painter, QRectF(rect()));
}

}  // namespace lumora::ui
