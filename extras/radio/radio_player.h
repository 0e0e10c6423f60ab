// The radio of one run: finds the picture pack and the station list, keeps
// the state file, and plays the current station through the Audio streams.
// A station that cannot be reached simply stays silent.
#pragma once

#include <QObject>

#include <filesystem>
#include <string>

#include "audio/audio.h"
#include "extras/radio/radio.h"
#include "online/web_request.h"

namespace quarlo {

class RadioPlayer : public QObject {
  Q_OBJECT
 public:
  RadioPlayer(audio::Audio* audio, std::filesystem::path programDir, QObject* parent = nullptr);
  ~RadioPlayer() override;

  // Decides whether the radio can be used and reads the state file. With
  // the list from the server first, the list is downloaded into the shared
  // folder as "QovRadio.ser" and the answer comes later (Loaded); until then
  // the radio counts as unavailable. `transport` must outlive the player.
  void Load(bool fromServerFirst, WebTransport& transport, const std::string& listAddress);
  bool Save() const;

  TRadio& State() { return radio_; }
  const TRadio& State() const { return radio_; }
  bool FromServerFirst() const { return fromServerFirst_; }
  std::filesystem::path SharedFolder() const { return programDir_.parent_path(); }
  std::filesystem::path ListPath() const { return StationListPath(SharedFolder(), fromServerFirst_); }
  std::vector<Station> ReadList() const;

  // Plays the current station from the start of its stream.
  void Start();
  void Stop();
  // On or off as the radio's switch does it.
  void SetEnabled(bool on);
  void ChangeVolume(int step);
  // A station chosen in the window: taken, and played when the radio is on.
  void Choose(const Station& station);
  bool StreamRunning() const { return stream_ != 0; }

 signals:
  // After Load finished and whenever the state changed.
  void Changed();

 private:
  void ReadState();
  audio::Audio* audio_;
  std::filesystem::path programDir_;
  TRadio radio_ = DefaultRadio();
  bool fromServerFirst_ = true;
  bool stateRead_ = false;
  int generation_ = 0;
  audio::Audio::StreamId stream_ = 0;
};

}  // namespace quarlo
