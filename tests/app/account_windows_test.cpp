// The account windows against a real quarlo-server on loopback: creating,
// signing in and out, remembering and the start-up sign-in as the menu shows
// it, the card with its photo, and "No Connect" once the server is gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "app/main_window.h"
#include "online/deployment.h"
#include "online/online_session.h"
#include "online/remembered_account.h"
#include "records/club_file.h"
#include "records/record_io.h"
#include "windows/account/account_window.h"
#include "ui/dialog_look.h"
#include "ui/screen_text.h"
#include "windows/account/card_editor.h"
#include "windows/account/passport_window.h"
#include "tests/server/server_fixture.h"
#include "tests/wait_until.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;
constexpr int kLimitMs = 7000;  // the transport's connect limit and a margin

// A program folder inside a scratch folder of its own, so the remembered
// account one level up belongs to this test alone.
class AccountWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    shared = fs::temp_directory_path() / ("quarlo-acc-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(shared);
    dir = shared / "Quarlo";
    fs::create_directories(dir);
    const ClubLines empty = EmptyClubLines();
    for (bool net : {false, true}) ASSERT_TRUE(WriteNewFile(ClubFilePath(dir, net), JoinLines({empty.begin(), empty.end()})));
    std::ofstream(dir / kDeploymentFileName)
        << WriteDeployment(DeploymentForServer("http://127.0.0.1:" + std::to_string(server.port())));
  }
  void TearDown() override { fs::remove_all(shared); }

  std::unique_ptr<OnlineSession> Session() {
    auto session = std::make_unique<OnlineSession>(dir, settings);
    QSignalSpy resolved(session.get(), &OnlineSession::servicesResolved);
    session->Start();
    EXPECT_TRUE(resolved.wait(kLimitMs));
    return session;
  }
  static void Idle(WebQueue* queue) { ASSERT_TRUE(WaitUntil([&] { return !queue->Busy(); }, kLimitMs)); }
  static void Type(QLineEdit* edit, const QString& text) {
    // As typed: through the field's key filter, one character at a time.
    edit->clear();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &press);
    }
  }
  static QString Word(WordId id) { return W(id, kEnglish); }

  server::testing::TestServer server;
  Settings settings;
  fs::path shared, dir;
};

TEST_F(AccountWindows, CreateRememberSignOutAndIn) {
  auto session = Session();
  AccountWindow window(*session, settings, {});
  window.show();
  Idle(window.Queue());
  Type(window.NickEdit(), "Anna");
  Type(window.PasswordEdit(), "secret1");
  Type(window.CityEdit(), QString::fromUtf8("Москва"));
  Type(window.EMailEdit(), "anna@mail.org");
  EXPECT_EQ(window.LampCheck(AccountField::City), FieldCheck::ValidCyrillic);
  EXPECT_EQ(window.LampCheck(AccountField::Nick), FieldCheck::Valid);
  // The key filter: no Cyrillic in a password.
  QKeyEvent cyrillic(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ж"));
  QApplication::sendEvent(window.PasswordEdit(), &cyrillic);
  EXPECT_EQ(window.PasswordEdit()->text(), "secret1");
  ASSERT_TRUE(window.CreateButton()->isEnabled());

  window.CreateButton()->click();
  Idle(window.Queue());
  EXPECT_EQ(window.LastMessage(), Word(WordId::AccountCreated));
  ASSERT_EQ(session->State(), AccountState::SignedIn);
  EXPECT_EQ(session->User()->city, "\xCC\xEE\xF1\xEA\xE2\xE0");  // as the service keeps it, in Windows-1251
  EXPECT_EQ(window.MembersLabel()->text(), Word(WordId::ClubMembers) + "1");
  EXPECT_FALSE(window.CreateButton()->isEnabled());
  EXPECT_EQ(window.LoginButton()->text(), Word(WordId::SignOut));
  EXPECT_TRUE(window.ResultsText()->text().contains(Word(WordId::PlayedGames) + ": 0"));
  EXPECT_FALSE(window.PlayRated()->isEnabled());  // opened from the menu: the account only

  // Remembered one level above the program.
  ASSERT_TRUE(window.SaveButton()->isEnabled());
  window.SaveButton()->click();
  Idle(window.Queue());
  EXPECT_TRUE(fs::exists(shared / kRememberedAccountFileName));
  EXPECT_FALSE(window.SaveButton()->isEnabled());
  EXPECT_TRUE(window.DeleteButton()->isEnabled());

  // Out, then a wrong password, then in again.
  window.LoginButton()->click();
  Idle(window.Queue());
  EXPECT_EQ(session->State(), AccountState::NoAccount);
  Type(window.PasswordEdit(), "wrong12");
  window.LoginButton()->click();
  Idle(window.Queue());
  EXPECT_EQ(window.LastMessage(), Word(WordId::LoginFailed));
  EXPECT_EQ(session->State(), AccountState::NoAccount);
  Type(window.PasswordEdit(), "secret1");
  window.LoginButton()->click();
  Idle(window.Queue());
  EXPECT_EQ(session->State(), AccountState::SignedIn);

  window.DeleteButton()->click();
  Idle(window.Queue());
  EXPECT_FALSE(fs::exists(shared / kRememberedAccountFileName));
  EXPECT_TRUE(window.SaveButton()->isEnabled());

  // A second account with the same nick is refused.
  auto other = Session();
  AccountWindow second(*other, settings, {});
  Idle(second.Queue());
  Type(second.NickEdit(), "anna");
  Type(second.PasswordEdit(), "other12");
  Type(second.CityEdit(), "Paris");
  Type(second.EMailEdit(), "x@y.org");
  second.CreateButton()->click();
  Idle(second.Queue());
  EXPECT_EQ(second.LastMessage(), Word(WordId::NickTaken));
  EXPECT_EQ(other->State(), AccountState::NoAccount);
}

TEST_F(AccountWindows, RememberedAccountSignsInAtStartUpAndShowsOnTheMenu) {
  // The remembered password holds "#", which goes as "-": the account was
  // made with the "-" the game will send.
  ASSERT_NE(server.CreateAccount("Vera", "pw-1234").find("ok"), std::string::npos);
  ASSERT_TRUE(SaveRememberedAccount(shared, {"Vera", "pw#1234"}));

  MainWindow window(dir);
  window.confirm = [](const QString&) { return true; };
  window.show();
  ASSERT_TRUE(window.StartUp());
  QSignalSpy changed(window.Online(), &OnlineSession::accountChanged);
  ASSERT_TRUE(changed.wait(kLimitMs));
  EXPECT_EQ(window.Online()->State(), AccountState::SignedIn);
  window.LeaveIntro();
  EXPECT_EQ(window.Menu()->AccountLampState(), 2);
  EXPECT_TRUE(window.Menu()->IconHint("Account48").contains("Vera"));
  // The fifth club button is the account's, as the service keeps it.
  ASSERT_TRUE(WaitUntil([&] { return window.Menu()->MemberButton(5)->text().startsWith("Vera"); }, kLimitMs));

  // The account window opens on the signed-in account.
  AccountWindow accounts(*window.Online(), window.CurrentSettings(), {});
  Idle(accounts.Queue());
  EXPECT_EQ(accounts.NickEdit()->text(), "Vera");
  EXPECT_EQ(accounts.LoginButton()->text(), Word(WordId::SignOut));
  EXPECT_EQ(accounts.RegistrationLabel()->text(), "01.02.2024");
  // Signing out turns the lamp red again and gives the member's row back.
  accounts.LoginButton()->click();
  Idle(accounts.Queue());
  EXPECT_EQ(window.Menu()->AccountLampState(), 1);
  EXPECT_FALSE(window.Menu()->MemberButton(5)->text().startsWith("Vera"));
  window.close();
}

TEST_F(AccountWindows, CardAndPhotoAreStored) {
  ASSERT_NE(server.CreateAccount("Clara", "secret9").find("ok"), std::string::npos);
  auto session = Session();
  {
    AccountWindow window(*session, settings, {});
    Idle(window.Queue());
    Type(window.NickEdit(), "Clara");
    Type(window.PasswordEdit(), "secret9");
    window.LoginButton()->click();
    Idle(window.Queue());
    ASSERT_EQ(session->State(), AccountState::SignedIn);
  }
  CardEditor editor(*session, settings);
  Idle(editor.Queue());
  EXPECT_FALSE(editor.ShowsStoredPhoto());  // none yet: the placeholder
  editor.Field(0)->setText("Clara");
  editor.Field(2)->setText("Cards $ and ~ tildes");
  editor.UpdateButton()->click();
  Idle(editor.Queue());
  ASSERT_TRUE(session->Card().has_value());
  EXPECT_EQ(session->Card()->about, "Cards   and   tildes");  // the reply grammar's marks as spaces
  EXPECT_EQ(editor.Field(2)->text(), "Cards   and   tildes");
  EXPECT_FALSE(editor.UpdateButton()->isEnabled());

  // Not a JPEG: refused before anything is sent.
  const fs::path text = shared / "note.jpg";
  std::ofstream(text) << "not a picture";
  editor.choosePhoto = [&] { return QString::fromStdString(text.string()); };
  editor.PhotoButton()->click();
  EXPECT_EQ(editor.LastMessage(), Word(WordId::PhotoFormat));

  const fs::path photo = shared / "me.jpg";
  std::ofstream(photo, std::ios::binary) << server::testing::MakeJpeg(200, 250);
  editor.choosePhoto = [&] { return QString::fromStdString(photo.string()); };
  editor.PhotoButton()->click();
  Idle(editor.Queue());
  EXPECT_TRUE(editor.ShowsStoredPhoto());
  EXPECT_FALSE(editor.PhotoButton()->isEnabled());
  EXPECT_TRUE(server.Get("/avatars/Clara.jpg"));
}

TEST_F(AccountWindows, EveryWindowSaysNoConnectWhenTheServerIsGone) {
  ASSERT_NE(server.CreateAccount("Dora", "secret9").find("ok"), std::string::npos);
  auto session = Session();
  AccountUser dora;
  dora.nick = "Dora";
  dora.pw = "secret9";
  session->SignIn(dora);
  server.Stop();

  AccountWindow window(*session, settings, {});
  Idle(window.Queue());
  const QString none = Word(WordId::NoConnect);
  EXPECT_EQ(window.MembersLabel()->text(), Word(WordId::ClubMembers) + none);
  EXPECT_TRUE(window.ResultsText()->text().contains(none));
  EXPECT_EQ(window.TopTable()->item(0, 1)->text(), none);
  EXPECT_EQ(window.OwnCard()->text(), none);
  ASSERT_GE(window.PresidentCard()->count(), 1);
  EXPECT_EQ(window.PresidentCard()->item(0)->text(), none);
  // Signing in again fails as a refusal does.
  window.LoginButton()->click();  // out
  Idle(window.Queue());
  window.LoginButton()->click();
  Idle(window.Queue());
  EXPECT_EQ(window.LastMessage(), Word(WordId::LoginFailed));

  session->SignIn(dora);
  CardEditor editor(*session, settings);
  Idle(editor.Queue());
  editor.UpdateButton()->click();
  Idle(editor.Queue());
  EXPECT_EQ(editor.Status()->text(), none);
}

TEST(PassportWindow, KeepsThePlayerUntilNickAndCityPass) {
  Settings settings;
  ApplyTopTenDefaults(settings);
  struct Case {
    const char* nick;
    const char* city;
    bool closes;
  } cases[] = {
      {"P", "Rome", false},               // one character
      {"Pavel", "R", false},              // one-character city
      {"\xCF\xE0\xE2\xE5\xEB", "Rome", false},  // a Cyrillic nick
      {"Pavel_1979", "\xD0\xE8\xEC", true},     // a Cyrillic city passes
  };
  for (const Case& c : cases) {
    PassportWindow window(settings);
    window.show();
    window.NickEdit()->setText(Cp1251Text(c.nick));
    window.CityEdit()->setText(Cp1251Text(c.city));
    window.Country()->SetCode("2-010");
    window.OkButton()->click();
    EXPECT_EQ(window.isVisible(), !c.closes) << c.nick << " " << c.city;
    if (c.closes) {
      EXPECT_EQ(settings.topTenNick, c.nick);
      EXPECT_EQ(settings.topTenCity, c.city);
      EXPECT_EQ(settings.topTenCountry, "2-010");
    } else {
      EXPECT_EQ(settings.topTenNick, kDefaultTopTenNick);
    }
  }
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  // No display needed, also when CTest lists the tests.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
