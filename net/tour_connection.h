// A tournament seat's socket on Qt: it connects to the table's port, sends
// the connect frame once the connection is up and runs every read through
// TourLink; what the relay asks of this copy comes out as signals. Runs on
// the thread that owns the object and never waits for the network.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <string>

#include "net/tour_link.h"

namespace quarlo {

class TourConnection : public QObject {
  Q_OBJECT
 public:
  explicit TourConnection(int seat, QObject* parent = nullptr);
  ~TourConnection() override;

  void Connect(const QString& address, quint16 port);
  // Closes the socket; no signal follows.
  void Close();
  bool Open() const { return socket_ != nullptr; }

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
  // The connection that was up has closed.
  void ServerLost();
  // The socket failed (refused, unreachable, broken); it is closed already.
  void ConnectionError();

 private:
  void OnReadable();
  void Send(const std::string& bytes);
  void Drop();

  TourLink link_;
  QTcpSocket* socket_ = nullptr;
  bool up_ = false;
};

}  // namespace quarlo
