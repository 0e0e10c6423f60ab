#include "server/password_guard.h"

#include "online/account_checks.h"

namespace quarlo::server {

void PasswordGuard::Forget(std::deque<Clock::time_point>& times, Clock::time_point now) {
  while (!times.empty() && now - times.front() >= kWindow) times.pop_front();
}

bool PasswordGuard::MayCheck(const std::string& nick, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  const auto it = failures_.find(NickKey(nick));
  if (it == failures_.end()) return true;
  Forget(it->second, now);
  if (it->second.empty()) {
    failures_.erase(it);
    return true;
  }
  return static_cast<int>(it->second.size()) < kMaxFailures;
}

void PasswordGuard::Failed(const std::string& nick, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // Only accounts' nicks come here, so the map stays as small as the club;
  // entries whose failures have all aged out are dropped now and then.
  if (failures_.size() > 4096) {
    for (auto it = failures_.begin(); it != failures_.end();) {
      Forget(it->second, now);
      it = it->second.empty() ? failures_.erase(it) : std::next(it);
    }
  }
  auto& times = failures_[NickKey(nick)];
  times.push_back(now);
  if (static_cast<int>(times.size()) > kMaxFailures) times.pop_front();
}

}  // namespace quarlo::server
