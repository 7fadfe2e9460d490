#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "app/ui/named_assets.h"

namespace lumora::ui {

// Shows a vector image of the asset catalogue, scaled to the view's bounds.
class ImageView final : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString imageName READ imageName WRITE setImageName)

 public:
  explicit ImageView(QWidget* parent = nullptr);

  QString imageName() const { return image_ ? image_->name() : QString(); }
  // A name missing from the catalogue stops the process.
  void setImageName(const QString& name);
  // The image, if the view has one.
  const std::optional<NamedImage>& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<NamedImage> image_;
};

}  // namespace lumora::ui
