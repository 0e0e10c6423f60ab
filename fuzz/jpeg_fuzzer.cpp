// Uploaded profile photos: the check decodes every picture that claims to be
// a JPEG, with the server's own size limit, and must refuse damaged ones
// without crashing or leaking.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/jpeg_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarlo::server::CheckJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
