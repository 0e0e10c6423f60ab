/*
 * Resolves the menu's link addresses from the deployment record, then checks or fetches them over
 * one web transport. Every address passes through WebAddress, so text that is not a valid http or
 * https URL becomes an empty address, which callers treat as unknown. Probe and Save each allow
 * one request at a time through their own flag, and the flag is cleared in that request's reply.
 */
#include "app/menu_links.h"

#include <QSaveFile>

namespace quarlo {

namespace {

// Blanks around the text are trimmed, and StrictMode rejects malformed text instead of repairing
// it.
QUrl WebAddress(const std::string& text) {
  const QUrl url(QString::fromStdString(text).trimmed(), QUrl::StrictMode);
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") ? url : QUrl();
}

}  // namespace

MenuLinks::MenuLinks(QObject* parent) : QObject(parent) {}

QUrl MenuLinks::PageFor(const QString& icon, const Deployment& addresses, QRandomGenerator& random,
                        std::string_view handbookLanguage) {
  if (icon == "AdvGiftR") return WebAddress(addresses.gamesPage);
  if (icon == "AdvGiftG") return WebAddress(addresses.supportPage);
  if (icon == "Help48") {
    const QStringList mirrors = QString::fromStdString(addresses.help).split(' ', Qt::SkipEmptyParts);
    if (mirrors.isEmpty()) return {};
    // bounded(n) returns 0 to n-1, so with two mirrors each is picked about half the time.
    const QString& mirror = mirrors[static_cast<qsizetype>(random.bounded(static_cast<quint32>(mirrors.size())))];
    return WebAddress(HandbookAddress(mirror.toStdString(), handbookLanguage));
  }
  return {};
}

QUrl MenuLinks::PackageFor(const Deployment& addresses) { return WebAddress(addresses.downloadPage); }

// "…/download/" and "…/Game.HTML" count as pages, as does an address with no path; "…/game.apk"
// does not.
bool MenuLinks::IsWebPage(const QUrl& url) {
  const QString path = url.path();
  return path.isEmpty() || path.endsWith('/') || path.endsWith(".html", Qt::CaseInsensitive) ||
         path.endsWith(".htm", Qt::CaseInsensitive);
}

bool MenuLinks::Probe(const QUrl& url, std::function<void(bool answers)> answered) {
  if (probing_) return false;
  probing_ = true;
  HttpRequest request = DownloadRequest(url.toString().toStdString());
  request.method = HttpRequest::Method::Head;
  request.readTimeoutMs = kProbeTimeoutMs;
  // The flag is cleared before `answered` runs, so the callback may start another probe.
  web_.Send(std::move(request), [this, answered = std::move(answered)](WebResult reply) {
    probing_ = false;
    answered(reply.ok && reply.status == 200);
  });
  return true;
}

// Busy reflects only saving, so a save can start while a probe is still open.
bool MenuLinks::Save(const QUrl& url, const QString& target) {
  if (Busy() || !url.isValid() || target.isEmpty()) return false;
  saving_ = true;
  target_ = target;
  HttpRequest request = DownloadRequest(url.toString().toStdString());
  request.readTimeoutMs = kTimeoutMs;
  web_.Send(std::move(request), [this](WebResult reply) {
    saving_ = false;
    const std::string& body = reply.body;
    // A 200 reply with an empty body also counts as a failure. QSaveFile writes to a temporary
    // file and replaces the target only on commit, so a failed write leaves any earlier file as it
    // was.
    bool ok = reply.ok && reply.status == 200 && !body.empty();
    if (ok) {
      QSaveFile file(target_);
      const auto size = static_cast<qint64>(body.size());
      ok = file.open(QIODevice::WriteOnly) && file.write(body.data(), size) == size && file.commit();
    }
    emit Finished(ok);
  });
  return true;
}

}  // namespace quarlo
