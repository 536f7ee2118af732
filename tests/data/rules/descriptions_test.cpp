/*
 * Checks the texts that skills, enchants, traits and cores are described with, and how part ids
 * and accessory aliases are taken apart. Some helpers return finished text, others a format that
 * the caller passes to Format with its numbers. The tests load no catalogue, so the helpers have
 * to answer from their arguments.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "base/format.h"
#include "data/catalogue/equipment_records.h"
#include "data/rules/accessory_helper.h"
#include "data/rules/equipment_desc_helpers.h"
#include "data/rules/skill_desc_helper.h"

namespace wendle {
namespace {

TEST(Descriptions, EveryKindHasAText) {
  // EnumValues walks the whole enum, so a new value without a text fails here. MetaTraitType::None
  // is the one value that must have no text.
  for (const auto kind : EnumValues<ActiveSkillEffectType>())
    EXPECT_NE(SkillDescHelper::GetActiveSkillDesc(kind, 1), "");
  for (const auto kind : EnumValues<PassiveSkillEffectType>())
    EXPECT_NE(SkillDescHelper::GetPassiveSkillDesc(kind, 1), "");
  for (const auto kind : EnumValues<TriggerEventType>()) EXPECT_NE(SkillDescHelper::GetTriggerSkillDesc(kind), "");
  for (const auto kind : EnumValues<PrimalEnchantType>()) EXPECT_NE(SkillDescHelper::GetEnchantTypeName(kind), "");
  for (const auto kind : EnumValues<PrimalEffectType>()) EXPECT_NE(PrimalCoreDescHelper::GetPrimalCoreDesc(kind), "");
  for (const auto kind : EnumValues<MetaTraitType>()) {
    EXPECT_EQ(MetaDescHelper::GetMetaTraitDesc(kind).empty(), kind == MetaTraitType::None);
  }
}

TEST(Descriptions, FactorsFillTheirFormats) {
  // A damage factor is a share, 1.2 becoming 120%, while the factor of IncMoon is already in
  // percent, 5 becoming 5%.
  EXPECT_EQ(SkillDescHelper::GetActiveSkillDesc(ActiveSkillEffectType::Damage, 1.2F), "Deals 120% damage");
  EXPECT_EQ(SkillDescHelper::GetPassiveSkillDesc(PassiveSkillEffectType::IncMoon, 5),
            "Increase chance of Moon blocks by 5%");
  EXPECT_EQ(SkillDescHelper::GetEnchantTypeDesc(PrimalEnchantType::BreakSun, 3), "Crushes 3 Sun blocks");
  // Every trait row shows whole numbers, however its factor was rolled.
  for (const auto& [kind, factor, least, most, text] :
       {std::tuple(MetaTraitType::IncDamage, 0.12F, 0.1F, 0.15F, "12% [10%-15%]"),
        std::tuple(MetaTraitType::IncSun, 8.6860695F, 6.0F, 9.0F, "9% [6%-9%]"),
        std::tuple(MetaTraitType::IncHealth, 9.886478F, 7.0F, 10.0F, "10 [7-10]"),
        std::tuple(MetaTraitType::SwapSkillToMorale, 2.4F, 1.0F, 3.0F, "2 [1-3]")}) {
    EXPECT_EQ(Format(MetaDescHelper::GetMetaTraitDesc(kind), factor, least, most), text) << EnumName(kind);
  }
  EXPECT_EQ(Format(PrimalCoreDescHelper::GetPrimalEffectFactorFormat(PrimalEffectType::GainSun), 0.7F), "0.70x");
}

TEST(Descriptions, ManaEffectsReadByTheirKind) {
  // An effect with threshold 0 reads "Start", a higher one names its charge. Star's 2.5 shows as
  // x2, and an unknown kind such as "Sneeze" falls back to a bare percentage.
  const struct {
    ManaCoreEffectBaseObj effect;
    const char* row;
    const char* compact;
  } cases[] = {
      {{.effectType = "GainStar", .factor = 2.5F}, "1    Start    Gain Star x2", "Gain Star x2"},
      {{.effectType = "Damage", .threshold = 30, .factor = 0.25F}, "1    30 Charge    +25% Damage", "Damage +25%"},
      {{.effectType = "Sneeze", .factor = 0.25F}, "1    Start    25%", "25%"},
  };
  for (const auto& [effect, row, compact] : cases) {
    EXPECT_EQ(ManaCoreDescHelper::FormatTierRow(1, MakeRef<ManaCoreEffectBaseObj>(effect)), row);
    EXPECT_EQ(ManaCoreDescHelper::FormatCompactFactor(MakeRef<ManaCoreEffectBaseObj>(effect)), compact);
  }
  EXPECT_EQ(ManaCoreDescHelper::FormatTier(nullptr), "");
}

TEST(PartIds, CarryTheirEvolutionAsASuffix) {
  EXPECT_EQ(SkillDescHelper::GetPartId("mouth-x", 3), "mouth-x-3");
  EXPECT_EQ(SkillDescHelper::GetPartId("mouth-x-3", 2), "mouth-x-2");
  // At level 1 an id that ends in "-2" loses that text wherever it stands, so "mouth-2x-2" becomes
  // "mouthx". "mouth-2x" has no suffix at its end and stays.
  EXPECT_EQ(SkillDescHelper::GetPartId("mouth-2x-2", 1), "mouthx");
  EXPECT_EQ(SkillDescHelper::GetPartId("mouth-2x", 1), "mouth-2x");
  EXPECT_EQ(SkillDescHelper::GetEvoLevel("mouth-x-3"), 3);
}

TEST(AccessoryAliases, BeginWithTheirSlot) {
  // In these rows the slot is what precedes the last digit, so "back21" keeps its 2; an alias
  // without a digit gives an empty slot.
  for (const auto& [alias, slot] : {std::pair("back21", "back2"), {"mouth2", "mouth"}, {"horn", ""}}) {
    EXPECT_EQ(AccessoryHelper::GetSlot(alias), slot);
  }
}

}  // namespace
}  // namespace wendle
