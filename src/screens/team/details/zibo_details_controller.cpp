/*
 * Fills the details panel from a list of creature states and an index into it. InitiateZiboUIList
 * stores the list, and PopulateZiboUI picks the entry, computes its numbers and binds every
 * section; paging, a change of skill tab and Refresh all run through it again. The view of the
 * numbers can be rebound alone, since base and final values are both kept in the state. Filling
 * and showing are separate steps, so a caller also has to call DisplayZiboDetailsPanel.
 */
#include "screens/team/details/zibo_details_controller.h"

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/bar.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/team/common/slot_views.h"
#include "screens/team/details/zibo_details_equipment_view.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/editor/preview_copy.h"
#include "screens/team/skills/skill_card.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float DIMMED_SELECT_ALPHA = 0.5f;

std::string Share(float factor) { return FormatNumber(factor, "0%"); }

// Gives null for an index outside the list, so -1 or a short list reads like an empty slot.
template <class T>
Ref<T> EntryAt(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// A state of the creature as the cache holds it now, with the skill choices that the shown one has.
Ref<ZiboState> HeldState(const Ref<ZiboState>& shown) {
  // If the cache no longer has the creature, the shown state is kept as it is.
  const Ref<Zibo> held = shown && shown->zibo ? ZiboSessionHelper::GetZiboById(shown->zibo->id) : nullptr;
  if (!held) return shown;
  auto state = MakeRef<ZiboState>();
  state->zibo = PreviewCopy(held);
  state->hasZibo = true;
  state->ziboIndex = shown->ziboIndex;
  const auto& before = shown->zibo->parts;
  // Choices are carried over by part position, as far as the shorter of the two lists goes.
  for (std::size_t p = 0; p < state->zibo->parts.size() && p < before.size(); ++p) {
    if (state->zibo->parts[p] && before[p])
      state->zibo->parts[p]->SetSkillSelection(before[p]->skillIndex, before[p]->levelIndex);
  }
  return state;
}

}  // namespace

// The new states have no computed numbers yet; PopulateZiboUI works them out for the one on show,
// and for the others when they are paged to.
void ZiboDetailsController::Refresh() {
  for (Ref<ZiboState>& state : ziboStates_) state = HeldState(state);
  PopulateZiboUI(ziboIndex_, isSelectable_);
}

// Opening goes back to the final numbers and resets the equipment view, but the chosen skill tab
// stays. The resets come before PopulateZiboUI because it binds both views.
void ZiboDetailsController::InitiateZiboUIList(std::vector<Ref<ZiboState>> states, int startIndex, bool selectable) {
  ziboStates_ = std::move(states);
  statViewMode_ = ZiboDetailsStatMode::Final;
  if (equipmentView) equipmentView->ResetForOpen();
  PopulateZiboUI(startIndex, selectable);
}

void ZiboDetailsController::DisplayZiboDetailsPanel() {
  if (!ziboDetailsPanel) return;
  // A panel that is already open skips the opening transition.
  ziboDetailsPanel->IsActiveSelf() ? LobbyUiTransitionUtility::ShowImmediate(ziboDetailsPanel)
                                   : LobbyUiTransitionUtility::Show(ziboDetailsPanel);
}

// Makes no click sound, so it also serves the hub and the methods here that close the panel after
// another action.
void ZiboDetailsController::HideZiboDetailsPanel() { LobbyUiTransitionUtility::Hide(ziboDetailsPanel); }

void ZiboDetailsController::CloseZiboDetailsPanel() {
  PlayClick();
  HideZiboDetailsPanel();
}

void ZiboDetailsController::PopulateZiboUI(int index, bool selectable) {
  isSelectable_ = selectable;
  ziboIndex_ = index;
  // Index and state are stored even for an empty entry. Paging can then go on from there, and the
  // methods that need a creature see null and return.
  ziboState_ = EntryAt(ziboStates_, index);
  auto& group = selectButton->GetOrAdd<FadeGroup>();
  group.interactable = selectable;
  group.alpha = selectable ? 1 : DIMMED_SELECT_ALPHA;
  // An empty slot or an unknown creature shows nothing.
  if (!ziboState_ || !ziboState_->zibo) return;
  ZiboState& state = *ziboState_;
  const Zibo& zibo = *state.zibo;
  // These results fill the state that BindStatView reads further down, so all three calls must
  // come before it.
  state.CalculateStats(StatModifier());
  state.CalculateBattlePower();
  state.CalculateSkillRequirement();
  ShowTabs();

  ziboMixer->Show(state.zibo);
  ziboName->SetLiteralText(zibo.name);
  ziboLevel->SetText(FormatNumber(zibo.level));
  ziboSpiritGrade->SetText(FormatNumber(zibo.spiritGrade));
  ziboMastery->SetText(FormatCount(zibo.mastery));

  if (zibo.level < ZiboDatabaseHelper::GetMaxLevel()) {
    // The table is asked with the level less one, so level 1 reads entry 0. The bar's range is at
    // least 1 even if the requirement is 0, while the text shows the requirement itself.
    const int required = ZiboDatabaseHelper::GetExpRequired(zibo.level - 1);
    ziboLevelExpSlider->SetRange(0, static_cast<float>(std::max(required, 1))).SetValue(static_cast<float>(zibo.exp));
    ziboLevelExpText->SetText(FormatCountOf(zibo.exp, required));
  } else {
    ziboLevelExpSlider->SetRange(0, 1).SetValue(1);
    ziboLevelExpText->SetText("MAXED");
  }
  // Starter creatures get a full bar and no count here, whatever points they hold.
  if (ZiboDatabaseHelper::IsStarterZibo(zibo.id)) {
    ziboZxpSlider->SetRange(0, 1).SetValue(1);
    ziboZxpText->SetText("N/A");
  } else {
    ziboZxpSlider->SetRange(0, static_cast<float>(std::max(zibo.zxpCap, 1)))
        .SetValue(static_cast<float>(zibo.gainedZxp));
    ziboZxpText->SetText(FormatCountOf(zibo.gainedZxp, zibo.zxpCap));
  }
  ziboClassImage->SetPath(zibo.ziboBase ? zibo.ziboBase->classSprite : "");
  ziboAffinityGemImage->SetPath(zibo.ziboBase ? AffinitySprite(zibo.ziboBase->baseAffinity) : "");
  BindStatView();

  // Runs over the views, not the creature's parts, so views left over are blanked: with four
  // parts, the last two of the six lose the text of the creature shown before.
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const PartView& view = parts[p];
    Part* part = p < zibo.parts.size() ? zibo.parts[p].Get() : nullptr;
    // A part without a skill at its level shows its picture alone.
    const Ref<const ZiboSkillBase> skill = part ? part->GetZiboSkillBase(zibo.isMonster) : nullptr;
    view.name->SetText(skill ? skill->partName : (part ? part->name : ""));
    view.level->SetText(skill ? "Lv " + FormatNumber(skill->level) : "");
    view.image->SetPath(part && part->partBase ? part->partBase->image : "");
    if (view.scrollRoot) view.scrollRoot->SetActive(part && StringUtil::IsNotBlank(part->morphPartId));
    // The open tab chooses which kind of effect is described, which is why SetSkillView fills the
    // whole panel again.
    view.skillDesc->SetText(skill ? skill->EffectTextOfKind(skillViewIndex_) : "");
  }
  BindEquipmentView();
}

void ZiboDetailsController::ShowTabs() {
  for (int tab = 0; tab < TAB_COUNT; ++tab) {
    focusedTabs[tab]->SetActive(tab == skillViewIndex_);
    inactiveTabs[tab]->SetActive(tab != skillViewIndex_);
  }
}

// The focus mark belongs to the current mode and the button to the other one. Both are switched
// before the check for a creature, so they follow the mode even on an empty entry.
void ZiboDetailsController::BindStatView() {
  const bool base = statViewMode_ == ZiboDetailsStatMode::Base;
  baseStatFocus->SetActive(base);
  finalStatButton->SetActive(base);
  baseStatButton->SetActive(!base);
  finalStatFocus->SetActive(!base);
  if (!ziboState_ || !ziboState_->zibo) return;
  const ZiboState& state = *ziboState_;
  const ZiboBattlePowerValues power = base ? state.GetBaseBattlePowerValues() : state.GetFinalBattlePowerValues();
  ziboHealth->SetText(FormatCount(base ? state.initialHealth : state.finalHealth));
  ziboSpeed->SetText(FormatCount(base ? state.initialSpeed : state.finalSpeed));
  ziboSkill->SetText(FormatCount(base ? state.initialSkill : state.finalSkill));
  ziboMorale->SetText(FormatCount(base ? state.initialMorale : state.finalMorale));
  ziboHP->SetText(FormatCount(power.maxHealth));
  ziboDamage->SetText(FormatCount(power.damagePower));
  ziboShielding->SetText(FormatCount(power.shieldingPower));
  ziboHealing->SetText(FormatCount(power.healingPower));
  ziboAffinity->SetText(Share(power.skillAffinity));
  ziboDodge->SetText(Share(power.dodgeFactor));
  ziboAccuracy->SetText(Share(power.accuracyFactor));
  ziboCrit->SetText(Share(power.criticalFactor));
  ziboDefense->SetText(Share(power.defenseFactor));
  const BoardModifier& cost = base ? state.initialSkillRequirement : state.finalSkillRequirement;
  // Colours are matched by index, so the labels must stand in the order of gemModifiers.
  for (std::size_t colour = 0; colour < activeGemRequirement.size(); ++colour) {
    activeGemRequirement[colour]->SetText(FormatCount(cost.gemModifiers[colour]));
  }
}

// A creature in a slot of the team being edited shows that slot's pieces, even an empty one.
void ZiboDetailsController::BindEquipmentView() {
  if (!equipmentView || !ziboState_ || !ziboState_->zibo) return;
  const Zibo& zibo = *ziboState_->zibo;
  Ref<PrimalCoreObj> primal = zibo.GetPrimalCoreObj();
  Ref<ManaCoreObj> mana = zibo.manaCore;
  Ref<MetaObj> meta = zibo.GetMetaObj();
  // Without an editor, or for a creature outside the team, the slot is negative and the creature's
  // own pieces are shown.
  const int slot = editTeamController ? editTeamController->GetSelectedCharsIndex(ziboState_->zibo) : -1;
  if (slot >= 0) {
    // All three pieces are replaced together. In slot 2 the third entry of each list is taken, and
    // a missing entry shows as empty even if the creature has a piece of its own.
    primal = EntryAt(ZiboSessionHelper::GetCurrentEditTeamPrimalCores(), slot);
    mana = EntryAt(ZiboSessionHelper::GetCurrentEditTeamManaCores(), slot);
    meta = EntryAt(ZiboSessionHelper::GetCurrentEditTeamMetas(), slot);
  }
  equipmentView->Bind(primal, mana, meta);
}

void ZiboDetailsController::Page(int step) {
  PlayClick();
  // When no filled entry is found, the index comes back unchanged and the same creature is drawn
  // again.
  PopulateZiboUI(PageToFilled(ziboStates_, ziboIndex_, step), isSelectable_);
}

void ZiboDetailsController::SetSkillView(int tab) {
  // Keeps the tab within 0 to 2, as ShowTabs and the skill texts rely on it; 7 becomes 2.
  skillViewIndex_ = std::clamp(tab, 0, TAB_COUNT - 1);
  PopulateZiboUI(ziboIndex_, isSelectable_);
}

void ZiboDetailsController::SetStatViewMode(int mode) {
  // Only 1 means base; any other number gives final.
  statViewMode_ = mode == 1 ? ZiboDetailsStatMode::Base : ZiboDetailsStatMode::Final;
  BindStatView();
}

void ZiboDetailsController::SetDetailsView(int mode) {
  PlayClick();
  if (equipmentView) equipmentView->SetMode(mode);
}

void ZiboDetailsController::SetEquipmentView(int kind) {
  PlayClick();
  if (equipmentView) equipmentView->SelectEquipment(kind);
}

void ZiboDetailsController::SelectZibo() {
  if (!isSelectable_ || !ziboState_ || !ziboState_->zibo || !editTeamController) return;
  // The roster's own record goes into the slot, not the copy that this panel shows.
  const Ref<Zibo> cached = ZiboSessionHelper::GetZiboById(ziboState_->zibo->id);
  // The index is looked up for the same cached record that is handed over. If the cache does not
  // know the id, the team stays as it is and the panel still closes.
  if (cached) editTeamController->SelectZibo(cached, editTeamController->GetZiboIndex(cached), true);
  HideZiboDetailsPanel();
}

void ZiboDetailsController::OpenEquipmentDetails() {
  if (!editTeamController || !ziboState_ || !ziboState_->zibo) return;
  // The equipment panel works on a team slot, so a creature outside the team leaves this panel
  // open and nothing else happens.
  if (editTeamController->GetSelectedCharsIndex(ziboState_->zibo) < 0 || !editTeamController->ziboEquipmentController)
    return;
  HideZiboDetailsPanel();
  editTeamController->OpenZiboEquipment(ziboState_);
}

}  // namespace wendle
