// Fuzz target for everything the online client reads from the network or
// from its deployment file: the service directory, the replies of the account,
// ranking, statistics and tournament services (the top ten), the deployment text and the remembered
// account file (other programs write it too). Besides crashes
// it checks that a read account always carries the nick it was asked for and
// that no list reader returns more than ten rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/deployment.h"
#include "online/remembered_account.h"
#include "online/service_directory.h"
#include "online/service_requests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)quarlo::ResolveServiceAddresses({"a", "r", "s", false, false}, "a", std::string(text));
  if (const auto user = quarlo::ReadAccountReply(text, "nick", "pw"); user && user->nick != "nick") std::abort();
  (void)quarlo::ReadCardReply(text);
  (void)quarlo::ReadGameRecordReply(text);
  (void)quarlo::ReadStatisticsReply(text);
  (void)quarlo::ReadCreateReply(text);
  if (quarlo::ReadBestRatedReply(text).size() > 10 || quarlo::ReadScoreTableReply(text).size() > 10 ||
      quarlo::ReadTournamentTopTenReply(text).size() > 10)
    std::abort();
  (void)quarlo::ParseDeployment(text);
  (void)quarlo::ReadRememberedAccount(text);
  return 0;
}
