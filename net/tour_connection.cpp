#include "net/tour_connection.h"

#include <utility>

#include "net/lan_connection.h"

namespace quarlo {

TourConnection::TourConnection(int seat, QObject* parent, bool keepsGames)
    : QObject(parent),
      link_(seat, keepsGames),
      watch_({[this] { Send(TourKeepAliveFrame(link_.Seat())); },
              [this] {
                if (!Away()) return Dropped();
                // The relay did not take this attempt back in time: try again.
                Drop();
                watch_.RedialSoon();
              },
              [this] { Dial(); },
              [this] {
                Drop();
                emit ServerLost();
              },
              [this](int seconds) { emit ConnectionAway(seconds); }},
             this) {}

TourConnection::~TourConnection() { Close(); }

void TourConnection::Connect(const QString& address, quint16 port) {
  Close();
  address_ = address;
  port_ = port;
  Dial();
}

void TourConnection::Dial() {
  auto* socket = new QTcpSocket(this);
  socket_ = socket;
  up_ = false;
  socket->setReadBufferSize(kLanReadChunk);
  connect(socket, &QTcpSocket::connected, this, [this] {
    up_ = true;
    if (!Away()) {
      if (auto hello = link_.ConnectionUp()) Send(*hello);
      return;
    }
    // Back after a drop: the seat's token and what was read so far; the
    // relay answers within the silence time or this attempt failed.
    if (auto again = link_.ResumeFrame()) socket_->write(again->data(), static_cast<qint64>(again->size()));
    watch_.AwaitAnswer();
  });
  connect(socket, &QTcpSocket::readyRead, this, &TourConnection::OnReadable);
  connect(socket, &QTcpSocket::disconnected, this, [this] {
    // The relay's last frames (an "a", a "T") still count.
    OnReadable();
    if (!socket_) return;
    Drop();
    if (Away()) return watch_.RedialSoon();
    if (link_.KeepsGame()) return Dropped();
    emit ServerLost();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // A connection that was up and is closed by the relay ends through
    // `disconnected`; anything else is a failure of the link.
    if (!socket_ || (up_ && error == QAbstractSocket::RemoteHostClosedError)) return;
    OnReadable();
    if (!socket_) return;
    Drop();
    if (Away()) {
      // The relay always listens on its tables' ports: refused, it is gone,
      // and with it the game. Anything else may pass.
      if (error != QAbstractSocket::ConnectionRefusedError) return watch_.RedialSoon();
      watch_.Stop();
      return emit ServerLost();
    }
    if (up_ && link_.KeepsGame()) return Dropped();
    emit ConnectionError();
  });
  socket->connectToHost(address_, port_);
}

void TourConnection::OnReadable() {
  while (socket_ && socket_->bytesAvailable() > 0) {
    const QByteArray chunk = socket_->read(kLanReadChunk);
    if (chunk.isEmpty()) break;
    for (const TourEvent& e :
         link_.Read(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())))) {
      switch (e.kind) {
        case TourEvent::Kind::Deal: emit DealReceived(e.pack); break;
        case TourEvent::Kind::Step: emit StepReceived(e.move); break;
        case TourEvent::Kind::Chat: emit ChatReceived(e.text, e.seat); break;
        case TourEvent::Kind::Left: emit OpponentLeft(); break;
        case TourEvent::Kind::TimeUp: emit OpponentTimeUp(); break;
        case TourEvent::Kind::Send: Send(e.text); break;
        case TourEvent::Kind::Resumed:
          watch_.EndAway();
          emit ConnectionBack();
          break;
        case TourEvent::Kind::OpponentAway: emit OpponentAway(e.seat); break;
        case TourEvent::Kind::OpponentBack: emit OpponentBack(); break;
      }
      // A handler may have closed the link.
      if (!socket_) return;
    }
    if (!Away() && link_.KeepsGame() && socket_) watch_.Heard();
  }
}

void TourConnection::Dropped() {
  Drop();
  link_.ConnectionLost();
  watch_.RedialSoon();
  watch_.StartAway();
}

void TourConnection::Send(const std::string& bytes) {
  // While the seat is held, a step waits for the relay's answer and goes
  // with what it missed.
  if (Away() || !socket_ || socket_->state() != QAbstractSocket::ConnectedState) return;
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (link_.KeepsGame()) watch_.Said();
}

void TourConnection::SendMove(const Moved& moved) {
  if (auto frame = link_.Outgoing(moved)) Send(*frame);
}

void TourConnection::SendChat(const std::string& text) { Send(link_.ChatFrame(text)); }

void TourConnection::SendTimeOut() { Send(link_.TimeOutFrame()); }

void TourConnection::SendLeave() { Send(link_.LeaveFrame()); }

void TourConnection::Drop() {
  QTcpSocket* s = std::exchange(socket_, nullptr);
  if (!s) return;
  s->disconnect(this);
  s->abort();
  s->deleteLater();
}

void TourConnection::Close() {
  watch_.Stop();
  // Frames written just before (a "TOut", a "disA") go out before the close.
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
    QTcpSocket* s = socket_;
    socket_ = nullptr;
    s->disconnect(this);
    s->flush();
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    s->disconnectFromHost();
    return;
  }
  Drop();
}

}  // namespace quarlo
