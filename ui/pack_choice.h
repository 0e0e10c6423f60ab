// Which deck, backs and background the table shows, and from which library
// each picture comes: the deck codes and their mixed code sets, wide and
// narrow decks, the back of the day, background sets with their colour
// variants, the graphics design's fallbacks and the downloads of missing
// libraries. Pure decisions over the settings; pack_pictures.h reads the
// pictures these name.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cards.h"
#include "records/settings.h"
#include "ui/layout.h"

namespace quarlo {

// The library files.
inline constexpr std::string_view kDecksAFile = "QovCards06A.dll";
inline constexpr std::string_view kDecksBFile = "QovCards06B.dll";
inline constexpr std::string_view kDecksCFile = "QovCards06C.dll";
inline constexpr std::string_view kBackgroundsFile = "QovBackG03.dll";
inline constexpr std::string_view kGraphicsFile = "QovCGraph1.dll";
inline constexpr std::string_view kVoiceFile = "QovCVoice3.dll";

inline constexpr int kDeckCount = 48;      // card-face sets 0..47
inline constexpr int kBackSetCount = 13;   // back sets 0..12

// "Med" for deck 1; empty for the built-in deck 0 and for numbers outside 0..47.
std::string_view DeckCode(int deck);

// The code sets a deck's cards and suit symbols are drawn from.
struct DeckCodeSets {
  std::string_view numbers;  // nine and ten
  std::string_view courts;   // jack, queen, king
  std::string_view aces;
  std::string_view symbols;  // the suit symbols
};
DeckCodeSets CodeSetsOf(int deck);

// The library holding a deck; empty for the built-in deck.
std::string_view DeckLibrary(int deck);

// Wide decks have cards 71 wide at scale 1, the others 61.
bool WideDeck(int deck);

// "Ch09" for the nine of Hearts; empty for an empty place.
std::string PictureStem(CardCode card);

// Where one picture comes from: a library (empty: the program's own
// pictures), the resource kind and its name.
enum class PictureKind { Bitmap, Png, Jpeg };
struct PictureSource {
  std::string library;
  PictureKind kind = PictureKind::Png;
  std::string name;
  bool operator==(const PictureSource&) const = default;
};

PictureSource FacePicture(int deck, CardCode card, PictureSet set);
// The small suit symbols (20 x 20, transparent grey) or the large ones.
PictureSource SuitSymbolPicture(int deck, Suit suit, bool large);

std::string_view BackSetCode(int backSet);
// Ten backs in the sets that change at every deal (8 to 11), else seven.
int BackCount(int backSet);
bool RandomBackSet(int backSet);
// "Ob01Mo" ... "Ob10XX", "R" added for the sideways back; back is 1..10.
std::string BackName(int back, bool sideways);
// Back 1..BackCount of a set; set 0 is the program's own (wide) backs,
// except for narrow decks in the larger sizes ("Ob01MoU" from the backs library).
PictureSource BackPicture(int backSet, int back, bool sideways, PictureSet set, bool wide);

// The back of the day: Monday 1 ... Sunday 7, or 7 with "Always one"; the
// ten-back sets draw one at random at every deal. `random(n)` gives 1..n.
int ChooseCurrentBack(int isoWeekday, bool alwaysOne, int backSet, const std::function<int(int)>& random);

// The table background: "FonG" of the program in set 2 green, "Fon03Ye"
// and the like from the backgrounds library otherwise; "B" in every window
// size but the smallest.
PictureSource BackgroundPicture(int set, int variant, int windowMode);
PictureSource GraphicsBackgroundPicture();

// Every picture the graphics design asks its library for, with the type
// ("JPEG", "GIF" or raw data for PNG): window backgrounds, titles and
// headers in every picture language, ribbon titles, icons, animations,
// "BGLilu" and "GTouch".
struct GraphicsPicture {
  std::string type;  // "JPEG", "GIF", or empty for a raw-data PNG
  std::string name;
};
std::vector<GraphicsPicture> GraphicsPictureNames();

// The spoken name of a card in the voice library: "Ch09VoiceCze".
std::string VoiceName(CardCode card, int language);

// Whether a library can be read; the real check opens and parses it, tests
// answer from a list.
using LibraryCheck = std::function<bool(std::string_view file)>;

// The outcome of loading the deck and its backs: what is in use after the
// fallbacks, the settings they changed, and the missing files to tell the
// player about (each once, in order).
struct DeckChoice {
  int deck = 0;        // CardFaceSet in use
  int backSet = 0;     // DeckIndex in use
  bool deckLoaded = true;
  bool backsLoaded = true;
  bool wide = true;
  int narrowShift = 0;
  CardCell cell;
  std::vector<std::string> missing;
};

// Applies the fallbacks to `settings` (CardFaceSet, DeckIndex) as it goes.
DeckChoice ChooseDeck(Settings& settings, const Scale& scale, const LibraryCheck& canLoad);

struct BackgroundChoice {
  PictureSource picture;
  bool loaded = true;
  std::vector<std::string> missing;
};

// `graphicsDesign` asks for the graphics design's own background; missing,
// it falls back to the plain design (both design settings to 0) and then to
// the background sets, whose missing library gives set 2 green.
BackgroundChoice ChooseBackground(Settings& settings, bool graphicsDesign, const LibraryCheck& canLoad);

// The design an auxiliary window gets: the Purple design and "Gray concise"
// need the graphics library; without it the window is "Gray aristocratic",
// silently for Purple and with the notice for the concise headers.
struct AuxDesign {
  bool purple = false;
  int windowDesign = 2;
  bool notice = false;
  bool operator==(const AuxDesign&) const = default;
};
AuxDesign ResolveAuxDesign(const Settings& settings, bool graphicsPresent);

// The notice's one line for a missing library, in the interface language
// (UTF-8): "Can`t find the file QovCards06A.dll".
std::string MissingFileLine(int language, std::string_view file);

// A picture that a library which is there does not hold, or holds damaged.
struct MissingPicture {
  std::string file;
  std::string name;
  bool operator==(const MissingPicture&) const = default;
};
// "The file QovCards06A.dll has no readable picture Ch09MedB".
std::string MissingPictureLine(int language, const MissingPicture& missing);

// Downloads of missing libraries: from the download folder of the service
// host into the program directory's parent, where the search finds them.
std::string DownloadUrl(std::string_view host, std::string_view file);
std::filesystem::path DownloadTarget(const std::filesystem::path& programDir, std::string_view file);

}  // namespace quarlo
