// Fetches a missing library from the download folder of the service host
// into the program directory's parent, where the search finds it. The reply
// arrives through the event loop, so the window never waits on the network.
// The file appears only once it is complete and reads as a resource
// library: an error page or a cut transfer never looks like a present pack.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <string>

#include "online/web_request.h"

namespace quarlo {

// Where our own server keeps the packs (server/README.md).
inline constexpr const char* kDefaultDownloadHost = "http://127.0.0.1:8580";

class LibraryDownload : public QObject {
  Q_OBJECT
 public:
  LibraryDownload(WebTransport& web, std::filesystem::path programDir, QObject* parent = nullptr);

  // Starts fetching `file`; false while another download runs.
  bool Start(const QString& host, const std::string& file);
  bool Busy() const { return busy_; }

  // Milliseconds without progress before the transfer is given up.
  static constexpr int kTimeoutMs = 30000;

 signals:
  // The caller plays the success or failure cue and refreshes the buttons.
  void Finished(const QString& file, bool ok, const QString& reason);

 private:
  void Done(const WebResult& result);

  WebTransport& web_;
  std::filesystem::path programDir_;
  std::string file_;
  bool busy_ = false;
};

}  // namespace quarlo
