// The players' chat and the news marker: the message format, the two small
// state files in the shared folder and the rules that decide what is new.
//
// The chat has no service of its own: its messages are the rows of score
// table 100 on the ranking service, the row's score being the message
// number. Texts are Windows-1251 bytes; a space travels as "_".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "online/service_requests.h"
#include "records/settings.h"

namespace quarlo {

inline constexpr int kChatTableId = 100;
inline constexpr std::size_t kChatTextMax = 80;
inline constexpr std::string_view kChatFileName = "QovChatQov.ini";
inline constexpr std::string_view kNewsFileName = "QovNewsQov.ini";
inline constexpr std::string_view kNewsMarker = "QovNews";

// Every byte outside the account set becomes "_" (so does a space).
std::string ChatSafeText(std::string_view text);
// How a stored stamp or message is shown: every "_" is a space again.
std::string ChatShownText(std::string_view text);
// "time_date_title": the title keeps only the account set. The time and date
// come as the system formats them; a blank or a byte that would end a field
// of the request or of the reply ("&", "=", "$", "*", "~") becomes "_".
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title);

// The writer must be recognisable: nick and city pass the account checks,
// Cyrillic letters allowed in both.
bool PassportCanChat(std::string_view nick, std::string_view city);

// Who writes: the signed-in account, or else the passport.
struct ChatWriter {
  std::string nick, city, country;  // country: the `CountryCode`
  char sex = 'M';
  bool CanChat() const { return PassportCanChat(nick, city); }
};
ChatWriter PassportWriter(const Settings& passport);
ChatWriter AccountWriter(const AccountUser& account);

// The message as a score-table row; `number` is the board's newest + 1.
Submission ChatSubmission(const ChatWriter& writer, int number, std::string stamp, std::string_view text);

// The slot (1..10, top to bottom) of reply row `row` (1 the newest).
inline int ChatSlot(int row, bool newestAtBottom) { return newestAtBottom ? 11 - row : row; }

// "QovChatQov.ini": the newest message the player has seen and the window's
// two options.
struct ChatFile {
  int lastSeen = 0;
  bool atBottom = false;
  bool openOnNew = false;
};

// Creates the file as "1", "0", "0" when it is missing, then reads it. A
// file that cannot be read gives the defaults above (last seen 0).
ChatFile LoadChatFile(const std::filesystem::path& folder);
bool SaveChatFile(const std::filesystem::path& folder, const ChatFile& file);

// "QovNewsQov.ini": the number of the news last opened; 0 when missing.
int LoadNewsFile(const std::filesystem::path& folder);
bool SaveNewsFile(const std::filesystem::path& folder, int number);

// The number after the first marker of the page (UTF-8): exactly five
// decimal digits; 0 when the marker is missing or not followed by them.
int NewsNumberInPage(std::string_view page);

// When the menu's ten-second tick runs the two checks: the news every third
// tick while nothing is flagged and the menu is up, the chat every ninety
// ticks wherever the player is, until its flag is set.
struct NewsChatSchedule {
  int newsCounter = 0;
  int chatCounter = 0;
  struct Due {
    bool news = false;
    bool chat = false;
  };
  Due Tick(bool newsFlag, bool chatFlag, bool menuShown);
};

}  // namespace quarlo
