// Downloads of missing libraries from a small HTTP server on the loopback
// address that answers every request with one canned reply.
#include "windows/options/library_download.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "resources/packs/library_search.h"
#include "resources/packs/pe_resources.h"
#include "ui/pack_choice.h"
#include "online/qt_web_transport.h"
#include "tests/windows/canned_http_server.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

using test::ALibrary;
using test::CannedServer;
using test::Http;

// Each test gets its own root under the temporary directory, named by process id and test name,
// and cleared before and after. "Quarlo" inside it is the program folder.
class LibraryDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("quarlo-download-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "Quarlo");
  }
  void TearDown() override { fs::remove_all(root); }

  // Runs one download against a server with that reply; the result flag.
  bool Fetch(const QByteArray& reply) {
    CannedServer server(reply);
    QtWebTransport web;
    LibraryDownload download(web, root / "Quarlo");
    QSignalSpy finished(&download, &LibraryDownload::Finished);
    EXPECT_TRUE(download.Start(server.Host(), std::string(kGraphicsFile)));
    // A second start while one download is running is refused.
    EXPECT_FALSE(download.Start(server.Host(), std::string(kGraphicsFile)));  // one at a time
    EXPECT_TRUE(finished.wait(5000));
    // The server keeps the request, so the path asked for can be checked.
    EXPECT_TRUE(server.Request().startsWith("GET /downloads/progr/cards/QovCGraph1.dll HTTP/1.1"));
    // The second argument of `Finished` is the success flag. If the signal never came, the result
    // is false.
    return !finished.isEmpty() && finished.first().at(1).toBool();
  }

  fs::path root;
};

TEST_F(LibraryDownloadTest, ALibraryLandsBesideTheProgramFolder) {
  EXPECT_TRUE(Fetch(Http(200, ALibrary())));
  // The file lands in the root, which is the parent of the program folder.
  EXPECT_TRUE(fs::exists(root / "QovCGraph1.dll"));
  EXPECT_TRUE(packs::LibraryPresent(root / "Quarlo", kGraphicsFile));
  EXPECT_TRUE(packs::OpenLibrary(root / "Quarlo", kGraphicsFile).ok());
}

TEST_F(LibraryDownloadTest, FailuresLeaveNoFile) {
  // A 404, a page that is not a library, and a library cut short: none of them may leave a file
  // behind.
  for (const QByteArray& reply : {Http(404, "not here"), Http(200, "<html>an error page</html>"),
                                  // Announced whole, cut off half way.
                                  Http(200, ALibrary()).left(Http(200, ALibrary()).size() - 300)}) {
    EXPECT_FALSE(Fetch(reply));
    EXPECT_FALSE(fs::exists(root / "QovCGraph1.dll"));
  }
}

TEST_F(LibraryDownloadTest, TheStationListIsTextButMustArriveWhole) {
  const QByteArray list = "Station one\r\nhttp://127.0.0.1/one\r\n";
  struct Case {
    QByteArray reply;
    bool ok;
  };
  // The station list is accepted as text, but a reply cut by 5 bytes and an empty body both fail;
  // only the whole list lands.
  for (const Case& c : {Case{Http(200, list).left(Http(200, list).size() - 5), false}, Case{Http(200, ""), false},
                        Case{Http(200, list), true}}) {
    CannedServer server(c.reply);
    QtWebTransport web;
    LibraryDownload download(web, root / "Quarlo");
    QSignalSpy finished(&download, &LibraryDownload::Finished);
    ASSERT_TRUE(download.Start(server.Host(), "QovRadio.rad"));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.first().at(1).toBool(), c.ok);
    EXPECT_EQ(fs::exists(root / "QovRadio.rad"), c.ok);
  }
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  // A `QCoreApplication` supplies the event loop that the sockets and `QSignalSpy::wait` need; no
  // widgets are created.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
