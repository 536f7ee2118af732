/*
 * Fills an equipment cell from a primal core: first the blank state, then frame, picture, name and
 * grade, then the effects and last the enchant. The detail text and the affinity picture are not
 * set and stay blank.
 */
#include "widgets/cells/primal_core_select_node_controller.h"

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/equipment/primal_core.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/favourites/equipment_favourites.h"
#include "session/resource_helper.h"

namespace wendle {

void PrimalCoreSelectNodeController::SetPrimalCore(CellPicker picker, const Ref<PrimalCoreObj>& core, int index) {
  ResetNode(std::move(picker), index);
  if (!core || !core->primalCoreBase) return;

  const AccountItemObj& item = core->accountItemObj.OrEmpty();
  // The rank comes from the account item alone; a core without one keeps the empty frame.
  if (item.ItemBase) rankFrame->SetPath(ZiboDatabaseHelper::GetItemRankSprite(item.ItemBase->rank));
  image->SetPath(ResourceHelper::LoadPrimalSprite(core->primalCoreBase->name));
  nameText->SetText(core->primalCoreBase->name);
  SetGrade(core->grade);
  SetFavouriteIconActive(PrimalCoreFavouriteHelper::IsFavourite(item.id));

  for (const auto& effect : core->GetPrimalEffectBases()) {
    const PrimalEffectType type = effect->GetEffectType();
    AddEffect(ResourceHelper::LoadEffectSprite(EnumName(type)), PrimalCoreDescHelper::GetPrimalCoreDesc(type),
              Format(PrimalCoreDescHelper::GetPrimalEffectFactorFormat(type), effect->factor));
  }
  // An empty id stands for no enchant. As the enchant is added last, it shows only if the effects
  // have left one of the seven rows free.
  if (const PrimalEnchantBaseObj& enchant = core->primalEnchantBase.OrEmpty(); !enchant.id.empty()) {
    AddEffect(ResourceHelper::LoadEnchantSprite(enchant.type), "Enchant", Format("{0}", enchant.factor));
  }
}

}  // namespace wendle
