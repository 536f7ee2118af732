#include <set>
#include <string>

#include "base/json.h"
#include "base/record_json.h"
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

  for (const std::string& key : keys) {
    for (const char* damage : {"null", R"(":,?")", "[null,{}]"}) {
      const auto account = FromJson<Ref<AccountWalletObj>>(Replaced(sound, key, Json::Parse(damage)));
      EXPECT_NO_THROW(LoadAndLookThrough(account)) << key << ": " << damage;
    }
  }
}

}  // namespace
}  // namespace wendle
