// Chat, news and the radio's server list against a real quarlo-server on
// loopback, through the Qt transport and the chat window the game uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <fstream>

#include "extras/radio/radio_player.h"
#include "online/chat_news_client.h"
#include "online/qt_web_transport.h"
#include "records/record_io.h"
#include "windows/chat_radio/chat_window.h"
#include "ui/dialog_look.h"
#include "tests/server/server_fixture.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// Runs the event loop until `done` holds or five seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // done is checked once more, so a condition that came true right at the deadline still counts.
  return done();
}

// Each test gets its own server on loopback and a client whose addresses are lambdas reading base,
// so changing base mid-test redirects every later request.
class OnlineExtras : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    base = "http://127.0.0.1:" + std::to_string(server.port());
    shared = server.dir() / "shared";
    fs::create_directories(shared / "Quarlo");
    client = std::make_unique<ChatNewsClient>(transport, shared,
                                              ChatNewsClient::Addresses{[this] { return base + "/ranking"; },
                                                                        [this] { return base + "/news.html"; }});
    // The window signs messages with these passport fields; the sex letter comes back as r07.
    passport.topTenNick = "Alice";
    passport.topTenCity = "Riga";
    passport.topTenCountry = "1-020";
    passport.topTenSex = "W";
  }

  // Returns whether the check found something new, or nullopt if no answer came within five
  // seconds.
  std::optional<bool> Check(bool news) {
    std::optional<bool> answer;
    auto done = [&](bool flag) { answer = flag; };
    news ? client->CheckNews(done) : client->CheckChat(done);
    WaitFor([&] { return answer.has_value(); });
    return answer;
  }
  // Another player's message, straight to the service.
  void PostFromElsewhere(const std::string& text) {
    // Goes to the service directly, bypassing the client, as if from another player named Bob.
    server.Post("/ranking", "gid=100&nick=Bob&city=Oslo&country=1-001&score=1&R7=M&R8=5.7f&R9=x&R10=" + text + "*");
  }
  ChatNewsClient::Board Board() {
    std::optional<ChatNewsClient::Board> board;
    client->ReadBoard([&](const ChatNewsClient::Board& b) { board = b; });
    WaitFor([&] { return board.has_value(); });
    // An empty Board comes back when no reply arrived in time.
    return board.value_or(std::nullopt);
  }

  server::testing::TestServer server;
  QtWebTransport transport;
  std::string base;
  fs::path shared;
  std::unique_ptr<ChatNewsClient> client;
  Settings passport;
};

TEST_F(OnlineExtras, NewsSevenAgainstSixLightsUntilOpened) {
  // The page carries the number 7 in its QovNews00007 marker, against the 6 saved below.
  std::ofstream(server.dir() / "data" / "news.html") << "<html><body>Big news QovNews00007</body></html>";
  ASSERT_TRUE(SaveNewsFile(shared, 6));
  EXPECT_EQ(Check(true), true);
  EXPECT_EQ(client->CurrentNewsNumber(), 7);
  // Opening the news stores 7 as seen, so the next check reports nothing new.
  EXPECT_EQ(client->OpenNews(), base + "/news.html");
  EXPECT_EQ(LoadNewsFile(shared), 7);
  EXPECT_EQ(Check(true), false);

  // Nobody listens at port 1: no network, nothing new, no message.
  base = "http://127.0.0.1:1";
  EXPECT_EQ(Check(true), false);
  // A failed check leaves the current number at 0 rather than keeping 7.
  EXPECT_EQ(client->CurrentNewsNumber(), 0);
  EXPECT_EQ(Check(false), false);
  EXPECT_EQ(client->NewestChatNumber(), 0);
}

TEST_F(OnlineExtras, TheChatWindowSendsAMessageAndOthersArriveAsNew) {
  EXPECT_EQ(Check(false), false) << "an empty board";
  // The exact bytes of a fresh chat file.
  EXPECT_EQ(ReadFileBytes(shared / kChatFileName), "1\r\n0\r\n0\r\n") << "the first check made the file";

  ChatWindow window(*client, passport, WindowDress{});
  bool drawn = false;
  QObject::connect(&window, &ChatWindow::ListDrawn, [&] { drawn = true; });
  ASSERT_TRUE(WaitFor([&] { return drawn; }));
  ASSERT_TRUE(window.Edit1()->isEnabled());
  // Sent text comes back with spaces, the question mark and the colon replaced by underscores: "Hi
  // all? :)" becomes "Hi_all___)".
  window.Edit1()->setText("Hi all? :)");
  drawn = false;
  QTest::keyClick(window.Edit1(), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return drawn && window.Edit1()->text().isEmpty(); }));
  // After a send the line stays disabled until Timer1 fires.
  EXPECT_FALSE(window.Edit1()->isEnabled()) << "one message per fifteen seconds";

  const ChatNewsClient::Board board = Board();
  ASSERT_TRUE(board && board->size() == 1);
  EXPECT_EQ(board->front().r10, "Hi_all___)");
  EXPECT_EQ(board->front().nick, "Alice");
  EXPECT_EQ(board->front().r07, "W");
  EXPECT_NE(board->front().r09.find("_Quarlo"), std::string::npos) << board->front().r09;
  EXPECT_EQ(LoadChatFile(shared).lastSeen, 1) << "the sender has seen their own message";

  // A 1 ms interval lets the timer fire almost at once.
  window.Timer1()->setInterval(1);  // the fifteen seconds are over
  ASSERT_TRUE(WaitFor([&] { return window.Edit1()->isEnabled(); }));
  window.accept();

  EXPECT_EQ(Check(false), false);
  PostFromElsewhere("Hello");
  // Bob's post is message 2, newer than the stored lastSeen of 1.
  EXPECT_EQ(Check(false), true) << "message 2 arrived after the last seen 1";
  EXPECT_EQ(client->NewestChatNumber(), 2);
}

TEST_F(OnlineExtras, ThreeMessagesAtTheBottomLeaveTheTopSevenSlotsEmpty) {
  for (const char* text : {"one", "two", "three"}) PostFromElsewhere(text);
  ASSERT_TRUE(SaveChatFile(shared, {0, true, false}));
  EXPECT_EQ(Check(false), true);
  ASSERT_TRUE(client->ChatAtBottom());
  ChatWindow window(*client, passport, WindowDress{});
  bool drawn = false;
  QObject::connect(&window, &ChatWindow::ListDrawn, [&] { drawn = true; });
  ASSERT_TRUE(WaitFor([&] { return drawn; }));
  ASSERT_TRUE(window.BoardShown());
  const QImage list = window.ListPicture();
  // The list is drawn as 50-pixel rows, 700 wide; slot k starts at y = 50*(k-1), and slot 1 serves
  // as the picture of an empty slot.
  auto slot = [&](int k) { return list.copy(0, 50 * (k - 1), 700, 50); };
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(slot(k), slot(1)) << "slot " << k << " is not empty";
  // The three messages fill slots 8 to 10, the bottom of the ten.
  for (int k = 8; k <= 10; ++k) EXPECT_NE(slot(k), slot(1)) << "slot " << k << " shows no message";
  // Slots 8 and 9 hold different messages, so they must draw differently.
  EXPECT_NE(slot(8), slot(9));
}

// With no usable passport the line is closed and says what to do; a
// signed-in account writes in its place, under its own nick and city.
TEST_F(OnlineExtras, TheChatLineSaysWhatToDoAndAnAccountWritesInPlaceOfThePassport) {
  // Without a nick the passport cannot sign messages.
  passport.topTenNick.clear();
  ChatWindow window(*client, passport, WindowDress{});
  const QString how = W(WordId::ChatHowToWrite, kEnglish);
  EXPECT_FALSE(window.Edit1()->isEnabled());
  EXPECT_FALSE(window.SendButton()->isEnabled());
  EXPECT_EQ(window.Edit1()->placeholderText(), how);

  std::optional<ChatWriter> account = ChatWriter{"Anna", "Paris", "1-015", 'W'};
  // The window calls this function whenever it needs the writer, so resetting account below
  // changes what it gets once it asks again.
  window.SetAccount([&account] { return account; });
  ASSERT_TRUE(window.Edit1()->isEnabled());
  EXPECT_TRUE(window.Edit1()->placeholderText().isEmpty());
  window.Edit1()->setText("Bonjour");
  window.SendMessage();
  ASSERT_TRUE(WaitFor([&] { return window.Edit1()->text().isEmpty(); }));
  const ChatNewsClient::Board board = Board();
  ASSERT_TRUE(board && board->size() == 1);
  EXPECT_EQ(board->front().nick, "Anna");
  EXPECT_EQ(board->front().city, "Paris");
  EXPECT_EQ(board->front().country, "1-015");
  EXPECT_EQ(board->front().r07, "W");

  // Signed out again: the passport is back, and still empty.
  account.reset();
  // Makes the window ask again; the account is now empty and the passport has no nick, so the line
  // closes.
  window.PassportChanged();
  EXPECT_FALSE(window.Edit1()->isEnabled());
  EXPECT_EQ(window.Edit1()->placeholderText(), how);
}

TEST_F(OnlineExtras, AFailedSendKeepsTheTextAndSaysSo) {
  ChatWindow window(*client, passport, WindowDress{});
  QString said;
  window.inform = [&](const QString& text) { said = text; };
  // With the server stopped, the send must fail.
  server.Stop();
  window.Edit1()->setText("still here");
  window.SendMessage();
  ASSERT_TRUE(WaitFor([&] { return !said.isEmpty(); }));
  EXPECT_EQ(said, "Unable to send a message!");
  EXPECT_EQ(window.Edit1()->text(), "still here");
  EXPECT_TRUE(window.Edit1()->isEnabled());
  // After the failure the board is no longer shown.
  ASSERT_TRUE(WaitFor([&] { return !window.BoardShown(); }));
}

TEST_F(OnlineExtras, TheRadioListComesFromTheServerFirstOrTheRadioIsUnavailable) {
  const fs::path program = shared / "Quarlo";
  // The radio pack must be in the program folder; without it the radio stays unusable.
  ASSERT_TRUE(fs::copy_file(QUARLO_PACKS_DIR "/QovRadio02.dll", program / "QovRadio02.dll"));
  fs::create_directories(server.dir() / "data" / "downloads");
  std::ofstream(server.dir() / "data" / "downloads" / "QovRadio.rad") << "USA#AAAAAAA#First#USA#http://x/1#\r\n";
  RadioPlayer radio(nullptr, program);
  int loads = 0;
  QObject::connect(&radio, &RadioPlayer::Changed, [&] { ++loads; });
  radio.Load(true, transport, base + "/downloads/progr/cards/QovRadio.rad");
  // Load works asynchronously, so canUse stays false until Changed fires.
  EXPECT_FALSE(radio.State().canUse) << "not before the list is there";
  ASSERT_TRUE(WaitFor([&] { return loads == 1; }));
  EXPECT_TRUE(radio.State().canUse);
  // The downloaded list is kept next to the program folder as QovRadio.ser.
  EXPECT_EQ(radio.ListPath(), shared / "QovRadio.ser");
  ASSERT_EQ(radio.ReadList().size(), 1u);

  // A list that cannot be fetched turns the radio off even though an earlier load succeeded.
  radio.Load(true, transport, "http://127.0.0.1:1/downloads/progr/cards/QovRadio.rad");
  ASSERT_TRUE(WaitFor([&] { return loads == 2; }));
  EXPECT_FALSE(radio.State().canUse) << "a list that cannot be downloaded leaves the radio off for the run";
}

}  // namespace
}  // namespace quarlo
