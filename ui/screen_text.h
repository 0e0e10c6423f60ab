// Text where it meets the screen. The word tables hold UTF-8; files and the
// wire hold Windows-1251 bytes; a QString is made only here, on the way to a
// label or a painter.
#pragma once

#include <QString>
#include <string_view>

#include "records/cp1251.h"
#include "resources/languages.h"
#include "resources/words.h"

namespace quarlo {

inline QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Windows-1251 bytes from files and the wire, for the screen.
inline QString Cp1251Text(std::string_view bytes) { return Utf8(Cp1251ToUtf8(bytes)); }

// A word of the tables in `language`, the settings' language index: one out
// of range (a settings file may hold up to 20) reads as English.
inline QString W(WordId id, int language) { return Utf8(Word(id, ValidLanguage(language))); }

}  // namespace quarlo
