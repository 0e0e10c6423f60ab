// The parts of a multipart/form-data body (photo uploads): each part's field
// name and its bytes. Anything malformed gives no parts at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarlo::server {

struct FormPart {
  std::string name;
  std::string content;
};

// The boundary of a "multipart/form-data; boundary=..." content type.
std::optional<std::string> MultipartBoundary(std::string_view content_type);

// Nothing when the body is not a complete multipart body with that boundary.
std::optional<std::vector<FormPart>> ParseMultipart(std::string_view body, std::string_view boundary);

// The content of the first part with that name, or nullptr.
const std::string* FindPart(const std::vector<FormPart>& parts, std::string_view name);

}  // namespace quarlo::server
