// Replies of the web services as the program reads them. Every reader takes
// any bytes; a record or list that reads is written again by the server's
// writer and must read back as the same fields (made safe where a field held
// a character the grammar reserves).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "online/reply_reader.h"
#include "online/reply_writer.h"

namespace {

using namespace quarlo;

// The values of a record: the fields without the empty ones the reader puts
// before the first and after the last separator.
std::vector<std::string> Values(const ReplyFields& fields) {
  if (fields.size() < 2) return {};
  return {fields.begin() + 1, fields.end() - 1};
}

ReplyFields Safe(const ReplyFields& fields, char separator) {
  ReplyFields out;
  for (const auto& f : fields) out.push_back(ReplyText(f, separator));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  ReplyHasToken(reply, kReplyOk);
  ReplyHasToken(reply, kReplyRefused);

  if (const auto number = ReplyNumber(reply)) FUZZ_CHECK(ReplyNumber(NumberReply(*number)) == number);

  for (const char separator : {' ', '~'}) {
    const auto record = ReplyRecord(reply, separator);
    if (!record) continue;
    FUZZ_CHECK(record->size() >= 2);
    const auto again = ReplyRecord(RecordReply(Values(*record), separator), separator);
    FUZZ_CHECK(again && *again == Safe(*record, separator));
  }

  const auto list = ReplyRecordList(reply);
  FUZZ_CHECK(list.size() <= 10);
  std::vector<std::vector<std::string>> rows;
  for (const auto& fields : list) rows.push_back(Values(fields));
  const auto listAgain = ReplyRecordList(RecordListReply(rows));
  FUZZ_CHECK(listAgain.size() == list.size());
  for (std::size_t i = 0; i < list.size(); ++i) FUZZ_CHECK(listAgain[i] == Safe(list[i], ' '));

  // A number field read, written with a point and read again stays the same
  // to the six places the writer keeps.
  const double value = ReplyDecimal(reply);
  FUZZ_CHECK(std::isfinite(value));
  if (std::fabs(value) < 1e12) {
    const double back = ReplyDecimal(FormatDecimal(value));
    FUZZ_CHECK(std::fabs(back - value) <= 1e-5);
  }
  return 0;
}
