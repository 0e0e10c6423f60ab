// The account service: accounts, profile cards, game records, the rating
// place and the best-rated list. Requests are told apart by their fields.
#pragma once

#include "server/service_context.h"

namespace quarlo::server {

ServiceReply HandleAccountRequest(ServiceContext& ctx, const ServiceRequest& request);

// True when the nick has an account and the password is its own.
bool CheckPassword(ServiceContext& ctx, const std::string& nick, const std::string& pw);

// Who writes under a nick: anybody while no account holds it (a passport
// player), once one does only its owner, with the password (nullptr: the
// request carried none).
enum class NickProof { kNoAccount, kProved, kRefused };
NickProof ProveNick(ServiceContext& ctx, const std::string& nick, const std::string* pw);
// A write in the nick's name may go ahead: no account holds it, or the
// password is the account's.
bool MayWriteAs(ServiceContext& ctx, const std::string& nick, const std::string* pw);

}  // namespace quarlo::server
