// Rated games, the world top ten, the statistics and their windows, played
// through the real main window against a real quarlo-server on loopback.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <array>
#include <deque>
#include <fstream>

#include "net/game_replay.h"
#include "online/deployment.h"
#include "online/online_session.h"
#include "online/qt_web_transport.h"
#include "windows/ranking/local_top_ten.h"
#include "app/sessions/rated_game.h"
#include "windows/ranking/statistics_clock.h"
#include "windows/ranking/statistics_window.h"
#include "windows/ranking/top_ten_reader.h"
#include "windows/ranking/top_ten_writer.h"
#include "online/reply_reader.h"
#include "records/club_record.h"
#include "windows/scores/end_of_cycle_window.h"
#include "app/radio_chat.h"
#include "windows/chat_radio/chat_window.h"
#include "ui/dialog_look.h"
#include "ui/notice_window.h"
#include "tests/app/main_window_fixture.h"
#include "tests/server/server_fixture.h"

namespace quarlo {
namespace {

class RankingGame : public MainWindowGame {
 protected:
  void BeforeStartUp() override {
    int port = 0;
    if (serverUp) {
      server.Start();
      port = server.port();
    } else {
      // A loopback port nobody listens on: what a stopped server leaves.
      QTcpServer probe;
      probe.listen(QHostAddress::LocalHost);
      port = probe.serverPort();
    }
    std::ofstream(dir / std::string(kDeploymentFileName))
        << WriteDeployment(DeploymentForServer("http://127.0.0.1:" + std::to_string(port)));
  }
  void SetUp() override {
    MainWindowGame::SetUp();
    window->askLater = [this](const QString& text, std::function<void(bool)> answer) {
      questions.push_back(text);
      answer(answers.empty() ? false : answers.front());
      if (!answers.empty()) answers.erase(answers.begin());
    };
    ASSERT_TRUE(WaitUntil([&] { return window->Online()->ServicesResolved(); }, 5000));
    QTest::keyClick(window->Intro(), Qt::Key_Space);
  }

  // A new account, signed in and playing for the global rating.
  AccountUser SignInRated(const std::string& nick) {
    server.CreateAccount(nick, "secret1");
    const auto user =
        ReadAccountReply(server.PostList("/account", {{"nick", nick}, {"pw", "secret1"}, {"label0", "0"}}), nick,
                         "secret1");
    EXPECT_TRUE(user.has_value());
    window->Online()->SetAccount(user, AccountState::PlayingRated);
    return *user;
  }

  GameRecord Record(const std::string& nick) {
    const auto record =
        ReadGameRecordReply(server.PostList("/account", {{"nick", nick}, {"pw", "secret1"}, {"crdqv2best", "0"}}));
    EXPECT_TRUE(record.has_value());
    return record.value_or(GameRecord{});
  }

  // Clicks through the game on the table until the menu is back (or a
  // window of the end of the game is up); the game's result.
  int PlayToTheEnd() {
    std::vector<int> finished;
    const auto connection =
        QObject::connect(&Table(), &GameTable::GameToRecord, [&finished](const FinishedGame& game) {
          finished.push_back(game.result);
        });
    Rng seeded(5);
    Table().SetPackSource([&seeded](Rng&) { return Shuffle(seeded); });
    for (int steps = 0; steps < 3000 && window->CurrentScreen() == MainWindow::Screen::Table && finished.empty();
         ++steps) {
      Settle();
      if (finished.empty() && Table().CurrentGame() && G().Running()) Act();
    }
    QObject::disconnect(connection);
    EXPECT_EQ(finished.size(), 1u);
    return finished.empty() ? 0 : finished.front();
  }

  template <class W>
  W* Open() {
    for (W* w : window->findChildren<W*>())
      if (w->isVisible()) return w;
    return nullptr;
  }

  bool serverUp = true;
  server::testing::TestServer server;
  std::vector<QString> questions;
  std::vector<bool> answers;
};

TEST_F(RankingGame, AbandonedAndPlayedRatedGamesChargeAndSettleTheAccount) {
  // The start was counted as this copy's first.
  ASSERT_TRUE(WaitUntil([&] { return window->CurrentSettings().startReported; }, 5000));
  const auto stats = ReadStatisticsReply(server.PostList("/statistics", {{"gid", "80"}}));
  ASSERT_TRUE(stats.has_value());
  EXPECT_EQ(stats->starts, 1);
  EXPECT_EQ(stats->uniqueStarts, 1);

  const AccountUser user = SignInRated("Rater");
  window->StartRatedGame();
  ASSERT_TRUE(WaitUntil([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }, 5000));
  GameRecord r = Record("Rater");
  EXPECT_EQ(r.kon, 1);
  EXPECT_NEAR(r.rating, -69.95, 1e-9);  // charged with a loss by 70

  // Leaving the game keeps the charge: the game counts as lost.
  window->LeaveGameToMenu();
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
  EXPECT_EQ(window->Online()->State(), AccountState::SignedIn);
  r = Record("Rater");
  EXPECT_EQ(r.kon, 1);
  EXPECT_NEAR(r.rating, -69.95, 1e-9);

  window->Online()->SetAccount(user, AccountState::PlayingRated);
  window->StartRatedGame();
  ASSERT_TRUE(WaitUntil([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }, 5000));
  EXPECT_NEAR(Record("Rater").rating, -69.9, 1e-9);  // (1 x (-70) - 70) / 2 + 2/20
  const int g = PlayToTheEnd();
  ASSERT_TRUE(WaitUntil([&] { return window->CurrentScreen() == MainWindow::Screen::Menu; }, 5000));
  r = Record("Rater");
  EXPECT_EQ(r.kon, 2);
  EXPECT_NEAR(r.rating, 0.1 + (g - 70) / 2.0, 1e-6);  // the charge taken back, the result counted
  EXPECT_EQ(r.konL, 1);
  EXPECT_EQ(r.score, g);
  // Taken at the first try: the service dealt the game from the seed it
  // answered the charge with and replayed the steps the table took, clicks
  // and the computer's alike, to this result; a settlement without them is
  // refused (the attack tests).
  EXPECT_TRUE(questions.empty());

  // The finished game reaches the statistics too; nothing waits for that
  // report, so it may come in a moment later. Ask at a gentle pace: the
  // server refuses more than 100 requests a second from one address, and the
  // game's report comes from the same address.
  std::optional<WorldStatistics> after;
  ASSERT_TRUE(WaitUntil([&] {
    QTest::qWait(100);
    after = ReadStatisticsReply(server.PostList("/statistics", {{"gid", "80"}}));
    return after && after->counters[0] > 0;
  }, 3000));
  EXPECT_EQ(after->counters[0], 1);
  EXPECT_EQ(after->counters[2] + after->counters[3], g > 0 ? g : -g);
}

TEST_F(RankingGame, TheTwentiethRatedGameSubmitsTheCycle) {
  SignInRated("Cycler");
  // The service takes rated games one by one: two cycles and 19 games of a
  // third. Every game is played out from the seed its pre-charge answered.
  std::array<int, 3> cycles{};
  for (int game = 0; game < 59; ++game) {
    const std::optional<int> g = server.PlayRatedGame("Cycler", "secret1", game % 2 ? -10 : 20);
    ASSERT_TRUE(g) << game;
    cycles[static_cast<std::size_t>(game / 20)] += *g;
  }

  window->StartRatedGame();
  ASSERT_TRUE(WaitUntil([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }, 5000));

  const int g = PlayToTheEnd();
  EndOfCycleWindow* end = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (end = Open<EndOfCycleWindow>()) != nullptr; }, 5000));
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(end->Content().accountPicture);
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);  // the table waits for the window

  const GameRecord r = Record("Cycler");
  EXPECT_EQ(r.kon, 60);
  EXPECT_EQ(r.konL, 0);
  EXPECT_EQ(r.score, 0);
  EXPECT_EQ(r.sessions, 3);
  EXPECT_EQ(r.best, std::max({0, cycles[0], cycles[1], cycles[2] + g}));
  const auto table = ReadScoreTableReply(server.PostList("/ranking", {{"gid", "380"}}));
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].nick, "Cycler");
  EXPECT_EQ(table[0].score, cycles[2] + g);
  EXPECT_EQ(end->Content().lines[0].text.empty(), false);

  QTest::mouseClick(end->OkButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return window->CurrentScreen() == MainWindow::Screen::Menu; }, 3000));
}

TEST_F(RankingGame, TheWindowsShowTheTablesTheStatisticsAndTakeALike) {
  // Two Windows cycles and a rated account.
  for (const auto& [nick, score] : {std::pair{"Alpha", "240"}, std::pair{"Beta", "310"}})
    ASSERT_NE(server.Post("/ranking", std::string("gid=80&nick=") + nick + "&city=Oslo&country=1-015&score=" + score +
                                          "&R7=M&R8=5.7f&R9=#&R10=#*")
                  .find('$'),
              std::string::npos);
  SignInRated("Ranked");
  const std::optional<int> ranked = server.PlayRatedGame("Ranked", "secret1");  // a rating of the result + 1/20
  ASSERT_TRUE(ranked);
  // A local cycle in the club file.
  const fs::path club = ClubFilePath(dir, false);
  for (int game = 0; game < 20; ++game) {
    const ClubPlayer p = game == 0 ? NewClubPlayer("Local               ", "     ") : LoadMember(club, 1).value();
    ASSERT_TRUE(RecordGameResult(club, p, 10, true).ok());
  }

  window->ShowWorldTopTen();
  TopTenReader* reader = Open<TopTenReader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->Current(), TopTenTable::WindowsScore);  // the first opening shows table 3
  ASSERT_TRUE(WaitUntil([&] { return !reader->Rows()->Waiting(); }, 4000));
  ASSERT_EQ(reader->Rows()->Rows().size(), 2u);
  EXPECT_EQ(reader->Rows()->Rows()[0].nick, "Beta");
  EXPECT_EQ(reader->Rows()->Rows()[0].value, "310");
  EXPECT_EQ(reader->Rows()->Rows()[0].flag, "France");
  ASSERT_TRUE(WaitUntil([&] { return reader->GamesCount()->text().endsWith(": 2"); }, 4000));

  // A choice made while the reads are still out waits for them.
  QSignalSpy shown(reader, &TopTenReader::TableShown);
  reader->Choice(TopTenTable::AccountRating)->click();
  reader->Choice(TopTenTable::LocalGames)->click();
  ASSERT_TRUE(WaitUntil([&] { return !shown.isEmpty() && shown.last().at(0).toInt() == 6; }, 4000));
  ASSERT_EQ(reader->Rows()->Rows().size(), 1u);
  EXPECT_EQ(reader->Rows()->Rows()[0].nick, "Local");
  EXPECT_EQ(reader->Rows()->Rows()[0].value, "200");
  reader->Choice(TopTenTable::AccountRating)->click();
  ASSERT_TRUE(WaitUntil([&] { return !reader->Rows()->Waiting(); }, 4000));
  ASSERT_EQ(reader->Rows()->Rows().size(), 1u);
  EXPECT_EQ(reader->Rows()->Rows()[0].nick, "Ranked");
  EXPECT_EQ(reader->Rows()->Rows()[0].value, QString::number(*ranked + 0.05, 'f', 2));
  // The tournament's table, in another order: empty, but no failure.
  reader->Choose(TopTenTable::Tournament);
  reader->ChooseTournamentKind('r');
  ASSERT_TRUE(WaitUntil([&] { return !reader->Rows()->Waiting(); }, 4000));
  EXPECT_FALSE(reader->Rows()->Failed());
  EXPECT_TRUE(reader->Rows()->Rows().empty());
  reader->Choose(TopTenTable::AccountRating);
  ASSERT_TRUE(WaitUntil([&] { return !reader->Rows()->Waiting(); }, 4000));
  reader->close();
  // The run remembers the last table.
  window->ShowWorldTopTen();
  EXPECT_EQ(Open<TopTenReader>()->Current(), TopTenTable::AccountRating);
  Open<TopTenReader>()->close();

  window->ShowLocalTopTen();
  LocalTopTen* local = Open<LocalTopTen>();
  ASSERT_NE(local, nullptr);
  EXPECT_TRUE(local->Row(0)->text().contains("Local")) << local->Row(0)->text().toStdString();
  EXPECT_TRUE(local->Row(0)->text().endsWith("200"));
  local->close();

  // Signed out, the like is the passport's.
  window->Online()->SetAccount(std::nullopt, AccountState::NoAccount);
  window->ShowStatistics();
  StatisticsWindow* stats = Open<StatisticsWindow>();
  ASSERT_NE(stats, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return stats->Loaded(); }, 4000));
  EXPECT_EQ(stats->Value(0)->text(), "1");  // this start
  EXPECT_EQ(stats->Value(2)->text(), "0");
  ASSERT_TRUE(stats->LikeButton()->isEnabled());
  // The passport has no nick of its own yet (a first run leaves it empty): a
  // nick is asked until one is valid, "Incognito" is not offered, and each
  // refusal says why.
  ASSERT_EQ(window->CurrentSettings().topTenNick, "");
  std::vector<QString> typed = {"Incognito", "X", "Fan_1"};
  std::vector<std::pair<QString, QString>> asked;
  stats->askNick = [&](const QString& current, const QString& reason) -> std::optional<QString> {
    asked.emplace_back(current, reason);
    const QString next = typed.front();
    typed.erase(typed.begin());
    return next;
  };
  QSignalSpy liked(stats, &StatisticsWindow::LikeAnswered);
  QTest::mouseClick(stats->LikeButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return liked.size() == 1; }, 4000));
  EXPECT_TRUE(liked.first().first().toBool());
  EXPECT_TRUE(typed.empty());
  const auto text = [](WordId id) { return W(id, kEnglish); };
  EXPECT_EQ(asked, (std::vector<std::pair<QString, QString>>{{"", ""},
                                                             {"Incognito", text(WordId::LikeNickNotIncognito)},
                                                             {"X", text(WordId::LikeNickInvalid)}}));
  EXPECT_EQ(stats->Value(2)->text(), "1");
  EXPECT_EQ(stats->Value(3)->text(), "Fan_1");
  EXPECT_FALSE(stats->LikeButton()->isEnabled());
  EXPECT_TRUE(window->CurrentSettings().likeSent);
  EXPECT_EQ(window->CurrentSettings().topTenNick, "Fan_1");
  const auto read = ReadStatisticsReply(server.PostList("/statistics", {{"gid", "80"}}));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->likes, 1);
  EXPECT_EQ(read->lastLike, "Fan_1");
}

// Signed in, the like carries the account's nick: nothing is asked and the
// passport stays as it was.
TEST_F(RankingGame, ALikeFromASignedInAccountCarriesItsNick) {
  const std::string passportNick = window->CurrentSettings().topTenNick;
  AccountUser user;
  user.nick = "Anna";
  user.pw = "secret1";
  window->Online()->SetAccount(user, AccountState::SignedIn);
  window->ShowStatistics();
  StatisticsWindow* stats = Open<StatisticsWindow>();
  ASSERT_NE(stats, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return stats->Loaded(); }, 4000));
  stats->askNick = [](const QString&, const QString&) -> std::optional<QString> {
    ADD_FAILURE() << "a signed-in player is asked for a nick";
    return std::nullopt;
  };
  QSignalSpy liked(stats, &StatisticsWindow::LikeAnswered);
  QTest::mouseClick(stats->LikeButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return liked.size() == 1; }, 4000));
  EXPECT_TRUE(liked.first().first().toBool());
  EXPECT_EQ(stats->Value(3)->text(), "Anna");
  EXPECT_EQ(window->CurrentSettings().topTenNick, passportNick);
  const auto read = ReadStatisticsReply(server.PostList("/statistics", {{"gid", "80"}}));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->lastLike, "Anna");
}

// The chat opened from the main window on a first run (the passport still
// empty): closed and saying how to open it while nobody is signed in, open
// for the account once one is.
TEST_F(RankingGame, TheChatLineOpensForASignedInAccount) {
  ASSERT_EQ(window->CurrentSettings().topTenNick, "");
  for (const bool signedIn : {false, true}) {
    if (signedIn) SignInRated("Chatty");
    window->Extras()->OpenChat();
    ChatWindow* chat = window->Extras()->OpenChatWindow();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->Edit1()->isEnabled(), signedIn);
    EXPECT_EQ(chat->Edit1()->placeholderText().isEmpty(), signedIn) << chat->Edit1()->placeholderText().toStdString();
    chat->close();
    ASSERT_TRUE(WaitUntil([&] { return window->Extras()->OpenChatWindow() == nullptr; }, 2000));
  }
}

class RankingPaused : public RankingGame {
 protected:
  void BeforeStartUp() override {
    server.options.pause_ranking = true;
    RankingGame::BeforeStartUp();
  }
};

TEST_F(RankingPaused, TheWorldTopTenStaysClosedWhileTheDirectorySaysSo) {
  ASSERT_TRUE(window->Online()->Services().rankingPaused);
  window->ShowWorldTopTen();
  EXPECT_EQ(Open<TopTenReader>(), nullptr);
  NoticeWindow* notice = Open<NoticeWindow>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Line(0)->text(), "World Top Ten Tournament is temporarily unavailable!");
}

class RankingOffline : public RankingGame {
 protected:
  void BeforeStartUp() override {
    serverUp = false;
    RankingGame::BeforeStartUp();
  }
};

TEST_F(RankingOffline, EveryWindowSaysNoConnect) {
  AccountUser user;
  user.nick = "Lonely";
  user.pw = "secret1";
  window->Online()->SetAccount(user, AccountState::PlayingRated);

  window->ShowWorldTopTen();
  TopTenReader* reader = Open<TopTenReader>();
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return reader->Rows()->Failed(); }, 4000));
  ASSERT_TRUE(WaitUntil([&] { return reader->GamesCount()->text().contains("No Connect"); }, 4000));
  for (TopTenTable t : {TopTenTable::AccountRating, TopTenTable::Tournament}) {
    reader->Choose(t);
    ASSERT_TRUE(WaitUntil([&] { return reader->Rows()->Failed(); }, 4000));
  }
  reader->close();

  window->ShowStatistics();
  StatisticsWindow* stats = Open<StatisticsWindow>();
  ASSERT_TRUE(WaitUntil([&] { return stats->Loaded(); }, 4000));
  EXPECT_EQ(stats->Value(0)->text(), "No Connect");
  stats->close();

  Settings settings = window->CurrentSettings();
  ApplyTopTenDefaults(settings);
  TopTenWriter writer(RankingAccess{&window->Online()->Transport(), window->Online()->Services(), {}, {}, dir},
                      settings, 120);
  ASSERT_TRUE(writer.SendButton()->isEnabled());
  QSignalSpy answered(&writer, &TopTenWriter::Answered);
  QTest::mouseClick(writer.SendButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return answered.size() == 1; }, 4000));
  EXPECT_EQ(writer.Status()->text(), "Unable to write the result of the game!");
  EXPECT_TRUE(writer.SendButton()->isEnabled());  // may be tried again

  // A rated game that cannot be charged does not start, and the account
  // falls back to "not signed in".
  window->StartRatedGame();
  ASSERT_TRUE(WaitUntil([&] { return Open<NoticeWindow>() != nullptr; }, 4000));
  EXPECT_EQ(Open<NoticeWindow>()->Line(0)->text(), "Could not connect to server!");
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
  EXPECT_EQ(window->Online()->State(), AccountState::NoAccount);
}

// The real transport, except that the requests the plan marks fail as an
// unreachable service would.
class FlakyTransport : public WebTransport {
 public:
  std::deque<bool> failPlan;  // front: the next request; true fails it
  int sent = 0;
  void Send(HttpRequest request, WebCallback done) override {
    ++sent;
    const bool fail = !failPlan.empty() && failPlan.front();
    if (!failPlan.empty()) failPlan.pop_front();
    if (fail) {
      QTimer::singleShot(0, [done = std::move(done)] { done({false, {}, "Connection refused"}); });
      return;
    }
    real.Send(std::move(request), std::move(done));
  }
  QtWebTransport real;
};

class RatedService : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    base = "http://127.0.0.1:" + std::to_string(server.port());
    server.CreateAccount("Retry", "secret1");
    user = ReadAccountReply(server.PostList("/account", {{"nick", "Retry"}, {"pw", "secret1"}, {"label0", "0"}}),
                            "Retry", "secret1")
               .value();
    hooks.cue = [this](const QString& cue) { cues.push_back(cue); };
    hooks.ask = [this](const QString& text, std::function<void(bool)> answer) {
      questions.push_back(text);
      const bool yes = !answers.empty() && answers.front();
      if (!answers.empty()) answers.pop_front();
      QTimer::singleShot(0, [answer = std::move(answer), yes] { answer(yes); });
    };
    service = std::make_unique<RatedGameService>(transport, base + "/account", base + "/ranking", user, hooks);
    service->firstRetryMs = service->secondRetryMs = 5;
  }
  GameRecord Record() {
    return ReadGameRecordReply(server.PostList("/account", {{"nick", "Retry"}, {"pw", "secret1"}, {"crdqv2best", "0"}}))
        .value_or(GameRecord{});
  }
  // The charged game played out from its seed by the computer's rules in
  // both seats, every step handed to the service as the table hands them;
  // the player's result.
  int PlayOut(const GameRecord& start) {
    GameSetup setup;
    service->Prepare(setup);
    EXPECT_TRUE(setup.seed.has_value()) << "the charge's answer carries the seed";
    const RecordedGame game = PlayGameAgainstComputer(setup.seed.value_or(0), start.konL);
    const std::vector<ReplayStep> steps = ReadSteps(game.steps).value();
    for (const ReplayStep& step : steps) service->RecordStep({step.player, step.move});
    return game.result;
  }
  template <class T>
  std::optional<T> Wait(std::function<void(std::function<void(std::optional<T>)>)> start) {
    bool done = false;
    std::optional<T> out;
    start([&](std::optional<T> v) {
      out = std::move(v);
      done = true;
    });
    for (int i = 0; i < 400 && !done; ++i) QTest::qWait(5);
    EXPECT_TRUE(done);
    return out;
  }

  server::testing::TestServer server;
  FlakyTransport transport;
  std::string base;
  RatedGameHooks hooks;
  AccountUser user;
  std::unique_ptr<RatedGameService> service;
  std::vector<QString> cues, questions;
  std::deque<bool> answers;
};

TEST_F(RatedService, TheChargeIsTriedThreeTimesWithAWarningBeforeTheGameIsRefused) {
  // The read passes, the first two writes fail, the third is taken.
  transport.failPlan = {false, true, true, false};
  auto start = Wait<GameRecord>([this](auto done) { service->Precharge(done); });
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->kon, 0);  // the game goes on from the values read
  EXPECT_EQ(cues, (std::vector<QString>{"WWrongs", "WWrongs"}));
  EXPECT_EQ(Record().kon, 1);

  // Three failed writes: three warnings and no game; the record stays.
  cues.clear();
  transport.failPlan = {false, true, true, true};
  EXPECT_FALSE(Wait<GameRecord>([this](auto done) { service->Precharge(done); }).has_value());
  EXPECT_EQ(cues.size(), 3u);
  EXPECT_EQ(Record().kon, 1);
  // An unreadable record is no game either, and nothing is written.
  transport.failPlan = {true};
  const int before = transport.sent;
  EXPECT_FALSE(Wait<GameRecord>([this](auto done) { service->Precharge(done); }).has_value());
  EXPECT_EQ(transport.sent, before + 1);
}

TEST_F(RatedService, SettlementAndCycleSubmissionAskBeforeTheyTryAgain) {
  const GameRecord start = Wait<GameRecord>([this](auto done) { service->Precharge(done); }).value();
  // The read fails, the player says yes, the second round goes through.
  transport.failPlan = {true};
  answers = {true};
  const int g = PlayOut(start);
  const auto settled = Wait<GameRecord>([&](auto done) { service->Settle(start, g, done); });
  ASSERT_TRUE(settled.has_value());
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Could not connect to server!\nRepeat?");
  EXPECT_NEAR(Record().rating, g + 0.05, 1e-9);  // the first rated game

  // A failed write and a "no": the charge of the next game stays.
  service = std::make_unique<RatedGameService>(transport, base + "/account", base + "/ranking", user, hooks);
  const GameRecord second = Wait<GameRecord>([this](auto done) { service->Precharge(done); }).value();
  const int g2 = PlayOut(second);
  transport.failPlan = {false, true};
  answers = {false};
  EXPECT_FALSE(Wait<GameRecord>([&](auto done) { service->Settle(second, g2, done); }).has_value());
  EXPECT_EQ(Record().kon, 2);
  EXPECT_NEAR(Record().rating, PrechargedRating(1, g + 0.05), 1e-9);

  // A cycle of 20 settled games; the account table takes its sum.
  int cycle = 0;
  for (int game = 0; game < 20; ++game) {
    const std::optional<int> result = server.PlayRatedGame("Retry", "secret1");
    ASSERT_TRUE(result) << game;
    cycle += *result;
  }
  questions.clear();
  transport.failPlan = {true};
  answers = {true};
  const auto place = Wait<int>([&](auto done) { service->SubmitCycle(cycle, done); });
  ASSERT_EQ(place, 1);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Unable to write the result of the game! Repeat?");
}

TEST(StatisticsClock, FiguresAsTheDigitsShowThem) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {57, "57"}, {-12, "-12"}, {999, "999"}, {1000, "1K"}, {999999, "999K"},
      {1500000, "1M"}, {2999999999LL, "2G"}, {-4500, "-4K"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ClockNumberText(value), text) << value;
  EXPECT_EQ(DynamicIq(0, 0), 0);
  EXPECT_EQ(DynamicIq(30, 70), 70);  // the computer took 70 of 100 points
  EXPECT_EQ(DynamicIq(1, 2), 67);
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
