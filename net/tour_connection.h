// A tournament seat's socket on Qt: it connects to the table's port, sends
// the connect frame once the connection is up and runs every read through
// TourLink; what the relay asks of this copy comes out as signals. Runs on
// the thread that owns the object and never waits for the network.
//
// When the relay holds the seat through a drop (it sent a token), each side
// sends a keep-alive when it has been quiet, silence counts as a drop, and a
// dropped connection is dialled again until the relay takes the seat back
// (Back) or the time is up (ServerLost).
#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <string>

#include "net/link_watch.h"
#include "net/tour_link.h"

namespace quarlo {

class TourConnection : public QObject {
  Q_OBJECT
 public:
  explicit TourConnection(int seat, QObject* parent = nullptr, bool keepsGames = true);
  ~TourConnection() override;

  void SetTimes(const LinkTimes& times) { watch_.SetTimes(times); }
  bool Away() const { return watch_.Away(); }

  void Connect(const QString& address, quint16 port);
  // Closes the socket; no signal follows.
  void Close();
  // Connected, or dropped and dialling again while the relay holds the seat.
  bool Open() const { return socket_ != nullptr || Away(); }

  TourLink& Link() { return link_; }

  // This copy's step, when the other seat must hear of it.
  void SendMove(const Moved& moved);
  void SendChat(const std::string& text);
  // A frame the link made (the result, a time-out).
  void SendRaw(const std::string& frame) { Send(frame); }
  void SendTimeOut();
  void SendLeave();

 signals:
  void DealReceived(const quarlo::Pack& pack);
  void StepReceived(const quarlo::Move& move);
  void ChatReceived(const std::string& text, int seat);
  void OpponentLeft();
  void OpponentTimeUp();
  // The connection that was up has closed (and, where the relay holds the
  // seat, was not taken back in time).
  void ServerLost();
  // This copy's connection dropped: the seat is held this many more seconds.
  void ConnectionAway(int secondsLeft);
  void ConnectionBack();
  // The opponent's connection dropped: its seat is held this many seconds.
  void OpponentAway(int secondsLeft);
  void OpponentBack();
  // The socket failed (refused, unreachable, broken); it is closed already.
  void ConnectionError();

 private:
  void Dial();
  void OnReadable();
  void Send(const std::string& bytes);
  void Drop();
  void Dropped();

  TourLink link_;
  QTcpSocket* socket_ = nullptr;
  bool up_ = false;
  QString address_;
  quint16 port_ = 0;
  LinkWatch watch_;
};

}  // namespace quarlo
