#include "ui/pack_pictures.h"

#include <QDate>
#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "resources/packs/library_search.h"
#include "resources/packs/pack_images.h"

namespace quarlo {

namespace {

// The libraries of one load, each opened at most once and released with
// the load; a library found wanting stays unusable for the rest of it.
class Libraries {
 public:
  explicit Libraries(std::filesystem::path programDir) : programDir_(std::move(programDir)) {}

  const packs::ResourceFile* Get(std::string_view file) {
    if (broken_.count(std::string(file))) return nullptr;
    auto it = open_.find(std::string(file));
    if (it == open_.end()) {
      auto opened = packs::OpenLibrary(programDir_, file);
      it = open_.emplace(std::string(file), opened.ok() ? std::optional(std::move(*opened)) : std::nullopt).first;
    }
    return it->second ? &*it->second : nullptr;
  }
  bool CanLoad(std::string_view file) { return Get(file) != nullptr; }
  void MarkBroken(const std::string& file) { broken_.insert(file); }
  // A picture that could not be read rules its library out; when the
  // library itself opened, the player is told the picture, not the file.
  void MarkLacking(const PictureSource& source) {
    if (CanLoad(source.library)) lacking_.push_back({source.library, source.name});
    MarkBroken(source.library);
  }
  // The lacking pictures, and the missing files without the libraries
  // they came from.
  std::vector<MissingPicture> Lacking(std::vector<std::string>& missing) const {
    for (const MissingPicture& l : lacking_) std::erase(missing, l.file);
    return lacking_;
  }

  QImage Read(const PictureSource& source) {
    const packs::ResourceFile* library = Get(source.library);
    if (!library) return {};
    const QString name = QString::fromStdString(source.name);
    switch (source.kind) {
      case PictureKind::Bitmap: return packs::BitmapResource(*library, name);
      case PictureKind::Jpeg: return packs::JpegResource(*library, name);
      case PictureKind::Png: break;
    }
    return packs::PngResource(*library, name);
  }

 private:
  std::filesystem::path programDir_;
  std::map<std::string, std::optional<packs::ResourceFile>> open_;
  std::set<std::string> broken_;
  std::vector<MissingPicture> lacking_;
};

constexpr std::array<char, 6> kRanks = {kNine, kTen, kJack, kQueen, kKing, kAce};
constexpr std::array<Suit, 4> kSuits = {kHearts, kDiamonds, kClubs, kSpades};

// Reads the deck's faces and symbols; the picture that could not be read,
// or nothing.
std::optional<PictureSource> ReadDeck(Libraries& libs, DeckPictures& out) {
  const DeckChoice& c = out.choice;
  if (DeckLibrary(c.deck).empty()) return {};
  for (std::size_t s = 0; s < kSuits.size(); ++s) {
    for (char rank : kRanks) {
      const CardCode card{rank, kSuits[s]};
      const PictureSource source = FacePicture(c.deck, card, c.cell.set);
      QImage face = libs.Read(source);
      if (face.isNull()) return source;
      out.faces.insert(QString::fromStdString(PictureStem(card)), face);
    }
    const PictureSource small = SuitSymbolPicture(c.deck, kSuits[s], false);
    const PictureSource large = SuitSymbolPicture(c.deck, kSuits[s], true);
    out.symbols[s] = libs.Read(small).convertToFormat(QImage::Format_RGB32);
    out.largeSymbols[s] = libs.Read(large);
    if (out.symbols[s].isNull()) return small;
    if (out.largeSymbols[s].isNull()) return large;
  }
  // This deck's small Diamonds symbol stands on a grey a shade off the
  // clear colour; filling it from the corner makes it clear like the others.
  if (c.deck == 26) FloodFill(out.symbols[1], QPoint(0, 0), qRgb(0xC3, 0xC3, 0xC3), qRgb(0xC0, 0xC0, 0xC0));
  return {};
}

std::optional<PictureSource> ReadBacks(Libraries& libs, DeckPictures& out) {
  const DeckChoice& c = out.choice;
  out.backCount = BackCount(c.backSet);
  for (int back = 1; back <= out.backCount; ++back) {
    for (bool sideways : {false, true}) {
      const PictureSource source = BackPicture(c.backSet, back, sideways, c.cell.set, c.wide);
      if (source.library.empty()) return {};  // the program's own set
      QImage picture = libs.Read(source);
      if (picture.isNull()) return source;
      out.backs.insert(QString::fromStdString(BackName(back, sideways)), picture);
    }
  }
  return {};
}

}  // namespace

std::shared_ptr<const DeckPictures> LoadDeckPictures(const std::filesystem::path& programDir, Settings& settings,
                                                     const Scale& scale) {
  Libraries libs(programDir);
  // Each round either succeeds or rules one more library out; there are
  // only two the deck and its backs can come from.
  for (int round = 0; round < 3; ++round) {
    Settings trial = settings;
    auto pictures = std::make_shared<DeckPictures>();
    pictures->choice = ChooseDeck(trial, scale, [&](std::string_view f) { return libs.CanLoad(f); });
    std::optional<PictureSource> failed = ReadDeck(libs, *pictures);
    if (!failed) failed = ReadBacks(libs, *pictures);
    if (!failed) {
      settings = trial;
      pictures->lacking = libs.Lacking(pictures->choice.missing);
      return pictures;
    }
    libs.MarkLacking(*failed);
  }
  // Not reached with two libraries; the program's own deck in any case.
  settings.cardFaceSet = 0;
  settings.deckIndex = 0;
  auto pictures = std::make_shared<DeckPictures>();
  pictures->choice = ChooseDeck(settings, scale, [](std::string_view) { return false; });
  return pictures;
}

TableBackground LoadTableBackground(const std::filesystem::path& programDir, Settings& settings, bool graphicsDesign) {
  Libraries libs(programDir);
  TableBackground result;
  for (int round = 0; round < 3; ++round) {
    Settings trial = settings;
    result.choice = ChooseBackground(trial, graphicsDesign, [&](std::string_view f) { return libs.CanLoad(f); });
    result.picture = QImage();
    if (!result.choice.picture.library.empty()) {
      result.picture = libs.Read(result.choice.picture);
      if (result.picture.isNull()) {
        libs.MarkLacking(result.choice.picture);
        continue;
      }
    }
    settings = trial;
    result.lacking = libs.Lacking(result.choice.missing);
    return result;
  }
  // Not reached with two libraries; the program's own background in any case.
  settings.backgroundSet = 2;
  settings.backgroundVariant = 0;
  if (graphicsDesign) settings.mainMenuDesign = settings.tableDesign = 0;
  result.picture = QImage();
  result.choice.picture = BackgroundPicture(2, 0, settings.windowSizeMode);
  result.choice.loaded = false;
  return result;
}

LoadedPacks LoadPacks(const std::filesystem::path& programDir, Settings& settings, const Scale& scale) {
  LoadedPacks packs;
  packs.deck = LoadDeckPictures(programDir, settings, scale);
  auto note = [&](const std::vector<std::string>& files) {
    for (const std::string& f : files)
      if (std::find(packs.missing.begin(), packs.missing.end(), f) == packs.missing.end()) packs.missing.push_back(f);
  };
  note(packs.deck->choice.missing);
  packs.lacking = packs.deck->lacking;
  TableBackground table = LoadTableBackground(programDir, settings, settings.tableDesign == 1);
  note(table.choice.missing);
  packs.lacking.insert(packs.lacking.end(), table.lacking.begin(), table.lacking.end());
  packs.tableBackground = table.picture;
  packs.menuBackground = table.picture;
  // The menu has a design of its own; its background is read apart only
  // when the two differ (a missing graphics library has made them equal).
  if (settings.mainMenuDesign != settings.tableDesign) {
    TableBackground menu = LoadTableBackground(programDir, settings, settings.mainMenuDesign == 1);
    note(menu.choice.missing);
    packs.lacking.insert(packs.lacking.end(), menu.lacking.begin(), menu.lacking.end());
    packs.menuBackground = menu.picture;
  }
  return packs;
}

QImage LibraryPng(const std::filesystem::path& programDir, std::string_view file, const QString& name) {
  auto library = packs::OpenLibrary(programDir, file);
  return library ? packs::PngResource(*library, name) : QImage();
}

QImage LibraryJpeg(const std::filesystem::path& programDir, std::string_view file, const QString& name) {
  auto library = packs::OpenLibrary(programDir, file);
  return library ? packs::JpegResource(*library, name) : QImage();
}

QByteArray LibraryGif(const std::filesystem::path& programDir, std::string_view file, const QString& name) {
  auto library = packs::OpenLibrary(programDir, file);
  return library ? packs::ResourceBytes(*library, packs::ResourceId::Text("GIF"), name) : QByteArray();
}

int NewCurrentBack(const Settings& settings) {
  return ChooseCurrentBack(QDate::currentDate().dayOfWeek(), settings.alwaysOneDeck, settings.deckIndex,
                           [](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)) + 1; });
}

void FloodFill(QImage& image, QPoint start, QRgb from, QRgb to) {
  if (!image.valid(start) || from == to) return;
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_ARGB32);
  auto colourAt = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
  from &= 0xFFFFFF;
  if (colourAt(start.x(), start.y()) != from) return;
  std::vector<QPoint> todo{start};
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (!image.valid(p) || colourAt(p.x(), p.y()) != from) continue;
    image.setPixel(p, (image.pixel(p) & 0xFF000000) | (to & 0xFFFFFF));
    todo.insert(todo.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1),
                             QPoint(p.x(), p.y() - 1)});
  }
}

}  // namespace quarlo
