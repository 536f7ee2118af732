/*
 * Switches the boss-raid widgets between their states, passing over those that are null. The
 * BossRaidUi helpers carry the null checks, and the views build their tabs, their loading and
 * error states and their emptied rows on them.
 */
#include "screens/modes/boss_raid/boss_raid_views.h"

#include "base/text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace wendle {

using namespace BossRaidUi;

namespace BossRaidUi {

constexpr float OFF_ALPHA = 0.55f;

void SetText(Label* label, const std::string& value) {
  if (label) label->SetText(value);
}

void SetImage(Picture* image, const std::string& sprite) {
  if (!image) return;
  // An empty sprite leaves the old path in place and just hides the picture.
  if (!sprite.empty()) image->SetPath(sprite);
  image->GetNode().SetActive(!sprite.empty());
}

void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

void SetInteractable(Button* button, bool on) {
  if (!button) return;
  button->SetInteractable(on);
  // The dimming needs a fade group; a button without one is still switched on or off.
  if (auto* fade = button->GetNode().Get<FadeGroup>()) {
    fade->interactable = on;
    fade->alpha = on ? 1 : OFF_ALPHA;
  }
}

}  // namespace BossRaidUi

void BossRaidRewardSlotView::SetVisible(bool visible) const { BossRaidUi::SetActive(root, visible); }

// An empty key matches nothing, so a mapping left blank is not taken for a boss without a key.
bool BossRaidVisualMapping::Matches(const std::string& key) const {
  return !key.empty() && !bossKey.empty() && EqualsIgnoreCase(key, bossKey);
}

void BossRaidLobbyView::SetTab(BossRaidTab tab) {
  const auto show = [tab](BossRaidTab own, Node* focus, Button* button) {
    SetActive(focus, tab == own);
    if (button) button->GetNode().SetActive(tab != own);
  };
  show(BossRaidTab::Active, activeFocus, activeButton);
  show(BossRaidTab::MyRaids, myRaidsFocus, myRaidsButton);
  show(BossRaidTab::Completed, completedFocus, completedButton);
}

void BossRaidLobbyView::SetState(bool loading, bool empty, const std::string& error) {
  SetActive(loadingState, loading);
  // The empty notice gives way to both others: a list that is empty but still loading shows the
  // loading state alone.
  SetActive(emptyState, !loading && empty && error.empty());
  SetActive(errorState, !error.empty());
  SetText(errorText, error);
}

void BossRaidNodeView::Clear() {
  for (Picture* image : {bossImage, ownerProfileImage}) SetImage(image, "");
  for (Label* label : {bossNameText, hpText, ownerNameText, timerText, participantCountText}) SetText(label, "");
  if (hpFillImage) hpFillImage->SetValue(0);
  if (rootButton) rootButton->ClearListeners();
  // Both names may point at one button, which is then cleared once.
  if (viewButton && viewButton != rootButton) viewButton->ClearListeners();
  if (claimButton) {
    claimButton->ClearListeners();
    claimButton->GetNode().SetActive(false);
  }
  // The caption returns to its default text, not to blank like the other labels.
  SetText(claimButtonText, "CLAIM");
  GetNode().SetActive(false);
}

void RaidRankNodeView::Clear() {
  for (Label* label : {rankText, displayNameText, damageText}) SetText(label, "");
  SetActive(mvpRoot, false);
  SetImage(profileImage, "");
  GetNode().SetActive(false);
}

void BossRaidDetailView::SetRequestState(bool loading, const std::string& error) {
  // The two states are independent, so false with an empty error hides both.
  SetActive(loadingState, loading);
  SetActive(errorState, !error.empty());
  SetText(errorText, error);
}

void BossRaidSummonView::SetRequestState(bool loading, const std::string& error) {
  SetActive(loadingState, loading);
  SetActive(errorState, !error.empty());
  SetText(errorText, error);
}

}  // namespace wendle
