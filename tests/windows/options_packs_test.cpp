// The options' Cards, Decks and BG lists against our packs as make builds
// them, laid out beside the program: every choice they offer is held by a
// pack, is kept, and draws pictures of its own.
#include "windows/options/options_dialog.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QListWidget>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "ui/pack_pictures.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// Copies the three decks packs and the backgrounds pack from QUARLO_PACKS_DIR into a per-process
// temporary program folder, wiping leftovers first. The destructor removes the tree using an
// error_code so a failed cleanup cannot throw from the destructor.
class PacksLaidOut {
 public:
  PacksLaidOut() {
    root_ = fs::temp_directory_path() / ("quarlo-optionpacks-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(Program());
    for (std::string_view file : {kDecksAFile, kDecksBFile, kDecksCFile, kBackgroundsFile})
      fs::copy_file(fs::path(QUARLO_PACKS_DIR) / std::string(file), Program() / std::string(file));
  }
  ~PacksLaidOut() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path Program() const { return root_ / "Quarlo"; }

 private:
  fs::path root_;
};

void Add(QCryptographicHash& hash, const QImage& image) {
  // Converting to ARGB32 first makes equal pixels hash equally whatever format the image was
  // loaded in.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes()));
}

// How many colours a picture shows, counted on a grid of points: a flat or
// nearly flat picture has a handful.
int Colours(const QImage& image) {
  std::set<QRgb> seen;
  // Samples about 40 points per axis; for example, a width of 760 gives a step of 19. std::max
  // keeps the step at least 1 for images under 40 pixels, and a null image yields 0 colours.
  for (int y = 0; y < image.height(); y += std::max(1, image.height() / 40))
    for (int x = 0; x < image.width(); x += std::max(1, image.width() / 40)) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// The fixed suit and rank order makes the combined fingerprint repeatable from run to run.
constexpr std::array<Suit, 4> kSuitOrder = {kHearts, kDiamonds, kClubs, kSpades};
constexpr std::array<char, 6> kRankOrder = {kNine, kTen, kJack, kQueen, kKing, kAce};

// The deck's 24 faces and its symbols as one fingerprint; each face must
// differ from the others.
QByteArray DeckPrint(const DeckPictures& deck, const std::string& what) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  std::set<QByteArray> faces;
  for (Suit suit : kSuitOrder) {
    for (char rank : kRankOrder) {
      const QImage face = deck.faces.value(QString::fromStdString(PictureStem(CardCode{rank, suit})));
      EXPECT_FALSE(face.isNull()) << what << " " << PictureStem(CardCode{rank, suit});
      // More than 8 sampled colours rules out a flat or placeholder face.
      EXPECT_GT(Colours(face), 8) << what << " " << PictureStem(CardCode{rank, suit});
      // Each face is also hashed on its own so that duplicates inside one deck show up as a short
      // set.
      QCryptographicHash one(QCryptographicHash::Sha1);
      Add(one, face);
      faces.insert(one.result());
      Add(hash, face);
    }
  }
  EXPECT_EQ(faces.size(), 24u) << what << ": two faces are the same picture";
  for (const QImage& symbol : deck.symbols) Add(hash, symbol);
  return hash.result();
}

QByteArray BacksPrint(const DeckPictures& deck, const std::string& what) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  // Each back has two pictures, upright and sideways, numbered from 1.
  EXPECT_EQ(deck.backs.size(), 2 * deck.backCount) << what;
  for (int back = 1; back <= deck.backCount; ++back) {
    for (bool sideways : {false, true}) {
      const QImage picture = deck.backs.value(QString::fromStdString(BackName(back, sideways)));
      EXPECT_GT(Colours(picture), 16) << what << " back " << back;
      Add(hash, picture);
    }
  }
  return hash.result();
}

// The game's part: it reads the packs whenever the options say they changed.
struct Game {
  fs::path programDir;
  Settings& settings;
  LoadedPacks packs;
  // Reloads with the scale for the stored window mode on a 1920x1080 screen. The streamed front()
  // runs only when the expectation fails, so it never reads an empty list.
  void Load() {
    packs = LoadPacks(programDir, settings, ScaleForMode(settings.windowSizeMode, 1920, 1080));
    EXPECT_TRUE(packs.missing.empty()) << packs.missing.front();
    EXPECT_TRUE(packs.lacking.empty()) << packs.lacking.front().file << " " << packs.lacking.front().name;
  }
};

TEST(OptionsPacks, EveryChoiceOfEveryListDrawsAPictureOfItsOwn) {
  PacksLaidOut dir;
  // The small window reads the small pictures, the others the large ones,
  // a narrow deck there its narrow backs.
  const struct { int windowMode; int deckForBacks; } cases[] = {{1, 0}, {3, 0}, {3, 33}};
  for (const auto& c : cases) {
    Settings settings;
    settings.windowSizeMode = static_cast<std::uint8_t>(c.windowMode);
    OptionsDialog dialog(settings, MachineOptionsEnvironment(dir.Program(), QString()));
    Game game{dir.Program(), settings, {}};
    // Every PacksChanged reloads the game's packs, so each selection below is checked against
    // freshly loaded pictures.
    QObject::connect(&dialog, &OptionsDialog::PacksChanged, [&game] { game.Load(); });
    const std::string size = "window " + std::to_string(c.windowMode);

    std::map<QByteArray, int> decks, previews;
    // The loop starts at the last row, so the first selection is a change from the dialog's
    // initial row 0 and PacksChanged actually fires before the checks.
    for (int row = kDeckCount - 1; row >= 0; --row) {
      dialog.Faces()->setCurrentRow(row);
      const std::string what = size + ", deck " + std::to_string(row);
      ASSERT_EQ(settings.cardFaceSet, row) << what;
      ASSERT_EQ(dialog.Faces()->currentRow(), row) << what;
      ASSERT_TRUE(game.packs.deck) << what;
      EXPECT_EQ(game.packs.deck->choice.deck, row) << what;
      if (row == 0) continue;  // the program's own deck
      // emplace returns false when this fingerprint was already seen, and the iterator then names
      // the earlier deck for the message.
      const auto [deck, fresh] = decks.emplace(DeckPrint(*game.packs.deck, what), row);
      EXPECT_TRUE(fresh) << what << " draws the pictures of deck " << deck->second;
      QCryptographicHash shown(QCryptographicHash::Sha1);
      // The dialog's own preview must also differ from deck to deck.
      Add(shown, dialog.Preview());
      const auto [preview, freshPreview] = previews.emplace(shown.result(), row);
      EXPECT_TRUE(freshPreview) << what << " previews like deck " << preview->second;
    }

    dialog.Faces()->setCurrentRow(c.deckForBacks);
    std::map<QByteArray, int> backs;
    for (int row = kBackSetCount - 1; row >= 0; --row) {
      dialog.Backs()->setCurrentRow(row);
      const std::string what = size + ", deck " + std::to_string(c.deckForBacks) + ", backs " + std::to_string(row);
      ASSERT_EQ(settings.deckIndex, row) << what;
      ASSERT_EQ(settings.cardFaceSet, c.deckForBacks) << what;
      // An empty backs list is allowed only for the program's own set 0, and only with a wide deck
      // or the small window.
      if (game.packs.deck->backs.isEmpty()) {
        EXPECT_EQ(row, 0) << what << ": only the program's own set is drawn from the program";
        EXPECT_TRUE(WideDeck(c.deckForBacks) || c.windowMode == 1) << what;
        continue;
      }
      const auto [set, fresh] = backs.emplace(BacksPrint(*game.packs.deck, what), row);
      EXPECT_TRUE(fresh) << what << " draws the backs of set " << set->second;
    }

    std::map<QByteArray, int> grounds;
    for (int set = 10; set >= 1; --set) {
      for (int variant = 6; variant >= 0; --variant) {
        // Set rows are the set number minus one; variants are 0 to 6.
        dialog.BackgroundSets()->setCurrentRow(set - 1);
        dialog.BackgroundColours()->setCurrentRow(variant);
        const std::string what = size + ", background " + std::to_string(set) + "/" + std::to_string(variant);
        ASSERT_EQ(settings.backgroundSet, set) << what;
        ASSERT_EQ(settings.backgroundVariant, variant) << what;
        if (set == 2 && variant == 0) {
          EXPECT_TRUE(game.packs.tableBackground.isNull()) << what << ": the program's own";
          continue;
        }
        const QImage& picture = game.packs.tableBackground;
        // The small window loads 760x500 backgrounds and the other modes load 1520x1000.
        EXPECT_EQ(picture.size(), c.windowMode == 1 ? QSize(760, 500) : QSize(1520, 1000)) << what;
        EXPECT_GT(Colours(picture), 40) << what;
        QCryptographicHash hash(QCryptographicHash::Sha1);
        Add(hash, picture);
        // The key packs set and variant, so 5/3 becomes 53 and is unpacked with division and
        // remainder by 10, which works because variants stay below 10.
        const auto [ground, fresh] = grounds.emplace(hash.result(), set * 10 + variant);
        EXPECT_TRUE(fresh) << what << " draws background " << ground->second / 10 << "/" << ground->second % 10;
      }
    }
  }
}

}  // namespace
}  // namespace quarlo
