// Silent sockets from one address: they may not fill the relay for everybody
// else, and a socket that names no seat is closed soon.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <vector>

#include "online/reply_reader.h"
#include "tournament_fixture.h"

namespace quarlo::server::testing {
namespace {

using namespace std::chrono_literals;

TEST(RelayFloodTest, OneAddressCannotCloseTheTablesToOthers) {
  TestServer server;
  server.options.connect_wait = std::chrono::seconds(2);
  server.Start();
  server.CreateAccount("Ann", "secret1");
  server.CreateAccount("Bob", "secret1");

  // The attacker: 256 silent connections from 127.0.0.1, over every table.
  std::vector<std::unique_ptr<RelayClient>> silent;
  for (int i = 0; i < 256; ++i) silent.push_back(std::make_unique<RelayClient>(server.table_port(1 + i % 10), 300ms));

  // Two players from two other machines still sit down and get their deal.
  ASSERT_EQ(server.PostFrom("127.0.0.2", "/tournament", SeatBody(4, 1, 1, "Ann", "secret1")), "ok");
  ASSERT_EQ(server.PostFrom("127.0.0.3", "/tournament", SeatBody(4, 2, 1, "Bob", "secret1")), "ok");
  RelayClient ann(server.table_port(4), 2000ms, "127.0.0.2"), bob(server.table_port(4), 2000ms, "127.0.0.3");
  ann.Send(Frame("connect1", 1));
  bob.Send(Frame("connect2", 2));
  EXPECT_TRUE(ann.Receive(73)) << "the deal";
  EXPECT_TRUE(bob.Receive(73));

  // Beyond a handful per address the attacker's sockets are closed at once,
  // and the rest once the wait for their connect frame is over.
  int open = 0;
  for (auto& s : silent) open += s->connected() && !s->ClosedByServer();
  EXPECT_LE(open, 8);
  RelayClient late(server.table_port(1), 4000ms);
  EXPECT_TRUE(late.ClosedByServer()) << "no connect frame within the wait";
}

}  // namespace
}  // namespace quarlo::server::testing
