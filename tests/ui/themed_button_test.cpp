// The capsule button by its pixels: the row tables through the schemes and
// the lightening, the focus marks, and the resampler behind free heights.
#include "ui/themed_button.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/win_color.h"

namespace quarlo {
namespace {

QColor PixelAt(ThemedButton& button, int x, int y) { return button.grab().toImage().pixelColor(x, y); }

TEST(ThemedButton, RowsFollowTheSchemeAndTheLightening) {
  struct Case {
    ColorScheme scheme;
    int light;
    int height;
    int row;  // 1 is the top
    std::uint32_t bgr;
  };
  for (const Case& c : {Case{ColorScheme::DNavy, 0, 30, 4, 0xE8ADAD}, Case{ColorScheme::DRed, 50, 30, 1, 0x8080C0},
                        Case{ColorScheme::DRed, 0, 45, 4, 0xB4B4EF}, Case{ColorScheme::DGreen, 0, 60, 59, 0x008000},
                        Case{ColorScheme::DCards, 0, 30, 28, 0xEE00A7}}) {
    EXPECT_EQ(RecolourScheme(CapsuleRows(c.height)[static_cast<std::size_t>(c.row - 1)], c.scheme, c.light), c.bgr);
    ThemedButton button{QString()};
    button.resize(100, c.height);
    button.SetScheme(c.scheme);
    button.SetLight(c.light);
    EXPECT_EQ(PixelAt(button, 50, c.row - 1), WinColor(c.bgr)) << c.height << " row " << c.row;
  }
}

TEST(ThemedButton, FreeHeightsBlendTheirClassTable) {
  const std::vector<std::uint32_t> rows = CapsuleRows(36);
  ASSERT_EQ(rows.size(), 35u);
  // The first and last rows are the 45 table's; between them a blend of two
  // neighbouring rows, never a colour outside them.
  EXPECT_EQ(rows.front(), 0x000080u);
  const std::vector<std::uint32_t> table = CapsuleRows(45);
  const std::uint32_t blended = rows[20];
  const double at = 20 * 43.0 / 35;
  const std::uint32_t lo = table[static_cast<std::size_t>(at)], hi = table[static_cast<std::size_t>(at) + 1];
  for (int shift : {0, 8, 16}) {
    const int v = static_cast<int>((blended >> shift) & 0xFF);
    EXPECT_GE(v, std::min<int>((lo >> shift) & 0xFF, (hi >> shift) & 0xFF));
    EXPECT_LE(v, std::max<int>((lo >> shift) & 0xFF, (hi >> shift) & 0xFF));
  }
}

TEST(ThemedButton, NewLookFocusDotsTakeTheSchemeColour) {
  for (const auto& [scheme, bgr] : {std::pair{ColorScheme::DRed, 0x00FFFFu}, std::pair{ColorScheme::DNavy, 0x00FF00u},
                                    std::pair{ColorScheme::DCards, 0xFFB4DCu}}) {
    QWidget window;
    ThemedButton button{QString(), &window};
    button.resize(100, 30);
    button.SetScheme(scheme);
    button.SetNewLook(true);
    window.show();
    button.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(button.hasFocus());
    // A dot of 4 starts at x 10, vertically at round(15 - 2) = 13; its middle is solid.
    EXPECT_EQ(PixelAt(button, 11, 14), WinColor(bgr));
    EXPECT_EQ(PixelAt(button, 100 - 12, 14), WinColor(bgr));
  }
}

TEST(ThemedButton, CapsAndTheNewLookComeFromTheirPictures) {
  // Height 30, width 100: the caps are 8 wide, the middle runs between them.
  // Row 15 of the plain capsule is 0x242498; row 21 of the new look's middle
  // is the red (205, 13, 13) and row 4 its pink gloss (255, 155, 155), which
  // is too far from red to be lightened.
  struct Case {
    bool newLook;
    ColorScheme scheme;
    int light;
    int x, y;
    std::uint32_t bgr;
  };
  for (const Case& c : {Case{false, ColorScheme::DRed, 0, 0, 14, 0x242498}, Case{false, ColorScheme::DNavy, 0, 98, 14, 0x982424},
                        Case{true, ColorScheme::DRed, 0, 50, 20, 0x0D0DCD}, Case{true, ColorScheme::DNavy, 0, 50, 20, 0xCD0D0D},
                        Case{true, ColorScheme::DNavy, 50, 50, 20, 0xE68686}, Case{true, ColorScheme::DNavy, 50, 50, 3, 0xFF9B9B},
                        Case{true, ColorScheme::DCards, 0, 50, 20, 0xCD097B}, Case{true, ColorScheme::DCards, 50, 50, 3, 0x9B9BFF}}) {
    QWidget window;
    window.resize(100, 30);
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    window.setPalette(green);
    window.setAutoFillBackground(true);
    ThemedButton button{QString(), &window};
    button.resize(100, 30);
    button.SetScheme(c.scheme);
    button.SetLight(c.light);
    button.SetNewLook(c.newLook);
    EXPECT_EQ(PixelAt(button, c.x, c.y), WinColor(c.bgr)) << c.newLook << " " << int(c.scheme) << " at " << c.x << "," << c.y;
    // The round ends leave the corners and the last column to the background.
    for (const QPoint corner : {QPoint(0, 0), QPoint(99, 14), QPoint(98, 28)})
      EXPECT_EQ(window.grab().toImage().pixelColor(corner), QColor(0, 255, 0)) << corner.x() << "," << corner.y();
  }
  // A free height resamples the caps of its class: 36 is in the 45 class,
  // so the caps are round(13 * 36 / 45) = 10 wide and a row short.
  EXPECT_EQ(CapWidth(36), 10);
  EXPECT_EQ(CapsulePiece(36, 'L', 10, ColorScheme::DRed, true, 0, false).size(), QSize(10, 35));
}

TEST(ThemedButton, DisabledGreyTextIsSilver) {
  ThemedButton button(QStringLiteral("WWWWWWWW"));
  button.resize(200, 30);
  QFont f = button.font();
  f.setPixelSize(24);
  f.setBold(true);
  button.setFont(f);
  button.SetTextColor(0x0000FF);
  button.SetGrayDisabled(true);
  button.setEnabled(false);
  const QImage image = button.grab().toImage();
  int silver = 0, red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      silver += c == QColor(0xC0, 0xC0, 0xC0);
      red += c == QColor(0xFF, 0, 0);
    }
  EXPECT_GT(silver, 20);
  EXPECT_EQ(red, 0);
}

TEST(ResampleBilinear, WeighsTheFourNeighbours) {
  QImage source(2, 2, QImage::Format_RGB32);
  source.setPixel(0, 0, qRgb(0, 0, 0));
  source.setPixel(1, 0, qRgb(200, 0, 0));
  source.setPixel(0, 1, qRgb(0, 100, 0));
  source.setPixel(1, 1, qRgb(200, 100, 40));
  // sx = sy = 4: target (2, 2) reads (0.5, 0.5), the mean of all four.
  const QImage out = ResampleBilinear(source, 4, 4);
  ASSERT_EQ(out.size(), QSize(4, 4));
  EXPECT_EQ(out.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(out.pixel(2, 2), qRgb(100, 50, 10));
  EXPECT_EQ(out.pixel(1, 0), qRgb(50, 0, 0));  // a quarter of the way along the top

  // Too small to resample: unchanged. Another pixel format: refused.
  EXPECT_EQ(ResampleBilinear(source, 1, 4), source);
  EXPECT_TRUE(ResampleBilinear(source.convertToFormat(QImage::Format_Indexed8), 4, 4).isNull());
}

TEST(RecolourPicture, NewLookLightensOnlyTheReds) {
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(0xF0, 0x10, 0x10));  // near red
  picture.setPixel(1, 0, qRgb(0x20, 0x20, 0x20));  // far from red
  const QImage plain = RecolourPicture(picture, ColorScheme::DRed, false, 50);
  EXPECT_EQ(plain.pixel(1, 0), qRgb(0x90, 0x90, 0x90));
  const QImage nata = RecolourPicture(picture, ColorScheme::DRed, true, 50);
  EXPECT_EQ(nata.pixel(0, 0), qRgb(0xF8, 0x88, 0x88));
  EXPECT_EQ(nata.pixel(1, 0), qRgb(0x20, 0x20, 0x20));
  const QImage cards = RecolourPicture(picture, ColorScheme::DCards, true, 0);
  EXPECT_EQ(cards.pixel(0, 0), qRgb(0x90, 0x0B, 0xF0));
  EXPECT_EQ(cards.pixel(1, 0), qRgb(0x20, 0x20, 0x20));
}

}  // namespace
}  // namespace quarlo
