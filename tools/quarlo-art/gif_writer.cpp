/*
 * Writes a list of equal-sized images as one endlessly looping GIF and returns an error message,
 * or an empty string on success. giflib quantises the opaque pixels of all frames together into
 * one global palette. Each distinct colour is then mapped to its nearest entry, and pixels with
 * less than half alpha get the reserved last index. The indexed frames are written in order: the
 * screen descriptor with that palette, a looping application extension, and then for each frame a
 * graphics control block, an image descriptor and its rows. A deleter closes the giflib handle on
 * each early return.
 */
#include "tools/quarlo-art/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace quarlo::art {

namespace {

// Closes the handle on early returns; it drops the close status, so the success path closes by
// hand to report it.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

QString GifError(const char* what, int code) {
  return QString("%1: %2").arg(what).arg(GifErrorString(code));
}

}  // namespace

QString WriteAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delayMs) {
  if (frames.empty()) return "no frames";
  const int w = frames.front().width();
  const int h = frames.front().height();
  for (const QImage& f : frames) {
    if (f.size() != frames.front().size()) return "frames differ in size";
  }

  // One palette for the whole animation: quantise all frames stacked as one
  // tall picture, so colours do not flicker from frame to frame. Clear
  // pixels (less than half covered) take a palette entry of their own, the
  // last one, so an animation can stand on any window's ground.
  const size_t frameSize = static_cast<size_t>(w) * h;
  const size_t total = frameSize * frames.size();
  std::vector<GifByteType> r, g, b;
  // One flag per pixel across all frames in order, while r, g and b receive only the opaque
  // pixels, so their length is the opaque count.
  std::vector<bool> clear(total);
  r.reserve(total);
  g.reserve(total);
  b.reserve(total);
  size_t at = 0;
  for (const QImage& frame : frames) {
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < w; ++x, ++at) {
        clear[at] = qAlpha(line[x]) < 128;
        if (clear[at]) continue;
        r.push_back(static_cast<GifByteType>(qRed(line[x])));
        g.push_back(static_cast<GifByteType>(qGreen(line[x])));
        b.push_back(static_cast<GifByteType>(qBlue(line[x])));
      }
    }
  }
  const bool hasClear = r.size() < total;
  const int clearIndex = 255;
  // With clear pixels the quantiser may fill only 255 entries, which keeps index 255 free for
  // them.
  int colours = hasClear ? 255 : 256;
  std::vector<GifColorType> palette(256);
  std::vector<GifByteType> quantised(std::max<size_t>(r.size(), 1));
  if (!r.empty() && GifQuantizeBuffer(static_cast<unsigned>(r.size()), 1, &colours, r.data(), g.data(), b.data(),
                                      quantised.data(), palette.data()) == GIF_ERROR) {
    return "cannot quantise the frames";
  }
  if (r.empty()) colours = 1;
  // The quantiser files each pixel under its box, which can land a colour
  // far from its own at a box edge; map every colour to its nearest entry.
  std::vector<GifByteType> index(total, static_cast<GifByteType>(clearIndex));
  std::unordered_map<unsigned, GifByteType> nearest;
  // opaque walks r, g and b in the order they were filled and advances only past opaque pixels;
  // clear pixels keep the preset index 255.
  for (size_t i = 0, opaque = 0; i < total; ++i) {
    if (clear[i]) continue;
    const size_t o = opaque++;
    // Packs the colour for the cache, so (0x12, 0x34, 0x56) becomes 0x123456 and each distinct
    // colour is searched only once.
    const unsigned key = (unsigned(r[o]) << 16) | (unsigned(g[o]) << 8) | b[o];
    auto [it, fresh] = nearest.try_emplace(key, 0);
    if (fresh) {
      int best = 0, bestDistance = 1 << 30;
      for (int c = 0; c < colours; ++c) {
        const int dr = r[o] - palette[static_cast<size_t>(c)].Red;
        const int dg = g[o] - palette[static_cast<size_t>(c)].Green;
        const int db = b[o] - palette[static_cast<size_t>(c)].Blue;
        // Weighted 3:4:2, so (200, 100, 50) against entry (190, 110, 50) scores 3·100 + 4·100 =
        // 700; ties keep the lower index.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
          bestDistance = distance;
          best = c;
        }
      }
      it->second = static_cast<GifByteType>(best);
    }
    index[i] = it->second;
  }
  // Always 256 entries, so index 255 exists even when the quantiser filled fewer.
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
      GifMakeMapObject(256, palette.data()), GifFreeMapObject);

  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(path.toLocal8Bit().constData(), false, &error));
  if (!gif) return GifError("cannot create the file", error);
  // GIF89 is needed for the graphics control and application extensions written below.
  EGifSetGifVersion(gif.get(), true);
  if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, map.get()) == GIF_ERROR) {
    return GifError("screen", gif->Error);
  }
  // Loop for ever.
  static const GifByteType loopName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType loopData[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif.get(), sizeof loopName, loopName) == GIF_ERROR ||
      EGifPutExtensionBlock(gif.get(), sizeof loopData, loopData) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif.get()) == GIF_ERROR) {
    return GifError("loop extension", gif->Error);
  }
  for (size_t f = 0; f < frames.size(); ++f) {
    GraphicsControlBlock control{};
    // Each frame is whole; with clear pixels the last frame must not show
    // through them.
    control.DisposalMode = hasClear ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    // GIF delays count hundredths of a second and the division truncates, so 125 ms becomes 12.
    control.DelayTime = delayMs / 10;
    control.TransparentColor = hasClear ? clearIndex : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) == GIF_ERROR) {
      return GifError("frame", gif->Error);
    }
    for (int y = 0; y < h; ++y) {
      // With w = h = 32, frame 2 row 3 starts at 2·1024 + 3·32 = 2144 in the shared index buffer.
      if (EGifPutLine(gif.get(), index.data() + f * frameSize + static_cast<size_t>(y) * w, w) == GIF_ERROR) {
        return GifError("frame line", gif->Error);
      }
    }
  }
  // Released first so the deleter cannot close the handle again; closing here lets a failed final
  // write be reported.
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &error) == GIF_ERROR) return GifError("closing", error);
  return {};
}

}  // namespace quarlo::art
