// Pictures and other files out of a resource library, as Qt objects: PNG
// raw-data resources, bitmap resources (a DIB without its file header) and
// the named "JPEG" and "GIF" types. A resource that is absent or does not
// decode gives a null image or empty bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "resources/packs/pe_resources.h"

namespace quarlo::packs {

ResourceId IdFromQString(const QString& text);

QByteArray ResourceBytes(const ResourceFile& file, const ResourceId& type, const QString& name);

// A picture of any kind Qt reads from a raw-data (PNG), "JPEG" or "GIF" resource.
QImage ResourceImage(const ResourceFile& file, const ResourceId& type, const QString& name);
QImage PngResource(const ResourceFile& file, const QString& name);
QImage JpegResource(const ResourceFile& file, const QString& name);
QImage BitmapResource(const ResourceFile& file, const QString& name);

}  // namespace quarlo::packs
