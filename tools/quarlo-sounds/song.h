// The menu song: a little waltz of our own, as a standard MIDI file
// (format 0) for any General MIDI synthesiser.
#pragma once

#include <QByteArray>

namespace quarlo::sounds {

QByteArray SongMidi();

}  // namespace quarlo::sounds
