#include "table/pacing.h"

#include <cmath>
#include <cstdlib>

#include "engine/cues.h"

namespace quarlo {

int Pacing::CueMs(const std::string& name) const {
  // A waiting cue holds the table for the length of its recording.
  const CueInfo* cue = FindCue(name);
  if (!soundOn) return 0;
  return cue && cue->waits ? static_cast<int>(std::lround(cue->lengthMs * factor)) : 0;
}

int Pacing::PauseMs(int ms) const { return static_cast<int>(std::lround(ms * factor)); }

Pacing Pacing::FromEnvironment() {
  Pacing p;
  if (const char* v = std::getenv("QUARLO_PACE")) {
    char* end = nullptr;
    const double f = std::strtod(v, &end);
    if (end != v && f >= 0 && f <= 10) p.factor = f;
  }
  return p;
}

}  // namespace quarlo
