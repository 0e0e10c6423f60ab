/*
 * Builds the table's look from the settings, the screen and the loaded packs, and applies size,
 * colour and packs to the main window. Look is the common source: CurrentScale and ApplyWindowSize
 * derive the scale from it, and the packs are loaded with that scale, so ApplyWindowSize reads
 * them again after resizing. packs_ and currentBack_ are the state Look reads back. ShowOptions
 * runs the options dialog modally and relays its changes as this object's signals, reapplying
 * window size or packs itself before asking for a redraw.
 */
#include "app/screen_look.h"

#include <QScreen>

#include "resources/words.h"
#include "table/decorations.h"
#include "ui/cursors.h"
#include "ui/screen_text.h"
#include "ui/win_color.h"

namespace quarlo {

ScreenLook::ScreenLook(WindowHost host, std::function<bool()> introShown, std::function<bool()> menuShown,
                       QObject* parent)
    : QObject(parent), host_(std::move(host)), introShown_(std::move(introShown)), menuShown_(std::move(menuShown)) {}

TableLook ScreenLook::Look() const {
  const Settings& settings = *host_.settings;
  QWidget* window = host_.window;
  TableLook look;
  look.windowMode = settings.windowSizeMode;
  // If the window has no screen, the full size keeps the TableLook defaults.
  if (const QScreen* s = window->screen()) {
    look.fullWidth = s->availableGeometry().width();
    look.fullHeight = s->availableGeometry().height();
  }
  // Full screen draws into the client area the window really has.
  if (look.windowMode == 2 && !introShown_() && window->width() > 1 && window->height() > 1) {
    look.fullWidth = window->width();
    look.fullHeight = window->height();
  }
  look.language = settings.languageIndex;
  look.back = currentBack_;
  look.deck = packs_.deck;
  look.background = packs_.tableBackground;
  look.fontDecor = settings.fontDecor;
  look.fontSerif = settings.fontSerif;
  look.scaleDecor = settings.scaleDecor;
  look.scaleSerif = settings.scaleSerif;
  look.ownCursor = settings.ownCursorOn;
  return look;
}

Scale ScreenLook::CurrentScale() const {
  const TableLook look = Look();
  return ScaleForMode(look.windowMode, look.fullWidth, look.fullHeight);
}

void ScreenLook::ApplyWindowSize() {
  QWidget* window = host_.window;
  const TableLook look = Look();
  const Scale s = ScaleForMode(look.windowMode, look.fullWidth, look.fullHeight);
  if (look.windowMode == 2) {
    // Fill the screen's available area; a window manager may then adjust it.
    if (const QScreen* scr = window->screen()) window->setGeometry(scr->availableGeometry());
    window->showMaximized();
  } else {
    // A maximized window is restored first, otherwise the resize below would not change its size.
    if (window->isMaximized()) window->showNormal();
    window->resize(s.clientWidth, s.clientHeight);
    if (const QScreen* scr = window->screen()) {
      const QRect g = scr->availableGeometry();
      // The frame is centred by half the spare space: 1920 available pixels and a 1000-pixel frame
      // leave 920, so 460.0 goes to RoundEven and is added to the area's left edge.
      window->move(g.left() + RoundEven((g.width() - window->frameGeometry().width()) / 2.0),
                   g.top() + RoundEven((g.height() - window->frameGeometry().height()) / 2.0));
    }
  }
  // Packs are loaded for a scale, so they are read again after any size change.
  ApplyPacks();
}

void ScreenLook::ApplyPacks() {
  Settings& settings = *host_.settings;
  packs_ = LoadPacks(host_.programDir, settings, CurrentScale());
  // Each pack load also draws a new current back.
  currentBack_ = NewCurrentBack(settings);
  for (const std::string& file : packs_.missing)
    host_.notice(Utf8(MissingFileLine(ValidLanguage(settings.languageIndex), file)), {});
  for (const MissingPicture& picture : packs_.lacking)
    host_.notice(Utf8(MissingPictureLine(ValidLanguage(settings.languageIndex), picture)), {});
}

void ScreenLook::SetWindowColour() {
  const Settings& settings = *host_.settings;
  QWidget* window = host_.window;
  // The design colour is used only while the menu is up and the menu design setting is 1.
  const bool designMenu = menuShown_() && settings.mainMenuDesign == 1;
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, WinColor(WindowColour(true, settings.backgroundVariant, designMenu)));
  window->setPalette(pal);
  // Without auto-fill the palette's Window colour would not be painted behind the widget.
  window->setAutoFillBackground(true);
}

// The back is stored for Look as well as returned.
int ScreenLook::NewBack() { return currentBack_ = NewCurrentBack(*host_.settings); }

void ScreenLook::ShowOptions(OptionsEnvironment environment) {
  host_.cue("WOpenFo");
  // The dialog lives on the stack, so its connections end when this method returns.
  OptionsDialog dialog(*host_.settings, std::move(environment), host_.window);
  connect(&dialog, &OptionsDialog::LanguageChanged, this, &ScreenLook::LanguageChanged);
  connect(&dialog, &OptionsDialog::WindowSizeChanged, this, [this] {
    ApplyWindowSize();
    emit RedrawDue();
  });
  connect(&dialog, &OptionsDialog::PacksChanged, this, [this] {
    ApplyPacks();
    emit RedrawDue();
  });
  // These three changes need nothing reapplied here and go straight on as RedrawDue.
  for (auto redraw : {&OptionsDialog::FontsChanged, &OptionsDialog::ButtonsLookChanged,
                      &OptionsDialog::MultiplayerChanged})
    connect(&dialog, redraw, this, &ScreenLook::RedrawDue);
  connect(&dialog, &OptionsDialog::GifAnimationChanged, this, &ScreenLook::RedrawDue);
  connect(&dialog, &OptionsDialog::CursorsChanged, this,
          [this] { ApplyDesignCursor(host_.window, CursorKind::Arrow, host_.settings->ownCursorOn); });
  connect(&dialog, &OptionsDialog::SoundChanged, this, &ScreenLook::SoundSwitched);
  connect(&dialog, &OptionsDialog::MusicChanged, this, &ScreenLook::MusicSwitched);
  connect(&dialog, &OptionsDialog::SpeedChanged, this, &ScreenLook::SpeedChanged);
  connect(&dialog, &OptionsDialog::CueRequested, this, [this](const QString& name) { host_.cue(name); });
  connect(&dialog, &OptionsDialog::RadioSourceChanged, this, &ScreenLook::RadioSourceChanged);
  // A pack that just arrived is used at once: the pictures are read again.
  connect(&dialog, &OptionsDialog::DownloadFinished, this, [this](bool ok) {
    if (!ok) return;
    // Unlike ApplyPacks, this keeps the current back and raises no notices for missing pieces.
    packs_ = LoadPacks(host_.programDir, *host_.settings, CurrentScale());
    emit RedrawDue();
  });
  connect(&dialog, &OptionsDialog::PassportRequested, this, &ScreenLook::PassportRequested);
  // exec blocks until the dialog closes; every relayed signal is emitted during this call.
  dialog.exec();
}

}  // namespace quarlo
