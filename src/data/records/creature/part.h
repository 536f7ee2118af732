// One of a creature's six body parts, and the skill it is set to use.
#pragma once

#include <string>

#include "base/record.h"
#include "base/ref.h"

namespace wendle {

struct PartBase;
struct ZiboSkillBase;

struct ZiboSkill {
  Ref<const ZiboSkillBase> ziboSkillBase;  // a link into the catalogue, not part of the JSON form
  bool onCooldown = false;
  RECORD_FIELDS(onCooldown)

  // True only when the selection was looked up here, so that a reply or a preview cannot pass for the selected skill.
  bool isSelection = false;
};

struct Part {
  // Besides these, a skill index of 1 to 3 picks the skill of that evolution.
  static constexpr int DEFAULT_SKILL = 0;
  static constexpr int MORPH_SKILL = 4;

  std::string id;  // a catalogue part; an evolved one ends in "-2" or "-3"
  std::string name;
  int level = 1;
  int exp = 0;
  int evoLevel = 1;
  std::string type;  // a `PartType` name
  int skillIndex = DEFAULT_SKILL;
  int levelIndex = 0;       // 0 or less means the part's own level
  bool calculated = false;  // `ziboSkill` is current
  std::string morphPartId;
  Ref<const PartBase> partBase;  // a link into the catalogue, not part of the JSON form
  Ref<ZiboSkill> ziboSkill;
  RECORD_FIELDS(id, name, level, exp, evoLevel, type, skillIndex, levelIndex, calculated, morphPartId, ziboSkill)

  // The selected skill, resolved on first use; absent when the catalogue lacks it.
  Ref<const ZiboSkillBase> GetZiboSkillBase(bool isMonster);
  // Monsters choose nothing: their skill follows from the part's id and level.
  Ref<const ZiboSkillBase> GetMonsterSkillBase();
  Ref<const ZiboSkillBase> RecalculateZiboSkillBase(bool isMonster);
  // The skill of one evolution at one level, for previews.
  Ref<const ZiboSkillBase> GetStaticZiboSkillBase(int skillLevel, int evolution);

  void SetSkillSelection(int newSkillIndex, int newLevelIndex);
  bool HasMorph() const;
};

}  // namespace wendle
