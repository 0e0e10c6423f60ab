// The LAN game around the table: the connection dialog with its wait
// window, the link between the table and the peer (steps, deals, chat) and
// the peer's leaving. The main window asks it to connect, to open the table
// and to close the link when the game is over or left.
#pragma once

#include <filesystem>

#include <QObject>
#include <QPointer>
#include <optional>
#include <string>

#include "engine/game.h"
#include "net/lan_connection.h"
#include "records/settings.h"
#include "resources/words.h"
#include "windows/welcome/welcome_checks.h"
#include "table/game_table.h"
#include "table/table_chat.h"
#include "app/sessions/table_link.h"

namespace quarlo {

class LanGame : public QObject {
  Q_OBJECT
 public:
  LanGame(GameTable* table, Settings& settings, std::filesystem::path programDir, QWidget* window);
  ~LanGame() override;

  // The welcome dialog in network mode. On "Ok" it opens the link and the
  // wait window; the answer comes back once the peer has answered (guest)
  // or the host has confirmed its guest. Nothing when cancelled.
  std::optional<WelcomeResult> Connect(const WelcomeInput& input);
  bool Active() const { return link_ != nullptr; }
  LinkRole Role() const { return link_ ? link_->Role() : LinkRole::None; }
  // The peer's name, Windows-1251, trailing blanks trimmed.
  std::string OpponentName() const { return link_ ? link_->Link().OpponentName() : std::string(); }

  // The table's game: who leads and who sits where for this role.
  void Prepare(GameSetup& setup) const;
  // After GameTable::StartGame: wires the table to the link; the host sends
  // the first deal.
  void Opened();
  // The game is over or left: the link closes and the chat goes.
  void End();

  TableChat* Chat() const { return chat_; }

 signals:
  // The peer left a game that was not yet decided here.
  void Interrupted(const QString& message);
  void CueRequested(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Release();
  // Steps, deals and chat of a new link go through the feed.
  void Follow(LanConnection* link);
  void PlaceChat();
  void PeerGone();

  GameTable* table_;
  Settings& settings_;
  std::filesystem::path programDir_;
  QWidget* window_;
  LanConnection* link_ = nullptr;
  TableChat* chat_ = nullptr;
  // What the peer sends, held while the table opens.
  TableLink feed_;
  bool dealt_ = false;
  bool hosted_ = false;
};

}  // namespace quarlo
