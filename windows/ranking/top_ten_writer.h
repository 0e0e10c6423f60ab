// The world top ten writer (TFormServerWrite): after every twentieth game
// against the computer it offers the cycle's score to the Windows table
// under the player's passport.
#pragma once

#include <QDialog>
#include <QLabel>

#include "windows/ranking/ranking_access.h"
#include "windows/ranking/read_queue.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kTopTenWriterDress = {"GFormServerW", "", "WorldTopTen2", "GLenta380x120",
                                                  "GFormServerWL"};

class TopTenWriter : public QDialog {
  Q_OBJECT
 public:
  TopTenWriter(const RankingAccess& access, const Settings& settings, int cycleScore, QWidget* parent = nullptr,
               const WindowDress& dress = {});

  // The passport may have changed (the passport editor was open).
  void RefreshPassport(const Settings& settings);

  ThemedButton* SendButton() const { return send_; }
  ThemedButton* PassportButton() const { return passport_; }
  ThemedButton* CloseButton() const { return close_; }
  QLabel* Status() const { return status_; }
  bool Sent() const { return sent_; }

 signals:
  void PassportRequested();
  // The service answered the submission: the place, or 0 for a failure.
  void Answered(int place);

 private:
  void Send();
  void UpdateSend();

  RankingAccess access_;
  Settings settings_;
  int score_;
  bool sent_ = false;
  bool sending_ = false;
  ReadQueue* queue_;
  QLabel* passportLine_;
  QLabel* status_;
  ThemedButton* send_;
  ThemedButton* passport_;
  ThemedButton* close_;
};

}  // namespace quarlo
