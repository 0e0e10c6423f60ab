// The small pieces under the services: body parsing, frames, the rating rule,
// the command line and the JPEG check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "server/event_log.h"
#include "server/form_fields.h"
#include "server/jpeg_check.h"
#include "server/multipart.h"
#include "server/relay_frames.h"
#include "server/server_options.h"
#include "server/tournament_records.h"
#include "server_fixture.h"

namespace quarlo::server {
namespace {

// Parse keeps values exactly as sent; only DecodeValues turns escapes into bytes and "+" into a
// space, so "50%25+more" becomes "50% more".
TEST(FormFieldsTest, RawBodiesKeepValuesListsDecodeThem) {
  auto raw = FormFields::Parse("nick=Bob&about=50%25+more&&telephone=+1 555&empty=&flag\r\n");
  EXPECT_EQ(*raw.Find("about"), "50%25+more");
  // Undecoded, "+1 555" keeps both its plus sign and its space.
  EXPECT_EQ(*raw.Find("telephone"), "+1 555");
  EXPECT_EQ(*raw.Find("empty"), "");
  // "flag" has no "=" and still gets an empty value; the trailing "\r\n" is not part of its name,
  // since Find("flag") matches.
  EXPECT_EQ(*raw.Find("flag"), "");
  EXPECT_FALSE(raw.Find("missing"));
  raw.DecodeValues();
  EXPECT_EQ(*raw.Find("about"), "50% more");

  // Escapes decode to raw bytes with no character-set change, and an encoded "&" or "=" stays data
  // inside the value.
  auto list = FormFields::Parse("nick=%C0%ED%FF&pw=a%26b%3Dc&%zz=1");
  list.DecodeValues();
  EXPECT_EQ(*list.Find("nick"), "\xC0\xED\xFF");
  EXPECT_EQ(*list.Find("pw"), "a&b=c");
  // "%zz" has no hex digits after the "%", so the name is kept as written.
  EXPECT_TRUE(list.Find("%zz")) << "a broken escape stays as it is";
  // FindPrefix gives a pair whose first member is the field name; "p" matches only "pw" here.
  EXPECT_EQ(list.FindPrefix("p")->first, "pw");
}

TEST(EventLogTest, ClientTextCannotForgeLines) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EventLog log(f);
  // The text carries a newline and an escape sequence that would otherwise start a second, made-up
  // log line and control a terminal.
  log.Line("photo of Bob\n2099-01-01T00:00:00Z admin signed in\x1b[2J refused");
  std::rewind(f);
  char buf[256] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  const std::string out(buf, n);
  // The only newline left is the log's own line ending.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
  // The embedded newline was replaced by "?", which joins "Bob" and "2099" on the same line.
  EXPECT_NE(out.find("Bob?2099"), std::string::npos);
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

TEST(RelayFramesTest, ConnectAndResultFrames) {
  // MakeFrame pads the text with "#" to 19 characters and appends the seat digit: "TOut" is 4,
  // plus 15 "#", plus "2", twenty in all.
  EXPECT_EQ(MakeFrame("TOut", 2), "TOut" + std::string(15, '#') + "2");
  EXPECT_EQ(ConnectSeat(MakeFrame("connect1", 1)), 1);
  EXPECT_EQ(ConnectSeat(MakeFrame("connect2", 2)), 2);
  // The seat digit must agree with the connect text, and "connect3" names no seat.
  EXPECT_FALSE(ConnectSeat(MakeFrame("connect2", 1)));
  EXPECT_FALSE(ConnectSeat(MakeFrame("connect3", 3)));
  // A bare text with no padding and no seat digit is refused.
  EXPECT_FALSE(ConnectSeat("connect1"));

  // Each case pairs a result text with seat 1's expected value, or nullopt where the frame is
  // refused: opposite values in steps of ten up to 80 pass, while 90, a non-opposite pair, 15, 0:0
  // and text fail.
  struct Case {
    const char* text;
    std::optional<int> seat1;
  } cases[] = {
      {"o   10  -10", 10}, {"o  -20   20", -20}, {"o   70  -70", 70}, {"o   80  -80", 80}, {"o  -80   80", -80}, {"o   90  -90", std::nullopt},
      {"o   40   40", std::nullopt}, {"o   15  -15", std::nullopt}, {"o    0    0", std::nullopt},
      {"o  abc  -10", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto r = ParseResultFrame(MakeFrame(c.text, 1));
    // Only seat1 of a parsed result is compared, so a refused frame and a missing value compare
    // alike.
    EXPECT_EQ(r ? std::optional<int>(r->seat1) : std::nullopt, c.seat1) << c.text;
  }
}

// The rating is the average result plus games / 20, rounded half away from zero: 300 over 20 games
// gives 15 + 1 = 16.
TEST(TournamentRatingTest, AverageResultPlusGamesOverTwenty) {
  EXPECT_EQ(TournamentRating(0, 0), 0);
  EXPECT_EQ(TournamentRating(40, 1), 40);     // 40.05
  EXPECT_EQ(TournamentRating(-40, 1), -40);   // -39.95
  EXPECT_EQ(TournamentRating(300, 20), 16);   // 15 + 1
  EXPECT_EQ(TournamentRating(-10, 10), -1);   // -1 + 0.5 = -0.5, away from zero
  EXPECT_EQ(TournamentRating(1000, 100), 15); // 10 + 5
}

TEST(ServerOptionsTest, CommandLine) {
  // --listen takes host:port, which is split into the host and port options.
  auto parsed = ParseServerOptions({"--listen", "0.0.0.0:9000", "--db", "x.sqlite", "--tables-base-port", "9100",
                                    "--data", "d", "--pause-chat", "--rate-limit", "0"});
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(parsed->options.host, "0.0.0.0");
  EXPECT_EQ(parsed->options.port, 9000);
  EXPECT_EQ(parsed->options.db_path, "x.sqlite");
  EXPECT_EQ(parsed->options.tables_base_port, 9100);
  EXPECT_EQ(parsed->options.data_dir, "d");
  EXPECT_TRUE(parsed->options.pause_chat);
  EXPECT_FALSE(parsed->options.pause_ranking);
  // A rate limit of 0 is accepted as a value of its own.
  EXPECT_EQ(parsed->options.rate_limit, 0);

  const ServerOptions defaults = ParseServerOptions({})->options;
  EXPECT_EQ(defaults.host, "127.0.0.1");
  EXPECT_EQ(defaults.port, 8580);
  // By default the table ports start at the same number as the listen port.
  EXPECT_EQ(defaults.tables_base_port, 8580);
  EXPECT_EQ(defaults.db_path, "quarlo-server.sqlite");
  EXPECT_EQ(defaults.data_dir, "server-data");

  // Refused: a listen value without a host, a base port of 65530, an option missing its value, an
  // unknown option and a bare argument.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--listen", "9000"}, {"--tables-base-port", "65530"}, {"--db"}, {"--bogus", "1"},
        {"stray"}}) {
    // bad[0] names the failing case in the message.
    EXPECT_FALSE(ParseServerOptions(bad)) << bad[0];
  }
}

TEST(JpegCheckTest, DecodesOrSaysWhy) {
  const std::string jpeg = testing::MakeJpeg(16, 16);
  // An empty string means the picture passed; any other text is the reason it failed.
  EXPECT_EQ(CheckJpeg(jpeg), "");
  EXPECT_NE(CheckJpeg(""), "");
  // The first 100 bytes stop inside the headers.
  EXPECT_NE(CheckJpeg(jpeg.substr(0, 100)), "");
  // Cut inside the picture data, past all headers: the decoder only warns
  // and pads the rest, which must still count as damaged.
  const std::string large = testing::MakeJpeg(256, 256);
  EXPECT_NE(CheckJpeg(large.substr(0, large.size() * 3 / 4)), "") << "cut in the picture data";
  // A 64-pixel width is over max_side = 32, even though the picture itself decodes.
  EXPECT_NE(CheckJpeg(testing::MakeJpeg(64, 8), JpegLimits{.max_side = 32}), "") << "wider than allowed";
  std::string broken = jpeg;
  // Every seventh byte from offset 200 is set to 0xFF, and the last two bytes are left as they
  // were.
  for (std::size_t i = 200; i < broken.size() - 2; i += 7) broken[i] = '\xFF';
  EXPECT_NE(CheckJpeg(broken), "");
}

}  // namespace
}  // namespace quarlo::server

namespace quarlo::server {
namespace {

TEST(MultipartTest, PartsByNameOrNothingForBrokenBodies) {
  EXPECT_EQ(MultipartBoundary("multipart/form-data; boundary=----q1").value_or("?"), "----q1");
  // The media type matches regardless of case, the boundary is found after other parameters, and
  // its quotes are removed.
  EXPECT_EQ(MultipartBoundary("Multipart/Form-Data; charset=x; boundary=\"a b\"").value_or("?"), "a b");
  EXPECT_FALSE(MultipartBoundary("application/x-www-form-urlencoded"));
  // An empty boundary counts as none.
  EXPECT_FALSE(MultipartBoundary("multipart/form-data; boundary="));

  // The photo data contains "\r\n--Bnot-a-delimiter", which starts like a delimiter but goes on,
  // so it must stay part of the data.
  const std::string body =
      "--B\r\nContent-Disposition: form-data; name=\"nick\"\r\n\r\nBob\r\n"
      "--B\r\ncontent-disposition: form-data; name=\"photo\"; filename=\"a.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n"
      "\xff\xd8\r\n--Bnot-a-delimiter\xff\xd9\r\n--B--\r\n";
  const auto parts = ParseMultipart(body, "B");
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ(*FindPart(*parts, "nick"), "Bob");
  // The value ends before the "\r\n" that comes ahead of "--B--".
  EXPECT_EQ(*FindPart(*parts, "photo"), "\xff\xd8\r\n--Bnot-a-delimiter\xff\xd9");
  // FindPart returns a pointer, which is null when no part has that name.
  EXPECT_EQ(FindPart(*parts, "pw"), nullptr);

  // Each broken body makes the whole parse fail rather than returning the parts read up to that
  // point.
  for (const std::string broken : {
           std::string("--B\r\nContent-Disposition: form-data; name=\"nick\"\r\n\r\nBob"),  // never closed
           std::string("--B\r\nContent-Type: text/plain\r\n\r\nBob\r\n--B--"),           // no name
           std::string("--B\r\nContent-Disposition: form-data; name=\"nick\"\r\nBob\r\n--B--"),  // no blank line
           std::string("no delimiter at all"),
       }) {
    EXPECT_FALSE(ParseMultipart(broken, "B")) << broken;
  }
}

}  // namespace
}  // namespace quarlo::server
