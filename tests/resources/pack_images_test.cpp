/*
 * Checks that picture resources decode into QImages: 24-bit and 8-bit indexed BMPs stored as
 * bitmap resources, a PNG stored as raw data, and a JPEG under a text-named type. Each decoded
 * picture is converted to RGB32 and compared with its source. Name lookups ignore case, and a
 * missing, wrongly typed or broken resource yields a null image.
 */
#include "resources/packs/pack_images.h"

#include <QBuffer>

#include "tests/resources/pack_fixture.h"

namespace quarlo::packs {
namespace {

// Encodes the image in the named Qt format into memory; if saving fails the byte array stays empty
// and so does the result.
std::vector<std::uint8_t> Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return {bytes.begin(), bytes.end()};
}

// A 5 x 3 gradient with red 40 * x, green 80 * y and blue fixed at 200, so every pixel differs
// from its neighbours.
QImage Sample(QImage::Format format) {
  QImage image(5, 3, format);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(40 * x, 80 * y, 200));
  return image;
}

TEST(PackImages, BitmapAndPngResourcesBecomeTheSamePictures) {
  const QImage picture = Sample(QImage::Format_RGB32);
  QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
  // DibFromBitmapFile drops the BMP file header, leaving the DIB that bitmap resources hold.
  auto dib24 = DibFromBitmapFile(Encoded(picture, "BMP"));
  auto dib8 = DibFromBitmapFile(Encoded(indexed, "BMP"));
  ASSERT_TRUE(dib24.ok() && dib8.ok());
  auto file = ResourceFile::Parse(testing::Library({
      {ResourceId::Number(kTypeBitmap), ResourceId::Text("Ch09"), *dib24},
      {ResourceId::Number(kTypeBitmap), ResourceId::Text("Cher"), *dib8},
      {ResourceId::Number(kTypeRawData), ResourceId::Text("Ch09B"), Encoded(picture, "PNG")},
      {ResourceId::Text("JPEG"), ResourceId::Text("FonG"), Encoded(picture, "JPEG")},
      testing::Raw("Broken", "\x89PNG but nothing else"),
  }));
  ASSERT_TRUE(file.ok()) << file.error();
  const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
  // "ch09" finds "Ch09" without case, and the 24-bit bitmap must reproduce the picture exactly.
  EXPECT_EQ(BitmapResource(*file, "ch09").convertToFormat(QImage::Format_RGB32), expected);
  // Compared with the indexed copy rather than the picture, because the palette conversion may
  // change colours.
  EXPECT_EQ(BitmapResource(*file, "CHER").convertToFormat(QImage::Format_RGB32),
            indexed.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(PngResource(*file, "Ch09b").convertToFormat(QImage::Format_RGB32), expected);
  // JPEG is lossy, so only the size is compared.
  EXPECT_EQ(JpegResource(*file, "fong").size(), expected.size());
  // Absent or undecodable resources are null pictures, never a crash.
  EXPECT_TRUE(PngResource(*file, "Broken").isNull());
  EXPECT_TRUE(PngResource(*file, "Ch10B").isNull());
  // "Ch09B" exists only as raw data, so a bitmap lookup under that name finds nothing.
  EXPECT_TRUE(BitmapResource(*file, "Ch09B").isNull());
}

}  // namespace
}  // namespace quarlo::packs
