// The game table: background, both hands, score boards, speech lines, pack,
// trick area and game counter, drawn from the effects the Game produces.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/effects.h"
#include "engine/state.h"
#include "ui/card_pictures.h"
#include "ui/layout.h"
#include "table/timeline.h"

namespace quarlo {

struct TableLook {
  int windowMode = 1;
  int fullWidth = 760, fullHeight = 500;  // client area for full screen
  int language = 0;
  int back = 1;  // CurrentBack
  std::string fontDecor = "Comic Sans MS";
  std::string fontSerif = "Comic Sans MS";
  int scaleDecor = 100, scaleSerif = 100;
  bool ownCursor = true;  // the program's red cursors
  // Pictures out of the packs (pack_pictures.h); empty: the program's own.
  std::shared_ptr<const DeckPictures> deck;
  QImage background;
};

// The text of an action button's caption in a language.
QString CaptionText(Caption caption, int language);

// The places a right click can name a card in.
enum class TableArea { OwnHand, OpponentHand, Trick, TurnedCard };

class TableView : public QWidget, public TableCanvas {
  Q_OBJECT
 public:
  explicit TableView(QWidget* parent = nullptr);

  void SetLook(const TableLook& look);
  // Picks the back of each new deal (some back sets change at every deal).
  void SetBackChooser(std::function<int()> chooser) { chooseBack_ = std::move(chooser); }
  const Scale& CurrentScale() const { return scale_; }
  const CardCell& Cell() const { return cell_; }
  // Everything drawn comes from applied effects, never from the live game,
  // so the table shows exactly what the timeline has reached.
  void Apply(const Effect& effect) override;
  void ClearTable();

  void SetFlyingCard(bool show, CardCode card, bool faceUp, QPoint topLeft) override;
  void LiftTrickCard(CardCode card) override;
  QPoint SpotPosition(Spot spot, int player, int place) const override;

  // The "Please, wait..." banner while a finished game is recorded.
  void ShowWaitBanner(bool on);

  // Seat 1's cards face up whatever the deal shows (the chat's reveal code).
  void SetRevealOpponent(bool on);
  bool RevealOpponent() const { return revealOpponent_; }
  // A line over the far hand while no deal is on the table (a LAN guest
  // waiting for the host's first deal); empty for none.
  void SetFarNotice(const QString& text);
  const QString& FarNotice() const { return farNotice_; }

  // The computer's level, drawn beside its name; empty for none (a person
  // or a game where the level is not the player's choice).
  void SetOpponentLevel(const QString& text);
  const QString& OpponentLevel() const { return opponentLevel_; }
  // The hint: a card of the own hand to mark (kNoCard for a bid) and the
  // words that say what to do, added to the status line. ClearHint takes
  // it away.
  void SetHint(CardCode card, const QString& text);
  void ClearHint() { SetHint(kNoCard, {}); }
  CardCode HintCard() const { return hintCard_; }
  const QString& HintText() const { return hintText_; }

  // Keyboard focus over the own hand: 0 for none.
  void SetFocusPlace(int place);
  int FocusPlace() const { return focusPlace_; }

  int PlaceAt(int player, QPoint tablePos) const;
  // The card drawn at a place of a hand, which the Game may already have
  // moved on from while the timeline plays.
  CardCode ShownCard(int player, int place) const;
  int ShownCount(int player) const { return hands_[static_cast<std::size_t>(player)].hand.count; }
  // Whose turn the table shows, and what the player here may pick.
  const ShowTurn& Turn() const { return turn_; }
  const ShowScores& Scores() const { return scores_; }
  // The status line under the own hand: what the game waits for, as far as
  // the table has shown it; empty when it waits for nothing.
  QString StatusLine() const;
  // Where the status line's text is drawn, and its font.
  QRect StatusTextRect() const;
  QFont StatusFont() const;
  // Where the game counter draws the trump beside a number that wide.
  QRect CounterSymbolRect(int numberWidth) const;
  // The card a right click names: a card that lies face up where the click
  // was, or kNoCard.
  CardCode SpeakableCard(TableArea area, int index) const;
  // The card a right click at a point of the table names, or kNoCard.
  CardCode SpeakableCardAt(QPoint tablePos) const;
  // Whether a point lies over the hands, the trick area or the pack, where
  // the right button names cards and the popup menu never opens.
  bool OverCardAreas(QPoint tablePos) const;
  // A point inside the visible part of a card of a hand.
  QPoint CardPoint(int player, int place) const;

 signals:
  // A left click on a card of the own hand.
  void HandClicked(int player, Qt::MouseButton button, int place);
  // A right click on a card that can be named (SpeakableCardAt).
  void CardToSay(CardCode card);
  // A new deal is on the table (its counter changed).
  void DealShown();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

 private:
  void Relayout();
  void PaintFarNotice(QPainter& p);
  void PaintHand(QPainter& p, int player);
  void PaintScoreBoard(QPainter& p, int player);
  void PaintSpeech(QPainter& p, int player);
  void PaintPack(QPainter& p);
  void PaintTrick(QPainter& p);
  void PaintCounter(QPainter& p);
  void PaintStatus(QPainter& p);
  QFont Decor(int height) const;
  QFont Serif(int height) const;
  QString SpeechString(int player) const;
  std::vector<int> Positions(int player) const;

  TableLook look_;
  Scale scale_;
  CardCell cell_;
  int narrow_ = 0;
  mutable CardPictures pictures_;

  std::array<ShowHand, 3> hands_{};
  ShowPack pack_{0, kNoCard, false};
  ShowTrick trick_{{kNoCard, kNoCard, kNoCard}, 1};
  std::array<ShowSpeech, 3> speech_{};
  std::array<bool, 3> speechShown_{};
  std::array<std::string, 3> shownNames_{};  // the names the speech lines last showed
  ShowScores scores_{};
  ShowCounter counter_{0, 1, kNoSuit};
  ShowTurn turn_;
  std::function<int()> chooseBack_;
  bool dealShown_ = false;

  bool flying_ = false;
  CardCode flyCard_ = kNoCard;
  bool flyFaceUp_ = true;
  QPoint flyPos_;
  int focusPlace_ = 0;
  bool waitBanner_ = false;
  bool revealOpponent_ = false;
  QString farNotice_;
  QString opponentLevel_;
  CardCode hintCard_ = kNoCard;
  QString hintText_;
};

}  // namespace quarlo
