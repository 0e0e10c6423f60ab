/*
 * Game sessions for a club player: LocalSession plays the computer, and LanSession takes the club
 * setup, lets the LAN link prepare it and puts a PeerSeatOne in seat one. ClubSession records each
 * finished game: the history entry first, then the club file unless the plan keeps the game out of
 * the club, holding the table's timeline until any window about the result has been closed. Rename
 * and Leave write the club file through the host, and their failures reach the host's inform
 * callback as text. ClubGame picks the LAN session only when multiplayer is on and the link is
 * active.
 */
#include "app/sessions/club_session.h"

#include "net/peer_seat_one.h"
#include "online/online_session.h"
#include "records/cp1251.h"
#include "resources/words.h"
#include "ui/notice_window.h"
#include "ui/screen_text.h"
#include "windows/welcome/welcome_checks.h"

namespace quarlo {

std::unique_ptr<InputSource> LocalSeatOne() { return nullptr; }

void LocalSession::Start() {
  // The computer's level is taken from the settings each time a game starts.
  host_.table->StartAgainstComputer(Setup(), LevelOfSetting(host_.settings->computerLevel));
}

GameSetup PlayerSetup(const ClubPlayer& player, const Settings& settings) {
  GameSetup setup;
  // The stored name is converted from CP1251 and trimmed before it goes to the table.
  setup.playerName = Cp1251Text(player.name).trimmed().toStdString();
  setup.gamesPlayed = player.gamesPlayed;
  setup.cycleTotal = player.initialScore;
  setup.showCardsAtEnd = settings.showCardsAtEnd;
  return setup;
}

GameSetup ClubSession::Setup() const { return PlayerSetup(player_, *host_.settings); }

void ClubSession::Record(const FinishedGame& game) {
  host_.ReportPlayed(Played(), game.result, game.gameNumber);
  // The table stays where it is until the records are written and any
  // message about them has been read.
  GameTable* table = host_.table;
  // Each branch below either resumes the timeline itself or leaves the resumption to a window's
  // close.
  table->HoldTimeline();
  table->View()->ShowWaitBanner(true);
  const GameRecordPlan plan = PlanGameRecord(Kind(), player_, OpponentName(), game.result, game.practice);
  host_.WriteHistory(plan.entry);
  if (!plan.toClub) {
    table->View()->ShowWaitBanner(false);
    // A practice game changes nothing in the club; the table goes on once
    // the window saying so is closed.
    NoticeWindow* notice =
        ShowNotice(host_.window, *host_.settings, W(WordId::PracticeGame, host_.settings->languageIndex));
    // The table resumes only when the notice window is destroyed, not when it is shown.
    QObject::connect(notice, &QObject::destroyed, table, &GameTable::ResumeTimeline);
    return;
  }
  auto recorded = RecordGameResult(host_.clubFile, player_, game.result, host_.clubWritable);
  table->View()->ShowWaitBanner(false);
  if (!recorded.ok()) host_.inform(Cp1251Text(recorded.error()));
  // The player's record changes only after a successful write; a failed one keeps the old values.
  if (recorded.ok()) player_ = AfterRecordedGame(player_, recorded.value());
  // A failed write or an unfinished cycle resumes the table at once, with no end-of-cycle window.
  if (!game.cycleComplete || !recorded.ok()) {
    table->ResumeTimeline();
    return;
  }
  // The menu returns once the window is closed; the table waits without a
  // loop of its own. After a cycle against the computer the world top ten
  // is offered the cycle's score; the table goes on once that window is
  // closed too.
  const GameRecordOutcome& o = recorded.value();
  // Only a cycle against the computer is offered to the world top ten; a LAN session's kind
  // resumes the table instead.
  const bool offer = Kind() == GameKind::kLocal;
  const int cycleScore = o.cycleScore;
  // The callback captures a copy of the host with the flag and score, so it does not read from
  // this session when it runs.
  host_.ShowEndOfCycle(o.place, cycleScore, CycleMode::kLocal, [host = host_, offer, cycleScore] {
    if (offer)
      host.offerTopTen(cycleScore);
    else
      host.table->ResumeTimeline();
  });
}

void ClubSession::Leave(bool running) {
  // A member is dropped from the club file only while a game is running.
  if (!running) return;
  if (auto dropped = DropCurrentMember(host_.clubFile, player_.seat, host_.clubWritable); !dropped.ok())
    host_.inform(Cp1251Text(dropped.error));
}

GeneralScoreInput ClubSession::Score(int currentScore) const {
  GeneralScoreInput input;
  input.playerName = player_.name;
  input.values = LocalCountValues(player_, currentScore);
  if (host_.online()) input.accountState = static_cast<int>(host_.online()->State());
  return input;
}

void ClubSession::Rename(const std::string& nick, const std::string& password) {
  auto slot = RenameMember(host_.clubFile, player_, nick, password, host_.clubWritable);
  if (!slot.ok()) {
    host_.inform(Cp1251Text(slot.error()));
    return;
  }
  // The seat is replaced only when it is a member seat; other seats keep their number.
  if (IsMemberSeat(player_.seat)) player_.seat = slot.value();
  player_.name = nick;
  while (!player_.name.empty() && player_.name.back() == ' ') player_.name.pop_back();
  player_.password = password;
  host_.table->Rename(Cp1251Text(player_.name).toStdString());
  host_.inform(W(WordId::NameChanged, host_.settings->languageIndex) + Cp1251Text(nick));
}

GameSetup LanSession::Setup() const {
  GameSetup setup = ClubSession::Setup();
  lan_.Prepare(setup);
  // The opponent's name is converted from CP1251 after the link has filled it in.
  setup.opponentName = Cp1251Text(setup.opponentName).toStdString();
  return setup;
}

std::unique_ptr<InputSource> LanSession::SeatOne() { return std::make_unique<PeerSeatOne>(); }

PlayedGameKind LanSession::Played() const {
  return lan_.Role() == LinkRole::Host ? PlayedGameKind::LanHost : PlayedGameKind::LanGuest;
}

GeneralScoreInput LanSession::Score(int currentScore) const {
  GeneralScoreInput input = ClubSession::Score(currentScore);
  input.mode = ScoreMode::kLan;
  return input;
}

std::unique_ptr<GameSession> ClubGame(SessionHost host, ClubPlayer player, LanGame& lan) {
  // Both conditions are needed: multiplayer on in the settings and an active link; otherwise the
  // game is local.
  if (host.settings->multiplayerMode && lan.Active())
    return std::make_unique<LanSession>(std::move(host), std::move(player), lan);
  return std::make_unique<LocalSession>(std::move(host), std::move(player));
}

}  // namespace quarlo
