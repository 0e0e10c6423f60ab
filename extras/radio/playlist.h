// The music player's playlist page: one track per line, "artist~file", UTF-8.
// A track's address is the music folder followed by the whole line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarlo {

inline constexpr std::string_view kPlaylistPage = "_playlist.html";
// The player keeps this many tracks; a longer page plays its first ones.
inline constexpr std::size_t kPlaylistMax = 1000;
// A page with this many tracks or fewer is no playlist (an error page, a
// placeholder): the player stays hidden.
inline constexpr std::size_t kPlaylistMinimum = 5;

struct Track {
  std::string artist;  // UTF-8, "_" shown as a blank
  std::string song;    // the file name without ".mp3", "_" as a blank
  std::string file;    // the whole line, as the address needs it
};

// Blank lines are skipped; a line without "~" is a song without an artist.
std::vector<Track> ParsePlaylist(std::string_view page);

}  // namespace quarlo
