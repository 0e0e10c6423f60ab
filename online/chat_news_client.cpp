/*
 * Runs the chat and news checks and message sending over the transport, and keeps their numbers
 * between calls. ReadBoard is the one place the newest chat number is set; CheckChat and
 * SendMessage both go through it. Callbacks test a QPointer first, so a client destroyed
 * mid-request drops the reply without calling done.
 */
#include "online/chat_news_client.h"

#include "online/reply_reader.h"

namespace quarlo {

ChatNewsClient::ChatNewsClient(WebTransport& transport, std::filesystem::path sharedFolder, Addresses addresses,
                               QObject* parent)
    : QObject(parent), transport_(transport), folder_(std::move(sharedFolder)), addresses_(std::move(addresses)) {}

void ChatNewsClient::CheckNews(std::function<void(bool)> done) {
  // A second call while one is under way returns without ever calling its done.
  if (newsRunning_) return;
  newsRunning_ = true;
  const int lastOpened = LoadNewsFile(folder_);
  QPointer<ChatNewsClient> self(this);
  Download(transport_, addresses_.news(), [self, lastOpened, done = std::move(done)](WebResult r) {
    if (!self) return;
    self->newsRunning_ = false;
    // A failed download sets the number to 0, and since the file's number is never below 0, the
    // answer is then false.
    self->currentNews_ = r.ok ? NewsNumberInPage(r.body) : 0;
    done(lastOpened < self->currentNews_);
  });
}

void ChatNewsClient::CheckChat(std::function<void(bool)> done) {
  if (chatRunning_) return;
  chatRunning_ = true;
  chatFile_ = LoadChatFile(folder_);
  // Capturing this is enough here: ReadBoard only calls done while the client still exists.
  ReadBoard([this, done = std::move(done)](const Board&) {
    chatRunning_ = false;
    done(chatFile_.lastSeen < newestChat_);
  });
}

void ChatNewsClient::ReadBoard(std::function<void(const Board&)> done) {
  QPointer<ChatNewsClient> self(this);
  Send(transport_, addresses_.ranking(), ReadScoreTableRequest(kChatTableId),
       [self, done = std::move(done)](WebResult r) {
         if (!self) return;
         Board board;
         if (r.ok) board = ReadScoreTableReply(r.body);
         // A failed read sets the newest number to 0, just as an empty board does.
         self->newestChat_ = board && !board->empty() ? board->front().score : 0;
         done(board);
       });
}

Submission ChatNewsClient::SignedChatSubmission(const ChatWriter& writer, int number, const std::string& stamp,
                                                const std::string& text) const {
  Submission s = ChatSubmission(writer, number, stamp, text);
  // Without an account function, the row goes out without a password.
  if (addresses_.account) s.pw = AccountPwFor(addresses_.account(), s.nick);
  return s;
}

void ChatNewsClient::SendMessage(const ChatWriter& writer, std::string stamp, std::string text,
                                 std::function<void(std::optional<int>)> done) {
  ReadBoard([this, writer, stamp = std::move(stamp), text = std::move(text),
             done = std::move(done)](const Board& board) mutable {
    if (!board) {
      done(std::nullopt);
      return;
    }
    // A newest message of 57 gives 58; an empty board gives 1.
    const int number = board->empty() ? 1 : board->front().score + 1;
    QPointer<ChatNewsClient> self(this);
    Send(transport_, addresses_.ranking(), SubmitScoreRequest(SignedChatSubmission(writer, number, stamp, text)),
         [self, number, done = std::move(done)](WebResult r) {
           if (!self) return;
           // The service hands out the number itself; a place in the reply
           // means the message is on the board.
           if (!r.ok || !ReplyNumber(r.body)) {
             done(std::nullopt);
             return;
           }
           done(number);
         });
  });
}

std::string ChatNewsClient::OpenNews() {
  SaveNewsFile(folder_, currentNews_);
  return addresses_.news();
}

void ChatNewsClient::SaveChatFile() {
  ChatFile file = chatFile_;
  // Marks everything read as seen, but only in the file: chatFile_.lastSeen stays as it was. The
  // call below is qualified because this member hides the free function.
  file.lastSeen = newestChat_;
  quarlo::SaveChatFile(folder_, file);
}

}  // namespace quarlo
