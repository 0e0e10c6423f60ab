/*
 * Turns parsed HTTP requests into replies. Quick answers the few requests that need neither the
 * database nor the disk, and returns nothing for every other request. Handle sends POST to Post
 * and GET or HEAD to Get, and turns any exception into a logged 500. Post picks a form service by
 * path or takes a photo upload, which is checked by password and then by decoding. Get serves
 * fixed pages, stored photos and files below the data folder through ServeFile.
 */
#include "server/http_routes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/address_cipher.h"
#include "server/account_service.h"
#include "server/form_fields.h"
#include "server/jpeg_check.h"
#include "server/multipart.h"
#include "server/ranking_service.h"
#include "server/statistics_service.h"
#include "server/tournament_service.h"

namespace quarlo::server {

namespace {

constexpr const char* kReplyType = "text/html; charset=windows-1251";

using Handler = ServiceReply (*)(ServiceContext&, const ServiceRequest&);

HttpReply Status(int status) { return HttpReply{status, "text/plain", {}, {}, {}}; }

HttpReply FormReply(const ServiceReply& reply) { return HttpReply{reply.status, kReplyType, reply.body, {}, {}}; }

// The base of the directory's addresses: --public-url, else the address the
// server listens on (on a wildcard address, the one this connection came to).
// Never the request's Host header: any caller could point the directory that
// other players download at a server of its own choosing.
std::string BaseUrl(const ServerOptions& options, const HttpRequest& req) {
  if (!options.public_url.empty()) return options.public_url;
  std::string host = options.host;
  if (host == "0.0.0.0" || host == "::" || host.empty()) host = req.local_ip.empty() ? "127.0.0.1" : req.local_ip;
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + std::to_string(req.local_port);
}

std::string ContentTypeOf(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // The extension is lowercased, so PHOTO.JPG matches .jpg. The extension includes its dot, and a
  // name without one falls through to application/octet-stream.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::pair<const char*, const char*> kTypes[] = {
      {".html", "text/html"}, {".htm", "text/html"},   {".txt", "text/plain"},  {".rad", "text/plain"},
      {".mp3", "audio/mpeg"}, {".ogg", "audio/ogg"},   {".wav", "audio/wav"},   {".mid", "audio/midi"},
      {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".png", "image/png"},   {".gif", "image/gif"},
      {".css", "text/css"},
  };
  for (const auto& [e, type] : kTypes) {
    if (ext == e) return type;
  }
  return "application/octet-stream";
}

// A name below a served folder: no climbing out, no hidden tricks.
bool IsSafeRelativePath(const std::string& name) {
  // Absolute names, backslashes and NUL bytes are refused before any segment is examined.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return false;
  }
  std::size_t start = 0;
  // Every slash-separated segment is checked, including the empty one after a trailing slash. An
  // empty segment (a//b or a/), a dot or two dots refuse the name, so x/../y fails while x/y.mp3
  // passes.
  while (start <= name.size()) {
    const auto end = std::min(name.find('/', start), name.size());
    const std::string segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// "bytes=A-B", "bytes=A-" or "bytes=-N" of a file of `size` bytes, as
// [first, last]; nothing for anything else (the whole file is sent).
std::optional<std::pair<std::uintmax_t, std::uintmax_t>> SingleRange(const std::string& range, std::uintmax_t size) {
  // Several ranges, other units and empty files all get the whole file.
  if (!range.starts_with("bytes=") || range.find(',') != std::string::npos || size == 0) return std::nullopt;
  const std::string bounds = range.substr(6);
  const auto dash = bounds.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const auto first = ParseInteger(bounds.substr(0, dash));
  const auto last = ParseInteger(bounds.substr(dash + 1));
  // A suffix range. With size 1000, bytes=-100 gives [900, 999], and bytes=-5000 is clamped to [0,
  // 999].
  if (dash == 0) {
    if (!last || *last <= 0) return std::nullopt;
    const auto n = std::min<std::uintmax_t>(static_cast<std::uintmax_t>(*last), size);
    return std::make_pair(size - n, size - 1);
  }
  // A start at or past the end is not served as a range: with size 1000, bytes=1000- gets the
  // whole file.
  if (!first || *first < 0 || static_cast<std::uintmax_t>(*first) >= size) return std::nullopt;
  std::uintmax_t end = size - 1;
  // When an end is given, it must not precede the start and is clamped to the last byte, so
  // bytes=200-5000 gives [200, 999].
  if (dash + 1 < bounds.size()) {
    if (!last || *last < *first) return std::nullopt;
    end = std::min<std::uintmax_t>(static_cast<std::uintmax_t>(*last), size - 1);
  }
  return std::make_pair(static_cast<std::uintmax_t>(*first), end);
}

}  // namespace

// The match is exact, so only uploads to /avatars get kMaxPhotoBody. Every other path, including
// /avatars/x.jpg, gets kMaxBody.
std::size_t BodyLimit(const std::string& path) { return path == "/avatars" ? kMaxPhotoBody : kMaxBody; }

std::string DirectoryText(const ServerOptions& options, const std::string& base_url) {
  // Lines end in CRLF. The three service lines always come first and in this order; the pause
  // words follow only when set.
  std::string text;
  text += "WTGamesPatt=" + EncipherAddress(base_url + "/ranking") + "#\r\n";
  text += "StatPath=" + EncipherAddress(base_url + "/statistics") + "#\r\n";
  text += "AccPath=" + EncipherAddress(base_url + "/account") + "#\r\n";
  if (options.pause_ranking) text += "WTGamesPause#\r\n";
  if (options.pause_chat) text += "CTGamesPause#\r\n";
  return text;
}

std::optional<HttpReply> HttpRoutes::Quick(const HttpRequest& req) {
  // These two pages are built from the options and the request alone, so Get can run here.
  if ((req.method == "GET" || req.method == "HEAD") && (req.path == "/directory.txt" || req.path == "/get_ip.php")) {
    return Get(req);
  }
  // A ranking post is answered here only when CachedRankingReply gives a reply. Otherwise, or when
  // the body is too large, it is left for Handle.
  if (req.method == "POST" && req.path == "/ranking" && req.body.size() <= kMaxBody) {
    if (auto reply = CachedRankingReply(ctx_, ServiceRequest{req.body, req.remote_ip, req.local_ip})) {
      return FormReply(*reply);
    }
  }
  return std::nullopt;
}

HttpReply HttpRoutes::Handle(const HttpRequest& req) {
  // An exception from any handler becomes a logged 500 with the refused body, so the caller still
  // gets a form reply.
  try {
    if (req.method == "POST") return Post(req);
    if (req.method == "GET" || req.method == "HEAD") return Get(req);
  } catch (const std::exception& e) {
    log_.Line("error in " + req.path + ": " + e.what());
    return FormReply({500, std::string(kReplyRefused)});
  }
  return Status(404);
}

HttpReply HttpRoutes::Post(const HttpRequest& req) {
  Handler handler = nullptr;
  if (req.path == "/account") handler = HandleAccountRequest;
  if (req.path == "/ranking") handler = HandleRankingRequest;
  if (req.path == "/statistics") handler = HandleStatisticsRequest;
  if (req.path == "/tournament") {
    // Seats live beside their relay: a process without tables cannot take
    // one, and the reverse proxy sends these requests to the one with them.
    if (!ctx_.options.tables) return HttpReply{503, "text/plain", "the tables are served by another process\n", {}, {}};
    handler = HandleTournamentRequest;
  }
  // Uploads are routed before the kMaxBody check below, because a photo body may reach
  // kMaxPhotoBody.
  if (req.path == "/avatars") return UploadPhoto(req);
  // An unknown path is a 404 before the size check, so only known services answer 413.
  if (!handler) return Status(404);
  if (req.body.size() > kMaxBody) return Status(413);
  return FormReply(handler(ctx_, ServiceRequest{req.body, req.remote_ip, req.local_ip}));
}

// A few photos decode at once; one more is refused rather than queued, so
// uploads never hold the workers that every other request needs.
std::string HttpRoutes::CheckPhoto(const std::string& jpeg) {
  // try_acquire never waits: while both slots are held, a third upload is refused at once.
  if (!photo_slots_.try_acquire()) return "the server is decoding other photos";
  const std::string problem = CheckJpeg(jpeg);
  photo_slots_.release();
  return problem;
}

HttpReply HttpRoutes::UploadPhoto(const HttpRequest& req) {
  // The reply starts as 200 with the refused body, so a wrong password and a bad picture answer
  // alike. Only a malformed form (400) or an oversized photo (413) changes the status.
  HttpReply reply = FormReply({200, std::string(kReplyRefused)});
  const auto boundary = MultipartBoundary(req.content_type);
  // A missing boundary, a body that does not parse and a missing field all end in the 400 below.
  const auto parts = boundary ? ParseMultipart(req.body, *boundary) : std::nullopt;
  const std::string* nick = parts ? FindPart(*parts, "nick") : nullptr;
  const std::string* pw = parts ? FindPart(*parts, "pw") : nullptr;
  const std::string* jpeg = parts ? FindPart(*parts, "photo") : nullptr;
  if (!nick || !pw || !jpeg) {
    reply.status = 400;
    return reply;
  }
  if (jpeg->size() > kMaxPhoto) {
    reply.status = 413;
    return reply;
  }
  // The password first: a stranger's upload costs no decoding at all.
  if (!CheckPassword(ctx_, *nick, *pw)) return reply;
  const std::string problem = CheckPhoto(*jpeg);
  if (!problem.empty()) {
    log_.Line("photo of " + *nick + " refused: " + problem);
    return reply;
  }
  // The nick is taken from accounts by subquery, and ON CONFLICT replaces an existing photo, so a
  // nick keeps one picture.
  auto db = ctx_.store.Acquire();
  db->Run("INSERT INTO photos (nick, jpeg) VALUES ((SELECT nick FROM accounts WHERE nick = ?), ?) "
          "ON CONFLICT(nick) DO UPDATE SET jpeg = excluded.jpeg",
          {*nick, SqlBlob{*jpeg}});
  reply.body = std::string(kReplyOk);
  return reply;
}

HttpReply HttpRoutes::Get(const HttpRequest& req) {
  const ServerOptions& options = ctx_.options;
  const std::filesystem::path data(options.data_dir);
  if (req.path == "/directory.txt") {
    return HttpReply{200, "text/plain; charset=utf-8", DirectoryText(options, BaseUrl(options, req)), {}, {}};
  }
  if (req.path == "/get_ip.php") return HttpReply{200, "text/plain", req.remote_ip, {}, {}};
  if (req.path == "/health") {
    // For load balancers: 200 while this process can reach its database.
    if (ctx_.store.Reachable()) return HttpReply{200, "text/plain", "ok\n", {}, {}};
    return HttpReply{503, "text/plain", "database unreachable\n", {}, {}};
  }
  if (req.path == "/news.html") return ServeFile((data / "news.html").string(), "", req);
  constexpr std::string_view kPhotos = "/avatars/", kPhotoEnd = ".jpg";
  // The length check needs at least one character between the prefix and the suffix.
  // /avatars/bob.jpg gives the nick bob, while /avatars/.jpg is a 404.
  if (req.path.starts_with(kPhotos) && req.path.ends_with(kPhotoEnd) &&
      req.path.size() > kPhotos.size() + kPhotoEnd.size()) {
    const std::string nick = req.path.substr(kPhotos.size(), req.path.size() - kPhotos.size() - kPhotoEnd.size());
    auto db = ctx_.store.Acquire();
    const auto rows = db->Query("SELECT jpeg FROM photos WHERE nick = ?", {nick});
    if (rows.empty()) return Status(404);
    return HttpReply{200, "image/jpeg", AsText(rows[0][0]), {}, {}};
  }
  // Files served as they lie in the data folder; nothing outside it.
  constexpr std::string_view kMusic = "/musik/", kPacks = "/downloads/progr/cards/", kPages = "/pages/";
  // Only the part after the prefix is passed on, and ServeFile checks it with IsSafeRelativePath
  // before joining it to the folder.
  if (req.path.starts_with(kPages)) return ServeFile((data / "pages").string(), req.path.substr(kPages.size()), req);
  if (req.path.starts_with(kMusic)) return ServeFile((data / "musik").string(), req.path.substr(kMusic.size()), req);
  if (req.path.starts_with(kPacks)) {
    return ServeFile((data / "downloads").string(), req.path.substr(kPacks.size()), req);
  }
  return Status(404);
}

// name empty: folder is the file itself.
HttpReply HttpRoutes::ServeFile(const std::string& folder, const std::string& name, const HttpRequest& req) {
  // An empty name skips the check, because the folder is then the full path, as for the news page.
  if (!name.empty() && !IsSafeRelativePath(name)) return Status(404);
  const std::filesystem::path path = name.empty() ? std::filesystem::path(folder) : std::filesystem::path(folder) / name;
  std::error_code ec;
  // The error_code overloads turn a missing or unreadable file into a 404 instead of an exception.
  if (!std::filesystem::is_regular_file(path, ec)) return Status(404);
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Status(404);
  HttpReply reply{200, ContentTypeOf(path), {}, {}, {}};
  if (name.empty()) reply.content_type += "; charset=utf-8";  // the news page
  // Accept-Ranges is sent on full replies too, so a player learns that it may seek.
  reply.headers.emplace_back("Accept-Ranges", "bytes");
  if (const auto range = SingleRange(req.range, size)) {
    // Players seek in songs: the part asked for.
    std::ifstream in(path, std::ios::binary);
    // Both ends are inclusive, so [900, 999] is 100 bytes.
    const auto length = range->second - range->first + 1;
    reply.body.resize(static_cast<std::size_t>(length));
    in.seekg(static_cast<std::streamoff>(range->first));
    in.read(reply.body.data(), static_cast<std::streamsize>(length));
    // A short or failed read, such as from a file that shrank after its size was taken, gives 500
    // instead of a partial body.
    if (!in) return Status(500);
    reply.status = 206;
    reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(range->first) + "-" +
                                                    std::to_string(range->second) + "/" + std::to_string(size));
    return reply;
  }
  // With no range the body stays empty, and the file is named for the front to send whole.
  reply.file = path.string();
  return reply;
}

}  // namespace quarlo::server
