// The catalogue asset that ships with the client: limits, tables, filter texts, pictures and computer-player settings.
#pragma once

#include <string>
#include <vector>

#include "data/catalogue/bases.h"
#include "data/catalogue/get_all_response.h"
#include "data/records/team/team.h"

namespace wendle {

using Labels = std::vector<std::string>;

// What the list screens cycle through: the labels and, position by position, what each selects. Entry 0 means "all".
struct CatalogueFilters {
  Labels classFilter;
  Labels accessoryRarityFilter;
  Labels accessoryTypeFilter;
  Labels levelFilter;
  Labels partClassFilterText;
  std::vector<ZiboClass> partClassFilterValue;
  Labels partTypeFilterText;
  std::vector<PartType> partTypeFilterValue;
  Labels partStageFilterText;
  std::vector<int> partStageFilterValue;
  Labels activeFilterText;
  std::vector<ActiveSkillEffectType> activeFilterValue;
  Labels passiveFilterText;
  std::vector<PassiveSkillEffectType> passiveFilterValue;
  Labels triggerEventFilterText;
  std::vector<TriggerEventType> triggerEventFilterValue;
  Labels triggerEffectFilterText;
  std::vector<ActiveSkillEffectType> triggerEffectFilterValue;
  Labels primalEffectFilterText;
  std::vector<PrimalEffectType> primalEffectFilterValue;
  Labels primalTierFilterText;
  std::vector<std::string> primalTierFilterValue;
  Labels primalGradeFilterText;
  std::vector<int> primalGradeFilterValue;
  Labels manaEffectFilterText;
  std::vector<ManaCoreEffectType> manaEffectFilterValue;
  Labels manaColorFilterText;
  std::vector<std::string> manaColorFilterValue;
  Labels manaGradeFilterText;
  std::vector<int> manaGradeFilterValue;
  Labels metaEffectFilterText;
  std::vector<MetaTraitType> metaEffectFilterValue;
  Labels metaTypeFilterText;
  std::vector<std::string> metaTypeFilterValue;
  Labels metaGradeFilterText;
  std::vector<int> metaGradeFilterValue;
  RECORD_FIELDS(classFilter, accessoryRarityFilter, accessoryTypeFilter, levelFilter, partClassFilterText,
                partClassFilterValue, partTypeFilterText, partTypeFilterValue, partStageFilterText,
                partStageFilterValue, activeFilterText, activeFilterValue, passiveFilterText, passiveFilterValue,
                triggerEventFilterText, triggerEventFilterValue, triggerEffectFilterText, triggerEffectFilterValue,
                primalEffectFilterText, primalEffectFilterValue, primalTierFilterText, primalTierFilterValue,
                primalGradeFilterText, primalGradeFilterValue, manaEffectFilterText, manaEffectFilterValue,
                manaColorFilterText, manaColorFilterValue, manaGradeFilterText, manaGradeFilterValue,
                metaEffectFilterText, metaEffectFilterValue, metaTypeFilterText, metaTypeFilterValue,
                metaGradeFilterText, metaGradeFilterValue)
};

// What only the client knows of a creature class.
struct ClassLook {
  ZiboClass ziboClass = ZiboClass::Plant;
  std::string classSprite;
  std::string baseColor;  // "#rrggbb"
  RECORD_FIELDS(ziboClass, classSprite, baseColor)
};

struct CatalogueLimits {
  int stageGroupCount = 50;
  int maxSpiritGrade = 6;
  int maxMetaGrade = 5;
  int maxLevel = 40;
  int maxSeasonLevel = 150;
  int maxPartEvoLevel = 1;
  int maxPrimalGrade = 15;
  int maxManaCoreGrade = 5;
  int minPriceDelta = 100;
  int scrollMergeSpiritDustRequired = 10;
  int scrollMergeShardRequired = 100000;
  int scrollCraftSpiritScrollRequired = 1;
  int scrollCraftShardRequired = 100000;
  RECORD_FIELDS(stageGroupCount, maxSpiritGrade, maxMetaGrade, maxLevel, maxSeasonLevel, maxPartEvoLevel,
                maxPrimalGrade, maxManaCoreGrade, minPriceDelta, scrollMergeSpiritDustRequired,
                scrollMergeShardRequired, scrollCraftSpiritScrollRequired, scrollCraftShardRequired)
};

// Each entry is the cost of rising from the level or grade that indexes it.
struct CatalogueTables {
  std::vector<int> levelExpRequiredMap;      // By creature level minus 1.
  std::vector<int> partLevelExpRequiredMap;  // By part level minus 1.
  std::vector<int> seasonExpRequiredMap;
  std::vector<int> spiritGradeShardRequired;
  std::vector<int> spiritGradeStoneRequiredTierNormal;
  std::vector<int> spiritGradeStoneRequiredTierMedium;
  std::vector<int> spiritGradeStoneRequiredTierHigh;
  std::vector<int> essenceRequiredBySpiritGrade;
  std::vector<int> morphCountByTierAndSpiritGrade;  // Not a cost: one row of part counts per tier.
  std::vector<int> primalGradeDustRequiredMap;
  std::vector<int> primalGradeDustObtainedMap;  // Not a cost: what a reset returns.
  RECORD_FIELDS(levelExpRequiredMap, partLevelExpRequiredMap, seasonExpRequiredMap, spiritGradeShardRequired,
                spiritGradeStoneRequiredTierNormal, spiritGradeStoneRequiredTierMedium,
                spiritGradeStoneRequiredTierHigh, essenceRequiredBySpiritGrade, morphCountByTierAndSpiritGrade,
                primalGradeDustRequiredMap, primalGradeDustObtainedMap)
};

// The options that a creature's config text indexes: four block options (moon, star, sun, power), then a skill option.
struct ComputerPlayerSettings {
  std::vector<BlockAIType> blockAITypeList;
  std::vector<int> blockAITypeMultiplierList;
  std::vector<SkillAIType> skillAITypeList;
  BlockAIType defaultBlockAIType = BlockAIType::Normal;
  SkillAIType defaultSkillAIType = SkillAIType::Immediate;
  std::string defaultConfig = "2:2:2:2:1";
  RECORD_FIELDS(blockAITypeList, blockAITypeMultiplierList, skillAITypeList, defaultBlockAIType, defaultSkillAIType,
                defaultConfig)
};

struct ZiboDatabase {
  CatalogueLimits limits;
  CatalogueTables tables;
  CatalogueFilters filters;
  ComputerPlayerSettings computerPlayer;
  Labels listableItemTypeList, shopCategoryList, itemCategoryList, questCategoryList;
  Labels itemRankList;  // Rank 1 first, like the sprites.
  std::vector<std::string> itemRankSpriteList;
  std::vector<ZiboClass> partGemClasses;
  std::vector<std::string> partGemSprites;
  std::vector<ClassLook> ziboBaseList;
  std::vector<Ref<ChimeraMap>> chimeraList;
  std::vector<Ref<TeamObj>> teamList;
  std::string getZiboBriefListResponse, getMonsterBriefListResponse;
  Ref<GetAllResponseData> getAll;  // A stored download, in force until the first real one.
  RECORD_FIELDS(limits, tables, filters, computerPlayer, listableItemTypeList, shopCategoryList, itemCategoryList,
                questCategoryList, itemRankList, itemRankSpriteList, partGemClasses, partGemSprites, ziboBaseList,
                chimeraList, teamList, getZiboBriefListResponse, getMonsterBriefListResponse, getAll)
};

}  // namespace wendle
