// What the tournament window asks of the seat's link to the relay: open it
// when a seat is taken, leave the seat, drop it after a failure; and what it
// hears back: the relay dealt, or the link failed while a seat was held.
#pragma once

#include <QObject>
#include <QString>

#include "online/tour_requests.h"

namespace quarlo {

class TourSeatLink : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // A seat was taken: the socket opens to the table's port. `own` is the
  // player's tournament record as it stood before the game.
  virtual void Connect(const QString& address, quint16 port, int table, int seat, const TourPlayer& own) = 0;
  // The player leaves the seat before the game: "disA" and the socket closes.
  virtual void LeaveSeat() = 0;
  // Closes the socket without a word (a failure clean-up).
  virtual void Drop() = 0;

 signals:
  // The relay dealt for the first time: the table may open.
  void GameReady();
  // The socket failed while a seat was held.
  void ConnectionError();
};

}  // namespace quarlo
