// The main window on the offscreen platform with a scratch program folder,
// and a plain player that clicks through a game: passes in bidding, throws
// its first card, plays the first card the table allows, confirms each step.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>

#include "app/main_window.h"
#include "tests/app/program_dir.h"
#include "tests/engine/fixture.h"
#include "tests/wait_until.h"
#include "table/trump_dialog.h"

namespace quarlo {

namespace fs = std::filesystem;

using test::C;

// Deal 1 gives hand1 to the computer and hand2 to the player.
inline Pack MakePack(std::initializer_list<const char*> hand1, std::initializer_list<const char*> hand2, const char* turned) {
  auto join = [](std::initializer_list<const char*> cards) {
    std::string out;
    for (const char* c : cards) out += std::string(c) + " ";
    return out;
  };
  return test::MakePack(join(hand1), join(hand2), turned);
}

class MainWindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test::MakeProgramDir("quarlo-app-");
    BeforeStartUp();
    window = std::make_unique<MainWindow>(dir);
    window->confirm = [](const QString&) { return true; };
    window->welcome = [](const WelcomeInput& in) {
      return std::optional<WelcomeResult>(WelcomeResult{in.seat, "Tester              ", "     "});
    };
    window->show();
    ASSERT_TRUE(window->StartUp());
    window->Table()->GamePacing().factor = 0;  // no pauses, no flights
  }
  // Files the program folder needs before the window starts.
  virtual void BeforeStartUp() {}
  void TearDown() override {
    window.reset();
    fs::remove_all(dir);
  }

  GameTable& Table() { return *window->Table(); }
  const Game& G() { return *Table().CurrentGame(); }

  // Lets timers and the timeline run until the table waits for the player.
  void Settle() {
    for (int i = 0; i < 400; ++i) {
      QTest::qWait(2);
      if (!Table().CurrentGame() || !G().Running()) return;
      if (Table().Idle() && G().SeatOneToAct() == SeatOneTurn::None) return;
    }
  }
  void ClickCard(int place) {
    QTest::mouseClick(Table().View(), Qt::LeftButton, {}, Table().View()->CardPoint(2, place));
    Settle();
  }
  void ClickCardNoWait(int place) {
    QTest::mouseClick(Table().View(), Qt::LeftButton, {}, Table().View()->CardPoint(2, place));
  }
  int Place(const char* card) {
    for (int i = 1; i <= 6; ++i)
      if (G().Deal().hands[2].cards[static_cast<std::size_t>(i)] == C(card)) return i;
    return 0;
  }
  TrumpDialog* OpenDialog() { return window->findChild<TrumpDialog*>(); }

  // One move of a plain player: passes in bidding, throws its first card,
  // plays the first card the table marks as playable, confirms every step.
  void Act() {
    if (TrumpDialog* dialog = OpenDialog(); dialog && dialog->isVisible()) {
      QTest::mouseClick(dialog->PassButton(), Qt::LeftButton);
      return;
    }
    const Phase ph = G().CurrentPhase();
    if (!G().State().dealBegun || ph == Phase::PickUp || ph == Phase::TrumpFixed || ph == Phase::TrickDone ||
        ph == Phase::DealOver) {
      QTest::mouseClick(Table().Button7(), Qt::LeftButton);
    } else if (ph == Phase::Bid1Player2) {
      QTest::mouseClick(Table().Button8(), Qt::LeftButton);
    } else if (ph == Phase::Discard) {
      ClickCard(1);
    } else if (ph == Phase::Play2) {
      const ShowTurn& turn = Table().View()->Turn();
      EXPECT_EQ(turn.choice, HandChoice::Play);
      for (int i = 1; i <= Table().View()->ShownCount(2); ++i)
        if (turn.allowed[static_cast<std::size_t>(i)]) {
          ClickCard(i);
          break;
        }
    } else if (ph == Phase::GameOver) {
      if (!G().State().summed) {
        EXPECT_FALSE(Table().Button8()->isEnabled());
        QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // To sum up of game
        Settle();
        EXPECT_TRUE(Table().Button8()->isEnabled());
      } else {
        QTest::mouseClick(Table().Button8(), Qt::LeftButton);  // Exit to menu
      }
    }
  }

  fs::path dir;
  std::unique_ptr<MainWindow> window;
};

}  // namespace quarlo
