// The table chat's four lines and the reveal code typed on its button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "table/game_table.h"
#include "table/table_chat.h"
#include "tests/wait_until.h"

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

// A player who has just written a line has the table's keys again at once:
// F7 presses the first action button, with the clock running.
TEST(TableChat, SendingALineGivesTheKeysBackToTheTable) {
  GameTable table;
  table.resize(760, 500);
  table.GamePacing().factor = 0;
  auto* chat = new TableChat(&table);
  QStringList sent;
  QObject::connect(chat, &TableChat::SendRequested, [&](const QString& t) { sent << t; });
  table.show();
  table.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
  table.StartGame(GameSetup{});
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 3000));

  chat->Field()->setFocus();
  QTest::keyClicks(chat->Field(), "hello");
  QTest::keyClick(chat->Field(), Qt::Key_Return);
  EXPECT_EQ(sent, QStringList{"hello"});
  EXPECT_EQ(QApplication::focusWidget(), table.View());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);  // "To Begin"
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 3000));
  EXPECT_TRUE(table.CurrentGame()->State().dealBegun);

  // The send button gives them back too; an empty field sends nothing and
  // leaves the focus where it is (the reveal code is typed on the button).
  chat->Field()->setText("again");
  QTest::mouseClick(chat->SendButton(), Qt::LeftButton);
  EXPECT_EQ(sent, (QStringList{"hello", "again"}));
  EXPECT_EQ(QApplication::focusWidget(), table.View());
  chat->SendButton()->setFocus();
  QTest::mouseClick(chat->SendButton(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), chat->SendButton());
}

}  // namespace
}  // namespace quarlo
