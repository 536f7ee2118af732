/*
 * Previews a creature by keeping the player's choices apart from the record that they are applied
 * to. The two Initialize methods set the choices, from the creature itself or from the catalogue's
 * top levels, and store a private copy of it. Each stepper changes one choice and calls
 * PopulateZibo, which writes all of them into the copy, gives it to the figure and ends in
 * RefreshZibo, where the stats are worked out and the labels and part rows filled. Until a
 * creature has been given, both of these return at once, though the steppers still move the
 * choices.
 */
#include "screens/team/lab/zibo_craft_details_controller.h"

#include <algorithm>

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/team/skills/skill_card.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Db = ZiboDatabaseHelper;

std::string Percent(float value) { return FormatNumber(value, "0%"); }

// Parts of its own, whose skills are looked up again.
Ref<Zibo> PreviewCopy(const Zibo& zibo) {
  // Copying the record copies only the references to its parts, so each part is cloned as well;
  // without that, stepping a level here would change the part of the creature that was passed in.
  // Empty slots stay empty, which keeps the later parts at their indexes.
  auto copy = MakeRef<Zibo>(zibo);
  for (auto& part : copy->parts) {
    if (!part) continue;
    part = MakeRef<Part>(*part);
    // The skill found for the original belongs to its level and stage, so the copy drops it.
    part->ziboSkill = nullptr;
    part->calculated = false;
  }
  return copy;
}

}  // namespace

int ZiboCraftDetailsController::GetSelectedMaxPartLevel() { return Db::GetMaxPartLevel(); }

void ZiboCraftDetailsController::InitializeZiboWithDefaults(const Zibo& zibo) {
  // Base and part levels start at the top, while spirit grade starts at 0 and part stages at 1.
  selectedBaseLevel_ = Db::GetMaxLevel();
  selectedSpiritGrade_ = 0;
  selectedPartLevels_.fill(GetSelectedMaxPartLevel());
  selectedPartEvoLevels_.fill(1);
  ziboState.zibo = PreviewCopy(zibo);
  PopulateZibo();
}

void ZiboCraftDetailsController::InitializeZibo(const Zibo& zibo) {
  selectedBaseLevel_ = zibo.level;
  selectedSpiritGrade_ = zibo.spiritGrade;
  for (int index = 0; index < PART_COUNT; ++index) {
    // A creature may have fewer than six parts, or empty slots between them; these get level 1 and
    // stage 1, so that a choice left from the creature shown before does not linger.
    const Part* part = index < std::ssize(zibo.parts) ? zibo.parts[index].Get() : nullptr;
    selectedPartLevels_[index] = part ? part->level : 1;
    selectedPartEvoLevels_[index] = part ? part->evoLevel : 1;
  }
  ziboState.zibo = PreviewCopy(zibo);
  PopulateZibo();
}

void ZiboCraftDetailsController::PopulateZibo() {
  if (!IsPreviewing()) return;
  Zibo& zibo = *ziboState.zibo;
  zibo.level = selectedBaseLevel_;
  zibo.spiritGrade = selectedSpiritGrade_;
  // Part levels are clamped before they are written, so with a top level of 25 a part that arrives
  // at 30 is previewed at 25, and the choice itself becomes 25, from which the next step counts.
  for (int& level : selectedPartLevels_) level = std::clamp(level, 1, GetSelectedMaxPartLevel());
  for (int index = 0; index < std::min<int>(PART_COUNT, std::ssize(zibo.parts)); ++index) {
    if (!zibo.parts[index]) continue;
    Part& part = *zibo.parts[index];
    part.evoLevel = selectedPartEvoLevels_[index];
    // The chosen stage goes into two fields, as does the chosen level below; each pair must be
    // kept equal.
    part.skillIndex = selectedPartEvoLevels_[index];
    part.level = selectedPartLevels_[index];
    part.levelIndex = selectedPartLevels_[index];
    // The flag is cleared whenever level and stage are written, so that what was worked out for
    // the former ones is not taken as current.
    part.calculated = false;
  }
  for (int tab = 0; tab < TAB_COUNT; ++tab) SetTabSelected(*tabs[tab], tab == skillViewIndex_);
  // The figure is given the preview's own record, not another copy, and is mixed only after the
  // choices have been written into it.
  ziboMixer->zibo = ziboState.zibo;
  ziboMixer->InitiateMix();
  ziboName->SetLiteralText(zibo.name);
  ziboId->SetLiteralText("#" + zibo.id);
  ziboClassImage->SetPath(zibo.ziboBase.OrEmpty().classSprite);
  RefreshZibo();
}

void ZiboCraftDetailsController::RefreshZibo() {
  if (!IsPreviewing()) return;
  // The totals are worked out anew on each refresh, before any label reads them.
  ziboState.CalculateStats(StatModifier{});
  ziboState.CalculateBattlePower();
  ziboState.CalculateSkillRequirement();
  const Zibo& zibo = *ziboState.zibo;
  ziboLevel->SetText(FormatNumber(zibo.level));
  ziboSpiritGrade->SetText(FormatNumber(zibo.spiritGrade));
  // Power has no gem of its own, and leaves the last one shown.
  if (const std::string gem = GetAffinitySprite(zibo.ziboBase.OrEmpty().baseAffinity); !gem.empty())
    ziboAffinityGemImage->SetPath(gem);
  ziboHealth->SetText(FormatCount(ziboState.finalHealth));
  ziboSpeed->SetText(FormatCount(ziboState.finalSpeed));
  ziboSkill->SetText(FormatCount(ziboState.finalSkill));
  ziboMorale->SetText(FormatCount(ziboState.finalMorale));
  ziboHP->SetText(FormatCount(ziboState.maxHealth));
  ziboDamage->SetText(FormatCount(ziboState.damagePower));
  ziboShielding->SetText(FormatCount(ziboState.shieldingPower));
  ziboHealing->SetText(FormatCount(ziboState.healingPower));
  ziboAffinity->SetText(Percent(ziboState.skillAffinity));
  ziboDodge->SetText(Percent(ziboState.dodgeFactor));
  ziboAccuracy->SetText(Percent(ziboState.accuracyFactor));
  ziboCrit->SetText(Percent(ziboState.criticalFactor));
  ziboDefense->SetText(Percent(ziboState.defenseFactor));
  for (std::size_t gem = 0; gem < activeGemRequirement.size(); ++gem)
    activeGemRequirement[gem]->SetText(FormatCount(ziboState.finalSkillRequirement.gemModifiers[gem]));

  for (int index = 0; index < PART_COUNT; ++index) {
    const PartRow& row = partRows[index];
    // Rows are matched to parts by index, and a row without a part is hidden like one without a
    // skill.
    Part* part = index < std::ssize(zibo.parts) ? zibo.parts[index].Get() : nullptr;
    // A stage or level that the catalogue lacks has no skill: its row is left blank.
    const auto skill = part ? part->GetZiboSkillBase(zibo.isMonster) : nullptr;
    row.root->SetActive(skill != nullptr);
    if (!skill) continue;
    row.name->SetText(skill->partName);
    row.level->SetText("Lv " + FormatNumber(skill->level));
    const PartBase& partBase = skill->partBase.OrEmpty();
    row.image->SetPath(partBase.image);
    // The selected tab doubles as the kind of effect text asked for, so the order of the tabs must
    // match that of the kinds.
    row.skillDesc->SetText(skill->EffectTextOfKind(skillViewIndex_));
    const auto gems = GetStageGemSprites(partBase, selectedPartEvoLevels_[index]);
    for (std::size_t gem = 0; gem < gems.size(); ++gem) row.gems[gem]->SetPath(gems[gem]);
  }
}

void ZiboCraftDetailsController::NextBaseLevel() {
  PlayClick();
  selectedBaseLevel_ = NextInRange(selectedBaseLevel_, 1, Db::GetMaxLevel());
  PopulateZibo();
}

void ZiboCraftDetailsController::PrevBaseLevel() {
  PlayClick();
  selectedBaseLevel_ = PrevInRange(selectedBaseLevel_, 1, Db::GetMaxLevel());
  PopulateZibo();
}

// Up from the top wraps to 1, while down from 0 wraps to the top: 0 is reached only by stepping down from 1.
void ZiboCraftDetailsController::NextSpiritGrade() {
  PlayClick();
  selectedSpiritGrade_ = selectedSpiritGrade_ + 1 > Db::GetMaxSpiritGrade() ? 1 : selectedSpiritGrade_ + 1;
  PopulateZibo();
}

void ZiboCraftDetailsController::PrevSpiritGrade() {
  PlayClick();
  // With a top grade of 5, stepping down gives 1, 0, 5, while stepping up gives 5, 1, 2.
  selectedSpiritGrade_ = selectedSpiritGrade_ - 1 < 0 ? Db::GetMaxSpiritGrade() : selectedSpiritGrade_ - 1;
  PopulateZibo();
}

void ZiboCraftDetailsController::NextPartLevel(int part) {
  PlayClick();
  // The click has sounded by now, but an index outside 0 to 5 changes nothing.
  if (part < 0 || part >= PART_COUNT) return;
  selectedPartLevels_[part] = NextInRange(selectedPartLevels_[part], 1, GetSelectedMaxPartLevel());
  PopulateZibo();
}

void ZiboCraftDetailsController::PrevPartLevel(int part) {
  PlayClick();
  if (part < 0 || part >= PART_COUNT) return;
  selectedPartLevels_[part] = PrevInRange(selectedPartLevels_[part], 1, GetSelectedMaxPartLevel());
  PopulateZibo();
}

void ZiboCraftDetailsController::ToggleEvoLevel(int part) {
  PlayClick();
  if (part < 0 || part >= PART_COUNT) return;
  selectedPartEvoLevels_[part] = NextInRange(selectedPartEvoLevels_[part], 1, Db::GetMaxPartEvoLevel());
  PopulateZibo();
}

void ZiboCraftDetailsController::SetSkillView(int tab) {
  PlayClick();
  // A tab outside the range goes to the nearest one, so 7 becomes 2. The choice is kept when
  // another creature is previewed.
  skillViewIndex_ = std::clamp(tab, 0, TAB_COUNT - 1);
  PopulateZibo();
}

void ZiboCraftDetailsController::DisplayZiboCraftDetailsPanel() {
  LobbyUiTransitionUtility::Show(ziboCraftDetailsPanel);
}
void ZiboCraftDetailsController::HideZiboCraftDetailsPanel() { LobbyUiTransitionUtility::Hide(ziboCraftDetailsPanel); }

// The buttons come here for the click sound; code that closes the panel by itself can call
// HideZiboCraftDetailsPanel and stay silent.
void ZiboCraftDetailsController::CloseZiboCraftDetailsPanel() {
  PlayClick();
  HideZiboCraftDetailsPanel();
}

}  // namespace wendle
