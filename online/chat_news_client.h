// The chat and news state of one run and the requests behind it: the two
// checks the menu runs, reading the board, sending a message and the state
// files. Nothing here waits; each request answers through its callback on
// the thread of the transport, and a check that is still under way is not
// started a second time.
#pragma once

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/chat_news.h"
#include "online/service_requests.h"
#include "online/web_request.h"

namespace quarlo {

class ChatNewsClient : public QObject {
  Q_OBJECT
 public:
  // Addresses are asked for at each request: the service directory may move
  // the ranking service after start-up.
  struct Addresses {
    std::function<std::string()> ranking;
    std::function<std::string()> news;
    // The signed-in account, if any: a message under its nick carries its
    // password.
    std::function<std::optional<AccountUser>()> account;
  };
  ChatNewsClient(WebTransport& transport, std::filesystem::path sharedFolder, Addresses addresses,
                 QObject* parent = nullptr);

  // Reads the news file and the page; true when the page's number is above
  // the one last opened.
  void CheckNews(std::function<void(bool)> done);
  // Reloads the chat file, reads the board; true when its newest message is
  // above the last seen one.
  void CheckChat(std::function<void(bool)> done);

  // The board, newest first; nothing when it could not be read. A read sets
  // the newest number.
  using Board = std::optional<std::vector<ScoreRow>>;
  void ReadBoard(std::function<void(const Board&)> done);
  // Reads the board and writes the message as the next number. The number
  // written, or nothing when either request failed.
  void SendMessage(const ChatWriter& writer, std::string stamp, std::string text,
                   std::function<void(std::optional<int>)> done);

  // Writes the current news number as opened; the page's address to show.
  std::string OpenNews();
  // Writes the newest number known as seen, with the options.
  void SaveChatFile();

  int CurrentNewsNumber() const { return currentNews_; }
  int NewestChatNumber() const { return newestChat_; }
  int LastSeenChatNumber() const { return chatFile_.lastSeen; }
  void SetLastSeenChatNumber(int number) { chatFile_.lastSeen = number; }
  void SetNewestChatNumber(int number) { newestChat_ = number; }
  bool ChatAtBottom() const { return chatFile_.atBottom; }
  bool OpenChatOnNew() const { return chatFile_.openOnNew; }
  void SetChatAtBottom(bool on) { chatFile_.atBottom = on; }
  void SetOpenChatOnNew(bool on) { chatFile_.openOnNew = on; }
  const std::filesystem::path& SharedFolder() const { return folder_; }

 private:
  Submission SignedChatSubmission(const ChatWriter& writer, int number, const std::string& stamp,
                                  const std::string& text) const;

  WebTransport& transport_;
  std::filesystem::path folder_;
  Addresses addresses_;
  ChatFile chatFile_;
  int newestChat_ = 0;
  int currentNews_ = 0;
  bool newsRunning_ = false;
  bool chatRunning_ = false;
};

}  // namespace quarlo
