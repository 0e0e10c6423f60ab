/*
 * Checks the text of account fields byte by byte against one set of allowed characters and a
 * length limit per field. Also folds nicknames to a key without case so that they can be compared.
 * Cyrillic bytes pass the character checks but are accepted only in the city field.
 */
#include "online/account_checks.h"

#include <cstring>

namespace quarlo {

namespace {

bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }  // А..я, Ё, ё

bool IsAllowed(unsigned char c) {
  // The c != 0 test is needed because strchr also finds the terminating null, which would
  // otherwise let a zero byte through.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         (c != 0 && std::strchr("!(),-.@_", c) != nullptr) || IsCyrillic(c);
}

std::size_t MaxLength(AccountField field) {
  switch (field) {
    case AccountField::Nick: return 12;
    case AccountField::City: return 15;
    case AccountField::Password: return 12;
    case AccountField::EMail: return 30;
  }
  return 0;
}

}  // namespace

bool IsAccountCharacter(unsigned char c) { return IsAllowed(c); }

FieldCheck CheckAccountField(AccountField field, std::string_view text) {
  // Every field needs at least two characters and at most its MaxLength; a password needs four to
  // twelve.
  if (text.size() > MaxLength(field) || text.size() <= 1) return FieldCheck::Invalid;
  if (field == AccountField::Password && text.size() < 4) return FieldCheck::Invalid;
  bool cyrillic = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsAllowed(c)) return FieldCheck::Invalid;
    cyrillic = cyrillic || IsCyrillic(c);
  }
  if (field == AccountField::EMail) {
    const auto at = text.find('@');
    // 1-based position 2 .. length - 1
    if (at == std::string_view::npos || at == 0 || at + 1 >= text.size()) return FieldCheck::Invalid;
  }
  return cyrillic ? FieldCheck::ValidCyrillic : FieldCheck::Valid;
}

bool AccountFieldAccepted(AccountField field, std::string_view text) {
  const FieldCheck check = CheckAccountField(field, text);
  // ValidCyrillic is accepted only for the city; a nick, password or e-mail with Cyrillic is
  // refused.
  return check == FieldCheck::Valid || (check == FieldCheck::ValidCyrillic && field == AccountField::City);
}

std::string NickKey(std::string_view nick) {
  std::string key(nick);
  // Only ASCII capitals, the marked capital range and the single byte 0xA8 are folded, so nicks
  // that differ only in case give the same key; every other byte stays as it is.
  for (char& ch : key) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') ch = static_cast<char>(c + ('a' - 'A'));
    else if (c >= 0xC0 && c <= 0xDF) ch = static_cast<char>(c + 0x20);  // А..Я
    else if (c == 0xA8) ch = static_cast<char>(0xB8);                  // Ё
  }
  return key;
}

bool SameNick(std::string_view a, std::string_view b) { return NickKey(a) == NickKey(b); }

bool MixesScripts(std::string_view nick) {
  bool latin = false, cyrillic = false;
  for (const char ch : nick) {
    const auto c = static_cast<unsigned char>(ch);
    latin = latin || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    cyrillic = cyrillic || IsCyrillic(c);
  }
  // Digits and punctuation count as neither script, so "ab12" does not mix.
  return latin && cyrillic;
}

}  // namespace quarlo
