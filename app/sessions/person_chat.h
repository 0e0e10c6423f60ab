// The table chat of a game against another person (LAN, tournament).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "table/game_table.h"
#include "table/table_chat.h"

namespace quarlo {

// A new chat on the table, its lines in `lineColor`. A line the player writes
// goes out by `send` (Windows-1251) and shows in the chat when `send` says it
// went; the chat's eye shows or hides the opponent's hand. The connections
// live as long as `context`.
TableChat* OpenPersonChat(GameTable* table, std::uint32_t lineColor, QObject* context,
                          std::function<bool(const std::string&)> send);

}  // namespace quarlo
