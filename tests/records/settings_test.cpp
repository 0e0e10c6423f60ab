// "Quarlo2.ini": layout, the general line, the decoding order and first runs.
#include <gtest/gtest.h>

#include "records/address_cipher.h"
#include "records/record_io.h"
#include "records/settings_file.h"
#include "scratch_dir.h"

namespace quarlo {
namespace {

using testing::Fixture;

// A complete file as a third run would write it, to be edited line by line.
std::vector<std::string> CompleteLines() {
  Settings s;
  ApplyTopTenDefaults(s);
  return EncodeSettings(s);
}

// Used where decoding stopped before the top-ten lines: all four text fields stay empty and both
// service addresses stay default-constructed.
void ExpectTopTenEmpty(const Settings& s) {
  EXPECT_EQ(s.topTenNick, "");
  EXPECT_EQ(s.topTenCountry, "");
  EXPECT_EQ(s.topTenCity, "");
  EXPECT_EQ(s.topTenSex, "");
  EXPECT_EQ(s.rankingServiceAddress, ServiceAddress{});
  EXPECT_EQ(s.statisticsServiceAddress, ServiceAddress{});
}

TEST(SettingsFile, DefaultsWriteTheKnownGeneralLineAndLayout) {
  Settings s;
  EXPECT_EQ(EncodeGeneralLine(s), "011110141##010020011");
  // The layout is fixed at 35 lines. Index 0 and index 31 are section headers. The deck line at
  // index 5 and the background line at index 21 each pack two values into one line.
  const auto lines = EncodeSettings(s);
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0], "<# General>");
  EXPECT_EQ(lines[5], "000");
  EXPECT_EQ(lines[7], "1#####");
  EXPECT_EQ(lines[21], "020");
  EXPECT_EQ(lines[31], "<# Save Games as GIF>");
  EXPECT_EQ(lines[32], "\xEB");
  EXPECT_EQ(lines[34], "1000");
}

// Out-of-range values are written as a fallback rather than rejected: card speed 9 is written as
// 4, and window design 0 as 1.
TEST(SettingsFile, GeneralLinePositions) {
  Settings s;
  s.startReported = false;
  s.likeSent = false;
  EXPECT_EQ(EncodeGeneralLine(s).substr(9, 2), "##");
  s.soundOn = false;  // music only
  s.cardSpeed = 9;    // out of range: written as 4
  s.backgroundSet = 10;
  s.backgroundVariant = 3;
  s.deckIndex = 7;
  s.alwaysOneDeck = true;
  s.radioListFromServerFirst = false;
  s.auxWindowDesign = 0;  // out of range: written as 1
  EXPECT_EQ(EncodeGeneralLine(s), "031110141##110010011");
  const auto lines = EncodeSettings(s);
  // The background line is the set in two digits followed by the variant in one: set 10, variant 3
  // gives "103".
  EXPECT_EQ(lines[21], "103");
  // The deck line is the deck in two digits followed by 1 when one deck is always used: deck 7
  // gives "071".
  EXPECT_EQ(lines[5], "071");

  Settings read;
  // A general line of one character sets only the language; every other field keeps its default,
  // which the whole-struct comparison proves.
  DecodeGeneralLine("1", read);  // only the language
  Settings expected;
  expected.languageIndex = 1;
  EXPECT_EQ(read, expected);
}

TEST(SettingsFile, SavedSettingsLoadBackEqual) {
  testing::ScratchDir dir;
  Settings s;
  ApplyTopTenDefaults(s);
  s.languageIndex = 7;
  s.soundOn = false;
  s.musicOn = false;
  s.multiplayerMode = true;
  s.cardSpeed = 6;
  s.windowSizeMode = 5;
  s.likeSent = false;
  s.captionStyle = 7;
  s.auxPurpleDesign = true;
  s.auxWindowDesign = 3;
  s.mainMenuDesign = 1;
  s.saluteCards = false;
  s.cardFaceSet = 47;
  s.deckIndex = 12;
  s.showCardsAtEnd = false;
  s.fontDecor = "DejaVu Sans";
  s.scaleConew = 150;
  s.serverAddress = "10.0.0.2";
  s.serverPort = "4000";
  s.backgroundSet = 10;
  s.backgroundVariant = 6;
  s.playerName = "\xCF\xE5\xF2\xF0";  // Петр
  s.rankingServiceAddress = AddressFromPlain("http://rank.test/a");
  s.topTenNick = "Nick";
  s.topTenCountry = "6-054";
  s.topTenCity = "Lagos";
  s.topTenSex = "W";
  s.statisticsServiceAddress = AddressFromPlain("http://stat.test/b");
  s.saveGamesAsGif = true;
  s.gifCaptureMode = 2;
  s.gifFrameDelay = 10;
  // A full round trip through the file. The saved bytes end in CR LF, keep the 35 lines, and load
  // back equal with the file reported complete.
  ASSERT_TRUE(SaveSettings(dir.path(), s));

  const std::string bytes = testing::ReadBytes(dir.path() / "Quarlo2.ini");
  EXPECT_EQ(bytes.find("rank.test"), std::string::npos);  // addresses stay enciphered
  EXPECT_EQ(SplitLines(bytes).size(), 35u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  const SettingsLoad load = LoadSettings(dir.path());
  EXPECT_TRUE(load.complete);
  EXPECT_EQ(load.settings, s);
}

TEST(SettingsFile, ShortOrMissingFileGivesAllDefaults) {
  // One line short of the 35 is enough to apply nothing: every field stays at its default and the
  // load is reported incomplete. A folder with no file behaves the same.
  const auto lines = SplitLines(testing::ReadBytes(Fixture("settings_34_lines.ini")));
  ASSERT_EQ(lines.size(), 34u);
  const SettingsLoad load = DecodeSettings(lines);
  EXPECT_FALSE(load.complete);
  EXPECT_EQ(load.settings, Settings{});
  ExpectTopTenEmpty(load.settings);

  testing::ScratchDir dir;
  EXPECT_EQ(LoadSettings(dir.path()).settings, Settings{});
}

TEST(SettingsFile, OneCharacterDeckLineStopsDecodingThere) {
  const auto load = DecodeSettings(SplitLines(testing::ReadBytes(Fixture("settings_line6_short.ini"))));
  EXPECT_FALSE(load.complete);
  // Line 2 and line 4 were read; everything from the deck on keeps its default.
  Settings expected;
  // The expected settings are decoded from the same general line the fixture holds. The next two
  // checks confirm that the line really changed the language and the music, so the comparison is
  // not against plain defaults by accident.
  DecodeGeneralLine("120110141RL010020011", expected);
  expected.cardFaceSet = 7;
  EXPECT_EQ(expected.languageIndex, 1);
  EXPECT_FALSE(expected.musicOn);
  EXPECT_EQ(load.settings, expected);
  ExpectTopTenEmpty(load.settings);
}

TEST(SettingsFile, DeckAndBackgroundFields) {
  auto lines = CompleteLines();
  // "071" decodes to deck 7 with one deck always used. "030" decodes to set 3, variant 0.
  lines[5] = "071";
  lines[21] = "030";
  const auto s = DecodeSettings(lines).settings;
  EXPECT_EQ(s.deckIndex, 7);
  EXPECT_TRUE(s.alwaysOneDeck);
  EXPECT_EQ(s.backgroundSet, 3);
  EXPECT_EQ(s.backgroundVariant, 0);
}

TEST(SettingsFile, CountryCodes) {
  struct Case {
    std::string line;
    std::string country;  // what the setting becomes
    bool complete;        // whether decoding went on to the end
  };
  const Case cases[] = {
      {"1-048", "1-048", true}, {"6-054", "6-054", true}, {"2-051", "2-051", true},
      {"7-001", "1-001", true}, {"1-049", "1-001", true}, {"4-015", "1-001", true},
      {"1x001", "1-001", true}, {"1-0a1", "1-001", true},
      {"1-01", "1-001", false}, {"1-0010", "1-001", false},
  };
  for (const auto& c : cases) {
    auto lines = CompleteLines();
    // Index 27 is the country code, 28 the city, 29 the sex and 33 the GIF capture mode; the
    // capture mode is set so its survival shows that the recording lines were read.
    lines[27] = c.line;
    lines[28] = "Oslo";
    lines[29] = "W";
    lines[33] = "2";
    const auto load = DecodeSettings(lines);
    EXPECT_EQ(load.settings.topTenCountry, c.country) << c.line;
    EXPECT_EQ(load.complete, c.complete) << c.line;
    // A refused code still lets the city and what follows be read; a code of
    // the wrong length stops the top-ten lines at once. The recording lines
    // after them are read either way.
    EXPECT_EQ(load.settings.topTenCity, c.complete ? "Oslo" : "Moscow") << c.line;
    EXPECT_EQ(load.settings.topTenSex, c.complete ? "W" : "M") << c.line;
    EXPECT_EQ(load.settings.gifCaptureMode, 2) << c.line;
  }
}

TEST(SettingsFile, TopTenFieldsAreCutAndChecked) {
  auto lines = CompleteLines();
  // The nick is cut to 12 characters and the city to 15. A sex other than the accepted letters
  // becomes "M".
  lines[26] = "ABCDEFGHIJKLMNOP";
  lines[28] = "Llanfairpwllgwyngyll";
  lines[29] = "X";
  const auto s = DecodeSettings(lines).settings;
  EXPECT_EQ(s.topTenNick, "ABCDEFGHIJKL");
  EXPECT_EQ(s.topTenCity, "Llanfairpwllgwy");
  EXPECT_EQ(s.topTenSex, "M");
}

TEST(SettingsFile, AddressThatDoesNotDecipherKeepsTheBuiltInOne) {
  auto lines = CompleteLines();
  // Index 25 holds the ranking address and index 30 the statistics address. A line that fails to
  // decipher keeps the built-in address without stopping decoding, while a well-formed one
  // replaces it.
  lines[25] = "not an address!";
  lines[30] = EncipherAddress("http://stat.test/");
  const auto load = DecodeSettings(lines);
  EXPECT_TRUE(load.complete);
  EXPECT_EQ(load.settings.rankingServiceAddress.plain, kDefaultRankingServicePlain);
  EXPECT_EQ(load.settings.statisticsServiceAddress.plain, "http://stat.test/");
}

TEST(SettingsFile, OddNumbersKeepTheirDefaults) {
  auto lines = CompleteLines();
  lines[3] = "abc";   // card-face set
  lines[13] = "999";  // scale
  lines[21] = "9";    // background: set 9, no variant
  lines[34] = "-5";   // frame delay
  // Values that are not numbers, or are out of range, leave their defaults and do not end decoding
  // early. The card-face set stays 0, the scale 100 and the frame delay 1000, while a one-digit
  // background line still sets the set.
  const auto load = DecodeSettings(lines);
  EXPECT_TRUE(load.complete);
  EXPECT_EQ(load.settings.cardFaceSet, 0);
  EXPECT_EQ(load.settings.scaleDecor, 100);
  EXPECT_EQ(load.settings.backgroundSet, 9);
  EXPECT_EQ(load.settings.backgroundVariant, 0);
  EXPECT_EQ(load.settings.gifFrameDelay, 1000);
}

TEST(SettingsFile, FirstRunsReachACompleteFileOnTheThirdRun) {
  testing::ScratchDir dir;
  auto run1 = LoadSettings(dir.path());
  EXPECT_FALSE(run1.complete);
  ASSERT_TRUE(SaveSettings(dir.path(), run1.settings));
  const auto lines = SplitLines(testing::ReadBytes(dir.path() / "Quarlo2.ini"));
  ASSERT_EQ(lines.size(), 35u);
  for (int n = 26; n <= 31; ++n) EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], "") << n;

  auto run2 = LoadSettings(dir.path());
  EXPECT_FALSE(run2.complete);
  EXPECT_EQ(run2.settings.topTenNick, "Incognito");
  EXPECT_EQ(run2.settings.rankingServiceAddress.plain, kDefaultRankingServicePlain);
  ASSERT_TRUE(SaveSettings(dir.path(), run2.settings));

  auto run3 = LoadSettings(dir.path());
  EXPECT_TRUE(run3.complete);
  EXPECT_EQ(run3.settings, run2.settings);
}

// A first run writes the top-ten lines empty; what the player chose for the
// recording, on the lines after them, must survive to the next run.
TEST(SettingsFile, AFirstRunKeepsItsRecordingChoices) {
  testing::ScratchDir dir;
  Settings chosen = LoadSettings(dir.path()).settings;
  chosen.saveGamesAsGif = true;
  chosen.gifCaptureMode = 2;
  chosen.gifFrameDelay = 250;
  ASSERT_TRUE(SaveSettings(dir.path(), chosen));
  const auto next = LoadSettings(dir.path());
  EXPECT_FALSE(next.complete);  // the top-ten lines are still to be filled
  EXPECT_TRUE(next.settings.saveGamesAsGif);
  EXPECT_EQ(next.settings.gifCaptureMode, 2);
  EXPECT_EQ(next.settings.gifFrameDelay, 250);
}

TEST(SettingsFile, LineEndsInsideValuesDoNotShiftTheLayout) {
  testing::ScratchDir dir;
  Settings s;
  ApplyTopTenDefaults(s);
  // Each of CR and LF becomes a space, so "Mr.\r\nX" reads back as "Mr.  X" and the file keeps 35
  // lines.
  s.playerName = "Mr.\r\nX";
  ASSERT_TRUE(SaveSettings(dir.path(), s));
  const auto load = LoadSettings(dir.path());
  EXPECT_TRUE(load.complete);
  EXPECT_EQ(load.settings.playerName, "Mr.  X");
}

// The level lives in a file of its own: the 35 lines stay as they were, and
// an odd or missing level file leaves Normal.
TEST(SettingsFile, LevelKeepsItsOwnFile) {
  testing::ScratchDir dir;
  Settings s;
  s.computerLevel = 2;
  ASSERT_TRUE(SaveSettings(dir.path(), s));
  EXPECT_EQ(testing::ReadBytes(dir.path() / "QuarloLevel.ini"), "expert\r\n");
  // The level has no effect on the 35 lines: they encode the same as for default settings.
  EXPECT_EQ(JoinLines(EncodeSettings(s)), JoinLines(EncodeSettings(Settings{})));
  EXPECT_EQ(LoadSettings(dir.path()).settings.computerLevel, 2);

  struct Case {
    std::string_view bytes;
    std::optional<std::uint8_t> level;
  };
  // The level file accepts only easy, normal or expert (0, 1, 2). Case is ignored and surrounding
  // spaces and line ends are trimmed. Anything else, including the empty file, decodes to nothing.
  for (const Case& c : {Case{"easy", 0}, Case{" Normal \r\n", 1}, Case{"EXPERT\n", 2}, Case{"", std::nullopt},
                        Case{"expert2", std::nullopt}, Case{"hard", std::nullopt}, Case{"ex pert", std::nullopt}})
    EXPECT_EQ(DecodeLevelFile(c.bytes), c.level) << c.bytes;

  // An unreadable or missing level file leaves level 1, Normal.
  ASSERT_TRUE(WriteFileAtomically(dir.path() / "QuarloLevel.ini", "\xFF\x00garbage"));
  EXPECT_EQ(LoadSettings(dir.path()).settings.computerLevel, 1);
  std::filesystem::remove(dir.path() / "QuarloLevel.ini");
  EXPECT_EQ(LoadSettings(dir.path()).settings.computerLevel, 1);
}

TEST(SettingsFile, SaveFailureReportsCantSaveOptions) {
  testing::ScratchDir dir;
  // A folder at the settings path cannot be replaced, so the save reports the game's message and
  // the folder is left in place.
  std::filesystem::create_directory(dir.path() / "Quarlo2.ini");  // cannot be replaced
  const Status st = SaveSettings(dir.path(), Settings{});
  EXPECT_EQ(st.error, "Can`t save options!");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Quarlo2.ini"));
}

}  // namespace
}  // namespace quarlo
