/*
 * Puts a chat widget on the table and connects its two signals. A line the player writes is sent
 * in Windows-1251 and shown only when sending worked; the eye toggles the opponent's hand.
 */
#include "app/sessions/person_chat.h"

#include "ui/dialog_look.h"

namespace quarlo {

TableChat* OpenPersonChat(GameTable* table, std::uint32_t lineColor, QObject* context,
                          std::function<bool(const std::string&)> send) {
  auto* chat = new TableChat(table);
  chat->SetLineColor(lineColor);
  QObject::connect(chat, &TableChat::SendRequested, context, [chat, send = std::move(send)](const QString& text) {
    if (send(ToCp1251(text))) chat->AddLine(text);
  });
  QObject::connect(chat, &TableChat::RevealToggled, context,
                   [table] { table->View()->SetRevealOpponent(!table->View()->RevealOpponent()); });
  return chat;
}

}  // namespace quarlo
