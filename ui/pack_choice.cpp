/*
 * Turns the deck, back-set and background numbers in the settings into PictureSource values: a
 * library (empty means the program's own pictures), a resource kind and a name. Each name is built
 * by concatenation: a stem, then the code of a code set, then a size suffix. ChooseDeck and
 * ChooseBackground ask a LibraryCheck whether each library can be read. When one cannot, they
 * write a fallback back into the settings and record the file once through NoteMissing. The
 * remaining functions build text for notices and the download URL and path.
 */
#include "ui/pack_choice.h"

#include <algorithm>
#include <array>

#include "resources/words.h"

namespace quarlo {

namespace {

// Indexed by deck number; entry 0 is empty for the built-in deck.
constexpr std::array<std::string_view, kDeckCount> kDeckCodes = {
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

constexpr std::array<std::string_view, kBackSetCount> kBackSetCodes = {
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

// Indexed by back number minus one.
constexpr std::array<std::string_view, 10> kBackNames = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                         "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

// Indexed by background variant 0..6.
constexpr std::array<std::string_view, 7> kVariantCodes = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};

bool ValidDeck(int deck) { return deck >= 0 && deck < kDeckCount; }

std::string_view SuitPart(Suit s) {
  switch (s) {
    case kHearts: return "Ch";
    case kDiamonds: return "Bu";
    case kClubs: return "Kr";
    case kSpades: return "Pi";
    default: return {};
  }
}

std::string_view SymbolPart(Suit s) {
  switch (s) {
    case kHearts: return "Cher";
    case kDiamonds: return "Bubi";
    case kClubs: return "Kres";
    case kSpades: return "Piki";
    default: return {};
  }
}

// Every missing file once, in the order they were met.
void NoteMissing(std::vector<std::string>& missing, std::string_view file) {
  // A linear search keeps each file once while preserving the order of first appearance.
  if (std::find(missing.begin(), missing.end(), file) == missing.end()) missing.emplace_back(file);
}

}  // namespace

// Numbers outside 0..47 give the same empty code as the built-in deck.
std::string_view DeckCode(int deck) { return ValidDeck(deck) ? kDeckCodes[static_cast<std::size_t>(deck)] : ""; }

DeckCodeSets CodeSetsOf(int deck) {
  const std::string_view own = DeckCode(deck);
  // By default all four parts use the deck's own code. The decks listed below mix in codes from
  // other decks, so deck 7 takes numbers, aces and symbols from "Mod" and only its courts from its
  // own code.
  DeckCodeSets sets{own, own, own, own};
  switch (deck) {
    case 6: sets = {"Mod", "Cor", "Cor", "Mod"}; break;
    case 7:
    case 10:
    case 13: sets = {"Mod", own, "Mod", "Mod"}; break;
    case 19:
    case 20: sets = {"Sea", own, "Sea", "Sea"}; break;
    case 25: sets = {"Rhi", "Boy", "Boy", "Rhi"}; break;
    case 27: sets = {"Big", "USR", "USR", "Big"}; break;
    default: break;
  }
  // Deck 11 keeps its own faces and borrows only the suit symbols.
  if (deck == 11) sets.symbols = "Mod";
  return sets;
}

std::string_view DeckLibrary(int deck) {
  // Deck 0 and numbers outside 1..47 have no library, which marks the built-in pictures.
  if (deck >= 1 && deck <= 31) return kDecksAFile;
  if (deck >= 32 && deck <= 39) return kDecksBFile;
  if (deck >= 40 && deck <= 47) return kDecksCFile;
  return {};
}

// Invalid numbers count as wide, matching the built-in deck 0 they fall back to.
bool WideDeck(int deck) { return (deck >= 0 && deck <= 27) || deck == 40 || deck == 45 || !ValidDeck(deck); }

std::string PictureStem(CardCode card) {
  const std::string_view suit = SuitPart(card.suit);
  std::string_view rank;
  switch (card.rank) {
    case kNine: rank = "09"; break;
    case kTen: rank = "10"; break;
    case kJack: rank = "2J"; break;
    case kQueen: rank = "3Q"; break;
    case kKing: rank = "4K"; break;
    case kAce: rank = "5A"; break;
    // Any rank outside nine..ace gives an empty stem, as does an unknown suit.
    default: return {};
  }
  if (suit.empty()) return {};
  return std::string(suit) + std::string(rank);
}

PictureSource FacePicture(int deck, CardCode card, PictureSet set) {
  const std::string stem = PictureStem(card);
  // Both the scaled and the large sets use the "B" pictures.
  const std::string suffix = set == PictureSet::Small ? "" : "B";
  if (!ValidDeck(deck) || deck == 0) {
    // The built-in small faces are bitmaps; the larger ones are PNG.
    return {"", set == PictureSet::Small ? PictureKind::Bitmap : PictureKind::Png, stem + suffix};
  }
  const DeckCodeSets sets = CodeSetsOf(deck);
  std::string_view code = sets.courts;
  // The code set is chosen by rank. For deck 6, the queen of Spades at a larger size is "Pi3QCor"
  // plus "B".
  if (card.rank == kNine || card.rank == kTen) code = sets.numbers;
  if (card.rank == kAce) code = sets.aces;
  return {std::string(DeckLibrary(deck)), PictureKind::Png, stem + std::string(code) + suffix};
}

PictureSource SuitSymbolPicture(int deck, Suit suit, bool large) {
  const std::string stem(SymbolPart(suit));
  if (!ValidDeck(deck) || deck == 0) return {"", large ? PictureKind::Png : PictureKind::Bitmap, stem + (large ? "B" : "")};
  return {std::string(DeckLibrary(deck)), PictureKind::Png,
          stem + std::string(CodeSetsOf(deck).symbols) + (large ? "B" : "")};
}

std::string_view BackSetCode(int backSet) {
  return backSet >= 0 && backSet < kBackSetCount ? kBackSetCodes[static_cast<std::size_t>(backSet)] : "";
}

bool RandomBackSet(int backSet) { return backSet >= 8 && backSet <= 11; }

int BackCount(int backSet) { return RandomBackSet(backSet) ? 10 : 7; }

std::string BackName(int back, bool sideways) {
  // The clamp keeps any number within the ten names; 0 reads as back 1.
  return std::string(kBackNames[static_cast<std::size_t>(std::clamp(back, 1, 10) - 1)]) + (sideways ? "R" : "");
}

PictureSource BackPicture(int backSet, int back, bool sideways, PictureSet set, bool wide) {
  // An invalid set becomes set 0, and the back is clamped to that set's count, so back 9 in set 3
  // becomes 7.
  if (backSet < 0 || backSet >= kBackSetCount) backSet = 0;
  const std::string name = BackName(std::clamp(back, 1, BackCount(backSet)), sideways);
  // The program's own backs are wide; narrow decks in the larger sizes take
  // theirs from the backs library, under the empty set code.
  if (backSet == 0 && (wide || set == PictureSet::Small)) {
    return {"", set == PictureSet::Small ? PictureKind::Bitmap : PictureKind::Png,
            name + (set == PictureSet::Small ? "" : "B")};
  }
  // In the library, small backs have no suffix, wide ones "B" and narrow ones "U". Set 0 narrow
  // scaled back 1 becomes "Ob01MoU" from the backs library.
  const std::string suffix = set == PictureSet::Small ? "" : (wide ? "B" : "U");
  return {std::string(kDecksBFile), PictureKind::Png, name + std::string(BackSetCode(backSet)) + suffix};
}

int ChooseCurrentBack(int isoWeekday, bool alwaysOne, int backSet, const std::function<int(int)>& random) {
  // A weekday outside 1..7 counts as 7. "Always one" also gives 7, and a random set with a
  // callable overrides both with a clamped draw.
  int back = isoWeekday >= 1 && isoWeekday <= 7 ? isoWeekday : 7;
  if (alwaysOne) back = 7;
  if (RandomBackSet(backSet) && random) back = std::clamp(random(10), 1, 10);
  return back;
}

PictureSource BackgroundPicture(int set, int variant, int windowMode) {
  const std::string suffix = windowMode == 1 ? "" : "B";
  // Invalid numbers, and set 2 variant 0, give the program's own "FonG".
  if (set < 1 || set > 10 || variant < 0 || variant > 6 || (set == 2 && variant == 0)) {
    return {"", PictureKind::Jpeg, "FonG" + suffix};
  }
  // Sets are zero-padded to two digits, so set 3 variant 3 in a larger window gives "Fon03YeB".
  const std::string number = (set < 10 ? "0" : "") + std::to_string(set);
  return {std::string(kBackgroundsFile), PictureKind::Jpeg,
          "Fon" + number + std::string(kVariantCodes[static_cast<std::size_t>(variant)]) + suffix};
}

PictureSource GraphicsBackgroundPicture() { return {std::string(kGraphicsFile), PictureKind::Jpeg, "BGLilu"}; }

std::vector<GraphicsPicture> GraphicsPictureNames() {
  std::vector<GraphicsPicture> names;
  // Listing order: JPEG windows, GIF animations, the per-language names, then the other PNG names.
  for (const char* n : {"GFormAbout", "GFormAcc1", "GFormAdv", "GFormChat", "GFormCount", "GFormEndG", "GFormHistory",
                        "GFormMastDeb", "GFormOpt", "GFormPass", "GFormPw", "GFormRadio", "GFormServerW", "GFormSpeed",
                        "GFormStat", "GFormThank", "GFormTopTen", "GFormTour", "GFormWait", "BGLilu"})
    names.push_back({"JPEG", n});
  for (const char* n : {"GifA", "GifB", "GifC", "GifE", "GifF", "GifG"}) names.push_back({"GIF", n});
  // Pictures per language exist for the languages with pictures of their
  // own; Japanese and Korean show the English ones.
  for (const char* code : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"}) {
    // Each base is followed by the language code, as in "OptionsRus".
    for (const char* base : {"GFormAcc1", "GFormAdv", "GFormEndG", "GFormHistory", "GFormMast", "GFormOpt", "GFormPass",
                             "GFormSpeed", "GFormThank", "EndGame", "History", "MyAccount", "MyAccountR", "Options",
                             "OurGames", "Passport", "Speed", "SupportUs", "GFormCountL", "CountInfo"})
      names.push_back({"", std::string(base) + code});
  }
  for (const char* n : {"CountInfo", "OnlineTopTen", "Pw", "Radio", "WorldOnlineTournament", "WorldStats", "WorldTopTen1",
                        "WorldTopTen2", "GFormChatL", "GFormCountL", "GFormPwL", "GFormRadioL", "GFormServerWL",
                        "GFormStatL", "GFormTopTenL", "GFormTourL", "GIcon48Acc", "GIcon48Adv", "GIcon48COunt",
                        "GIcon48Chat", "GIcon48History", "GIcon48KeyN", "GIcon48KeyY", "GIcon48Opt", "GIcon48Pass",
                        "GIcon48Speed", "GIcon48Stat", "GIcon48Thank", "GIcon48Tour", "GIcon48WT", "GTouch"})
    names.push_back({"", n});
  return names;
}

std::string VoiceName(CardCode card, int language) {
  static constexpr std::array<std::string_view, 10> kVoiceCodes = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                                                   "Chi", "Ita", "Cze", "Jap", "Kor"};
  const std::string stem = PictureStem(card);
  if (stem.empty()) return {};
  // A language outside 0..9 gets index 0, the English voice.
  const std::size_t index = language >= 0 && language < 10 ? static_cast<std::size_t>(language) : 0;
  return stem + "Voice" + std::string(kVoiceCodes[index]);
}

DeckChoice ChooseDeck(Settings& settings, const Scale& scale, const LibraryCheck& canLoad) {
  DeckChoice choice;
  // Out-of-range choices are reset before any library is checked.
  if (!ValidDeck(settings.cardFaceSet)) settings.cardFaceSet = 0;
  if (settings.deckIndex >= kBackSetCount) settings.deckIndex = 0;
  // A narrow deck whose backs cannot be had is replaced by the built-in wide
  // deck; the loop runs at most twice.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string_view library = DeckLibrary(settings.cardFaceSet);
    // A face library that cannot be read switches to the built-in deck 0.
    if (!library.empty() && !canLoad(library)) {
      NoteMissing(choice.missing, library);
      settings.cardFaceSet = 0;
      choice.deckLoaded = false;
    }
    choice.wide = WideDeck(settings.cardFaceSet);
    choice.cell = CardCellFor(scale.card, choice.wide);
    choice.narrowShift = NarrowShift(choice.wide, scale.mode);

    // Set 0 needs no library for a wide deck or for small pictures; every other case reads the
    // backs library.
    const bool builtInBacks = settings.deckIndex == 0 && (choice.wide || choice.cell.set == PictureSet::Small);
    if (builtInBacks || canLoad(kDecksBFile)) break;
    NoteMissing(choice.missing, kDecksBFile);
    choice.backsLoaded = false;
    // A library back set falls back to set 0 and stops there. When set 0 was already in use, the
    // deck is narrow and needs "U" backs from the library, so the deck also becomes 0 and the
    // second pass finds wide built-in backs.
    const bool narrowWithOwnBacks = settings.deckIndex == 0;
    settings.deckIndex = 0;
    if (!narrowWithOwnBacks) break;
    settings.cardFaceSet = 0;
  }
  // The reported deck and back set are the settings after every fallback.
  choice.deck = settings.cardFaceSet;
  choice.backSet = settings.deckIndex;
  return choice;
}

BackgroundChoice ChooseBackground(Settings& settings, bool graphicsDesign, const LibraryCheck& canLoad) {
  BackgroundChoice choice;
  if (graphicsDesign) {
    // When the graphics library is missing, both design settings drop to 0 and the background sets
    // decide instead.
    if (canLoad(kGraphicsFile)) {
      choice.picture = GraphicsBackgroundPicture();
      return choice;
    }
    NoteMissing(choice.missing, kGraphicsFile);
    settings.mainMenuDesign = 0;
    settings.tableDesign = 0;
    choice.loaded = false;
  }
  // A set outside 1..10 or a variant above 6 becomes set 2 variant 0.
  if (settings.backgroundSet < 1 || settings.backgroundSet > 10 || settings.backgroundVariant > 6) {
    settings.backgroundSet = 2;
    settings.backgroundVariant = 0;
  }
  choice.picture = BackgroundPicture(settings.backgroundSet, settings.backgroundVariant, settings.windowSizeMode);
  // A background library that cannot be read also ends at set 2 variant 0, the program's own
  // picture.
  if (!choice.picture.library.empty() && !canLoad(choice.picture.library)) {
    NoteMissing(choice.missing, choice.picture.library);
    settings.backgroundSet = 2;
    settings.backgroundVariant = 0;
    choice.loaded = false;
    choice.picture = BackgroundPicture(2, 0, settings.windowSizeMode);
  }
  return choice;
}

AuxDesign ResolveAuxDesign(const Settings& settings, bool graphicsPresent) {
  AuxDesign design{settings.auxPurpleDesign, settings.auxWindowDesign, false};
  // A window design outside 1..3 becomes 2.
  if (design.windowDesign < 1 || design.windowDesign > 3) design.windowDesign = 2;
  if (graphicsPresent) return design;
  // Without the graphics library, Purple falls to design 2 with no notice, while design 1 falls to
  // 2 with the notice flag set.
  if (design.purple) return {false, 2, false};
  if (design.windowDesign == 1) return {false, 2, true};
  return design;
}

std::string MissingFileLine(int language, std::string_view file) {
  return std::string(Word(WordId::CantFindTheFile, static_cast<LanguageIndex>(language))) + " " + std::string(file);
}

std::string MissingPictureLine(int language, const MissingPicture& missing) {
  std::string line(Word(WordId::FileLacksPicture, static_cast<LanguageIndex>(language)));
  for (const auto& [mark, value] : {std::pair<std::string_view, std::string_view>{"%1", missing.file}, {"%2", missing.name}}) {
    // Only the first "%1" and the first "%2" are replaced; a missing mark leaves the text as it
    // is.
    if (const std::size_t at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), value);
  }
  return line;
}

std::string DownloadUrl(std::string_view host, std::string_view file) {
  std::string base(host);
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes are stripped so the host joins the path with exactly one slash: "h/" with
  // file F gives "h/downloads/progr/cards/F".
  return base + "/downloads/progr/cards/" + std::string(file);
}

std::filesystem::path DownloadTarget(const std::filesystem::path& programDir, std::string_view file) {
  // ".." is appended, not resolved, so the path stays relative to the program directory.
  return programDir / ".." / std::string(file);
}

}  // namespace quarlo
