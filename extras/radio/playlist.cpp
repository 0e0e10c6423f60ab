/*
 * Turns the playlist page into Track entries, one for each line that is not blank, keeping at most
 * kPlaylistMax of them.
 */
#include "extras/radio/playlist.h"

#include <algorithm>

#include "records/record_io.h"

namespace quarlo {

std::vector<Track> ParsePlaylist(std::string_view page) {
  // A byte-order mark some editors put first is not part of the first line.
  if (page.substr(0, 3) == "\xEF\xBB\xBF") page.remove_prefix(3);
  std::vector<Track> tracks;
  for (const std::string& raw : SplitLines(page)) {
    const std::string_view line = raw;
    // Lines of only blanks and tabs are skipped before the count is checked, so they never use up
    // a place.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (tracks.size() == kPlaylistMax) break;
    Track t;
    t.file = raw;
    // Only the first "~" splits: "Some_Band~My_Song.mp3" gives artist "Some Band" and song "My
    // Song", while `file` keeps the line with its underscores.
    const std::size_t tilde = line.find('~');
    if (tilde != std::string_view::npos) t.artist = std::string(line.substr(0, tilde));
    t.song = std::string(tilde == std::string_view::npos ? line : line.substr(tilde + 1));
    if (const std::size_t mp3 = t.song.find(".mp3"); mp3 != std::string::npos) t.song.resize(mp3);
    std::replace(t.artist.begin(), t.artist.end(), '_', ' ');
    std::replace(t.song.begin(), t.song.end(), '_', ' ');
    tracks.push_back(std::move(t));
  }
  return tracks;
}

}  // namespace quarlo
