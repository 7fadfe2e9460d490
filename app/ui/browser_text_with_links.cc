/*
 * Draws a localized sentence in which the terms-of-service and privacy-policy phrases are
 * underlined links, wrapped within the widget and mirrored for right-to-left layouts. setLegalHost
 * builds the table of link texts and URLs, whose order is also the focus order. paintEvent records
 * where each link was drawn, and mouseReleaseEvent hit-tests against those rectangles. openLink
 * needs the services from setServices: it logs a click, then asks the workspace to open the URL.
 * Tab steps through the links, with a ring and an announcement for the focused one.
 */
#include "app/ui/browser_text_with_links.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/shared/server_endpoint.h"
#include "app/ui/control_accessibility.h"
#include "app/ui/focus_ring.h"
#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "platform/log/logger.h"

namespace lumora::ui {
namespace {
const Logger& log() {
  // Allocated once and never deleted.
  static const auto* logger = new Logger("BrowserTextWithLinks");
  return *logger;
}
}  // namespace

BrowserTextWithLinks::BrowserTextWithLinks(QWidget* parent)
    : QWidget(parent),
      text_(localizedString("BOTTOM_EULA_AND_PP_TEXT", {"Lumora"})),
      eulaText_(localizedString("EULA_TEXT_TO_HYPERLINK")),
      ppText_(localizedString("PP_TEXT_TO_HYPERLINK")),
      textColor_(namedColor("Below Logo Text Foreground")) {
  installControlAccessibility();
  setFocusPolicy(Qt::StrongFocus);
}

BrowserTextWithLinks::~BrowserTextWithLinks() {
  // The ring is made without a parent in placeFocusRing, so the widget deletes it; QPointer yields
  // null if it is already gone.
  delete focusRing_.data();
}

void BrowserTextWithLinks::setServices(std::shared_ptr<AnalyticsSender> analytics,
                                       std::shared_ptr<Workspace> workspace) {
  analytics_ = std::move(analytics);
  workspace_ = std::move(workspace);
}

void BrowserTextWithLinks::setLegalHost(const std::string& host) {
  // A second call replaces the table rather than adding to it.
  linkTextToURL_.clear();
  // The array order fixes the link indices: the EULA link is index 0 and the privacy link index 1,
  // when both parse.
  const std::pair<const QString&, const char*> pages[] = {{eulaText_, "/terms-of-service"},
                                                          {ppText_, "/privacy"}};
  for (auto [linkText, path] : pages) {
    auto url = Url::parse(serverEndpoint(host, path));
    if (!url) {
      log().error("No page for the link \"{}\": \"{}\" is not a URL", linkText.toStdString(),
                  serverEndpoint(host, path));
      // A link whose URL fails to parse is left out of the table, so it can be neither focused nor
      // opened.
      continue;
    }
    linkTextToURL_.emplace_back(linkText, *url);
  }
}

std::optional<Url> BrowserTextWithLinks::urlOf(const QString& linkText) const {
  // Linear search; the first matching text wins.
  for (const auto& [text, url] : linkTextToURL_) {
    if (text == linkText) return url;
  }
  return std::nullopt;
}

std::optional<QRectF> BrowserTextWithLinks::drawnRectOf(const QString& linkText) const {
  for (const auto& [text, rect] : linkTextToDrawnRect_) {
    if (text == linkText) return rect;
  }
  return std::nullopt;
}

QStringList BrowserTextWithLinks::linkTexts() const {
  QStringList texts;
  for (const auto& entry : linkTextToURL_) texts.append(entry.first);
  return texts;
}

std::optional<QString> BrowserTextWithLinks::focusedLink() const {
  // Any index outside the table yields no link.
  if (focusedLink_ < 0 || focusedLink_ >= static_cast<int>(linkTextToURL_.size())) {
    return std::nullopt;
  }
  return linkTextToURL_[focusedLink_].first;
}

QFont BrowserTextWithLinks::textFont() const {
  QFont font = this->font();
  font.setPixelSize(qRound(kFontSize));
  return font;
}

std::vector<PlacedToken> BrowserTextWithLinks::layOut() const {
  // Splits the text around the two phrases, then into words, marking as links only the texts that
  // have a URL.
  auto tokens = cutIntoWords(cutOutLinks(text_, {eulaText_, ppText_}), linkTexts());
  auto placed =
      placeTokens(tokens, width(), kWordSpacing, kLineHeight, [this](const LinkTextToken& token) {
        QFontMetricsF metrics(textFont());
        return QSizeF(metrics.horizontalAdvance(token.text), metrics.height());
      });
  keepLinesInside(placed, width());
  // A right-to-left sentence starts at the right: each line is the left-to-right one mirrored,
  // its words (and links) in the order they are read.
  if (layoutDirection() == Qt::RightToLeft) mirrorPlacedTokens(placed, width());
  return placed;
}

void BrowserTextWithLinks::paintEvent(QPaintEvent*) {
  auto placed = layOut();
  QPainter painter(this);
  painter.setPen(textColor_);
  for (const auto& [token, rect] : placed) {
    const QFont font = textFont();
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, token.text);
    if (!token.isLink) continue;
    underline(painter, font, rect);
    // Keeps the latest drawn rectangle of each link; entries are only added or updated, so hit
    // tests use the last paint.
    auto drawn = std::find_if(linkTextToDrawnRect_.begin(), linkTextToDrawnRect_.end(),
                              [&](const auto& entry) { return entry.first == token.text; });
    if (drawn == linkTextToDrawnRect_.end()) {
      linkTextToDrawnRect_.emplace_back(token.text, rect);
    } else {
      drawn->second = rect;
    }
  }
}

void BrowserTextWithLinks::underline(QPainter& painter, const QFont& font, const QRectF& rect) {
  // Drawn here rather than by the font: Qt leaves the font's underline out under glyphs that
  // come from a fallback font, which is every glyph of the Chinese and Japanese links.
  QFontMetricsF metrics(font);
  // The underline sits the font's underline offset below the baseline, which is top plus ascent.
  const qreal y = rect.top() + metrics.ascent() + metrics.underlinePos();
  painter.save();
  painter.setPen(QPen(textColor_, metrics.lineWidth()));
  painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
  painter.restore();
}

void BrowserTextWithLinks::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only re-placed while the ring belongs to a keyboard focus.
  if (showsFocusRing_) placeFocusRing();
}

void BrowserTextWithLinks::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (showsFocusRing_) placeFocusRing();
}

void BrowserTextWithLinks::mouseReleaseEvent(QMouseEvent* event) {
  // Other buttons go to QWidget's handler.
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  QPointF point = event->position();
  for (const auto& [linkText, rect] : linkTextToDrawnRect_) {
    // The first recorded link rectangle containing the point wins.
    if (rectContains(rect, point)) return openLink(linkText);
  }
}

void BrowserTextWithLinks::openLink(const QString& linkText) {
  auto url = urlOf(linkText);
  // Text with no URL does nothing.
  if (!url) return;
  if (!analytics_ || !workspace_) {
    log().error("The link \"{}\" cannot be opened: no analytics or workspace was given",
                linkText.toStdString());
    return;
  }
  // Any link other than the EULA text counts as the privacy policy.
  auto object =
      linkText == eulaText_ ? AnalyticsObject::openEULA : AnalyticsObject::openPrivacyPolicy;
  analytics_->log({AnalyticsCategory::webInstaller, object, AnalyticsAction::click});
  (void)workspace_->openURL(*url);
}

void BrowserTextWithLinks::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Acts only when a link is focused, and not on key repeat.
      if (auto link = focusedLink(); link && !event->isAutoRepeat()) openLink(*link);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void BrowserTextWithLinks::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  int count = static_cast<int>(linkTextToURL_.size());
  bool keyboard = event->reason() == Qt::TabFocusReason ||
                  event->reason() == Qt::BacktabFocusReason ||
                  event->reason() == Qt::ShortcutFocusReason;
  // Back-tab lands on the last link, any other reason on the first; with two links, back-tab
  // focuses index 1.
  focusLink(event->reason() == Qt::BacktabFocusReason ? count - 1 : 0, keyboard);
  // Qt announces the sentence's own focus after this event; the link's must come after that, or
  // the whole sentence is what a screen reader reads.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) announceFocusedLink();
  });
}

void BrowserTextWithLinks::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // Clearing the flag stops resize and move from showing the ring again.
  showsFocusRing_ = false;
  if (focusRing_) focusRing_->hide();
}

bool BrowserTextWithLinks::focusNextPrevChild(bool next) {
  // Tab walks through the links before it leaves the sentence.
  int target = focusedLink_ + (next ? 1 : -1);
  // Example with two links: Tab from 0 focuses 1; Tab from 1 targets 2, which is out of range, so
  // QWidget moves focus on. Back-tab from 0 targets -1 and leaves.
  if (hasFocus() && target >= 0 && target < static_cast<int>(linkTextToURL_.size())) {
    focusLink(target, true);
    announceFocusedLink();
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void BrowserTextWithLinks::focusLink(int index, bool showRing) {
  focusedLink_ = index;
  showsFocusRing_ = showRing;
  if (showRing) placeFocusRing();
}

void BrowserTextWithLinks::announceFocusedLink() {
  QAccessibleEvent event(this, QAccessible::Focus);
  // The child index given to assistive tools is the link's index in the table.
  event.setChild(focusedLink_);
  QAccessible::updateAccessibility(&event);
}

void BrowserTextWithLinks::placeFocusRing() {
  auto link = focusedLink();
  // The ring is placed in the parent's coordinates, so a parent is required.
  if (!link || !parentWidget()) return;
  // Runs the layout again instead of using drawn rectangles, so the ring can be placed before any
  // paint.
  for (const auto& [token, rect] : layOut()) {
    if (!token.isLink || token.text != *link) continue;
    if (!focusRing_) focusRing_ = new FocusRing;
    // pos() moves the link's rectangle into the parent's coordinates; the ring's radius is 2.
    focusRing_->showAround(*parentWidget(), rect.toAlignedRect().translated(pos()), 2);
    return;
  }
}

}  // namespace lumora::ui
