// Pictures of the dressed windows for looking them over:
//   dialog_shots OUTDIR PACKDIR [SERVER NICK PW]
// writes the general score, end-of-cycle, history, welcome, suit and options windows
// in every design, the account windows, the passport and its opened country
// choice
// (with QovCGraph1.dll from PACKDIR beside a scratch program folder, and
// without it) as PNG files into OUTDIR.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QElapsedTimer>
#include <fstream>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

#include "online/deployment.h"
#include "online/online_session.h"
#include "windows/account/account_window.h"
#include "windows/account/card_editor.h"
#include "windows/scores/end_of_cycle_window.h"
#include "windows/account/passport_window.h"
#include "records/history_file.h"
#include "windows/scores/general_score_window.h"
#include "windows/scores/history_window.h"
#include "windows/options/options_dialog.h"
#include "table/trump_dialog.h"
#include "windows/welcome/welcome_dialog.h"
#include "ui/window_dress.h"
#include "ui/pack_choice.h"

namespace {

using namespace quarlo;

bool Save(QWidget& window, const QDir& out, const QString& name) {
  window.show();
  QApplication::processEvents();
  const bool ok = window.grab().save(out.filePath(name + ".png"));
  if (!ok) std::fprintf(stderr, "dialog_shots: cannot write %s\n", qPrintable(name));
  window.hide();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Only OUTDIR and PACKDIR are required. SERVER, NICK and PW are optional and are read later
  // through `argc`.
  if (argc < 3) {
    std::fprintf(stderr, "usage: dialog_shots OUTDIR PACKDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // Every program folder lives under this temporary directory, which is removed when `scratch` is
  // destroyed at the end of `main`.
  QTemporaryDir scratch;
  // Two program folders named "Quarlo", one under "with" and one under "without". Only the first
  // receives the graphics file from PACKDIR.
  const std::filesystem::path withPack = std::filesystem::path(scratch.path().toStdString()) / "with" / "Quarlo";
  const std::filesystem::path without = std::filesystem::path(scratch.path().toStdString()) / "without" / "Quarlo";
  std::filesystem::create_directories(withPack);
  std::filesystem::create_directories(without);
  std::error_code ec;
  std::filesystem::copy_file(std::filesystem::path(argv[2]) / std::string(kGraphicsFile),
                             withPack / std::string(kGraphicsFile), ec);
  // Without the graphics file no picture is attempted and the exit code is 1.
  if (ec) {
    std::fprintf(stderr, "dialog_shots: no %s in %s\n", kGraphicsFile.data(), argv[2]);
    return 1;
  }

  // A few games of each kind for the history window.
  for (int kind = 0; kind < 4; ++kind) {
    // One entry per kind 0 to 3. Kind 0 gives result -30 and rating 0.5; kind 3 gives 30, 3.5 and
    // the pair name "Anna/Boris".
    HisStr entry;
    entry.hName = kind == 3 ? "Anna/Boris" : "Anna";
    entry.hRes = 20 * kind - 30;
    entry.hRei = 0.5 + kind;
    entry.ac = static_cast<GameKind>(kind);
    // The entries go into the "with" folder, which the history windows below read; any failed
    // append exits with 1.
    if (!AppendHistoryEntries(withPack, {entry}, HistoryStampNow()).ok()) return 1;
  }

  GeneralScoreInput score;
  score.playerName = "Anna";
  // The values are passed as ready-made strings, with decimal commas, so the window only places
  // them.
  score.values = {"27", "7", "140", "30", "170", "0,52", "0,61"};
  bool ok = true;
  // Each design has a file-name word, a purple flag and a design number. Purple and aristocratic
  // share design 2 and differ only in the flag.
  const struct { const char* name; bool purple; int design; } designs[] = {
      {"purple", true, 2}, {"concise", false, 1}, {"aristocratic", false, 2}, {"ribbon", false, 3}};
  // For each design, five windows are dressed from the "with" folder and saved under names ending
  // in the design word.
  for (const auto& d : designs) {
    Settings settings;
    settings.auxPurpleDesign = d.purple;
    settings.auxWindowDesign = static_cast<std::uint8_t>(d.design);
    settings.gifAnimationOn = false;
    GeneralScoreWindow count(score, settings, nullptr, DressWindow(withPack, settings, kGeneralScoreDress));
    ok &= Save(count, out, QString("general-score-%1").arg(d.name));
    // Place 1 with 260 in local mode gives the "best" picture; place 0 with -40 on LAN gives the
    // "regrets" one.
    EndOfCycleWindow best(1, 260, CycleMode::kLocal, settings, nullptr,
                          DressWindow(withPack, settings, kEndOfCycleDress));
    ok &= Save(best, out, QString("end-of-cycle-best-%1").arg(d.name));
    EndOfCycleWindow regrets(0, -40, CycleMode::kLan, settings, nullptr,
                             DressWindow(withPack, settings, kEndOfCycleDress));
    ok &= Save(regrets, out, QString("end-of-cycle-regrets-%1").arg(d.name));
    HistoryViewState state;
    HistoryWindow history(withPack, settings, state, nullptr, DressWindow(withPack, settings, kHistoryDress));
    ok &= Save(history, out, QString("history-%1").arg(d.name));
    WelcomeInput input;
    WelcomeDialog welcome(input, settings, nullptr, DressWindow(withPack, settings, kWelcomeDress));
    ok &= Save(welcome, out, QString("welcome-%1").arg(d.name));
  }
  // Without the pack: Purple turns grey, the ribbon carries its title as text.
  for (const auto& d : {designs[0], designs[3]}) {
    Settings settings;
    settings.auxPurpleDesign = d.purple;
    settings.auxWindowDesign = static_cast<std::uint8_t>(d.design);
    GeneralScoreWindow count(score, settings, nullptr, DressWindow(without, settings, kGeneralScoreDress));
    ok &= Save(count, out, QString("general-score-%1-without-pack").arg(d.name));
  }
  // The options window with every pack beside it: three languages, each
  // design, the first two tabs.
  const std::filesystem::path allPacks = std::filesystem::path(scratch.path().toStdString()) / "all" / "Quarlo";
  // Every .dll in PACKDIR is copied in. Copy errors land in `ec` and are not checked, so a pack
  // that fails to copy is just absent.
  std::filesystem::create_directories(allPacks);
  for (const auto& entry : std::filesystem::directory_iterator(argv[2]))
    if (entry.path().extension() == ".dll") std::filesystem::copy_file(entry.path(), allPacks / entry.path().filename(), ec);
  // Each row pairs a language, a design, the purple flag and a card face set index, for example
  // German, design 2, purple, set 5.
  const struct { const char* name; LanguageIndex language; int design; bool purple; int deck; } options[] = {
      {"en-aristocratic", kEnglish, 2, false, 0}, {"ru-ribbon", kRussian, 3, false, 1},
      {"de-purple", kGerman, 2, true, 5},         {"fr-concise", kFrench, 1, false, 30}};
  for (const auto& o : options) {
    Settings settings;
    settings.languageIndex = o.language;
    settings.auxWindowDesign = static_cast<std::uint8_t>(o.design);
    settings.auxPurpleDesign = o.purple;
    settings.cardFaceSet = o.deck;
    settings.gifAnimationOn = false;
    OptionsDialog dialog(settings, MachineOptionsEnvironment(allPacks, {}));
    for (int tab : {OptionsDialog::kGeneral, OptionsDialog::kCards}) {
      dialog.Tabs()->setCurrentIndex(tab);
      // The names read like "options-en-aristocratic-general" and "options-en-aristocratic-cards".
      ok &= Save(dialog, out, QString("options-%1-%2").arg(o.name).arg(tab == 0 ? "general" : "cards"));
    }
    // The dialog is put back on the General tab and accepted before it is destroyed.
    dialog.Tabs()->setCurrentIndex(OptionsDialog::kGeneral);
    dialog.accept();
  }
  Settings plainOptions;
  // The "with" folder holds only the graphics file, which is what this DLL-tab picture shows.
  OptionsDialog dll(plainOptions, MachineOptionsEnvironment(withPack, {}));
  dll.Tabs()->setCurrentIndex(OptionsDialog::kDll);
  ok &= Save(dll, out, "options-dll-only-graphics-present");
  dll.Tabs()->setCurrentIndex(OptionsDialog::kGeneral);
  dll.accept();

  Settings settings;
  settings.languageIndex = kRussian;
  TrumpDialog purple(kClubs, settings, nullptr, DressSuitDialog(withPack, settings));
  ok &= Save(purple, out, "suit-dialog-with-pack");
  TrumpDialog plain(kClubs, settings, nullptr, DressSuitDialog(without, settings));
  ok &= Save(plain, out, "suit-dialog-without-pack");

  // The account windows and the passport in two designs; with SERVER NICK PW
  // given, signed in to that account on that server.
  {
    std::ofstream(withPack / std::string(kDeploymentFileName))
        << WriteDeployment(DeploymentForServer(argc > 3 ? argv[3] : "http://127.0.0.1:9"));
    for (const auto& d : {designs[0], designs[2]}) {
      Settings look;
      look.auxPurpleDesign = d.purple;
      look.auxWindowDesign = static_cast<std::uint8_t>(d.design);
      ApplyTopTenDefaults(look);
      OnlineSession session(withPack, look);
      // Signs in only when all three of SERVER, NICK and PW are given; otherwise the windows show
      // the signed-out state.
      if (argc > 5) {
        AccountUser user;
        user.nick = argv[4];
        user.pw = argv[5];
        session.SignIn(user);
      }
      // Pumps events for at least 300 ms and as long as the queue is busy, but never beyond 8
      // seconds.
      auto settle = [](WebQueue* queue) {
        QElapsedTimer t;
        t.start();
        while ((queue->Busy() || t.elapsed() < 300) && t.elapsed() < 8000) QApplication::processEvents(QEventLoop::AllEvents, 50);
      };
      AccountWindow account(session, look, {}, nullptr, DressWindow(withPack, look, kAccountDress));
      settle(account.Queue());
      // One picture per account tab, named by index, e.g. "account-purple-tab0".
      for (int tab = 0; tab < account.Tabs()->count(); ++tab) {
        account.Tabs()->setCurrentIndex(tab);
        ok &= Save(account, out, QString("account-%1-tab%2").arg(d.name).arg(tab));
      }
      CardEditor editor(session, look, nullptr, DressWindow(withPack, look, kCardEditorDress));
      settle(editor.Queue());
      ok &= Save(editor, out, QString("card-editor-%1").arg(d.name));
      PassportWindow passport(look, nullptr, DressWindow(withPack, look, kPassportDress));
      ok &= Save(passport, out, QString("passport-%1").arg(d.name));
      // The country choice opened, with its flags: the list is a window of its
      // own, so this one is taken from the screen (run under xvfb-run).
      passport.show();
      // The second combo box is taken as the country choice. With fewer than two boxes, this
      // picture is skipped.
      if (const QList<QComboBox*> boxes = passport.findChildren<QComboBox*>(); boxes.size() >= 2) {
        QComboBox* countries = boxes[1];
        // Selects entry 20, or the last one in a shorter list: with 5 entries that is index 4.
        countries->setCurrentIndex(std::min(20, countries->count() - 1));
        countries->showPopup();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
        // The popup is a separate window, so the whole primary screen is grabbed and cropped to
        // the union of the passport frame and the popup frame.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        const QRect around = passport.frameGeometry().united(countries->view()->window()->frameGeometry());
        ok &= screen.copy(around).save(out.filePath(QString("country-choice-%1.png").arg(d.name)));
        countries->hidePopup();
      }
      passport.hide();
    }
  }
  // Exits 0 only when every picture was written.
  return ok ? 0 : 1;
}
