// The result of a battle. A battle has one, so its page is made when it is prepared and displayed once the play rests.
#pragma once

#include <optional>
#include <vector>

#include "battle/scene/battle_commands.h"
#include "battle/scene/results/auto_retry_control.h"
#include "battle/scene/results/result_page.h"
#include "data/records/replies/battle_replies.h"
#include "engine/nodes/node.h"

namespace wendle {

class ObtainedController;
class PlayerState;
struct BossRaidData;

struct StoryResult {
  bool isVictory = false;
  std::vector<Ref<ZiboExtDataObj>> newZiboExtDataList;
  int totalExpGain = 0;
  int shardReward = 0;
  int stageNo = 0;
  int latestClearedStageNo = 0;  // Before this battle.
  int multiplier = 0;
};

class EndPanels final : public Component {
 public:
  explicit EndPanels(BattleCommands commands) : commands_(std::move(commands)) {}

  Node* endGamePanel = nullptr;
  ObtainedController* obtainedController = nullptr;

  // story_result.cpp
  void PrepareEndGame(const PlayerState& player, const StoryResult& result);
  // arena_result.cpp
  void PrepareEndArena(bool isVictory, const EndArenaResponseData& data);
  // dojo_result.cpp
  void PrepareChallengeEndGame(bool isVictory, const GymObj& gym, const Ref<Zibo>& masterZibo,
                               const std::vector<ZxpInfoObj>& zxpInfoList);
  // raid_result.cpp
  void PrepareBossRaidEndGame(const Ref<BossRaidData>& data);

  // Whichever has been prepared.
  void DisplayResult(const AutoRetryState& autoRetry);
  // These need no preparing.
  void DisplayEndSpar(bool isVictory);
  void DisplayExpiredEndGame();

  // Both do nothing on a page without the control.
  void UpdateAutoRetry(const AutoRetryState& state);
  void UpdateAutoRetrySlider(float currTimer, float maxTimer);

 private:
  // With the button that leads to the lobby.
  ResultPage& MakePage(std::string name, float width);
  void PrepareUnlockedStarters(int stageNo);

  BattleCommands commands_;
  std::optional<ResultPage> page_;
  std::optional<AutoRetryControl> autoRetry_;
  bool hasUnlockedStarters_ = false;
};

EndPanels& BuildEndPanels(Node& parent, const BattleCommands& commands);

}  // namespace wendle
