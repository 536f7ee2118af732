/*
 * Builds the realm's first state from the world's player records and adds newcomers later.
 * Populate works in a fixed order: players, rivals and bystanders first, then dojos, raids and
 * market goods in the rivals' hands, and only then each seeded player's own past, which takes
 * dojos and raids from what the rivals hold. That past is made by playing it through the ordinary
 * arena, dojo and raid rules and then moving some dates. CreateAccount copies the first seeded
 * player under a new id and gives it the same welcome, but no past.
 */
#include "devserver/rules/population.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/record_json.h"
#include "base/text.h"
#include "devserver/rules/arena.h"
#include "devserver/rules/dojos.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/market.h"
#include "devserver/rules/raids.h"
#include "devserver/rules/sessions.h"

namespace wendle::devserver {
namespace {

constexpr int ARENA_UNLOCK_STAGE = 8;
constexpr int HOURS_HELD = 6;
constexpr int ARENA_ROUNDS = 5;  // Of four matches each, one entry apiece: enough to fill the kept history.
constexpr int MATCHES_PER_ROUND = 4;
constexpr std::int64_t ARENA_MATCH_GAP = 97 * MS_PER_MINUTE;
constexpr size_t ADDRESS_BYTES = 20;

// Fills in only what the world's record leaves out, so that the code after it can use these parts
// without a null check.
template <class T>
void Ensure(Ref<T>& record) {
  if (!record) record = MakeRef<T>();
}

Account& AddAccount(Realm& realm, const Json& player) {
  // The list holds references to accounts, so the account returned here stays where it is when
  // more are added.
  Account& account = *realm.state.accounts.emplace_back(FromJson<Ref<Account>>(player));
  Ensure(account.AccountStat);
  Ensure(account.AccountQuestClaim);
  Ensure(account.AccountOffers);
  Ensure(account.ArenaProfile);
  Ensure(account.blessingStatus);
  for (const auto& stack : account.accountItems) stack->NormalizeItemBaseId();
  account.countedDay = realm.Today();
  return account;
}

// Whatever streaks the world gives a player were last kept up yesterday.
void Welcome(Realm& realm, Account& account) {
  account.accountToken = NewSecret();
  account.AccountStat->lastLoginDate = account.blessingStatus->lastBlessingDate = realm.Now() - MS_PER_DAY;
  account.blessingStatus->blessingAvailable = true;
  SendMail(realm, account,
           {.sender = "Mayor Tumbleweed",
            .subject = "An invitation",
            .body = "The dojos and the arena ask for a fee at the door. Your first few are on me.",
            .rewardItems = {{realm.world.ItemOfType(EnumName(ItemBaseType::AuthBadge))->name, 5}}});
  SendMail(realm, account,
           {.sender = "Postmistress Wren",
            .subject = "Welcome to Wendle!",
            .body = "Your Zibos have been waiting for you. Take this for the road, and good hunting!",
            .rewardShard = 2000,
            .rewardGem = 20});
}

// Attacks and defences of each outcome, so that the history shows every kind of entry and is as long as it is kept.
// They were played one after another, the last a while ago, so that the history's times tell its order.
void FightInArena(Realm& realm, Account& account) {
  // Starts one gap earlier than the first match, because each match adds its gap before it is
  // played. With 20 matches 97 minutes apart, the first lies 20 gaps back and the last 97 minutes
  // back.
  std::int64_t playedAt = realm.Now() - (ARENA_ROUNDS * MATCHES_PER_ROUND + 1) * ARENA_MATCH_GAP;
  for (int round = 0; round < ARENA_ROUNDS; ++round) {
    // The two inner loops make the four matches that MATCHES_PER_ROUND counts. The start time
    // above depends on that number, so the two must change together.
    for (const bool attacks : {true, false}) {
      for (const bool attackerWins : {true, false}) {
        Account& other = FindOpponent(realm, account);
        Account& attacker = attacks ? account : other;
        Account& defender = attacks ? other : account;
        const ArenaMatch match{attacker,
                               defender,
                               realm.NewId("battle"),
                               *attacker.DefaultTeam(),
                               *defender.DefenceTeam(),
                               playedAt += ARENA_MATCH_GAP};
        OpenMatch(realm, match);
        CloseMatch(realm, match, attackerWins);
      }
    }
  }
}

// The last dojo that a rival holds on a level.
GymObj& RivalGym(const Realm& realm, int level) {
  // Looks up the holding of each dojo and then its account, so every dojo needs a holder before
  // this runs; Populate hands them all to rivals first. At least one dojo of the level must still
  // be a rival's.
  const auto gyms = Filtered(realm.state.gyms, [&](const auto& gym) {
    const auto holding = FindById(realm.state.holdings, gym->gymOwnerSessionId);
    return gym->level == level && realm.FindAccount(holding->accountId)->isRival;
  });
  return *gyms.at(gyms.size() - 1);
}

GymObj& HoldDojo(Realm& realm, const Account& account, int level) {
  GymObj& gym = RivalGym(realm, level);
  Holding& holding = Occupy(realm, gym, account, *account.DefaultTeam(), TeamSlots::COUNT - 1);
  // Dated back together, so that the dojo's and the holding's times agree and the time since the
  // last collection is six hours.
  gym.lastOccupiedDate = holding.startDate = holding.lastCollectionDate = realm.Now() - HOURS_HELD * MS_PER_HOUR;
  return gym;
}

// A dojo that the player has just lost, and then failed to take back.
void LoseDojo(Realm& realm, const Account& account, int level) {
  GymObj& gym = HoldDojo(realm, account, level);
  // The dojo goes back to a rival, so RivalGym can find it again. GivePast needs this when the
  // world has a single level: the lost and the held dojo are then both of level 1.
  HandToRival(realm, gym);
  gym.lastChallengedByAccountId = account.id;
  gym.lastChallengedDate = realm.Now();
  gym.nextChallengeDate = realm.Now() + realm.world.GymBaseOf(gym)->challengeLock * MS_PER_MINUTE;
  gym.nextRepeatDate = realm.Now() + realm.world.GymBaseOf(gym)->repeatLock * MS_PER_MINUTE;
}

// One raid whose reward waits, and one that is still being fought.
void JoinRaids(Realm& realm, const Account& account) {
  Raid& won = *realm.state.raids.front();
  // The full health is more than the rivals have left, and DealDamage cuts it down to the rest,
  // which clears an open raid. The next line then does away with the wait before the reward.
  DealDamage(realm, won, account, won.maxHp);
  won.claimTimestamp = realm.Now();
  Raid& running = *realm.state.raids.back();
  // Half of the least damage that earns a reward, so this attack alone does not earn one: 500
  // where 1000 is needed.
  DealDamage(realm, running, account, realm.world.Boss(running.bossKey)->minDamage / 2);
  // A cleared raid no longer counts as the rivals' open one for its boss, so this summons its
  // successor.
  TendRaids(realm);
}

void GivePast(Realm& realm, Account& account) {
  const int stage = account.AccountStat->latestStageCleared;
  const int topLevel = static_cast<int>(realm.world.gymBases.size());
  // Below this stage a player gets no past at all. From here up to the raid stage it is arena
  // matches and one dojo of level 1; beyond that come a lost dojo, one of the top level and the
  // raids.
  if (stage < ARENA_UNLOCK_STAGE) return;
  FightInArena(realm, account);
  if (stage < RAID_UNLOCK_STAGE) {
    HoldDojo(realm, account, 1);
    return;
  }
  LoseDojo(realm, account, std::max(1, topLevel - 1));
  HoldDojo(realm, account, topLevel);
  JoinRaids(realm, account);
}

}  // namespace

void Populate(Realm& realm) {
  const Json& players = realm.world.players;
  for (const Json& player : players["accounts"].Items()) {
    Account& account = AddAccount(realm, player);
    account.launcherToken = NewSecret();
    Welcome(realm, account);
  }
  // Copied before rivals and bystanders join the same list, so that the loop below gives goods and
  // a past to the players alone. The copy refers to the same accounts.
  const auto seedAccounts = realm.state.accounts;
  for (const Json& player : players["rivals"].Items()) AddAccount(realm, player).isRival = true;
  for (const Json& player : players["bystanders"].Items()) AddAccount(realm, player).isBystander = true;

  realm.state.gyms = FromJson<std::vector<Ref<GymObj>>>(players["gyms"]);
  // Needs the rivals added above, as does TendRaids, which picks its summoners from them.
  // StockMarket acts on an empty market, so it has to come before the players' listings.
  for (const auto& gym : realm.state.gyms) HandToRival(realm, *gym);
  TendRaids(realm);
  StockMarket(realm);
  for (const auto& account : seedAccounts) {
    ListHeldGoods(realm, *account);
    GivePast(realm, *account);
  }
  TendMarket(realm);  // The rivals have had time to bid on what the players listed before.
}

Account& CreateAccount(Realm& realm) {
  const Json& newcomer = realm.world.players["accounts"][0];
  const std::string id = realm.NewId("account");
  // Swaps the id in the record's text, so that every place where the record repeats it follows.
  // The quotes are part of what is sought: "a1" is replaced, while "a10" is left alone.
  Account& account =
      AddAccount(realm, Json::Parse(ReplaceAll(newcomer.Dump(), newcomer["id"].Dump(), Json(id).Dump())));
  // Counted after AddAccount has put the new account in the list, so that it takes part in the
  // count.
  const auto number = std::ranges::count_if(realm.state.accounts, [](const auto& other) { return other->IsPlayed(); });
  account.userId = "user-" + id;
  account.username = fmt::format("wanderer{}", number);
  account.nickname = fmt::format("Wanderer {}", number);
  account.tavrinAddress = "0x" + HexEncode(RandomBytes(ADDRESS_BYTES));
  Welcome(realm, account);
  return account;
}

}  // namespace wendle::devserver
