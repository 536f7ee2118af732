/*
 * Fills an equipment cell from a mana rune: first the blank state, then the frame, picture and
 * texts, then one effect row per charge threshold. LoadManaIcon picks the icon of those rows from
 * the rune's colour.
 */
#include "widgets/cells/mana_core_select_node_controller.h"

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/equipment/mana_core.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/favourites/equipment_favourites.h"
#include "session/resource_helper.h"

namespace wendle {

void ManaCoreSelectNodeController::SetManaCore(CellPicker picker, const Ref<ManaCoreObj>& rune, int index) {
  ResetNode(std::move(picker), index);
  if (!rune || !rune->manaCoreBase) return;

  const ManaCoreBaseObj& base = *rune->manaCoreBase;
  const AccountItemObj& item = rune->accountItemObj.OrEmpty();
  // A rune without an account item, or whose item has no base, gets its rank from the catalogue by
  // name. If that fails too, the empty frame from ResetNode stays.
  const auto itemBase = item.ItemBase ? item.ItemBase : ZiboDatabaseHelper::GetItemBaseByName(base.name);
  if (itemBase) rankFrame->SetPath(ZiboDatabaseHelper::GetItemRankSprite(itemBase->rank));
  image->SetPath(ResourceHelper::LoadManaSprite(base.name));
  nameText->SetText(base.name);
  detailText->SetText(base.manaColor);
  SetGrade(rune->grade);
  SetFavouriteIconActive(ManaCoreFavouriteHelper::IsFavourite(item.id));

  for (const auto& effect : rune->GetManaCoreEffectBases()) {
    AddEffect(LoadManaIcon(base.manaColor, effect->GetEffectType()),
              effect->threshold > 0 ? FormatCount(effect->threshold) : "",
              ManaCoreDescHelper::FormatCompactFactor(effect));
  }
}

// The colour decides first, whatever its case: "moon" gives the Moon gem, "prism" the Rainbow one.
// The effect type matters only when no name matches.
std::string ManaCoreSelectNodeController::LoadManaIcon(std::string_view color, ManaCoreEffectType effectType) {
  for (const char* gem : {"Moon", "Star", "Sun"}) {
    if (EqualsIgnoreCase(color, gem)) return ResourceHelper::LoadGemSprite(gem);
  }
  for (const char* everyGem : {"All", "Prism", "Rainbow"}) {
    if (EqualsIgnoreCase(color, everyGem)) return ResourceHelper::LoadGemSprite("Rainbow");
  }
  return ResourceHelper::LoadEffectSprite(EnumName(effectType));
}

}  // namespace wendle
