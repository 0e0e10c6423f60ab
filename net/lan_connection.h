// The LAN link on Qt sockets: the host listens and plays on its first
// accepted connection, refusing any further one; the guest connects. Reads
// are cut into bounded chunks and run through PeerLink; what the peer asks
// of this copy comes out as signals. Everything runs on the thread that owns
// the object (the GUI thread in the game) and nothing waits for the network.
//
// When both copies keep their games through a drop (peer_link.h), each sends
// a keep-alive when it has been quiet for a while, and a peer silent for
// longer counts as gone. A dropped connection then leaves the game waiting:
// the guest dials the same address again, the host listens on its port again,
// and PeerAway counts the seconds down until the peer is back (PeerBack) or
// the time is up (PeerLost, as for a peer that left).
#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <string>
#include <vector>

#include "net/link_watch.h"
#include "net/peer_link.h"

namespace quarlo {

inline constexpr quint16 kDefaultLanPort = 25666;
// The most taken from a socket at once, and the most Qt holds for us.
inline constexpr qint64 kLanReadChunk = 4096;
// Callers a host waiting for its guest hears at once; more are turned away.
inline constexpr std::size_t kMostReturningCallers = 4;

class LanConnection : public QObject {
  Q_OBJECT
 public:
  // `keepsGames` as for PeerLink: false plays exactly as an older copy.
  LanConnection(LinkRole role, const std::string& name, QObject* parent = nullptr, bool keepsGames = true);
  ~LanConnection() override;

  void SetTimes(const LinkTimes& times) { watch_.SetTimes(times); }
  // The peer's connection dropped and the game waits for it.
  bool Away() const { return watch_.Away(); }

  // Host: opens the port on every interface. False, with the reason, when
  // it cannot.
  bool Listen(quint16 port, QString* error = nullptr);
  // Guest: starts connecting; the hello goes out once the connection is up.
  void Connect(const QString& address, quint16 port);
  // Closes the peer's connection and the listening port; no signal follows.
  // A peer that keeps games hears first that this copy leaves.
  void Close();
  void CloseListener();

  PeerLink& Link() { return link_; }
  LinkRole Role() const { return link_.Role(); }
  // A peer is connected, or dropped and waited for.
  bool HasPeer() const { return peer_ != nullptr || Away(); }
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
  // The peer's connection closed (or broke) and, where the game waits for a
  // dropped peer, it did not come back in time.
  void PeerLost();
  // The peer's connection dropped: the game waits this many more seconds.
  // Sent at the drop and then once a second.
  void PeerAway(int secondsLeft);
  // The peer is back; what either side missed is on its way.
  void PeerBack();
  // The guest found no host at the address.
  void ConnectFailed();

 private:
  void Dial();
  void Adopt(QTcpSocket* socket);
  void OnReadable();
  void OnDisconnected();
  void Send(const std::string& bytes);
  void Emit(const LinkEvent& e);

  // Keeping a game through a drop.
  void Heard();
  void OnSilence();
  void Dropped();
  void CountDown(int seconds);
  void Back();
  void GiveUp();
  void StopWaiting();
  void Returning(QTcpSocket* socket);
  void OnReturning(QTcpSocket* socket, PeerReader& reader);
  void Forget(QTcpSocket* socket, bool answerNoGame);

  PeerLink link_;
  QTcpServer* server_ = nullptr;
  QTcpSocket* peer_ = nullptr;

  QString address_;          // guest: where the host is
  quint16 port_ = 0;         // guest: the host's port; host: its own
  bool peerQuit_ = false;    // the peer said it leaves: its drop is final
  bool reopened_ = false;    // host: the port was opened again for the guest's return
  LinkWatch watch_;
  std::vector<QTcpSocket*> returning_;
};

}  // namespace quarlo
