// Plays a Game's effect list on the table in order: drawing effects at once,
// pauses, waiting cues and card flights on timers. Nothing sleeps; the
// owner queues input while the timeline is busy.
//
// Nothing the timeline reports can reach back into it while it works: every
// signal is the last thing a step does, after the next step has been
// scheduled on the timeline's own timer. A listener may stop the timeline,
// hold it, play more, or tear the game down; Stop() cancels whatever was
// scheduled, so a stopped timeline never runs or finishes again by itself.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <deque>

#include "engine/effects.h"
#include "table/flight.h"
#include "table/pacing.h"

namespace quarlo {

// What the timeline draws on: the table view in the program, a recorder in
// tests.
class TableCanvas {
 public:
  virtual ~TableCanvas() = default;
  // Applies one effect that draws at once.
  virtual void Apply(const Effect& effect) = 0;
  // A card in flight, in table coordinates; no card when `show` is false.
  virtual void SetFlyingCard(bool show, CardCode card, bool faceUp, QPoint topLeft) = 0;
  // Takes a card off the trick area as it starts to fly away.
  virtual void LiftTrickCard(CardCode card) = 0;
  // Where a card flight starts or ends, in table coordinates.
  virtual QPoint SpotPosition(Spot spot, int player, int place) const = 0;
};

class Timeline : public QObject {
  Q_OBJECT
 public:
  Timeline(TableCanvas* canvas, const Pacing* pacing, QObject* parent = nullptr);

  // Adds effects to what is playing; starts on the next event-loop turn.
  void Play(EffectList effects);
  bool Busy() const { return busy_; }
  // Drops what is left (the game was abandoned): nothing more is applied or
  // reported, Finished included.
  void Stop();
  // Keeps the timeline where it stands until Resume (a window opened by a
  // listener is still up). Holds nest.
  void Hold();
  void Resume();

 signals:
  // The list has played out; emitted from a step of its own, never from
  // inside an effect, so listeners may feed the Game again.
  void Finished();
  void ButtonsChanged(const SetButtons& buttons);
  void CueRequested(const QString& name, bool waits);
  void SayCardRequested(CardCode card);
  void TrumpDialogRequested(Suit turnedSuit);
  void MoveMade(const Moved& move);
  void GameToRecord(const FinishedGame& game);
  void ReturnToMenuRequested(int result);

 private:
  void Step();
  void ScheduleStep(int ms);
  void StartFlight(const FlyCard& f);
  void FlightFrame();

  TableCanvas* canvas_;
  const Pacing* pacing_;
  std::deque<Effect> queue_;
  bool busy_ = false;
  int holds_ = 0;
  QTimer step_;    // the one way the timeline goes on: pauses, cue waits, hand-overs
  QTimer frames_;  // frames of a card flight
  QElapsedTimer clock_;
  FlyCard flight_{};
  FlightPlan plan_;
};

}  // namespace quarlo
