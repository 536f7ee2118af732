/*
 * Turns downloaded class, part, skill and effect records into the base objects that the look-ups
 * hand out. Each call builds a fresh object, and enum text is parsed at that moment rather than
 * when the record arrives. A skill conversion takes an already converted part, and a class
 * conversion takes the client's own base, so those must exist first. A skill converts its three
 * effect lists along with itself.
 */
#include "data/catalogue/battle_records.h"

#include "base/text.h"

namespace wendle {
namespace {

// Passes no letter case, whereas the class, part type and affinity texts further down are matched
// with LetterCase::Ignore.
template <class Kind>
Kind ParseKind(const std::optional<std::string>& text) {
  return text ? ParseEnum<Kind>(*text) : Kind::None;
}

template <class Effect>
auto ConvertEffects(const Ref<CatalogueList<Effect>>& list) {
  // decltype never runs the call; it only lets one template serve all three effect records, which
  // must be default constructible.
  std::vector<decltype(Effect().ConvertToBase())> effects;
  for (const auto& record : EntriesOf(list)) effects.push_back(record->ConvertToBase());
  return effects;
}

}  // namespace

ActiveSkillEffectBase ActiveSkillEffectBaseObj::ConvertToBase() const {
  return {.activeEffectType = ParseKind<ActiveSkillEffectType>(activeEffectType), .factor = factor};
}

PassiveSkillEffectBase PassiveSkillEffectBaseObj::ConvertToBase() const {
  return {.passiveEffectType = ParseKind<PassiveSkillEffectType>(passiveEffectType), .factor = factor};
}

TriggerSkillEffectBase TriggerSkillEffectBaseObj::ConvertToBase() const {
  return {.triggerEventType = ParseKind<TriggerEventType>(triggerEventType),
          .triggerEffectType = ParseKind<ActiveSkillEffectType>(triggerEffectType),
          .factor = factor};
}

Ref<ZiboSkillBase> ZiboSkillBaseObj::ConvertToBase(Ref<const PartBase> partBase) const {
  // skillName receives the part's id, not its display name, which goes into partName.
  return MakeRef<ZiboSkillBase>(ZiboSkillBase{
      .partName = partBase.OrEmpty().partName,
      .skillName = partBase.OrEmpty().partId,
      .partBase = partBase,
      .level = level,
      .moonReq = moonReq,
      .starReq = starReq,
      .sunReq = sunReq,
      .activeEffects = ConvertEffects(activeSkillEffectBases),
      .passiveEffects = ConvertEffects(passiveSkillEffectBases),
      .triggerEffects = ConvertEffects(triggerSkillEffectBases),
  });
}

Ref<PartBase> PartBaseObj::ConvertToBase(ZiboClass ziboClassEnum) const {
  // The picture path mixes two spellings: the class comes from the enum in lower case, while the
  // part type keeps the downloaded letters. Class Plant gives "Parts/plant-" followed by partType
  // unchanged.
  return MakeRef<PartBase>(PartBase{
      .id = id,
      .partId = partId,
      .partName = partName,
      .specialType = specialType,
      .partClass = ziboClassEnum,
      .partType = ParseEnum<PartType>(partType, LetterCase::Ignore),
      .image = "Parts/" + ToLower(EnumName(ziboClassEnum)) + '-' + partType,
  });
}

Ref<ZiboBase> ZiboBaseObj::ConvertToBase(const ZiboBase& reference) const {
  // The new base has no link back to this record; CatalogueIndex::GetZiboBase sets baseObj
  // afterwards.
  return MakeRef<ZiboBase>(ZiboBase{
      .id = id,
      .ziboClass = ParseEnum<ZiboClass>(ziboClass, LetterCase::Ignore),
      .baseHealth = baseHealth,
      .baseSpeed = baseSpeed,
      .baseSkill = baseSkill,
      .baseMorale = baseMorale,
      .baseAffinity = ParseEnum<ZiboGemType>(baseAffinity, LetterCase::Ignore),
      .classSprite = reference.classSprite,
      .baseColor = reference.baseColor,
      .addHealth = addHealth,
      .addSpeed = addSpeed,
      .addSkill = addSkill,
      .addMorale = addMorale,
      .evoHealth = evoHealth,
      .evoSpeed = evoSpeed,
      .evoSkill = evoSkill,
      .evoMorale = evoMorale,
      .spiritBaseHealth = spiritBaseHealth,
      .spiritBaseSpeed = spiritBaseSpeed,
      .spiritBaseSkill = spiritBaseSkill,
      .spiritBaseMorale = spiritBaseMorale,
      .spiritAddHealth = spiritAddHealth,
      .spiritAddSpeed = spiritAddSpeed,
      .spiritAddSkill = spiritAddSkill,
      .spiritAddMorale = spiritAddMorale,
      .baseStamina = baseStamina,
      .baseHeart = baseHeart,
  });
}

}  // namespace wendle
