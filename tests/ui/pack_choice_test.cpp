/*
 * Checks how card faces, backs, suit symbols, backgrounds, voices and downloads are named and
 * which library each comes from, for a deck number, a back set and a window mode. ChooseDeck and
 * ChooseBackground take a Settings, a scale or flag, and a LibraryCheck built by Present over an
 * imaginary disk. When a library is missing they write fallback values back into the Settings and
 * list the missing files, and the tests check both. An empty library name marks a built-in
 * picture.
 */
#include "ui/pack_choice.h"

#include <set>

#include <gtest/gtest.h>

#include "tests/ui/pack_settings.h"

namespace quarlo {
namespace {

// Short builder so the cases below can name a card by rank and suit.
CardCode Card(char rank, Suit suit) { return CardCode{rank, suit}; }
const CardCode kNineOfHearts = Card(kNine, kHearts);

// Libraries present on the test's imaginary disk.
LibraryCheck Present(std::set<std::string> files) {
  // The set is moved into the lambda, so the check stays valid after the argument is gone; the
  // string_view is copied into a std::string for the lookup.
  return [files = std::move(files)](std::string_view f) { return files.count(std::string(f)) > 0; };
}
// Every library the tests name, so a choice made with kAll never has to fall back.
const std::set<std::string> kAll = {"QovCards06A.dll", "QovCards06B.dll", "QovCards06C.dll", "QovBackG03.dll",
                                    "QovCGraph1.dll"};

TEST(PackChoice, DeckCodesAndMixedCodeSets) {
  // Deck 0 is the built-in deck and 48 lies past the last code, so both give an empty code.
  EXPECT_EQ(DeckCode(0), "");
  EXPECT_EQ(DeckCode(17), "004");
  EXPECT_EQ(DeckCode(40), "Fra");
  EXPECT_EQ(DeckCode(47), "Cze");
  EXPECT_EQ(DeckCode(48), "");
  struct Case { int deck; CardCode card; const char* name; const char* library; };
  const Case cases[] = {
      {1, kNineOfHearts, "Ch09MedB", "QovCards06A.dll"},
      {6, Card(kTen, kSpades), "Pi10ModB", "QovCards06A.dll"},
      {6, Card(kKing, kClubs), "Kr4KCorB", "QovCards06A.dll"},
      {6, Card(kAce, kDiamonds), "Bu5ACorB", "QovCards06A.dll"},
      {7, Card(kAce, kHearts), "Ch5AModB", "QovCards06A.dll"},
      {13, Card(kJack, kHearts), "Ch2JParB", "QovCards06A.dll"},
      {20, Card(kNine, kClubs), "Kr09SeaB", "QovCards06A.dll"},
      {20, Card(kQueen, kClubs), "Kr3QHeaB", "QovCards06A.dll"},
      {25, Card(kNine, kSpades), "Pi09RhiB", "QovCards06A.dll"},
      {25, Card(kJack, kSpades), "Pi2JBoyB", "QovCards06A.dll"},
      {27, Card(kAce, kSpades), "Pi5AUSRB", "QovCards06A.dll"},
      {27, Card(kTen, kSpades), "Pi10BigB", "QovCards06A.dll"},
      {9, kNineOfHearts, "Ch09FraB", "QovCards06A.dll"},
      {40, kNineOfHearts, "Ch09FraB", "QovCards06C.dll"},
  };
  for (const Case& c : cases) {
    // Deck 9 and deck 40 give the same picture name but different libraries, so a case must check
    // the library as well as the name.
    const PictureSource p = FacePicture(c.deck, c.card, PictureSet::Scaled);
    EXPECT_EQ(p.name, c.name) << "deck " << c.deck;
    EXPECT_EQ(p.library, c.library) << "deck " << c.deck;
  }
  // The symbols follow the number cards, except deck 11's.
  EXPECT_EQ(SuitSymbolPicture(25, kHearts, false).name, "CherRhi");
  EXPECT_EQ(SuitSymbolPicture(11, kSpades, true).name, "PikiModB");
  // Built-in symbols have no library; the last argument picks the Png picture with a B suffix over
  // the Bitmap.
  EXPECT_EQ(SuitSymbolPicture(0, kDiamonds, false), (PictureSource{"", PictureKind::Bitmap, "Bubi"}));
  EXPECT_EQ(SuitSymbolPicture(0, kDiamonds, true), (PictureSource{"", PictureKind::Png, "BubiB"}));
}

TEST(PackChoice, WideDecks) {
  for (int deck = 0; deck < kDeckCount; ++deck) {
    // Decks 0 through 27 and decks 40 and 45 are wide; every other deck below kDeckCount is
    // narrow.
    const bool wide = deck <= 27 || deck == 40 || deck == 45;
    EXPECT_EQ(WideDeck(deck), wide) << deck;
  }
}

TEST(PackChoice, BuiltInDeckUsesBitmapsInTheSmallSet) {
  EXPECT_EQ(FacePicture(0, kNineOfHearts, PictureSet::Small), (PictureSource{"", PictureKind::Bitmap, "Ch09"}));
  EXPECT_EQ(FacePicture(0, kNineOfHearts, PictureSet::Large), (PictureSource{"", PictureKind::Png, "Ch09B"}));
  EXPECT_EQ(BackPicture(0, 4, true, PictureSet::Small, true), (PictureSource{"", PictureKind::Bitmap, "Ob04ThR"}));
  // In the small set the back is a Bitmap whether the deck is wide or not; the third argument true
  // puts the R into the name.
  EXPECT_EQ(BackPicture(0, 4, true, PictureSet::Small, false), (PictureSource{"", PictureKind::Bitmap, "Ob04ThR"}));
  EXPECT_EQ(BackPicture(0, 4, false, PictureSet::Scaled, true), (PictureSource{"", PictureKind::Png, "Ob04ThB"}));
  // A narrow deck's own backs in the larger sizes live in the backs library.
  EXPECT_EQ(BackPicture(0, 4, false, PictureSet::Scaled, false),
            (PictureSource{"QovCards06B.dll", PictureKind::Png, "Ob04ThU"}));
}

TEST(PackChoice, Deck33InTheMiddleWindow) {
  Settings s = test::DeckSettings(33, 6, 3);
  // DeckSettings takes deck, back set and mode, in that order, as the fallback cases below use it.
  // Narrow deck 33 in mode 3 gets a 79 x 125 cell shifted by 5, and its faces and backs come from
  // QovCards06B.dll with the U-ending back names.
  const DeckChoice choice = ChooseDeck(s, ScaleForMode(3, 0, 0), Present(kAll));
  EXPECT_FALSE(choice.wide);
  EXPECT_EQ(choice.cell.width, 79);
  EXPECT_EQ(choice.cell.height, 125);
  EXPECT_EQ(choice.narrowShift, 5);
  EXPECT_TRUE(choice.missing.empty());
  EXPECT_EQ(FacePicture(choice.deck, kNineOfHearts, choice.cell.set),
            (PictureSource{"QovCards06B.dll", PictureKind::Png, "Ch09DiaB"}));
  EXPECT_EQ(BackPicture(choice.backSet, 1, false, choice.cell.set, choice.wide),
            (PictureSource{"QovCards06B.dll", PictureKind::Png, "Ob01MoDiaU"}));
  EXPECT_EQ(BackPicture(choice.backSet, 1, true, choice.cell.set, choice.wide).name, "Ob01MoRDiaU");
}

TEST(PackChoice, Deck33InTheSmallWindowWithTheOwnBacks) {
  Settings s = test::DeckSettings(33, 0, 1);
  const DeckChoice choice = ChooseDeck(s, ScaleForMode(1, 0, 0), Present(kAll));
  // In mode 1 the same deck gets a 71-wide cell, no shift and Bitmap names without the B suffix;
  // back set 0 is built in.
  EXPECT_EQ(choice.cell.width, 71);
  EXPECT_EQ(choice.narrowShift, 0);
  EXPECT_EQ(FacePicture(choice.deck, kNineOfHearts, choice.cell.set).name, "Ch09Dia");
  EXPECT_EQ(BackPicture(choice.backSet, 2, false, choice.cell.set, choice.wide),
            (PictureSource{"", PictureKind::Bitmap, "Ob02Tu"}));
}

TEST(PackChoice, MissingLibrariesFallBack) {
  struct Case {
    const char* what;
    int deck, backSet, mode;
    std::set<std::string> present;
    int deckAfter, backSetAfter;
    bool deckLoaded, backsLoaded;
    std::vector<std::string> notices;
  };
  // A missing deck library sends the deck to 0 with deckLoaded false. A narrow deck in a large
  // mode needs QovCards06B.dll for its backs, and without it the deck also falls to 0 while
  // deckLoaded stays true. A missing back library resets only the back set. One missing file gives
  // one notice even when deck and backs both need it.
  const Case cases[] = {
      {"deck 5 without its library", 5, 0, 1, {"QovCards06B.dll"}, 0, 0, false, true, {"QovCards06A.dll"}},
      {"narrow deck at 1290 x 850 without the backs library", 29, 0, 4, {"QovCards06A.dll"}, 0, 0, true, false,
       {"QovCards06B.dll"}},
      {"narrow deck in the small window needs no backs library", 29, 0, 1, {"QovCards06A.dll"}, 29, 0, true, true, {}},
      {"a back set without its library", 2, 3, 4, {"QovCards06A.dll"}, 2, 0, true, false, {"QovCards06B.dll"}},
      {"deck and backs from the one missing library: one notice", 33, 3, 3, {}, 0, 0, false, false,
       {"QovCards06B.dll"}},
      {"the built-in deck needs nothing", 0, 0, 5, {}, 0, 0, true, true, {}},
  };
  for (const Case& c : cases) {
    Settings s = test::DeckSettings(c.deck, c.backSet, c.mode);
    const DeckChoice choice = ChooseDeck(s, ScaleForMode(c.mode, 0, 0), Present(c.present));
    // The fallback must reach the caller's Settings, not only the returned choice.
    EXPECT_EQ(s.cardFaceSet, c.deckAfter) << c.what;
    EXPECT_EQ(s.deckIndex, c.backSetAfter) << c.what;
    EXPECT_EQ(choice.deck, c.deckAfter) << c.what;
    EXPECT_EQ(choice.deckLoaded, c.deckLoaded) << c.what;
    EXPECT_EQ(choice.backsLoaded, c.backsLoaded) << c.what;
    EXPECT_EQ(choice.missing, c.notices) << c.what;
    // After a fallback, wide follows the deck actually chosen and not the one asked for.
    EXPECT_EQ(choice.wide, WideDeck(choice.deck)) << c.what;
  }
  // With 0 as first argument, the text matches the line ShowMissingFileNotice shows in the notice
  // window test.
  EXPECT_EQ(MissingFileLine(0, "QovCards06A.dll"), "Can`t find the file QovCards06A.dll");
}

TEST(PackChoice, BackOfTheDay) {
  // Any call to this lambda fails the test, which proves that the cases using it draw no random
  // back.
  auto never = [](int) -> int { ADD_FAILURE() << "no random back expected"; return 1; };
  // Set 3 on a Thursday shows back 4, named for the larger sizes.
  const int thursday = 4;
  const int back = ChooseCurrentBack(thursday, false, 3, never);
  EXPECT_EQ(back, 4);
  EXPECT_EQ(BackPicture(3, back, false, PictureSet::Scaled, true).name, "Ob04ThCarB");
  // Day 1 with set 0 gives back 1 and day 7 with set 12 gives back 7; with the second argument
  // true, day 2 and set 3 give back 7 instead of 2.
  EXPECT_EQ(ChooseCurrentBack(1, false, 0, never), 1);
  EXPECT_EQ(ChooseCurrentBack(7, false, 12, never), 7);
  EXPECT_EQ(ChooseCurrentBack(2, true, 3, never), 7);
  // Sets 8 to 11 draw one of ten at every deal, "Always one" or not.
  int asked = 0;
  // Checks that the draw is asked for one of 10, and counts the calls so that each of the four
  // sets is proved to draw once.
  auto nine = [&](int n) { EXPECT_EQ(n, 10); ++asked; return 9; };
  for (int set : {8, 9, 10, 11}) EXPECT_EQ(ChooseCurrentBack(4, true, set, nine), 9) << set;
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(BackPicture(9, 9, true, PictureSet::Large, false).name, "Ob09XXRFloU");
  // Set 9 has ten backs, which matches the draw of one of ten; set 12 has seven.
  EXPECT_EQ(BackCount(9), 10);
  EXPECT_EQ(BackCount(12), 7);
}

TEST(PackChoice, Backgrounds) {
  struct Case { int set, variant, mode; PictureSource expected; };
  // Set 2 variant 0 is built in and gains a B in mode 3 but not in mode 1; every other pair comes
  // from QovBackG03.dll, and the B appears from mode 2 on.
  const Case cases[] = {
      {2, 0, 1, {"", PictureKind::Jpeg, "FonG"}},
      {2, 0, 3, {"", PictureKind::Jpeg, "FonGB"}},
      {3, 3, 1, {"QovBackG03.dll", PictureKind::Jpeg, "Fon03Ye"}},
      {3, 3, 2, {"QovBackG03.dll", PictureKind::Jpeg, "Fon03YeB"}},
      {10, 6, 5, {"QovBackG03.dll", PictureKind::Jpeg, "Fon10FiB"}},
      {2, 1, 1, {"QovBackG03.dll", PictureKind::Jpeg, "Fon02Re"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BackgroundPicture(c.set, c.variant, c.mode), c.expected) << c.set << "/" << c.variant;
    Settings s;
    s.backgroundSet = static_cast<std::uint8_t>(c.set);
    s.backgroundVariant = static_cast<std::uint8_t>(c.variant);
    s.windowSizeMode = static_cast<std::uint8_t>(c.mode);
    // "FonG" needs no library at all.
    const BackgroundChoice choice = ChooseBackground(s, false, Present(c.expected.library.empty() ? std::set<std::string>{} : kAll));
    // With false as second argument, ChooseBackground must give exactly the picture
    // BackgroundPicture names.
    EXPECT_EQ(choice.picture, c.expected);
    EXPECT_TRUE(choice.missing.empty());
  }
}

TEST(PackChoice, MissingBackgroundsAndGraphicsFallBack) {
  Settings s;
  s.backgroundSet = 4;
  s.backgroundVariant = 5;
  s.windowSizeMode = 4;
  s.mainMenuDesign = 1;
  s.tableDesign = 1;
  // Design 1 with true as second argument needs QovCGraph1.dll. Without it both designs drop to 0,
  // loaded is false and set 4 variant 5 is kept.
  BackgroundChoice choice = ChooseBackground(s, true, Present({"QovBackG03.dll"}));
  // The Purple design without its library: plain design, the chosen set.
  EXPECT_FALSE(choice.loaded);
  EXPECT_EQ(choice.missing, std::vector<std::string>{"QovCGraph1.dll"});
  EXPECT_EQ(s.mainMenuDesign, 0);
  EXPECT_EQ(s.tableDesign, 0);
  EXPECT_EQ(choice.picture.name, "Fon04B2B");

  // The designs are already 0 from the call above, yet QovCGraph1.dll is still reported, before
  // the background library. The background then resets to built-in set 2 variant 0, with the B of
  // mode 4.
  choice = ChooseBackground(s, true, Present({}));
  EXPECT_EQ(choice.missing, (std::vector<std::string>{"QovCGraph1.dll", "QovBackG03.dll"}));
  EXPECT_EQ(choice.picture, (PictureSource{"", PictureKind::Jpeg, "FonGB"}));
  EXPECT_EQ(s.backgroundSet, 2);
  EXPECT_EQ(s.backgroundVariant, 0);

  s.mainMenuDesign = 1;
  // With every library present, design 1 shows its own picture from QovCGraph1.dll, even though
  // the background set is still the reset 2.
  choice = ChooseBackground(s, true, Present(kAll));
  EXPECT_TRUE(choice.loaded);
  EXPECT_EQ(choice.picture, (PictureSource{"QovCGraph1.dll", PictureKind::Jpeg, "BGLilu"}));
  EXPECT_EQ(s.mainMenuDesign, 1);
}

TEST(PackChoice, AuxiliaryDesignsWithoutTheGraphicsLibrary) {
  Settings s;
  s.auxPurpleDesign = true;
  s.auxWindowDesign = 3;
  // The result reads purple, window design, notice. With the library the settings pass unchanged;
  // without it purple is dropped, design 1 becomes 2 with a notice, purple's 3 becomes 2 silently,
  // and 3 without purple stays.
  EXPECT_EQ(ResolveAuxDesign(s, true), (AuxDesign{true, 3, false}));
  EXPECT_EQ(ResolveAuxDesign(s, false), (AuxDesign{false, 2, false}));  // silently
  s.auxPurpleDesign = false;
  s.auxWindowDesign = 1;
  EXPECT_EQ(ResolveAuxDesign(s, false), (AuxDesign{false, 2, true}));  // with the notice
  s.auxWindowDesign = 3;
  EXPECT_EQ(ResolveAuxDesign(s, false), (AuxDesign{false, 3, false}));
}

TEST(PackChoice, SpokenCardNames) {
  EXPECT_EQ(VoiceName(kNineOfHearts, 7), "Ch09VoiceCze");
  EXPECT_EQ(VoiceName(Card(kAce, kSpades), 9), "Pi5AVoiceKor");
  // No card gives no voice name.
  EXPECT_EQ(VoiceName(kNoCard, 0), "");
}

TEST(PackChoice, Downloads) {
  // The file goes under downloads/progr/cards/ of a base that ends in a slash.
  EXPECT_EQ(DownloadUrl("http://127.0.0.1:8580/", "QovCGraph1.dll"),
            "http://127.0.0.1:8580/downloads/progr/cards/QovCGraph1.dll");
  // The target sits beside the game folder through an unresolved "..", so the path is compared as
  // built, not normalised.
  EXPECT_EQ(DownloadTarget("/games/Quarlo", "QovCGraph1.dll"), std::filesystem::path("/games/Quarlo/../QovCGraph1.dll"));
}

}  // namespace
}  // namespace quarlo
