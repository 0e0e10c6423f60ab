/*
 * Turns captured pictures into 8-bit frames over one fixed colour cube and writes a frame list as
 * a GIF through giflib. ToPalette maps each channel to its nearest level and packs the three
 * levels into one index in the same order GifPalette builds its entries, so an index and its
 * colour always agree. GifRecording converts each picture as it is added, so Take hands WriteGif
 * frames that are already Indexed8; WriteGif still checks the size and format of each frame before
 * writing it.
 */
#include "extras/gif/gif_recording.h"

#include <QDir>
#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace quarlo {

namespace {

// 6 x 7 x 6 = 252 colours; any change must keep the product at most 256, the size of an 8-bit
// palette.
constexpr int kReds = 6, kGreens = 7, kBlues = 6;

// Nearest level of a channel with `levels` steps, per 8-bit value.
template <int levels>
const std::array<uchar, 256>& Levels() {
  // Built once for each `levels` on first use; adding 127 rounds to the nearest level, e.g. with 6
  // levels 128 gives (640 + 127) / 255 = 3, 255 gives 5 and 0 gives 0.
  static const std::array<uchar, 256> table = [] {
    std::array<uchar, 256> t{};
    for (int v = 0; v < 256; ++v) t[static_cast<size_t>(v)] = static_cast<uchar>((v * (levels - 1) + 127) / 255);
    return t;
  }();
  return table;
}

QImage ToPalette(const QImage& picture) {
  // Converting to RGB32 first lets the loop read every pixel as a QRgb, whatever format the
  // capture had.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QImage out(rgb.size(), QImage::Format_Indexed8);
  out.setColorTable(GifPalette());
  const auto& r = Levels<kReds>();
  const auto& g = Levels<kGreens>();
  const auto& b = Levels<kBlues>();
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* line = out.scanLine(y);
    // Index = (red * 7 + green) * 6 + blue; white gives levels 5, 6, 5 and so (41 * 6) + 5 = 251,
    // the last cube entry, which GifPalette sets to 255, 255, 255.
    for (int x = 0; x < rgb.width(); ++x)
      line[x] = static_cast<uchar>((r[qRed(in[x])] * kGreens + g[qGreen(in[x])]) * kBlues + b[qBlue(in[x])]);
  }
  return out;
}

// Deleter for the unique_ptr below, so each early return from WriteGif closes the handle; the
// close error is ignored here.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

QString GifError(const char* what, int code) { return QString("%1: %2").arg(what, GifErrorString(code)); }

}  // namespace

const QList<QRgb>& GifPalette() {
  // Red outermost and blue innermost, matching the index formula in ToPalette; a level maps back
  // as level * 255 / (levels - 1), e.g. green 3 gives 127. Entries 252 to 255 are black padding
  // that ToPalette never produces.
  static const QList<QRgb> palette = [] {
    QList<QRgb> p;
    for (int r = 0; r < kReds; ++r)
      for (int g = 0; g < kGreens; ++g)
        for (int b = 0; b < kBlues; ++b)
          p.push_back(qRgb(r * 255 / (kReds - 1), g * 255 / (kGreens - 1), b * 255 / (kBlues - 1)));
    while (p.size() < 256) p.push_back(qRgb(0, 0, 0));
    return p;
  }();
  return palette;
}

bool GifRecording::Add(const QImage& picture, int delayMs) {
  // A full recording or a null picture is refused before any conversion is spent on it.
  if (FrameCount() >= kMaxFrames || picture.isNull()) return false;
  QImage frame = ToPalette(picture);
  // Both images are Indexed8 in one palette, so this is a byte comparison; pictures that differ
  // only below the palette's resolution count as the same.
  if (!frames_.empty() && frames_.back().image == frame) return false;
  frames_.push_back({std::move(frame), delayMs});
  return true;
}

std::vector<GifFrame> GifRecording::Take() {
  // A moved-from vector is only valid, not necessarily empty; the clear makes the recording empty.
  std::vector<GifFrame> frames = std::move(frames_);
  frames_.clear();
  // The last frame stays up for kLastFrameMs, so the looping animation pauses on the final table.
  if (!frames.empty()) frames.back().delayMs = kLastFrameMs;
  return frames;
}

QString WriteGif(const QString& path, const std::vector<GifFrame>& frames) {
  if (frames.empty()) return "no frames";
  const QSize size = frames.front().image.size();
  // The colour map is built from the same palette, so the indices in each frame keep their colours
  // in the file.
  std::vector<GifColorType> colours(256);
  const QList<QRgb>& palette = GifPalette();
  for (size_t i = 0; i < colours.size(); ++i) {
    const QRgb c = palette[static_cast<qsizetype>(i)];
    colours[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)), static_cast<GifByteType>(qBlue(c))};
  }
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(256, colours.data()),
                                                                  GifFreeMapObject);
  int error = 0;
  // The false flag opens without testing for an existing file, so one of the same name is
  // overwritten.
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(QFile::encodeName(path).constData(), false, &error));
  if (!gif) return GifError("cannot create the file", error);
  EGifSetGifVersion(gif.get(), true);
  if (EGifPutScreenDesc(gif.get(), size.width(), size.height(), 8, 0, map.get()) == GIF_ERROR)
    return GifError("screen", gif->Error);
  static const GifByteType loopName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType loopForever[] = {1, 0, 0};
  // An application extension that makes the animation repeat; it must come before the first frame.
  if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif.get(), sizeof loopName, loopName) == GIF_ERROR ||
      EGifPutExtensionBlock(gif.get(), sizeof loopForever, loopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif.get()) == GIF_ERROR)
    return GifError("loop", gif->Error);
  for (const GifFrame& frame : frames) {
    if (frame.image.size() != size || frame.image.format() != QImage::Format_Indexed8) return "frames differ in size";
    GraphicsControlBlock control{};
    // Each frame covers the whole screen, so nothing of the previous one needs to be restored.
    control.DisposalMode = DISPOSE_DO_NOT;
    // GIF delays are in hundredths of a second: 100 ms becomes 10, kLastFrameMs becomes 500; the
    // clamp keeps the value within the 16-bit field.
    control.DelayTime = std::clamp(frame.delayMs / 10, 0, 65535);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, size.width(), size.height(), false, nullptr) == GIF_ERROR)
      return GifError("frame", gif->Error);
    // Written row by row because QImage rows may be padded past the width, so the pixel buffer is
    // not one block of width x height bytes.
    for (int y = 0; y < size.height(); ++y) {
      if (EGifPutLine(gif.get(), const_cast<GifByteType*>(frame.image.constScanLine(y)), size.width()) == GIF_ERROR)
        return GifError("frame line", gif->Error);
    }
  }
  // Released first so the deleter cannot close the handle a second time, and so the close result
  // can be reported.
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &error) == GIF_ERROR) return GifError("closing", error);
  return {};
}

// The timestamp names the file; the GIFGame folder is only joined into the path here, not created.
QString GifRecordingPath(const QString& programDir, const QDateTime& when) {
  return QDir(programDir).filePath("GIFGame/" + when.toString("yyyy.MM.dd-HH.mm.ss") + ".gif");
}

}  // namespace quarlo
