// libFuzzer target: arbitrary bytes as a resource library. The reader must
// refuse or accept them without reading outside the buffer, and whatever it
// accepts must be readable through every entry it reports.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "resources/packs/pe_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarlo::packs;
  auto file = ResourceFile::Parse(std::vector<std::uint8_t>(data, data + size));
  if (!file) return 0;
  std::size_t sum = 0;
  for (const ResourceEntry& entry : file->Entries()) {
    const auto bytes = file->Data(entry);
    if (!bytes.empty()) sum += bytes.front() + bytes.back();
    // Lookups by what was listed must find something of the same kind.
    if (!file->Find(entry.type, entry.name)) __builtin_trap();
    if (entry.type.IsNumber() && entry.type.number == kTypeBitmap) {
      auto bmp = BitmapFileFromDib(bytes);
      if (bmp) sum += bmp->size();
    }
  }
  // Keeps the reads from being optimised away.
  static volatile std::size_t sink;
  sink = sum;
  return 0;
}
