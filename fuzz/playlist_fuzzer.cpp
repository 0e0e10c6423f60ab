// The music player's playlist page as the site (or anything in its place)
// serves it: any bytes give at most the player's number of tracks, each
// with its line as the address and no "_" left in what is shown.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "extras/radio/playlist.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<quarlo::Track> tracks = quarlo::ParsePlaylist(bytes);
  FUZZ_CHECK(tracks.size() <= quarlo::kPlaylistMax);
  for (const quarlo::Track& t : tracks) {
    FUZZ_CHECK(!t.file.empty());
    FUZZ_CHECK(t.artist.find('_') == std::string::npos && t.song.find('_') == std::string::npos);
    FUZZ_CHECK(t.file.find('\n') == std::string::npos && t.file.find('\r') == std::string::npos);
  }
  return 0;
}
