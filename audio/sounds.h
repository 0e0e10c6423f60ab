// The program's own recordings and song, compiled in: ":/sounds/" + the cue
// name, ":/sounds/MidiSong".
#pragma once

#include <QString>

namespace quarlo::audio {

// Makes the compiled-in sounds reachable; idempotent. A static library's
// resources are not registered on their own.
void RegisterSounds();

inline QString SoundPath(const QString& name) { return QStringLiteral(":/sounds/") + name; }

}  // namespace quarlo::audio
