// What the table says and shows beyond the cards, through the real main
// window: a right click names a card instead of opening the popup menu, and
// the status line under the hand tells what the game waits for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <optional>
#include <set>

#include "tests/app/main_window_fixture.h"
#include "tests/ui/pulse_sink.h"

namespace quarlo {
namespace {

// What a right click did: the card it named (kNoCard for none) and whether
// the popup menu opened.
struct RightClickResult {
  CardCode said = kNoCard;
  bool menu = false;
  bool operator==(const RightClickResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RightClickResult& r) {
  return out << (r.said.Empty() ? std::string("nothing said") : "said " + CardText(r.said))
             << (r.menu ? ", menu" : ", no menu");
}

RightClickResult Said(CardCode card) { return {card, false}; }
RightClickResult Said(const char* card) { return Said(C(card)); }
const RightClickResult kMenu{kNoCard, true};
const RightClickResult kNothing{kNoCard, false};

class TableCues : public MainWindowGame {
 protected:
  // The first deal: the computer speaks first and passes, the player deals.
  // The second: the player speaks first; both pass, the player names
  // Diamonds in the second round.
  void StartWithPacks() {
    packs = {MakePack({"9C", "TC", "QS", "TD", "9D"}, {"AH", "KH", "9H", "AS", "KS"}, "JH"),
             MakePack({"9C", "TC", "9S", "TS", "QC"}, {"AD", "KD", "JD", "JH", "AS"}, "9H")};
    Table().SetPackSource([this](Rng& rng) {
      if (packs.empty()) return Shuffle(rng);
      Pack p = packs.front();
      packs.pop_front();
      return p;
    });
    window->LeaveIntro();
    QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
    ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
    Settle();
  }

  // A right click as the platform delivers it: the pointer comes to rest,
  // the button goes down with the context-menu event, then comes up.
  RightClickResult RightClick(QPoint pos) {
    TableView* view = Table().View();
    std::vector<CardCode> said;
    const QMetaObject::Connection listening =
        QObject::connect(&Table(), &GameTable::SayCardRequested, [&said](CardCode c) { said.push_back(c); });
    QTest::mouseMove(view, pos);
    QTest::mousePress(view, Qt::RightButton, {}, pos);
    if (!QApplication::activePopupWidget()) {
      QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pos, view->mapToGlobal(pos));
      QApplication::sendEvent(view, &menuEvent);
    }
    RightClickResult result;
    result.menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
    QTest::mouseRelease(view, Qt::RightButton, {}, pos);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QObject::disconnect(listening);
    if (said.size() == 1) result.said = said[0];
    EXPECT_LE(said.size(), 1u);
    return result;
  }

  // Points on each card area of the table.
  QPoint Own(int place) { return Table().View()->CardPoint(2, place); }
  QPoint Opponent(int place) { return Table().View()->CardPoint(1, place); }
  QPoint Turned() {
    const Scale& s = Table().View()->CurrentScale();
    const Rect pack = PlaceControl(s, kPackDesign);
    const CardCell& cell = Table().View()->Cell();
    return {pack.left + RoundEven(12 * s.card) + cell.width / 2, pack.top + RoundEven(70 * s.card) + cell.height - 8};
  }
  QPoint TrickCard(int player) {
    const CardCell& cell = Table().View()->Cell();
    return Table().View()->SpotPosition(Spot::Trick, player, 0) + QPoint(cell.width / 2, cell.height / 2);
  }
  QPoint TrickMiddle() {
    const Rect r = PlaceControl(Table().View()->CurrentScale(), kTrickDesign);
    return {r.left + r.width / 2, r.top + r.height / 2};
  }
  QPoint Elsewhere() { return {5, 5}; }
  CardCode OwnCard(int place) { return Table().View()->ShownCard(2, place); }

  void Press(ThemedButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  std::deque<Pack> packs;
};

// Over the own hand a card is named at any time of a game; over the other
// card areas only while a card lies face up there, and otherwise the click
// does nothing there. Only elsewhere does the popup menu open.
TEST_F(TableCues, ARightClickNamesTheCardsThatCanBeNamedAndOnlyElsewhereOpensTheMenu) {
  StartWithPacks();
  auto check = [this](const char* moment, std::vector<std::pair<QPoint, RightClickResult>> cases) {
    for (const auto& [where, expected] : cases)
      EXPECT_EQ(RightClick(where), expected) << moment << " at " << where.x() << "," << where.y();
  };
  ASSERT_FALSE(G().State().dealBegun);
  check("before To Begin", {{Own(1), Said(OwnCard(1))}, {Turned(), Said("JH")},
                            {Opponent(1), kNothing}, {TrickMiddle(), kNothing}, {Elsewhere(), kMenu}});

  Press(Table().Button7());  // To Begin: the computer passes
  ASSERT_EQ(G().CurrentPhase(), Phase::Bid1Player2);
  check("first round", {{Own(5), Said(OwnCard(5))}, {Turned(), Said("JH")}, {Opponent(2), kNothing}});

  Press(Table().Button7());  // To Play
  ASSERT_EQ(G().CurrentPhase(), Phase::PickUp);
  check("before the pick-up", {{Turned(), Said("JH")}, {Own(2), Said(OwnCard(2))}});

  Press(Table().Button7());  // Ok: the player takes the jack
  ASSERT_EQ(G().CurrentPhase(), Phase::Discard);
  check("discarding", {{Own(6), Said(OwnCard(6))}, {Turned(), kNothing}});
  // The right button names the card; it does not throw it away.
  EXPECT_EQ(G().CurrentPhase(), Phase::Discard);

  ClickCard(Place("9H"));
  Press(Table().Button7());  // To Begin of Round: the computer leads the queen of Spades
  ASSERT_EQ(G().CurrentPhase(), Phase::Play2);
  check("the computer led", {{TrickCard(1), Said("QS")}, {Own(1), Said(OwnCard(1))},
                             {Opponent(1), kNothing}, {Turned(), kNothing}, {TrickCard(2), kNothing}});
  Table().View()->SetFocusPlace(Place("KS"));
  QTest::keyClick(Table().View(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(G().CurrentPhase(), Phase::TrickDone);
  check("the trick is complete", {{TrickCard(1), Said("QS")}, {TrickCard(2), Said("KS")}});

  // The rest of the deal; at its end both hands lie face up as play began.
  for (int steps = 0; steps < 50 && G().CurrentPhase() != Phase::DealOver; ++steps) {
    Act();
    Settle();
  }
  ASSERT_EQ(G().CurrentPhase(), Phase::DealOver);
  ASSERT_TRUE(window->CurrentSettings().showCardsAtEnd);
  check("the deal is over", {{Opponent(1), Said(Table().View()->ShownCard(1, 1))},
                             {Own(3), Said(OwnCard(3))}, {Turned(), kNothing}, {Elsewhere(), kMenu}});

  // Deal 2: the turned nine of Hearts stays face up on the pack through a
  // deal whose trump was named in the second round.
  Press(Table().Button7());  // Next Round
  Press(Table().Button7());  // To Begin
  ASSERT_EQ(G().CurrentPhase(), Phase::Bid1Player2);
  Press(Table().Button8());  // pass; the computer passes too
  TrumpDialog* dialog = OpenDialog();
  ASSERT_TRUE(dialog && dialog->isVisible());
  QTest::mouseClick(dialog->SuitButton(kDiamonds), Qt::LeftButton);
  Settle();
  Press(Table().Button7());  // To Begin of Round: the player leads
  ASSERT_EQ(G().CurrentPhase(), Phase::Play2);
  check("a named trump", {{Turned(), Said("9H")}, {TrickMiddle(), kNothing}});
}

// The status line over a whole game against the computer: what it waits
// for, step by step, and how the game ended beside the summed result.
TEST_F(TableCues, TheStatusLineFollowsTheGame) {
  StartWithPacks();
  auto status = [this] { return Table().View()->StatusLine().toStdString(); };
  EXPECT_EQ(status(), "Press “To Begin”");
  Press(Table().Button7());
  EXPECT_EQ(status(), "Your turn: take the turned suit or pass");
  Press(Table().Button7());
  EXPECT_EQ(status(), "Press “Ok”");
  Press(Table().Button7());
  EXPECT_EQ(status(), "Discard a card");
  ClickCard(Place("9H"));
  EXPECT_EQ(status(), "Press “To Begin of Round”");
  Press(Table().Button7());
  EXPECT_EQ(status(), "Follow suit");  // the queen of Spades was led, the player holds Spades
  ClickCard(Place("KS"));
  EXPECT_EQ(status(), "Press “Ok”");

  // While the timeline plays, the line keeps what the table shows: the
  // computer's turn shows only once its card has been drawn.
  Table().GamePacing().factor = 1;
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // Ok: the trick goes to its winner
  ASSERT_FALSE(Table().Idle());
  EXPECT_EQ(G().CurrentPhase(), Phase::Play2);
  EXPECT_EQ(status(), "Press “Ok”");
  ASSERT_TRUE(WaitUntil([this] { return Table().Idle(); }, 5000));
  Table().GamePacing().factor = 0;
  EXPECT_EQ(status(), "Your turn: play a card");  // the king took the trick

  std::set<std::string> during;
  for (int steps = 0; steps < 3000 && G().Running() && !G().State().summed; ++steps) {
    during.insert(status());
    Act();
    Settle();
  }
  EXPECT_TRUE(during.count("Your turn: play a card"));
  EXPECT_TRUE(during.count("Press “Next Round”"));
  EXPECT_TRUE(during.count("Press “To sum up of game”"));
  ASSERT_TRUE(G().State().summed);
  const ShowScores& shown = Table().View()->Scores();
  const std::string result = status();
  if (shown.scores[2] > 0)
    EXPECT_EQ(result.rfind("You won 7:", 0), 0u) << result;
  else
    EXPECT_EQ(result.rfind("You lost ", 0), 0u) << result;
  // The points behind the result: ten times their difference.
  const std::size_t colon = result.rfind(':');
  const int here = std::stoi(result.substr(result.rfind(' ', colon) + 1));
  const int there = std::stoi(result.substr(colon + 1));
  EXPECT_EQ(shown.scores[2], 10 * (here - there)) << result;
}

// The name really sounds: the voice pack beside the game, a right click on
// the own hand before "To Begin", and the test's own sound server hears it.
// Every window of these tests plays into a sound server of the test's own,
// started before the first window asks for sound (see main).
testing::PulseSink* sink = nullptr;

class TableCuesHeard : public TableCues {
 protected:
  void BeforeStartUp() override {
    fs::copy_file(fs::path(QUARLO_PACKS_DIR) / "QovCVoice3.dll", dir / "QovCVoice3.dll");
  }
};

TEST_F(TableCuesHeard, TheNameOfTheClickedCardIsHeard) {
  if (!sink) GTEST_SKIP() << "no sound server of the test's own";
  if (!sink->Error().isEmpty()) GTEST_SKIP() << sink->Error().toStdString();
  StartWithPacks();
  sink->StartRecording();
  // A fresh sound server may start its first stream late: a cue is heard
  // and has died away before the clicks.
  window->Sounds()->PlayCue("WDing_1");
  ASSERT_TRUE(sink->Hears(0.05, 3000)) << "the sound server plays nothing";
  ASSERT_TRUE(WaitUntil([this] { return sink->PeakOver(300) < 0.01; }, 8000));
  EXPECT_EQ(RightClick(Elsewhere()), kMenu);
  EXPECT_LT(sink->PeakOver(800), 0.01) << "a click that names nothing sounded";
  EXPECT_EQ(RightClick(Own(1)), Said(OwnCard(1)));
  EXPECT_TRUE(sink->Hears(0.05, 2000)) << "the card's name did not sound";
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  // No display needed, also when CTest lists the tests.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests plays nothing.
  std::optional<quarlo::testing::PulseSink> sink;
  if (!::testing::GTEST_FLAG(list_tests)) quarlo::sink = &sink.emplace();
  return RUN_ALL_TESTS();
}
