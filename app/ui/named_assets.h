#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace lumora::ui {

// Makes the asset catalogue, the interface strings and the string tables of this library
// reachable under ":/"; call once after the QApplication exists.
void loadUiResources();

// A colour of the asset catalogue by name. A missing colour stops the process with its name.
QColor namedColor(const QString& name);

// A vector image of the asset catalogue: drawn sharp at any size and scale.
class NamedImage {
 public:
  // A missing image stops the process with its name.
  static NamedImage named(const QString& name);

  const QString& name() const { return name_; }
  // The size the image was drawn at, in points.
  QSizeF size() const { return size_; }
  void render(QPainter& painter, const QRectF& target) const;
  // The image rendered into a bitmap of `size` points at the given device pixel ratio.
  QImage image(QSizeF size, qreal devicePixelRatio = 1.0) const;

 private:
  NamedImage(QString name, QByteArray svg, QSizeF size)
      : name_(std::move(name)), svg_(std::move(svg)), size_(size) {}

  QString name_;
  QByteArray svg_;
  QSizeF size_;
};

}  // namespace lumora::ui
