/*
 * Shows one skill as a card and sends the player's choice back to the popup. SetSkillBase stores
 * the skill, level and part the card stands for, and SelectSkill later passes those numbers to the
 * popup.
 */
#include "screens/team/skills/skill_select_node_controller.h"

#include "engine/ui/fade_group.h"
#include "screens/team/skills/skill_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {

// Must run before the card can do anything, since popup_ is null until then and SelectSkill
// ignores a press.
void SkillSelectNodeController::SetSkillBase(SkillSelectController& popup, const Ref<const ZiboSkillBase>& skill,
                                             const PartBase& partBase, int partIndex, int skillIndex, int stage,
                                             int levelIndex, bool inUse, bool locked) {
  popup_ = &popup;
  ziboSkillBaseRef_ = skill;
  partIndex_ = partIndex;
  skillIndex_ = skillIndex;
  levelIndex_ = levelIndex;
  evoLevel_ = stage;
  card.SetSkillBase(*skill, partBase, stage, skillIndex == Part::MORPH_SKILL);
  // The order turns round here: this method takes inUse before locked, the one called takes locked
  // first. Both are bool, so a swap would still compile.
  SetLockedAndSelected(locked, inUse);
}

void SkillSelectNodeController::SetLockedAndSelected(bool locked, bool selected) {
  isLocked_ = locked;
  isSelected_ = selected;
  if (locked) {
    canvasGroup->interactable = false;
    canvasGroup->alpha = LOCKED_ALPHA;
  }
  // Exactly one of the three buttons is active, and locked wins: locked and selected together show
  // only the locked button.
  inUseButton->SetActive(!locked && selected);
  equipButton->SetActive(!locked && !selected);
  lockedButton->SetActive(locked);
}

void SkillSelectNodeController::SelectSkill() {
  if (popup_) popup_->SelectSkill(skillIndex_, levelIndex_, partIndex_);
}

// The in-use and locked buttons have empty handlers and are not interactable, so they serve as
// labels. Only the equip button leads to SelectSkill.
SkillSelectNodeController& BuildSkillSelectNode(Node& parent) {
  SkillCard card = AddSkillCard(parent, "SkillNode");
  auto& node = card.root->Add<SkillSelectNodeController>();
  node.canvasGroup = &card.root->Add<FadeGroup>();
  node.card = card;
  Node& footer = *card.footer;
  node.inUseButton = &AddTextButton(footer, "Button_InUse", "In Use", Tone::Confirm, {}, "Icons/Check").Width(300);
  node.inUseButton->SetInteractable(false);
  node.equipButton = &AddTextButton(footer, "Button_Equip", "Use", Tone::Main, HANDLER(node, SelectSkill)).Width(300);
  node.lockedButton = &AddTextButton(footer, "Button_Locked", "Locked", Tone::Quiet, {}, "Icons/Lock").Width(300);
  node.lockedButton->SetInteractable(false);
  return node;
}

}  // namespace wendle
