// The cue recordings, synthesised: each one a few lines of oscillators,
// noise and envelopes, drawn to an exact length.
#pragma once

#include <string_view>

#include "audio/wav.h"

namespace quarlo::sounds {

constexpr int kRate = 22050;

// The recording of a cue, `lengthMs` long; a soft tone for a name it does
// not know.
audio::PcmSound Recording(std::string_view cue, int lengthMs);

}  // namespace quarlo::sounds
