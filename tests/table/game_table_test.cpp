// The table with seat 1 driven by messages instead of the computer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include "resources/languages.h"
#include "resources/words.h"
#include "table/game_table.h"
#include "ui/screen_text.h"
#include "tests/engine/fixture.h"
#include "tests/wait_until.h"

namespace quarlo {
namespace {

// A peer that acts only through its messages.
struct MessageSeat : InputSource {
  int ticks = 0;
  void PhaseStep(Game&) override { ++ticks; }
};

TEST(GameTable, SeatOneMessagesAreQueuedBehindTheTimelineAndDrawnFromEffects) {
  GameTable table;
  table.resize(760, 500);
  table.GamePacing().factor = 0;
  table.SetPackSource([](Rng&) { return test::MakePack("9C TC 9S TS QD", "AH KH 9H AS KS", "JH"); });
  std::vector<std::pair<int, MoveKind>> moves;
  QObject::connect(&table, &GameTable::MoveMade, [&](const Moved& m) { moves.emplace_back(m.player, m.move.kind); });
  auto seat = std::make_unique<MessageSeat>();
  MessageSeat* peer = seat.get();
  GameSetup setup;
  setup.opponentName = "Guest";
  table.StartGame(setup, std::move(seat));
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(table.View()->SpeakableCard(TableArea::TurnedCard, 0), test::C("JH"));

  QTest::mouseClick(table.Button7(), Qt::LeftButton);  // To Begin: seat 1 speaks first
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  QTest::qWait(100);  // ticks come, but only a message moves seat 1
  EXPECT_GT(peer->ticks, 0);
  EXPECT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Bid1Player1);
  EXPECT_EQ(table.View()->Turn().player, 1);

  // The pass arrives while the table is still busy with something else: it
  // waits its turn, then the table shows it.
  table.GamePacing().factor = 1;
  table.Rename("Host");
  table.FromSeatOne({MoveKind::Pass});
  table.FromSeatOne({MoveKind::Pass});  // a second one does not fit and changes nothing
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 3000));
  EXPECT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Bid1Player2);
  EXPECT_EQ(table.View()->Turn().player, 2);
  EXPECT_TRUE(table.Button8()->isEnabled());

  table.GamePacing().factor = 0;
  QTest::mouseClick(table.Button8(), Qt::LeftButton);  // the player passes too
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Bid2Player1);
  // "To Begin" is reported too: seat 1 is to speak, so its side must hear of it.
  EXPECT_EQ(moves, (std::vector<std::pair<int, MoveKind>>{
                       {2, MoveKind::Begin}, {1, MoveKind::Pass}, {2, MoveKind::Pass}}));
}

// At a tournament table the leader's "Ok" after a trick may come at once (a
// program in seat 1): the finished trick still lies on this table a good
// while, as long as the leader waits before its own "Ok" can be pressed.
TEST(GameTable, AFinishedTrickStaysWhenTheLeaderCollectsAtOnce) {
  GameTable table;
  table.resize(760, 500);
  table.show();
  table.GamePacing().factor = 0;
  GameSetup setup;
  setup.leads = false;
  setup.seats = DealSeats::TournamentSeat2;
  table.StartGame(setup, std::make_unique<MessageSeat>());
  Rng rng(7);
  table.FromLeader(Shuffle(rng));
  const auto idle = [&] { return WaitUntil([&] { return table.Idle(); }, 5000); };
  ASSERT_TRUE(idle());
  QTest::mouseClick(table.Button7(), Qt::LeftButton);  // To Begin: seat 2 speaks first
  ASSERT_TRUE(idle());
  QTest::mouseClick(table.Button7(), Qt::LeftButton);  // To Play: seat 1 deals and picks up
  ASSERT_TRUE(idle());
  for (const Move& m : {Move{MoveKind::TakeUp}, Move{MoveKind::Discard, 1}, Move{MoveKind::StartPlay}})
    table.FromSeatOne(m);
  ASSERT_TRUE(idle());
  ASSERT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Play2);
  QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, 1));  // the lead
  ASSERT_TRUE(idle());

  // At the table's own pace, seat 1 follows with the first card it may
  // play and collects the trick in the same breath.
  table.GamePacing().factor = 1;
  for (int place = 1; place <= 6; ++place) table.FromSeatOne({MoveKind::Play, place});
  table.FromSeatOne({MoveKind::Collect});
  const auto complete = [&] {
    return !table.View()->SpeakableCard(TableArea::Trick, 1).Empty() &&
           !table.View()->SpeakableCard(TableArea::Trick, 2).Empty();
  };
  ASSERT_TRUE(WaitUntil(complete, 5000));
  QElapsedTimer shown;
  shown.start();
  ASSERT_TRUE(WaitUntil([&] { return !complete(); }, 5000));
  EXPECT_GE(shown.elapsed(), 800);
  ASSERT_TRUE(idle());
  EXPECT_EQ(table.CurrentGame()->Deal().trickNumber, 2) << "the trick was collected";
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

TEST(TableView, EveryNewDealChoosesItsBack) {
  TableView view;
  int chosen = 0;
  view.SetBackChooser([&chosen] { return ++chosen; });
  view.Apply(ShowCounter{1, 1, kNoSuit});
  view.Apply(ShowCounter{1, 1, kHearts});  // trump taken: the same deal
  EXPECT_EQ(chosen, 1);
  view.Apply(ShowCounter{2, 1, kNoSuit});
  view.ClearTable();
  view.Apply(ShowCounter{1, 2, kNoSuit});  // the next game's first deal
  EXPECT_EQ(chosen, 3);
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

TEST(TableView, TheEmptyPackShowsTheTrump) {
  TableView view;
  view.resize(760, 500);
  // The pack stands at (610, 128); its trump symbol at (40, 74) inside it.
  const QRect symbol(610 + 40, 128 + 74, 20, 20);
  view.Apply(ShowHand{2, Hand{}, true});
  auto shot = [&view](Suit trump, int cards) {
    view.Apply(ShowCounter{1, 1, trump});
    view.Apply(ShowPack{cards, test::C("9S"), false});
    return view.grab().toImage();
  };
  const QImage hearts = shot(kHearts, 0), spades = shot(kSpades, 0), untaken = shot(kNoSuit, 0);
  EXPECT_NE(hearts.copy(symbol), spades.copy(symbol));
  EXPECT_EQ(untaken.copy(symbol), spades.copy(symbol)) << "before trump is taken the turned card's suit shows";
  // The rest of the pack is the same whatever the trump.
  const QRect pack(610, 128, 100, 170);
  QImage outside = hearts.copy(pack), outside2 = spades.copy(pack);
  for (QImage* image : {&outside, &outside2}) {
    QPainter p(image);
    p.fillRect(symbol.translated(-pack.topLeft()), Qt::black);
  }
  EXPECT_EQ(outside, outside2);
  EXPECT_EQ(shot(kHearts, 14).copy(symbol), shot(kSpades, 14).copy(symbol)) << "a pack with cards shows none";
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

// The table at one of the five window sizes (full screen on a 1920 x 1080
// screen).
Scale SizeOf(TableView& view, int mode) {
  TableLook look;
  look.windowMode = mode;
  look.fullWidth = 1920;
  look.fullHeight = 1080;
  view.SetLook(look);
  const Scale s = view.CurrentScale();
  view.resize(s.clientWidth, s.clientHeight);
  return s;
}

// The bounds of the pixels in which two pictures differ, within `area`.
QRect Difference(const QImage& a, const QImage& b, const QRect& area) {
  QRect out;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out |= QRect(x, y, 1, 1);
  return out;
}

// The trump on the game counter is what tells the suit during play: at
// every size it is drawn large enough to tell Spades from Clubs, inside the
// counter, and apart from the deal number.
TEST(TableView, TheCounterShowsTheTrumpLegiblyAtEverySize) {
  for (int mode = 1; mode <= 5; ++mode) {
    TableView view;
    const Scale s = SizeOf(view, mode);
    view.Apply(ShowHand{2, Hand{}, true});
    auto shot = [&view](Suit trump) {
      view.Apply(ShowCounter{3, 1, trump});
      return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage spades = shot(kSpades), clubs = shot(kClubs);
    const Rect c = PlaceControl(s, kCounterDesign);
    const QRect counter(c.left, c.top, c.width, c.height);
    const QRect symbol = Difference(spades, clubs, counter);
    ASSERT_FALSE(symbol.isEmpty()) << "size " << mode;
    EXPECT_GE(symbol.height(), RoundEven(28 * s.card)) << "size " << mode;
    EXPECT_GE(symbol.width(), RoundEven(24 * s.card)) << "size " << mode;
    // Spades and Clubs differ in much of the symbol, not in a few pixels.
    int differing = 0;
    for (int y = symbol.top(); y <= symbol.bottom(); ++y)
      for (int x = symbol.left(); x <= symbol.right(); ++x) differing += spades.pixel(x, y) != clubs.pixel(x, y);
    EXPECT_GE(differing, symbol.width() * symbol.height() / 5) << "size " << mode;
    // The deal number is drawn beside the symbol, to its left.
    const QImage untaken = shot(kNoSuit);
    EXPECT_LT(Difference(untaken, spades, counter).left(), symbol.left()) << "size " << mode;
  }
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

// Every status the table can show, with a long opponent's name.
std::vector<ShowTurn> EveryStatus() {
  std::vector<ShowTurn> out;
  for (Expect e : {Expect::Bid, Expect::NameTrump, Expect::Discard, Expect::Play, Expect::FollowSuit, Expect::Server})
    for (int owes : {1, 2}) out.push_back(ShowTurn{.expect = e, .owes = owes});
  for (Caption c : {Caption::ToBegin, Caption::Ok, Caption::ToBeginOfRound, Caption::NextRound, Caption::ToSumUp})
    for (int owes : {1, 2}) out.push_back(ShowTurn{.expect = Expect::Confirm, .owes = owes, .confirm = c});
  for (std::array<int, 3> points : {std::array<int, 3>{0, 3, 7}, {0, 7, 3}, {0, 0, 0}})
    out.push_back(ShowTurn{.expect = Expect::Over, .owes = 2, .points = points});
  return out;
}

// The status line fits its strip in every language and size, at a size
// that can be read, and lies clear of the cards, the buttons, the boards
// and the tournament's clocks and chat.
TEST(TableView, TheStatusLineFitsEveryLanguageAndSizeAndCoversNothing) {
  for (int mode = 1; mode <= 5; ++mode) {
    TableView view;
    const Scale s = SizeOf(view, mode);
    const QRect strip = view.StatusTextRect();
    auto q = [](const Rect& r) { return QRect(r.left, r.top, r.width, r.height); };
    std::vector<QRect> taken = {q(HandRect(s, 1, view.Cell())), q(HandRect(s, 2, view.Cell())),
                                q(ActionButtonRect(s, 7)), q(ActionButtonRect(s, 8)),
                                q(PlaceControl(s, kPackDesign)), q(PlaceControl(s, kTrickDesign)),
                                q(PlaceControl(s, kCounterDesign)),
                                // the chat pane with its input row, the move clocks
                                q(PlaceControl(s, {595, 365, 130, 125})), q(PlaceControl(s, {110, 410, 50, 40}))};
    for (int p = 1; p <= 2; ++p) {
      taken.push_back(q(PlaceControl(s, kScoreBoardDesign[static_cast<std::size_t>(p)])));
      taken.push_back(q(PlaceControl(s, kSpeechDesign[static_cast<std::size_t>(p)])));
    }
    for (const QRect& r : taken) EXPECT_FALSE(strip.intersects(r)) << "size " << mode;
    EXPECT_TRUE(QRect(0, 0, s.clientWidth, s.clientHeight).contains(strip)) << "size " << mode;

    view.Apply(ShowHand{2, Hand{}, true});
    view.Apply(ShowSpeech{1, SpeechText::Name, 'y', "Konstantinopolskaya "});
    for (int language = 0; language < kLanguageCount; ++language) {
      TableLook look;
      look.windowMode = mode;
      look.fullWidth = 1920;
      look.fullHeight = 1080;
      look.language = language;
      view.SetLook(look);
      for (const ShowTurn& turn : EveryStatus()) {
        view.Apply(turn);
        const QString text = view.StatusLine();
        ASSERT_FALSE(text.isEmpty());
        const QFontMetrics fm(view.StatusFont());
        EXPECT_LE(fm.horizontalAdvance(text), strip.width()) << mode << " " << text.toStdString();
        EXPECT_LE(fm.height(), strip.height()) << mode << " " << text.toStdString();
        EXPECT_GE(QFontInfo(view.StatusFont()).pixelSize(), RoundEven(10 * s.card))
            << mode << " " << text.toStdString();
      }
    }
  }
}

// A status line as the table shows it: "Waiting for Host..." and the like.
QString Status(GameTable& table) { return table.View()->StatusLine(); }

QString English(WordId id) { return Utf8(Word(id, kEnglish)); }

// Where the other copy leads (a LAN guest) or the relay deals (a tournament
// seat), the status line names the opponent whose turn it is, and who is
// to confirm.
TEST(GameTable, TheStatusLineNamesTheOpponentInLinkedGames) {
  GameTable table;
  table.resize(760, 500);
  table.GamePacing().factor = 0;
  GameSetup setup;
  setup.opponentName = "Host";
  setup.leads = false;
  setup.seats = DealSeats::LanGuest;
  table.StartGame(setup, std::make_unique<MessageSeat>());
  EXPECT_EQ(Status(table), "");  // no deal yet
  // The guest holds positions 1..5 and speaks first in deal 1.
  table.FromLeader(test::MakePack("AH KH 9H AS KS", "9C TC 9S TS QD", "JH"));
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(Status(table), "Waiting for Host...");
  table.FromSeatOne({MoveKind::Begin});
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(Status(table), English(WordId::StatusYourBid));
  QTest::mouseClick(table.Button8(), Qt::LeftButton);  // pass
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(Status(table), "Host is bidding");
  table.FromSeatOne({MoveKind::OrderUp});
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(Status(table), "Waiting for Host...");  // the host's "Ok"
  table.FromSeatOne({MoveKind::TakeUp});
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(Status(table), "Host is discarding");

  // At a tournament table the relay deals; seat 1 speaks first in deal 1,
  // so seat 2 presses "To Begin" and seat 1 waits for it.
  for (const auto& [seats, status] : {std::pair{DealSeats::TournamentSeat1, QString("Waiting for Host...")},
                                      std::pair{DealSeats::TournamentSeat2, QString("Press “To Begin”")}}) {
    setup.seats = seats;
    setup.leads = seats == DealSeats::TournamentSeat1;
    table.StartGame(setup, std::make_unique<MessageSeat>());
    table.FromLeader(test::MakePack("AH KH 9H AS KS", "9C TC 9S TS QD", "JH"));
    ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
    EXPECT_EQ(Status(table), status);
  }
}

}  // namespace
}  // namespace quarlo
