/*
 * Turns resources, found by a type and name lookup that ignores ASCII case, into Qt byte arrays
 * and images. Names go through ResourceId::Text, so "#12" asks for resource number 12. Bitmap
 * resources are stored without a BMP file header, so they get one before Qt decodes them.
 */
#include "resources/packs/pack_images.h"

namespace quarlo::packs {

ResourceId IdFromQString(const QString& text) { return ResourceId::Text(text.toStdString()); }

QByteArray ResourceBytes(const ResourceFile& file, const ResourceId& type, const QString& name) {
  const auto data = file.Read(type, IdFromQString(name));
  return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

QImage ResourceImage(const ResourceFile& file, const ResourceId& type, const QString& name) {
  const QByteArray bytes = ResourceBytes(file, type, name);
  // An absent resource gives a null image here without asking Qt to decode empty data.
  if (bytes.isEmpty()) return {};
  return QImage::fromData(bytes);
}

QImage PngResource(const ResourceFile& file, const QString& name) {
  return ResourceImage(file, ResourceId::Number(kTypeRawData), name);
}

QImage JpegResource(const ResourceFile& file, const QString& name) {
  return ResourceImage(file, ResourceId::Text("JPEG"), name);
}

QImage BitmapResource(const ResourceFile& file, const QString& name) {
  const auto dib = file.Read(ResourceId::Number(kTypeBitmap), IdFromQString(name));
  if (dib.empty()) return {};
  const auto bmp = BitmapFileFromDib(dib);
  if (!bmp) return {};
  return QImage::fromData(bmp->data(), static_cast<int>(bmp->size()), "BMP");
}

}  // namespace quarlo::packs
