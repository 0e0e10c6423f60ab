#include "app/menu_links.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace quarlo {

namespace {

QUrl WebAddress(const std::string& text) {
  const QUrl url(QString::fromStdString(text).trimmed(), QUrl::StrictMode);
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") ? url : QUrl();
}

}  // namespace

MenuLinks::MenuLinks(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {}

QUrl MenuLinks::PageFor(const QString& icon, const Deployment& addresses, QRandomGenerator& random,
                        std::string_view handbookLanguage) {
  if (icon == "AdvGiftR") return WebAddress(addresses.gamesPage);
  if (icon == "AdvGiftG") return WebAddress(addresses.supportPage);
  if (icon == "Help48") {
    const QStringList mirrors = QString::fromStdString(addresses.help).split(' ', Qt::SkipEmptyParts);
    if (mirrors.isEmpty()) return {};
    const QString& mirror = mirrors[static_cast<qsizetype>(random.bounded(static_cast<quint32>(mirrors.size())))];
    return WebAddress(HandbookAddress(mirror.toStdString(), handbookLanguage));
  }
  return {};
}

QUrl MenuLinks::PackageFor(const Deployment& addresses) { return WebAddress(addresses.downloadPage); }

bool MenuLinks::IsWebPage(const QUrl& url) {
  const QString path = url.path();
  return path.isEmpty() || path.endsWith('/') || path.endsWith(".html", Qt::CaseInsensitive) ||
         path.endsWith(".htm", Qt::CaseInsensitive);
}

bool MenuLinks::Probe(const QUrl& url, std::function<void(bool answers)> answered) {
  if (!probe_.isNull()) return false;
  QNetworkRequest request(url);
  request.setTransferTimeout(kProbeTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  probe_ = network_->head(request);
  connect(probe_, &QNetworkReply::finished, this, [reply = probe_.data(), answered = std::move(answered)] {
    reply->deleteLater();
    answered(reply->error() == QNetworkReply::NoError &&
             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200);
  });
  return true;
}

bool MenuLinks::Save(const QUrl& url, const QString& target) {
  if (Busy() || !url.isValid() || target.isEmpty()) return false;
  target_ = target;
  QNetworkRequest request(url);
  request.setTransferTimeout(kTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  reply_ = network_->get(request);
  connect(reply_, &QNetworkReply::finished, this, [this, reply = reply_.data()] {
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    bool ok = reply->error() == QNetworkReply::NoError && status == 200 && !body.isEmpty();
    if (ok) {
      QSaveFile file(target_);
      ok = file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
    }
    emit Finished(ok);
  });
  return true;
}

}  // namespace quarlo
