// A TCP proxy for the socket tests: it passes bytes between a guest and its
// host and can cut every connection (both ends see it close at once) after a
// chosen byte, or freeze (hold every byte, as a dead network path does,
// until it thaws). New connections go through it as well, so a guest that
// dials again comes back through the same proxy.
#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <vector>

namespace quarlo::test {

class CuttingProxy : public QObject {
 public:
  // Passes what reaches `at` (any free port on 127.0.0.1 by default) to
  // `target` on 127.0.0.1.
  explicit CuttingProxy(quint16 target, const QHostAddress& at = QHostAddress::LocalHost, quint16 atPort = 0)
      : target_(target) {
    server_.listen(at, atPort);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* in = server_.nextPendingConnection()) Join(in);
    });
  }

  quint16 Port() const { return server_.serverPort(); }
  bool Listening() const { return server_.isListening(); }

  // Asked before each chunk goes on, with its direction and the bytes
  // forwarded so far in both directions: how many of the chunk's bytes still
  // go through before every connection is cut (-1: all, and no cut).
  std::function<qint64(bool toHost, const QByteArray& chunk, qint64 forwarded)> cutAt =
      [](bool, const QByteArray&, qint64) { return qint64{-1}; };
  bool frozen = false;
  int cuts = 0;
  int connections = 0;

  void Thaw() {
    frozen = false;
    for (const Pair& p : pairs_) {
      Pass(p.guest, p.host, true);
      Pass(p.host, p.guest, false);
    }
  }

  void CutAll() {
    ++cuts;
    const std::vector<Pair> pairs = std::move(pairs_);
    pairs_.clear();
    for (const Pair& p : pairs)
      for (QTcpSocket* s : {p.guest.data(), p.host.data()})
        if (s) {
          s->disconnect(this);
          s->abort();
          s->deleteLater();
        }
  }

 private:
  struct Pair {
    QPointer<QTcpSocket> guest, host;
  };

  void Join(QTcpSocket* in) {
    ++connections;
    in->setParent(this);
    auto* out = new QTcpSocket(this);
    pairs_.push_back({in, out});
    connect(in, &QTcpSocket::readyRead, this, [this, in, out] { Pass(in, out, true); });
    connect(out, &QTcpSocket::readyRead, this, [this, in, out] { Pass(out, in, false); });
    connect(out, &QTcpSocket::connected, this, [this, in, out] { Pass(in, out, true); });
    // Either end closing closes the other, as a dead path would.
    for (QTcpSocket* s : {in, out})
      connect(s, &QTcpSocket::disconnected, this, [this, in, out] { Close(in, out); });
    connect(out, &QTcpSocket::errorOccurred, this, [this, in, out] { Close(in, out); });
    out->connectToHost(QHostAddress::LocalHost, target_);
  }

  void Close(QTcpSocket* a, QTcpSocket* b) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.guest == a; });
    for (QTcpSocket* s : {a, b}) {
      s->disconnect(this);
      s->disconnectFromHost();
      s->deleteLater();
    }
  }

  void Pass(QTcpSocket* from, QTcpSocket* to, bool toHost) {
    if (frozen || !from || !to || to->state() != QAbstractSocket::ConnectedState) return;
    QByteArray chunk = from->readAll();
    if (chunk.isEmpty()) return;
    const qint64 keep = cutAt(toHost, chunk, forwarded_);
    if (keep >= 0) chunk.truncate(keep);
    to->write(chunk);
    to->flush();
    forwarded_ += chunk.size();
    if (keep >= 0) CutAll();
  }

  QTcpServer server_;
  quint16 target_;
  std::vector<Pair> pairs_;
  qint64 forwarded_ = 0;
};

}  // namespace quarlo::test
