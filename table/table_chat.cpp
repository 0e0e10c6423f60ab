/*
 * Keeps the chat's last four lines, each with its colour, in fixed arrays that scroll up when
 * full. Watches keys typed on the send button for the reveal code. TableChat places itself from
 * the table's scale and emits SendRequested with the field's text, then hands the focus back to
 * the table. paintEvent draws the frame picture and each line, shortened to fit, in its own colour
 * or the pane's.
 */
#include "table/table_chat.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/screen_text.h"
#include "ui/win_color.h"

namespace quarlo {
namespace {

// Design coordinates of the pane; the input row lies under it at kInputTop, with the same left
// edge and width.
constexpr Rect kPaneDesign{595, 365, 130, 90};
constexpr int kInputTop = 458;
constexpr int kInputHeight = 22;
constexpr int kMaxCut = 12;

}  // namespace

void ChatLines::Add(const QString& line, std::uint32_t colour) {
  // A free slot is filled. When full, every line moves up one and the oldest drops: lines A B C D
  // plus E give B C D E.
  if (count_ < static_cast<int>(lines_.size())) {
    lines_[static_cast<std::size_t>(count_)] = line;
    colours_[static_cast<std::size_t>(count_++)] = colour;
    return;
  }
  for (std::size_t i = 1; i < lines_.size(); ++i) {
    lines_[i - 1] = lines_[i];
    colours_[i - 1] = colours_[i];
  }
  lines_.back() = line;
  colours_.back() = colour;
}

QStringList ChatLines::Lines() const {
  QStringList out;
  for (int i = 0; i < count_; ++i) out << lines_[static_cast<std::size_t>(i)];
  return out;
}

bool RevealCode::Type(QChar c) {
  static const QString kCode = QStringLiteral("61847");
  typed_ += c;
  // Only as many of the latest characters as the code has are kept, so the code matches wherever
  // it ends in what was typed.
  if (typed_.size() > kCode.size()) typed_.remove(0, typed_.size() - kCode.size());
  if (typed_ != kCode) return false;
  typed_.clear();
  return true;
}

TableChat::TableChat(QWidget* parent) : QWidget(parent) {
  field_ = new QLineEdit(this);
  field_->setMaxLength(kChatFieldChars);
  send_ = new QPushButton(QStringLiteral(">"), this);
  send_->setFocusPolicy(Qt::StrongFocus);
  send_->installEventFilter(this);
  connect(field_, &QLineEdit::returnPressed, this, &TableChat::Send);
  connect(send_, &QPushButton::clicked, this, &TableChat::Send);
}

void TableChat::Place(const Scale& scale, const TableLook& look) {
  scale_ = scale;
  look_ = look;
  const Rect pane = PlaceControl(scale, kPaneDesign);
  const Rect input = PlaceControl(scale, {kPaneDesign.left, kInputTop, kPaneDesign.width, kInputHeight});
  // The widget spans from the pane's top to the input row's bottom; pane_ is the pane part in
  // widget coordinates.
  setGeometry(pane.left, pane.top, pane.width, input.Bottom() - pane.top);
  pane_ = QRect(0, 0, pane.width, pane.height);
  // The send button is square, as wide as the row is high, with a 2-pixel gap left of it.
  const int buttonWidth = input.height;
  field_->setGeometry(0, input.top - pane.top, input.width - buttonWidth - 2, input.height);
  send_->setGeometry(input.width - buttonWidth, input.top - pane.top, buttonWidth, input.height);
  field_->setFont(DesignFont(look.fontSerif, RoundEven(12 * scale.card), false));
  update();
}

void TableChat::SetLineColor(std::uint32_t winColor) {
  color_ = winColor;
  update();
}

void TableChat::AddLine(const QString& text) {
  lines_.Add(text);
  update();
}

void TableChat::AddLine(const QString& text, std::uint32_t winColor) {
  lines_.Add(text, winColor);
  update();
}

std::uint32_t TableChat::LineColor(int index) const {
  const std::uint32_t c = lines_.Colour(index);
  // Lines added without a colour follow the pane colour, so a later SetLineColor recolours them
  // too.
  return c == kPaneColour ? color_ : c;
}

void TableChat::Clear() {
  lines_.Clear();
  update();
}

void TableChat::SetInputEnabled(bool on) {
  field_->setEnabled(on);
  send_->setEnabled(on);
}

void TableChat::Send() {
  const QString text = field_->text();
  if (text.isEmpty() || !field_->isEnabled()) return;
  field_->clear();
  emit SendRequested(text);
  // The keys belong to the table again (F7, F8, Enter): a player who has
  // just written a line must not lose the turn on time.
  if (QWidget* table = parentWidget()) table->setFocus(Qt::OtherFocusReason);
}

bool TableChat::eventFilter(QObject* watched, QEvent* event) {
  if (watched == send_) {
    // Gaining or losing focus restarts the code, so the digits count only if typed during one stay
    // on the button.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) code_.Reset();
    if (event->type() == QEvent::KeyPress) {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      // Only key texts of exactly one character count toward the code.
      if (typed.size() == 1 && code_.Type(typed[0])) emit RevealToggled();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TableChat::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage frame = BuiltInPicture(scale_.mode == 1 ? QStringLiteral("RamkaERSm") : QStringLiteral("RamkaERBg"));
  if (!frame.isNull())
    p.drawImage(pane_, frame);
  else
    p.fillRect(pane_, Qt::white);
  const double k = scale_.card;
  p.setFont(DesignFont(look_.fontSerif, RoundEven(14 * k), false));
  p.setPen(WinColor(color_));
  const QFontMetrics metrics = p.fontMetrics();
  const int widest = RoundEven(85 * k);
  const QStringList lines = lines_.Lines();
  for (int j = 0; j < lines.size(); ++j) {
    // Long lines lose characters from their end, a dozen at most.
    QString line = lines[j];
    int cut = 0;
    while (cut < kMaxCut && !line.isEmpty() && metrics.horizontalAdvance(line) > widest) {
      line.chop(1);
      ++cut;
    }
    if (cut > 0) line += QStringLiteral("...");
    p.setPen(WinColor(LineColor(j)));
    // Line j's top lies at 14*(j+1)+3 design units (17, 31, 45, 59), scaled; adding the ascent
    // makes it the baseline.
    p.drawText(RoundEven(20 * k), RoundEven((14 * (j + 1) + 3) * k) + metrics.ascent(), line);
  }
}

}  // namespace quarlo
