#include "tools/quarlo-sounds/synth.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quarlo::sounds {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A mono mix in floats, -1..1, turned into 16-bit samples at the end.
struct Mix {
  std::vector<double> s;
  explicit Mix(int lengthMs) : s(static_cast<size_t>(static_cast<long long>(lengthMs) * kRate / 1000)) {}
  double Seconds() const { return static_cast<double>(s.size()) / kRate; }
};

// A fixed seed: the same build makes the same recordings.
struct Noise {
  uint32_t state = 0x1234567u;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
  }
};

// A tone from `start` for `length` seconds: a few harmonics, a quick attack
// and an exponential fade.
void Tone(Mix& m, double start, double length, double freq, double volume, double decay,
          std::initializer_list<double> harmonics = {1.0}, double glideTo = 0) {
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  double phase = 0;
  for (size_t i = 0; i < count && from + i < m.s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = glideTo > 0 ? freq + (glideTo - freq) * (t / length) : freq;
    phase += 2 * kPi * f / kRate;
    const double attack = std::min(1.0, t / 0.005);
    const double release = std::min(1.0, (length - t) / 0.01);
    const double env = attack * release * std::exp(-decay * t);
    double v = 0;
    int n = 1;
    for (double h : harmonics) v += h * std::sin(phase * n++);
    m.s[from + i] += volume * env * v;
  }
}

// A burst of noise through a one-pole filter: paper and card sounds.
void Rustle(Mix& m, Noise& noise, double start, double length, double volume, double brightness) {
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  double low = 0;
  for (size_t i = 0; i < count && from + i < m.s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double n = noise.Next();
    low += (n - low) * brightness;
    const double env = std::min(1.0, t / 0.002) * std::exp(-t * 6 / length);
    m.s[from + i] += volume * env * (n - low);
  }
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Arpeggio(Mix& m, std::initializer_list<int> notes, double step, double hold, double volume) {
  double at = 0;
  for (int n : notes) {
    Tone(m, at, std::min(hold, m.Seconds() - at), Note(n), volume, 3.0, {1.0, 0.4, 0.2, 0.1});
    at += step;
  }
}

void Draw(std::string_view cue, Mix& m) {
  Noise noise;
  const double len = m.Seconds();
  if (cue == "WTasoKo") {
    // A riffle shuffle: cards falling faster and faster, then the squared deck.
    double at = 0.0, gap = 0.045;
    while (at < len - 0.16) {
      Rustle(m, noise, at, 0.03, 0.35, 0.35);
      at += gap;
      gap = std::max(0.012, gap * 0.9);
    }
    Rustle(m, noise, len - 0.14, 0.12, 0.6, 0.15);
  } else if (cue == "WDing_1") {
    // A small bell: inharmonic partials that ring down.
    Tone(m, 0, len, 1318.5, 0.35, 5.0, {1.0});
    Tone(m, 0, len, 1318.5 * 2.76, 0.12, 9.0, {1.0});
    Tone(m, 0, len, 1318.5 * 5.4, 0.06, 14.0, {1.0});
  } else if (cue == "WDiPass") {
    Tone(m, 0, len, 392.0, 0.3, 4.0, {1.0, 0.2}, 330.0);
  } else if (cue == "WHodsDo") {
    // A card laid on cloth: a short slap and a soft thump under it.
    Rustle(m, noise, 0, std::min(0.05, len), 0.7, 0.5);
    Tone(m, 0, std::min(0.09, len), 140.0, 0.35, 40.0);
  } else if (cue == "WKoGutX") {
    Arpeggio(m, {72, 76, 79, 84}, len / 5, len / 2, 0.25);
  } else if (cue == "WKoBadX") {
    Arpeggio(m, {67, 63, 60, 55}, len / 5, len / 2, 0.25);
  } else if (cue == "WKoGood" || cue == "WFiGood") {
    Arpeggio(m, {60, 64, 67, 72, 76, 79}, len / 8, len / 2, 0.2);
  } else if (cue == "WKoBads" || cue == "WFiBads") {
    Arpeggio(m, {72, 68, 65, 63, 60, 56}, len / 8, len / 2, 0.2);
  } else if (cue == "WFiBest") {
    // The top place: a fanfare ending on a held chord.
    Arpeggio(m, {60, 64, 67, 72}, len / 10, len / 3, 0.2);
    for (int n : {72, 76, 79, 84}) Tone(m, len * 0.45, len * 0.55, Note(n), 0.1, 2.0, {1.0, 0.5, 0.25});
  } else if (cue == "WOpenFo") {
    Tone(m, 0, len, 600.0, 0.25, 8.0, {1.0, 0.3}, 1100.0);
  } else if (cue == "WToMenK") {
    Tone(m, 0, len * 0.5, Note(79), 0.3, 6.0, {1.0, 0.3});
    Tone(m, len * 0.4, len * 0.6, Note(84), 0.3, 6.0, {1.0, 0.3});
  } else if (cue == "WWrongs") {
    // A low buzz: odd harmonics of a square wave.
    Tone(m, 0, len, 150.0, 0.25, 2.0, {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14});
  } else if (cue == "STimerA") {
    Tone(m, 0, std::min(0.03, len), 1800.0, 0.35, 60.0);
  } else if (cue == "STimerB") {
    Tone(m, 0, std::min(0.05, len), 2400.0, 0.45, 40.0, {1.0, 0.3});
  } else if (cue == "STimerC") {
    // Five seconds left: two sharp rising beeps, louder and brighter than
    // the ticks around them.
    for (const auto& [at, freq] : {std::pair{0.0, 2800.0}, std::pair{0.15, 3400.0}})
      Tone(m, at, std::min(0.1, len - at), freq, 0.5, 12.0, {1.0, 0.5, 0.25});
  } else {
    Tone(m, 0, len, 440.0, 0.2, 6.0);
  }
}

}  // namespace

audio::PcmSound Recording(std::string_view cue, int lengthMs) {
  Mix m(lengthMs);
  Draw(cue, m);
  // Normalise to a common loudness so no cue startles.
  double peak = 0;
  for (double v : m.s) peak = std::max(peak, std::abs(v));
  const double gain = peak > 0 ? 0.7 / peak : 0;
  audio::PcmSound sound;
  sound.sampleRate = kRate;
  sound.channels = 1;
  sound.samples.resize(static_cast<qsizetype>(m.s.size() * 2));
  for (size_t i = 0; i < m.s.size(); ++i) {
    const auto v = static_cast<qint16>(std::lround(std::clamp(m.s[i] * gain, -1.0, 1.0) * 32000));
    qToLittleEndian<qint16>(v, sound.samples.data() + 2 * i);
  }
  return sound;
}

}  // namespace quarlo::sounds
