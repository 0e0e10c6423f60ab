// The table's pictures out of packs on disk: our own packs as make builds
// them, and libraries that are missing, damaged or incomplete.
#include "ui/pack_pictures.h"

#include <unistd.h>

#include <fstream>

#include <QBuffer>

#include <gtest/gtest.h>

#include "tests/ui/pack_settings.h"

#include "resources/packs/pe_resources.h"
#include "ui/voice_library.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

class ProgramDir {
 public:
  ProgramDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder name joins the process id and the test's name, so tests in one run and concurrent
    // test processes never share a folder; remove_all first clears anything an earlier, aborted
    // run left under the same name.
    root_ = fs::temp_directory_path() / ("quarlo-packpics-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "Quarlo");
  }
  ~ProgramDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    fs::remove_all(root_, ec);
  }
  fs::path Program() const { return root_ / "Quarlo"; }
  // One of our packs as make built it, beside the program.
  void Add(std::string_view file) const {
    // copy_file with default options fails if the target already exists, so each pack can be added
    // only once per ProgramDir.
    fs::copy_file(fs::path(QUARLO_PACKS_DIR) / std::string(file), Program() / std::string(file));
  }
  void Write(std::string_view file, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(Program() / std::string(file), std::ios::binary);
    // Writes the given bytes as the named library, replacing any earlier file; used to plant
    // cut-short or handmade packs.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  fs::path root_;
};

TEST(PackPictures, FourColourDeckWithTenRandomBacks) {
  ProgramDir dir;
  dir.Add(kDecksAFile);
  dir.Add(kDecksBFile);
  Settings s = test::DeckSettings(18, 9, 5);
  // LoadDeckPictures takes the settings by reference and may rewrite them when it falls back,
  // which is why the deck number is checked again afterwards.
  auto deck = LoadDeckPictures(dir.Program(), s, ScaleForMode(5, 0, 0));
  EXPECT_TRUE(deck->choice.missing.empty());
  EXPECT_EQ(s.cardFaceSet, 18);
  // 24 faces are six ranks times four suits, the same cards the pack check below walks through.
  EXPECT_EQ(deck->faces.size(), 24);
  EXPECT_EQ(deck->faces.value("Bu09").size(), QSize(146, 198));
  EXPECT_EQ(deck->backCount, 10);
  // The backs map holds two pictures per back (20 for a backCount of 10); the one checked is the
  // face size turned on its side.
  EXPECT_EQ(deck->backs.size(), 20);
  EXPECT_EQ(deck->backs.value("Ob10XXR").size(), QSize(198, 146));
  // Every suit symbol comes out 20 by 20 at this scale.
  for (const QImage& symbol : deck->symbols) EXPECT_EQ(symbol.size(), QSize(20, 20));
}

TEST(PackPictures, NarrowDeckTakesTheNarrowBacks) {
  ProgramDir dir;
  dir.Add(kDecksBFile);
  Settings s = test::DeckSettings(33, 0, 3);
  auto deck = LoadDeckPictures(dir.Program(), s, ScaleForMode(3, 0, 0));
  EXPECT_TRUE(deck->choice.missing.empty());
  // With back set 0 the choice is narrow, and the backs take the same 126 by 198 shape as the
  // faces.
  EXPECT_FALSE(deck->choice.wide);
  EXPECT_EQ(deck->faces.value("Pi5A").size(), QSize(126, 198));
  EXPECT_EQ(deck->backs.value("Ob04Th").size(), QSize(126, 198));
}

TEST(PackPictures, EpicDiamondsSymbolBecomesClear) {
  ProgramDir dir;
  dir.Add(kDecksAFile);
  Settings s = test::DeckSettings(26, 0, 1);
  auto deck = LoadDeckPictures(dir.Program(), s, ScaleForMode(1, 0, 0));
  ASSERT_EQ(s.cardFaceSet, 26);
  // Masking with 0xFFFFFF drops the alpha byte of the QRgb so only the colour is compared; the
  // corner of symbols 0 and 1 is expected to be the silver that FloodFill writes in the last test.
  EXPECT_EQ(deck->symbols[1].pixel(0, 0) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(deck->symbols[0].pixel(0, 0) & 0xFFFFFF, 0xC0C0C0u);
  // The suit itself is untouched.
  EXPECT_NE(deck->symbols[1].pixel(10, 10) & 0xFFFFFF, 0xC0C0C0u);
}

TEST(PackPictures, DamagedOrIncompleteLibrariesCountAsMissing) {
  ProgramDir dir;
  // A library cut short and one that lacks most of the deck.
  std::ifstream in(fs::path(QUARLO_PACKS_DIR) / "QovCards06A.dll", std::ios::binary);
  // Reads the whole built library into memory so a damaged copy can be made from it.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Keeping only the first half leaves a file that exists but cannot be read as a library.
  bytes.resize(bytes.size() / 2);
  dir.Write(kDecksAFile, bytes);
  // A well-formed library holding a single raw entry whose three bytes are no picture.
  auto partial = packs::WriteResourceFile(
      {{packs::ResourceId::Number(packs::kTypeRawData), packs::ResourceId::Text("Ch09DiaB"), {1, 2, 3}}});
  ASSERT_TRUE(partial.ok());
  dir.Write(kDecksBFile, *partial);

  Settings s = test::DeckSettings(5, 0, 1);
  auto deck = LoadDeckPictures(dir.Program(), s, ScaleForMode(1, 0, 0));
  // Deck 5 lives in the cut-short library, so loading falls back to deck 0 and lists that file in
  // choice.missing.
  EXPECT_EQ(s.cardFaceSet, 0);
  EXPECT_TRUE(deck->faces.isEmpty());
  EXPECT_EQ(deck->choice.missing, std::vector<std::string>{"QovCards06A.dll"});

  // The backs library is there but its one picture does not decode: the
  // notice names that picture, not the file.
  s = test::DeckSettings(33, 4, 3);
  // Deck 33 and back set 4 point at the handmade library, which opens; the result falls back to
  // deck 0 and back set 0.
  deck = LoadDeckPictures(dir.Program(), s, ScaleForMode(3, 0, 0));
  EXPECT_EQ(s.cardFaceSet, 0);
  EXPECT_EQ(s.deckIndex, 0);
  EXPECT_TRUE(deck->choice.wide);
  EXPECT_TRUE(deck->backs.isEmpty());
  EXPECT_TRUE(deck->choice.missing.empty());
  // missing stays empty because every file opened; lacking names the one picture that was there
  // but did not decode.
  EXPECT_EQ(deck->lacking, (std::vector<MissingPicture>{{"QovCards06B.dll", "Ch09DiaB"}}));
}

// A library that is there but lacks a picture: the deck or background
// falls back, and the notice says which picture of which file is missing.
TEST(PackPictures, APictureMissingFromAPresentPackIsNamed) {
  ProgramDir dir;
  // Builds a real 69 by 94 picture, encoded in the given format, so the resource decodes and only
  // the absent names cause fallbacks.
  auto encoded = [](const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage image(69, 94, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(&buffer, format);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  // Deck 1 holds its first face only; the backgrounds library holds one
  // set's picture for the larger windows, not the one for the small window.
  auto decks = packs::WriteResourceFile(
      {{packs::ResourceId::Number(packs::kTypeRawData), packs::ResourceId::Text("Ch09Med"), encoded("PNG")}});
  // The background goes in under the text type "JPEG" while the deck face uses the raw-data type,
  // matching how the pack check below looks up each PictureKind.
  auto backgrounds = packs::WriteResourceFile(
      {{packs::ResourceId::Text("JPEG"), packs::ResourceId::Text("Fon05ReB"), encoded("JPEG")}});
  ASSERT_TRUE(decks.ok() && backgrounds.ok());
  dir.Write(kDecksAFile, *decks);
  dir.Write(kBackgroundsFile, *backgrounds);

  Settings s = test::DeckSettings(1, 0, 1);
  s.backgroundSet = 5;
  s.backgroundVariant = 1;
  // LoadPacks loads the deck and the backgrounds together; both files exist, so missing is empty,
  // while lacking lists the first picture each part could not find, deck first.
  LoadedPacks packs = LoadPacks(dir.Program(), s, ScaleForMode(1, 0, 0));
  EXPECT_TRUE(packs.missing.empty());
  EXPECT_EQ(packs.lacking, (std::vector<MissingPicture>{{"QovCards06A.dll", "Ch10Med"}, {"QovBackG03.dll", "Fon05Re"}}));
  EXPECT_EQ(s.cardFaceSet, 0);
  // Background set 5 variant 1 falls back to set 2 variant 0, the same background used when the
  // backgrounds library is absent.
  EXPECT_EQ(s.backgroundSet, 2);
  EXPECT_EQ(s.backgroundVariant, 0);
  EXPECT_TRUE(packs.deck->faces.isEmpty());
  // The first argument of MissingPictureLine picks the language of the notice: 0 gives the English
  // line and 2 the German one.
  EXPECT_EQ(MissingPictureLine(0, packs.lacking[0]), "The file QovCards06A.dll has no readable picture Ch10Med");
  EXPECT_EQ(MissingPictureLine(2, packs.lacking[1]), "Die Datei QovBackG03.dll enthält kein lesbares Bild Fon05Re");
}

TEST(PackPictures, BackgroundsAndThePurpleDesign) {
  ProgramDir dir;
  Settings s;
  s.backgroundSet = 3;
  s.backgroundVariant = 4;
  s.windowSizeMode = 3;
  s.tableDesign = 1;
  s.mainMenuDesign = 1;
  // Neither library: plain design and the own background, two notices.
  LoadedPacks packs = LoadPacks(dir.Program(), s, ScaleForMode(3, 0, 0));
  EXPECT_TRUE(packs.tableBackground.isNull());
  EXPECT_EQ(packs.missing, (std::vector<std::string>{"QovCGraph1.dll", "QovBackG03.dll"}));
  EXPECT_EQ(s.tableDesign, 0);
  EXPECT_EQ(s.backgroundSet, 2);

  dir.Add(kBackgroundsFile);
  dir.Add(kGraphicsFile);
  // The first load rewrote these settings, so they are set again before loading with both
  // libraries present.
  s.backgroundSet = 3;
  s.backgroundVariant = 4;
  s.mainMenuDesign = 1;
  packs = LoadPacks(dir.Program(), s, ScaleForMode(3, 0, 0));
  EXPECT_TRUE(packs.missing.empty());
  EXPECT_EQ(packs.tableBackground.size(), QSize(1520, 1000));  // "Fon03B1B"
  EXPECT_EQ(packs.menuBackground.size(), QSize(1520, 1000));   // "BGLilu"
  // Same size, but a differing pixel shows the menu background is a picture of its own and not the
  // table's reused.
  EXPECT_NE(packs.menuBackground.pixel(700, 400), packs.tableBackground.pixel(700, 400));
}

// The packs that make builds hold every picture the game asks them for.
TEST(PackPictures, OurPacksHoldEveryNameTheGameAsksFor) {
  auto open = [](std::string_view file) {
    auto f = packs::ResourceFile::Open(fs::path(QUARLO_PACKS_DIR) / std::string(file));
    // Records the failure with the file and its error but still returns the result, so the caller
    // decides whether to stop.
    EXPECT_TRUE(f.ok()) << file << ": " << f.error();
    return f;
  };
  auto has = [](const packs::ResourceFile& f, const PictureSource& p) {
    // A Jpeg picture is looked up under the text type "JPEG"; every other kind under the numeric
    // raw-data type.
    const char* type = p.kind == PictureKind::Jpeg ? "JPEG" : nullptr;
    return f.Find(type ? packs::ResourceId::Text(type) : packs::ResourceId::Number(packs::kTypeRawData),
                  packs::ResourceId::Text(p.name)) != nullptr;
  };
  auto a = open(kDecksAFile), b = open(kDecksBFile), bg = open(kBackgroundsFile), g = open(kGraphicsFile);
  // Stops here if any of the four main packs fails to open, since every check below dereferences
  // them.
  ASSERT_TRUE(a.ok() && b.ok() && bg.ok() && g.ok());
  auto c = open(kDecksCFile);
  ASSERT_TRUE(c.ok());
  // Starts at deck 1; deck 0, the one loading falls back to, is not looked for in any pack.
  for (int deck = 1; deck < kDeckCount; ++deck) {
    // Decks 40 and up live in library C, decks 32 to 39 in B, all lower decks in A.
    const packs::ResourceFile& f = deck >= 40 ? *c : deck >= 32 ? *b : *a;
    for (PictureSet set : {PictureSet::Small, PictureSet::Large}) {
      for (Suit suit : {kHearts, kDiamonds, kClubs, kSpades}) {
        for (char rank : {kNine, kTen, kJack, kQueen, kKing, kAce}) {
          const PictureSource p = FacePicture(deck, CardCode{rank, suit}, set);
          EXPECT_TRUE(has(f, p)) << p.name;
        }
        // Besides the 24 faces, each suit of each deck needs one symbol for the small set and one
        // for the large.
        EXPECT_TRUE(has(f, SuitSymbolPicture(deck, suit, set == PictureSet::Large))) << deck;
      }
    }
  }
  for (int set = 0; set < kBackSetCount; ++set) {
    for (int back = 1; back <= BackCount(set); ++back) {
      for (bool sideways : {false, true}) {
        for (bool wide : {false, true}) {
          // Set 0 has no wide backs, and only its Scaled pictures are required; every other set
          // also needs a Small picture.
          if (set == 0 && wide) continue;  // the program's own
          const PictureSource p = BackPicture(set, back, sideways, PictureSet::Scaled, wide);
          EXPECT_TRUE(has(*b, p)) << p.name;
          if (set != 0) {
            EXPECT_TRUE(has(*b, BackPicture(set, back, sideways, PictureSet::Small, wide))) << p.name;
          }
        }
      }
    }
  }
  for (int set = 1; set <= 10; ++set) {
    // Set 2 starts at variant 1: set 2 variant 0 is the fallback background and is not required in
    // the pack.
    for (int variant = set == 2 ? 1 : 0; variant < 7; ++variant) {
      for (int mode : {1, 3}) EXPECT_TRUE(has(*bg, BackgroundPicture(set, variant, mode))) << set << "/" << variant;
    }
  }
  for (const GraphicsPicture& p : GraphicsPictureNames()) {
    // An empty type in the graphics list means the numeric raw-data type.
    const auto type = p.type.empty() ? packs::ResourceId::Number(packs::kTypeRawData) : packs::ResourceId::Text(p.type);
    EXPECT_NE(g->Find(type, packs::ResourceId::Text(p.name)), nullptr) << p.name;
  }
  // The skip comes after the other checks, so they still count when the voice pack was not built.
  if (!fs::exists(fs::path(QUARLO_PACKS_DIR) / std::string(kVoiceFile)))
    GTEST_SKIP() << "no voice pack: espeak-ng was not installed when the packs were built";
  auto voice = open(kVoiceFile);
  ASSERT_TRUE(voice.ok());
  // Ten languages times 24 cards; each recording is looked up as a raw-data resource under
  // VoiceName.
  for (int language = 0; language < 10; ++language)
    for (Suit suit : {kHearts, kDiamonds, kClubs, kSpades})
      for (char rank : {kNine, kTen, kJack, kQueen, kKing, kAce})
        EXPECT_TRUE(has(*voice, {"", PictureKind::Png, VoiceName(CardCode{rank, suit}, language)}));
}

TEST(PackPictures, GraphicsDesignPicturesByName) {
  ProgramDir dir;
  // Without the library file the lookup gives a null image.
  EXPECT_TRUE(LibraryPng(dir.Program(), kGraphicsFile, "GIcon48Opt").isNull());
  dir.Add(kGraphicsFile);
  EXPECT_EQ(LibraryPng(dir.Program(), kGraphicsFile, "GIcon48Opt").size(), QSize(48, 48));
  EXPECT_EQ(LibraryPng(dir.Program(), kGraphicsFile, "GTouch").size(), QSize(3000, 100));
  EXPECT_EQ(LibraryJpeg(dir.Program(), kGraphicsFile, "GFormPw").size(), QSize(440, 295));
  // LibraryGif returns the raw bytes, which start with the GIF89a signature; asking for the same
  // name as a PNG gives nothing.
  EXPECT_TRUE(LibraryGif(dir.Program(), kGraphicsFile, "GifB").startsWith("GIF89a"));
  EXPECT_TRUE(LibraryPng(dir.Program(), kGraphicsFile, "GifB").isNull());  // a GIF is no PNG resource
}

TEST(PackPictures, SpokenCardNames) {
  ProgramDir dir;
  VoiceLibrary voice(dir.Program());
  // The library is added only after VoiceLibrary is built, so it cannot settle on the library's
  // absence at construction.
  EXPECT_TRUE(voice.CardName(CardCode{kNine, kHearts}, 7).isEmpty());  // no library: silence
  if (!fs::exists(fs::path(QUARLO_PACKS_DIR) / std::string(kVoiceFile)))
    GTEST_SKIP() << "no voice pack: espeak-ng was not installed when the packs were built";
  dir.Add(kVoiceFile);
  const QByteArray czech = voice.CardName(CardCode{kNine, kHearts}, 7);
  EXPECT_TRUE(czech.startsWith("RIFF"));
  // A WAV file has "RIFF" at offset 0 and "WAVE" at offset 8.
  EXPECT_EQ(czech.mid(8, 4), "WAVE");
  EXPECT_NE(czech, voice.CardName(CardCode{kNine, kHearts}, 0));
  // kNoCard has no name to speak and yields an empty array.
  EXPECT_TRUE(voice.CardName(kNoCard, 0).isEmpty());
}

TEST(PackPictures, FloodFillStopsAtOtherColours) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(qRgb(0xC3, 0xC3, 0xC3));
  // Column 3 is painted black, splitting the 6 by 4 image into a left part three wide and a right
  // part two wide.
  for (int y = 0; y < 4; ++y) image.setPixel(3, y, qRgb(0, 0, 0));  // a wall
  FloodFill(image, QPoint(0, 0), qRgb(0xC3, 0xC3, 0xC3), qRgb(0xC0, 0xC0, 0xC0));
  // The fill from (0, 0) reaches every pixel of the left part down to (2, 3), leaves the wall, and
  // never crosses to (4, 0).
  EXPECT_EQ(image.pixel(2, 3), qRgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(image.pixel(3, 0), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(4, 0), qRgb(0xC3, 0xC3, 0xC3));
  // A start of another colour changes nothing.
  const QImage before = image;
  // The start point is on the black wall, not the colour to replace, so the fill must change
  // nothing.
  FloodFill(image, QPoint(3, 1), qRgb(0xC3, 0xC3, 0xC3), qRgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace quarlo
