// What the game asks of sound: cues by name, spoken card names, and the
// menu song. Cues are read from the compiled-in recordings once, at start;
// the song is written to a file in the temporary folder (kept there for the
// next run) and rendered to sound off the GUI thread.
#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>

#include "audio/audio.h"
#include "engine/cards.h"
#include "ui/voice_library.h"

namespace quarlo {

class SoundBoard : public QObject {
  Q_OBJECT
 public:
  // `songDir` is where the song file goes: the system's temporary folder
  // unless given.
  SoundBoard(audio::Audio* audio, std::filesystem::path programDir, std::filesystem::path songDir = {},
             QObject* parent = nullptr);
  ~SoundBoard() override;

  void SetSoundOn(bool on) { soundOn_ = on; }
  bool SoundOn() const { return soundOn_; }

  // Starts the cue; nothing when sound is off or the name is no cue.
  // Waiting is the table's business (the cue table has the lengths).
  void PlayCue(const QString& name);
  // A recording of one's own in place of a cue's built-in one (an unknown
  // name is ignored); a null sound silences the cue.
  void ReplaceCue(const QString& name, std::shared_ptr<const audio::PcmSound> sound);
  // Speaks the card's name from the voice library; false when there is
  // nothing to say (sound off, no library, an empty place).
  bool SayCard(CardCode card, int language);

  // "temp80_25.mid" in the song folder.
  std::filesystem::path SongFile() const;
  // Writes the song file unless it is already there. False when it could
  // not be written.
  bool PrepareSong();
  // Starts or stops the song. Starting does nothing without the song file;
  // the first start renders the song in the background and plays it when
  // it is ready.
  void PlaySong(bool on);
  bool SongPlaying() const;

 signals:
  void SongRendered(bool ok);

 private:
  audio::Audio* audio_;
  VoiceLibrary voices_;
  std::filesystem::path songDir_;
  bool soundOn_ = true;
  QHash<QString, std::shared_ptr<const audio::PcmSound>> cues_;
  std::shared_ptr<const audio::PcmSound> song_;
  QFutureWatcher<std::optional<audio::PcmSound>> renderer_;
  bool rendering_ = false;
  bool renderFailed_ = false;
  bool songWanted_ = false;
};

}  // namespace quarlo
