// The welcome window of a local game: name and password of a club member
// (seats 1..5) or a new player (seat 6), also used to rename the player
// during a game. The checks are welcome_checks.h; the caller writes the club
// file from the result. Opened with exec() or open(); with open(), set
// Qt::WA_DeleteOnClose so that it is freed when it closes.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>
#include <vector>

#include "records/settings.h"
#include "windows/welcome/welcome_checks.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr int kWelcomeWidth = 440;
inline constexpr int kWelcomeHeight = 295;
inline constexpr int kNetworkWelcomeHeight = 540;

class WelcomeDialog : public QDialog {
  Q_OBJECT
 public:
  // `settings.playerName` takes the typed name as soon as it passes its check.
  // `dress` gives the window its design (window_dress.h); without one it
  // has the grey header.
  WelcomeDialog(const WelcomeInput& input, Settings& settings, QWidget* parent = nullptr,
                const WindowDress& dress = {});

  // The answer after the dialog was accepted.
  const std::optional<WelcomeResult>& Result() const { return result_; }

  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* PasswordEdit() const { return password_; }
  QLineEdit* ConfirmEdit() const { return confirm_; }
  QLabel* MessageLabel() const { return message_; }
  ThemedButton* OkButton() const { return ok_; }
  ThemedButton* CancelButton() const { return cancel_; }

  // The LAN game's connection fields (network mode only).
  QRadioButton* HostChoice() const { return hostChoice_; }
  QRadioButton* GuestChoice() const { return guestChoice_; }
  QLineEdit* AddressEdit() const { return address_; }
  QLineEdit* PortEdit() const { return port_; }
  ThemedButton* AddressesButton() const { return addresses_; }
  const std::vector<QLineEdit*>& AddressBoxes() const { return addressBoxes_; }
  // Shows a problem in the message line (the port could not be opened).
  void ShowProblem(const QString& text);

 signals:
  // Sent when "Ok" passed its checks, just before the window closes.
  void Confirmed(const quarlo::WelcomeResult& result);
  // Network mode: "Ok" passed every check; the owner connects and accepts
  // the dialog once the wait window has closed with success.
  void ConnectRequested(const quarlo::WelcomeResult& result, const quarlo::ConnectionChoice& choice);

 private:
  void TryConfirm();
  void AddNetworkFields(const QFont& labelFont, const QFont& editFont);
  void ChooseRole(bool host);
  void ListAddresses();

  WelcomeInput input_;
  Settings& settings_;
  std::optional<WelcomeResult> result_;
  QLineEdit* name_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* confirm_ = nullptr;
  QLabel* message_ = nullptr;
  ThemedButton* ok_ = nullptr;
  ThemedButton* cancel_ = nullptr;
  QRadioButton* hostChoice_ = nullptr;
  QRadioButton* guestChoice_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* port_ = nullptr;
  ThemedButton* addresses_ = nullptr;
  std::vector<QLineEdit*> addressBoxes_;
  QString acceptedAddress_, acceptedPort_;
};

}  // namespace quarlo
