// The requests of the tournament web service and the readers of their
// replies: the ten tables, the server information, taking and leaving seats,
// the players' tournament records, the tournament top ten and places. The
// tournament window and quarlo-engine's tournament player both build them
// here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/service_requests.h"

namespace quarlo {

inline constexpr int kTournamentTables = 10;

// One player at a table, and the player's own record as it is sent when a
// seat is taken. A nick of "X" is a free seat.
struct TourPlayer {
  std::string nick = "X";
  int score = 0, kon = 0, rating = 0;
  std::string country = "X", city = "X";
  char sex = 'M';
  std::string ip = "X";
};
// What frees a seat: "X" everywhere but the sex given.
TourPlayer ClearedTourPlayer(char sex);

struct TourTable {
  std::string ip = "0.0.0.0";
  int port = 0;
  std::string free = "X";
  int r1 = 0;
  std::string r2 = "X";
  std::array<TourPlayer, 3> seats{};  // [1], [2]
  bool Taken(int seat) const { return seats[static_cast<std::size_t>(seat)].nick != "X"; }
};

struct TourServerInfo {
  char on = 'X';  // 'Y' when the tournament server runs
  std::string text;
};

struct TourStanding {
  int score = -1, kon = 0, rating = 0;
};

// The result of taking or leaving a seat.
enum class SeatOutcome { Done = 0, Failed = 1, Taken = 2 };

ServiceRequest ReadTablesRequest();
ServiceRequest ServerInfoRequest();
// pw: the signed-in account's password, sent last as "pw" + seat digit (the
// service takes, leaves and clears seats only for their account's owner).
ServiceRequest SetSeatRequest(int table, int seat, int can, const TourPlayer& player, std::string_view pw);
ServiceRequest ReadSeatRequest(int table, int seat);
ServiceRequest TourStandingRequest(std::string_view nick);
// kind 's' score, 'r' rating, 'k' games.
ServiceRequest TourTopTenRequest(char kind);
ServiceRequest TourPlaceRequest(char kind, int value);

// Ten tables; those the reply does not hold keep their defaults.
std::array<TourTable, kTournamentTables + 1> ReadTablesReply(std::string_view reply);
// Nothing when the reply holds no record. "_" in the text becomes a space.
std::optional<TourServerInfo> ReadServerInfoReply(std::string_view reply);
SeatOutcome ReadSetSeatReply(std::string_view reply);
TourPlayer ReadSeatReply(std::string_view reply);
// Nothing when the service knows no such player.
std::optional<TourStanding> ReadTourStandingReply(std::string_view reply);
std::vector<ScoreRow> ReadTourTopTenReply(std::string_view reply);

}  // namespace quarlo
