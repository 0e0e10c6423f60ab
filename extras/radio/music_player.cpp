/*
 * Plays the site's playlist one stream at a time through audio::Audio. Build downloads and parses
 * the page asynchronously, and on success prepares a random track, stopped, and starts the timer.
 * PlayPause, Next and VolumeClick change the state and emit Changed, and the one-second timer
 * calls CheckEnd, which moves to the next track. A `stream_` of 0 means no stream; each Prepare
 * frees the previous stream before creating the next.
 */
#include "extras/radio/music_player.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace quarlo {

MusicPlayer::MusicPlayer(audio::Audio* audio, QObject* parent) : QObject(parent), audio_(audio) {
  // The end of a track is polled once a second; the timer starts only after a playlist is
  // accepted.
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &MusicPlayer::CheckEnd);
}

MusicPlayer::~MusicPlayer() {
  if (audio_ && stream_) audio_->FreeStream(stream_);
}

void MusicPlayer::Build(WebTransport& transport, const std::string& musicFolder) {
  folder_ = musicFolder;
  // The callback may come after the player is gone; the QPointer turns it into a no-op then.
  QPointer<MusicPlayer> self(this);
  Download(transport, musicFolder + std::string(kPlaylistPage), [self](WebResult r) {
    if (!self || !r.ok) return;
    std::vector<Track> tracks = ParsePlaylist(r.body);
    // Fewer than kPlaylistMinimum tracks leaves `created_` false, so every control returns at
    // once.
    if (tracks.size() < kPlaylistMinimum) return;
    self->tracks_ = std::move(tracks);
    self->created_ = true;
    self->volume_ = 50;
    self->play_ = false;
    self->Prepare(self->RandomTrack());
    self->timer_.start();
    emit self->Changed();
  });
}

int MusicPlayer::RandomTrack() {
  // A 1-based number from 1 to the track count inclusive; Build guarantees the list is not empty.
  return std::uniform_int_distribution<int>(1, static_cast<int>(tracks_.size()))(random_);
}

void MusicPlayer::Prepare(int track) {
  // The number is set even without audio, so Hint still names the track.
  n_ = track;
  if (!audio_) return;
  if (stream_) {
    audio_->StopStream(stream_);
    audio_->FreeStream(stream_);
  }
  // The line is the file's name on the site; QUrl escapes what needs it.
  const std::string& file = tracks_[static_cast<std::size_t>(n_ - 1)].file;
  stream_ = audio_->CreateStream(QUrl(QString::fromStdString(folder_ + file)));
  // A new stream starts at the player's current volume, not the stream's default.
  audio_->SetStreamVolume(stream_, volume_ / 100.0);
}

QString MusicPlayer::Hint() const {
  if (n_ < 1 || n_ > static_cast<int>(tracks_.size())) return {};
  const Track& t = tracks_[static_cast<std::size_t>(n_ - 1)];
  return QString::fromStdString(t.artist) + "  :  " + QString::fromStdString(t.song);
}

void MusicPlayer::PlayPause() {
  if (!created_) return;
  play_ = !play_;
  if (audio_) {
    if (play_)
      audio_->PlayStream(stream_);
    else
      audio_->StopStream(stream_);
  }
  emit Changed();
}

void MusicPlayer::Next() {
  if (!created_) return;
  Prepare(RandomTrack());
  // Plays at once whether or not the player was playing before.
  if (audio_) audio_->PlayStream(stream_);
  play_ = true;
  emit Changed();
}

void MusicPlayer::VolumeClick(int x) {
  // 35 and up raise the volume, 25 and below lower it, 26 to 34 do nothing; 95 raised gives 100, 5
  // lowered gives 0.
  if (x > 34)
    volume_ = std::min(100, volume_ + 5);
  else if (x <= 25)
    volume_ = std::max(0, volume_ - 5);
  else
    return;
  if (audio_ && stream_) audio_->SetStreamVolume(stream_, volume_ / 100.0);
  emit Changed();
}

void MusicPlayer::CheckEnd() {
  if (!play_ || !audio_ || !stream_) return;
  // A length of 0 is a track whose length is not known yet, not an end.
  const qint64 length = audio_->StreamLength(stream_);
  // Next also sets `play_`, so playing continues with the new track.
  if (length > 0 && audio_->StreamPosition(stream_) >= length) Next();
}

}  // namespace quarlo
