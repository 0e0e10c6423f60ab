// The LAN codec and dispatcher: message texts, framing of a byte stream,
// the handshake, and whole games between two Games joined by the link.
#include <gtest/gtest.h>

#include <random>

#include "lan_pair.h"
#include "net/peer_codec.h"
#include "net/peer_link.h"

namespace quarlo {
namespace {

std::vector<PeerMessage> ReadAll(PeerReader& reader, std::initializer_list<std::string> reads) {
  std::vector<PeerMessage> out;
  for (const std::string& r : reads)
    for (PeerMessage& m : reader.Read(r)) out.push_back(std::move(m));
  return out;
}

Pack SomePack(std::uint64_t seed) {
  Rng rng(seed);
  return Shuffle(rng);
}

TEST(PeerCodec, StepsTravelAsTheirFourByteTexts) {
  const struct {
    Move move;
    const char* text;
  } cases[] = {
      {{MoveKind::Begin}, "t000"},         {{MoveKind::OrderUp}, "t100"},   {{MoveKind::Pass, 1}, "t200"},
      {{MoveKind::Pass, 2}, "t300"},       {{MoveKind::TakeUp}, "t500"},    {{MoveKind::Discard, 6}, "t660"},
      {{MoveKind::StartPlay}, "t900"},     {{MoveKind::Play, 3}, "h300"},   {{MoveKind::Collect}, "xslt"},
      {{MoveKind::NameTrump, 0, kSpades}, "t40\xEF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoveText(c.move), std::string(c.text));
    PeerReader reader;
    const auto read = reader.Read(c.text);
    ASSERT_EQ(read.size(), 1u) << c.text;
    EXPECT_EQ(read[0].kind, PeerKind::Move);
    EXPECT_EQ(read[0].move, c.move) << c.text;
  }
  EXPECT_FALSE(MoveText({MoveKind::Play, 0}));
  EXPECT_FALSE(MoveText({MoveKind::Discard, 7}));
  EXPECT_FALSE(MoveText({MoveKind::NextDeal}));  // the deal message goes instead
}

TEST(PeerReader, CutsJoinedMessagesAndJoinsSplitOnes) {
  PeerReader reader;
  // Two in one read, both performed in order; one alone, once.
  auto m = reader.Read("t100t500");
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].move.kind, MoveKind::OrderUp);
  EXPECT_EQ(m[1].move.kind, MoveKind::TakeUp);
  EXPECT_EQ(reader.Read("t100").size(), 1u);

  // A deal split anywhere, followed in the same read by a step.
  const std::string deal = DealMessage(SomePack(7));
  for (std::size_t cut : {1u, 2u, 40u, 72u}) {
    m = ReadAll(reader, {deal.substr(0, cut), deal.substr(cut) + "h100"});
    ASSERT_EQ(m.size(), 2u) << cut;
    EXPECT_EQ(m[0].kind, PeerKind::Deal);
    EXPECT_EQ(DealMessage(m[0].pack), deal);
    EXPECT_EQ(m[1].move, (Move{MoveKind::Play, 1}));
  }
  m = ReadAll(reader, {"t", "6", "30"});
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].move, (Move{MoveKind::Discard, 3}));

  // The hello and its answer with their 20-byte names, then a step.
  m = ReadAll(reader, {"qov8025conn", "ect1Boris               ", "connect2Anna                t200"});
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].kind, PeerKind::Hello);
  EXPECT_EQ(m[0].text, "Boris               ");
  EXPECT_EQ(m[1].kind, PeerKind::Answer);
  EXPECT_EQ(m[2].move, (Move{MoveKind::Pass, 1}));
  EXPECT_EQ(reader.Pending(), 0u);
}

TEST(PeerReader, ChatRunsToTheNextMessageOrTheEndOfTheRead) {
  PeerReader reader;
  auto m = reader.Read(ChatText("t100 is mine"));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, PeerKind::Chat);
  EXPECT_EQ(m[0].text, "t100 is mine");  // a chat starting with "t" stays a chat

  m = reader.Read(ChatText("hi") + "h300" + ChatText("bye"));
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].text, "hi");
  EXPECT_EQ(m[1].move, (Move{MoveKind::Play, 3}));
  EXPECT_EQ(m[2].text, "bye");

  // A game step typed inside a chat is sent harmless and shown as typed,
  // but for one capital letter.
  EXPECT_EQ(ChatText("ok t200"), "sok T200");
  m = reader.Read(ChatText("ok t200xslt"));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, PeerKind::Chat);
}

TEST(PeerReader, GarbageIsDroppedAndTheBufferStaysSmall) {
  PeerReader reader;
  auto m = reader.Read("zz\x01t10xq9b\xFFt300abort");
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].move, (Move{MoveKind::Pass, 2}));
  EXPECT_EQ(m[1].kind, PeerKind::Abort);
  // A stray "b" does not hold back the step behind it.
  m = reader.Read("bt100");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].move.kind, MoveKind::OrderUp);

  // A flood of noise in 4 KB reads, every read ending in a deal's first
  // bytes: nothing is read and no more than one deal is ever held.
  std::mt19937 rng(5);
  const std::string dealStart = DealMessage(SomePack(3)).substr(0, 60);
  for (int i = 0; i < 200; ++i) {
    std::string read(4096 - dealStart.size(), ' ');
    for (char& c : read) c = static_cast<char>("uvwyz019\xF7\xE1"[rng() % 10]);
    EXPECT_TRUE(reader.Read(read + dealStart).empty());
    EXPECT_LT(reader.Pending(), kDealMessageLength);
  }
}

// Two copies that do not keep games through a drop: the handshake as it
// always was.
TEST(PeerLink, HandshakeNamesBothSidesAndIgnoresOtherGames) {
  PeerLink host(LinkRole::Host, "Anna", false);
  PeerLink guest(LinkRole::Guest, "Boris", false);
  // Another game's number or handshake code: the host keeps waiting.
  EXPECT_TRUE(host.Read("qov8125connect1Boris               ").empty());
  EXPECT_TRUE(host.Read("qov8026connect1Boris               ").empty());
  EXPECT_EQ(host.State(), LinkState::Handshake);
  // Nothing of a game is taken before the handshake.
  EXPECT_TRUE(guest.Read("t000" + DealMessage(SomePack(1))).empty());

  const std::string hello = *guest.ConnectionUp();
  EXPECT_EQ(hello, "qov8025connect1Boris               ");
  EXPECT_FALSE(guest.ConnectionUp());  // once
  auto events = host.Read(hello);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, LinkEvent::Kind::Send);
  EXPECT_EQ(events[0].text, "connect2Anna                ");
  EXPECT_EQ(events[1].kind, LinkEvent::Kind::Connected);
  EXPECT_EQ(events[1].text, "Boris");
  EXPECT_TRUE(host.Read(hello).empty());  // a second hello is no news

  events = guest.Read(events[0].text);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(guest.OpponentName(), "Anna");
  EXPECT_EQ(guest.State(), LinkState::Connected);

  // The host takes only the guest's own steps; the confirmations and the
  // deal are the host's to give.
  EXPECT_TRUE(host.Read("t000t500t900xslt" + DealMessage(SomePack(2))).empty());
  EXPECT_EQ(host.Read("t100t40\xF7t630h500").size(), 4u);
  // The guest sends none of the confirmations, whatever its Game reports.
  EXPECT_FALSE(guest.Outgoing({2, {MoveKind::TakeUp}}));
  EXPECT_EQ(guest.Outgoing({2, {MoveKind::Play, 2}}), "h200");
  EXPECT_FALSE(guest.Outgoing({1, {MoveKind::Play, 2}}));  // the peer's own step
}

// A copy that keeps games says so in the byte the receiver drops from the
// name, so an older copy reads the same name and hears nothing new; only two
// copies that both say it use the link's own messages.
TEST(PeerLink, OnlyTwoCopiesThatKeepGamesUseTheNewMessages) {
  PeerLink newGuest(LinkRole::Guest, "Boris");
  const std::string hello = *newGuest.ConnectionUp();
  EXPECT_EQ(hello, std::string("qov8025connect1Boris               ").substr(0, hello.size() - 1) + kLinkMark);

  PeerLink oldHost(LinkRole::Host, "Anna", false);
  auto events = oldHost.Read(hello);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text, "connect2Anna                ");  // no token follows
  EXPECT_EQ(oldHost.OpponentName(), "Boris");
  newGuest.Read(events[0].text);
  EXPECT_EQ(newGuest.OpponentName(), "Anna");
  EXPECT_FALSE(newGuest.KeepsGame() || oldHost.KeepsGame());
  EXPECT_FALSE(newGuest.ResumeRequest());

  PeerLink newHost(LinkRole::Host, "Anna");
  PeerLink oldGuest(LinkRole::Guest, "Boris", false);
  events = newHost.Read(*oldGuest.ConnectionUp());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].text, "Boris");
  oldGuest.Read(events[0].text);
  EXPECT_EQ(oldGuest.OpponentName(), "Anna");
  EXPECT_FALSE(newHost.KeepsGame() || oldGuest.KeepsGame());

  PeerLink host(LinkRole::Host, "Anna");
  PeerLink guest(LinkRole::Guest, "Boris");
  events = host.Read(*guest.ConnectionUp());
  ASSERT_EQ(events.size(), 3u);  // the answer, the token, connected
  std::string reply;
  for (const LinkEvent& e : events)
    if (e.kind == LinkEvent::Kind::Send) reply += e.text;
  EXPECT_EQ(reply.substr(28, 2), (std::string{kLinkEscape, 'g'}));
  guest.Read(reply);
  EXPECT_TRUE(host.KeepsGame() && guest.KeepsGame());
  EXPECT_EQ(guest.OpponentName(), "Anna");
}

TEST(PeerCodec, TheLinkMessagesReadBackWhateverTheReadsAndBadOnesAreDropped) {
  const std::string token = "0123456789abcdef";
  const std::string all = KeepAliveText() + TokenText(token) + ResumeText(token, 42) + ResumedText(999999) +
                          NoGameText() + QuitText() + "t100";
  for (std::size_t cut = 0; cut <= all.size(); ++cut) {
    PeerReader reader;
    const auto m = ReadAll(reader, {all.substr(0, cut), all.substr(cut)});
    ASSERT_EQ(m.size(), 7u) << cut;
    EXPECT_EQ(m[0].kind, PeerKind::KeepAlive);
    EXPECT_EQ(m[1].kind, PeerKind::Token);
    EXPECT_EQ(m[1].text, token);
    EXPECT_EQ(m[2].kind, PeerKind::Resume);
    EXPECT_EQ(m[2].text, token);
    EXPECT_EQ(m[2].count, 42);
    EXPECT_EQ(m[3].kind, PeerKind::Resumed);
    EXPECT_EQ(m[3].count, 999999);
    EXPECT_EQ(m[4].kind, PeerKind::NoGame);
    EXPECT_EQ(m[5].kind, PeerKind::Quit);
    EXPECT_EQ(m[6].kind, PeerKind::Move);
  }
  // A token that is no hex number, a count with a blank, an unknown letter.
  PeerReader reader;
  const auto m = ReadAll(reader, {ResumeText("0123456789ABCDEF", 1), "R 00001", "zt200"});
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].move.kind, MoveKind::Pass);
  EXPECT_EQ(reader.Pending(), 0u);
  // The escape byte never travels inside a chat.
  const auto chat = reader.Read(ChatText(std::string("okq") + "k"));
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].text, "ok q k");
}

// Games whose connection drops at random points, once or twice, the bytes
// in flight lost and a message cut anywhere: each side goes on alone as far
// as it can, and once the guest is back both Games take every message they
// missed, exactly once, and finish with the same score.
TEST(LanGame, ADroppedConnectionLosesNothingOnceTheGuestIsBack) {
  std::mt19937 random(27);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    test::LanPair pair(seed * 7);
    pair.Handshake();
    pair.StartGame();
    const int drops = 1 + static_cast<int>(seed % 2);
    for (int d = 0; d < drops; ++d) {
      pair.budget = std::uniform_int_distribution<long>(0, 1500)(random);
      pair.PlayOut();  // until the drop stalls both, or the game is over
      ASSERT_TRUE(pair.Reconnect()) << "seed " << seed;
    }
    ASSERT_TRUE(pair.PlayOut()) << "seed " << seed << " stopped in " << pair.host.game.CurrentPhase() << " / "
                                << pair.guest.game.CurrentPhase();
    EXPECT_EQ(pair.host.refused + pair.guest.refused, 0) << "seed " << seed;
    const GameState& h = pair.host.game.State();
    const GameState& g = pair.guest.game.State();
    EXPECT_TRUE(h.summed && g.summed);
    EXPECT_EQ(h.scores[2], -g.scores[2]) << "seed " << seed;
  }
}

// Coming back is the host's game alone: another token, counts that do not
// fit what was sent, or a resume on a live connection take nothing back.
TEST(LanGame, OnlyThisGamesGuestComesBackAndOnlyWithCountsThatFit) {
  test::LanPair pair(3);
  pair.Handshake();
  pair.StartGame();
  pair.PlayOut(40);
  const std::string request = *pair.guest.link.ResumeRequest();
  PeerReader reader;
  PeerMessage m = reader.Read(request).at(0);
  ASSERT_EQ(m.kind, PeerKind::Resume);
  EXPECT_TRUE(pair.host.link.Read(request).empty());  // not on the live connection

  PeerMessage other = m;
  other.text = "ffffffffffffffff";
  EXPECT_FALSE(pair.host.link.TakeBack(other));
  PeerMessage tooMany = m;
  tooMany.count = m.count + 1;  // more than the host ever sent
  EXPECT_FALSE(pair.host.link.TakeBack(tooMany));
  EXPECT_FALSE(pair.guest.link.TakeBack(m));  // a guest takes nobody back
  EXPECT_TRUE(pair.host.link.TakeBack(m));

  // The guest takes no answer that claims more than it sent.
  const auto events = pair.guest.link.Read(ResumedText(kLargestCount));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, LinkEvent::Kind::NoGame);
}

// The guest holds pack positions 1..5 and the host 6..10; both show the
// same turned card; the guest bids first on odd deals and the host on even.
TEST(LanGame, TheDealIsMirroredAndTheFirstBidderFollowsTheDealNumber) {
  test::LanPair pair(11);
  pair.Handshake();
  pair.StartGame();
  const Pack& pack = pair.host.game.Deal().pack;
  const DealState& h = pair.host.game.Deal();
  const DealState& g = pair.guest.game.Deal();
  Hand first;
  for (int i = 1; i <= 5; ++i) first.cards[i] = pack.cards[i];
  auto sorted = [](Hand hand) {
    std::sort(hand.cards.begin() + 1, hand.cards.begin() + 6,
              [](CardCode a, CardCode b) { return std::pair(a.rank, a.suit) < std::pair(b.rank, b.suit); });
    return hand.cards;
  };
  EXPECT_EQ(sorted(g.hands[2]), sorted(first));
  EXPECT_EQ(sorted(h.hands[1]), sorted(first));
  EXPECT_EQ(g.pack.cards[24], h.pack.cards[24]);
  EXPECT_EQ(pair.guest.game.State().dealNumber, 1);
  EXPECT_EQ(pair.host.game.State().dealNumber, 1);
  EXPECT_EQ(g.firstBidder, 2);
  EXPECT_EQ(h.firstBidder, 1);
  // Only the host may press "To Begin"; when the guest speaks first the
  // host's press reaches it as "t000".
  EXPECT_FALSE(pair.guest.game.Buttons().enabled7);
  EXPECT_EQ(pair.guest.game.CurrentPhase(), Phase::Bid1Player2);
}

void ExpectMirrored(const Game& host, const Game& guest) {
  const DealState& a = host.Deal();
  const DealState& b = guest.Deal();
  ASSERT_EQ(host.State().dealNumber, guest.State().dealNumber);
  ASSERT_EQ(a.hands[1].cards, b.hands[2].cards);
  ASSERT_EQ(a.hands[2].cards, b.hands[1].cards);
  ASSERT_EQ(a.tableCards, b.tableCards);
  ASSERT_EQ(a.trump, b.trump);
  ASSERT_EQ(a.firstBidder, Other(b.firstBidder));
  ASSERT_EQ(a.tricks[1], b.tricks[2]);
  ASSERT_EQ(a.tricks[2], b.tricks[1]);
  ASSERT_EQ(host.State().scores[1], guest.State().scores[2]);
  ASSERT_EQ(host.State().scores[2], guest.State().scores[1]);
}

// Whole seeded games: after every message both copies hold the same deal
// card by card, and both finish with the same score seen from each side.
TEST(LanGame, WholeGamesStayInStep) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    test::LanPair pair(seed * 101);
    int checks = 0;
    pair.afterMessage = [&] {
      if (pair.guest.game.State().dealNumber == 0) return;
      ExpectMirrored(pair.host.game, pair.guest.game);
      ++checks;
    };
    if (seed % 3 == 1) {
      pair.split = [](const std::string& s) {  // a byte per read
        std::vector<std::string> out;
        for (char c : s) out.emplace_back(1, c);
        return out;
      };
    }
    pair.Handshake();
    pair.StartGame();
    ASSERT_TRUE(pair.PlayOut()) << "seed " << seed << " stopped in " << pair.host.game.CurrentPhase() << " / "
                                << pair.guest.game.CurrentPhase();
    EXPECT_EQ(pair.host.refused + pair.guest.refused, 0) << "seed " << seed;
    EXPECT_GT(checks, 20) << "seed " << seed;
    const GameState& h = pair.host.game.State();
    const GameState& g = pair.guest.game.State();
    EXPECT_TRUE(h.summed && g.summed);
    EXPECT_EQ(h.scores[2], -g.scores[2]) << "seed " << seed;  // summed: ten times the difference
  }
}

// A peer's steps out of their phase change nothing and leave the game able
// to go on.
TEST(LanGame, StepsOutOfPhaseAreRefused) {
  test::LanPair pair(5);
  pair.Handshake();
  pair.StartGame();
  const DealState before = pair.guest.game.Deal();
  const Phase phase = pair.guest.game.CurrentPhase();
  for (const char* stray : {"t500", "t900", "xslt", "h100", "t630", "t300", "t40\xF7"}) {
    for (const LinkEvent& e : pair.guest.link.Read(stray)) EXPECT_FALSE(test::LanPair::Take(pair.guest.game, e)) << stray;
    EXPECT_EQ(pair.guest.game.CurrentPhase(), phase) << stray;
    EXPECT_EQ(pair.guest.game.Deal().hands[1].cards, before.hands[1].cards) << stray;
  }
  // A second deal while one is being played is not taken either.
  for (const LinkEvent& e : pair.guest.link.Read(DealMessage(SomePack(9))))
    EXPECT_FALSE(test::LanPair::Take(pair.guest.game, e));
  pair.guest.game.TakeEffects();
  ASSERT_TRUE(pair.PlayOut());
}

}  // namespace
}  // namespace quarlo
