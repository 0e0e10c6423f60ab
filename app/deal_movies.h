// The deals saved as GIF animations: every deal is its own recording of
// the main window, and a banner stays up while the files are written.
#pragma once

#include <QImage>
#include <QObject>

#include "app/window_host.h"
#include "extras/gif/gif_recorder.h"
#include "table/banner.h"

namespace quarlo {

class DealMovies : public QObject {
  Q_OBJECT
 public:
  explicit DealMovies(WindowHost host, QObject* parent = nullptr);

  // A deal is shown: the one before goes to its own file while this one
  // records.
  void StartDeal();
  // The game is over or left: the last deal is written, under the banner.
  void Finish();
  GifRecorder* Recorder() { return gif_; }

 private:
  QImage Capture();

  WindowHost host_;
  GifRecorder* gif_;
  Banner* banner_;
};

}  // namespace quarlo
