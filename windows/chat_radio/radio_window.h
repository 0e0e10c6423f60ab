// The radio window: a country list, the stations of the chosen country, the
// radio's switch, the volume buttons and a panel with the volume scale and
// the station's logo. Every choice plays at once.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "extras/radio/radio_player.h"
#include "records/settings.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kRadioDress = {"GFormRadio", "", "Radio", "GLenta280x090", "GFormRadioL"};

// The 14 x 12 flag of a country of the radio's list (its code), drawn by
// the program; null for an unknown code.
QImage RadioFlag(std::string_view code);

class RadioWindow : public QDialog {
  Q_OBJECT
 public:
  RadioWindow(RadioPlayer& radio, const std::filesystem::path& programDir, const Settings& settings,
              const WindowDress& dress, QWidget* parent = nullptr);

  QListWidget* Countries() const { return countries_; }
  QListWidget* Stations() const { return stations_; }
  QLabel* Switch() const { return switch_; }
  ThemedButton* Minus() const { return minus_; }
  ThemedButton* Plus() const { return plus_; }
  ThemedButton* OkButton() const { return ok_; }
  // The names of the pictures the panel shows now: volume scale and logo.
  const QString& VolumePictureName() const { return volumeName_; }
  const QString& LogoPictureName() const { return logoName_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillStations();
  void ChooseStation(int row);
  void DrawSwitch();
  void DrawPanel();
  QImage Pack(const QString& name) const;

  RadioPlayer& radio_;
  std::filesystem::path programDir_;
  std::vector<Station> list_;
  std::vector<std::string> ids_;  // parallel to the station list's items
  QListWidget* countries_;
  QListWidget* stations_;
  QLabel* switch_;
  QLabel* panel_;
  ThemedButton* minus_;
  ThemedButton* plus_;
  ThemedButton* ok_;
  QString volumeName_, logoName_;
  bool filling_ = false;
};

}  // namespace quarlo
