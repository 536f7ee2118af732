#include "lobby/requests/touched_state.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <ranges>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/record_json.h"
#include "data/catalogue/zibo_database_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// A date is the moment at which a copy was written as much as the moment of the change: the client's own patch and
// the server's record of one change differ in it.
void DropDates(Json& object) {
  std::erase_if(object.Members(), [](const Json::Member& member) { return member.key.ends_with("Date"); });
}

// Lists come in the server's order after a load and in the client's after a patch.
template <class T, class Write>
Json Sorted(const std::vector<Ref<T>>& records, Write write) {
  std::vector<std::string> texts;
  for (const Ref<T>& record : records) {
    if (record) texts.push_back(write(*record).Dump());
  }
  std::ranges::sort(texts);
  std::vector<Json> items;
  for (std::string& text : texts) items.emplace_back(std::move(text));
  return Json::Array(std::move(items));
}

Json ItemState(const AccountItemObj& item) {
  std::vector<std::string> metadata;
  for (const auto& entry : item.ItemMetadatas.OrEmpty().items) {
    if (entry) metadata.push_back(entry->name + "=" + entry->value);
  }
  std::ranges::sort(metadata);
  std::vector<Json> written(metadata.begin(), metadata.end());
  return Json::Object({{"id", item.id},
                       {"base", item.GetItemBaseId()},
                       {"quantity", item.quantity},
                       {"onSale", item.quantityOnSale},
                       {"metadata", Json::Array(std::move(written))}});
}

// Without what the client works out for itself from a part: its skill, and whether that is current.
Json PartsState(const Zibo& zibo) {
  Json parts = ToJson(zibo.parts);
  for (Json& part : parts.Items()) {
    std::erase_if(part.Members(), [](const Json::Member& m) { return m.key == "calculated" || m.key == "ziboSkill"; });
  }
  return parts;
}

Json CreatureState(const Zibo& zibo) {
  return Json::Object({{"id", zibo.id},
                       {"level", zibo.level},
                       {"exp", zibo.exp},
                       {"mastery", zibo.mastery},
                       {"spiritGrade", zibo.spiritGrade},
                       {"tier", zibo.tier},
                       {"parts", PartsState(zibo)}});
}

Json TeamState(const TeamSetupObj& team) {
  return Json::Object({{"id", team.id},
                       {"number", team.active},
                       {"name", team.teamName.value_or("")},
                       {"creatures", team.ziboIds},
                       {"cores", team.primalCoreIds},
                       {"metas", team.metaIds},
                       {"manaCores", team.manaCoreIds}});
}

Json MailState(const AccountMailObj& mail) {
  return Json::Object({{"id", mail.id}, {"active", mail.active}, {"collected", mail.collected}});
}

template <class T>
Json Without(const Ref<T>& record) {
  Json written = record ? ToJson(*record) : Json();
  if (written.IsObject()) DropDates(written);
  return written;
}

// All that the season has brought the account, the points spent on its levels included.
std::int64_t SeasonPoints(const AccountStatObj& stat) {
  std::int64_t points = stat.seasonPoint;
  for (int level = 0; level < std::min(stat.seasonLevel, ZiboDatabaseHelper::GetMaxSeasonLevel()); ++level) {
    points += ZiboDatabaseHelper::GetSeasonExpRequired(level);
  }
  return points;
}

// Each amount at most what is left of its bound.
int Within(int gained, int& left) {
  const int counted = std::clamp(gained, 0, left);
  if (left != Yield::ANY) left -= counted;
  return counted;
}

bool IsOfKind(const AccountItemObj& item, const std::string& kind) {
  if (kind.empty() || item.GetItemBaseId() == kind) return true;
  const Ref<const ItemBaseObj> base = ZiboDatabaseHelper::GetItemBaseById(item.GetItemBaseId());
  return base && (base->name == kind || base->type == kind);
}

}  // namespace

Yield& Yield::operator+=(const Yield& other) {
  gems = SaturatingAdd(gems, other.gems);
  shards = SaturatingAdd(shards, other.shards);
  dojoPoints = SaturatingAdd(dojoPoints, other.dojoPoints);
  valor = SaturatingAdd(valor, other.valor);
  seasonPoints = SaturatingAdd(seasonPoints, other.seasonPoints);
  energy = SaturatingAdd(energy, other.energy);
  profileIcons.insert(profileIcons.end(), other.profileIcons.begin(), other.profileIcons.end());
  items.insert(items.end(), other.items.begin(), other.items.end());
  return *this;
}

bool Yield::Promises() const {
  const auto known = [](int amount) { return amount > 0 && amount != ANY; };
  return known(gems) || known(shards) || known(dojoPoints) || known(valor) || known(seasonPoints) || known(energy) ||
         !profileIcons.empty() || std::ranges::any_of(items, [&](const Items& bound) { return known(bound.most); });
}

Ref<AccountWalletObj> HeldAccount() {
  const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
  if (!wallet) return nullptr;
  auto held = MakeRef<AccountWalletObj>(*wallet);
  // The counters too, which a reply's patch changes in place.
  if (wallet->AccountStat) held->AccountStat = MakeRef<AccountStatObj>(*wallet->AccountStat);
  held->accountItems.clear();
  for (const Ref<AccountItemObj>& item : ZiboSessionHelper::GetAccountItemsList()) {
    if (item) held->accountItems.push_back(MakeRef<AccountItemObj>(*item));
  }
  held->accountZibos = ZiboSessionHelper::GetZiboList();
  held->accountTeams = ZiboSessionHelper::GetTeamList();
  return held;
}

std::string TouchedState(const AccountWalletObj& account, LobbyUiScope touches) {
  std::vector<Json::Member> parts;
  if (Overlap(touches, LobbyUiScope::Header)) {
    parts.push_back({"gems", account.gemAmount});
    parts.push_back({"shards", account.shardAmount});
    parts.push_back({"stat", Without(account.AccountStat)});
  }
  if (Overlap(touches, LobbyUiScope::Items | LobbyUiScope::Forge | LobbyUiScope::Marketplace)) {
    parts.push_back({"items", Sorted(account.accountItems, ItemState)});
  }
  if (Overlap(touches, LobbyUiScope::Team)) {
    parts.push_back({"creatures", Sorted(account.accountZibos, CreatureState)});
    parts.push_back({"teams", Sorted(account.accountTeams, TeamState)});
    parts.push_back({"defaultTeam", account.accountWalletDefaultTeamId});
    parts.push_back({"arenaDefence", account.ArenaProfile.OrEmpty().arenaProfileDefTeamId});
  }
  if (Overlap(touches, LobbyUiScope::Profile)) {
    parts.push_back({"icon", account.profileIconId});
    parts.push_back({"figure", account.profileZiboId});
  }
  if (Overlap(touches, LobbyUiScope::Mailbox)) parts.push_back({"mail", Sorted(account.accountMails, MailState)});
  if (Overlap(touches, LobbyUiScope::Quests)) parts.push_back({"quests", Without(account.AccountQuestClaim)});
  return parts.empty() ? std::string() : Json::Object(std::move(parts)).Dump();
}

Ref<GenericItemResponseData> Gains(const AccountWalletObj& before, const AccountWalletObj& after, const Yield& within) {
  Yield left = within;
  auto gains = MakeRef<GenericItemResponseData>();
  gains->gemObtained = Within(SaturatingSubtract(after.gemAmount, before.gemAmount), left.gems);
  gains->shardObtained = Within(SaturatingSubtract(after.shardAmount, before.shardAmount), left.shards);
  const AccountStatObj& statBefore = before.AccountStat.OrEmpty();
  const AccountStatObj& statAfter = after.AccountStat.OrEmpty();
  gains->dojoPointsObtained = Within(SaturatingSubtract(statAfter.dojoPoints, statBefore.dojoPoints), left.dojoPoints);
  gains->valorObtained = Within(SaturatingSubtract(statAfter.seasonValor, statBefore.seasonValor), left.valor);
  gains->seasonPointsObtained =
      Within(SaturateToInt(SeasonPoints(statAfter) - SeasonPoints(statBefore)), left.seasonPoints);
  gains->energyObtained =
      Within(SaturatingSubtract(statBefore.dailyEnergyCount, statAfter.dailyEnergyCount), left.energy);
  for (const Ref<AccountProfileIconObj>& icon : after.accountProfileIcons) {
    const auto isHeld = [&](const Ref<AccountProfileIconObj>& held) {
      return held && held->profileIconId == icon->profileIconId;
    };
    if (icon && std::ranges::none_of(before.accountProfileIcons, isHeld) &&
        std::ranges::find(left.profileIcons, icon->profileIconId) != left.profileIcons.end()) {
      gains->profileIconsObtained.push_back(icon->profileIconId);
    }
  }
  // An item counts as the player's to use: one taken back off sale is received again, one put on sale is not gained.
  // Summed wide: the stacks of one kind may hold more together than an int.
  std::map<std::string, std::int64_t> change;
  for (const Ref<AccountItemObj>& item : before.accountItems) {
    if (item) change[item->GetItemBaseId()] -= item->GetAvailableQuantity();
  }
  std::map<std::string, Ref<AccountItemObj>> grown;
  for (const Ref<AccountItemObj>& item : after.accountItems) {
    if (!item) continue;
    Ref<AccountItemObj>& gain = grown[item->GetItemBaseId()];
    if (!gain) gain = MakeRef<AccountItemObj>(*item);
    change[item->GetItemBaseId()] += item->GetAvailableQuantity();
  }
  // Several lines may give one kind (two season steps, ten letters): the kind's growth counts up to their sum, taken
  // from each in turn, so that another kind that one of them also names finds what is left of it.
  std::vector<std::pair<std::size_t, Ref<AccountItemObj>>> counted;  // by the first line that gives the kind
  for (const auto& [base, gain] : grown) {
    int uncounted = SaturateToInt(change[base]);
    int taken = 0;
    std::size_t first = left.items.size();
    for (std::size_t line = 0; line < left.items.size(); ++line) {
      Yield::Items& bound = left.items[line];
      if (uncounted <= 0) break;
      if (bound.most <= 0 || !IsOfKind(*gain, bound.kind)) continue;
      const int share = Within(uncounted, bound.most);
      uncounted -= share;
      taken += share;
      first = std::min(first, line);
    }
    if (taken <= 0) continue;
    gain->quantity = taken;
    counted.emplace_back(first, gain);
  }
  // In the order of the lines, as a reply lists the rewards in the order in which it paid them.
  std::ranges::stable_sort(counted, {}, &std::pair<std::size_t, Ref<AccountItemObj>>::first);
  for (auto& [line, gain] : counted) gains->obtainedItems.push_back(std::move(gain));
  return gains;
}

std::vector<Ref<AccountItemObj>> Made(const AccountWalletObj& before, const std::vector<Ref<AccountItemObj>>& now,
                                      const Yield& within) {
  std::set<std::string_view> held;
  for (const Ref<AccountItemObj>& item : before.accountItems) {
    if (item) held.insert(item->id);
  }
  Yield left = within;
  std::vector<Ref<AccountItemObj>> made;
  // When more of a kind arrived than the change gives, the last count, as a new piece is listed after those before it.
  for (const Ref<AccountItemObj>& item : std::ranges::reverse_view(now)) {
    if (!item || item->id.empty() || held.contains(item->id)) continue;
    int counted = 0;
    for (Yield::Items& bound : left.items) {
      if (bound.most > 0 && IsOfKind(*item, bound.kind)) counted += Within(item->quantity - counted, bound.most);
      if (counted >= item->quantity) break;
    }
    if (counted > 0) made.push_back(item);
  }
  std::ranges::reverse(made);
  return made;
}

}  // namespace wendle
