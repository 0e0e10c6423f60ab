/*
 * Reads and writes the numbered history files. Each file is a run of fixed-width signed entry
 * lines, then an end line starting with '$', then a totals line holding the byte sums of every
 * line's body, the end line included. ParseHistoryLines validates that structure and returns only
 * the entry lines, and HistoryFileBytes rebuilds the end and totals lines from them, so callers
 * only handle entries. AppendHistoryEntries fills files from number 1 upward, passing over full
 * ones and replacing each file atomically. Entries come from FinishedGameEntry, are laid out by
 * HistoryEntryBody with a HistoryStamp, and are read back by HistoryRowOf at the same offsets.
 */
#include "records/history_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "records/decimal_text.h"
#include "records/line_checksum.h"
#include "records/record_io.h"

namespace quarlo {
namespace {

// These are the width of the sums text at the end of each entry line and the width of the sums on
// the totals line.
constexpr int kLineSumWidth = 5;
constexpr int kTotalSumWidth = 10;
// A totals line shorter than this is rejected before its sums are read.
constexpr std::size_t kTotalsLength = 30;
constexpr char kEndMarker = '\xB4';  // game identifier 80 + 100

std::string RightAligned(std::string text, std::size_t width) {
  // Longer text is returned whole; callers that need a fixed width cut it afterwards.
  if (text.size() >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

// A number wider than its field would shift every later field of the line, so
// it is held to the largest value the field can show.
std::string NumberField(std::int64_t value, std::size_t width) {
  // Width 3 allows at most 999 and at least -99, since one place goes to the minus sign; width 10
  // allows 9999999999 down to -999999999.
  std::int64_t max = 1;
  for (std::size_t i = 0; i < width; ++i) max *= 10;
  const std::int64_t hi = max - 1;
  const std::int64_t lo = -(max / 10 - 1);
  return RightAligned(std::to_string(std::clamp(value, lo, hi)), width);
}

char KindLetter(GameKind kind) {
  switch (kind) {
    case GameKind::kAccount: return 'A';
    case GameKind::kTournament: return 'T';
    case GameKind::kLan: return 'N';
    case GameKind::kLocal: break;
  }
  // kLocal, and any value outside the enumeration, is written as 'L'.
  return 'L';
}

std::string FormatTm(const std::tm& when, std::string_view format) {
  char buf[128];
  const std::string fmt(format);
  // strftime returns 0 when the result does not fit in 128 bytes, which gives an empty string
  // here.
  const std::size_t n = std::strftime(buf, sizeof buf, fmt.c_str(), &when);
  return std::string(buf, n);
}

std::string ModificationDate(const std::filesystem::path& path, std::string_view dateFormat) {
  struct stat st {};
  // A file that cannot be stat-ed gets an empty date instead of a failure.
  if (::stat(path.c_str(), &st) != 0) return {};
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  return FormatTm(local, dateFormat);
}

using EntryLines = std::vector<std::string>;

// The entry lines of a history file up to its end line, or the reason it is not valid.
Result<EntryLines> ParseHistory(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return Result<EntryLines>::Fail("cannot open " + path.string());
  return ParseHistoryLines(*bytes);
}

std::string TotalsLine(const std::vector<std::string>& lines) {
  ByteSums sums;
  // Sums the body of every line given, the end line included, which matches what ParseHistoryLines
  // adds up.
  for (const auto& l : lines) sums += SumBytes(std::string_view(l).substr(0, kHistoryBodyLength));
  return SumsText(sums, kTotalSumWidth);
}

}  // namespace

Result<std::vector<std::string>> ParseHistoryLines(std::string_view bytes) {
  const auto lines = SplitLines(bytes);
  EntryLines entries;
  ByteSums sums;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Every line up to the end line must be at least full length, and only its body enters the
    // running total.
    if (line.size() < kHistoryLineLength)
      return Result<EntryLines>::Fail("line " + std::to_string(i + 1) + " is " + std::to_string(line.size()) +
                                      " characters, expected " + std::to_string(kHistoryLineLength));
    sums += SumBytes(std::string_view(line).substr(0, kHistoryBodyLength));
    // The first line starting with '$' ends the entries. It has already been added to the sums, as
    // TotalsLine also does.
    if (line[0] != '$') {
      entries.push_back(line);
      continue;
    }
    if (i + 1 >= lines.size() || lines[i + 1].size() < kTotalsLength)
      return Result<EntryLines>::Fail("the totals line is missing or short");
    ByteSums stored;
    if (!ParseSumsText(lines[i + 1], kTotalSumWidth, stored) || !(stored == sums))
      return Result<EntryLines>::Fail("the totals do not match the lines");
    // Anything after the totals line is ignored.
    return Result<EntryLines>::Ok(std::move(entries));
  }
  // Empty input, or input with no '$' line, fails here.
  return Result<EntryLines>::Fail("no end line");
}

std::string HistoryFileBytes(std::vector<std::string> entryLines) {
  // The end and totals lines are always rebuilt, so the caller passes entry lines only.
  entryLines.push_back(HistoryEndLine());
  entryLines.push_back(TotalsLine(entryLines));
  return JoinLines(entryLines);
}

HistoryRow HistoryRowOf(std::string_view l) {
  HistoryRow r;
  // The offsets follow HistoryEntryBody: time 5, date 10, name 51, games 3, result 10 and rating
  // 10, with the kind letter at 89; the line must be at least 90 characters long.
  r.time = l.substr(0, 5);
  r.date = l.substr(5, 10);
  r.player = l.substr(15, 51);
  r.games = l.substr(66, 3);
  r.result = l.substr(69, 10);
  r.rating = l.substr(79, 10);
  r.kind = l[89];
  return r;
}

HisStr FinishedGameEntry(GameKind kind, std::string_view player, std::string_view opponent, int result,
                         double rating) {
  HisStr entry;
  entry.hName = std::string(player);
  if (kind == GameKind::kLan || kind == GameKind::kTournament) {
    while (!entry.hName.empty() && entry.hName.back() == ' ') entry.hName.pop_back();
    entry.hName += "/" + std::string(opponent);
  }
  entry.hKon = 1;
  entry.hRes = result;
  entry.hRei = rating;
  entry.ac = kind;
  return entry;
}

HistoryStamp MakeHistoryStamp(const std::tm& when, std::string_view dateFormat) {
  return {FormatTm(when, "%H:%M"), FormatTm(when, dateFormat)};
}

HistoryStamp HistoryStampNow(std::string_view dateFormat) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return MakeHistoryStamp(local, dateFormat);
}

std::string FormatHistoryRating(double rating) {
  // The field has ten characters: "-999999,99" and "9999999,99" at the extremes.
  if (!std::isfinite(rating)) rating = 0.0;
  // Keeps the text within ten characters so that the later fields stay in place; a rating that is
  // not finite is written as 0.
  return FormatDecimalComma(std::clamp(rating, -999999.99, 9999999.99), 2);
}

std::string HistoryEntryBody(const HisStr& e, const HistoryStamp& stamp) {
  std::string body;
  body.reserve(kHistoryBodyLength);
  // Short texts are padded on the left, and long ones are cut to the field width.
  body += RightAligned(stamp.time, 5).substr(0, 5);
  body += RightAligned(stamp.date, 10).substr(0, 10);
  std::string name = e.hName.substr(0, 51);
  // A line end inside the name would split the entry.
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  name.resize(51, ' ');
  body += name;
  body += NumberField(e.hKon, 3);
  body += NumberField(e.hRes, 10);
  body += RightAligned(FormatHistoryRating(e.hRei), 10);
  body += KindLetter(e.ac);
  // The fields come to 90 characters, and nine '#' bring the body to 99.
  body += std::string(9, '#');
  return body;
}

std::string SignHistoryBody(std::string_view body) {
  // The line's checksum is the byte sums of the body itself, appended at width 5.
  return std::string(body) + SumsText(SumBytes(body), kLineSumWidth);
}

std::string HistoryEndLine() {
  std::string body = "$";
  body += kEndMarker;
  body += '}';
  // Pads the end line to the entry body length with '#' and signs it like an entry.
  body.resize(kHistoryBodyLength, '#');
  return SignHistoryBody(body);
}

std::filesystem::path HistoryFilePath(const std::filesystem::path& programDir, int number) {
  char name[32];
  // Number 7 gives "_I0007.hst" after the stem; numbers above 9999 take more digits.
  std::snprintf(name, sizeof name, "_I%04d.hst", number);
  return programDir / kHistoryFolder / (std::string(kHistoryStem) + name);
}

HistoryCheck CheckHistoryFile(const std::filesystem::path& programDir, int number, std::string_view dateFormat) {
  HistoryCheck check;
  const auto path = HistoryFilePath(programDir, number);
  auto parsed = ParseHistory(path);
  if (!parsed) {
    check.reason = parsed.error();
    return check;
  }
  check.valid = true;
  check.entries = static_cast<int>(parsed->size());
  check.modified = ModificationDate(path, dateFormat);
  return check;
}

std::string HistoryFileLabel(int number, std::string_view modified) {
  char label[32];
  std::snprintf(label, sizeof label, "File I%04d ", number);
  return label + std::string(modified);
}

std::vector<int> ValidHistoryFiles(const std::filesystem::path& programDir) {
  std::vector<int> numbers;
  // Stops at the first missing or invalid file, so a valid file after a gap is not listed.
  for (int k = 1; k <= kMaxHistoryFiles; ++k) {
    std::error_code ec;
    if (!std::filesystem::exists(HistoryFilePath(programDir, k), ec)) break;
    if (!ParseHistory(HistoryFilePath(programDir, k))) break;
    numbers.push_back(k);
  }
  return numbers;
}

Result<int> AppendHistoryEntries(const std::filesystem::path& programDir, const std::vector<HisStr>& entries,
                                 const HistoryStamp& stamp) {
  const auto fail = [] { return Result<int>::Fail(std::string(kCantSaveHistory)); };
  std::error_code ec;
  std::filesystem::create_directories(programDir / kHistoryFolder, ec);
  if (ec) return fail();

  // k persists across rounds: after a file is filled, the next round re-reads it, finds it full
  // and moves on to k+1.
  std::size_t next = 0;
  int k = 1;
  int written = 0;
  while (next < entries.size()) {
    // A full file is passed over; a missing or altered one is started anew.
    std::vector<std::string> lines;
    for (;; ++k) {
      // Running past the last file fails, but files written in earlier rounds stay written.
      if (k > kMaxHistoryFiles) return fail();
      auto parsed = ParseHistory(HistoryFilePath(programDir, k));
      // A missing or invalid file is started with no old entries and is overwritten.
      if (!parsed) break;
      if (parsed->size() < static_cast<std::size_t>(kHistoryEntriesPerFile)) {
        // Only the validated entries are kept, whatever follows the totals line.
        lines = std::move(*parsed);
        break;
      }
    }
    while (next < entries.size() && lines.size() < static_cast<std::size_t>(kHistoryEntriesPerFile))
      lines.push_back(SignHistoryBody(HistoryEntryBody(entries[next++], stamp)));
    if (!WriteFileAtomically(HistoryFilePath(programDir, k), HistoryFileBytes(std::move(lines)))) return fail();
    written = k;
  }
  // The number of the last file written, or 0 when there were no entries to add.
  return Result<int>::Ok(written);
}

Result<std::vector<HistoryRow>> ReadHistoryEntries(const std::filesystem::path& programDir, int number) {
  auto parsed = ParseHistory(HistoryFilePath(programDir, number));
  if (!parsed) return Result<std::vector<HistoryRow>>::Fail(parsed.error());
  std::vector<HistoryRow> rows;
  rows.reserve(parsed->size());
  for (const auto& l : *parsed) rows.push_back(HistoryRowOf(l));
  return Result<std::vector<HistoryRow>>::Ok(std::move(rows));
}

}  // namespace quarlo
