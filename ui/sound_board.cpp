/*
 * Keeps the game's sounds in one object. The constructor reads each cue in the cue list from its
 * recording and keeps those that parse; PlayCue and SayCard hand sounds to the audio object. The
 * song goes through three steps: PrepareSong copies the song resource to the song file, PlaySong
 * starts a background render of that file the first time it is wanted, and the watcher's finished
 * handler stores the result. That handler then plays it if songWanted_ is still set. The flags
 * rendering_, renderFailed_ and songWanted_ are shared between PlaySong and that handler.
 */
#include "ui/sound_board.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include "audio/song_renderer.h"
#include "audio/sounds.h"
#include "engine/cues.h"

namespace quarlo {

SoundBoard::SoundBoard(audio::Audio* audio, std::filesystem::path programDir, std::filesystem::path songDir,
                       QObject* parent)
    : QObject(parent), audio_(audio), voices_(std::move(programDir)), songDir_(std::move(songDir)) {
  // An empty song folder means the system's temporary folder, so SongFile always joins onto a real
  // directory.
  if (songDir_.empty()) songDir_ = QDir::tempPath().toStdString();
  audio::RegisterSounds();
  for (const CueInfo& cue : AllCues()) {
    const QString name = QString::fromLatin1(cue.name.data(), static_cast<qsizetype>(cue.name.size()));
    QFile file(audio::SoundPath(name));
    // A cue whose recording cannot be opened or does not parse is left out of cues_, so PlayCue
    // later finds nothing for it.
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (auto sound = audio::ParseWav(file.readAll()))
      cues_.insert(name, std::make_shared<const audio::PcmSound>(std::move(*sound)));
  }
  // A failed render sets renderFailed_, which stops PlaySong from ever starting another one.
  connect(&renderer_, &QFutureWatcher<std::optional<audio::PcmSound>>::finished, this, [this] {
    rendering_ = false;
    std::optional<audio::PcmSound> rendered = renderer_.result();
    if (rendered)
      song_ = std::make_shared<const audio::PcmSound>(std::move(*rendered));
    else
      renderFailed_ = true;  // no sound font or a damaged file: the song stays silent
    // The song starts only if no PlaySong(false) came in while rendering; SongRendered is emitted
    // either way, false after a failure.
    if (song_ && songWanted_) audio_->PlaySong(song_);
    emit SongRendered(song_ != nullptr);
  });
}

// Blocks until a render still running ends, so the background task does not outlive the board.
SoundBoard::~SoundBoard() { renderer_.waitForFinished(); }

void SoundBoard::PlayCue(const QString& name) {
  if (!soundOn_) return;
  if (auto it = cues_.constFind(name); it != cues_.constEnd()) audio_->PlayCue(*it);
}

void SoundBoard::ReplaceCue(const QString& name, std::shared_ptr<const audio::PcmSound> sound) {
  // Only names in the cue list can be replaced; a null sound removes the entry, which makes
  // PlayCue skip it.
  if (!FindCue(name.toStdString())) return;
  if (sound)
    cues_.insert(name, std::move(sound));
  else
    cues_.remove(name);
}

bool SoundBoard::SayCard(CardCode card, int language) {
  if (!soundOn_ || card.Empty()) return false;
  const QByteArray wav = voices_.CardName(card, language);
  if (wav.isEmpty()) return false;
  auto sound = audio::ParseWav(wav);
  if (!sound) return false;
  audio_->PlayCue(std::make_shared<const audio::PcmSound>(std::move(*sound)));
  return true;
}

std::filesystem::path SoundBoard::SongFile() const { return songDir_ / "temp80_25.mid"; }

bool SoundBoard::PrepareSong() {
  const QString path = QString::fromStdString(SongFile().string());
  // An existing file is used as it stands, even one left from an earlier run; a short write
  // removes the partial file so the next call tries again.
  if (!QFile::exists(path)) {
    QFile resource(audio::SoundPath("MidiSong"));
    QFile out(path);
    if (!resource.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    const QByteArray midi = resource.readAll();
    if (out.write(midi) != midi.size() || !out.flush()) {
      out.remove();
      return false;
    }
  }
  return true;
}

void SoundBoard::PlaySong(bool on) {
  songWanted_ = on;
  if (!on) {
    audio_->StopSong();
    return;
  }
  std::error_code ec;
  // Without the song file nothing starts, though songWanted_ stays set; PrepareSong has to have
  // run first.
  if (!std::filesystem::exists(SongFile(), ec)) return;
  if (!song_) {
    // Rendered the first time it is wanted, off the GUI thread; it starts
    // when ready unless it has been stopped meanwhile.
    if (!rendering_ && !renderFailed_) {
      rendering_ = true;
      const std::filesystem::path file = SongFile();
      renderer_.setFuture(QtConcurrent::run([file] { return audio::RenderMidi(file, audio::FindSoundFont()); }));
    }
    return;
  }
  // Starts only when nothing is playing already, so a repeated start does not begin the song
  // again.
  if (!audio_->SongPlaying()) audio_->PlaySong(song_);
}

bool SoundBoard::SongPlaying() const { return audio_->SongPlaying(); }

}  // namespace quarlo
