// The checks of the account fields, as the account window's lamps show them
// and as quarlo-online applies them before it sends anything.
//
// Allowed: Latin letters, digits, "!(),-.@_" and the Windows-1251 Cyrillic
// letters. Cyrillic only passes in a city; an e-mail needs an "@" that is
// neither its first nor its last character.
#pragma once

#include <string>
#include <string_view>

namespace quarlo {

enum class FieldCheck { Invalid, ValidCyrillic, Valid };
enum class AccountField { Nick, City, Password, EMail };

// One byte of the allowed set (Windows-1251).
bool IsAccountCharacter(unsigned char c);

// Texts are Windows-1251 bytes.
FieldCheck CheckAccountField(AccountField field, std::string_view text);
// Valid for sending: Valid, or ValidCyrillic for a city.
bool AccountFieldAccepted(AccountField field, std::string_view text);

// A nick as nicks compare: the Latin and Cyrillic letters of its
// Windows-1251 bytes folded to lower case, so "Alice" and "ALICE" are one
// nick, and so are the Cyrillic upper- and lower-case spellings of a name.
std::string NickKey(std::string_view nick);
bool SameNick(std::string_view a, std::string_view b);
// Latin and Cyrillic letters in one nick: such a nick can pass for another
// (a Cyrillic "а" looks like the Latin "a"), so no account takes one.
bool MixesScripts(std::string_view nick);

}  // namespace quarlo
