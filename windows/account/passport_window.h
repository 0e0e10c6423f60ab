// The passport "My Passport": the nick, country, city and sex under which
// cycles against the computer go to the world top ten when no account is
// used. It keeps the player until the nick and city pass their checks, and
// then leaves the values in the settings.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "records/settings.h"
#include "ui/country_box.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kPassportDress = {"GFormPass", "GFormPass", "Passport", "GLenta280x090", "GFormPass"};

class PassportWindow : public QDialog {
  Q_OBJECT
 public:
  PassportWindow(Settings& settings, QWidget* parent = nullptr, const WindowDress& dress = {});

  QLineEdit* NickEdit() const { return nick_; }
  QLineEdit* CityEdit() const { return city_; }
  QComboBox* SexBox() const { return sex_; }
  CountryBox* Country() const { return country_; }
  ThemedButton* OkButton() const { return ok_; }

  // Closing by the title bar or Escape goes through the same checks.
  void reject() override { TryClose(); }

 private:
  void TryClose();

  Settings& settings_;
  QLineEdit* nick_;
  QLineEdit* city_;
  QComboBox* sex_;
  CountryBox* country_;
  ThemedButton* ok_;
};

}  // namespace quarlo
