// The small music player of the main window: the site's playlist in random
// order, one track at a time, with play/pause, next and a volume in steps of
// five. It lives for the run and always starts stopped.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <random>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "extras/radio/playlist.h"
#include "online/web_request.h"

namespace quarlo {

class MusicPlayer : public QObject {
  Q_OBJECT
 public:
  explicit MusicPlayer(audio::Audio* audio, QObject* parent = nullptr);
  ~MusicPlayer() override;

  // Downloads the playlist from the music folder (its address ends in "/")
  // and prepares a random track; Changed tells when it is ready. A failed
  // download or a page of fewer than five tracks leaves the player unused.
  void Build(WebTransport& transport, const std::string& musicFolder);

  bool Created() const { return created_; }
  bool Playing() const { return play_; }
  int Volume() const { return volume_; }
  int Current() const { return n_; }  // 1-based
  const std::vector<Track>& Tracks() const { return tracks_; }
  // "artist  :  song" of the current track.
  QString Hint() const;

  void PlayPause();
  // A random track (it may be the same one), played at once.
  void Next();
  // A click on the volume picture at x (design pixels): the right part
  // raises by five, the left lowers, the middle does nothing.
  void VolumeClick(int x);
  // Compares the track's position with its length; a finished track is
  // followed by the next one while playing.
  void CheckEnd();

  // Tests fix the order of the random tracks.
  void Seed(unsigned seed) { random_.seed(seed); }

 signals:
  void Changed();

 private:
  void Prepare(int track);
  int RandomTrack();
  audio::Audio* audio_;
  std::string folder_;
  std::vector<Track> tracks_;
  bool created_ = false;
  bool play_ = false;
  int volume_ = 50;
  int n_ = 0;
  audio::Audio::StreamId stream_ = 0;
  QTimer timer_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace quarlo
