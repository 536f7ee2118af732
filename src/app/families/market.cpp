#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/inventory/inventory_controller.h"
#include "screens/market/shop/shop_controller.h"

namespace wendle {

void AttachMarket(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::Inventory, BuildInventory(lobby));
  ShopController& shop = BuildShop(lobby);
  lobby.screens.Attach(Screen::Shop, shop);
  lobby.hooks.directShowOfferByType = {&shop, &ShopController::DirectShowOfferByType};
}

}  // namespace wendle
