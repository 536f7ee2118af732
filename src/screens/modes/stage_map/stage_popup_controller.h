// The card under the stage map that shows the chosen stage's monsters and rewards.
#pragma once

#include <array>
#include <string>

#include "engine/nodes/component.h"

namespace wendle {

class Label;
class Picture;
class ZiboMixerController;
class ZiboStageSelectController;
struct Zibo;
struct ZiboStage;

class StagePopupController final : public Component {
 public:
  struct MonsterSlot {
    Node* frame = nullptr;
    Picture* frameBaseImage = nullptr;
    ZiboMixerController* mixer = nullptr;
    Label* name = nullptr;
    Label* level = nullptr;
    Picture* classImage = nullptr;
  };
  struct Reward {
    Label* amount = nullptr;
    Node* modifierRoot = nullptr;
    Label* modifierText = nullptr;
  };

  Node* popupRoot = nullptr;
  Label* stageName = nullptr;
  std::array<MonsterSlot, 3> monsterSlots;
  Reward exp;
  Reward shard;
  Node* unlockZiboReward = nullptr;

  void DisplayStagePopup();
  void HideStagePopup();
  // Monsters beyond the slots are not shown.
  void PopulateStagePopup(const ZiboStage& stage);

  // "1.5x". Never less than "1x".
  static std::string FormatRewardBonusFactor(float factor);

 private:
  void RefreshRewardBonusModifiers();
  static void RefreshRewardBonusModifier(const Reward& reward, bool enabled, float factor);
  static void ShowMonster(const MonsterSlot& slot, const Zibo& monster);
};

// "StagePopup". It also holds the map's favourite star, auto-retry control and "Button_Battle", and wires them.
StagePopupController& BuildStagePopup(Node& parent, ZiboStageSelectController& map);

}  // namespace wendle
