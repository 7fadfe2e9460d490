/*
 * Reads named colours and vector images from the Qt resources. The colour table is loaded once, on
 * the first lookup, and any missing colour, image or table stops the process with a message naming
 * it. An image keeps its SVG bytes and its view box size and is parsed again on each draw.
 */
#include "app/ui/named_assets.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include "app/ui/fatal_error.h"

// Outside any namespace, as Qt's resource initialisers are declared there.
static void initAssetResources() {
  Q_INIT_RESOURCE(assets);
}

namespace lumora::ui {
namespace {

const QJsonObject& colorTable() {
  // A function-local static is built once, on the first call, and reused by every later lookup.
  static const QJsonObject table = [] {
    QFile file(":/assets/named_colors.json");
    if (!file.open(QIODevice::ReadOnly)) fatalError("The asset catalogue has no colour table");
    return QJsonDocument::fromJson(file.readAll()).object();
  }();
  return table;
}

}  // namespace

void loadUiResources() {
  initAssetResources();
}

QColor namedColor(const QString& name) {
  // An absent name or a value that is no colour gives an invalid QColor, which stops the process
  // below.
  QColor color(colorTable().value(name).toString());
  if (!color.isValid()) {
    fatalError("No colour named \"" + name.toStdString() + "\" in the asset catalogue");
  }
  return color;
}

NamedImage NamedImage::named(const QString& name) {
  QFile file(":/assets/images/" + name + ".svg");
  if (!file.open(QIODevice::ReadOnly)) {
    fatalError("No image named \"" + name.toStdString() + "\" in the asset catalogue");
  }
  QByteArray svg = file.readAll();
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) fatalError("The image \"" + name.toStdString() + "\" cannot be read");
  // The image's size in points is the SVG's view box size.
  return NamedImage(name, std::move(svg), renderer.viewBoxF().size());
}

void NamedImage::render(QPainter& painter, const QRectF& target) const {
  // A new renderer per call: nothing parsed is kept between draws.
  QSvgRenderer renderer(svg_);
  renderer.render(&painter, target);
}

QImage NamedImage::image(QSizeF size, qreal devicePixelRatio) const {
  // Pixels are points times the ratio: 16×16 points at 8.0 give 128×128 pixels that still paint as
  // 16×16 points.
  QImage result((size * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
  result.setDevicePixelRatio(devicePixelRatio);
  // A new QImage holds undefined pixels, so it is cleared to transparent before drawing.
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::Antialiasing);
  render(painter, QRectF(QPointF(0, 0), size));
  return result;
}

}  // namespace lumora::ui
