// The meta-crystal forge's buttons and its four rounds: craft, upgrade, salvage and unequip. Each reply acts on the
// kind, the crystal, the quantity and the costs that its request was sent for.
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/requests/item_actions.h"
#include "screens/forge/meta/forge_controller.h"
#include "screens/forge/shared/item_forge_window.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_rewards.h"
#include "widgets/items/kind_caption.h"
#include "widgets/items/salvage_question.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

// What a round changes, passed both to Touches and to Refresh; crafting adds the quests.
constexpr Scope CHANGED = Scope::Header | Scope::Items | Scope::Shop | Scope::Forge | Scope::Marketplace;

// "Fiery" needs "FieryEssence". None for a kind of no known type.
std::optional<ItemBaseType> EssenceOf(const MetaBaseObj& kind) {
  return TryParseEnum<ItemBaseType>(kind.type + "Essence");
}

// An unknown essence type counts as none held, so a cost above 0 can't be met while a cost of 0
// still can.
int Held(std::optional<ItemBaseType> type) { return type ? ZiboSessionHelper::GetAccountItemQuantityByType(*type) : 0; }

// Without a wallet the balance reads as 0.
int Shards() { return ZiboSessionHelper::GetAccountWallet().OrEmpty().shardAmount; }

std::string EssenceSprite(std::optional<ItemBaseType> type) {
  return type ? ResourceHelper::LoadItemSprite(ZiboDatabaseHelper::GetItemBaseByType(EnumName(*type))) : "";
}

}  // namespace

// Draws the actions for an owned crystal. The overload below does it for a kind that can be
// crafted, and each of the two hides the other's buttons.
void ForgeController::RefreshButton(const MetaObj& meta) {
  const MetaBaseObj& kind = meta.metaBaseObj.OrEmpty();
  const auto essence = EssenceOf(kind);
  const std::string id = meta.accountItemObj.OrEmpty().id;
  const bool worn = ZiboSessionHelper::IsMetaCrystalBeingUsed(id);

  const bool upgradable = kind.upgradable > 0;
  upgradeStatsRoot->SetActive(upgradable);
  upgradeButtonRoot->SetActive(upgradable);
  if (upgradable) {
    for (const CostRow* row : {&upgradeEssenceCost}) row->icon->SetPath(EssenceSprite(essence));
    upgradeEssenceCost.SetCost(Held(essence), kind.upgradeEssenceRequired);
    upgradeShardCost.SetCost(Shards(), kind.upgradeShardRequired);
    successRateText->SetText(Format("{0:0%}", kind.upgradeRate) + " Success");
    oldMetaImage->SetPath(ResourceHelper::LoadMetaSprite(kind.name));
    // The last grade of a type has nothing to show beside it.
    const auto next = ZiboDatabaseHelper::GetMetaBaseByTypeAndGrade(kind.type, kind.grade + 1);
    newMetaImage->SetPath(next ? ResourceHelper::LoadMetaSprite(next->name) : "");
    newMetaImage->GetNode().SetActive(static_cast<bool>(next));
    SetActionEnabled(upgradeBusy_, static_cast<bool>(next) && CanAffordUpgrade(meta.metaBaseObj));
  }

  const bool salvagable = kind.salvagable > 0;
  salvageButtonRoot->SetActive(salvagable);
  unequipButton->SetActive(worn);
  if (salvagable) {
    salvageEssenceImage->SetPath(EssenceSprite(essence));
    salvageGainText->SetText("+" + FormatCount(kind.salvageReturn));
    // A crystal in use keeps its salvage button in view but disabled; the unequip button is shown
    // beside it.
    SetActionEnabled(salvageBusy_, !worn);
  }
  // A crystal in use that can be neither upgraded nor salvaged still needs this group, as it holds
  // the way to unequip it.
  manageButtonRoot->SetActive(salvagable || upgradable || worn);
  craftButtonRoot->SetActive(false);
  essenceCraftButtonRoot->SetActive(false);
}

void ForgeController::RefreshButton(const MetaBaseObj& kind) {
  manageButtonRoot->SetActive(false);
  // Essence is made in a chosen quantity from fragments and shards, other kinds one at a time from
  // essence and shards. The flag set in each branch tells CraftMeta later which costs and which
  // reply handling apply. This branch keeps the quantity as it stands.
  if (kind.type == "Essence") {
    RefreshQuantity();
    essenceCraftButtonRoot->SetActive(true);
    craftButtonRoot->SetActive(false);
    craftingMeta_ = false;
    return;
  }
  const auto essence = EssenceOf(kind);
  essenceCost.icon->SetPath(EssenceSprite(essence));
  essenceCost.SetCost(Held(essence), kind.essenceRequired);
  shardCost.SetCost(Shards(), kind.shardRequired);
  SetActionEnabled(craftBusy_, !essenceCost.IsShort() && !shardCost.IsShort());
  craftButtonRoot->SetActive(true);
  essenceCraftButtonRoot->SetActive(false);
  // The next essence chosen after a crystal therefore starts from 1.
  craftQuantity_ = 1;
  craftingMeta_ = true;
}

// A step past the limit lands on the limit: ten more from one below the top adds only one.
// MinusQuantity does the same at the lower end.
void ForgeController::AddQuantity(int quantity) {
  craftQuantity_ = std::min(craftQuantity_ + quantity, MAX_CRAFT_QUANTITY);
  RefreshQuantity();
}

void ForgeController::MinusQuantity(int quantity) {
  craftQuantity_ = std::max(craftQuantity_ - quantity, MIN_CRAFT_QUANTITY);
  RefreshQuantity();
}

// Both costs grow with the quantity, so 3 essences need three times the fragments and shards of
// one. The buttons for ten stay enabled until the limit itself is reached, since the steps are
// clamped.
void ForgeController::RefreshQuantity() {
  quantityText->SetText(FormatCount(craftQuantity_));
  fragmentCost.SetCost(Held(ItemBaseType::MetaFragment), FRAGMENT_REQUIRED_PER_CRAFT * craftQuantity_);
  fragmentShardCost.SetCost(Shards(), SHARD_REQUIRED_PER_CRAFT * craftQuantity_);
  SetActionEnabled(essenceCraftBusy_, !fragmentCost.IsShort() && !fragmentShardCost.IsShort());
  SetActionEnabled(addOneBusy_, craftQuantity_ < MAX_CRAFT_QUANTITY);
  SetActionEnabled(addTenBusy_, craftQuantity_ < MAX_CRAFT_QUANTITY);
  SetActionEnabled(minusOneBusy_, craftQuantity_ > MIN_CRAFT_QUANTITY);
  SetActionEnabled(minusTenBusy_, craftQuantity_ > MIN_CRAFT_QUANTITY);
}

// A null kind can't be afforded. RefreshButton uses this to enable the button, and UpgradeMeta
// asks again when it is tapped.
bool ForgeController::CanAffordUpgrade(const Ref<const MetaBaseObj>& kind) {
  return kind && Held(EssenceOf(*kind)) >= kind->upgradeEssenceRequired && Shards() >= kind->upgradeShardRequired;
}

void ForgeController::CraftMeta() {
  const Ref<const MetaBaseObj> kind = selectedMetaBase_;
  if (!kind) return;
  // The request needs the id of the item record, which is found by the kind's name. Without a
  // record nothing is sent.
  const auto item = ZiboDatabaseHelper::GetItemBaseByName(kind->name);
  if (!item) return;
  const bool crystal = craftingMeta_;
  const int quantity = crystal ? 1 : craftQuantity_;
  GenericItemBaseRequest request{{ZiboSessionHelper::GetAccountWalletId(), item->id, quantity}};
  // The action is kept in a variable because the way its result is shown and the scopes it
  // refreshes depend on what is crafted. Nothing is sent before Run at the end.
  ServerAction action(*lobby, this, ForgeMutationRequestKey, &APIHelper::craftMetaResponse);
  (void)action.Touches(CHANGED | Scope::Quests)
      .Gives(Yield{.items = {{item->id, quantity}}})
      .Busy(crystal ? craftBusy_ : essenceCraftBusy_)
      .Call(APIHelper::CraftMeta, std::move(request))
      .RequireData()
      .Then([kind, crystal, quantity](const GenericItemResponse& reply) {
        // A crystal arrives as a piece of its own and is paid for with essence and shards. Essence
        // is paid for with fragments and shards times the quantity, and is added as an amount.
        // Only the crystal branch raises the craft count.
        if (crystal) {
          ZiboSessionHelper::AddAccountItem(reply.data->obtainedItems);
          if (const auto essence = EssenceOf(*kind))
            ZiboSessionHelper::ReduceAccountItemQuantityByType(*essence, kind->essenceRequired);
          ZiboSessionHelper::UpdateShardSpent(kind->shardRequired);
          ZiboSessionHelper::UpdateMetaCraftCount(quantity);
          return;
        }
        ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::MetaFragment,
                                                           FRAGMENT_REQUIRED_PER_CRAFT * quantity);
        ZiboSessionHelper::UpdateShardSpent(SHARD_REQUIRED_PER_CRAFT * quantity);
        ZiboSessionHelper::AddAccountItemQuantity(reply.data->obtainedItems);
      })
      // The crystal made is shown among those owned, whatever the filters, and chosen; essence adds to a stack.
      .Show([this, crystal](const std::vector<Ref<AccountItemObj>>& made) {
        // The player may have chosen another kind while the request ran, so the mode is set back
        // to the one that was sent.
        craftingMeta_ = crystal;
        ClearFilters();
        if (!crystal) {
          list_.SetSticky("");
          return Deselect();
        }
        selectedType = OWNED_TAB;
        // The list of pieces can be empty, and then the sticky entry is left as it was.
        if (!made.empty()) list_.SetSticky(made.front()->id);
      });
  if (crystal) {
    (void)action.Success([this](const std::vector<Ref<AccountItemObj>>& made) {
      // Success gets the pieces made and not the reply, so they are wrapped in response data for
      // the popup.
      auto shown = MakeRef<GenericItemResponseData>();
      shown->obtainedItems = made;
      ShowRewards(*lobby->obtainedController, shown, {}, true);
    });
  } else {
    // The essence gained is the reply's, or after a reload the reward popup's.
    (void)action.Then(
        [this](const GenericItemResponse& reply) { ShowRewards(*lobby->obtainedController, reply.data); });
  }
  // Only a crystal raises the craft count, so only then are the quests drawn again.
  action.Refresh(crystal ? CHANGED | Scope::Quests : CHANGED).Run();
}

void ForgeController::UpgradeMeta() {
  const Ref<MetaObj> meta = selectedMeta_;
  const Ref<const MetaBaseObj> kind = meta ? meta->metaBaseObj : nullptr;
  // The balance may have changed since the button was drawn, so the cost is checked again here and
  // a shortfall just disables the button. This check also rules out a null kind, which the reply
  // handler relies on.
  if (!meta || !meta->accountItemObj || !CanAffordUpgrade(kind)) return SetActionEnabled(upgradeBusy_, false);
  const std::string id = meta->accountItemObj->id;
  // A failed roll gets a reply too. The piece's state before the request is what later tells an
  // upgrade from a failure.
  const std::string before = PieceState(*meta->accountItemObj);
  GenericItemRequest request{{ZiboSessionHelper::GetAccountWalletId(), id}};
  ServerAction(*lobby, this, ForgeMutationRequestKey, &APIHelper::upgradeMetaResponse)
      .Touches(CHANGED)
      .Busy(upgradeBusy_)
      .Call(APIHelper::UpgradeMeta, std::move(request))
      .RequireData()
      .Then([kind](const GenericItemResponse& reply) {
        // A reply may name no piece; then the cached crystal stays unchanged and only the costs
        // are taken.
        if (const Ref<AccountItemObj> upgraded = FirstObtained(reply.data))
          ZiboSessionHelper::UpdateAccountItem(upgraded);
        if (const auto essence = EssenceOf(*kind))
          ZiboSessionHelper::ReduceAccountItemQuantityByType(*essence, kind->upgradeEssenceRequired);
        // This call takes a signed change, so a cost of 50 is passed as -50; the crafting calls
        // pass the amount spent as a positive number.
        ZiboSessionHelper::UpdateShardAmount(-kind->upgradeShardRequired);
      })
      // The piece as the cache holds it, after the reply's patch or a reload after a lost reply. A paid roll that
      // fails takes the costs all the same, and leaves the filters; an upgraded crystal's new grade may not pass them.
      // Either way it stays selected.
      .Show([this, id, before] {
        if (IsUpgraded(ZiboSessionHelper::GetAccountItemById(id), before)) ClearFilters();
        list_.SetSticky(id);
      })
      .Success([this, id, before] {
        // ShowUpgraded compares the cached piece with the earlier state and returns false when
        // there is no upgrade to show, which leads to the failure message.
        if (!ShowUpgraded(*lobby->obtainedController, ZiboSessionHelper::GetAccountItemById(id), before)) {
          lobby->DisplayMessagePanel("Failed", "Upgrade Failed");
        }
      })
      .Refresh(CHANGED)
      .Run();
}

void ForgeController::InitiateSalvageMeta() {
  const Ref<MetaObj> meta = selectedMeta_;
  if (!meta || !meta->accountItemObj) return;
  const std::string id = meta->accountItemObj->id;
  // The request is built before the question is put, so the answer applies to the crystal that the
  // question names.
  GenericItemRequest request{{ZiboSessionHelper::GetAccountWalletId(), id}};
  // The crystal's essence, which the question names with the crystal.
  Yield gives;
  SalvageGains gains;
  // Without a base record or a known essence type, both the expected yield and the gains in the
  // question stay empty, but the salvage can still go ahead.
  if (const auto essence = meta->metaBaseObj ? EssenceOf(*meta->metaBaseObj) : std::nullopt) {
    gives.items.push_back({std::string(EnumName(*essence))});
    gains.Add(ItemTypeName(*essence), meta->metaBaseObj->salvageReturn);
  }
  const std::string question = SalvageQuestion(meta->metaBaseObj ? meta->metaBaseObj->name : "", gains);
  ServerAction(*lobby, this, ForgeMutationRequestKey, &APIHelper::salvageMetaResponse)
      .Touches(CHANGED)
      .Gives(gives)
      .Busy(salvageBusy_)
      .Confirm(question)
      .Call(APIHelper::SalvageMeta, std::move(request))
      .RequireData()
      .Then([this, id](const GenericItemResponse& reply) {
        // The data is read unchecked, which holds only because RequireData stands in the chain.
        // The essence is added and the crystal removed before the reward popup opens.
        ZiboSessionHelper::AddAccountItemQuantity(reply.data->obtainedItems);
        ZiboSessionHelper::RemoveAccountItemFromAccountItemList(id);
        ShowRewards(*lobby->obtainedController, reply.data);
      })
      .Refresh(CHANGED)
      .Run();
}

void ForgeController::AttemptRemoveEquip() {
  if (!selectedMeta_ || !selectedMeta_->accountItemObj) return;
  // Shares its request key with the craft, the upgrade and the salvage, unlike the mana forge,
  // whose unequip has a key of its own.
  RemoveFromAllTeams(*lobby, this,
                     {.key = std::string(ForgeMutationRequestKey),
                      .item = selectedMeta_->accountItemObj,
                      .busy = unequipBusy_,
                      .after = AfterUnequip(*lobby)});
}

}  // namespace wendle
