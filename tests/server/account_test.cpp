// Accounts, profile cards, photos and the rated-game record, through the
// same readers the program uses.
#include <gtest/gtest.h>

#include <algorithm>

#include "online/reply_reader.h"
#include "online/reply_writer.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

// Each test gets a fresh TestServer, started in SetUp; the helpers post account requests as the
// program words them.
class AccountTest : public ::testing::Test {
 protected:
  void SetUp() override { server.Start(); }

  // Read game record as the program sends it.
  std::optional<ReplyFields> ReadRecord(const std::string& nick, const std::string& pw) {
    // Sending crdqv2best with nick and password asks for the record; ReplyRecord gives no value
    // when the reply is a refusal, as with a wrong password.
    return ReplyRecord(server.PostList("/account", {{"nick", nick}, {"pw", pw}, {"crdqv2best", "0"}}));
  }
  // The form body is built by hand, without escaping, so values must not contain '&' or '='; the
  // rating goes through FormatDecimal, R1 and R2 are always 0 and "#", and more is appended as
  // given (the seed and steps of a game).
  std::string WriteRecord(const std::string& nick, const std::string& pw, long kon, long best, double rating,
                          long ses, long konl, long score, const std::string& more = "") {
    return server.Post("/account", "nick=" + nick + "&pw=" + pw + "&crdqv2kon=" + std::to_string(kon) +
                                       "&crdqv2best=" + std::to_string(best) + "&crdqv2rating=" +
                                       FormatDecimal(rating) + "&crdqv2ses=" + std::to_string(ses) +
                                       "&crdqv2konl=" + std::to_string(konl) + "&crdqv2score=" +
                                       std::to_string(score) + "&crdqv2R1=0&crdqv2R2=#" + more);
  }

  TestServer server;
};

// "ok" means created; "is" means the nick is taken.
TEST_F(AccountTest, CreateTwiceThenSignInRightAndWrong) {
  const std::string first = server.CreateAccount("Bob", "secret1");
  EXPECT_TRUE(ReplyHasToken(first, "ok") && !ReplyHasToken(first, "is"));
  EXPECT_TRUE(ReplyHasToken(server.CreateAccount("Bob", "other"), "is"));
  EXPECT_TRUE(ReplyHasToken(server.CreateAccount("bob", "other"), "is")) << "nicks differ in more than case";

  const std::string signed_in = server.PostList("/account", {{"nick", "Bob"}, {"pw", "secret1"}, {"label0", "0"}});
  ASSERT_FALSE(ReplyHasToken(signed_in, "no")) << signed_in;
  // Fields 1 to 6 line up with the city, country1, country2, sex, email and dater form fields seen
  // in the refused bodies below.
  const auto account = ReplyRecord(signed_in);
  ASSERT_TRUE(account);
  EXPECT_EQ((*account)[1], "Paris");
  EXPECT_EQ((*account)[2], "France");
  EXPECT_EQ((*account)[3], "1-015");
  EXPECT_EQ((*account)[4], "M");
  EXPECT_EQ((*account)[5], "Bob@mail.org");
  EXPECT_EQ((*account)[6], "01.02.2024");
  EXPECT_EQ((*account)[7], "xxx");
  EXPECT_EQ((*account)[12], "0");

  // A wrong password, an unknown nick and an empty password all answer "no".
  for (const auto& [nick, pw] : {std::pair{"Bob", "wrong"}, {"Nobody", "secret1"}, {"Bob", ""}}) {
    EXPECT_TRUE(ReplyHasToken(server.PostList("/account", {{"nick", nick}, {"pw", pw}, {"label0", "0"}}), "no"))
        << nick << "/" << pw;
  }
  server.CreateAccount("Ann", "secret2");
  // label1 asks for the number of accounts: Bob and Ann make 2, since the refused duplicates added
  // none.
  EXPECT_EQ(ReplyNumber(server.Post("/account", "label1=0")), 2);
}

TEST_F(AccountTest, InvalidAccountsAreRefused) {
  // Each body breaks one rule: a one-letter nick, a '$' in the nick, a 3-letter password, a
  // country code without its dash, a non-numeric R04, and a 13-letter nick.
  const std::string bad[] = {
      "nick=B&pw=secret&city=Paris&country1=France&country2=1-015&sex=M&email=a@b.c&dater=x&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0",
      "nick=Bob$&pw=secret&city=Paris&country1=France&country2=1-015&sex=M&email=a@b.c&dater=x&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0",
      "nick=Bob&pw=abc&city=Paris&country1=France&country2=1-015&sex=M&email=a@b.c&dater=x&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0",
      "nick=Bob&pw=secret&city=Paris&country1=France&country2=1015&sex=M&email=a@b.c&dater=x&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0",
      "nick=Bob&pw=secret&city=Paris&country1=France&country2=1-015&sex=M&email=a@b.c&dater=x&R01=x&R02=x&R03=x&R04=z&R05=0&R06=0",
      "nick=ThirteenChars&pw=secret&city=Paris&country1=France&country2=1-015&sex=M&email=a@b.c&dater=x&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0",
  };
  for (const auto& body : bad) {
    const std::string reply = server.Post("/account", body);
    EXPECT_FALSE(ReplyHasToken(reply, "ok") || ReplyHasToken(reply, "is")) << body;
  }
  // A count of 0 shows that none of the refused bodies left an account behind.
  EXPECT_EQ(ReplyNumber(server.Post("/account", "label1=0")), 0);
}

TEST_F(AccountTest, ProfileCardNeedsThePasswordAndReadsBackInOrder) {
  server.CreateAccount("Bob", "secret1");
  const std::string card =
      "nick=Bob&pw=secret1&labelinfosave=0&namei=Robert&name2=Smith&about=I play cards&telephone=+1 555"
      "&emailo=bob@mail.org&website=bob.org&skype=bobs&ok=bok&vk=bvk&telegram=@bob&facebook=fb&twitter=tw"
      "&instagramm=in&youtube=yt";
  EXPECT_TRUE(ReplyHasToken(server.Post("/account", card), "ok"));
  // Reading a card needs only the nick; its fields are separated by '~'.
  const auto read = ReplyRecord(server.PostList("/account", {{"nick", "Bob"}, {"labelinforead", "0"}}), '~');
  ASSERT_TRUE(read);
  const char* expected[] = {"", "Robert", "Smith", "I play cards", "+1 555", "bob@mail.org", "bob.org", "bobs",
                            "bok", "bvk", "@bob", "fb", "tw", "in", "yt"};
  // Index 0 is unused, so fields 1 to 14 follow the order the card posted them in.
  for (int i = 1; i <= 14; ++i) EXPECT_EQ((*read)[i], expected[i]) << "field " << i;

  std::string stranger = card;
  // "pw=secret1" is 10 characters, replaced by a wrong password.
  stranger.replace(stranger.find("pw=secret1"), 10, "pw=guess");
  EXPECT_TRUE(ReplyHasToken(server.Post("/account", stranger), "no"));
  std::string no_pw = card;
  // "&pw=secret1" is 11 characters, so the body is left with no password at all.
  no_pw.erase(no_pw.find("&pw=secret1"), 11);
  EXPECT_TRUE(ReplyHasToken(server.Post("/account", no_pw), "no"));
  EXPECT_TRUE(ReplyHasToken(server.PostList("/account", {{"nick", "Nobody"}, {"labelinforead", "0"}}), "no"));
}

TEST_F(AccountTest, RatedGameCycleStartAndFinish) {
  server.CreateAccount("Bob", "secret1");
  // Start: read, then write the worst case (a loss by 70) as the program does.
  auto record = ReadRecord("Bob", "secret1");
  ASSERT_TRUE(record);
  // Field 1 holds the count of rated games and field 3 the rating.
  double k = ReplyDecimal((*record)[1]), r = ReplyDecimal((*record)[3]);
  EXPECT_EQ(k, 0);
  // The rating after a loss by 70, stored before play: with k = 0 it is (0 - 70) / 1 + 1 / 20 =
  // -69.95.
  const double worst = (k * (r - k / 20) - 70) / (k + 1) + (k + 1) / 20;
  // The answer carries the seed that deals the game.
  const std::optional<std::uint64_t> seed = PrechargeSeed(WriteRecord("Bob", "secret1", 1, 0, worst, 0, 0, 0));
  ASSERT_TRUE(seed);
  const RecordedGame played = GameNear(*seed, 0, 30);
  const int g = played.result;

  // Finish: the service holds the worst case, take it back.
  record = ReadRecord("Bob", "secret1");
  ASSERT_TRUE(record);
  k = ReplyDecimal((*record)[1]);
  r = ReplyDecimal((*record)[3]);
  EXPECT_EQ(k, 1);
  EXPECT_NEAR(r, -69.95, 1e-9);
  // Undoes the precharged -70 and adds the real result: with k = 1 and r = -69.95 it is 0.05 + (70
  // - 70 + g) / 1 = g + 0.05.
  const double settled = k / 20 + (70 + k * (r - k / 20) + g) / k;
  EXPECT_NEAR(settled, g + 0.05, 1e-9);
  const std::string game = "&crdqv2seed=" + std::to_string(*seed) + "&crdqv2steps=" + played.steps;
  // Without the seed and steps of the game, the final write is refused.
  EXPECT_TRUE(ReplyHasToken(WriteRecord("Bob", "secret1", 1, 0, settled, 0, 1, g), "no")) << "no steps";
  EXPECT_TRUE(ReplyHasToken(WriteRecord("Bob", "secret1", 1, 0, settled, 0, 1, g, game), "ok"));

  record = ReadRecord("Bob", "secret1");
  ASSERT_TRUE(record);
  // Fields 5 and 6 read back the konl and score values written.
  EXPECT_EQ((*record)[1], "1");
  EXPECT_NEAR(ReplyDecimal((*record)[3]), g + 0.05, 1e-9);
  EXPECT_EQ((*record)[5], "1");
  EXPECT_EQ((*record)[6], std::to_string(g));
  EXPECT_EQ((*record)[8], "#");

  EXPECT_TRUE(ReplyHasToken(WriteRecord("Bob", "wrong", 2, 0, 99, 0, 0, 0), "no"));
  // konl 20 is outside 0 to 19 and is refused.
  EXPECT_TRUE(ReplyHasToken(WriteRecord("Bob", "secret1", 2, 0, 99, 0, 20, 0), "no")) << "konl is 0..19";
  // With a wrong password the record is not given out.
  EXPECT_FALSE(ReadRecord("Bob", "wrong"));
}

TEST_F(AccountTest, RatingPlaceAndBestRatedList) {
  // One game each: the rating is the result + 1/20.
  std::vector<std::pair<int, std::string>> played;
  for (const char* nick : {"Ann", "Bob", "Cid"}) {
    server.CreateAccount(nick, "secret1", "Oslo");
    // Bob aims to win by 40 and the others to lose by 10; the result actually played is what
    // counts.
    const std::optional<int> g = server.PlayRatedGame(nick, "secret1", nick[0] == 'B' ? 40 : -10);
    ASSERT_TRUE(g);
    played.emplace_back(*g, nick);
  }
  server.CreateAccount("Dan", "secret1");  // never played: not listed
  // Best first; the same rating in the order of the nicks.
  std::sort(played.begin(), played.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  // The probes lie above everyone, exactly at the top rating, just below it, exactly at the third
  // rating, and below everyone.
  for (double rating : {100.0, played[0].first + 0.05, played[0].first + 0.04, played[2].first + 0.05, -100.0}) {
    long long above = 0;
    // Only ratings strictly higher count, with 1e-9 so an equal rating is not counted: the top
    // rating itself gives 0 above and place 1.
    for (const auto& p : played) above += p.first + 0.05 > rating + 1e-9;
    EXPECT_EQ(ReplyNumber(server.Post("/account", "crdqv2rating=" + FormatDecimal(rating))), above + 1) << rating;
  }

  // crdqv2kon asks for the best-rated list; Dan has no rated game, so three rows are expected.
  const auto rows = ReplyRecordList(server.PostList("/account", {{"crdqv2kon", "0"}}));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][3], "Oslo");
  EXPECT_EQ(rows[0][5], "1-015");
  EXPECT_EQ(rows[0][6], "M");
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(ReplyDecimal(rows[i][7]), played[i].first + 0.05, 1e-9) << i;
    // Rows follow the sorted order: best rating first, equal ratings by nick.
    EXPECT_EQ(rows[i][2], played[i].second) << i;
  }
}

TEST_F(AccountTest, PhotoUploadIsCheckedAgainstTheAccount) {
  server.CreateAccount("Bob", "secret1");
  const std::string jpeg = MakeJpeg(40, 30);
  // Posts a multipart form to /avatars; with no reply at all the text "<no reply>" holds none of
  // the tokens.
  auto upload = [&](const std::string& pw, const std::string& photo) {
    httplib::MultipartFormDataItems items = {
        {"nick", "Bob", "", ""}, {"pw", pw, "", ""}, {"photo", photo, "Bob.jpg", "image/jpeg"}};
    auto res = server.Client().Post("/avatars", items);
    return res ? res->body : std::string("<no reply>");
  };
  EXPECT_TRUE(ReplyHasToken(upload("wrong", jpeg), "no"));
  EXPECT_TRUE(ReplyHasToken(upload("secret1", "GIF89a not a jpeg"), "no"));
  EXPECT_TRUE(ReplyHasToken(upload("secret1", jpeg.substr(0, jpeg.size() / 2)), "no")) << "a cut picture";
  // After three refusals nothing has been stored, so the photo is not found.
  EXPECT_EQ(server.Get("/avatars/Bob.jpg")->status, 404);

  EXPECT_TRUE(ReplyHasToken(upload("secret1", jpeg), "ok"));
  auto res = server.Get("/avatars/Bob.jpg");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // The stored photo comes back byte for byte, served as a JPEG.
  EXPECT_EQ(res->body, jpeg);
  EXPECT_EQ(res->get_header_value("Content-Type"), "image/jpeg");

  std::string huge = jpeg;
  // Padding with zeros to 210 KiB keeps a valid JPEG start but makes the upload too large to be
  // accepted.
  huge.resize(210 * 1024, '\0');
  EXPECT_NE(upload("secret1", huge), "ok");
  EXPECT_EQ(server.Get("/avatars/Bob.jpg")->body, jpeg) << "the old photo stays";
}

}  // namespace
}  // namespace quarlo::server::testing
