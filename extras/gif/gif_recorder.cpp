/*
 * Records the screen into a GIF. A timer calls the capture callback every 100 ms and adds frames
 * until the frame limit. Finish hands the frames to a worker thread that writes the file, and a
 * watcher on the main thread reports the result through Written. writing_ counts the writes still
 * under way.
 */
#include "extras/gif/gif_recorder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace quarlo {

GifRecorder::GifRecorder(std::function<QImage()> capture, QObject* parent)
    : QObject(parent), capture_(std::move(capture)) {
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &GifRecorder::AddFrame);
}

void GifRecorder::Start(int frameDelayMs) {
  frames_.Clear();
  // The delay is kept within 10..5000 ms; the timer still captures every 100 ms whatever the
  // delay.
  delayMs_ = std::clamp(frameDelayMs, 10, 5000);
  timer_.start();
  // The first frame is taken at once rather than after the first tick.
  AddFrame();
}

void GifRecorder::AddFrame() {
  if (!Recording() || frames_.FrameCount() >= GifRecording::kMaxFrames) return;
  frames_.Add(capture_(), delayMs_);
}

void GifRecorder::Cancel() {
  timer_.stop();
  frames_.Clear();
}

void GifRecorder::Finish(const QString& programDir) {
  timer_.stop();
  // The frames are moved out, so a new recording can start while this one is written.
  std::vector<GifFrame> frames = frames_.Take();
  // With no frames nothing is written and Written is not emitted.
  if (frames.empty()) return;
  const QString path = GifRecordingPath(programDir, QDateTime::currentDateTime());
  ++writing_;
  auto* watcher = new QFutureWatcher<QString>(this);
  // The watcher belongs to this recorder and is deleted on the event loop after its result has
  // been read.
  connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, path] {
    --writing_;
    const QString error = watcher->result();
    watcher->deleteLater();
    emit Written(path, error);
  });
  watcher->setFuture(QtConcurrent::run([path, frames = std::move(frames)] {
    // A folder that cannot be made ends the write with this message instead of WriteGif's result.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return QStringLiteral("cannot create the folder");
    return WriteGif(path, frames);
  }));
}

}  // namespace quarlo
