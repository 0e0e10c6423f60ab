// Sound that really comes out: our Audio playing into a null sink of the
// test's own PulseAudio (tests/table/pulse_sink.h).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

#include "audio/audio.h"
#include "engine/cards.h"
#include "resources/languages.h"
#include "table/sound_board.h"
#include "tests/table/pulse_sink.h"

namespace quarlo {
namespace {

using testing::PulseSink;

// The card whose spoken name the test plays.
constexpr CardCode kNineOfHearts{kNine, kHearts};

namespace fs = std::filesystem;

TEST(RealAudio, ACueAndASpokenCardComeOutOfTheSink) {
  PulseSink sink;
  // With no PulseAudio sink to record from, the test is skipped, not failed.
  if (!sink.Error().isEmpty()) GTEST_SKIP() << sink.Error().toStdString();

  const std::unique_ptr<audio::Audio> out = audio::CreateSystemAudio();
  ASSERT_TRUE(out->HasDevice()) << "Qt sees no output on the test's PulseAudio";
  QTemporaryDir program;
  // QUARLO_PACKS_DIR is joined to the file name as a string literal. The voice library is copied
  // into a temporary program folder.
  ASSERT_TRUE(QFile::copy(QUARLO_PACKS_DIR "/QovCVoice3.dll", program.filePath("QovCVoice3.dll")));
  SoundBoard sounds(out.get(), program.path().toStdString(), program.path().toStdString());

  sink.StartRecording();
  // A silent baseline shows that the peaks measured later come from playback.
  EXPECT_LT(sink.PeakOver(300), 0.01) << "the sink is not silent before anything plays";

  sounds.PlayCue("WDing_1");
  EXPECT_GT(sink.PeakOver(800), 0.1) << "the cue did not sound";
  // The PeakOver windows run one after another: 800 ms with sound, then 500 ms of quiet, show that
  // the cue both played and stopped.
  EXPECT_LT(sink.PeakOver(500), 0.01) << "the cue did not end";

  ASSERT_TRUE(sounds.SayCard(kNineOfHearts, kEnglish));
  EXPECT_GT(sink.PeakOver(1500), 0.05) << "the card's name did not sound";
}

}  // namespace
}  // namespace quarlo
