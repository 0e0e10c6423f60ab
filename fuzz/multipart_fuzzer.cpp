// Photo uploads as the server reads them: the first line is the content
// type, the rest the body. Any input parses or is refused without harm; what
// parses holds no more than the body, and writing the parts out again with
// the same boundary reads back the same parts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "server/multipart.h"

using namespace quarlo::server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto line_end = input.find('\n');
  const std::string_view content_type = input.substr(0, line_end);
  const std::string_view body = line_end == std::string_view::npos ? std::string_view() : input.substr(line_end + 1);
  const auto boundary = MultipartBoundary(content_type);
  if (boundary) FUZZ_CHECK(!boundary->empty() && boundary->size() <= 70);
  const auto parts = ParseMultipart(body, boundary.value_or("x"));
  if (!parts) return 0;
  std::size_t total = 0;
  bool plain_names = true;
  for (const auto& part : *parts) {
    total += part.name.size() + part.content.size();
    if (part.name.find_first_of("\"\r\n") != std::string::npos) plain_names = false;
    FUZZ_CHECK(FindPart(*parts, part.name) != nullptr);
  }
  FUZZ_CHECK(total <= body.size());
  if (!plain_names) return 0;
  const std::string b = boundary.value_or("x");
  std::string again;
  for (const auto& part : *parts) {
    again += "--" + b + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"\r\n\r\n" + part.content + "\r\n";
  }
  again += "--" + b + "--\r\n";
  const auto reread = ParseMultipart(again, b);
  FUZZ_CHECK(reread && reread->size() == parts->size());
  for (std::size_t i = 0; i < parts->size(); ++i) {
    FUZZ_CHECK((*reread)[i].name == (*parts)[i].name && (*reread)[i].content == (*parts)[i].content);
  }
  return 0;
}
