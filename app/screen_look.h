// The look of the main window's screens and the options window that
// changes it: the table's look out of the settings, the window's size and
// colour, and the deck, backs and backgrounds out of the packs.
#pragma once

#include <QObject>

#include <functional>

#include "app/window_host.h"
#include "table/table_view.h"
#include "ui/layout.h"
#include "ui/pack_pictures.h"
#include "windows/options/options_dialog.h"

namespace quarlo {

class ScreenLook : public QObject {
  Q_OBJECT
 public:
  // `introShown` and `menuShown` tell which screen the window shows.
  ScreenLook(WindowHost host, std::function<bool()> introShown, std::function<bool()> menuShown,
             QObject* parent = nullptr);

  TableLook Look() const;
  // The layout's scale for the current look.
  Scale CurrentScale() const;
  // The window sized for the window-size option, then the packs read for it.
  void ApplyWindowSize();
  // Deck, backs and backgrounds out of the packs; missing pieces are noticed.
  void ApplyPacks();
  // The window's own colour under the pictures, by screen and background.
  void SetWindowColour();
  // A back drawn anew for the next deal.
  int NewBack();
  const LoadedPacks& Packs() const { return packs_; }

  // The options window, run modally over the window.
  void ShowOptions(OptionsEnvironment environment);

 signals:
  void LanguageChanged();
  // The menu or the table must be drawn again.
  void RedrawDue();
  void SoundSwitched(bool on);
  void MusicSwitched(bool on);
  void SpeedChanged();
  void RadioSourceChanged();
  void PassportRequested();

 private:
  WindowHost host_;
  std::function<bool()> introShown_;
  std::function<bool()> menuShown_;
  LoadedPacks packs_;
  int currentBack_ = 1;
};

}  // namespace quarlo
