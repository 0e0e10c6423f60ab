// Every text the windows show fits its control at a legible size and draws
// with real glyphs, in the ten languages: the menu and the table at the five
// window sizes, and every dialog (drawn at its one design size) in the grey
// and the ribbon design, each tab of a tabbed window.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/radio_chat.h"
#include "app/sessions/tour_game.h"
#include "windows/tournament/tour_top_ten.h"
#include "windows/tournament/tour_window.h"
#include "extras/radio/radio_player.h"
#include "online/chat_news_client.h"
#include "online/deployment.h"
#include "online/online_session.h"
#include "windows/ranking/local_top_ten.h"
#include "windows/ranking/ranking_access.h"
#include "windows/ranking/statistics_window.h"
#include "windows/ranking/top_ten_reader.h"
#include "windows/ranking/top_ten_writer.h"
#include "records/club_file.h"
#include "ui/design_font.h"
#include "windows/menu/about_window.h"
#include "windows/account/account_window.h"
#include "windows/account/card_editor.h"
#include "windows/chat_radio/chat_window.h"
#include "ui/dialog_look.h"
#include "windows/scores/end_of_cycle_window.h"
#include "windows/scores/general_score_window.h"
#include "windows/scores/history_window.h"
#include "windows/lan/lan_wait_window.h"
#include "ui/notice_window.h"
#include "windows/options/options_dialog.h"
#include "windows/account/passport_window.h"
#include "windows/chat_radio/radio_window.h"
#include "windows/options/speed_window.h"
#include "table/trump_dialog.h"
#include "windows/welcome/welcome_dialog.h"
#include "ui/window_dress.h"
#include "table/game_table.h"
#include "ui/layout.h"
#include "table/menu_screen.h"
#include "ui/themed_button.h"
#include "tests/app/program_dir.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// No glyph of the text is the font's "missing" box, fallback fonts included.
bool DrawnWithGlyphs(const QFont& font, QString text) {
  // Line breaks become spaces, so every character is shaped as ordinary text in the single line
  // laid out below rather than acting as a break.
  text.replace(QChar('\n'), QChar(' ')).replace(QChar('\r'), QChar(' '));
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  // Each run carries the glyphs of the one font that drew it, fallback fonts included; in OpenType
  // glyph index 0 is the font's missing-glyph box, so one such index fails the whole text.
  for (const QGlyphRun& run : layout.glyphRuns())
    for (const quint32 glyph : run.glyphIndexes())
      if (glyph == 0) return false;
  return true;
}

// Checks the texts of one window; `where` names it in a failure.
class TextCheck {
 public:
  // The label is put in front of every failure message, so a failing check names the window,
  // language and size or design it came from.
  explicit TextCheck(QString where) : where_(std::move(where)) {}

  // Every tab of every tab widget is looked at in turn.
  void Window(QWidget* window) {
    // Kept for the whole check: Visible asks visibility relative to it, and Inside stops climbing
    // the parents when it reaches it.
    window_ = window;
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    // Without tab widgets the window is checked in one pass over what it shows.
    if (tabs.isEmpty()) return Visible();
    for (QTabWidget* t : tabs) {
      // The tab shown before is restored after its pages have been gone through, so the window is
      // left on the tab it showed.
      const int was = t->currentIndex();
      for (int i = 0; i < t->count(); ++i) {
        // Switching makes that page visible to the window, so its controls pass the isVisibleTo
        // test in Visible; with several tab widgets each is cycled while the others keep their
        // current tab.
        t->setCurrentIndex(i);
        Visible();
      }
      t->setCurrentIndex(was);
    }
  }

 private:
  void Visible() {
    for (QWidget* w : window_->findChildren<QWidget*>()) {
      // isVisibleTo tells whether the widget would show if the window were shown, so pages of
      // other tabs and hidden controls are skipped even while the window itself is hidden.
      if (!w->isVisibleTo(window_)) continue;
      if (auto* b = qobject_cast<ThemedButton*>(w)) {
        // Buttons with an empty caption are skipped; a caption is measured with the button's own
        // caption font and room, and the button's full height.
        if (!b->text().isEmpty()) Fits(w, b->text(), b->CaptionFont(), b->CaptionRoom(), b->height());
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) continue;
        const QRect room = l->contentsRect();
        // Wrapped or rich text cannot be measured as one line, so for these only the height the
        // label needs at its current width is compared with its height.
        if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) {
          Legible(w, l->text(), l->font());
          // heightForWidth is not positive when the label does not trade width for height, and
          // then the label's size hint height is taken instead.
          EXPECT_LE(l->heightForWidth(l->width()) > 0 ? l->heightForWidth(l->width()) : l->sizeHint().height(),
                    l->height())
              << Say(w, l->text());
          Inside(w, l->text());
        } else {
          // A plain one-line label gets its contents width less its margin on both sides and less
          // a non-negative indent; e.g. contents 120 wide, margin 4, indent -1 leave 120 - 8 - 0 =
          // 112 pixels.
          Fits(w, l->text(), l->font(), room.width() - 2 * l->margin() - std::max(0, l->indent()), room.height());
        }
      } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        Legible(w, c->text(), c->font());
        // The size hint covers the check indicator as well as the text, so the whole control must
        // fit its width.
        EXPECT_LE(c->sizeHint().width(), c->width()) << Say(w, c->text());
        Inside(w, c->text());
      } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        Legible(w, r->text(), r->font());
        EXPECT_LE(r->sizeHint().width(), r->width()) << Say(w, r->text());
        Inside(w, r->text());
      } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) continue;
        // A group box title gets the box width less 16 pixels.
        Fits(w, g->title(), g->font(), g->width() - 16, g->height());
      } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        // Each choice as the closed box shows it, beside its icon and arrow.
        const int arrow = 24 + (box->iconSize().width() + 4) * (box->count() > 0 && !box->itemIcon(0).isNull());
        for (int i = 0; i < box->count(); ++i)
          Fits(w, box->itemText(i), box->font(), box->width() - arrow, box->height());
      } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
          Legible(w, bar->tabText(i), bar->font());
          // Each tab must end within the bar, and its text must leave at least 8 pixels of the tab
          // rectangle free.
          EXPECT_LE(bar->tabRect(i).right(), bar->width()) << Say(w, bar->tabText(i));
          EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i)), bar->tabRect(i).width() - 8)
              << Say(w, bar->tabText(i));
        }
      } else if (auto* h = dynamic_cast<DressHeader*>(w)) {
        // A header without a title or without room for one has nothing to measure.
        if (h->Title().isEmpty() || h->TitleRoom().isEmpty()) continue;
        Fits(w, h->Title(), h->TitleFont(), h->TitleRoom().width(), h->TitleRoom().height());
      } else if (auto* s = dynamic_cast<HeaderStrip*>(w)) {
        // A strip's title may use the strip's whole width and height.
        Fits(w, s->Title(), s->TitleFont(), s->width(), s->height());
      }
    }
  }

  // The failure message: the window label, the control's class name and the text in quotes.
  std::string Say(QWidget* w, const QString& text) const {
    return (where_ + " " + QString::fromLatin1(w->metaObject()->className()) + " \"" + text + "\"").toStdString();
  }

  void Legible(QWidget* w, const QString& text, const QFont& font) {
    // Every text checked here must reach kLegiblePixels and draw with real glyphs.
    EXPECT_GE(PixelSizeOf(font), kLegiblePixels) << Say(w, text);
    EXPECT_TRUE(DrawnWithGlyphs(font, text)) << Say(w, text) << " draws boxes";
  }

  // One line of text in `font` within `width` x `height`, the control
  // itself within its window.
  void Fits(QWidget* w, const QString& text, const QFont& font, int width, int height) {
    Legible(w, text, font);
    const QFontMetrics fm(font);
    int widest = 0;
    // A copy of the text is cut at its line breaks, carriage returns dropped first, and the widest
    // line decides the width.
    const QStringList lines = QString(text).remove(QChar('\r')).split(QChar('\n'));
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    EXPECT_LE(widest, width) << Say(w, text);
    // The height of n lines is one font height plus one line spacing for each further line, with 2
    // pixels of slack; 2 lines of height 15 and spacing 17 need 32, at most the room height plus
    // 2.
    EXPECT_LE(fm.height() + fm.lineSpacing() * (static_cast<int>(lines.size()) - 1), height + 2) << Say(w, text);
    Inside(w, text);
  }

  // Nothing of the control is cut off by the widgets it lies in, up to the
  // window (a scrolled area's contents excepted).
  void Inside(QWidget* w, const QString& text) {
    // Climbs from the control up to the window, and each step's geometry must lie within its
    // parent's rectangle.
    for (QWidget* p = w; p != window_ && p->parentWidget(); p = p->parentWidget()) {
      QWidget* parent = p->parentWidget();
      // A parent lying directly in a scroll area may hold contents larger than itself, so the
      // climb stops there and nothing above is checked.
      if (parent->parentWidget() && qobject_cast<QAbstractScrollArea*>(parent->parentWidget())) return;
      EXPECT_TRUE(parent->rect().contains(p->geometry())) << Say(w, text) << " reaches out of its "
                                                         << parent->metaObject()->className();
    }
  }

  // The label given at construction, used in every failure message.
  QString where_;
  // Set by Window before any check; null until then.
  QWidget* window_ = nullptr;
};

class TextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh program folder, which TearDown removes with everything written into
    // it.
    dir = test::MakeProgramDir("quarlo-texts-");
    // Addresses that answer nothing: the online windows show their texts
    // and their "No Connect".
    std::ofstream(dir / kDeploymentFileName) << WriteDeployment(DeploymentForServer("http://127.0.0.1:9"));
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(TextLayout, MenuAndTableTextsFitInEveryLanguageAndSize) {
  // Every language is tried at each of the five window sizes, menu and table both.
  for (int language = 0; language < kLanguageCount; ++language) {
    Settings settings;
    settings.languageIndex = static_cast<LanguageIndex>(language);
    for (int mode = 1; mode <= 5; ++mode) {
      // The scale for the mode on a 1920 by 1080 screen; the frame gets its client size so menu
      // and table fill it.
      const Scale scale = ScaleForMode(mode, 1920, 1080);
      QWidget frame;
      frame.resize(scale.clientWidth, scale.clientHeight);
      MenuScreen menu(&frame);
      menu.setGeometry(frame.rect());
      menu.Show(settings, scale, ClubFilePath(dir, false));
      TextCheck(QString("menu %1 size %2").arg(language).arg(mode)).Window(&menu);

      GameTable table(&frame);
      TableLook look;
      look.language = language;
      look.windowMode = mode;
      look.fullWidth = scale.clientWidth;
      look.fullHeight = scale.clientHeight;
      // The table look carries the same language, mode and size as the menu check above.
      table.SetLook(look);
      table.setGeometry(frame.rect());
      // Each caption is put on both buttons at once and the whole table is checked, so every
      // caption is tried in the room of either button.
      for (WordId caption : {WordId::ToBegin, WordId::ToPlay, WordId::Pass, WordId::ToBeginOfRound, WordId::ExitToMenu,
                             WordId::NextRound, WordId::SumUpGame}) {
        const QString text = W(caption, static_cast<LanguageIndex>(language));
        table.Button7()->setText(text);
        table.Button8()->setText(text);
        TextCheck(QString("table %1 size %2").arg(language).arg(mode)).Window(&table);
      }
    }
    // The shelf of the large menus: its two words are drawn, not laid out.
    for (WordId shelf : {WordId::News, WordId::Chat}) {
      const QString text = W(shelf, static_cast<LanguageIndex>(language));
      // The shelf font is chosen for the word at 66 pixels; the checks hold it to a legible size,
      // to the 66 pixels and to real glyphs.
      const QFont font = ShelfCaptionFont(text, 66);
      EXPECT_GE(PixelSizeOf(font), kLegiblePixels) << language << " " << text.toStdString();
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), 66) << language << " " << text.toStdString();
      EXPECT_TRUE(DrawnWithGlyphs(font, text)) << language << " " << text.toStdString();
    }
  }
}

TEST_F(TextLayout, DialogTextsFitInEveryLanguageAndDesign) {
  // One system audio serves the radio players of every language and design.
  auto audio = audio::CreateSystemAudio();
  for (int language = 0; language < kLanguageCount; ++language) {
    // Each dialog is built anew for each design, since the design is part of the settings it is
    // built with.
    for (const int design : {2, 3}) {  // the grey strip with its title, the ribbon with its title
      Settings settings;
      settings.languageIndex = static_cast<LanguageIndex>(language);
      settings.auxWindowDesign = static_cast<std::uint8_t>(design);
      settings.gifAnimationOn = false;
      const LanguageIndex lang = settings.languageIndex;
      // The window is shown and events are processed so its controls have their geometry before
      // the check; it is hidden again afterwards.
      auto check = [&](QWidget& window, const char* name) {
        window.show();
        QApplication::processEvents();
        TextCheck(QString("%1 language %2 design %3").arg(name).arg(language).arg(design)).Window(&window);
        window.hide();
      };
      auto dress = [&](const DressNames& names) { return DressWindow(dir, settings, names); };

      {
        WelcomeInput input;
        WelcomeDialog welcome(input, settings, nullptr, dress(kWelcomeDress));
        check(welcome, "welcome");
        // Its message line, with the longest of its messages.
        for (WordId message : {WordId::IncorrectName, WordId::PasswordsDiffer, WordId::IncorrectPassword}) {
          // Messages are shown one after another; each check sees the one just set.
          welcome.ShowProblem(W(message, lang));
          check(welcome, "welcome message");
        }
        // The same input with network set and a program folder builds the LAN welcome, whose
        // messages are checked in turn below.
        input.network = true;
        input.programDir = dir;
        WelcomeDialog lan(input, settings, nullptr, dress(kWelcomeDress));
        check(lan, "LAN welcome");
        for (WordId message : {WordId::IncorrectIp, WordId::IncorrectPort}) {
          lan.ShowProblem(W(message, lang));
          check(lan, "LAN welcome message");
        }
      }
      {
        TrumpDialog suit(kClubs, settings, nullptr, DressSuitDialog(dir, settings));
        check(suit, "suit");
        NoticeWindow notice(settings, W(WordId::NotLoggedIn, lang), W(WordId::CantConnectServer, lang),
                            W(WordId::Repeat, lang));
        check(notice, "notice");
        LanWaitWindow host(true, settings);
        check(host, "LAN wait host");
        LanWaitWindow guest(false, settings);
        check(guest, "LAN wait guest");
        AboutWindow about(settings);
        check(about, "about");
        SpeedWindow speed(settings, dress(kSpeedDress));
        check(speed, "speed");
        PassportWindow passport(settings, nullptr, dress(kPassportDress));
        check(passport, "passport");
      }
      {
        GeneralScoreInput score;
        score.playerName = "Anna";
        // Seven sample values for the score lines, shown under each of the three score modes.
        score.values = {"27", "7", "140", "30", "170", "0,52", "0,61"};
        for (ScoreMode mode : {ScoreMode::kLocal, ScoreMode::kLan, ScoreMode::kRated}) {
          score.mode = mode;
          GeneralScoreWindow window(score, settings, nullptr, dress(kGeneralScoreDress));
          check(window, "general score");
        }
        // Places 1, 3, 10 and 0, each with 260 points, so each text of the end-of-cycle window is
        // shown.
        for (const int place : {1, 3, 10, 0}) {
          EndOfCycleWindow end(place, 260, CycleMode::kLocal, settings, nullptr, dress(kEndOfCycleDress));
          check(end, "end of cycle");
        }
        HistoryViewState state;
        HistoryWindow history(dir, settings, state, nullptr, dress(kHistoryDress));
        check(history, "history");
      }
      {
        OptionsEnvironment env;
        env.programDir = dir;
        OptionsDialog options(settings, env);
        check(options, "options");
        options.Tabs()->setCurrentIndex(OptionsDialog::kGeneral);
        options.accept();
      }
      {
        OnlineSession session(dir, settings);
        AccountWindow account(session, settings, {}, nullptr, dress(kAccountDress));
        check(account, "account");
        CardEditor editor(session, settings, nullptr, dress(kCardEditorDress));
        check(editor, "card editor");
        // Both address providers give the same address that answers nothing as the deployment
        // file, so chat shows its texts without a server.
        ChatNewsClient client(session.Transport(), dir.parent_path(),
                              {[] { return std::string("http://127.0.0.1:9"); },
                               [] { return std::string("http://127.0.0.1:9"); }});
        ChatWindow chat(client, settings, dress(kChatDress));
        check(chat, "chat");
        RadioPlayer radio(audio.get(), dir);
        RadioWindow radioWindow(radio, dir, settings, dress(kRadioDress));
        check(radioWindow, "radio");

        // The ranking windows share the online session's transport and services and the test's
        // program folder.
        RankingAccess access;
        access.transport = &session.Transport();
        access.services = session.Services();
        access.programDir = dir;
        StatisticsWindow statistics(access, settings, [] {}, nullptr, RankingDress(dir, settings, kStatisticsDress));
        check(statistics, "statistics");
        int lastChoice = 0;
        TopTenReader reader(access, settings, lastChoice, nullptr, RankingDress(dir, settings, kTopTenReaderDress));
        check(reader, "world top ten");
        TopTenWriter writer(access, settings, 260, nullptr, RankingDress(dir, settings, kTopTenWriterDress));
        check(writer, "top ten writer");
        LocalTopTen local(dir, settings, nullptr, RankingDress(dir, settings, kLocalTopTenDress));
        check(local, "local top ten");

        // The tournament window needs a tournament game, which needs a table; the frame is the
        // parent of both.
        QWidget frame;
        GameTable table(&frame);
        TourGame game(&table, settings, &frame);
        TourWindow tour(session, game, settings, nullptr, dress(kTourDress));
        check(tour, "tournament");
        TourTopTenWindow tourTop(session, TourPlayer{}, settings, nullptr, dress(kTourTopTenDress));
        check(tourTop, "tournament top ten");
      }
    }
  }
}

}  // namespace
}  // namespace quarlo

// Without a platform set, the offscreen one is used, so no display is needed; the application
// exists before any test builds a widget.
int main(int argc, char** argv) {
  // No display needed, also when CTest lists the tests.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
