/*
 * Checks the request builders, reply parsers and rating arithmetic used with the account, ranking
 * and statistics services. Each builder returns a ServiceRequest holding its fields in order, a
 * style and a read timeout; Body encodes the fields the way that style says, so a table of cases
 * can compare whole bodies. The reply parsers turn the services' text into records or reject it.
 * The rating tests trace a game's precharge and settlement through GameRecord, and
 * ResolveServiceAddresses is checked against directory text carrying enciphered addresses and
 * pause flags.
 */
#include "online/service_requests.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "online/reply_writer.h"
#include "records/address_cipher.h"
#include "online/service_directory.h"

namespace quarlo {
namespace {

// Form joins the fields as typed, while FieldList percent-encodes them, as
// ValuesWithAmpersandOrEqualsOnlySurviveAFieldList shows.
std::string Body(const ServiceRequest& r) {
  return r.style == ServiceRequest::Style::Form ? FormBody(r.fields) : EncodedFieldList(r.fields);
}

TEST(ServiceRequests, BodiesKeepTheServicesFieldOrder) {
  AccountUser user;
  user.nick = "Anna";
  user.pw = "secret";
  user.city = "Paris";
  user.country1 = "France";
  user.country2 = "1-015";
  user.sex = 'W';
  user.email = "a@b.org";
  user.dateR = "01.02.2024";
  // The aggregate order is kon, rating, best, sessions, konL, score, r1, r2, as the write-record
  // body below shows field by field.
  GameRecord record{3, -69.95, 40, 1, 2, 30, 0, "#"};
  Submission submission{kWebGameId, "Anna", "Paris", "1-015", 120, 'W', "#", "#"};
  Submission signedSubmission = submission;
  signedSubmission.pw = "secret";
  ProfileCard card;
  // "$" and "~" turn into spaces in the card body, as "namei=A n a" shows.
  card.name1 = "A$n~a";
  card.youTube = "yt";
  struct Case {
    const char* name;
    ServiceRequest request;
    ServiceRequest::Style style;
    const char* body;
    int timeout;
  } cases[] = {
      {"create", CreateAccountRequest(user), ServiceRequest::Style::Form,
       "nick=Anna&pw=secret&city=Paris&country1=France&country2=1-015&sex=W&email=a@b.org&dater=01.02.2024"
       "&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0",
       0},
      {"sign in", ReadAccountRequest("Anna", "p w&"), ServiceRequest::Style::FieldList,
       "nick=Anna&pw=p%20w%26&label0=0", 0},
      {"members", CountMembersRequest(), ServiceRequest::Style::Form, "label1=0", 0},
      {"read card", ReadCardRequest("Anna"), ServiceRequest::Style::FieldList, "nick=Anna&labelinforead=0", 0},
      {"save card", SaveCardRequest("Anna", "secret", card), ServiceRequest::Style::Form,
       "nick=Anna&pw=secret&labelinfosave=0&namei=A n a&name2=&about=&telephone=&emailo=&website=&skype=&ok=&vk="
       "&telegram=&facebook=&twitter=&instagramm=&youtube=yt",
       0},
      {"read record", ReadGameRecordRequest("Anna", "secret"), ServiceRequest::Style::FieldList,
       "nick=Anna&pw=secret&crdqv2best=0", 0},
      {"write record", WriteGameRecordRequest("Anna", "secret", record), ServiceRequest::Style::Form,
       "nick=Anna&pw=secret&crdqv2kon=3&crdqv2best=40&crdqv2rating=-69.95&crdqv2ses=1&crdqv2konl=2&crdqv2score=30"
       "&crdqv2R1=0&crdqv2R2=#",
       0},
      {"tiny rating", RatingPlaceRequest(0.000001), ServiceRequest::Style::Form, "crdqv2rating=0", 0},
      {"best rated", BestRatedRequest(), ServiceRequest::Style::FieldList, "crdqv2kon=0", 0},
      {"table", ReadScoreTableRequest(380), ServiceRequest::Style::FieldList, "gid=380", 3000},
      {"neighbours", NeighbourhoodRequest(80, "Anna", "Paris"), ServiceRequest::Style::Form,
       "gid=80&nick=Anna&city=Paris", 3000},
      {"count", CountResultsRequest(180), ServiceRequest::Style::FieldList, "rgid=180", 0},
      {"submit", SubmitScoreRequest(submission), ServiceRequest::Style::Form,
       "gid=80&nick=Anna&city=Paris&country=1-015&score=120&R7=W&R8=5.7f&R9=#&R10=#*", 0},
      {"statistics", ReadStatisticsRequest(), ServiceRequest::Style::FieldList, "gid=80", 3000},
      {"start", CountStartRequest(true), ServiceRequest::Style::Form, "gid=80&stat1=1&stat2=1", 0},
      {"like", LikeRequest("Anna"), ServiceRequest::Style::Form, "gid=80&stat3=1&stat4=Anna", 0},
      {"account's like", LikeRequest("Anna", "secret"), ServiceRequest::Style::Form,
       "gid=80&stat3=1&stat4=Anna&pw=secret", 0},
      {"account's submit", SubmitScoreRequest(signedSubmission), ServiceRequest::Style::Form,
       "gid=80&nick=Anna&city=Paris&country=1-015&score=120&R7=W&R8=5.7f&R9=#&R10=#*&pw=secret", 0},
      {"game", CountGameRequest(GameCounters(PlayedGameKind::Computer, 30, 7)), ServiceRequest::Style::Form,
       "gid=80&R1=1&R2=0&R3=30&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0", 0},
  };
  // Each case checks the style, the whole body in field order and the read timeout. Only the
  // table, neighbours and statistics requests carry 3000 ms. The variants signed with a password
  // add pw as their last field, and a rating of 0.000001 is written as 0.
  for (const auto& c : cases) {
    EXPECT_EQ(c.request.style, c.style) << c.name;
    EXPECT_EQ(Body(c.request), c.body) << c.name;
    EXPECT_EQ(c.request.readTimeoutMs, c.timeout) << c.name;
  }
}

// A numpunct facet whose decimal point is a comma, so any formatter that follows the locale would
// write "2,5".
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(ServiceRequests, FractionsAreWrittenWithAPointUnderACommaLocale) {
  // Both places a comma could come from: the C++ global locale and, where one
  // is installed, the C library's.
  const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const std::string savedC = std::setlocale(LC_NUMERIC, nullptr);
  // The first of these locales that is installed is kept. If none is installed, only the C++
  // global locale uses a comma.
  for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) break;
  EXPECT_EQ(Body(RatingPlaceRequest(2.5)), "crdqv2rating=2.5");
  // Values too small to show round to 0, and a negative one is written as "0", not "-0".
  EXPECT_EQ(Body(RatingPlaceRequest(-0.000001)), "crdqv2rating=0");
  EXPECT_EQ(Body(RatingPlaceRequest(0.000001)), "crdqv2rating=0");
  EXPECT_EQ(Body(RatingPlaceRequest(-69.95)), "crdqv2rating=-69.95");
  // Both locales are put back so that later tests format numbers as before.
  std::setlocale(LC_NUMERIC, savedC.c_str());
  std::locale::global(savedGlobal);
}

TEST(ServiceRequests, ValuesWithAmpersandOrEqualsOnlySurviveAFieldList) {
  const FieldList fields{{"nick", "a&b=c"}};
  EXPECT_EQ(FormBody(fields), "nick=a&b=c");  // sent as typed: the service sees a field "b"
  // "&" and "=" become %26 and %3D, so the value stays a single field.
  EXPECT_EQ(EncodedFieldList(fields), "nick=a%26b%3Dc");
  // Windows-1251 bytes travel as bytes: the Cyrillic "Д" is one byte, 0xC4.
  EXPECT_EQ(EncodedFieldList({{"city", "\xC4"}}), "city=%C4");
  EXPECT_EQ(FormBody({{"city", "\xC4"}}), "city=\xC4");
}

TEST(ServiceReplies, AccountRecordAndRefusal) {
  // The nick and password are not in the record; they come from the arguments. The record's words
  // are city, country1, country2, sex, email and dateR, then three "xxx" words, then r04 to r06 as
  // 4, 5 and 6.
  const auto user = ReadAccountReply("$Paris France 1-015 W a@b.org 01.02.2024 xxx xxx xxx 4 5 6$", "Anna", "pw12");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->nick, "Anna");
  EXPECT_EQ(user->city, "Paris");
  EXPECT_EQ(user->country2, "1-015");
  EXPECT_EQ(user->sex, 'W');
  EXPECT_EQ(user->dateR, "01.02.2024");
  EXPECT_EQ(user->r06, 6);
  // A bare "no" is the refusal; the same letters inside the record are data.
  EXPECT_TRUE(ReadAccountReply("$Sonora Lebanon 2-026 M a@b.no 01.02.2024 xxx xxx xxx 0 0 0$", "A", "p"));
  EXPECT_FALSE(ReadAccountReply("no", "A", "p"));
  // A reply that starts with "no" is refused even when a record follows it.
  EXPECT_FALSE(ReadAccountReply("no$x$", "A", "p"));
  EXPECT_TRUE(ReadCardReply("$Bruno~Nord~~~~~~~~~~~~$"));
  EXPECT_FALSE(ReadCardReply("no"));
  EXPECT_FALSE(ReadAccountReply("", "A", "p"));

  // "ok" is Created, "is" is NickTaken even after "ok" as in "okis", and "no" is Failed.
  EXPECT_EQ(ReadCreateReply("ok"), CreateOutcome::Created);
  EXPECT_EQ(ReadCreateReply("is"), CreateOutcome::NickTaken);
  EXPECT_EQ(ReadCreateReply("okis"), CreateOutcome::NickTaken);
  EXPECT_EQ(ReadCreateReply("no"), CreateOutcome::Failed);
}

TEST(ServiceReplies, GameRecordTablesAndStatistics) {
  // The words come as kon, best, rating, sessions, konL, score, r1, r2, so best comes before
  // rating here, unlike in GameRecord's own order.
  const auto record = ReadGameRecordReply("$12 7 3.5 2 0 140 0 #$");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->kon, 12);
  EXPECT_EQ(record->best, 7);
  EXPECT_DOUBLE_EQ(record->rating, 3.5);
  EXPECT_EQ(record->sessions, 2);
  EXPECT_EQ(record->score, 140);
  EXPECT_EQ(record->r2, "#");

  // Two rows, each closed by "*". The third word is the score, so a negative score such as -20
  // parses. A lone "*" means an empty table.
  const auto rows = ReadScoreTableReply("$1 80 140 Anna 1-015 Paris W 5.7f # #*$2 80 -20 Bob 1-001 Oslo M 5.7f # #*");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].place, 1);
  EXPECT_EQ(rows[0].score, 140);
  EXPECT_EQ(rows[1].nick, "Bob");
  EXPECT_EQ(rows[1].score, -20);
  EXPECT_TRUE(ReadScoreTableReply("*").empty());

  // country takes the code 1-015, not the name that comes before it.
  const auto best = ReadBestRatedReply("$1 Anna Paris France 1-015 W 70.05*");
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].country, "1-015");
  EXPECT_EQ(best[0].sex, 'W');
  EXPECT_DOUBLE_EQ(best[0].rating, 70.05);

  // The counters start after the last like's nick: "3 0 30 0 1" gives counters[2] = 30 and
  // counters[4] = 1. A lone "*" has no statistics.
  const auto stats = ReadStatisticsReply("$5 2 1 Anna 3 0 30 0 1 0 0 0 0 0 0 0 0 #*");
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->starts, 5);
  EXPECT_EQ(stats->lastLike, "Anna");
  EXPECT_EQ(stats->counters[2], 30);
  EXPECT_EQ(stats->counters[4], 1);
  EXPECT_FALSE(ReadStatisticsReply("*"));
}

TEST(ServiceReplies, TournamentTopTen) {
  EXPECT_EQ(FormBody(TournamentTopTenRequest('r').fields), "top10r80=0&nick=z");
  // value stays text, so "12.5" and "9" are kept exactly as written.
  const auto rows = ReadTournamentTopTenReply("$1 Anna Paris 1-015 W 12.5*$2 Boris Omsk 1-033 M 9*");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].nick, "Anna");
  EXPECT_EQ(rows[0].country, "1-015");
  EXPECT_EQ(rows[0].sex, 'W');
  EXPECT_EQ(rows[0].value, "12.5");
  EXPECT_EQ(rows[1].place, 2);
  EXPECT_TRUE(ReadTournamentTopTenReply("*").empty());
}

// These asserts fit rating = total / games + games / 20, with -70 put into the total as the
// charge. First game: 1 game with a total of -70 gives -70 + 0.05 = -69.95. Settling with 70 takes
// the 70 back and adds 70, so 70 + 0.05 = 70.05.
TEST(Rating, PrechargeThenSettleOfTheFirstGame) {
  const double charged = PrechargedRating(0, 0);
  EXPECT_NEAR(charged, -69.95, 1e-9);
  EXPECT_NEAR(SettledRating(1, charged, 70), 70.05, 1e-9);
  // Abandoned after the charge: one game more, the total 70 lower.
  const double before = 12.0 / 4 + 4 / 20.0;  // total 12 over 4 games
  const double after = PrechargedRating(4, before);
  EXPECT_NEAR(5 * (after - 5 / 20.0), 12 - 70, 1e-9);
}

TEST(Rating, TheTwentiethGameClosesTheCycle) {
  // konL 19 makes this the 20th game of the cycle.
  GameRecord read{20, 1.0, 100, 3, 19, 50, 0, "#"};
  // The second argument is added to the cycle total, 50 + 10 = 60, which replaces best only if it
  // is higher. Closing the cycle adds a session and clears konL and score.
  GameRecord closed = SettleGame(read, 10, 60);
  EXPECT_EQ(closed.best, 100);  // 60 is not better than 100
  EXPECT_EQ(closed.sessions, 4);
  EXPECT_EQ(closed.konL, 0);
  EXPECT_EQ(closed.score, 0);
  read.best = 20;
  EXPECT_EQ(SettleGame(read, 10, 60).best, 60);
  // With konL 18 the cycle stays open: konL becomes 19, score 60, and sessions stays the same.
  read.konL = 18;
  const GameRecord nineteenth = SettleGame(read, 10, 60);
  EXPECT_EQ(nineteenth.konL, 19);
  EXPECT_EQ(nineteenth.score, 60);
  EXPECT_EQ(nineteenth.sessions, 3);
}

TEST(Rating, TheChargeSetsTheCycleAsideAndTheSettlementTakesItBack) {
  const GameRecord before{19, 4.0, 120, 2, 19, 180, 7, "x"};
  // The charge counts the game at once (kon 20), charges the rating and clears konL and score;
  // best, r1 and r2 pass through unchanged.
  const GameRecord charged = PrechargeRecord(before);
  EXPECT_EQ(charged.kon, 20);
  EXPECT_NEAR(charged.rating, PrechargedRating(19, 4.0), 1e-12);
  EXPECT_EQ(charged.konL, 0);  // an abandoned game ends its cycle
  EXPECT_EQ(charged.score, 0);
  EXPECT_EQ(charged.best, 120);
  EXPECT_EQ(charged.r1, 7);
  EXPECT_EQ(charged.r2, "x");
  // The record read after the game holds the charge; the cycle's place
  // comes from before it, so this 20th game still closes the cycle.
  const GameRecord settled = SettlementRecord(charged, before, 30);
  // kon is not raised a second time. The cycle closes using before's konL of 19, with best =
  // max(120, 180 + 30) = 210.
  EXPECT_EQ(settled.kon, 20);
  EXPECT_NEAR(settled.rating, SettledRating(20, charged.rating, 30), 1e-12);
  EXPECT_EQ(settled.konL, 0);
  EXPECT_EQ(settled.sessions, 3);
  EXPECT_EQ(settled.best, 210);
  EXPECT_EQ(settled.score, 0);
  // Trace from the record before the charge: konL 3 + 1 = 4 and score 40 + (-20) = 20.
  const GameRecord early = SettlementRecord(PrechargeRecord(GameRecord{3, 1.0, 0, 0, 3, 40}), GameRecord{3, 1.0, 0, 0, 3, 40}, -20);
  EXPECT_EQ(early.konL, 4);
  EXPECT_EQ(early.score, 20);
}

TEST(GameCounters, ByKindOfGame) {
  // A Computer win with 30 sets slot 0 and puts 30 in slot 2; a loss sets slot 1 instead.
  const auto won = GameCounters(PlayedGameKind::Computer, 30, 5);
  EXPECT_EQ(won[0], 1);
  EXPECT_EQ(won[2], 30);
  EXPECT_EQ(GameCounters(PlayedGameKind::Computer, -40, 40)[1], 1);
  EXPECT_EQ(GameCounters(PlayedGameKind::Computer, -40, 40)[3], 40);
  // A LAN guest's game counts nothing, a LAN host sets slot 4, and tournament seat 1 sets slot 5.
  EXPECT_EQ(GameCounters(PlayedGameKind::LanGuest, 70, 1), (std::array<int, 12>{}));
  EXPECT_EQ(GameCounters(PlayedGameKind::LanHost, 70, 1)[4], 1);
  EXPECT_EQ(GameCounters(PlayedGameKind::TournamentSeat1, 70, 1)[5], 1);
}

TEST(ServiceDirectory, AddressesAndPauseFlags) {
  const std::string ranking = EncipherAddress("http://h/ranking");
  const std::string stats = EncipherAddress("http://h/statistics");
  const std::string account = EncipherAddress("http://h/account");
  ServiceAddresses known{"http://old/account", "http://old/ranking", "http://old/statistics", false, false};

  // Each key is followed by "=", an enciphered address and "#". The space before the first key
  // does not stop it from being found.
  const std::string text = " WTGamesPatt=" + ranking + "#\r\nStatPath=" + stats + "#\r\nAccPath=" + account + "#\r\n";
  auto resolved = ResolveServiceAddresses(known, "http://default/account", text);
  EXPECT_EQ(resolved.ranking, "http://h/ranking");
  EXPECT_EQ(resolved.statistics, "http://h/statistics");
  EXPECT_EQ(resolved.account, "http://h/account");
  EXPECT_FALSE(resolved.rankingPaused);
  EXPECT_FALSE(resolved.chatPaused);

  // Paused: the ranking address stays; the chat flag is independent.
  resolved = ResolveServiceAddresses(known, "http://default/account", text + "WTGamesPause#CTGamesPause#");
  EXPECT_TRUE(resolved.rankingPaused);
  EXPECT_TRUE(resolved.chatPaused);
  EXPECT_EQ(resolved.ranking, "http://old/ranking");

  // Empty values, garbage and missing keys keep what was known; the account
  // address always starts again from its default.
  resolved = ResolveServiceAddresses(known, "http://default/account", "StatPath=#AccPath=!!!#WTGamesPath=" + ranking + "#");
  EXPECT_EQ(resolved.ranking, "http://old/ranking");
  EXPECT_EQ(resolved.statistics, "http://old/statistics");
  EXPECT_EQ(resolved.account, "http://default/account");

  // A failed download leaves both services open.
  known.rankingPaused = known.chatPaused = true;
  // With no text at all, the known addresses are kept but both pause flags are cleared.
  resolved = ResolveServiceAddresses(known, "http://default/account", std::nullopt);
  EXPECT_FALSE(resolved.rankingPaused);
  EXPECT_FALSE(resolved.chatPaused);
  EXPECT_EQ(resolved.ranking, "http://old/ranking");
}

}  // namespace
}  // namespace quarlo
