/*
 * Copies a creature, turns it into a monster record, and sets its skills and levels part by part.
 * `SetSkill` records a selection on each part, while the level methods look the skill up again at
 * once. Each part is used without a null check, so `parts` must not hold an empty `Ref`.
 */
#include "data/records/creature/zibo.h"

#include <algorithm>

#include "base/text.h"
#include "data/catalogue/bases.h"
#include "data/rules/skill_selection_codec.h"

namespace wendle {

Ref<Zibo> Zibo::Clone() const {
  const auto copy = MakeRef<Zibo>(*this);
  copy->gainedZxp = 0;
  copy->zxpCap = 0;
  for (auto& part : copy->parts) {
    // Copying the creature copied only the `Ref`s, so without a new part a selection made on the
    // copy would also change the original. Other records, such as `manaCore`, stay shared.
    part = MakeRef<Part>(*part);
    part->skillIndex = Part::DEFAULT_SKILL;
    part->levelIndex = 0;
    part->calculated = false;
    part->ziboSkill = nullptr;
  }
  return copy;
}

Monster Zibo::ConvertToMonster() const {
  Monster monster{.monsterUniqueId = id, .type = type, .monsterName = name, .image = image, .level = level};
  for (const auto& part : parts) monster.parts.push_back({part->id, part->name, part->type, part->level});
  return monster;
}

void Zibo::SetSkill(const std::string& skillText) {
  auto tokens = Split(skillText, ':');
  tokens.resize(parts.size());  // an empty token reads as "00", and so does "null"
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Part& part = *parts[i];
    const auto token = SkillSelectionCodec::Decode(tokens[i]);
    const bool takesMorph = token.skillIndex == Part::DEFAULT_SKILL || token.skillIndex == Part::MORPH_SKILL;
    // A morph replaces the default choice, and otherwise the index cannot pass the part's
    // evolution: 3 on a part at evolution 2 selects 2.
    part.SetSkillSelection(
        takesMorph && part.HasMorph() ? Part::MORPH_SKILL : std::min(token.skillIndex, part.evoLevel),
        SkillSelectionCodec::ResolveLevelIndex(token.levelIndex, &part, this));
  }
}

void Zibo::SetMinLevels(int baseLevel, int partLevel) {
  level = std::max(level, baseLevel);
  for (const auto& part : parts) {
    part->level = std::max(part->level, partLevel);
    // The kept skill depends on the level and does not notice the change by itself.
    part->RecalculateZiboSkillBase(isMonster);
  }
}

void Zibo::SetMaxLevels(int baseLevel, int partLevel) {
  level = std::min(level, baseLevel);
  for (const auto& part : parts) {
    part->level = std::min(part->level, partLevel);
    part->RecalculateZiboSkillBase(isMonster);
  }
}

Ref<PrimalCoreObj> Zibo::GetPrimalCoreObj() const { return primalCore ? primalCore->primalCoreObj : nullptr; }

Ref<MetaObj> Zibo::GetMetaObj() const { return meta ? meta->metaObj : nullptr; }

}  // namespace wendle
