/*
 * Splits a multipart/form-data body into named parts. MultipartBoundary takes the boundary from
 * the Content-Type. ParseMultipart cuts the body at each delimiter line and names each part from
 * its Content-Disposition header. FindPart looks a part up by name, and Parameter reads one
 * key=value from a semicolon-separated header for the other two.
 */
#include "server/multipart.h"

#include <algorithm>
#include <cctype>

namespace quarlo::server {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The value of parameter `key` in "form-data; name="nick"; filename=..."
// (quoted or not).
std::optional<std::string> Parameter(std::string_view header, std::string_view key) {
  std::size_t at = 0;
  // Only text after a semicolon is tried, so the leading form-data or multipart/form-data is never
  // taken for a key. The key matches case-insensitively and needs = right after it, so name does
  // not match filename=x.
  while ((at = header.find(';', at)) != std::string_view::npos) {
    std::string_view rest = Trim(header.substr(at + 1));
    ++at;
    if (!StartsWithNoCase(rest, key) || rest.size() <= key.size() || rest[key.size()] != '=') continue;
    rest.remove_prefix(key.size() + 1);
    // A quoted value runs to the next quote, and an unquoted one runs to the next semicolon,
    // trimmed. An opening quote with no closing one gives no value.
    if (!rest.empty() && rest.front() == '"') {
      const auto end = rest.find('"', 1);
      if (end == std::string_view::npos) return std::nullopt;
      return std::string(rest.substr(1, end - 1));
    }
    return std::string(Trim(rest.substr(0, rest.find(';'))));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MultipartBoundary(std::string_view content_type) {
  if (!StartsWithNoCase(Trim(content_type), "multipart/form-data")) return std::nullopt;
  auto boundary = Parameter(content_type, "boundary");
  // At most 70 characters, and never empty.
  if (!boundary || boundary->empty() || boundary->size() > 70) return std::nullopt;
  return boundary;
}

std::optional<std::vector<FormPart>> ParseMultipart(std::string_view body, std::string_view boundary) {
  if (boundary.empty()) return std::nullopt;
  const std::string delimiter = "--" + std::string(boundary);
  const std::string next = "\r\n" + delimiter;
  // The first delimiter may come after a preamble.
  std::size_t at = body.starts_with(delimiter) ? 0 : body.find(next);
  if (at == std::string_view::npos) return std::nullopt;
  at += body.starts_with(delimiter) ? delimiter.size() : next.size();
  std::vector<FormPart> parts;
  for (;;) {
    // After each delimiter, -- closes the body and returns the parts so far, and CRLF opens
    // another part. Anything else fails the whole parse.
    if (body.substr(at, 2) == "--") return parts;  // the closing delimiter
    if (body.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    const auto headers_end = body.find("\r\n\r\n", at);
    if (headers_end == std::string_view::npos) return std::nullopt;
    FormPart part;
    bool named = false;
    std::string_view headers = body.substr(at, headers_end - at);
    while (!headers.empty()) {
      const auto line_end = std::min(headers.find("\r\n"), headers.size());
      const std::string_view line = headers.substr(0, line_end);
      // Only Content-Disposition is read and other part headers are skipped. A part without a name
      // fails the parse.
      if (StartsWithNoCase(line, "content-disposition:")) {
        auto name = Parameter(line, "name");
        if (!name) return std::nullopt;
        part.name = std::move(*name);
        named = true;
      }
      headers.remove_prefix(std::min(line_end + 2, headers.size()));
    }
    if (!named) return std::nullopt;
    const std::size_t content = headers_end + 4;
    // A delimiter is followed by a line end or by "--" (the last one); the
    // same characters followed by anything else belong to the content.
    auto end = body.find(next, content);
    while (end != std::string_view::npos) {
      const auto after = body.substr(end + next.size(), 2);
      // With boundary b, the content x\r\n--bz stays whole, because z follows the match.
      if (after == "\r\n" || after == "--") break;
      end = body.find(next, end + 1);
    }
    if (end == std::string_view::npos) return std::nullopt;
    part.content.assign(body.substr(content, end - content));
    parts.push_back(std::move(part));
    at = end + next.size();
  }
}

// Parts with the same name are all kept, and the first one is returned.
const std::string* FindPart(const std::vector<FormPart>& parts, std::string_view name) {
  for (const auto& part : parts) {
    if (part.name == name) return &part.content;
  }
  return nullptr;
}

}  // namespace quarlo::server
