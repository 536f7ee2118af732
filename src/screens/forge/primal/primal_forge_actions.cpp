// The rounds of the primal-core forge. Each acts on the core, the quantity and the costs that it was sent for.
#include "base/lists.h"
#include "base/text.h"
#include "lobby/requests/item_actions.h"
#include "screens/forge/primal/primal_enchant_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "screens/forge/shared/item_forge_window.h"
#include "session/favourites/equipment_favourites.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

// Each round hands the same set to Touches and to Refresh, so the two agree. Reset and disenchant
// use this one; upgrade and both salvages use the wider set below, which adds the quests.
constexpr Scope CHANGED = Scope::Header | Scope::Items | Scope::Shop | Scope::Forge | Scope::Marketplace;
constexpr Scope CHANGED_WITH_QUESTS = CHANGED | Scope::Quests;
constexpr std::string_view CANNOT_BE_UNDONE = "Are you sure? It cannot be undone.";
constexpr std::string_view DISENCHANT_FAILED = "Disenchant Failed";

// Gives an empty string for a null core as well as for a core without an item, so callers test
// both with one empty() check.
std::string ItemId(const Ref<PrimalCoreObj>& core) { return core ? core->accountItemObj.OrEmpty().id : ""; }

constexpr std::string_view DUST = "PrimalDust";

// Dust, and the crystal that a core of the top rank gives beside it.
Yield SalvageYield(const std::vector<Ref<PrimalCoreObj>>& cores) {
  // Names only, with no quantities. Dust is listed once, then one entry follows for each core
  // whose base names a salvage item: three such cores give four entries, even when the three names
  // are alike.
  Yield yield{.items = {{std::string(DUST)}}};
  for (const auto& core : cores) {
    // Choosing between a stored string and a temporary makes a new string, which the reference
    // then keeps alive to the end of the loop's body.
    const std::string& crystal = core ? core->primalCoreBase.OrEmpty().salvageItemName : std::string();
    if (!crystal.empty()) yield.items.push_back({crystal});
  }
  return yield;
}

}  // namespace

void PrimalForgeController::ShowBlock(std::string_view message) const {
  lobby->DisplayMessagePanel("Unavailable", message);
}

// True means refused, with the message already shown, so the caller just returns. The favourite
// test comes first: a core both starred and enchanted gets the favourite message. Salvage All
// passes allowFavourite, because the selected core then only sets the rank and SalvageAllBatch
// leaves the starred ones out.
bool PrimalForgeController::RefuseSalvage(const PrimalCoreObj& core, bool allowFavourite) const {
  const AccountItemObj& item = core.accountItemObj.OrEmpty();
  if (!allowFavourite && PrimalCoreFavouriteHelper::IsFavourite(item.id)) {
    ShowBlock("Favourited primal cores cannot be salvaged.");
    return true;
  }
  if (item.FindMetadata("Enchant")) {
    ShowBlock("Enchanted primal cores cannot be salvaged.");
    return true;
  }
  return false;
}

void PrimalForgeController::UpgradePrimal() {
  const Ref<PrimalCoreObj> core = selected_;
  if (ItemId(core).empty()) return;
  // Copied now, because RefreshUpgradeButton rewrites the member on a redraw, and the amount taken
  // off after the reply must be the one shown when the request went out.
  const int dust = totalPrimalDustRequired_;
  const std::string id = ItemId(core);
  // Taken before the request. Once the cache is patched, this is all that is left to compare with,
  // and both Show and Success need it to tell a real upgrade from an unchanged piece.
  const std::string before = PieceState(core->accountItemObj.OrEmpty());
  ServerAction(*lobby, this, PrimalForgeMutationRequestKey, &APIHelper::upgradeItemResponse)
      .Touches(CHANGED_WITH_QUESTS)
      .Busy(upgradeBusy_)
      .Call(static_cast<void (*)(const std::string&, const std::string&, int, const Callback&)>(APIHelper::UpgradeItem),
            ZiboSessionHelper::GetAccountWalletId(), id, upgradeQuantity_)
      .RequireData()
      .Then([dust](const GenericItemResponse& reply) {
        if (const Ref<AccountItemObj> upgraded = FirstObtained(reply.data))
          ZiboSessionHelper::UpdateAccountItem(upgraded);
        ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::PrimalDust, dust);
      })
      // The piece as the cache holds it, after the reply's patch or a reload after a lost reply. An upgraded core's
      // new grade may not pass the filters, and it stays selected, to go one grade further.
      .Show([this, id, before] {
        // An unchanged piece leaves the filters, the selection and the chosen quantity as they
        // were.
        if (!IsUpgraded(ZiboSessionHelper::GetAccountItemById(id), before)) return;
        // The old quantity counted from the old grade. Going from 3 by 2 ends at 5, and the next
        // offer starts again from one step, "+6" if the top allows it.
        upgradeQuantity_ = 1;
        ClearFilters();
        list_.SetSticky(id);
      })
      .Success([this, id, before] {
        if (!ShowUpgraded(*lobby->obtainedController, ZiboSessionHelper::GetAccountItemById(id), before)) {
          lobby->DisplayMessagePanel("Failed", "Upgrade Failed");
        }
      })
      .Refresh(CHANGED_WITH_QUESTS)
      .Run();
}

void PrimalForgeController::InitiateResetItem() {
  // This guard also covers ResetItem, which dereferences the core and its item without a check.
  if (ItemId(selected_).empty()) return;
  ResetItem(selected_);
}

void PrimalForgeController::ResetItem(Ref<PrimalCoreObj> core) {
  // A copy, so that the cached item changes only through the cache.
  auto reset = MakeRef<AccountItemObj>(*core->accountItemObj);
  // Copying the item still shares its metadata list, so the list is copied too. The entries stay
  // shared after that, which is why the loop puts a new "Grade" entry in place of the old one and
  // does not write into it.
  reset->ItemMetadatas = MakeRef<AccountItemMetadataObjList>(reset->ItemMetadatas.OrEmpty());
  for (auto& entry : reset->ItemMetadatas->items) {
    if (entry && entry->name == "Grade")
      entry = MakeRef<AccountItemMetadataObj>(
          AccountItemMetadataObj{.id = entry->id, .name = "Grade", .value = "0", .factor = 0});
  }
  ServerAction(*lobby, this, PrimalForgeMutationRequestKey, &APIHelper::resetItemResponse)
      .Touches(CHANGED)
      .Busy(resetBusy_)
      .Confirm(CANNOT_BE_UNDONE)
      .Gives(Yield{.items = {{std::string(DUST)}}})
      .Call(APIHelper::ResetItem, ZiboSessionHelper::GetAccountWalletId(), reset->id)
      .RequireData()
      .Then([this, reset](const GenericItemResponse& reply) {
        // The reply supplies only the dust. The reset item is the copy prepared above, and it
        // reaches the cache only here, so a failed or declined reset leaves the cached grade
        // alone.
        ZiboSessionHelper::AddAccountItemQuantity(reply.data->obtainedItems);
        ZiboSessionHelper::UpdateAccountItem(reset);
        ShowRewards(*lobby->obtainedController, reply.data);
      })
      // Its grade is gone, which the filters may not pass, and it stays selected.
      .Show([this, id = reset->id] {
        ClearFilters();
        list_.SetSticky(id);
      })
      .Refresh(CHANGED)
      .Run();
}

void PrimalForgeController::InitiateSalvageItem() {
  PlayClick();
  // The click sounds before this test, so a refused press is heard too. The round itself then runs
  // WithoutClick, to avoid a second one.
  if (!selected_ || RefuseSalvage(*selected_, false)) return;
  SalvageItem(selected_);
}

// Needs a non-null core that RefuseSalvage has let through. The busy mark follows the same rank
// test that RefreshManageButtons uses to pick the visible salvage button, so the two must change
// together.
void PrimalForgeController::SalvageItem(Ref<PrimalCoreObj> core) {
  const std::string id = ItemId(core);
  ServerAction(*lobby, this, PrimalForgeMutationRequestKey, &APIHelper::salvageItemResponse)
      .Touches(CHANGED_WITH_QUESTS)
      .WithoutClick()
      .Busy(core->accountItemObj.OrEmpty().ItemBase.OrEmpty().rank == CRYSTAL_SALVAGE_RANK ? salvageCrystalBusy_
                                                                                           : salvageBusy_)
      .Confirm(CANNOT_BE_UNDONE)
      .Gives(SalvageYield({core}))
      .Call(APIHelper::SalvageItem, ZiboSessionHelper::GetAccountWalletId(), id)
      .RequireData()
      .Then([this, id](const GenericItemResponse& reply) {
        ZiboSessionHelper::AddAccountItemQuantity(reply.data->obtainedItems);
        ZiboSessionHelper::UpdateSalvagePrimalCount(1);
        // Goes by the captured id and not by selected_, which may point to another core by the
        // time the reply comes.
        ZiboSessionHelper::RemoveAccountItemFromAccountItemList(id);
        ShowRewards(*lobby->obtainedController, reply.data);
      })
      .Refresh(CHANGED_WITH_QUESTS)
      .Run();
}

void PrimalForgeController::InitiateSalvageAllItem() {
  PlayClick();
  // A starred core may be selected here, but an enchanted one is still refused, although the batch
  // would skip it anyway.
  if (!selected_ || RefuseSalvage(*selected_, true)) return;
  if (SalvageAllBatch().empty()) {
    return ShowBlock("No non-favourited, non-enchanted primal cores are available for Salvage All.");
  }
  SalvageAllItem(selected_);
}

void PrimalForgeController::SalvageAllItem(Ref<PrimalCoreObj> /*core*/) {
  // The batch is fixed before the player confirms. The yield shown, the ids sent and the cores
  // removed afterwards all come from this one list, even if the selection or the cache changes
  // meanwhile.
  const auto batch = SalvageAllBatch();
  std::vector<std::string> ids;
  for (const auto& core : batch) ids.push_back(ItemId(core));
  // One request carries the whole batch, its ids joined by commas: cores "a", "b" and "c" go out
  // as "a,b,c", and the salvage count then rises by 3.
  ServerAction(*lobby, this, PrimalForgeMutationRequestKey, &APIHelper::salvageItemResponse)
      .Touches(CHANGED_WITH_QUESTS)
      .WithoutClick()
      .Busy(salvageAllBusy_)
      .Confirm(CANNOT_BE_UNDONE)
      .Gives(SalvageYield({batch.begin(), batch.end()}))
      .Call(APIHelper::SalvageItem, ZiboSessionHelper::GetAccountWalletId(), Join(ids, ","))
      .RequireData()
      .Then([this, ids](const GenericItemResponse& reply) {
        ZiboSessionHelper::AddAccountItemQuantity(reply.data->obtainedItems);
        ZiboSessionHelper::UpdateSalvagePrimalCount(static_cast<int>(ids.size()));
        for (const std::string& id : ids) ZiboSessionHelper::RemoveAccountItemFromAccountItemList(id);
        ShowRewards(*lobby->obtainedController, reply.data);
      })
      .Refresh(CHANGED_WITH_QUESTS)
      .Run();
}

void PrimalForgeController::DisplayPrimalEnchant() {
  PlayClick();
  // Passes the id and not the core, since the enchant panel looks the core up again each time it
  // draws.
  if (selected_ && enchantController) enchantController->DisplayDirectPrimal(ItemId(selected_));
}

void PrimalForgeController::InitiateDisenchantItem() {
  // The same "Enchant" lookup decides in RefreshButton whether the disenchant button shows.
  if (!selected_ || !selected_->accountItemObj || !selected_->accountItemObj->FindMetadata("Enchant")) return;
  DisenchantItem(selected_);
}

void PrimalForgeController::DisenchantItem(Ref<PrimalCoreObj> core) {
  const std::string id = ItemId(core);
  GenericItemRequest request{{ZiboSessionHelper::GetAccountWalletId(), id}};
  // A yes that brings back no core is no disenchant to show.
  const auto noneObtained = std::make_shared<bool>(false);
  // Then and Success both run after this method has returned, so they share the flag through a
  // shared pointer. It starts false, so that when Then is not reached, Success judges by the
  // cached core alone.
  ServerAction(*lobby, this, PrimalForgeMutationRequestKey, &APIHelper::disenchantItemResponse)
      .Touches(CHANGED)
      .Busy(disenchantBusy_)
      .Confirm("Remove enchantment?")
      .Call(APIHelper::DisenchantItem, std::move(request))
      .WhenNoReply(DISENCHANT_FAILED)
      .RequireData()
      .Then([noneObtained](const GenericItemResponse& reply) {
        const Ref<AccountItemObj> bare = FirstObtained(reply.data);
        *noneObtained = !bare;
        if (bare) ZiboSessionHelper::UpdateAccountItem(bare);
      })
      // The core as the cache holds it, after the reply's patch or a reload after a lost reply; it stays selected.
      .Success([this, id, noneObtained] {
        const Ref<AccountItemObj> bare = ZiboSessionHelper::GetAccountItemById(id);
        // Either sign is enough to fail: a reply without a core, or a core no longer in the cache.
        // The filters and the selection are then left alone.
        if (*noneObtained || !bare) return lobby->DisplayMessagePanel("Failed", DISENCHANT_FAILED);
        ShowChangedItem(*lobby->obtainedController, *bare, "Disenchanted");
        ClearFilters();
        list_.SetSticky(id);
      })
      .Refresh(CHANGED)
      .Run();
}

void PrimalForgeController::AttemptRemoveEquip() {
  // A non-empty id also proves that selected_ and its item exist, which the call below relies on.
  if (ItemId(selected_).empty()) return;
  RemoveFromAllTeams(*lobby, this,
                     {.key = std::string(PrimalForgeMutationRequestKey),
                      .item = selected_->accountItemObj,
                      .busy = unequipBusy_,
                      .after = AfterUnequip(*lobby)});
}

}  // namespace wendle
