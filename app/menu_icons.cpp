/*
 * Turns a clicked menu icon into an action. Help tries the web handbook and falls back to the
 * local one; Android saves the package or opens its page; the two gift icons open their pages.
 * Feedback goes through the host's cue and notice callbacks. Browsing and saving go through the
 * injected `openPage` and `saveFileName`, so tests can replace both. The MenuLinks child does the
 * network probe and the download.
 */
#include "app/menu_icons.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include "online/online_session.h"
#include "records/handbook.h"
#include "resources/words.h"
#include "ui/screen_text.h"

namespace quarlo {

MenuIcons::MenuIcons(WindowHost host, std::function<bool(const QUrl&)> openPage,
                     std::function<QString(const QString&, const QString&)> saveFileName, QObject* parent)
    : QObject(parent),
      host_(std::move(host)),
      openPage_(std::move(openPage)),
      saveFileName_(std::move(saveFileName)),
      links_(new MenuLinks(this)) {
  // Finished is emitted only by Save, so this cue reports how a download went.
  connect(links_, &MenuLinks::Finished, this, [this](bool ok) { host_.cue(ok ? "WToMenK" : "WWrongs"); });
}

// OpenLink returns false for an icon it does not handle. Without an online session it returns
// false for every icon except Help. Either way, a no-connection notice follows.
void MenuIcons::Open(const QString& icon, const QString& title) {
  if (OpenLink(icon, title)) return;
  host_.cue("WOpenFo");
  host_.notice(title, W(WordId::NoConnect, host_.settings->languageIndex));
}

void MenuIcons::ShowHelp() {
  host_.cue("WOpenFo");
  OpenLocalHandbook();
}

void MenuIcons::OpenLocalHandbook() {
  // The language index is validated before the handbook is looked up.
  const HandbookPage help = FindHandbook(host_.programDir, ValidLanguage(host_.settings->languageIndex));
  openPage_(QUrl::fromLocalFile(QString::fromStdString(help.page.string())));
}

// The menu's "Help": the handbook on the web when its server answers, the
// one laid out beside the program otherwise.
void MenuIcons::OpenOnlineHelp() {
  host_.cue("WOpenFo");
  const int language = ValidLanguage(host_.settings->languageIndex);
  // The web handbook is asked for in the player's language only when a translated local handbook
  // exists; otherwise English is used.
  const std::string code = FindHandbook(host_.programDir, language).translated ? HandbookLanguageCode(language) : "en";
  OnlineSession* online = host_.online();
  const QUrl page = online ? MenuLinks::PageFor("Help48", online->Addresses(), *QRandomGenerator::global(), code)
                           : QUrl();
  // Without an online session, or when no help mirror is known, the local handbook opens without
  // any probe.
  if (page.isEmpty()) return OpenLocalHandbook();
  // The web page opens only if it answers a HEAD request with 200 and the browser accepts it. If
  // either step fails, the local handbook opens instead.
  links_->Probe(page, [this, page](bool answers) {
    if (!answers || !openPage_(page)) OpenLocalHandbook();
  });
}

// A page opens in the desktop's browser, the mobile package is saved where
// the player says; false for an icon that is not a link.
bool MenuIcons::OpenLink(const QString& icon, const QString& title) {
  if (icon == "Help48") {
    OpenOnlineHelp();
    return true;
  }
  OnlineSession* online = host_.online();
  if (!online) return false;
  const Deployment& addresses = online->Addresses();
  const int language = host_.settings->languageIndex;
  if (icon == "Android") {
    const QString game = QStringLiteral("\"%1\"").arg(Utf8(TitleTable(0, kEnglish)));
    const QUrl package = MenuLinks::PackageFor(addresses);
    if (package.isEmpty()) {
      host_.notice(game + QStringLiteral(" in Apk is temporarily unavailable!"), {});
      return true;
    }
    if (MenuLinks::IsWebPage(package)) {
      // No package to save: the page tells where the game is to be had.
      host_.cue("WOpenFo");
      if (!openPage_(package)) host_.notice(title, W(WordId::NoConnect, language));
      return true;
    }
    // The file name comes from the address, with a fixed default. The filter offers its suffix:
    // "game.apk" gives "*.apk (*.apk)".
    const QString file = package.fileName().isEmpty() ? QStringLiteral("Quarlo.apk") : package.fileName();
    const QString suffix = QFileInfo(file).suffix();
    const QString filter = suffix.isEmpty() ? QString() : QStringLiteral("*.%1 (*.%1)").arg(suffix);
    // The proposed path is the program folder joined with the file name. An empty answer means
    // cancel and nothing is saved. Save returns false when busy or the address is invalid, which
    // plays the error cue; otherwise the outcome arrives later through Finished.
    const QString target = saveFileName_(QString::fromStdString((host_.programDir / file.toStdString()).string()), filter);
    if (!target.isEmpty() && !links_->Save(package, target)) host_.cue("WWrongs");
    return true;
  }
  // Any other icon is not a link.
  if (icon != "AdvGiftR" && icon != "AdvGiftG") return false;
  host_.cue("WOpenFo");
  const QUrl page = MenuLinks::PageFor(icon, addresses, *QRandomGenerator::global());
  if (page.isEmpty() || !openPage_(page)) host_.notice(title, W(WordId::NoConnect, language));
  return true;
}

}  // namespace quarlo
