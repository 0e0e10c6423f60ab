// The spoken card names of the voice library: a WAV recording per card and
// language. The library is opened on the first name asked for and then kept
// open; without it every card is silent, and no one is told.
#pragma once

#include <QByteArray>

#include <filesystem>
#include <optional>

#include "engine/cards.h"
#include "resources/packs/pe_resources.h"

namespace quarlo {

class VoiceLibrary {
 public:
  explicit VoiceLibrary(std::filesystem::path programDir) : programDir_(std::move(programDir)) {}

  // The WAV file of the card's name in that language; empty when the
  // library or the recording is missing or the place is empty.
  QByteArray CardName(CardCode card, int language);

 private:
  std::filesystem::path programDir_;
  std::optional<packs::ResourceFile> library_;
};

}  // namespace quarlo
