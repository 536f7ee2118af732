/*
 * Reads meaning out of the text fields of quests and rewards. Rewards are sorted and given
 * pictures by comparing text without regard to case. Quest conditions and rewards pass from JSON
 * text through `ProgressionJsonHelper`, so malformed JSON gives an empty list and a warning.
 */
#include "data/records/progression/progression.h"

#include <string_view>
#include <utility>

#include "base/text.h"
#include "data/records/progression/json_array.h"

namespace wendle {
namespace {

// Entries that look redundant still matter, because the match ignores case: "shard" becomes
// "Shard" here, but would stay "shard" in the fallback of `GetSpriteKey`.
constexpr std::pair<std::string_view, std::string_view> SPRITE_KEYS[] = {
    {"RainbowGem", "Gem"},
    {"Shard", "Shard"},
    {"Meta Fragment", "MetaFragment"},
    {"Primal Dust", "PrimalDust"},
    {"Primal Chest", "PrimalChest"},
    {"Authority Charm", "AuthCharm"},
    {"Honor Plate", "HonorCore"},
};

}  // namespace

bool ProgressionRewardBundleObj::IsCurrency() const { return EqualsIgnoreCase(type, "currency"); }

bool ProgressionRewardBundleObj::IsItem() const { return EqualsIgnoreCase(type, "item"); }

std::string ProgressionRewardBundleObj::GetSpriteKey() const {
  // Looks for the word anywhere in the key, before the table is tried, so a key such as "Small
  // Energy (10)" gets the shared picture instead of "SmallEnergy10".
  if (ContainsIgnoreCase(key, "Energy")) return "Energy";
  for (const auto& [name, sprite] : SPRITE_KEYS) {
    if (EqualsIgnoreCase(key, name)) return std::string(sprite);
  }
  std::string sprite = key;
  // Turns "Gold Key (Big)" into "GoldKeyBig". Case is kept, and an empty key gives an empty name.
  std::erase_if(sprite, [](char c) { return c == ' ' || c == '(' || c == ')'; });
  return sprite;
}

std::string ProgressionRewardBundleObj::GetDisplayName() const {
  return EqualsIgnoreCase(key, "RainbowGem") ? "Rainbow Gem" : key;
}

std::vector<ProgressionQuestRequirementObj> ProgressionCampaignQuestObj::GetRequirements() const {
  return ProgressionJsonHelper::FromJsonArray<ProgressionQuestRequirementObj>(requirements);
}

std::vector<ProgressionRewardBundleObj> ProgressionCampaignQuestObj::GetRewardBundle() const {
  return ProgressionJsonHelper::FromJsonArray<ProgressionRewardBundleObj>(rewardBundle);
}

}  // namespace wendle
