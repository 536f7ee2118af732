// The rows of the six leaderboards, and the replies that carry them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/creature/zibo.h"
#include "data/records/envelopes.h"

namespace wendle {

template <class Row>
struct LeaderboardRows {
  Ref<ItemList<Row>> listAccountWallets;
  RECORD_FIELDS(listAccountWallets)
};

template <class Row>
struct LeaderboardReply : DataReply<LeaderboardRows<Row>> {
  // Empty when any level of the nesting is absent.
  std::vector<Ref<Row>> GetRows() const {
    if (!this->data || !this->data->listAccountWallets) return {};
    return this->data->listAccountWallets->items;
  }
};

// Ranks by story stage.
struct LeaderboardNodeObj {
  std::string id;
  int rank = 0;
  std::string nickname;
  int latestStageCleared = 0;
  std::string profileIconId;
  std::string profileZiboId;
  Ref<Zibo> profileCachedZibo;
  RECORD_FIELDS(id, rank, nickname, latestStageCleared, profileIconId, profileZiboId, profileCachedZibo)
};
using LeaderboardNodeObjList = ItemList<LeaderboardNodeObj>;
using LeaderboardNodeObjListWrapper = LeaderboardRows<LeaderboardNodeObj>;
using GetLeaderboardResponse = LeaderboardReply<LeaderboardNodeObj>;

struct ArenaLeaderboardNodeObj {
  std::string id;
  int rank = 0;
  std::string nickname;
  int arenaPoints = 0;
  int tier = 0;
  std::string profileZiboId;
  std::string profileIconId;
  Ref<Zibo> profileCachedZibo;
  RECORD_FIELDS(id, rank, nickname, arenaPoints, tier, profileZiboId, profileIconId, profileCachedZibo)
};
using ArenaLeaderboardNodeObjList = ItemList<ArenaLeaderboardNodeObj>;
using ArenaLeaderboardNodeObjListWrapper = LeaderboardRows<ArenaLeaderboardNodeObj>;
using GetArenaLeaderboardResponse = LeaderboardReply<ArenaLeaderboardNodeObj>;

struct DojoLeaderboardNodeObj {
  std::string id;
  int rank = 0;
  std::string nickname;
  int dojoPoints = 0;
  std::string profileIconId;
  std::string profileZiboId;
  Ref<Zibo> profileCachedZibo;
  RECORD_FIELDS(id, rank, nickname, dojoPoints, profileIconId, profileZiboId, profileCachedZibo)
};
using DojoLeaderboardNodeObjList = ItemList<DojoLeaderboardNodeObj>;
using DojoLeaderboardNodeObjListWrapper = LeaderboardRows<DojoLeaderboardNodeObj>;
using GetDojoLeaderboardResponse = LeaderboardReply<DojoLeaderboardNodeObj>;

struct HunterLeaderboardNodeObj {
  std::string id;
  int rank = 0;
  std::string nickname;
  int hunterPoints = 0;
  std::int64_t lastHunterPointGainDate = 0;
  std::string profileIconId;
  std::string profileZiboId;
  Ref<Zibo> profileCachedZibo;
  RECORD_FIELDS(id, rank, nickname, hunterPoints, lastHunterPointGainDate, profileIconId, profileZiboId,
                profileCachedZibo)
};
using HunterLeaderboardNodeObjList = ItemList<HunterLeaderboardNodeObj>;
using HunterLeaderboardNodeObjListWrapper = LeaderboardRows<HunterLeaderboardNodeObj>;
using GetHunterLeaderboardResponse = LeaderboardReply<HunterLeaderboardNodeObj>;

struct WildExploreLeaderboardNodeObj {
  std::string id;
  int rank = 0;
  std::string nickname;
  int explorePoints = 0;
  std::string profileIconId;
  std::string profileZiboId;
  Ref<Zibo> profileCachedZibo;
  RECORD_FIELDS(id, rank, nickname, explorePoints, profileIconId, profileZiboId, profileCachedZibo)
};
using WildExploreLeaderboardNodeObjList = ItemList<WildExploreLeaderboardNodeObj>;
using WildExploreLeaderboardNodeObjListWrapper = LeaderboardRows<WildExploreLeaderboardNodeObj>;
using GetExploreLeaderboardResponse = LeaderboardReply<WildExploreLeaderboardNodeObj>;

struct ValorLeaderboardNodeObj {
  std::string id;
  int rank = 0;
  std::string nickname;
  int valorPoints = 0;
  float rate = 0;
  float reward = 0;
  float totalReward = 0;
  std::string profileIconId;
  std::string itemKey;
  int itemQuantity = 0;
  int gemReward = 0;
  RECORD_FIELDS(id, rank, nickname, valorPoints, rate, reward, totalReward, profileIconId, itemKey, itemQuantity,
                gemReward)
};
using ValorLeaderboardNodeObjList = ItemList<ValorLeaderboardNodeObj>;
using ValorLeaderboardNodeObjListWrapper = LeaderboardRows<ValorLeaderboardNodeObj>;
using GetValorLeaderboardResponse = LeaderboardReply<ValorLeaderboardNodeObj>;

}  // namespace wendle
