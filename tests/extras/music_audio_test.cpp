// The music player playing the local server's playlist, heard on a null sink
// of the test's own PulseAudio. The tracks are the ones make cuts from our
// song (build/musik); without them, or without PulseAudio, the test skips.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "audio/audio.h"
#include "extras/radio/music_player.h"
#include "online/qt_web_transport.h"
#include "tests/server/server_fixture.h"
#include "tests/ui/pulse_sink.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

TEST(MusicPlayerSound, ThePlaylistOfTheLocalServerComesOutOfTheSink) {
  // The playlist page marks that the tracks were made; without it there is nothing to play.
  if (!fs::exists(QUARLO_MUSIK_DIR "/_playlist.html")) GTEST_SKIP() << "no tracks were made (no sound font)";
  testing::PulseSink sink;
  if (!sink.Error().isEmpty()) GTEST_SKIP() << sink.Error().toStdString();
  // Static because QCoreApplication requires argc and argv to stay valid for its whole lifetime.
  static int argc = 1;
  static char name[] = "music_audio_test";
  static char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);

  server::testing::TestServer server;
  server.Start();
  // The tracks go under data/musik of the server folder, which the player then reaches at the
  // /musik/ address.
  fs::create_directories(server.dir() / "data" / "musik");
  for (const auto& entry : fs::directory_iterator(QUARLO_MUSIK_DIR))
    fs::copy_file(entry.path(), server.dir() / "data" / "musik" / entry.path().filename(),
                  fs::copy_options::overwrite_existing);

  const std::unique_ptr<audio::Audio> out = audio::CreateSystemAudio();
  ASSERT_TRUE(out->HasDevice()) << "Qt sees no output on the test's PulseAudio";
  QtWebTransport transport;
  MusicPlayer player(out.get());
  // A fixed seed makes the run repeatable.
  player.Seed(7);
  player.Build(transport, "http://127.0.0.1:" + std::to_string(server.port()) + "/musik/");
  QElapsedTimer clock;
  clock.start();
  while (!player.Created() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(player.Created());
  EXPECT_EQ(player.Tracks().size(), 5u);
  EXPECT_FALSE(player.Playing()) << "the player starts stopped";
  EXPECT_TRUE(player.Hint().startsWith("Quarlo Trio  :  ")) << player.Hint().toStdString();

  sink.StartRecording();
  // Baseline: the sink must be silent before anything plays, or the later checks prove nothing.
  EXPECT_LT(sink.PeakOver(300), 0.01) << "the sink is not silent before anything plays";
  player.PlayPause();
  EXPECT_TRUE(sink.Hears(0.05, 3000)) << "the track did not sound";
  player.PlayPause();
  // The first window after pausing is thrown away, so sound still buffered at the moment of the
  // pause does not count against the silence check.
  sink.PeakOver(300);
  EXPECT_LT(sink.PeakOver(500), 0.01) << "pause did not silence the track";
  player.Next();
  // Next starts playing even though the player was paused.
  EXPECT_TRUE(player.Playing());
  EXPECT_TRUE(sink.Hears(0.05, 3000)) << "the next track did not sound";
}

}  // namespace
}  // namespace quarlo
