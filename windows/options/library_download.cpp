#include "windows/options/library_download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

#include "resources/packs/pe_resources.h"
#include "ui/pack_choice.h"

namespace quarlo {

LibraryDownload::LibraryDownload(QNetworkAccessManager* network, std::filesystem::path programDir, QObject* parent)
    : QObject(parent), network_(network), programDir_(std::move(programDir)) {}

bool LibraryDownload::Start(const QString& host, const std::string& file) {
  if (Busy()) return false;
  file_ = file;
  QNetworkRequest request(QUrl(QString::fromStdString(DownloadUrl(host.toStdString(), file))));
  request.setTransferTimeout(kTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  reply_ = network_->get(request);
  // A library larger than the reader takes is refused while it arrives.
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
    if (received > static_cast<qint64>(packs::ResourceFile::kMaxFileSize) && reply_) reply_->abort();
  });
  connect(reply_, &QNetworkReply::finished, this, &LibraryDownload::Done);
  return true;
}

void LibraryDownload::Done() {
  QNetworkReply* reply = reply_.data();
  reply_.clear();
  if (!reply) return;
  reply->deleteLater();
  const QString file = QString::fromStdString(file_);
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status != 200) {
    emit Finished(file, false, reply->errorString());
    return;
  }
  const QByteArray body = reply->readAll();
  // A transfer cut short without an error from the connection still shows
  // in its announced length.
  if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      body.isEmpty() || (length.isValid() && length.toLongLong() != body.size())) {
    emit Finished(file, false, QStringLiteral("incomplete transfer"));
    return;
  }
  // The radio station list is plain text; everything else is a library.
  const bool library = QString::fromStdString(file_).endsWith(QLatin1String(".dll"), Qt::CaseInsensitive);
  if (library) {
    if (auto parsed = packs::ResourceFile::Parse(std::vector<std::uint8_t>(body.begin(), body.end())); !parsed) {
      emit Finished(file, false, QString::fromStdString("not a resource library: " + parsed.error()));
      return;
    }
  }
  QSaveFile out(QString::fromStdString(DownloadTarget(programDir_, file_).lexically_normal().string()));
  if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit()) {
    emit Finished(file, false, out.errorString());
    return;
  }
  emit Finished(file, true, {});
}

}  // namespace quarlo
