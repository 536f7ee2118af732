// The catalogue service: owns the client's asset and the server's download, and answers every question about them.
//
// A look-up answers none (an absent Ref, an empty list) for an unknown key, and before the first download. A table
// throws CatalogueError for an index that it does not hold. Whatever is handed out stays valid after a new download.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/service.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/catalogue_error.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/equipment_records.h"
#include "data/catalogue/item_records.h"

namespace wendle {

struct AccountItemMetadataObj;
struct BossRaidBaseObj;
struct CatalogueIndex;
struct GetAllResponseData;
struct GymBaseObj;
struct GymObj;
struct GymOwnerSessionObj;
struct ManaCoreObj;
struct PrimalCoreObj;
struct ProgressionCampaignQuestObj;
struct StarterZiboObj;
struct TeamObj;
struct ZiboDatabase;

class ZiboDatabaseHelper : public Service<ZiboDatabaseHelper> {
 public:
  using Labels = std::vector<std::string>;
  // Gives the JSON text of the resource at a path without extension, when there is one.
  using ResourceReader = std::function<std::optional<std::string>(const std::string& path)>;

  static constexpr std::string_view ASSET_FILE = "Catalogue/database.json";
  static constexpr int MaxMorphSpiritGrade = 6;
  static constexpr int MaxMorphTier = 10;
  static constexpr int MorphSpiritGradeCount = 7;

  // Takes the text of ASSET_FILE, and throws when it is unusable.
  explicit ZiboDatabaseHelper(std::string_view assetText, ResourceReader readResource = {});
  explicit ZiboDatabaseHelper(ZiboDatabase asset, ResourceReader readResource = {});
  ~ZiboDatabaseHelper();

  // Downloads. An unusable one is logged and answers false, and the earlier catalogue stays in force.
  [[nodiscard]] static bool SetGetAllData(const Ref<GetAllResponseData>& getAllData);
  static void SetProgressionCampaignQuestList(const std::vector<Ref<ProgressionCampaignQuestObj>>& quests);
  // Whether the service exists and holds a download.
  static bool IsLoaded();

  // Attach catalogue data to records that came from the server.
  static void FetchDatabase(const std::vector<Ref<Zibo>>& ziboList);
  static void FetchDatabase(const std::vector<Ref<GymObj>>& gymList);
  static void FetchDatabase(const std::vector<Ref<GymOwnerSessionObj>>& gymOwnerSessionList);

  // Classes, parts and skills: built anew on every call, so compare them by id.
  static Ref<const ZiboBase> GetZiboBase(ZiboClass ziboClass);
  static Ref<const PartBase> GetPartBase(const std::string& partId);
  static Entries<PartBase> GetOriginalPartBaseList();
  static Ref<const ZiboSkillBase> GetZiboSkillBase(const Ref<const PartBase>& partBase, int level);
  static std::string GetPartGemSprite(ZiboClass ziboClass);

  // Monsters, stages, dojos, starters and bosses. A battle writes into the monsters that it fights.
  static Ref<Zibo> GetMonsterById(const std::string& monsterId);
  static std::vector<Ref<Zibo>> GetMonsterList();
  static Ref<const ChimeraMap> GetChimera(const std::string& monsterId);
  static Ref<const ZiboStage> GetZiboStage(int stageNo);
  static Ref<const GymBaseObj> GetGymBase(int level);
  static Entries<GymBaseObj> GetGymBaseList();
  static Entries<StarterZiboObj> GetStarterZiboListByStageUnlock(int stageUnlock);
  static Entries<StarterZiboObj> GetStarterZibos();
  static bool IsStarterZibo(const std::string& ziboId);
  static Entries<BossRaidBaseObj> GetBossRaidBaseList();
  static std::vector<Ref<TeamObj>> GetTeamList();
  static const std::string& GetZiboBriefListResponse();
  static const std::string& GetMonsterBriefListResponse();

  // Items, offers and scrolls.
  static Ref<const ItemBaseObj> GetItemBaseById(const std::string& id);
  static Ref<const ItemBaseObj> GetItemBaseByName(const std::string& name);
  static Ref<const ItemBaseObj> GetItemBaseByType(const std::string& type);
  static Entries<ItemBaseObj> GetItemBaseListByType(ItemBaseType type);
  static Entries<ItemBaseObj> GetItemBaseList();
  static Ref<const OfferBaseObj> GetOfferBaseById(const std::string& id);
  static Ref<const OfferBaseObj> GetSingleOfferBaseByItemBaseId(const std::string& itemBaseId);
  static Entries<OfferBaseObj> GetOfferList();
  static Entries<ScrollBaseObj> GetScrollBasesByName(const std::string& name);
  static Entries<ScrollBaseObj> GetScrollBaseList();

  // Equipment.
  static Ref<const PrimalCoreBaseObj> GetPrimalCoreBase(const std::string& primalCoreName);
  static Ref<const PrimalEffectBaseObj> GetPrimalEffectBase(const std::string& primalEffectBaseId);
  static Entries<PrimalEffectBaseObj> GetPrimalEffectBases(const std::string& primalCoreName, int grade);
  static Ref<PrimalCoreObj> GetPrimalCoreFromEffectBaseId(const std::string& primalEffectBaseId);
  static Entries<PrimalEnchantBaseObj> GetPrimalEnchantBasesByKey(const std::string& key);
  static Ref<const PrimalEnchantBaseObj> GetPrimalEnchantBasesByUniqueKey(const std::string& uniqueKey);
  static Ref<const PrimalEnchantBaseObj> GetPrimalEnchantBaseByEnchantMetadata(
      const Ref<const AccountItemMetadataObj>& enchantMetadata);
  static Ref<const ManaCoreBaseObj> GetManaCoreBase(const std::string& manaCoreName);
  static Entries<ManaCoreBaseObj> GetManaCoreBaseList();
  static Ref<const ManaCoreEffectBaseObj> GetManaCoreEffectBase(const std::string& manaCoreEffectBaseId);
  static Entries<ManaCoreEffectBaseObj> GetManaCoreEffectBases(const std::string& manaCoreName, int grade);
  static Ref<ManaCoreObj> GetManaCoreFromEffectBaseId(const std::string& manaCoreEffectBaseId);
  static Ref<const MetaBaseObj> GetMetaBase(const std::string& metaName);
  static Ref<const MetaBaseObj> GetMetaBaseByTypeAndGrade(const std::string& type, int grade);
  static Entries<MetaBaseObj> GetMetaBaseList();
  static Entries<MetaBaseObj> GetCraftableMetaBaseList();

  // Quests, seasons, news, profile icons and lands.
  static std::vector<std::string> GetQuestTypes();
  static Entries<QuestBaseObj> GetQuestBaseListByType(const std::string& type);
  static Entries<ProgressionCampaignQuestObj> GetProgressionQuestListByCampaignId(const std::string& campaignId);
  static Entries<SeasonEntryObj> GetSeasonList();
  static Ref<const SeasonEntryObj> GetActiveSeason();
  static Entries<NewsEntryObj> GetNewsList();
  static Ref<const ProfileIconBaseObj> GetProfileIconById(const std::string& profileIconId);
  static Entries<ProfileIconBaseObj> GetGlobalProfileIconList();
  // The icons that the account owns (pass the session's HasProfileIcon), then the other global ones.
  static Entries<ProfileIconBaseObj> GetGlobalAndAccountProfileIconList(
      const std::function<bool(const std::string& profileIconId)>& hasProfileIcon);
  static Ref<const LandBaseObj> GetLandBaseByKey(const std::string& key);
  static Entries<LandBaseObj> GetLandBaseList();
  static Ref<const AccessoryBaseObj> GetAccessoryBaseByKey(const std::string& key);
  static Entries<AccessoryBaseObj> GetAccessoryBaseList();

  // Limits.
  static int GetStageGroupCount();
  static int GetMaxStageLevel();
  static int GetMaxLevel();
  static int GetMaxPartLevel();
  static int GetMaxPartEvoLevel();
  static int GetMaxSpiritGrade();
  static int GetMaxSeasonLevel();
  static int GetMaxPrimalGrade();
  static int GetMaxManaCoreGrade();
  static int GetMaxMetaGrade();
  static int GetMinPriceDelta();
  static int GetScrollMergeSpiritDustRequired();
  static int GetScrollMergeShardRequired();
  static int GetScrollCraftSpiritScrollRequired();
  static int GetScrollCraftShardRequired();

  // Tables. The two experience tables are indexed by the level minus 1.
  static int GetExpRequired(int level);
  static int GetPartExpRequired(int partLevel);
  static int GetSeasonExpRequired(int level);
  static int GetSpiritShardRequired(int currSpiritGrade);
  static int GetSpiritStoneRequired(int currSpiritGrade, int tier);
  static int GetTotalSpiritUpgradeStoneRequired(int currSpiritGrade, int tier);
  // How many more stones two creatures would have cost with their grades swapped.
  static int GetDeltaSpiritStone(int fromSpiritGrade, int toSpiritGrade, int fromTier, int toTier);
  static int GetMorphPartCount(int spiritGrade, int tier);
  static int GetMorphPartCountFromTable(int spiritGrade, int tier);
  static int NormalizeMorphTier(int tier);
  static int GetZiboMorphedPartCount(const Zibo& zibo);
  static int GetEssenceRequired(int spiritGrade);
  static ItemBaseType GetItemTypeByZiboClass(ZiboClass ziboClass);
  // Essence types with their amounts, in the order in which the creature's parts first need them.
  static std::vector<std::pair<ItemBaseType, int>> GetScrollCraftEssenceListRequired(const Zibo& zibo);
  static int GetPrimalUpgradeDustRequired(int grade);
  static int GetPrimalUpgradeTotalDustRequired(int grade, int upgradeCount);
  static int GetPrimalResetDustObtained(int grade);
  static int GetManaUpgradeTotalDustRequired(int grade, int upgradeCount);
  static int GetManaResetDustObtained(int grade);

  // Categories and ranks. A name that is not listed has the index -1.
  static const Labels& GetShopCategoryList();
  static const Labels& GetItemCategoryList();
  static const Labels& GetListableItemTypeList();
  static int GetShopCategoryIndexByName(const std::string& category);
  static int GetItemCategoryIndexByName(const std::string& category);
  static int GetListableItemTypeIndexByName(const std::string& itemType);
  static std::string GetListableItemTypeNameByIndex(int index);
  static int GetQuestCategoryIndexByName(const std::string& category);
  static int GetQuestCategoryListCount();
  static std::string GetQuestCategoryByIndex(int index);  // Empty outside the list.
  static std::string GetItemRankName(int rank);
  static std::string GetItemRankSprite(int rank);  // Empty outside the list.

  // Filters: the labels that a screen cycles through, and what the label at an index selects.
  static const Labels& GetClassFilters();
  static const Labels& GetAccessoryRarityFilters();
  static const Labels& GetAccessoryTypeFilters();
  static const Labels& GetLevelFilters();
  static const Labels& GetPartClassFilters();
  static ZiboClass GetPartClassFilterValue(int index);
  static const Labels& GetPartTypeFilters();
  static PartType GetPartTypeFilterValue(int index);
  static const Labels& GetPartStageFilters();
  static int GetPartStageFilterValue(int index);
  static const Labels& GetActiveFilters();
  static ActiveSkillEffectType GetActiveFilterValue(int index);
  static const Labels& GetPassiveFilters();
  static PassiveSkillEffectType GetPassiveFilterValue(int index);
  static const Labels& GetTriggerEventFilters();
  static TriggerEventType GetTriggerEventFilterValue(int index);
  static const Labels& GetTriggerEffectFilters();
  static ActiveSkillEffectType GetTriggerEffectFilterValue(int index);
  static const Labels& GetPrimalEffectFilters();
  static PrimalEffectType GetPrimalEffectFilterValue(int index);
  static const Labels& GetPrimalTierFilters();
  static std::string GetPrimalTierFilterValue(int index);
  static const Labels& GetPrimalGradeFilters();
  static int GetPrimalGradeFilterValue(int index);
  static const Labels& GetManaEffectFilters();
  static ManaCoreEffectType GetManaEffectFilterValue(int index);
  static const Labels& GetManaColorFilters();
  static std::string GetManaColorFilterValue(int index);
  static const Labels& GetManaGradeFilters();
  static int GetManaGradeFilterValue(int index);
  static const Labels& GetMetaEffectFilters();
  static MetaTraitType GetMetaEffectFilterValue(int index);
  static const Labels& GetMetaTypeFilters();
  static std::string GetMetaTypeFilterValue(int index);
  static const Labels& GetMetaGradeFilters();
  static int GetMetaGradeFilterValue(int index);

  // Computer-player settings.
  static BlockAIType GetBlockAITypeByIndex(int index);
  static SkillAIType GetSkillAITypeByIndex(int index);
  static int GetBlockAITypeIndex(BlockAIType blockAIType);
  static int GetSkillAITypeIndex(SkillAIType skillAIType);
  static int GetDefaultBlockAITypeIndex();
  static int GetDefaultSkillAITypeIndex();
  static int GetBlockAITypeCount();
  static int GetSkillAITypeCount();
  static int GetBlockAITypeMultiplier(BlockAIType blockAIType);
  static std::string GetDefaultConfig();

 private:
  // Both answer an empty stand-in while there is no service.
  static const ZiboDatabase& Asset();
  static const CatalogueIndex& Index();

  std::unique_ptr<const ZiboDatabase> database_;
  std::unique_ptr<const CatalogueIndex> index_;
  Entries<ProgressionCampaignQuestObj> progressionCampaignQuestObjList_;  // Sorted by day, then index.
  ResourceReader readResource_;
  bool loaded_ = false;
};

}  // namespace wendle
