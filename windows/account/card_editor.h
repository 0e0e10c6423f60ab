// The card editor "My account": the signed-in player's profile card and
// photo. "Update info" stores the card and reads it back; "Refresh photo"
// sends a JPEG picture with the account's password and shows the stored
// photo again. Nothing here waits: the requests go through a WebQueue.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <functional>

#include "online/online_session.h"
#include "online/web_queue.h"
#include "records/settings.h"
#include "resources/words.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

class CardEditor : public QDialog {
  Q_OBJECT
 public:
  CardEditor(OnlineSession& session, const Settings& settings, QWidget* parent = nullptr,
             const WindowDress& dress = {});

  // The picture file to send; empty when the player chose none. Tests
  // replace the file dialog.
  std::function<QString()> choosePhoto;
  std::function<void(const QString&)> inform;
  QString LastMessage() const { return lastMessage_; }
  WebQueue* Queue() { return queue_; }

  // The fourteen fields in card order (name, last name, about, ...).
  QLineEdit* Field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
  ThemedButton* UpdateButton() const { return update_; }
  ThemedButton* PhotoButton() const { return photo_; }
  QLabel* Photo() const { return picture_; }
  QLabel* Status() const { return status_; }
  // The photo on show came from the service (not the placeholder).
  bool ShowsStoredPhoto() const { return storedPhoto_; }

 private:
  void UpdateClicked();
  void PhotoClicked();
  void ReadPhoto();
  void Inform(const QString& text);

  OnlineSession& session_;
  const Settings& settings_;
  WebQueue* queue_;
  std::array<QLineEdit*, 14> fields_{};
  ThemedButton* update_;
  ThemedButton* photo_;
  QLabel* picture_;
  QLabel* status_;
  QString lastMessage_;
  bool storedPhoto_ = false;
};

}  // namespace quarlo
