// The clocks of a link that keeps its game through a dropped connection, the
// LAN's and a tournament seat's alike: a keep-alive when this side has been
// quiet, silence from the other side taken as a drop, and, once dropped, the
// wait for the connection to come back: seconds left once a second, a new
// attempt now and then, and the end of the wait.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/durations.h"

namespace quarlo {

// The link's times in milliseconds; tests shorten them.
struct LinkTimes {
  int keepAliveMs = kLinkKeepAliveMs;
  int silenceMs = kLinkSilenceMs;
  int graceMs = kLinkGraceMs;
  int redialMs = kLinkRedialMs;
};

class LinkWatch : public QObject {
 public:
  struct Hooks {
    std::function<void()> keepAlive;  // time to say something
    std::function<void()> silent;     // nothing heard for the silence time
    std::function<void()> redial;     // time for another attempt to come back
    std::function<void()> giveUp;     // the wait is over
    std::function<void(int)> away;    // seconds left of the wait, once a second
  };

  LinkWatch(Hooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks)) {
    for (QTimer* t : {&keepAlive_, &silence_, &giveUp_, &redial_}) t->setSingleShot(true);
    connect(&keepAlive_, &QTimer::timeout, this, [this] { hooks_.keepAlive(); });
    connect(&silence_, &QTimer::timeout, this, [this] { hooks_.silent(); });
    connect(&redial_, &QTimer::timeout, this, [this] { hooks_.redial(); });
    connect(&giveUp_, &QTimer::timeout, this, [this] {
      EndAway();
      hooks_.giveUp();
    });
    connect(&countdown_, &QTimer::timeout, this, [this] {
      if (away_ && SecondsLeft() > 0) hooks_.away(SecondsLeft());
    });
  }

  void SetTimes(const LinkTimes& times) { times_ = times; }
  const LinkTimes& Times() const { return times_; }
  bool Away() const { return away_; }

  // A byte from the other side: it is there.
  void Heard() {
    silence_.start(times_.silenceMs);
    if (!keepAlive_.isActive()) keepAlive_.start(times_.keepAliveMs);
  }
  // This side said something.
  void Said() { keepAlive_.start(times_.keepAliveMs); }
  // An attempt to come back must be answered within the silence time.
  void AwaitAnswer() { silence_.start(times_.silenceMs); }
  void RedialSoon() { redial_.start(times_.redialMs); }

  void StartAway() {
    keepAlive_.stop();
    silence_.stop();
    away_ = true;
    since_.start();
    countdown_.start(1000);
    giveUp_.start(times_.graceMs);
    hooks_.away(SecondsLeft());
  }
  void EndAway() {
    away_ = false;
    for (QTimer* t : {&countdown_, &giveUp_, &redial_}) t->stop();
  }
  void Stop() {
    EndAway();
    keepAlive_.stop();
    silence_.stop();
  }

  int SecondsLeft() const {
    const qint64 left = times_.graceMs - since_.elapsed();
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
  }

 private:
  Hooks hooks_;
  LinkTimes times_;
  bool away_ = false;
  QElapsedTimer since_;
  QTimer keepAlive_, silence_, countdown_, giveUp_, redial_;
};

}  // namespace quarlo
