// The web transport on Qt Network. Requests run asynchronously on the thread
// that owns the object (the GUI thread in the program): Send returns at once
// and the callback runs from the event loop, so the window keeps painting
// while a reply is awaited.
//
// Limits: a connection that is not made within the connect limit fails, and
// a reply that stays silent longer than the request's read timeout (or the
// general limit when it sets none) fails, so no request waits for ever. A
// reply larger than the request's byte limit is cut off and fails. Every web
// request of the program goes through here, so these limits, the user agent
// and the redirect rule are set once.
#pragma once

#include <QObject>

#include <memory>

#include "online/web_request.h"

class QNetworkAccessManager;

namespace quarlo {

class QtWebTransport : public QObject, public WebTransport {
 public:
  static constexpr int kConnectLimitMs = 5000;
  static constexpr int kGeneralReadLimitMs = 15000;

  explicit QtWebTransport(QObject* parent = nullptr);
  ~QtWebTransport() override;

  void Send(HttpRequest request, WebCallback done) override;

 private:
  QNetworkAccessManager* manager_;
};

}  // namespace quarlo
