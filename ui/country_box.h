// The country choice of the account and passport windows: a continent box
// and the continent's countries, each row with its flag. Choosing sets the
// five-character country code ("1-001") and the picture name.
#pragma once

#include <QComboBox>
#include <QWidget>

#include <string>

#include "resources/languages.h"

namespace quarlo {

// The small flag of a country's picture name; a null image when the program
// has none for it.
QImage FlagPicture(std::string_view picture);

class CountryBox : public QObject {
  Q_OBJECT
 public:
  // Two boxes placed by the caller; `continents` above, `countries` below.
  CountryBox(QComboBox* continents, QComboBox* countries, LanguageIndex language, QObject* parent = nullptr);

  // Shows the country of `code`; an unknown code shows its continent's
  // "Unknown" row, or Europe's.
  void SetCode(const std::string& code);
  std::string Code() const;
  std::string Picture() const;  // the flag picture name, the account's Country1

 signals:
  void changed();

 private:
  void FillCountries(int continent);

  QComboBox* continents_;
  QComboBox* countries_;
  LanguageIndex language_;
};

}  // namespace quarlo
