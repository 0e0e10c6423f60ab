// The song is a standard MIDI file; FluidSynth turns it into PCM with a
// General MIDI sound font, so it plays on the same output as every other
// sound. Rendering takes a fraction of a second and runs off the GUI thread.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>

#include "audio/wav.h"

namespace quarlo::audio {

// The General MIDI sound font to play with: the first that exists of the
// small one we install and the system's default; empty when there is none.
std::filesystem::path FindSoundFont();

// The whole MIDI file as 44.1 kHz stereo, with a short tail for the last
// notes to fade; nullopt when the file or the sound font cannot be read.
// Safe to call from any thread.
std::optional<PcmSound> RenderMidi(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont);

}  // namespace quarlo::audio
