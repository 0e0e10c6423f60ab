/*
 * Builds the window that reviews a finished deal against the computer's best play. ReviewText
 * turns a DealReview into rich-text lines: both dealt hands and the turned card, the trick count,
 * then each decision that differed from Expert's. The constructor first shows an ellipsis in the
 * body label and a default Close button. It then runs ReviewDeal on a worker thread through
 * QtConcurrent, giving it its own copy of the game, the moved-in steps and a fresh random seed.
 * When the QFutureWatcher finishes, the label gets the text, ready_ turns true and the dialog
 * resizes to fit, so Ready() tells callers whether the answer is in.
 */
#include "windows/review/review_window.h"

#include <QFutureWatcher>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

#include "resources/words.h"
#include "ui/dialog_look.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {

// Returns HTML, so the result only renders in rich-text labels; hearts and diamonds are wrapped in
// a red span, and a suit value outside the four cases gives an empty string.
QString SuitSign(Suit suit) {
  switch (suit) {
    case kHearts: return QStringLiteral("<span style='color:#d00000'>\u2665</span>");
    case kDiamonds: return QStringLiteral("<span style='color:#d00000'>\u2666</span>");
    case kClubs: return QStringLiteral("\u2663");
    case kSpades: return QStringLiteral("\u2660");
    default: return {};
  }
}

// The rank is the first character of CardText, with 'T' widened to "10"; for example, a ten of
// hearts reads "10" followed by the red heart span.
QString CardSign(CardCode card) {
  if (card.Empty()) return QStringLiteral("-");
  const std::string text = CardText(card);
  const QString rank = text[0] == 'T' ? QStringLiteral("10") : QString(QChar(text[0]));
  return rank + SuitSign(card.suit);
}

// Walks places 1 through kHandPlaces inclusive, so index 0 is never read and cards must hold at
// least kHandPlaces + 1 slots; empty places are dropped rather than shown as "-".
QString HandSigns(const Hand& hand) {
  QStringList cards;
  for (int i = 1; i <= kHandPlaces; ++i)
    if (!hand.cards[i].Empty()) cards << CardSign(hand.cards[i]);
  return cards.join(' ');
}

// Always two decimals, so 1.5 reads "1.50" and 0 reads "0.00".
QString Points(double value) { return QString::number(value, 'f', 2); }

}  // namespace

QString ReviewText(const DealReview& review, int language) {
  auto w = [language](WordId id) { return W(id, language); };
  // Bids and passes read as words and naming trump shows only the suit; every other move kind,
  // plays and discards alike, shows the card passed in alongside the move.
  auto choice = [&](const Move& move, CardCode card) {
    switch (move.kind) {
      case MoveKind::OrderUp: return w(WordId::ReviewOrderUp);
      case MoveKind::Pass: return w(WordId::ReviewPass);
      case MoveKind::NameTrump: return SuitSign(move.suit);
      default: return CardSign(card);
    }
  };
  QStringList lines;
  lines << QStringLiteral("<b>%1</b>").arg(w(WordId::ReviewTitle));
  // Names are trimmed and HTML-escaped because they go into rich text, where a "<" or "&" in a
  // name would otherwise be read as markup.
  auto name = [&review](int player) { return Utf8(review.names[static_cast<std::size_t>(player)]).trimmed().toHtmlEscaped(); };
  lines << name(1) + ": " + HandSigns(review.dealt[1]);
  lines << QStringLiteral("\u2192 ") + CardSign(review.turned);
  lines << name(2) + ": " + HandSigns(review.dealt[2]);
  lines << QString();
  // A negative bestTricks replaces the "best tricks versus taken" line with the no-trump word.
  if (review.bestTricks < 0)
    lines << w(WordId::ReviewNoTrump);
  else
    lines << w(WordId::ReviewTricks).arg(review.bestTricks).arg(review.tricksTaken);
  if (review.differing.empty()) lines << w(WordId::ReviewAgrees);
  for (const ReviewedDecision& d : review.differing) {
    // A decision with trick 0 came before trick play, so it is labelled as a discard or a bid
    // according to the chosen move's kind; otherwise it is labelled with its trick number.
    const QString when = d.trick ? w(WordId::ReviewTrick).arg(d.trick)
                                 : w(d.chosen.kind == MoveKind::Discard ? WordId::ReviewDiscard : WordId::ReviewBid);
    // The decision word takes five placeholders in order: when, the player's choice, its points,
    // Expert's choice, its points.
    lines << w(WordId::ReviewDecision)
                 .arg(when, choice(d.chosen, d.chosenCard), Points(d.chosenPoints), choice(d.expert, d.expertCard),
                      Points(d.expertPoints));
  }
  return lines.join("<br>");
}

ReviewWindow::ReviewWindow(const Game& dealt, std::vector<DealStep> steps, const Settings& settings, QWidget* parent)
    : QDialog(parent) {
  const int lang = settings.languageIndex;
  setWindowTitle(W(WordId::ReviewTitle, lang));
  auto* layout = new QVBoxLayout(this);
  body_ = new QLabel(QStringLiteral("\u2026"), this);
  body_->setTextFormat(Qt::RichText);
  body_->setWordWrap(true);
  body_->setMinimumWidth(520);
  QFont font = body_->font();
  font.setPointSizeF(font.pointSizeF() * 1.3);
  body_->setFont(font);
  body_->setFocusPolicy(Qt::StrongFocus);  // a screen reader's cursor can read it
  layout->addWidget(body_);
  close_ = MakeDialogButton(this, W(WordId::ReviewClose, lang), settings, QRect(0, 0, 120, 30));
  close_->setMinimumSize(120, 30);
  layout->addWidget(close_, 0, Qt::AlignHCenter);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  close_->setDefault(true);

  // The search takes a while: a worker does it on copies of its own.
  auto* watcher = new QFutureWatcher<DealReview>(this);
  // `this` is the connection's context, so the handler runs on the dialog's own thread even though
  // the search ran on a worker; adjustSize grows the dialog from the placeholder to the full text.
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, lang] {
    body_->setText(ReviewText(watcher->result(), lang));
    ready_ = true;
    adjustSize();
  });
  const std::uint64_t seed = QRandomGenerator::global()->generate64();
  // The game is copied into a shared_ptr and the steps are moved into the lambda, so the worker
  // never refers to `dealt` or the caller's vector after the constructor returns.
  watcher->setFuture(QtConcurrent::run(
      [start = std::make_shared<const Game>(dealt), steps = std::move(steps), seed] { return ReviewDeal(*start, steps, seed); }));
}

}  // namespace quarlo
