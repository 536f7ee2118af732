// The exploration map: a creature walks a land's grid of cells, fights what it finds, rests and takes its loot home.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class Animator;
class FadeGroup;
class InlineBusyTarget;
class Label;
class LandExploreController;
class LandExploreLootNodeController;
class LandExploreMapNodeController;
class Picture;
class ZiboLobbyController;
class ZiboMixerController;
struct ExploreMapNodeObj;
struct ExploreMapObj;
struct ExploreSessionObj;
struct MoveExploreResponseData;
struct ScoutSessionObj;

// It works on the map of the session it was opened with; a reply that was sent for another one changes nothing here.
class LandExploreMapController final : public Component {
 public:
  static constexpr std::string_view ExploreHarvestRequestKey = "explore.harvest";
  static constexpr std::string_view ExploreMoveRequestKey = "explore.move";
  static constexpr std::string_view ExploreCampRequestKey = "explore.camp";
  static constexpr int BossChimeraRequiredHealth = 5;
  static constexpr std::string_view BossChimeraHealthWarning = "I can only fight the boss with at least 5 Hearts!";
  static constexpr float HarvestOffAlpha = 0.8f;
  static constexpr float CampOffAlpha = 0.8f;

  ZiboLobbyController* lobby = nullptr;
  LandExploreController* landExploreController = nullptr;
  Node* landExploreMapPanel = nullptr;
  Node* boardRoot = nullptr;
  Node* lootNodeContentRoot = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Node* walkerRoot = nullptr;
  Label* staminaText = nullptr;
  Label* healthText = nullptr;
  Label* exploredText = nullptr;
  Label* dialogText = nullptr;
  Node* dialogRoot = nullptr;
  Label* campExploreGemCostText = nullptr;
  Label* landNameText = nullptr;
  Picture* landImage = nullptr;
  Picture* landIconImage = nullptr;
  Node* campButtonRoot = nullptr;
  FadeGroup* campButtonCanvasGroup = nullptr;
  Animator* campButtonAnimation = nullptr;
  Node* harvestButtonRoot = nullptr;
  FadeGroup* harvestButtonCanvasGroup = nullptr;

  // Opening and closing.
  // False for a session whose map cannot be read; the screen is then left as it was.
  [[nodiscard]] bool InitializeLandExploreMap(Ref<ScoutSessionObj> session);
  // The same exploration drawn again from the server's copy, after a step or a camp whose reply was lost: the walker
  // stays where the step took it, which the copy does not tell.
  [[nodiscard]] bool RedrawLandExploreMap(Ref<ScoutSessionObj> session);
  void DisplayLandExploreMapPanel();
  void CloseLandExploreMapPanel();
  void CloseLandExploreMapPanelAndRefreshLandExplore();
  void HideLandExploreMapPanel();
  bool IsShown() const;

  // Moves, in map_moves.cpp.
  void MoveExplore(LandExploreMapNodeController& cell);
  bool IsTrapStepped(const ExploreMapNodeObj& node) const;
  bool IsShrineVisited(const ExploreMapNodeObj& node) const;
  bool IsLockedMove(const LandExploreMapNodeController& cell) const;
  void RefreshMap();
  void LockMap();
  int ZxpPerChimera() const;

  // Camp, harvest and stats, in map_camp.cpp.
  void UpdateStats();
  void RefreshCampButton();
  void AttemptCampExplore();
  void CampExplore();
  void HarvestExplore();
  bool HasRevealedBossChimera() const;
  bool ShouldOfferCampForRevealedBossChimera() const;

  // Reactions, in map_reactions.cpp.
  void IdleAnimationWithExplore();
  void CampExploreAnimation();
  void MoveExploreAnimation();
  void AttackChimeraAnimation();
  void IdleAnimationWithFeedback(std::string_view text);
  void IdleAnimationWithTrapDamage(int healthLost);
  void IdleAnimationWithShrineRecovery(int healthRestored);
  void IdleAnimationWithBossDefeat(bool unlocked);
  void IdleAnimationWithBossChestReward(bool unlocked);

  const Ref<ExploreMapObj>& ExploreMap() const { return exploreMap_; }
  const Ref<ScoutSessionObj>& Session() const { return session_; }
  const std::vector<Handle<LandExploreLootNodeController>>& LootRows() const { return lootRows_; }

 private:
  struct PendingMove {
    int status = -1;
    std::string dropType;
    int x = -1;
    int y = -1;
  };
  struct MergeOutcome;
  struct StepBefore;
  struct Reaction;

  bool Draw(Ref<ScoutSessionObj> session, bool placesWalker);
  void BuildCells();
  void PlaceWalker();
  void BuildLoot();
  void AddLoot(const ExploreMapNodeObj& node, Node* from);
  void MergeLoot(const std::string& itemName, int quantity, Node* from);
  void ApplyMove(const MoveExploreResponseData& reply, PendingMove sent);
  void MergeNode(const ExploreMapNodeObj& sent, MergeOutcome& outcome);
  // What a step leaves on the map once it is made, after its reply or after the reload that found it made: the walker
  // tells of what the step did, as the map now holds it against the map it was sent from.
  void SettleMove(const StepBefore& before);
  static Reaction ReactionTo(const StepBefore& before, const ExploreMapObj& map);
  void ShowChestOpened(const StepBefore& before);
  void React(const Reaction& reaction);
  void RefreshHarvestButton();
  void ClearPendingMove() { pending_ = {}; }
  void ApplyCamp(const Ref<ExploreSessionObj>& camped);
  // Likewise for a camp.
  void SettleCamp(const std::string& exploration, int healthBefore);
  // Whether the map on show is still that of the exploration that an action was sent for.
  bool Shows(const std::string& exploration) const;
  LandExploreMapNodeController* CellAt(int x, int y) const;
  void PlayLoop(const std::string& animation, std::string_view speech);
  void Say(std::string_view speech);

  Ref<ScoutSessionObj> session_;
  Ref<ExploreMapObj> exploreMap_;
  PendingMove pending_;
  std::set<std::string> steppedTrapNodeKeys_;
  std::set<std::string> visitedShrineNodeKeys_;
  std::vector<std::vector<Handle<LandExploreMapNodeController>>> cells_;  // [x][y]
  std::vector<Handle<LandExploreLootNodeController>> lootRows_;
  Handle<InlineBusyTarget> pendingMapBusyTarget_;
};

// "LandExploreMapPanel", with "Board", "Loot", "Button_Camp" and "Button_Harvest"; each cell is "Cell_x_y".
LandExploreMapController& BuildLandExploreMap(ZiboLobbyController& lobby, LandExploreController& scouting);
// The key by which the screen remembers a cell, "3:0".
std::string GetMapNodeKey(const ExploreMapNodeObj& node);

}  // namespace wendle
