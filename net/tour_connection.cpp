#include "net/tour_connection.h"

#include "net/lan_connection.h"

namespace quarlo {

TourConnection::TourConnection(int seat, QObject* parent) : QObject(parent), link_(seat) {}

TourConnection::~TourConnection() { Close(); }

void TourConnection::Connect(const QString& address, quint16 port) {
  Close();
  auto* socket = new QTcpSocket(this);
  socket_ = socket;
  up_ = false;
  socket->setReadBufferSize(kLanReadChunk);
  connect(socket, &QTcpSocket::connected, this, [this] {
    up_ = true;
    if (auto hello = link_.ConnectionUp()) Send(*hello);
  });
  connect(socket, &QTcpSocket::readyRead, this, &TourConnection::OnReadable);
  connect(socket, &QTcpSocket::disconnected, this, [this] {
    // The relay's last frames (an "a", a "T") still count.
    OnReadable();
    if (!socket_) return;
    Drop();
    emit ServerLost();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // A connection that was up and is closed by the relay ends through
    // `disconnected`; anything else is a failure of the link.
    if (!socket_ || (up_ && error == QAbstractSocket::RemoteHostClosedError)) return;
    OnReadable();
    Drop();
    emit ConnectionError();
  });
  socket->connectToHost(address, port);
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
      }
      // A handler may have closed the link.
      if (!socket_) return;
    }
  }
}

void TourConnection::Send(const std::string& bytes) {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return;
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TourConnection::SendMove(const Moved& moved) {
  if (auto frame = link_.Outgoing(moved)) Send(*frame);
}

void TourConnection::SendChat(const std::string& text) { Send(link_.ChatFrame(text)); }

void TourConnection::SendTimeOut() { Send(link_.TimeOutFrame()); }

void TourConnection::SendLeave() { Send(link_.LeaveFrame()); }

void TourConnection::Drop() {
  QTcpSocket* s = socket_;
  if (!s) return;
  socket_ = nullptr;
  s->disconnect(this);
  s->abort();
  s->deleteLater();
}

void TourConnection::Close() {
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
