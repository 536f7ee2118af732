// Opens a leaderboard or the arena history in its loading state, and fills it when the server has answered.
#pragma once

#include <vector>

#include "base/callback.h"
#include "base/ref.h"
#include "lobby/hub_facet.h"

namespace wendle {

struct ArenaLeaderboardNodeObj;
struct ArenaPointAuditObj;
struct DojoLeaderboardNodeObj;
struct HunterLeaderboardNodeObj;
struct LeaderboardNodeObj;
struct ValorLeaderboardNodeObj;
struct WildExploreLeaderboardNodeObj;

template <class Row>
class BoardScreen {
 public:
  virtual ~BoardScreen() = default;

  virtual void DisplayLeaderboard() = 0;
  virtual void SetLoading(bool loading) = 0;
  virtual void LoadLeaderboard(const std::vector<Ref<Row>>& rows) = 0;
  // What the player's close is to lead back to, such as the menu that opened the board. Opening the board anew from
  // elsewhere forgets it.
  virtual void ReturnOnClose(Callback back) = 0;
};

class BoardLoading : private HubFacet {
 public:
  using HubFacet::HubFacet;

  // Null for a board that the scene does not have.
  BoardScreen<LeaderboardNodeObj>* wildHuntLeaderboardController = nullptr;
  BoardScreen<ArenaLeaderboardNodeObj>* arenaLeaderboardController = nullptr;
  BoardScreen<ValorLeaderboardNodeObj>* valorLeaderboardController = nullptr;
  BoardScreen<ValorLeaderboardNodeObj>* airdropLeaderboardController = nullptr;
  BoardScreen<DojoLeaderboardNodeObj>* dojoChallengeLeaderboardController = nullptr;
  BoardScreen<WildExploreLeaderboardNodeObj>* wildExploreLeaderboardController = nullptr;
  BoardScreen<HunterLeaderboardNodeObj>* hunterLeaderboardController = nullptr;
  BoardScreen<ArenaPointAuditObj>* arenaHistoryController = nullptr;

  // A failure leads back to the sign-in, except on the hunter board, which stays empty.
  void InitiateGetLeaderboard();
  void InitiateGetArenaLeaderboard();
  void InitiateGetValorLeaderboard();
  void InitiateGetAirdropLeaderboard();
  void InitiateGetDojoLeaderboard();
  void InitiateGetWildExploreLeaderboard();
  void InitiateGetHunterLeaderboard();
  void InitiateGetArenaHistory();
};

}  // namespace wendle
