// The seat buttons of the tournament window in every state of a table.
#include <gtest/gtest.h>

#include "online/tour_seats.h"

namespace quarlo {
namespace {

// With fills seat 1 with nick one and score 40 and seat 2 with nick two and score -10; the cases
// pass "X" for a seat that should read as free, as the "empty table" case shows.
TourTable With(const char* one, const char* two) {
  TourTable t;
  t.seats[1].nick = one;
  t.seats[1].score = 40;
  t.seats[2].nick = two;
  t.seats[2].score = -10;
  return t;
}

// Each case checks both seats of table 3. The held seat is a pair of table and seat, so {3, 1} is
// the player's own seat 1 here and {5, 1} is a seat on another table.
TEST(TourSeats, ButtonsFollowTheSeatRules) {
  using C = SeatCaption;
  struct Case {
    const char* what;
    TourTable table;
    HeldSeat held;
    bool serverUp;
    // The buttons expected for seat 1 and seat 2 of table 3; the holder caption also carries the
    // text "nick : score".
    SeatButton one, two;
  };
  // A default HeldSeat stands for no seat held, as the "empty table" case shows: the take button
  // on seat 1 is then the one that is true.
  const HeldSeat none{};
  // In these cases the second field is true only for a take button with no seat held anywhere and
  // for LogOff on the player's own waiting seat; seat 2 offers a place only once seat 1 is taken,
  // and a server that is down turns both seats into ServerOff.
  const Case cases[] = {
      {"empty table", With("X", "X"), none, true, {C::TakeThePlaceOf, true}, {C::Free, false}},
      {"empty table, a seat held elsewhere", With("X", "X"), {5, 1}, true, {C::TakeThePlaceOf, false}, {C::Free, false}},
      {"someone waits", With("Ann", "X"), none, true, {C::Holder, false, "Ann : 40"}, {C::TakeThePlaceOf, true}},
      {"someone waits, a seat held elsewhere", With("Ann", "X"), {5, 1}, true, {C::Holder, false, "Ann : 40"},
       {C::TakeThePlaceOf, false}},
      {"I wait here", With("Me", "X"), {3, 1}, true, {C::LogOff, true}, {C::TakeThePlaceOf, false}},
      {"I sit on seat 2", With("Ann", "Me"), {3, 2}, true, {C::Holder, false, "Ann : 40"},
       {C::Holder, false, "Me : -10"}},
      {"full table", With("Ann", "Bob"), none, true, {C::Holder, false, "Ann : 40"}, {C::Holder, false, "Bob : -10"}},
      {"server off", With("Ann", "X"), {3, 1}, false, {C::ServerOff, false}, {C::ServerOff, false}},
  };
  // The case name goes to the failure message, so a failing seat shows which table state broke it.
  for (const Case& c : cases) {
    EXPECT_EQ(SeatButtonFor(c.table, 3, 1, c.held, c.serverUp), c.one) << c.what;
    EXPECT_EQ(SeatButtonFor(c.table, 3, 2, c.held, c.serverUp), c.two) << c.what;
  }
}

TEST(TourSeats, SameAddressIsRefusedUnlessTheServerIsLocal) {
  EXPECT_TRUE(SameAddressRefused("10.0.0.5", "10.0.0.5", "203.0.113.7"));
  EXPECT_FALSE(SameAddressRefused("10.0.0.5", "10.0.0.5", "127.0.0.1"));
  EXPECT_FALSE(SameAddressRefused("10.0.0.6", "10.0.0.5", "203.0.113.7"));
  EXPECT_FALSE(SameAddressRefused("", "", "203.0.113.7")) << "an unknown address refuses nobody";
}

TEST(TourRequests, RepliesFillTablesAndKeepDefaults) {
  // One table in the reply: the other nine keep their defaults.
  const std::string reply =
      "$1 127.0.0.1 8581 Y 0 X Ann 40 2 20 France Paris W 10.0.0.5 X 0 0 0 X X M X*\n";
  // Tables are indexed 1 to 10; a reply line starting "$1" fills table 1, and "X" in a seat reads
  // as not taken.
  const auto tables = ReadTablesReply(reply);
  EXPECT_EQ(tables[1].ip, "127.0.0.1");
  EXPECT_EQ(tables[1].port, 8581);
  EXPECT_EQ(tables[1].seats[1].nick, "Ann");
  EXPECT_EQ(tables[1].seats[1].sex, 'W');
  EXPECT_EQ(tables[1].seats[1].ip, "10.0.0.5");
  EXPECT_FALSE(tables[1].Taken(2));
  EXPECT_EQ(tables[2].ip, "0.0.0.0");
  EXPECT_FALSE(tables[10].Taken(1));

  // Underscores in the text come back as spaces; a reply without the leading '$' yields no value.
  const auto info = ReadServerInfoReply("$Y Welcome_to_the_tables!\n");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->on, 'Y');
  EXPECT_EQ(info->text, "Welcome to the tables!");
  EXPECT_FALSE(ReadServerInfoReply("no\n"));

  // "ok" alone is Done, "ok is" means the seat was taken, and anything else is Failed.
  EXPECT_EQ(ReadSetSeatReply("ok\n"), SeatOutcome::Done);
  EXPECT_EQ(ReadSetSeatReply("ok is\n"), SeatOutcome::Taken);
  EXPECT_EQ(ReadSetSeatReply("no\n"), SeatOutcome::Failed);

  // The seat number 2 is appended to each player field name (nick2, score2, pw2), while table 3
  // goes into num and the 1 into can.
  const auto body =
      FormBody(SetSeatRequest(3, 2, 1, TourPlayer{"Ann", 40, 2, 20, "France", "Paris", 'W', "1.2.3.4"}, "pw1").fields);
  EXPECT_EQ(body, "clienton2=0&gid=80&num=3&can=1&nick2=Ann&score2=40&kon2=2&rating2=20&country2=France"
                  "&city2=Paris&sex2=W&ip2=1.2.3.4&pw2=pw1");
  // The letter goes into the field name before 80, so 'k' gives placek80.
  EXPECT_EQ(FormBody(TourPlaceRequest('k', 7).fields), "placek80=0&kon1=7");
}

}  // namespace
}  // namespace quarlo
