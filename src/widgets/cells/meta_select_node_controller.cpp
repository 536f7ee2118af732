/*
 * Fills an equipment cell from a meta crystal: first the blank state, then rank, pictures and
 * name, then a row for each trait and special whose type is known. No grade is set, so that text
 * stays empty.
 */
#include "widgets/cells/meta_select_node_controller.h"

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/favourites/equipment_favourites.h"
#include "session/resource_helper.h"

namespace wendle {

void MetaSelectNodeController::SetMeta(CellPicker picker, const Ref<MetaObj>& crystal, int index) {
  ResetNode(std::move(picker), index);
  if (!crystal || !crystal->metaBaseObj) return;

  const MetaBaseObj& base = *crystal->metaBaseObj;
  const AccountItemObj& item = crystal->accountItemObj.OrEmpty();
  // A rank that the catalogue does not know has neither a frame nor a name.
  const int rank = item.ItemBase.OrEmpty().rank;
  if (const std::string frame = ZiboDatabaseHelper::GetItemRankSprite(rank); !frame.empty()) {
    rankFrame->SetPath(frame);
    detailText->SetText(ZiboDatabaseHelper::GetItemRankName(rank));
  }
  image->SetPath(ResourceHelper::LoadMetaSprite(base.name));
  affinityImage->SetPath(ResourceHelper::LoadGemSprite(base.affinity));
  nameText->SetText(base.name);
  SetFavouriteIconActive(MetaCrystalFavouriteHelper::IsFavourite(item.id));

  // Traits and specials share the cell's seven effect rows, and traits go first. With five traits
  // and three specials, the last special is left out.
  AddTraits(*crystal, crystal->traits, "");
  AddTraits(*crystal, crystal->specials, "Icons/StarOn");
}

void MetaSelectNodeController::AddTraits(const MetaObj& crystal, const std::vector<MetaTraitObj>& traits,
                                         std::string_view icon) {
  for (const MetaTraitObj& trait : traits) {
    const auto type = TryParseEnum<MetaTraitType>(trait.type);
    // A type name that the enum does not know is skipped before AddEffect, so it uses up no row.
    if (!type) continue;
    const auto range = crystal.metaBaseObj->FindMetaTraitBase(*type);
    // The description is a format text that receives the factor, the minimum and the maximum, in
    // that order. A trait without a range in the crystal's base takes both limits from an empty
    // record.
    AddEffect(icon, MetaDescHelper::GetMetaTraitName(*type),
              Format(MetaDescHelper::GetMetaTraitDesc(*type), trait.factor, range.OrEmpty().minFactor,
                     range.OrEmpty().maxFactor));
  }
}

}  // namespace wendle
