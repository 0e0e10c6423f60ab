// The auxiliary windows in each design, with our graphics pack beside the
// program, without it, and with a damaged copy of it.
#include "ui/window_dress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <fstream>

#include "windows/scores/end_of_cycle_window.h"
#include "windows/scores/general_score_window.h"
#include "ui/notice_window.h"
#include "table/trump_dialog.h"
#include "ui/pack_choice.h"
#include "tests/records/scratch_dir.h"
#include "tests/wait_until.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// Which graphics library the scratch program folder holds: none, a copy of the real pack, or a
// file that is not a valid library.
enum class Pack { kNone, kOurs, kDamaged };

class ProgramDir {
 public:
  // scratch_ is built before this body runs, so Program() already points inside it; kNone leaves
  // the folder without the library.
  explicit ProgramDir(Pack pack) {
    fs::create_directories(Program());
    const fs::path target = Program() / std::string(kGraphicsFile);
    if (pack == Pack::kOurs) fs::copy_file(fs::path(QUARLO_PACKS_DIR) / std::string(kGraphicsFile), target);
    // The damaged pack has the right name and begins with "MZ" but holds only text; the cases
    // below expect it to be treated like a missing pack.
    if (pack == Pack::kDamaged) std::ofstream(target, std::ios::binary) << "MZ not a library";
  }
  fs::path Program() const { return scratch_.path() / "Quarlo"; }

 private:
  testing::ScratchDir scratch_;
};

// Settings for one auxiliary design; windowDesign is narrowed to the byte the settings field
// stores.
Settings Design(bool purple, int windowDesign) {
  Settings s;
  s.auxPurpleDesign = purple;
  s.auxWindowDesign = static_cast<std::uint8_t>(windowDesign);
  return s;
}

TEST(WindowDress, DesignsWithAndWithoutTheGraphicsPack) {
  struct Case {
    bool purple;
    int windowDesign;
    Pack pack;
    AuxLook look;
    bool title;   // a picture for the header or title
    bool notice;  // the missing-file notice
  };
  // Purple needs the pack and otherwise falls back to Aristocratic without a notice. Design 1
  // becomes Concise with a title picture only when the pack loads, and otherwise falls back with
  // the notice. Design 3 stays Ribbon either way. Design 2 without purple is Aristocratic.
  const Case cases[] = {
      {true, 2, Pack::kOurs, AuxLook::Purple, false, false},
      {true, 1, Pack::kNone, AuxLook::Aristocratic, false, false},  // silently grey
      {true, 3, Pack::kDamaged, AuxLook::Aristocratic, false, false},
      {false, 1, Pack::kOurs, AuxLook::Concise, true, false},
      {false, 1, Pack::kNone, AuxLook::Aristocratic, false, true},
      {false, 1, Pack::kDamaged, AuxLook::Aristocratic, false, true},
      {false, 3, Pack::kOurs, AuxLook::Ribbon, true, false},
      {false, 3, Pack::kNone, AuxLook::Ribbon, false, false},  // the strip carries the title as text
      {false, 2, Pack::kOurs, AuxLook::Aristocratic, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "purple " << c.purple << ", design " << c.windowDesign << ", pack "
                                      << static_cast<int>(c.pack));
    // Each case gets a fresh folder, so one case's pack cannot leak into the next.
    const ProgramDir dir(c.pack);
    const WindowDress dress = DressWindow(dir.Program(), Design(c.purple, c.windowDesign), kGeneralScoreDress);
    EXPECT_EQ(dress.look, c.look);
    EXPECT_EQ(!dress.title.isNull(), c.title);
    EXPECT_EQ(dress.graphicsMissing, c.notice);
    // Only the purple look brings a background picture and the "GifF" animation.
    EXPECT_EQ(!dress.background.isNull(), c.look == AuxLook::Purple);
    EXPECT_EQ(dress.animations.contains("GifF"), c.look == AuxLook::Purple);
  }
}

TEST(WindowDress, LanguagePicturesFallBackToEnglishAndToTheBareName) {
  const ProgramDir dir(Pack::kOurs);
  Settings s = Design(false, 1);
  for (int language : {0, 1, 8}) {  // English, Russian, Japanese (English pictures)
    s.languageIndex = static_cast<LanguageIndex>(language);
    EXPECT_FALSE(DressWindow(dir.Program(), s, kEndOfCycleDress).title.isNull()) << language;
  }
  // "Pw" exists only without a language code.
  s.languageIndex = 1;
  // The welcome dress still finds its picture under Russian, so the look stays Concise.
  EXPECT_EQ(DressWindow(dir.Program(), s, kWelcomeDress).look, AuxLook::Concise);
  const WindowDress russian = DressWindow(dir.Program(), s, kHistoryDress);
  s.languageIndex = 0;
  // History must pick a Russian picture when one exists rather than the English one.
  EXPECT_NE(russian.title, DressWindow(dir.Program(), s, kHistoryDress).title);
}

TEST(WindowDress, ConciseWindowWithoutThePackTellsWhichFileIsMissing) {
  const ProgramDir dir(Pack::kNone);
  const Settings settings = Design(false, 1);
  GeneralScoreWindow window(GeneralScoreInput{}, settings, nullptr,
                            DressWindow(dir.Program(), settings, kGeneralScoreDress));
  // Without the pack the window reports the Aristocratic look it fell back to.
  EXPECT_EQ(window.Look(), AuxLook::Aristocratic);
  window.show();
  // The notice appears only after show() and possibly later, so the test polls for up to 5000 ms.
  ASSERT_TRUE(WaitUntil([&] { return window.findChild<NoticeWindow*>() != nullptr; }, 5000));
  const NoticeWindow* notice = window.findChild<NoticeWindow*>();
  EXPECT_EQ(notice->Line(0)->text(), QStringLiteral("Can`t find the file QovCGraph1.dll"));
  // A single line names the missing library; there is no second line.
  EXPECT_EQ(notice->Line(1), nullptr);
}

TEST(WindowDress, PurpleEmblemsComeFromThePack) {
  const ProgramDir dir(Pack::kOurs);
  const Settings settings = Design(true, 2);
  const WindowDress dress = DressWindow(dir.Program(), settings, kGeneralScoreDress);
  GeneralScoreInput rated;
  rated.mode = ScoreMode::kRated;
  GeneralScoreWindow score(rated, settings, nullptr, dress);
  // In a rated general score the first emblem is the pack's GifA and the second is animated.
  EXPECT_EQ(score.Emblem(0)->objectName(), QStringLiteral("GifA"));
  ASSERT_NE(score.Emblem(1)->movie(), nullptr);
  EXPECT_GT(score.Emblem(1)->movie()->frameCount(), 1);

  EndOfCycleWindow lan(3, 120, CycleMode::kLan, settings, nullptr, DressWindow(dir.Program(), settings, kEndOfCycleDress));
  EXPECT_EQ(lan.Look(), AuxLook::Purple);
  EXPECT_EQ(lan.Emblem()->objectName(), QStringLiteral("GifG"));
  // Without a dress the end-of-cycle window uses the program's GClubG emblem.
  EndOfCycleWindow grey(3, 120, CycleMode::kLan, settings);
  EXPECT_EQ(grey.Emblem()->objectName(), QStringLiteral("GClubG"));
  ASSERT_NE(grey.Emblem()->movie(), nullptr);  // the program's own emblem
}

TEST(WindowDress, SuitDialogLayoutWithAndWithoutTheGraphicsPack) {
  struct Case {
    Pack pack;
    int height, label, suits, pass;
  };
  // Without a loadable pack the dialog is 150 tall. The pack's title picture adds 100 pixels and
  // moves the label, suit buttons and pass button down by exactly 100 each, for example 5 to 105.
  for (const Case& c : {Case{Pack::kNone, 150, 5, 40, 105}, Case{Pack::kDamaged, 150, 5, 40, 105},
                        Case{Pack::kOurs, 260, 105, 140, 205}}) {
    const ProgramDir dir(c.pack);
    Settings settings;  // the grey design: the suit dialog follows the pack alone
    settings.languageIndex = kGerman;
    const WindowDress dress = DressSuitDialog(dir.Program(), settings);
    EXPECT_EQ(!dress.title.isNull(), c.pack == Pack::kOurs);
    TrumpDialog dialog(kHearts, settings, nullptr, dress);
    dialog.open();
    SCOPED_TRACE(static_cast<int>(c.pack));
    EXPECT_EQ(dialog.height(), c.height);
    EXPECT_EQ(dialog.Label()->y(), c.label);
    EXPECT_EQ(dialog.SuitButton(kClubs)->y(), c.suits);
    EXPECT_EQ(dialog.PassButton()->y(), c.pass);
    // The pass button's colour scheme also follows the pack.
    EXPECT_EQ(dialog.PassButton()->Scheme(), c.pack == Pack::kOurs ? ColorScheme::DCards : ColorScheme::DRed);
    // Pass is a valid answer in either layout.
    QTest::mouseClick(dialog.PassButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.Answered());
  }
}

}  // namespace
}  // namespace quarlo
