// The table chat's four lines and the reveal code typed on its button.
#include <gtest/gtest.h>

#include <QTest>

#include "table/table_chat.h"

namespace quarlo {
namespace {

TEST(TableChat, FourLinesThenTheyMoveUp) {
  ChatLines lines;
  for (const char* l : {"a", "b", "c", "d"}) lines.Add(l);
  EXPECT_EQ(lines.Lines(), (QStringList{"a", "b", "c", "d"}));
  lines.Add("e");
  EXPECT_EQ(lines.Lines(), (QStringList{"b", "c", "d", "e"}));
  lines.Clear();
  lines.Add("f");
  EXPECT_EQ(lines.Lines(), QStringList{"f"});
}

TEST(TableChat, TheRevealCodeOnTheSendButtonTogglesAndFocusStartsItAfresh) {
  TableChat chat;
  int toggles = 0;
  QObject::connect(&chat, &TableChat::RevealToggled, [&] { ++toggles; });
  chat.show();
  chat.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chat));
  chat.SendButton()->setFocus();
  QTest::keyClicks(chat.SendButton(), "9618476184");
  EXPECT_EQ(toggles, 1);  // the second run is cut short
  QTest::keyClicks(chat.SendButton(), "7");
  EXPECT_EQ(toggles, 2);

  QTest::keyClicks(chat.SendButton(), "618");
  chat.Field()->setFocus();  // leaving the button forgets what was typed
  chat.SendButton()->setFocus();
  QTest::keyClicks(chat.SendButton(), "47");
  EXPECT_EQ(toggles, 2);

  // Sending empties the field; an empty field sends nothing.
  QStringList sent;
  QObject::connect(&chat, &TableChat::SendRequested, [&](const QString& t) { sent << t; });
  QTest::keyClicks(chat.Field(), "t100 hello there and more");
  EXPECT_EQ(chat.Field()->text(), "t100 hello ther");  // fifteen characters
  QTest::keyClick(chat.Field(), Qt::Key_Return);
  QTest::keyClick(chat.Field(), Qt::Key_Return);
  EXPECT_EQ(sent, QStringList{"t100 hello ther"});
  EXPECT_TRUE(chat.Field()->text().isEmpty());
}

}  // namespace
}  // namespace quarlo
