/*
 * Builds the warning dialog. The three lines are measured in the regular design font, and
 * NoticeClientWidth turns the widest into the window width. A 48-pixel icon and the line labels
 * are placed, then the Ok button below them. The third line is a LinkLabel, which opens its text
 * in the browser on a click, but only when NoticeLinkTarget accepts it as a web address.
 * ShowNotice opens the dialog without blocking, and the dialog deletes itself when it closes.
 */
#include "ui/notice_window.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>

#include "ui/design_font.h"
#include "ui/dialog_look.h"

namespace quarlo {
namespace {

// The notice always speaks in the design's own font, whatever the settings.
const std::string kNoticeFamily = "Comic Sans MS";
constexpr int kNoticeFontHeight = 20;
// Text starts right of the icon, which spans x 5 to 53.
constexpr int kTextLeft = 59;
// Each line keeps its own top, so an empty line leaves a gap rather than moving the lines below it
// up.
constexpr std::array<int, 3> kLineTops = {5, 21, 37};

class LinkLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Only a left-button release inside the label opens the link, so pressing and dragging off
    // cancels it. The base handler still runs afterwards.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
      if (const auto url = NoticeLinkTarget(text())) QDesktopServices::openUrl(*url);
    }
    QLabel::mouseReleaseEvent(e);
  }
};

}  // namespace

int NoticeClientWidth(int widestLineWidth) {
  const int w = widestLineWidth + kTextLeft;
  // For a widest line of 300: w = 359, width 409. For 250: w = 309, width 400.
  return w >= 350 ? w + 50 : kNoticeMinWidth;
}

std::optional<QUrl> NoticeLinkTarget(const QString& text) {
  const QString t = text.trimmed();
  // Empty text, or text with any whitespace inside, is never a link, so an ordinary sentence on
  // line three stays inert.
  if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c.isSpace(); })) return std::nullopt;
  const bool hasScheme = t.contains(QStringLiteral("://"));
  // Without "://" the text is read as http, so "example.org/x" gets host example.org. Strict mode
  // rejects malformed text.
  const QUrl url(hasScheme ? t : QStringLiteral("http://") + t, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return std::nullopt;
  // A bare word is no address; a host needs a dot (or is localhost).
  const QString host = url.host();
  if (host.isEmpty() || (!host.contains(QLatin1Char('.')) && host != QLatin1String("localhost"))) return std::nullopt;
  return url;
}

NoticeWindow::NoticeWindow(const Settings& settings, const QString& line1, const QString& line2, const QString& line3,
                           QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(W(WordId::Attention, settings.languageIndex));
  const std::array<QString, 3> texts = {line1, line2, line3};

  // Widths are measured in the regular weight, although the labels are drawn with the other flag.
  const QFontMetrics measure(DesignFont(kNoticeFamily, kNoticeFontHeight, false));
  int widest = 0;
  for (const QString& t : texts) widest = std::max(widest, measure.horizontalAdvance(t));
  const int width = NoticeClientWidth(widest);
  SetFixedClient(this, width, kNoticeHeight);

  auto* icon = new QLabel(this);
  icon->setGeometry(5, 5, 48, 48);
  icon->setPixmap(FittedPicture(QStringLiteral("Warning48"), QSize(48, 48)));

  const QFont lineFont = DesignFont(kNoticeFamily, kNoticeFontHeight, true);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // An empty line gets no label, and its lines_ slot stays nullptr.
    if (texts[i].isEmpty()) continue;
    QLabel* label = i == 2 ? new LinkLabel(texts[i], this) : new QLabel(texts[i], this);
    QFont f = lineFont;
    if (i == 2) {
      f.setUnderline(true);
      label->setStyleSheet(QStringLiteral("color: blue;"));
      label->setCursor(Qt::PointingHandCursor);
    }
    label->setFont(f);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(kTextLeft, kLineTops[i], width - kTextLeft, QFontMetrics(f).height());
    lines_[i] = label;
  }

  // The button spans the width less 5-pixel margins and sits below the icon.
  ok_ = MakeDialogButton(this, Utf8(kOkCaption), settings, QRect(5, 58, width - 10, 27), 16);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // Focus on Ok lets Enter close the notice.
  ok_->setFocus();
}

NoticeWindow* ShowNotice(QWidget* parent, const Settings& settings, const QString& line1, const QString& line2,
                         const QString& line3) {
  auto* notice = new NoticeWindow(settings, line1, line2, line3, parent);
  // With delete-on-close and a non-blocking open, the returned pointer is valid only until the
  // user closes the window.
  notice->setAttribute(Qt::WA_DeleteOnClose, true);
  notice->open();
  return notice;
}

NoticeWindow* ShowMissingFileNotice(QWidget* parent, const Settings& settings, const QString& file) {
  // The whole message goes into the first line; lines two and three stay empty.
  return ShowNotice(parent, settings, W(WordId::CantFindTheFile, settings.languageIndex) + ' ' + file);
}

}  // namespace quarlo
