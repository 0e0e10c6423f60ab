// The plain pages and files, and the limits in front of every request.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "online/reply_reader.h"
#include "records/address_cipher.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

// The value after "key=" up to the next "#", deciphered as the program does.
std::string DirectoryValue(const std::string& text, const std::string& key) {
  // The search takes the first "key=" anywhere in the text, so a key that is the tail of a longer
  // key would match inside the longer one if that came first.
  const auto at = text.find(key + "=");
  // Each failure returns a marker that never equals a URL, so a broken directory shows its reason
  // in the EXPECT_EQ message instead of crashing the test.
  if (at == std::string::npos) return "<missing>";
  // start skips the key and its "=": a key of seven characters found at position 10 gives start 10
  // + 7 + 1 = 18.
  const auto start = at + key.size() + 1;
  const auto end = text.find('#', start);
  if (end == std::string::npos) return "<no #>";
  // The substring runs from start up to, but not including, the "#"; DecipherAddress yields an
  // empty optional when that text does not decipher.
  return DecipherAddress(text.substr(start, end - start)).value_or("<not enciphered>");
}

// Missing parent folders are created first, so nested paths such as musik/_playlist.html can be
// written; the temporary ofstream is flushed and closed at the end of the statement.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(HttpTest, DirectoryNamesTheServicesAndThePauses) {
  TestServer server;
  server.Start();
  auto res = server.Get("/directory.txt");
  ASSERT_TRUE(res);
  // The expected base uses the port the running server reports, so the test does not depend on a
  // fixed port.
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
  EXPECT_EQ(DirectoryValue(res->body, "WTGamesPatt"), base + "/ranking");
  EXPECT_EQ(DirectoryValue(res->body, "StatPath"), base + "/statistics");
  EXPECT_EQ(DirectoryValue(res->body, "AccPath"), base + "/account");
  // One search for "Pause" covers both pause entries: with default options neither may appear.
  EXPECT_EQ(res->body.find("Pause"), std::string::npos);

  // The options change only between Stop and Start, so the second Start is what must pick them up.
  server.Stop();
  server.options.pause_ranking = true;
  server.options.pause_chat = true;
  server.options.public_url = "http://games.example.org";
  server.Start();
  res = server.Get("/directory.txt");
  ASSERT_TRUE(res);
  EXPECT_NE(res->body.find("WTGamesPause"), std::string::npos);
  EXPECT_NE(res->body.find("CTGamesPause"), std::string::npos);
  // The public URL replaces scheme, host and port, while the service path after it stays as
  // before.
  EXPECT_EQ(DirectoryValue(res->body, "AccPath"), "http://games.example.org/account");
}

TEST(HttpTest, PagesAndFilesOfTheDataFolder) {
  TestServer server;
  server.Start();
  // The test client connects over loopback, so the caller's address is 127.0.0.1.
  EXPECT_EQ(server.Get("/get_ip.php")->body, "127.0.0.1");
  auto news = server.Get("/news.html");
  ASSERT_TRUE(news);
  EXPECT_NE(news->body.find("QovNews00000"), std::string::npos) << "the page made on first start";

  const std::filesystem::path data = server.options.data_dir;
  // news.html is overwritten while the server runs; the check after it shows that requests read
  // the current file, not the page seen first.
  WriteFile(data / "news.html", "<p>QovNews00042 new tables</p>");
  WriteFile(data / "musik" / "_playlist.html", "Artist_One~Song_1.mp3\nArtist_Two~Song_2.mp3\n");
  WriteFile(data / "musik" / "Artist_One~Song_1.mp3", "ID3 song bytes");
  // The file lies directly in downloads/, yet it is asked for below as
  // /downloads/progr/cards/QovRadio.rad, so those middle folders of the request path do not appear
  // on disk.
  WriteFile(data / "downloads" / "QovRadio.rad", "RUS#RADIO01#Name#Russia#http://x#LOGO#\r\n");
  // secret.txt is placed outside the data folder, as the target of the two escape attempts below.
  WriteFile(server.dir() / "secret.txt", "outside the data folder");

  EXPECT_NE(server.Get("/news.html")->body.find("QovNews00042"), std::string::npos);
  EXPECT_EQ(server.Get("/musik/_playlist.html")->body, "Artist_One~Song_1.mp3\nArtist_Two~Song_2.mp3\n");
  EXPECT_EQ(server.Get("/musik/Artist_One~Song_1.mp3")->body, "ID3 song bytes");
  EXPECT_EQ(server.Get("/downloads/progr/cards/QovRadio.rad")->body.substr(0, 3), "RUS");
  // No such file was written, so that mapped download path answers 404.
  EXPECT_EQ(server.Get("/downloads/progr/cards/QovCards06A.dll")->status, 404);
  // EXPECT_NE only requires that the file's text is not served; any status or body other than it
  // passes.
  EXPECT_NE(server.Get("/musik/../../secret.txt")->body, "outside the data folder");
  // The same escape with the dots percent-encoded, so the folder check must also hold after the
  // path is decoded.
  EXPECT_NE(server.Get("/musik/%2e%2e/%2e%2e/secret.txt")->body, "outside the data folder");
}

TEST(HttpTest, OversizedBodiesUnknownRequestsAndTheRateLimit) {
  TestServer server;
  server.options.rate_limit = 5;
  server.Start();
  int status = 0;
  // The nick alone is 70 × 1024 = 71680 bytes, which puts the body over the size limit and gets
  // 413.
  server.Post("/ranking", "gid=80&nick=" + std::string(70 * 1024, 'a'), &status);
  EXPECT_EQ(status, 413);
  // A body with no field the account service knows is answered with 400.
  server.Post("/account", "what=ever", &status);
  EXPECT_EQ(status, 400);
  int limited = 0;
  // Ten posts in quick succession, after the two above, against a limit of 5 a second; requiring
  // only 3 refusals with 429 leaves room for the one-second window to roll over during the loop.
  for (int i = 0; i < 10; ++i) {
    server.Post("/statistics", "gid=80", &status);
    if (status == 429) ++limited;
  }
  EXPECT_GE(limited, 3) << "at most 5 requests a second from one address";
}

}  // namespace
}  // namespace quarlo::server::testing

namespace quarlo::server::testing {
namespace {

// A raw HTTP request on an open socket.
std::string RawGet(const std::string& path, const std::string& extra = "") {
  // extra goes between the Host line and the closing blank line, so each header in it must end
  // with its own "\r\n".
  return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

TEST(HttpFrontTest, KeepAliveHeadRangesAndHealth) {
  TestServer server;
  server.Start();
  auto client = server.Client();
  // Keep-alive makes the three /health calls and the range requests below share one connection.
  client.set_keep_alive(true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Get("/health")->body, "ok\n") << "one connection, several requests";

  const std::filesystem::path song = std::filesystem::path(server.options.data_dir) / "musik" / "song.mp3";
  // Ten bytes whose digits equal their offsets, so each expected range body can be read off
  // directly.
  std::ofstream(song, std::ios::binary) << "0123456789";
  // Both ends of bytes=2-5 are inclusive: offsets 2 to 5 give "2345", and Content-Range states
  // first-last/total as 2-5/10.
  auto part = client.Get("/musik/song.mp3", {{"Range", "bytes=2-5"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, "2345");
  EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 2-5/10");
  // A suffix range: the last three bytes, offsets 7 to 9.
  EXPECT_EQ(client.Get("/musik/song.mp3", {{"Range", "bytes=-3"}})->body, "789");
  // A start at offset 20 of a ten-byte file is answered with the whole file, not an error.
  EXPECT_EQ(client.Get("/musik/song.mp3", {{"Range", "bytes=20-"}})->body, "0123456789") << "beyond the end: all";
  // HEAD reports the length a GET would send, 10, but returns no body.
  auto head = client.Head("/musik/song.mp3");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), "10");
  EXPECT_TRUE(head->body.empty());
  EXPECT_EQ(client.Get("/nothing/here")->status, 404);
  // With no proxy configured, X-Forwarded-For is ignored and the socket's own address comes back.
  EXPECT_EQ(client.Get("/get_ip.php", {{"X-Forwarded-For", "192.0.2.7"}})->body, "127.0.0.1")
      << "only a trusted proxy names the caller";
}

TEST(HttpFrontTest, ATrustedProxyNamesTheCaller) {
  TestServer server;
  server.options.trusted_proxies = {"127.0.0.1"};
  server.Start();
  auto client = server.Client();
  EXPECT_EQ(client.Get("/get_ip.php", {{"X-Forwarded-For", "10.1.2.3, 192.0.2.7"}})->body, "192.0.2.7");
  // A value that does not parse as an address falls back to the socket's address.
  EXPECT_EQ(client.Get("/get_ip.php", {{"X-Forwarded-For", "not an address"}})->body, "127.0.0.1");
  EXPECT_EQ(client.Get("/get_ip.php")->body, "127.0.0.1");
}

TEST(HttpFrontTest, OversizedHeadersSlowClientsAndTooManyConnectionsAreCutOff) {
  TestServer server;
  // header_time bounds the whole header read, however steadily bytes arrive; the per-address limit
  // of 3 is used at the end of the test.
  server.options.header_time = std::chrono::seconds(1);
  server.options.connections_per_address = 3;
  server.Start();

  RelayClient huge(server.port());
  huge.Send(RawGet("/health", "X-Filler: " + std::string(9000, 'x') + "\r\n"));
  // Twelve bytes are exactly "HTTP/1.1 " plus the three-digit status.
  const auto answer = huge.Receive(12);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, "HTTP/1.1 431");
  EXPECT_TRUE(huge.ClosedByServer());
  huge.Close();

  // A client that sends its header a byte at a time is cut off when the
  // header time is up, however steadily it sends.
  RelayClient slow(server.port(), std::chrono::milliseconds(3000));
  // The loop alone takes about 1.5 s, beyond the 1 s header time; the 4 s bound leaves room for
  // the close to be noticed.
  const auto started = std::chrono::steady_clock::now();
  const std::string request = RawGet("/health");
  // Only 15 of the request's 22 bytes before the first "\r\n" are sent, so the header is never
  // complete.
  for (std::size_t i = 0; i < 15; ++i) {
    slow.Send(request.substr(i, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(slow.ClosedByServer());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  slow.Close();

  // Three open connections from one address; a fourth is closed at once,
  // while another address is still served.
  std::vector<std::unique_ptr<RelayClient>> held;
  // Each held client waits for its reply, so all three connections are open and counted before the
  // fourth one starts.
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<RelayClient>(server.port()));
    held.back()->Send(RawGet("/health"));
    ASSERT_TRUE(held.back()->Receive(12));
  }
  RelayClient fourth(server.port());
  EXPECT_TRUE(fourth.ClosedByServer());
  // Another address is counted on its own; its reply is checked only for its first character.
  EXPECT_EQ(server.PostFrom("127.0.0.2", "/statistics", "gid=80").substr(0, 1), "$");
  // Dropping one held client closes its socket; the 100 ms pause gives the server time to count it
  // gone before a new connection arrives.
  held.pop_back();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  RelayClient again(server.port());
  again.Send(RawGet("/health"));
  // value_or("") turns a missing answer into a plain mismatch instead of a crash.
  EXPECT_EQ(again.Receive(12).value_or(""), "HTTP/1.1 200");
}

}  // namespace
}  // namespace quarlo::server::testing
