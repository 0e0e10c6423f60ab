// A small HTTP server on the loopback address that answers every request
// with one canned reply, and the replies the download tests send.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include "resources/packs/pe_resources.h"

namespace quarlo::test {

class CannedServer {
 public:
  explicit CannedServer(QByteArray reply) : reply_(std::move(reply)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          if (!request_.contains("\r\n\r\n")) return;
          socket->write(reply_);
          socket->disconnectFromHost();
        });
      }
    });
  }
  QString Host() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
  const QByteArray& Request() const { return request_; }

 private:
  QTcpServer server_;
  QByteArray reply_;
  QByteArray request_;
};

inline QByteArray Http(int status, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// The smallest library the reader accepts: one JPEG resource.
inline QByteArray ALibrary() {
  auto bytes = packs::WriteResourceFile(
      {{packs::ResourceId::Text("JPEG"), packs::ResourceId::Text("BGLilu"), {0xFF, 0xD8, 0xFF}}});
  return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

}  // namespace quarlo::test
