// Pictures of the game table for looking it over (not a test):
//   table_shots OUTDIR [LANGUAGE]
// plays the first deal of a fixed game against the computer at each of the
// five window sizes (full screen as on a 1920 x 1080 screen) and writes the
// table at its main moments as PNG files into OUTDIR.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

#include "table/game_table.h"
#include "tests/engine/fixture.h"

namespace {

using namespace quarlo;

void Settle(GameTable& table) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 3000) {
    QTest::qWait(5);
    if (table.Idle() && table.CurrentGame()->SeatOneToAct() == SeatOneTurn::None) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: table_shots OUTDIR [LANGUAGE]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const int language = argc > 2 ? std::atoi(argv[2]) : 0;
  for (int mode = 1; mode <= 5; ++mode) {
    GameTable table;
    TableLook look;
    look.windowMode = mode;
    look.fullWidth = 1920;
    look.fullHeight = 1080;
    look.language = language;
    table.SetLook(look);
    const Scale& s = table.View()->CurrentScale();
    table.resize(s.clientWidth, s.clientHeight);
    table.show();
    table.GamePacing().factor = 0;
    table.SetPackSource([](Rng&) { return test::MakePack("9C TC QS TD 9D", "AH KH 9H AS KS", "JH"); });
    table.StartGame(GameSetup{"Tester", "PC"});
    Settle(table);
    int shot = 0;
    auto save = [&](const char* moment) {
      const QString name = QString("table-%1-%2-%3.png").arg(mode).arg(++shot).arg(moment);
      table.grab().save(out.filePath(name));
    };
    save("begin");
    table.Button7()->click();  // To Begin: the computer passes
    Settle(table);
    save("bid");
    table.Button7()->click();  // To Play
    Settle(table);
    table.Button7()->click();  // Ok: the player takes the jack
    Settle(table);
    save("discard");
    for (int place = 1; place <= 6; ++place)
      if (table.View()->ShownCard(2, place) == test::C("9H")) {
        QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, place));
        break;
      }
    Settle(table);
    table.Button7()->click();  // To Begin of Round: the computer leads
    Settle(table);
    save("follow");
    // The rest of the game: the first card allowed, every button, passes
    // in the suit dialog; the last picture shows the summed result.
    QObject::connect(&table, &GameTable::TrumpDialogRequested, [&table](Suit) { table.AnswerTrump(kNoSuit); });
    for (int steps = 0; steps < 2000 && !table.CurrentGame()->State().summed; ++steps) {
      Settle(table);
      const ShowTurn& turn = table.View()->Turn();
      if (turn.choice != HandChoice::None) {
        for (int place = 1; place <= table.View()->ShownCount(2); ++place)
          if (turn.allowed[static_cast<std::size_t>(place)]) {
            QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, place));
            break;
          }
      } else if (table.Button7()->isEnabled()) {
        table.Button7()->click();
      }
    }
    Settle(table);
    save("end");
  }
  return 0;
}
