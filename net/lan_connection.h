// The LAN link on Qt sockets: the host listens and plays on its first
// accepted connection, refusing any further one; the guest connects. Reads
// are cut into bounded chunks and run through PeerLink; what the peer asks
// of this copy comes out as signals. Everything runs on the thread that owns
// the object (the GUI thread in the game) and nothing waits for the network.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <string>

#include "net/peer_link.h"

namespace quarlo {

inline constexpr quint16 kDefaultLanPort = 25666;
// The most taken from a socket at once, and the most Qt holds for us.
inline constexpr qint64 kLanReadChunk = 4096;

class LanConnection : public QObject {
  Q_OBJECT
 public:
  LanConnection(LinkRole role, const std::string& name, QObject* parent = nullptr);
  ~LanConnection() override;

  // Host: opens the port on every interface. False, with the reason, when
  // it cannot.
  bool Listen(quint16 port, QString* error = nullptr);
  // Guest: starts connecting; the hello goes out once the connection is up.
  void Connect(const QString& address, quint16 port);
  // Closes the peer's connection and the listening port; no signal follows.
  void Close();
  void CloseListener();

  PeerLink& Link() { return link_; }
  LinkRole Role() const { return link_.Role(); }
  bool HasPeer() const { return peer_ != nullptr; }
  quint16 ListeningPort() const { return server_ ? server_->serverPort() : 0; }

  // This copy's step, when the peer must hear of it (a next deal with its
  // pack).
  void SendMove(const Moved& moved);
  // The host's first deal of the game.
  void SendFirstDeal(const Pack& pack);
  void SendChat(const std::string& text);

 signals:
  void HandshakeDone(const std::string& opponentName);
  void ChatReceived(const std::string& text);
  void StepReceived(const quarlo::Move& move);
  void DealReceived(const quarlo::Pack& pack);
  // The peer's connection closed (or broke).
  void PeerLost();
  // The guest found no host at the address.
  void ConnectFailed();

 private:
  void Adopt(QTcpSocket* socket);
  void OnReadable();
  void OnDisconnected();
  void Send(const std::string& bytes);
  void Emit(const LinkEvent& e);

  PeerLink link_;
  QTcpServer* server_ = nullptr;
  QTcpSocket* peer_ = nullptr;
};

}  // namespace quarlo
