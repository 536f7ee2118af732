/*
 * Draws one of the player's listings in a grid cell and passes its button presses to the sell
 * screen. The builder wires the nodes, OnCreated prepares the busy handles from them, and SetItem
 * runs on each binding, blanking the cell first and then filling it from the listing. Two facts
 * decide the look: whether there are bids and whether the time is up. The presses act on the
 * listing stored by the latest SetItem and are dropped while the listings are being loaded.
 */
#include "screens/market/sell/marketplace_listing_cell.h"

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/offscreen_skip.h"
#include "engine/ui/picture.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/details/marketplace_helper.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "session/resource_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using LobbyBusyButtonUtility::SetButtonLook;

// Turning down alpha alone would leave an unseen cell that still takes presses, so input is
// switched off with it. SetItem undoes all three at its end.
void SetInert(FadeGroup& group, float alpha) {
  group.alpha = alpha;
  group.interactable = false;
  group.blocksInput = false;
}

}  // namespace

void MarketplaceListingItemNodeController::OnCreated() {
  // These calls read the button fields, which the builder assigns after adding the component, so
  // this must not run before the builder has filled them.
  viewBidsBusy_ = LobbyBusyButtonUtility::Prepare(viewBidsButton, {}, viewBidsText);
  collectBusy_ = LobbyBusyButtonUtility::Prepare(collectButton);
  relistBusy_ = LobbyBusyButtonUtility::Prepare(relistButton);
}

void MarketplaceListingItemNodeController::Reset() {
  SetInert(*rootGroup, 0);
  viewBidsText->SetText("");
  timerText->SetText("");
  statusText->SetText("");
  timerRoot->SetActive(false);
  statusRoot->SetActive(false);
  viewBidsButton->SetActive(false);
  relistButton->SetActive(false);
  SetButtonLook(viewBidsBusy_, false, DISABLED_ALPHA, "");
  SetButtonLook(collectBusy_, false, DISABLED_ALPHA);
  // Relist is given its enabled look here for good: SetItem changes whether the button is active,
  // not its look. The other two are set again for each listing.
  SetButtonLook(relistBusy_, true, DISABLED_ALPHA);
}

void MarketplaceListingItemNodeController::SetItem(MarketplaceSellController& marketplaceSellController,
                                                   const Ref<MarketplaceItemObj>& marketplaceItemRef) {
  sell_ = marketplaceSellController;
  Reset();
  marketplaceItemRef_ = marketplaceItemRef;
  accountItemRef_ = marketplaceItemRef ? marketplaceItemRef->AccountItem : nullptr;
  itemBaseRef_ = accountItemRef_ ? accountItemRef_->ItemBase : nullptr;
  // Reset leaves the name, price and pictures alone, so the empty case has to clear those itself.
  // It drops the references too, so that Listing() gives null and a press does nothing.
  if (!itemBaseRef_) {
    marketplaceItemRef_ = nullptr;
    accountItemRef_ = nullptr;
    nameText->SetText("");
    priceText->SetText("");
    rankBorder->SetPath("");
    itemImage->SetPath("");
    return;
  }
  const MarketplaceItemObj& listing = *marketplaceItemRef_;
  rankBorder->SetPath(ZiboDatabaseHelper::GetItemRankSprite(itemBaseRef_->rank));
  itemImage->SetPath(ResourceHelper::LoadItemSprite(itemBaseRef_));
  nameText->SetText(MarketplaceHelper::GetMarketplaceItemName(accountItemRef_));

  const bool bids = MarketRules::HasBids(listing);
  const bool ended = MarketRules::HasEnded(listing, DateUtil::GetCurrentUnixTimestamp());
  if (bids) {
    priceText->SetText(FormatCount(listing.latestBid->price));
    SetButtonLook(viewBidsBusy_, true, DISABLED_ALPHA, Format("BIDS ({0:N0})", listing.bidCount));
  } else {
    priceText->SetText(FormatCount(listing.price));
    SetButtonLook(viewBidsBusy_, false, DISABLED_ALPHA, "NO BIDS");
  }
  // Running without bids, the button stays as a disabled NO BIDS; ended without bids, it gives its
  // place to Relist; with bids it shows in both states. So exactly one of these two buttons is
  // active.
  viewBidsButton->SetActive(bids || !ended);
  relistButton->SetActive(!bids && ended);

  // Collect stays on show while the auction runs, dimmed, and opens at the end whether or not
  // there were bids.
  SetButtonLook(collectBusy_, ended, DISABLED_ALPHA);
  timerRoot->SetActive(!ended);
  statusRoot->SetActive(ended);
  if (ended) {
    statusText->SetText(bids ? "Sold" : "Expired");
  } else {
    timerText->SetText(DateUtil::GetDurationShort(DateUtil::TimeUntil(listing.endDate)));
  }
  // This undoes the SetInert of Reset; the empty case returns before it and so stays hidden.
  rootGroup->alpha = 1;
  rootGroup->interactable = true;
  rootGroup->blocksInput = true;
}

// Each press hands the sell screen what this cell shows now; the cell may be rebound to another listing before the
// reply comes, and its busy look then goes with the button, not with the listing.
void MarketplaceListingItemNodeController::ViewBids() {
  PlayClick();
  if (!sell_ || !marketplaceItemRef_ || sell_->ListingsLoading()) return;
  // A new busy target is made with its own caption, as the one from OnCreated carries none.
  sell_->InitializeViewBids(marketplaceItemRef_,
                            LobbyBusyButtonUtility::Prepare(viewBidsButton, "Loading...", viewBidsText));
}

void MarketplaceListingItemNodeController::RelistItem() {
  PlayClick();
  if (!sell_ || !marketplaceItemRef_ || sell_->ListingsLoading()) return;
  sell_->RelistMarketplaceItem(marketplaceItemRef_, LobbyBusyButtonUtility::Prepare(relistButton, "Relisting..."));
}

void MarketplaceListingItemNodeController::CollectItem() {
  PlayClick();
  if (!sell_ || !marketplaceItemRef_ || sell_->ListingsLoading()) return;
  sell_->CollectMarketplaceItem(marketplaceItemRef_, LobbyBusyButtonUtility::Prepare(collectButton, "Collecting..."));
}

MarketplaceListingItemNodeController& BuildMarketplaceListingCell(Node& parent) {
  Node& row = AddPlate(parent, "MyListing", Plate::Card).AsRow({.spacing = Measure::GAP, .padding = {22, 12}});
  row.Sized(MarketplaceListingItemNodeController::WIDTH, MarketplaceListingItemNodeController::HEIGHT);
  row.Add<OffscreenSkip>();
  auto& cell = row.Add<MarketplaceListingItemNodeController>();
  cell.rootGroup = &row.Add<FadeGroup>();
  cell.rankBorder = &AddIcon(row, "Image_Border", "", 124);
  cell.itemImage = &AddIcon(cell.rankBorder->GetNode(), "Image_Item", "", 96);

  Node& words = AddColumn(row, "Words", {.spacing = 6, .align = Align::Left}).Flex();
  cell.nameText = &AddLabel(words, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Height(46);
  cell.timerRoot = &AddRow(words, "Timer", {.spacing = 6}).Height(36);
  AddIcon(*cell.timerRoot, "Icon", "Icons/Clock", 30);
  cell.timerText = &AddLabel(*cell.timerRoot, "Text_Timer", "", Type::Plain(24, Palette::GOLD));
  cell.statusRoot = &AddRow(words, "Status", {.spacing = 6}).Height(36);
  cell.statusText = &AddLabel(*cell.statusRoot, "Text_Status", "", Type::Plain(26, Palette::GOLD));

  Node& price = AddRow(row, "Price", {.spacing = 8, .align = Align::Center}).Width(200);
  AddIcon(price, "Icon_Gem", "Item/Gem", 44);
  cell.priceText = &AddLabel(price, "Text_Price", "", Type::NUMBER);

  Button& bids = AddTextButton(row, "Button_ViewBids", "NO BIDS", Tone::Other, HANDLER(cell, ViewBids)).Width(230);
  cell.viewBidsButton = &bids.GetNode();
  cell.viewBidsText = &CaptionOf(bids);
  cell.relistButton =
      &AddTextButton(row, "Button_Relist", "Relist", Tone::Main, HANDLER(cell, RelistItem)).Width(230).GetNode();
  cell.collectButton =
      &AddTextButton(row, "Button_Collect", "Collect", Tone::Confirm, HANDLER(cell, CollectItem)).Width(230).GetNode();
  return cell;
}

}  // namespace wendle
