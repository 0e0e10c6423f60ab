// Photo uploads that cost the server dear to decode: a picture of many
// progressive scans, or of a huge size, in a file under the upload limit.
// The password is checked first and decoding is bounded.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <iostream>

#include "online/reply_reader.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

// A flat grey progressive picture whose last scan is repeated until the file
// is about `bytes` long: each repeat is a few bytes, and each makes a decoder
// walk every block of the picture once more.
std::string ManyScans(int side, std::size_t bytes) {
  const std::string jpeg = MakeJpeg(side, side, true);
  const std::size_t last_scan = jpeg.rfind("\xFF\xDA");
  const std::string scan = jpeg.substr(last_scan, jpeg.size() - 2 - last_scan);
  std::string out = jpeg.substr(0, jpeg.size() - 2);
  while (out.size() + scan.size() + 2 < bytes) out += scan;
  return out + "\xFF\xD9";
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class PhotoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    server.CreateAccount("Ann", "secret1");
  }
  // The reply, and the CPU time the upload cost the (in-process) server.
  std::pair<std::string, double> Upload(const std::string& pw, const std::string& photo) {
    const httplib::MultipartFormDataItems items = {
        {"nick", "Ann", "", ""}, {"pw", pw, "", ""}, {"photo", photo, "Ann.jpg", "image/jpeg"}};
    const double before = CpuSeconds();
    auto res = server.Client().Post("/avatars", items);
    return {res ? res->body : std::string("<no reply>"), CpuSeconds() - before};
  }
  TestServer server;
};

TEST_F(PhotoTest, AStrangersUploadCostsNoDecoding) {
  const std::string bomb = ManyScans(4096, 198 * 1024);
  const auto [reply, cpu] = Upload("wrong1", bomb);
  EXPECT_EQ(reply, "no");
  EXPECT_LT(cpu, 0.5);
  std::cout << "wrong password, 4096x4096 with many scans: " << reply << " in " << cpu << " s of CPU\n";
}

TEST_F(PhotoTest, TheOwnersDecodingIsBounded) {
  for (const int side : {4096, 2048}) {
    const auto [reply, cpu] = Upload("secret1", ManyScans(side, 198 * 1024));
    EXPECT_EQ(reply, "no") << side;
    EXPECT_LT(cpu, 2.0) << side;
    std::cout << side << "x" << side << " with many scans: " << reply << " in " << cpu << " s of CPU\n";
  }
  EXPECT_EQ(server.Get("/avatars/Ann.jpg")->status, 404);
  EXPECT_EQ(Upload("secret1", MakeJpeg(640, 480)).first, "ok") << "an honest photo";
}

}  // namespace
}  // namespace quarlo::server::testing
