// Game history files. As with the club files, each input is read as it is
// and again with its totals line recomputed, so the fuzzer gets past the
// checksum to the entries. A file that reads must write back to the same
// entries, and an entry appended by the writer must read back as written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "records/history_file.h"
#include "records/line_checksum.h"
#include "records/record_io.h"

namespace {

using namespace quarlo;

bool SameRow(const HistoryRow& a, const HistoryRow& b) {
  return a.time == b.time && a.date == b.date && a.player == b.player && a.games == b.games &&
         a.result == b.result && a.rating == b.rating && a.kind == b.kind;
}

void Exercise(const std::vector<std::string>& entries, std::string_view bytes) {
  std::vector<HistoryRow> rows;
  for (const auto& line : entries) rows.push_back(HistoryRowOf(line));

  const auto again = ParseHistoryLines(HistoryFileBytes(entries));
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(*again == entries);

  // One more game, its name and numbers taken from the input.
  HisStr game;
  game.hName = std::string(bytes.substr(0, std::min<std::size_t>(bytes.size(), 60)));
  game.hKon = bytes.size() > 0 ? static_cast<signed char>(bytes[0]) * 13 : 1;
  game.hRes = bytes.size() > 1 ? static_cast<signed char>(bytes[1]) * 100003 : 0;
  game.hRei = bytes.size() > 2 ? static_cast<signed char>(bytes[2]) * 1234.567 : 0.0;
  game.ac = static_cast<GameKind>(bytes.size() > 3 ? static_cast<unsigned char>(bytes[3]) % 4 : 0);
  const std::string line = SignHistoryBody(HistoryEntryBody(game, {"12:34", "01.02.2025"}));
  FUZZ_CHECK(line.size() == kHistoryLineLength);
  auto longer = entries;
  longer.push_back(line);
  const auto appended = ParseHistoryLines(HistoryFileBytes(longer));
  FUZZ_CHECK(appended.ok());
  FUZZ_CHECK(*appended == longer);
  for (std::size_t i = 0; i < rows.size(); ++i) FUZZ_CHECK(SameRow(HistoryRowOf((*appended)[i]), rows[i]));
  const HistoryRow added = HistoryRowOf(appended->back());
  FUZZ_CHECK(added.kind == "LATN"[static_cast<int>(game.ac)]);
  FUZZ_CHECK(added.rating.find(',') != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto entries = ParseHistoryLines(bytes)) Exercise(*entries, bytes);

  // The same lines with the totals made to match the bodies before the end line.
  auto lines = SplitLines(bytes);
  ByteSums sums;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].size() < kHistoryLineLength) return 0;
    sums += SumBytes(std::string_view(lines[i]).substr(0, kHistoryBodyLength));
    if (lines[i][0] != '$') continue;
    lines[i + 1] = SumsText(sums, 10);
    auto entries = ParseHistoryLines(JoinLines(lines));
    FUZZ_CHECK(entries.ok());
    Exercise(*entries, bytes);
    return 0;
  }
  return 0;
}
