// The menu's caption picture and link icons through the real main window:
// the caption's style moves on with each click, the page icons open their
// addresses, and the package lands where the player saves it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "app/main_window.h"
#include "online/deployment.h"
#include "tests/app/program_dir.h"
#include "tests/table/canned_http_server.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

TEST(MenuLinks, CaptionStylesAndLinkIconsFromTheDeployment) {
  const fs::path dir = test::MakeProgramDir("quarlo-links-");
  test::CannedServer server(test::Http(200, "PK-package"));
  Deployment d = DeploymentForServer("http://127.0.0.1:9");  // nothing listens there
  d.gamesPage = "https://games.example/quarlo";
  d.help = "https://help1.example/ https://help2.example/";
  d.supportPage = "";
  d.downloadPage = (server.Host() + "/apk/Quarlo2.apk").toStdString();
  {
    QFile file(QString::fromStdString((dir / std::string(kDeploymentFileName)).string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteDeployment(d)));
  }
  {
    MainWindow window(dir);
    window.show();
    ASSERT_TRUE(window.StartUp());
    window.LeaveIntro();
    std::vector<QString> opened;
    window.openPage = [&](const QUrl& page) {
      opened.push_back(page.toString());
      return true;
    };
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
    // Help picks one of its two mirrors each time; both come up.
    for (int i = 0; i < 40; ++i) emit window.Menu()->IconClicked("Help48", "Help");
    ASSERT_EQ(opened.size(), 41u);
    EXPECT_EQ(opened[0], "https://games.example/quarlo");
    EXPECT_NE(std::find(opened.begin(), opened.end(), "https://help1.example/"), opened.end());
    EXPECT_NE(std::find(opened.begin(), opened.end(), "https://help2.example/"), opened.end());
    // No support page known: nothing opens (a notice says so instead).
    QTimer::singleShot(200, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isModal() && w->isVisible()) w->close();
    });
    emit window.Menu()->IconClicked("AdvGiftG", "Support us!");
    EXPECT_EQ(opened.size(), 41u);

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
