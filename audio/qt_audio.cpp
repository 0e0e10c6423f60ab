// Cues and the song go straight to an audio sink from memory: the sounds are
// decoded once when loaded, so a cue starts as fast as the sink can open.
// Streams go through a media player each.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <algorithm>
#include <map>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define QUARLO_LSAN_IGNORE_BEGIN() __lsan_disable()
#define QUARLO_LSAN_IGNORE_END() __lsan_enable()
#else
#define QUARLO_LSAN_IGNORE_BEGIN()
#define QUARLO_LSAN_IGNORE_END()
#endif

#include "audio/audio.h"

namespace quarlo::audio {

namespace {

QAudioFormat FormatOf(const PcmSound& sound) {
  QAudioFormat f;
  f.setSampleRate(sound.sampleRate);
  f.setChannelCount(sound.channels);
  f.setSampleFormat(QAudioFormat::Int16);
  return f;
}

// One sound at a time on one sink. The sink is kept while the format stays
// the same, so back-to-back cues do not reopen the device.
class Channel {
 public:
  explicit Channel(QAudioDevice device) : device_(std::move(device)) {}

  void Play(std::shared_ptr<const PcmSound> sound) {
    if (!sound || sound->samples.isEmpty()) return;
    // A sink stopped while it played (or had just run dry) does not reliably
    // start again on PulseAudio: after a few cues cut short every later cue
    // stayed silent. Such a sink is replaced by a fresh one.
    const bool cutOff = sink_ && sink_->state() != QAudio::StoppedState;
    Stop();
    const QAudioFormat format = FormatOf(*sound);
    if (!sink_ || sink_->format() != format || cutOff) {
      sink_.reset();
      if (device_.isNull()) return;
      sink_ = std::make_unique<QAudioSink>(device_, format);
      // Short enough for a cue to start at once, long enough not to starve.
      sink_->setBufferSize(format.bytesForDuration(80000));
    }
    sound_ = std::move(sound);
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(sound_->samples);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_.get());
  }

  void Stop() {
    if (sink_ && sink_->state() != QAudio::StoppedState) sink_->stop();
    buffer_.reset();
    sound_.reset();
  }

  bool Playing() const {
    if (!sink_ || !buffer_) return false;
    const QAudio::State s = sink_->state();
    // Idle with data left is a starved sink that will go on.
    return s == QAudio::ActiveState || (s == QAudio::IdleState && !buffer_->atEnd());
  }

 private:
  QAudioDevice device_;
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
  std::shared_ptr<const PcmSound> sound_;
};

class QtAudio final : public Audio {
 public:
  QtAudio() : device_(QMediaDevices::defaultAudioOutput()), cue_(device_), song_(device_) {}
  ~QtAudio() override {
    cue_.Stop();
    song_.Stop();
  }

  bool HasDevice() const override { return !device_.isNull(); }

  void PlayCue(std::shared_ptr<const PcmSound> sound) override {
    if (HasDevice()) cue_.Play(std::move(sound));
  }
  void StopCue() override { cue_.Stop(); }
  bool CuePlaying() const override { return cue_.Playing(); }

  void PlaySong(std::shared_ptr<const PcmSound> song) override {
    if (HasDevice()) song_.Play(std::move(song));
  }
  void StopSong() override { song_.Stop(); }
  bool SongPlaying() const override { return song_.Playing(); }

  StreamId CreateStream(const QUrl& url) override {
    const StreamId id = ++lastStream_;
    Stream& s = streams_[id];
    s.output = std::make_unique<QAudioOutput>(device_);
    s.player = std::make_unique<QMediaPlayer>();
    s.player->setAudioOutput(s.output.get());
    // Qt 6.4's FFmpeg backend keeps a few bytes of its option dictionary for
    // every source it opens and never frees them; leak checks of our own
    // builds look past that one call.
    QUARLO_LSAN_IGNORE_BEGIN();
    s.player->setSource(url);
    QUARLO_LSAN_IGNORE_END();
    return id;
  }
  void PlayStream(StreamId id) override {
    if (Stream* s = Find(id)) s->player->play();
  }
  void StopStream(StreamId id) override {
    if (Stream* s = Find(id)) s->player->stop();
  }
  void SetStreamVolume(StreamId id, double volume) override {
    if (Stream* s = Find(id)) s->output->setVolume(static_cast<float>(std::clamp(volume, 0.0, 1.0)));
  }
  qint64 StreamPosition(StreamId id) const override {
    const Stream* s = Find(id);
    return s ? s->player->position() : 0;
  }
  qint64 StreamLength(StreamId id) const override {
    const Stream* s = Find(id);
    return s ? s->player->duration() : 0;
  }
  void FreeStream(StreamId id) override { streams_.erase(id); }

 private:
  struct Stream {
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
  };
  Stream* Find(StreamId id) {
    auto it = streams_.find(id);
    return it == streams_.end() ? nullptr : &it->second;
  }
  const Stream* Find(StreamId id) const {
    auto it = streams_.find(id);
    return it == streams_.end() ? nullptr : &it->second;
  }

  QAudioDevice device_;
  Channel cue_;
  Channel song_;
  std::map<StreamId, Stream> streams_;
  StreamId lastStream_ = 0;
};

}  // namespace

std::unique_ptr<Audio> CreateSystemAudio() {
  // Streams play through Qt's FFmpeg backend: Debian installs it with Qt
  // Multimedia, and it decodes the radio's MP3 and AAC and our WAV tracks by
  // itself, where the GStreamer backend needs plugin packages that a plain
  // installation lacks (and then stalls instead of failing). The choice
  // must be made before Qt Multimedia is first used; a user's own setting
  // wins.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  return std::make_unique<QtAudio>();
}

}  // namespace quarlo::audio
