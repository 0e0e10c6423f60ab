// The games chat window: the last ten messages of the board, a line to
// write one, the two options, and a refresh that the player may use once
// every fifteen seconds (so may a send or a change of the order).
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <optional>

#include "online/chat_news_client.h"
#include "records/settings.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kChatDress = {"GFormChat", "", "QovGamesChat", "GLenta280x090", "GFormChatL"};

class ChatWindow : public QDialog {
  Q_OBJECT
 public:
  ChatWindow(ChatNewsClient& client, Settings& settings, const WindowDress& dress, QWidget* parent = nullptr);

  QLineEdit* Edit1() const { return edit_; }
  ThemedButton* SendButton() const { return send_; }
  ThemedButton* CloseButton() const { return close_; }
  ThemedButton* PassportButton() const { return passport_; }
  QCheckBox* CheckBox1() const { return atBottom_; }
  QCheckBox* CheckBox2() const { return openOnNew_; }
  QLabel* RefreshPicture() const { return refresh_; }
  QTimer* Timer1() { return &timer1_; }
  // The message list as last drawn, 700 x 500.
  const QImage& ListPicture() const { return list_; }
  // How the last read of the board went: true once rows were drawn.
  bool BoardShown() const { return boardShown_; }

  void DrawList();
  void SendMessage();
  // After the passport editor: the line may be written in again.
  void PassportChanged();
  // The plain message box; tests replace it.
  std::function<void(const QString&)> inform;
  // Where the signed-in account comes from: while `account` gives one, it
  // writes in place of the passport.
  void SetAccount(std::function<std::optional<ChatWriter>()> account);

 signals:
  void PassportRequested();
  void CueRequested(const QString& name);
  // A board was drawn (or "No Connect").
  void ListDrawn();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void PaintSlots(QImage& image) const;
  void PaintBoard(const ChatNewsClient::Board& board);
  // The account when one is signed in, else the passport.
  ChatWriter Writer() const;
  // The line is open while the writer is recognisable; closed, it says
  // what the player can do.
  void EnableEditByWriter();
  void SetRefreshLook(bool lit, bool pressed);

  ChatNewsClient& client_;
  Settings& settings_;
  std::function<std::optional<ChatWriter>()> account_;
  QLabel* listLabel_;
  QLabel* refresh_;
  QLineEdit* edit_;
  ThemedButton* send_;
  QCheckBox* atBottom_;
  QCheckBox* openOnNew_;
  ThemedButton* close_;
  ThemedButton* passport_;
  QTimer timer1_;
  QImage list_;
  bool boardShown_ = false;
  bool sending_ = false;
  int drawGeneration_ = 0;
};

}  // namespace quarlo
