// The small country flags: every country of the table has one, cut out of its
// large picture without the see-through margin, and the country choice draws
// it beside the name.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>

#include <map>
#include <string>
#include <vector>

#include "resources/countries.h"
#include "resources/pictures/pictures.h"
#include "ui/country_box.h"

namespace quarlo {
namespace {

// Rows that name no real country, or have no picture name to look a flag up by.
bool HasNoFlag(const Country& c) { return c.number == 0 || c.picture.empty(); }

TEST(CountryFlags, EveryCountryHasItsOwnSmallFlagAndUnknownHasNone) {
  std::map<std::string, std::string> firstWithImage;  // image bytes -> picture name
  int flagged = 0;
  for (int continent = 1; continent <= kContinentCount; ++continent) {
    for (const Country& c : CountriesOf(continent)) {
      SCOPED_TRACE(std::string(c.english) + " (" + CountryCodeOf(c) + ")");
      const QImage flag = FlagPicture(c.picture);
      if (HasNoFlag(c)) {
        EXPECT_TRUE(flag.isNull());
        continue;
      }
      ASSERT_FALSE(flag.isNull());
      EXPECT_EQ(flag.size(), QSize(kFlagWidth, kFlagHeight));
      EXPECT_FALSE(flag.hasAlphaChannel());
      // Two rows showing the very same picture means a slip in the code table.
      const QImage rgb = flag.convertToFormat(QImage::Format_RGB32);
      const std::string bytes(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
      const auto [it, fresh] = firstWithImage.emplace(bytes, std::string(c.picture));
      // Wallis and Futuna's official flag is the French one.
      if (c.picture != "Wallis-Futuna") EXPECT_TRUE(fresh) << c.picture << " shows the flag of " << it->second;
      ++flagged;
    }
  }
  EXPECT_EQ(flagged, 224);  // 225 countries, less Congo Republic
}

enum class Hue { Red, White, Blue, Yellow, Other };

// Flag colours vary from one drawing to the next; their kind does not.
Hue HueOf(QColor c) {
  const int r = c.red(), g = c.green(), b = c.blue();
  if (r > 190 && g > 190 && b > 190) return Hue::White;
  if (r > 150 && g < 100 && b < 100) return Hue::Red;
  if (r > 180 && g > 140 && b < 100) return Hue::Yellow;
  if (b > 70 && b > r + 50 && b > g + 30) return Hue::Blue;
  return Hue::Other;
}

TEST(CountryFlags, FlagsFillTheirWholeSizeWithTheRightColours) {
  using enum Hue;
  struct Case {
    const char* picture;
    QPoint at;
    Hue hue;
  };
  // The corners catch a margin left around the flag; the middles a wrong flag.
  const std::vector<Case> cases = {
      {"Switzerland", {0, 0}, Red},          {"Switzerland", {15, 10}, Red},
      {"Switzerland", {8, 5}, White},        {"Japan", {0, 0}, White},
      {"Japan", {8, 5}, Red},                {"Ukraine", {1, 1}, Blue},
      {"Ukraine", {14, 9}, Yellow},          {"Serbia-Mont.", {8, 0}, Blue},
      {"Serbia-Mont.", {8, 5}, White},       {"Serbia-Mont.", {8, 10}, Red},
      {"Virgin_Islands", {0, 0}, White},     {"Virgin_Islands", {15, 10}, White},
      {"BVI", {0, 10}, Blue},
      {"bosnia_herz.", {0, 10}, Blue},  // names ignore case, as every picture name does
  };
  for (const Case& c : cases) {
    const QImage flag = FlagPicture(c.picture);
    ASSERT_FALSE(flag.isNull()) << c.picture;
    const QColor got = flag.pixelColor(c.at);
    EXPECT_EQ(HueOf(got), c.hue) << c.picture << " at " << c.at.x() << "," << c.at.y() << " is "
                                     << got.name().toStdString();
  }
}

// Pixels of the combo box that are plainly the Swiss red.
int RedPixels(QComboBox& box) {
  const QImage shot = box.grab().toImage();
  int count = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (HueOf(shot.pixelColor(x, y)) == Hue::Red) ++count;
  return count;
}

TEST(CountryFlags, TheCountryChoiceDrawsTheChosenFlag) {
  QComboBox continents, countries;
  CountryBox box(&continents, &countries, kEnglish);
  continents.resize(200, 24);
  countries.resize(200, 24);

  box.SetCode("1-045");  // Switzerland
  ASSERT_EQ(box.Picture(), "Switzerland");
  EXPECT_FALSE(countries.itemIcon(countries.currentIndex()).isNull());
  EXPECT_GE(RedPixels(countries), kFlagWidth * kFlagHeight / 2);

  box.SetCode("1-000");  // Unknown: the name only
  EXPECT_TRUE(countries.itemIcon(countries.currentIndex()).isNull());
  EXPECT_EQ(RedPixels(countries), 0);

  box.SetCode("6-012");  // Congo Republic has no picture name, so no flag
  EXPECT_TRUE(countries.itemIcon(countries.currentIndex()).isNull());
  EXPECT_FALSE(countries.itemIcon(countries.findData(13)).isNull());  // Congo DR beside it has one
}

}  // namespace
}  // namespace quarlo
