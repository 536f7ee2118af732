/*
 * Builds the inventory, shop, buying, selling and bid history screens and connects them to the
 * lobby. The buying and selling screens are handed the same bid history, which is therefore built
 * first and is not attached as a screen of its own. The hooks let the lobby refresh or open these
 * screens and let guidance find elements of the inventory.
 */
#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/marketplace_buy_controller.h"
#include "screens/market/inventory/inventory_controller.h"
#include "screens/market/sell/marketplace_bid_history_controller.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "screens/market/shop/shop_controller.h"

namespace wendle {
namespace {

// What the quest guidance asks of the inventory on the way to a primal chest. Each is asked every frame.
void OfferInventoryGuidance(LobbyHooks& hooks, InventoryController& inventory) {
  // Takes a plain function pointer, to which the lambdas below convert because they capture
  // nothing. The returned hook copies that pointer, since `query` ends with this call, and refers
  // to the inventory, which has to outlive the hook.
  const auto pointAt = [&inventory](Node* (*query)(InventoryController&)) -> GuidanceTarget {
    return {&inventory, [&inventory, query](std::optional<Rect>& target) {
              if (const Node* element = query(inventory)) target = element->WorldRect();
            }};
  };
  hooks.guidanceChestTabTarget =
      pointAt([](InventoryController& screen) { return screen.GetGuidanceChestTabTarget(); });
  // Reports a state instead of a place, so it writes its answer on every call, whereas the targets
  // are written only when an element is found.
  hooks.isGuidanceChestTabSelected = {
      &inventory, [&inventory](bool& selected) { selected = inventory.IsGuidanceChestTabSelected(); }};
  hooks.guidancePrimalChestItemTarget =
      pointAt([](InventoryController& screen) { return screen.GetGuidancePrimalChestItemTarget(); });
  hooks.guidanceOpenChestButtonTarget =
      pointAt([](InventoryController& screen) { return screen.GetGuidanceOpenChestButtonTarget(); });
}

}  // namespace

void AttachMarket(ZiboLobbyController& lobby) {
  InventoryController& inventory = BuildInventory(lobby);
  lobby.screens.Attach(Screen::Inventory, inventory);
  OfferInventoryGuidance(lobby.hooks, inventory);
  ShopController& shop = BuildShop(lobby);
  lobby.screens.Attach(Screen::Shop, shop);
  // Before the buy screen, so that the bid popup lies over the history that it opens beside itself.
  MarketplaceBidHistoryController& bidHistory = BuildMarketplaceBidHistory(lobby);
  MarketplaceBuyController& buy = BuildMarketplaceBuy(lobby, bidHistory);
  lobby.screens.Attach(Screen::MarketBuy, buy);
  // A lambda is needed because the method takes two flags and the hook passes only `wasOpen`,
  // which goes second; the first is always false here.
  lobby.hooks.refreshMarketBuy = {&buy, [&buy](bool wasOpen) { buy.RefreshCurrentMode(false, wasOpen); }};
  MarketplaceSellController& sell = BuildMarketplaceSell(lobby, bidHistory);
  lobby.screens.Attach(Screen::MarketSell, sell);
  lobby.hooks.initializeMarketplaceSell = {&sell, &MarketplaceSellController::InitializeMarketplaceSell};
  lobby.hooks.directShowOfferByType = {&shop, &ShopController::DirectShowOfferByType};
}

}  // namespace wendle
