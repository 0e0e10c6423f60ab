#include "extras/radio/radio_player.h"

#include <QPointer>
#include <QUrl>

#include "records/record_io.h"
#include "resources/packs/library_search.h"

namespace quarlo {

RadioPlayer::RadioPlayer(audio::Audio* audio, std::filesystem::path programDir, QObject* parent)
    : QObject(parent), audio_(audio), programDir_(std::move(programDir)) {}

RadioPlayer::~RadioPlayer() { Stop(); }

void RadioPlayer::Load(bool fromServerFirst, WebTransport& transport, const std::string& listAddress) {
  fromServerFirst_ = fromServerFirst;
  const int generation = ++generation_;
  const bool pack = packs::OpenLibrary(programDir_, kRadioPackFile).ok();
  if (!fromServerFirst) {
    std::error_code ec;
    radio_.canUse = pack && std::filesystem::exists(SharedFolder() / kStationListFileName, ec);
    ReadState();
    emit Changed();
    return;
  }
  radio_.canUse = false;
  QPointer<RadioPlayer> self(this);
  Download(transport, listAddress, [self, generation, pack](WebResult r) {
    // A newer Load (the options changed the source meanwhile) decides.
    if (!self || generation != self->generation_) return;
    const bool stored =
        r.ok && WriteFileAtomically(self->SharedFolder() / kServerStationListFileName, r.body).ok();
    self->radio_.canUse = pack && stored;
    self->ReadState();
    emit self->Changed();
  });
}

void RadioPlayer::ReadState() {
  if (!radio_.canUse) {
    radio_.enabled = false;
    Stop();
    return;
  }
  // A reload later in the run (the options changed the list's source) keeps
  // what the player chose since start-up; the file is only written at exit.
  if (stateRead_) return;
  stateRead_ = true;
  const bool canUse = radio_.canUse;
  const std::optional<std::string> bytes = ReadFileBytes(SharedFolder() / kRadioStateFileName);
  radio_ = bytes ? ReadRadioState(*bytes, DefaultRadio()) : DefaultRadio();
  radio_.canUse = canUse;
}

bool RadioPlayer::Save() const {
  // A radio that was never usable this run has nothing of the player's to
  // keep; writing its defaults would lose the stored station.
  if (!stateRead_) return true;
  return WriteFileAtomically(SharedFolder() / kRadioStateFileName, WriteRadioState(radio_)).ok();
}

std::vector<Station> RadioPlayer::ReadList() const {
  const std::optional<std::string> bytes = ReadFileBytes(ListPath());
  return bytes ? ParseStationList(*bytes) : std::vector<Station>{};
}

void RadioPlayer::Start() {
  Stop();
  if (!audio_ || radio_.url.empty()) return;
  stream_ = audio_->CreateStream(QUrl(QString::fromLatin1(radio_.url.data(), static_cast<qsizetype>(radio_.url.size()))));
  audio_->SetStreamVolume(stream_, radio_.volume / 100.0);
  audio_->PlayStream(stream_);
}

void RadioPlayer::Stop() {
  if (!audio_ || stream_ == 0) return;
  audio_->StopStream(stream_);
  audio_->FreeStream(stream_);
  stream_ = 0;
}

void RadioPlayer::SetEnabled(bool on) {
  radio_.enabled = on && radio_.canUse;
  if (radio_.enabled)
    Start();
  else
    Stop();
  emit Changed();
}

void RadioPlayer::ChangeVolume(int step) {
  radio_.volume = StepVolume(radio_.volume, step);
  if (audio_ && stream_) audio_->SetStreamVolume(stream_, radio_.volume / 100.0);
  emit Changed();
}

void RadioPlayer::Choose(const Station& station) {
  TakeStation(radio_, station);
  Stop();
  if (radio_.enabled) Start();
  emit Changed();
}

}  // namespace quarlo
