// The table's pictures out of the resource libraries: the chosen deck's
// faces and suit symbols, its backs and the table background, read once
// whenever the deck, backs, background, window size or design changes.
// Everything the choice leaves to the program's own pictures stays empty
// here, and CardPictures draws the built-in one.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/settings.h"
#include "ui/pack_choice.h"

namespace quarlo {

struct DeckPictures {
  DeckChoice choice;
  QHash<QString, QImage> faces;  // by stem ("Ch09"); empty for the built-in deck
  std::array<QImage, 4> symbols;       // small, with 0xC0C0C0 as the clear colour; by suit order
  std::array<QImage, 4> largeSymbols;
  QHash<QString, QImage> backs;  // "Ob01Mo", "Ob01MoR", ...; empty for the built-in backs
  int backCount = 7;
  // Pictures a library that is there lacked; that library is not in
  // choice.missing then, since its file was found.
  std::vector<MissingPicture> lacking;
};

struct TableBackground {
  QImage picture;  // null: the program's own for the window size
  BackgroundChoice choice;
  std::vector<MissingPicture> lacking;
};

// Loads the deck and backs the settings ask for, falling back as the
// choice says; a library that is present but lacks a picture or holds one
// that does not decode counts as missing too. Changes `settings` like the
// fallbacks do and lists the files to tell the player about.
std::shared_ptr<const DeckPictures> LoadDeckPictures(const std::filesystem::path& programDir, Settings& settings,
                                                     const Scale& scale);

TableBackground LoadTableBackground(const std::filesystem::path& programDir, Settings& settings, bool graphicsDesign);

// Everything the table and menu take from the packs, loaded together when
// the game starts up and whenever the deck, backs, background, window size
// or design change.
struct LoadedPacks {
  std::shared_ptr<const DeckPictures> deck;
  QImage tableBackground;  // null: the program's own
  QImage menuBackground;
  std::vector<std::string> missing;  // each missing library once
  std::vector<MissingPicture> lacking;  // the first picture each present library lacked
};
LoadedPacks LoadPacks(const std::filesystem::path& programDir, Settings& settings, const Scale& scale);

// One picture of a library by name, for the windows of the graphics
// design: a PNG raw-data resource, a "JPEG" resource, or the bytes of a
// "GIF" animation for QMovie. Null or empty when the library or the
// picture is missing or does not decode.
QImage LibraryPng(const std::filesystem::path& programDir, std::string_view file, const QString& name);
QImage LibraryJpeg(const std::filesystem::path& programDir, std::string_view file, const QString& name);
QByteArray LibraryGif(const std::filesystem::path& programDir, std::string_view file, const QString& name);

// The back for a new deal, by today's weekday and the back set.
int NewCurrentBack(const Settings& settings);

// Repaints the area of colour `from` that holds `start` with `to`
// (4-connected, without recursion); nothing when the start has another
// colour.
void FloodFill(QImage& image, QPoint start, QRgb from, QRgb to);

}  // namespace quarlo
