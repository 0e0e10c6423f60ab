/*
 * Links a continent box to a country box: the continents are listed once, and each continent
 * choice refills the country rows with names in the given language, flags where a built-in picture
 * exists, and the country number as item data. SetCode and Code turn a country code into the two
 * selections and back.
 */
#include "ui/country_box.h"

#include "resources/countries.h"
#include "resources/pictures/pictures.h"
#include "ui/screen_text.h"

namespace quarlo {

QImage FlagPicture(std::string_view picture) {
  if (picture.empty()) return {};
  const QString name = QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size()));
  return HasBuiltInPicture(name) ? BuiltInPicture(name) : QImage();
}

CountryBox::CountryBox(QComboBox* continents, QComboBox* countries, LanguageIndex language, QObject* parent)
    : QObject(parent), continents_(continents), countries_(countries), language_(language) {
  // Continent c sits at row c - 1, which SetCode and Code rely on when they turn rows into
  // continents.
  for (int c = 1; c <= kContinentCount; ++c) continents_->addItem(Utf8(ContinentName(c, language_)), c);
  countries_->setIconSize(QSize(kFlagWidth, kFlagHeight));
  // QComboBox::activated fires only on a user's choice, so changed is emitted for the user and not
  // when SetCode sets the boxes.
  connect(continents_, &QComboBox::activated, this, [this](int index) {
    FillCountries(index + 1);
    countries_->setCurrentIndex(0);
    emit changed();
  });
  connect(countries_, &QComboBox::activated, this, [this](int) { emit changed(); });
  FillCountries(1);
}

void CountryBox::FillCountries(int continent) {
  countries_->clear();
  for (const Country& c : CountriesOf(continent)) {
    const QImage flag = FlagPicture(c.picture);
    const QString name = Utf8(CountryName(c, language_));
    if (flag.isNull())
      countries_->addItem(name, c.number);
    else
      countries_->addItem(QIcon(QPixmap::fromImage(flag)), name, c.number);
  }
}

void CountryBox::SetCode(const std::string& code) {
  const std::optional<Country> found = FindCountry(code);
  int continent = 1, number = 0;
  if (found) {
    continent = found->continent;
    number = found->number;
  } else if (!code.empty() && code[0] >= '1' && code[0] <= '6') {
    continent = code[0] - '0';
  }
  continents_->setCurrentIndex(continent - 1);
  FillCountries(continent);
  // findData returns -1 when no row holds the number, and max turns that into the first row.
  countries_->setCurrentIndex(std::max(0, countries_->findData(number)));
}

std::string CountryBox::Code() const {
  Country c;
  c.continent = continents_->currentIndex() + 1;
  // An empty country box gives invalid data, read as 0.
  c.number = std::max(0, countries_->currentData().toInt());
  return CountryCodeOf(c);
}

std::string CountryBox::Picture() const {
  const std::optional<Country> found = FindCountry(Code());
  return found ? std::string(found->picture) : std::string();
}

}  // namespace quarlo
