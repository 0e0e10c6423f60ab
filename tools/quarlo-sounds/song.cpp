/*
 * Builds the menu song as an in-memory standard MIDI file. The sixteen-bar tune table is expanded
 * twice into timed note-on and note-off events on three channels: melody 0, chord 1, bass 2. The
 * events are then sorted by tick and written as one track of delta-timed messages inside the MThd
 * and MTrk chunks. Sorting puts a note's end before another note's start at the same tick, so
 * repeated pitches are not cut off.
 */
#include "tools/quarlo-sounds/song.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarlo::sounds {

namespace {

constexpr int kTicks = 480;       // per quarter note
// 60,000,000 microseconds per minute / 454,545 gives about 132 quarters a minute.
constexpr int kTempo = 454545;    // microseconds per quarter: 132 beats a minute
constexpr int kBar = 3 * kTicks;  // a waltz

struct Event {
  int tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<unsigned char> bytes;
};

struct Bar {
  std::vector<std::pair<int, int>> melody;  // note, beats
  // Bass note held for two beats from the bar's first beat.
  int bass;
  // Played as a block on the second and third beats.
  std::array<int, 3> chord;
};

// Sixteen bars in G major; the bass on the first beat, the chord on the
// other two.
const std::vector<Bar>& Tune() {
  static const std::array<int, 3> G{55, 59, 62}, C{55, 60, 64}, D7{54, 57, 60}, D{54, 57, 62},
      Em{55, 59, 64}, A7{55, 57, 61};
  static const std::vector<Bar> tune{
      {{{67, 1}, {71, 1}, {74, 1}}, 43, G},  {{{76, 2}, {72, 1}}, 48, C},
      {{{72, 1}, {69, 1}, {66, 1}}, 50, D7}, {{{67, 3}}, 43, G},
      {{{71, 1}, {74, 1}, {79, 1}}, 43, G},  {{{79, 2}, {76, 1}}, 40, Em},
      {{{76, 1}, {73, 1}, {69, 1}}, 45, A7}, {{{74, 3}}, 50, D},
      {{{74, 1}, {76, 1}, {74, 1}}, 43, G},  {{{72, 2}, {76, 1}}, 48, C},
      {{{74, 1}, {71, 1}, {67, 1}}, 43, G},  {{{71, 2}, {69, 1}}, 40, Em},
      {{{72, 1}, {76, 1}, {79, 1}}, 48, C},  {{{78, 2}, {74, 1}}, 50, D},
      {{{79, 1}, {74, 1}, {71, 1}}, 43, G},  {{{67, 3}}, 43, G},
  };
  return tune;
}

// Note-on goes at start with order 1 and note-off at start+length with order 0; 0x90 and 0x80 take
// the channel in the low nibble.
void Note(std::vector<Event>& events, int channel, int note, int velocity, int start, int length) {
  events.push_back({start, 1, {static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(note),
                               static_cast<unsigned char>(velocity)}});
  events.push_back({start + length, 0, {static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(note), 0}});
}

// A MIDI variable-length quantity: 7 bits per byte, most significant first, with the high bit set
// on all but the last. Example: 480 = 3·128 + 96 is written as 0x83 0x60. The value must not be
// negative, which the sorted ticks guarantee.
void Quantity(QByteArray& out, int value) {
  unsigned char bytes[5];
  int n = 0;
  bytes[n++] = static_cast<unsigned char>(value & 0x7F);
  while ((value >>= 7) > 0) bytes[n++] = static_cast<unsigned char>(0x80 | (value & 0x7F));
  while (n > 0) out.append(static_cast<char>(bytes[--n]));
}

// Writes the low `bytes` bytes of value, most significant first.
void Big(QByteArray& out, unsigned value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray SongMidi() {
  std::vector<Event> events;
  // Tempo, 3/4, then the instruments: flute, piano, acoustic bass.
  events.push_back({0, 0, {0xFF, 0x51, 0x03, (kTempo >> 16) & 0xFF, (kTempo >> 8) & 0xFF, kTempo & 0xFF}});
  events.push_back({0, 0, {0xFF, 0x58, 0x04, 3, 2, 24, 8}});
  events.push_back({0, 0, {0xC0, 73}});
  events.push_back({0, 0, {0xC1, 0}});
  events.push_back({0, 0, {0xC2, 32}});
  int tick = 0;
  // The tune twice; the second time the melody an octave higher on its last
  // eight bars for a lift before the end.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t b = 0; b < Tune().size(); ++b) {
      const Bar& bar = Tune()[b];
      int at = tick;
      // Lifts bars 8 to 14 of the second pass; bar 15, the closing bar, stays at written pitch.
      const int lift = pass == 1 && b >= 8 && b < 15 ? 12 : 0;
      for (auto [note, beats] : bar.melody) {
        // Each melody note is cut 30 ticks short to leave a gap, e.g. a two-beat note lasts 930
        // ticks.
        Note(events, 0, note + lift, 96, at, beats * kTicks - 30);
        at += beats * kTicks;
      }
      Note(events, 2, bar.bass, 90, tick, kTicks * 2);
      for (int beat = 1; beat <= 2; ++beat)
        for (int n : bar.chord) Note(events, 1, n, 52, tick + beat * kTicks, kTicks - 60);
      tick += kBar;
    }
  }
  // A stable sort keeps insertion order among equal keys, so the tempo, time signature and program
  // changes stay first at tick 0.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });

  QByteArray track;
  int last = 0;
  for (const Event& e : events) {
    Quantity(track, e.tick - last);
    last = e.tick;
    for (unsigned char c : e.bytes) track.append(static_cast<char>(c));
  }
  // The end-of-track marker comes one quarter after the last note-off, leaving a beat of silence.
  Quantity(track, kTicks);
  track.append("\xFF\x2F\x00", 3);

  QByteArray midi("MThd");
  Big(midi, 6, 4);
  Big(midi, 0, 2);  // one track
  Big(midi, 1, 2);
  // Division: ticks per quarter note.
  Big(midi, kTicks, 2);
  midi.append("MTrk");
  // The track chunk's length counts only the events that follow it.
  Big(midi, static_cast<unsigned>(track.size()), 4);
  midi.append(track);
  return midi;
}

}  // namespace quarlo::sounds
