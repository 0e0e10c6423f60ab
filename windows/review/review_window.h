// The review of a deal against the computer: both hands as dealt, the
// tricks the player could have taken with best play of both sides, and the
// player's decisions where Expert would have chosen otherwise, with the
// points it expected from each. The search runs off the screen thread; the
// window says so until the answer is in.
#pragma once

#include <QDialog>
#include <QLabel>
#include <vector>

#include "engine/deal_review.h"
#include "records/settings.h"
#include "ui/themed_button.h"

namespace quarlo {

// The review as lines of rich text in a language.
QString ReviewText(const DealReview& review, int language);

class ReviewWindow : public QDialog {
  Q_OBJECT
 public:
  ReviewWindow(const Game& dealt, std::vector<DealStep> steps, const Settings& settings, QWidget* parent = nullptr);

  bool Ready() const { return ready_; }
  QLabel* Body() const { return body_; }
  ThemedButton* CloseButton() const { return close_; }

 private:
  QLabel* body_;
  ThemedButton* close_;
  bool ready_ = false;
};

}  // namespace quarlo
