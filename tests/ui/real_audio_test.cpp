// Sound that really comes out: our Audio playing into a null sink of the
// test's own PulseAudio (tests/table/pulse_sink.h).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

#include <QTest>

#include <cmath>

#include "audio/audio.h"
#include "engine/cards.h"
#include "engine/cues.h"
#include "resources/languages.h"
#include "table/game_table.h"
#include "ui/sound_board.h"
#include "tests/ui/pulse_sink.h"
#include "tests/engine/fixture.h"

namespace quarlo {
namespace {

using testing::PulseSink;

constexpr CardCode kNineOfHearts{kNine, kHearts};

namespace fs = std::filesystem;

TEST(RealAudio, ACueAndASpokenCardComeOutOfTheSink) {
  PulseSink sink;
  if (!sink.Error().isEmpty()) GTEST_SKIP() << sink.Error().toStdString();

  const std::unique_ptr<audio::Audio> out = audio::CreateSystemAudio();
  ASSERT_TRUE(out->HasDevice()) << "Qt sees no output on the test's PulseAudio";
  QTemporaryDir program;
  ASSERT_TRUE(QFile::copy(QUARLO_PACKS_DIR "/QovCVoice3.dll", program.filePath("QovCVoice3.dll")));
  SoundBoard sounds(out.get(), program.path().toStdString(), program.path().toStdString());

  sink.StartRecording();
  EXPECT_LT(sink.PeakOver(300), 0.01) << "the sink is not silent before anything plays";

  sounds.PlayCue("WDing_1");
  EXPECT_GT(sink.PeakOver(800), 0.1) << "the cue did not sound";
  EXPECT_LT(sink.PeakOver(500), 0.01) << "the cue did not end";

  ASSERT_TRUE(sounds.SayCard(kNineOfHearts, kEnglish));
  EXPECT_GT(sink.PeakOver(1500), 0.05) << "the card's name did not sound";
}

// A pure tone with soft edges, as a cue recording. Silence pads it to a
// tenth of a second: a stream shorter than the sink's start-up buffer may
// never start.
std::shared_ptr<const audio::PcmSound> ToneSound(double hz, int ms) {
  audio::PcmSound sound;
  const int n = 44100 * ms / 1000, edge = 44100 * 3 / 1000;
  sound.samples.fill(0, 2 * std::max(n, 4410));
  for (int i = 0; i < n; ++i) {
    const double env = std::min({1.0, double(i) / edge, double(n - 1 - i) / edge});
    qToLittleEndian<qint16>(static_cast<qint16>(16000 * env * std::sin(2 * M_PI * hz * i / 44100)),
                            sound.samples.data() + 2 * i);
  }
  return std::make_shared<const audio::PcmSound>(std::move(sound));
}

// The power of one frequency in a stretch of samples (Goertzel).
double PowerAt(const qint16* s, int n, double hz) {
  const double k = 2 * std::cos(2 * M_PI * hz / 44100);
  double a = 0, b = 0;
  for (int i = 0; i < n; ++i) {
    const double c = s[i] + k * a - b;
    b = a;
    a = c;
  }
  return a * a + b * b - k * a * b;
}

// The cues in a recording, in order: each sounding stretch is named by the
// strongest of the cue pitches; a silent gap or a change of pitch starts the
// next cue. Stretches of a single window are clicks between two cues.
std::vector<std::string> HeardCues(const std::vector<qint16>& s, const std::vector<double>& pitch) {
  constexpr int kWindow = 220, kHop = 110;
  std::vector<int> labels;
  for (std::size_t at = 0; at + kWindow <= s.size(); at += kHop) {
    double energy = 0;
    for (int i = 0; i < kWindow; ++i) energy += double(s[at + i]) * s[at + i];
    if (std::sqrt(energy / kWindow) < 1500) {
      labels.push_back(-1);
      continue;
    }
    int best = 0;
    double bestPower = -1;
    for (std::size_t c = 0; c < pitch.size(); ++c)
      if (const double p = PowerAt(&s[at], kWindow, pitch[c]); p > bestPower) {
        bestPower = p;
        best = static_cast<int>(c);
      }
    labels.push_back(best);
  }
  std::vector<std::string> heard;
  const auto cues = AllCues();
  for (std::size_t i = 0; i < labels.size();) {
    std::size_t j = i;
    while (j < labels.size() && labels[j] == labels[i]) ++j;
    if (labels[i] >= 0 && j - i >= 2) heard.emplace_back(cues[static_cast<std::size_t>(labels[i])].name);
    i = j;
  }
  return heard;
}

TEST(RealAudio, AWholeGameSoundsItsCuesInTheOrderTheTableAsksForThem) {
  PulseSink sink;
  if (!sink.Error().isEmpty()) GTEST_SKIP() << sink.Error().toStdString();
  const std::unique_ptr<audio::Audio> out = audio::CreateSystemAudio();
  ASSERT_TRUE(out->HasDevice()) << "Qt sees no output on the test's PulseAudio";
  QTemporaryDir program;
  SoundBoard sounds(out.get(), program.path().toStdString(), program.path().toStdString());

  // The game runs at a fifth of its pace, which still leaves the sound
  // system the time to start each cue; every cue sounds as a short tone of
  // its own pitch that ends within the time the table gives it.
  constexpr double kPace = 0.2;
  GameTable table;
  table.resize(760, 500);
  table.GamePacing().factor = kPace;
  table.GamePacing().flyCards = false;
  std::vector<double> pitch;
  for (const CueInfo& cue : AllCues()) {
    pitch.push_back(600 + 400 * static_cast<double>(pitch.size()));
    const int ms = cue.waits ? std::max(12, static_cast<int>(cue.lengthMs * kPace * 0.5)) : 40;
    sounds.ReplaceCue(QString::fromLatin1(cue.name.data(), static_cast<qsizetype>(cue.name.size())),
                      ToneSound(pitch.back(), ms));
  }
  // The player here holds the top five trumps every deal and orders up:
  // four marches of two points end the game.
  table.SetPackSource([](Rng&) { return test::MakePack("9C TC 9S TS QD", "JH JD AH KH QH", "9H"); });

  std::vector<std::string> asked;
  QElapsedTimer sinceFreeCue;
  sinceFreeCue.start();
  QObject::connect(&table, &GameTable::CueRequested, [&](const QString& name, bool waits) {
    asked.push_back(name.toStdString());
    if (!waits) sinceFreeCue.restart();
    sounds.PlayCue(name);
  });
  QObject::connect(&table, &GameTable::TrumpDialogRequested, [&](Suit) { table.AnswerTrump(kHearts); });
  bool over = false;
  QObject::connect(&table, &GameTable::ReturnToMenuRequested, [&](int) { over = true; });

  sink.StartRecording();
  sink.Take();
  table.StartGame(GameSetup{});
  QElapsedTimer clock;
  clock.start();
  while (!over && clock.elapsed() < 20000) {
    QTest::qWait(5);
    // A cue that does not hold the table still gets the time to be heard.
    if (!table.Idle() || sinceFreeCue.elapsed() < 100) continue;
    const ShowTurn& turn = table.View()->Turn();
    if (turn.player == 2 && turn.choice != HandChoice::None) {
      for (int place = 1; place <= table.View()->ShownCount(2); ++place)
        if (turn.allowed[static_cast<std::size_t>(place)]) {
          table.View()->SetFocusPlace(place);
          QTest::keyClick(table.View(), Qt::Key_Return);
          break;
        }
    } else if (table.Button7()->isEnabled()) {
      table.Button7()->click();
    } else if (table.Button8()->isEnabled()) {
      table.Button8()->click();
    }
  }
  ASSERT_TRUE(over) << "the game did not end";
  QTest::qWait(300);
  const std::vector<std::string> heard = HeardCues(sink.Take(), pitch);

  ASSERT_GE(std::count(asked.begin(), asked.end(), "WTasoKo"), 4) << "not a whole game";
  ASSERT_EQ(asked.back(), "WKoGood");
  // Back-to-back cards may run together, so a run of one cue counts once.
  // On a loaded machine the sound system may take longer to start a cue than
  // this fast table gives a card, so a card's run may go unheard; the
  // longer cues may not, and nothing may come out of order or unasked.
  auto runs = [](std::vector<std::string> cues) {
    cues.erase(std::unique(cues.begin(), cues.end()), cues.end());
    return cues;
  };
  const std::vector<std::string> heardRuns = runs(heard), askedRuns = runs(asked);
  std::size_t next = 0;
  for (const std::string& cue : heardRuns) {
    while (next < askedRuns.size() && askedRuns[next] != cue) {
      EXPECT_EQ(askedRuns[next], "WHodsDo") << "unheard at " << next;
      ++next;
    }
    ASSERT_LT(next, askedRuns.size()) << cue << " heard out of order or never asked for";
    ++next;
  }
  EXPECT_EQ(next, askedRuns.size()) << "the game's last cues were not heard";
  EXPECT_GE(heardRuns.size() * 10, askedRuns.size() * 8);
}

}  // namespace
}  // namespace quarlo
