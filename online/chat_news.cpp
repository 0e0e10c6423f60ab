/*
 * Turns chat messages into score-table rows and keeps the two small state files of the chat and
 * the news. Outgoing bytes outside the account set become "_", and ChatShownText turns every "_"
 * back into a space, so a typed underscore also shows as a space. Damaged numbers in the files
 * read as 0 through NumberLine.
 */
#include "online/chat_news.h"

#include <cstring>

#include "online/account_checks.h"
#include "records/record_io.h"

namespace quarlo {

namespace {

// Keeps the length: each byte the predicate rejects becomes "_" in place, and nothing is dropped
// or added.
std::string ReplaceOutside(std::string_view text, bool (*keep)(unsigned char)) {
  std::string out(text);
  for (char& c : out)
    if (!keep(static_cast<unsigned char>(c))) c = '_';
  return out;
}

// Spaces and control bytes fail the first test, so a time "9 30" becomes "9_30"; bytes above 0x7F
// pass.
bool StampByte(unsigned char c) { return c > ' ' && c != 0x7F && std::strchr("&=$*~", c) == nullptr; }

// A number line: digits only, at most nine of them.
int NumberLine(const std::vector<std::string>& lines, std::size_t index) {
  // Nine digits stay below 1,000,000,000, inside an int; a missing, empty or non-digit line such
  // as "12a" gives 0.
  if (index >= lines.size() || lines[index].empty() || lines[index].size() > 9) return 0;
  int value = 0;
  for (const char c : lines[index]) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string ChatSafeText(std::string_view text) { return ReplaceOutside(text, IsAccountCharacter); }

std::string ChatShownText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title) {
  return ReplaceOutside(time, StampByte) + "_" + ReplaceOutside(date, StampByte) + "_" + ChatSafeText(title);
}

// Only Invalid is refused, so a nick that is ValidCyrillic may still chat.
bool PassportCanChat(std::string_view nick, std::string_view city) {
  return CheckAccountField(AccountField::Nick, nick) != FieldCheck::Invalid &&
         CheckAccountField(AccountField::City, city) != FieldCheck::Invalid;
}

ChatWriter PassportWriter(const Settings& passport) {
  // Any value other than exactly "W", an empty one included, gives 'M'.
  return {passport.topTenNick, passport.topTenCity, passport.topTenCountry, passport.topTenSex == "W" ? 'W' : 'M'};
}

ChatWriter AccountWriter(const AccountUser& account) {
  return {account.nick, account.city, account.country2, account.sex == 'W' ? 'W' : 'M'};
}

Submission ChatSubmission(const ChatWriter& writer, int number, std::string stamp, std::string_view text) {
  Submission s;
  s.gid = kChatTableId;
  s.nick = writer.nick;
  s.city = writer.city;
  s.country = writer.country;
  s.score = number;
  s.sex = writer.sex;
  s.r9 = std::move(stamp);
  // The text is cut to kChatTextMax bytes before escaping, and escaping keeps the length, so the
  // stored text never exceeds 80 bytes.
  s.r10 = ChatSafeText(text.substr(0, kChatTextMax));
  return s;
}

ChatFile LoadChatFile(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kChatFileName;
  std::error_code ec;
  // A new file starts at last seen 1, not 0; if the existence test itself fails, nothing is
  // written.
  if (!std::filesystem::exists(path, ec) && !ec) (void)WriteNewFile(path, JoinLines({"1", "0", "0"}));
  ChatFile file;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return file;
  const std::vector<std::string> lines = SplitLines(*bytes);
  file.lastSeen = NumberLine(lines, 0);
  file.atBottom = lines.size() > 1 && lines[1] == "1";
  file.openOnNew = lines.size() > 2 && lines[2] == "1";
  return file;
}

bool SaveChatFile(const std::filesystem::path& folder, const ChatFile& file) {
  return WriteFileAtomically(folder / kChatFileName, JoinLines({std::to_string(file.lastSeen),
                                                               file.atBottom ? "1" : "0",
                                                               file.openOnNew ? "1" : "0"}))
      .ok();
}

int LoadNewsFile(const std::filesystem::path& folder) {
  const std::optional<std::string> bytes = ReadFileBytes(folder / kNewsFileName);
  return bytes ? NumberLine(SplitLines(*bytes), 0) : 0;
}

bool SaveNewsFile(const std::filesystem::path& folder, int number) {
  return WriteFileAtomically(folder / kNewsFileName, JoinLines({std::to_string(number)})).ok();
}

int NewsNumberInPage(std::string_view page) {
  const std::size_t at = page.find(kNewsMarker);
  if (at == std::string_view::npos) return 0;
  // "QovNews00042" gives 42; fewer than five characters after the marker give 0, and a sixth digit
  // is not looked at.
  const std::string_view digits = page.substr(at + kNewsMarker.size(), 5);
  if (digits.size() < 5) return 0;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

NewsChatSchedule::Due NewsChatSchedule::Tick(bool newsFlag, bool chatFlag, bool menuShown) {
  Due due;
  // A held-off counter keeps rising, so the check is due on the first tick after the hold ends.
  // From zero, news is first due on the fourth tick and then every third; chat is first due on the
  // 91st and then every 90th.
  if (!newsFlag && menuShown && newsCounter > 2) {
    due.news = true;
    newsCounter = 0;
  }
  ++newsCounter;
  if (!chatFlag && chatCounter > 89) {
    due.chat = true;
    chatCounter = 0;
  }
  ++chatCounter;
  return due;
}

}  // namespace quarlo
