// The account window "My account": creating an account, signing in and out,
// remembering the account on this computer, the player's results, the club's
// best-rated players, the player's own card and photo and the card of the
// club's first player.
//
// Every exchange with the account service goes through one WebQueue: the
// window paints while it waits, and a button pressed meanwhile acts once
// the replies before it are in.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <optional>

#include "online/account_checks.h"
#include "online/online_session.h"
#include "online/web_queue.h"
#include "records/settings.h"
#include "resources/words.h"
#include "ui/country_box.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kAccountDress = {"GFormAcc1", "GFormAcc1", "MyAccount", "GLenta380x120", "GFormAcc1"};
inline constexpr DressNames kCardEditorDress = {"GFormAcc1", "GFormAcc1", "MyAccountR", "GLenta380x120",
                                                "GFormAcc1"};

// The online windows' frame: the Purple ground or the design's header band
// with `title` over a strip of `strip`, the missing-pack notice, and the
// busy pointer while `queue` has work. Returns the first free line below.
int DressOnlineWindow(QDialog* window, const Settings& settings, const WindowDress& dress, const QString& strip,
                      const QString& title, int width, WebQueue* queue = nullptr);
// A message box over `window` that runs without a loop of its own.
void OpenMessage(QWidget* window, QMessageBox::Icon icon, const QString& text);

// The picture of a player's photo: the JPEG bytes, or the placeholder for
// the sex when there are none or they do not load.
QImage PhotoPicture(const std::string& jpeg, char sex);

class AccountWindow : public QDialog {
  Q_OBJECT
 public:
  struct Options {
    // Opened as the way into a rated game: "Play global rating" may be ticked.
    bool ratedEntrance = false;
    // A rated game is under way: nothing here may change the account.
    bool gameUnderWay = false;
  };
  AccountWindow(OnlineSession& session, const Settings& settings, const Options& options, QWidget* parent = nullptr,
                const WindowDress& dress = {});

  // Messages are shown without a loop of their own; tests replace this.
  std::function<void(const QString&)> inform;
  // Opens the card editor and returns it; the own card and the president's
  // are read again when it closes.
  std::function<QDialog*()> openCardEditor;
  QString LastMessage() const { return lastMessage_; }
  WebQueue* Queue() { return queue_; }

  QLineEdit* NickEdit() const { return nick_; }
  QLineEdit* PasswordEdit() const { return pw_; }
  QLineEdit* CityEdit() const { return city_; }
  QLineEdit* EMailEdit() const { return email_; }
  QComboBox* SexBox() const { return sex_; }
  CountryBox* Country() const { return country_; }
  QCheckBox* HidePassword() const { return hide_; }
  QCheckBox* PlayRated() const { return rated_; }
  ThemedButton* CreateButton() const { return create_; }
  ThemedButton* LoginButton() const { return login_; }
  ThemedButton* SaveButton() const { return save_; }
  ThemedButton* DeleteButton() const { return delete_; }
  ThemedButton* RefreshButton() const { return refresh_; }
  QLabel* MembersLabel() const { return members_; }
  QLabel* RegistrationLabel() const { return registration_; }
  QLabel* ResultsText() const { return results_; }
  QTableWidget* TopTable() const { return top_; }
  QLabel* OwnCard() const { return ownCard_; }
  QLabel* OwnPhoto() const { return ownPhoto_; }
  QListWidget* PresidentCard() const { return presidentCard_; }
  QLabel* PresidentPhoto() const { return presidentPhoto_; }
  QTabWidget* Tabs() const { return tabs_; }
  // The field lamps: the check each one shows.
  FieldCheck LampCheck(AccountField field) const;

 private:
  void Inform(const QString& text);
  void UpdateLamps();
  void UpdateButtons();
  void ShowAccount();
  void CreateClicked();
  void LoginClicked();
  // The reads after signing in or opening, in their order.
  void ReadBestRated();
  void ReadResults();
  void ReadMembers();
  void ReadOwnCard(bool withPhoto);
  void ReadPresident();
  void ReadPhoto(const std::string& nick, char sex, QLabel* target);
  QString CardText(const ProfileCard& card) const;

  OnlineSession& session_;
  const Settings& settings_;
  Options options_;
  WebQueue* queue_;
  QString lastMessage_;
  std::optional<RatedPlayer> president_;

  QTabWidget* tabs_;
  QLineEdit* nick_;
  QLineEdit* pw_;
  QLineEdit* city_;
  QLineEdit* email_;
  QComboBox* continent_;
  QComboBox* countryBox_;
  CountryBox* country_;
  QComboBox* sex_;
  QLabel* lamps_[4];
  FieldCheck checks_[4]{};
  QLabel* registration_;
  QLabel* members_;
  QLabel* stateLamp_;
  QCheckBox* hide_;
  QCheckBox* rated_;
  ThemedButton* create_;
  ThemedButton* login_;
  ThemedButton* save_;
  ThemedButton* delete_;
  ThemedButton* refresh_;
  QLabel* results_;
  QTableWidget* top_;
  QLabel* ownPhoto_;
  QLabel* ownCard_;
  QLabel* presidentTitle_;
  QLabel* presidentPhoto_;
  QListWidget* presidentCard_;
};

}  // namespace quarlo
