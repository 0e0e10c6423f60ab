// The tournament top ten: the ten best players by score, rating or games,
// and the player's own place in the chosen list. Reads answer through
// callbacks; the window draws what it has.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QImage>
#include <optional>
#include <vector>

#include "online/online_session.h"
#include "online/tour_requests.h"
#include "resources/words.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kTourTopTenDress = {"GFormTopTen", "", "OnlineTopTen", "GLenta380x120", "GFormTopTenL"};

class TourTopTenWindow : public QDialog {
  Q_OBJECT
 public:
  TourTopTenWindow(OnlineSession& online, const TourPlayer& own, const Settings& settings, QWidget* parent = nullptr,
                   const WindowDress& dress = {});

  // 0 score, 1 rating, 2 games.
  void ShowKind(int kind);
  int Kind() const { return kind_; }
  bool Loaded() const { return loaded_; }
  bool Failed() const { return failed_; }
  const std::vector<ScoreRow>& Rows() const { return rows_; }
  std::optional<int> Place() const { return place_; }
  ThemedButton* OkButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  OnlineSession& online_;
  TourPlayer own_;
  const Settings& settings_;
  QButtonGroup* group_;
  ThemedButton* ok_;
  bool purple_ = false;
  int kind_ = 0;
  int asked_ = 0;  // the latest request; older answers are dropped
  bool loaded_ = false;
  bool failed_ = false;
  std::vector<ScoreRow> rows_;
  std::optional<int> place_;
};

}  // namespace quarlo
