#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/analytics_sender.h"
#include "app/ui/link_text_layout.h"
#include "platform/url/url.h"
#include "platform/workspace/workspace.h"

class QPainter;

namespace lumora::ui {

class FocusRing;

// The legal sentence with its two links, the terms of service and the privacy policy: laid out
// word by word in centred lines, the links underlined. A click on a link (or Space/Enter on the
// link that has keyboard focus) reports it to analytics and opens its page.
class BrowserTextWithLinks final : public QWidget {
  Q_OBJECT

 public:
  explicit BrowserTextWithLinks(QWidget* parent = nullptr);
  ~BrowserTextWithLinks() override;

  // What opening a link uses; until they are set a link opens nothing.
  void setServices(std::shared_ptr<AnalyticsSender> analytics,
                   std::shared_ptr<Workspace> workspace);
  // The host of the two pages, the configured legal host (no links work until it is set).
  void setLegalHost(const std::string& host);

  const QString& text() const { return text_; }
  const QString& eulaText() const { return eulaText_; }
  const QString& ppText() const { return ppText_; }
  std::optional<Url> urlOf(const QString& linkText) const;
  // Where a link was drawn last; nothing before the first drawing.
  std::optional<QRectF> drawnRectOf(const QString& linkText) const;
  // The link texts that have a page, in order.
  QStringList linkTexts() const;
  // The link with keyboard focus, if any.
  std::optional<QString> focusedLink() const;

  // Reports and opens a link's page, as a click on it does.
  void openLink(const QString& linkText);
  // Where every token goes at the current width, measured with the font's own metrics.
  std::vector<PlacedToken> layOut() const;

  static constexpr double kFontSize = 10.0;
  static constexpr double kWordSpacing = 2.0;
  static constexpr double kLineHeight = 16.0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The sentence's font, links included (their underline is drawn apart).
  QFont textFont() const;
  // A link's single underline under its drawn rectangle.
  void underline(QPainter& painter, const QFont& font, const QRectF& rect);
  void focusLink(int index, bool showRing);
  // Tells assistive tools which link has the focus.
  void announceFocusedLink();
  void placeFocusRing();

  QString text_;
  QString eulaText_;
  QString ppText_;
  std::vector<std::pair<QString, QRectF>> linkTextToDrawnRect_;
  std::vector<std::pair<QString, Url>> linkTextToURL_;
  QColor textColor_;

  std::shared_ptr<AnalyticsSender> analytics_;
  std::shared_ptr<Workspace> workspace_;
  int focusedLink_ = -1;
  bool showsFocusRing_ = false;
  QPointer<FocusRing> focusRing_;
};

}  // namespace lumora::ui
