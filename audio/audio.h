// The program's sound output: one channel for cues and spoken names, one for
// the song, and any number of streams from URLs for the radio and the music
// player. Playing never blocks the caller. With no output device every call
// is accepted and nothing sounds.
#pragma once

#include <QUrl>

#include <memory>

#include "audio/wav.h"

namespace quarlo::audio {

class Audio {
 public:
  virtual ~Audio() = default;

  // False when there is nothing to play on; the calls below still work.
  virtual bool HasDevice() const = 0;

  // Starts a sound on the cue channel; a sound still playing there is cut
  // off. The sound is held until it has played.
  virtual void PlayCue(std::shared_ptr<const PcmSound> sound) = 0;
  virtual void StopCue() = 0;
  virtual bool CuePlaying() const = 0;

  // The song plays once; SongPlaying turns false when it has ended.
  virtual void PlaySong(std::shared_ptr<const PcmSound> song) = 0;
  virtual void StopSong() = 0;
  virtual bool SongPlaying() const = 0;

  // Streams: 0 is no stream (creating one never fails, an unreachable URL
  // just stays silent). Volume 0..1; position and length in milliseconds,
  // length 0 while unknown.
  using StreamId = int;
  virtual StreamId CreateStream(const QUrl& url) = 0;
  virtual void PlayStream(StreamId id) = 0;
  virtual void StopStream(StreamId id) = 0;
  virtual void SetStreamVolume(StreamId id, double volume) = 0;
  virtual qint64 StreamPosition(StreamId id) const = 0;
  virtual qint64 StreamLength(StreamId id) const = 0;
  virtual void FreeStream(StreamId id) = 0;
};

// The system's default output through Qt Multimedia (PulseAudio or
// PipeWire underneath).
std::unique_ptr<Audio> CreateSystemAudio();

}  // namespace quarlo::audio
