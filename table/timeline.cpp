/*
 * Plays a queue of effects onto a table canvas one step at a time, spacing steps with a
 * single-shot timer and animating card flights with a 15 ms frame timer. Play appends effects and
 * starts stepping only when idle. Each Step draws effects until a pause, a cue, a flight or an
 * effect that must be reported, and it schedules the next step before it emits. Hold and Resume
 * nest through a counter, and no step is scheduled while any hold is open. Stop drops the queue
 * and any flight, and resets the busy flag and the holds.
 */
#include "table/timeline.h"

#include <algorithm>
#include <cmath>

namespace quarlo {

Timeline::Timeline(TableCanvas* canvas, const Pacing* pacing, QObject* parent)
    : QObject(parent), canvas_(canvas), pacing_(pacing) {
  step_.setSingleShot(true);
  connect(&step_, &QTimer::timeout, this, &Timeline::Step);
  // The frame timer repeats, so FlightFrame keeps running every 15 ms until it stops the timer
  // when the flight ends.
  frames_.setInterval(15);
  connect(&frames_, &QTimer::timeout, this, &Timeline::FlightFrame);
}

void Timeline::Play(EffectList effects) {
  for (Effect& e : effects) queue_.push_back(std::move(e));
  // A busy timeline's running steps will reach the new effects, so only an idle one schedules a
  // step.
  if (busy_) return;
  busy_ = true;
  ScheduleStep(0);
}

void Timeline::Stop() {
  queue_.clear();
  step_.stop();
  if (frames_.isActive()) {
    frames_.stop();
    canvas_->SetFlyingCard(false, kNoCard, true, {});
  }
  busy_ = false;
  // The holds are reset too, so a later Resume returns early and does not step.
  holds_ = 0;
}

void Timeline::Hold() {
  ++holds_;
  step_.stop();
}

void Timeline::Resume() {
  if (holds_ == 0) return;
  // During a flight, FlightFrame schedules the next step when the card lands, so Resume starts one
  // only when no flight runs.
  if (--holds_ == 0 && busy_ && !frames_.isActive()) ScheduleStep(0);
}

void Timeline::ScheduleStep(int ms) {
  if (holds_ == 0) step_.start(std::max(ms, 0));
}

// One step: applies drawing effects until something must wait or be
// reported. Whatever is emitted is emitted last, with the next step already
// scheduled, and nothing of this object is touched after it.
void Timeline::Step() {
  if (!busy_ || holds_ > 0) return;
  if (queue_.empty()) {
    busy_ = false;
    emit Finished();
    return;
  }
  while (!queue_.empty()) {
    Effect e = std::move(queue_.front());
    queue_.pop_front();
    if (auto* pause = std::get_if<Pause>(&e)) {
      ScheduleStep(pacing_->PauseMs(pause->ms));
      return;
    }
    if (auto* cue = std::get_if<PlayCue>(&e)) {
      // A cue that waits delays the next step by the cue's length from the pacing; otherwise the
      // next step follows at once.
      ScheduleStep(cue->waits ? pacing_->CueMs(cue->name) : 0);
      emit CueRequested(QString::fromStdString(cue->name), cue->waits);
      return;
    }
    if (auto* fly = std::get_if<FlyCard>(&e)) {
      if (pacing_->flyCards && pacing_->factor > 0) {
        StartFlight(*fly);
        return;
      }
      // With flights off or a zero factor, the card is not animated and the loop goes on to the
      // next effect.
      continue;
    }
    if (auto* b = std::get_if<SetButtons>(&e)) {
      ScheduleStep(0);
      emit ButtonsChanged(*b);
      return;
    }
    if (auto* say = std::get_if<SayCard>(&e)) {
      ScheduleStep(0);
      emit SayCardRequested(say->card);
      return;
    }
    if (auto* dialog = std::get_if<OpenTrumpDialog>(&e)) {
      ScheduleStep(0);
      emit TrumpDialogRequested(dialog->turnedSuit);
      return;
    }
    if (auto* move = std::get_if<Moved>(&e)) {
      ScheduleStep(0);
      emit MoveMade(*move);
      return;
    }
    if (auto* finished = std::get_if<quarlo::GameFinished>(&e)) {
      ScheduleStep(0);
      emit GameToRecord(finished->game);
      return;
    }
    if (auto* menu = std::get_if<ReturnToMenu>(&e)) {
      ScheduleStep(0);
      emit ReturnToMenuRequested(menu->result);
      return;
    }
    canvas_->Apply(e);
  }
  // Everything is drawn: report the end from a step of its own.
  ScheduleStep(0);
}

void Timeline::StartFlight(const FlyCard& f) {
  flight_ = f;
  const QPoint from = canvas_->SpotPosition(f.from, f.fromPlayer, f.fromPlace);
  const QPoint to = canvas_->SpotPosition(f.to, f.toPlayer, f.toPlace);
  if (f.from == Spot::Trick) canvas_->LiftTrickCard(f.card);
  plan_ = PlanFlight(from, to, pacing_->cardSpeed, pacing_->factor);
  // The start point at time 0 goes before the planned steps, so steps and atMs stay index for
  // index.
  plan_.steps.insert(plan_.steps.begin(), from);
  plan_.atMs.insert(plan_.atMs.begin(), 0.0);
  clock_.start();
  canvas_->SetFlyingCard(true, f.card, f.faceUp, from);
  frames_.start();
}

// A frame shows the step the flight has reached by now; the steps between
// two frames are not drawn, only the card's place when the frame comes.
void Timeline::FlightFrame() {
  const double elapsed = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
  // Once the planned time has passed, or there is no step beyond the start point, the flying card
  // is hidden and stepping resumes.
  if (elapsed >= plan_.totalMs || plan_.steps.size() <= 1) {
    frames_.stop();
    canvas_->SetFlyingCard(false, kNoCard, true, {});
    ScheduleStep(0);
    return;
  }
  // This is the last step whose time has passed: with atMs {0, 20, 40} and 25 ms elapsed,
  // upper_bound points at 40, giving index 1.
  const auto reached = std::upper_bound(plan_.atMs.begin(), plan_.atMs.end(), elapsed) - plan_.atMs.begin() - 1;
  const size_t index = static_cast<size_t>(std::max<std::ptrdiff_t>(reached, 0));
  // When the plan says its first step is not drawn, the card stays at its last drawn place until a
  // later step is reached.
  if (index == 1 && !plan_.drawFirstStep) return;
  canvas_->SetFlyingCard(true, flight_.card, flight_.faceUp, plan_.steps[index]);
}

}  // namespace quarlo
