// The main window's chat, news, radio and music player: the two sirens on
// the menu, the radio set on its shelf, the player's three buttons, the
// checks that light the sirens and their ten-second schedule, and the chat
// and radio windows. The main window tells it when screens change and hands
// it the online session once there is one.
#pragma once

#include <QLabel>
#include <QMovie>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "audio/audio.h"
#include "extras/radio/music_player.h"
#include "extras/radio/radio_player.h"
#include "online/chat_news_client.h"
#include "records/settings.h"
#include "windows/chat_radio/chat_window.h"
#include "windows/chat_radio/radio_window.h"
#include "ui/layout.h"

namespace quarlo {

class MenuScreen;
class OnlineSession;

// The font of a caption on the news and chat shelf, `width` pixels wide.
QFont ShelfCaptionFont(const QString& text, int width);

class RadioChat : public QObject {
  Q_OBJECT
 public:
  struct Host {
    QWidget* window = nullptr;
    MenuScreen* menu = nullptr;
    Settings* settings = nullptr;
    std::filesystem::path programDir;
    audio::Audio* audio = nullptr;
    std::function<void(const QString&)> playCue;
    std::function<void(const QString&)> notice;
    // Opens the passport editor; `done` runs once it has closed.
    std::function<void(std::function<void()> done)> editPassport;
    // The song stops for a radio that starts with the menu.
    std::function<void()> stopSong;
    std::function<bool()> menuShown;
    std::function<bool()> gameRunning;
  };
  explicit RadioChat(Host host, QObject* parent = nullptr);
  ~RadioChat() override;

  // Once the online session exists: the radio's list, the playlist, and the
  // client of the checks.
  void Start(OnlineSession& online);
  // The intro is over: a radio left on plays again (the song stops).
  void LeaveIntro();
  // The menu came up; `fresh` when it was not up before (the checks run).
  void MenuShown(bool fresh);
  // Places and shows the pictures for the screen now up.
  void Layout(const Scale& scale, bool intro, bool menu);
  // At exit: the radio's state file.
  void Save();
  // The options changed where the station list comes from.
  void ReloadRadio();

  void OpenChat();
  void OpenNews();
  void OpenRadio();
  void ToggleRadio();

  bool NewsFlag() const { return newsFlag_; }
  bool NewChatFlag() const { return newChatFlag_; }
  ChatNewsClient* Client() { return client_; }
  RadioPlayer* Radio() { return radio_; }
  MusicPlayer* Music() { return music_; }
  QLabel* RadioPicture() { return radioPicture_; }
  QLabel* NewsSiren() { return newsSiren_; }
  QLabel* ChatSiren() { return chatSiren_; }
  ChatWindow* OpenChatWindow() { return chatWindow_; }
  RadioWindow* OpenRadioWindow() { return radioWindow_; }
  // One tick of the ten-second schedule: it runs with the calendar, every
  // ten seconds for the whole run.
  void Tick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // A check found something: the windows around may want to know.
  void FlagsChanged();

 private:
  // The account signed in, whose password a chat message under its nick
  // carries.
  std::optional<AccountUser> SignedInUser() const;
  void ShowNewsChatIndicators(bool news, bool chat);
  void DrawRadioPicture();
  void DrawMusicPictures();
  void RadioUnavailable();
  void RunCheckNews();
  void RunCheckChat(bool cueOnNew);

  Host host_;
  OnlineSession* online_ = nullptr;
  ChatNewsClient* client_ = nullptr;
  RadioPlayer* radio_;
  MusicPlayer* music_;
  NewsChatSchedule schedule_;
  QTimer tick_;
  bool newsFlag_ = false;
  bool newChatFlag_ = false;
  Scale scale_;
  bool menuUp_ = false;
  bool introUp_ = true;

  QLabel* newsPanel_;  // the shelf panel of large windows
  QLabel* newsSiren_;
  QLabel* chatSiren_;
  QMovie* newsMovie_ = nullptr;
  QMovie* chatMovie_ = nullptr;
  QLabel* radioPicture_;
  QLabel* mpPlay_;
  QLabel* mpNext_;
  QLabel* mpVolume_;
  QPointer<ChatWindow> chatWindow_;
  QPointer<RadioWindow> radioWindow_;
};

}  // namespace quarlo
