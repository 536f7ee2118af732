// The fixed content that the server starts from: the catalogue, the first players and the battle modes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/lists.h"
#include "base/ref.h"
#include "data/catalogue/battle_records.h"
#include "data/catalogue/catalogue_list.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/equipment_records.h"
#include "data/catalogue/item_records.h"
#include "data/catalogue/zibo_database.h"
#include "data/records/battle/mode_base.h"
#include "data/records/dojo/gym.h"
#include "data/records/progression/progression.h"
#include "data/records/raid/boss_raid_base.h"

namespace wendle::devserver {

struct World {
  // Reads the files under a "share/wendle" folder; throws when one is missing or unusable.
  static World Load(const std::string& shareFolder);
  // The world beside the running program, read on first use.
  static const World& Installed();

  Ref<const ItemBaseObj> ItemOfType(std::string_view type) const { return FindBy(items, &ItemBaseObj::type, type); }
  Ref<const GymBaseObj> GymBaseOf(const GymObj& gym) const { return FindBy(gymBases, &GymBaseObj::level, gym.level); }
  Ref<const BossRaidBaseObj> Boss(std::string_view key) const { return FindBy(bosses, &BossRaidBaseObj::bossKey, key); }
  bool IsStarter(std::string_view ziboId) const;

  std::string folder;
  std::string catalogueReply;  // Served as it is.
  Json players;                // Each server makes its own records from this.
  std::vector<ModeBaseObj> modes;
  CatalogueLimits limits;
  CatalogueTables tables;

  // The lists of the catalogue that the rules consult.
  Entries<ZiboStageBaseObj> stages;
  Entries<ItemBaseObj> items;
  Entries<GymBaseObj> gymBases;
  Entries<BossRaidBaseObj> bosses;
  Entries<StarterZiboObj> starters;
  Entries<ProfileIconBaseObj> profileIcons;
  Entries<OfferBaseObj> offers;
  Entries<PrimalCoreBaseObj> primalCores;
  Entries<ManaCoreBaseObj> manaCores;
  Entries<MetaBaseObj> metaBases;
  Entries<PrimalEnchantBaseObj> enchants;
  // Classes and parts, and the scrolls that teach parts.
  Entries<ZiboBaseObj> ziboBases;
  Entries<PartBaseObj> parts;
  Entries<ScrollBaseObj> scrolls;
  Entries<LandBaseObj> lands;
  Entries<AccessoryBaseObj> accessories;
  Entries<QuestBaseObj> quests;
  Entries<SeasonEntryObj> seasons;
  // Served at run time rather than with the catalogue.
  std::vector<Ref<ProgressionCampaignQuestObj>> gemQuests;
};

}  // namespace wendle::devserver
