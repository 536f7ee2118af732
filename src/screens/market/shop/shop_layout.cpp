/*
 * Builds the shop's nodes and points the controllers' fields at them, so that the controllers only
 * have to fill in text, pictures and visibility. BuildShop makes the window and then the purchase
 * popup, both wired to the same ShopController, while BuildShopNode makes one card with its own
 * ShopNodeController. The tab row and the offer grid start out empty. A new card is blank too, and
 * its click has nothing to pass on until SetOffer has run.
 */
#include "engine/ui/offscreen_skip.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/shop/shop_controller.h"
#include "screens/market/shop/shop_node_controller.h"
#include "widgets/controls/quantity_stepper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Also the cell size of the grid in BuildShop, so a card fills its cell and both change together.
constexpr Vec2 OFFER_CARD{300, 380};
constexpr float OFFER_IMAGE = 150;
constexpr float POPUP_IMAGE = 190;
constexpr int STAT_ROWS = 4;

Picture& AddPriceIcon(Node& row, std::string name, std::string_view path, float size) {
  return AddIcon(row, std::move(name), path, size);
}

// Both currency icons go into the row. SetOffer then leaves one of them active, and ShowGoods
// switches off both for an owned offer.
void AddOfferPrice(Node& card, ShopNodeController& offer) {
  Node& price = AddRow(card, "Price", {.spacing = 8, .align = Align::Center}).Height(48);
  offer.shardPriceImage = &AddPriceIcon(price, "Icon_Shard", "Item/Shard", 40);
  offer.gemPriceImage = &AddPriceIcon(price, "Icon_Gem", "Item/Gem", 40);
  offer.priceText = &AddLabel(price, "Text_Price", "", Type::NUMBER);
}

void AddPopupStats(Node& column, ShopController& shop) { shop.statRows = AddDetailRows(column, "Stat", STAT_ROWS); }

void AddPopupPrice(Node& column, ShopController& shop) {
  Node& row = AddRow(column, "Total", {.spacing = Measure::GAP, .align = Align::Center}).Height(72);
  shop.quantity = &AddQuantityStepper(row, "Quantity", 300);
  Node& price = AddRow(row, "Price", {.spacing = 8, .align = Align::Center}).Width(260);
  shop.shardPriceIcon = &AddPriceIcon(price, "Icon_Shard", "Item/Shard", 48);
  shop.gemPriceIcon = &AddPriceIcon(price, "Icon_Gem", "Item/Gem", 48);
  shop.priceText = &AddLabel(price, "Text_Price", "", Type::NUMBER);
}

void AddPopupHeader(Node& column, ShopController& shop) {
  // The row is 190 + 10 = 200 high, which leaves 10 to spare around the border picture.
  Node& header = AddRow(column, "Item", {.spacing = Measure::GAP}).Height(POPUP_IMAGE + 10);
  shop.borderImage = &AddIcon(header, "Image_Border", "", POPUP_IMAGE);
  // A child of the border and 40 smaller, 150 against 190, so the border stays visible around the
  // item.
  shop.itemImage = &AddIcon(shop.borderImage->GetNode(), "Image_Item", "", POPUP_IMAGE - 40);
  Node& words = AddColumn(header, "Words", {.spacing = 6, .align = Align::Left}).Flex();
  shop.nameText = &AddLabel(words, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Height(48);
  shop.rankNameText = &AddLabel(words, "Text_Rank", "", Type::Plain(26, Palette::GOLD)).SetAlign(Align::Left);
  shop.offerQuantityText = &AddLabel(words, "Text_OfferQuantity", "", Type::NUMBER).SetAlign(Align::Left);
  shop.descriptionText = &AddLabel(words, "Text_Description", "", Type::NOTE).SetAlign(Align::Left).Wrap();
  shop.infoButtonRoot =
      &AddIconButton(header, "Button_Info", "Icons/Info", Tone::Other, HANDLER(shop, DisplayOfferInfo)).GetNode();
}

// The popup hangs from the popup layer, outside the shop window's tree, so hiding shopPanel does
// not take it along; it has to be hidden through shop.popup.
void BuildPopup(ZiboLobbyController& lobby, ShopController& shop) {
  Node& holder = lobby.popupLayer->AddChild("ShopPurchase");
  const PanelFrame frame =
      AddPopup(holder, "ShopPopup", "Purchase", {.width = 980, .close = HANDLER(shop, ClosePopup)});
  // The frame is a local, but its root refers to a node that the tree keeps, so the pointer stays
  // good after this function returns.
  shop.popup = &frame.root;
  Node& column = frame.body;
  AddPopupHeader(column, shop);
  AddPopupStats(column, shop);
  AddPopupPrice(column, shop);
  Node& buttons = AddButtonRow(column);
  shop.purchaseRoot =
      &AddTextButton(buttons, "Button_Purchase", "Purchase", Tone::Confirm, HANDLER(shop, PurchaseOffer))
           .Width(380)
           .GetNode();
}

}  // namespace

ShopNodeController& BuildShopNode(Node& parent) {
  Button& button = AddButton(parent, "Offer");
  Node& card = button.GetNode();
  card.Sized(OFFER_CARD.x, OFFER_CARD.y);
  card.Add<OffscreenSkip>();
  AddPlate(card, "Plate", Plate::Card).Stretch();
  auto& offer = card.Add<ShopNodeController>();
  offer.button = &button;
  // Bound before the card has an offer: until SetOffer sets the controller, a click only plays its
  // sound.
  button.Bind(HANDLER(offer, SelectOffer));

  Node& column = AddColumn(card, "Column", {.spacing = 6, .padding = {14, 16}, .align = Align::Center}).Stretch();
  offer.nameText = &AddLabel(column, "Text_Name", "", Type::Plain(26)).Height(64).Wrap();
  // The well is 180 by 170 around a picture of 150. The quantity is docked over its bottom edge
  // instead of taking a line of the column.
  Node& well = AddPlate(column, "Well", Plate::Well).Sized(OFFER_IMAGE + 30, OFFER_IMAGE + 20);
  offer.itemImage = &AddIcon(well, "Image_Item", "", OFFER_IMAGE);
  offer.quantityText = &AddLabel(well, "Text_Quantity", "", Type::NUMBER).Dock(Edge::Bottom, 36, {8, 4});
  offer.quantityText->SetAlign(Align::Right);
  offer.dailyLimitText = &AddLabel(column, "Text_Daily", "", Type::NOTE).Height(30);
  AddOfferPrice(column, offer);

  // A child of the card and not of the column, so the timer sits over the corner and the column
  // keeps its layout whether or not it shows.
  offer.timerRoot = &AddRow(card, "Timer", {.spacing = 6}).Anchor(Align::TopRight, {-10, -10}, {150, 34});
  AddIcon(*offer.timerRoot, "Icon", "Icons/Clock", 30);
  offer.timerText = &AddLabel(*offer.timerRoot, "Text_Timer", "", Type::Plain(22, Palette::GOLD));
  // ShowTimer leaves the timer untouched for an offer without an expiry, so it has to start
  // hidden.
  offer.timerRoot->SetActive(false);
  return offer;
}

ShopController& BuildShop(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("Shop");
  auto& shop = holder.Add<ShopController>();
  shop.lobby = &lobby;

  // The controller has to exist by now, because the window's close button is bound to it.
  const PanelFrame window = AddWindow(holder, "ShopPanel", "Shop", HANDLER(shop, CloseShopPanel));
  shop.shopPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});
  shop.tabRow = &AddRow(window.body, "Tabs", {.spacing = Measure::SMALL_GAP}).Height(72);

  shop.scrollView = &AddScrollList(window.body, "Offers").Flex();
  // Five cards of 300, four gaps of 18 and a padding of 18 at either side take 1500 + 72 + 36 =
  // 1608 across. A wider card or another column needs that much more room in the window.
  shop.scrollView->Content().AsGrid(
      {.cell = OFFER_CARD, .spacing = {18, 18}, .padding = 18, .align = Align::Center, .columns = 5});
  shop.emptyNotice = &AddNotice(*shop.scrollView, "Nothing on sale here today", "Icons/Shop");

  BuildPopup(lobby, shop);
  return shop;
}

}  // namespace wendle
