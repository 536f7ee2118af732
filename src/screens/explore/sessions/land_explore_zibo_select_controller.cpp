/*
 * Lets the player leaf through creatures and choose one to scout. InitiateZiboUIList takes the
 * list, draws the entry at the given index and opens the panel; the arrows go through Step back to
 * PopulateZiboUI, which draws a creature and records its index. Selecting hands that index to the
 * scouting panel and closes the picker. Whether a creature may be chosen is worked out from the
 * panel's sessions each time it is drawn.
 */
#include "screens/explore/sessions/land_explore_zibo_select_controller.h"

#include "base/format.h"
#include "base/text.h"
#include "battle/rules/state/zibo_state.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "screens/explore/sessions/land_explore_session_utility.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// The first number is the initial one, not the total: 20 with a delta of 3 and "+" reads "20(+3)".
// With a delta of 0 or less only "20" is shown.
std::string WithDelta(int initial, int delta, std::string_view sign) {
  return delta > 0 ? Format("{0:N0}({1}{2:N0})", initial, sign, delta) : FormatCount(initial);
}

}  // namespace

LandExploreZiboSelectController::LandExploreZiboSelectController() : ziboState_(std::make_unique<ZiboState>()) {}
LandExploreZiboSelectController::~LandExploreZiboSelectController() = default;

void LandExploreZiboSelectController::InitiateZiboUIList(std::vector<Ref<Zibo>> zibos, int index) {
  zibos_ = std::move(zibos);
  PopulateZiboUI(index);
  DisplayLandExploreZiboSelectPanel();
}

void LandExploreZiboSelectController::PopulateZiboUI(int index) {
  // A bad index or a missing creature leaves the previous one on show, and ziboIndex_ with it, so
  // the index and the picture stay together.
  if (zibos_.empty() || index < 0 || index >= std::ssize(zibos_) || !zibos_[static_cast<size_t>(index)]) return;
  ziboIndex_ = index;
  const Ref<Zibo>& zibo = zibos_[static_cast<size_t>(index)];
  ComputeExploreStats(*ziboState_, zibo, landExploreController->energyRequired);
  ziboMixer->Show(zibo);
  ziboName->SetText(zibo->name);
  const ZiboState& stats = *ziboState_;
  exploreEnergyText->SetText(WithDelta(stats.initialExploreEnergyRequired, stats.deltaExploreEnergyReduction, "-"));
  staminaText->SetText(WithDelta(stats.initialExploreStamina, stats.deltaExploreStamina, "+"));
  healthText->SetText(WithDelta(stats.initialExploreHealth, stats.deltaExploreHealth, "+"));
  ShowAccessories(*zibo);
  // A busy creature can still be looked at; only the select button is dimmed and blocked.
  const bool idle = IsCurrentZiboIdle(zibo->id);
  selectCanvasGroup->interactable = idle;
  selectCanvasGroup->alpha = idle ? 1 : BusyAlpha;
}

// More accessories than slots show the first ones; an alias that the catalogue lacks leaves its slot empty.
void LandExploreZiboSelectController::ShowAccessories(const Zibo& zibo) {
  // All slots are hidden first, because the creature shown before may have filled more of them.
  for (const AccessorySlot& slot : accessorySlots) slot.root->SetActive(false);
  const size_t shown = std::min(zibo.equipmentInstances.size(), accessorySlots.size());
  for (size_t i = 0; i < shown; ++i) {
    const auto accessory = ZiboDatabaseHelper::GetAccessoryBaseByKey(zibo.equipmentInstances[i].alias);
    if (!accessory) continue;
    const AccessorySlot& slot = accessorySlots[i];
    slot.name->SetText(accessory->name);
    slot.image->SetPath(ResourceHelper::LoadAccessorySprite(accessory->key));
    std::vector<std::string> names, values, icons;
    const auto addLine = [&](int amount, const char* name, const char* sign, const char* icon) {
      // Benefits of zero are left out, and names and values grow together so that their lines
      // match up.
      if (amount <= 0) return;
      names.emplace_back(name);
      values.push_back(sign + FormatCount(amount));
      icons.emplace_back(icon);
    };
    addLine(accessory->reduceEnergy, "Energy Reduction", "-", "EnergyReduction");
    addLine(accessory->addStamina, "Stamina Increase", "+", "AddStamina");
    addLine(accessory->addHealth, "Heart Increase", "+", "AddHealth");
    // A slot has room for one icon, so the first benefit in the order energy, stamina, hearts
    // supplies it. An accessory adding 5 stamina and 2 hearts lists both under the stamina icon.
    if (!icons.empty()) slot.statImage->SetPath(ResourceHelper::LoadStatSprite(icons.front()));
    slot.statNames->SetText(Join(names, "\n"));
    slot.statValues->SetText(Join(values, "\n"));
    slot.root->SetActive(true);
  }
  // Goes by what the creature wears, not by how many slots were filled.
  noAccessoriesText->GetNode().SetActive(zibo.equipmentInstances.empty());
}

// A missing creature is stepped over, at most twice.
void LandExploreZiboSelectController::Step(int direction) {
  if (zibos_.empty()) return;
  const int count = static_cast<int>(zibos_.size());
  int index = ziboIndex_;
  // From index 1 with 2 and 3 missing, the third try lands on 4. If all three are missing,
  // PopulateZiboUI turns the last one down and the creature on show stays.
  for (int tries = 0; tries < 3; ++tries) {
    index = StepCyclicIndex(index, direction, count);
    if (zibos_[static_cast<size_t>(index)]) break;
  }
  PopulateZiboUI(index);
}

void LandExploreZiboSelectController::NextChar() {
  PlayClick();
  Step(1);
}

void LandExploreZiboSelectController::PrevChar() {
  PlayClick();
  Step(-1);
}

void LandExploreZiboSelectController::SelectZibo() {
  // The index counts in the list given to InitiateZiboUIList, gaps included, so the panel has to
  // read it against the same order.
  landExploreController->SelectZibo(ziboIndex_);
  HideLandExploreZiboSelectPanel();
}

void LandExploreZiboSelectController::CloseLandExploreZiboSelectPanel() {
  PlayClick();
  HideLandExploreZiboSelectPanel();
}

void LandExploreZiboSelectController::DisplayLandExploreZiboSelectPanel() {
  landExploreZiboSelectPanel->SetActive(true);
}
void LandExploreZiboSelectController::HideLandExploreZiboSelectPanel() { landExploreZiboSelectPanel->SetActive(false); }

void LandExploreZiboSelectController::DisplayWildExploreAccessoryBenefits() {
  if (landExploreController) landExploreController->DisplayWildExploreAccessoryBenefits();
}

bool LandExploreZiboSelectController::IsCurrentZiboIdle(const std::string& ziboId) const {
  // The known creatures are passed along so that a session whose scout is not among them blocks
  // nobody.
  const LandExploreSessionUtility::KnownZibos known = ZiboSessionHelper::GetZiboList();
  return LandExploreSessionUtility::IsZiboIdleForScouting(ziboId, &landExploreController->SessionList(), known);
}

// Not a plain lookup: it may turn the picker to another creature, so that the select button it
// returns belongs to an idle one. Null means the panel is closed, nobody is idle or the button is
// not in view.
Node* LandExploreZiboSelectController::GetGuidanceFirstIdleZiboSelectTarget() {
  if (!landExploreZiboSelectPanel->IsActiveInHierarchy() || zibos_.empty()) return nullptr;
  for (int index = 0; index < std::ssize(zibos_); ++index) {
    const Ref<Zibo>& zibo = zibos_[static_cast<size_t>(index)];
    if (!zibo || !IsCurrentZiboIdle(zibo->id)) continue;
    // Skipped when the idle creature is already the current one, which saves drawing it again.
    if (index != ziboIndex_) PopulateZiboUI(index);
    return selectButton->IsActiveInHierarchy() ? selectButton : nullptr;
  }
  return nullptr;
}

}  // namespace wendle
