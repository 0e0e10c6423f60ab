#include "net/lan_connection.h"

#include <QHostAddress>
#include <algorithm>
#include <memory>
#include <utility>


namespace quarlo {

namespace {

void Write(QTcpSocket* socket, const std::string& bytes) {
  socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A socket this object is done with, closed at once.
void Discard(QObject* owner, QTcpSocket* socket) {
  socket->disconnect(owner);
  socket->abort();
  socket->deleteLater();
}

// A last message, then an orderly close. What the other side sent is read
// away first: a close with unread bytes would reset the connection and could
// lose the message.
void SayLast(QObject* owner, QTcpSocket* socket, const std::string& bytes) {
  socket->disconnect(owner);
  socket->readAll();
  Write(socket, bytes);
  socket->flush();
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
}

}  // namespace

LanConnection::LanConnection(LinkRole role, const std::string& name, QObject* parent, bool keepsGames)
    : QObject(parent),
      link_(role, name, keepsGames),
      watch_({[this] { Send(KeepAliveText()); }, [this] { OnSilence(); }, [this] { Dial(); }, [this] { GiveUp(); },
              [this](int seconds) { CountDown(seconds); }},
             this) {}

LanConnection::~LanConnection() { Close(); }

bool LanConnection::Listen(quint16 port, QString* error) {
  CloseListener();
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* incoming = server_ ? server_->nextPendingConnection() : nullptr) {
      if (Away()) {
        Returning(incoming);
      } else if (peer_) {
        // One game, one guest: a second caller is turned away at once.
        Discard(this, incoming);
      } else {
        Adopt(incoming);
      }
    }
  });
  if (!server_->listen(QHostAddress::Any, port)) {
    if (error) *error = server_->errorString();
    CloseListener();
    return false;
  }
  port_ = server_->serverPort();
  return true;
}

void LanConnection::Connect(const QString& address, quint16 port) {
  address_ = address;
  port_ = port;
  Dial();
}

void LanConnection::Dial() {
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    socket->setProperty("up", true);
    if (!Away()) {
      if (auto hello = link_.ConnectionUp()) Send(*hello);
      return;
    }
    // Back after a drop: ask to be taken back; the host answers within the
    // silence time or this attempt counts as failed.
    if (auto again = link_.ResumeRequest()) Write(socket, *again);
    watch_.AwaitAnswer();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    // A connection that was up ends through `disconnected`.
    if (socket->property("up").toBool() || peer_ != socket) return;
    // Never connected: nobody listens there.
    peer_ = nullptr;
    Discard(this, socket);
    if (Away()) return watch_.RedialSoon();
    emit ConnectFailed();
  });
  socket->connectToHost(address_, port_);
}

void LanConnection::Adopt(QTcpSocket* socket) {
  // Ours, not the listener's: closing the listener leaves the game's
  // connection up.
  socket->setParent(this);
  peer_ = socket;
  socket->setReadBufferSize(kLanReadChunk);
  connect(socket, &QTcpSocket::readyRead, this, &LanConnection::OnReadable);
  connect(socket, &QTcpSocket::disconnected, this, &LanConnection::OnDisconnected);
}

void LanConnection::OnReadable() {
  // Chunk by chunk, re-checking the socket: a listener may close the link
  // in the middle of a read.
  while (peer_ && peer_->bytesAvailable() > 0) {
    const QByteArray chunk = peer_->read(kLanReadChunk);
    if (chunk.isEmpty()) break;
    for (const LinkEvent& e : link_.Read(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())))) {
      if (!peer_) return;
      switch (e.kind) {
        case LinkEvent::Kind::Send: Send(e.text); break;
        case LinkEvent::Kind::Connected: emit HandshakeDone(e.text); break;
        case LinkEvent::Kind::Resumed: Back(); break;
        case LinkEvent::Kind::NoGame: GiveUp(); return;
        case LinkEvent::Kind::Quit: peerQuit_ = true; break;
        default: Emit(e);
      }
    }
    if (!Away()) Heard();
  }
}

void LanConnection::Emit(const LinkEvent& e) {
  switch (e.kind) {
    case LinkEvent::Kind::Chat: emit ChatReceived(e.text); break;
    case LinkEvent::Kind::Step: emit StepReceived(e.move); break;
    case LinkEvent::Kind::Deal: emit DealReceived(e.pack); break;
    default: break;
  }
}

void LanConnection::OnDisconnected() {
  // What the peer sent before it closed still counts: its last step may be
  // the one that ends the game.
  OnReadable();
  QTcpSocket* gone = peer_;
  if (!gone) return;
  peer_ = nullptr;
  gone->disconnect(this);
  gone->deleteLater();
  // A guest's attempt to come back that the host turned away.
  if (Away()) return watch_.RedialSoon();
  if (link_.KeepsGame() && !peerQuit_) return Dropped();
  watch_.Stop();
  emit PeerLost();
}

void LanConnection::Send(const std::string& bytes) {
  // A step taken after the peer left goes nowhere (or, while the game waits
  // for the peer, with what it missed once it is back).
  if (Away() || !peer_ || peer_->state() != QAbstractSocket::ConnectedState) return;
  Write(peer_, bytes);
  if (link_.KeepsGame()) watch_.Said();
}

void LanConnection::SendMove(const Moved& moved) {
  if (auto text = link_.Outgoing(moved)) Send(*text);
}

void LanConnection::SendFirstDeal(const Pack& pack) { Send(link_.FirstDeal(pack)); }

void LanConnection::SendChat(const std::string& text) { Send(ChatText(text)); }

// A byte came from the peer: it is there.
void LanConnection::Heard() {
  if (link_.KeepsGame() && peer_) watch_.Heard();
}

void LanConnection::OnSilence() {
  if (!Away()) return Dropped();
  // The host did not answer this attempt to come back: try again.
  if (QTcpSocket* s = std::exchange(peer_, nullptr)) Discard(this, s);
  watch_.RedialSoon();
}

void LanConnection::Dropped() {
  if (peerQuit_) return GiveUp();  // it said it leaves: no waiting for it
  if (QTcpSocket* s = std::exchange(peer_, nullptr)) Discard(this, s);
  link_.ConnectionLost();
  if (link_.Role() == LinkRole::Guest) {
    watch_.RedialSoon();
  } else if (!server_) {
    reopened_ = Listen(port_);
  }
  watch_.StartAway();
}

void LanConnection::CountDown(int seconds) {
  // The port may have been busy a moment ago.
  if (link_.Role() == LinkRole::Host && !server_) reopened_ = Listen(port_);
  emit PeerAway(seconds);
}

void LanConnection::StopWaiting() {
  watch_.EndAway();
  while (!returning_.empty()) Forget(returning_.back(), false);
  if (reopened_) CloseListener();
  reopened_ = false;
}

void LanConnection::Back() {
  StopWaiting();
  Heard();
  emit PeerBack();
}

void LanConnection::GiveUp() {
  StopWaiting();
  watch_.Stop();
  if (QTcpSocket* s = std::exchange(peer_, nullptr)) Discard(this, s);
  emit PeerLost();
}

// A caller while the host waits for its guest: heard only when its first
// message takes the game back, and only for the silence time.
void LanConnection::Returning(QTcpSocket* socket) {
  socket->setParent(this);
  if (returning_.size() >= kMostReturningCallers) return Discard(this, socket);
  returning_.push_back(socket);
  socket->setReadBufferSize(kLanReadChunk);
  auto reader = std::make_shared<PeerReader>();
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, reader] { OnReturning(socket, *reader); });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Forget(socket, false); });
  auto* deadline = new QTimer(socket);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, this, [this, socket] { Forget(socket, false); });
  deadline->start(watch_.Times().silenceMs);
}

void LanConnection::OnReturning(QTcpSocket* socket, PeerReader& reader) {
  const QByteArray chunk = socket->read(kLanReadChunk);
  const std::vector<PeerMessage> messages =
      reader.Read(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
  if (messages.empty()) {
    // Part of a message: wait for the rest; bytes that start none: gone.
    if (reader.Pending() == 0 && !chunk.isEmpty()) Forget(socket, false);
    return;
  }
  const std::optional<std::string> answer = link_.TakeBack(messages.front());
  if (!answer) return Forget(socket, messages.front().kind == PeerKind::Resume);
  // The guest is back. It sends nothing more until it has the answer.
  std::erase(returning_, socket);
  socket->disconnect(this);
  qDeleteAll(socket->findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
  Adopt(socket);
  Back();
  Send(*answer);
}

void LanConnection::Forget(QTcpSocket* socket, bool answerNoGame) {
  std::erase(returning_, socket);
  if (answerNoGame && socket->state() == QAbstractSocket::ConnectedState) return SayLast(this, socket, NoGameText());
  Discard(this, socket);
}

void LanConnection::CloseListener() {
  if (!server_) return;
  server_->close();
  server_->deleteLater();
  server_ = nullptr;
}

void LanConnection::Close() {
  const bool saysGoodbye = link_.KeepsGame() && !Away();
  StopWaiting();
  watch_.Stop();
  CloseListener();
  if (QTcpSocket* s = std::exchange(peer_, nullptr)) {
    // The peer should not wait for a copy that left on purpose.
    if (saysGoodbye && s->state() == QAbstractSocket::ConnectedState) return SayLast(this, s, QuitText());
    Discard(this, s);
  }
}

}  // namespace quarlo
