// Recording a deal as an animated GIF: frames go into a fixed palette as
// they are taken (a quarter of the memory of full colour, and comparing two
// frames is comparing bytes), identical frames are dropped, and at most 250
// are kept. Writing the file is a plain function that may run on any thread.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <vector>

namespace quarlo {

struct GifFrame {
  QImage image;  // Indexed8 in GifPalette()
  int delayMs;
};

// 6 reds x 7 greens x 6 blues.
const QList<QRgb>& GifPalette();

class GifRecording {
 public:
  static constexpr int kMaxFrames = 250;
  static constexpr int kLastFrameMs = 5000;

  // Drops every frame: a fresh recording.
  void Clear() { frames_.clear(); }
  // Adds a picture shown for `delayMs`; false when it is the same picture
  // as the last frame or the recording is full.
  bool Add(const QImage& picture, int delayMs);
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // The frames to write, the last one held for five seconds; the recording
  // is empty afterwards.
  std::vector<GifFrame> Take();

 private:
  std::vector<GifFrame> frames_;
};

// Writes a looping animated GIF; an empty string on success, otherwise
// what went wrong.
QString WriteGif(const QString& path, const std::vector<GifFrame>& frames);

// "GIFGame/2026.12.12-09.05.07.gif" under the program folder.
QString GifRecordingPath(const QString& programDir, const QDateTime& when);

}  // namespace quarlo
