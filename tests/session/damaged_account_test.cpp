#include <set>
#include <string>

#include "base/json.h"
#include "base/record_json.h"
#include "base/text.h"
#include "session_fixture.h"

namespace wendle {
namespace {

using DamagedAccount = SessionFixture;

// The numbers are left out: nearly all of them are counters that loading does not read.
void CollectKeys(const Json& json, std::set<std::string>& keys) {
  for (const Json& item : json.Items()) CollectKeys(item, keys);
  for (const auto& [key, value] : json.Members()) {
    if (!value.IsNumber()) keys.insert(key);
    CollectKeys(value, keys);
  }
}

Json Replaced(const Json& json, const std::string& damagedKey, const Json& damage) {
  if (!json.IsArray() && !json.IsObject()) return json;
  Json copy = json.IsArray() ? Json::Array() : Json::Object();
  for (const Json& item : json.Items()) copy.Add(Replaced(item, damagedKey, damage));
  for (const auto& [key, value] : json.Members()) {
    copy.Members().push_back({key, key == damagedKey ? damage : Replaced(value, damagedKey, damage)});
  }
  return copy;
}

void LoadAndLookThrough(const Ref<AccountWalletObj>& account) {
  ZiboDatabaseHelper::FetchDatabase(account->accountZibos);
  Cache::SetFullAccount(account);
  Cache::GetAvailableEnergy();
  Cache::GetMetaList();
  for (const auto& team : Cache::GetTeamList()) {
    Cache::SetCurrentEditTeam(team);
    Cache::GetCurrentEditTeamPrimalCores();
    Cache::GetCurrentEditTeamManaCores();
    Cache::GetCurrentEditTeamSkillBySlotAndPartIndex(2, 5);
    for (const auto& zibo : Cache::GetTeamZibos(team)) zibo->Clone()->SetSkill(team->skills);
  }
}

TEST_F(DamagedAccount, LoadsWhicheverFieldIsMissingOrNonsense) {
  const auto sample = LoadAccount("adventurer");
  sample->accountZibos.resize(TeamSlots::COUNT);
  sample->AccountQuestClaim = nullptr;
  for (const auto& item : sample->accountItems) item->ItemBase = nullptr;
  const Json sound = ToJson(sample, {.omitAbsent = true});
  std::set<std::string> keys;
  CollectKeys(sound, keys);
  ASSERT_THAT(keys, testing::IsSupersetOf({"AccountStat", "ItemMetadatas", "parts", "skills"}));

  // A value that its field cannot hold is refused as it is read, and never reaches the cache; a null always reads.
  for (const std::string& key : keys) {
    for (const char* damage : {"null", R"(":,?")", "[null,{}]"}) {
      Ref<AccountWalletObj> account;
      try {
        account = FromJson<Ref<AccountWalletObj>>(Replaced(sound, key, Json::Parse(damage)));
      } catch (const UnfitValue&) {
        EXPECT_STRNE(damage, "null") << key;
        continue;
      }
      EXPECT_NO_THROW(LoadAndLookThrough(account)) << key << ": " << damage;
    }
  }
}

// The counts that the header, the wallet and the items show are read as the server sent them, or not at all, and a
// balance below zero is none that an account can hold.
TEST_F(DamagedAccount, ACountIsReadAsSentOrTheAccountIsRefused) {
  const Json sound = ToJson(LoadAccount("adventurer"), {.omitAbsent = true});
  const auto damaged = [&](std::string_view key, const char* value) {
    Json account = sound;
    Json* owner = &account;
    std::string_view rest = key;
    for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1)) {
      const std::string step(rest.substr(0, dot));
      owner = step == "0" ? &owner->Items().at(0) : owner->Find(step);
    }
    owner->Set(rest, Json::Parse(value));
    return account;
  };

  const std::pair<const char*, const char*> refused[] = {
      {"gemAmount", "2147483648"},
      {"gemAmount", "9007199254740993"},
      {"gemAmount", R"("123")"},
      {"shardAmount", "2147483648"},
      {"shardAmount", "-2147483649"},
      {"gemAmount", "-5"},
      {"shardAmount", "-2147483648"},
      {"energyLimit", "-1"},
      {"AccountStat.dailyEnergyCount", "-1"},
      {"accountItems.0.quantity", "-1"},
      {"accountItems.0.quantityOnSale", "-3"},
      {"energyLimit", "1.5"},
      {"energyLimit", "true"},
      {"AccountStat.dailyEnergyCount", R"("3")"},
      {"AccountStat.lastLoginDate", "1e300"},
      {"accountItems.0.quantity", "2.5"},
      {"accountItems.0.quantity", "4294967297"},
  };
  for (const auto& [key, value] : refused) {
    try {
      FromJson<Ref<AccountWalletObj>>(damaged(key, value));
      ADD_FAILURE() << key << ": " << value << " was read";
    } catch (const UnfitValue& unfit) {
      EXPECT_EQ(ReplaceAll(unfit.Path(), "[0]", ".0"), key) << value;
    }
  }

  // The largest and smallest counts that the fields hold, a whole number with a fraction point, and a missing or null
  // count, which is none.
  const auto read = [&](std::string_view key, const char* value) {
    return FromJson<Ref<AccountWalletObj>>(damaged(key, value));
  };
  EXPECT_EQ(read("gemAmount", "2147483647")->gemAmount, 2147483647);
  EXPECT_EQ(read("shardAmount", "0")->shardAmount, 0);
  EXPECT_EQ(read("energyLimit", "30.0")->energyLimit, 30);
  EXPECT_EQ(read("gemAmount", "null")->gemAmount, 0);
  EXPECT_EQ(read("accountItems.0.quantity", "2147483647")->accountItems[0]->quantity, 2147483647);
  Json missing = sound;
  missing.Remove("shardAmount");
  EXPECT_EQ(FromJson<Ref<AccountWalletObj>>(missing)->shardAmount, 0);
}

}  // namespace
}  // namespace wendle
