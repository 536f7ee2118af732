/*
 * Opens the lobby's ranking boards and the arena history, which all take one path: show the board
 * as loading, send the request, then fill the board from the reply that the API client keeps. Each
 * public method only pairs a board with its request and the field in which its reply arrives.
 */
#include "lobby/screens/board_loading.h"

#include "api/api_helper.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

using FetchBoard = void (*)(const Callback& done, const std::string& accountWalletId);

// What a missing or refused reply leads to: leaving for the login, or a board without rows.
enum class OnFailure { BackToLogin, ShowEmpty };

template <class Row>
std::vector<Ref<Row>> RowsOf(const LeaderboardReply<Row>& reply) {
  return reply.GetRows();
}

template <class Row>
std::vector<Ref<Row>> RowsOf(const ListReply<Row>& reply) {
  return reply.data;
}

// `Row` is deduced from the board and `Response` from the reply field, so a board paired with a
// reply of other rows does not compile.
template <class Row, class Response>
void OpenBoard(ZiboLobbyController& lobby, BoardScreen<Row>* board, FetchBoard fetch,
               Ref<Response> LeaderboardCalls::*replyField, OnFailure onFailure = OnFailure::BackToLogin) {
  PlayClick();
  // Without a board the click still sounds, but no request goes out.
  if (!board) return;
  board->DisplayLeaderboard();
  board->SetLoading(true);

  const auto fill = [&lobby, board, replyField, onFailure] {
    // Read when the callback runs, since the field holds this request's reply only then.
    const Ref<Response> reply = APIHelper::Instance().*replyField;
    const bool arrived = reply && reply->IsSuccess();
    // Comes before the branch, so that the loading state ends on the way to the login too.
    board->SetLoading(false);
    if (!arrived && onFailure == OnFailure::BackToLogin) return lobby.BackToLogin();
    board->LoadLeaderboard(arrived ? RowsOf(*reply) : std::vector<Ref<Row>>());
    board->DisplayLeaderboard();
  };
  fetch({&lobby, fill}, ZiboSessionHelper::GetAccountWalletId());
}

// Fits the call to `FetchBoard`, which has no place for the `force` argument.
void FetchHunterBoard(const Callback& done, const std::string& accountWalletId) {
  APIHelper::GetHunterLeaderboard(done, accountWalletId, /*force=*/false);
}

}  // namespace

void BoardLoading::InitiateGetLeaderboard() {
  OpenBoard(lobby_, wildHuntLeaderboardController, APIHelper::GetLeaderboard, &APIHelper::getLeaderboardResponse);
}

void BoardLoading::InitiateGetArenaLeaderboard() {
  OpenBoard(lobby_, arenaLeaderboardController, APIHelper::GetArenaLeaderboard,
            &APIHelper::getArenaLeaderboardResponse);
}

void BoardLoading::InitiateGetValorLeaderboard() {
  OpenBoard(lobby_, valorLeaderboardController, APIHelper::GetValorLeaderboard,
            &APIHelper::getValorLeaderboardResponse);
}

void BoardLoading::InitiateGetAirdropLeaderboard() {
  OpenBoard(lobby_, airdropLeaderboardController, APIHelper::GetAirdropLeaderboard,
            &APIHelper::getAirdropLeaderboardResponse);
}

void BoardLoading::InitiateGetDojoLeaderboard() {
  OpenBoard(lobby_, dojoChallengeLeaderboardController, APIHelper::GetDojoLeaderboard,
            &APIHelper::getDojoLeaderboardResponse);
}

void BoardLoading::InitiateGetWildExploreLeaderboard() {
  OpenBoard(lobby_, wildExploreLeaderboardController, APIHelper::GetExploreLeaderboard,
            &APIHelper::getExploreLeaderboardResponse);
}

// The one board here whose failure keeps the player in the lobby: with no reply, it shows zero
// rows, just as after a success with an empty list.
void BoardLoading::InitiateGetHunterLeaderboard() {
  OpenBoard(lobby_, hunterLeaderboardController, FetchHunterBoard, &APIHelper::getHunterLeaderboardResponse,
            OnFailure::ShowEmpty);
}

void BoardLoading::InitiateGetArenaHistory() {
  OpenBoard(lobby_, arenaHistoryController, APIHelper::GetArenaHistory, &APIHelper::getArenaHistoryResponse);
}

}  // namespace wendle
