// Pictures of the texts in every language, for looking them over:
//   text_shots OUTDIR
// writes, at 760 x 500 and for each of the ten languages, the main menu, the
// welcome window, the leave question and the options window's language list
// as PNG files (menu-ru.png, welcome-ru.png, ...) into OUTDIR.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

#include "app/main_window.h"
#include "records/club_file.h"
#include "records/record_io.h"
#include "records/settings_file.h"
#include "ui/dialog_look.h"
#include "windows/options/options_dialog.h"
#include "windows/welcome/welcome_dialog.h"
#include "ui/window_dress.h"

namespace {

using namespace quarlo;

// Position i holds the code for LanguageIndex i; it names that language's files, so index 1 gives
// "menu-ru.png".
const char* const kCodes[kLanguageCount] = {"en", "ru", "de", "fr", "es", "zh", "it", "cs", "ja", "ko"};

// Shows the widget, processes events so it lays out and paints, then saves its grabbed pixels as
// OUTDIR/name.png; on a failed write it reports on stderr and returns false.
bool Save(QWidget& window, const QDir& out, const QString& name) {
  window.show();
  // Repeated so that events posted while earlier ones were handled also run before the grab.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const bool ok = window.grab().save(out.filePath(name + ".png"));
  if (!ok) std::fprintf(stderr, "text_shots: cannot write %s\n", qPrintable(name));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // A missing OUTDIR exits with 2, apart from the 1 used for failures.
  if (argc < 2) {
    std::fprintf(stderr, "usage: text_shots OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  for (int language = 0; language < kLanguageCount; ++language) {
    // Each language gets a fresh scratch program directory, removed at the end of its iteration,
    // so no settings carry over to the next language.
    QTemporaryDir scratch;
    const std::filesystem::path dir = std::filesystem::path(scratch.path().toStdString()) / "Quarlo";
    std::filesystem::create_directories(dir);
    const ClubLines empty = EmptyClubLines();
    // Club files for net false and true are both written from the empty club lines before the
    // window starts.
    for (bool net : {false, true}) WriteNewFile(ClubFilePath(dir, net), JoinLines({empty.begin(), empty.end()}));
    Settings settings;
    settings.languageIndex = static_cast<LanguageIndex>(language);
    settings.musicOn = false;
    settings.soundOn = false;
    settings.gifAnimationOn = false;
    // A failed settings save or start-up ends the whole run with 1, while a failed picture only
    // clears ok so the remaining languages are still written.
    if (!SaveSettings(dir, settings).ok()) return 1;
    const QString code = QString::fromLatin1(kCodes[language]);

    MainWindow window(dir);
    window.show();
    if (!window.StartUp()) return 1;
    window.LeaveIntro();
    ok &= Save(window, out, "menu-" + code);

    WelcomeInput input;
    WelcomeDialog welcome(input, settings, &window, DressWindow(dir, settings, kWelcomeDress));
    ok &= Save(welcome, out, "welcome-" + code);
    welcome.hide();

    QMessageBox* box = NewQuestionBox(
        &window,
        W(WordId::LeaveToMenuQuestion, settings.languageIndex) + "\n" + W(WordId::AllDataLost, settings.languageIndex),
        settings.languageIndex, false);
    ok &= Save(*box, out, "leave-question-" + code);
    delete box;

    OptionsEnvironment env;
    env.programDir = dir;
    OptionsDialog options(settings, env, &window);
    ok &= Save(options, out, "options-" + code);
    options.accept();
    window.hide();
  }
  // Exits with 0 only when every picture of every language was saved.
  return ok ? 0 : 1;
}
