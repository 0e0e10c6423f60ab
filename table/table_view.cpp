/*
 * Shows the game from effects. Apply stores each ShowHand, ShowPack, ShowTrick, ShowSpeech,
 * ShowScores, ShowTurn and ShowCounter in its own field, and paintEvent draws from those fields
 * over the packs' background. Relayout derives from the look the scale, the card cell and the
 * narrow shift that every rectangle and position below depends on. Until a hand has been shown,
 * only the background and the far notice are drawn. Mouse input is mapped back to hand places and
 * nameable cards through the same positions, so drawing and hit tests agree.
 */
#include "table/table_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "records/settings.h"
#include "resources/words.h"
#include "ui/cursors.h"
#include "ui/design_font.h"
#include "ui/paint_helpers.h"
#include "ui/win_color.h"

namespace quarlo {

namespace {

QRect Q(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

// Ok is the one caption given as fixed text rather than from the word list; None gives an empty
// string.
QString CaptionText(Caption c, int language) {
  const LanguageIndex lang = ValidLanguage(language);
  auto w = [lang](WordId id) { return Utf8(Word(id, lang)); };
  switch (c) {
    case Caption::ToBegin: return w(WordId::ToBegin);
    case Caption::ToPlay: return w(WordId::ToPlay);
    case Caption::Pass: return w(WordId::Pass);
    case Caption::Ok: return "Ok";
    case Caption::ToBeginOfRound: return w(WordId::ToBeginOfRound);
    case Caption::ExitToMenu: return w(WordId::ExitToMenu);
    case Caption::NextRound: return w(WordId::NextRound);
    case Caption::ToSumUp: return w(WordId::SumUpGame);
    case Caption::None: return {};
  }
  return {};
}

TableView::TableView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Index 0 is left unused; seats are 1 and 2 throughout this class.
  for (int p = 1; p <= 2; ++p) hands_[static_cast<std::size_t>(p)] = ShowHand{p, Hand{}, p == 2};
  Relayout();
}

void TableView::SetLook(const TableLook& look) {
  look_ = look;
  Relayout();
  update();
}

void TableView::Relayout() {
  // The order matters: the packs must be set before the cell is computed, since the cell depends
  // on whether the deck is wide, and SetCell needs the finished cell.
  scale_ = ScaleForMode(look_.windowMode, look_.fullWidth, look_.fullHeight);
  // The deck from the packs decides wide or narrow cards.
  pictures_.SetPacks(look_.deck, look_.background);
  cell_ = CardCellFor(scale_.card, pictures_.Wide());
  narrow_ = NarrowShift(pictures_.Wide(), look_.windowMode);
  pictures_.SetCell(cell_, look_.windowMode);
}

QFont TableView::Decor(int height) const {
  // Each face scales the design height by the look's own factor for that face.
  return DesignFont(look_.fontDecor, ScaledFontHeight(height, look_.scaleDecor), true);
}
QFont TableView::Serif(int height) const {
  return DesignFont(look_.fontSerif, ScaledFontHeight(height, look_.scaleSerif), true);
}

void TableView::ClearTable() {
  for (int p = 1; p <= 2; ++p) hands_[static_cast<std::size_t>(p)] = ShowHand{p, Hand{}, p == 2};
  pack_ = {0, kNoCard, false};
  trick_ = {{kNoCard, kNoCard, kNoCard}, 1};
  speechShown_ = {};
  shownNames_ = {};
  scores_ = {};
  counter_ = {0, 1, kNoSuit};
  turn_ = {};
  // Setting this false sends paintEvent back to the bare table with only the far notice.
  dealShown_ = false;
  flying_ = false;
  focusPlace_ = 0;
  hintCard_ = kNoCard;
  hintText_.clear();
  update();
}

void TableView::Apply(const Effect& effect) {
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, ShowHand>) {
          hands_[static_cast<std::size_t>(e.player)] = e;
          // Keeps the keyboard focus inside a hand that has shrunk: focus on place 6 with a new
          // hand of 5 moves it to 5.
          if (e.player == 2 && focusPlace_ > e.hand.count) focusPlace_ = e.hand.count;
          dealShown_ = true;
        } else if constexpr (std::is_same_v<E, ShowPack>) {
          pack_ = e;
        } else if constexpr (std::is_same_v<E, ShowTrick>) {
          trick_ = e;
        } else if constexpr (std::is_same_v<E, ShowSpeech>) {
          speech_[static_cast<std::size_t>(e.player)] = e;
          speechShown_[static_cast<std::size_t>(e.player)] = true;
          // Only a Name speech updates shownNames_, so the status line keeps naming the opponent
          // while the plate shows a bid.
          if (e.text == SpeechText::Name) shownNames_[static_cast<std::size_t>(e.player)] = e.name;
        } else if constexpr (std::is_same_v<E, ShowScores>) {
          scores_ = e;
        } else if constexpr (std::is_same_v<E, ShowTurn>) {
          turn_ = e;
        } else if constexpr (std::is_same_v<E, ShowCounter>) {
          // A new deal means a change of deal number or game number. Only then is the back chosen
          // anew and DealShown emitted, so a repeated counter for the same deal does neither.
          const bool newDeal = e.dealNumber != counter_.dealNumber || e.gameNumber != counter_.gameNumber;
          if (newDeal && chooseBack_) look_.back = chooseBack_();
          counter_ = e;
          if (newDeal) emit DealShown();
          // For game 3 of 10 this gives the word for game in the chosen language followed by ": 3
          // / 10".
          setToolTip(Utf8(Word(WordId::Game, ValidLanguage(look_.language))) +
                     QString(": %1 / %2").arg(e.gameNumber).arg(e.gamesOutOf));
        }
      },
      effect);
  update();
}

void TableView::SetFlyingCard(bool show, CardCode card, bool faceUp, QPoint topLeft) {
  flying_ = show;
  flyCard_ = card;
  flyFaceUp_ = faceUp;
  flyPos_ = topLeft;
  update();
}

void TableView::LiftTrickCard(CardCode card) {
  for (int k = 1; k <= 2; ++k)
    if (trick_.tableCards[static_cast<std::size_t>(k)] == card) trick_.tableCards[static_cast<std::size_t>(k)] = kNoCard;
  update();
}

void TableView::ShowWaitBanner(bool on) {
  waitBanner_ = on;
  repaint();  // drawn at once: the work that follows keeps the loop busy
}

void TableView::SetFocusPlace(int place) {
  focusPlace_ = place;
  update();
}

std::vector<int> TableView::Positions(int player) const {
  const Rect r = HandRect(scale_, player, cell_);
  // The result holds x offsets from the hand's left edge, one per card, laid out for the hand's
  // width and card count.
  return ComputeHandPositions(0, r.width, hands_[static_cast<std::size_t>(player)].hand.count, cell_.width);
}

int TableView::PlaceAt(int player, QPoint pos) const {
  const Rect r = HandRect(scale_, player, cell_);
  // A point outside the hand's rectangle gives 0, which callers treat as no place; inside it, the
  // place comes from the card offsets.
  if (pos.y() < r.top || pos.y() >= r.Bottom() || pos.x() < r.left || pos.x() >= r.Right()) return 0;
  return CardAtPosition(Positions(player), pos.x() - r.left, cell_.width);
}

CardCode TableView::ShownCard(int player, int place) const {
  const Hand& h = hands_[static_cast<std::size_t>(player)].hand;
  // Places run from 1 to the card count; anything else gives kNoCard.
  return place >= 1 && place <= h.count ? h.cards[static_cast<std::size_t>(place)] : kNoCard;
}

QPoint TableView::CardPoint(int player, int place) const {
  const Rect r = HandRect(scale_, player, cell_);
  const std::vector<int> xs = Positions(player);
  if (place < 1 || place > static_cast<int>(xs.size())) return {};
  // The point lies 10 pixels in from the card's left edge and halfway down it.
  return {r.left + xs[static_cast<std::size_t>(place) - 1] + 10, r.top + cell_.height / 2};
}

QPoint TableView::SpotPosition(Spot spot, int player, int place) const {
  const double k = scale_.card;
  switch (spot) {
    case Spot::Hand: {
      const Rect r = HandRect(scale_, player, cell_);
      const std::vector<int> xs = Positions(player);
      if (place >= 1 && place <= static_cast<int>(xs.size())) return {r.left + xs[static_cast<std::size_t>(place) - 1], r.top};
      // The middle of the hand, leaving the window at its edge.
      const int x = r.left + r.width / 2 - cell_.width / 2;
      // A place outside the hand gives a point just off the window: above it for seat 1, below it
      // for seat 2.
      return {x, player == 1 ? -cell_.height : scale_.clientHeight};
    }
    case Spot::Pack: {
      const Rect r = PlaceControl(scale_, kPackDesign);
      // PaintPack draws the turned card at these same 12+narrow and 70 design offsets.
      return {r.left + RoundEven((12 + narrow_) * k), r.top + RoundEven(70 * k)};
    }
    case Spot::Trick: {
      const Rect r = PlaceControl(scale_, kTrickDesign);
      // Trick spots are chosen by player, so PaintTrick first turns slot 1 and slot 2 into the
      // leader and the other player.
      const Point s = TrickSlotDesign(player, narrow_);
      return {r.left + RoundEven(s.x * k), r.top + RoundEven(s.y * k)};
    }
  }
  return {};
}

CardCode TableView::SpeakableCard(TableArea area, int index) const {
  if (!dealShown_) return kNoCard;
  const bool inHand = index >= 1 && index <= kHandPlaces;
  switch (area) {
    case TableArea::OwnHand: return inHand ? ShownCard(2, index) : kNoCard;
    // Far cards can be named only while that hand's own face-up flag is set; revealOpponent_ does
    // not count here.
    case TableArea::OpponentHand: return inHand && hands_[1].faceUp ? ShownCard(1, index) : kNoCard;
    case TableArea::Trick:
      return index == 1 || index == 2 ? trick_.tableCards[static_cast<std::size_t>(index)] : kNoCard;
    // The turned card counts only while the pack has cards and the card is marked visible.
    case TableArea::TurnedCard: return pack_.cards > 0 && pack_.turnedVisible ? pack_.turned : kNoCard;
  }
  return kNoCard;
}

// ---- painting ----

void TableView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Without a background picture the table is plain green.
  const QImage bg = pictures_.Background(width(), height());
  if (bg.isNull())
    p.fillRect(rect(), WinColor(0x008000));
  else
    p.drawImage(0, 0, bg);
  if (!dealShown_) {
    PaintFarNotice(p);
    return;
  }
  for (int pl = 1; pl <= 2; ++pl) {
    PaintHand(p, pl);
    PaintScoreBoard(p, pl);
    PaintSpeech(p, pl);
  }
  // Painted after the hands, so the notice and its band lie over the far cards.
  PaintFarNotice(p);
  PaintPack(p);
  PaintTrick(p);
  PaintCounter(p);
  PaintStatus(p);
  if (waitBanner_) {
    // A 350 by 80 plate centred in the widget, not scaled with the card size.
    const QRect r(RoundEven(width() / 2.0 - 175), RoundEven(height() / 2.0 - 40), 350, 80);
    const QImage plate = pictures_.Named("AdvBar3", r.width(), r.height());
    if (!plate.isNull()) p.drawImage(r.topLeft(), plate);
    p.setFont(DesignFont(look_.fontDecor, ScaledFontHeight(32, look_.scaleSerif), true));
    p.setPen(WinColor(0x0000FF));
    DrawCentredText(p, Utf8(Word(WordId::PleaseWait, ValidLanguage(look_.language))), r.left(), r.right(), r.top() + 22);
  }
  if (flying_) {
    // A flying card with no code is drawn as a back even when asked face up.
    const QImage& img = flyFaceUp_ && !flyCard_.Empty() ? pictures_.Face(flyCard_) : pictures_.Back(look_.back, false);
    p.drawImage(flyPos_, img);
  }
}

void TableView::SetRevealOpponent(bool on) {
  revealOpponent_ = on;
  update();
}

// Over the far hand: before the first deal on the bare table, during a game
// (a peer waited for) on a dark band across the cards.
void TableView::PaintFarNotice(QPainter& p) {
  if (farNotice_.isEmpty()) return;
  const Rect r = HandRect(scale_, 1, cell_);
  p.setFont(Serif(RoundEven(20 * scale_.card)));
  if (dealShown_) {
    // During a deal the text sits on a dark band one and a half lines high, centred on the far
    // hand.
    const int band = p.fontMetrics().height() * 3 / 2;
    p.fillRect(QRect(r.left, r.top + (r.height - band) / 2, r.width, band), QColor(0, 0, 0, 170));
  }
  p.setPen(WinColor(0x00FFFF));
  DrawCentredText(p, farNotice_, r.left, r.left + r.width, r.top + r.height / 2);
}

void TableView::SetFarNotice(const QString& text) {
  farNotice_ = text;
  update();
}

void TableView::PaintHand(QPainter& p, int player) {
  const ShowHand& h = hands_[static_cast<std::size_t>(player)];
  const Rect r = HandRect(scale_, player, cell_);
  const std::vector<int> xs = Positions(player);
  for (int i = 1; i <= static_cast<int>(xs.size()); ++i) {
    const CardCode c = h.hand.cards[static_cast<std::size_t>(i)];
    if (c.Empty()) continue;
    // revealOpponent_ affects only drawing; the hand's own face-up flag stays as the effect set
    // it.
    const bool faceUp = h.faceUp || (player == 1 && revealOpponent_);
    const QImage& img = faceUp ? pictures_.Face(c) : pictures_.Back(look_.back, false);
    p.drawImage(r.left + xs[static_cast<std::size_t>(i) - 1], r.top, img);
  }
  if (player == 2 && !hintCard_.Empty())
    for (int i = 1; i <= static_cast<int>(xs.size()); ++i)
      if (h.hand.cards[static_cast<std::size_t>(i)] == hintCard_) {
        // The hinted card: a green frame, lifted a little out of the hand.
        const int x = r.left + xs[static_cast<std::size_t>(i) - 1];
        // Only the card's uncovered part is framed: the gap to the next offset, capped at a card
        // width, with the full width for the last card. For example, offsets 0 and 30 with a
        // 71-pixel card frame 30 pixels.
        const int visible = i < static_cast<int>(xs.size())
                                ? std::min(cell_.width, xs[static_cast<std::size_t>(i)] - xs[static_cast<std::size_t>(i) - 1])
                                : cell_.width;
        p.setPen(QPen(QColor(60, 230, 90), std::max(3, RoundEven(4 * scale_.card))));
        p.setBrush(QColor(60, 230, 90, 50));
        p.drawRoundedRect(QRect(x + 2, r.top + 2, visible - 4, cell_.height - 4), 5, 5);
      }
  // The focus frame shows only while the widget itself has the keyboard focus and the place lies
  // within the hand.
  if (player == 2 && focusPlace_ >= 1 && focusPlace_ <= static_cast<int>(xs.size()) && hasFocus()) {
    // The keyboard focus: gold over a card that may be played, grey and
    // dashed over one that may not.
    const bool playable = turn_.choice != HandChoice::None && turn_.allowed[static_cast<std::size_t>(focusPlace_)];
    const int x = r.left + xs[static_cast<std::size_t>(focusPlace_) - 1];
    const int visible = focusPlace_ < static_cast<int>(xs.size())
                            ? std::min(cell_.width, xs[static_cast<std::size_t>(focusPlace_)] - xs[static_cast<std::size_t>(focusPlace_) - 1])
                            : cell_.width;
    QPen pen(playable ? QColor(255, 200, 0) : QColor(150, 150, 150), std::max(2, RoundEven(3 * scale_.card)));
    if (!playable) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(x + 1, r.top + 1, visible - 2, cell_.height - 2), 4, 4);
  }
}

void TableView::PaintScoreBoard(QPainter& p, int player) {
  const double k = scale_.card;
  const Rect r = PlaceControl(scale_, kScoreBoardDesign[static_cast<std::size_t>(player)]);
  const QImage plate = pictures_.Named(look_.windowMode == 1 ? "TabloSm" : "TabloBg", r.width, r.height);
  if (!plate.isNull()) p.drawImage(r.left, r.top, plate);
  auto K = [k](double v) { return RoundEven(v * k); };
  const std::size_t pl = static_cast<std::size_t>(player);

  // Main field: the game score, summed in red.
  const int score = scores_.scores[pl];
  p.setFont(Decor(K(30)));
  p.setPen(WinColor(scores_.summed ? 0x0000FF : 0xFF00FF));
  // Positive scores get a plus sign: 5 shows "+5", 0 shows "0" and -3 shows "-3".
  DrawCentredText(p, score > 0 ? QString("+%1").arg(score) : QString::number(score), r.left, r.left + K(155), r.top + K(16));
  // Right box: tricks taken in this deal.
  p.setFont(Decor(K(20)));
  p.setPen(WinColor(0xFF0000));
  // Once the game is summed, the trick count is left out.
  if (!scores_.summed) DrawCentredText(p, QString::number(scores_.tricks[pl]), r.left + K(105), r.left + K(142), r.top + K(54));
  // Left box: the points the deal scored, or the turn hand.
  if (scores_.gains[pl] > 0) {
    DrawCentredText(p, QString::number(scores_.gains[pl]), r.left + K(15), r.left + K(50), r.top + K(54));
  } else if (turn_.player == player) {
    const QImage hand = pictures_.Named("Hand_Right", K(30), K(20));
    if (!hand.isNull()) p.drawImage(r.left + K(18), r.top + K(54), hand);
  }
  // The maker's red star, the dealer's blue star.
  const QString big = k >= 2 ? "" : "Sm";
  if (scores_.maker == player && !scores_.summed) {
    const int half = k > 2 ? 25 : 12;
    const QImage star = pictures_.Named("ZvezdaR" + big, 2 * half, 2 * half);
    if (!star.isNull()) p.drawImage(r.left + RoundEven(r.width / 2.0) - half, r.top + K(65) - half, star);
  }
  if (scores_.dealer == player && !scores_.summed) {
    const QImage star = pictures_.Named("ZvezdaB" + big, K(16), K(16));
    if (!star.isNull()) p.drawImage(r.left + K(17), r.top + K(17), star);
  }
}

QString TableView::SpeechString(int player) const {
  const ShowSpeech& s = speech_[static_cast<std::size_t>(player)];
  const LanguageIndex lang = ValidLanguage(look_.language);
  switch (s.text) {
    // Trimmed, so padding in the stored name does not shift the centring.
    case SpeechText::Name: return Utf8(s.name).trimmed();
    case SpeechText::ToPlay: return Utf8(Word(WordId::ToPlay, lang));
    case SpeechText::Pass: return Utf8(Word(WordId::Pass, lang));
  }
  return {};
}

void TableView::PaintSpeech(QPainter& p, int player) {
  const Rect r = PlaceControl(scale_, kSpeechDesign[static_cast<std::size_t>(player)]);
  // Drawn before the speech check, so the level shows even when seat 1 has no speech yet.
  if (player == 1 && !opponentLevel_.isEmpty()) {
    // The computer's level stays beside its plate, whatever the plate says.
    p.save();
    p.setFont(Serif(RoundEven(14 * scale_.card)));
    p.setPen(QColor(255, 230, 120));
    const QFontMetrics fm(p.font());
    p.drawText(r.Right() + RoundEven(8 * scale_.card), r.top + (r.height + fm.ascent() - fm.descent()) / 2,
               opponentLevel_);
    p.restore();
  }
  if (!speechShown_[static_cast<std::size_t>(player)]) return;
  const ShowSpeech& s = speech_[static_cast<std::size_t>(player)];
  QString plate;
  switch (s.plate) {
    // The letters b, g, r and o pick the blue, green, red and violet plates; any other letter
    // gives yellow.
    case 'b': plate = "SPBlue"; break;
    case 'g': plate = "SPGreen"; break;
    case 'r': plate = "SPRed"; break;
    case 'o': plate = "SPFiolet"; break;
    default: plate = "SPYellow"; break;
  }
  const QImage img = pictures_.Named(plate + pictures_.Big(), r.width, r.height);
  if (!img.isNull()) p.drawImage(r.left, r.top, img);
  const QString text = SpeechString(player);
  const double k = scale_.card;
  // The largest of three heights at which the text fits, else the smallest.
  for (int h : {18, 16, 14}) {
    p.setFont(Serif(RoundEven(h * k)));
    if (QFontMetrics(p.font()).horizontalAdvance(text) <= RoundEven(150 * k)) break;
  }
  p.save();
  // The clip keeps a text still too wide at the smallest height from spilling off the plate.
  p.setClipRect(Q(r));
  p.setPen(Qt::white);
  const QFontMetrics fm(p.font());
  DrawCentredText(p, text, r.left, r.Right(), r.top + RoundEven((r.height - fm.height()) / 2.0));
  p.restore();
}

void TableView::PaintPack(QPainter& p) {
  const double k = scale_.card;
  auto K = [k](double v) { return RoundEven(v * k); };
  const Rect r = PlaceControl(scale_, kPackDesign);
  const int left = pack_.cards;
  const bool small = look_.windowMode == 1;
  if (left > 0) {
    const QImage icon = small ? pictures_.Named("GKolodaSmall") : pictures_.Named("GKolodaSmallB", K(58), K(25));
    if (!icon.isNull()) p.drawImage(r.left + K(20), r.top + K(1), icon);
    if (pack_.turnedVisible) p.drawImage(r.left + K(12 + narrow_), r.top + K(70), pictures_.Face(pack_.turned));
    // Backs are drawn after the turned card, so where they overlap they lie on top of it;
    // PackBackRows gives their design rows for the count.
    for (int y : PackBackRows(left)) p.drawImage(r.left, r.top + K(y), pictures_.Back(look_.back, true));
    p.setFont(DesignFont("Comic Sans MS", K(20), true));
    p.setPen(WinColor(0xFF0000));
    const QFontMetrics fm(p.font());
    const int top = small ? K(4) : K(1) + RoundEven((K(25) - fm.height()) / 2.0);
    DrawCentredText(p, QString::number(left), r.left + K(20), r.left + K(79), r.top + top);
  } else {
    const QImage icon = small ? pictures_.Named("GKolodaLarge") : pictures_.Named("GKolodaLargeB", K(60), K(60));
    if (!icon.isNull()) p.drawImage(r.left + K(20), r.top + K(54), icon);
    // The trump on the empty pack: the taken suit, else the turned card's.
    const Suit trump = counter_.trump != kNoSuit ? counter_.trump : pack_.turned.Empty() ? kNoSuit : pack_.turned.suit;
    if (small) {
      const QImage sym = KeyedOut(pictures_.SuitSymbol(trump, false), qRgb(0xC0, 0xC0, 0xC0));
      // In the small window the symbol goes at a fixed, unscaled offset, with its silver
      // background keyed out.
      if (!sym.isNull()) p.drawImage(r.left + 40, r.top + 74, sym);
    } else {
      const QImage sym = pictures_.SuitSymbol(trump, true);
      if (!sym.isNull()) p.drawImage(r.left + K(20) + RoundEven(K(60) / 2.0) - 20, r.top + K(54) + RoundEven(K(60) / 2.0) - 20, sym);
    }
  }
}

void TableView::PaintTrick(QPainter& p) {
  const int leader = trick_.leader;
  for (int k = 1; k <= 2; ++k) {
    const CardCode c = trick_.tableCards[static_cast<std::size_t>(k)];
    if (c.Empty()) continue;
    // Slot 1 holds the leader's card and slot 2 the other player's.
    const int owner = k == 1 ? leader : Other(leader);
    p.drawImage(SpotPosition(Spot::Trick, owner, 0), pictures_.Face(c));
  }
}

void TableView::PaintCounter(QPainter& p) {
  const double k = scale_.card;
  auto K = [k](double v) { return RoundEven(v * k); };
  const Rect r = PlaceControl(scale_, kCounterDesign);
  const bool small = look_.windowMode == 1;
  const QImage frame = small ? pictures_.Named("RamkaDBSm") : pictures_.Named("RamkaDBBg", r.width, r.height);
  if (!frame.isNull()) p.drawImage(r.left, r.top, frame);
  p.setFont(Serif(K(26)));
  p.setPen(WinColor(0x0000FF));
  const QFontMetrics fm(p.font());
  const QString number = QString::number(counter_.dealNumber);
  // This is the text's top edge; adding the ascent when drawing gives the baseline.
  const int top = r.top + K(25) - fm.descent();
  const QImage symbol = counter_.trump == kNoSuit ? QImage() : pictures_.SuitSymbol(counter_.trump, true);
  if (symbol.isNull()) {
    DrawCentredText(p, number, r.left, r.Right(), top);
    return;
  }
  // The trump beside the number, as large as the frame allows, so that
  // Spades and Clubs are told apart at a glance at every size; the two are
  // centred in the frame together.
  const int width = fm.horizontalAdvance(number);
  const QRect box = CounterSymbolRect(width);
  // The number ends 4 design units left of the symbol box, the same gap that CounterSymbolRect
  // leaves for it.
  p.drawText(box.left() - K(4) - width, top + fm.ascent(), number);
  p.drawImage(box, symbol.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QRect TableView::CounterSymbolRect(int numberWidth) const {
  const double k = scale_.card;
  const Rect r = PlaceControl(scale_, kCounterDesign);
  const int side = RoundEven(36 * k), gap = RoundEven(4 * k);
  // The number, gap and symbol are centred as one group. With a frame 100 wide at scale 1 and a
  // number 20 wide, the group is 60, the margin is 20, and the symbol starts 44 in.
  const int left = r.left + (r.width - (numberWidth + gap + side)) / 2 + numberWidth + gap;
  return QRect(left, r.top + (r.height - side) / 2, side, side);
}

QString TableView::StatusLine() const {
  if (!dealShown_) return {};
  const LanguageIndex lang = ValidLanguage(look_.language);
  auto w = [lang](WordId id) { return Utf8(Word(id, lang)); };
  const QString opponent = Utf8(shownNames_[1]).trimmed();
  // owes == 2 means the near player must act; otherwise the opponent's name goes into the text.
  const bool ours = turn_.owes == 2;
  switch (turn_.expect) {
    case Expect::None: return {};
    case Expect::Bid: return ours ? w(WordId::StatusYourBid) : w(WordId::StatusOpponentBids).arg(opponent);
    // The opponent naming trump reuses the opponent-bids text.
    case Expect::NameTrump: return ours ? w(WordId::StatusNameTrump) : w(WordId::StatusOpponentBids).arg(opponent);
    case Expect::Discard: return ours ? w(WordId::StatusDiscard) : w(WordId::StatusOpponentDiscards).arg(opponent);
    case Expect::Play: return ours ? w(WordId::StatusPlay) : w(WordId::StatusOpponentPlays).arg(opponent);
    case Expect::FollowSuit: return w(WordId::StatusFollowSuit);
    case Expect::Confirm:
      return ours ? w(WordId::StatusPress).arg(CaptionText(turn_.confirm, look_.language))
                  : w(WordId::StatusWaitingFor).arg(opponent);
    case Expect::Server: return w(WordId::WaitingForServer);
    case Expect::Over: {
      // Points at index 2 are the near player's. For example, 7 to 5 gives the won text filled
      // with 7 and 5; equal points give the plain game-over text.
      const int here = turn_.points[2], there = turn_.points[1];
      if (here == there) return w(WordId::StatusGameOver);
      return w(here > there ? WordId::StatusWon : WordId::StatusLost).arg(here).arg(there);
    }
  }
  return {};
}

QFont TableView::StatusFont() const {
  // The largest of the heights at which the line fits its strip.
  const QRect room = StatusTextRect();
  const QString text = StatusLine();
  QFont f;
  // If no height fits, f keeps the last one tried, 9.
  for (int h : {15, 14, 13, 12, 11, 10, 9}) {
    f = Serif(RoundEven(h * scale_.card));
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(text) <= room.width() && fm.height() <= room.height()) break;
  }
  return f;
}

QRect TableView::StatusTextRect() const {
  const int pad = RoundEven(6 * scale_.card);
  // The status strip, less a margin of 6 scaled units on each side.
  return Q(StatusRect(scale_, cell_)).adjusted(pad, 0, -pad, 0);
}

void TableView::SetOpponentLevel(const QString& text) {
  opponentLevel_ = text;
  update();
}

void TableView::SetHint(CardCode card, const QString& text) {
  hintCard_ = card;
  hintText_ = text;
  update();
}

void TableView::PaintStatus(QPainter& p) {
  QString text = StatusLine();
  // A hint follows the status line after an arrow, or stands alone when there is no status.
  if (!hintText_.isEmpty()) text = text.isEmpty() ? hintText_ : text + "  \u2192  " + hintText_;
  if (text.isEmpty()) return;
  const QRect room = StatusTextRect();
  p.save();
  p.setFont(StatusFont());
  const QFontMetrics fm(p.font());
  // The band is as wide as the text, capped at the strip, plus a pad on each side, and is centred
  // on the strip.
  const int width = std::min(fm.horizontalAdvance(text), room.width());
  const int pad = RoundEven(6 * scale_.card);
  // A dark band under the text keeps it readable on every background.
  const QRect band(room.center().x() - width / 2 - pad, room.top(), width + 2 * pad, room.height());
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawRoundedRect(band, band.height() / 3.0, band.height() / 3.0);
  p.setClipRect(room);
  // Warm yellow while the near player must act, light grey otherwise.
  p.setPen(turn_.owes == 2 ? QColor(255, 230, 120) : QColor(235, 235, 235));
  DrawCentredText(p, text, room.left(), room.right() + 1, room.top() + (room.height() - fm.height()) / 2);
  p.restore();
}

// ---- input ----

CardCode TableView::SpeakableCardAt(QPoint pos) const {
  // Tried in order: own hand, far hand, trick slots, turned card. The first hit decides.
  if (const int place = PlaceAt(2, pos)) return SpeakableCard(TableArea::OwnHand, place);
  if (const int place = PlaceAt(1, pos)) return SpeakableCard(TableArea::OpponentHand, place);
  for (int slot = 1; slot <= 2; ++slot) {
    const int owner = slot == 1 ? trick_.leader : Other(trick_.leader);
    if (trick_.tableCards[static_cast<std::size_t>(slot)].Empty()) continue;
    if (QRect(SpotPosition(Spot::Trick, owner, 0), QSize(cell_.width, cell_.height)).contains(pos))
      return SpeakableCard(TableArea::Trick, slot);
  }
  // The visible part of the turned card below the pack.
  const double k = scale_.card;
  const Rect pr = PlaceControl(scale_, kPackDesign);
  const int x1 = pr.left + RoundEven(12 * k) + RoundEven(narrow_ * k);
  // The hit area starts 45 design units plus a card width down, not at the card's drawn top of 70,
  // and ends at its bottom.
  const int y1 = pr.top + RoundEven(45 * k) + cell_.width;
  const int y2 = pr.top + RoundEven(70 * k) + cell_.height;
  if (pos.x() >= x1 && pos.x() < x1 + cell_.width && pos.y() >= y1 && pos.y() < y2)
    return SpeakableCard(TableArea::TurnedCard, 0);
  return kNoCard;
}

void TableView::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  // The right button only names a card; other buttons report a place in the near hand and nothing
  // elsewhere.
  if (e->button() == Qt::RightButton) {
    if (const CardCode card = SpeakableCardAt(pos); !card.Empty()) emit CardToSay(card);
    return;
  }
  if (const int place = PlaceAt(2, pos)) emit HandClicked(2, e->button(), place);
}

bool TableView::OverCardAreas(QPoint pos) const {
  const auto inside = [pos](const Rect& r) {
    return pos.x() >= r.left && pos.x() < r.Right() && pos.y() >= r.top && pos.y() < r.Bottom();
  };
  return inside(HandRect(scale_, 1, cell_)) || inside(HandRect(scale_, 2, cell_)) ||
         inside(PlaceControl(scale_, kTrickDesign)) || inside(PlaceControl(scale_, kPackDesign));
}

// The window's popup menu opens as the right button goes down, before the
// release that names a card. Over the card areas the menu stays shut, so the
// release reaches the table, whether or not a card there can be named then;
// elsewhere, and from the keyboard, the menu opens as usual.
void TableView::contextMenuEvent(QContextMenuEvent* e) {
  if (e->reason() == QContextMenuEvent::Mouse && OverCardAreas(e->pos())) {
    e->accept();
    return;
  }
  e->ignore();
}

void TableView::mouseMoveEvent(QMouseEvent* e) {
  const int place = PlaceAt(2, e->position().toPoint());
  // The hand cursor marks only a card the current turn allows; places are 1-based, as in
  // turn_.allowed.
  const bool pointer = place && turn_.choice != HandChoice::None && turn_.allowed[static_cast<std::size_t>(place)];
  ApplyDesignCursor(this, pointer ? CursorKind::Hand : CursorKind::Arrow, look_.ownCursor);
}

}  // namespace quarlo
