/*
 * Shows the LAN wait dialog: a status line, three hidden player lines, and Ok and Cancel buttons,
 * with Ok closed until the host calls PeerConnected. PeerConnected and PeerGone swap the status
 * text and which of the two buttons is open. A guest's window also starts a one-second timer whose
 * timeout calls NoGame.
 */
#include "windows/lan/lan_wait_window.h"

#include "ui/design_font.h"
#include "ui/dialog_look.h"

namespace quarlo {

LanWaitWindow::LanWaitWindow(bool host, const Settings& settings, QWidget* parent)
    : QDialog(parent), host_(host), lang_(ValidLanguage(settings.languageIndex)) {
  setWindowTitle(W(WordId::PleaseWait, lang_));
  SetFixedClient(this, 400, 200);
  const QFont font = DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), true);
  text_ = new QLabel(W(host ? WordId::WaitingForPlayers : WordId::WaitingForGame, lang_), this);
  text_->setFont(font);
  text_->setGeometry(16, 16, 368, 26);
  const std::array<WordId, 3> lines = {WordId::SecondPlayerConnected, WordId::ThirdPlayerConnected,
                                       WordId::FourthPlayerConnected};
  // The three player lines are stacked 26 pixels apart from y 50 and start hidden.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    players_[i] = new QLabel(W(lines[i], lang_), this);
    players_[i]->setFont(font);
    players_[i]->setGeometry(16, 50 + 26 * static_cast<int>(i), 368, 24);
    players_[i]->hide();
  }
  ok_ = MakeDialogButton(this, Utf8(kOkCaption), settings, QRect(100, 150, 90, 30));
  cancel_ = MakeDialogButton(this, W(WordId::Cancel, lang_), settings, QRect(210, 150, 90, 30));
  ok_->setEnabled(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  if (!host) {
    // No answer within a second reads as no game at that address.
    noAnswer_.setInterval(1000);
    connect(&noAnswer_, &QTimer::timeout, this, &LanWaitWindow::NoGame);
    noAnswer_.start();
  }
}

void LanWaitWindow::PeerConnected() {
  text_->setText(W(WordId::SecondPlayerConnected, lang_));
  ok_->setEnabled(true);
  // While a guest is connected, Cancel is closed and Ok is the only way on; PeerGone opens Cancel
  // again and closes Ok.
  cancel_->setEnabled(false);
  ok_->setFocus();
}

void LanWaitWindow::PeerGone() {
  text_->setText(W(WordId::WaitingForPlayers, lang_));
  ok_->setEnabled(false);
  cancel_->setEnabled(true);
}

void LanWaitWindow::NoGame() {
  // A host's window never shows the no-games text.
  if (host_) return;
  text_->setText(W(WordId::NoAccessibleGames, lang_));
}

}  // namespace quarlo
