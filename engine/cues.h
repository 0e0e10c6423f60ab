// Every sound cue of the program in one table: its name (the name of its
// recording), whether the table waits for it to finish, and how long it
// lasts. The game marks waiting cues by this table and the table's pacing
// waits their lengths, so the two can never disagree.
#pragma once

#include <span>
#include <string_view>

namespace quarlo {

struct CueInfo {
  std::string_view name;
  bool waits;
  int lengthMs;  // the recording's length; what a waiting cue holds the table
};

// nullptr for a name that is not a cue.
const CueInfo* FindCue(std::string_view name);
// Every cue, in table order (the recordings are made from this).
std::span<const CueInfo> AllCues();

}  // namespace quarlo
