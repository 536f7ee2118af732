// One skill that the skill choice offers: a card with a button that uses it, says it is in use, or says it is locked.
#pragma once

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "screens/team/skills/skill_card.h"

namespace wendle {

class Button;
class FadeGroup;
class SkillSelectController;

class SkillSelectNodeController final : public Component {
 public:
  static constexpr float LOCKED_ALPHA = 0.8f;

  void SetSkillBase(SkillSelectController& popup, const Ref<const ZiboSkillBase>& skill, const PartBase& partBase,
                    int partIndex, int skillIndex, int stage, int levelIndex, bool inUse, bool locked);
  void SetLockedAndSelected(bool locked, bool selected);
  void SetSelected(bool selected) { SetLockedAndSelected(isLocked_, selected); }
  void ResetSelected(bool selected) { SetLockedAndSelected(isLocked_, selected); }
  // The equip button.
  void SelectSkill();

  int SkillIndex() const { return skillIndex_; }
  int LevelIndex() const { return levelIndex_; }
  bool IsSelected() const { return isSelected_; }
  bool IsLocked() const { return isLocked_; }

  SkillCard card;
  Button* inUseButton = nullptr;
  Button* equipButton = nullptr;
  Button* lockedButton = nullptr;
  FadeGroup* canvasGroup = nullptr;

 private:
  SkillSelectController* popup_ = nullptr;
  Ref<const ZiboSkillBase> ziboSkillBaseRef_;
  int partIndex_ = 0;
  int skillIndex_ = 0;
  int levelIndex_ = 0;
  int evoLevel_ = 1;
  bool isSelected_ = false;
  bool isLocked_ = false;
};

SkillSelectNodeController& BuildSkillSelectNode(Node& parent);

}  // namespace wendle
