// The player's arena history: who challenged whom, with which teams, and what it did to the points.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/board_loading.h"
#include "widgets/transitions/close_return.h"

namespace wendle {

class InlineBusyTarget;
class Label;
class ScrollView;
class WholeRows;
class ZiboLobbyController;
class ZiboMixerController;
struct TeamSetupObj;

class ArenaHistoryNodeController final : public Component {
 public:
  static constexpr std::size_t TEAM_SIZE = 3;

  Label* timestampText = nullptr;
  Label* offPlayerNameText = nullptr;
  std::array<ZiboMixerController*, TEAM_SIZE> offPlayerZiboMixers{};
  Label* defPlayerNameText = nullptr;
  std::array<ZiboMixerController*, TEAM_SIZE> defPlayerZiboMixers{};
  Label* actionText = nullptr;
  Label* pointGainText = nullptr;
  Label* pointLossText = nullptr;
  Label* finalPointText = nullptr;

  // The row reads attacker, action, defender. A battle, wallet or team that is missing leaves its place blank.
  void SetNode(const ArenaPointAuditObj& record);

  static std::string ActionText(const std::string& type);
  static std::string FormatTimestamp(std::int64_t unixMilliseconds);

 private:
  static void ShowTeam(const std::array<ZiboMixerController*, TEAM_SIZE>& figures, const Ref<TeamSetupObj>& team);
};

class ArenaHistoryController final : public Component, public BoardScreen<ArenaPointAuditObj> {
 public:
  ZiboLobbyController* lobby = nullptr;
  Node* arenaHistoryPanel = nullptr;
  Node* arenaHistoryContentRoot = nullptr;
  ScrollView* scrollView = nullptr;
  WholeRows* wholeRows = nullptr;
  Node* emptyNotice = nullptr;
  Handle<InlineBusyTarget> panelBusyTarget;
  std::vector<Handle<ArenaHistoryNodeController>> spawnedNodes;
  CloseReturn closeReturn;

  void DisplayLeaderboard() override { DisplayArenaHistory(); }
  void SetLoading(bool loading) override;
  void LoadLeaderboard(const std::vector<Ref<ArenaPointAuditObj>>& list) override { LoadArenaHistory(list); }
  void ReturnOnClose(Callback back) override { closeReturn.Set(std::move(back)); }

  void DisplayArenaHistory();
  void HideArenaHistory();
  void LoadArenaHistory(const std::vector<Ref<ArenaPointAuditObj>>& list);
  void ClearNodes();
  // The newest entry comes last, so the list shows its bottom.
  void ForceScrollViewMin();
};

// "ArenaHistoryPanel", with an "ArenaHistoryRow" for each entry.
ArenaHistoryController& BuildArenaHistory(ZiboLobbyController& lobby);

}  // namespace wendle
