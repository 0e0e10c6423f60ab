/*
 * Builds the HTTP requests the services take and hands them to a WebTransport. Form and field-list
 * posts differ only in their body: FormBody joins the pairs raw, EncodedFieldList percent-encodes
 * each name and value, and both go through Post, which sets the form content type and the
 * program's user agent. Multipart posts reuse Post and then replace the content type with one
 * naming their boundary.
 */
#include "online/web_request.h"

namespace quarlo {

namespace {

void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    // Widening to unsigned char keeps bytes above 127 positive, so c >> 4 and c & 15 both index
    // kHex within 0 to 15: the byte 0xE9 becomes "%E9" and a space "%20".
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

HttpRequest Post(std::string_view address, std::string body, int readTimeoutMs) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = std::string(address);
  request.body = std::move(body);
  request.contentType = std::string(kFormContentType);
  request.userAgent = std::string(kWebUserAgent);
  request.readTimeoutMs = readTimeoutMs;
  return request;
}

}  // namespace

std::string FormBody(const FieldList& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // An empty list gives an empty body; "&" goes before every pair but the first.
    if (!body.empty()) body += '&';
    body += name;
    body += '=';
    body += value;
  }
  return body;
}

std::string EncodedFieldList(const FieldList& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    AppendEncoded(body, name);
    body += '=';
    AppendEncoded(body, value);
  }
  return body;
}

HttpRequest FormRequest(std::string_view address, const FieldList& fields, int readTimeoutMs) {
  return Post(address, FormBody(fields), readTimeoutMs);
}

HttpRequest FieldListRequest(std::string_view address, const FieldList& fields, int readTimeoutMs) {
  return Post(address, EncodedFieldList(fields), readTimeoutMs);
}

HttpRequest DownloadRequest(std::string_view address) {
  // The method stays Get, and the empty content type and user agent leave both to the transport.
  HttpRequest request;
  request.url = std::string(address);
  return request;
}

HttpRequest MultipartRequest(std::string_view address, const FieldList& texts, std::string_view fileField,
                             std::string_view fileName, std::string_view fileType, std::string_view fileBytes) {
  auto occurs = [&](const std::string& boundary) {
    if (fileBytes.find(boundary) != std::string_view::npos) return true;
    for (const auto& [name, value] : texts)
      if (value.find(boundary) != std::string::npos) return true;
    return false;
  };
  std::string boundary = "----QuarloFormBoundary";
  // Tries "----QuarloFormBoundary", then the same with 0, 1, 2 and so on appended, until the text
  // occurs in neither the file bytes nor any text value; field names are not searched.
  for (int n = 0; occurs(boundary); ++n) boundary = "----QuarloFormBoundary" + std::to_string(n);
  std::string body;
  for (const auto& [name, value] : texts)
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + std::string(fileField) + "\"; filename=\"" +
          std::string(fileName) + "\"\r\nContent-Type: " + std::string(fileType) + "\r\n\r\n";
  body += fileBytes;
  body += "\r\n--" + boundary + "--\r\n";
  // The zero timeout leaves the wait to the transport's general limit, and the form content type
  // that Post sets is overwritten.
  HttpRequest request = Post(address, std::move(body), 0);
  request.contentType = "multipart/form-data; boundary=" + boundary;
  return request;
}

void PostForm(WebTransport& transport, std::string_view address, const FieldList& fields, int readTimeoutMs,
              WebCallback done) {
  transport.Send(FormRequest(address, fields, readTimeoutMs), std::move(done));
}

void PostFieldList(WebTransport& transport, std::string_view address, const FieldList& fields, int readTimeoutMs,
                   WebCallback done) {
  transport.Send(FieldListRequest(address, fields, readTimeoutMs), std::move(done));
}

void Download(WebTransport& transport, std::string_view address, WebCallback done) {
  transport.Send(DownloadRequest(address), std::move(done));
}

}  // namespace quarlo
