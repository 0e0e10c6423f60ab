#include "net/lan_connection.h"

#include <QHostAddress>


namespace quarlo {

LanConnection::LanConnection(LinkRole role, const std::string& name, QObject* parent)
    : QObject(parent), link_(role, name) {}

LanConnection::~LanConnection() { Close(); }

bool LanConnection::Listen(quint16 port, QString* error) {
  CloseListener();
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* incoming = server_ ? server_->nextPendingConnection() : nullptr) {
      if (peer_) {
        // One game, one guest: a second caller is turned away at once.
        incoming->abort();
        incoming->deleteLater();
        continue;
      }
      Adopt(incoming);
    }
  });
  if (!server_->listen(QHostAddress::Any, port)) {
    if (error) *error = server_->errorString();
    CloseListener();
    return false;
  }
  return true;
}

void LanConnection::Connect(const QString& address, quint16 port) {
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    socket->setProperty("up", true);
    if (auto hello = link_.ConnectionUp()) Send(*hello);
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    // A connection that was up ends through `disconnected`.
    if (socket->property("up").toBool() || peer_ != socket) return;
    // Never connected: nobody listens there.
    peer_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit ConnectFailed();
  });
  socket->connectToHost(address, port);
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
      if (e.kind == LinkEvent::Kind::Send) {
        Send(e.text);
      } else if (e.kind == LinkEvent::Kind::Connected) {
        emit HandshakeDone(e.text);
      } else {
        Emit(e);
      }
    }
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
  emit PeerLost();
}

void LanConnection::Send(const std::string& bytes) {
  // A step taken after the peer left goes nowhere.
  if (!peer_ || peer_->state() != QAbstractSocket::ConnectedState) return;
  peer_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void LanConnection::SendMove(const Moved& moved) {
  if (auto text = link_.Outgoing(moved)) Send(*text);
}

void LanConnection::SendFirstDeal(const Pack& pack) { Send(link_.FirstDeal(pack)); }

void LanConnection::SendChat(const std::string& text) { Send(ChatText(text)); }

void LanConnection::CloseListener() {
  if (!server_) return;
  server_->close();
  server_->deleteLater();
  server_ = nullptr;
}

void LanConnection::Close() {
  CloseListener();
  if (QTcpSocket* s = peer_) {
    peer_ = nullptr;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
  }
}

}  // namespace quarlo
