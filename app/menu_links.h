// What the menu's link icons do: "More games", "Online Help" and "Support
// us" open their page in the desktop's browser; "Download" fetches the
// mobile version's package into a file the player names, or opens its
// address when that is a web page. The addresses come from the deployment
// file; an icon whose address is not known says so.
#pragma once

#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QUrl>

#include <functional>
#include <string_view>

#include "online/deployment.h"
#include "online/qt_web_transport.h"

namespace quarlo {

class MenuLinks : public QObject {
  Q_OBJECT
 public:
  explicit MenuLinks(QObject* parent = nullptr);

  // The page behind a link icon ("AdvGiftR", "Help48", "AdvGiftG"), or an
  // empty address when there is none. Help names one or two mirrors,
  // separated by blanks: each click picks one of them at random, and a
  // mirror that is the handbook's folder gets the contents in
  // `handbookLanguage`.
  static QUrl PageFor(const QString& icon, const Deployment& addresses, QRandomGenerator& random,
                      std::string_view handbookLanguage = "en");
  // The package's address ("Android"), empty when unknown.
  static QUrl PackageFor(const Deployment& addresses);
  // An address to open in the browser rather than to save: a folder or an
  // HTML page.
  static bool IsWebPage(const QUrl& url);

  // Asks whether `url` answers (HEAD, 200) and tells `answered`; false when
  // another question is still open.
  bool Probe(const QUrl& url, std::function<void(bool answers)> answered);

  // Fetches `url` into `target`; Finished tells how it went. The file is
  // written only once it is complete, and never from an error reply.
  bool Save(const QUrl& url, const QString& target);
  bool Busy() const { return saving_; }

  static constexpr int kTimeoutMs = 30000;
  static constexpr int kProbeTimeoutMs = 3000;

 signals:
  void Finished(bool ok);

 private:
  QtWebTransport web_;
  bool saving_ = false;
  bool probing_ = false;
  QString target_;
};

}  // namespace quarlo
