// The three ways the program talks to a web service, over one transport.
//
// A form post carries the "QovSpecAccess" user agent, which the services take
// as the program's mark, and its fields as Windows-1251 bytes. PostForm sends
// the pairs as they are (a value holding "&" or "=" changes the meaning of
// the body); PostFieldList percent-encodes every name and value, so any value
// arrives intact. Download is a plain GET with the transport's own user agent.
//
// Nothing here waits: a request hands its outcome to a callback once, later,
// on the thread that runs the transport's event loop.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarlo {

// Name and value pairs, in the order the service expects them.
using FieldList = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view kWebUserAgent = "QovSpecAccess";
inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";
inline constexpr std::string_view kWebAccept = "text/html, */*";

struct HttpRequest {
  enum class Method { Get, Post, Head };
  Method method = Method::Get;
  std::string url;
  std::string body;         // bytes as sent
  std::string contentType;  // empty for a GET
  std::string userAgent;    // empty: the transport's default
  // Longest silence while waiting for the reply, in milliseconds; 0 takes the
  // transport's general limit.
  int readTimeoutMs = 0;
  // A reply body larger than this is refused while it arrives; 0: no limit.
  std::size_t maxBytes = 0;
};

// What came back: the body on success, otherwise a reason for the user. A
// body shorter than the length the reply announced is a failure, never a
// success with half a file.
struct WebResult {
  bool ok = false;
  std::string body;
  std::string reason;
  int status = 0;  // the HTTP status, 0 when no reply came
};

using WebCallback = std::function<void(WebResult)>;

// The one seam between the protocol and the network. Send returns at once;
// `done` runs exactly once, never from inside Send itself.
class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual void Send(HttpRequest request, WebCallback done) = 0;
};

// "a=1&b=2": the values inserted as they are.
std::string FormBody(const FieldList& fields);
// The same pairs with every name and value percent-encoded (letters, digits
// and "-._~" stay as they are).
std::string EncodedFieldList(const FieldList& fields);

HttpRequest FormRequest(std::string_view address, const FieldList& fields, int readTimeoutMs = 0);
HttpRequest FieldListRequest(std::string_view address, const FieldList& fields, int readTimeoutMs = 0);
HttpRequest DownloadRequest(std::string_view address);
// A multipart form post (marker set): text parts and one file part, the
// boundary chosen so that it occurs in none of the contents.
HttpRequest MultipartRequest(std::string_view address, const FieldList& texts, std::string_view fileField,
                             std::string_view fileName, std::string_view fileType, std::string_view fileBytes);

void PostForm(WebTransport& transport, std::string_view address, const FieldList& fields, int readTimeoutMs,
              WebCallback done);
void PostFieldList(WebTransport& transport, std::string_view address, const FieldList& fields, int readTimeoutMs,
                   WebCallback done);
void Download(WebTransport& transport, std::string_view address, WebCallback done);

}  // namespace quarlo
