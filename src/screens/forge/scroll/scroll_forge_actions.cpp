// The scroll forge's merge and salvage. Each reply acts on the scroll and the costs that its request was sent for.
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/requests/server_action.h"
#include "screens/forge/scroll/scroll_forge_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr Scope CHANGED = Scope::Header | Scope::Items | Scope::Shop | Scope::Forge | Scope::Marketplace;

}  // namespace

void ScrollForgeController::RefreshMergeButtons() {
  dustRequiredPerCraft_ = ZiboDatabaseHelper::GetScrollMergeSpiritDustRequired();
  shardRequiredPerCraft_ = ZiboDatabaseHelper::GetScrollMergeShardRequired();
  dustCost.SetCost(ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::SpiritDust), dustRequiredPerCraft_);
  shardCost.SetCost(ZiboSessionHelper::GetAccountWallet().OrEmpty().shardAmount, shardRequiredPerCraft_);
  SetActionEnabled(craftBusy_, !dustCost.IsShort() && !shardCost.IsShort());
  craftButtonRoot->SetActive(true);
  manageButtonRoot->SetActive(false);
}

void ScrollForgeController::InitiateMergeScroll() {
  if (!selectedCraftItem_) return;
  const int dust = dustRequiredPerCraft_;
  const int shards = shardRequiredPerCraft_;
  GenericItemBaseRequest request{{ZiboSessionHelper::GetAccountWalletId(), selectedCraftItem_->id, 1}};
  ServerAction(*lobby, this, ScrollForgeMutationRequestKey, &APIHelper::mergeScrollResponse)
      .Touches(CHANGED)
      // One scroll of the kind merged.
      .Gives(Yield{.items = {{selectedCraftItem_->id, 1}}})
      .Busy(craftBusy_)
      .Confirm("RESULT IS RANDOM, ARE YOU SURE?")
      .Call(APIHelper::MergeScroll, std::move(request))
      .RequireData()
      .Then([dust, shards](const GenericItemResponse& reply) {
        for (const auto& item : TeachingScrolls(reply.data->obtainedItems)) {
          if (IsObtainedItem(*item)) ZiboSessionHelper::AddAccountItem({item});
        }
        // The server was paid either way.
        ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::SpiritDust, dust);
        ZiboSessionHelper::UpdateShardSpent(shards);
      })
      .Show([this] { lobby->hooks.initializeMarketplaceSell(); })
      // The scroll as the cache holds it, after the reply's patch or a reload after a lost reply.
      .Success([this](const std::vector<Ref<AccountItemObj>>& made) {
        const std::vector<Ref<AccountItemObj>> scrolls = TeachingScrolls(made);
        // Without a scroll made there is nothing to show as crafted, and the chosen merge stays chosen.
        if (scrolls.empty()) return lobby->DisplayMessagePanel("Failed", "Merge Failed");
        // The scroll made is shown among those owned.
        list_.SetSticky(scrolls.back()->id);
        selectedType = OWNED_TAB;
        filterClassIndex = filterTypeIndex = 0;
        ShowScrollsCrafted(*lobby->obtainedController, scrolls);
      })
      .Refresh(CHANGED)
      .Run();
}

void ScrollForgeController::InitiateSalvageScroll() {
  if (!selectedScroll_) return;
  const std::string id = selectedScroll_->id;
  ServerAction(*lobby, this, ScrollForgeMutationRequestKey, &APIHelper::salvageScrollResponse)
      .Touches(CHANGED)
      .Gives(Yield{.items = {{std::string(EnumName(ItemBaseType::SpiritDust))}}})
      .Busy(salvageBusy_)
      .Confirm()
      .Call(APIHelper::SalvageScroll, ZiboSessionHelper::GetAccountWalletId(), id)
      .RequireData()
      .Then([this, id](const GenericItemResponse& reply) {
        ZiboSessionHelper::AddAccountItemQuantity(reply.data->obtainedItems);
        ZiboSessionHelper::RemoveAccountItemFromAccountItemList(id);
        ShowRewards(*lobby->obtainedController, reply.data);
      })
      .Refresh(CHANGED)
      .Run();
}

}  // namespace wendle
