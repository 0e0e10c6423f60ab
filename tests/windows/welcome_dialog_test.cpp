/*
 * Drives WelcomeDialog through its widgets as a user would and checks what it shows, reports and
 * returns. The first two tests cover a known member and a new player. The member's name is fixed
 * and the stored password must be typed. The new player picks a name and types the password twice.
 * The last two tests check that a window dress paints the whole dialog and that the welcome
 * animation runs in each look.
 */
#include "windows/welcome/welcome_dialog.h"

#include <gtest/gtest.h>

#include <QMovie>
#include <QSignalSpy>
#include <QTest>

#include "records/club_file.h"

namespace quarlo {
namespace {

TEST(WelcomeDialog, MemberMustTypeTheStoredPassword) {
  Settings settings;
  WelcomeInput in;
  in.seat = 3;
  // The formatted member line carries the name and the stored password "key" that the dialog
  // checks against.
  in.memberLine = FormatMemberLine(ClubMember{"Anna", 0.5, 3, 10, "key"});
  WelcomeDialog dialog(in, settings);
  dialog.show();

  EXPECT_FALSE(dialog.NameEdit()->isEnabled());
  EXPECT_FALSE(dialog.ConfirmEdit()->isEnabled());
  EXPECT_EQ(dialog.NameEdit()->text().trimmed(), QStringLiteral("Anna"));
  EXPECT_FALSE(dialog.MessageLabel()->isVisibleTo(&dialog));

  // A wrong password keeps the dialog open, shows the message and leaves Result empty; Return acts
  // like the OK button here.
  QTest::keyClicks(dialog.PasswordEdit(), "kez");
  QTest::keyClick(dialog.PasswordEdit(), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.MessageLabel()->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.MessageLabel()->text(), QStringLiteral("The incorrect password!"));
  EXPECT_FALSE(dialog.Result().has_value());

  // Success must emit Confirmed exactly once and accept the dialog.
  QSignalSpy confirmed(&dialog, &WelcomeDialog::Confirmed);
  dialog.PasswordEdit()->setText(QStringLiteral("key"));
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  EXPECT_EQ(confirmed.count(), 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(dialog.Result().has_value());
  EXPECT_EQ(dialog.Result()->seat, 3);
  // The returned password is padded with spaces to five characters, the password field's maximum
  // length.
  EXPECT_EQ(dialog.Result()->password, "key  ");
}

TEST(WelcomeDialog, NewPlayerKeepsTypedNameEvenWhenPasswordsDiffer) {
  Settings settings;
  settings.playerName = "Mr.X";
  WelcomeDialog dialog(WelcomeInput{}, settings);
  dialog.show();
  EXPECT_TRUE(dialog.NameEdit()->isEnabled());
  EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Mr.X"));
  EXPECT_EQ(dialog.PasswordEdit()->maxLength(), 5);

  // A non-Latin name checks that the name is stored in a single-byte encoding rather than as
  // UTF-8.
  dialog.NameEdit()->setText(QString::fromUtf8("Иван"));
  dialog.PasswordEdit()->setText(QStringLiteral("ab"));
  dialog.ConfirmEdit()->setText(QStringLiteral("ba"));
  // Mismatched passwords keep the dialog open, yet the typed name has already been written back
  // into settings.
  QTest::keyClick(dialog.ConfirmEdit(), Qt::Key_Enter);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.MessageLabel()->text(), QStringLiteral("The passwords do not coincide!"));
  EXPECT_EQ(settings.playerName, "\xC8\xE2\xE0\xED");  // cp1251 bytes of the typed name

  // An empty name is refused with its own message.
  dialog.NameEdit()->clear();
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.MessageLabel()->text(), QStringLiteral("Incorrect name!"));

  // Escape rejects the dialog and leaves no result.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.Result().has_value());
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

TEST(WelcomeDialog, PurpleDesignDressesTheWholeWindow) {
  Settings settings;
  WelcomeInput in;
  in.seat = 6;
  const QColor lilac(0x3A, 0x12, 0x5E);
  QImage picture(44, 29, QImage::Format_RGB32);
  // A one-colour picture makes every sampled pixel equal that colour however the dress stretches
  // or tiles it.
  picture.fill(lilac);
  WindowDress dress;
  dress.look = AuxLook::Purple;
  dress.background = picture;
  WelcomeDialog purple(in, settings, nullptr, dress);
  // The grey dialog without a dress serves as the control.
  WelcomeDialog grey(in, settings);
  // The header and the bare window below it show the design's picture.
  for (QPoint at : {QPoint(5, 5), QPoint(220, 20), QPoint(430, 100)}) {
    EXPECT_EQ(purple.grab().toImage().pixelColor(at), lilac);
    EXPECT_NE(grey.grab().toImage().pixelColor(at), lilac);
  }
}

TEST(WelcomeDialog, WelcomeAnimationRunsInEveryDesign) {
  Settings settings;
  settings.gifAnimationOn = true;
  WindowDress purple;
  purple.look = AuxLook::Purple;
  purple.background = QImage(44, 29, QImage::Format_RGB32);
  const QColor lilac(0x3A, 0x12, 0x5E);
  purple.background.fill(lilac);
  // Both the default dress and the purple one must run the animation.
  for (const WindowDress& dress : {WindowDress{}, purple}) {
    WelcomeDialog dialog(WelcomeInput{}, settings, nullptr, dress);
    const QLabel* animation = nullptr;
    // The animation label is found by its fixed geometry.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      if (label->geometry() == QRect(245, 115, 180, 100)) animation = label;
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->movie(), nullptr);
    EXPECT_GT(animation->movie()->frameCount(), 1);
    EXPECT_EQ(animation->movie()->state(), QMovie::Running);
    // It shows, and the window's ground shows around it.
    const QImage shot = dialog.grab(QRect(245, 115, 180, 100)).toImage();
    // A pixel just outside the label's top-left corner gives the window's ground.
    const QColor ground = dialog.grab(QRect(240, 110, 1, 1)).toImage().pixelColor(0, 0);
    // The label's middle must differ from the ground, so a frame is painted there, while its
    // corner must match it.
    EXPECT_NE(shot.pixelColor(90, 80), ground);
    EXPECT_EQ(shot.pixelColor(1, 1), ground);
  }
}

}  // namespace
}  // namespace quarlo
