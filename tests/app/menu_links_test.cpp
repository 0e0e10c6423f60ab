// The menu's caption picture and link icons through the real main window:
// the caption's style moves on with each click, the page icons open their
// addresses, the package lands where the player saves it, and Help opens the
// handbook on the web while its server answers and the one beside the
// program when none does.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include <fstream>
#include <set>

#include "app/main_window.h"
#include "online/deployment.h"
#include "tests/app/program_dir.h"
#include "tests/windows/canned_http_server.h"
#include "tests/wait_until.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

void WriteDeploymentFile(const fs::path& dir, const Deployment& d) {
  QFile file(QString::fromStdString((dir / std::string(kDeploymentFileName)).string()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(WriteDeployment(d)));
}

// The window on its menu, with the pages it opens caught in `opened`.
bool OpenMenu(MainWindow& window, std::vector<QString>& opened) {
  window.show();
  if (!window.StartUp()) return false;
  window.LeaveIntro();
  window.openPage = [&opened](const QUrl& page) {
    opened.push_back(page.toString());
    return true;
  };
  return true;
}

TEST(MenuLinks, HelpMirrorsAndTheHandbookFolder) {
  Deployment d;
  d.help = "https://help1.example/ https://help2.example/manual.html";
  // Each click picks one of the two mirrors; a folder gets the contents in
  // the language asked for, a page stays as it is.
  std::set<QString> seen;
  for (int i = 0; i < 40; ++i)
    seen.insert(MenuLinks::PageFor("Help48", d, *QRandomGenerator::global(), "ru").toString());
  EXPECT_EQ(seen, (std::set<QString>{"https://help1.example/ru/index.html", "https://help2.example/manual.html"}));
  d.help = " ";
  EXPECT_TRUE(MenuLinks::PageFor("Help48", d, *QRandomGenerator::global()).isEmpty());

  EXPECT_TRUE(MenuLinks::IsWebPage(QUrl("http://h:1/pages/mobile.html")));
  EXPECT_TRUE(MenuLinks::IsWebPage(QUrl("http://h:1/pages/")));
  EXPECT_FALSE(MenuLinks::IsWebPage(QUrl("http://h:1/apk/Quarlo2.apk")));
}

// Help with a server that answers, one that does not, and none named: the
// web handbook in the first case, the laid-out one in the others. The
// phone's page opens in the browser.
TEST(MenuLinks, HelpFallsBackToTheHandbookBesideTheProgram) {
  const fs::path dir = test::MakeProgramDir("quarlo-help-");
  fs::create_directories(dir / "Help" / "en");
  std::ofstream(dir / "Help" / "en" / "index.html") << "<html></html>";
  const QString local = QUrl::fromLocalFile(QString::fromStdString((dir / "Help" / "en" / "index.html").string())).toString();
  test::CannedServer server(test::Http(200, "<html></html>"));
  struct Case {
    std::string help;
    QString opened;
  };
  const std::vector<Case> cases = {
      {(server.Host() + "/pages/help/").toStdString(), server.Host() + "/pages/help/en/index.html"},
      {"http://127.0.0.1:9/pages/help/", local},  // nothing listens there
      {"", local},
  };
  for (const Case& c : cases) {
    Deployment d = DeploymentForServer(server.Host().toStdString());
    d.help = c.help;
    WriteDeploymentFile(dir, d);
    MainWindow window(dir);
    std::vector<QString> opened;
    ASSERT_TRUE(OpenMenu(window, opened));
    emit window.Menu()->IconClicked("Help48", "Help");
    ASSERT_TRUE(WaitUntil([&] { return !opened.empty(); }, 5000)) << c.help;
    QTest::qWait(50);
    EXPECT_EQ(opened, std::vector<QString>{c.opened}) << c.help;
    // The phone's address is a page: it opens, nothing is saved.
    window.saveFileName = [](const QString&, const QString&) {
      ADD_FAILURE() << "a page is not saved";
      return QString();
    };
    emit window.Menu()->IconClicked("Android", "Download");
    EXPECT_EQ(opened.back(), server.Host() + "/pages/mobile.html");
  }
  EXPECT_TRUE(server.Request().contains("HEAD /pages/help/en/index.html ")) << server.Request().toStdString();
  fs::remove_all(dir);
}

TEST(MenuLinks, CaptionStylesAndLinkIconsFromTheDeployment) {
  const fs::path dir = test::MakeProgramDir("quarlo-links-");
  test::CannedServer server(test::Http(200, "PK-package"));
  Deployment d = DeploymentForServer("http://127.0.0.1:9");  // nothing listens there
  d.gamesPage = "https://games.example/quarlo";
  d.supportPage = "";
  d.downloadPage = (server.Host() + "/apk/Quarlo2.apk").toStdString();
  WriteDeploymentFile(dir, d);
  {
    MainWindow window(dir);
    std::vector<QString> opened;
    ASSERT_TRUE(OpenMenu(window, opened));
    QString proposed;
    const QString saved = QString::fromStdString((dir / "mine.apk").string());
    window.saveFileName = [&](const QString& path, const QString& filter) {
      proposed = path + " | " + filter;
      return saved;
    };

    // Seven styles, the seventh wrapping to the first.
    const int first = window.CurrentSettings().captionStyle;
    for (int i = 1; i <= 7; ++i) {
      QTest::mouseClick(window.Menu(), Qt::LeftButton, {}, window.Menu()->CaptionRect().center());
      EXPECT_EQ(window.CurrentSettings().captionStyle, (first - 1 + i) % 7 + 1);
    }

    emit window.Menu()->IconClicked("AdvGiftR", "More games!");
    ASSERT_EQ(opened, std::vector<QString>{"https://games.example/quarlo"});
    // No support page known: nothing opens (a notice says so instead).
    QTimer::singleShot(200, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isModal() && w->isVisible()) w->close();
    });
    emit window.Menu()->IconClicked("AdvGiftG", "Support us!");
    EXPECT_EQ(opened.size(), 1u);

    emit window.Menu()->IconClicked("Android", "Download");
    EXPECT_EQ(proposed, QString::fromStdString((dir / "Quarlo2.apk").string()) + " | *.apk (*.apk)");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Links()->Busy(); }, 5000));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "PK-package");
    EXPECT_TRUE(server.Request().startsWith("GET /apk/Quarlo2.apk "));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quarlo
