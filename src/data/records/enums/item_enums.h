// The kinds of items, their currencies and the names of their metadata.
#pragma once

#include "base/named_enum.h"

namespace wendle {

// The kinds the client knows by name. The server has more, so an item keeps its kind as a text.
NAMED_ENUM(ItemBaseType, None, Icon, Shard, AuthBadge, ZxpBooster, ShardBooster, ExpBooster, AuthCharm, TransCrystal,
           EnergyPack, PrimalChest, PrimalChest2, PrimalCore, PrimalDust, SummonStone, ManaCore, ManaDust, ManaChest,
           MetaCrystal, FieryEssence, GlacierEssence, CresenceEssence, MetaFragment, SpiritStone, SpiritScroll,
           SpiritDust, MorphScroll, PrimeCrystal, PrimeCrystal2, PrimeCrystal3, SeasonPass0, SeasonPass1, SeasonPass2,
           SeasonPass3, SeasonPass4, SeasonPass5, SeasonPass6, SeasonPass7, SeasonPass8, SeasonPass9, GrowthPass0,
           GrowthPass1, GrowthPass2, GrowthPass3, GrowthPass4, GrowthPass5, GrowthPass6, GrowthPass7, GrowthPass8,
           GrowthPass9);

NAMED_ENUM(ItemCategory, Consumable, Artifact, Chest, PrimalCore, MetaEssence, Material);

NAMED_ENUM(PriceType, Shard, Gem);

NAMED_ENUM(ItemMetadataName, Feature, Battle, Experience, Duration, Enlist, Primal, Grade, Energy, Scout, ZXP, Shard,
           Level, Parts, Part, Enchant, Mana, ManaColor, EffectType);

}  // namespace wendle
