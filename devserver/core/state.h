// Everything that the server keeps between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/creature/zibo.h"
#include "data/records/dojo/gym.h"
#include "data/records/market/marketplace.h"
#include "data/records/raid/boss_raid.h"
#include "devserver/core/account.h"

namespace wendle::devserver {

struct GameSession {
  std::string id;
  std::string accountId;
  std::string device;  // Passed on from a session to its renewal.
  std::int64_t startDate = 0;
  std::int64_t expiryDate = 0;
  bool replaced = false;  // Another device has signed in since.
  RECORD_FIELDS(id, accountId, device, startDate, expiryDate, replaced)
};

// An unguessable value that stands for an account for a while: a hand-off code, a store visit or a wallet sign-in.
struct Ticket {
  std::string id;
  std::string accountId;  // A wallet sign-in has none until it is approved.
  std::int64_t expiresAt = 0;
  std::string pollToken;
  bool denied = false;
  RECORD_FIELDS(id, accountId, expiresAt, pollToken, denied)
};

// One player's occupation of a dojo.
struct Holding {
  std::string id;
  std::string accountId;
  std::string gymId;
  Ref<Zibo> trainer;
  std::int64_t startDate = 0;
  std::int64_t endDate = 0;  // 0 while it lasts.
  std::int64_t lastCollectionDate = 0;
  RECORD_FIELDS(id, accountId, gymId, trainer, startDate, endDate, lastCollectionDate)
};

struct Raid : BossRaidObj {
  std::vector<Ref<BossRaidParticipantObj>> participants;  // Most damage first.
  std::vector<Ref<BossRaidAttackLogObj>> recentAttacks;
  RECORD_FIELDS_AFTER(BossRaidObj, participants, recentAttacks)
};

// A listing on the marketplace, with what only the server keeps: whose stack it holds and whether it is settled.
struct Listing : MarketplaceItemObj {
  std::string sellerId;
  std::string accountItemId;
  bool sold = false;       // The seller has collected the gems.
  bool returned = false;   // The seller has taken the item back.
  bool delivered = false;  // The winner has collected the item.
  RECORD_FIELDS_AFTER(MarketplaceItemObj, sellerId, accountItemId, sold, returned, delivered)
};

// A bid holds its gems until it is collected: as a return when it lost, as the item when it won.
struct Bid : MarketplaceItemBidMiniObj {
  std::string marketplaceItemId;
  RECORD_FIELDS_AFTER(MarketplaceItemBidMiniObj, marketplaceItemId)
};

struct State {
  std::int64_t lastId = 0;
  std::vector<Ref<Account>> accounts;
  std::vector<Ref<GameSession>> sessions;
  std::vector<Ref<Ticket>> handoffs;
  std::vector<Ref<Ticket>> storeVisits;
  std::vector<Ref<Ticket>> walletLogins;
  std::vector<Ref<GymObj>> gyms;
  std::vector<Ref<Holding>> holdings;
  std::vector<Ref<Raid>> raids;
  std::vector<Ref<Listing>> listings;
  std::vector<Ref<Bid>> bids;
  RECORD_FIELDS(lastId, accounts, sessions, handoffs, storeVisits, walletLogins, gyms, holdings, raids, listings, bids)
};

}  // namespace wendle::devserver
