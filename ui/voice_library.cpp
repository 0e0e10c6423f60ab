#include "ui/voice_library.h"

#include "resources/packs/library_search.h"
#include "resources/packs/pack_images.h"
#include "ui/pack_choice.h"

namespace quarlo {

QByteArray VoiceLibrary::CardName(CardCode card, int language) {
  const std::string name = VoiceName(card, language);
  if (name.empty()) return {};
  // Looked for again on every name until found, so a library downloaded
  // meanwhile speaks at once.
  if (!library_) {
    auto opened = packs::OpenLibrary(programDir_, kVoiceFile);
    if (!opened) return {};
    library_ = std::move(*opened);
  }
  return packs::ResourceBytes(*library_, packs::ResourceId::Number(packs::kTypeRawData), QString::fromStdString(name));
}

}  // namespace quarlo
