// Records what the window shows while a deal is played: a frame every
// 100 ms into a GifRecording, and the finished recording written to
// "GIFGame" on a worker thread, so the table never waits for the encoder.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

#include "extras/gif/gif_recording.h"

namespace quarlo {

class GifRecorder : public QObject {
  Q_OBJECT
 public:
  // `capture` takes one picture of what is to be recorded.
  explicit GifRecorder(std::function<QImage()> capture, QObject* parent = nullptr);

  // A new recording with its first frame; frames are shown `frameDelayMs`.
  void Start(int frameDelayMs);
  // Takes a frame now (the table has just changed); nothing when not recording.
  void AddFrame();
  // Ends the recording and writes it under `programDir`; Written follows.
  // Nothing to write when no frame was taken.
  void Finish(const QString& programDir);
  // Ends the recording without writing it.
  void Cancel();
  bool Recording() const { return timer_.isActive(); }
  int FrameCount() const { return frames_.FrameCount(); }
  // Recordings still being written.
  int Writing() const { return writing_; }

 signals:
  // `error` is empty when the file was written.
  void Written(const QString& path, const QString& error);

 private:
  std::function<QImage()> capture_;
  QTimer timer_;
  GifRecording frames_;
  int delayMs_ = 1000;
  int writing_ = 0;
};

}  // namespace quarlo
