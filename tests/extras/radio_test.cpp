// The radio's files and rules and the playlist page.
#include <gtest/gtest.h>

#include "extras/radio/playlist.h"
#include "extras/radio/radio.h"

namespace quarlo {
namespace {

TEST(RadioVolume, StepsOfTenStopAtTheEndsAndPickTheirPicture) {
  // Steps are clamped to 0..100.
  EXPECT_EQ(StepVolume(100, 10), 100);
  EXPECT_EQ(StepVolume(0, -10), 0);
  EXPECT_EQ(StepVolume(30, 10), 40);
  struct Case {
    int volume;
    const char* picture;
  } cases[] = {{0, "RRADIO_VOLUME00"}, {1, "RRADIO_VOLUME01"}, {10, "RRADIO_VOLUME01"}, {11, "RRADIO_VOLUME02"},
               {35, "RRADIO_VOLUME04"}, {91, "RRADIO_VOLUME10"}, {100, "RRADIO_VOLUME10"}};
  for (const Case& c : cases) EXPECT_EQ(VolumePicture(c.volume), c.picture) << c.volume;
}

TEST(StationList, LinesCommentsAndFixedFields) {
  // Comment and blank lines are skipped. The SHORT line, whose id has five characters instead of
  // seven, is the one dropped. Fields after the logo are ignored, and a line without a final hash
  // still parses.
  const std::string list =
      "# comment\r\n"
      "RUS#AVTORAD#Station One#Russian Federation#http://a/1#RRADIO_LOGO_ONE#trailing#stuff\r\n"
      "\r\n"
      "USA#NOLOGO1#Plain#USA#http://b/2##\r\n"
      "USA#SHORT#bad id width#USA#http://c#x#\r\n"
      "UK0#ENDLESS#No last hash#United Kingdom#http://d/4\r\n";
  const std::vector<Station> stations = ParseStationList(list);
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stations[0].code, "RUS");
  EXPECT_EQ(stations[0].id, "AVTORAD");
  EXPECT_EQ(stations[0].name, "Station One");
  EXPECT_EQ(stations[0].url, "http://a/1");
  EXPECT_EQ(stations[0].logo, "RRADIO_LOGO_ONE");
  EXPECT_EQ(stations[1].logo, "");
  EXPECT_EQ(stations[2].url, "http://d/4");
  EXPECT_EQ(stations[2].logo, "");

  // Of the parsed stations, only NOLOGO1 is a USA station; a country index with no stations gives
  // an empty list.
  const int usa = 12;
  ASSERT_EQ(kRadioCountries[usa].code, "USA");
  EXPECT_EQ(StationsOfCountry(stations, usa).size(), 1u);
  EXPECT_TRUE(StationsOfCountry(stations, 99).empty());
}

TEST(StationList, ACountryWithoutTheCurrentStationStartsItsFirst) {
  const std::vector<Station> stations = ParseStationList("USA#AAAAAAA#First#USA#u1#\r\nUSA#BBBBBBB#Second#USA#u2#\r\n");
  // Matching is by station name; a name outside the list picks index 0 and asks to start it, and
  // an empty list gives -1.
  const StationChoice known = SelectStation(stations, "Second");
  EXPECT_EQ(known.index, 1);
  EXPECT_FALSE(known.startFirst);
  const StationChoice other = SelectStation(stations, "Elsewhere FM");
  EXPECT_EQ(other.index, 0);
  EXPECT_TRUE(other.startFirst);
  EXPECT_EQ(SelectStation({}, "x").index, -1);
}

TEST(StationList, AStationWithoutALogoShowsTheNoLogoPicture) {
  TRadio radio = DefaultRadio();
  TakeStation(radio, *ParseStationLine("USA#NOLOGO1#Plain#USA#http://b/2##"));
  EXPECT_EQ(radio.name, "Plain");
  EXPECT_EQ(radio.url, "http://b/2");
  EXPECT_EQ(radio.country, "USA");
  // An empty logo field maps to the no-logo picture.
  EXPECT_EQ(radio.resurs, "RRADIO_LOGO_RADIOUN");
}

TEST(RadioState, SevenLinesRoundTripAndBadValuesKeepTheDefaults) {
  TRadio radio = DefaultRadio();
  radio.name = "Plain";
  radio.enabled = true;
  radio.volume = 70;
  radio.kakStations = 12;
  const std::string file = WriteRadioState(radio);
  // Seven CRLF lines in order: name, url, country, logo, enabled, volume, kakStations.
  EXPECT_EQ(file, "Plain\r\n" + DefaultRadio().url + "\r\nRussian Federation\r\nRRADIO_LOGO_AVTORADIO\r\n1\r\n70\r\n12\r\n");
  const TRadio back = ReadRadioState(file, DefaultRadio());
  EXPECT_EQ(back.name, "Plain");
  EXPECT_TRUE(back.enabled);
  EXPECT_EQ(back.volume, 70);
  EXPECT_EQ(back.kakStations, 12);

  // A value that does not parse or is out of range keeps the default: 250 leaves volume at
  // DefaultRadio's 30, and -1 leaves kakStations at 0.
  const TRadio odd = ReadRadioState("A\r\nu\r\nc\r\nl\r\nyes\r\n250\r\n-1\r\n", DefaultRadio());
  EXPECT_EQ(odd.name, "A");
  EXPECT_FALSE(odd.enabled) << "only \"1\" is on";
  EXPECT_EQ(odd.volume, 30);
  EXPECT_EQ(odd.kakStations, 0);
  // A short file sets only the lines it has; the rest stay at their defaults.
  const TRadio shortFile = ReadRadioState("Only a name\r\n", DefaultRadio());
  EXPECT_EQ(shortFile.name, "Only a name");
  EXPECT_EQ(shortFile.url, DefaultRadio().url);
}

TEST(Playlist, ArtistSongAndTheWholeLineAsTheAddress) {
  const std::vector<Track> tracks =
      ParsePlaylist("\xEF\xBB\xBFThe_Band~Song_One.mp3\r\n\r\nNo tilde here.wav\nDuo~\xC3\xA9t\xC3\xA9.mp3.txt\n");
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0].artist, "The Band");
  EXPECT_EQ(tracks[0].song, "Song One");
  EXPECT_EQ(tracks[0].file, "The_Band~Song_One.mp3");
  EXPECT_EQ(tracks[1].artist, "");
  EXPECT_EQ(tracks[1].song, "No tilde here.wav");
  EXPECT_EQ(tracks[2].song, "\xC3\xA9t\xC3\xA9");
}

TEST(Playlist, KeepsTheFirstThousandTracks) {
  std::string page;
  for (int i = 0; i < 1200; ++i) page += "A~t" + std::to_string(i) + ".mp3\n";
  const std::vector<Track> tracks = ParsePlaylist(page);
  // Extra lines past the cap are ignored, so the last track kept is t999.
  ASSERT_EQ(tracks.size(), kPlaylistMax);
  EXPECT_EQ(tracks.back().song, "t999");
}

}  // namespace
}  // namespace quarlo
