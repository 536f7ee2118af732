// Which of the selected core's actions show, which are dimmed, and what their labels say.
#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "session/favourites/equipment_favourites.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_rewards.h"

namespace wendle {
namespace {

// The integer part of the "Grade" factor; a core without one counts as grade 0.
// The grade comes from the server, and the cost tables go only from none to the top.
int GradeOf(const PrimalCoreObj& core) {
  // Truncated first, then clamped: with a top grade of 10, a factor of 4.9 gives 4, 12.7 gives 10
  // and -2 gives 0.
  const int grade = TruncateToInt(core.accountItemObj.OrEmpty().FindMetadata("Grade").OrEmpty().factor);
  return std::clamp(grade, 0, ZiboDatabaseHelper::GetMaxPrimalGrade());
}

std::string Gain(int amount) { return "+" + FormatCount(amount); }

}  // namespace

// A step that would pass the top grade is dropped whole, not shortened. With a top of 10, grade 6
// and quantity 3, adding 1 reaches 10 and is taken, while adding 5 would reach 14 and leaves 3.
void PrimalForgeController::AddQuantity(int quantity) {
  if (!selected_) return;
  if (GradeOf(*selected_) + upgradeQuantity_ + quantity <= ZiboDatabaseHelper::GetMaxPrimalGrade())
    upgradeQuantity_ += quantity;
  RefreshButton();
}

void PrimalForgeController::MinusQuantity(int quantity) {
  if (!selected_) return;
  // Never below one step: 3 minus 5 gives 1.
  upgradeQuantity_ = std::max(1, upgradeQuantity_ - quantity);
  RefreshButton();
}

// Redraws all the action buttons from the cache and the chosen quantity. The upgrade part also
// stores the dust cost that UpgradePrimal later takes off, so a change of quantity must come
// through here.
void PrimalForgeController::RefreshButton() {
  if (!selected_) return;
  const int grade = GradeOf(*selected_);
  RefreshUpgradeButton(grade, ZiboDatabaseHelper::GetMaxPrimalGrade(),
                       ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::PrimalDust));
  RefreshManageButtons(*selected_, grade);
  upgradeButtonRoot->SetActive(true);
  manageButtonRoot->SetActive(true);
  enchantButton->SetActive(true);
  disenchantButton->SetActive(static_cast<bool>(selected_->accountItemObj.OrEmpty().FindMetadata("Enchant")));
}

void PrimalForgeController::RefreshUpgradeButton(int grade, int maxGrade, int dust) {
  if (grade < maxGrade) {
    // The cost of all the chosen steps together, not of the next one alone.
    totalPrimalDustRequired_ = ZiboDatabaseHelper::GetPrimalUpgradeTotalDustRequired(grade, upgradeQuantity_);
    SetActionEnabled(upgradeBusy_, dust >= totalPrimalDustRequired_);
    cost.SetCost(dust, totalPrimalDustRequired_);
    // Both stay enabled at the ends of the range, where AddQuantity and MinusQuantity hold the
    // limit themselves.
    SetActionEnabled(addBusy_, true);
    SetActionEnabled(minusBusy_, true);
    quantityText->SetText(Gain(grade + upgradeQuantity_));
    return;
  }
  // At the top grade nothing can be bought, so the cost is cleared and the row shows only the dust
  // held.
  totalPrimalDustRequired_ = 0;
  cost.text->SetText(FormatCount(dust));
  SetActionEnabled(addBusy_, false);
  SetActionEnabled(minusBusy_, false);
  quantityText->SetText("MAXED");
  SetActionEnabled(upgradeBusy_, false);
}

void PrimalForgeController::RefreshManageButtons(const PrimalCoreObj& core, int grade) {
  const AccountItemObj& item = core.accountItemObj.OrEmpty();
  const PrimalCoreBaseObj& kind = core.primalCoreBase.OrEmpty();
  salvagePrimalDustReturn_ = kind.salvageDustQuantity;
  resetPrimalDustReturn_ = ZiboDatabaseHelper::GetPrimalResetDustObtained(grade);
  const int rank = item.ItemBase.OrEmpty().rank;
  const bool favourite = PrimalCoreFavouriteHelper::IsFavourite(item.id);
  const bool enchanted = static_cast<bool>(item.FindMetadata("Enchant"));
  const bool worn = ZiboSessionHelper::IsPrimalCoreBeingUsed(item.id);

  // A core in use offers only its removal from the teams. The early return leaves the texts below
  // unset, which is harmless only because every group that holds them is hidden here.
  if (worn) {
    SetActionEnabled(resetBusy_, false);
    SetActionEnabled(salvageBusy_, false);
    for (Node* hidden : {resetButtons, salvageAllButtons, salvageButtons, salvageCrystalButton})
      hidden->SetActive(false);
    unequipButton->SetActive(true);
    return;
  }
  unequipButton->SetActive(false);
  SetActionEnabled(resetBusy_, true);
  resetReturnText->SetText(Gain(resetPrimalDustReturn_));
  SetActionEnabled(salvageBusy_, !favourite && !enchanted);

  // Single salvage needs a core of grade 0. One at grade 3 shows the reset button instead, and
  // once reset to 0 it shows salvage again, if neither starred nor enchanted. The rank then picks
  // exactly one of the two salvage buttons.
  const bool singleSalvage = grade == 0 && !favourite && !enchanted;
  salvageCrystalButton->SetActive(singleSalvage && rank == CRYSTAL_SALVAGE_RANK);
  salvageButtons->SetActive(singleSalvage && rank != CRYSTAL_SALVAGE_RANK);

  // The selected core must itself be plain and of a low enough rank before the batch is gathered
  // at all. Otherwise the empty batch hides the button and leaves the total at 0.
  const Cores batch =
      rank > MAX_FAVOURITE_RANK_FOR_SALVAGE_ALL || grade != 0 || enchanted || favourite ? Cores{} : SalvageAllBatch();
  totalSalvageAllPrimalDustReturn_ = 0;
  // Summed core by core, from each one's own base: three that return 20 dust each show "+60".
  for (const auto& other : batch)
    totalSalvageAllPrimalDustReturn_ += other->primalCoreBase.OrEmpty().salvageDustQuantity;
  // A batch of one is left to the single salvage button.
  salvageAllButtons->SetActive(batch.size() >= 2);
  if (batch.size() >= 2) {
    salvageAllActionText->SetText(Format("Salvage {0:N0} ({1})", batch.size(), RankNameOf(rank)));
  }
  resetButtons->SetActive(grade != 0);

  if (rank == CRYSTAL_SALVAGE_RANK) {
    salvageCrystalDustText->SetText(Gain(salvagePrimalDustReturn_));
    salvageCrystalQuantityText->SetText(Gain(kind.salvageItemQuantity));
    salvageCrystalImage->SetPath(
        ResourceHelper::LoadItemSprite(ZiboDatabaseHelper::GetItemBaseByName(kind.salvageItemName)));
  } else {
    salvageAllReturnText->SetText(Gain(totalSalvageAllPrimalDustReturn_));
    salvageReturnText->SetText(Gain(salvagePrimalDustReturn_));
  }
}

// Only bare cores of the selected one's rank that no team wears, none listed on the market, none starred or enchanted,
// in the cache's order; at most a hundred.
PrimalForgeController::Cores PrimalForgeController::SalvageAllBatch() const {
  if (!selected_ || !selected_->accountItemObj) return {};
  const int rank = selected_->accountItemObj->ItemBase.OrEmpty().rank;
  // Starts from every core of the rank in the cache, not from the filtered grid, so it can include
  // cores that the filters hide.
  Cores batch = PrimalCoreFavouriteHelper::FilterOutFavourites(ZiboSessionHelper::GetRawPrimalCoresByRarity(rank));
  std::erase_if(batch, [](const Ref<PrimalCoreObj>& core) {
    const AccountItemObj& item = core->accountItemObj.OrEmpty();
    return item.FindMetadata("Enchant") || item.IsOnSale() || ZiboSessionHelper::IsPrimalCoreBeingUsed(item.id);
  });
  // Cut last, so that excluded cores take up no places: of 130 cores with 40 excluded, all 90
  // others go, where cutting first could lose some of them.
  if (batch.size() > MAX_SALVAGE_QUANTITY) batch.resize(MAX_SALVAGE_QUANTITY);
  return batch;
}

}  // namespace wendle
