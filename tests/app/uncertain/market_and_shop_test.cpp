#include "uncertain_outcome.h"

#include "base/date_util.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/sell/marketplace_listing_cell.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle::uncertain {
namespace {

// What was bought shows as received, unless the player is told that the purchase failed.
void ExpectPurchaseShown(Game& game) {
  EXPECT_NE(game.IsShown("ErrorPanel"), game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(game.IsShown("ShopPopup"));
}

void OpenSelling(Game& game) {
  PressAndSettle(game, "Button_Auction");
  PressAndSettle(game, "ButtonSell");
}

// A primal core at grade 0 that no team wears, chosen for sale.
void ChooseABareCore(Game& game) {
  OpenSelling(game);
  MarketplaceSellController& screen = *Engine::Find<MarketplaceSellController>();
  for (const auto& item : screen.DisplayedItems()) {
    const auto grade = item->ItemMetadatas.OrEmpty().GetMetadataByName("Grade");
    const auto kind = ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId);
    if (kind && kind->type == "PrimalCore" && !item->IsOnSale() && !(grade && grade->factor > 0) &&
        !ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) {
      screen.SelectItem(item);
      return game.Settle();
    }
  }
  FAIL() << "the veteran has no bare primal core";
}

// The Listing tab's collect key of a listing that ended without a bid.
Node* ExpiredListingCollect(Game& game) {
  for (Node* node : game.FindAll("MyListing")) {
    const auto& listing = node->Get<MarketplaceListingItemNodeController>()->Listing();
    if (listing && !MarketRules::HasBids(*listing) &&
        MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp())) {
      return node->FindChild("Button_Collect");
    }
  }
  return nullptr;
}

const std::vector<Change>& MarketAndShopChanges() {
  static const std::vector<Change> changes = {
      {"purchase-offer", "veteran", Scope::Header | Scope::Items, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Shop");
         PressAndSettle(game, "Tab_Materials");
         for (Node* row : game.FindAll("Offers/Offer")) {
           if (row->FindDescendant("Text_Name")->Get<Label>()->Text() == "Spirit Stone") game.Press(*row);
         }
         game.Settle();
       },
       [](Game& game) { game.Press("Button_Purchase"); }, true, ExpectPurchaseShown},
      {"list-item", "veteran", Scope::Header | Scope::Items, Nothing, ChooseABareCore,
       [](Game& game) { PressAndConfirm(game, "Button_List"); }, true},
      {"collect-item-return", "veteran", Scope::Header | Scope::Items, Nothing,
       [](Game& game) {
         OpenSelling(game);
         PressAndSettle(game, "Tab_Listing");
       },
       [](Game& game) {
         Node* collect = ExpiredListingCollect(game);
         ASSERT_NE(collect, nullptr) << "the world lists nothing that has expired";
         game.Press(*collect);
       }},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(MarketAndShop, MarketAndShopChanges);

}  // namespace wendle::uncertain
