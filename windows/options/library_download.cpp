/*
 * Runs one download at a time and checks the reply before anything is written. Start marks the
 * object busy, records the file name and sends a request with a read timeout and a size cap. The
 * reply comes back through a callback to Done. Done clears the busy flag and emits Finished once,
 * with a reason when the download fails. A body is saved only when the reply has status 200, is
 * not empty and, for a .dll, parses as a resource file.
 */
#include "windows/options/library_download.h"

#include <QPointer>
#include <QSaveFile>

#include "resources/packs/pe_resources.h"
#include "ui/pack_choice.h"

namespace quarlo {

LibraryDownload::LibraryDownload(WebTransport& web, std::filesystem::path programDir, QObject* parent)
    : QObject(parent), web_(web), programDir_(std::move(programDir)) {}

bool LibraryDownload::Start(const QString& host, const std::string& file) {
  // A second request while one is running is refused, not queued, because file_ holds only one
  // name.
  if (Busy()) return false;
  busy_ = true;
  file_ = file;
  HttpRequest request = DownloadRequest(DownloadUrl(host.toStdString(), file));
  request.readTimeoutMs = kTimeoutMs;
  // A library larger than the reader takes is refused while it arrives.
  request.maxBytes = packs::ResourceFile::kMaxFileSize;
  // The QPointer drops a reply that arrives after this object is destroyed, so Done never runs on
  // a dead object.
  web_.Send(std::move(request), [self = QPointer<LibraryDownload>(this)](WebResult result) {
    if (self) self->Done(result);
  });
  return true;
}

void LibraryDownload::Done(const WebResult& result) {
  busy_ = false;
  const QString file = QString::fromStdString(file_);
  // A transport failure passes on its own reason; a finished exchange with another status, e.g.
  // 404, reports "the service answered HTTP 404".
  if (!result.ok || result.status != 200) {
    emit Finished(file, false, QString::fromStdString(result.ok ? "the service answered HTTP " + std::to_string(result.status) : result.reason));
    return;
  }
  const std::string& body = result.body;
  if (body.empty()) {
    emit Finished(file, false, QStringLiteral("incomplete transfer"));
    return;
  }
  // The radio station list is plain text; everything else is a library.
  const bool library = file.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive);
  if (library) {
    if (auto parsed = packs::ResourceFile::Parse(std::vector<std::uint8_t>(body.begin(), body.end())); !parsed) {
      emit Finished(file, false, QString::fromStdString("not a resource library: " + parsed.error()));
      return;
    }
  }
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any earlier file as it was.
  QSaveFile out(QString::fromStdString(DownloadTarget(programDir_, file_).lexically_normal().string()));
  const auto size = static_cast<qint64>(body.size());
  if (!out.open(QIODevice::WriteOnly) || out.write(body.data(), size) != size || !out.commit()) {
    emit Finished(file, false, out.errorString());
    return;
  }
  emit Finished(file, true, {});
}

}  // namespace quarlo
