// What the boss-raid screen shows: its panel, the detail and summon popups, and their rows and slots. The controller
// fills them; these only hold the widgets and switch their states.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/component.h"
#include "screens/modes/boss_raid/boss_raid_rules.h"

namespace wendle {

class Bar;
class Button;
class Label;
class Picture;
class ScrollView;

// One reward or requirement: a framed item with its amount.
struct BossRaidRewardSlotView {
  Node* root = nullptr;
  Picture* frameImage = nullptr;
  Picture* iconImage = nullptr;
  Label* quantityText = nullptr;

  void SetVisible(bool visible) const;
};

// A boss's pictures: its icon for the lists, its artwork for the popups.
struct BossRaidVisualMapping {
  std::string bossKey;
  std::string lobbyIcon;
  std::string detailArtwork;

  bool Matches(const std::string& key) const;
};

class BossRaidLobbyView final : public Component {
 public:
  Button* backButton = nullptr;
  Button* activeButton = nullptr;
  Button* myRaidsButton = nullptr;
  Button* completedButton = nullptr;
  Button* summonButton = nullptr;
  Node* activeFocus = nullptr;
  Node* myRaidsFocus = nullptr;
  Node* completedFocus = nullptr;
  Label* weeklyAttemptsText = nullptr;
  Label* weeklyResetTimerText = nullptr;
  Label* hunterPointText = nullptr;
  ScrollView* scrollView = nullptr;
  Node* contentRoot = nullptr;
  Node* loadingState = nullptr;
  Node* emptyState = nullptr;
  Label* emptyText = nullptr;
  Node* errorState = nullptr;
  Label* errorText = nullptr;

  // The selected tab shows only its highlight.
  void SetTab(BossRaidTab tab);
  void SetState(bool loading, bool empty, const std::string& error);
};

class BossRaidNodeView final : public Component {
 public:
  Button* rootButton = nullptr;
  Button* viewButton = nullptr;
  Button* claimButton = nullptr;
  Label* claimButtonText = nullptr;
  Picture* bossImage = nullptr;
  Label* bossNameText = nullptr;
  Bar* hpFillImage = nullptr;
  Label* hpText = nullptr;
  Picture* ownerProfileImage = nullptr;
  Label* ownerNameText = nullptr;
  Label* timerText = nullptr;
  Label* participantCountText = nullptr;

  // Empties it, drops its listeners and hides it.
  void Clear();
};

class RaidRankNodeView final : public Component {
 public:
  Label* rankText = nullptr;
  Picture* profileImage = nullptr;
  Label* displayNameText = nullptr;
  Label* damageText = nullptr;
  Node* mvpRoot = nullptr;

  void Clear();
};

class BossRaidChoiceView final : public Component {
 public:
  Button* button = nullptr;
  Picture* icon = nullptr;
  Label* label = nullptr;
  Node* selectedFrame = nullptr;
};

class BossRaidDetailView final : public Component {
 public:
  Node* panel = nullptr;
  Button* closeButton = nullptr;
  Picture* artworkImage = nullptr;
  Label* bossNameText = nullptr;
  Label* timerText = nullptr;
  Bar* hpFillImage = nullptr;
  Label* hpText = nullptr;
  Picture* ownerProfileImage = nullptr;
  Label* ownerNameText = nullptr;
  Label* minDamageText = nullptr;
  Label* participantCountText = nullptr;
  Label* weeklyAttemptsText = nullptr;
  Button* battleButton = nullptr;
  Label* battleButtonText = nullptr;
  Button* endedButton = nullptr;
  Label* endedButtonText = nullptr;
  Label* actionMessageText = nullptr;
  std::vector<BossRaidRewardSlotView> ownerRewardSlots;
  std::vector<BossRaidRewardSlotView> contributorRewardSlots;
  Node* mvpRewardRoot = nullptr;
  std::vector<BossRaidRewardSlotView> mvpRewardSlots;
  Node* ownerEligibleFrame = nullptr;
  Node* contributorEligibleFrame = nullptr;
  Node* mvpEligibleFrame = nullptr;
  Button* ownerClaimButton = nullptr;
  Label* ownerClaimButtonText = nullptr;
  Button* contributorClaimButton = nullptr;
  Label* contributorClaimButtonText = nullptr;
  Button* mvpClaimButton = nullptr;
  Label* mvpClaimButtonText = nullptr;
  Node* rankingContentRoot = nullptr;
  Node* noBattlesState = nullptr;
  Node* loadingState = nullptr;
  Node* errorState = nullptr;
  Label* errorText = nullptr;

  void SetRequestState(bool loading, const std::string& error);
};

class BossRaidSummonView final : public Component {
 public:
  Node* panel = nullptr;
  Button* closeButton = nullptr;
  Button* summonButton = nullptr;
  Label* bossNameText = nullptr;
  Label* durationText = nullptr;
  Bar* hpFillImage = nullptr;
  Label* hpText = nullptr;
  Node* bossChoicesContent = nullptr;
  Label* bossChoicesLabel = nullptr;
  std::vector<BossRaidRewardSlotView> ownerRewardSlots;
  std::vector<BossRaidRewardSlotView> contributorRewardSlots;
  Node* mvpRewardRoot = nullptr;
  std::vector<BossRaidRewardSlotView> mvpRewardSlots;
  std::vector<BossRaidRewardSlotView> requirementSlots;  // The summon stone, then the shards.
  Node* requirementsEligibleFrame = nullptr;
  Label* validationText = nullptr;
  Node* loadingState = nullptr;
  Node* errorState = nullptr;
  Label* errorText = nullptr;

  void SetRequestState(bool loading, const std::string& error);
};

// The rows and choices, built from their templates.
BossRaidNodeView& BuildBossRaidNode(Node& parent, int index);
RaidRankNodeView& BuildRaidRankNode(Node& parent, int index);
BossRaidChoiceView& BuildBossRaidChoice(Node& parent);

namespace BossRaidUi {
// Each skips a missing widget.
void SetText(Label* label, const std::string& value);
// Shows the picture only with a sprite.
void SetImage(Picture* image, const std::string& sprite);
void SetActive(Node* node, bool active);
// Dimmed when off.
void SetInteractable(Button* button, bool on);
}  // namespace BossRaidUi

}  // namespace wendle
