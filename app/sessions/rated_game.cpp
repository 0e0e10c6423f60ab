/*
 * Runs the service exchanges of a rated game as chains of callbacks. Precharge reads the account's
 * record and hands it to WriteCharge, which writes the charged record up to three times and keeps
 * the seed from the reply. Prepare and RecordStep give that seed to the game and collect its
 * steps, and Settle sends the steps with the settled record. SubmitCycle sends a cycle score to
 * the ranking address. Each callback holds a QPointer and ends its chain without calling done once
 * the service is gone.
 */
#include "app/sessions/rated_game.h"

#include <QPointer>
#include <QTimer>

#include "net/game_replay.h"
#include "online/reply_reader.h"
#include "resources/words.h"
#include "ui/screen_text.h"

namespace quarlo {

RatedGameService::RatedGameService(WebTransport& transport, std::string accountAddress, std::string rankingAddress,
                                   AccountUser user, RatedGameHooks hooks, QObject* parent)
    : QObject(parent),
      transport_(transport),
      account_(std::move(accountAddress)),
      ranking_(std::move(rankingAddress)),
      user_(std::move(user)),
      hooks_(std::move(hooks)) {}

void RatedGameService::Cue(const char* name) {
  // With no cue hook set, nothing sounds.
  if (hooks_.cue) hooks_.cue(QString::fromLatin1(name));
}

void RatedGameService::Precharge(std::function<void(std::optional<GameRecord>)> done) {
  QPointer<RatedGameService> self(this);
  Send(transport_, account_, ReadGameRecordRequest(user_.nick, user_.pw),
       [self, done = std::move(done)](WebResult result) mutable {
         if (!self) return;
         // A failed request and an unreadable reply both count as no record, and no charge is
         // attempted then.
         const std::optional<GameRecord> read = result.ok ? ReadGameRecordReply(result.body) : std::nullopt;
         if (!read) {
           done(std::nullopt);
           return;
         }
         // The charge is built from the record read, and on success done receives that read
         // record, not the charged one.
         self->WriteCharge(*read, PrechargeRecord(*read), 1, std::move(done));
       });
}

void RatedGameService::WriteCharge(GameRecord read, GameRecord charged, int attempt,
                                   std::function<void(std::optional<GameRecord>)> done) {
  QPointer<RatedGameService> self(this);
  Send(transport_, account_, WriteGameRecordRequest(user_.nick, user_.pw, charged),
       [self, read, charged, attempt, done = std::move(done)](WebResult result) mutable {
         if (!self) return;
         // Success needs both the transport and the service's reply to say done; anything else
         // cues a warning and may retry.
         if (result.ok && ReplyDone(result.body)) {
           self->seed_ = PrechargeSeed(result.body);
           done(read);
           return;
         }
         self->Cue("WWrongs");
         // Attempt 1 waits firstRetryMs and attempt 2 waits secondRetryMs: with the defaults,
         // failures at 1 and 2 write again after 2000 and 3000 ms, and a third failure calls done
         // with nothing.
         if (attempt >= 3) {
           done(std::nullopt);
           return;
         }
         const int pause = attempt == 1 ? self->firstRetryMs : self->secondRetryMs;
         // The timer has the service as its context, so it does not fire after the service is
         // deleted.
         QTimer::singleShot(pause, self, [self, read, charged, attempt, done = std::move(done)]() mutable {
           if (self) self->WriteCharge(read, charged, attempt + 1, std::move(done));
         });
       });
}

void RatedGameService::Prepare(GameSetup& setup) const {
  // Without a seed from the charge, the setup keeps its own.
  if (seed_) setup.seed = *seed_;
}

void RatedGameService::RecordStep(const Moved& moved) {
  // Steps that StepText cannot express are left out; the rest are appended in game order.
  if (auto text = StepText({moved.player, moved.move})) steps_ += *text;
}

void RatedGameService::Settle(const GameRecord& atStart, int g, std::function<void(std::optional<GameRecord>)> done) {
  QPointer<RatedGameService> self(this);
  // On yes, the retry starts Settle again from reading the record, so each try settles against the
  // values read at that moment.
  auto retry = [self, atStart, g](std::function<void(std::optional<GameRecord>)> done) {
    if (!self) return;
    self->hooks_.ask(W(WordId::CantConnectServer, self->language) + "\n" + W(WordId::Repeat, self->language),
                     [self, atStart, g, done = std::move(done)](bool yes) mutable {
                       if (!self) return;
                       if (yes)
                         self->Settle(atStart, g, std::move(done));
                       else
                         done(std::nullopt);
                     });
  };
  Send(transport_, account_, ReadGameRecordRequest(user_.nick, user_.pw),
       [self, atStart, g, retry, done = std::move(done)](WebResult result) mutable {
         if (!self) return;
         const std::optional<GameRecord> now = result.ok ? ReadGameRecordReply(result.body) : std::nullopt;
         if (!now) {
           retry(std::move(done));
           return;
         }
         // The settled record combines the current record, the one read before the game and the
         // result; a missing seed is sent as 0.
         const GameRecord settled = SettlementRecord(*now, atStart, g);
         Send(self->transport_, self->account_,
              SettleGameRecordRequest(self->user_.nick, self->user_.pw, settled, self->seed_.value_or(0), self->steps_),
              [self, settled, retry, done = std::move(done)](WebResult written) mutable {
                if (!self) return;
                if (written.ok && ReplyDone(written.body))
                  done(settled);
                else
                  retry(std::move(done));
              });
       });
}

void RatedGameService::SubmitCycle(int cycleScore, std::function<void(std::optional<int> place)> done) {
  // The submission is built from the account user, with country1 as the country.
  Submission s;
  s.gid = kAccountTableId;
  s.nick = user_.nick;
  s.city = user_.city;
  s.country = user_.country1;
  s.score = cycleScore;
  s.sex = user_.sex;
  s.pw = user_.pw;
  QPointer<RatedGameService> self(this);
  Send(transport_, ranking_, SubmitScoreRequest(s), [self, cycleScore, done = std::move(done)](WebResult result) mutable {
    if (!self) return;
    // A place counts only when the request worked and the reply reads as a number. Otherwise the
    // player is asked, and yes sends the same score again.
    if (const std::optional<int> place = result.ok ? ReplyNumber(result.body) : std::nullopt) {
      done(*place);
      return;
    }
    self->hooks_.ask(W(WordId::CantWriteResult, self->language) + " " + W(WordId::Repeat, self->language),
                     [self, cycleScore, done = std::move(done)](bool yes) mutable {
                       if (!self) return;
                       if (yes)
                         self->SubmitCycle(cycleScore, std::move(done));
                       else
                         done(std::nullopt);
                     });
  });
}

}  // namespace quarlo
