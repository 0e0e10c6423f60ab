// Downloads of missing libraries from a small HTTP server on the loopback
// address that answers every request with one canned reply.
#include "table/library_download.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "resources/packs/library_search.h"
#include "resources/packs/pe_resources.h"
#include "table/pack_choice.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// Listens on the loopback address on a port the system picks. It keeps every byte that arrives,
// from any connection, in request_. Once a blank line has arrived it writes the one canned reply
// and closes the connection.
class CannedServer {
 public:
  explicit CannedServer(QByteArray reply) : reply_(std::move(reply)) {
    // Port 0 lets the system choose a free port, which Host() reads back through serverPort().
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      // One newConnection signal can stand for several waiting sockets, so the loop takes them
      // all.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          // "\r\n\r\n" ends the HTTP headers, and a GET carries no body, so this is the whole
          // request. Until it comes, the next readyRead adds more.
          if (!request_.contains("\r\n\r\n")) return;
          socket->write(reply_);
          // disconnectFromHost lets the written reply go out before the socket closes. Together
          // with "Connection: close", this tells the client the body has ended.
          socket->disconnectFromHost();
        });
      }
    });
  }
  QString Host() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
  const QByteArray& Request() const { return request_; }

 private:
  QTcpServer server_;
  QByteArray reply_;
  QByteArray request_;
};

// Content-Length counts the body's bytes: Http(404, "not here") announces 8.
QByteArray Http(int status, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// A resource file holding one resource, typed JPEG and named BGLilu, copied into a QByteArray so
// the server can send it as a body.
QByteArray ALibrary() {
  auto bytes = packs::WriteResourceFile(
      {{packs::ResourceId::Text("JPEG"), packs::ResourceId::Text("BGLilu"), {0xFF, 0xD8, 0xFF}}});
  return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

class LibraryDownloadTest : public ::testing::Test {
 protected:
  // The pid and the test name keep runs and tests from sharing a folder. remove_all clears what an
  // earlier, aborted run left behind.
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
    // The network manager is declared before the download that keeps a pointer to it, so it is
    // destroyed after it.
    QNetworkAccessManager network;
    LibraryDownload download(&network, root / "Quarlo");
    QSignalSpy finished(&download, &LibraryDownload::Finished);
    EXPECT_TRUE(download.Start(server.Host(), std::string(kGraphicsFile)));
    EXPECT_FALSE(download.Start(server.Host(), std::string(kGraphicsFile)));  // one at a time
    // wait runs the event loop for up to five seconds, and that loop drives both the server and
    // the download.
    EXPECT_TRUE(finished.wait(5000));
    EXPECT_TRUE(server.Request().startsWith("GET /downloads/progr/cards/QovCGraph1.dll HTTP/1.1"));
    // The second argument of Finished is the success flag. isEmpty guards the case where the wait
    // timed out.
    return !finished.isEmpty() && finished.first().at(1).toBool();
  }

  fs::path root;
};

TEST_F(LibraryDownloadTest, ALibraryLandsBesideTheProgramFolder) {
  EXPECT_TRUE(Fetch(Http(200, ALibrary())));
  // The library is written into root, one folder above the program folder "Quarlo".
  EXPECT_TRUE(fs::exists(root / "QovCGraph1.dll"));
  EXPECT_TRUE(packs::LibraryPresent(root / "Quarlo", kGraphicsFile));
  EXPECT_TRUE(packs::OpenLibrary(root / "Quarlo", kGraphicsFile).ok());
}

TEST_F(LibraryDownloadTest, FailuresLeaveNoFile) {
  // The third reply keeps the full Content-Length but drops the last 300 bytes, so the transfer
  // ends early.
  for (const QByteArray& reply : {Http(404, "not here"), Http(200, "<html>an error page</html>"),
                                  // Announced whole, cut off half way.
                                  Http(200, ALibrary()).left(Http(200, ALibrary()).size() - 300)}) {
    EXPECT_FALSE(Fetch(reply));
    EXPECT_FALSE(fs::exists(root / "QovCGraph1.dll"));
  }
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  // The QCoreApplication must exist before any test creates Qt network objects or runs an event
  // loop.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
