// What the server answers over HTTP: the four form-post services, the
// directory, the public-address page, the health answer, the news page, the
// music folder, pack downloads and profile photos. The transport (keep-alive,
// limits, threads) is the HTTP front's business; this is request in, reply
// out.
#pragma once

#include <cstddef>
#include <optional>
#include <semaphore>
#include <string>
#include <utility>
#include <vector>

#include "server/event_log.h"
#include "server/service_context.h"

namespace quarlo::server {

inline constexpr std::size_t kMaxBody = 64 * 1024;
inline constexpr std::size_t kMaxPhoto = 200 * 1024;
// A photo upload carries the picture plus a few small fields.
inline constexpr std::size_t kMaxPhotoBody = kMaxPhoto + 4 * 1024;

struct HttpRequest {
  std::string method;  // GET, HEAD, POST, ...
  std::string path;    // percent-decoded, without the query
  std::string host;    // the Host header
  std::string content_type;
  std::string range;   // the Range header
  std::string body;
  std::string remote_ip;  // the caller's address
  std::string local_ip;   // the address the request came to
  int local_port = 0;
};

struct HttpReply {
  int status = 200;
  std::string content_type;
  std::string body;
  std::string file;  // when set: the whole file is the body
  std::vector<std::pair<std::string, std::string>> headers;
};

// The body limit for a path (photo uploads are larger).
std::size_t BodyLimit(const std::string& path);

class HttpRoutes {
 public:
  HttpRoutes(ServiceContext& ctx, EventLog& log) : ctx_(ctx), log_(log) {}

  // The answer when it needs neither the database nor the disk (fixed pages,
  // cached score tables), so the network thread may give it at once.
  std::optional<HttpReply> Quick(const HttpRequest& req);
  HttpReply Handle(const HttpRequest& req);

 private:
  HttpReply Post(const HttpRequest& req);
  HttpReply Get(const HttpRequest& req);
  HttpReply UploadPhoto(const HttpRequest& req);
  // Why the photo is refused (empty: it is a JPEG that decodes within bounds).
  std::string CheckPhoto(const std::string& jpeg);
  HttpReply ServeFile(const std::string& folder, const std::string& name, const HttpRequest& req);

  ServiceContext& ctx_;
  EventLog& log_;
  std::counting_semaphore<2> photo_slots_{2};
};

// The directory text: the three service addresses enciphered, each value
// ending in "#", plus the pause words when the services are paused.
std::string DirectoryText(const ServerOptions& options, const std::string& base_url);

}  // namespace quarlo::server
