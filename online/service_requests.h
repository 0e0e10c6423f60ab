// Every request the program sends to the account, ranking and statistics
// services, with its fields in the order the service reads them, and the
// readers of their replies. The windows and quarlo-online both build their
// requests here, so no request is written twice.
//
// Texts are Windows-1251 bytes; numbers are decimal, fractions with a point.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/web_request.h"

namespace quarlo {

// The game's number at every service (the LAN handshake carries it too).
inline constexpr int kWebGameId = 80;
inline constexpr int kAndroidTableId = 180;
inline constexpr int kAccountTableId = 380;
inline constexpr std::string_view kGameRecordPrefix = "crdqv2";
inline constexpr std::string_view kProgramVersion = "5.7f";
// The reads that the world top ten and the statistics windows refresh give
// up after three silent seconds.
inline constexpr int kListReadTimeoutMs = 3000;
// The largest photo the account service keeps.
inline constexpr std::size_t kMaxPhotoBytes = 200 * 1024;

// One request, ready for Send.
struct ServiceRequest {
  enum class Style { Form, FieldList };
  Style style = Style::Form;
  FieldList fields;
  int readTimeoutMs = 0;
};

HttpRequest ToHttpRequest(std::string_view address, const ServiceRequest& request);
void Send(WebTransport& transport, std::string_view address, const ServiceRequest& request, WebCallback done);

// ---- accounts -------------------------------------------------------------

struct AccountUser {
  std::string nick, pw, city;
  std::string country1 = "Russia";
  std::string country2 = "1-001";
  char sex = 'M';
  std::string email;
  std::string dateR = "00.00.0000";
  std::string r01 = "xxx", r02 = "xxx", r03 = "xxx";
  int r04 = 0, r05 = 0, r06 = 0;
};

struct ProfileCard {
  std::string name1, name2, about, telephone, emailO, webSite, skype, ok, vk, telegram, faceBook, twitter,
      instagramm, youTube;
};

ServiceRequest CreateAccountRequest(const AccountUser& user);

// The password a write under `nick` carries: the signed-in account's when the
// nick is the account's, else none (a passport nick that no account holds).
std::string AccountPwFor(const std::optional<AccountUser>& account, std::string_view nick);
ServiceRequest ReadAccountRequest(std::string_view nick, std::string_view pw);
ServiceRequest CountMembersRequest();
ServiceRequest ReadCardRequest(std::string_view nick);
// "$" and "~" in the card's texts become spaces: they would end a field of
// the card when it is read back.
ServiceRequest SaveCardRequest(std::string_view nick, std::string_view pw, const ProfileCard& card);

enum class CreateOutcome { Created = 0, NickTaken = 1, Failed = 2 };
CreateOutcome ReadCreateReply(std::string_view reply);

// The account as the service keeps it; the nick and password are the ones
// given. Nothing when the service refused ("no" before any record) or the
// reply holds no record; "no" inside the record's texts is data.
std::optional<AccountUser> ReadAccountReply(std::string_view reply, std::string_view nick, std::string_view pw);
std::optional<ProfileCard> ReadCardReply(std::string_view reply);
// The player's photo: a GET of `avatars` + nick + ".jpg", and the upload,
// which the service only takes with the owner's password ("ok" when stored).
std::string PhotoAddress(std::string_view avatars, std::string_view nick);
HttpRequest PhotoUploadRequest(std::string_view avatars, std::string_view nick, std::string_view pw,
                               std::string_view jpeg);

// True when the reply reports the write done.
bool ReplyDone(std::string_view reply);

// ---- game records and ratings ---------------------------------------------

struct GameRecord {
  int kon = 0;
  double rating = 0;
  int best = 0;
  int sessions = 0;
  int konL = 0;
  int score = 0;
  int r1 = 0;
  std::string r2 = "#";
};

ServiceRequest ReadGameRecordRequest(std::string_view nick, std::string_view pw);
ServiceRequest WriteGameRecordRequest(std::string_view nick, std::string_view pw, const GameRecord& record);
// The settlement of a rated game: the record, with the seed the pre-charge
// handed out and the game's steps in order (the text of net/game_replay.h),
// which the service replays before it takes the result.
ServiceRequest SettleGameRecordRequest(std::string_view nick, std::string_view pw, const GameRecord& record,
                                       std::uint64_t seed, std::string_view steps);
// The pre-charge's reply: "ok" and the seed that deals the game's packs,
// "ok$N$". Nothing when the reply carries no seed.
std::string PrechargeReply(std::uint64_t seed);
std::optional<std::uint64_t> PrechargeSeed(std::string_view reply);
ServiceRequest RatingPlaceRequest(double rating);
ServiceRequest BestRatedRequest();

std::optional<GameRecord> ReadGameRecordReply(std::string_view reply);

struct RatedPlayer {
  std::string nick = "#", city = "#", country = "#";
  char sex = 'M';
  double rating = 0;
};
std::vector<RatedPlayer> ReadBestRatedReply(std::string_view reply);

// The rating after K rated games with total T is T / K + K / 20. Before a
// rated game the service is charged with a loss by 70, so a game the player
// abandons counts as lost; Settle takes the charge back and counts the real
// result `g` (K and R as read after the charge).
double PrechargedRating(int kon, double rating);
double SettledRating(int kon, double rating, int g);
// The record after the finished game with result `g`, `cycleScore` including
// it: every 20th game closes a cycle.
GameRecord SettleGame(GameRecord read, int g, int cycleScore);
// What the service is charged with before a rated game: one game more, the
// rating of a loss by 70, and the cycle's game count and score at 0, so a
// game the player abandons also ends the cycle it was part of.
GameRecord PrechargeRecord(const GameRecord& read);
// The record written after the game: the count and rating as read now (they
// hold the charge), the cycle's place as it was read before the game, which
// the charge set aside.
GameRecord SettlementRecord(const GameRecord& now, const GameRecord& atStart, int g);

// ---- world score tables ---------------------------------------------------

struct ScoreRow {
  int place = 0;
  int score = 0;
  std::string nick = "#", country = "#", city = "#", r07 = "#", r08 = "#", r09 = "#", r10 = "#*";
};

struct Submission {
  int gid = kWebGameId;
  std::string nick, city, country;
  int score = 0;
  char sex = 'M';
  std::string r9 = "#", r10 = "#";
  std::string pw;  // the account's password when the nick is an account's; sent after the closing "*"
};

ServiceRequest ReadScoreTableRequest(int gid);
ServiceRequest NeighbourhoodRequest(int gid, std::string_view nick, std::string_view city);
ServiceRequest CountResultsRequest(int gid);
ServiceRequest SubmitScoreRequest(const Submission& submission);
std::vector<ScoreRow> ReadScoreTableReply(std::string_view reply);

// The tournament's best ten by score ('s'), rating ('r') or games ('k').
struct TournamentTopRow {
  int place = 0;
  std::string nick = "#", city = "#", country = "#";
  char sex = 'M';
  std::string value = "0";
};
ServiceRequest TournamentTopTenRequest(char kind);
std::vector<TournamentTopRow> ReadTournamentTopTenReply(std::string_view reply);

// ---- statistics -----------------------------------------------------------

struct WorldStatistics {
  int starts = 0, uniqueStarts = 0, likes = 0;
  std::string lastLike = "#";
  std::array<int, 12> counters{};  // R1..R12
  int statY = 0;
  std::string statZ = "#";
};

ServiceRequest ReadStatisticsRequest();
ServiceRequest CountStartRequest(bool firstStart);
// pw: the account's password when the nick is an account's (sent last).
ServiceRequest LikeRequest(std::string_view nick, std::string_view pw = {});
ServiceRequest CountGameRequest(const std::array<int, 12>& counters);
std::optional<WorldStatistics> ReadStatisticsReply(std::string_view reply);

// The counters of one finished game: `g` the player's result, `gameNumber`
// the count of games against the computer including this one.
enum class PlayedGameKind { Computer, LanHost, LanGuest, TournamentSeat1, TournamentSeat2 };
std::array<int, 12> GameCounters(PlayedGameKind kind, int g, int gameNumber);

}  // namespace quarlo
