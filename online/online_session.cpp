/*
 * Holds the session's service addresses, transport and account state, and tells the window of
 * changes through signals. The addresses start from the deployment file, with the ranking and
 * statistics ones the settings carried. Start replaces them with the directory's answer and only
 * then tries the remembered sign-in. The account methods emit accountChanged; SetAccount and
 * SetPlayingRated do so only when something changed.
 */
#include "online/online_session.h"

#include "online/qt_web_transport.h"
#include "online/remembered_account.h"

namespace quarlo {

OnlineSession::OnlineSession(const std::filesystem::path& programDir, const Settings& settings, QObject* parent,
                             std::unique_ptr<WebTransport> transport)
    : QObject(parent), programDir_(programDir), transport_(std::move(transport)) {
  if (!transport_) transport_ = std::make_unique<QtWebTransport>();
  deployment_ = LoadDeployment(programDir_);
  // The settings carry the ranking and statistics addresses between runs;
  // until the directory answers, those and the built-in account address hold.
  services_.account = deployment_.account;
  services_.ranking = settings.rankingServiceAddress.plain.empty() ? deployment_.ranking
                                                                   : settings.rankingServiceAddress.plain;
  services_.statistics = settings.statisticsServiceAddress.plain.empty() ? deployment_.statistics
                                                                         : settings.statisticsServiceAddress.plain;
}

OnlineSession::~OnlineSession() = default;

void OnlineSession::Start() {
  Download(*transport_, deployment_.directory, [this](WebResult result) {
    services_ = ResolveServiceAddresses(services_, deployment_.account,
                                        result.ok ? std::optional<std::string>(result.body) : std::nullopt);
    resolved_ = true;
    emit servicesResolved();
    SignInRemembered();
  });
}

void CopyResolvedAddresses(const ServiceAddresses& services, Settings& settings) {
  // An empty address leaves the setting as it was, so the previous run's address is kept.
  if (!services.ranking.empty()) settings.rankingServiceAddress = AddressFromPlain(services.ranking);
  if (!services.statistics.empty()) settings.statisticsServiceAddress = AddressFromPlain(services.statistics);
}

void OnlineSession::SignIn(AccountUser user) {
  user_ = std::move(user);
  // The card belongs to the previous account, so a new sign-in drops it.
  card_.reset();
  state_ = AccountState::SignedIn;
  emit accountChanged();
}

void OnlineSession::SignOut() {
  // The extra values belong to the signed-in record; none is left behind.
  user_.reset();
  card_.reset();
  state_ = AccountState::NoAccount;
  emit accountChanged();
}

void OnlineSession::SetPlayingRated(bool rated) {
  // Without an account nothing changes, and no signal is sent.
  if (state_ == AccountState::NoAccount) return;
  const AccountState next = rated ? AccountState::PlayingRated : AccountState::SignedIn;
  if (next == state_) return;
  state_ = next;
  emit accountChanged();
}

void OnlineSession::SetAccount(std::optional<AccountUser> user, AccountState state) {
  // This is computed before the move below; with the same nick and state, other changes to the
  // user pass without a signal.
  const bool changed = state != state_ || user.has_value() != user_.has_value() || (user && user_->nick != user->nick);
  user_ = std::move(user);
  state_ = user_ ? state : AccountState::NoAccount;
  if (changed) emit accountChanged();
}

void OnlineSession::SignInRemembered() {
  // Cleared without a signal; a failed sign-in then leaves the account empty and emits nothing.
  state_ = AccountState::NoAccount;
  user_.reset();
  SignInAtStartUp(*transport_, services_.account, SharedFolder(), [this](std::optional<AccountUser> user) {
    if (!user) return;
    user_ = std::move(user);
    state_ = AccountState::SignedIn;  // the rated game is always chosen anew
    emit accountChanged();
  });
}

}  // namespace quarlo
