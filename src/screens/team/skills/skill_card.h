// One skill of a body part as a card: its level, the part, the stage gems, the gem cost and the effect texts. The skill
// choice and the skill index both show skills this way.
#pragma once

#include <array>
#include <string>

#include "data/records/enums/battle_enums.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace wendle {

struct PartBase;
struct ZiboSkillBase;

struct SkillCard {
  struct Effect {
    Node* root = nullptr;
    Label* text = nullptr;
  };

  Node* root = nullptr;
  Label* skillLevelText = nullptr;
  Picture* partImage = nullptr;
  Label* skillNameText = nullptr;
  std::array<Picture*, 3> skillEvoGemImages{};
  Node* scrollOnRoot = nullptr;  // the morph's mark
  Node* skillReqRoot = nullptr;
  Picture* skillReqImage = nullptr;
  Label* skillReqText = nullptr;
  Effect active, passive, trigger;
  Node* footer = nullptr;  // for the buttons of the screen that shows it

  // `stage` is 1 to 3. The part base's class colours the gems up to the stage.
  void SetSkillBase(const ZiboSkillBase& skill, const PartBase& partBase, int stage, bool isMorph) const;
};

// Without a width it takes what its parent gives it.
SkillCard AddSkillCard(Node& parent, std::string name, float width = 460);

// The first of the moon, star and sun costs above 0, as a gem picture and a count; an empty path when all are 0.
struct SkillCost {
  std::string sprite;
  int amount = 0;
};
SkillCost GetSkillCost(const ZiboSkillBase& skill);

// The gem of a creature's base affinity; empty for one that has no gem of its own.
std::string GetAffinitySprite(ZiboGemType affinity);

// The stage gems of a part: the class colour up to the stage, the plain gem beyond it.
std::array<std::string, 3> GetStageGemSprites(const PartBase& partBase, int stage);

}  // namespace wendle
