/*
 * Drives OptionsDialog through its widget accessors against a Settings value and a made-up
 * OptionsEnvironment. Each test checks that a control writes its setting at once, emits the
 * matching signal, and enables, disables or reverts the controls that depend on it. Machine
 * decides pack presence from a set of file names. Items reads a combo box's entries for
 * comparison. Settings is shared only where a test opens a second dialog on the same value to see
 * what carried over. The pack-download test works against a canned HTTP server and a temporary
 * folder, and the last two tests cover the speed slider's range and the about window's credits.
 */
#include "windows/options/options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "windows/menu/about_window.h"
#include "ui/notice_window.h"
#include "ui/screen_text.h"
#include "resources/packs/library_search.h"
#include "windows/options/speed_window.h"
#include "tests/windows/canned_http_server.h"

namespace quarlo {
namespace {

// A machine with these packs present and a screen of that size; no pack
// files are read, so the graphics icon is present exactly with its pack.
OptionsEnvironment Machine(std::set<std::string> present, QSize screen = {1920, 1080}) {
  OptionsEnvironment env;
  env.programDir = "/nonexistent/quarlo";
  env.screen = screen;
  // The set is captured by value, so the environment still works after the caller's argument is
  // gone. The name is copied into a std::string because the set's default comparator only accepts
  // its own key type.
  env.present = [present](std::string_view file) { return present.contains(std::string(file)); };
  // The icon depends only on kGraphicsFile being among the present names.
  env.graphicsIcon = [present] { return present.contains(std::string(kGraphicsFile)); };
  return env;
}

// Collects the entry texts in display order so a whole combo box can be compared with one
// QStringList. An empty box gives an empty list.
QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// Each case pairs a screen with the expected number of window sizes. Width matters as well as
// height: 1280x1024 offers 3 but 1290x870 offers 4. A wide but low screen such as 2000x700 is held
// to 3.
TEST(OptionsDialog, LargerWindowSizesLeaveTheListFromTheEnd) {
  struct Case {
    QSize screen;
    int offered;
  };
  for (const Case& c : {Case{{800, 600}, 2}, Case{{990, 670}, 3}, Case{{1280, 1024}, 3}, Case{{1290, 870}, 4},
                        Case{{1520, 1019}, 4}, Case{{1920, 1080}, 5}, Case{{2000, 700}, 3}})
    EXPECT_EQ(OfferedWindowSizes(c.screen), c.offered) << c.screen.width() << "x" << c.screen.height();

  Settings settings;
  OptionsDialog dialog(settings, Machine({}, {1280, 1024}));
  // The 1280x1024 screen gives three entries, matching its count above, and they appear in the
  // dialog's own order rather than by size.
  EXPECT_EQ(Items(dialog.WindowSizes()),
            (QStringList{"Small window", "Full screen", "Average window 1"}));
  // Choosing the third entry is size mode 3.
  dialog.WindowSizes()->setCurrentIndex(2);
  // Here the stored mode is the row index plus one.
  EXPECT_EQ(settings.windowSizeMode, 3);
  // The tool tip gives the pixel size of the chosen window.
  EXPECT_EQ(dialog.WindowSizes()->toolTip(), QStringLiteral("990 x 650"));
}

TEST(OptionsDialog, RandomBacksTakeTheModificationAndGiveItBack) {
  Settings settings;
  // Always-one starts on, so the dialog must show it checked and keep random deck disabled.
  settings.alwaysOneDeck = true;
  OptionsDialog dialog(settings, Machine({std::string(kDecksBFile)}));
  EXPECT_TRUE(dialog.AlwaysOne()->isChecked());
  EXPECT_FALSE(dialog.RandomDeck()->isEnabled());

  // With the second backs pack present, row 9 forces random backs on and takes both other modes
  // away, including the stored always-one flag.
  dialog.Backs()->setCurrentRow(9);  // "Flowers"
  EXPECT_EQ(settings.deckIndex, 9);
  EXPECT_TRUE(dialog.RandomDeck()->isChecked());
  EXPECT_FALSE(dialog.ChangeDecks()->isEnabled());
  EXPECT_FALSE(dialog.AlwaysOne()->isEnabled());
  EXPECT_FALSE(settings.alwaysOneDeck);

  // Row 5 switches to change-decks and disables random again; always-one becomes usable once more,
  // as the click below shows.
  dialog.Backs()->setCurrentRow(5);  // "Chess"
  EXPECT_EQ(settings.deckIndex, 5);
  EXPECT_TRUE(dialog.ChangeDecks()->isChecked());
  EXPECT_TRUE(dialog.ChangeDecks()->isEnabled());
  EXPECT_FALSE(dialog.RandomDeck()->isEnabled());

  dialog.AlwaysOne()->click();
  EXPECT_TRUE(settings.alwaysOneDeck);
}

// With no pack present, every choice that needs one is put back, both in Settings and in the
// list's selected row.
TEST(OptionsDialog, MissingPacksTurnChoicesBack) {
  Settings settings;
  OptionsDialog dialog(settings, Machine({}));
  QSignalSpy packs(&dialog, &OptionsDialog::PacksChanged);

  dialog.Faces()->setCurrentRow(1);  // "Medieval-1" lives in 06A
  EXPECT_EQ(settings.cardFaceSet, 0);
  EXPECT_EQ(dialog.Faces()->currentRow(), 0);
  dialog.Backs()->setCurrentRow(5);  // the backs pack is missing too
  EXPECT_EQ(settings.deckIndex, 0);
  EXPECT_EQ(dialog.Backs()->currentRow(), 0);

  // Background list rows are the set number minus one, so the fallback row 1 is set 2, variant 0.
  dialog.BackgroundSets()->setCurrentRow(4);  // "Carpet" needs the backgrounds pack
  EXPECT_EQ(settings.backgroundSet, 2);
  EXPECT_EQ(settings.backgroundVariant, 0);
  EXPECT_EQ(dialog.BackgroundSets()->currentRow(), 1);
  // PacksChanged fires once for each of the three attempts even though each was reverted.
  EXPECT_EQ(packs.count(), 3);

  // Under the Purple menu a background is only stored.
  settings.mainMenuDesign = 1;
  // With mainMenuDesign 1, row 6 is stored as set 7 without any pack check, and no further
  // PacksChanged follows.
  dialog.BackgroundSets()->setCurrentRow(6);
  EXPECT_EQ(settings.backgroundSet, 7);
  EXPECT_EQ(packs.count(), 3);
}

// With all three packs present, every choice is kept: face row 1, backs row 5, background row 4 as
// set 5 and colour row 3 as variant 3.
TEST(OptionsDialog, PresentPacksKeepTheChoice) {
  Settings settings;
  OptionsDialog dialog(settings, Machine({std::string(kDecksAFile), std::string(kDecksBFile),
                                          std::string(kBackgroundsFile)}));
  dialog.Faces()->setCurrentRow(1);
  dialog.Backs()->setCurrentRow(5);
  dialog.BackgroundSets()->setCurrentRow(4);
  dialog.BackgroundColours()->setCurrentRow(3);
  EXPECT_EQ(settings.cardFaceSet, 1);
  EXPECT_EQ(settings.deckIndex, 5);
  EXPECT_EQ(settings.backgroundSet, 5);
  EXPECT_EQ(settings.backgroundVariant, 3);
}

TEST(OptionsDialog, OnlyTheSmallWindowRecordsGames) {
  Settings settings;
  settings.saveGamesAsGif = true;
  OptionsDialog dialog(settings, Machine({}));
  // Recording starts on in the small window, so all three GIF controls begin enabled.
  EXPECT_TRUE(dialog.SaveGifBox()->isEnabled());
  EXPECT_TRUE(dialog.CaptureMode()->isEnabled());
  EXPECT_TRUE(dialog.FrameDelay()->isEnabled());

  QSignalSpy resized(&dialog, &OptionsDialog::WindowSizeChanged);
  // Leaving the small window emits WindowSizeChanged once, clears and unchecks the save box, and
  // disables the frame delay.
  dialog.WindowSizes()->setCurrentIndex(2);
  EXPECT_EQ(resized.count(), 1);
  EXPECT_FALSE(settings.saveGamesAsGif);
  EXPECT_FALSE(dialog.SaveGifBox()->isEnabled());
  EXPECT_FALSE(dialog.SaveGifBox()->isChecked());
  EXPECT_FALSE(dialog.FrameDelay()->isEnabled());

  dialog.WindowSizes()->setCurrentIndex(0);
  EXPECT_TRUE(dialog.SaveGifBox()->isEnabled());
  dialog.SaveGifBox()->click();
  EXPECT_TRUE(settings.saveGamesAsGif);
  dialog.CaptureMode()->setCurrentIndex(1);
  dialog.FrameDelay()->setValue(250);
  // Capture index 1 is stored as mode 2, which is index plus one; the frame delay is stored as
  // typed.
  EXPECT_EQ(settings.gifCaptureMode, 2);
  EXPECT_EQ(settings.gifFrameDelay, 250);
}

TEST(OptionsDialog, LanguageRelabelsAtOnceAndTheNextOpeningReadsAsBefore) {
  Settings settings;
  {
    OptionsDialog dialog(settings, Machine({}));
    // A freshly opened dialog shows this wording, which differs from the text seen after switching
    // back to English below.
    EXPECT_EQ(dialog.ShowCardsBox()->text(), QStringLiteral("Open cards at the end of the game"));
    QSignalSpy language(&dialog, &OptionsDialog::LanguageChanged);
    // Choosing the language already in use emits nothing, so the spy counts only the switch to
    // Russian.
    dialog.Languages()->setCurrentIndex(kEnglish);  // no change, no signal
    dialog.Languages()->setCurrentIndex(kRussian);
    EXPECT_EQ(settings.languageIndex, kRussian);
    EXPECT_EQ(language.count(), 1);
    EXPECT_EQ(dialog.ShowCardsBox()->text(), QStringLiteral("Показывать карты в конце игры"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Настройки"));
    EXPECT_EQ(dialog.HeaderTitle(), QStringLiteral("НАСТРОЙКИ"));
    dialog.Languages()->setCurrentIndex(kEnglish);
    EXPECT_EQ(dialog.ShowCardsBox()->text(), QStringLiteral("Show cards at end of game"));
    // Tab titles are relabelled along with the controls.
    EXPECT_EQ(dialog.Tabs()->tabText(OptionsDialog::kSaveGames), QStringLiteral("Save games"));
  }
  // A new dialog on the same Settings, now set to English, shows the first-opening wording again.
  OptionsDialog again(settings, Machine({}));
  EXPECT_EQ(again.ShowCardsBox()->text(), QStringLiteral("Open cards at the end of the game"));
}

// The level is chosen by keys on the General page, in the dialog's language,
// and a relabelling keeps the choice.
TEST(OptionsDialog, TheLevelIsChosenInEveryLanguage) {
  Settings settings;
  OptionsDialog dialog(settings, Machine({}));
  EXPECT_EQ(Items(dialog.LevelBox()), (QStringList{"Easy", "Normal", "Expert"}));
  EXPECT_EQ(dialog.LevelBox()->currentIndex(), 1);
  dialog.show();
  dialog.LevelBox()->setFocus();
  // The Down key moves from Normal at index 1 to Expert, stored as level 2.
  QTest::keyClick(dialog.LevelBox(), Qt::Key_Down);
  EXPECT_EQ(settings.computerLevel, 2);
  dialog.Languages()->setCurrentIndex(kGerman);
  EXPECT_EQ(Items(dialog.LevelBox()), (QStringList{"Leicht", "Normal", "Experte"}));
  // Relabelling into German keeps the selected index and the stored level.
  EXPECT_EQ(dialog.LevelBox()->currentIndex(), 2);
  EXPECT_EQ(settings.computerLevel, 2);
  // Every language names the three levels apart.
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    // W looks up a word by id and language index. Empty or equal names for easy and expert would
    // make the levels indistinguishable in that language.
    const QString easy = W(WordId::LevelEasy, lang), expert = W(WordId::LevelExpert, lang);
    EXPECT_FALSE(easy.isEmpty());
    EXPECT_NE(easy, expert);
  }
}

TEST(OptionsDialog, PurpleWithoutTheGraphicsPackResetsEveryDesign) {
  Settings settings;
  settings.auxWindowDesign = 3;
  OptionsDialog dialog(settings, Machine({}));
  dialog.show();
  // A stored aux design of 3 appears at index 2, the same pairing the next test checks in the
  // other direction.
  EXPECT_EQ(dialog.AuxDesignList()->currentIndex(), 2);
  // Without the graphics pack, choosing Purple resets all three design lists to index 0 and clears
  // the Purple flag.
  dialog.AuxDesignList()->setCurrentIndex(3);  // "Purple"
  EXPECT_FALSE(settings.auxPurpleDesign);
  EXPECT_EQ(settings.auxWindowDesign, 2);
  EXPECT_EQ(settings.mainMenuDesign, 0);
  EXPECT_EQ(settings.tableDesign, 0);
  EXPECT_EQ(dialog.AuxDesignList()->currentIndex(), 0);
  EXPECT_EQ(dialog.MenuDesign()->currentIndex(), 0);
  EXPECT_EQ(dialog.TableDesignList()->currentIndex(), 0);
  EXPECT_EQ(dialog.Look(), AuxLook::Aristocratic);
  // The dialog's height also changes along with the switch to the Aristocratic look.
  EXPECT_EQ(dialog.height(), 375);

  // Exactly one NoticeWindow, parented to the dialog, names the missing graphics file.
  const auto notices = dialog.findChildren<NoticeWindow*>();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices.front()->Line(0)->text(), QStringLiteral("Can`t find the file QovCGraph1.dll"));
  // The salute needs the pack as well.
  EXPECT_FALSE(dialog.SaluteButtonsBox()->isEnabled());
  EXPECT_FALSE(settings.saluteButtons);
  // Both windows are closed so nothing stays shown into later tests.
  notices.front()->close();
  dialog.close();
}

TEST(OptionsDialog, DesignsStayWithTheGraphicsPack) {
  Settings settings;
  // With kGraphicsFile present, design choices are kept and no notice window appears.
  OptionsDialog dialog(settings, Machine({std::string(kGraphicsFile)}));
  dialog.MenuDesign()->setCurrentIndex(1);
  dialog.TableDesignList()->setCurrentIndex(1);
  dialog.AuxDesignList()->setCurrentIndex(2);
  EXPECT_EQ(settings.mainMenuDesign, 1);
  EXPECT_EQ(settings.tableDesign, 1);
  EXPECT_EQ(settings.auxWindowDesign, 3);
  EXPECT_TRUE(dialog.findChildren<NoticeWindow*>().isEmpty());
  // Both designs Purple: the background sets have nothing to draw on.
  EXPECT_FALSE(dialog.BackgroundSets()->isEnabled());
  EXPECT_FALSE(dialog.BackgroundColours()->isEnabled());
  EXPECT_TRUE(dialog.SaluteCardsBox()->isEnabled());
}

TEST(OptionsDialog, GeneralSwitchesWriteAndTellTheGame) {
  Settings settings;
  OptionsDialog dialog(settings, Machine({}));
  QSignalSpy sound(&dialog, &OptionsDialog::SoundChanged);
  QSignalSpy music(&dialog, &OptionsDialog::MusicChanged);
  QSignalSpy buttons(&dialog, &OptionsDialog::ButtonsLookChanged);
  // Each click flips a setting from its default, and only sound, music and the new-buttons box are
  // expected to signal the game.
  dialog.SoundBox()->click();
  dialog.MusicBox()->click();
  dialog.FlyCardsBox()->click();
  dialog.NewButtonsBox()->click();
  dialog.MultiplayerBox()->click();
  dialog.ShowCardsBox()->click();
  EXPECT_FALSE(settings.soundOn);
  EXPECT_FALSE(settings.musicOn);
  EXPECT_FALSE(settings.flyCardsOn);
  EXPECT_TRUE(settings.newButtonsOn);
  EXPECT_TRUE(settings.multiplayerMode);
  EXPECT_FALSE(settings.showCardsAtEnd);
  ASSERT_EQ(sound.count(), 1);
  // The signal's first argument carries the new state, here sound off.
  EXPECT_FALSE(sound.first().first().toBool());
  ASSERT_EQ(music.count(), 1);
  EXPECT_EQ(buttons.count(), 1);
  // Radio source index 1 clears the server-first flag.
  dialog.RadioSource()->setCurrentIndex(1);
  EXPECT_FALSE(settings.radioListFromServerFirst);
}

TEST(OptionsDialog, FontRolesShowAndTakeTheirOwnValues) {
  Settings settings;
  // A non-default serif scale lets the test confirm that role 1 shows the serif value.
  settings.scaleSerif = 80;
  OptionsDialog dialog(settings, Machine({}));
  QSignalSpy fonts(&dialog, &OptionsDialog::FontsChanged);
  EXPECT_EQ(dialog.FontNames()->currentText(), QStringLiteral("Comic Sans MS"));
  dialog.FontRoles()->setCurrentIndex(1);
  EXPECT_EQ(dialog.FontScale()->value(), 80);
  dialog.FontScale()->setValue(120);
  // Switching roles keeps the serif scale at 120 and shows role 2's own font and scale; scaleDecor
  // is never touched and stays 100.
  dialog.FontRoles()->setCurrentIndex(2);
  EXPECT_EQ(dialog.FontNames()->currentText(), QStringLiteral("FixedSys"));
  EXPECT_EQ(settings.scaleSerif, 120);
  EXPECT_EQ(settings.scaleDecor, 100);
  dialog.FontScale()->setValue(400);  // beyond the range: held at its end
  // The spin box clamps 400 to its maximum, so 150 is what gets stored.
  EXPECT_EQ(settings.scaleFixed, 150);
  dialog.FontDefault()->click();
  EXPECT_EQ(settings.scaleSerif, 100);
  EXPECT_EQ(settings.scaleFixed, 100);
  // The three emissions come from the 120, the clamped 150 and the reset; role switches emit
  // nothing.
  EXPECT_EQ(fonts.count(), 3);
}

TEST(OptionsDialog, EveryControlIsReachedByTab) {
  Settings settings;
  OptionsDialog dialog(settings, Machine({}));
  dialog.show();
  // Tab key presses only move focus inside the active window, so the dialog must be made active
  // first.
  QApplication::setActiveWindow(&dialog);
  for (int tab = 0; tab < OptionsDialog::kTabCount; ++tab) {
    dialog.Tabs()->setCurrentIndex(tab);
    QWidget* page = dialog.Tabs()->widget(tab);
    std::set<QWidget*> wanted;
    // A control is wanted if it is visible on the page, enabled, takes Tab focus, has no focus
    // proxy and is a button, combo box, item view or spin box.
    for (QWidget* w : page->findChildren<QWidget*>())
      if (w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
          (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w))) {
        // Tab stops on the checked button of a radio group; the arrows move
        // within it.
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) continue;
        wanted.insert(w);
      }
    // A page with nothing wanted would pass without testing anything.
    ASSERT_FALSE(wanted.empty()) << tab;
    dialog.OkButton()->setFocus();
    std::set<QWidget*> reached;
    // Focus starts on OK and Tab is pressed 80 times; a page whose tab cycle is longer than that
    // would leave controls unreached.
    for (int step = 0; step < 80; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* w = QApplication::focusWidget();
      while (w && !wanted.contains(w)) w = w->parentWidget();
      if (w) reached.insert(w);
    }
    for (QWidget* w : wanted) EXPECT_TRUE(reached.contains(w)) << tab << " " << w->metaObject()->className();
  }
  dialog.close();
}

TEST(OptionsDialog, TheActiveTabComesBackAndTheSpeedButtonReadsTheSpeed) {
  Settings settings;
  {
    OptionsDialog dialog(settings, Machine({}));
    dialog.Tabs()->setCurrentIndex(OptionsDialog::kFonts);
    // Accepting with the Fonts tab current should store it, so a later dialog on the same Settings
    // reopens there.
    dialog.accept();
  }
  OptionsDialog dialog(settings, Machine({}));
  EXPECT_EQ(dialog.Tabs()->currentIndex(), OptionsDialog::kFonts);
  // The button shows the current card speed, which is 4 in default Settings as SpeedWindow's test
  // also expects.
  EXPECT_EQ(dialog.SpeedButton()->text(), QStringLiteral("Speed=4"));
  dialog.Tabs()->setCurrentIndex(OptionsDialog::kGeneral);
  dialog.accept();
}

// The pack buttons against a server on this machine: a pack that arrives
// lands beside the program folder and its buttons go grey; a failure leaves
// nothing under the pack's name and the button ready for another try.
TEST(OptionsDialog, PackButtonsDownloadWhatIsMissing) {
  namespace fs = std::filesystem;
  // The folder name includes the process id so concurrent runs don't share it, and it is wiped
  // first to drop leftovers from an earlier run.
  const fs::path root = fs::temp_directory_path() / ("quarlo-options-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The program folder sits inside the root, and a downloaded pack is expected in the root beside
  // it.
  fs::create_directories(root / "Quarlo");
  struct Case {
    QByteArray reply;
    bool ok;
  };
  const QByteArray whole = test::Http(200, test::ALibrary());
  // The cases are a 404, a full reply cut 300 bytes short, and the whole reply; only the last
  // counts as success.
  for (const Case& c : {Case{test::Http(404, "not here"), false}, Case{whole.left(whole.size() - 300), false},
                        Case{whole, true}}) {
    test::CannedServer server(c.reply);
    Settings settings;
    OptionsDialog dialog(settings, MachineOptionsEnvironment(root / "Quarlo", server.Host()));
    QSignalSpy cue(&dialog, &OptionsDialog::CueRequested);
    QSignalSpy finished(&dialog, &OptionsDialog::DownloadFinished);
    // Pack buttons are found by an object name equal to the pack's file name.
    auto* button = dialog.findChild<ThemedButton*>(QStringLiteral("QovCGraph1.dll"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_FALSE(button->isEnabled());  // no second download meanwhile
    // DownloadFinished is awaited for up to five seconds, and its first argument reports success.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(server.Request().startsWith("GET /downloads/progr/cards/QovCGraph1.dll "));
    EXPECT_EQ(finished.first().first().toBool(), c.ok);
    ASSERT_EQ(cue.count(), 1);
    // The cue name differs between success and failure.
    EXPECT_EQ(cue.first().first().toString(), c.ok ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"));
    // After a truncated or refused download, no file is left under the pack's name.
    EXPECT_EQ(fs::exists(root / "QovCGraph1.dll"), c.ok);
    EXPECT_EQ(button->isEnabled(), !c.ok);
    // The other pack buttons of the graphics pack follow; the rest stay.
    for (ThemedButton* other : dialog.findChildren<ThemedButton*>(QStringLiteral("QovCGraph1.dll")))
      EXPECT_EQ(other->isEnabled(), !c.ok);
    EXPECT_TRUE(dialog.findChild<ThemedButton*>(QStringLiteral("QovBackG03.dll"))->isEnabled());
  }
  // The temporary tree is removed after all cases.
  fs::remove_all(root);
}

TEST(SpeedWindow, TheSliderWritesEveryMove) {
  Settings settings;
  SpeedWindow window(settings, WindowDress{});
  QSignalSpy changed(&window, &SpeedWindow::SpeedChanged);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Choice of speed"));
  // The slider starts at the default speed 4.
  EXPECT_EQ(window.Slider()->value(), 4);
  window.Slider()->setValue(6);
  EXPECT_EQ(settings.cardSpeed, 6);
  // The slider clamps 9 to its maximum of 6, which equals the current value, so no signal is sent
  // and the spy counts only the moves to 6 and 1.
  window.Slider()->setValue(9);  // past the end: held at 6
  EXPECT_EQ(settings.cardSpeed, 6);
  window.Slider()->setValue(1);
  EXPECT_EQ(settings.cardSpeed, 1);
  EXPECT_EQ(changed.count(), 2);
}

TEST(AboutWindow, NamesTheVersionAndEveryLibraryWithItsLicence) {
  Settings settings;
  // Russian is set before construction, so the title must come out in Russian.
  settings.languageIndex = kRussian;
  AboutWindow window(settings);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("О программе"));
  EXPECT_FALSE(ProgramVersion().isEmpty());
  const QString text = window.Text()->text();
  EXPECT_TRUE(text.contains(ProgramVersion()));
  for (const LibraryCredit& c : LibraryCredits()) {
    // Each QString is built from data and size, so the credit text needs no terminating null.
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.name.data(), static_cast<int>(c.name.size())))) << c.name;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.licence.data(), static_cast<int>(c.licence.size())))) << c.name;
  }
}

}  // namespace
}  // namespace quarlo
