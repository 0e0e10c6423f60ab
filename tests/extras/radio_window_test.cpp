// The radio window on the radio pack make builds, with an Audio that records
// what it is asked to play.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <fstream>

#include "extras/radio/radio_player.h"
#include "online/web_request.h"
#include "windows/chat_radio/radio_window.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// Records what the radio asks of the audio device instead of playing it.
class PlayedAudio final : public audio::Audio {
 public:
  bool HasDevice() const override { return true; }
  void PlayCue(std::shared_ptr<const audio::PcmSound>) override {}
  void StopCue() override {}
  bool CuePlaying() const override { return false; }
  void PlaySong(std::shared_ptr<const audio::PcmSound>) override {}
  void StopSong() override {}
  bool SongPlaying() const override { return false; }
  StreamId CreateStream(const QUrl& url) override {
    // Ids start at 1, because last is incremented before use.
    urls[++last] = url.toString().toStdString();
    return last;
  }
  void PlayStream(StreamId id) override { playing = urls[id]; }
  // Stopping a stream clears playing only if that stream is the one playing.
  void StopStream(StreamId id) override {
    if (playing == urls[id]) playing.clear();
  }
  void SetStreamVolume(StreamId, double v) override { volume = v; }
  qint64 StreamPosition(StreamId) const override { return 0; }
  qint64 StreamLength(StreamId) const override { return 0; }
  void FreeStream(StreamId) override {}

  std::map<StreamId, std::string> urls;
  std::string playing;
  double volume = -1;
  StreamId last = 0;
};

// Never asked: these radios read their list from disk.
class NoTransport final : public WebTransport {
 public:
  // Any request fails the test, since these radios must read their list from disk.
  void Send(HttpRequest, WebCallback) override { ADD_FAILURE() << "no download expected"; }
};

class RadioWindowTest : public ::testing::Test {
 protected:
  // The list holds two USA stations and one Russian one. The saved state is on, at volume 100,
  // with kakStations 12, and names a station no longer in the list.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    shared = fs::path(dir.path().toStdString());
    program = shared / "Quarlo";
    fs::create_directories(program);
    std::ofstream(shared / "QovRadio.rad", std::ios::binary)
        << "# two American stations, one without a logo\r\n"
           "USA#AAAAAAA#First#USA#http://radio.test/first#RRADIO_LOGO_GROOVESALAD#\r\n"
           "USA#BBBBBBB#Second#USA#http://radio.test/second##\r\n"
           "RUS#CCCCCCC#Third#Russian Federation#http://radio.test/third##\r\n";
    // The state of an earlier run: on, a station the list no longer has.
    std::ofstream(shared / "QovRadio.ini", std::ios::binary)
        << "Gone FM\r\nhttp://radio.test/gone\r\nUSA\r\nRRADIO_LOGO_GONE\r\n1\r\n100\r\n12\r\n";
  }
  void Load(RadioPlayer& radio) {
    NoTransport none;
    // false means the list is taken from the shared folder, so the transport is never used.
    radio.Load(false, none, "");
  }

  QTemporaryDir dir;
  fs::path shared, program;
  PlayedAudio audio;
  Settings settings;
};

TEST_F(RadioWindowTest, WithoutThePackTheRadioCannotBeUsedAndKeepsItsFile) {
  RadioPlayer radio(&audio, program);
  Load(radio);
  // Without QovRadio02.dll the radio can neither be used nor be on.
  EXPECT_FALSE(radio.State().canUse);
  EXPECT_FALSE(radio.State().enabled);
  EXPECT_TRUE(radio.Save());
  std::ifstream in(shared / "QovRadio.ini");
  std::string first;
  std::getline(in, first);
  // The file is binary with CRLF line ends, so getline keeps the \r.
  EXPECT_EQ(first, "Gone FM\r") << "the stored station survives a run without the pack";
}

TEST_F(RadioWindowTest, ACountryWithoutTheCurrentStationStartsItsFirstAndVolumeStopsAtTheEnds) {
  ASSERT_TRUE(fs::copy_file(QUARLO_PACKS_DIR "/QovRadio02.dll", program / "QovRadio02.dll"));
  RadioPlayer radio(&audio, program);
  Load(radio);
  ASSERT_TRUE(radio.State().canUse);
  ASSERT_TRUE(radio.State().enabled);
  RadioWindow window(radio, program, settings, WindowDress{});
  // kakStations 12 from the saved state selects country row 12, which is USA.
  EXPECT_EQ(window.Countries()->currentRow(), 12);
  ASSERT_EQ(window.Stations()->count(), 2);
  EXPECT_EQ(window.Stations()->currentRow(), 0);
  EXPECT_EQ(radio.State().name, "First");
  // Gone FM is not among the USA stations, so the first one starts.
  EXPECT_EQ(audio.playing, "http://radio.test/first") << "the first station was started as if chosen";
  // Volume 100 reaches the stream as 1.0.
  EXPECT_DOUBLE_EQ(audio.volume, 1.0);
  EXPECT_EQ(window.LogoPictureName(), "RRADIO_LOGO_GROOVESALAD");

  // Already at 100, Plus stays at 100.
  window.Plus()->click();
  EXPECT_EQ(radio.State().volume, 100);
  EXPECT_EQ(window.VolumePictureName(), "RRADIO_VOLUME10");
  // Ten clicks reach 0, and the last two have nothing left to take.
  for (int i = 0; i < 12; ++i) window.Minus()->click();
  EXPECT_EQ(radio.State().volume, 0);
  EXPECT_EQ(window.VolumePictureName(), "RRADIO_VOLUME00");
  EXPECT_DOUBLE_EQ(audio.volume, 0.0) << "applied to the playing stream at once";

  // The second station has no logo of its own.
  emit window.Stations()->itemClicked(window.Stations()->item(1));
  EXPECT_EQ(audio.playing, "http://radio.test/second");
  EXPECT_EQ(radio.State().resurs, "RRADIO_LOGO_RADIOUN");
  EXPECT_EQ(window.LogoPictureName(), "RRADIO_LOGO_RADIOUN");

  // A country whose list lacks the current station plays its first one.
  window.Countries()->setCurrentRow(0);
  EXPECT_EQ(audio.playing, "http://radio.test/third");
  // kakStations follows the country row: row 12 before, 0 now.
  EXPECT_EQ(radio.State().kakStations, 0);

  radio.SetEnabled(false);
  // Turning the radio off stops the stream.
  EXPECT_TRUE(audio.playing.empty());
  ASSERT_TRUE(radio.Save());
  // A fresh player loaded from the saved file shows the state was written.
  RadioPlayer again(&audio, program);
  Load(again);
  EXPECT_EQ(again.State().name, "Third");
  EXPECT_FALSE(again.State().enabled);
  EXPECT_EQ(again.State().volume, 0);
}

}  // namespace
}  // namespace quarlo
