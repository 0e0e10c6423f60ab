// Pictures of the computer's level, the hint, the undo and the review for
// looking them over (not a test):
//   assist_shots OUTDIR [LANGUAGE]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

#include "table/game_table.h"
#include "tests/engine/fixture.h"
#include "windows/options/options_dialog.h"
#include "windows/review/review_window.h"

namespace {

using namespace quarlo;

// Polls `done` every 5 ms for up to 5 seconds and returns whether it held. It checks only after
// each wait, so events queued by the step before are handled first. Most callers here drop the
// result, so on a timeout the shots simply go on.
bool Until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 5000) {
    QTest::qWait(5);
    if (done()) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: assist_shots OUTDIR [LANGUAGE]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // The language comes from `atoi`, so a missing or non-numeric argument gives 0. The same number
  // feeds the settings, the look and every file name.
  const int language = argc > 2 ? std::atoi(argv[2]) : 0;
  // Each picture is saved as NAME-LANGUAGE.png in OUTDIR, for example "hint-card-1.png" for
  // language 1. `grab()` renders the widget itself rather than the screen.
  auto save = [&](QWidget& w, const char* name) { w.grab().save(out.filePath(QString("%1-%2.png").arg(name).arg(language))); };

  Settings settings;
  settings.languageIndex = static_cast<std::uint8_t>(language);
  settings.computerLevel = 2;
  {
    // The options dialog sits in its own scope, so it is gone before the table opens. Its
    // environment reports no files present and no graphics icon.
    OptionsEnvironment env;
    env.programDir = "/nonexistent";
    env.present = [](std::string_view) { return false; };
    env.graphicsIcon = [] { return false; };
    OptionsDialog options(settings, env);
    options.show();
    options.Tabs()->setCurrentIndex(OptionsDialog::kGeneral);
    // Waits 100 ms so layout and painting are done before the grab.
    QTest::qWait(100);
    save(options, "options");
  }

  GameTable table;
  TableLook look;
  look.windowMode = 2;
  look.language = language;
  table.SetLook(look);
  const Scale& s = table.View()->CurrentScale();
  table.resize(s.clientWidth, s.clientHeight);
  table.show();
  table.GamePacing().factor = 0;
  // A fixed pack, so every run deals the same cards and the pictures can be compared between
  // languages.
  table.SetPackSource([](Rng&) { return test::MakePack("9C TC QS TD 9D", "AH KH 9H AS KS", "JH"); });
  table.StartAgainstComputer(GameSetup{"Tester", "PC"}, Level::Expert);
  const Game& g = *table.CurrentGame();
  // Waits until the table is idle and seat one has nothing to act on, with `Until`'s 5-second
  // limit.
  auto settle = [&] { return Until([&] { return table.Idle() && g.SeatOneToAct() == SeatOneTurn::None; }); };
  settle();
  table.Button7()->click();  // To Begin
  settle();
  save(table, "level");
  table.Button7()->click();  // To Play
  settle();
  table.Button7()->click();  // Ok
  settle();
  table.Hint();
  Until([&] { return !table.View()->HintText().isEmpty(); });
  save(table, "hint-discard");
  // Clicks every card in row 2, places 1 to 6, that matches the hinted card. The later loop stops
  // at the first match.
  for (int place = 1; place <= 6; ++place)
    if (table.View()->ShownCard(2, place) == table.View()->HintCard())
      QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, place));
  settle();
  table.Button7()->click();  // To Begin of Round
  settle();
  table.Hint();
  Until([&] { return !table.View()->HintText().isEmpty(); });
  save(table, "hint-card");
  for (int place = 1; place <= 6; ++place)
    if (table.View()->ShownCard(2, place) == table.View()->HintCard()) {
      QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, place));
      break;
    }
  settle();
  save(table, "before-undo");
  // The card just played is taken back, with one picture before the undo and one after.
  table.Undo();
  settle();
  save(table, "after-undo");

  // Any trump request is answered with `kNoSuit` at once, so the play-out loop is never held by a
  // dialog.
  QObject::connect(&table, &GameTable::TrumpDialogRequested, [&table](Suit) { table.AnswerTrump(kNoSuit); });
  // Plays the deal out in at most 200 steps. Each step clicks the first allowed card in row 2 or
  // presses Button7 when it is enabled, until the phase is DealOver or GameOver.
  for (int steps = 0; steps < 200 && g.CurrentPhase() != Phase::DealOver && g.CurrentPhase() != Phase::GameOver; ++steps) {
    settle();
    if (table.View()->Turn().choice != HandChoice::None) {
      for (int place = 1; place <= 6; ++place)
        if (table.View()->Turn().allowed[static_cast<std::size_t>(place)]) {
          QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, place));
          break;
        }
    } else if (table.Button7()->isEnabled()) {
      table.Button7()->click();
    }
  }
  settle();
  QTest::qWait(50);
  save(table, "deal-end");
  std::optional<ReviewWindow> review;
  // The review window is built into an optional that outlives the slot. If the button emits
  // nothing, no review picture is written.
  QObject::connect(&table, &GameTable::ReviewRequested, [&](const Game& dealt, const std::vector<DealStep>& steps) {
    review.emplace(dealt, steps, settings);
    review->show();
  });
  table.ReviewButton()->click();
  if (review) {
    Until([&] { return review->Ready(); });
    QTest::qWait(50);
    save(*review, "review");
  }
  return 0;
}
