// What the menu's link icons and the popup's "Help" open: the handbook on
// the web or beside the program, the pages of the deployment file in the
// desktop's browser, and the mobile package saved where the player says.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "app/menu_links.h"
#include "app/window_host.h"

namespace quarlo {

class MenuIcons : public QObject {
  Q_OBJECT
 public:
  // `openPage` opens an address in the browser; `saveFileName` gets the
  // proposed path and a filter and answers the chosen path, empty on
  // cancel.
  MenuIcons(WindowHost host, std::function<bool(const QUrl&)> openPage,
            std::function<QString(const QString& proposed, const QString& filter)> saveFileName,
            QObject* parent = nullptr);

  // A link icon of the menu; an icon without a link says there is no
  // connection.
  void Open(const QString& icon, const QString& title);
  // The popup's "Help": the handbook beside the program.
  void ShowHelp();
  MenuLinks* Links() { return links_; }

 private:
  bool OpenLink(const QString& icon, const QString& title);
  void OpenLocalHandbook();
  void OpenOnlineHelp();

  WindowHost host_;
  std::function<bool(const QUrl&)> openPage_;
  std::function<QString(const QString&, const QString&)> saveFileName_;
  MenuLinks* links_;
};

}  // namespace quarlo
