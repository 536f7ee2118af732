// The catalogue's lobby content: quests, news, seasons, profile icons, lands and scouting accessories.
#pragma once

#include <cstdint>
#include <string>

#include "data/catalogue/catalogue_list.h"

namespace wendle {

// The rewards are independent fields, so one quest can grant several kinds together.
struct QuestBaseObj {
  std::string id;
  int sequence = 0;  // The order of claiming within its type.
  int index = 0;
  std::string type;
  std::string title;
  std::string description;
  std::string category;
  int rewardShard = 0, rewardGem = 0, rewardSeasonPoint = 0, rewardValor = 0;
  std::string rewardProfileIconId;
  std::string rewardItemName;
  int rewardItemQuantity = 0;
  int required = 0;
  // Repeats the struct's fields in declaration order; a field added above has to be added here as
  // well.
  RECORD_FIELDS(id, sequence, index, type, title, description, category, rewardShard, rewardGem, rewardSeasonPoint,
                rewardValor, rewardProfileIconId, rewardItemName, rewardItemQuantity, required)
};
using QuestBaseObjList = CatalogueList<QuestBaseObj>;

// The date is plain text here, unlike a season's numeric dates, so it cannot be compared with the
// clock as it stands.
struct NewsEntryObj {
  std::string id, newsDesc, date, type, linkUrl;
  int sequence = 0;
  RECORD_FIELDS(id, newsDesc, date, type, linkUrl, sequence)
};
using NewsEntryObjList = CatalogueList<NewsEntryObj>;

// A season runs from its start, inclusive, to its end, exclusive.
struct SeasonEntryObj {
  std::string id;
  std::string seasonName;
  // Both are in milliseconds, since GetActiveSeason compares them directly with Clock's NowMs.
  std::int64_t startDate = 0, endDate = 0;
  std::string infoImageUrl;
  std::string type;
  // GetActiveSeason does not read this; the dates alone decide there.
  int active = 0;
  RECORD_FIELDS(id, seasonName, startDate, endDate, infoImageUrl, type, active)
};
using SeasonEntryObjList = CatalogueList<SeasonEntryObj>;

struct ProfileIconBaseObj {
  std::string id;
  std::string createdAt;
  // The id by which ownership is asked and icons are looked up, as distinct from the record's own
  // id above.
  std::string profileIconId;
  std::string imageUrl;
  int global = 0;  // 1: every account may use it.
  std::string name;
  int rank = 0;
  RECORD_FIELDS(id, createdAt, profileIconId, imageUrl, global, name, rank)
};
using ProfileIconBaseObjList = CatalogueList<ProfileIconBaseObj>;

// One possible drop of a land, held in that land's landDropRates.
struct LandDropRateObj {
  std::string id;
  std::string landbaseID;
  int rate = 0;
  std::string dropType;
  int itemQuantity = 0;
  std::string itemName;
  RECORD_FIELDS(id, landbaseID, rate, dropType, itemQuantity, itemName)
};
using LandDropRateObjList = CatalogueList<LandDropRateObj>;

struct LandBaseObj {
  std::string id, key, name;
  int rank = 0, rate = 0;
  int xCount = 0, yCount = 0;
  std::string imageUrl, iconUrl;
  bool premium = false;
  std::int64_t startDate = 0, endDate = 0;
  // Either this reference or the array inside it may be missing; reading it through EntriesOf
  // turns both cases into an empty list.
  Ref<LandDropRateObjList> landDropRates;
  RECORD_FIELDS(id, key, name, rank, rate, xCount, yCount, imageUrl, iconUrl, premium, startDate, endDate,
                landDropRates)
};
using LandBaseObjList = CatalogueList<LandBaseObj>;

// The numeric rank and rankName are separate fields, as are desc and description; nothing here
// keeps either pair in agreement.
struct AccessoryBaseObj {
  std::string id, key;
  std::string name, type, category, slot, rarity, rankName;
  int rank = 0;
  std::string desc, description;
  int addStamina = 0, addHealth = 0, reduceEnergy = 0;
  RECORD_FIELDS(id, key, name, type, category, slot, rarity, rankName, rank, desc, description, addStamina, addHealth,
                reduceEnergy)
};
using AccessoryBaseObjList = CatalogueList<AccessoryBaseObj>;

}  // namespace wendle
