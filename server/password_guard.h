// Password guessing, slowed per nick.
//
// The slow hash bounds the guesses of one address; a guesser with many
// addresses is bounded here: beyond a number of wrong passwords for one nick
// within a window, further checks of that nick are refused without being
// made, whatever the address, until the oldest of those failures leaves the
// window. The owner is therefore never locked out for longer than the window.
#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace quarlo::server {

class PasswordGuard {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kMaxFailures = 10;
  static constexpr Clock::duration kWindow = std::chrono::minutes(1);

  // False while the nick (as nicks compare) is locked.
  bool MayCheck(const std::string& nick, Clock::time_point now);
  void Failed(const std::string& nick, Clock::time_point now);

 private:
  void Forget(std::deque<Clock::time_point>& times, Clock::time_point now);

  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> failures_;
};

}  // namespace quarlo::server
