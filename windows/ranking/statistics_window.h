// The world statistics window (TFStat): starts, likes and the games of the
// whole community as the statistics service counts them, and the "I like
// this game!" button.
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>
#include <functional>
#include <optional>

#include "windows/ranking/ranking_access.h"
#include "windows/ranking/read_queue.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kStatisticsDress = {"GFormStat", "", "WorldStats", "GLenta380x120", "GFormStatL"};

class StatisticsWindow : public QDialog {
  Q_OBJECT
 public:
  // `settings` is the program's own: a like changes the passport's nick and
  // the already-liked flag, and `save` stores them at once.
  StatisticsWindow(const RankingAccess& access, Settings& settings, std::function<void()> save,
                   QWidget* parent = nullptr, const WindowDress& dress = {});

  // Asks for a nick while the passport still has the default one (or one
  // the service would refuse); `reason` says what was wrong with the last
  // answer, empty the first time. Nothing when the player cancels. Tests
  // answer it.
  std::function<std::optional<QString>(const QString& current, const QString& reason)> askNick;
  // The signed-in account's nick: a like carries it and asks for nothing.
  void SetAccountNick(std::string nick) { accountNick_ = std::move(nick); }

  QLabel* Value(int row) const { return values_[static_cast<std::size_t>(row)]; }
  QLabel* Title(int row) const { return titles_[static_cast<std::size_t>(row)]; }
  ThemedButton* LikeButton() const { return like_; }
  ThemedButton* OkButton() const { return ok_; }
  // True once the first read has been answered (or has failed).
  bool Loaded() const { return loaded_; }

 signals:
  void Read(bool ok);
  void LikeAnswered(bool ok);

 private:
  void Load();
  void Show(const std::optional<WorldStatistics>& stats);
  void Like();
  // The passport's nick, asked for when it cannot carry a like; nothing
  // when the player cancels.
  std::optional<std::string> PassportNickForLike();

  RankingAccess access_;
  Settings& settings_;
  std::string accountNick_;
  std::function<void()> save_;
  ReadQueue* queue_;
  std::array<QLabel*, 10> titles_{};
  std::array<QLabel*, 10> values_{};
  ThemedButton* like_ = nullptr;
  ThemedButton* ok_ = nullptr;
  std::optional<WorldStatistics> stats_;
  bool loaded_ = false;
};

}  // namespace quarlo
