// Creature lists, enlisting, and the public query for one creature.
#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "data/records/requests/team_requests.h"
#include "data/rules/skill_desc_helper.h"
#include "devserver/endpoints/routes.h"

namespace wendle::devserver {
namespace {

using Zibos = std::vector<Ref<Zibo>>;

// Goes through the accounts in order and returns the first match, or null when nobody has the
// creature.
Ref<Zibo> FindAnywhere(const Realm& realm, std::string_view ziboId) {
  for (const auto& account : realm.state.accounts) {
    if (auto zibo = account->FindZibo(ziboId)) return zibo;
  }
  return nullptr;
}

// Answers with one slice of the list. "total" counts the whole list and "size" the creatures
// actually sent: with 45 creatures, from 40 and size 20 give total 45 and size 5.
Response Page(const Zibos& zibos, size_t from, size_t size) {
  // Both limits keep the span in range; a start beyond the end gives an empty page instead of
  // undefined behaviour.
  const auto rest = std::span(zibos).subspan(std::min(from, zibos.size()));
  const auto page = rest.first(std::min(size, rest.size()));
  return Success(Json::Object({{"total", static_cast<int>(zibos.size())},
                               {"from", static_cast<int>(from)},
                               {"size", static_cast<int>(page.size())},
                               {"data", WithClassKeys(Wire(Zibos(page.begin(), page.end())))}}));
}

Response GetZiboDetail(Call& call) {
  // The returned account is not used: the search below covers all accounts, so a player can look
  // at another's creature.
  call.Caller();
  const auto zibo =
      Required(FindAnywhere(call.Realm(), call.request.Query("ziboId")), "There is no Zibo with that id.");
  return SuccessWith(WithClassKeys(Wire(zibo)));
}

Response GetZiboList(Call& call) {
  const Account& account = call.CallerIn("accountWalletId");
  // This is a copy, so removing the starters below does not take them off the account.
  Zibos zibos = call.request.Query("onlyEnlisted") == "true" ? account.accountZibos : account.AllZibos();
  // Starters are sent only on an explicit "true"; they have to be removed even from the enlisted
  // list, because UpdateEnlistZibos keeps them there.
  if (call.request.Query("starter") != "true") {
    std::erase_if(zibos, [&](const auto& zibo) { return call.world.IsStarter(zibo->id); });
  }
  return Page(zibos, 0, zibos.size());
}

bool HasPart(const Zibo& zibo, const std::string& partId) {
  // Part ids are brought to the form that GetPartId gives for 1 before they are compared, so the
  // filter has to arrive in that form too.
  return std::ranges::any_of(zibo.parts,
                             [&](const auto& part) { return SkillDescHelper::GetPartId(part->id, 1) == partId; });
}

Response GetZiboBriefList(Call& call) {
  const Account& account = call.CallerIn("accountWalletId");
  const bool wantsDelegated = call.request.Query("delegated") == "true";
  const std::string ziboClass = call.request.Query("ziboClass");
  const std::string partId = call.request.Query("ziboPart");
  Zibos zibos = Filtered(account.AllZibos(), [&](const auto& zibo) {
    // The delegated test is an equality: without the flag, delegated creatures are left out, not
    // mixed in. An empty class or part matches everything.
    return !call.world.IsStarter(zibo->id) && Contains(account.delegatedZiboIds, zibo->id) == wantsDelegated &&
           (ziboClass.empty() || EqualsIgnoreCase(zibo->type, ziboClass)) && (partId.empty() || HasPart(*zibo, partId));
  });
  // Pages are fetched by separate requests, so the order must not depend on which creatures are
  // enlisted. Ids compare as text: "10" comes before "9".
  std::ranges::sort(zibos, {}, [](const auto& zibo) { return zibo->id; });
  return Page(zibos, call.Count("from"), call.Count("size"));
}

// Starters are always at hand and take no place on the list.
Response UpdateEnlistZibos(Call& call) {
  const World& world = call.world;
  const auto request = call.Data<UpdateEnlistZiboRequestData>("ziboIds");
  Account& account = call.Caller(request.accountWalletId);
  Require(std::ssize(request.ziboIds) <= account.enlistLimit, "You cannot enlist that many Zibos.");
  for (const std::string& id : request.ziboIds) Required(account.FindZibo(id), "You can only enlist your own Zibos.");
  // Sorting puts equal ids side by side for the check below. Without that check, an id sent twice
  // would be counted twice in enlistZiboCount but enlisted once.
  std::vector<std::string> distinct = request.ziboIds;
  std::ranges::sort(distinct);
  Require(std::ranges::adjacent_find(distinct) == distinct.end(), "A Zibo can be enlisted only once.");

  // Taken before either list is replaced, since the two assignments below split this one list
  // between them. No creature is lost or doubled, and the order follows this list, not the
  // request.
  const Zibos all = account.AllZibos();
  const auto isAtHand = [&](const auto& zibo) {
    return world.IsStarter(zibo->id) || Contains(request.ziboIds, zibo->id);
  };
  account.accountZibos = Filtered(all, isAtHand);
  account.reserveZibos = Filtered(all, std::not_fn(isAtHand));
  // Counts the ids that were sent, so starters that are at hand without being named are not
  // included.
  account.AccountStat->enlistZiboCount = static_cast<int>(request.ziboIds.size());
  return Success();
}

// Understands the one query that the client makes: { zibo (ziboId: "...") { ... } }
Response QueryCreature(Call& call) {
  // Splitting at the quotes leaves the id in the middle of exactly three pieces. A query with no
  // quoted text gives one piece and one with two quoted texts five; both are answered as not
  // found.
  const auto pieces = Split(call.ParsedBody()["query"].AsText(), '"');
  const auto zibo = pieces.size() == 3 ? FindAnywhere(call.Realm(), pieces[1]) : nullptr;
  // An unknown creature is a null inside "data", not a refusal.
  if (!zibo) return JsonResponse(Json::Object({{"data", Json::Object({{"zibo", nullptr}})}}));
  Json equipment = Json::Array();
  for (const EquipmentInstance& worn : zibo->equipmentInstances) {
    equipment.Add(Json::Object({{"attributes", Json::Object({{"key", worn.alias}})}}));
  }
  // Both gene fields carry newGenes, and hasMysticSuit is true whatever the creature wears.
  const Json found = Json::Object({{"id", zibo->id},
                                   {"genes", zibo->newGenes},
                                   {"newGenes", zibo->newGenes},
                                   {"hasMysticSuit", true},
                                   {"equipment", equipment}});
  return JsonResponse(Json::Object({{"data", Json::Object({{"zibo", found}})}}));
}

}  // namespace

Routes CreatureRoutes() {
  return {
      {Method::Get, "get-zibo-detail", GetZiboDetail},
      {Method::Get, "get-zibo-list", GetZiboList},
      {Method::Get, "get-zibo-brief-list", GetZiboBriefList},
      {Method::Post, "update-enlist-zibos", UpdateEnlistZibos},
      {Method::Post, "/graphql", QueryCreature},
  };
}

}  // namespace wendle::devserver
