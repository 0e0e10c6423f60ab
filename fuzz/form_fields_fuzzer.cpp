// Form posts as the server reads them, and the checks of the texts they
// carry: any body parses, numbers read back as written, and a text that
// passes the name check can never break a reply.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "online/reply_writer.h"
#include "server/field_checks.h"
#include "server/form_fields.h"

using namespace quarlo::server;

namespace {

void CheckValue(const std::string& value) {
  if (const auto n = ParseInteger(value)) FUZZ_CHECK(ParseInteger(std::to_string(*n)) == n);
  if (const auto d = ParseDecimal(value)) FUZZ_CHECK(std::isfinite(*d));
  for (const bool cyrillic : {false, true}) {
    if (IsNameText(value, cyrillic)) {
      FUZZ_CHECK(quarlo::ReplyText(value, ' ') == value);
      FUZZ_CHECK(quarlo::ReplyText(value, '~') == value);
    }
    if (IsNameField(value, kNickMin, kNickMax, cyrillic)) FUZZ_CHECK(value.size() >= 2 && value.size() <= 12);
  }
  if (IsFreeText(value, kChatTextMax)) FUZZ_CHECK(value.size() <= kChatTextMax);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  FormFields form = FormFields::Parse(body);
  for (const auto& [name, value] : form.All()) {
    FUZZ_CHECK(!name.empty());
    FUZZ_CHECK(value.size() <= body.size());
    const auto* first = form.Find(name);
    FUZZ_CHECK(first != nullptr);
    FUZZ_CHECK(form.FindPrefix(name) != nullptr);
    CheckValue(value);
  }
  form.DecodeValues();
  for (const auto& [name, value] : form.All()) CheckValue(value);
  FUZZ_CHECK(PercentDecode(body, false).size() <= body.size());
  return 0;
}
