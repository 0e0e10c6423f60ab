// The LAN game's wait window ("Please, wait..."): it shows what the link is
// waiting for, the players who have connected, and "Ok" / "Cancel". The host
// confirms with "Ok" once a guest has said hello; the guest's window closes
// by itself when the host answers. Opened with open(); it never blocks.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <array>

#include "records/settings.h"
#include "resources/languages.h"
#include "ui/themed_button.h"

namespace quarlo {

class LanWaitWindow : public QDialog {
  Q_OBJECT
 public:
  LanWaitWindow(bool host, const Settings& settings, QWidget* parent = nullptr);

  // Host: a guest has said hello ("Ok" now starts the game).
  void PeerConnected();
  // Host: that guest left again before the game began: wait for another.
  void PeerGone();
  // Guest: nobody answers at the address.
  void NoGame();

  QLabel* WaitText() const { return text_; }
  const std::array<QLabel*, 3>& PlayerLines() const { return players_; }
  ThemedButton* OkButton() const { return ok_; }
  ThemedButton* CancelButton() const { return cancel_; }

 private:
  bool host_;
  LanguageIndex lang_;
  QLabel* text_;
  std::array<QLabel*, 3> players_{};
  ThemedButton* ok_;
  ThemedButton* cancel_;
  QTimer noAnswer_;
};

}  // namespace quarlo
