/*
 * Draws one slot of the scouting panel and passes its button presses on to the panel. SetSession
 * stores the panel and the session, looks up the scout creature and hands over to one of three
 * drawings: exploring, still scouting, or back from scouting. SetEmptySession draws the slot
 * without a session, and SetSessionZibo then puts a chosen creature on it. Each drawing sets the
 * creature, the stats, the land and the buttons afresh, because the same nodes serve every state.
 * While isScouting_ holds, OnUpdate keeps the countdown going until RefreshDuration finds the time
 * is up.
 */
#include "screens/explore/sessions/land_explore_node_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "battle/rules/state/zibo_state.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/explore/scout_session.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "screens/explore/sessions/land_explore_session_utility.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

const std::string IDLE = "action/idle/normal";
const std::string RUN = "action/run";

// Turning a group off leaves its button in view, only dimmed and deaf to presses; hiding a button
// is done on its node instead.
void SetGroup(FadeGroup& group, bool on, float offAlpha = LandExploreNodeController::ButtonOffAlpha) {
  group.interactable = on;
  group.alpha = on ? 1 : offAlpha;
}

// The last second still counts: with completeDate 1000 the scout is out at 1000 and back at 1001.
// RefreshDuration draws the line at the same place, so a fresh drawing and a running countdown
// agree.
bool HasScoutTimeLeft(const ScoutSessionObj& session) {
  return session.completeDate >= DateUtil::GetCurrentUnixTimestamp();
}

Handle<InlineBusyTarget> BusyOf(Node* button) { return LobbyBusyButtonUtility::Prepare(*button, "..."); }

}  // namespace

LandExploreNodeController::LandExploreNodeController() : selectedZiboRef_(std::make_unique<ZiboState>()) {}
// Defined here, where ZiboState is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
LandExploreNodeController::~LandExploreNodeController() = default;

// Expects ziboMixer to have been given the creature already, as SetSession and SetSessionZibo do
// before they get here. Of the three roots for creature, placeholder and missing note, one is
// active at a time.
void LandExploreNodeController::ShowCreature(const std::string& animation) {
  ziboMixer->defaultAnimation = animation;
  ziboMixer->InitiateMix();
  ziboMixerRoot->SetActive(true);
  placeholderZiboRoot->SetActive(false);
  missingZiboRoot->SetActive(false);
}

// Needs a session, since the note names the scout by the session's id. The question marks replace
// stats that a previous drawing may have left.
void LandExploreNodeController::ShowMissingCreature() {
  staminaText->SetText("?");
  healthText->SetText("?");
  // The note takes the place of the creature, rather than lie over the empty slot's question mark.
  ziboMixerRoot->SetActive(false);
  placeholderZiboRoot->SetActive(false);
  missingZiboRoot->SetActive(true);
  missingZiboText->SetText("Missing Zibo\n#" + sessionRef_->scoutZiboId);
}

// Counts the accessories listed in the session, not those the creature wears now. Both the session
// and the panel must be set, as neither is checked here.
void LandExploreNodeController::ComputeStats(const Ref<Zibo>& zibo) {
  const std::vector<std::string> worn = sessionRef_->GetAccessoryList();
  ComputeExploreStats(*selectedZiboRef_, zibo, landExploreController_->energyRequired, &worn);
  staminaText->SetText(FormatCount(selectedZiboRef_->finalExploreStamina));
  healthText->SetText(FormatCount(selectedZiboRef_->finalExploreHealth));
}

// The picture is set again only if the path or the key differs from what is shown, so redrawing
// the same land costs nothing. The mask is switched on in either case.
void LandExploreNodeController::SetLandImage(const std::string& picture, const std::string& key) {
  if (landImage->Path() != picture || currentLandImageKey_ != key) landImage->SetPath(picture);
  currentLandImageKey_ = key;
  if (!landMask->IsActiveSelf()) landMask->SetActive(true);
}

void LandExploreNodeController::ClearLandImage() {
  // The key goes together with the path; a key left behind would no longer describe what landImage
  // shows.
  currentLandImageKey_.clear();
  landImage->SetPath("");
  landMask->SetActive(false);
}

// Switches the countdown off and the status line on, so a land's name and a running timer do not
// show together. A land of 12 by 8 reads "12x8".
void LandExploreNodeController::ShowLand(const LandBaseObj& land) {
  SetLandImage(land.imageUrl.empty() ? "" : ResourceHelper::LoadLandSprite(land.imageUrl), land.imageUrl);
  dropRateInfoButton->SetActive(true);
  statusRoot->SetActive(true);
  timerRoot->SetActive(false);
  statusText->SetText(land.name);
  mapSizeStatText->SetText(FormatCount(land.xCount) + "x" + FormatCount(land.yCount));
  mapStatsRoot->SetActive(true);
}

// Behind a countdown or a land's own picture the faint map would show through.
void LandExploreNodeController::ShowBackdrop() {
  // Reads what the drawing left active, so it has to run after the land mask and the timer have
  // been settled.
  backdrop->SetActive(!landMask->IsActiveSelf() && !timerRoot->IsActiveSelf());
}

void LandExploreNodeController::ShowSizeUnknown() {
  mapSizeStatText->SetText("?");
  mapStatsRoot->SetActive(true);
}

// Select, continue, reveal, reload and cancel are left to the caller. A drawing that wants one of
// these five must switch it on after this call, as DrawScouted does with the speed button.
void LandExploreNodeController::ActionsOff() {
  for (Node* button : {scoutButton, rescoutButton, speedScoutButton, exploreButton, exploreHonorPlatesButton}) {
    button->SetActive(false);
  }
}

// The session must not be null: it is dereferenced at once to find the scout.
bool LandExploreNodeController::SetSession(LandExploreController& panel, Ref<ScoutSessionObj> session) {
  landExploreController_ = panel;
  sessionRef_ = std::move(session);
  isEmpty_ = false;
  // Both start hidden; ShowLand brings back the first, and DrawScouted or an expired countdown the
  // second.
  dropRateInfoButton->SetActive(false);
  revealButton->SetActive(false);
  // Null when the lookup finds no such creature; the drawings then show the missing note and offer
  // reload and cancel.
  const Ref<Zibo> zibo = ZiboSessionHelper::GetZiboById(sessionRef_->scoutZiboId);
  if (zibo) ziboMixer->Show(zibo);
  // Tested before the clock, so a session marked as explored is drawn that way whatever its
  // completeDate says.
  if (sessionRef_->explored != 0) {
    DrawExploring(zibo);
  } else if (HasScoutTimeLeft(*sessionRef_)) {
    DrawScouting(zibo);
  } else {
    DrawScouted(zibo);
  }
  ShowBackdrop();
  return zibo != nullptr;
}

// Draws a session whose land is being explored; the only action offered is continue, or reload and
// cancel if the creature is missing.
void LandExploreNodeController::DrawExploring(const Ref<Zibo>& zibo) {
  if (zibo) {
    ComputeStats(zibo);
    const auto& exploration = sessionRef_->exploreSession;
    // The walk's own numbers overrule the computed ones: with a computed stamina of 20 and a
    // cached 7, the slot shows 7. Without cached data the computed stats stay.
    if (exploration && exploration->cachedData) {
      staminaText->SetText(FormatCount(exploration->cachedData->stamina));
      healthText->SetText(FormatCount(exploration->cachedData->health));
    }
    ShowCreature(IDLE);
  } else {
    ShowMissingCreature();
  }
  reloadButton->SetActive(!zibo);
  cancelButton->SetActive(!zibo);
  continueButton->SetActive(zibo != nullptr);
  // Keeps OnUpdate from running the countdown on this session.
  isScouting_ = false;
  const auto land = ZiboDatabaseHelper::GetLandBaseByKey(sessionRef_->landKeys);
  if (land) {
    ShowLand(*land);
  } else {
    ClearLandImage();
    statusRoot->SetActive(true);
    // The catalogue has no name for this land, so its bare key is shown.
    statusText->SetText(sessionRef_->landKeys);
    ShowSizeUnknown();
  }
  selectButton->SetActive(false);
  ActionsOff();
}

void LandExploreNodeController::DrawScouting(const Ref<Zibo>& zibo) {
  // Set before RefreshDuration below, which clears it again if the time has run out since
  // SetSession looked at the clock.
  isScouting_ = true;
  if (zibo) {
    ComputeStats(zibo);
    ShowCreature(RUN);
  } else {
    ShowMissingCreature();
  }
  // Also decided before RefreshDuration, so that an expiry there has the last word and hides the
  // button. For the same reason the closing loop touches neither this button nor reveal.
  speedScoutButton->SetActive(zibo != nullptr);
  reloadButton->SetActive(!zibo);
  cancelButton->SetActive(!zibo);
  ClearLandImage();
  statusRoot->SetActive(false);
  ShowSizeUnknown();
  RefreshDuration();
  timerStatusText->SetText("Scouting...");
  timerRoot->SetActive(true);
  speedScoutGemCostText->SetText(FormatCount(ZiboFormulaHelper::GetSpeedScoutGemCost()));
  for (Node* off :
       {selectButton, scoutButton, rescoutButton, exploreButton, exploreHonorPlatesButton, continueButton}) {
    off->SetActive(false);
  }
}

// Draws a scout whose time is up, in three ways. With a land from the catalogue it offers
// rescouting and exploring; with a key that the catalogue lacks, the speed button; with no key
// yet, the reveal button.
void LandExploreNodeController::DrawScouted(const Ref<Zibo>& zibo) {
  if (zibo) {
    ComputeStats(zibo);
    ShowCreature(IDLE);
    // One price serves both ways of paying. At a cost of 6, with 5 energy and 6 plates, the energy
    // button is dimmed and the plates button works, provided an explore is left.
    const int cost = selectedZiboRef_->finalExploreEnergyRequired;
    energyRequiredText->SetText(FormatCount(cost));
    honorPlatesRequiredText->SetText(FormatCount(cost));
    const bool exploresLeft = ZiboSessionHelper::GetAvailableExploreCount() >= 1;
    SetGroup(*exploreButtonCanvasGroup, exploresLeft && ZiboSessionHelper::GetAvailableEnergy() >= cost);
    const int plates = ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::AuthBadge);
    SetGroup(*exploreHonorPlatesButtonCanvasGroup, exploresLeft && plates >= cost);
  } else {
    ShowMissingCreature();
  }
  reloadButton->SetActive(!zibo);
  cancelButton->SetActive(!zibo);
  // Shown here even if unaffordable, since SetGroup has already dimmed them; the path without a
  // land hides them again through ActionsOff.
  for (Node* button : {rescoutButton, exploreButton, exploreHonorPlatesButton}) button->SetActive(zibo != nullptr);
  isScouting_ = false;
  const bool resolved = LandExploreSessionUtility::HasResolvedLandKey(*sessionRef_);
  // The catalogue is asked only for a real key, so a null land means either no key yet or an
  // unknown one; resolved tells the two apart below.
  const auto land = resolved ? ZiboDatabaseHelper::GetLandBaseByKey(sessionRef_->landKeys) : nullptr;
  if (land) {
    ShowLand(*land);
    for (Node* off : {selectButton, scoutButton, speedScoutButton, continueButton}) off->SetActive(false);
    return;
  }
  ClearLandImage();
  statusRoot->SetActive(false);
  mapStatsRoot->SetActive(false);
  if (zibo) {
    ComputeStats(zibo);
    ShowSizeUnknown();
    // Overrides the idle pose set above: with no land to show, the creature still looks as if it
    // were out.
    ziboMixer->defaultAnimation = RUN;
    ziboMixer->InitiateMix();
  } else {
    ShowSizeUnknown();
  }
  ActionsOff();
  for (Node* off : {continueButton, selectButton, scoutButton}) off->SetActive(false);
  speedScoutGemCostText->SetText(FormatCount(ZiboFormulaHelper::GetSpeedScoutGemCost()));
  timerStatusText->SetText("Scouting...");
  // A land that the catalogue lacks can only be scouted over again; no land yet can be asked for.
  speedScoutButton->SetActive(resolved);
  revealButton->SetActive(!resolved);
  timerText->SetText(resolved ? "?? Minutes" : "");
  // ShowBackdrop follows in SetSession and reads this: an unknown land keeps the timer and hides
  // the faint map, while a land yet to be revealed lets it show.
  timerRoot->SetActive(resolved);
}

// Forgets the session, so handlers that run later find a null one, and stops the countdown.
void LandExploreNodeController::SetEmptySession(LandExploreController& panel) {
  landExploreController_ = panel;
  sessionRef_ = nullptr;
  isEmpty_ = true;
  isScouting_ = false;
  // Without a creature the holder is zeroed, so the stats of the slot's former scout do not
  // linger.
  ComputeExploreStats(*selectedZiboRef_, nullptr, 0);
  ClearLandImage();
  dropRateInfoButton->SetActive(false);
  statusRoot->SetActive(true);
  statusText->SetText("Send Zibo to Scout");
  timerRoot->SetActive(false);
  mapStatsRoot->SetActive(false);
  ziboMixerRoot->SetActive(false);
  missingZiboRoot->SetActive(false);
  placeholderZiboRoot->SetActive(true);
  selectButton->SetActive(true);
  for (Node* off : {revealButton, reloadButton, cancelButton, scoutButton, rescoutButton, speedScoutButton,
                    exploreButton, exploreHonorPlatesButton, continueButton}) {
    off->SetActive(false);
  }
  ShowBackdrop();
}

// The stats are computed here, since the scout-again offer puts a creature on the slot without the picker.
void LandExploreNodeController::SetSessionZibo(const Ref<Zibo>& zibo) {
  // The panel must have been stored by SetSession or SetEmptySession first; otherwise the slot
  // stays as it was.
  if (!zibo || !landExploreController_) return;
  // No accessory list is passed, so everything the creature wears counts; there is no session yet
  // to name a list.
  ComputeExploreStats(*selectedZiboRef_, zibo, landExploreController_->energyRequired);
  ClearLandImage();
  dropRateInfoButton->SetActive(false);
  ziboMixer->Show(zibo);
  ShowCreature(IDLE);
  mapSizeStatText->SetText("?");
  staminaText->SetText(FormatCount(selectedZiboRef_->finalExploreStamina));
  healthText->SetText(FormatCount(selectedZiboRef_->finalExploreHealth));
  mapStatsRoot->SetActive(true);
  // Select stays beside scout, so the choice can still be changed before the creature is sent.
  selectButton->SetActive(true);
  scoutButton->SetActive(true);
  for (Node* off : {revealButton, reloadButton, cancelButton, rescoutButton, speedScoutButton, exploreButton,
                    exploreHonorPlatesButton, continueButton}) {
    off->SetActive(false);
  }
  scoutEnergyRequiredText->SetText(FormatCount(landExploreController_->scoutEnergyRequired));
  const bool affordable = ZiboSessionHelper::GetAvailableEnergy() >= landExploreController_->scoutEnergyRequired;
  SetGroup(*scoutButtonCanvasGroup, affordable);
  SetGroup(*rescoutButtonCanvasGroup, affordable);
}

void LandExploreNodeController::OnUpdate() {
  // Runs on each update, but only between DrawScouting and the expiry, and not while the panel has
  // set stopRefreshing.
  if (isScouting_ && landExploreController_ && !landExploreController_->stopRefreshing) RefreshDuration();
}

void LandExploreNodeController::RefreshDuration() {
  if (!sessionRef_) return;
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  if (sessionRef_->completeDate < now) {
    timerText->SetText("");
    // Cleared on expiry so that the next update does not come back here; the panel is thus told to
    // refresh its mass buttons once, not on every frame.
    isScouting_ = false;
    speedScoutButton->SetActive(false);
    revealButton->SetActive(true);
    if (landExploreController_) landExploreController_->RefreshMassButtons();
    return;
  }
  timerText->SetText(DateUtil::GetDuration(DateUtil::TimeUntil(sessionRef_->completeDate)));
}

void LandExploreNodeController::RefreshLandExplore() {
  PlayClick();
  if (landExploreController_) landExploreController_->InitializeLandExplore(true);
}

void LandExploreNodeController::DisplayZiboSelection() {
  if (landExploreController_) landExploreController_->DisplayZiboSelection();
}

// The panel gets a null land for an empty slot, for a key not yet resolved and for one the
// catalogue lacks.
void LandExploreNodeController::DisplayDropRateInfo() {
  if (!landExploreController_) return;
  const bool resolved = sessionRef_ && LandExploreSessionUtility::HasResolvedLandKey(*sessionRef_);
  landExploreController_->DisplayWildExploreDropRates(
      resolved ? ZiboDatabaseHelper::GetLandBaseByKey(sessionRef_->landKeys) : nullptr);
}

void LandExploreNodeController::InitiateScouting() {
  if (landExploreController_) landExploreController_->InitiateScouting(BusyOf(scoutButton));
}

void LandExploreNodeController::CancelSession() {
  // The busy target is prepared only when there is a panel to take it, and it sits on the button
  // that was pressed.
  if (landExploreController_) landExploreController_->CancelSession(sessionRef_, BusyOf(cancelButton));
}

void LandExploreNodeController::InitiateRescouting() {
  if (landExploreController_) landExploreController_->AttemptInitiateRescouting(sessionRef_, BusyOf(rescoutButton));
}

void LandExploreNodeController::InitiateSpeedScout() {
  if (landExploreController_) landExploreController_->AttemptInitiateSpeedScout(sessionRef_, BusyOf(speedScoutButton));
}

void LandExploreNodeController::InitiateExplore(bool useHonorPlates) {
  if (!landExploreController_) return;
  // The way of paying also decides which of the two buttons shows the wait.
  Node* button = useHonorPlates ? exploreHonorPlatesButton : exploreButton;
  landExploreController_->InitiateExplore(sessionRef_, useHonorPlates, BusyOf(button));
}

void LandExploreNodeController::ContinueExplore() {
  if (landExploreController_) landExploreController_->ContinueExplore(sessionRef_);
}

}  // namespace wendle
