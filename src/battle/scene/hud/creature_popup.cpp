/*
 * Fills a single popup with whichever creature was picked last. Choosing a creature or a tab ends
 * in RefreshPopupInfo, which sets every part again, so nothing of the previous creature or tab
 * remains. SetPopupZibo has to come before SetSkillView, because a refresh reads the stored
 * creature. The numbers are those of the last refresh and do not follow the battle while the popup
 * is open.
 */
#include "battle/scene/hud/creature_popup.h"

#include "base/format.h"
#include "battle/scene/hud/side.h"
#include "data/catalogue/bases.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// A morph shows on the part's own skill and on the morph's, but not on one borrowed from another stage.
constexpr int OWN_SKILL = 0;
constexpr int MORPH_SKILL = 4;

}  // namespace

void CreaturePopup::SetPopupZibo(const ZiboState& creature) {
  PlayClick();
  currPopupZibo_ = &creature;
  title->SetLiteralText(creature.zibo->name);
  ShowCreature(*figure, creature.zibo);
  RefreshPopupInfo();
  LobbyUiTransitionUtility::Show(popupInfo);
}

void CreaturePopup::SetSkillView(int index) {
  PlayClick();
  // An index beyond the tabs lands on the nearest one: 7 becomes MANA_CORE and -1 becomes
  // ACTIVE_SKILLS.
  skillViewIndex_ = std::clamp<int>(index, ACTIVE_SKILLS, MANA_CORE);
  RefreshPopupInfo();
}

void CreaturePopup::ClosePopupInfo() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(popupInfo);
}

void CreaturePopup::RefreshPopupInfo() {
  for (int index = 0; Button * tab : tabs) SetTabSelected(*tab, index++ == skillViewIndex_);
  for (const StatRow& row : statRows) row.value->SetText(row.read(*currPopupZibo_));

  const auto& parts = currPopupZibo_->zibo->parts;
  // The number of rows is fixed. With six rows and four parts the last two are hidden; a seventh
  // part would have no row.
  for (std::size_t index = 0; index < partRows.size(); ++index) {
    partRows[index].root->SetActive(index < parts.size());
    if (index < parts.size()) FillPartRow(partRows[index], *parts[index]);
  }
  // Relies on the three skill tabs standing first in Tab.
  skillRoot->SetActive(skillViewIndex_ <= TRIGGER_SKILLS);
  RefreshPopupMeta();
  RefreshPopupMana();
}

void CreaturePopup::FillPartRow(const PartRow& row, Part& part) const {
  const Ref<const ZiboSkillBase> skill = part.GetZiboSkillBase(currPopupZibo_->zibo->isMonster);
  // Hides the row again, which the caller has just shown, when the part has no skill.
  if (!skill) return row.root->SetActive(false);

  row.partName->SetText(skill->partName);
  row.partLevel->SetText("Lv " + FormatNumber(skill->level));
  row.partImage->SetPath(part.partBase.OrEmpty().image);
  row.scrollRoot->SetActive(!part.morphPartId.empty() &&
                            (part.skillIndex == OWN_SKILL || part.skillIndex == MORPH_SKILL));
  // Also runs on the crystal and rune tabs, with 3 or 4 as the kind, while the rows' root is
  // hidden.
  row.skillDesc->SetText(skill->EffectTextOfKind(skillViewIndex_));
}

void CreaturePopup::RefreshPopupMeta() {
  const Ref<MetaObj> meta = currPopupZibo_->zibo->GetMetaObj();
  // A meta without traits counts as no crystal, and the notice is shown in place of the cell.
  const bool hasCrystal = meta && !meta->traits.empty();
  metaNode->SetMeta({}, hasCrystal ? meta : nullptr, EquipmentCell::NO_INDEX);
  metaNode->GetNode().SetActive(skillViewIndex_ == META_CRYSTAL && hasCrystal);
  noMetaRoot->SetActive(skillViewIndex_ == META_CRYSTAL && !hasCrystal);
}

void CreaturePopup::RefreshPopupMana() {
  const Ref<ManaCoreObj> core = currPopupZibo_->zibo->manaCore;
  const bool hasCore = core && core->manaCoreBase;
  manaCoreNode->SetManaCore({}, core, EquipmentCell::NO_INDEX);
  manaCoreNode->GetNode().SetActive(skillViewIndex_ == MANA_CORE && hasCore);
  noManaRoot->SetActive(skillViewIndex_ == MANA_CORE && !hasCore);
}

}  // namespace wendle
