/*
 * Carries out each HttpRequest with Qt's network manager and reports once, through its callback,
 * as a WebResult. A request gets a transfer timeout and a connect timer that runs until the
 * request is sent. When maxBytes is set, it is aborted once the download passes that size. Shared
 * flags tell those aborts apart when the reply finishes. Only a 2xx reply whose body is complete
 * gives ok.
 */
#include "online/qt_web_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace quarlo {

namespace {

// Copies exactly size() bytes, so zero bytes inside the text stay.
QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtWebTransport::QtWebTransport(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {
  // The services may hand out cookies; keep them for the run.
  manager_->setCookieJar(new QNetworkCookieJar(manager_));
}

QtWebTransport::~QtWebTransport() = default;

void QtWebTransport::Send(HttpRequest request, WebCallback done) {
  const QUrl url(QString::fromStdString(request.url));
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
    // Still never from inside Send: callers may rely on that.
    QTimer::singleShot(0, this, [done = std::move(done), address = request.url] {
      done({false, {}, "not a web address: " + address});
    });
    return;
  }
  QNetworkRequest net(url);
  // A read timeout of 0 or less falls back to kGeneralReadLimitMs.
  net.setTransferTimeout(request.readTimeoutMs > 0 ? request.readTimeoutMs : kGeneralReadLimitMs);
  // Redirects are followed, except from https to http.
  net.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  if (!request.userAgent.empty()) net.setHeader(QNetworkRequest::UserAgentHeader, Bytes(request.userAgent));
  QNetworkReply* reply = nullptr;
  if (request.method == HttpRequest::Method::Post) {
    net.setRawHeader("Accept", "text/html, */*");
    net.setHeader(QNetworkRequest::ContentTypeHeader, Bytes(request.contentType));
    reply = manager_->post(net, Bytes(request.body));
  } else if (request.method == HttpRequest::Method::Head) {
    reply = manager_->head(net);
  } else {
    reply = manager_->get(net);
  }
  auto tooLarge = std::make_shared<bool>(false);
  if (request.maxBytes > 0) {
    // An abort shows up as a cancel error, so this flag is what later tells it apart from a
    // timeout.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge, limit = request.maxBytes](qint64 received, qint64) {
      if (received > static_cast<qint64>(limit)) {
        *tooLarge = true;
        reply->abort();
      }
    });
  }

  // The connect limit: until the request has gone out, a timer stands by to
  // abort it.
  auto* connectTimer = new QTimer(reply);
  // Parented to the reply, so the timer is deleted along with it.
  connectTimer->setSingleShot(true);
  auto connectTimedOut = std::make_shared<bool>(false);
  connect(connectTimer, &QTimer::timeout, reply, [reply, connectTimedOut] {
    *connectTimedOut = true;
    reply->abort();
  });
  connect(reply, &QNetworkReply::requestSent, connectTimer, &QTimer::stop);
  connectTimer->start(kConnectLimitMs);

  connect(reply, &QNetworkReply::finished, this, [reply, connectTimedOut, tooLarge, done = std::move(done)] {
    reply->deleteLater();
    WebResult result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.status = status;
    // The checks run in this order because every abort, the transfer timeout included, ends as
    // OperationCanceledError; the flags name this code's own two aborts first.
    if (*tooLarge) {
      result.reason = "the reply is larger than expected";
    } else if (*connectTimedOut) {
      result.reason = "no connection within " + std::to_string(kConnectLimitMs / 1000) + " seconds";
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
      result.reason = "no reply in time";
    } else if (reply->error() != QNetworkReply::NoError && status == 0) {
      result.reason = reply->errorString().toStdString();
    } else if (status < 200 || status > 299) {
      result.reason = "the service answered HTTP " + std::to_string(status);
    } else {
      const QByteArray body = reply->readAll();
      // A transfer cut short without an error from the connection still
      // shows in its announced length. A HEAD reply announces without a
      // body, and a compressed one announces the compressed length.
      const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      // A Content-Length of 1000 with 600 bytes read gives "incomplete transfer".
      if (reply->operation() != QNetworkAccessManager::HeadOperation && length.isValid() &&
          !reply->hasRawHeader("Content-Encoding") && length.toLongLong() != body.size()) {
        result.reason = "incomplete transfer";
      } else {
        result.ok = true;
        result.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
      }
    }
    done(std::move(result));
  });
}

}  // namespace quarlo
