// The program's online side for one run: where the services are, the web
// transport every request goes through, and the signed-in account.
//
// Start() resolves the service addresses from the directory and then signs a
// remembered account in, both without waiting: the window keeps running and
// hears of the outcome through the signals.
#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>

#include "online/deployment.h"
#include "online/service_directory.h"
#include "online/service_requests.h"
#include "online/web_request.h"
#include "records/settings.h"

namespace quarlo {

enum class AccountState { NoAccount = 1, SignedIn = 2, PlayingRated = 3 };

// The ranking and statistics addresses the directory gave, into the settings
// (in their enciphered form), so the next run starts from them; the account
// address is never kept.
void CopyResolvedAddresses(const ServiceAddresses& services, Settings& settings);

class OnlineSession : public QObject {
  Q_OBJECT
 public:
  // `transport` may be given by tests; otherwise the session makes the Qt
  // one. The deployment file is read from `programDir`, the remembered
  // account from its parent.
  OnlineSession(const std::filesystem::path& programDir, const Settings& settings, QObject* parent = nullptr,
                std::unique_ptr<WebTransport> transport = nullptr);
  ~OnlineSession() override;

  void Start();

  WebTransport& Transport() { return *transport_; }
  const Deployment& Addresses() const { return deployment_; }
  const ServiceAddresses& Services() const { return services_; }
  bool ServicesResolved() const { return resolved_; }
  AccountState State() const { return state_; }
  const std::optional<AccountUser>& User() const { return user_; }
  std::filesystem::path SharedFolder() const { return programDir_.parent_path(); }
  // Who is signed in and whether the games are played for the global
  // rating, as the account window or a rated game leaves it.
  void SetAccount(std::optional<AccountUser> user, AccountState state);

  // The account window's changes of the account: signed in as `user`
  // (state 2), signed out (state 1), playing for the global rating or not
  // (states 3 and 2; only while signed in). Each tells accountChanged.
  void SignIn(AccountUser user);
  void SignOut();
  void SetPlayingRated(bool rated);
  // The signed-in player's profile card as last read or saved.
  const std::optional<ProfileCard>& Card() const { return card_; }
  void SetCard(std::optional<ProfileCard> card) { card_ = std::move(card); }

 signals:
  void servicesResolved();
  void accountChanged();

 private:
  void SignInRemembered();
  std::optional<ProfileCard> card_;

  std::filesystem::path programDir_;
  Deployment deployment_;
  ServiceAddresses services_;
  bool resolved_ = false;
  AccountState state_ = AccountState::NoAccount;
  std::optional<AccountUser> user_;
  std::unique_ptr<WebTransport> transport_;
};

}  // namespace quarlo
