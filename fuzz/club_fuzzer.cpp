// The club files "Quarlo2.clb" and "Quarlo2.net". Random bytes rarely carry
// a matching checksum, so each input is read twice: as it is (the layout and
// checksum test), and re-signed (the member and top-ten fields behind the
// checksum). A file that reads must write back to the same contents, and a
// game recorded into it must leave a file that reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "records/club_file.h"
#include "records/club_record.h"
#include "records/record_io.h"

namespace {

using namespace quarlo;

bool SameMember(const std::optional<ClubMember>& a, const std::optional<ClubMember>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->name == b->name && a->rating == b->rating && a->games == b->games && a->score == b->score &&
         a->password == b->password;
}

bool SameContents(const ClubContents& a, const ClubContents& b) {
  for (std::size_t i = 0; i < a.members.size(); ++i)
    if (!SameMember(a.members[i], b.members[i])) return false;
  for (std::size_t i = 0; i < a.topTen.size(); ++i) {
    if (a.topTen[i].has_value() != b.topTen[i].has_value()) return false;
    if (a.topTen[i] && (a.topTen[i]->name != b.topTen[i]->name || a.topTen[i]->score != b.topTen[i]->score))
      return false;
  }
  return true;
}

void CheckReadable(const ClubLines& lines) {
  // Written lines read back as the same lines and the same contents.
  const auto again = ParseClubLines(ClubFileBytes(lines));
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(*again == lines);
}

void Exercise(const ClubLines& lines, std::string_view bytes) {
  const ClubContents contents = ClubContentsOf(lines);
  CheckReadable(lines);

  // Every member rewritten by the writer reads back as it was read.
  ClubLines rewritten = lines;
  for (int i = 0; i < kClubSlots; ++i) {
    const auto& m = contents.members[static_cast<std::size_t>(i)];
    if (m && m->rating >= -kRatingLimit && m->rating <= kRatingLimit &&
        FormatClubRating(m->rating) == lines[static_cast<std::size_t>(i)].substr(20, 10))
      rewritten[static_cast<std::size_t>(i)] = FormatMemberLine(*m);
  }
  SignClubLines(rewritten);
  CheckReadable(rewritten);
  FUZZ_CHECK(SameContents(ClubContentsOf(rewritten), contents));

  // A game recorded for a seat chosen by the input leaves a valid file.
  const int seat = bytes.empty() ? 6 : 1 + static_cast<unsigned char>(bytes.back()) % 6;
  ClubPlayer player;
  if (seat <= kClubSlots) {
    const auto& m = contents.members[static_cast<std::size_t>(seat - 1)];
    if (!m) return;
    player = MemberPlayer(seat, *m);
  } else {
    player = NewClubPlayer(bytes.substr(0, std::min<std::size_t>(bytes.size(), 24)), "pw");
  }
  const int score = bytes.size() >= 2 ? static_cast<signed char>(bytes[bytes.size() - 2]) * 10 : 20;
  GameRecordOutcome outcome;
  CheckReadable(ApplyGameResult(lines, player, score, outcome));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto lines = ParseClubLines(bytes)) Exercise(*lines, bytes);

  auto split = SplitLines(bytes);
  if (split.size() != static_cast<std::size_t>(kClubLines)) return 0;
  ClubLines lines;
  std::copy(split.begin(), split.end(), lines.begin());
  if (lines[16].size() < 10) return 0;
  SignClubLines(lines);
  if (auto signed_lines = ParseClubLines(ClubFileBytes(lines))) Exercise(*signed_lines, bytes);
  return 0;
}
