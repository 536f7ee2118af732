// The web store: gems for nothing, and the weekly freebie.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/freebie.h"
#include "devserver/rules/sessions.h"
#include "devserver/site/page.h"

namespace wendle::devserver {
namespace {

constexpr int VISIT_MINUTES = 30;

struct GemPack {
  std::string_view name;
  int gems;
};
// The number of gems is what a link names and what BuyGems looks up, so no two packs may have the
// same amount.
constexpr GemPack GEM_PACKS[] = {{"Handful", 100}, {"Pouch", 550}, {"Chest", 3000}};

// The visit is always the first field, so callers add further ones with &, as in
// /store/buy?visit=abc&gems=550.
std::string VisitAddress(std::string_view path, const std::string& visit) {
  return fmt::format("{}?visit={}", path, visit);
}

// Every page after the entrance finds its account through the visit in the address. The account
// must exist for as long as a visit points to it, since the result is dereferenced directly.
Account& Visitor(const Call& call) {
  const auto visit = FindTicket(call.Realm(), call.Realm().state.storeVisits, call.request.Query("visit"));
  return *call.Realm().FindAccount(Required(visit, "Please open the store from the game.")->accountId);
}

// Redirecting after a change leaves the browser on the shelves, so a reload shows the new balance
// and does not repeat the purchase.
Response BackToShelves(const Call& call) {
  return Response::Redirect(VisitAddress("/store/shelves", call.request.Query("visit")));
}

// The game's code works once, so it is exchanged for a visit that outlasts a reload.
Response EnterStore(Call& call) {
  const Account& account = RedeemHandoff(call.Realm(), call.request.Query("handoffCode"));
  const auto visit = IssueTicket(call.Realm(), call.Realm().state.storeVisits, account.id, VISIT_MINUTES);
  return Response::Redirect(VisitAddress("/store/shelves", visit->id));
}

Response Shelves(Call& call) {
  const Account& account = Visitor(call);
  const std::string visit = call.request.Query("visit");
  // This one answer decides the address, the detail and the action of the freebie. The empty
  // address turns the card into one that cannot be pressed.
  const bool isClaimable = FreebieOf(call.Realm(), account).IsClaimable();
  std::vector<Card> cards{{.id = "freebie",
                           .address = isClaimable ? VisitAddress("/store/freebie", visit) : "",
                           .picture = "Item/PrimalChest",
                           .title = "Weekly freebie",
                           .detail = isClaimable ? fmt::format("{} Shards and {} Gems", FREEBIE_SHARDS, FREEBIE_GEMS)
                                                 : "Sent to your mailbox",
                           .action = isClaimable ? "Claim" : "Claimed"}};
  // Each pack's id comes from its amount, such as gems-550.
  for (const auto& [name, gems] : GEM_PACKS) {
    cards.push_back({.id = fmt::format("gems-{}", gems),
                     .address = fmt::format("{}&gems={}", VisitAddress("/store/buy", visit), gems),
                     .picture = "Item/Gem",
                     .title = std::string(name),
                     .detail = fmt::format("{} Rainbow Gems", gems),
                     .action = "Take"});
  }
  const std::string balance =
      fmt::format("{} has {} Rainbow Gems. Nothing here costs money.", account.nickname, account.gemAmount);
  return Page("Store", balance, CardsHtml(cards));
}

Response BuyGems(Call& call) {
  Account& account = Visitor(call);
  const int gems = static_cast<int>(call.Count("gems"));
  // The amount comes from the link, so it must equal that of a pack before anything is added: 550
  // passes and 551 is refused.
  Require(std::ranges::count(GEM_PACKS, gems, &GemPack::gems) > 0, "The store does not sell that.");
  // The gems count towards the season's purchases as well as the balance, although nothing is
  // paid.
  Increase(account.gemAmount, gems);
  Increase(account.AccountStat->seasonGemBought, gems);
  return BackToShelves(call);
}

Response TakeFreebie(Call& call) {
  ClaimFreebie(call.Realm(), Visitor(call));
  return BackToShelves(call);
}

}  // namespace

// The entrance expects a handoffCode, and the other three expect the visit that it hands out.
Routes StorePageRoutes() {
  return {
      {Method::Get, "/store", EnterStore},
      {Method::Get, "/store/shelves", Shelves},
      {Method::Get, "/store/buy", BuyGems},
      {Method::Get, "/store/freebie", TakeFreebie},
  };
}

}  // namespace wendle::devserver
