/*
 * Reads the boards and the arena history, each with one GET that names the wallet and a row limit.
 * The boards go through readers that mark the reply as a success once it has been read, so callers
 * learn more from its rows than from its code, whereas the history takes the default reader. Each
 * reply ends up in the APIHelper slot that its endpoint names.
 */
#include "api/features/leaderboard_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

// Shared by all the boards but the Hunter one, which spells out the same two settings because it
// adds strict escaping. A change here does not reach that one.
constexpr CallOptions BOARD{.renewsSession = false, .onlyReads = true};

// Response is deduced from the slot that the endpoint points to: the airdrop board, whose slot is
// a GetValorLeaderboardResponse, is read as one.
template <class Response>
Ref<Response> ReadBoard(std::string_view body) {
  return MarkSuccess(ReadRequired<Response>(body));
}

Ref<GetHunterLeaderboardResponse> ReadHunterBoard(std::string_view body) {
  const auto reply = ReadRecord<GetHunterLeaderboardResponse>(body);
  // A null record is stopped here, before it can be marked as a success.
  if (!reply) throw BadReply("Empty Hunter leaderboard response");
  return MarkSuccess(reply);
}

constexpr Endpoint GET_LEADERBOARD{"get-leaderboard", &APIHelper::getLeaderboardResponse, BOARD, ReadBoard};
constexpr Endpoint GET_ARENA_LEADERBOARD{"get-arena-leaderboard", &APIHelper::getArenaLeaderboardResponse, BOARD,
                                         ReadBoard};
constexpr Endpoint GET_VALOR_LEADERBOARD{"get-valor-leaderboard", &APIHelper::getValorLeaderboardResponse, BOARD,
                                         ReadBoard};
constexpr Endpoint GET_AIRDROP_LEADERBOARD{"get-airdrop-leaderboard", &APIHelper::getAirdropLeaderboardResponse, BOARD,
                                           ReadBoard};
constexpr Endpoint GET_DOJO_LEADERBOARD{"get-dojo-leaderboard", &APIHelper::getDojoLeaderboardResponse, BOARD,
                                        ReadBoard};
constexpr Endpoint GET_EXPLORE_LEADERBOARD{"get-explore-leaderboard", &APIHelper::getExploreLeaderboardResponse, BOARD,
                                           ReadBoard};
constexpr Endpoint GET_HUNTER_LEADERBOARD{"get-hunter-leaderboard",
                                          &APIHelper::getHunterLeaderboardResponse,
                                          {.escaping = Escaping::Strict, .renewsSession = false, .onlyReads = true},
                                          ReadHunterBoard};
// Has no reader of its own, so the reply is not marked as a success here, unlike the boards.
constexpr Endpoint GET_ARENA_HISTORY{"get-arena-history", &APIHelper::getArenaHistoryResponse, READ};

}  // namespace

void LeaderboardCalls::GetLeaderboard(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_LEADERBOARD, {{"accountWalletId", accountWalletId}, {"size", MAX_LEADERBOARD}}, callback);
}

void LeaderboardCalls::GetArenaLeaderboard(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_ARENA_LEADERBOARD, {{"accountWalletId", accountWalletId}, {"size", MAX_LEADERBOARD}}, callback);
}

void LeaderboardCalls::GetValorLeaderboard(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_VALOR_LEADERBOARD, {{"accountWalletId", accountWalletId}, {"size", MAX_VALOR_LEADERBOARD}}, callback);
}

void LeaderboardCalls::GetAirdropLeaderboard(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_AIRDROP_LEADERBOARD, {{"accountWalletId", accountWalletId}, {"size", MAX_AIRDROP_LEADERBOARD}}, callback);
}

void LeaderboardCalls::GetDojoLeaderboard(const Callback& callback, const std::string& accountWalletId) {
  // This board and the next two send the wallet as "id", where the ones above use
  // "accountWalletId".
  Get(GET_DOJO_LEADERBOARD, {{"id", accountWalletId}, {"size", MAX_LEADERBOARD}}, callback);
}

void LeaderboardCalls::GetExploreLeaderboard(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_EXPLORE_LEADERBOARD, {{"id", accountWalletId}, {"size", MAX_LEADERBOARD}}, callback);
}

void LeaderboardCalls::GetHunterLeaderboard(const Callback& callback, const std::string& accountWalletId, bool force) {
  // The flag goes out as the word "true" or "false", not as 1 or 0.
  Get(GET_HUNTER_LEADERBOARD, {{"id", accountWalletId}, {"size", MAX_LEADERBOARD}, {"force", force ? "true" : "false"}},
      callback);
}

void LeaderboardCalls::GetArenaHistory(const Callback& callback, const std::string& accountWalletId) {
  // Asks for 20 rows, against 50 to 200 for the boards, and names the wallet by "accountWalletId"
  // again.
  Get(GET_ARENA_HISTORY, {{"accountWalletId", accountWalletId}, {"size", MAX_HISTORY}}, callback);
}

}  // namespace wendle
