// The service's judgement of a written game record: whatever records the
// bytes describe, an accepted write is the stored record itself, its
// pre-charge (one game more) or the settlement of the game it has pending
// (as many games, nothing pending after it) with the result its replay
// proved. Nicks fold to one spelling.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "online/account_checks.h"
#include "online/rated_record.h"
#include "online/service_requests.h"

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = in.find('\n');
  if (cut == std::string_view::npos || cut + 1 >= in.size()) return 0;
  const bool has_pending = in[cut + 1] & 1;
  // The replay's result: -80..80 in tens.
  const int proven = (static_cast<unsigned char>(in[cut + 1]) >> 1) % 17 * 10 - 80;
  const auto stored = ReadGameRecordReply(in.substr(0, cut));
  const auto written = ReadGameRecordReply(in.substr(cut + 2));
  if (stored && written) {
    std::optional<PendingGame> pending;
    if (has_pending) pending = PendingGame{stored->konL, stored->score};
    const RecordJudgement j = JudgeRecordWrite(*stored, pending, *written, proven);
    switch (j.step) {
      case RecordStep::Refused:
      case RecordStep::Unchanged:
        FUZZ_CHECK(j.record.kon == stored->kon);
        FUZZ_CHECK(j.pending.has_value() == pending.has_value());
        break;
      case RecordStep::Precharge:
        FUZZ_CHECK(j.record.kon == stored->kon + 1 && j.pending && j.record.konL == 0 && j.record.score == 0);
        break;
      case RecordStep::Settlement:
        FUZZ_CHECK(pending && !j.pending && j.record.kon == stored->kon && j.record.sessions >= stored->sessions);
        FUZZ_CHECK(j.record.konL == 0 || j.record.score == pending->score + proven);
        break;
    }
  }
  const std::string_view nick = in.substr(0, cut);
  FUZZ_CHECK(NickKey(NickKey(nick)) == NickKey(nick));
  FUZZ_CHECK(SameNick(nick, NickKey(nick)));
  FUZZ_CHECK(MixesScripts(nick) == MixesScripts(NickKey(nick)));
  return 0;
}
