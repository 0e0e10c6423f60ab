#include "records/club_record.h"

#include <algorithm>
#include <cmath>

#include "records/decimal_text.h"
#include "records/record_io.h"

namespace quarlo {
namespace {

std::string& Line(ClubLines& lines, int n) { return lines[static_cast<std::size_t>(n - 1)]; }

// Lines seat+1..5 move up by one and line 5 becomes an empty slot.
void RemoveSlot(ClubLines& lines, int seat) {
  // Line 5 is the one slot whose length the start-up check does not measure;
  // lines 1..4 must have the member line's length, so line 5 takes it first.
  std::string& last = Line(lines, kClubSlots);
  if (last.size() != kMemberLineLength) {
    const auto member = ParseMemberLine(last);
    last = member ? FormatMemberLine(*member) : EmptySlotLine();
  }
  for (int n = seat; n < kClubSlots; ++n) Line(lines, n) = Line(lines, n + 1);
  Line(lines, kClubSlots) = EmptySlotLine();
}

// Lines n..last move down by one (the last falls off) and `text` takes line n.
void InsertAt(ClubLines& lines, int n, int last, std::string text) {
  for (int k = last; k > n; --k) Line(lines, k) = Line(lines, k - 1);
  Line(lines, n) = std::move(text);
}

// Ratings compare as the file holds them: whole millionths.
long long Millionths(double rating) { return std::llround(rating * 1e6); }

std::string IncorrectFile(const std::filesystem::path& path) {
  return std::string(kTheIncorrectFile) + " \"" + path.string() + "\"!";
}

}  // namespace

// Inserts a member line above the first line rated no higher (or the first
// empty slot); returns the slot, 0 when it did not get in.
static int InsertMemberByRating(ClubLines& lines, const ClubMember& member) {
  const long long mine = Millionths(member.rating);
  for (int n = 1; n <= kClubSlots; ++n) {
    const std::string& line = Line(lines, n);
    // Positions 21..30 of a member line hold its rating. A line too short to hold them, or a
    // rating that does not parse, is treated like an empty slot, and the new line goes above it.
    const auto rating = line.size() >= 30 ? ParseDecimalComma(std::string_view(line).substr(20, 10)) : std::nullopt;
    // Ties go above, so a new 0,500000 is placed over an existing 0,500000.
    if (IsEmptySlot(line) || !rating || Millionths(*rating) <= mine) {
      InsertAt(lines, n, kClubSlots, FormatMemberLine(member));
      return n;
    }
  }
  // All five lines are rated higher, so the member is not filed.
  return 0;
}

double NewRating(int gamesBefore, double ratingBefore, int score) {
  // In whole millionths where the numbers allow (the club file holds whole
  // millionths and s / 20 is 50000 s of them), so that a half is an exact
  // half and goes to the even millionth.
  if (gamesBefore >= 0 && gamesBefore <= 9999999 && std::fabs(ratingBefore) <= 100000.0) {
    // The bounds above keep gamesBefore times the millionths at about 1e18 or less, inside long
    // long. For example, 3 games at 0,5 and a score of 10 give num = 3×500000 + 500000 = 2000000
    // and den = 4, so the result is 0,500000.
    const long long den = gamesBefore + 1LL;
    const long long num = gamesBefore * std::llround(ratingBefore * 1e6) + 50000LL * score;
    long long q = num / den;
    // C++ division truncates toward zero. For a negative num the next step turns this into a floor
    // with 0 <= rem < den: -5/2 gives q = -3 and rem = 1.
    long long rem = num % den;
    if (rem < 0) --q, rem += den;  // floor
    // Rounds half to even on the remainder. In the -5/2 case, 2×rem equals den and q = -3 is odd,
    // so q becomes -2.
    if (2 * rem > den || (2 * rem == den && q % 2 != 0)) ++q;
    return std::clamp(static_cast<double>(q) / 1e6, -kRatingLimit, kRatingLimit);
  }
  // Outside those bounds the same formula runs in doubles, and a result that is not finite becomes
  // 0.
  const double n = gamesBefore;
  const double r = (n * ratingBefore + score / 20.0) / (n + 1.0);
  const double rounded = std::nearbyint(r * 1e6) / 1e6;  // default rounding mode: halves to even
  if (!std::isfinite(rounded)) return 0.0;
  return std::clamp(rounded, -kRatingLimit, kRatingLimit);
}

ClubPlayer MemberPlayer(int seat, const ClubMember& member) {
  ClubPlayer p;
  p.seat = seat;
  p.name = member.name;
  p.password = member.password;
  p.gamesPlayed = member.games;
  p.initialScore = member.score;
  p.initialRating = member.rating;
  return p;
}

Result<ClubPlayer> LoadMember(const std::filesystem::path& clubFile, int seat) {
  if (seat < 1 || seat > kClubSlots) return Result<ClubPlayer>::Fail("seat " + std::to_string(seat) + " is not a club slot");
  auto lines = ReadClubLines(clubFile);
  // A failure here means the layout or checksum was rejected, so it is reported as the
  // incorrect-file message with the reason appended.
  if (!lines) return Result<ClubPlayer>::Fail(IncorrectFile(clubFile) + " (" + lines.error() + ")");
  const auto member = ParseMemberLine(Line(*lines, seat));
  if (!member) return Result<ClubPlayer>::Fail("slot " + std::to_string(seat) + " holds no member");
  return Result<ClubPlayer>::Ok(MemberPlayer(seat, *member));
}

ClubPlayer NewClubPlayer(std::string_view name, std::string_view password) {
  ClubPlayer p;
  // Seat 6 has no line to remove in ApplyGameResult and is still accepted by RecordGameResult. The
  // name is cut to 20 characters, and the password is kept as given.
  p.seat = 6;
  p.name = std::string(name.substr(0, kNameLength));
  p.password = std::string(password);
  return p;
}

ClubLines ApplyGameResult(ClubLines lines, const ClubPlayer& player, int score, GameRecordOutcome& out) {
  out = {};
  // GameNumber counts this game, so 19 games before makes this game 20, which completes a cycle
  // below.
  out.gameNumber = player.GameNumber();
  out.cycleScore = player.initialScore + score;
  out.newRating = NewRating(player.gamesPlayed, player.initialRating, score);

  ClubMember member{player.name, out.newRating, out.gameNumber, out.cycleScore, player.password};
  // The old line leaves first, so the member can never hold two slots and may move to any rank.
  if (player.seat >= 1 && player.seat <= kClubSlots) RemoveSlot(lines, player.seat);

  if (out.gameNumber % kGamesPerCycle == 0) {
    out.cycleComplete = true;
    // A tie goes above the entry it ties with.
    for (int i = 1; i <= kTopTenSize; ++i) {
      const auto entry = ParseTopTenLine(Line(lines, kClubSlots + i));
      if (!entry || entry->score <= out.cycleScore) {
        InsertAt(lines, kClubSlots + i, kClubSlots + kTopTenSize, FormatTopTenLine(player.name, out.cycleScore));
        out.place = i;
        break;
      }
    }
    // The stored score starts again at 0, while the top ten keeps the score of the cycle.
    member.score = 0;
  }

  // Runs after the top-ten update so that one SignClubLines call covers both edits.
  out.inClub = InsertMemberByRating(lines, member) != 0;
  SignClubLines(lines);
  return lines;
}

Result<int> RenameMember(const std::filesystem::path& clubFile, const ClubPlayer& player, std::string_view name,
                         std::string_view password, bool writable) {
  // Seats without a slot come back unchanged, and the file is not read.
  if (player.seat < 1 || player.seat > kClubSlots) return Result<int>::Ok(player.seat);
  auto lines = ReadClubLines(clubFile);
  if (!lines) return Result<int>::Fail(IncorrectFile(clubFile) + " (" + lines.error() + ")");
  RemoveSlot(*lines, player.seat);
  const ClubMember member{std::string(name.substr(0, kNameLength)), player.initialRating, player.gamesPlayed,
                          player.initialScore, std::string(password)};
  // The line keeps the values from the start of the game. Because ties go above, a member at seat
  // 3 rated like seat 2 comes back at slot 2, so callers must use the slot returned here.
  const int slot = InsertMemberByRating(*lines, member);
  SignClubLines(*lines);
  // When the file may not be written, the new lines are dropped but the slot they would give is
  // still returned.
  if (writable && !WriteFileAtomically(clubFile, ClubFileBytes(*lines)))
    return Result<int>::Fail(std::string(kErrorOfDiskWriting));
  return Result<int>::Ok(slot);
}

GameRecordPlan PlanGameRecord(GameKind kind, const ClubPlayer& player, std::string_view opponent, int result,
                              bool practice) {
  // A practice game keeps its starting rating and does not go to the club file.
  const double rating = practice ? player.initialRating : NewRating(player.gamesPlayed, player.initialRating, result);
  return {FinishedGameEntry(kind, player.name, opponent, result, rating), !practice};
}

ClubPlayer AfterRecordedGame(ClubPlayer player, const GameRecordOutcome& outcome) {
  player.gamesPlayed += 1;
  player.initialRating = outcome.newRating;
  // Matches ApplyGameResult, which stores 0 as the score after a complete cycle.
  player.initialScore = outcome.cycleComplete ? 0 : outcome.cycleScore;
  return player;
}

Result<GameRecordOutcome> RecordGameResult(const std::filesystem::path& clubFile, const ClubPlayer& player,
                                           int score, bool writable) {
  // Seat 6, a new player, is accepted; it gets a slot only if its new rating earns one.
  if (player.seat < 1 || player.seat > 6)
    return Result<GameRecordOutcome>::Fail("seat " + std::to_string(player.seat) + " does not play for the club");
  auto lines = ReadClubLines(clubFile);
  if (!lines) return Result<GameRecordOutcome>::Fail(IncorrectFile(clubFile) + " (" + lines.error() + ")");
  GameRecordOutcome outcome;
  const ClubLines updated = ApplyGameResult(*lines, player, score, outcome);
  // Every step of the update lands in one replacement of the file, so a crash
  // can never leave the member removed but not yet re-inserted.
  if (writable) {
    if (!WriteFileAtomically(clubFile, ClubFileBytes(updated)))
      return Result<GameRecordOutcome>::Fail(std::string(kErrorOfDiskWriting));
    // When the file is not writable, stored stays false, but the outcome still shows what the game
    // would have done.
    outcome.stored = true;
  }
  return Result<GameRecordOutcome>::Ok(outcome);
}

Status DropCurrentMember(const std::filesystem::path& clubFile, int seat, bool writable) {
  // With no member seat or no writable file, nothing is read and the call succeeds.
  if (seat < 1 || seat > kClubSlots || !writable) return Status::Ok();
  auto lines = ReadClubLines(clubFile);
  if (!lines) return Status::Fail(IncorrectFile(clubFile) + " (" + lines.error() + ")");
  RemoveSlot(*lines, seat);
  SignClubLines(*lines);
  if (!WriteFileAtomically(clubFile, ClubFileBytes(*lines)))
    return Status::Fail(std::string(kErrorOfDiskWriting));
  return Status::Ok();
}

TCount LocalCountValues(const ClubPlayer& p, int currentScore) {
  const int g = p.GameNumber();
  TCount c;
  c.count_KonAll = std::to_string(g);
  // The game number within the cycle runs 1..20: game 40 shows 20 and game 41 shows 1.
  c.count_KonCur = std::to_string(g % kGamesPerCycle == 0 ? kGamesPerCycle : g % kGamesPerCycle);
  c.count_ScoBeg = std::to_string(p.initialScore);
  c.count_ScoCur = std::to_string(currentScore);
  c.count_ScoAll = std::to_string(p.initialScore + currentScore);
  c.count_ReiBeg = FormatDecimalComma(p.initialRating, 2);
  // The rating the player would have if the game ended now with currentScore.
  c.count_ReiCur = FormatDecimalComma(NewRating(p.gamesPlayed, p.initialRating, currentScore), 2);
  return c;
}

TCount AccountCountValues(const ClubPlayer& p, int currentScore, int accountGameInCycle, double accountRating) {
  TCount c = LocalCountValues(p, currentScore);
  c.count_KonCur = std::to_string(accountGameInCycle + 1);
  // The account rating is shown as a whole number; a rating that is not finite shows as 0.
  c.count_ReiBeg = std::to_string(std::llround(std::isfinite(accountRating) ? accountRating : 0.0));
  c.count_ReiCur = "?";
  return c;
}

TCount TournamentCountValues(int gameNumber, int scoreBefore, int currentScore, double tournamentRating) {
  TCount c;
  c.count_KonAll = std::to_string(gameNumber);
  c.count_KonCur = "-";
  c.count_ScoBeg = std::to_string(scoreBefore);
  c.count_ScoCur = std::to_string(currentScore);
  c.count_ScoAll = std::to_string(scoreBefore + currentScore);
  c.count_ReiBeg = FormatDecimalComma(tournamentRating, 2);
  c.count_ReiCur = "?";
  return c;
}

}  // namespace quarlo
